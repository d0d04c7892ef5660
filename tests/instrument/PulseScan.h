#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "tests/instrument/AcquisitionModes.h"
#include "tests/instrument/CellModel.h"
#include "tests/instrument/Scan.h"

// The pulse blocks. Command 19: differential pulse (form word 0) or normal pulse (form word 1).
// Each point is a base stretch (timer interval 0) and a pulse (interval 1); the summed samples
// cover the last stretch of each, as long as the samples word says. Differential pulse sends the
// pulse-end sum first, then the base sum, and moves the base on by pulse plus return increment;
// normal pulse returns to the first potential between pulses and sends the pulse-end sum only.
// The two-channel widths send channel 2 before channel 1 for each sum (channel 2 reads a
// collector electrode). The run ends after the block's point count.
// Command 72, differential normal pulse: each point rests at the rest level (interval 0), then
// pulses to the first level (intervals 1 and 3) and on to the second level (intervals 2 and 3);
// both levels move on by the step before every point, and interval 3 is the sampling at the end
// of each pulse. The first pulse's sum goes first; two channels send channel 1 before channel 2
// for each sum. The block holds no point count and no range: the instrument pulses until ESC, on
// the range the mode word was last set to.
class PulseScan : public Scan {
public:
    enum BlockWord {
        kFirstCode = 0, kReturnLow = 2, kReturnHigh = 3, kPulseLow = 4, kPulseHigh = 5, kModeWord = 6,
        kInterval0 = 7, kInterval1 = 11, kPointCount = 15, kWidth = 18, kForm = 19, kSamplesLow = 20,
        kSamplesHigh = 21, kBlockWords = 34,
    };
    enum DnpvBlockWord {
        kDnpvRestCode = 0, kDnpvFirstCode = 1, kDnpvSecondCode = 2, kDnpvStepLow = 3, kDnpvStepHigh = 4,
        kDnpvWidth = 5, kDnpvInterval0 = 7, kDnpvSamplesLow = 23, kDnpvSamplesHigh = 24, kDnpvBlockWords = 35,
    };

    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);
    static std::unique_ptr<Scan> DnpvFromBlock(const std::vector<std::uint16_t>& words, int range, CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;
    bool Finished() const override { return m_pointsSent >= m_plan.pointTotal; }
    std::int64_t PointsSent() const override { return m_pointsSent; }

private:
    enum class Form { Differential, Normal, DifferentialNormal };

    // What the block asks for, in volts and seconds.
    struct Plan {
        Form form = Form::Differential;
        int range = 0;
        std::uint64_t samples = 1;
        double restSeconds = 0.0;         // base stretch (command 72: the rest)
        double pulseSeconds = 0.0;        // (command 72: the first pulse)
        double secondPulseSeconds = 0.0;  // command 72 only
        double window = 0.0;              // summed stretch at the end of each sampled level
        double firstVolts = 0.0;          // first base (normal pulse: the base; command 72: first level)
        double pulseVolts = 0.0;          // pulse increment (normal pulse: the step)
        double returnVolts = 0.0;
        double restVolts = 0.0;           // command 72 only
        double secondVolts = 0.0;         // command 72 only
        double stepVolts = 0.0;           // command 72 only
        std::int64_t pointTotal = std::numeric_limits<std::int64_t>::max();
    };

    PulseScan(const Plan& plan, const AcquisitionMode& mode, CellModel& cell);
    double PointSeconds() const;
    void AppendPoint(std::vector<std::uint8_t>& out);
    void AppendDnpvPoint(std::vector<std::uint8_t>& out);
    void AppendSum(double current, std::vector<std::uint8_t>& out) const;

    Plan m_plan;
    AcquisitionMode m_mode;
    CellModel& m_cell;
    bool m_twoChannels;
    double m_baseVolts;
    std::int64_t m_pointsSent = 0;
};
