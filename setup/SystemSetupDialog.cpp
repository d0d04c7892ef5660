/*
 * Lets the user edit the system settings and try a port while the dialog is open. Most settings
 * wait in members for data exchange, but the port and speed are globals that Set Com Port and
 * detection change at once. The constructor therefore remembers both, and m_portChanged records
 * whether Cancel has to reopen the port. OnOK and OnSetComPort share DetectInstrument, whose
 * result in m_detectOk spares a second detection after a successful one.
 */
#include "setup/SystemSetupDialog.h"

#include "app/DocGlobals.h"
#include "app/IzApp.h"
#include "platform/DataExchange.h"
#include "platform/UiServices.h"
#include "res/SystemSetupTemplates.h"
#include "setup/TestZoCOnLink.h"

namespace {

// The port buttons are addressed as kIdcCom1 + k, so their ids must be consecutive.
constexpr int kPorts = 12;
constexpr const char* kDataLengthTexts[SystemSetupDialog::kDataLengths] = {"256K",  "512K",  "1024K", "2048K",
                                                                           "4096K", "8192K", "16384K"};

// A direction group's buttons: the first sets its flag to 1, the second to 0.
struct DirectionGroup {
    int first, second;
    std::int32_t SystemSetupDialog::*flag;
};

constexpr DirectionGroup kDirectionGroups[] = {
    {kIdcCathodicPositive, kIdcAnodicPositive, &SystemSetupDialog::m_cathodicPositive},
    {kIdcPotentialLeft, kIdcPotentialRight, &SystemSetupDialog::m_potentialAxisLeft},
    {kIdcCurrentUp, kIdcCurrentDown, &SystemSetupDialog::m_currentAxisUp},
};

}  // namespace

// The port and speed are captured here, before any handler can change them; the row's reference
// must stay valid for the dialog's life.
SystemSetupDialog::SystemSetupDialog(const SystemSetupRow& row)
    : plat::Dialog(row.dialogTemplate()), m_savedPort(g_comPort), m_savedSpeed(g_comFast), m_row(row)
{
}

bool SystemSetupDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    for (const DirectionGroup& group : kDirectionGroups) {
        // Any flag value other than 1 checks the second button.
        CheckRadioButton(group.first, group.second, this->*group.flag == 1 ? group.first : group.second);
    }
    CheckRadioButton(kIdc60Hz, kIdc50Hz, m_lineFrequency == 60 ? kIdc60Hz : kIdc50Hz);
    for (int k = 0; k < kDataLengths; ++k) {
        InsertItem(kIdcDataLength, k, kDataLengthTexts[k]);
    }
    // The list must be filled before an entry can be selected, so this follows the inserts.
    SetSelection(kIdcDataLength, m_lengthIndex);
    if (m_row.portCheckedByHand) {
        CheckRadioButton(kIdcCom1, kIdcCom12, kIdcCom1 + m_portIndex);
    }
    EnablePortButtons();
    return true;
}

void SystemSetupDialog::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Radio(kIdcCom1, m_portIndex);
    // Without the group m_speed keeps the value the opener gave it.
    if (m_row.speedGroup) {
        exchange.Radio(kIdcSpeedStandard, m_speed);
    }
    exchange.Radio(kIdcWindowsEnglish, m_windowsOriental);
    exchange.Selection(kIdcDataLength, m_lengthIndex);
    exchange.Check(kIdcSaveRetrieveData, m_saveRetrieveData);
    exchange.Check(kIdcAutoSaveAfterRun, m_autoSaveAfterRun);
    exchange.Check(kIdcOverrideWarning, m_overrideWarning);
    exchange.Check(kIdcSaveTextAsWell, m_saveTextAsWell);
    exchange.Check(kIdcCheckComIdle, m_checkComIdle);
    exchange.Check(kIdcAutoDetectCom, m_autoDetect);
}

bool SystemSetupDialog::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    for (const DirectionGroup& group : kDirectionGroups) {
        if (id == group.first || id == group.second) {
            this->*group.flag = id == group.first ? 1 : 0;
            return true;
        }
    }
    switch (id) {
    case kIdc60Hz: m_lineFrequency = 60; return true;
    case kIdc50Hz: m_lineFrequency = 50; return true;
    case kIdcAutoDetectCom: EnablePortButtons(); return true;
    case kIdcSetComPort: OnSetComPort(); return true;
    case kIdcAdcCalibration: OnAdcCalibration(); return true;
    default: return false;
    }
}

