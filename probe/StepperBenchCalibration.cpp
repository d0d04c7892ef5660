// The DACs of the stepper-motor driver, their calibration coefficients and its waveform table.
#include <algorithm>
#include <array>

#include "app/DocGlobals.h"
#include "link/BlockTransfer.h"
#include "link/LinkGlobals.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/SerialDevice.h"
#include "platform/UiServices.h"
#include "probe/PositionerState.h"
#include "probe/StepperBench.h"
#include "probe/StepperDriver.h"
#include "res/StepperBenchTemplates.h"

namespace {

// As a gain this word would be 65535 / 32768, about 2, far above the 1.1 OnWriteCalibration lets
// out, so no gain sent from here can be mistaken for it.
constexpr std::int32_t kNoCalibration = 65535;
constexpr int kStatusStored = 1;
constexpr std::uint32_t kStatusWaitMs = 10000;
constexpr std::uint32_t kBeforeCalibrationMs = 100;
constexpr std::uint32_t kBeforeTableMs = 5;
constexpr float kLowestGain = 0.9f;
constexpr float kHighestGain = 1.1f;
constexpr float kLargestOffset = 0.1f;
// A narrow band around 0.014 stands in for an equality test, which a float taken from a control
// could miss by its last bit.
constexpr float kFixedIncrementLow = 0.013999f;
constexpr float kFixedIncrementHigh = 0.014001f;
constexpr int kFastBaud = 115200;
constexpr int kStandardBaud = 19200;
constexpr std::int32_t kTopWord = 65535;

// The guarded exchange: echoes within 10000 ms and then 1000 ms each, ready within 10000 ms;
// its boxes carry no icon, and the panel reads the driver's status itself.
const BlockTransferSteps kBlockSteps{10000, 1000, 10000, false, plat::MessageIcon::None};

}  // namespace

void CStepperBench::ShowInformation(const char* text)
{
    plat::ShowMessage("Information", text, plat::MessageIcon::None);
}

void CStepperBench::SendByte(int byte)
{
    m_link.WriteByte(byte & 0xFF);
}

// The expiry flag is tested after each byte, before its value is used. The result is unsigned:
// bytes 0 and 128 give 0 + 256 * 128 = 32768, and a signed offset gets its sign later, in
// OffsetOfWord.
std::optional<std::int32_t> CStepperBench::ReadWord()
{
    const std::int32_t low = m_link.ReadByte();
    if (m_link.m_timedOut) {
        return std::nullopt;
    }
    const std::int32_t high = m_link.ReadByte();
    if (m_link.m_timedOut) {
        return std::nullopt;
    }
    return low + 256 * high;
}

// Only the low 16 bits of a word travel, so 65536 would go out as two zero bytes; callers keep
// their words in range. Failures show their own boxes inside the exchange, which is why callers
// just return on false.
bool CStepperBench::SendBlock(const std::vector<std::int32_t>& words)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * words.size());
    for (const std::int32_t word : words) {
        bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
    }
    const BlockTransferLine line{[this](std::uint8_t byte) { SendByte(byte); },
                                 [this](std::uint32_t ms) -> std::optional<std::uint8_t> {
                                     const std::int32_t byte = m_link.ReadByteTimed(ms);
                                     return m_link.m_timedOut ? std::nullopt
                                                              : std::optional<std::uint8_t>(static_cast<std::uint8_t>(byte));
                                 }};
    return RunBlockTransfer(line, bytes, kBlockSteps) == 0;
}

int CStepperBench::ReadBlockStatus()
{
    return m_link.ReadByteTimed(kStatusWaitMs);
}

bool CStepperBench::SetBaudRate(int baud)
{
    const bool known = baud == 9600 || baud == kStandardBaud || baud == kFastBaud;
    // The order matters: the port object is touched only once the link has not refused, and its
    // speed is set only when it is open.
    if (!known || m_link.Refused() || !g_hComPort->IsOpen() || !g_hComPort->SetSpeed(baud)) {
        ShowError(8);
        return false;
    }
    return true;
}

// ---- DACs and calibration ----

void CStepperBench::OnSetDacs()
{
    if (!TakeControlsIn()) {
        return;
    }
    for (std::size_t k = 0; k < m_dac.size(); ++k) {
        m_dacWord[k] = StepperDriver::DacWord(m_dac[k]);
    }
    SendCommand(kSetDacs);
    if (!m_linkOk) {
        ShowError(1);
    }
}

