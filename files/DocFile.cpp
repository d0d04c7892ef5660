#include "files/DocFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/DocGlobals.h"
#include "app/TechniqueIds.h"
#include "files/DocFileLayout.h"
#include "files/DocFileText.h"
#include "files/LoadScratch.h"
#include "platform/BinaryExchange.h"
#include "platform/CodePage.h"
#include "platform/ReplacingFile.h"
#include "platform/UiServices.h"

namespace {

// The model that the constructor names as the producer of an empty data set (series Wu).
constexpr std::int32_t kConstructedDataModel = 1030;

// Longest stored strings: the writer's buffers hold 4096 bytes or units with a terminator.
constexpr std::size_t kMaxAnsiBytes = 4095;
constexpr std::size_t kMaxUtf16Units = 4094;
constexpr std::int32_t kMaxStringBytes = 8190;
constexpr std::int32_t kMaxReservedBlock = 4095;
constexpr int kReservedBlocks = 7;
// More list entries than any overlay or parallel plot can show means a broken file.
constexpr std::int32_t kMaxListEntries = 65536;

void SetI32(CDocFile::ElementRecord& record, std::size_t offset, std::int32_t value)
{
    std::memcpy(record.data() + offset, &value, sizeof value);
}

// Swaps each lent array with the file's own of the same capacity for as long as it lives. Swapping
// back needs no memory and cannot fail, so the lender gets its array back however the store ends.
class LentArrays {
public:
    LentArrays(const std::array<DataArray*, 3>& lenders, const std::array<DataArray*, 3>& own)
        : m_lenders(lenders), m_own(own)
    {
        SwapAll();
    }
    ~LentArrays() { SwapAll(); }
    LentArrays(const LentArrays&) = delete;
    LentArrays& operator=(const LentArrays&) = delete;

private:
    void SwapAll()
    {
        for (std::size_t i = 0; i < m_own.size(); ++i) {
            if (m_lenders[i] != nullptr && m_lenders[i]->size() == m_own[i]->size()) m_lenders[i]->swap(*m_own[i]);
        }
    }

    std::array<DataArray*, 3> m_lenders;
    std::array<DataArray*, 3> m_own;
};

}  // namespace

void CDocFile::FileCloser::operator()(std::FILE* file) const
{
    if (file) std::fclose(file);
}

CDocFile::CDocFile()
    : m_maxPoints(std::max<std::int32_t>(g_maxPoints, 0))
{
    for (DataArray* array : {&m_xData, &m_yData, &m_zData, &m_wData}) array->resize(static_cast<std::size_t>(m_maxPoints));
    SetConstructedValues();
}

// The arrays go to the next load, which reads into them without waiting for fresh pages.
CDocFile::~CDocFile()
{
    for (DataArray* array : {&m_xData, &m_yData, &m_zData, &m_wData}) load_scratch::Keep(*array);
}

