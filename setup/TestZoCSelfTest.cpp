// The hardware self test of the test object: firmware version and date, the offsets of both
// current converters and of the potential input, and the response of current channel 1 on six
// scales with the cell off; the results go to the results dialog.
#include <algorithm>
#include <cmath>

#include "link/ModelCatalog.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "setup/CalibrationGlobals.h"
#include "setup/MrunPrm1.h"
#include "setup/Selftest.h"
#include "setup/TestZoC.h"

namespace {

constexpr int kScales = 6;
constexpr std::uint32_t kTrailingByteMs = 100;

std::uint32_t SettleMs(int scale)
{
    // Scales 1 to 3 wait 50 ms after a change, scales 4 to 6 wait 200 ms.
    return scale <= 3 ? 50 : 200;
}

// One row of the gain readings: E1 and what channel 1 should read for it.
struct GainRow {
    float e1;
    float expected;
    const char* text;
    const char* title;
};

// The expected reading is E1 times Rf over 1M: 2.0 V at 10K gives 0.02, and 0.2 V at 10M gives
// 2.0. E1 drops in the last two rows, which keeps the expected reading from exceeding 2 V. Rows
// are in scale order, because MeasureSelfTest picks them with p - 1.
constexpr GainRow kGainRows[kScales] = {
    {2.0f, 0.002f, "0.002V: A1=%.4f  A2=%.4f  s=%.3f  ", "Sens Rf=1K"},
    {2.0f, 0.02f, "0.02V: A1=%.4f  A2=%.4f  s=%.3f  ", "Sens Rf=10K"},
    {2.0f, 0.2f, "0.2V: A1=%.4f  A2=%.4f  s=%.3f  ", "Sens Rf=100K"},
    {2.0f, 2.0f, "2V: A1=%.4f  A2=%.4f  s=%.3f  ", "Sens Rf=1M"},
    {0.2f, 2.0f, "2V: A1=%.4f  A2=%.4f  s=%.3f  ", "Sens Rf=10M"},
    {0.01f, 1.0f, "2V: A1=%.4f  A2=%.4f  s=%.3f  ", "Sens Rf=100M"},
};

}  // namespace

// Reads the reply to command 62 in fixed order: 16 text bytes, the version with its high byte
// first, then the date digits. A missing byte stops further reading; the remaining text is padded
// with zero characters and the remaining digits become 0, and the whole reply is then dropped with
// an error box.
std::optional<CTestZoC::Information> CTestZoC::ReadInformation()
{
    SendCommand(62);
    Information reply;
    const auto next = [this]() -> std::optional<std::uint8_t> { return linkOk ? ReadByte() : std::nullopt; };
    for (int i = 0; i < 16; ++i) {
        const auto byte = next();
        linkOk = byte ? 1 : 0;
        reply.text += static_cast<char>(byte.value_or(0));
    }
    const auto high = next();
    const auto low = high ? next() : std::nullopt;
    bool complete = low.has_value();
    for (int& digit : reply.digits) {
        const auto byte = complete ? next() : std::nullopt;
        complete = byte.has_value();
        // The catalogue constant tells whether digits arrive as characters or as plain values: as
        // characters, '7' becomes 7 by subtracting '0'.
        digit = complete ? *byte - (ModelCatalog::kInformationDateAsAsciiDigits ? '0' : 0) : 0;
    }
    if (!complete) {
        linkOk = 0;
        ShowError(1);
        return std::nullopt;
    }
    // Two more bytes are read, each with a 100 ms limit. Their results are ignored, so a reply
    // without them still counts as complete.
    ReadByteTimed(kTrailingByteMs);
    ReadByteTimed(kTrailingByteMs);
    // High byte 1 and low byte 44 give version 300.
    reply.version = *high * 256 + *low;
    return reply;
}

bool CTestZoC::ReadInformation(CSelftest& results)
{
    const std::optional<Information> reply = ReadInformation();
    if (!reply) {
        return false;
    }
    const std::array<int, 6>& digits = reply->digits;
    results.romVersion = static_cast<float>(reply->version);
    // The digits come in pairs as year, month, day: 2, 3, 0, 9, 1, 5 becomes 2023, 9, 15.
    results.romYear = 2000 + digits[0] * 10 + digits[1];
    results.romMonth = digits[2] * 10 + digits[3];
    results.romDay = digits[4] * 10 + digits[5];
    return true;
}

