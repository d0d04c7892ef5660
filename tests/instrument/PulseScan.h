#pragma once

#include <memory>
#include <vector>

#include "tests/instrument/AcquisitionModes.h"
#include "tests/instrument/CellModel.h"
#include "tests/instrument/Scan.h"

// The pulse block of command 19: differential pulse (form word 0) or normal pulse (form word 1).
// Each point is a base stretch (timer interval 0) and a pulse (interval 1); the summed samples
// cover the last stretch of each, as long as the samples word says. Differential pulse sends the
// pulse-end sum first, then the base sum, and moves the base on by pulse plus return increment;
// normal pulse returns to the first potential between pulses and sends the pulse-end sum only.
// The two-channel widths send channel 2 before channel 1 for each sum (channel 2 reads a
// collector electrode).
class PulseScan : public Scan {
public:
    enum BlockWord {
        kFirstCode = 0, kReturnLow = 2, kReturnHigh = 3, kPulseLow = 4, kPulseHigh = 5, kModeWord = 6,
        kInterval0 = 7, kInterval1 = 11, kPointCount = 15, kWidth = 18, kForm = 19, kSamplesLow = 20,
        kSamplesHigh = 21, kBlockWords = 34,
    };

    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;
    void Reverse() override {}
    bool Finished() const override { return m_pointsSent >= m_pointTotal; }
    std::int64_t PointsSent() const override { return m_pointsSent; }

private:
    PulseScan(const std::vector<std::uint16_t>& words, const AcquisitionMode& mode, CellModel& cell);
    void AppendPoint(std::vector<std::uint8_t>& out);
    void AppendSum(double current, std::vector<std::uint8_t>& out) const;

    AcquisitionMode m_mode;
    CellModel& m_cell;
    bool m_normalPulse;
    bool m_twoChannels;
    int m_range;
    std::uint64_t m_samples;
    double m_baseSeconds;
    double m_pulseSeconds;
    double m_window;
    double m_firstVolts;
    double m_pulseVolts;   // pulse increment (normal pulse: the step)
    double m_returnVolts;
    double m_baseVolts;
    std::int64_t m_pointTotal;
    std::int64_t m_pointsSent = 0;
};
