// The calibrations of the hardware-test object: they measure the analog front end and keep the
// result in the instrument's calibration memory, where the readers find it on every start.
#include <algorithm>
#include <cmath>
#include <vector>

#include "link/BlockTransfer.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "setup/CalibrationGlobals.h"
#include "setup/TestZoC.h"

namespace {

constexpr int kWriteMemory = 111;
constexpr int kReadMemory = 112;
constexpr int kUnconfirmedWrite = 6;  // the write error of a missing confirmation
constexpr int kSetDacAdjustment = 80;
// The ADC, sensitivity and DAC blocks are 20, 8 and 12 bytes long, so the starts 32, 16 and 0 keep
// them apart. A longer block has to be checked against the start of the next one.
constexpr int kAdcBlockAddress = 32;
constexpr int kSensitivityBlockAddress = 16;
constexpr int kDacBlockAddress = 0;
constexpr int kDacBlockWords = 6;
constexpr int kMidScale = 32768;
constexpr int kErasedWord = 0xFFFF;
constexpr int kE1 = 0;
constexpr int kE2 = 1;
constexpr int kRotator = 2;
constexpr int kFullScaleTestCode = 29492;    // 4.5 V on E1 and E2
constexpr int kRotatorTestCode = 47185;      // 9 V on the rotator
// A factor is stored as a 16-bit word. The highest accepted factor, 1.12, gives 56000 and still
// fits; the word would overflow above about 1.31.
constexpr float kSensitivityWordScale = 50000.0f;
// The calibration memory confirms a stored block.
constexpr BlockTransferSteps kMemoryWriteSteps{CTestZoC::kFirstGuardEchoMs, CTestZoC::kGuardEchoMs,
                                               CTestZoC::kMemoryReadyMs, true, plat::MessageIcon::Information};

// A question in a box titled "Info"; true unless the user cancels.
bool UserProceeds(const char* question)
{
    return plat::ShowMessage("Info", question, plat::MessageIcon::Question, plat::MessageButtons::OkCancel) !=
           plat::MessageResult::Cancel;
}

// Low byte first: 32768 is stored as the bytes 00 and 80 hexadecimal.
void AppendWord(std::vector<std::uint8_t>& bytes, int word)
{
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
}

// Both limits count as inside. The negated form makes a NaN count as outside, which a plain test
// for below or above would miss.
bool Outside(float value, double low, double high)
{
    return !(value >= low && value <= high);
}

// One measured sensitivity factor: accepted strictly inside its interval, else its box.
struct SensitivityCheck {
    // Index into both the measured values and g_sensFactor, which share one order.
    std::size_t factor;
    double low, high;
    const char* text;
};

constexpr SensitivityCheck kChannel1Checks[] = {
    {0, 0.2, 1.12, "Error in channel 1 1e-2A/V calibration:  Cal reading =%.4fV, exceeds 1-1.12 range."},
    {2, 0.985, 1.015, "Error in channel 1 1e-3A/V calibration:  Cal reading =%.4fV, exceeds 1-1.012 range."},
};
constexpr SensitivityCheck kChannel2Checks[] = {
    {1, 0.2, 1.12, "Error in channel 2 1e-2A/V calibration:  Cal reading =%.4fV, exceeds 1-1.08 range."},
    {3, 0.985, 1.015, "Error in channel 2 1e-3A/V calibration:  Cal reading =%.4fV, exceeds 1-1.008 range."},
};

// One scale of the channel-2 test: E2 at -x and +x, the difference over `divisor`.
struct Channel2Row {
    // The sensitivity index sent for the row. The expected result is s = 1: with the 1K dummy
    // cell, 0.002 V drives 2 uA, which 1M turns into 2 V, so the span from -x to +x is 4 V over a
    // divisor of 4.
    int index;
    float x;
    // Only the 1e-3 and 1e-2 A/V scales, index 1 and 0, have a factor of their own; the other rows
    // divide by 1.
    int extraFactor;  // g_sensFactor index, or -1
    // The nominal span in volts. The last row reaches only 0.2 V each way at 2 V, hence 0.4.
    float divisor;
    double low, high;
    const char* text;
    const char* title;
};

constexpr Channel2Row kChannel2Rows[] = {
    {4, 0.002f, -1, 4.0f, 0.75, 1.24, "4V: A1=%.4f  A2=%.4f  s=%.3f   ", "Sens Rf=1M"},
    {3, 0.02f, -1, 4.0f, 0.95, 1.05, "4V: A1=%.4f  A2=%.4f  s=%.3f  ", "Sens Rf=100K"},
    {2, 0.2f, -1, 4.0f, 0.975, 1.025, "4V: A1=%.4f  A2=%.4f  s=%.3f  ", "Sens Rf=10K"},
    {1, 2.0f, 3, 4.0f, 0.99, 1.01, "2V: A1=%.4f  A2=%.4f  s=%.3f  ", "Sens Rf=1K"},
    {0, 2.0f, 1, 0.4f, 0.9, 1.0, "0.2V: A1=%.4f  A2=%.4f  s=%.3f  ", "Sens Rf=100"},
};

}  // namespace

