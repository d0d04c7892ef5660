#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "tests/instrument/StageFrameParser.h"

// The inchworm stage behind the instrument, as the click-counter panel reaches it: three motors on
// ramp counters (a click per half ramp) that stream one status byte per millisecond while they
// move, two current readings now and then, limit bytes at the ends of the travel, and the
// instrument's ADC readings of probe and substrate from a model the test sets. The stage keeps
// its own true click count. Time is given by the caller in seconds.
class SimInchworm {
public:
    struct Options {
        std::uint8_t modelCode = 0;
        std::array<std::int32_t, 3> startClicks{1000, 1000, 1000};
        std::int32_t forwardLimitClicks = 60000;  // clicks from the reverse limit
        float probeOffsetVolts = 0.0f;      // ADC offsets of probe, substrate and potential channels
        float substrateOffsetVolts = 0.0f;
        float potentialOffsetVolts = 0.0f;
        float probeCurrent = 0.0f;          // A
        float substrateCurrent = 0.0f;
        int currentsEvery = 50;             // move reports between two current readings
        std::optional<int> silentAfterReports;  // then nothing more of a stream
    };

    struct ParsedFrame {
        int code = 0;
        std::vector<int> words;
        double at = 0.0;
    };

    explicit SimInchworm(Options options);

    void Receive(std::span<const std::uint8_t> bytes, double now);
    void Advance(double now);
    std::vector<std::uint8_t> TakeOutput();
    // When the next status byte of a running stream is due.
    std::optional<double> NextEventTime() const;

    const std::vector<ParsedFrame>& Transcript() const { return m_transcript; }
    int Escapes() const { return m_escapes; }
    // The true position of an axis (0 X, 1 Y, 2 Z) in clicks: whole clicks and the fraction of
    // the present half ramp.
    double TrueClicks(int axis) const;
    std::int32_t ClickTotal(int axis) const { return m_clicks[axis]; }
    std::function<void(const ParsedFrame&)> onFrame;

private:
    enum class Run { Move, ReverseCalibration, ForwardCalibration };
    struct Stream {
        Run run = Run::Move;
        int axis = 0;
        std::uint32_t step = 1;
        bool countingUp = true;
        bool forward = true;
        std::int64_t left = 0;  // reports or clicks still to send
        std::uint32_t top = 50000;
        double nextAt = 0.0;
        int sent = 0;
    };

    void OnFrame(const StageFrameParser::Frame& frame, double now);
    void StartStream(Run run, int axis, const std::vector<int>& words, double now);
    void EmitNext();
    void EmitMoveReport(Stream& stream);
    void EmitCalibrationClick(Stream& stream);
    // One counter step with its reflections; the click it made (+1, -1 or 0).
    int StepCounter(Stream& stream);
    void EndStream(std::uint8_t status);
    std::uint32_t Reading(float volts) const;
    float ProbeVolts() const;
    float SubstrateVolts() const;
    static float Sensitivity(int rangeCode, int extraGain);
    void Send(std::uint8_t byte) { m_output.push_back(byte); }
    void SendReading(float volts);

    Options m_options;
    StageFrameParser m_parser;
    std::vector<std::uint8_t> m_output;
    std::vector<ParsedFrame> m_transcript;
    int m_escapes = 0;

    std::array<std::uint32_t, 3> m_counter{3000, 3000, 3000};
    std::array<std::int32_t, 3> m_phase{};
    std::array<std::int32_t, 3> m_clicks{};
    std::array<std::uint32_t, 3> m_top{50000, 50000, 50000};
    std::uint32_t m_rampMin = 3000;
    std::optional<Stream> m_stream;
    // Analog front end.
    std::array<int, 2> m_adcSetUp{};     // second set-up word of the probe and substrate ADCs
    int m_probeChannel = 0;              // first set-up word of the probe ADC
    float m_probePotential = 0.0f;
    std::array<int, 2> m_rangeCode{};
    std::array<int, 2> m_extraGain{};
};
