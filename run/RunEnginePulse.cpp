// Pulse voltammetries: differential and normal pulse (command 19), differential normal pulse
// (command 72), each with one or two current channels, and the loop of the pulse-only model class.
// The instrument makes the pulses; the computer chooses the counts and timers, generates the
// potential axis and forms each point's current from the sums the instrument sends.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>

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
constexpr std::int32_t kDnpvOverflowX = 8500;
// This is 0xFFFF00. Split in PlanPulse it gives a high part of 255 and a low part of 65280, so the
// high part always fits in one byte.
constexpr std::int32_t kMaxSamples = 16776960;
// PlanPulse adds this to the byte width in word 178 for two-channel runs, and ReadPulsePoints
// takes it off again with a remainder. That works because the widths are 3 to 5: 23 % 20 gives 3.
constexpr std::int32_t kDualWidthOffset = 20;
constexpr float kPulseOnlyVoltsPerLsb = 5.0f / 65536.0f;
constexpr float kPulseOnlyAmpsPerVolt = 1e-5f;
// The converter of the pulse-only model, told apart from channels 0 and 1.
constexpr std::size_t kPulseOnlyChannel = 3;

// How the sums of one point are read and shown, one row per loop.
struct PulseLayout {
    CRunEngine::PulseForm form;
    bool dual;
    // Number of sums read for one point. It must not exceed 4, the size of the array that
    // ReadPulsePoints fills.
    int sums;
    // The format has to match the arguments given in ReadPulsePoints: potential and one current
    // for a single channel, potential and two currents for a dual row.
    const char* status;
};

constexpr PulseLayout kLayouts[] = {
    {CRunEngine::PulseForm::Dpv, false, 2, "E = %+.3fV  i = %+.3eA "},
    {CRunEngine::PulseForm::Npv, false, 1, "E = %+.3fV  i = %+.3eA "},
    {CRunEngine::PulseForm::Dnpv, false, 2, "E = %+.3fV  i = %+.3eA  "},
    {CRunEngine::PulseForm::PulseOnly, false, 2, "E = %+.3fV  i = %+.3eA "},
    {CRunEngine::PulseForm::Dpv, true, 4, "E = %+.3fV  i1 = %+.3eA  i2 = %+.3eA  "},
    {CRunEngine::PulseForm::Npv, true, 2, "E = %+.3fV  i1 = %+.3eA  i2 = %+.3eA  "},
    {CRunEngine::PulseForm::Dnpv, true, 4, "E = %+.3fV  i1 = %+.3eA  i2 = %+.3eA  "},
};

// Finds the row for a form and channel count. A pair without a row, such as PulseOnly with two
// channels, falls back to the first row; the callers here do not ask for it.
const PulseLayout& Layout(CRunEngine::PulseForm form, bool dual)
{
    for (const PulseLayout& layout : kLayouts) {
        if (layout.form == form && layout.dual == dual) {
            return layout;
        }
    }
    return kLayouts[0];
}

// True if at least one voltage lies outside the level in either direction. A voltage exactly at
// the level does not count as an overflow.
bool Beyond(float level, std::initializer_list<float> volts)
{
    return std::any_of(volts.begin(), volts.end(), [level](float v) { return std::fabs(v) > level; });
}

}  // namespace

