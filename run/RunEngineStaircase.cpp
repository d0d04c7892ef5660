// Acquisition loops of staircase, square-wave and A.C. voltammetry (one and two channels).

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/Clock.h"
#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"
#include "setup/CalibrationGlobals.h"

namespace {

// Works out how many points, samples and bytes a scan needs, puts them into the numbered run
// words, sends the start command and then reads, stores, journals and plots point by point. Timing
// must be set first, because the loops take the point count, reading class and sample count back
// from those words. While a scan runs, each series has its own fixed part of the shared y buffer;
// afterwards the series are packed end to end and the x values repeated for them. The point count
// goes up only after a whole point is stored, so a cut reading leaves no half point. An
// acquisition returns 0 if it did not get as far as the scan and 1 otherwise, even when the scan
// was cut short.
constexpr float kMaxSummedSamples = 16776960.0f;

// Whole points of `span` in steps of `step`, plus a nudge; 0 for a step of 0 (no division).
std::int32_t StepCount(double span, double step, double nudge)
{
    // Also catches a quotient that is not finite, which could not be turned into a count.
    if (step == 0.0 || !std::isfinite(span / step)) {
        return 0;
    }
    // The nudge lifts a quotient that rounding left just short: 1.0 in steps of a float 0.001
    // gives 999.99995, and with 0.001 added 1000.00095. The sign is dropped, so direction must
    // come from elsewhere.
    return plat::SaturateToInt(std::fabs(span / step) + nudge);
}

// Samples of a summed reading split into the low and high words [172], [173]; the class of its width.
std::int32_t SummedClass(RunWordBlock& word, float samples, std::int32_t base)
{
    // Only word 172 is written on this path, so callers must have zeroed 173 beforehand or
    // SamplesWord would add an old high part.
    if (samples < 256.0f) {
        word.SetI(172, plat::SaturateToInt(samples));
        return base + 3;
    }
    // Classes 3, 4 and 5 are also the width in bytes. A sum of 255 samples of 16 bits fits 3
    // bytes, and one of 65535 samples fits 4.
    const std::int32_t cls = samples > 65535.0f ? base + 5 : base + 4;
    const std::int32_t n = plat::SaturateToInt(std::min(samples, kMaxSummedSamples));
    // For 70000 samples, 173 gets 1 and 172 gets 4464, in class base + 5. The cap keeps the high
    // word at 255 or less.
    word.SetI(173, n >> 16);
    word.SetI(172, n & 0xFFFF);
    return cls;
}

float SamplesWord(const RunWordBlock& word)
{
    // Joins the two words again: 1 * 65536 + 4464 = 70000. The capped count stays below 2^24, so a
    // float holds it exactly.
    return static_cast<float>(word.I(173)) * 65536.0f + static_cast<float>(word.I(172));
}

// Reading width in bytes of a reading class (two-channel classes are 20 higher).
std::int32_t ClassWidth(std::int32_t cls)
{
    const std::int32_t base = cls >= 20 ? cls - 20 : cls;
    // The single-sample classes 0 to 2 are all read as 2 bytes; above that the class is the width,
    // so 24 gives 4.
    return base <= 2 ? 2 : base;
}

}  // namespace

bool CRunEngine::IsSmallSignal(float a, float b)
{
    // Both values must lie strictly within the band, in whichever order they are given.
    return std::max(a, b) < 0.185f && std::min(a, b) > -0.185f;
}

// --- Staircase voltammetry ---------------------------------------------------------------------------

namespace {

// Computes the potential of each staircase point, turning round at the two limits. Direction 1
// rises and 0 falls, and segment counts the turns. The step must be positive, as direction alone
// carries the sign.
struct StaircaseGenerator {
    double e;
    double step;
    std::int32_t direction;
    std::int32_t segment = 0;
    double low;
    double high;

    void Next()
    {
        if (direction == 0) {
            e -= step;
            // The tolerance keeps the sum of many rounded steps from turning the scan early when
            // it lands on the limit.
            if (e < low - 1e-6) {
                e = low + (low - e);
                direction = 1;
                ++segment;
            }
        } else {
            e += step;
            if (e > high + 1e-6) {
                // What went past the limit is folded back: with high 0.5 and step 0.2, a rise from
                // 0.4 reaches 0.6 and becomes 0.4, now falling. When a step lands on the limit,
                // that potential is given once, not twice.
                e = high - (e - high);
                direction = 0;
                ++segment;
            }
        }
    }
};

}  // namespace

std::int32_t CRunEngine::AcquireScv(plat::DrawContext& dc)
{
    return AcquireStaircase(dc, false);
}

std::int32_t CRunEngine::AcquireScvDual(plat::DrawContext& dc)
{
    // Set before the shared loop, which is otherwise told of the second channel only by its
    // argument.
    m_twoChannelInstrument = 1;
    return AcquireStaircase(dc, true);
}

