/*
 * Runs the iR compensation dialog and supplies the building blocks of its test. Commands take
 * their data words from member fields, so a caller fills the fields first and then sends. The
 * acquire methods send a command, read the reply from the link and turn samples into volts or
 * currents; the transient lands in `values`, which FitLine later fits against `times`. The radio
 * buttons and the next-run box are kept by OnCommand, while the numeric fields go through the data
 * exchange.
 */
#include "setup/IrComp.h"

#include <algorithm>
#include <cmath>

#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "res/HardwareTestTemplates.h"
#include "setup/PanelLink.h"

namespace {

constexpr std::uint32_t kSettleMs = 50;
// A mean sample of 2048 is 0 V, 0 is -10 V and 3072 is +5 V.
constexpr double kSampleMid = 2048.0;
constexpr double kSampleVolts = 10.0;

}  // namespace

CIrComp::CIrComp() : plat::Dialog(IrCompTemplate()), modelNumber(ModelCatalog::kModelWu) {}

bool CIrComp::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    link.m_modelNumber = modelNumber;
    ShowNextRunCheck();
    CheckRadioButton(kIdcIrAutomatic, kIdcIrManual, compAutomatic ? kIdcIrAutomatic : kIdcIrManual);
    CheckRadioButton(kIdcIrOnce, kIdcIrAlways, compAlways ? kIdcIrAlways : kIdcIrOnce);
    // The results are not part of the data exchange, so those of an earlier test are put back
    // here.
    if (testDone) {
        ShowResult(kIdcIrResistance, resistance, "%.1f");
        ShowResult(kIdcIrRcConstant, rcMicroseconds, "%.1f");
        ShowResult(kIdcIrLevelFound, levelFound, "%.1f");
        ShowResult(kIdcIrUncompensated, uncompensatedR, "%.1f");
    }
    return true;
}

void CIrComp::DoDataExchange(plat::DataExchange& exchange)
{
    // The lower limit keeps the step above zero; the test divides it by a current to get the
    // resistance.
    exchange.Real(kIdcIrStepAmplitude, stepAmplitude, 0.01f, 0.25f);
    exchange.Real(kIdcIrCompLevel, compLevel, 0.0f, 200.0f);
    exchange.Real(kIdcIrManualResistance, manualResistance);
    exchange.Real(kIdcIrTestE, testE, -10.0f, 10.0f);
    exchange.Real(kIdcIrOvershoot, overshoot, 0.0f, 100.0f);
}

void CIrComp::ShowNextRunCheck()
{
    // Automatic compensation has nothing to apply before a test has succeeded, so the box then
    // shows the third state, 2, instead of on or off.
    SetCheck(kIdcIrNextRun, !compAutomatic || testDone ? compNextRun : 2);
}

bool CIrComp::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return plat::Dialog::OnCommand(id, notification);
    }
    switch (id) {
    case kIdcIrAutomatic:
        compAutomatic = 1;
        // A choice made in manual mode is dropped here, since there is no measured level yet;
        // switching back to manual does not restore it.
        if (!testDone) {
            compNextRun = 0;
        }
        ShowNextRunCheck();
        return true;
    case kIdcIrManual:
        compAutomatic = 0;
        ShowNextRunCheck();
        return true;
    case kIdcIrOnce: compAlways = 0; return true;
    case kIdcIrAlways: compAlways = 1; return true;
    case kIdcIrNextRun:
        if (!compAutomatic || testDone) {
            compNextRun = compNextRun ? 0 : 1;
        }
        ShowNextRunCheck();
        return true;
    case kIdcIrTest:
        // The test lets messages through after each result: a second click must not start a
        // second test on the same link.
        if (!m_testing) {
            m_testing = true;
            OnTest();
            m_testing = false;
        }
        return true;
    default: return plat::Dialog::OnCommand(id, notification);
    }
}

void CIrComp::Wait(std::uint32_t milliseconds)
{
    plat::CurrentClock().Sleep(milliseconds);
}

void CIrComp::SendCommand(int code)
{
    // An empty vector stands for a command without data words, while nullopt is left for a code
    // not listed here, so the two stay distinguishable.
    std::optional<std::vector<std::int32_t>> words;
    switch (code) {
    case 0: words = {sensIndex}; break;
    case 1: case 2: case 35: case 38: case 39: words.emplace(); break;
    case 3: words = {e1Word}; break;
    case 4: words = {testEHigh, testELow}; break;
    case 5: words = {compDacHigh, compDacLow}; break;
    case 6: words.emplace(cmd6Words.begin(), cmd6Words.end()); break;
    case 8: words = {gainWord}; break;
    // Both acquisitions share one layout of 17 words: two levels, ten pulse words and the five
    // that SetAcquisition stores. Their order is part of the message.
    case 44:
    case 45:
        words = {e1Word, stepWord};
        words->insert(words->end(), pulseWords.begin(), pulseWords.end());
        words->insert(words->end(), {durationWord, modeWord, divider, preCount, postCount});
        break;
    case 46: words = {times10}; break;
    default: break;
    }
    // linkOk reflects the latest command alone, so the acquire methods test it directly after
    // their own send.
    linkOk = SendPanelCommand(link, modelNumber, code, words);
}

