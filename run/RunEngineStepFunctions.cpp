// Acquisition loops driven by tables of potentials, times and scan rates: integrated pulse
// amperometric detection, sweep-step functions and multi-potential steps.

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"

namespace {

// These bases index m_word and, from here through kSegmentRuns, hold twelve entries apiece, one
// per segment; AcquireIpad also writes its own values into slots 251 to 277, so a plan made for
// another technique does not survive it.
constexpr std::size_t kSegmentTimerReload = 190;
constexpr std::size_t kSegmentTimerMode = 202;
constexpr std::size_t kSegmentTimerDivider = 214;
constexpr std::size_t kSegmentClass = 250;
constexpr std::size_t kSegmentSamples = 262;
constexpr std::size_t kSegmentPoints = 274;
constexpr std::size_t kSegmentCode = 286;
constexpr std::size_t kSegmentRuns = 298;
// Indexed by sweep number 0 to 5, not by segment number 0 to 11.
constexpr std::size_t kSweepUp = 310;
constexpr std::size_t kSegments = 12;
constexpr float kIpadTick = 0.000015259f;
// Overflow limit for the pulse loop; the sweep and step loops compare with the kOverflowLevel slot
// instead.
constexpr float kIpadOverflowLevel = 9.95f;

// There is no range check, and an index past a table lands in its neighbour: At(kSegmentClass, 12)
// is 262, the first slot of kSegmentSamples.
std::size_t At(std::size_t base, std::int32_t index)
{
    return base + static_cast<std::size_t>(index);
}

// Bytes of one reading of a step or sweep class.
std::int32_t StepClassWidth(std::int32_t cls)
{
    // Classes 1 and 2 both use two-byte readings; for classes 3 and 4 the class number is itself
    // the width.
    return cls <= 2 ? 2 : cls;
}

}  // namespace

// Chooses how a sweep is read from its rate in V/s and leaves the answer in single shared slots:
// 172 for the count, 178 for the class. The next call to this method or to SetStepClass overwrites
// them, so PlanSweepStep copies them out straight after each call.
void CRunEngine::SetSweepClass(float scanRate)
{
    m_word.SetI(173, 0);
    m_word.SetI(172, 1);
    m_word.SetF(RunSlot::kSamplesPerPoint, 1.0f);
    SetIncrement(0.0001f);
    const float buffered = m_word.F(84);
    std::int32_t cls = 0;
    float samples = 0.0f;
    // The buffered test comes first, so a rate above slot 84 gets class 1 whatever the fixed
    // thresholds below say. Class 1 segments are read after the run, the others while it is going
    // on.
    if (scanRate > buffered) {
        cls = 1;
    } else if (scanRate >= 0.5001f) {
        cls = 2;
        m_word.SetI(172, 6);
    } else if (scanRate > 0.2001f) {
        cls = 3;
        samples = 250.0f;
    } else {
        cls = 4;
        // For classes 3 and 4 the total is worked out first and then stored in tenths. At 0.1 V/s,
        // 1 mV takes 0.01 s, less 0.0001 s, over 5 µs gives 1980 samples, stored as 198. A zero
        // rate takes the cap instead of dividing by zero.
        samples = scanRate > 0.0f ? std::min((0.001f / scanRate - 0.0001f) / 5e-6f, 65535.0f) : 65535.0f;
    }
    if (cls >= 3) {
        m_word.SetI(172, plat::SaturateToInt(samples / 10.0f));
        // Rebuilt from the stored whole number rather than from samples, so it agrees with
        // RunSweepSegment, which multiplies slot 172 by ten to get its divisor.
        m_word.SetF(RunSlot::kSamplesPerPoint, 10.0f * static_cast<float>(m_word.I(172)));
    }
    m_word.SetI(178, cls);
    // The time for one 0.0001 V increment: 0.001 s at 0.1 V/s.
    SetStepTimer(scanRate > 0.0f ? 0.0001f / scanRate : 0.0f);
}

// Chooses the reading class for constant-potential steps from m_runTime, so the caller must have
// settled that interval first. Results go to the same slots 172 and 178 that SetSweepClass uses.
void CRunEngine::SetStepClass()
{
    const float t = m_runTime;
    SetStepTimer(t);
    const float buffered = m_word.F(85);
    const float period = m_word.F(RunSlot::kLoopConstant);
    std::int32_t cls = 1;
    float samples = 1.0f;
    // Intervals under 2 ms that are not above slot 85 keep the default class 1, which takes a
    // single sample.
    if (t > buffered && t < 0.002f) {
        cls = 2;
    } else if (t >= 0.002f) {
        cls = 3;
        // 1.8 ms of the interval is left out of sampling. Past 255 samples the class becomes 4,
        // with 2.4 ms left out and a cap of 65535. With a period of 0.00001 s, a 0.01 s interval
        // gives 820, so class 4 applies and the count becomes 760.
        samples = (t - 0.0018f) / period;
        if (samples > 255.0f) {
            cls = 4;
            samples = std::min((t - 0.0024f) / period, 65535.0f);
        }
    }
    m_word.SetI(172, plat::SaturateToInt(samples));
    m_word.SetI(178, cls);
}