void CRunEngine::SetStaircaseTiming(bool dual)
{
    const std::int32_t asked = StepCount(static_cast<double>(m_finalE - m_initE) * m_segments, m_incrE, 0.001);
    const bool fast = m_pulsePeriod - m_sampleWidth < 0.002f;
    // With less than 2 ms left over in each period, the instrument's own buffer limits the points
    // as well.
    std::int32_t limit = fast ? std::min(m_instrumentBufferPoints, BufferPoints()) : BufferPoints();
    if (dual) {
        limit /= 2;  // channel 2 waits in the upper half of the buffer
    }
    std::int32_t points = asked;
    std::int32_t thinning = 1;
    m_sampleIntervalUsed = std::fabs(m_incrE);
    if (limit > 0 && asked > limit) {
        // Keeps one point in so many: 25000 asked with room for 10000 gives a thinning of 3, 8333
        // points and a potential interval of three increments. The added 1 makes the result fit
        // the limit.
        thinning = asked / limit + 1;
        points = asked / thinning;
        m_sampleIntervalUsed = static_cast<float>(thinning) * std::fabs(m_incrE);
    }
    m_word.SetI(176, thinning);
    // A 0 here is the sign to AcquireStaircase not to start the instrument.
    m_word.SetI(175, limit > 0 ? points : 0);
    // SetIncrement is used twice and the second call replaces the increment words, so the codes
    // for the opposite step must be copied out in between. Low goes to the high slot and high to
    // the low one, as in the square-wave set-up.
    SetIncrement(-m_incrE);
    m_word.SetI(RunSlot::kCodeHigh, m_word.I(RunSlot::kIncrementLow));
    m_word.SetI(RunSlot::kCodeLow, m_word.I(RunSlot::kIncrementHigh));
    SetIncrement(m_incrE);
    m_word.SetI(RunSlot::kE1Code, PotentialCode(m_initE));
    SetStepTimer(m_pulsePeriod);
    // Two channels share one sample width, so each gets half of it.
    const float width = dual ? m_sampleWidth / 2.0f : m_sampleWidth;
    const float threshold = dual ? 0.003999f : 0.001999f;
    const std::int32_t base = dual ? 20 : 0;
    // Cleared for both paths below, since neither is sure to write it.
    m_word.SetI(173, 0);
    std::int32_t cls = 0;
    // With enough time left in the period a reading is a sum of many samples; otherwise it is a
    // single one. The bound sits just under 2 ms, or 4 ms for two channels, so that a nominal
    // value still counts as enough.
    if (m_pulsePeriod - m_sampleWidth > threshold) {
        cls = SummedClass(m_word, width / m_word.F(RunSlot::kLoopConstant), base);
    } else {
        m_word.SetI(172, 1);
        cls = base + (width < 0.00021f ? 1 : 2);
    }
    m_word.SetI(178, cls);
}

