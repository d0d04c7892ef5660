// Chronoamperometry and chronocoulometry: the sample interval and point counts chosen from the
// step length, the acquisition mode chosen from the interval, and the one- and two-channel loops.

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/DocGlobals.h"
#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"
#include "setup/CalibrationGlobals.h"

namespace {

constexpr std::int32_t kStatusX = 100;
constexpr std::int32_t kChannel2X = 5100;
// Doubles as the rounding unit that PlanChrono hands to RoundSampleInterval for one channel, so
// short intervals become multiples of 10 µs.
constexpr float kMinInterval = 1e-5f;
// Two channels need two readings per interval, so 20 µs here still leaves 10 µs for each reading
// when SetTimeBaseMode receives half the interval.
constexpr float kMinIntervalDual = 2e-5f;
// Slightly under 40 µs, so an interval of 40 µs that carries float rounding still counts as the
// slower case.
constexpr float kVeryFastInterval = 3.9999e-05f;
constexpr std::int32_t kStepLimitUnbuffered = 65500;
// Added to the mode in word 178 for two channels: mode 3 becomes 23. ReadingBytesOfMode removes it
// again with a modulo, and AcquireCaDual compares against the shifted value.
constexpr std::int32_t kDualModeOffset = 20;
constexpr float kSummedModeStart = 0.0019999f;
// Equals 0xFFFF00, which a float holds exactly; split into words it gives 255 high and 65280 low.
constexpr std::int32_t kMaxSamples = 16776960;

// One band of the fastest sampling: interval from `low` (included) up to the next band.
struct FastBand {
    float low;
    std::int32_t code;
};
// Must stay in ascending order: SetTimeBaseMode walks the whole table and the last band reached
// wins. An interval of 40 µs passes the first four limits and ends with code 8. The limits sit
// just below round values to absorb float error.
constexpr FastBand kFastBands[] = {
    {9.99e-6f, 1}, {1.24999e-5f, 2}, {1.9999e-5f, 4}, {2.9999e-5f, 8}, {4.9999e-5f, 16}, {9.999e-5f, 32},
};
constexpr float kFastBandsEnd = 0.000249999f;
constexpr float kModeTwoStart = 0.00099999f;

// Narrows to single precision before the conversion, so a double loses digits beyond 24 bits here.
std::int32_t Trunc(double value)
{
    return plat::SaturateToInt(static_cast<float>(value));
}

}  // namespace

// Rounds up to one significant digit: scales x into 1 to 10, raises it to the next whole number
// and scales back. 0.00123 becomes 1.23 after three multiplications, then 2, then 0.002.
float CRunEngine::NiceCeiling(float x)
{
    // Zero, negative and infinite values would never leave the scaling loops, so they return
    // unchanged, as does NaN.
    if (!(x > 0.0f) || !std::isfinite(x)) {
        return x;
    }
    int divisions = 0;
    int multiplications = 0;
    while (x > 10.0001f) {
        x /= 10.0f;
        ++divisions;
    }
    while (x < 0.999999f) {
        x *= 10.0f;
        ++multiplications;
    }
    // Strict comparisons leave whole numbers alone, and a value raised to low + 1 fails the next
    // pass's test, so x is raised at most once.
    for (int k = 1; k <= 9; ++k) {
        const auto low = static_cast<float>(k);
        if (x > low && x < low + 1.0f) {
            x = low + 1.0f;
        }
    }
    for (int k = 0; k < divisions; ++k) {
        x *= 10.0f;
    }
    for (int k = 0; k < multiplications; ++k) {
        x /= 10.0f;
    }
    return x;
}

// Intervals from 10 ms up pass unchanged. Shorter ones go up to a multiple of 0.1 ms, or of
// fineUnit below 1 ms: 1.23 ms is 12.3 units of 0.1 ms and becomes 1.3 ms.
float CRunEngine::RoundSampleInterval(float si, float fineUnit)
{
    if (si >= 0.01f) {
        return si;
    }
    const float unit = si < 0.001f ? fineUnit : 1e-4f;
    const float q = si / unit;
    std::int32_t n = Trunc(q + 1e-6f);
    // An excess of up to a thousandth of a unit is taken as float noise. Anything larger rounds
    // up, because a shorter interval would need more points than PlanChrono has just allowed for.
    if (q - static_cast<float>(n) > 0.001f) {
        ++n;
    }
    return static_cast<float>(n) * unit;
}