// The first filter word runs against the scale, from 6 on scale 1 down to 1 on scale 6. The wait
// comes after the command, so a caller can read as soon as this returns.
void CTestZoC::SelectChannel1Scale(int scale)
{
    SetSensitivity1(scale);
    filterWord1 = 7 - scale;
    filterWord2 = 1;
    SendCommand(6);
    Wait(SettleMs(scale));
}

// Takes the offset off before dividing by the gain: 0.012 V with offset 0.002 and gain 0.5 gives
// 0.02. Index 0 of both calibration tables belongs to channel 1, 1 to channel 2 and 2 to the
// potential input. An empty result means that the read failed.
std::optional<float> CTestZoC::CorrectedChannel1()
{
    const auto volts = ReadSumVolts(-1);
    return volts ? std::optional<float>((*volts - g_adcOffset[0]) / g_calibGain[0]) : std::nullopt;
}

void CTestZoC::Diagnose(const char* title, const std::string& text)
{
    if (diagnose) {
        plat::ShowMessage(title, text, plat::MessageIcon::None);
    }
}

// Fills the results step by step and returns false at the first failed read. They may then be only
// partly filled, and RunSelfTest discards them without showing the dialog.
bool CTestZoC::MeasureSelfTest(CSelftest& results)
{
    SetE1(0.0f, true);
    SetE2(0.0f, true);
    SetSensitivities(1, 1);
    SendCommand(1);
    Wait(100);
    if (!ReadInformation(results)) {
        return false;
    }
    // Both switches are on only while the channel 1 offsets are read; the zero and gain readings
    // further down need them off again.
    SetAuxSwitchB(1);
    SetAuxSwitchA(1);
    for (int p = 1; p <= kScales; ++p) {
        SelectChannel1Scale(p);
        const auto value = CorrectedChannel1();
        if (!value) {
            return false;
        }
        results.offsets1[p - 1] = *value;
        // The exponent is p + 2, so scale 1 is shown as 1e-3 A/V and scale 6 as 1e-8 A/V.
        Diagnose("i Offset", plat::Format("i Offset (1e-%dA/V) = %.4fV,  adcoff1=%.4f, adcfcal1=%.4f", p + 2, *value,
                                          g_adcOffset[0], g_calibGain[0]));
    }
    SetAuxSwitchB(0);
    SetAuxSwitchA(0);
    if (twoChannel) {
        for (int p = 1; p <= kScales; ++p) {
            SetSensitivity2(p);
            // Mirrors SelectChannel1Scale with the roles swapped: the first filter word stays 1
            // and the second follows the scale.
            filterWord1 = 1;
            filterWord2 = 7 - p;
            SendCommand(6);
            Wait(SettleMs(p));
            const auto volts = ReadSumVolts(0);
            if (!volts) {
                return false;
            }
            results.offsets2[p - 1] = (*volts - g_adcOffset[1]) / g_calibGain[1];
            Diagnose("i2 Offset", plat::Format("i2 Offset (1e-%dA/V) = %.4fV,  adcoff2=%.4f, adcfcal2=%.4f", p + 2,
                                               results.offsets2[p - 1], g_adcOffset[1], g_calibGain[1]));
        }
    }
    SetSensitivity1(1);
    const auto potential = ReadSumVolts(1);
    if (!potential) {
        return false;
    }
    results.eOffset = (*potential - g_adcOffset[2]) * 2.0f / g_calibGain[2];
    Diagnose("Inform", plat::Format("adcoff3=%.4f  adcfs3=%.4f  eoff=%.5f", g_adcOffset[2], g_calibGain[2],
                                    results.eOffset));
    // A second set of zero readings, now with the switches off. The gain step subtracts these and
    // not offsets1, which was taken under the other switch setting.
    std::array<float, kScales> zero{};
    for (int p = 1; p <= kScales; ++p) {
        SelectChannel1Scale(p);
        const auto value = CorrectedChannel1();
        if (!value) {
            return false;
        }
        zero[p - 1] = *value;
    }
    for (int p = 1; p <= kScales; ++p) {
        const GainRow& row = kGainRows[p - 1];
        // E1 is set before the scale, so the wait inside SelectChannel1Scale also covers the
        // change of potential.
        SetE1(row.e1, true);
        SelectChannel1Scale(p);
        auto a2 = CorrectedChannel1();
        if (!a2) {
            return false;
        }
        if (p == 1) {
            *a2 /= g_sensFactor[2];
        }
        // A perfect channel gives a magnitude of 1. On scale 4, a reading of -1.99 with zero 0.01
        // gives -2.0 / 2.0 = -1, stored as +1 after the sign change below.
        const float s = (*a2 - zero[p - 1]) / row.expected;
        results.ratios[p - 1] = -s;
        Diagnose(row.title, plat::Format(row.text, zero[p - 1], *a2, s));
    }
    SetE1(0.0f, true);
    SetSensitivity1(1);
    return true;
}