// Fixes the number of points, the signed step, the samples per point and the byte width of a sum.
// It must run before the code setters, because they read m_sampleIntervalUsed, which is set here.
void CRunEngine::PlanPulse(bool twoChannels)
{
    const float span = std::fabs(m_finalE - m_initE);
    // A zero step has no points to scan rather than an endless count.
    std::int32_t points = 0;
    if (m_incrE != 0.0f && std::isfinite(m_incrE)) {
        // The 0.001 makes up for float rounding before the fraction is cut: a quotient of 124.9999
        // still gives 125 points.
        points = plat::SaturateToInt(std::fabs(span / m_incrE) + 0.001f);
    }
    // In a dual run channel 2 is stored from the middle of m_yData on, so more points than half
    // its size would run past the end.
    const auto half = static_cast<std::int32_t>(m_yData.size() / 2);
    const std::int32_t capacity = twoChannels ? std::min(half, BufferPoints()) : BufferPoints();
    m_word.SetI(175, std::clamp(points, 0, capacity));
    // The step takes its sign from the scan direction. From 0.5 V to 0 V with an increment of
    // 0.004 V it becomes -0.004 V.
    m_sampleIntervalUsed = m_finalE < m_initE ? -m_incrE : m_incrE;

    // With two channels the sampling time is shared, so each channel gets half of it.
    const float width = twoChannels ? m_sampleWidth / 2.0f : m_sampleWidth;
    const float n = width / m_word.F(RunSlot::kLoopConstant);
    // The width must hold the largest possible sum of 16-bit readings: 255 of them stay below 2^24
    // and need 3 bytes, 65535 stay below 2^32 and need 4, and larger counts take 5.
    std::int32_t bytes = 3;
    if (n <= 255.0f) {
        m_word.SetI(172, std::max(0, plat::SaturateToInt(n)));
        m_word.SetI(173, 0);
    } else {
        bytes = n > 65535.0f ? 5 : 4;
        // The count is capped and then split into two words. For example, 70000 samples give 1 in
        // word 173 and 4464 in word 172.
        const auto samples = static_cast<std::uint32_t>(plat::SaturateToInt(std::min(n, static_cast<float>(kMaxSamples))));
        m_word.SetI(173, static_cast<std::int32_t>(samples >> 16));
        m_word.SetI(172, static_cast<std::int32_t>(samples & 0xFFFFu));
    }
    m_word.SetI(178, bytes + (twoChannels ? kDualWidthOffset : 0));
    // Rebuilt from the two words and not taken from n, since sums are divided by this count and it
    // must be the whole number planned: 300.7 becomes 300.
    m_word.SetF(RunSlot::kSamplesPerPoint,
                static_cast<float>(m_word.I(173)) * 65536.0f + static_cast<float>(m_word.I(172)));
}

// SetStepTimer leaves its result in three shared words that the next call replaces, so they are
// copied at once into one slot of each table. The tables start 12 words apart, so an interval of
// 12 or more would run into the next one.
void CRunEngine::SetIntervalTimer(std::size_t interval, float period)
{
    SetStepTimer(period);
    m_word.SetI(190 + interval, m_word.I(RunSlot::kTimerReload));
    m_word.SetI(202 + interval, m_word.I(RunSlot::kTimerMode));
    m_word.SetI(214 + interval, m_word.I(RunSlot::kTimerDivider));
}

// Sets the potential steps and the two timers for command 19. Technique 7 uses one increment for
// both pairs of words; otherwise the pulse step and the return step differ and SetIncrement is
// called twice.
void CRunEngine::SetDpvNpvCodes()
{
    const bool up = m_sampleIntervalUsed > 0.0f;
    if (m_technique == 7) {
        SetIncrement(m_sampleIntervalUsed);
        m_word.SetI(RunSlot::kCodeHigh, m_word.I(RunSlot::kIncrementLow));
        m_word.SetI(RunSlot::kCodeLow, m_word.I(RunSlot::kIncrementHigh));
        m_word.SetI(179, 1);
        m_word.SetI(RunSlot::kE1Code, PotentialCode(m_initE));
    } else {
        SetIncrement(up ? m_amplitude : -m_amplitude);
        // The pulse step has to be copied out here, before the second SetIncrement call replaces
        // the increment words.
        m_word.SetI(RunSlot::kCodeHigh, m_word.I(RunSlot::kIncrementLow));
        m_word.SetI(RunSlot::kCodeLow, m_word.I(RunSlot::kIncrementHigh));
        // The return step undoes the pulse except for one increment. Upwards with an amplitude of
        // 0.05 V and an increment of 0.004 V, +0.05 V is followed by -0.046 V, a net +0.004 V per
        // period; downwards both signs turn round.
        SetIncrement(up ? m_incrE - m_amplitude : m_amplitude - m_incrE);
        m_word.SetI(179, 0);
        // The base starts one step past the initial potential, which agrees with the n + 1 in the
        // axis that ReadPulsePoints generates.
        m_word.SetI(RunSlot::kE1Code, PotentialCode(m_initE + m_sampleIntervalUsed));
    }
    // Rest and pulse add up to one period, so the pulse width has to be shorter than the period.
    SetIntervalTimer(0, m_pulsePeriod - m_pulseWidth);
    SetIntervalTimer(1, m_pulseWidth);
}

