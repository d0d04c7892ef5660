// The immediate cell on of the cell dialogs: one sequence per way the series hold the cell.
#include <algorithm>
#include <cmath>

#include "link/CellCmd.h"
#include "link/LinkGlobals.h"
#include "platform/Clock.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "setup/CalibrationGlobals.h"
#include "setup/CellDialog.h"
#include "setup/TestZoCOnLink.h"
#include "setup/TimedPrompts.h"

namespace {

constexpr float kCodeMax = 65535.0f;
// Volts per DAC code: the calibrated outputs of series Za, the outputs of ZaB and of Zo.
constexpr float kZaVoltsPerCode = 0.0001525879f;
// Around the middle code 32768 this step spans about -10 to +10 V, twice the Za span; the Zo step
// spans about -3.28 to +3.28 V.
constexpr float kZaBVoltsPerCode = 0.0003051758f;
constexpr float kZoVoltsPerCode = 0.0001f;

// A code held to 0..65535 and truncated toward zero.
std::int32_t HeldCode(float code)
{
    return plat::SaturateToInt(std::clamp(code, 0.0f, kCodeMax));
}

// A code at most 65535, truncated toward zero.
std::int32_t CappedCode(float code)
{
    return plat::SaturateToInt(std::min(code, kCodeMax));
}

// The code of a calibrated output for a potential, its offset and its gain.
std::int32_t CalibratedCode(float volts, float offset, float gain)
{
    // Code 32768 is 0 V when the offset is 0 and the gain 1; then 1 V gives 32768 + 6553.6 + 0.1,
    // truncated to 39321, and 5 V is held at 65535. The 0.1 keeps a result that rounding left just
    // under a whole code from losing one in the truncation.
    return HeldCode(32768.0f - (-volts - offset) / kZaVoltsPerCode / gain + 0.1f);
}

}  // namespace

void CellDialog::OnCellOn()
{
    // The exchange comes first because the time, potentials and enable flags used below are the
    // members it fills. A cell-on time of 0 sends nothing.
    if (!UpdateData(true) || m_cellOnTime == 0) {
        return;
    }
    CCleanPrm prompt;
    prompt.SetCount(m_cellOnTime);
    switch (m_row.cellOn) {
    case CellOnMethod::Calibrated: CellOnCalibrated(prompt); break;
    case CellOnMethod::CellCommand: CellOnWithCellCommand(prompt); break;
    case CellOnMethod::ZoCommands: CellOnZo(prompt); break;
    case CellOnMethod::ZaBSequence: CellOnZaB(prompt); break;
    }
}

