/*
 * Calibrates a set of DACs from voltages measured at +10, -10 and 0 V. CheckAndCompute turns the
 * typed readings into a gain and an offset per DAC and copies them to the global arrays, which
 * SetCalibratedLevel then applies. OnWrite stores the readings themselves in instrument memory,
 * and OnRead fetches them and computes the coefficients again. Commands leave their outcome in
 * linkOk, which the button handlers test.
 */
#include "setup/DacZeB.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "res/HardwareTestTemplates.h"
#include "setup/CalibrationGlobals.h"
#include "setup/PanelLink.h"
#include "setup/TestZoCOnLink.h"

namespace {

constexpr int kSetDacs = 5;
constexpr int kWriteMemory = 111;
constexpr int kReadMemory = 112;
constexpr std::uint32_t kLinkSettleMs = 100;
constexpr int kErasedWord = 65535;
constexpr double kFullScale = 10.0;
constexpr double kMidScale = 32768.0;

// Indexed by the code given to ShowError, so the order must match the numbers used there.
const char* const kErrorTexts[] = {
    "",
    "Link failed.",
    "DAC gain out of range.",
    "DAC offset out of range.",
    "DAC +10V out of range.",
    "DAC -10V out of range.",
    "DAC 0V out of range.",
    "DAC calibration data is not stored. Please calibrate and save.",
};

template <std::size_t N>
bool AllWithin(const std::array<float, N>& values, double low, double high, bool magnitude)
{
    // Both limits are included, and a value that is not a number fails. With magnitude set, -10.02
    // is tested as 10.02, which lets one pair of limits serve readings of either sign.
    return std::all_of(values.begin(), values.end(), [=](float v) {
        const double x = magnitude ? std::fabs(static_cast<double>(v)) : static_cast<double>(v);
        return x >= low && x <= high;
    });
}

int DacCode(double volts)
{
    // Maps 10 V, 0 V and -10 V to 65535, 32768 and 1. The added 0.1 keeps a product that falls
    // just short of a whole number from dropping to the next lower code.
    return plat::SaturateToInt(volts / kFullScale * 32767.0 + kMidScale + 0.1);
}

int ControlOf(int first, std::size_t k)
{
    return first + static_cast<int>(k);
}

}  // namespace

CDacZeB::CDacZeB() : plat::Dialog(DacZeBTemplate()), modelNumber(ModelCatalog::kModelZe) {}

void CDacZeB::DoDataExchange(plat::DataExchange& exchange)
{
    for (std::size_t k = 0; k < kDacs; ++k) {
        // These ids come from a table, while the other boxes are numbered consecutively from a
        // first id. The limits here are wide; CheckAndCompute applies the narrow ones.
        exchange.Real(kIdcDacPlus10[k], plus10[k], -11.0f, 11.0f);
    }
    for (std::size_t k = 0; k < kDacs; ++k) {
        exchange.Real(ControlOf(kIdcDacMinus10First, k), minus10[k], -11.0f, 11.0f);
    }
    for (std::size_t k = 0; k < kDacs; ++k) {
        exchange.Real(ControlOf(kIdcDacZeroFirst, k), zero[k], -0.1f, 0.1f);
    }
    if (!exchange.Saving()) {
        ShowResults();
    }
}

void CDacZeB::ShowResults()
{
    for (std::size_t k = 0; k < kDacs; ++k) {
        SetText(ControlOf(kIdcDacGainFirst, k), plat::Format("%g", static_cast<double>(gains[k])));
        SetText(ControlOf(kIdcDacOffsetFirst, k), plat::Format("%g", static_cast<double>(offsets[k])));
    }
}

