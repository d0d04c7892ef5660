#pragma once

#include <memory>
#include <vector>

#include "tests/instrument/CellModel.h"
#include "tests/instrument/ExcitationTable.h"
#include "tests/instrument/Scan.h"

// Command 24 (A.C. and second-harmonic A.C. voltammetry), a scan the host triggers point by point.
// Before each new point the potential moves from E1 by the block's step; a measurement then plays
// the held excitation table around it, one table sample per timer period, for the block's cycle
// count. It answers with four 4-byte sums of converter codes, each over the half cycles of the
// harmonic ([172] samples long): in phase positive and negative, then shifted on by [173] samples
// (quadrature) positive and negative; then the lowest and highest code as 16-bit words.
// Host bytes: 0 starts a point. With the automatic-gain word ([178] = 1) the host answers every
// measurement: 1 accepts it, 0 and a range index measure the point again on that range; automatic
// gain starts on range 3. The run ends at ESC or at the host's next handshake.
class AcVoltammetryScan : public Scan {
public:
    enum BlockWord {
        kE1Code = 0, kStepLow = 2, kStepHigh = 3, kModeWord = 6, kTimerReload = 7, kPointCount = 11,
        kSamplesPerCycle = 12, kAutoGain = 14, kHalfSamples = 16, kQuadratureShift = 17, kCycles = 19,
        kBlockWords = 30,
    };
    static constexpr int kAutoGainStartRange = 3;

    // None when the block is short or the table held does not cover a cycle.
    static std::unique_ptr<Scan> FromBlock(const std::vector<std::uint16_t>& words, const ExcitationTable& table,
                                           CellModel& cell);

    void Produce(double seconds, std::vector<std::uint8_t>& out) override;
    bool Finished() const override { return m_pointsSent >= m_pointTotal && m_phase == Phase::AwaitTrigger; }
    std::int64_t PointsSent() const override { return m_pointsSent; }
    bool EndsOnHandshake() const override { return true; }
    void HostByte(std::uint8_t byte, double seconds) override;

private:
    enum class Phase { AwaitTrigger, Measuring, AwaitVerdict, AwaitRange };

    AcVoltammetryScan(const std::vector<std::uint16_t>& words, const ExcitationTable& table, CellModel& cell);
    void StartMeasurement(double seconds);
    void AppendMeasurement(std::vector<std::uint8_t>& out);

    std::vector<double> m_excitation;  // V per sample of one cycle, copied from the table held
    CellModel& m_cell;
    double m_volts;
    double m_step;
    double m_samplePeriod;
    std::size_t m_samplesPerCycle;
    std::size_t m_halfSamples;
    std::size_t m_quadratureShift;
    std::int64_t m_cycles;
    bool m_autoGain;
    int m_range;
    std::int64_t m_pointTotal;
    std::int64_t m_pointsSent = 0;
    Phase m_phase = Phase::AwaitTrigger;
    bool m_repeat = false;  // the measurement under way repeats the last point
    double m_measureStart = 0.0;
};