// Judges one round without the dialog. A value exactly on its limit passes, and channel 2 offsets
// count only on two-channel instruments.
bool CTestZoC::RepetitionPassed(const CSelftest& results) const
{
    if (std::fabs(static_cast<double>(results.eOffset)) > CSelftest::kOffsetLimit) {
        return false;
    }
    for (std::size_t p = 0; p < kScales; ++p) {
        const auto out = [&](float offset) {
            return std::fabs(static_cast<double>(offset / CSelftest::kOffsetDivisors[p])) > CSelftest::kOffsetLimit;
        };
        // Deviation in percent as a fraction of the scale's tolerance: a ratio of 1.02 is 2 % off,
        // which gives 0.8 with a tolerance of 2.5 and passes, but 2.0 with a tolerance of 1 and
        // fails.
        const float error = (std::fabs(results.ratios[p]) - 1.0f) * 100.0f / CSelftest::kSensitivityTolerances[p];
        if (out(results.offsets1[p]) || (twoChannel && out(results.offsets2[p])) || std::fabs(error) > 1.0f) {
            return false;
        }
    }
    return true;
}

// The link is checked before the wait cursor is set, so a false return leaves the cursor
// unchanged. After a true return the caller has to put the arrow back.
bool CTestZoC::PrepareMeasurement()
{
    ZeroPotentials();
    if (!linkOk) {
        return false;
    }
    sampleCount = kCalibrationSamples;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    ReadDacCalibration();
    ReadAdcCalibration();
    ReadSensitivityCalibration();
    return true;
}

// With repeatPass set, a round within the limits ends silently. A failed measurement or a value
// outside them clears repeatPass, which tells OnRepetitiveTest to stop; in the second case the
// dialog opens as well.
void CTestZoC::RunSelfTest()
{
    if (!PrepareMeasurement()) {
        return;
    }
    CSelftest results;
    const bool measured = MeasureSelfTest(results);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    if (!measured) {
        repeatPass = 0;
        return;
    }
    results.detailed = detailedResults;
    results.twoChannel = twoChannel;
    results.modelNumber = modelNumber;
    if (repeatPass) {
        if (RepetitionPassed(results)) {
            return;
        }
        repeatPass = 0;
    }
    results.DoModal();
}

void CTestZoC::OnSelfTest()
{
    SetChannelCountFromModel();
    detailedResults = 1;
    RunSelfTest();
}

void CTestZoC::OnRepetitiveTest()
{
    SetChannelCountFromModel();
    // An empty m_handshake counts as a failed handshake and is not called.
    linkOk = m_handshake && m_handshake(modelNumber) ? 1 : 0;
    if (!linkOk) {
        ShowError(1);
        return;
    }
    Wait(100);
    repeatPass = 1;
    int i = 0;
    for (; i < repeatTimes; ++i) {
        RunSelfTest();
        if (!repeatPass) {
            // Here i is the number of rounds already passed: a failure at i = 3 reports 3
            // successes and names test 4.
            plat::ShowMessage("Inform",
                              plat::Format("Hardware test %d times successful, the number %d test failed.", i, i + 1),
                              plat::MessageIcon::None);
            return;
        }
        // There is no pause after the last round. The prompt names the coming run counted from 1,
        // so after the first round (i = 0) it shows run 2.
        if (repeatDelay > 0 && i < repeatTimes - 1) {
            CMrunPrm1 prompt;
            prompt.m_nextRun = i + 2;
            prompt.SetCount(repeatDelay);
            prompt.m_totalRuns = repeatTimes;
            if (prompt.DoModal() == plat::kIdCancel) {
                break;
            }
        }
    }
    // Cancel leaves i at the round just passed, so i + 1 is right: cancelling at i = 1 reports 2.
    // A full loop of 5 ends with i = 5, and the minimum cuts 6 back to 5.
    plat::ShowMessage("Inform", plat::Format("Hardware test %d times successful.", std::min(i + 1, repeatTimes)),
                      plat::MessageIcon::None);
}