std::int32_t CRunEngine::AcquireStaircase(plat::DrawContext& dc, bool dual)
{
    SetStaircaseTiming(dual);
    if (m_word.I(175) == 0) {
        return 0;  // nothing to measure (a zero increment): the instrument is not started
    }
    if (dual) {
        SetUpPotentialChannelPanes(dc);
    } else {
        DrawAxes(dc);
    }
    if (!PreRunSteps(dc, PreRunKind::StagesWithDeposit)) {
        return 0;
    }
    // The limits are sorted by direction, so the generator always gets low below high; the
    // direction word tells the instrument which way to start.
    const bool up = m_initE < m_finalE;
    m_highE = up ? m_finalE : m_initE;
    m_lowE = up ? m_initE : m_finalE;
    m_initPolarity = up ? 1.0f : 0.0f;
    m_word.SetI(RunSlot::kSweepDirection, up ? 1 : 0);
    m_word.SetI(182, PotentialCode(m_lowE));
    m_word.SetI(183, PotentialCode(m_highE));
    // Taken from the words rather than from the timing, so the sum is divided by the whole number
    // of samples the instrument was given.
    m_word.SetF(RunSlot::kSamplesPerPoint, SamplesWord(m_word));
    SendCommand(20);
    WaitForTrigger(dc);
    StartScanTick();

    const std::int32_t cls = m_word.I(178);
    const std::int32_t width = ClassWidth(cls);
    const bool polled = cls % 20 <= 2;
    const float samples = m_word.F(RunSlot::kSamplesPerPoint);
    const std::int32_t points = m_word.I(175);
    // Channel 2 starts at half the buffer, which is why the timing halves the point limit for two
    // channels.
    const auto half = static_cast<std::size_t>(BufferPoints() / 2);
    const std::int32_t lastSegment = plat::SaturateToInt(m_sweepSegments);
    // Steps by the thinned interval, so the potentials match the points that are kept.
    StaircaseGenerator generator{m_initE, m_sampleIntervalUsed, up ? 1 : 0, 0, m_lowE, m_highE};
    // Only a scan whose segments end before its points are counted out waits for the program's
    // stop; the points it reads until then.
    std::int64_t pointsBeforeStop = -1;
    StaircaseGenerator replay = generator;
    // A copy of the generator runs ahead to find the first step in the ending segment. With limits
    // 0 and 0.5, steps of 0.1 and ending segment 1, steps 0 to 4 reach 0.5 and step 5 turns, so 5
    // points are read. If no step gets there, -1 remains.
    for (std::int32_t i = 0; i < points && pointsBeforeStop < 0; ++i) {
        replay.Next();
        pointsBeforeStop = replay.segment == lastSegment ? i : -1;
    }
    // The second argument is the number of bytes in a whole point, both channels together.
    ArmRunEndStop(pointsBeforeStop, static_cast<std::size_t>(width) * (dual ? 2 : 1));
    m_pointCount = 0;
    for (std::int32_t i = 0; i < points; ++i) {
        // The generator moves before the point is stored, so the first potential is one step away
        // from the initial one.
        generator.Next();
        m_word.SetI(RunSlot::kSweepDirection, generator.direction);
        // The same test as in the replay above; the two must agree, or the armed stop would not
        // match the points read.
        if (generator.segment == lastSegment) {
            StopInstrumentAtRunEnd();
            break;
        }
        const auto at = static_cast<std::size_t>(i);
        m_xData[at] = static_cast<float>(generator.e);
        const float r1 = ReadWaitWidth(dc, width);
        if (ReadingCut()) {
            break;
        }
        const float u1 = ReadingVolts(r1, samples, 0);
        float u2 = 0.0f;
        if (dual) {
            const float r2 = ReadWaitWidth(dc, width);
            if (ReadingCut()) {
                break;
            }
            u2 = ReadingVolts(r2, samples, 1);
        }
        const float level = m_word.F(RunSlot::kOverflowLevel);
        const std::int32_t overflowLine = m_word.I(RunSlot::kStatusLine2);
        if (std::fabs(u1) > level) {
            ShowLoopOverflow(dc, RunSlot::kOverflowSeen, 100, overflowLine, "Overflow!");
        }
        if (dual && std::fabs(u2) > level) {
            ShowLoopOverflow(dc, 111, 5100, overflowLine, "Overflow!");
        }
        // The two channels come in with opposite sign: channel 1 is negated and channel 2 is not.
        // SignRule then applies to both.
        const float i1 = SignRule(-u1 * m_word.F(RunSlot::kSensitivity1));
        const float i2 = SignRule(u2 * m_word.F(RunSlot::kSensitivity2));
        m_yData[at] = i1;
        const float e = m_xData[at];
        if (dual) {
            m_yData[half + at] = i2;
            JournalFloats({e, i1, i2});
            DrawStatusLine(dc, plat::Format("E = %+.3fV  i1 = %+.3eA  i2 = %+.3eA  ", static_cast<double>(e),
                                            static_cast<double>(i1), static_cast<double>(i2)));
            // Selecting a pane comes before scaling and plotting, since both of those work on the
            // pane that is current.
            SelectChannel1Pane(dc);
            RescaleCurrentAxis(dc, i1);
            PlotFolded(dc, e, i1);
            SelectChannel2Pane(dc);
            RescaleCurrent2Axis(dc, i2);
            PlotFolded(dc, e, i2);
        } else {
            JournalFloats({e, i1});
            RescaleCurrentAxis(dc, i1);
            DrawStatusLine(dc, plat::Format("E = %+.3fV  i = %+.3eA ", static_cast<double>(e), static_cast<double>(i1)));
            PlotFolded(dc, e, i1);
        }
        // Counted only now, so a break at a cut reading above leaves out the potential already
        // written for it.
        m_pointCount = i + 1;
        if (polled && CheckStopPause() != 0) {
            break;
        }
        if (g_runRedrawRequest != 0) {
            RedrawLivePlot(dc);
        }
        if (CheckAbortLevel(i1) != 0 || (dual && CheckAbortLevel(i2) != 0)) {
            break;
        }
    }
    ClampLastPotential();
    if (dual) {
        // Packs channel 2 directly behind channel 1: with 300 points it moves to indexes 300 to
        // 599, and x is repeated once to match.
        MoveSeries(half, m_pointCount, static_cast<std::size_t>(m_pointCount));
        RepeatX(m_pointCount, 1);
    }
    return 1;
}

// --- Square-wave voltammetry ---------------------------------------------------------------------------