// sampleCount must match the number of samples wanted before the call, because the sum is
// converted with it. A missing reply clears linkOk as well, so callers can test either the result
// or the field.
std::optional<float> CTestZoC::ReadSumVolts(int input)
{
    if (input >= 0) {
        adcInput = input;
    }
    SendCommand(input >= 0 ? 9 : 7);
    const std::optional<float> sum = linkOk ? ReadLong() : std::nullopt;
    if (!sum) {
        linkOk = 0;
        ShowError(1);
        return std::nullopt;
    }
    return AdcVolts(*sum);
}

std::optional<float> CTestZoC::ReadCalibrationSum(int input, std::size_t slot)
{
    const std::optional<float> volts = ReadSumVolts(input);
    if (volts) {
        // lastBytes is overwritten by the next reply, so the raw sum is copied at once. The raw
        // bytes, not the volts, are what the ADC block stores.
        std::copy(lastBytes.begin(), lastBytes.end(), adcCalBytes.at(slot).begin());
    }
    return volts;
}

bool CTestZoC::WriteCalibrationMemory(int memoryAddress, std::span<const std::uint8_t> data, EmptyErrorBox emptyBox)
{
    // Address and length belong to the command and must be in the fields before it is sent.
    address = memoryAddress;
    byteCount = static_cast<std::int32_t>(data.size());
    SendCommand(kWriteMemory);
    if (!linkOk) {
        ShowError(1);
        return false;
    }
    const BlockTransferLine line{[this](std::uint8_t byte) { WriteByte(byte); },
                                 [this](std::uint32_t ms) { return ReadByteTimed(ms); }};
    // Returns 0 when the whole sequence went through, otherwise the number of the step that broke
    // it.
    const int failedStep = RunBlockTransfer(line, data, kMemoryWriteSteps);
    if (failedStep != 0) {
        if (emptyBox == EmptyErrorBox::AfterEveryError || failedStep == kUnconfirmedWrite) {
            ShowError(0);
        }
        return false;
    }
    return true;
}

