#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/instrument/AnalogFrontEnd.h"
#include "tests/instrument/BootLoader.h"
#include "tests/instrument/CalibrationMemory.h"
#include "tests/instrument/CellAccessories.h"
#include "tests/instrument/CellModel.h"
#include "tests/instrument/ExcitationTable.h"
#include "tests/instrument/FrameParser.h"
#include "tests/instrument/IrCompensationCell.h"
#include "tests/instrument/PositionController.h"
#include "tests/instrument/Scan.h"
#include "tests/instrument/SimOptions.h"
#include "tests/instrument/SimInchworm.h"
#include "tests/instrument/SimStage.h"

// The instrument behind the pseudo-terminal: answers handshakes with the catalogue's bytes,
// carries out command frames on a simulated cell and streams the points of a run. Time is given
// by the caller in seconds since start, so the object itself never sleeps.
//
// Log lines (--log): "sync", "model XX ack" / "model XX refused", "resync ack" (an echo taken
// alone after an ESC stop), "frame XX XX ..." (the frame's bytes from the command word on),
// "control XX", "trigger" (the trigger byte of command 101 sent), "run N" (a run started with command N), "run end N" (points sent), "cut", "boot",
// "boot accepted" / "boot refused" (the boot loader's judgement of an image, which it does not
// send), "boot image N HHHHHHHH" (bytes and FNV-1a hash received after the ready byte, when
// program mode ends), with --log-states "state NAME VALUE at SECONDS" (a cell accessory or switch
// changed, see CellAccessories; "state step-code CODE after SECONDS" a level of the step functions, timed from its command;
// "state dac-codes C1 .. C8" the eight DACs of series Ze; "state controller-NAME VALUE" a setting
// of the positioner of series Yi), with --log-point-times "points N made at T", "points N left at T", "line full at T" and "line clear at T" (see SimOptions).
class SimInstrument {
public:
    SimInstrument(SimOptions options, std::unique_ptr<CellModel> cell);

    void Receive(std::span<const std::uint8_t> bytes, double now);
    // Moves a running scan on to `now`.
    void Advance(double now);
    // The bytes to send now; empty while paused.
    std::vector<std::uint8_t> TakeOutput();
    // `count` more of the bytes taken were handed to the line by a write that began at `writing`.
    void NoteLeft(std::size_t count, std::chrono::steady_clock::time_point writing);
    // The line took none of the bytes offered at `refused`: they wait here until it takes them.
    void NoteLineFull(std::chrono::steady_clock::time_point refused);
    bool Scanning() const { return m_scan != nullptr; }
    // True while something is due by time alone (a scan, a pending acknowledge): the caller then
    // advances the instrument often.
    bool Active() const
    {
        return Scanning() || m_resyncDeadline.has_value() || m_triggerDeadline.has_value() ||
               (m_stage && m_stage->NextEventTime().has_value()) ||
               (m_inchworm && m_inchworm->NextEventTime().has_value()) ||
               (m_actuatorStage && m_actuatorStage->NextEventTime().has_value());
    }
    // The speed the host set on the line, as the terminal reports it; logged as "line speed N"
    // when it changes, with --log-line-speed.
    void NoteLineSpeed(unsigned baud);

private:
    void ReceiveByte(std::uint8_t byte, double now);
    void ReceiveBootByte(std::uint8_t byte);
    // A byte of the excitation table that command 23 announced.
    void ReceiveTableByte(std::uint8_t byte, double now);
    // A byte of a calibration-memory write: a guard byte to echo, or data.
    void ReceiveCalibrationByte(std::uint8_t byte);
    void EndBootMode();
    void OnSync(double now);
    void OnModelCode(std::uint8_t code);
    void Acknowledge();
    // The resynchronisation of a model that has no resynchronisation code: no model code follows
    // the echo, and the instrument acknowledges once the line has stayed quiet.
    void AcknowledgeSilentResync(double now);
    void OnControl(std::uint8_t byte, double now);
    void OnFrame(const FrameParser::Frame& frame, double now);
    void StartScan(std::unique_ptr<Scan> scan, std::uint16_t code, double now);
    void EndScan();
    void ReplyInformation();
    // Command 5 with eight codes: the eight DACs of series Ze.
    void SetDacCodes(const std::vector<std::uint16_t>& codes);
    // What the reference electrode shows: E1 while it and the counter electrode are on the cell.
    double ReferenceVolts() const;
    void ReplySum(double volts, std::uint64_t samples);
    // Command 9: the sum of samples of the input the first word names.
    void ReplyInputSum(const std::vector<std::uint16_t>& words);
    void Send(std::uint8_t byte);
    // The points of the scan sent so far end with the last byte queued (for --log-point-times).
    void MarkPointsQueued();
    void SendLittleEndian(std::uint64_t value, int bytes);
    void Log(const std::string& line);
    // A state change, logged only with --log-states.
    void LogState(const std::string& line);
    double ScanSeconds(double now) const;