void CIrComp::SendSettled(int code)
{
    SendCommand(code);
    Wait(kSettleMs);
}

float CIrComp::SensitivityValue(int index)
{
    // Index 2 gives 1e-4 A/V and 10000 ohms per volt. Callers also use this for its effect on
    // ohmsPerVolt, which must belong to the range in use.
    const float value = index >= 0 && index <= 7 ? static_cast<float>(std::pow(10.0, -(index + 2))) : 0.0f;
    ohmsPerVolt = std::fabs(1.0f / value);
    return value;
}

void CIrComp::SetCompDac(float volts)
{
    // Ten volts span 32767 steps of the high word, and the low word carries the fraction. Positive
    // volts count down from 0xFFFF0000, negative ones up from 0: 5 V gives 0xBFFF and 0x8000, 10 V
    // gives 0x8000 and 0.
    const double codes = static_cast<double>(volts) * 32767.0 * 65536.0 / 10.0;
    const std::uint32_t b = volts >= 0.0f ? static_cast<std::uint32_t>(4294901760.0 - std::trunc(codes))
                                          : static_cast<std::uint32_t>(std::trunc(-codes));
    compDacHigh = static_cast<std::int32_t>(b >> 16);
    compDacLow = static_cast<std::int32_t>(b & 0xFFFF);
}

void CIrComp::FitLine(int first, int last)
{
    const auto from = static_cast<std::size_t>(std::clamp(first, 0, static_cast<int>(kBufferPoints)));
    const auto to = static_cast<std::size_t>(std::clamp(last, 0, static_cast<int>(kBufferPoints)));
    // An empty window yields a zero line instead of a division by zero; RaiseSlopeFloor then turns
    // the zero slope into its limit.
    if (to <= from) {
        slope = intercept = correlation = 0.0f;
        return;
    }
    const double n = static_cast<double>(to - from);
    double meanX = 0.0, meanY = 0.0;
    for (std::size_t k = from; k < to; ++k) {
        meanX += times[k] / n;
        meanY += values[k] / n;
    }
    double sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (std::size_t k = from; k < to; ++k) {
        const double dx = times[k] - meanX;
        const double dy = values[k] - meanY;
        sxy += dx * dy;
        sxx += dx * dx;
        syy += dy * dy;
    }
    slope = static_cast<float>(sxy / sxx);
    intercept = static_cast<float>(meanY - meanX * slope);
    correlation = static_cast<float>(sxy / std::sqrt(sxx * syy));
}

void CIrComp::ShowError(int code)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", code == 1 ? "Link failed." : "", plat::MessageIcon::Warning);
}

void CIrComp::ShowResult(int id, float value, const char* format)
{
    SetText(id, plat::Format(format, static_cast<double>(value)));
}

float CIrComp::SampleVolts(float sample) const
{
    // A sample is a sum of `divider` conversions, so the divider must still be the one sent with
    // the command. With 20, a sum of 61440 is a mean of 3072, or +5 V.
    return static_cast<float>((static_cast<double>(sample) / divider - kSampleMid) / kSampleMid * kSampleVolts);
}

void CIrComp::SetAcquisition(int mode, int samplesDivider, int pre, int post, int duration)
{
    modeWord = mode;
    divider = samplesDivider;
    preCount = pre;
    postCount = post;
    durationWord = duration;
}

std::optional<CIrComp::Transient> CIrComp::AcquireTransient()
{
    SendCommand(44);
    if (!linkOk) {
        return std::nullopt;
    }
    Transient transient;
    transient.high = -INFINITY;
    transient.low = INFINITY;
    double preSum = 0.0;
    // Cleared first, so that a timeout left from an earlier reply is not taken for one in this
    // reply.
    link.m_timedOut = 0;
    for (int k = 0; k < preCount + postCount; ++k) {
        const float sample = link.ReadLE24();
        if (link.m_timedOut) {
            return std::nullopt;
        }
        const float volts = SampleVolts(sample);
        // The extremes include the samples before the step, so range checks see the whole record.
        transient.high = std::max(transient.high, volts);
        transient.low = std::min(transient.low, volts);
        if (k < preCount) {
            // Samples past the buffer are still read from the link but not stored, which keeps the
            // reply from being left half read.
            preSum += sample;
        } else if (static_cast<std::size_t>(k - preCount) < kBufferPoints) {
            values[static_cast<std::size_t>(k - preCount)] = volts;
        }
    }
    // The raw sum is averaged first and converted once; preCount must be at least 1.
    transient.preVolts = SampleVolts(static_cast<float>(preSum / preCount));
    return transient;
}

std::optional<std::array<float, 3>> CIrComp::AcquireResponse(float sensitivity)
{
    SendCommand(45);
    if (!linkOk) {
        return std::nullopt;
    }
    std::array<float, 3> response{};
    link.m_timedOut = 0;
    for (float& current : response) {
        const float sample = link.ReadLE16();
        if (link.m_timedOut) {
            return std::nullopt;
        }
        // The sensitivity in A/V turns volts into amperes, so it must match the range the
        // instrument is set to.
        current = sensitivity * SampleVolts(sample);
    }
    return response;
}
