#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/instrument/SimPiezoController.h"
#include "tests/instrument/SimZaberActuators.h"
#include "tests/instrument/StageFrameParser.h"

// The actuator stage of a scanning electrochemical microscope behind the instrument, as the
// stepper-actuator panel reaches it: three Zaber actuators whose instructions the instrument relays
// (command 73: one instruction and its reply; command 79: a stepped approach that stops at a
// contact), a piezo stage driven open loop by commands 63 to 65 or through the closed-loop
// controller of command 90, and the instrument's analog output, current range and input.
// Time is given by the caller in seconds; replies become due when the actuators have finished.
class SimActuatorStage {
public:
    using Record = SimPiezoController::Record;

    struct Options {
        std::uint8_t modelCode = 0;
        // 25 mm actuators at their reset positions; the controller answers its presence with 90.
        SimZaberActuators::Options actuators{.startUm = {17000.0, 17000.0, 17000.0}};
        SimPiezoController::Options piezo{.presenceByte = 90};
        // The surface the tip touches, per axis (actuator position plus the piezo's extension
        // along the approach; Z approaches downward), and the piezo's extension at 9.5 V.
        std::array<std::optional<double>, 3> contactUm{};
        double piezoTravelUm = 85.0;
        double inputVolts = 0.0;     // what command 43 reads
        bool noHandshake = false;
    };

    struct ParsedFrame {
        int code = 0;
        std::vector<int> words;
        bool counted = false;
        double at = 0.0;
    };

    // The approach result bytes.
    static constexpr int kApproachDone = 1;
    static constexpr int kApproachSilent = 2;
    static constexpr int kApproachContact = 3;
    // How long the instrument takes for one step of an approach, s.
    static constexpr double kApproachStepSeconds = 0.02;

    explicit SimActuatorStage(Options options);

    void Receive(std::span<const std::uint8_t> bytes, double now);
    void Advance(double now);
    std::vector<std::uint8_t> TakeOutput();
    std::optional<double> NextEventTime() const;

    const std::vector<ParsedFrame>& Transcript() const { return m_transcript; }
    // The instructions relayed by command 73, six bytes each.
    const std::vector<SimZaberActuators::Bytes>& Instructions() const { return m_instructions; }
    int Handshakes() const { return m_handshakes; }
    double PositionUm(int axis) const { return m_actuators.Microsteps(axis) * SimZaberActuators::kMicrostepUm; }
    std::int32_t Microsteps(int axis) const { return m_actuators.Microsteps(axis); }
    SimZaberActuators& Actuators() { return m_actuators; }
    const SimPiezoController& Piezo() const { return m_piezo; }
    std::function<void(const ParsedFrame&)> onFrame;
    // "zaber DEVICE COMMAND DATA" for every relayed instruction, "flash write N".
    std::function<void(const std::string&)> onEvent;

private:
    void ReceiveByte(std::uint8_t byte, double now);
    void OnFrame(const StageFrameParser::Frame& frame, double now);
    void Relay(const std::vector<int>& words, double now);
    void Approach(const std::vector<int>& words, double now);
    bool TipTouches(int axis, int direction) const;
    // Bytes that go out once the instrument is free and `seconds` more have passed.
    void SendAfter(double now, double seconds, std::vector<std::uint8_t> bytes);
    static SimZaberActuators::Bytes InstructionOf(std::span<const int> words);

    Options m_options;
    StageFrameParser m_parser;
    SimZaberActuators m_actuators;
    SimPiezoController m_piezo;
    std::vector<std::uint8_t> m_output;
    struct Due {
        double at;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Due> m_due;
    double m_busyUntil = 0.0;
    std::vector<ParsedFrame> m_transcript;
    std::vector<SimZaberActuators::Bytes> m_instructions;
    int m_handshakes = 0;
};
