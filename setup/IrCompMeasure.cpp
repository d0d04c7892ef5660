// The test of the iR compensation dialog: range finding, the fast transient and its fit, the
// slow transient of a large RC constant, the compensation range and the level search.
#include <algorithm>
#include <cmath>

#include "platform/Format.h"
#include "platform/MessagePump.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "res/HardwareTestTemplates.h"
#include "setup/IrComp.h"

namespace {

constexpr std::uint32_t kCellOnSettleMs = 1000;
constexpr double kFastDtSeconds = 20e-6;
constexpr double kFirstPointSeconds = 3e-6;  // the first fast sample comes this much after one spacing
// One spacing of 20 us plus the 3 us above; it must change together with them.
constexpr float kFirstPointMicroseconds = 23.0f;
constexpr int kFastPoints = 25;
constexpr int kSlowPre = 10;
constexpr int kSlowPoints = 200;
constexpr int kResponsePoints = 250;
// The fast record covers about 500 us, in which a constant above 2000 us decays by less than a
// quarter. Such cells are measured again on a longer time base.
constexpr float kSlowRcMicroseconds = 2000.0f;
constexpr float kShownRcLimit = 10000.0f;
constexpr float kMaxDacVolts = 10.0f;
// Elements 2, 5 and 7 are overwritten during the test, so RunTest copies this table afresh at its
// start.
constexpr std::array<std::int32_t, 10> kTimingWords{0x5170, 0xF22, 0xB22, 0xF22, 0xF22,
                                                    0xC22,  0xFFFF, 40,   0xFFFF, 0xFFFF};

// The slow transient by RC constant: the sixth and eighth timing words, the duration word and
// the spacing of the samples.
struct SlowRow {
    float upToMicroseconds;
    std::int32_t sixthWord;
    std::int32_t eighthWord;
    std::int32_t duration;
    double dtSeconds;
};

// Rows must ascend, and the infinite last limit makes the search find a row. The first two
// durations are 200 samples in steps of 4 us plus a margin, 200 * 50 / 4 + 20 = 2520; the third is
// a sixteenth of that scale and goes with a different sixth word.
constexpr SlowRow kSlowRows[] = {
    {20000.0f, 0xC22, 100, 200 * 25 / 2 + 20, 50e-6},
    {200000.0f, 0xC22, 1000, 200 * 125 + 200, 500e-6},
    {INFINITY, 0xD22, 10000, static_cast<std::int32_t>(200 * 78.125) + 20, 5000e-6},
};

// Steps shrink as the level nears full compensation: 75, 80, 82 and so on to 90, then 91.
float LevelStep(float level)
{
    return level < 80.0f ? 5.0f : (level < 90.0f ? 2.0f : 1.0f);
}

bool Beyond(float high, float low, float limit)
{
    return high > limit || low < -limit;
}

bool StrictlyWithin(float high, float low, float limit)
{
    return high < limit && low > -limit;
}

// The duration word of an acquisition of `points` samples `dt` apart.
std::int32_t Duration(int points, double dtSeconds, double extra)
{
    // The word counts steps of 4 us: 25 samples 20 us apart make 125, plus the margin.
    return plat::SaturateToInt(points * dtSeconds * 1e6 / 4.0 + extra);
}

}  // namespace

// Steps the sensitivity until the signal is neither beyond 7.5 V nor wholly within 0.5 V. One step
// is a factor of ten, so 0.5 V becomes about 5 V and the search does not swing back. False means a
// missing reply; a range that still does not fit after the last try is accepted.
bool CIrComp::FindRange()
{
    for (int n = 0; n < 7; ++n) {
        SendSettled(0);
        SetAcquisition(1, 20, 1, 1, Duration(1, kFastDtSeconds, 2.0) + 2);
        const std::optional<Transient> t = AcquireTransient();
        if (!t) {
            return false;
        }
        if (Beyond(t->high, t->low, 7.5f)) {
            // The last try does not move the index, since no command 0 would follow to tell the
            // instrument.
            if (n > 5 || sensIndex == 0) {
                break;
            }
            --sensIndex;
        } else if (StrictlyWithin(t->high, t->low, 0.5f) && n <= 5 && sensIndex < maxSensIndex) {
            ++sensIndex;
        } else {
            break;
        }
    }
    return true;
}