bool CDacZeB::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return plat::Dialog::OnCommand(id, notification);
    }
    switch (id) {
    case kIdcDacRawPlus10:
    case kIdcDacRawZero:
    case kIdcDacRawMinus10:
        // Sends the nominal code without gain or offset, so that the output can be measured for
        // calibration.
        SetAllDacs(id == kIdcDacRawPlus10 ? 10.0f : (id == kIdcDacRawZero ? 0.0f : -10.0f));
        if (!linkOk) {
            ShowError(1);
        }
        return true;
    case kIdcDacPlus9: SetCalibratedLevel(9.0f); return true;
    case kIdcDacZero: SetCalibratedLevel(0.0f); return true;
    case kIdcDacMinus9: SetCalibratedLevel(-9.0f); return true;
    case kIdcDacCalibrate: OnCalibrate(); return true;
    case kIdcDacWrite: OnWrite(); return true;
    case kIdcDacRead: OnRead(); return true;
    default: return plat::Dialog::OnCommand(id, notification);
    }
}

bool CDacZeB::Handshake()
{
    link.m_modelNumber = modelNumber;
    linkOk = link.Handshake();
    return linkOk != 0;
}

void CDacZeB::SendCommand(int code)
{
    std::optional<std::vector<std::int32_t>> words;
    if (code == kSetDacs) {
        // One code goes out per DAC. The memory commands instead send address and byteCount, which
        // must be set before the call.
        words.emplace(dacCodes.begin(), dacCodes.end());
    } else if (code == kWriteMemory || code == kReadMemory) {
        words = std::vector<std::int32_t>{address, byteCount};
    }
    linkOk = SendPanelCommand(link, modelNumber, code, words);
}

void CDacZeB::SetAllDacs(float volts)
{
    dacCodes.fill(DacCode(volts));
    SendCommand(kSetDacs);
}

void CDacZeB::SetCalibratedLevel(float level)
{
    // Gains that are all exactly 1 are taken to mean that no calibration has been loaded.
    if (std::all_of(g_dacGain.begin(), g_dacGain.end(), [](float gain) { return gain == 1.0f; })) {
        ShowError(7);
        return;
    }
    for (std::size_t k = 0; k < kDacs; ++k) {
        // With gain 1.002 and offset 0.01, a level of 9 V is requested as 9.018 - 0.01 = 9.008 V.
        dacCodes[k] = DacCode(static_cast<double>(level) * g_dacGain[k] - g_dacOffset[k]);
    }
    SendCommand(kSetDacs);
}

void CDacZeB::ShowError(int code)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", code >= 1 && code <= 7 ? kErrorTexts[code] : "", plat::MessageIcon::Warning);
}

void CDacZeB::ComputeGainsAndOffsets()
{
    for (std::size_t k = 0; k < kDacs; ++k) {
        // Ideal span over measured span: readings of 9.98 and -9.98 give 20 / 19.96, about 1.002.
        // Callers must rule out two zero readings beforehand.
        gains[k] = 20.0f / (std::fabs(plus10[k]) + std::fabs(minus10[k]));
        offsets[k] = zero[k];
    }
    ShowResults();
}

bool CDacZeB::CheckAndCompute()
{
    if (!UpdateData(true)) {
        return false;
    }
    int error = 0;
    // The first failing group decides the message. Passing these tests also keeps the divisor of
    // the gain near 20.
    if (!AllWithin(plus10, 9.9, 10.1, true)) {
        error = 4;
    } else if (!AllWithin(minus10, 9.9, 10.1, true)) {
        error = 5;
    } else if (!AllWithin(zero, 0.0, 0.02, true)) {
        error = 6;
    }
    if (error == 0) {
        ComputeGainsAndOffsets();
        // Readings can pass singly and still fail here: 9.9005 on both sides gives 20 / 19.801,
        // about 1.01005, which is above 1.01.
        error = !AllWithin(gains, 0.99, 1.01, false) ? 2 : (!AllWithin(offsets, -0.02, 0.02, false) ? 3 : 0);
    }
    if (error != 0) {
        ShowError(error);
        return false;
    }
    // Reached only when every test has passed, so refused readings leave the global coefficients
    // as they were.
    std::copy(gains.begin(), gains.end(), g_dacGain.begin());
    std::copy(offsets.begin(), offsets.end(), g_dacOffset.begin());
    return true;
}

void CDacZeB::OnCalibrate()
{
    // The result is not needed: errors have been shown, and the new coefficients are in the
    // globals. Nothing is sent to the instrument.
    CheckAndCompute();
}

