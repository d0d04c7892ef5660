#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "app/ExperimentParams.h"
#include "files/JournalPlanes.h"

// The points read from a run journal, laid out as the present data keep them: plane q of the
// signals (and a copy of X per plane) from q × pointCount.
struct JournalData {
    std::vector<float> x;
    std::vector<float> y;
    // The SECM grid: rows of 512 values.
    std::vector<float> secmImage;
    std::int32_t pointCount = 0;
    // The set-up's value, set to 1 when the journal holds a second channel.
    std::int32_t dualChannelData = 0;
    std::optional<std::int32_t> segmentTo;                      // CV, LSV, SCV
    std::optional<std::int32_t> plotKind;                       // SSF
    std::optional<std::array<std::int32_t, 12>> segmentFlags;   // SSF
    std::optional<std::int32_t> dataSetsA;                      // SECM rows, long move 1
    std::optional<std::int32_t> dataSetsB;                      // SECM rows, long move 0
    // Multi-electrode journals: the Y arrays of electrode slots 2 to 8 (slot 1 is y), empty for a
    // slot that is off.
    std::array<std::vector<float>, 7> electrodeY;

    // Sets the fields that the data section decides.
    void ApplyTo(ExperimentParams& params) const;
};

// Reads the run journal after its first 32 bytes (magic, run date and time, technique): the
// header into a set-up record by one table, then the data points by one engine over "planes"
// that thins or averages them into the capacity of the arrays.
class CRunJournalReader {
public:
    // Reads the next 4 bytes into the word; the number of bytes read (4, fewer at the end).
    using WordReader = std::function<std::int32_t(std::int32_t&)>;

    static constexpr std::int32_t kMagic = 105;
    static constexpr std::size_t kHeaderBytes = 676;
    static constexpr std::size_t kSecmRowLength = 512;
    static constexpr std::size_t kSegmentTableWords = 12;

    // capacity: the points of each data array (g_maxPoints).
    CRunJournalReader(WordReader read, std::int32_t capacity);

    // Bytes 4 to 27 into runYear .. runSecond; false when the journal ends before them.
    bool ReadRunDate(ExperimentParams& params);
    // Bytes 32 to 675 into params.
    void ReadHeader(ExperimentParams& params);
    // Copies runYear .. runSecond.
    static void CopyRunDate(const ExperimentParams& from, ExperimentParams& to);
    // Copies the fields that the header of bytes 4 to 675 holds (run date and time included).
    static void CopyHeaderFields(const ExperimentParams& from, ExperimentParams& to);
    // The data section of params.technique, with the flags of params (the header just read).
    JournalData ReadData(const ExperimentParams& params);
    // The SSF segment table: 12 increments summed into data.segmentFlags.
    void ReadSegmentTable(JournalData& data);
    // X and the values of one journal point; false on a short read.
    bool ReadPoint(float& x, std::span<float> values);

private:
    struct PlaneLayout {
        std::int32_t planes;
        CJournalPlanes::Reduction reduction;
    };

    static PlaneLayout ChooseLayout(const ExperimentParams& params, JournalData& data);
    void ReadPlanes(const PlaneLayout& layout, JournalData& data);
    void ReadSecmGrid(const ExperimentParams& params, JournalData& data);
    bool ReadFloat(float& value);

    WordReader m_read;
    std::size_t m_capacity;
};