// Replaces `values` by the logarithm of the decay current and returns a window for FitLine, whose
// end is exclusive. With 25 points or more the window holds at least four: start is at most 19,
// and 19 + 4 is still within 25 - 2.
std::pair<int, int> CIrComp::DecayWindow(float sensitivity, const Transient& transient, float endShare)
{
    const auto n = static_cast<std::size_t>(postCount);
    const float base = sensitivity * transient.preVolts;
    for (std::size_t k = 0; k < n; ++k) {
        const float y = base - sensitivity * values[k];
        // Noise can leave zero or a negative current in the tail, which has no logarithm; such
        // points become 1e-9.
        values[k] = y <= 0.0f ? 1e-9f : y;
    }
    int end = sensitivity <= 1e-6f ? 40 : (sensitivity <= 1e-5f ? 5 : (sensitivity <= 1e-4f ? 2 : 0));
    int start = 19;
    for (int k = 0; k < 20; ++k) {
        // Skips a rise at the beginning: for 3, 4, 5, 4.5 the fit starts at index 2, the peak.
        if (values[static_cast<std::size_t>(k) + 1] < values[static_cast<std::size_t>(k)]) {
            start = k;
            break;
        }
    }
    for (int k = start + 4; k <= postCount - 2; ++k) {
        end = k;
        if (values[static_cast<std::size_t>(k)] < values[0] / endShare) {
            break;
        }
    }
    // Logarithms come last, because the search for the end compares ratios of the currents
    // themselves.
    for (std::size_t k = 0; k < n; ++k) {
        values[k] = std::log(values[k]);
    }
    return {start, end};
}

void CIrComp::RaiseSlopeFloor()
{
    // A flat or rising fit would give no constant at all: the slope is held at -0.1 (10 s).
    if (slope >= -0.1f) {
        slope = -0.1f;
    }
    // The slope of the logarithm over seconds is -1 / RC, so -500 gives 2000 us and the limit of
    // -0.1 gives 1e7 us.
    rcMicroseconds = -1.0f / slope * 1e6f;
}

bool CIrComp::MeasureFastTransient()
{
    std::optional<Transient> transient;
    float s = 0.0f;
    for (int n = 0; n < 6; ++n) {
        SetAcquisition(5, 256, 1, kFastPoints, Duration(kFastPoints, kFastDtSeconds, 2.0));
        // Taken before the acquisition, so that s belongs to the range of the transient kept, even
        // though the index may move afterwards.
        s = SensitivityValue(sensIndex);
        transient = AcquireTransient();
        if (!transient) {
            return false;
        }
        if (Beyond(transient->high, transient->low, 9.8f)) {
            if (n > 4 || sensIndex == 0) {
                break;
            }
            --sensIndex;
        } else if (StrictlyWithin(transient->high, transient->low, 0.5f) && n <= 4 && sensIndex < maxSensIndex) {
            ++sensIndex;
        } else {
            break;
        }
        // Reached after a change of index only; the new range must be set and settled before the
        // next transient.
        SendSettled(0);
    }
    const auto [start, end] = DecayWindow(s, *transient, 5.0f);
    for (std::size_t k = 0; k < kFastPoints; ++k) {
        times[k] = static_cast<float>((static_cast<double>(k) + 1.0) * kFastDtSeconds + kFirstPointSeconds);
    }
    FitLine(start, end);
    // The fitted line at time zero gives the current at the step: 0.05 V and 50 uA make 1000 ohms.
    resistance = stepAmplitude / std::exp(intercept);
    ShowResult(kIdcIrResistance, resistance, "%.1f");
    // Lets the result appear while the test goes on; the wait cursor is set again because handling
    // messages can change it.
    plat::Pump().PumpPending();
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    RaiseSlopeFloor();
    // At 50 us the first sample, taken at 23 us, is already down to 63 % of the starting current.
    // This needs the constant from RaiseSlopeFloor, and values[0] is a logarithm by now, hence the
    // exp.
    if (rcMicroseconds <= 100.0f) {
        // Too fast for the fit's intercept: the first point's current taken back to the step.
        resistance = stepAmplitude / (std::exp(values[0]) * std::exp(kFirstPointMicroseconds / rcMicroseconds));
    }
    return true;
}