    SimOptions m_options;
    std::unique_ptr<CellModel> m_cell;
    FrameParser m_parser;
    std::ofstream m_log;
    std::vector<std::uint8_t> m_output;
    // Where the points sent end in the output stream, until they leave: the stream's byte count
    // after the last of them, and how many points of the scan that makes.
    struct PointsQueued {
        std::uint64_t endByte = 0;
        std::int64_t points = 0;
    };
    std::deque<PointsQueued> m_pointsQueued;
    std::uint64_t m_bytesQueued = 0;  // bytes ever put in the output
    std::uint64_t m_bytesLeft = 0;    // bytes ever handed to the line
    std::int64_t m_pointsMarked = 0;  // the scan's points sent when last marked
    bool m_lineFull = false;          // refused by the line since the output last all left
    double m_lastByteTime = 0.0;
    std::uint32_t m_garbageSeed = 12345;
    bool m_dead = false;
    int m_scansStarted = 0;
    // An ESC stopped the instrument; the next handshake may be a resynchronisation.
    bool m_stoppedByEscape = false;
    std::optional<double> m_resyncDeadline;
    // Command 101 waits for the external trigger, which --trigger-after sends at this time.
    std::optional<double> m_triggerDeadline;

    // Front-end state.
    std::uint16_t m_modeWord = 0;  // command 0; its low four bits are the current range
    std::uint16_t m_range2Word = 0;  // command 5, the range of current channel 2
    std::array<std::uint16_t, 8> m_dacCodes{};  // command 5 with eight codes (series Ze)
    ExcitationTable m_excitation;
    CalibrationMemory m_calibration;
    CellAccessories m_accessories;
    AnalogFrontEnd m_frontEnd;
    PositionController m_positioner;
    IrCompensationCell m_irCell;
    int m_framesTaken = 0;  // command frames taken, for --silent-after
    unsigned m_lineSpeed = 0;

    // Run state.
    std::unique_ptr<Scan> m_scan;
    double m_scanStart = 0.0;
    double m_pausedSince = -1.0;  // < 0: not paused
    double m_pausedTotal = 0.0;

    // The boot loader while the instrument is in program mode.
    std::optional<BootLoader> m_bootLoader;
    // A calibration-memory write in progress (command 111): guard bytes taken, place and data.
    struct CalibrationWrite {
        std::size_t guardsTaken = 0;
        std::uint16_t address = 0;
        std::uint16_t count = 0;
        std::vector<std::uint8_t> data;
    };
    std::optional<CalibrationWrite> m_calibrationWrite;
    // With a positioner model the instrument is the stage behind it and speaks only its protocol.
    std::optional<SimStage> m_stage;
    std::optional<SimInchworm> m_inchworm;
    std::optional<SimActuatorStage> m_actuatorStage;
};