// Sets the codes and four timers for command 72. The four lengths add up to the pulse period when
// the last one, the sampling time, is counted twice, because it has been taken off both pulse
// widths.
void CRunEngine::SetDnpvCodes()
{
    const std::int32_t base = PotentialCode(m_initE);
    m_word.SetI(RunSlot::kCodeHigh, base);
    m_word.SetI(RunSlot::kCodeLow, base);
    m_word.SetI(128, PotentialCode(m_initE < m_finalE ? m_initE + m_amplitude : m_initE - m_amplitude));
    SetIncrement(m_sampleIntervalUsed);
    m_word.SetI(179, m_setupWordA != 0 ? 1 : 0);
    SetIntervalTimer(0, m_pulsePeriod - m_pulseWidth - m_pulseWidth2);
    SetIntervalTimer(1, m_pulseWidth - m_sampleWidth);
    SetIntervalTimer(2, m_pulseWidth2 - m_sampleWidth);
    SetIntervalTimer(3, m_sampleWidth);
}

// Draws the axes or panes, runs the steps before the scan and starts it. False means that the
// command was not sent, so the callers then read no points. The callers finish the counts, codes
// and timers before calling it.
bool CRunEngine::StartPulseScan(plat::DrawContext& dc, std::uint32_t command, bool twoChannels)
{
    if (twoChannels) {
        SetUpChannelPanes(dc, m_lowE, m_highE);
    } else {
        DrawAxes(dc);
    }
    if (!PreRunSteps(dc, PreRunKind::StagesWithDeposit)) {
        return false;
    }
    SendCommand(command);
    WaitForTrigger(dc);
    StartScanTick();
    return true;
}

// Plans, starts and reads the one-channel scan. The result is 1 even if the scan did not start;
// the callers of the loops ignore it, and Run judges success by m_pointCount.
std::int32_t CRunEngine::AcquireDpvNpv(plat::DrawContext& dc)
{
    PlanPulse(false);
    SetDpvNpvCodes();
    if (StartPulseScan(dc, 19, false)) {
        ReadPulsePoints(dc, m_technique == 7 ? PulseForm::Npv : PulseForm::Dpv, false);
        ClampLastPotential();
    }
    return 1;
}

std::int32_t CRunEngine::AcquireDpvNpvDual(plat::DrawContext& dc)
{
    PlanPulse(true);
    SetDpvNpvCodes();
    m_word.SetI(182, m_e2Scan != 0 ? 1 : 0);
    if (StartPulseScan(dc, 19, true)) {
        ReadPulsePoints(dc, m_technique == 7 ? PulseForm::Npv : PulseForm::Dpv, true);
        ClampLastPotential();
        // Until now channel 2 sits at the middle of m_yData however many points were taken, so
        // this step is also needed after a scan that was stopped early.
        MoveChannel2BehindChannel1();
    }
    return 1;
}

std::int32_t CRunEngine::AcquireDnpv(plat::DrawContext& dc)
{
    PlanPulse(false);
    SetDnpvCodes();
    if (StartPulseScan(dc, 72, false)) {
        // The stop is called only after all planned points have been read. A cut reading, a user
        // stop or an abort level makes ReadPulsePoints return false and skips it.
        if (ReadPulsePoints(dc, PulseForm::Dnpv, false)) {
            StopInstrumentAtRunEnd();
        }
        ClampLastPotential();
    }
    return 1;
}

