/*
 * Plays the segments of a step table against the cell model and turns them into reading bytes.
 * FromBlock parses the words and builds the scan; each Produce call then makes the points
 * completed by the given time, going to AppendSweepPoint for even segments and AppendStepPoint for
 * odd ones. Segment, point and segment start time persist between calls, so the scan resumes where
 * it stopped. Class 1 points wait in the stash until no segment is left, and only then can
 * Finished become true.
 */
#include "tests/instrument/SweepStepScan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tests/instrument/FrontEnd.h"
#include "tests/instrument/Readings.h"

namespace {

constexpr double kSampleSeconds = 3e-6;
constexpr double kMillivolt = 0.001;
// The sweep increment the program sends: 0.1 mV per timer period.
constexpr double kSweepVoltsPerTick = 0.0001;
constexpr int kBufferedClass = 1;

}  // namespace

std::unique_ptr<Scan> SweepStepScan::FromBlock(const std::vector<std::uint16_t>& words, CellModel& cell)
{
    const std::optional<StepTableBlock> block = StepTableBlock::Parse(words);
    if (!block) {
        return nullptr;
    }
    return std::unique_ptr<Scan>(new SweepStepScan(*block, cell));
}

// Only the size of the increment is kept, since the direction flags give a sweep its sign; zero
// falls back to 0.1 mV per tick.
SweepStepScan::SweepStepScan(const StepTableBlock& block, CellModel& cell)
    : m_block(block),
      m_cell(cell),
      m_mvPerPoint(std::max<std::int64_t>(1, block.readingsPerSweepPoint)),
      m_voltsPerTick(block.voltsPerIncrement != 0.0 ? std::fabs(block.voltsPerIncrement) : kSweepVoltsPerTick)
{
    double finest = 1e-3;
    for (const double period : m_block.timerPeriod) {
        if (period > 0.0) {
            finest = std::min(finest, period);
        }
    }
    // The model step is the shortest positive timer period, held between 1 us and 1 ms.
    m_cell.Start(std::max(finest, 1e-6));
    // Produce expects m_segment to be on a live segment or past the end; with none live the scan
    // is finished at once.
    SkipEmptySegments();
}

bool SweepStepScan::Finished() const
{
    return !Generating() && m_stash.empty();
}

void SweepStepScan::SkipEmptySegments()
{
    while (Generating()) {
        const auto s = static_cast<std::size_t>(m_segment);
        // A point count of 0 must be skipped here, because Produce compares it with a counter
        // already raised to 1 and would not leave the segment.
        if (m_block.runs[s] && m_block.points[s] > 0 && m_block.readingClass[s] != 0 && m_block.timerPeriod[s] > 0.0) {
            return;
        }
        ++m_segment;
    }
}

// Needs a present segment, as m_segment indexes the table.
double SweepStepScan::PointSeconds() const
{
    const auto s = static_cast<std::size_t>(m_segment);
    if (m_segment % 2 == 1) {
        return m_block.timerPeriod[s];
    }
    // A 1 ms period at 0.1 mV per tick makes 10 ms per millivolt, so a 5 mV point lasts 50 ms.
    const double secondsPerMv = m_block.timerPeriod[s] * kMillivolt / m_voltsPerTick;
    return secondsPerMv * static_cast<double>(m_mvPerPoint);
}