// Refines the RC constant alone; the resistance stays as the fast transient gave it. The row is
// chosen by the fast estimate, which the new fit then replaces.
bool CIrComp::MeasureSlowTransient()
{
    const SlowRow& row = *std::find_if(std::begin(kSlowRows), std::end(kSlowRows),
                                       [this](const SlowRow& r) { return rcMicroseconds <= r.upToMicroseconds; });
    pulseWords[2] = 0xB22;
    pulseWords[5] = row.sixthWord;
    pulseWords[7] = row.eighthWord;
    SetAcquisition(20, 1, kSlowPre, kSlowPoints, row.duration);
    const float s = SensitivityValue(sensIndex);
    const std::optional<Transient> transient = AcquireTransient();
    if (!transient) {
        return false;
    }
    const auto [start, end] = DecayWindow(s, *transient, 10.0f);
    for (std::size_t k = 0; k < kSlowPoints; ++k) {
        // Samples are placed at one and a half spacings, then one spacing apart: 75 us, 125 us and
        // so on in the first row.
        times[k] = static_cast<float>((static_cast<double>(k) + 1.5) * row.dtSeconds);
    }
    FitLine(start, end);
    RaiseSlopeFloor();
    return true;
}

bool CIrComp::Accepted(const std::array<float, 3>& response) const
{
    const float a = response[0], b = response[1], c = response[2];
    // A first value above the second passes at once. Otherwise the rise from a to b must be a
    // small enough share of the distance from a to c: 1.0, 1.05 and 2.0 give 5 %, which passes a
    // limit of 10. The a != c test prevents a division by zero.
    return a - b > 0.0f || (a != c && std::fabs(a - b) / std::fabs(a - c) < overshoot / 100.0f);
}

bool CIrComp::SearchLevel(float scale)
{
    float level = 0.0f;
    float volts = 0.0f;
    float boostedAt = -1.0f;
    const float s = SensitivityValue(runSensIndex);
    do {
        // The cap makes the last step land exactly on the requested level; a request of 0 still
        // gets one pass, at 0 V.
        level = std::min(level + LevelStep(level), compLevel);
        volts = scale * level / 100.0f;
        if (volts > kMaxDacVolts) {
            volts = kMaxDacVolts;
            // The level is restated as what the limited DAC can reach: a scale of 20 V gives about
            // 50 %. The loop then ends, as volts has reached its limit.
            level = 9.9999f / scale * 100.0f;
        }
        SetCompDac(volts);
        SendSettled(5);
        // Set again at each level, because a retry below may have raised the divider to 10 and the
        // slow transient may have changed the pulse words.
        SetAcquisition(25, 1, 1, kResponsePoints, Duration(kResponsePoints, kFastDtSeconds, 20.0) + 20);
        pulseWords[7] = 40;
        pulseWords[2] = 0xB22;
        pulseWords[5] = 0xC22;
        for (;;) {
            const std::optional<std::array<float, 3>> response = AcquireResponse(s);
            if (!response) {
                return false;
            }
            if (Accepted(*response)) {
                ShowResult(kIdcIrLevelFound, level, "%.1f   ");
                plat::Pump().PumpPending();
                break;
            }
            // An overshoot is not believed at once: the level is tried again with a divider of 10,
            // then with the boost on. Once on, the boost stays on for the higher levels.
            if (divider == 1) {
                divider = 10;
            } else if (!boostOn) {
                boostOn = 1;
                SendSettled(38);
                boostedAt = level;
            } else {
                // A boost switched on at this very level did not help, so it is withdrawn; one
                // that made earlier levels pass is kept.
                if (level == boostedAt) {
                    boostOn = 0;
                    SendCommand(39);
                }
                // Goes back one step, from 60 to 55, and not below zero when the first level
                // already overshoots.
                levelFound = std::max(0.0f, level - LevelStep(level));
                return true;
            }
        }
    } while (level < compLevel && volts < kMaxDacVolts);
    levelFound = level;
    return true;
}

