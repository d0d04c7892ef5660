/*
 * Simulates a repeated waveform whose current is averaged over a four-part window: a hold, two
 * ramps and a second hold. The constructor turns the step table into stretches of ticks and volts,
 * WindowCurrent integrates the cell model over them, and Produce sends one reading for each period
 * that has fully elapsed. The referenced cell must outlive the scan.
 */
#include "tests/instrument/IpadScan.h"

#include <algorithm>

#include "tests/instrument/BlockWords.h"
#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/Readings.h"

namespace {

// A ramp is integrated in this many straight pieces.
constexpr int kRampPieces = 32;

// The increment of ramp k: its high half travels in the class word, its low half in the sample
// word of segment k.
double RampVoltsPerTick(const StepTableBlock& block, std::size_t k)
{
    return BlockWords::IncrementVolts(block.samples[k], block.readingClass[k]);
}

}  // namespace

std::unique_ptr<Scan> IpadScan::FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell)
{
    const std::optional<StepTableBlock> block = StepTableBlock::Parse(words);
    if (!block) {
        return nullptr;
    }
    // The constructor is private, out of reach of make_unique, hence the plain new.
    return std::unique_ptr<Scan>(new IpadScan(*block, cell));
}

IpadScan::IpadScan(const StepTableBlock& block, CellModel& cell)
    : m_cell(cell), m_range(block.range), m_samples(block.baseSamples)
{
    const double start = FrontEnd::DacVolts(block.code[0]);
    // The increment applies once per tick, so 0.001 V over 100 ticks raises the potential by 0.1
    // V. The second ramp starts where this one ends.
    const double rise = start + RampVoltsPerTick(block, 1) * block.points[1];
    const double fall = rise + RampVoltsPerTick(block, 2) * block.points[2];
    const double last = FrontEnd::DacVolts(block.code[3]);
    m_window = {Stretch{static_cast<double>(block.points[0]), start, start},
               Stretch{static_cast<double>(block.points[1]), start, rise},
               Stretch{static_cast<double>(block.points[2]), rise, fall},
               Stretch{static_cast<double>(block.points[3]), last, last}};
    for (const Stretch& stretch : m_window) {
        m_periodSeconds += stretch.ticks * kTickSeconds;
    }
    // This fixed part also keeps the period above zero when all stretches have no ticks; otherwise
    // the loop in Produce would not end.
    m_periodSeconds += kUnsampledSeconds;
    m_cell.Start(1e-3);
}

double IpadScan::WindowCurrent(double start)
{
    double charge = 0.0;
    double ticks = 0.0;
    double at = start;
    for (const Stretch& stretch : m_window) {
        // A hold needs a single piece, because its potential is the same throughout.
        const int pieces = stretch.fromVolts == stretch.toVolts ? 1 : kRampPieces;
        const double pieceSeconds = stretch.ticks * kTickSeconds / pieces;
        for (int p = 0; p < pieces; ++p) {
            // Each piece is held at the potential of its midpoint: the first of 32 pieces sits at
            // 1/64 of the ramp.
            const double middle = (p + 0.5) / pieces;
            const double volts = stretch.fromVolts + (stretch.toVolts - stretch.fromVolts) * middle;
            // Weighted by ticks, not seconds, so dividing by the tick total below gives the mean
            // current. A ramp of 320 ticks contributes 10 ticks per piece.
            charge += m_cell.MeanCurrent(volts, at, at + pieceSeconds) * stretch.ticks / pieces;
            at += pieceSeconds;
        }
        ticks += stretch.ticks;
    }
    return ticks > 0.0 ? charge / ticks : 0.0;
}

void IpadScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    // The start of a period is computed from the count of periods sent, so rounding errors do not
    // build up over a long run.
    while (static_cast<double>(m_periods + 1) * m_periodSeconds <= seconds) {
        const double current = WindowCurrent(static_cast<double>(m_periods) * m_periodSeconds);
        Readings::AppendCurrent(out, current, m_range, m_samples, 4);
        ++m_periods;
    }
}
