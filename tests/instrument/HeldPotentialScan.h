#pragma once

#include <memory>
#include <vector>

#include "tests/instrument/AcquisitionModes.h"
#include "tests/instrument/CellModel.h"
#include "tests/instrument/FixedLengthScan.h"

// Command 26 (amperometric i-t): the working electrode held at the block's E1 while the current is
// read once per timer period, each the sum of the block's sample count in the summed modes (the
// count is the block word itself, not a tenth of it). Readings stream as they are taken. The modes
// the instrument times by itself send [175] readings in all; the summed modes, which the host
// polls, read on until its ESC, since the host times the run (and restarts its count at Zero
// Time). Two-channel modes read a collector electrode as channel 2.
class HeldPotentialScan : public FixedLengthScan {
public:
    enum BlockWord {
        kE1Code = 0, kModeWord = 6, kTimerReload = 7, kTimerMode = 8, kDividerLow = 9, kDividerHigh = 10,
        kPointCount = 11, kAcquisitionMode = 14, kSamplesLow = 16, kSamplesHigh = 17, kBlockWords = 30,
    };

    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;
    bool Finished() const override { return !m_untilStopped && FixedLengthScan::Finished(); }

private:
    HeldPotentialScan(const std::vector<std::uint16_t>& words, const AcquisitionMode& mode, CellModel& cell);
    void AppendReading(double amperes, std::vector<std::uint8_t>& out) const;

    AcquisitionMode m_mode;
    CellModel& m_cell;
    int m_range;
    std::uint64_t m_samples;
    double m_period;
    double m_volts;
    bool m_untilStopped;  // reads on until the host's ESC
};
