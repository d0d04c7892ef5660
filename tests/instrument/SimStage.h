#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/instrument/SimPiezoController.h"
#include "tests/instrument/StageFrameParser.h"

// The stage of a scanning electrochemical microscope behind the instrument, as the positioner
// panels reach it: a three-axis stepper controller (positions in nm, reported as a table address
// and a period count) whose driver also takes increment moves, DAC words, a calibration block and
// a waveform table, a closed-loop piezo controller with a position sensor per axis and a FLASH
// record per axis, and the boundary that a search move stops at. Time is given by the caller in
// seconds, so the object never sleeps; moves end when the caller's time passes their end.
class SimStage {
public:
    using Record = SimPiezoController::Record;
    static constexpr Record kErasedRecord = SimPiezoController::kErasedRecord;

    struct Options {
        std::uint8_t modelCode = 0;
        int stageType = 0;                             // 0, 1 or 2 (counts doubled on 2)
        std::array<double, 3> startUm{};               // stepper positions at start
        bool homed = false;                            // else 65535 until the first homing
        double travelUm = 52000.0;                     // the stepper's travel, 0 .. this
        // Piezo: sensor counts at the 0.5 V and 9.5 V ends, and how far the drive moves the tip.
        std::int32_t sensorLow = 1000000;
        std::int32_t sensorHigh = 6000000;
        double piezoTravelUm = 86.37;
        std::uint8_t presenceByte = 2;
        std::array<Record, 3> flash{kErasedRecord, kErasedRecord, kErasedRecord};
        std::array<std::optional<double>, 3> contactUm{};     // boundary per axis (tip position)
        // Misbehaviour.
        bool noHandshake = false;      // never echo the sync byte
        bool controllerSilent = false; // 134 answers 65534; moves end with status 33
        double sensorErrorShare = 0.0; // a tracking sensor reads this share of its span off target
        int flashFault = 0;            // any guarded write: 1..4 no echo of guard byte N, 5 never ready
        bool motorSilentOnSearch = false;  // command 79 answers 2
        bool searchSilent = false;     // command 79 never answers
        bool piezoSilent = false;      // requests 7..9 and 15..17 and FLASH reads answer nothing
        std::optional<int> moveStatus; // every 132 and 133 move ends with this status byte
        bool moveEndSilent = false;    // moves and homings end without their status byte and position
        // The driver's status after a calibration block or a waveform table, in place of its own.
        std::optional<int> blockStatus;
        // The driver's stored calibration block (24 words); none: command 135 answers 65535.
        std::optional<std::vector<int>> calibration;
    };

    struct ParsedFrame {
        int code = 0;
        std::vector<int> words;
        bool counted = false;
        double at = 0.0;
    };

    explicit SimStage(Options options);

    void Receive(std::span<const std::uint8_t> bytes, double now);
    void Advance(double now);
    std::vector<std::uint8_t> TakeOutput();
    // When something is due by time alone (a move's end).
    std::optional<double> NextEventTime() const;

    const std::vector<ParsedFrame>& Transcript() const { return m_transcript; }
    int Handshakes() const { return m_handshakes; }
    int Escapes() const { return m_escapes; }
    // The stepper position of an axis (0 X, 1 Y, 2 Z) in um, at the last time given.
    double PositionUm(int axis) const;
    double DriveVolts(int axis) const { return m_piezo.DriveVolts(axis); }
    const Record& Flash(int axis) const { return m_piezo.Flash(axis); }
    // The last waveform table and calibration block the driver took, words as received.
    const std::vector<int>& Table() const { return m_table; }
    const std::optional<std::vector<int>>& Calibration() const { return m_calibration; }
    // The speed its side of the line runs at; a waveform table is taken only at 115200 baud.
    void SetLineSpeed(unsigned baud) { m_lineBaud = baud; }
    // The controller loses its positions (a power cut): 65535 until each axis is homed again.
    void ForgetPositions() { m_homed = {}; }
    // Called for every parsed frame (the process logs them; tests act on them).
    std::function<void(const ParsedFrame&)> onFrame;
    // Called with a log line for other events ("control 1B", "flash write N", "position AXIS NM" for
    // every position reply, AXIS 1 to 3).
    std::function<void(const std::string&)> onEvent;

private:
    struct Move {
        int axis = 0;
        double fromNm = 0.0;
        double toNm = 0.0;
        double startSeconds = 0.0;
        double endSeconds = 0.0;
        int status = 0;
        bool replyPosition = true;  // 133 answers its status with A and C
    };

    void ReceiveByte(std::uint8_t byte, double now);
    void ReceiveBlockByte(std::uint8_t byte);
    void TakeBlock(std::vector<std::uint8_t> bytes);
    void IncrementMove(const std::vector<int>& words, double now);
    void OnFrame(const StageFrameParser::Frame& frame, double now);
    void StartMove(int axis, double toNm, double speedNmPerSecond, int status, bool replyPosition, double now);
    void FinishMove();
    void StopMove(double now);
    void SendPosition(int axis);
    void BoundarySearch(const std::vector<int>& words, double now);
    double PiezoExtensionUm(int axis) const;
    double CountScale() const { return m_options.stageType == 2 ? 2.0 : 1.0; }
    double PeriodNm() const { return m_options.stageType == 0 ? 16000.0 : 10000.0; }
    void Send(std::uint8_t byte) { m_output.push_back(byte); }
    void SendLittleEndian(std::uint32_t value, int bytes);

    Options m_options;
    StageFrameParser m_parser;
    std::vector<std::uint8_t> m_output;
    std::vector<ParsedFrame> m_transcript;
    int m_handshakes = 0;
    int m_escapes = 0;
    double m_now = 0.0;

    std::array<double, 3> m_positionNm{};
    std::array<bool, 3> m_homed{};
    std::optional<Move> m_move;

    SimPiezoController m_piezo;
    // A guarded write of a calibration block or a waveform table in progress: guard bytes taken,
    // then the block's bytes.
    enum class BlockKind { Calibration, Table };
    struct BlockWrite {
        BlockKind kind = BlockKind::Calibration;
        std::size_t guards = 0;
        std::vector<std::uint8_t> bytes;
        std::size_t count = 8;
        bool slowLine = false;  // a byte came while the line ran below 115200 baud
    };
    std::optional<BlockWrite> m_blockWrite;
    unsigned m_lineBaud = 19200;
    std::vector<int> m_table;
    std::optional<std::vector<int>> m_calibration;
};
