// Acquisition loops of the pulse amperometries: differential (DPA), double differential (DDPA) and
// triple pulse amperometry (TPA). The instrument repeats a cycle of potential levels; the loop
// reads the summed currents of chosen levels once per cycle.

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"

namespace {

// Below 2^24, so each count up to it is exact in a float; its high word is 255.
constexpr float kMaxSummedSamples = 16776960.0f;

// How one pulse amperometry differs from the others.
struct PadKind {
    // Serves both as the key for PadKindOf and as the command that starts the run.
    std::uint32_t command;
    std::int32_t levels;           // levels of the cycle
    // Entries past the cycle's levels are fillers and are not read; the same holds for the reading
    // arrays past the number of readings.
    std::array<float, 6> timerDivisor;  // timer duration = level time / divisor
    std::int32_t readings;         // summed readings per cycle
    std::array<std::int32_t, 4> readingLevel;  // level whose time gives each reading's samples
    // The high word goes into the slot after this one, so two readings' slots must lie at least
    // two apart.
    std::array<std::size_t, 4> countSlot;      // low word of each reading's sample count
};

constexpr PadKind kDpa{69, 3, {1, 3, 3, 1, 1, 1}, 2, {1, 2, 0, 0}, {160, 162, 0, 0}};
constexpr PadKind kDdpa{70, 6, {1, 3, 3, 1, 3, 3}, 4, {1, 2, 4, 5}, {160, 162, 166, 168}};
// Reads only the level with index 2, whose count sits in slots 162 and 163. That leaves slot 160
// free for the flag SetPadTiming sets for this method.
constexpr PadKind kTpa{71, 3, {1, 1, 3, 1, 1, 1}, 1, {2, 0, 0, 0}, {162, 0, 0, 0}};

// A command that is neither of the first two is taken as triple pulse.
const PadKind& PadKindOf(std::uint32_t command)
{
    return command == kDpa.command ? kDpa : command == kDdpa.command ? kDdpa : kTpa;
}

}  // namespace

float CRunEngine::PadLevelTime(std::int32_t level) const
{
    return m_word.F(RunSlot::kStepT + static_cast<std::size_t>(level));
}

// Fills the instrument's slots with potential codes, timers and sample counts, and sets
// m_sampleIntervalUsed to the length of a whole cycle. It returns the sample counts, by which
// PadCycles later divides the sums, so both sides work with the same numbers.
std::array<float, 4> CRunEngine::SetPadTiming(std::uint32_t command)
{
    const PadKind& kind = PadKindOf(command);
    for (std::int32_t k = 0; k < kind.levels; ++k) {
        m_word.SetI(126 + static_cast<std::size_t>(k), PotentialCode(m_word.F(RunSlot::kStepE + static_cast<std::size_t>(k))));
    }
    m_word.SetI(178, m_setupWordA != 0 ? 1 : 0);
    if (kind.levels == 6) {
        m_word.SetI(179, m_setupWordB != 0 ? 1 : 0);
    }
    float period = 0.0f;
    for (std::int32_t k = 0; k < kind.levels; ++k) {
        period += PadLevelTime(k);
    }
    m_sampleIntervalUsed = period;
    for (std::int32_t k = 0; k < kind.levels; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        SetStepTimer(PadLevelTime(k) / kind.timerDivisor[ku]);
        // SetStepTimer leaves its result in these three shared slots, so they must be copied to
        // the level's own places before the next level's call.
        m_word.SetI(190 + ku, m_word.I(RunSlot::kTimerReload));
        m_word.SetI(202 + ku, m_word.I(RunSlot::kTimerMode));
        m_word.SetI(214 + ku, m_word.I(RunSlot::kTimerDivider));
    }
    // Marks a level of at least 1 ms. The levels flagged here and below are those with a timer
    // divisor of 1: the first in all three methods, the fourth in the six-level cycle and the
    // second in triple pulse.
    m_word.SetI(158, PadLevelTime(0) >= 0.001f ? 1 : 0);
    if (kind.levels == 6) {
        m_word.SetI(164, PadLevelTime(3) >= 0.001f ? 1 : 0);
    }
    if (kind.command == kTpa.command) {
        m_word.SetI(160, PadLevelTime(1) >= 0.001f ? 1 : 0);
    }
    std::array<float, 4> samples{};
    for (std::int32_t r = 0; r < kind.readings; ++r) {
        const auto ru = static_cast<std::size_t>(r);
        // Only a third of the level's time is summed, at kLoopConstant per sample. With a level of
        // 3 s and a constant of 0.00001 s this gives about 100000 samples, which are split into a
        // low word of 34464 and a high word of 1.
        const float n = (PadLevelTime(kind.readingLevel[ru]) / 3.0f) / m_word.F(RunSlot::kLoopConstant);
        const std::int32_t count = plat::SaturateToInt(std::min(n, kMaxSummedSamples));
        m_word.SetI(kind.countSlot[ru], count & 0xFFFF);
        m_word.SetI(kind.countSlot[ru] + 1, count >> 16);
        samples[ru] = static_cast<float>(count);
    }
    return samples;
}