bool CellDialog::NoPotentialEnabled()
{
    if (m_e1On != 0 || m_e2On != 0) {
        return false;
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", "No potential is enabled.", plat::MessageIcon::Warning);
    return true;
}

void CellDialog::SendOwnAndWait(std::uint32_t code, std::int32_t word, std::uint32_t waitMs)
{
    SendOwnCommand(code, word);
    if (waitMs > 0) {
        plat::CurrentClock().Sleep(waitMs);
    }
}

void CellDialog::SendSwitchWord(std::uint32_t code, std::int32_t value, std::uint32_t waitMs)
{
    // Codes 91 to 94 map to indexes 0 to 3, and at() throws for others. The value is recorded
    // before the send, so it does not show that the instrument received it.
    m_switchWords.at(code - 91) = value;
    SendOwnAndWait(code, value, waitMs);
}

bool CellDialog::CalibrationReady()
{
    // A nonzero first ADC offset serves as the mark that a calibration is loaded; in that case
    // m_linkOk is left untouched. An offset of exactly 0 causes a new read on each call.
    if (g_adcOffset[0] != 0.0f) {
        return true;
    }
    CTestZoC test = TestZoCOnLink(m_link);
    test.modelNumber = m_modelNumber;
    test.ReadDacCalibration();
    m_linkOk = test.linkOk;
    if (m_linkOk == 0) {
        return false;
    }
    test.ReadAdcCalibration();
    return true;
}

void CellDialog::CellOnCalibrated(CountDownPrompt& prompt)
{
    if (NoPotentialEnabled()) {
        return;
    }
    if (!CalibrationReady()) {
        return;  // no link while the calibration was read: no further message
    }
    SendOwnCommand(1);
    SendOwnCommand(5, 0);
    SendSwitchWord(93, 1);
    // This tests the handshake of command 93, the latest one sent, before any potential code goes
    // out.
    if (m_linkOk == 0) {
        ShowLinkFailed();
        return;
    }
    SendSwitchWord(92, 1);
    // Each enabled output gets its code before its switch word, 3 before 91 and 4 before 94; the
    // ZaB sequence keeps the same order.
    if (m_e1On != 0) {
        m_e1Code = CalibratedCode(m_e1, g_dacOffset[0], g_dacGain[0]);
        SendOwnCommand(3, m_e1Code);
        SendSwitchWord(91, 1);
    }
    if (m_e2On != 0) {
        m_e2Code = CalibratedCode(m_e2, g_dacOffset[1], g_dacGain[1]);
        SendOwnCommand(4, m_e2Code);
        SendSwitchWord(94, 1);
    }
    prompt.DoModal();
    m_switchWords.fill(0);
    SendOwnCommand(1);
}

void CellDialog::CellOnWithCellCommand(CountDownPrompt& prompt)
{
    CCellCmd command;
    command.m_modelNumber = m_modelNumber;
    command.m_cellOnPotential = m_e1;
    command.CellOn();
    if (command.m_linkOk == 0) {
        ShowLinkFailed();
        return;
    }
    prompt.DoModal();
    command.CellOff();
}

void CellDialog::CellOnZo(CountDownPrompt& prompt)
{
    // The enable flags are not consulted here, as E1 is the only potential used. For 1 V the code
    // is 10000 + 32768.1, truncated to 42768.
    m_e1Code = CappedCode(m_e1 / kZoVoltsPerCode + 32768.0f + 0.1f);
    SendOwnCommand(36, m_e1Code, kOwnRetries);
    if (m_linkOk == 0) {
        ShowLinkFailed();
    }
    prompt.DoModal();
    SendOwnCommand(37, 0, kOwnRetries);
}

void CellDialog::CellOnZaB(CountDownPrompt& prompt)
{
    if (NoPotentialEnabled()) {
        return;
    }
    SendSwitchWord(93, 1, 3);
    if (m_linkOk == 0) {
        ShowLinkFailed();
        return;
    }
    // The pauses run after each send whether or not its handshake succeeded.
    SendOwnAndWait(0, 0, 2);
    SendOwnAndWait(9, 0, 2);
    SendSwitchWord(92, 1, 3);
    SendOwnAndWait(74, 1, 3);
    if (m_e1On != 0) {
        m_e1Code = CappedCode(m_e1 / kZaBVoltsPerCode + 32768.0f + 0.1f);
        SendOwnAndWait(3, m_e1Code, 3);
        SendSwitchWord(91, 1, 3);
    }
    if (m_e2On != 0) {
        // E2 is subtracted where E1 is added, so the same potential moves the two codes in
        // opposite directions: 1 V gives 36044 for E1 and 29491 for E2.
        m_e2Code = CappedCode(32768.0f - m_e2 / kZaBVoltsPerCode + 0.1f);
        SendOwnAndWait(4, m_e2Code, 3);
        SendSwitchWord(94, 1, 3);
    }
    prompt.DoModal();
    // Once the prompt closes, command 1 goes out before command 74 returns to 0, and only then are
    // the recorded switch words cleared.
    SendOwnAndWait(1, 0, 5);
    SendOwnAndWait(74, 0, 3);
    m_switchWords.fill(0);
}
