#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ExperimentParams.h"
#include "dataproc/DataArray.h"
#include "files/TextImportNotice.h"
#include "platform/ReplacingFile.h"

namespace plat {
class BinaryExchange;
}
namespace TextImportTables {
struct TechniqueTitle;
struct ParamLabel;
}

// The in-memory image of one data file ("*.bin") and the code that moves it between memory and
// disk. Serialize() reads or writes the whole file by m_reading, so both directions share one field
// order. Callers build one as a short-lived local object: set the direction, the signature and the
// members, open m_file (or call ReadFile), Serialize, let it go.
class CDocFile {
public:
    static constexpr int kDataVersion = 27;
    static constexpr int kMaxNotes = 50;
    static constexpr int kElementRecords = 21;  // record 0 is not used
    static constexpr int kWireRecords = 41;
    static constexpr int kElementRecordSize = 276;
    static constexpr int kOldElementRecordSize = 216;
    static constexpr int kWireRecordSize = 180;
    static constexpr int kMaxElements = 20;
    static constexpr int kMaxWires = 40;
    // Long divisions and short ticks of an axis: "Auto" (0) or 1 to 20.
    static constexpr std::int32_t kMaxAxisDivisions = 20;

    using ElementRecord = std::array<std::uint8_t, kElementRecordSize>;
    using WireRecord = std::array<std::uint8_t, kWireRecordSize>;

    CDocFile();
    ~CDocFile();
    CDocFile(const CDocFile&) = delete;
    CDocFile& operator=(const CDocFile&) = delete;

    // Reads or writes the whole file on m_file, which the caller has opened. 0 when the file was
    // refused (wrong signature, newer version, broken or cut short), else 1; the refusal's message
    // has been shown.
    int Serialize();

    // Opens m_filePath and reads it as ReadOpenedFile does; 1 on success.
    int ReadFile();
    // The one reader of data files for every command that takes their points: reads the file
    // opened with OpenForReading with the checks of Serialize and closes it; 0 when the file was
    // refused, after the reason was shown. Whether the points show anything is for the command
    // that takes them to decide.
    int ReadOpenedFile();
    // Creates or replaces the path and writes the members; 1 on success, else the reason is shown.
    int WriteFile(const std::string& path);
    // Writes the members whole in place of the path, or leaves the path as it was: 1 when written.
    // Under a free name the path is only the first choice and StoredPath names the file written.
    // On failure StoreFailureText says what failed.
    int StoreFile(const std::string& path,
                  plat::ReplacingFile::Placing placing = plat::ReplacingFile::Placing::Replace);
    const std::string& StoredPath() const { return m_storePath; }
    // Why the last StoreFile failed: `openText` and the reason when the file could not be created,
    // else that the file could not be written, why, and that the earlier file is unchanged.
    std::string StoreFailureText(const std::string& openText) const;
    // File-open dialog over data files, then reads the chosen file; 1 on success.
    int OpenDialog();
    // The Save As dialog with its name rules and prompts; writes the data file. 1 when written.
    int SaveAs(std::string& pathOut, std::string& extensionOut, const std::string& presentPath);
    int SaveAsPrompt();
    // m_folder from m_filePath when the path holds a folder separator after its first character.
    void SetFolderFromPath();
    // The short X-Y file form read by the overlay loader while an analysis plot is shown.
    int ReadXYFile();
    // One line of a text file into m_line; sets m_endOfText when no line feed ends it.
    void ReadLine();

    // The text import: a file dialog over listings, then ReadTextFile; 1 when data were read.
    int ImportText();
    // Reads a listing of the current or the old layout; the result is m_textImported. A refused
    // file has shown its message and leaves the caller nothing to take.
    int ReadTextFile(const std::string& path);
    void ParseText();
    void ParseTextHeader();
    void ParseTextData();
    void ParseOldText();
    void ParseOldTextData();

    static void ShowError(int code);
    static std::string ErrorText(int code);

    // The open file. Serialize never opens or closes it.
    bool OpenForReading(const std::string& path);
    void CloseFile();
    bool IsOpen() const { return m_file != nullptr; }

    std::int32_t m_reading = 1;
    std::int32_t m_textImported = 0;

    std::string m_fileTitle;
    std::string m_filePath;
    std::string m_folder;
    std::array<std::string, 8> m_text;
    std::string m_refElectrode;
    std::string m_text8;
    std::string m_line;

    // The stored parameter fields, under the names of the record's fields.
    ExperimentParams m_fields;
    std::int32_t m_endOfText = 0;
    // The file line that m_line holds, counted from 1.
    std::int32_t m_lineNumber = 0;
    std::int32_t m_currentModel = 0;
    std::int32_t m_signature = 0;
    std::int32_t m_version = kDataVersion;
    std::int32_t m_intWidth = 4;
    std::int32_t m_flagWidth = 4;

    // Capacity of the four arrays: the data-length setting when the object was built. They read
    // as zero until written, and only the pages written take memory, so that a small file costs
    // little at any data length. They are of the document's kind, so that a document takes a read
    // file's arrays (and lends its own to a save) without copying them.
    std::int32_t m_maxPoints = 0;
    DataArray m_xData;
    DataArray m_yData;
    DataArray m_zData;
    DataArray m_wData;
    // The arrays a store writes: X, Y and the third signal.
    std::array<DataArray*, 3> StoredArrays() { return {&m_xData, &m_yData, &m_zData}; }
    // A document's arrays lent to the store in their place, where set: swapped in for the write and
    // back after it, so that a save writes the document's points without copying them first.
    std::array<DataArray*, 3> m_storeLenders{};