void SystemSetupDialog::EnablePortButtons()
{
    // Reads the button itself, because m_autoDetect follows a click only at the next data
    // exchange.
    const bool manual = Check(kIdcAutoDetectCom) == 0;
    for (int k = 0; k < kPorts; ++k) {
        Enable(kIdcCom1 + k, manual);
    }
}

int SystemSetupDialog::CheckedIndex(int firstId, int count) const
{
    for (int k = 0; k < count; ++k) {
        if (Check(firstId + k) != 0) {
            return k;
        }
    }
    return -1;
}

void SystemSetupDialog::DetectInstrument()
{
    if (CIzApp* app = TheIzApp()) {
        app->ForceInstrumentDetection(1, 0);
    }
    // Ports count from 1 and buttons from 0: port 3 checks kIdcCom1 + 2.
    CheckRadioButton(kIdcCom1, kIdcCom12, kIdcCom1 + g_comPort - 1);
    // Once set, the flag survives a later detection that lands on the remembered port again.
    m_portChanged = m_portChanged || g_comPort != m_savedPort;
    m_link.m_modelNumber = m_model;
    // A port that cannot be opened is reported by the caller's own message.
    m_link.m_showErrors = 0;
    m_detectOk = m_link.Handshake();
}

void SystemSetupDialog::OnSetComPort()
{
    m_setComPressed = 1;
    if (Check(kIdcAutoDetectCom) != 0) {
        DetectInstrument();
        // A success closes the dialog through OnOK, which sees m_detectOk set and does not detect
        // again; a failure leaves it open for another try.
        if (m_detectOk != 0) {
            OnOK();
        } else {
            plat::ShowMessage("", "Cannot open com port.\n\nMake sure the instrument is connected and powered on.",
                              plat::MessageIcon::None);
        }
        return;
    }
    // No button checked (a stored port outside the buttons): the stored port stays.
    const int checked = CheckedIndex(kIdcCom1, kPorts);
    const int port = checked >= 0 ? checked + 1 : m_savedPort;
    // Without a speed group the current global speed is used, so the comparison below sees a
    // change only if that global moved.
    const int speed = m_row.speedGroup ? (Check(kIdcSpeedFast) != 0 ? 1 : 0) : g_comFast;
    // The remembered port with a working link needs no reopening; with a failed link the same port
    // is tried again.
    if (port == m_savedPort && g_linkOk != 0 && speed == m_savedSpeed) {
        OnOK();
        return;
    }
    // The link counts as down until the new port has proved itself, and the globals are set before
    // OpenComPort, which is passed no port.
    g_linkOk = 0;
    g_comPort = port;
    if (m_row.speedGroup) {
        g_comFast = speed;
    }
    m_portChanged = port != m_savedPort || g_comFast != m_savedSpeed;
    CIzApp* app = TheIzApp();
    // A failed open keeps the dialog up, with the globals already naming the chosen port; Cancel
    // puts the old ones back.
    if (app != nullptr && app->OpenComPort() != 0) {
        OnOK();
    }
}

void SystemSetupDialog::OnOK()
{
    // Covers an OK without a successful Set Com Port. The dialog closes whether or not this
    // detection succeeds, and m_detectOk tells the opener which.
    if (Check(kIdcAutoDetectCom) != 0 && m_detectOk == 0) {
        DetectInstrument();
    }
    plat::Dialog::OnOK();
}

// Set Com Port or a detection may have opened another port, or closed the remembered one in a
// failed open: the program goes back to the remembered port, so that the link and the settings
// name the same port.
void SystemSetupDialog::OnCancel()
{
    // The globals go back before the reopening below, since Open is not told which port to use.
    g_comPort = m_savedPort;
    if (m_row.speedGroup) {
        g_comFast = m_savedSpeed;
    }
    if (m_portChanged) {
        CComPort reopen;
        // A failure to reopen stays quiet, as the dialog is closing anyway.
        reopen.m_showErrors = 0;
        reopen.Open();
    }
    plat::Dialog::OnCancel();
}

void SystemSetupDialog::OnAdcCalibration()
{
    if (!m_row.adcCalibration) {
        return;
    }
    if (plat::ShowMessage("Warning",
                          "ADC calibration is not recommended, unless you think you have large offset and gain errors. "
                          "\nDo you want to proceed?",
                          plat::MessageIcon::Question, plat::MessageButtons::OkCancel) != plat::MessageResult::Ok) {
        return;
    }
    CTestZoC test = TestZoCOnLink();
    test.modelNumber = m_model;
    // Needs modelNumber from the line above, as the channel count is looked up by model.
    test.SetChannelCountFromModel();
    test.CalibrateAdcOffset();
    // Records whether the link held, not how good the calibration is.
    m_adcResult = test.linkOk;
}