void CDocFile::SetConstructedValues()
{
    m_text[0] = "CV";
    m_text[1] = "Cyclic Voltammetry";

    ExperimentParams& f = m_fields;
    f.electrodeOn[0] = 1;
    f.reservedInts[8] = 1;
    f.segmentTo = 1;
    f.sensIndex = 15;
    f.sens2Index = 5;
    f.reservedInt1 = 3;
    f.reservedInt2 = 3;
    f.electrodeGain.fill(3);
    f.reservedInt3 = 1;
    std::fill(f.impPeriods.begin(), f.impPeriods.begin() + 6, 1);
    f.listingWordE = 1;
    f.runResultA = kConstructedDataModel;
    f.runResultB = 0;

    f.scanRate = 0.1f;
    f.incrE = 0.004f;
    f.segments = 1.0f;
    f.sweepSegments = 1.0f;
    f.sampleInterval = 0.001f;
    f.sampleIntervalUsed = 0.001f;
    f.reservedFloat = 0.001f;
    f.sensitivity = 1e-6f;
    f.sensitivity2 = 1e-6f;
    f.reservedFloats1.fill(1e-6f);
    f.quietTime = 2.0f;
    f.pulseWidth = 0.25f;
    f.pulseWidth2 = 0.25f;
    f.amplitude = 0.005f;
    f.sampleWidth = 0.0167f;
    f.pulsePeriod = 0.2f;
    f.frequency = 100.0f;
    f.depositionTime = 15.0f;
    f.runTime = 400.0f;
    f.lowFreq = 10.0f;
    f.highFreq = 1000.0f;
    f.impParamA = 10.0f;
    f.measTime = 1.0f;
    f.reservedFloats2.fill(1.0f);
    f.cycleCounts.fill(1.0f);
    f.reservedFloat3 = 1.0f;
    f.axisXMax = 0.1f;
    f.axisYMin = -1e-6f;
    f.axisExtraA = -1e-6f;
    f.axisYMax = 1e-6f;
    f.axisExtraB = 1e-6f;
    f.scaleFactorA = 8e6f;
    f.maxIncr = 0.5f;
    f.secmParam = 5.0f;
    f.withdrawDist = 50.0f;
    f.currentLimit = 0.01f;
    f.totalPoints = 5.0f;
    f.reservedFloat4 = 100000.0f;
    f.peakWidth = 0.5f;
    f.peakParamB = 100.0f;
    f.peakParamC = 1e-9f;
    f.electrodeArea = 1.0f;

    m_simOptions = {1, 0, 0};
    m_simOptions2 = {0, 0, 2, 1};
    m_simValues[0] = 25.0f;
    for (int r = 0; r < 14; ++r) m_simValues[31 + r] = 0.5f;
    for (int r = 0; r < 10; ++r) m_simValues[55 + r] = 1e-5f;

    m_elementCount = 2;
    m_wireCount = 0;
    for (WireRecord& wire : m_circuitWires) {
        const std::int32_t head[2] = {2, 1};
        std::memcpy(wire.data(), head, sizeof head);
    }
    SetI32(m_circuitElements[1], 16, 300);
    SetI32(m_circuitElements[1], 20, 5000);
    SetI32(m_circuitElements[2], 16, 9600);
    SetI32(m_circuitElements[2], 20, 5000);
}

void CDocFile::SetVersion(int version)
{
    m_version = version;
    m_intWidth = version < 10 ? 2 : 4;
    m_flagWidth = version < 13 ? 2 : 4;
}

bool CDocFile::OpenForReading(const std::string& path)
{
    CloseFile();
    m_fileHandle.reset(std::fopen(path.c_str(), "rb"));
    m_file = m_fileHandle.get();
    return m_file != nullptr;
}

void CDocFile::CloseFile()
{
    m_fileHandle.reset();
    m_file = nullptr;
    m_textAt = m_textEnd = 0;
}

std::string CDocFile::ErrorText(int code)
{
    switch (code) {
    case 0: return "Not a binary file.";
    case 1: return "File must have a .bin extension.";
    case 2: return "Not a proper data file.";
    case 3: return "Different data version.";
    case 4: return "File exists, please select from list directory.";
    case 5: return "This file belongs to a non-valid technique.\nData can not be read.";
    case 6: return "This file was generated with a newer software version.\nPlease update your software.";
    case 7: return "File must have a .txt extension.";
    case 8: return "Text file does not exist.";
    case 9: return "Not a proper text file.";
    default: return "";
    }
}

void CDocFile::ShowError(int code)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", ErrorText(code), plat::MessageIcon::Warning);
}

int CDocFile::Refuse(int errorCode)
{
    ShowError(errorCode);
    return 0;
}

void CDocFile::SetFolderFromPath()
{
    const std::size_t slash = m_filePath.find_last_of('/');
    if (slash != std::string::npos && slash >= 1) m_folder = m_filePath.substr(0, slash);
}

int CDocFile::ReadFile()
{
    SetFolderFromPath();
    if (!OpenForReading(m_filePath)) {
        plat::ShowMessage("Error", "Can not open file for read.", plat::MessageIcon::None);
        return 0;
    }
    return ReadOpenedFile();
}