// Sets just these sixteen texts, so entries typed in the other controls stay. The decimals are
// finer than one word step, about 0.00003 in gain and 0.00008 V in offset.
void CStepperBench::ShowCalibration()
{
    for (std::size_t k = 0; k < m_gain.size(); ++k) {
        SetText(kIdcBenchGain[k], plat::Format("%.6f", m_gain[k]));
        SetText(kIdcBenchOffset[k], plat::Format("%.5f", m_offset[k]));
    }
}

// Checks m_moving itself instead of calling TakeControlsIn, so typed entries are not taken into
// the members. The reply is 24 words, a triple of gain, offset and auxiliary gain for each DAC;
// DAC7 (k = 6) has words 18 to 20.
void CStepperBench::OnReadCalibration()
{
    if (m_moving) {
        ShowError(9);
        return;
    }
    m_calibBytes = 48;
    SendCommand(kReadCalibration);
    if (!m_linkOk) {
        ShowError(1);
        return;
    }
    // The words gather in a local block first: an expiry halfway leaves all coefficients as they
    // were.
    std::array<std::int32_t, 24> block{};
    for (std::size_t k = 0; k < block.size(); ++k) {
        const std::optional<std::int32_t> word = ReadWord();
        if (!word) {
            ShowError(1);
            return;
        }
        if (k == 0 && *word == kNoCalibration) {
            ShowError(5);
            return;
        }
        block[k] = *word;
    }
    for (std::size_t k = 0; k < m_gain.size(); ++k) {
        m_gain[k] = StepperDriver::GainOfWord(block[3 * k]);
        m_offset[k] = StepperDriver::OffsetOfWord(block[3 * k + 1]);
        m_auxGain[k] = StepperDriver::GainOfWord(block[3 * k + 2]);
    }
    ShowCalibration();
}

// Sends the coefficients of all eight DACs, even when a caller changed just one. Both range checks
// come before the handshake, so a refused value keeps the whole block from going out.
void CStepperBench::OnWriteCalibration()
{
    if (!TakeControlsIn()) {
        return;
    }
    for (std::size_t k = 0; k < m_gain.size(); ++k) {
        if (m_gain[k] < kLowestGain || m_gain[k] > kHighestGain) {
            ShowError(3);
            return;
        }
        m_gainWord[k] = StepperDriver::GainWord(m_gain[k]);
    }
    for (std::size_t k = 0; k < m_offset.size(); ++k) {
        if (m_offset[k] < -kLargestOffset || m_offset[k] > kLargestOffset) {
            ShowError(4);
            return;
        }
        m_offsetWord[k] = StepperDriver::OffsetWord(m_offset[k]);
        // The auxiliary gain has no range check. Until a calibration has been read it is 1.0,
        // which goes out as 32768.
        m_auxWord[k] = StepperDriver::GainWord(m_auxGain[k]);
    }
    m_link.m_modelNumber = m_linkModel;
    m_linkOk = m_link.Handshake();
    if (!m_linkOk) {
        ShowError(1);
        return;
    }
    Sleep(kBeforeCalibrationMs);
    m_calibBytes = 48;
    SendCommand(kWriteCalibration);
    std::vector<std::int32_t> block;
    for (std::size_t k = 0; k < m_gainWord.size(); ++k) {
        // The order within a triple must match the unpacking in OnReadCalibration, and 24 words of
        // two bytes make up the 48 in m_calibBytes.
        block.insert(block.end(), {m_gainWord[k], m_offsetWord[k], m_auxWord[k]});
    }
    if (!SendBlock(block)) {
        return;
    }
    if (ReadBlockStatus() == kStatusStored) {
        ShowInformation("DAC gain and offset coefficients saved successfully.");
    } else {
        ShowInformation("Error 6.");
        ShowError(8);
    }
}

void CStepperBench::OnDac78Point(int point)
{
    if (!TakeControlsIn()) {
        return;
    }
    // Only selection 1 means DAC8; other values fall to DAC7. The result is both the column in the
    // variant's tables and the step from index 6.
    const std::size_t dac = m_dac78Select == 1 ? 1 : 0;
    m_dac[6 + dac] = m_variant.dac78Points[static_cast<std::size_t>(point)][dac];
    // The new value must reach the controls first, because OnSetDacs takes them in again and would
    // otherwise bring the old value back. The other handlers that change a coefficient or DAC
    // value follow the same order.
    UpdateData(false);
    OnSetDacs();
}

// The gain is the nominal output span over the measured one and replaces the old gain. With a
// numerator of 4.0, readings of 7.6 and 3.5 give 4.0 / 4.1 = 0.976; OnWriteCalibration sends it
// only within 0.9 to 1.1.
void CStepperBench::OnDac78WriteGain()
{
    if (!TakeControlsIn()) {
        return;
    }
    const std::size_t dac = m_dac78Select == 1 ? 1 : 0;
    m_gain[6 + dac] = m_variant.dac78GainNumerator[dac] / (m_dac78HighReading - m_dac78LowReading);
    UpdateData(false);
    OnWriteCalibration();
}