void CIrComp::ResetCell()
{
    // Command 46 sends times10, so the member is zeroed for the send and restored; it keeps the
    // scale the test chose.
    const std::int32_t range = times10;
    times10 = 0;
    SendSettled(46);
    times10 = range;
    compDacHigh = 0;
    compDacLow = 0;
    SendSettled(5);
    SendCommand(1);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
}

bool CIrComp::RunTest()
{
    // The commands below send these fields, so they must be cleared before the loop.
    e1Word = testEHigh = testELow = compDacHigh = compDacLow = 0;
    // Half the step in units of 0.1 mV around 32768: 0.05 V gives 33018.
    stepWord = plat::SaturateToInt(stepAmplitude / 2.0 * 10000.0 + 32768.0);
    times10 = 0;
    boostOn = 0;
    for (const int code : {3, 4, 5, 46, 6, 39}) {
        SendSettled(code);
    }
    gainWord = 0;
    SendSettled(8);
    SendSettled(2);
    SendCommand(35);
    Wait(kCellOnSettleMs);
    pulseWords = kTimingWords;
    sensIndex = 2;
    maxSensIndex = 5;
    if (!FindRange() || !MeasureFastTransient()) {
        return false;
    }
    if (rcMicroseconds > kSlowRcMicroseconds && !MeasureSlowTransient()) {
        return false;
    }
    SetText(kIdcIrRcConstant, rcMicroseconds > kShownRcLimit ? std::string(">10000")
                                                             : plat::Format("%.1f", static_cast<double>(rcMicroseconds)));
    plat::Pump().PumpPending();
    plat::Ui().SetCursor(plat::CursorShape::Wait);

    // Called for ohmsPerVolt: the transients left it at the range they used, while compensation is
    // scaled to the run's range.
    SensitivityValue(runSensIndex);
    float scale = 0.0f;
    // On the normal scale 10 V compensates a tenth of ohmsPerVolt. At 10000 ohms per volt and a
    // level of 100, 1000 ohms just fits with a scale of 10 V; 2000 ohms needs the tenfold scale,
    // at 2 V.
    if (ohmsPerVolt / 10.0f < resistance * compLevel / 100.0f) {
        times10 = 1;
        scale = resistance / ohmsPerVolt * 10.0f;
    } else {
        times10 = 0;
        scale = resistance / ohmsPerVolt * 100.0f;
    }
    sensIndex = runSensIndex;
    SendSettled(0);
    SendSettled(46);
    if (!SearchLevel(scale)) {
        return false;
    }
    // Turns the level back into ohms by the inverse of the scale: 2 V, level 85 and 10000 ohms per
    // volt make 1700 ohms, leaving 300 of 2000 uncompensated.
    compensatedR = scale * levelFound / 100.0f / 10.0f * ohmsPerVolt;
    if (times10 == 0) {
        compensatedR /= 10.0f;
    }
    // Levels may go up to 200 %, so the compensated part can exceed the measured resistance.
    uncompensatedR = std::max(0.0f, resistance - compensatedR);
    ShowResult(kIdcIrResistance, resistance, "%.1f");
    ShowResult(kIdcIrRcConstant, rcMicroseconds, "%.1f");
    ShowResult(kIdcIrLevelFound, levelFound, "%.1f");
    ShowResult(kIdcIrUncompensated, uncompensatedR, "%.1f");
    // Set after the last step that can fail, so a failed test leaves the flags of an earlier
    // success as they were.
    testDone = 1;
    compNextRun = 1;
    SetCheck(kIdcIrNextRun, 1);
    plat::Ui().Beep(plat::BeepKind::Default);
    return true;
}

void CIrComp::OnTest()
{
    if (!UpdateData(true)) {
        return;
    }
    link.m_modelNumber = modelNumber;
    // Without a handshake the test has sent no commands, so this path returns without ResetCell.
    linkOk = link.Handshake();
    if (!linkOk) {
        ShowError(1);
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    if (!RunTest()) {
        ShowError(1);
    }
    // Runs after a failure too, because RunTest can stop midway with compensation still set.
    ResetCell();
}