// --- Integrated pulse amperometric detection ----------------------------------------------------------

std::int32_t CRunEngine::AcquireIpad(plat::DrawContext& dc)
{
    const auto stepT = [this](std::int32_t k) { return m_word.F(At(RunSlot::kStepT, k)); };
    const auto stepE = [this](std::int32_t k) { return m_word.F(At(RunSlot::kStepE, k)); };
    float period = 0.0f;
    for (std::int32_t k = 0; k < 6; ++k) {
        period += stepT(k);
        m_word.SetI(At(kSegmentCode, k), PotentialCode(stepE(k)));
    }
    m_sampleIntervalUsed = period;
    m_initE = stepE(0);
    // A negative count takes no period, as a count below one does.
    const std::int32_t periods = std::max(plat::SaturateToInt(std::trunc(m_segments)), 0);
    m_word.SetI(175, periods);
    // Slots 274 to 277 hold four tick counts: the outer two are fixed, the inner two come from
    // steps 1 and 2. Their sum in slot 172 is the sample divisor for the readings.
    m_word.SetI(274, 655);
    m_word.SetI(277, 655);
    // The small addend lifts a quotient that float division left just under a whole number.
    m_word.SetI(275, plat::SaturateToInt(stepT(1) / kIpadTick + 0.001f));
    m_word.SetI(276, plat::SaturateToInt(stepT(2) / kIpadTick + 0.001f));
    // The two ramps; a step of no duration ramps in one tick instead of dividing by zero.
    const auto ramp = [&](std::int32_t k, std::size_t high, std::size_t low) {
        const float ticks = std::max(stepT(k) / kIpadTick, 1.0f);
        SetSecondIncrement((stepE(k) - stepE(k - 1)) / ticks);
        m_word.SetI(high, m_word.I(RunSlot::kCodeHigh));
        m_word.SetI(low, m_word.I(RunSlot::kCodeLow));
    };
    ramp(1, 251, 263);
    ramp(2, 252, 264);
    m_word.SetI(172, m_word.I(274) + m_word.I(275) + m_word.I(276) + m_word.I(277));
    m_graph.m_xMin = 0.0f;
    // The window opens at 500 periods at most; StoreChargePoint doubles it when a point passes the
    // right edge.
    m_graph.m_xMax = static_cast<float>(std::min(periods, 500)) * period;
    m_graph.m_xReversed = m_xAxisReverse;
    m_graph.m_yMin = -m_sensitivity;
    m_graph.m_yMax = m_sensitivity;
    DrawAxes(dc);
    if (!PreRunSteps(dc, PreRunKind::StagesWithoutDeposit)) {
        return 0;
    }
    SendCommand(85);
    WaitForTrigger(dc);
    m_pointCount = 1;
    m_word.SetF(RunSlot::kCharge, 0.0f);
    // Started after the trigger has been waited for, so that the wait does not count as run time.
    StartScanTick();
    const float samples = static_cast<float>(m_word.I(172));
    const std::int32_t limit = BufferPoints();
    ArmRunEndStop(std::min(periods, limit), 4);
    for (std::int32_t i = 0;; ++i) {
        // Tested before reading, so zero periods ends the run without waiting for data. The
        // instrument is stopped here on normal completion; a cut reading or a crossed abort level
        // leaves the loop by the breaks below.
        if (i >= periods || i >= limit) {
            StopInstrumentAtRunEnd();
            break;
        }
        const auto at = static_cast<std::size_t>(i);
        // Each time from its index: no drift over long runs.
        m_xData[at] = static_cast<float>(static_cast<double>(i + 1) * period);
        const float r = ReadWaitLE32(dc);
        if (ReadingCut()) {
            break;
        }
        const float v = ReadingVolts(r, samples, 0);
        // An overflow is reported but the reading is still stored and plotted.
        if (std::fabs(v) > kIpadOverflowLevel) {
            ShowLoopOverflow(dc, RunSlot::kOverflowSeen, 100, m_word.I(RunSlot::kStatusLine2), "Overflow!");
        }
        const float y = SignRule(-v * m_word.F(RunSlot::kSensitivity1));
        if (StoreChargePoint(dc, at, y, period, true)) {
            break;
        }
    }
    return 1;
}

