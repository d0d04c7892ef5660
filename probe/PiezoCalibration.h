#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace plat {
class BinaryExchange;
}

// The calibration of one closed-loop piezo axis as the controller keeps it in its FLASH and as
// ".pz" files hold it: the sensor readings at the low (0.5 V) and high (9.5 V) ends of the drive,
// 24-bit each, and the full range x 100 as a 16-bit word, all low byte first.
struct PiezoRecord {
    std::array<std::uint8_t, 8> bytes{255, 255, 255, 255, 255, 255, 255, 255};

    static PiezoRecord Make(std::int32_t low, std::int32_t high, std::int32_t rangeWord);

    std::int32_t Low() const { return Read24(0); }
    std::int32_t High() const { return Read24(3); }
    std::int32_t RangeWord() const { return bytes[6] | bytes[7] << 8; }
    void SetRangeWord(std::int32_t word);
    // The low reading reads 255 255 255: the record was never written.
    bool IsErased() const { return bytes[0] == 255 && bytes[1] == 255 && bytes[2] == 255; }

private:
    std::int32_t Read24(std::size_t at) const { return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16; }
};

namespace PiezoCalibration {

inline constexpr std::int32_t kFileMagic = 112;
inline constexpr std::int32_t kFileVersion = 122;
inline constexpr std::size_t kFileBytes = 32;

// The controller's loop gain for a sensor span: trunc(single(58982.3984375 / (high - low) x 65536)).
std::uint32_t Gain(float low, float high);
// A span that can position the axis (a span of 0 gives no gain and no positions).
bool SpanUsable(float low, float high);
// The loop-gain word the controller is sent for a gain: 0.99 of it.
std::int32_t LoopGainWord(std::uint32_t gain);
// A record a file may bring to the FLASH: its high reading above its low one, by a span whose
// loop-gain word fits the 16 bits it travels in.
bool FileRecordUsable(const PiezoRecord& record);
// The sensor target of a position: trunc(single(low + (high - low) / fullRange x position)).
std::int32_t Target(float low, float high, float fullRange, float positionUm);
// trunc(full range x 100).
std::int32_t RangeWord(float fullRangeUm);

// One routine for both directions of a ".pz" file: i32 112, i32 122, then the X, Y and Z records.
// A load that finds another header or a short file fails and leaves `records` as they were.
bool ExchangeFile(plat::BinaryExchange& exchange, std::array<PiezoRecord, 3>& records);

// The name ends in ".pz", whatever its case.
bool HasPzExtension(const std::filesystem::path& path);
// The voltage scan of the piezo devices: every axis (1 X, 2 Y, 3 Z) driven up to 9.5 V in 500 steps
// and back down, 20 ms after each drive.
void ScanVoltages(const std::function<void(int axis, float volts)>& drive);
// The save dialog for a ".pz" file: the path chosen (".pz" added to a name without an extension),
// or the error box it earns (18: the name with ".pz" added exists; 19: another extension), or
// neither when the user cancelled.
struct SaveChoice {
    std::optional<std::filesystem::path> path;
    int errorCode = 0;
};
SaveChoice ChooseSaveFile(const std::filesystem::path& initialDir);
// The start of a file, at most `limit` bytes; none when it cannot be opened.
std::optional<std::vector<std::uint8_t>> ReadFileHead(const std::filesystem::path& path, std::size_t limit);
// Saves the three records with the range words of `fullRanges`, replacing the file's first 32
// bytes whole or not at all; a failure is reported with its reason. True when written.
bool SaveFile(const std::filesystem::path& path, std::array<PiezoRecord, 3> records,
              const std::array<float, 3>& fullRanges);
// The three records of a ".pz" file, or why there are none: the file cannot be opened, or it is no
// piezo file (another header, too short, or a record no FLASH should take).
struct LoadedFile {
    std::optional<std::array<PiezoRecord, 3>> records;
    bool unreadable = false;
};
LoadedFile LoadFile(const std::filesystem::path& path);

// The file filters of the save and the load dialog.
inline constexpr const char* kSaveFilter = "Piezo Files (*.pz) |*.pz||";
inline constexpr const char* kLoadFilter = "Piezso Files (*.pz) |*.pz||";

}  // namespace PiezoCalibration