int CDocFile::ReadOpenedFile()
{
    m_reading = 1;
    m_signature = g_fileSignature;
    const int read = Serialize();
    CloseFile();
    return read;
}

int CDocFile::WriteFile(const std::string& path)
{
    if (StoreFile(path) != 0) return 1;
    plat::ShowMessage("Error", StoreFailureText("Can not open file for write."), plat::MessageIcon::None);
    return 0;
}

int CDocFile::StoreFile(const std::string& path, plat::ReplacingFile::Placing placing)
{
    CloseFile();
    m_storePath = path;
    // A failed or cut write (a full disk) must never cost the file that was there before.
    plat::ReplacingFile target(path, placing);
    const LentArrays lent(m_storeLenders, StoredArrays());
    m_file = target.Open();
    m_storeOpened = m_file != nullptr;
    errno = 0;
    const bool written = m_storeOpened && Serialize() != 0;
    const int writeError = errno != 0 ? errno : EIO;
    m_file = nullptr;
    const bool stored = written && target.Commit();
    if (stored) m_storePath = target.Target().string();
    m_storeError = stored ? 0 : !m_storeOpened || written ? target.Error() : writeError;
    return stored ? 1 : 0;
}

std::string CDocFile::StoreFailureText(const std::string& openText) const
{
    const std::string reason = plat::FileErrorReason(m_storeError);
    if (!m_storeOpened) return openText + "\n" + reason;
    return "Can not write " + m_storePath + ".\n" + reason + "\nThe file on disk was not changed.";
}

// ---------------------------------------------------------------------------------------------
// Whole file.

int CDocFile::Serialize()
{
    if (!m_file) return 0;
    plat::BinaryExchange io(m_file, m_reading ? plat::BinaryExchange::Direction::Load
                                              : plat::BinaryExchange::Direction::Store);
    if (m_version < 20) m_fields.electrodeOn[0] = 1;
    if (!m_reading) {
        // Writing: a failed write is the caller's to report.
        const bool ok = TransferFraming(io) && TransferParameters(io) && TransferDataBlock(io) &&
                        TransferTechniqueBlocks(io);
        return ok && !io.Failed() && std::fflush(m_file) == 0 ? 1 : 0;
    }
    if (!TransferFraming(io)) return 0;
    // A count out of range, a string too long or a file that ends early: the file is broken.
    if (!TransferParameters(io) || !TransferDataBlock(io) || !TransferTechniqueBlocks(io) || io.Failed())
        return Refuse(2);
    return CheckAfterReading();
}

bool CDocFile::TransferFraming(plat::BinaryExchange& io)
{
    if (io.IsLoading()) {
        std::uint16_t signature = 0;
        std::uint16_t version = 0;
        io.Exchange(signature);
        if (io.Failed() || signature != static_cast<std::uint16_t>(m_signature)) return Refuse(2) != 0;
        io.Exchange(version);
        if (io.Failed()) return Refuse(2) != 0;
        if (version > m_version) return Refuse(6) != 0;
        SetVersion(version);
    } else {
        std::uint16_t signature = static_cast<std::uint16_t>(m_signature);
        std::uint16_t version = static_cast<std::uint16_t>(m_version);
        io.Exchange(signature);
        io.Exchange(version);
    }

    bool ok = TransferString(io, m_text[0]) && TransferString(io, m_text[1]) && TransferString(io, m_text[2]) &&
              TransferString(io, m_text[3]) && TransferString(io, m_text[4]) && TransferString(io, m_text[6]);
    if (ok && Fits(2)) {
        ok = TransferString(io, m_refElectrode) && TransferString(io, m_text[5]) && TransferString(io, m_text[7]) &&
             TransferString(io, m_text8);
        for (int block = 0; ok && block < kReservedBlocks; ++block) ok = TransferReservedBlock(io);
    }
    if (ok && Fits(27)) ok = TransferStringArray(io, m_overlayFiles) && TransferStringArray(io, m_parallelFiles);
    if (!ok || io.Failed()) return io.IsLoading() ? Refuse(2) != 0 : false;
    return true;
}