std::int32_t CRunEngine::AcquireDpa(plat::DrawContext& dc)
{
    return AcquirePulseAmperometry(dc, kDpa.command);
}

std::int32_t CRunEngine::AcquireDdpa(plat::DrawContext& dc)
{
    return AcquirePulseAmperometry(dc, kDdpa.command);
}

std::int32_t CRunEngine::AcquireTpa(plat::DrawContext& dc)
{
    return AcquirePulseAmperometry(dc, kTpa.command);
}

// Prepares the scan of the third level, and must follow SetPadTiming because the run time is
// worked out from the cycle length. From 0 to 0.5 V in steps of 0.01 V there are 50 cycles, so a
// cycle of 0.2 s gives a run of 10 s. The lower and upper potentials become the limits of the x
// axis.
void CRunEngine::SetTpaScan()
{
    const float start = m_word.F(RunSlot::kStepE + 2);
    if (m_incrE == 0.0f) {
        // A zero increment means constant levels: the run time and the potential limits stay as
        // they were set, and the division below is avoided. Slots 129 and 130 are free for the
        // increment since triple pulse has codes only in 126 to 128; the six-level cycle uses them
        // for its own levels.
        m_word.SetI(129, 0);
        m_word.SetI(130, 0);
        return;
    }
    // The increment takes its sign from the direction of the scan. If start and end are equal the
    // run time comes out as 0, and PadCycles ends before its first cycle.
    const float step = m_finalE <= start ? -m_incrE : m_incrE;
    SetIncrement(step);
    m_word.SetI(129, m_word.I(RunSlot::kIncrementLow));
    m_word.SetI(130, m_word.I(RunSlot::kIncrementHigh));
    m_runTime = std::fabs((m_finalE - start) / m_incrE) * m_sampleIntervalUsed;
    m_highE = std::max(start, m_finalE);
    m_lowE = std::min(start, m_finalE);
}

// Returns 0 when the cycle has no duration or a pre-run step fails, and 1 once PadCycles has run,
// even if that was stopped early. Timing comes first since the scan, the axes and the loop all use
// the cycle length.
std::int32_t CRunEngine::AcquirePulseAmperometry(plat::DrawContext& dc, std::uint32_t command)
{
    const PadKind& kind = PadKindOf(command);
    const std::array<float, 4> samples = SetPadTiming(command);
    if (m_sampleIntervalUsed <= 0.0f) {
        return 0;  // a cycle of no duration would never advance the time
    }
    const bool tpa = kind.command == kTpa.command;
    const bool scanned = tpa && m_incrE != 0.0f;
    if (tpa) {
        SetTpaScan();
    }
    const float si = m_sampleIntervalUsed;
    m_graph.m_xMin = 0.0f;
    // The first window shows at most 1000 cycles; PadCycles doubles it as the run goes on. A scan
    // shows its full potential range from the start instead.
    m_graph.m_xMax = m_runTime < 1000.0f * si ? m_runTime : 1000.0f * si;
    if (scanned) {
        m_graph.m_xMin = m_lowE;
        m_graph.m_xMax = m_highE;
    }
    const bool twoColumns = kind.levels == 6;
    if (PaneCount() > 1) {
        SetPaneRanges(0, m_sensitivity);
        SetPaneRanges(3, m_sensitivity);
    } else if (twoColumns) {
        const float half = m_word.F(RunSlot::kHalfRange1);
        for (const std::size_t saved : {RunSlot::kSavedRange1, RunSlot::kSavedRange2}) {
            m_word.SetF(saved + 2, -half);
            m_word.SetF(saved + 3, half);
        }
    }
    DrawTimeBasePanes(dc, twoColumns, false);
    if (!PreRunSteps(dc, PreRunKind::StagesWithoutDeposit)) {
        return 0;
    }
    // Sent only after the pre-run steps, with the cell on and the slots filled.
    SendCommand(kind.command);
    WaitForTrigger(dc);
    PadCycles(dc, command, samples);
    const std::int32_t n = m_pointCount;
    const auto l = static_cast<std::size_t>(BufferPoints());
    const auto un = static_cast<std::size_t>(n);
    if (kind.command == kDpa.command) {
        // During the run the series lie at fixed places of the buffer; here they are packed behind
        // one another and each gets its own x values. The second series moves from the middle of
        // the buffer to n.
        MoveSeries(l / 2, n, un);
        RepeatX(n, 1);
    } else if (twoColumns) {
        // The moves must go from the lowest series up, or one could overwrite another that has not
        // moved yet. With 1000 places and 200 points, the series at 0, 250, 500 and 750 end at 0,
        // 200, 400 and 600.
        MoveSeries(l / 4, n, un);
        MoveSeries(l / 2, n, 2 * un);
        MoveSeries(3 * (l / 4), n, 3 * un);
        RepeatX(n, 3);
    } else if (scanned) {
        // For a scan the interval holds the potential step from here on, no longer a time, so
        // nothing after this may use it as the cycle length.
        m_sampleIntervalUsed = m_incrE;
        m_initPolarity = m_word.F(RunSlot::kStepE + 2) <= m_finalE ? 1.0f : 0.0f;
    }
    return 1;
}

