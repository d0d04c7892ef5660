/*
 * Packs piezo calibration records into bytes, derives controller values from them, and loads and
 * saves them as files. Saving stamps the full ranges into a copy of the records, runs it through
 * the exchange routine and replaces the start of the file. Loading reads a bounded head, runs the
 * same routine the other way and accepts the three records only together. The gain functions build
 * on each other, and the load check uses them to refuse spans whose gain word would be too large.
 */
#include "probe/PiezoCalibration.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>

#include "app/FileBytes.h"
#include "platform/BinaryExchange.h"
#include "platform/Clock.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"

PiezoRecord PiezoRecord::Make(std::int32_t low, std::int32_t high, std::int32_t rangeWord)
{
    PiezoRecord record;
    for (std::size_t k = 0; k < 3; ++k) {
        // Takes the low 24 bits, lowest byte first: 0x012345 is stored as 45 23 01. Higher bits
        // and the sign are lost.
        record.bytes[k] = static_cast<std::uint8_t>(low >> (8 * k));
        record.bytes[3 + k] = static_cast<std::uint8_t>(high >> (8 * k));
    }
    record.SetRangeWord(rangeWord);
    return record;
}

void PiezoRecord::SetRangeWord(std::int32_t word)
{
    // Keeps the low 16 bits: a range of 100 gives the word 10000, 0x2710, stored as 10 27. The
    // largest range that fits is 655.35.
    bytes[6] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[7] = static_cast<std::uint8_t>((word >> 8) & 0xFF);
}

namespace PiezoCalibration {

namespace {

constexpr float kGainNumerator = 58982.3984375f;
constexpr float kGainScale = 65536.0f;
constexpr float kGainShare = 0.99f;

}  // namespace

std::uint32_t Gain(float low, float high)
{
    // The span must not be 0, so callers have to test it first. A span of 65536 gives 58982; very
    // small spans saturate at the largest int.
    const float gain = kGainNumerator / (high - low) * kGainScale;
    return static_cast<std::uint32_t>(plat::SaturateToInt(gain));
}

bool SpanUsable(float low, float high)
{
    // Accepts a falling span, with high below low; FileRecordUsable is stricter.
    return high != low;
}

std::int32_t LoopGainWord(std::uint32_t gain)
{
    return plat::SaturateToInt(static_cast<double>(gain) * static_cast<double>(kGainShare));
}

bool FileRecordUsable(const PiezoRecord& record)
{
    const auto low = static_cast<float>(record.Low());
    const auto high = static_cast<float>(record.High());
    // The comparison comes first and keeps a zero or negative span away from Gain. A span of 58393
    // gives gain 66197 and word 65535 and passes; 58392 gives 66198 and 65536 and is refused.
    return high > low && LoopGainWord(Gain(low, high)) <= 0xFFFF;
}

std::int32_t Target(float low, float high, float fullRange, float positionUm)
{
    // Interpolates linearly between the end readings: low 1000000, high 9000000, range 100 and
    // position 25 give 1000000 + 80000 x 25 = 3000000. The full range must not be 0.
    return plat::SaturateToInt(low + (high - low) / fullRange * positionUm);
}

std::int32_t RangeWord(float fullRangeUm)
{
    return plat::SaturateToInt(fullRangeUm * 100.0f);
}

bool ExchangeFile(plat::BinaryExchange& exchange, std::array<PiezoRecord, 3>& records)
{
    std::int32_t magic = kFileMagic;
    std::int32_t version = kFileVersion;
    exchange.Exchange(magic);
    exchange.Exchange(version);
    // When saving, both words still hold the constants, so this test can only refuse a file being
    // loaded or a failed exchange.
    if (exchange.Failed() || magic != kFileMagic || version != kFileVersion) {
        return false;
    }
    // Works on a copy, so a failure halfway leaves the caller's records untouched.
    std::array<PiezoRecord, 3> exchanged = records;
    for (PiezoRecord& record : exchanged) {
        exchange.ExchangeBytes(record.bytes.data(), record.bytes.size());
    }
    if (exchange.Failed()) {
        return false;
    }
    records = exchanged;
    return true;
}

void ScanVoltages(const std::function<void(int axis, float volts)>& drive)
{
    constexpr float kScanTopVolts = 9.5f;
    constexpr int kScanSteps = 500;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < kScanSteps; ++i) {
            // The first pass runs levels 0 to 499, the second 500 down to 1, so 9.5 V is reached
            // once and the last drive is 0.019 V. With 20 ms after each of the 3000 drives, the
            // call blocks for at least a minute.
            const int level = pass == 0 ? i : kScanSteps - i;
            const float volts = static_cast<float>(level) * kScanTopVolts / kScanSteps;
            for (int axis = 1; axis <= 3; ++axis) {
                drive(axis, volts);
                plat::CurrentClock().Sleep(20);
            }
        }
    }
}

SaveChoice ChooseSaveFile(const std::filesystem::path& initialDir)
{
    plat::FileDialogRequest request;
    request.folder = initialDir;
    request.filters = plat::ParseFileFilters(kSaveFilter);
    // The dialog is told not to ask about overwriting. Below, only a name that gains ".pz" is
    // tested for an existing file; one entered with ".pz" is returned whether it exists or not.
    request.promptOverwrite = false;
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseSaveFile(request);
    if (!chosen || chosen->paths.empty()) {
        return {};
    }
    std::filesystem::path path = chosen->paths.front();
    if (path.extension().empty()) {
        path += ".pz";
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) {
            return {std::nullopt, 18};
        }
    } else if (!HasPzExtension(path)) {
        return {std::nullopt, 19};
    }
    return {path, 0};
}

bool HasPzExtension(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pz";
}

std::optional<std::vector<std::uint8_t>> ReadFileHead(const std::filesystem::path& path, std::size_t limit)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(limit);
    // Cuts the buffer to what was read, so callers recognise a short file by the size.
    bytes.resize(std::fread(bytes.data(), 1, limit, file.get()));
    return bytes;
}

bool SaveFile(const std::filesystem::path& path, std::array<PiezoRecord, 3> records,
              const std::array<float, 3>& fullRanges)
{
    for (std::size_t a = 0; a < records.size(); ++a) {
        // The records came by value, so the caller's range words stay as they were.
        records[a].SetRangeWord(RangeWord(fullRanges[a]));
    }
    plat::BinaryExchange exchange;
    ExchangeFile(exchange, records);
    const std::vector<std::uint8_t>& bytes = exchange.Bytes();
    const int error = FileBytes::ReplaceStart(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (error != 0) {
        FileBytes::ShowWriteFailure("Can not open file for write.", error);
    }
    return error == 0;
}

LoadedFile LoadFile(const std::filesystem::path& path)
{
    // Only the first 32 bytes count: 8 of header and 3 records of 8. Anything after them is
    // ignored.
    const std::optional<std::vector<std::uint8_t>> head = ReadFileHead(path, kFileBytes);
    if (!head) {
        return {std::nullopt, true};
    }
    // A short file would leave records half read, and they would go to the FLASH: refused whole.
    std::array<PiezoRecord, 3> records{};
    plat::BinaryExchange exchange(*head);
    if (!ExchangeFile(exchange, records) || !std::all_of(records.begin(), records.end(), FileRecordUsable)) {
        return {};
    }
    return {records, false};
}

}  // namespace PiezoCalibration
