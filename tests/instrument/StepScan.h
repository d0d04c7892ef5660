#pragma once

#include <memory>
#include <vector>

#include "tests/instrument/AcquisitionModes.h"
#include "tests/instrument/CellModel.h"
#include "tests/instrument/Scan.h"

// Timed sampling under the 30-word base block: command 16 (chronoamperometry, chronocoulometry)
// holds the working electrode at the two step potentials in turn and reads the current, command 29
// (open circuit potential) reads the potential input with the cell off. One reading per channel
// every timer period, each the sum of N converter samples taken at the end of the period in the
// summed modes; the two-channel modes read a collector electrode as channel 2.
class StepScan : public Scan {
public:
    enum BlockWord {
        kFirstCode = 4, kSecondCode = 5, kModeWord = 6, kTimerReload = 7, kTimerMode = 8, kDividerLow = 9,
        kDividerHigh = 10, kPointCount = 11, kPointsPerStep = 12, kAcquisitionMode = 14, kSamplesLow = 16,
        kSamplesHigh = 17, kFastLink = 22, kBlockWords = 30,
    };
    // The open circuit potential the potential input reads: a slow drift from a rest value.
    static constexpr double kRestPotential = 0.1;
    static constexpr double kDriftVoltsPerSecond = 0.0001;

    static std::unique_ptr<Scan> CurrentFromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);
    static std::unique_ptr<Scan> PotentialFromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;
    bool Finished() const override;
    std::int64_t PointsSent() const override { return m_pointsSent; }

private:
    StepScan(const std::vector<std::uint16_t>& words, const AcquisitionMode& mode, CellModel& cell, bool potential);
    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell, bool potential);
    void AppendPoint(std::vector<std::uint8_t>& out);
    void AppendReading(std::uint32_t code, std::vector<std::uint8_t>& out) const;

    AcquisitionMode m_mode;
    CellModel& m_cell;
    bool m_potentialInput;
    bool m_buffered;
    bool m_twoChannels;
    int m_range;
    std::uint64_t m_samples;
    double m_period;
    double m_window;  // the stretch the summed samples cover, at the end of each period
    std::int64_t m_pointTotal;
    std::int64_t m_pointsPerStep;
    std::uint16_t m_codes[2];
    std::int64_t m_pointsMade = 0;
    std::int64_t m_pointsSent = 0;
    std::vector<std::uint8_t> m_stash;
};