// Stores the acquisition mode in word 178 and the samples per reading in words 172 (low) and 173
// (high). Slow intervals subtract a fixed time and divide the rest by the loop constant to get the
// sample count; the faster modes keep one sample. PlanChrono passes the time between readings,
// which for two channels is half the point interval.
void CRunEngine::SetTimeBaseMode(float interval, std::int32_t modeOffset)
{
    m_word.SetI(172, 1);
    m_word.SetI(173, 0);
    const float limit = m_word.F(RunSlot::kSpeedLimits + 2);
    std::int32_t mode = 0;
    if (interval >= kSummedModeStart) {
        const float period = m_word.F(RunSlot::kLoopConstant);
        float q = (interval - 0.0018f) / period;
        // Mode 3 takes counts up to 255, mode 4 up to 65535, and mode 5 needs both words. Each
        // step up subtracts a longer fixed time, so the count is worked out again.
        if (q <= 255.0f) {
            mode = 3;
            m_word.SetI(172, Trunc(q));
        } else {
            mode = 4;
            q = (interval - 0.0024f) / period;
            if (q > 65535.0f) {
                mode = 5;
                q = std::min((interval - 0.003f) / period, static_cast<float>(kMaxSamples));
            }
            // A negative quotient counts as zero before the split. 70000 samples become 1 in the
            // high word and 4464 in the low word.
            const auto samples = static_cast<std::uint32_t>(std::max(0, Trunc(q)));
            m_word.SetI(173, static_cast<std::int32_t>(samples >> 16));
            m_word.SetI(172, static_cast<std::int32_t>(samples & 0xFFFFu));
        }
    } else if (g_comFast != 0 && interval >= limit) {
        // On the fast link the switch to mode 2 comes from the stored speed limit instead of the
        // constants used below.
        mode = 2;
        m_word.SetI(183, 1);
    } else if (interval >= kModeTwoStart && g_comFast == 0) {
        mode = 2;
    } else if (interval >= kFastBandsEnd && g_comFast == 0) {
        mode = 1;
    } else {
        // The fastest bands; on the fast link the gap up to [85] keeps the last band's code.
        for (const FastBand& band : kFastBands) {
            if (interval >= band.low) {
                m_word.SetI(182, band.code);
            }
        }
    }
    m_word.SetI(178, mode + modeOffset);
    // Joins both words again as a float; the acquisition loops pass it to ReadingVolts with each
    // sum.
    m_word.SetF(RunSlot::kSamplesPerPoint,
                static_cast<float>(m_word.I(173)) * 65536.0f + static_cast<float>(m_word.I(172)));
}

