/*
 * Talks to the instrument over a serial device and turns its stored calibration into the global
 * coefficients. A setter stores its value in a member and calls SendCommand, which shakes hands,
 * sends the code and takes the data words from those members. ReadMemory requests a block, and the
 * replies must then be read in full with ReadValues. The three calibration readers first probe the
 * start of their block for erased bytes, then read it whole and convert it. linkOk carries the
 * outcome between these steps, so callers test it before reading on.
 */
#include "setup/TestZoC.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/DocGlobals.h"
#include "link/LinkHold.h"
#include "platform/Clock.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "setup/CalibrationGlobals.h"

namespace {

// Two-channel instruments of series Zo; the first is the default model of a new object.
constexpr std::array<std::int32_t, 7> kTwoChannelModels = {160, 161, 162, 163, 164, 165, 166};

constexpr int kReadMemory = 112;
constexpr int kDacBlockAddress = 0;
// Block sizes must match the reads below: 12 bytes are six words, 8 are four words and 20 are five
// four-byte sums.
constexpr int kDacBlockBytes = 12;
constexpr int kSensitivityBlockAddress = 16;
constexpr int kSensitivityBlockBytes = 8;
constexpr int kAdcBlockAddress = 32;
constexpr int kAdcBlockBytes = 20;
constexpr int kErasedByte = 255;
constexpr float kSensitivityWordScale = 50000.0f;
constexpr double kDacMidScale = 32768.0;

// Data words that follow the code word of each command; a code not listed goes alone.
std::optional<std::vector<std::int32_t>> CommandData(const CTestZoC& t, int code)
{
    switch (code) {
    case 0: case 40: return std::vector<std::int32_t>{t.sens1Sent};
    // An empty list still sends a count word of 0, whereas an unlisted code sends no count at all.
    case 1: case 2: case 41: case 62: case 100: case 102: return std::vector<std::int32_t>{};
    case 3: return std::vector<std::int32_t>{t.e1Code};
    case 4: return std::vector<std::int32_t>{t.e2Code};
    case 5: return std::vector<std::int32_t>{t.sens2Sent};
    case 6: return std::vector<std::int32_t>{t.filterWord1, t.filterWord2};
    case 7: return std::vector<std::int32_t>{t.sampleCount};
    case 8: return std::vector<std::int32_t>{t.rdeCode};
    case 9: return std::vector<std::int32_t>{t.adcInput, t.sampleCount};
    case 77: return std::vector<std::int32_t>{t.address};
    case 80: return std::vector<std::int32_t>{t.address, t.adjustValue};
    case 91: return std::vector<std::int32_t>{t.cellConnect};
    case 92: return std::vector<std::int32_t>{t.auxSwitchA};
    case 93: return std::vector<std::int32_t>{t.auxSwitchB};
    case 94: return std::vector<std::int32_t>{t.secondCellConnect};
    case 111: case 112: return std::vector<std::int32_t>{t.address, t.byteCount};
    default: return std::nullopt;
    }
}

}  // namespace

CTestZoC::CTestZoC(plat::SerialDevice& device, Handshake handshake, const CComPort* linkUser)
    : modelNumber(kTwoChannelModels[0]),
      comPortIndex(g_comPort - 1),
      displayModel(modelNumber),
      m_device(device),
      m_handshake(std::move(handshake)),
      m_linkUser(linkUser)
{
}

// Each command repeats the handshake; if that fails, or no handshake was given, nothing is sent
// and linkOk becomes 0. Code 9 with input 2 and 1000 samples goes out as the words 9, 2, 2, 1000:
// code, count, data. linkOk reports the handshake, not whether the bytes were written.
void CTestZoC::SendCommand(int code)
{
    linkOk = m_handshake && m_handshake(modelNumber) ? 1 : 0;
    if (!linkOk) {
        return;
    }
    WriteWord(code);
    const auto data = CommandData(*this, code);
    if (!data) {
        return;
    }
    WriteWord(static_cast<int>(data->size()));
    for (const std::int32_t word : *data) {
        WriteWord(word);
    }
}

void CTestZoC::WriteByte(int value)
{
    const std::uint8_t byte = static_cast<std::uint8_t>(value & 0xFF);
    // While the hold refuses this user the byte is dropped and linkOk stays as it was.
    if (CLinkHold::Refuses(m_linkUser)) {
        return;
    }
    m_device.Write({&byte, 1}, kWriteTimeoutMs);
}

// Low byte first: 1000 goes out as 232, then 3. Higher bits are lost, so values must fit 16 bits.
void CTestZoC::WriteWord(int value)
{
    WriteByte(value & 0xFF);
    WriteByte((value >> 8) & 0xFF);
}