// Repaints the time plot after its range has changed, using the first m_pointCount points.
// StoreChargePoint calls it before raising that count, so beyond the first point the newest one is
// missing here and is plotted by the caller afterwards.
void CRunEngine::RedrawTimeWindow(plat::DrawContext& dc)
{
    m_graph.AxisTitle();
    m_graph.DrawBackground(dc);
    DrawAxes(dc);
    for (std::int32_t k = 0; k < m_pointCount; ++k) {
        PlotFolded(dc, m_xData[static_cast<std::size_t>(k)], m_yData[static_cast<std::size_t>(k)]);
    }
}

// --- Multi-potential steps -------------------------------------------------------------------------------

std::int32_t CRunEngine::AcquireMultiStep(plat::DrawContext& dc)
{
    float total = 0.0f;
    for (std::int32_t s = 0; s < 12; ++s) {
        total += m_word.F(At(RunSlot::kStepT, s));
    }
    // Intervals below slot 85 must also fit the instrument's own buffer, hence the smaller of the
    // two sizes.
    const std::int32_t limit = m_sampleInterval < m_word.F(85) - 0.00001f
                                   ? std::min(m_instrumentBufferPoints, BufferPoints())
                                   : BufferPoints();
    // A zero interval would never double; the shortest the instrument can sample is used instead.
    m_sampleIntervalUsed = std::max(m_sampleInterval, m_word.F(RunSlot::kLoopConstant));
    // Coarsens the interval until the whole run fits. With room for 10000 points, 30 s at 0.001 s
    // needs 30000, so the interval goes to 0.002 s (15000) and then 0.004 s (7500).
    while (static_cast<float>(limit) < m_segments * total / m_sampleIntervalUsed) {
        m_sampleIntervalUsed *= 2.0f;
    }
    for (std::int32_t s = 0; s < 12; ++s) {
        // Holds the points of a single step to 65535. The interval is shared and only grows, so
        // steps already checked stay within the limit.
        while (m_word.F(At(RunSlot::kStepT, s)) / m_sampleIntervalUsed > 65535.0f) {
            m_sampleIntervalUsed *= 2.0f;
        }
    }
    bool anyStep = false;
    for (std::int32_t s = 0; s < 12; ++s) {
        const float t = m_word.F(At(RunSlot::kStepT, s));
        // Decided after the interval is final, because doubling it can leave a short step with
        // less than one interval. The limit sits just under 1 ms so that float rounding does not
        // reject a 1 ms step.
        const bool runs = !(m_sampleIntervalUsed > t || t < 0.0009999f);
        if (!runs) {
            // Zeroing the time makes the point count of a skipped step come out as 0 below.
            m_word.SetF(At(RunSlot::kStepT, s), 0.0f);
        }
        m_word.SetI(At(kSegmentRuns, s), runs ? 1 : 0);
        anyStep = anyStep || runs;
    }
    if (!anyStep) {
        ShowError(17);
        return 0;
    }
    std::int32_t perCycle = 0;
    for (std::int32_t s = 0; s < 12; ++s) {
        const std::int32_t points =
            plat::SaturateToInt(m_word.F(At(RunSlot::kStepT, s)) / m_sampleIntervalUsed + 0.001f);
        m_word.SetI(At(kSegmentPoints, s), points);
        m_word.SetI(At(kSegmentCode, s), PotentialCode(m_word.F(At(RunSlot::kStepE, s))));
        perCycle += points;
    }
    const std::int32_t cycles = plat::SaturateToInt(std::trunc(m_segments));
    // The doubling above keeps the count within the buffer; the bound guards rounding and a
    // negative cycle count.
    const std::int32_t points =
        std::clamp(plat::SaturateToInt(static_cast<double>(perCycle) * cycles), 0, BufferPoints());
    m_word.SetI(175, points);
    m_word.SetF(RunSlot::kExpectedDuration, static_cast<float>(points) * m_sampleIntervalUsed);
    // SetStepClass takes its interval from m_runTime, so this has to come before the call.
    m_runTime = m_sampleIntervalUsed;
    SetStepClass();
    m_graph.m_xMin = 0.0f;
    // Shows the whole run if it has fewer than 500 points, otherwise the first 500 intervals, to
    // be widened as points arrive.
    m_graph.m_xMax = m_segments * total / m_sampleIntervalUsed < 500.0f ? m_segments * total
                                                                        : 500.0f * m_sampleIntervalUsed;
    m_graph.m_xReversed = m_xAxisReverse;
    m_graph.m_yMin = -m_sensitivity;
    m_graph.m_yMax = m_sensitivity;
    DrawAxes(dc);
    if (!PreRunSteps(dc, PreRunKind::StagesWithoutDeposit)) {
        return 0;
    }
    SendCommand(82);
    WaitForTrigger(dc);
    m_pointCount = 1;
    m_word.SetF(RunSlot::kCharge, 0.0f);
    StartScanTick();
    MultiStepPoints(dc);
    return 1;
}