// Settles the sample interval and point counts, and has to run before the axes, the step timer and
// the loops, which read its results. The interval is first shortened to give enough points, then
// lengthened to fit the limits, then rounded. It overwrites m_pulseWidth and may lower m_segments.
void CRunEngine::PlanChrono(bool twoChannels)
{
    const float pw = m_pulseWidth;
    const float minimum = twoChannels ? kMinIntervalDual : kMinInterval;
    float si = std::max(m_sampleInterval, minimum);
    // Runs of one or two steps get at least 100 points per step where the minimum interval allows:
    // a 1 s step at 0.05 s has 20 points, so the interval drops to 0.01 s. Longer runs settle for
    // 5.
    if (m_segments <= 2.01f && pw / si < 100.0f) {
        si = pw / 100.0f;
    }
    if (pw / si < 5.0f) {
        si = pw / 5.0f;
    }
    // A step too short for the converter still gets the shortest interval, never a zero one.
    si = std::max(si, minimum);

    const float bufferLimit = m_word.F(RunSlot::kSpeedLimits + 2);
    const float tested = twoChannels ? si / 2.0f : si;
    std::int32_t perStep = kStepLimitUnbuffered;
    if (tested < bufferLimit) {
        const std::int32_t full = twoChannels ? m_instrumentBufferPoints / 2 : m_instrumentBufferPoints;
        // Below 40 µs the step may fill half of the usual buffer share, less 200 points.
        const std::int32_t quick =
            twoChannels ? m_instrumentBufferPoints / 4 - 200 : m_instrumentBufferPoints / 2 - 200;
        perStep = si < kVeryFastInterval ? quick : full;
    } else {
        m_dataLength = g_maxPoints;
    }
    if (pw / si > static_cast<float>(perStep)) {
        // With the 65500 limit, a 10 s step at 0.1 ms would need 100000 points; 10 / 65500 rounds
        // up to 0.2 ms, giving 50000. The max keeps this step from shortening the interval.
        si = std::max(si, NiceCeiling(pw / static_cast<float>(perStep)));
    }
    // Two channels share the Y array, so each gets half of the points.
    const std::int32_t capacity = twoChannels ? BufferPoints() / 2 : BufferPoints();
    float segments = m_segments;
    if (pw * segments / si > static_cast<float>(capacity)) {
        si = std::max(si, NiceCeiling(pw * segments / static_cast<float>(std::max(capacity, 1))));
    }
    si = RoundSampleInterval(si, minimum);
    m_sampleIntervalUsed = si;

    // The small addition keeps a quotient such as 99.9999 from losing a point. The minimum of one
    // also protects the division by points below.
    const std::int32_t points = std::max(1, Trunc(pw / si + 0.001f));
    // The step becomes a whole number of intervals: 10 ms at 0.3 ms gives 33 points and a step of
    // 9.9 ms.
    m_pulseWidth = static_cast<float>(points) * si;
    m_word.SetI(176, points);
    if (static_cast<double>(points) * segments > capacity) {
        // Integer division keeps whole steps: with room for 10000 points and 4000 per step, 2
        // steps remain.
        segments = static_cast<float>(capacity / points);
        m_segments = segments;
    }
    m_word.SetI(175, Trunc(segments + 0.001f) * points);
    SetTimeBaseMode(twoChannels ? si / 2.0f : si, twoChannels ? kDualModeOffset : 0);
}

float CRunEngine::ReadSumOfMode(plat::DrawContext& dc)
{
    return ReadWaitWidth(dc, static_cast<std::int32_t>(ReadingBytesOfMode()));
}

// Modes 0 to 2 give two bytes per reading, and modes 3 to 5 as many bytes as their number. The
// two-channel offset is removed first, so 23 gives 3.
std::size_t CRunEngine::ReadingBytesOfMode() const
{
    const std::int32_t mode = m_word.I(178) % kDualModeOffset;
    return mode <= 2 ? 2 : static_cast<std::size_t>(mode);
}

void CRunEngine::SetUpChannelPanes(plat::DrawContext& dc, float xMin, float xMax)
{
    // These techniques have no automatic sensitivity: the panes start at the chosen ranges.
    const std::int32_t autoSens = std::exchange(m_autoSens, 0);
    SetUpDualLiveAxes(dc, xMin, xMax);
    // Puts the user's setting back once the axes are set up, otherwise it would stay switched off
    // after the run.
    m_autoSens = autoSens;
}

// The X value must already be stored. Selecting a pane loads that channel's saved ranges, so it
// has to come before the rescale and the plot of the same channel.
void CRunEngine::PlotChannels(plat::DrawContext& dc, std::int32_t index, float current1, float current2)
{
    m_pointIndex = index;
    SelectChannel1Pane(dc);
    RescaleCurrentAxis(dc, current1);
    PlotChannelPoint(dc, 0, m_xData[static_cast<std::size_t>(index)], current1);
    SelectChannel2Pane(dc);
    RescaleCurrent2Axis(dc, current2);
    PlotChannelPoint(dc, 1, m_xData[static_cast<std::size_t>(index)], current2);
}