std::int32_t CRunEngine::AcquireDnpvDual(plat::DrawContext& dc)
{
    PlanPulse(true);
    SetDnpvCodes();
    m_word.SetI(182, m_e2Scan != 0 ? 1 : 0);
    if (StartPulseScan(dc, 72, true)) {
        if (ReadPulsePoints(dc, PulseForm::Dnpv, true)) {
            StopInstrumentAtRunEnd();
        }
        ClampLastPotential();
        MoveChannel2BehindChannel1();
    }
    return 1;
}

// Runs the differential pulse pattern whatever the technique. RunPulseOnlyModel bypasses
// SetUpAndAcquire, so the converter scales and the sensitivity that the conversion needs are set
// here.
std::int32_t CRunEngine::AcquirePulseOnlyModel(plat::DrawContext& dc)
{
    m_word.SetF(RunSlot::kDacVoltsPerLsb, kPulseOnlyVoltsPerLsb);
    m_word.SetF(RunSlot::kAdcFullScale, 2.5f);
    m_word.SetF(RunSlot::kSensitivity1, kPulseOnlyAmpsPerVolt);
    SetE1Unipolar(m_initE);
    PlanPulse(false);
    const bool up = m_sampleIntervalUsed > 0.0f;
    SetIncrementUnipolar(up ? m_amplitude : -m_amplitude);
    m_word.SetI(RunSlot::kCodeHigh, m_word.I(RunSlot::kIncrementLow));
    m_word.SetI(RunSlot::kCodeLow, m_word.I(RunSlot::kIncrementHigh));
    // As in SetDpvNpvCodes, the first increment is already copied, so this call may replace it
    // with the return step.
    SetIncrementUnipolar(up ? m_incrE - m_amplitude : m_amplitude - m_incrE);
    SetIntervalTimer(0, m_pulsePeriod - m_pulseWidth);
    SetIntervalTimer(1, m_pulseWidth);
    DrawAxes(dc);
    if (QuietTime(dc) != 0 || m_word.I(RunSlot::kLinkOk) == 0 || m_linkLost != 0) {
        return 1;
    }
    SendCommand(19);
    WaitForTrigger(dc);
    StartScanTick();
    ReadPulsePoints(dc, PulseForm::PulseOnly, false);
    ClampLastPotential();
    return 1;
}

// Turns a sum into volts by way of the mean reading. For the pulse-only converter 32768 is zero: a
// mean of 49152 gives 16384 * 2.5 / 65536 = 0.625 V before the division by the gain.
float CRunEngine::PulseSumVolts(float sum, std::size_t channel, bool withOffset) const
{
    if (channel == kPulseOnlyChannel) {
        const float samples = m_word.F(RunSlot::kSamplesPerPoint);
        return (sum / samples - 32768.0f) * 2.5f / 65536.0f / g_calibGain[0];
    }
    // The normal pulse forms ask for the offset because they use single readings. In a difference
    // of two readings of one channel a constant offset cancels out.
    const float offset = withOffset ? g_adcOffset.at(channel) : 0.0f;
    // Channel 1 is converted with a negated gain, which is why CombinePulseSums gives its currents
    // the opposite order or sign.
    return VoltsFromSum(sum, m_word.F(RunSlot::kSamplesPerPoint), offset, channel == 0 ? g_calibGain[0] : -g_calibGain[1]);
}