void SweepStepScan::AppendSweepPoint(std::int64_t point, double start, std::vector<std::uint8_t>& out)
{
    const auto s = static_cast<std::size_t>(m_segment);
    const int cls = m_block.readingClass[s];
    const double first = FrontEnd::DacVolts(m_block.code[s]);
    const double direction = m_block.sweepUp[s / 2] ? 1.0 : -1.0;
    const double secondsPerMv = PointSeconds() / static_cast<double>(m_mvPerPoint);
    const auto volts = [&](double mv) { return first + direction * kMillivolt * mv; };
    // Point 3 at 2 mV per point starts 6 mV away from the segment's code.
    const auto mvBase = static_cast<double>(point * m_mvPerPoint);
    if (cls == 2) {
        const double end = start + PointSeconds();
        // The single sample covers the last 3 us, at the potential the point ends on.
        const double current = m_cell.MeanCurrent(volts(mvBase + m_mvPerPoint), end - kSampleSeconds, end);
        Readings::AppendCurrent(out, current, m_block.range, 1, 2);
        return;
    }
    // A sample word of 5 sums 50 samples; a word of 0 still gives one.
    const std::uint64_t samples = cls == kBufferedClass ? 1 : std::max<std::uint64_t>(1, 10ull * m_block.samples[s]);
    for (std::int64_t mv = 0; mv < m_mvPerPoint; ++mv) {
        const double from = start + static_cast<double>(mv) * secondsPerMv;
        const double at = mvBase + static_cast<double>(mv);
        // Class 1 samples at the start potential of the millivolt, the summed classes average over
        // all of it at its middle potential.
        const double current = cls == kBufferedClass
                                   ? m_cell.MeanCurrent(volts(at), from, from + kSampleSeconds)
                                   : m_cell.MeanCurrent(volts(at + 0.5), from, from + secondsPerMv);
        Readings::AppendCurrent(out, current, m_block.range, samples, StepTableBlock::ReadingBytes(cls));
    }
}

void SweepStepScan::AppendStepPoint(double start, std::vector<std::uint8_t>& out)
{
    const auto s = static_cast<std::size_t>(m_segment);
    const int cls = m_block.readingClass[s];
    const double volts = FrontEnd::DacVolts(m_block.code[s]);
    const std::uint64_t samples = cls >= 3 ? std::max<std::uint64_t>(1, m_block.samples[s]) : 1;
    // The window cannot outgrow the period: 1000 samples need 3 ms, but on a 1 ms period the
    // current is averaged over 1 ms and still scaled by 1000.
    const double window = std::min(static_cast<double>(samples) * kSampleSeconds, PointSeconds());
    const double end = cls == kBufferedClass ? start + kSampleSeconds : start + PointSeconds();
    const double current = m_cell.MeanCurrent(volts, end - window, end);
    Readings::AppendCurrent(out, current, m_block.range, samples, StepTableBlock::ReadingBytes(cls));
}

void SweepStepScan::Produce(double seconds, std::vector<std::uint8_t>& out)
{
    while (Generating()) {
        const auto s = static_cast<std::size_t>(m_segment);
        const double pointSeconds = PointSeconds();
        const double start = m_segmentStart + static_cast<double>(m_point) * pointSeconds;
        // A point is made only when its whole time has passed. Returning here also keeps the stash
        // back while segments remain.
        if (start + pointSeconds > seconds) {
            return;
        }
        const bool buffered = m_block.readingClass[s] == kBufferedClass;
        std::vector<std::uint8_t>& to = buffered ? m_stash : out;
        if (m_segment % 2 == 0) {
            AppendSweepPoint(m_point, start, to);
        } else {
            AppendStepPoint(start, to);
        }
        ++(buffered ? m_pointsKept : m_pointsSent);
        if (++m_point == m_block.points[s]) {
            // pointSeconds still belongs to the segment just ended, so the start time must advance
            // before m_segment does.
            m_segmentStart += static_cast<double>(m_point) * pointSeconds;
            m_point = 0;
            ++m_segment;
            SkipEmptySegments();
        }
    }
    // Reached only after the last segment, so streamed points of later segments go out ahead of
    // kept ones from earlier segments. Clearing the stash and the kept count makes further calls
    // add nothing.
    if (!m_stash.empty()) {
        out.insert(out.end(), m_stash.begin(), m_stash.end());
        m_stash.clear();
        m_pointsSent += std::exchange(m_pointsKept, 0);
    }
}