// Brings the cell to the start of the run and returns false if preconditioning or quiet time is
// broken off or the link has failed. It reads m_sampleIntervalUsed, so PlanChrono must come first.
bool CRunEngine::ChronoPreRun(plat::DrawContext& dc)
{
    DispenseDrops();
    if (m_precondOn != 0 && (m_precondT[0] > 0.0f || m_precondT[1] > 0.0f || m_precondT[2] > 0.0f)) {
        CellOn();
        if (Precondition(dc) != 0) {
            return false;
        }
        CellOff();
    }
    CellOn();
    if (QuietTime(dc) != 0 || m_word.I(RunSlot::kLinkOk) == 0 || m_linkLost != 0) {
        return false;
    }
    if (m_rdeDuringRun != 0) {
        RotatorOn();
    } else {
        RotatorOff();
    }
    SetStepTimer(m_sampleIntervalUsed);
    SendCommand(16);
    WaitForTrigger(dc);
    StartScanTick();
    // The loops add to this slot, so it must start at zero for each run.
    m_word.SetF(RunSlot::kCharge, 0.0f);
    return true;
}

// Plans, prepares and then reads one point per interval, storing it before drawing so that redraws
// can replay it. It returns 1 on all paths, including a failed pre-run.
std::int32_t CRunEngine::AcquireCaCc(plat::DrawContext& dc)
{
    PlanChrono(false);
    DrawAxes(dc);
    if (!ChronoPreRun(dc)) {
        return 1;
    }
    const float si = m_sampleIntervalUsed;
    // Stop and pause are polled from mode 3 up, that is from intervals of about 2 ms; faster runs
    // skip the check.
    const bool polled = m_word.I(178) >= 3;
    const std::int32_t total = std::min(m_word.I(175), BufferPoints());
    for (std::int32_t n = 0; n < total; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Time is computed from the index rather than summed, so rounding errors do not build up.
        // The first point lies one interval after the start.
        m_xData[i] = static_cast<float>((static_cast<double>(n) + 1.0) * si);
        const float sum = ReadSumOfMode(dc);
        // Leaves before the point is stored, so m_pointCount covers complete points.
        if (m_word.I(RunSlot::kResyncNeeded) != 0) {
            break;
        }
        const float v = ReadingVolts(sum, m_word.F(RunSlot::kSamplesPerPoint), 0);
        if (std::fabs(v) > m_word.F(RunSlot::kOverflowLevel)) {
            ShowLoopOverflow(dc, RunSlot::kOverflowSeen, kStatusX, m_word.I(RunSlot::kStatusLine2), "Overflow!");
        }
        const float current = -v * m_word.F(RunSlot::kSensitivity1);
        // Charge is a running sum of current times interval: 1 µA over 1 ms adds 1e-9 C.
        m_word.SetF(RunSlot::kCharge, m_word.F(RunSlot::kCharge) + current * si);
        if (m_technique == 5) {
            m_yData[i] = m_word.F(RunSlot::kCharge);
            DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1),
                       plat::Format("t = %+.3fs  Q = %+.3eC ", static_cast<double>(m_xData[i]),
                                    static_cast<double>(m_yData[i])));
        } else {
            m_yData[i] = m_cathodicPositive == 0 ? -current : current;
            DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1),
                       plat::Format("t = %+.6fs  i = %+.3eA ", static_cast<double>(m_xData[i]),
                                    static_cast<double>(m_yData[i])));
        }
        WriteJournalWord(m_xData[i]);
        WriteJournalWord(m_yData[i]);
        // A rescale replays the points counted so far, which do not yet include this one;
        // PlotFolded then adds it.
        RescaleCurrentAxis(dc, m_yData[i]);
        PlotFolded(dc, m_xData[i], m_yData[i]);
        m_pointCount = n + 1;
        if (polled && CheckStopPause() != 0) {
            break;
        }
        if (g_runRedrawRequest != 0) {
            RedrawLivePlot(dc);
        }
        if (CheckAbortLevel(m_yData[i]) != 0) {
            break;
        }
    }
    // Takes the points per step from word 176, not the number of steps.
    m_segmentCount = m_word.I(176);
    return 1;
}

