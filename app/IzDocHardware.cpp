// Setup > System and Setup > Hardware Test.
#include <algorithm>
#include <iterator>

#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "platform/UiServices.h"
#include "setup/SystemDialogs.h"
#include "setup/TestZoCOnLink.h"
#include "view/ViewHooks.h"

void CIzDoc::OnSetupHardwareTest()
{
    if (m_running != 0 || g_commandsLocked != 0 || RefusedWhileInstrumentHeld()) {
        return;
    }
    CTestZoC test = TestZoCOnLink();
    test.twoChannel = m_twoChannelInstrument;
    test.modelNumber = m_modelNumber;
    // The call is forced, so an earlier detection does not stop it; it still does nothing when
    // g_linkOk is set or autoscan is off.
    AutoDetectInstrument(1, 1);
    test.RunSelfTest();
}

void CIzDoc::OnSetupSystem()
{
    if (m_running != 0 || g_commandsLocked != 0 || RefusedWhileInstrumentHeld()) {
        return;
    }
    // Kept from before the dialog, so that the steps after it can tell which changes need a
    // restart notice, a reopened port or a redraw.
    const std::int32_t port = g_comPort;
    const std::int32_t speed = g_comFast;
    const std::int32_t length = g_lengthSetting;
    const std::int32_t directions[] = {g_cathodicPositive, g_potentialAxisLeft, g_currentAxisUp};

    CSystem2 dialog;
    dialog.m_model = m_modelNumber;
    // The dialog counts ports from 0 and g_comPort from 1: COM 3 is index 2 here and becomes 3
    // again after OK.
    dialog.m_portIndex = g_comPort - 1;
    dialog.m_lineFrequency = g_lineFrequency;
    dialog.m_lengthIndex = g_lengthSetting;
    dialog.m_windowsOriental = g_orientalWindows;
    dialog.m_cathodicPositive = g_cathodicPositive;
    dialog.m_potentialAxisLeft = g_potentialAxisLeft;
    dialog.m_currentAxisUp = g_currentAxisUp;
    dialog.m_overrideWarning = g_overrideWarning;
    dialog.m_autoSaveAfterRun = g_autoSaveAfterRun;
    dialog.m_saveRetrieveData = g_saveRetrieveData;
    dialog.m_saveTextAsWell = g_saveTextAsWell;
    dialog.m_checkComIdle = g_checkComIdle;
    dialog.m_speed = g_comFast;
    CIzApp* app = TheIzApp();
    // Without an application object the dialog gets 0, and its choice is not stored afterwards.
    dialog.m_autoDetect = app != nullptr ? app->IsAutoscanEnabled() : 0;
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }

    // No COM button checked (a stored port beyond them): the stored port stays.
    if (dialog.m_portIndex >= 0) {
        g_comPort = dialog.m_portIndex + 1;
    }
    g_lineFrequency = dialog.m_lineFrequency;
    g_lengthSetting = dialog.m_lengthIndex;
    g_orientalWindows = dialog.m_windowsOriental;
    g_cathodicPositive = dialog.m_cathodicPositive;
    g_potentialAxisLeft = dialog.m_potentialAxisLeft;
    g_currentAxisUp = dialog.m_currentAxisUp;
    g_overrideWarning = dialog.m_overrideWarning;
    g_autoSaveAfterRun = dialog.m_autoSaveAfterRun;
    g_saveRetrieveData = dialog.m_saveRetrieveData;
    g_saveTextAsWell = dialog.m_saveTextAsWell;
    g_checkComIdle = dialog.m_checkComIdle;
    if (app != nullptr) {
        app->SetAutoscanEnabled(dialog.m_autoDetect);
    }
    g_comFast = dialog.m_speed;

    if (g_lengthSetting != length) {
        // The data arrays keep their size until the program starts again.
        plat::ShowMessage("Inform", "System data length has been changed, Please quit and restart the program.",
                          plat::MessageIcon::None);
    }
    if (g_comPort != port || g_comFast != speed || dialog.m_setComPressed != 0) {
        // OpenComPort returns 0 at once while g_linkOk is set, so without this line the new port
        // or speed would not be tried. A set m_setComPressed leads here even when both are
        // unchanged.
        g_linkOk = 0;
        if (OpenComPort() != 0) {
            plat::ShowMessage("Inform", "Serial port change successful.", plat::MessageIcon::None);
        }
    }
    // Must list the three settings in the same order as directions, since the arrays are compared
    // place by place.
    const std::int32_t now[] = {g_cathodicPositive, g_potentialAxisLeft, g_currentAxisUp};
    if (!std::equal(std::begin(now), std::end(now), std::begin(directions))) {
        m_pickState[0] = 0;
        m_plotReady = 1;
        if (g_viewHooks.updateAllViews) {
            g_viewHooks.updateAllViews(*this);
        }
    }
    // Reached after every accepted dialog, whether or not the port opened, so the choices are
    // saved even when opening failed.
    WriteSettingsFile(0);
}
