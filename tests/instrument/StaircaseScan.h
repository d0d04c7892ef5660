#pragma once

#include <memory>
#include <vector>

#include "tests/instrument/AcquisitionModes.h"
#include "tests/instrument/CellModel.h"
#include "tests/instrument/Scan.h"

// Command 20 (staircase voltammetry): the potential steps by the block's increment once per timer
// period from E1 between the low and high vertex codes, turning at each; every point spans the
// block's steps-per-point and is read at its last step: one sample in classes 1 and 2, one sum of
// the block's sample count in classes 3 to 5 (the count is the block word itself). The two-channel
// classes 21 to 25 read the same way and send channel 1, then channel 2 (a collector), per point.
// Points stream as they are taken; the run ends after the block's point count or its segment count.
class StaircaseScan : public Scan {
public:
    enum BlockWord {
        kE1Code = 0, kIncrementLow = 2, kIncrementHigh = 3, kModeWord = 6, kTimerReload = 7, kTimerMode = 8,
        kDividerLow = 9, kDividerHigh = 10, kPointCount = 11, kStepsPerPoint = 12, kAcquisitionMode = 14,
        kSamplesLow = 16, kSamplesHigh = 17, kSegments = 19, kInitialUp = 20, kLowCode = 21, kHighCode = 22,
        kBlockWords = 30,
    };

    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;
    bool Finished() const override { return m_pointsSent >= m_pointTotal || m_segment >= m_segmentTotal; }
    std::int64_t PointsSent() const override { return m_pointsSent; }

private:
    StaircaseScan(const std::vector<std::uint16_t>& words, const AcquisitionMode& mode, CellModel& cell);
    void Step();

    AcquisitionMode m_mode;
    CellModel& m_cell;
    bool m_twoChannels;
    int m_range;
    std::uint64_t m_samples;
    double m_period;
    double m_step;
    double m_low;
    double m_high;
    double m_volts;
    int m_direction;
    std::int64_t m_stepsPerPoint;
    std::int64_t m_pointTotal;
    std::int64_t m_segmentTotal;
    std::int64_t m_segment = 0;
    std::int64_t m_pointsSent = 0;
};