// Reads the points in the class chosen by SetStepClass. A stop, a broken stream or a crossed abort
// level returns at once, and m_pointCount then covers the points already stored.
void CRunEngine::MultiStepPoints(plat::DrawContext& dc)
{
    const std::int32_t cls = m_word.I(178);
    const float samples = static_cast<float>(m_word.I(172));
    const double interval = m_sampleIntervalUsed;
    for (std::int32_t j = 0; j < m_word.I(175); ++j) {
        const auto at = static_cast<std::size_t>(j);
        m_xData[at] = static_cast<float>(static_cast<double>(j + 1) * interval);
        float r = 0.0f;
        // Class 1, the fastest, does without the stop poll here and without the time display
        // further down.
        if (cls == 2 && CheckStopPause() != 0) {
            return;
        }
        if (cls <= 2) {
            r = ReadPortWidth(2);
            if (StreamBroken()) {
                return;
            }
        } else {
            r = ReadWaitWidth(dc, cls);
            if (ReadingCut()) {
                return;
            }
        }
        if (cls >= 2) {
            ShowTimeRemaining(dc);
        }
        const float v = ReadingVolts(r, samples, 0);
        if (std::fabs(v) > m_word.F(RunSlot::kOverflowLevel)) {
            ShowLoopOverflow(dc, RunSlot::kOverflowSeen, 100, m_word.I(RunSlot::kStatusLine2), "Overflow!");
        }
        const float y = SignRule(-v * m_word.F(RunSlot::kSensitivity1));
        // The status text is drawn for intervals of about 2 ms and up; the limit is a little lower
        // to allow for float rounding.
        if (StoreChargePoint(dc, at, y, m_sampleIntervalUsed, m_sampleIntervalUsed >= 0.00199f)) {
            return;
        }
    }
}

// Stores one current reading of a time-based step run, adds its charge, shows and plots it; true when
// the abort level was crossed.
bool CRunEngine::StoreChargePoint(plat::DrawContext& dc, std::size_t at, float y, float period, bool showStatus)
{
    m_yData[at] = y;
    // Charge is a plain rectangle sum: 2e-6 A over a 0.5 s period adds 1e-6 C. The status text
    // below therefore includes this point.
    m_word.SetF(RunSlot::kCharge, m_word.F(RunSlot::kCharge) + y * period);
    JournalFloats({m_xData[at], y});
    if (showStatus) {
        DrawStatusLine(dc, plat::Format("t = %+.3fs  i = %+.3eA  Q = %.4eC ", static_cast<double>(m_xData[at]),
                                        static_cast<double>(y), static_cast<double>(m_word.F(RunSlot::kCharge))));
    }
    // A window of 500 s becomes 1000 s when the point at 501 s arrives.
    if (m_xData[at] > m_graph.m_xMax) {
        m_graph.m_xMax *= 2.0f;
        RedrawTimeWindow(dc);
    }
    RescaleCurrentAxis(dc, y);
    PlotFolded(dc, m_xData[at], y);
    // Raised before the live redraw so that the redraw can include this point.
    m_pointCount = static_cast<std::int32_t>(at) + 1;
    if (g_runRedrawRequest != 0) {
        RedrawLivePlot(dc);
    }
    return CheckAbortLevel(y) != 0;
}

// --- Sweep-step functions --------------------------------------------------------------------------------

