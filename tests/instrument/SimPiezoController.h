#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The closed-loop piezo controller behind the instrument: a drive voltage and a position sensor
// per axis, the requests of command 90, and a FLASH record per axis read with command 112 and
// written with command 111 after the guard exchange. A FLASH command names its record by the
// record word 244, 246 or 248 (X, Y, Z); with the word 0 reads go X, Y, Z in turn and a write goes
// to the axis of the last request. Replies go into the caller's output.
class SimPiezoController {
public:
    using Record = std::array<std::uint8_t, 8>;
    static constexpr Record kErasedRecord{255, 255, 255, 255, 255, 255, 255, 255};
    static constexpr double kLowDrive = 0.5;
    static constexpr double kHighDrive = 9.5;

    struct Options {
        // Sensor counts at the 0.5 V and 9.5 V ends.
        std::int32_t sensorLow = 1000000;
        std::int32_t sensorHigh = 6000000;
        std::uint8_t presenceByte = 2;
        std::array<Record, 3> flash{kErasedRecord, kErasedRecord, kErasedRecord};
        double sensorErrorShare = 0.0;  // a tracking sensor reads this share of its span off target
        int flashFault = 0;             // 1..4 no echo of guard byte N, 5 never ready
        bool silent = false;            // sensor and position requests and FLASH reads answer nothing
    };

    explicit SimPiezoController(Options options);

    // Command 90: request, count, three parameters.
    void Request(const std::vector<int>& words, std::vector<std::uint8_t>& output);
    // Command 112: record word, byte count.
    void ReadFlash(const std::vector<int>& words, std::vector<std::uint8_t>& output);
    // Command 111: record word, byte count; the guard exchange and the record follow.
    void StartFlashWrite(const std::vector<int>& words);
    bool WritingFlash() const { return m_flashWrite.has_value(); }
    // A byte of the FLASH write; the axis (0..2) whose record was just written, if one was.
    std::optional<int> ReceiveFlashByte(std::uint8_t byte, std::vector<std::uint8_t>& output);
    // Any other frame: the next unaddressed FLASH read starts again at X.
    void OtherFrame() { m_readAxis = 0; }
    // The open-loop drive of an axis, as a word of 0..10 V.
    void SetDriveWord(int axis, int word);

    double DriveVolts(int axis) const { return m_drive[axis]; }
    // How far the drive has extended the axis: 0 at 0.5 V, 1 at 9.5 V.
    double ExtensionShare(int axis) const;
    const Record& Flash(int axis) const { return m_flash[axis]; }

private:
    std::int32_t SensorReading(int axis) const;
    int FlashAxis(int recordWord, int unaddressed) const;
    static void SendLittleEndian(std::vector<std::uint8_t>& output, std::uint32_t value, int bytes);

    Options m_options;
    std::array<double, 3> m_drive{kLowDrive, kLowDrive, kLowDrive};
    std::array<std::optional<std::int32_t>, 3> m_target{};
    std::array<Record, 3> m_flash{};
    int m_readAxis = 0;     // the record the next unaddressed FLASH read gives
    int m_currentAxis = 0;  // the axis the last request named
    struct FlashWrite {
        std::size_t guards = 0;
        std::vector<std::uint8_t> bytes;
        std::size_t count = 8;
        int axis = 0;
    };
    std::optional<FlashWrite> m_flashWrite;
};