void CRunEngine::SetSquareWaveTiming(bool dual)
{
    // The increment and the amplitude both take the sign of the scan, so a falling scan is the
    // mirror image of a rising one.
    const float step = m_finalE < m_initE ? -m_incrE : m_incrE;
    const float amplitude = m_finalE < m_initE ? -m_amplitude : m_amplitude;
    // Three series (six with two channels) share the buffer during the run.
    const std::int32_t limit = BufferPoints() / (dual ? 6 : 3);
    m_word.SetI(175, std::min(StepCount(m_finalE - m_initE, m_incrE, 0.0001), limit));
    m_sampleIntervalUsed = std::fabs(m_incrE);
    // The two increments add up to one step. From 0 V with step 0.004 and amplitude 0.025, the
    // start is -0.021, then +0.050 gives 0.029 and -0.046 gives -0.017, one step above the start.
    // The first pair centres on 0.004, the potential stored for the first point.
    SetIncrement(2.0f * amplitude);
    m_word.SetI(RunSlot::kCodeHigh, m_word.I(RunSlot::kIncrementLow));
    m_word.SetI(RunSlot::kCodeLow, m_word.I(RunSlot::kIncrementHigh));
    SetIncrement(step - 2.0f * amplitude);
    m_word.SetI(RunSlot::kE1Code, PotentialCode(m_initE - amplitude + step));
    // The timer runs at half a period, 20 ms at 25 Hz, as each cycle has two potentials.
    SetStepTimer(1.0f / (2.0f * m_frequency));
    const float f = m_frequency;
    const float scale = dual ? 0.5f : 1.0f;  // the two-channel bands sit at half the frequencies
    // One sample is the setting for the three fast bands; SummedClass replaces it in the slow one.
    m_word.SetI(172, 1);
    m_word.SetI(173, 0);
    std::int32_t cls = 0;
    // The small excess in each bound keeps a nominal frequency in the slower band: 100 Hz is not
    // above 100.001 and so gets summed readings.
    if (f > 5000.001f * scale) {
        cls = 0;
    } else if (f > 400.001f * scale) {
        cls = 1;
    } else if (f > 100.001f * scale) {
        cls = 2;
    } else {
        // Sampling takes a quarter of the period, or an eighth per channel with two channels. At
        // 50 Hz that is 5 ms or 2.5 ms.
        const float quarter = 1.0f / ((dual ? 8.0f : 4.0f) * f);
        cls = SummedClass(m_word, quarter / m_word.F(RunSlot::kLoopConstant), 0);
    }
    m_word.SetI(178, cls + (dual ? 20 : 0));
    if (dual) {
        m_word.SetI(182, m_e2Scan != 0 ? 1 : 0);
    }
}

std::int32_t CRunEngine::AcquireSwv(plat::DrawContext& dc)
{
    return AcquireSquareWave(dc, false);
}

std::int32_t CRunEngine::AcquireSwvDual(plat::DrawContext& dc)
{
    m_twoChannelInstrument = 1;
    return AcquireSquareWave(dc, true);
}