    std::int32_t m_noteCount = 0;
    std::array<std::int32_t, kMaxNotes> m_notePlotKind{};
    std::array<std::int32_t, kMaxNotes> m_noteRotation{};
    std::array<float, kMaxNotes> m_noteX{};
    std::array<float, kMaxNotes> m_noteY{};
    std::array<std::string, kMaxNotes> m_noteText;

    // Simulation set-up of simulated or fitted CV and LSV data.
    std::array<std::int32_t, 3> m_simOptions{};
    std::array<std::int32_t, 4> m_simOptions2{};
    std::array<float, 65> m_simValues{};
    std::array<char16_t, 10> m_simSpecies{};
    std::array<char16_t, 112> m_simReactions{};
    std::string m_simMechanism;

    // Equivalent-circuit tables of simulated or fitted impedance data (records 1-based).
    std::int32_t m_elementCount = 2;
    std::int32_t m_wireCount = 0;
    std::array<ElementRecord, kElementRecords> m_circuitElements{};
    std::array<WireRecord, kWireRecords> m_circuitWires{};

    std::vector<std::string> m_overlayFiles;
    std::vector<std::string> m_parallelFiles;

    // Used only by the text import.
    std::int32_t m_textFormat = 0;
    std::int32_t m_oSquareWave = 0;

private:
    enum class ArrayId : std::uint8_t { X, Y, Z, W };
    struct Slot {
        ArrayId array;
        int plane;
    };

    struct FileCloser {
        void operator()(std::FILE* file) const;
    };

    void SetConstructedValues();
    void SetVersion(int version);
    bool Fits(int version) const { return m_version >= version; }

    bool TransferFraming(plat::BinaryExchange& io);
    void TransferInt(plat::BinaryExchange& io, std::int32_t& value, int width);
    bool TransferString(plat::BinaryExchange& io, std::string& text);
    bool TransferAnsiString(plat::BinaryExchange& io, std::string& text);
    bool TransferStringArray(plat::BinaryExchange& io, std::vector<std::string>& list);
    bool TransferReservedBlock(plat::BinaryExchange& io);
    void SkipBytes(plat::BinaryExchange& io, std::uint64_t size);
    bool TransferParameters(plat::BinaryExchange& io);
    bool TransferNotes(plat::BinaryExchange& io);
    void AdjustBefore(int adjust);
    void AdjustAfter(int adjust);
    void SnapSensitivities();
    bool CountsFit() const;
    bool TransferDataBlock(plat::BinaryExchange& io);
    std::vector<Slot> PointRecord();
    void TransferRecords(plat::BinaryExchange& io, const std::vector<float*>& columns, std::size_t n);
    DataArray& ArrayOf(ArrayId id);
    std::vector<DataArray*> TakeLoadScratch(const std::vector<Slot>& record);
    void ClearOutsideRecords(const std::vector<DataArray*>& reused, const std::vector<Slot>& record, std::size_t n);
    int TableDivisor() const;
    int RebuildPlanes() const;
    int LevelCount31() const;
    bool XKept() const;
    bool TwoSeries() const;
    void WarnTruncation(std::int64_t storedCount, int divisor) const;
    bool TransferExtraPoints(plat::BinaryExchange& io, int pointCount);
    void FixOldVersion();
    bool TransferTechniqueBlocks(plat::BinaryExchange& io);
    void TransferSimulationBlock(plat::BinaryExchange& io);
    bool TransferCircuitTables(plat::BinaryExchange& io);
    void WidenOldElementRecord(const std::array<std::uint8_t, kOldElementRecordSize>& old, ElementRecord& wide);
    void BoundDisplayValues();
    int CheckAfterReading();
    void RebuildX();
    void RebuildExtraX();
    // Planes of X that RebuildX writes whole for the flags in force; 0 when it may leave a value.
    int PlanesRebuiltWhole() const;
    void TakeKeptArrayForRebuiltX();
    int Refuse(int errorCode);

    // Shows the error; a reason names the line m_lineNumber and what in it is wrong.
    void RefuseText(int code, const std::string& reason = {});
    bool ReadTextDate();
    bool TakeTextTitle(std::span<const TextImportTables::TechniqueTitle> titles);
    void ReadTextHeaderLines();
    bool ReadParameterLines(std::span<const TextImportTables::ParamLabel> first,
                            std::span<const TextImportTables::ParamLabel> common);
    int TextColumnCount() const;
    // Why the rows were refused; empty when they were read.
    std::string ReadTextRows(int columns, bool stopAtSummary);
    void CutRowsBeyondTheRange();
    void FinishTextImport();
    void RecordSegmentEnd(std::int32_t& segment, std::int32_t rowsSoFar, std::string_view line);
    void SplitHoldPoints(std::int32_t holdStart);
    void CompleteTextSegments();
    float FirstXStep() const;
    void CompleteTextTechnique();
    void MoveSecondChannel();
    bool ReadOldTextHead();
    void CompleteOldTechnique();
    void RepeatAsThreeBlocks();
    void RearrangeOldPlanes();

    TextImportNotice m_importNotice;
    std::unique_ptr<std::FILE, FileCloser> m_fileHandle;
    std::FILE* m_file = nullptr;
    // The block of the open text that ReadLine takes its lines from: [m_textAt, m_textEnd) is unread.
    bool FillTextBlock();
    std::vector<char> m_textBlock;
    std::size_t m_textAt = 0;
    std::size_t m_textEnd = 0;
    // The path of the last StoreFile and what it did not manage: the system's error number and
    // whether the file had been created.
    std::string m_storePath;
    int m_storeError = 0;
    bool m_storeOpened = false;

    // Sinks and sources of the format's reserved fields.
    std::int32_t m_scratchInt = 0;
    float m_scratchFloat = 0.0f;
};