void CDacZeB::OnWrite()
{
    // Comes before the handshake, so refused readings cause no link traffic.
    if (!CheckAndCompute()) {
        return;
    }
    if (!Handshake()) {
        ShowError(1);
        return;
    }
    plat::CurrentClock().Sleep(kLinkSettleMs);
    std::vector<std::uint8_t> block;
    const auto append = [&block](double value) {
        const int word = plat::SaturateToInt(value);
        // Low byte first, the order in which OnRead takes the words back with ReadLE16.
        block.push_back(static_cast<std::uint8_t>(word & 0xFF));
        block.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
    };
    for (const float reading : plus10) {
        // The sign is dropped and 10 V corresponds to 32768: a reading of 10.02 V is stored as
        // 32834, bytes 42h and 80h.
        append(std::fabs(static_cast<double>(reading)) / kFullScale * kMidScale + 0.5);
    }
    for (const float reading : minus10) {
        append(std::fabs(static_cast<double>(reading)) / kFullScale * kMidScale + 0.5);
    }
    for (const float reading : zero) {
        // Zero readings can have either sign, so they are stored around the middle: 0.01 V becomes
        // 32801.
        append(static_cast<double>(reading) / kFullScale * kMidScale + kMidScale + 0.5);
    }
    // The guarded write that the calibrations of the hardware test use.
    CTestZoC writer = TestZoCOnLink();
    writer.modelNumber = modelNumber;
    address = kBlockAddress;
    byteCount = kBlockBytes;
    if (writer.WriteCalibrationMemory(kBlockAddress, block, CTestZoC::EmptyErrorBox::AfterConfirmationOnly)) {
        plat::ShowMessage("Information", "DAC gain and offset coefficients saved successfully.",
                          plat::MessageIcon::Information);
    }
}

// A block that would give a zero divisor or a gain that is not finite is refused like an erased
// one: the run engine takes the first three gains for E1, E2 and the rotator.
void CDacZeB::OnRead()
{
    if (!Handshake()) {
        ShowError(1);
        return;
    }
    plat::CurrentClock().Sleep(kLinkSettleMs);
    address = kBlockAddress;
    byteCount = kBlockBytes;
    SendCommand(kReadMemory);
    std::array<int, 3 * kDacs> words{};
    link.m_timedOut = 0;
    for (int& word : words) {
        // Words arrive as all plus readings, then all minus, then all zero. A failure at any word
        // ends the read before the readings or coefficients are touched.
        word = linkOk ? plat::SaturateToInt(link.ReadLE16()) : 0;
        if (!linkOk || link.m_timedOut) {
            linkOk = 0;
            ShowError(1);
            return;
        }
    }
    std::array<float, kDacs> readPlus{}, readMinus{}, readZero{}, readGains{};
    for (std::size_t k = 0; k < kDacs; ++k) {
        readPlus[k] = static_cast<float>(words[k] / kMidScale * kFullScale);
        // Comes back as a magnitude, because OnWrite stored no sign; the gain formula takes
        // absolute values, so the result is the same.
        readMinus[k] = static_cast<float>(words[kDacs + k] / kMidScale * kFullScale);
        readZero[k] = static_cast<float>((words[2 * kDacs + k] - kMidScale) / kMidScale * kFullScale);
        readGains[k] = 20.0f / (std::fabs(readPlus[k]) + std::fabs(readMinus[k]));
    }
    // The explicit test is needed because erased words would give about 20 / 40 = 0.5, a finite
    // gain. Words of zero give a division by zero and are caught by the second test.
    if (words[0] == kErasedWord || !std::all_of(readGains.begin(), readGains.end(), [](float g) { return std::isfinite(g); })) {
        ShowError(7);
        return;
    }
    plus10 = readPlus;
    minus10 = readMinus;
    zero = readZero;
    ComputeGainsAndOffsets();
    // Puts the fetched readings into the boxes, so a later Calibrate or Write starts from them.
    UpdateData(false);
    std::copy(gains.begin(), gains.end(), g_dacGain.begin());
    std::copy(offsets.begin(), offsets.end(), g_dacOffset.begin());
}