std::optional<std::uint8_t> CTestZoC::ReadByte()
{
    return ReadByteTimed(kReplyTimeoutMs);
}

std::optional<std::uint8_t> CTestZoC::ReadByteTimed(std::uint32_t timeoutMs)
{
    std::uint8_t byte = 0;
    // A refusal by the hold and a timeout look the same to the caller: no value.
    if (CLinkHold::Refuses(m_linkUser) || m_device.Read({&byte, 1}, timeoutMs) != 1) {
        return std::nullopt;
    }
    return byte;
}

std::array<std::array<std::int32_t, 4>, 5> CTestZoC::AllErased()
{
    // Five groups of four bytes, the shape of the ADC block.
    std::array<std::array<std::int32_t, 4>, 5> bytes{};
    for (auto& sum : bytes) {
        sum.fill(255);
    }
    return bytes;
}

std::optional<int> CTestZoC::ReadWord()
{
    for (int i = 0; i < 2; ++i) {
        const auto byte = ReadByte();
        if (!byte) {
            return std::nullopt;
        }
        // The raw bytes are kept for LastBytesErased. The low byte comes first, so 232 and 3 give
        // 1000.
        lastBytes[i] = *byte;
    }
    return lastBytes[0] + 256 * lastBytes[1];
}

std::optional<float> CTestZoC::ReadLong()
{
    // Summed in double because four bytes can exceed the 24 bits a float holds exactly; the result
    // is rounded once, on return. Four bytes of 255 come back as 4294967296 rather than
    // 4294967295, so the test for erased memory looks at lastBytes instead.
    double value = 0.0;
    double weight = 1.0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = ReadByte();
        if (!byte) {
            return std::nullopt;
        }
        lastBytes[i] = *byte;
        value += weight * *byte;
        weight *= 256.0;
    }
    return static_cast<float>(value);
}

void CTestZoC::Wait(std::uint32_t milliseconds)
{
    plat::CurrentClock().Sleep(milliseconds);
}