// Two-channel counterpart of AcquireCaCc: each point takes two readings, channel 1 first, and the
// pair is stored only when both have arrived.
std::int32_t CRunEngine::AcquireCaDual(plat::DrawContext& dc)
{
    PlanChrono(true);
    // Uses the step width and count as PlanChrono left them, so the time axis matches the points
    // really taken.
    SetUpChannelPanes(dc, 0.0f, m_pulseWidth * m_segments);
    if (!ChronoPreRun(dc)) {
        return 1;
    }
    const float si = m_sampleIntervalUsed;
    const bool polled = m_word.I(178) >= 23;
    // Channel 2 waits in the upper half of Y until the run ends.
    const auto half = static_cast<std::int32_t>(m_yData.size() / 2);
    // The limit of half the array keeps channel 1 from running into channel 2's values.
    const std::int32_t total = std::min(m_word.I(175), std::min(half, BufferPoints()));
    for (std::int32_t n = 0; n < total; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const auto second = static_cast<std::size_t>(half + n);
        m_xData[i] = static_cast<float>((static_cast<double>(n) + 1.0) * si);
        const float a = ReadSumOfMode(dc);
        if (m_word.I(RunSlot::kResyncNeeded) != 0) {
            break;
        }
        const float b = ReadSumOfMode(dc);
        if (m_word.I(RunSlot::kResyncNeeded) != 0) {
            break;
        }
        const float v = ReadingVolts(a, m_word.F(RunSlot::kSamplesPerPoint), 0);
        const float w = ReadingVolts(b, m_word.F(RunSlot::kSamplesPerPoint), 1);
        // PlotChannels left channel 2's pane selected, so the whole area must return before status
        // text is drawn.
        RestoreWholeArea(dc);
        const float level = m_word.F(RunSlot::kOverflowLevel);
        if (std::fabs(v) > level) {
            ShowLoopOverflow(dc, RunSlot::kOverflowSeen, kStatusX, m_word.I(RunSlot::kStatusLine2), "Overflow!");
        }
        if (std::fabs(w) > level) {
            ShowLoopOverflow(dc, RunSlot::kOverflowSeen, kChannel2X, m_word.I(RunSlot::kStatusLine2), "Overflow!");
        }
        const float sign = m_cathodicPositive == 0 ? -1.0f : 1.0f;
        // The two channels enter with opposite signs: channel 1's voltage is negated, channel 2's
        // is not, before the common sign is applied.
        m_yData[i] = sign * -v * m_word.F(RunSlot::kSensitivity1);
        m_yData[second] = sign * w * m_word.F(RunSlot::kSensitivity2);
        // Charge is summed for channel 1 alone.
        m_word.SetF(RunSlot::kCharge, m_word.F(RunSlot::kCharge) + m_yData[i] * si);
        const char* format = si < 0.001f ? "t = %+.3es  i1 = %+.3eA  i2 = %+.3eA  "
                                         : "t = %+.2fs  i1 = %+.3eA  i2 = %+.3eA  ";
        DrawStatus(dc, kStatusX, m_word.I(RunSlot::kStatusLine1),
                   plat::Format(format, static_cast<double>(m_xData[i]), static_cast<double>(m_yData[i]),
                                static_cast<double>(m_yData[second])));
        WriteJournalWord(m_xData[i]);
        WriteJournalWord(m_yData[i]);
        WriteJournalWord(m_yData[second]);
        PlotChannels(dc, n, m_yData[i], m_yData[second]);
        m_pointCount = n + 1;
        if (polled && CheckStopPause() != 0) {
            break;
        }
        if (g_runRedrawRequest != 0) {
            RedrawLivePlot(dc);
        }
        if (CheckAbortLevel(m_yData[i]) != 0 || CheckAbortLevel(m_yData[second]) != 0) {
            break;
        }
    }
    // Runs after an early break too, closing the gap between the channels when fewer points than
    // planned were taken.
    MoveChannel2BehindChannel1();
    m_segmentCount = m_word.I(176);
    return 1;
}