void CRunEngine::PlanSweepStep()
{
    const auto f = [this](std::size_t slot) { return m_word.F(slot); };
    float travel = 0.0f;
    float duration = 0.0f;
    bool buffered = false;
    m_runTime = std::max(m_runTime, f(RunSlot::kLoopConstant));
    for (std::int32_t k = 0; k < 6; ++k) {
        float dE = f(At(RunSlot::kSweepFinalE, k)) - f(At(RunSlot::kSweepInitE, k));
        m_word.SetI(At(kSweepUp, k), dE >= 0.0f ? 1 : 0);
        // A sweep of less than 10 mV is skipped and adds nothing to the total travel.
        const bool sweepRuns = std::fabs(dE) >= 0.01f;
        m_word.SetI(At(kSegmentRuns, 2 * k), sweepRuns ? 1 : 0);
        if (!sweepRuns) {
            dE = 0.0f;
        }
        const std::size_t stepT = At(RunSlot::kStepT, k);
        // A step needs at least three sampling intervals as well as about 1 ms.
        const bool stepRuns = !(f(stepT) < 3.0f * m_runTime || f(stepT) < 0.0009999f);
        if (!stepRuns) {
            m_word.SetF(stepT, 0.0f);
        }
        m_word.SetI(At(kSegmentRuns, 2 * k + 1), stepRuns ? 1 : 0);
        travel += std::fabs(dE);
        duration += f(stepT);
        while (f(stepT) / m_runTime > 65535.0f) {
            m_runTime *= 2.0f;
        }
        // One fast rate or a short interval is enough to apply the instrument's buffer limit to
        // the whole plan.
        buffered = buffered || f(At(RunSlot::kSweepRate, k)) > f(84) || f(85) > m_runTime;
    }
    // Halved because sweeps and steps are fitted separately below, each group getting half. With
    // 5000 points for sweeps, 12 V of travel at 1 mV needs 12000, so the increment doubles to 2 mV
    // (6000) and then 4 mV (3000).
    const std::int32_t limit = (buffered ? std::min(m_instrumentBufferPoints, BufferPoints()) : BufferPoints()) / 2;
    m_sampleIntervalUsed = std::max(m_sampleInterval, 0.001f);
    while (static_cast<float>(limit) < travel / m_sampleIntervalUsed) {
        m_sampleIntervalUsed *= 2.0f;
    }
    while (static_cast<float>(limit) < duration / m_runTime) {
        m_runTime *= 2.0f;
    }
    // The number of 1 mV readings averaged into one sweep point: 4 for a 4 mV increment.
    m_word.SetI(184, plat::SaturateToInt(m_sampleIntervalUsed / 0.001f + 0.001f));
    for (std::int32_t k = 0; k < 6; ++k) {
        const float dE = m_word.I(At(kSegmentRuns, 2 * k)) != 0
                             ? std::fabs(f(At(RunSlot::kSweepFinalE, k)) - f(At(RunSlot::kSweepInitE, k)))
                             : 0.0f;
        m_word.SetI(At(kSegmentPoints, 2 * k), plat::SaturateToInt(dE / m_sampleIntervalUsed + 0.001f));
        m_word.SetI(At(kSegmentCode, 2 * k), PotentialCode(f(At(RunSlot::kSweepInitE, k))));
        m_word.SetI(At(kSegmentPoints, 2 * k + 1), plat::SaturateToInt(f(At(RunSlot::kStepT, k)) / m_runTime + 0.001f));
        m_word.SetI(At(kSegmentCode, 2 * k + 1), PotentialCode(f(At(RunSlot::kStepE, k))));
    }
    // Must follow directly on the Set...Class call it saves, because the source slots are shared
    // by all segments.
    const auto copyClass = [this](std::int32_t s) {
        m_word.SetI(At(kSegmentSamples, s), m_word.I(172));
        m_word.SetI(At(kSegmentClass, s), m_word.I(178));
        m_word.SetI(At(kSegmentTimerReload, s), m_word.I(RunSlot::kTimerReload));
        m_word.SetI(At(kSegmentTimerMode, s), m_word.I(RunSlot::kTimerMode));
        m_word.SetI(At(kSegmentTimerDivider, s), m_word.I(RunSlot::kTimerDivider));
    };
    for (std::int32_t k = 0; k < 6; ++k) {
        if (m_word.I(At(kSegmentRuns, 2 * k)) != 0) {
            SetSweepClass(f(At(RunSlot::kSweepRate, k)));
            copyClass(2 * k);
        } else {
            // Class 0 with no points keeps a skipped sweep out of the buffered transfer and gives
            // it no room in the data arrays.
            m_word.SetI(At(kSegmentClass, 2 * k), 0);
            m_word.SetI(At(kSegmentPoints, 2 * k), 0);
        }
    }
    for (std::int32_t k = 0; k < 6; ++k) {
        if (m_word.I(At(kSegmentRuns, 2 * k + 1)) != 0) {
            // Every running step gets the same class, since m_runTime is common to them and no
            // longer changes.
            SetStepClass();
            copyClass(2 * k + 1);
        } else {
            m_word.SetI(At(kSegmentClass, 2 * k + 1), 0);
            m_word.SetI(At(kSegmentPoints, 2 * k + 1), 0);
        }
    }
}