// Reads, converts, stores and draws one point after another. It returns true only when the planned
// count was reached; a count of zero also gives true, with nothing read.
bool CRunEngine::ReadPulsePoints(plat::DrawContext& dc, PulseForm form, bool dual)
{
    const PulseLayout& layout = Layout(form, dual);
    const std::int32_t bytes = m_word.I(178) % kDualWidthOffset;
    const auto half = m_yData.size() / 2;
    const std::int32_t total = m_word.I(175);
    if (form == PulseForm::Dnpv) {
        // The program ends this scan itself once it has its points.
        ArmRunEndStop(total, static_cast<std::size_t>(layout.sums) * static_cast<std::size_t>(std::max(bytes, 0)));
    }
    for (std::int32_t n = 0; n < total; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Each potential is formed from the start and not from the previous point, so rounding
        // errors do not add up over a long scan.
        m_xData[i] = static_cast<float>(m_initE + static_cast<double>(m_sampleIntervalUsed) * (n + 1.0));
        std::array<float, 4> sums{};
        for (int k = 0; k < layout.sums; ++k) {
            sums[static_cast<std::size_t>(k)] = ReadWaitWidth(dc, bytes);
            // A cut within a point drops that point as a whole: m_pointCount has not been raised
            // yet and still covers complete points only.
            if (ReadingCut()) {
                return false;
            }
        }
        const PulsePoint point = CombinePulseSums(form, dual, sums);
        if (dual) {
            RestoreWholeArea(dc);
        }
        const auto showOverflows = [&] {
            // The single-channel forms leave overflow2 at its default and DPV and NPV set only the
            // seen mark of overflow1. The line field is a slot index, so the height is looked up
            // here.
            for (const PulseOverflow* note : {&point.overflow1, &point.overflow2}) {
                if (note->seen) {
                    ShowLoopOverflow(dc, note->flag, note->x, m_word.I(note->line), note->text);
                }
            }
        };
        // One-channel DNPV draws its overflow on the status line after the journal and the rescale,
        // so that a replot of the axes does not wipe it.
        const bool overflowLast = form == PulseForm::Dnpv && !dual;
        if (!overflowLast) {
            showOverflows();
        }
        // The sign rule is applied once, before storing, so that the data, journal, status line,
        // plot and abort check work with the same value.
        const float current1 = SignRule(point.current1);
        const float current2 = SignRule(point.current2);
        m_yData[i] = current1;
        const double e = m_xData[i];
        if (dual) {
            m_yData[half + i] = current2;
            JournalFloats({m_xData[i], current1, current2});
            DrawStatusLine(dc, plat::Format(layout.status, e, static_cast<double>(current1),
                                            static_cast<double>(current2)));
            PlotChannels(dc, n, current1, current2);
        } else {
            JournalFloats({m_xData[i], current1});
            RescaleCurrentAxis(dc, current1);
            if (overflowLast) {
                showOverflows();
            }
            DrawStatusLine(dc, plat::Format(layout.status, e, static_cast<double>(current1)));
            PlotFolded(dc, m_xData[i], current1);
        }
        // Raised only after the point is stored and drawn, so that a stop or a redraw from here on
        // counts it.
        m_pointCount = n + 1;
        if (CheckStopPause() != 0) {
            return false;
        }
        if (g_runRedrawRequest != 0) {
            RedrawLivePlot(dc);
        }
        // The point that crosses the abort level is kept, since it has already been counted.
        if (CheckAbortLevel(current1) != 0 || (dual && CheckAbortLevel(current2) != 0)) {
            return false;
        }
    }
    return true;
}