std::int32_t CRunEngine::AcquireSquareWave(plat::DrawContext& dc, bool dual)
{
    // The timing divides by the frequency, so this test must come before it.
    if (m_frequency <= 0.0f) {
        return 0;
    }
    SetSquareWaveTiming(dual);
    if (m_word.I(175) == 0) {
        return 0;
    }
    if (dual) {
        SetUpPotentialChannelPanes(dc);
    } else {
        DrawAxes(dc);
    }
    if (!PreRunSteps(dc, PreRunKind::ConditioningApart)) {
        return 0;
    }
    m_word.SetF(RunSlot::kSamplesPerPoint, SamplesWord(m_word));
    SendCommand(22);
    WaitForTrigger(dc);
    StartScanTick();

    // The remainder drops the 20 that marks two channels, so the tests below hold for both cases.
    const std::int32_t cls = m_word.I(178) % 20;
    const std::int32_t width = ClassWidth(cls);
    // Single-sample square waves faster than the polling are read without the stop-aware wait.
    const bool blocking = !dual && cls <= 1;
    const bool polled = dual ? cls >= 3 : cls >= 2;
    const float samples = m_word.F(RunSlot::kSamplesPerPoint);
    const float step = m_finalE < m_initE ? -m_incrE : m_incrE;
    const auto l = static_cast<std::size_t>(BufferPoints());
    // The point limit uses the same division, so a series cannot run into the next. Three sixths
    // never pass half the buffer, so channel 1 stays clear of channel 2.
    const std::size_t part = dual ? l / 6 : l / 3;
    const std::size_t upper = l / 2;
    const std::int32_t points = m_word.I(175);
    const float level = m_word.F(RunSlot::kOverflowLevel);
    const std::int32_t overflowLine = m_word.I(RunSlot::kStatusLine2);
    m_pointCount = 0;
    std::array<float, 4> u{};
    for (std::int32_t i = 0; i < points; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Computed from the index instead of by repeated addition, so rounding does not build up
        // along the scan.
        const float e = m_initE + step * static_cast<float>(i + 1);
        m_xData[at] = e;
        const std::size_t readings = dual ? 4 : 2;
        bool cut = false;
        for (std::size_t k = 0; k < readings && !cut; ++k) {
            // Two channels come in the order forward 1, forward 2, reverse 1, reverse 2, so k % 2
            // picks the channel for the conversion. One channel gives forward, then reverse.
            const float r = blocking ? ReadPortWidth(2) : ReadWaitWidth(dc, width);
            cut = ReadingCut();
            u[k] = ReadingVolts(r, samples, dual ? k % 2 : 0);
        }
        if (cut) {
            break;
        }
        const float s1 = m_word.F(RunSlot::kSensitivity1);
        float shown1 = 0.0f;
        float shown2 = 0.0f;
        float f1 = 0.0f;
        float r1 = 0.0f;
        float f2 = 0.0f;
        float r2 = 0.0f;
        if (dual) {
            const float s2 = m_word.F(RunSlot::kSensitivity2);
            if (std::fabs(u[0]) > level || std::fabs(u[2]) > level) {
                ShowLoopOverflow(dc, RunSlot::kOverflowSeen, 100, overflowLine, "Ch 1 Overflow!");
            }
            if (std::fabs(u[1]) > level || std::fabs(u[3]) > level) {
                ShowLoopOverflow(dc, 111, 5100, overflowLine, "Ch 2 Overflow!");
            }
            // The polarity switch holds here as in every other loop: channel 1 must not change sign
            // with the second electrode.
            f1 = SignRule(-u[0] * s1);
            r1 = SignRule(-u[2] * s1);
            f2 = SignRule(u[1] * s2);
            r2 = SignRule(u[3] * s2);
            shown1 = f1 - r1;
            // A scanned second electrode shows the difference, like channel 1; otherwise the mean
            // is shown. Forward 2.0e-6 and reverse 1.8e-6 give 0.2e-6 or 1.9e-6.
            shown2 = m_e2Scan != 0 ? f2 - r2 : (f2 + r2) / 2.0f;
            m_yData[at] = shown1;
            m_yData[part + at] = f1;
            m_yData[2 * part + at] = r1;
            m_yData[upper + at] = shown2;
            m_yData[upper + part + at] = f2;
            m_yData[upper + 2 * part + at] = r2;
            // The journal has the same order as the series after packing.
            JournalFloats({e, shown1, f1, r1, shown2, f2, r2});
            DrawStatusLine(dc, plat::Format("E = %+.3fV  i1 = %+.3eA  i2 = %+.3eA  ", static_cast<double>(e),
                                            static_cast<double>(shown1), static_cast<double>(shown2)));
            SelectChannel1Pane(dc);
            RescaleCurrentAxis(dc, shown1);
            PlotFolded(dc, e, shown1);
            SelectChannel2Pane(dc);
            RescaleCurrent2Axis(dc, shown2);
            PlotFolded(dc, e, shown2);
        } else {
            if (std::fabs(u[0]) > level || std::fabs(u[1]) > level) {
                ShowLoopOverflow(dc, RunSlot::kOverflowSeen, 100, overflowLine, "Overflow!");
            }
            f1 = SignRule(-u[0] * s1);
            r1 = SignRule(-u[1] * s1);
            shown1 = f1 - r1;
            m_yData[at] = shown1;
            m_yData[part + at] = f1;
            m_yData[2 * part + at] = r1;
            JournalFloats({e, shown1, f1, r1});
            RescaleCurrentAxis(dc, shown1);
            DrawStatusLine(dc, plat::Format("E = %+.3fV  i = %+.3eA ", static_cast<double>(e),
                                            static_cast<double>(shown1)));
            PlotFolded(dc, e, shown1);
        }
        m_pointCount = i + 1;
        if (polled && CheckStopPause() != 0) {
            break;
        }
        if (g_runRedrawRequest != 0) {
            RedrawLivePlot(dc);
        }
        // The forward and reverse currents are tested, not their difference, which can be small
        // while both are large.
        if (CheckAbortLevel(f1) != 0 || CheckAbortLevel(r1) != 0 ||
            (dual && (CheckAbortLevel(f2) != 0 || CheckAbortLevel(r2) != 0))) {
            break;
        }
    }
    ClampLastPotential();
    const std::int32_t n = m_pointCount;
    const auto un = static_cast<std::size_t>(n);
    // Series are moved in rising order, each to a place no higher than where it was, so none is
    // overwritten before its turn. With a buffer of 60000, two channels and 200 points, offsets
    // 10000, 20000, 30000, 40000 and 50000 become 200, 400, 600, 800 and 1000.
    MoveSeries(part, n, un);
    MoveSeries(2 * part, n, 2 * un);
    if (dual) {
        MoveSeries(upper, n, 3 * un);
        MoveSeries(upper + part, n, 4 * un);
        MoveSeries(upper + 2 * part, n, 5 * un);
    }
    // One further copy of x for each series after the first.
    RepeatX(n, dual ? 5 : 2);
    return 1;
}