// Each cycle is read whole, converted, written to the journal, added to the running sums and
// plotted. A stored point is the mean over group cycles, and group doubles whenever the series
// fill up, so a long run gets coarser in the buffer while the journal keeps each cycle.
void CRunEngine::PadCycles(plat::DrawContext& dc, std::uint32_t command, const std::array<float, 4>& samples)
{
    const PadKind& kind = PadKindOf(command);
    const auto l = static_cast<std::size_t>(BufferPoints());
    const bool dpa = kind.command == kDpa.command;
    const bool twoColumns = kind.levels == 6;
    const bool scanned = kind.command == kTpa.command && m_incrE != 0.0f;
    // Where each stored series lies during the run, and how long each is.
    const std::array<std::size_t, 4> bases = dpa ? std::array<std::size_t, 4>{0, l / 2, 0, 0}
                                                 : std::array<std::size_t, 4>{0, l / 4, l / 2, 3 * (l / 4)};
    const auto seriesLength = static_cast<std::int32_t>(dpa ? l / 2 : twoColumns ? l / 4 : l);
    // Gives a redraw the values to show from the stored series: the difference of a pair where
    // readings come in pairs, the current itself for triple pulse. It is valid only while the
    // series lie at their places during the run, before they are packed.
    const TimeBaseSeries shown = [&](std::int32_t k, std::int32_t column) {
        const auto ku = static_cast<std::size_t>(k);
        if (dpa) {
            return m_yData[ku] - m_yData[bases[1] + ku];
        }
        if (twoColumns) {
            const std::size_t b = column == 0 ? 0 : 2;
            return m_yData[bases[b] + ku] - m_yData[bases[b + 1] + ku];
        }
        return m_yData[ku];
    };
    // Copied once, so that cycle times follow the instrument's cycle whatever happens to the
    // member during the run.
    const double dt = m_sampleIntervalUsed;
    const float step = m_finalE <= m_word.F(RunSlot::kStepE + 2) ? -m_incrE : m_incrE;
    const float level = m_word.F(RunSlot::kOverflowLevel);
    std::int32_t group = 1;
    std::int32_t countdown = 1;
    std::int32_t j = 0;
    std::array<float, 4> sums{};
    m_pointCount = 0;
    StartScanTick();
    const double runTime = m_runTime;
    // The same condition as the end test in the loop, so the armed count agrees with the cycles
    // read. For 10 s at 0.3 s per cycle it first holds at 34, since 33 cycles reach only 9.9 s.
    const auto cycleAtTheEnd = [dt, runTime](std::int64_t c) { return static_cast<double>(c) * dt >= runTime; };
    // Each reading arrives as 5 bytes, the width ReadWaitLE40 takes, hence the factor. A cycle
    // length that is not positive passes -1 instead of a count.
    ArmRunEndStop(dt > 0.0 ? FirstIndexWhere(runTime / dt, cycleAtTheEnd) : -1,
                  static_cast<std::size_t>(std::max(kind.readings, 0)) * 5);
    for (std::int64_t cycle = 0;; ) {
        if (CheckStopPause() != 0) {
            return;
        }
        // Time and potential from the cycle's index: exact however long the run.
        if (static_cast<double>(cycle) * dt >= m_runTime) {
            StopInstrumentAtRunEnd();
            return;
        }
        ++cycle;
        const auto t = static_cast<float>(static_cast<double>(cycle) * dt);
        // The first cycle counts as one step past the start: from 0 V in steps of 0.01 V it gives
        // 0.01 V, and the fiftieth gives 0.5 V.
        const auto e = static_cast<float>(m_word.F(RunSlot::kStepE + 2) + static_cast<double>(cycle) * step);
        std::array<float, 4> volts{};
        std::array<float, 4> current{};
        for (std::int32_t r = 0; r < kind.readings; ++r) {
            const auto ru = static_cast<std::size_t>(r);
            const float sum = ReadWaitLE40(dc);
            // Asked after each reading, so a cycle cut off halfway is dropped as a whole before
            // anything of it is written or summed.
            if (ReadingCut()) {
                return;
            }
            volts[ru] = ReadingVolts(sum, samples[ru], 0);
            // The minus here and the one in SignRule cancel when m_cathodicPositive is zero;
            // otherwise the current has the opposite sign to the volts.
            current[ru] = SignRule(-volts[ru] * m_word.F(RunSlot::kSensitivity1));
        }
        // Judged on the volts of each single reading, not on the plotted difference, where two
        // overloaded readings could cancel out. Only the readings this method takes are looked at.
        const bool overflow = std::any_of(volts.begin(), volts.begin() + kind.readings,
                                          [level](float v) { return std::fabs(v) > level; });
        if (dpa && overflow) {
            ShowLoopOverflow(dc, RunSlot::kOverflowSeen, 100, m_word.I(RunSlot::kStatusLine2), "Overflow!");
        }
        WriteJournalWord(t);
        for (std::int32_t r = 0; r < kind.readings; ++r) {
            WriteJournalWord(current[static_cast<std::size_t>(r)]);
        }
        for (std::int32_t r = 0; r < kind.readings; ++r) {
            sums[static_cast<std::size_t>(r)] += current[static_cast<std::size_t>(r)];
        }
        if (--countdown == 0) {
            const auto at = static_cast<std::size_t>(j);
            m_xData[at] = scanned ? e : t;
            for (std::int32_t r = 0; r < kind.readings; ++r) {
                const auto ru = static_cast<std::size_t>(r);
                m_yData[bases[ru] + at] = sums[ru] / static_cast<float>(group);
            }
            // The series are compacted together because they share one index and one set of x
            // values. CompactSeries has to return the last index still in use, as the increment
            // below moves on to the next free place.
            if (j == seriesLength - 1) {
                j = dpa ? CompactSeries({bases[0], bases[1]}, seriesLength)
                        : twoColumns ? CompactSeries({bases[0], bases[1], bases[2], bases[3]}, seriesLength)
                                     : CompactSeries({0}, seriesLength);
                group *= 2;
            }
            sums = {};
            // The next point waits for as many cycles as a merged point stands for: 1 at first,
            // then 2, 4 and so on.
            countdown = group;
            ++j;
            m_pointCount = j;
        }
        const float shown1 = kind.readings >= 2 ? current[0] - current[1] : current[0];
        const float shown2 = twoColumns ? current[2] - current[3] : 0.0f;
        if (PaneCount() > 1 || twoColumns) {
            RestoreWholeArea(dc);
        }
        // The other two methods show their message only here, after the whole drawing area has
        // been restored where panes or columns are in use.
        if (!dpa && overflow) {
            ShowLoopOverflow(dc, RunSlot::kOverflowSeen, 8500, m_word.I(RunSlot::kStatusLine1), "Overflow!");
        }
        std::string status;
        if (dpa) {
            status = plat::Format("t = %+.2fs  i = %+.3eA    ", static_cast<double>(t), static_cast<double>(shown1));
        } else if (twoColumns) {
            status = plat::Format("t = %+.2fs  i1 = %+.3eA  i2 = %+.3eA ", static_cast<double>(t),
                                  static_cast<double>(shown1), static_cast<double>(shown2));
        } else if (scanned) {
            status = plat::Format("E = %.3f, i = %+.3eA  ", static_cast<double>(e), static_cast<double>(shown1));
        } else {
            status = plat::Format("t = %+.2fs  i = %+.3eA  ", static_cast<double>(t), static_cast<double>(shown1));
        }
        DrawStatusLine(dc, status);
        const float x = scanned && PaneCount() == 1 ? e : t;
        PlotTimeBaseValues(dc, x, shown1, shown2, twoColumns, true);
        // A scan's axis already spans its potentials; a time axis doubles until it covers the run
        // time.
        if (!scanned && t > m_graph.m_xMax && m_graph.m_xMax < m_runTime) {
            DoubleTimeWindow(dc, twoColumns, shown);
        }
        if (g_runRedrawRequest != 0) {
            RedrawLivePlot(dc);
        }
        // Compares what is plotted, so for paired readings the difference counts and not either
        // current. The cycle that trips the level is already in the journal.
        if (CheckAbortLevel(shown1) != 0 || (twoColumns && CheckAbortLevel(shown2) != 0)) {
            return;
        }
    }
}