// Measures the offsets with both outputs at zero, then the gains with E1 at 2 V, and stores the
// raw sums only if the offsets and gains are plausible. Later readings subtract the offsets found
// here, so the offsets must come first.
void CTestZoC::CalibrateAdcOffset()
{
    linkOk = m_handshake && m_handshake(modelNumber) ? 1 : 0;
    if (!linkOk) {
        ShowError(1);
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    // A one-channel model takes no reading for slot 1, which then goes into the block still marked
    // as erased.
    adcCalBytes = AllErased();
    SetE1(0.0f, true);
    SetE2(0.0f, true);
    if (!linkOk) {
        return;
    }
    SetSensitivity1(1);
    SetSensitivity2(1);
    // Command 1 is the one OnCellOff sends: the offsets are taken with the cell switched off.
    SendCommand(1);
    filterWord1 = 0;
    filterWord2 = 0;
    SendCommand(6);
    Wait(100);
    sampleCount = kCalibrationSamples;

    const auto s0 = ReadCalibrationSum(-1, 0);
    if (!s0) {
        return;
    }
    g_adcOffset[0] = *s0;
    if (twoChannel) {
        const auto s1 = ReadCalibrationSum(0, 1);
        if (!s1) {
            return;
        }
        g_adcOffset[1] = *s1;
    }
    const auto s2 = ReadCalibrationSum(1, 2);
    if (!s2) {
        return;
    }
    g_adcOffset[2] = *s2;

    // The second stage needs a known voltage. The longer wait below lets the new output and scale
    // settle before the reading.
    SetE1(2.0f, true);
    SetSensitivity1(4);
    Wait(300);
    const auto s3 = ReadCalibrationSum(-1, 3);
    if (!s3) {
        return;
    }
    // The span over the offset divided by the 2 V applied: a reading of -1.98 V with offset 0.02 V
    // gives 2.0 / 2 = 1. The absolute value makes the polarity of the channel irrelevant.
    g_calibGain[0] = std::fabs(*s3 - g_adcOffset[0]) / 2.0f;
    const auto s4 = ReadCalibrationSum(1, 4);
    if (!s4) {
        return;
    }
    // The potential input sees half of E1, so 1 V over the offset is doubled before the division
    // by 2 V and gives gain 1. OnReadAdc undoes the halving with the same factor of 2.
    g_calibGain[2] = std::fabs(*s4 - g_adcOffset[2]) * 2.0f / 2.0f;
    // Channel 2 is not measured at 2 V; it takes over the gain of the potential input.
    g_calibGain[1] = g_calibGain[2];

    SetE1(0.0f, true);
    SetSensitivity1(1);
    Wait(100);

    const bool offsetOut = std::any_of(g_adcOffset.begin(), g_adcOffset.end(),
                                       [](float v) { return std::fabs(static_cast<double>(v)) > 0.2; });
    // Testing two gains covers all three, because the third has the same value as the second.
    if (offsetOut || Outside(g_calibGain[0], 0.9, 1.1) || Outside(g_calibGain[1], 0.9, 1.1)) {
        plat::ShowMessage("ADC offset test error! Turn off the instrument and turn on again.",
                          plat::Format(" off1=%.4fV, off2=%.4fV, off3=%.4fV \n scale1=%.4f, scale2=%.4f, scale3=%.4f",
                                       g_adcOffset[0], g_adcOffset[1], g_adcOffset[2], g_calibGain[0],
                                       g_calibGain[1], g_calibGain[2]),
                          plat::MessageIcon::None);
        // Values out of range fall back to the neutral offset 0 and gain 1, and the plausible ones
        // stay. The instrument's memory is left as it was, since the return comes before the
        // write.
        for (float& offset : g_adcOffset) {
            offset = std::fabs(static_cast<double>(offset)) > 0.2 ? 0.0f : offset;
        }
        for (float& gain : g_calibGain) {
            gain = Outside(gain, 0.9, 1.1) ? 1.0f : gain;
        }
        return;
    }

    // Five sums of four bytes in slot order: channel 1, channel 2 and potential at zero, then
    // channel 1 and potential at 2 V.
    std::vector<std::uint8_t> block;
    for (const auto& sum : adcCalBytes) {
        for (const std::int32_t byte : sum) {
            block.push_back(static_cast<std::uint8_t>(byte));
        }
    }
    const bool stored = WriteCalibrationMemory(kAdcBlockAddress, block);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    if (stored) {
        plat::ShowMessage("Information", "ADC offset check and save successful", plat::MessageIcon::Information);
    }
}

// Returns the reading less the channel's offset but not divided by its gain, so the ADC
// calibration must be loaded first.
std::optional<float> CTestZoC::ReadChannel1At(float volts, std::uint32_t settleMs)
{
    SetE1(volts, true);
    Wait(settleMs);
    const auto reading = ReadSumVolts(-1);
    return reading ? std::optional<float>(*reading - g_adcOffset[0]) : std::nullopt;
}

std::optional<float> CTestZoC::ReadChannel2At(float volts, std::uint32_t settleMs)
{
    SetE2(volts, true);
    Wait(settleMs);
    const auto reading = ReadSumVolts(0);
    return reading ? std::optional<float>(*reading - g_adcOffset[1]) : std::nullopt;
}

// Applies equal positive and negative voltages to known resistors and compares the span of the
// readings with the nominal one. The ratio is the factor of that scale. Using a span cancels what
// offset remains.
void CTestZoC::OnSensCalib()
{
    if (!UserProceeds(twoChannel ? "1e-2A/V and 1e-3A/V sensitivity test. Please connect two 1K ohm resistors for "
                                   "both channel of dummy cell.\nDo you want to proceed?"
                                 : "1e-2A/V and 1e-3A/V sensitivity test. Please connect a 1K ohm resistors for "
                                   "dummy cell.\nDo you want to proceed?")) {
        return;
    }
    sampleCount = kCalibrationSamples;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    ReadDacCalibration();
    if (!linkOk) {
        ShowError(1);
        return;
    }
    ReadAdcCalibration();
    SetSensitivities(0, 0);
    SetAuxSwitchA(1);
    SetAuxSwitchB(1);
    SetCellConnect(1);
    SetSecondCellConnect(0);
    SetE2(0.0f, true);

    const auto a = ReadChannel1At(4.0f, 10);
    // The second point is tried only after the first arrived, so a silent instrument costs one
    // time-out and one box.
    const auto b = a ? ReadChannel1At(-4.0f, 10) : std::nullopt;
    if (!b) {
        return;
    }
    // 4 V over 1K is 4 mA, which reads 0.4 V at 1e-2 A/V. The nominal span from -4 V to +4 V is
    // therefore 0.8 V, and h is 1 for an exact scale.
    const float h = std::fabs(*b - *a) / 0.8f;
    SetSensitivity1(1);
    const auto c = ReadChannel1At(2.0f, 10);
    const auto d = c ? ReadChannel1At(-2.0f, 10) : std::nullopt;
    if (!d) {
        return;
    }
    // At 1e-3 A/V, 2 V over 1K reads 2 V, so the nominal span is 4 V.
    const float A = std::fabs(*d - *c) / 4.0f;
    SetE1(0.0f, true);
    SetCellConnect(0);

    float C = 0.0f;
    float B = 0.0f;
    if (twoChannel) {
        SetSensitivities(0, 0);
        SetE2(4.0f, true);
        SetSecondCellConnect(1);
        Wait(10);
        // E2 is already set and the cell was connected after it, so this point is read directly.
        // Its offset is subtracted in the formula for C instead.
        const auto p = ReadSumVolts(0);
        const auto m = p ? ReadChannel2At(-4.0f, 10) : std::nullopt;
        if (!m) {
            return;
        }
        C = std::fabs(*m - (*p - g_adcOffset[1])) / 0.8f;
        SetSensitivity2(1);
        const auto p2 = ReadChannel2At(2.0f, 10);
        const auto m2 = p2 ? ReadChannel2At(-2.0f, 10) : std::nullopt;
        if (!m2) {
            return;
        }
        B = std::fabs(*m2 - *p2) / 4.0f;
        SetSecondCellConnect(0);
    }
    SetAuxSwitchB(0);
    SetAuxSwitchA(0);

    // The defaults go in first, so a factor that is rejected or not measured still has a usable
    // value.
    g_sensFactor = {1.05f, 1.04f, 1.008f, 1.004f};
    // In the order of g_sensFactor: channel 1 then channel 2 at 1e-2 A/V, followed by channel 1
    // then channel 2 at 1e-3 A/V.
    const float measured[4] = {h, C, A, B};
    bool failed = false;
    const auto accept = [&](const SensitivityCheck& check) {
        const float f = measured[check.factor];
        if (f > check.low && f < check.high) {
            g_sensFactor[check.factor] = f;
            return;
        }
        plat::ShowMessage("Error!", plat::Format(check.text, f), plat::MessageIcon::None);
        failed = true;
    };
    std::for_each(std::begin(kChannel1Checks), std::end(kChannel1Checks), accept);
    // On a one-channel model C and B are still 0 and would be rejected, so their checks are left
    // out and the defaults are stored.
    if (twoChannel) {
        std::for_each(std::begin(kChannel2Checks), std::end(kChannel2Checks), accept);
    }
    // One rejected factor keeps the whole block from being stored, although the accepted ones stay
    // in use in g_sensFactor.
    if (failed) {
        return;
    }
    std::vector<std::uint8_t> block;
    // The memory groups the words by channel while g_sensFactor groups them by scale, hence the
    // order 0, 2, 1, 3. A factor of 1 is stored as 50000.
    for (const std::size_t k : {0u, 2u, 1u, 3u}) {
        AppendWord(block, plat::SaturateToInt(g_sensFactor[k] * kSensitivityWordScale));
    }
    if (WriteCalibrationMemory(kSensitivityBlockAddress, block)) {
        plat::ShowMessage("Information", "Sensitivity 1e-2A/V and 1e-3A/V check and save successful",
                          plat::MessageIcon::Information);
    }
}

void CTestZoC::SendDacAdjustment()
{
    // Command 80 takes the DAC number in the address field and the code in adjustValue, which the
    // caller sets beforehand. The memory commands use the same address field and set it anew.
    address = dacSelect;
    SendCommand(kSetDacAdjustment);
    if (!linkOk) {
        ShowError(1);
    }
}

void CTestZoC::OnReadOffset()
{
    if (dacSelect == kE2) {
        SetE1(0.0f, true);
    }
    // The code that nominally gives 0 V: mid-scale on E1 and E2, 0 on the rotator. The voltage
    // actually found there comes back through offsetVolts.
    adjustValue = dacSelect == kRotator ? 0 : kMidScale;
    SendDacAdjustment();
}

void CTestZoC::OnAdjustOffset()
{
    // The rotator has no offset adjustment: its offset is fixed at 0 and nothing is sent.
    if (dacSelect == kRotator) {
        rdeOffsetCode = 0;
        g_dacOffset[2] = 0.0f;
        return;
    }
    if (dacSelect == kE2) {
        // E2 counts with the opposite sign. The field itself is negated, so offsetVolts must be
        // set anew before another call.
        offsetVolts = -offsetVolts;
    }
    // The 65536 codes span 10 V around mid-scale. For E1, 0.3125 V is 2048 codes and gives 34816;
    // the offset in volts is then computed back from the code, 2048 * 5 / 32768 = 0.3125.
    const int code = plat::SaturateToInt(static_cast<double>(offsetVolts) / 10.0 * 65536.0) + kMidScale;
    const std::size_t dac = dacSelect == kE2 ? 1 : 0;
    (dac == 0 ? dac1OffsetCode : dac2OffsetCode) = code;
    // Marks the code as newly adjusted, so StoreDacBlock does not replace it with the one the
    // instrument holds.
    m_codeAdjusted[2 * dac] = true;
    g_dacOffset[dac] = static_cast<float>((code - kMidScale) * static_cast<double>(dacVoltsPerCode));
    adjustValue = code;
    SendDacAdjustment();
}

void CTestZoC::OnReadFullScale()
{
    if (dacSelect == kE2) {
        SetE1(0.0f, true);
    }
    // On E1 and E2 the test code is counted from the offset code, so the offset has to be adjusted
    // first. With the offset code at mid-scale the sum is 62260.
    adjustValue = dacSelect == kRotator ? kRotatorTestCode
                                        : (dacSelect == kE2 ? dac2OffsetCode : dac1OffsetCode) + kFullScaleTestCode;
    SendDacAdjustment();
}

void CTestZoC::OnAdjustFullScale()
{
    fullScaleVolts = std::fabs(fullScaleVolts);
    if (dacSelect == kRotator) {
        const float g = fullScaleVolts / 9.0f;
        g_dacGain[2] = g;
        rdeFullScaleCode = plat::SaturateToInt(static_cast<double>(g) * kMidScale);
        adjustValue = plat::SaturateToInt(kRotatorTestCode / static_cast<double>(g));
        SendDacAdjustment();
        // The block is written only in this rotator branch. The codes adjusted for E1 and E2 wait
        // in the fields until then, so the rotator's full scale has to come last.
        if (linkOk) {
            StoreDacBlock();
        }
        return;
    }
    const std::size_t dac = dacSelect == kE2 ? 1 : 0;
    // Ratio of the measured voltage to the nominal 4.5 V: 5.0625 V gives 1.125 and a full-scale
    // code of 36864.
    const float g = fullScaleVolts / 4.5f;
    g_dacGain[dac] = g;
    (dac == 0 ? dac1FullScaleCode : dac2FullScaleCode) = plat::SaturateToInt(static_cast<double>(g) * kMidScale);
    m_codeAdjusted[2 * dac + 1] = true;
    const int offsetCode = dac == 0 ? dac1OffsetCode : dac2OffsetCode;
    // Sends the corrected code so that the result can be checked at the output. Gain 1.125 turns
    // 29492 into about 26215 above mid-scale, which is 58983 with no offset; any offset is added
    // on top.
    adjustValue = plat::SaturateToInt(kFullScaleTestCode / static_cast<double>(g) + kMidScale) + offsetCode - kMidScale;
    SendDacAdjustment();
}

// Codes not adjusted with this object keep what the instrument holds, so adjusting the rotator
// alone does not wipe the E1 and E2 calibration; an erased word keeps the initial code.
void CTestZoC::StoreDacBlock()
{
    address = kDacBlockAddress;
    byteCount = 2 * kDacBlockWords;
    SendCommand(kReadMemory);
    std::array<int, kDacBlockWords> held{};
    for (int& word : held) {
        // A missing word ends the procedure before anything is written, so a partly read block
        // never reaches the memory.
        const auto received = linkOk ? ReadWord() : std::nullopt;
        if (!received) {
            linkOk = 0;
            ShowError(1);
            return;
        }
        word = *received;
    }
    // The order has to match both m_codeAdjusted and the first four words of the block. The
    // rotator's two words are not merged, as its codes come from the adjustment just made.
    std::array<std::int32_t*, 4> codes = {&dac1OffsetCode, &dac1FullScaleCode, &dac2OffsetCode, &dac2FullScaleCode};
    for (std::size_t k = 0; k < codes.size(); ++k) {
        if (!m_codeAdjusted[k] && held[k] != kErasedWord) {
            *codes[k] = held[k];
        }
    }
    std::vector<std::uint8_t> block;
    for (const int word : {dac1OffsetCode, dac1FullScaleCode, dac2OffsetCode, dac2FullScaleCode, rdeOffsetCode,
                           rdeFullScaleCode}) {
        AppendWord(block, word);
    }
    if (WriteCalibrationMemory(kDacBlockAddress, block)) {
        plat::ShowMessage("Information", "ADC offset check and save successful", plat::MessageIcon::Information);
    }
}

void CTestZoC::OnTestChannel2()
{
    if (!twoChannel ||
        !UserProceeds("2nd channel sensitivity and gain test. Please connect a 1K ohm resistor dummy cell.\nDo "
                      "you want to proceed?")) {
        return;
    }
    if (!PrepareMeasurement()) {
        return;
    }
    SetE1(0.0f, true);
    SetE2(0.0f, true);
    SetSensitivities(1, 0);
    filterWord1 = 1;
    filterWord2 = 1;
    SendCommand(6);
    Wait(3);
    SetAuxSwitchB(1);
    SetAuxSwitchA(1);
    SetSecondCellConnect(1);
    bool failed = false;
    for (const Channel2Row& row : kChannel2Rows) {
        SetSensitivity2(row.index);
        const float factor = row.extraFactor >= 0 ? g_sensFactor[static_cast<std::size_t>(row.extraFactor)] : 1.0f;
        // The negative point is read first, and the positive one only if it arrived. A failed link
        // ends the test, while a scale out of limits is reported and the next one still runs.
        const auto low = ReadChannel2At(-row.x, 200);
        const auto high = low ? ReadChannel2At(row.x, 200) : std::nullopt;
        if (!high) {
            return;
        }
        // Both points are corrected by the channel's gain and the scale's factor, so s shows only
        // what the stored calibration does not explain.
        const float a1 = *low / g_calibGain[1] / factor;
        const float a2 = *high / g_calibGain[1] / factor;
        const float s = std::fabs(a2 - a1) / row.divisor;
        if (Outside(s, row.low, row.high)) {
            plat::ShowMessage(row.title, plat::Format(row.text, a1, a2, s), plat::MessageIcon::None);
            failed = true;
        }
    }
    // E2 goes back to zero before command 1 switches the cell off, with a short wait after each
    // step.
    SetE2(0.0f, true);
    Wait(10);
    SendCommand(1);
    Wait(10);
    if (!failed) {
        plat::ShowMessage("CH 2 Test", "Channel 2 sens and gain test successful.", plat::MessageIcon::None);
    }
}