// Plans the segments, runs the live ones point by point, waits out the buffered ones and fetches
// their data afterwards. Returns 0 if the pre-run stages do not complete, otherwise 1.
std::int32_t CRunEngine::AcquireSweepStep(plat::DrawContext& dc)
{
    PlanSweepStep();
    std::array<std::int32_t, kSegments> offsets{};
    for (std::size_t s = 1; s < kSegments; ++s) {
        // Each segment's data starts where the previous one ends: counts of 100, 0 and 50 give
        // offsets 0, 100 and 100. They are taken now because the count slots are rewritten at the
        // end of the run.
        offsets[s] = offsets[s - 1] + m_word.I(kSegmentPoints + s - 1);
    }
    for (std::size_t s = 0; s < kSegments; ++s) {
        const bool live = m_word.I(kSegmentClass + s) != 1;
        // Twelve words go to the journal ahead of the data. Buffered segments are entered as 0,
        // since TransferBufferedSegment journals no points.
        WriteJournalWord(live ? m_word.I(kSegmentPoints + s) : 0);
    }
    for (std::int32_t s = 0; s < 12; ++s) {
        if (m_word.I(At(kSegmentRuns, s)) != 0) {
            SetSegmentRanges(s);
            break;
        }
    }
    m_graph.m_xReversed = IsXAxisReversed();
    m_graph.m_yMin = -m_sensitivity;
    m_graph.m_yMax = m_sensitivity;
    DrawAxes(dc);
    if (!PreRunSteps(dc, PreRunKind::StagesWithoutDeposit)) {
        return 0;
    }
    SendCommand(81);
    WaitForTrigger(dc);
    m_pointCount = 1;
    StartScanTick();
    bool ended = false;
    bool aborted = false;
    for (std::int32_t s = 0; s < 12 && !aborted; ++s) {
        if (m_word.I(At(kSegmentRuns, s)) == 0) {
            continue;
        }
        if (!ended && m_word.I(At(kSegmentClass, s)) == 1) {
            ShowBufferedSegment(dc, s);
            continue;
        }
        const auto offset = offsets[static_cast<std::size_t>(s)];
        const SegmentEnd end = s % 2 == 0 ? RunSweepSegment(dc, s, offset) : RunStepSegment(dc, s, offset);
        if (end != SegmentEnd::Complete) {
            // Clearing the class from the interrupted segment onwards stops later buffered
            // segments from being transferred, while earlier ones, already run, are still fetched.
            for (std::int32_t t = s; t < 12; ++t) {
                m_word.SetI(At(kSegmentClass, t), 0);
            }
            ended = true;
            aborted = end == SegmentEnd::Aborted;
        }
    }
    // Fetched in segment order, after the live readings, because the data arrives as one stream.
    for (std::int32_t s = 0; s < 12 && !StreamBroken(); ++s) {
        if (m_word.I(At(kSegmentClass, s)) == 1) {
            TransferBufferedSegment(dc, s, offsets[static_cast<std::size_t>(s)]);
        }
    }
    for (std::size_t s = 1; s < kSegments; ++s) {
        // Turns counts into running end positions, so 100, 0 and 50 become 100, 100 and 150. The
        // next loop cuts them to the points held: with 120 points the last becomes 120.
        m_word.SetI(kSegmentPoints + s, m_word.I(kSegmentPoints + s) + m_word.I(kSegmentPoints + s - 1));
    }
    for (std::size_t s = 0; s < kSegments; ++s) {
        m_word.SetI(kSegmentPoints + s, std::min(m_word.I(kSegmentPoints + s), m_pointCount));
    }
    return 1;
}

// Even segments plot against potential, odd ones against time from zero; m_lowE and m_highE change
// for sweeps alone.
void CRunEngine::SetSegmentRanges(std::int32_t s)
{
    const std::int32_t k = s / 2;
    if (s % 2 == 0) {
        const float a = m_word.F(At(RunSlot::kSweepInitE, k));
        const float b = m_word.F(At(RunSlot::kSweepFinalE, k));
        m_lowE = std::min(a, b);
        m_highE = std::max(a, b);
        m_graph.m_xMin = m_lowE;
        m_graph.m_xMax = m_highE;
        m_graph.m_plotKind = 0;
        m_xAxisIsTime = 0;
    } else {
        m_graph.m_xMin = 0.0f;
        m_graph.m_xMax = m_word.F(At(RunSlot::kStepT, k));
        m_graph.m_plotKind = 1;
        m_xAxisIsTime = 1;
    }
}

// Reads nothing: it names the segment and waits out its nominal duration, so the loop reaches the
// next segment about when the instrument does. 1 V at 50 V/s waits 20 ms.
void CRunEngine::ShowBufferedSegment(plat::DrawContext& dc, std::int32_t s)
{
    const std::int32_t k = s / 2;
    m_graph.DrawBackground(dc);
    float seconds = 0.0f;
    if (s % 2 == 0) {
        const float rate = m_word.F(At(RunSlot::kSweepRate, k));
        const float span = std::fabs(m_word.F(At(RunSlot::kSweepInitE, k)) - m_word.F(At(RunSlot::kSweepFinalE, k)));
        seconds = rate > 0.0f ? span / rate : 0.0f;
        DrawStatusLine(dc, plat::Format("Segment %d:  Sweep", s + 1));
    } else {
        seconds = m_word.F(At(RunSlot::kStepT, k));
        DrawStatusLine(dc, plat::Format("Segment %d:  Step", s + 1));
    }
    PumpSleep(plat::SaturateToInt(seconds * 1000.0f));
}