// --- A.C. and second-harmonic A.C. voltammetry ------------------------------------------------------------

namespace {

struct AcBand {
    float above;  // Hz, strictly
    std::int32_t samplesPerCycle;
};

// Must run from high to low, since the first match is taken. The counts are multiples of 4, so
// half and quarter cycles are whole numbers. Up to 1000 Hz they keep the rate at 50000 steps a
// second or less.
constexpr AcBand kAcBands[] = {
    {1000.0f, 20}, {500.0f, 40}, {200.0f, 100}, {100.0f, 200}, {50.0f, 400}, {20.0f, 1000},
};

std::int32_t SamplesPerCycle(float frequency)
{
    for (const AcBand& band : kAcBands) {
        // A frequency on a bound belongs to the next row: 100 Hz gets 400 samples, not 200.
        if (frequency > band.above) {
            return band.samplesPerCycle;
        }
    }
    return 1600;
}

// One cycle of A sin in `n` DAC steps of `lsb` volts, 16-bit two's complement, and the first four
// samples once more.
std::vector<std::int32_t> ExcitationWords(std::int32_t n, float amplitude, double lsb)
{
    std::vector<std::int32_t> words;
    // The last four entries run past the cycle, and the sine repeats its start there.
    for (std::int32_t i = 0; i < n + 4; ++i) {
        const double w = amplitude * std::sin(2.0 * std::numbers::pi * i / n);
        // Negative values are moved up by 65536: -0.01 V in steps of 0.0001 V becomes 65436. The
        // 0.001 makes up for a quotient left just short of a whole number.
        words.push_back(plat::SaturateToInt(w >= 0.0 ? w / lsb + 0.001 : w / lsb + 65536.0 + 0.001));
    }
    return words;
}

}  // namespace

void CRunEngine::SetAcTiming()
{
    const std::int32_t n = SamplesPerCycle(m_frequency);
    m_word.SetI(179, m_frequency <= 5.0f ? 2 : m_frequency <= 10.0f ? 1 : 0);
    const bool second = m_technique == 10;
    m_word.SetI(182, second ? 1 : 0);
    // Here 172 and 173 are parts of a cycle, not the low and high word of a sample count, so
    // SamplesWord must not be used on them; the divisor is set directly further down.
    m_word.SetI(172, second ? n / 4 : n / 2);
    m_word.SetI(173, m_word.I(172) / 2);
    // A tenth of a second of each period is set aside, and whole cycles are fitted into the rest.
    float cycles = (m_pulsePeriod - 0.1f) * m_frequency;
    if (static_cast<float>(m_word.I(172)) * cycles > 65535.0f) {
        // Keeps the product within 16 bits: with 200 samples, 65536 / 200 is 327, less 1 is 326,
        // and 326 * 200 = 65200.
        cycles = static_cast<float>(65536 / m_word.I(172) - 1);
    }
    // From here m_segments holds the cycles measured at each point, not a number of sweep
    // segments.
    m_segments = std::trunc(cycles);
    if (m_segments < 1.0f) {
        m_segments = 1.0f;
        // A period too short for one cycle is stretched: at 2 Hz, 0.2 s becomes 0.6 s. AcPointLoop
        // then paces itself by the new value.
        m_pulsePeriod = std::max(m_pulsePeriod, 1.0f / m_frequency + 0.1f);
    }
    m_word.SetF(RunSlot::kSamplesPerPoint, static_cast<float>(n) / 2.0f * m_segments);
    const float step = m_finalE < m_initE ? -m_incrE : m_incrE;
    SetIncrement(step);
    m_word.SetI(176, n);
    // Three series share the buffer during the run.
    m_word.SetI(175, std::min(StepCount(m_finalE - m_initE, step, 0.001), BufferPoints() / 3));
    m_sampleIntervalUsed = std::fabs(m_incrE);
    // One timer tick for each table entry: 400 entries at 100 Hz make 25 microseconds.
    SetStepTimer(1.0f / (static_cast<float>(n) * m_frequency));
}