void CStepperBench::OnDac78WriteOffset()
{
    if (!TakeControlsIn()) {
        return;
    }
    const std::size_t dac = m_dac78Select == 1 ? 1 : 0;
    const float difference = m_variant.dac78OffsetReference[dac] - m_dac78OffsetReading;
    // DAC7's output is twice its value, DAC8's equals it.
    m_offset[6 + dac] = dac == 0 ? difference / 2.0f : difference;
    UpdateData(false);
    OnWriteCalibration();
}

void CStepperBench::OnDacPoint(int point)
{
    if (!TakeControlsIn()) {
        return;
    }
    // The selection is used directly as an index, 0 for DAC1, and must stay within 0 to 5 because
    // the variant's points apply to DAC1 to DAC6.
    m_dac[static_cast<std::size_t>(m_dacSelect)] = m_variant.dacPoints[static_cast<std::size_t>(point)];
    UpdateData(false);
    OnSetDacs();
}

void CStepperBench::OnDacWriteGain()
{
    if (!TakeControlsIn()) {
        return;
    }
    m_gain[static_cast<std::size_t>(m_dacSelect)] = m_variant.dacGainNumerator / (m_dacHighReading - m_dacLowReading);
    UpdateData(false);
    OnWriteCalibration();
}

void CStepperBench::OnDacWriteOffset()
{
    if (!TakeControlsIn()) {
        return;
    }
    m_offset[static_cast<std::size_t>(m_dacSelect)] = m_variant.dacOffsetReference - m_dacMidReading;
    UpdateData(false);
    OnWriteCalibration();
}

// Corrects the present offset instead of replacing it: amplitudes of 4.30 and 4.20 lower it by
// 0.05. OnSetDacs follows whether or not the write succeeded, since OnWriteCalibration returns
// nothing.
void CStepperBench::OnAdjustOffset()
{
    if (!TakeControlsIn()) {
        return;
    }
    float& offset = m_offset[static_cast<std::size_t>(m_dacSelect)];
    offset = offset - (m_amp1 - m_amp2) / 2.0f;
    UpdateData(false);
    OnWriteCalibration();
    OnSetDacs();
}

// ---- Waveform table ----

void CStepperBench::OnGenerateWaveform()
{
    if (!TakeControlsIn()) {
        return;
    }
    // With g_comFast nonzero the port's speed is left alone here and at the end. On failure error
    // 6 follows the error 8 that SetBaudRate has already shown.
    if (g_comFast == 0 && !SetBaudRate(kFastBaud)) {
        ShowError(6);
        return;
    }
    if (m_variant.checksIncrement && (m_increment < kFixedIncrementLow || m_increment > kFixedIncrementHigh)) {
        ShowError(15);
        return;
    }
    const int points = static_cast<int>(g_stagePeriod);
    // Two bytes for each point plus four for the two level words appended below: 1000 points make
    // 2004 bytes.
    m_tableBytes = 2 * points + 4;
    SendCommand(kWaveformTable);
    if (!m_linkOk) {
        ShowError(1);
        return;
    }
    Sleep(kBeforeTableMs);
    std::vector<std::int32_t> words = StepperDriver::WaveformTable(
        static_cast<StepperDriver::Waveform>(m_waveform), points, m_amplitude, m_dacReference, m_increment);
    // A full-scale point (5 V at the largest amplitude) would wrap to 0 in 16 bits: it goes out as the top word.
    for (std::int32_t& word : words) {
        word = std::min(word, kTopWord);
    }
    // These two words carry the operating levels of DAC7 and DAC8. For 8.5 V and a 5 V reference
    // they are (4.25 + 2.5) / 2 = 3.375 and 4.25 - 2.5 = 1.75, the variant's defaults; the first
    // is halved because DAC7's output is twice its value.
    words.push_back(StepperDriver::TableWord((m_motorVoltage / 2.0f + m_dacReference / 2.0f) / 2.0f));
    words.push_back(StepperDriver::TableWord(m_motorVoltage / 2.0f - m_dacReference / 2.0f));
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    if (!SendBlock(words)) {
        plat::Ui().SetCursor(plat::CursorShape::Arrow);
        return;
    }
    const int status = ReadBlockStatus();
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    if (status != kStatusStored) {
        ShowInformation("Error 6.");
        ShowError(8);
        return;
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    ShowInformation("Waveform table generated successfully.");
    if (g_comFast == 0 && !SetBaudRate(kStandardBaud)) {
        ShowError(7);
    }
}