void CTestZoC::ShowError(int code)
{
    const char* text = "";
    switch (code) {
    case 1:
        text = "Link failed.";
        break;
    case 3:
        text = "Turn off and disconnect Amp Booster before hardware test.";
        break;
    case 4:
        text = "Turn off and disconnect L/L Interface adapter before hardware test.";
        break;
    // Other codes still beep and open a box, with an empty text.
    default:
        break;
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", text, plat::MessageIcon::Warning);
}

// The scale is inverted around 32768: at a step of 0.0002 V, an uncalibrated 1 V gives 32768 -
// 5000 + 0.1 = 27768.1. The calibrated form first removes the offset and then divides by the gain.
int CTestZoC::DacCode(float volts, float offset, float gain, bool calibrated) const
{
    const double step = dacVoltsPerCode;
    double code = calibrated ? kDacMidScale - (static_cast<double>(volts) - offset) / step / gain + 0.1
                             : kDacMidScale - volts / step + 0.1;
    // The code travels as 16 bits; without the clamp a voltage out of range would wrap round to
    // the other end of the scale.
    code = std::clamp(code, 0.0, 65535.0);
    return plat::SaturateToInt(code);
}

void CTestZoC::SetE1(float volts, bool calibrated)
{
    e1Code = DacCode(volts, g_dacOffset[0], g_dacGain[0], calibrated);
    SendCommand(3);
    Wait(2);
}

void CTestZoC::SetE2(float volts, bool calibrated)
{
    e2Code = DacCode(volts, g_dacOffset[1], g_dacGain[1], calibrated);
    SendCommand(4);
    Wait(2);
}

// The rotator DAC has no offset and is not inverted; its step is 1.25 times the E DACs'.
void CTestZoC::SetRdeVoltage(float volts, bool calibrated)
{
    const double step = static_cast<double>(dacVoltsPerCode) * 2.5 / 2.0;
    double code = calibrated ? volts / step / g_dacGain[2] + 0.1 : volts / step + 0.1;
    // Zero volts sits at the bottom of this scale, so negative volts end at code 0.
    code = std::clamp(code, 0.0, 65535.0);
    rdeCode = plat::SaturateToInt(code);
    SendCommand(8);
    Wait(2);
}

void CTestZoC::ZeroPotentials()
{
    SetE1(0.0f, true);
    // E2 is tried only after E1 got through. The calibrated form is used, so the codes differ from
    // mid-scale when offsets are stored.
    if (linkOk) {
        SetE2(0.0f, true);
    } else {
        ShowError(1);
    }
}

void CTestZoC::SetSensitivity1(int index)
{
    // The member is set before the send because CommandData reads the word from it; the setters
    // below depend on the same order.
    sens1Sent = index;
    SendCommand(0);
    Wait(1);
}

void CTestZoC::SetSensitivity2(int index)
{
    sens2Sent = index;
    SendCommand(5);
    Wait(1);
}

void CTestZoC::SetSensitivities(int index1, int index2)
{
    SetSensitivity1(index1);
    SetSensitivity2(index2);
}

void CTestZoC::SetCellConnect(int value)
{
    cellConnect = value;
    SendCommand(91);
    Wait(1);
}

void CTestZoC::SetAuxSwitchA(int value)
{
    auxSwitchA = value;
    SendCommand(92);
    Wait(1);
}

void CTestZoC::SetAuxSwitchB(int value)
{
    auxSwitchB = value;
    SendCommand(93);
    Wait(1);
}

void CTestZoC::SetSecondCellConnect(int value)
{
    secondCellConnect = value;
    SendCommand(94);
    Wait(1);
}

void CTestZoC::CellOffAfterReset()
{
    // Each of the two sends makes its own handshake, so the second is tried even if the first
    // failed.
    SendCommand(41);
    SendCommand(1);
    Wait(4);
}

void CTestZoC::SetChannelCountFromModel()
{
    // Call it again after changing modelNumber; twoChannel decides below which stored values are
    // taken for the second channel.
    twoChannel = std::find(kTwoChannelModels.begin(), kTwoChannelModels.end(), modelNumber) !=
                         kTwoChannelModels.end()
                     ? 1
                     : 0;
}

// The sum must come from exactly sampleCount readings, and sampleCount must not be 0. A mean of
// 32768 is 0 V and one of 49152 is half of adcFullScale.
float CTestZoC::AdcVolts(float sum) const
{
    const double mean = static_cast<double>(sum) / sampleCount;
    return static_cast<float>((mean - kDacMidScale) * adcFullScale / kDacMidScale);
}

// Only asks for the bytes. The caller reads exactly that many next, or leftovers would be taken
// for the following reply.
void CTestZoC::ReadMemory(int memoryAddress, int bytes)
{
    address = memoryAddress;
    byteCount = bytes;
    SendCommand(kReadMemory);
}

// All or nothing: the values are collected locally and returned once the last has arrived, so a
// reply that breaks off cannot leave the globals half updated.
template <typename Value, std::size_t Count>
std::optional<std::array<Value, Count>> CTestZoC::ReadValues(std::optional<Value> (CTestZoC::*read)())
{
    std::array<Value, Count> values{};
    for (Value& value : values) {
        const std::optional<Value> received = (this->*read)();
        if (!received) {
            // A silent instrument: the link failed, the coefficients stay as they were.
            linkOk = 0;
            return std::nullopt;
        }
        value = *received;
    }
    return values;
}

bool CTestZoC::LastBytesErased(int count) const
{
    // Looks at what the latest ReadWord or ReadLong left behind, so it must come before the next
    // read; count is 2 after a word and 4 after a long.
    return std::all_of(lastBytes.begin(), lastBytes.begin() + count, [](int b) { return b == kErasedByte; });
}

void CTestZoC::ReadDacCalibration()
{
    ReadMemory(kDacBlockAddress, 2);
    if (!linkOk || !ReadValues<int, 1>(&CTestZoC::ReadWord)) {
        return;
    }
    if (LastBytesErased(2)) {
        plat::ShowMessage("Information", "No DAC calibration data is stored. \nPlease check with the vendor.",
                          plat::MessageIcon::Information);
        return;
    }
    // The probe consumed the first word, so the block is requested again from its start.
    ReadMemory(kDacBlockAddress, kDacBlockBytes);
    if (!linkOk) {
        return;
    }
    const auto words = ReadValues<int, 6>(&CTestZoC::ReadWord);
    if (!words) {
        return;
    }
    // A word of 32768 means no offset and, for a gain, exactly 1; a gain word of 16384 would be
    // 0.5.
    const auto offset = [this](int word) { return static_cast<float>((word - kDacMidScale) * dacVoltsPerCode); };
    const auto gain = [](int word) { return static_cast<float>(word / kDacMidScale); };
    g_dacOffset[0] = offset((*words)[0]);
    g_dacGain[0] = gain((*words)[1]);
    g_dacOffset[1] = offset((*words)[2]);
    g_dacGain[1] = gain((*words)[3]);
    g_dacOffset[2] = 0.0f;  // the rotator's stored offset word is not used
    g_dacGain[2] = gain((*words)[5]);
}

void CTestZoC::ReadAdcCalibration()
{
    ReadMemory(kAdcBlockAddress, 4);
    if (!linkOk || !ReadValues<float, 1>(&CTestZoC::ReadLong)) {
        return;
    }
    if (LastBytesErased(4)) {
        const plat::MessageResult answer =
            plat::ShowMessage("Error", "No ADC calibration data is stored. \nDo you want to calibrate now?",
                              plat::MessageIcon::Question, plat::MessageButtons::OkCancel);
        // Whatever the answer, the erased block is not read, and after Cancel the coefficients
        // keep their values.
        if (answer != plat::MessageResult::Cancel) {
            CalibrateAdcOffset();
        }
        return;
    }
    // The stored sums are taken as sums of this many samples. It must be set before AdcVolts,
    // which divides by it, and it stays set afterwards.
    sampleCount = kCalibrationSamples;
    ReadMemory(kAdcBlockAddress, kAdcBlockBytes);
    if (!linkOk) {
        return;
    }
    const auto sums = ReadValues<float, 5>(&CTestZoC::ReadLong);
    if (!sums) {
        return;
    }
    g_adcOffset[0] = AdcVolts((*sums)[0]);
    g_adcOffset[1] = twoChannel ? AdcVolts((*sums)[1]) : 0.0f;
    g_adcOffset[2] = AdcVolts((*sums)[2]);
    // The first gain is 1 when sum 3 lies 2 V from its offset. In the next line the factor 2
    // cancels the division, so there 1 V of difference gives 1.
    g_calibGain[0] = std::fabs((AdcVolts((*sums)[3]) - g_adcOffset[0]) / 2.0f);
    g_calibGain[2] = std::fabs(2.0f * (AdcVolts((*sums)[4]) - g_adcOffset[2]) / 2.0f);
    g_calibGain[1] = g_calibGain[2];
    // Comes after the gains, which need the offsets as stored. An offset of 0.35 V is replaced by
    // 0.
    for (float& offset : g_adcOffset) {
        if (std::fabs(static_cast<double>(offset)) > 0.3) {
            offset = 0.0f;
        }
    }
    for (float& gain : g_calibGain) {
        // The comparison is in double, so the float nearest 1.1, slightly above it, is already
        // replaced by 1.
        if (static_cast<double>(gain) > 1.1 || static_cast<double>(gain) < 0.9) {
            gain = 1.0f;
        }
    }
}

void CTestZoC::ReadSensitivityCalibration()
{
    ReadMemory(kSensitivityBlockAddress, 4);
    if (!linkOk || !ReadValues<float, 1>(&CTestZoC::ReadLong)) {
        return;
    }
    if (LastBytesErased(4)) {
        const plat::MessageResult answer = plat::ShowMessage(
            "Error", "No sensitivity calibration data is stored. \nDo you want to calibrate now?",
            plat::MessageIcon::Question, plat::MessageButtons::OkCancel);
        if (answer != plat::MessageResult::Cancel) {
            OnSensCalib();
        }
        return;
    }
    ReadMemory(kSensitivityBlockAddress, kSensitivityBlockBytes);
    if (!linkOk) {
        return;
    }
    const auto words = ReadValues<int, 4>(&CTestZoC::ReadWord);
    if (!words) {
        return;
    }
    // A word of 50000 is a factor of 1 and 52500 is 1.05; the largest word, 65535, gives about
    // 1.31.
    const auto factor = [](int word) { return static_cast<float>(word) / kSensitivityWordScale; };
    // Words are stored in pairs, one pair per channel, while the factors alternate between
    // channels: the first pair goes to 0 and 2, the second to 1 and 3.
    g_sensFactor[0] = factor((*words)[0]);
    g_sensFactor[2] = factor((*words)[1]);
    if (twoChannel) {
        g_sensFactor[1] = factor((*words)[2]);
        g_sensFactor[3] = factor((*words)[3]);
    }
    struct Band {
        double low, high;
        float fallback;
    };
    // Rows follow the index of g_sensFactor. On a one-channel instrument factors 1 and 3 are not
    // loaded but are still held to their bands.
    constexpr std::array<Band, 4> kBands = {{{0.2, 1.12, 1.05f}, {0.2, 1.08, 1.04f},
                                             {0.988, 1.012, 1.008f}, {0.992, 1.008, 1.004f}}};
    for (std::size_t k = 0; k < kBands.size(); ++k) {
        const double f = g_sensFactor[k];
        // A first word of 56500 gives 1.13, above 1.12, and becomes 1.05. Written as a negation,
        // the test also replaces a NaN.
        if (!(f >= kBands[k].low && f <= kBands[k].high)) {
            g_sensFactor[k] = kBands[k].fallback;
        }
    }
}