void CRunEngine::SetSegmentAxes(plat::DrawContext& dc, std::int32_t s)
{
    SetSegmentRanges(s);
    m_graph.m_xReversed = IsXAxisReversed();
    m_graph.AxisTitle();
    m_graph.DrawBackground(dc);
    // Returns the current axis to full sensitivity, undoing any rescaling left by the preceding
    // segment.
    m_graph.m_yMin = -m_sensitivity;
    m_graph.m_yMax = m_sensitivity;
    m_word.SetF(RunSlot::kHalfRange1, m_sensitivity);
    DrawAxes(dc);
}

// Needs m_xData at this position filled in first. Storing is separate from FinishSegmentPoint so
// that callers can rescale the axis and show the value before it is plotted.
void CRunEngine::StoreSegmentPoint(plat::DrawContext& dc, std::int32_t offset, std::int32_t p, float volts)
{
    const auto at = static_cast<std::size_t>(offset + p);
    if (std::fabs(volts) > m_word.F(RunSlot::kOverflowLevel)) {
        ShowLoopOverflow(dc, RunSlot::kOverflowSeen, 100, m_word.I(RunSlot::kStatusLine2), "Overflow!");
    }
    m_yData[at] = SignRule(-volts * m_word.F(RunSlot::kSensitivity1));
    JournalFloats({m_xData[at], m_yData[at]});
}

CRunEngine::SegmentEnd CRunEngine::FinishSegmentPoint(plat::DrawContext& dc, std::int32_t offset, std::int32_t p)
{
    const auto at = static_cast<std::size_t>(offset + p);
    PlotFolded(dc, m_xData[at], m_yData[at]);
    // Counted before the redraw, which covers this segment from its offset up to and including the
    // new point. Complete as a result here means that the loop may go on.
    m_pointCount = offset + p + 1;
    if (g_runRedrawRequest != 0) {
        RedrawRange(dc, offset, m_pointCount);
    }
    return CheckAbortLevel(m_yData[at]) != 0 ? SegmentEnd::Aborted : SegmentEnd::Complete;
}

CRunEngine::SegmentEnd CRunEngine::RunSweepSegment(plat::DrawContext& dc, std::int32_t s, std::int32_t offset)
{
    const std::int32_t k = s / 2;
    const float from = m_word.F(At(RunSlot::kSweepInitE, k));
    const bool down = m_word.F(At(RunSlot::kSweepFinalE, k)) < from;
    m_word.SetI(RunSlot::kSweepDirection, down ? 0 : 1);
    SetSegmentAxes(dc, s);
    const std::int32_t cls = m_word.I(At(kSegmentClass, s));
    const std::int32_t readings = std::max(m_word.I(184), 1);
    // Undoes the storage in tenths done by SetSweepClass: 198 becomes 1980. Class 2 uses a divisor
    // of 1 instead.
    const float samples = cls == 2 ? 1.0f : static_cast<float>(m_word.I(At(kSegmentSamples, s))) * 10.0f;
    const bool showStatus = m_word.F(At(RunSlot::kSweepRate, k)) < 0.10001f;
    for (std::int32_t p = 0; p < m_word.I(At(kSegmentPoints, s)); ++p) {
        const auto at = static_cast<std::size_t>(offset + p);
        // Live points lie one increment past the start: from 0.5 V downwards in 0.002 V increments
        // the first is 0.498 V. Working from the index avoids adding up rounding errors.
        const double e = from + (down ? -1.0 : 1.0) * static_cast<double>(p + 1) * m_sampleIntervalUsed;
        m_xData[at] = static_cast<float>(e);
        if (CheckStopPause() != 0) {
            return SegmentEnd::Stopped;
        }
        float r = 0.0f;
        if (cls == 2) {
            r = ReadWaitLE16(dc);
            if (ReadingCut()) {
                return SegmentEnd::Stopped;
            }
            ShowTimeRemaining(dc);
        } else {
            float sum = 0.0f;
            // Averages the 1 mV readings that make up one point; a cut partway discards the
            // partial sum.
            for (std::int32_t n = 0; n < readings; ++n) {
                sum += ReadWaitWidth(dc, StepClassWidth(cls));
                if (ReadingCut()) {
                    return SegmentEnd::Stopped;
                }
            }
            r = sum / static_cast<float>(readings);
        }
        StoreSegmentPoint(dc, offset, p, ReadingVolts(r, samples, 0));
        RescaleCurrentAxisRange(dc, m_yData[at], offset, offset + p);
        if (showStatus) {
            DrawStatusLine(dc, plat::Format("E = %+.3fV  i = %+.3eA ", static_cast<double>(m_xData[at]),
                                            static_cast<double>(m_yData[at])));
        }
        if (FinishSegmentPoint(dc, offset, p) == SegmentEnd::Aborted) {
            return SegmentEnd::Aborted;
        }
    }
    return SegmentEnd::Complete;
}

