#pragma once

#include <memory>
#include <vector>

#include "tests/instrument/AcquisitionModes.h"
#include "tests/instrument/CellModel.h"
#include "tests/instrument/FixedLengthScan.h"

// Command 22 (square-wave voltammetry). The potential starts at E1 and alternates, every timer
// period (half a square-wave cycle), between a rise by the forward pulse and a fall by the return
// step, so that each point holds its step's reverse level (E - a) for one half and its forward
// level (E + a) for the other. The reading of each half is taken at its end: one sample in
// classes 0 to 2, a sum of the block's sample count in classes 3 to 5. Each point sends the
// forward reading, then the reverse one; the two-channel classes 20 to 25 send channel 1 forward,
// channel 2 forward (a collector), channel 1 reverse, channel 2 reverse. Points stream as they are
// taken; the run ends after the block's point count.
class SquareWaveScan : public FixedLengthScan {
public:
    enum BlockWord {
        kE1Code = 0, kReturnLow = 2, kReturnHigh = 3, kForwardLow = 4, kForwardHigh = 5, kModeWord = 6,
        kTimerReload = 7, kPointCount = 11,
        kReadingClass = 14, kSamplesLow = 16, kSamplesHigh = 17, kBlockWords = 30,
    };

    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;

private:
    SquareWaveScan(const std::vector<std::uint16_t>& words, const AcquisitionMode& mode, CellModel& cell);
    void AppendPoint(std::vector<std::uint8_t>& out);
    void AppendReadings(double current1, std::vector<std::uint8_t>& out) const;

    AcquisitionMode m_mode;
    CellModel& m_cell;
    bool m_twoChannels;
    int m_range;
    std::uint64_t m_samples;
    double m_halfPeriod;
    double m_window;
    double m_reverseVolts;  // the reverse level of the coming point
    double m_forwardVolts;  // forward pulse
    double m_returnVolts;   // return step
};