bool CRunEngine::SendExcitationTable(plat::DrawContext& dc)
{
    const std::int32_t n = m_word.I(176);
    const float amplitude = m_finalE < m_initE ? -m_amplitude : m_amplitude;
    // Different settings can share an identity: 400 samples at 0.025 V and 200 samples at 0.045 V
    // both give 650.
    m_word.SetI(151, n + plat::SaturateToInt(m_amplitude * 10000.0f + 0.1f));
    const std::vector<std::int32_t> table = ExcitationWords(n, amplitude, m_word.F(RunSlot::kDacVoltsPerLsb));
    SendCommand(67);
    const float held = ReadPortWidth(2);
    if (StreamBroken()) {
        return false;
    }
    // The identity word tells neither the scan direction nor every cycle length and amplitude of
    // the same sum apart: the held table is trusted only when this program sent this very table.
    if (plat::SaturateToInt(held + 0.1f) == m_word.I(151) && g_acTableSent == table) {
        return true;
    }
    const std::int32_t y = m_word.I(RunSlot::kStatusLine1) + 100;
    DrawStatus(dc, 100, y, "Transmitting...  ");
    for (int pass = 0; pass < 500; ++pass) {
        PumpMessages();
    }
    // The count announced must equal the length of the table written below, its four repeated
    // entries included.
    m_word.SetI(149, n + 4);
    m_word.SetI(150, 768);
    SendCommand(23);
    // Forgotten before the first word goes out, so a transfer that breaks off cannot pass for a
    // held table at the next run.
    g_acTableSent.clear();
    for (const std::int32_t word : table) {
        WriteWord(word);
    }
    // One byte is read back before the transfer is judged; the table is remembered only if the
    // stream is still whole.
    ReadPortWidth(1);
    DrawStatus(dc, 100, y, "                 ");
    if (StreamBroken()) {
        return false;
    }
    g_acTableSent = table;
    return true;
}

std::int32_t CRunEngine::AcquireAcv(plat::DrawContext& dc)
{
    if (m_frequency <= 0.0f) {
        return 0;
    }
    SetAcTiming();
    if (m_word.I(175) == 0 || !SendExcitationTable(dc)) {
        return 0;
    }
    m_word.SetI(178, m_autoSens != 0 ? 1 : 0);
    if (m_autoSens != 0) {
        // Automatic sensitivity starts from a tiny range, and RescaleCurrentAxis is called with
        // each point's current during the scan.
        m_word.SetF(RunSlot::kHalfRange1, 1e-10f);
    }
    if (m_technique == 10) {
        m_word.SetF(RunSlot::kHalfRange1, m_word.F(RunSlot::kHalfRange1) / 10.0f);
    }
    m_graph.m_yMin = -m_word.F(RunSlot::kHalfRange1);
    m_graph.m_yMax = m_word.F(RunSlot::kHalfRange1);
    DrawAxes(dc);
    if (!PreRunSteps(dc, PreRunKind::ConditioningApart)) {
        return 0;
    }
    if (m_autoSens != 0) {
        // AcPointLoop starts at three times this word, so automatic sensitivity begins at gain
        // index 3.
        m_word.SetI(RunSlot::kModeWord, 1);
    }
    SendCommand(24);
    WaitForTrigger(dc);
    StartScanTick();
    AcPointLoop(dc);
    ClampLastPotential();
    const auto part = static_cast<std::size_t>(BufferPoints() / 3);
    const auto n = static_cast<std::size_t>(m_pointCount);
    MoveSeries(part, m_pointCount, n);
    MoveSeries(2 * part, m_pointCount, 2 * n);
    RepeatX(m_pointCount, 2);
    return 1;
}

bool CRunEngine::MeasureAcPoint(plat::DrawContext& dc, AcMeasurement& m)
{
    // Only the first value is awaited with ReadWaitLE32; the other three sums and the two extremes
    // are read straight after it. A false result can leave the measurement partly filled, so
    // callers must drop it.
    const float first = ReadWaitLE32(dc);
    if (ReadingCut()) {
        return false;
    }
    m.sums[0] = first;
    for (std::size_t k = 1; k < 4; ++k) {
        m.sums[k] = ReadPortWidth(4);
    }
    const float lo = ReadPortWidth(2);
    const float hi = ReadPortWidth(2);
    if (StreamBroken()) {
        return false;
    }
    const float full = m_word.F(RunSlot::kAdcFullScale);
    // The bounds are about 10 % and 90 % of the 16-bit range, roughly 0.8 of full scale either
    // side of the middle code 32768. They are tested on raw codes, before the offset is taken off.
    m.overRange = lo < 6553.0f || hi > 58983.0f;
    m.lo = (lo - 32768.0f) * full / 32768.0f - g_adcOffset[0];
    m.hi = (hi - 32768.0f) * full / 32768.0f - g_adcOffset[0];
    return true;
}