// Time and charge both restart from zero in each step, so the charge shown belongs to this segment
// alone.
CRunEngine::SegmentEnd CRunEngine::RunStepSegment(plat::DrawContext& dc, std::int32_t s, std::int32_t offset)
{
    const std::int32_t k = s / 2;
    m_word.SetF(RunSlot::kCharge, 0.0f);
    SetSegmentAxes(dc, s);
    const std::int32_t cls = m_word.I(At(kSegmentClass, s));
    const float samples = static_cast<float>(m_word.I(At(kSegmentSamples, s)));
    const bool showStatus = m_word.F(At(RunSlot::kStepT, k)) >= 0.00199f;
    for (std::int32_t p = 0; p < m_word.I(At(kSegmentPoints, s)); ++p) {
        const auto at = static_cast<std::size_t>(offset + p);
        m_xData[at] = static_cast<float>(static_cast<double>(p + 1) * m_runTime);
        if (CheckStopPause() != 0) {
            return SegmentEnd::Stopped;
        }
        const float r = ReadWaitWidth(dc, StepClassWidth(cls));
        if (ReadingCut()) {
            return SegmentEnd::Stopped;
        }
        StoreSegmentPoint(dc, offset, p, ReadingVolts(r, samples, 0));
        m_word.SetF(RunSlot::kCharge, m_word.F(RunSlot::kCharge) + m_yData[at] * m_runTime);
        if (showStatus) {
            DrawStatusLine(dc, plat::Format("t = %+.3fs  i = %+.3eA  Q = %.4eC ", static_cast<double>(m_xData[at]),
                                            static_cast<double>(m_yData[at]),
                                            static_cast<double>(m_word.F(RunSlot::kCharge))));
        }
        RescaleCurrentAxisRange(dc, m_yData[at], offset, offset + p);
        if (FinishSegmentPoint(dc, offset, p) == SegmentEnd::Aborted) {
            return SegmentEnd::Aborted;
        }
    }
    return SegmentEnd::Complete;
}

// Reads the two-byte values of a class 1 segment into the place reserved for it by its offset. A
// broken stream leaves the points already converted and drops the partial one.
void CRunEngine::TransferBufferedSegment(plat::DrawContext& dc, std::int32_t s, std::int32_t offset)
{
    const std::int32_t k = s / 2;
    const bool sweep = s % 2 == 0;
    m_graph.DrawBackground(dc);
    DrawStatusLine(dc, plat::Format(sweep ? "Post-Run Data transfer: Segment %d - Sweep"
                                          : "Post-Run Data transfer: Segment %d - Step",
                                    s + 1));
    const float from = m_word.F(At(RunSlot::kSweepInitE, k));
    const bool down = m_word.F(At(RunSlot::kSweepFinalE, k)) < from;
    const std::int32_t readings = sweep ? std::max(m_word.I(184), 1) : 1;
    // Used without the factor of ten, because class 1 sets slot 172 to 1 for sweeps and steps
    // alike.
    const float samples = static_cast<float>(m_word.I(At(kSegmentSamples, s)));
    const std::int32_t points = m_word.I(At(kSegmentPoints, s));
    for (std::int32_t p = 0; p < points; ++p) {
        const auto at = static_cast<std::size_t>(offset + p);
        // Buffered points start at the initial potential or at time zero, unlike live points,
        // which start one increment later.
        m_xData[at] = sweep ? static_cast<float>(from + (down ? -1.0 : 1.0) * p * static_cast<double>(m_sampleIntervalUsed))
                            : static_cast<float>(static_cast<double>(p) * m_runTime);
        float sum = 0.0f;
        for (std::int32_t n = 0; n < readings; ++n) {
            sum += ReadPortWidth(2);
        }
        if (StreamBroken()) {
            return;
        }
        m_yData[at] = SignRule(-ReadingVolts(sum / static_cast<float>(readings), samples, 0) *
                               m_word.F(RunSlot::kSensitivity1));
        // A later live segment may already have raised the count, so it must not be lowered here.
        m_pointCount = std::max(m_pointCount, offset + p + 1);
    }
    // The first readings of a buffered sweep are taken while the ramp settles; with fewer than five
    // points there is nothing to extrapolate from, and they are kept as read.
    if (sweep && points >= 5) {
        const auto o = static_cast<std::size_t>(offset);
        std::vector<float>& y = m_yData;
        // Works backwards from two good readings, halving the slope each time, so the order of
        // these lines matters. With y[o + 3] = 10 and y[o + 4] = 12 the results are 9, then 8.5,
        // then 8.25.
        y[o + 2] = y[o + 3] - (y[o + 4] - y[o + 3]) / 2.0f;
        y[o + 1] = y[o + 2] - (y[o + 3] - y[o + 2]) / 2.0f;
        y[o] = y[o + 1] - (y[o + 2] - y[o + 1]) / 2.0f;
    }
}
