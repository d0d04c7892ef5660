#pragma once

#include <array>
#include <memory>
#include <vector>

#include "tests/instrument/CellModel.h"
#include "tests/instrument/Scan.h"
#include "tests/instrument/StepTableBlock.h"

// Command 85 (integrated pulse amperometric detection): a waveform period repeated until the
// computer stops the instrument, one 4-byte reading per period. The reading sums one converter
// sample per tick of the integration window: the potential of step 0 for its ticks, a ramp from it
// by the first increment per tick, a ramp on by the second increment, then the potential of step 3
// for its ticks. The block gives no times for the rest of the waveform; the simulated instrument
// spends a fixed stretch there before it sends the period's reading.
class IpadScan : public Scan {
public:
    static constexpr double kTickSeconds = 0.000015259;
    static constexpr double kUnsampledSeconds = 0.1;

    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;
    bool Finished() const override { return false; }
    std::int64_t PointsSent() const override { return m_periods; }

private:
    // One stretch of the integration window: its ticks and the potential at its start and end.
    struct Stretch {
        double ticks;
        double fromVolts;
        double toVolts;
    };

    IpadScan(const StepTableBlock& block, CellModel& cell);
    // Mean current over the integration window of the period that starts at `start`.
    double WindowCurrent(double start);

    CellModel& m_cell;
    int m_range;
    std::uint64_t m_samples;
    std::array<Stretch, 4> m_window{};
    double m_periodSeconds = 0.0;
    std::int64_t m_periods = 0;
};