void CRunEngine::AcPointLoop(plat::DrawContext& dc)
{
    const std::int32_t periodMs = plat::SaturateToInt(m_pulsePeriod * 1000.0f);
    const float step = m_finalE < m_initE ? -m_incrE : m_incrE;
    const auto part = static_cast<std::size_t>(BufferPoints() / 3);
    const float samples = m_word.F(RunSlot::kSamplesPerPoint);
    const float full = m_word.F(RunSlot::kAdcFullScale);
    std::int32_t gain = 3 * m_word.I(RunSlot::kModeWord);
    bool wentDown = false;
    bool accepted = false;
    std::uint32_t due = 0;
    bool dueSet = false;
    plat::Clock& clock = plat::CurrentClock();
    const auto waitUntil = [&](std::uint32_t tick) {
        // The signed difference keeps the comparison right when the tick count wraps.
        while (static_cast<std::int32_t>(tick - clock.TickCount()) > 0) {
            clock.Sleep(1);
        }
    };
    m_pointCount = 0;
    // The loop ends one short of the count in word 175: a count of 100 gives at most 99 points.
    for (std::int32_t i = 0; i + 1 < m_word.I(175); ++i) {
        if (dueSet) {
            waitUntil(due);
        }
        // The time set here is awaited at the next pass, so pacing runs one period behind: with
        // 200 ms, index 3 waits until 400 ms after the start. A loop that is already late does not
        // wait.
        due = static_cast<std::uint32_t>(m_word.I(RunSlot::kScanStartTick)) + static_cast<std::uint32_t>(i * periodMs);
        dueSet = true;
        m_link.WriteByte(0);
        // True only at the first point, since a gain has been accepted by the second; the scan
        // clock then starts with that point.
        if (m_autoSens != 0 && !accepted) {
            StartScanTick();
        }
        AcMeasurement m;
        if (!MeasureAcPoint(dc, m)) {
            return;
        }
        // Repeats the measurement until the gain suits. Going up stops at 6 and going down at 0,
        // and after one step down no step up follows for the rest of the scan, so the gain cannot
        // swing to and fro.
        while (m_autoSens != 0) {
            std::int32_t change = 0;
            if (m.overRange && gain > 0) {
                change = -1;
                wentDown = true;
            } else if (!m.overRange && gain < 6 && std::fabs(m.hi - m.lo) <= 0.3f && IsSmallSignal(m.lo, m.hi) &&
                       !wentDown) {
                change = 1;
            }
            if (change == 0) {
                // A 1 accepts the reading; a 0 followed by the new gain index asks for another.
                m_link.WriteByte(1);
                accepted = true;
                m_word.SetF(RunSlot::kSensitivity1, SensIndexToAmpsPerVolt(gain));
                break;
            }
            gain += change;
            m_link.WriteByte(0);
            m_link.WriteByte(gain);
            const std::uint32_t changed = clock.TickCount();
            if (accepted) {
                // Each repeat after the first accepted point lengthens the run by a period.
                // SilenceLimitMs works from this duration, so it must grow along.
                m_word.SetF(RunSlot::kExpectedDuration, m_word.F(RunSlot::kExpectedDuration) + m_pulsePeriod);
            }
            // A full period passes at the new gain before its reading is fetched.
            waitUntil(changed + static_cast<std::uint32_t>(periodMs));
            if (!MeasureAcPoint(dc, m)) {
                return;
            }
        }
        std::array<float, 4> q{};
        for (std::size_t k = 0; k < 4; ++k) {
            // Sum over samples is the mean code. With a full scale of 10 V, a mean of 36045 lies
            // 3277 above the middle, which is 1.0 V and, halved, 0.5.
            q[k] = (m.sums[k] / samples - 32768.0f) * full / 32768.0f / 2.0f;
        }
        const float sens = m_word.F(RunSlot::kSensitivity1);
        // Each component is a difference of two means, so an offset common to both drops out and
        // none is subtracted. The sensitivity was read after the gain settled.
        const float inPhase = SignRule(-sens * (q[0] - q[1]));
        const float outPhase = SignRule(-sens * (q[2] - q[3]));
        // The length of the two components: 3 and 4 give 5. It is never negative, whatever
        // SignRule did to its parts.
        const float total = std::sqrt(inPhase * inPhase + outPhase * outPhase);
        const auto at = static_cast<std::size_t>(i);
        const float e = m_initE + step * static_cast<float>(i + 1);
        m_xData[at] = e;
        m_yData[at] = total;
        m_yData[part + at] = inPhase;
        m_yData[2 * part + at] = outPhase;
        JournalFloats({e, total, inPhase, outPhase});
        RescaleCurrentAxis(dc, total);
        if (m.overRange) {
            ShowLoopOverflow(dc, RunSlot::kOverflowSeen, 100, m_word.I(RunSlot::kStatusLine2),
                         plat::Format("Point %d Overflow!", i));
        }
        DrawStatusLine(dc, m_autoSens != 0
                               ? plat::Format("E = %+.3fV  i = %+.3eA  AutoSens = %4.0e     ", static_cast<double>(e),
                                              static_cast<double>(total), static_cast<double>(sens))
                               : plat::Format("E = %+.3fV  i = %+.3eA      ", static_cast<double>(e),
                                              static_cast<double>(total)));
        PlotFolded(dc, e, total);
        m_pointCount = i + 1;
        if (CheckStopPause() != 0) {
            return;
        }
        if (g_runRedrawRequest != 0) {
            RedrawLivePlot(dc);
        }
        // The abort test takes the highest reading of the point rather than the total current that
        // is plotted.
        if (CheckAbortLevel(m.hi * sens) != 0) {
            return;
        }
    }
}