// Turns the sums of one point into currents and overflow notes. The order in which the sums arrive
// differs between the forms, so each case assigns them to the channels itself.
CRunEngine::PulsePoint CRunEngine::CombinePulseSums(PulseForm form, bool dual, const std::array<float, 4>& s) const
{
    const float level = m_word.F(RunSlot::kOverflowLevel);
    const float sens1 = m_word.F(RunSlot::kSensitivity1);
    const float sens2 = m_word.F(RunSlot::kSensitivity2);
    const float amplitudeSign = m_amplitude < 0.0f ? -1.0f : 1.0f;
    PulsePoint point;
    if (!dual) {
        switch (form) {
        case PulseForm::Dpv:
        case PulseForm::PulseOnly: {
            const std::size_t channel = form == PulseForm::PulseOnly ? kPulseOnlyChannel : 0;
            const float u1 = PulseSumVolts(s[0], channel, false);
            const float u2 = PulseSumVolts(s[1], channel, false);
            point.overflow1.seen = Beyond(level, {u1, u2});
            // The pulse-only model takes the difference the other way round. For DPV with u1 =
            // 0.10 V, u2 = 0.15 V, a positive amplitude and 1e-5 A/V the current is 5e-7 A; a
            // negative amplitude turns the sign.
            point.current1 = amplitudeSign * (form == PulseForm::Dpv ? u2 - u1 : u1 - u2) * sens1;
            break;
        }
        case PulseForm::Npv: {
            const float u1 = PulseSumVolts(s[0], 0, true);
            point.overflow1.seen = Beyond(level, {u1});
            point.current1 = -u1 * sens1;
            break;
        }
        case PulseForm::Dnpv: {
            const float u1 = PulseSumVolts(s[0], 0, false);
            const float u2 = PulseSumVolts(s[1], 0, false);
            point.overflow1 = {Beyond(level, {u1, u2}), "Overflow!", kDnpvOverflowX, RunSlot::kStatusLine1,
                               RunSlot::kOverflowSeen};
            point.current1 = (u1 - u2) * sens1;
            break;
        }
        }
        return point;
    }
    const std::size_t flag2 = RunSlot::kOverflowSeen + 1;
    switch (form) {
    case PulseForm::Npv: {
        // In the dual forms the sums of the second channel come first, so s[0] belongs to current2
        // and s[1] to current1.
        const float u1 = PulseSumVolts(s[0], 1, true);
        const float u2 = PulseSumVolts(s[1], 0, true);
        point.overflow1 = {Beyond(level, {u2}), "Overflow!", kStatusX, RunSlot::kStatusLine2, RunSlot::kOverflowSeen};
        point.overflow2 = {Beyond(level, {u1}), "CH 2 Overflow!", kChannel2X, RunSlot::kStatusLine2, flag2};
        point.current1 = -u2 * sens1;
        point.current2 = u1 * sens2;
        break;
    }
    case PulseForm::Dnpv: {
        std::array<float, 4> u{};
        for (std::size_t k = 0; k < 4; ++k) {
            u[k] = PulseSumVolts(s[k], 0, false);
        }
        point.overflow1 = {Beyond(level, {u[0], u[2]}), "Channel 1 Overflow!  ", kStatusX, RunSlot::kStatusLine2,
                           RunSlot::kOverflowSeen};
        point.overflow2 = {Beyond(level, {u[1], u[3]}), "Channel 2 Overflow!  ", kChannel2X, RunSlot::kStatusLine2,
                           flag2};
        point.current1 = (u[0] - u[2]) * sens1;
        // When the second electrode is scanned its current is a difference like that of channel 1.
        // Otherwise the two readings are averaged: 0.2 V and 0.4 V count as 0.3 V.
        point.current2 = (m_e2Scan != 0 ? u[3] - u[1] : (u[3] + u[1]) / 2.0f) * sens2;
        break;
    }
    // This is the dual DPV case. The channels alternate, second channel first, and current2 is u1
    // - u3 where current1 is u4 - u2, because PulseSumVolts negates the gain of channel 1.
    default: {
        const float u1 = PulseSumVolts(s[0], 1, false);
        const float u2 = PulseSumVolts(s[1], 0, false);
        const float u3 = PulseSumVolts(s[2], 1, false);
        const float u4 = PulseSumVolts(s[3], 0, false);
        point.overflow1 = {Beyond(level, {u4, u2}), "Ch 1 Overflow!", kStatusX, RunSlot::kStatusLine2,
                           RunSlot::kOverflowSeen};
        point.overflow2 = {Beyond(level, {u3, u1}), "Ch 2 Overflow!", kChannel2X, RunSlot::kStatusLine2, flag2};
        point.current1 = amplitudeSign * (u4 - u2) * sens1;
        point.current2 = amplitudeSign * (u1 - u3) * sens2;
        break;
    }
    }
    return point;
}