// Integers travel as their low width bytes; a 2-byte read fills only the low half.
void CDocFile::TransferInt(plat::BinaryExchange& io, std::int32_t& value, int width)
{
    if (width == 4) {
        io.Exchange(value);
        return;
    }
    std::uint16_t low = static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu);
    io.Exchange(low);
    if (io.IsLoading() && !io.Failed())
        value = static_cast<std::int32_t>((static_cast<std::uint32_t>(value) & 0xFFFF0000u) | low);
}

bool CDocFile::TransferString(plat::BinaryExchange& io, std::string& text)
{
    if (io.IsStoring()) {
        const DocFileText::Encoded encoded = DocFileText::EncodeDual(text, kMaxAnsiBytes, kMaxUtf16Units);
        std::int32_t count = static_cast<std::int32_t>(encoded.size());
        TransferInt(io, count, m_intWidth);
        std::vector<std::uint8_t> bytes = encoded;
        if (!bytes.empty()) io.ExchangeBytes(bytes.data(), bytes.size());
        return !io.Failed();
    }
    std::int32_t count = 0;
    TransferInt(io, count, m_intWidth);
    if (io.Failed() || count < 0 || count > kMaxStringBytes) return false;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    if (count > 0) io.ExchangeBytes(bytes.data(), bytes.size());
    if (io.Failed()) return false;
    text = DocFileText::DecodeDual(bytes);
    return true;
}

bool CDocFile::TransferAnsiString(plat::BinaryExchange& io, std::string& text)
{
    if (io.IsStoring()) {
        std::string ansi = plat::Utf8ToCp1252(text);
        if (ansi.size() > kMaxAnsiBytes) ansi.resize(kMaxAnsiBytes);
        std::int32_t count = static_cast<std::int32_t>(ansi.size());
        TransferInt(io, count, m_intWidth);
        if (!ansi.empty()) io.ExchangeBytes(ansi.data(), ansi.size());
        return !io.Failed();
    }
    std::int32_t count = 0;
    TransferInt(io, count, m_intWidth);
    if (io.Failed() || count < 0 || count > static_cast<std::int32_t>(kMaxAnsiBytes)) return false;
    std::string ansi(static_cast<std::size_t>(count), '\0');
    if (count > 0) io.ExchangeBytes(ansi.data(), ansi.size());
    if (io.Failed()) return false;
    ansi.resize(std::strlen(ansi.c_str()));
    text = plat::Cp1252ToUtf8(ansi);
    return true;
}

bool CDocFile::TransferStringArray(plat::BinaryExchange& io, std::vector<std::string>& list)
{
    std::int32_t count = io.IsStoring() ? static_cast<std::int32_t>(list.size()) : 0;
    TransferInt(io, count, m_intWidth);
    if (io.Failed() || count < 0 || count > kMaxListEntries) return false;
    if (io.IsStoring()) {
        for (std::string& entry : list) {
            if (!TransferString(io, entry)) return false;
        }
        return true;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        std::string entry;
        if (!TransferString(io, entry)) return false;
        list.push_back(std::move(entry));
    }
    return true;
}

bool CDocFile::TransferReservedBlock(plat::BinaryExchange& io)
{
    std::int32_t count = 0;
    TransferInt(io, count, m_intWidth);
    if (io.Failed() || count < 0 || count > kMaxReservedBlock) return false;
    if (io.IsLoading() && count > 0) io.Skip(static_cast<std::size_t>(count));
    return !io.Failed();
}

// Steps over bytes of the open file without holding them; stepping past its end is a short read.
void CDocFile::SkipBytes(plat::BinaryExchange& io, std::uint64_t size)
{
    if (io.Failed() || size == 0) return;
    const long here = std::ftell(m_file);
    if (here < 0 || std::fseek(m_file, 0, SEEK_END) != 0) {
        io.Fail();
        return;
    }
    const long end = std::ftell(m_file);
    if (end < here || static_cast<std::uint64_t>(end - here) < size) {
        io.Fail();
        return;
    }
    if (std::fseek(m_file, here + static_cast<long>(size), SEEK_SET) != 0) io.Fail();
}
