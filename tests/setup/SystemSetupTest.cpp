/*
 * Drives the System Setup dialog through scripts and checks the globals, message boxes and port
 * openings it leaves behind. The fixture starts the application on an in-memory line at port 1 and
 * standard speed, and replaces instrument detection and view updates with counters. A test queues
 * its script through Open, which runs the dialog to its end, and then compares `line`, `ui` and
 * the counters. Steps that must change the line or an answer while the dialog is open do so from
 * within the script.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/DocHooks.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "link/ComPort.h"
#include "link/LinkHooks.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/SystemSetupTemplates.h"
#include "setup/SystemDialogs.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/setup/InstrumentLine.h"
#include "tests/setup/RecordingUi.h"
#include "view/ViewHooks.h"

namespace {

using plat::HeadlessDialogScript;

// Setup > System on the active document of a program whose port is an in-memory instrument.
class SystemSetup : public testing::Test {
protected:
    void SetUp() override
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
        app = std::make_unique<CIzApp>(host, folder.Path() / "izlab");
        host.NewDocument();
        doc = host.ActiveDocument();
        InstallLinkHooks();
        // Counts requests and finds nothing, so the port stays as it was. The counters are set
        // after InstallLinkHooks so that they are the ones left in place.
        g_docHooks.autoDetectInstrument = [this](CIzDoc&, int, int) { ++detections; };
        g_viewHooks.updateAllViews = [this](CIzDoc&) { ++paints; };
        // The known start for the tests: port 1, standard speed, link up and autoscan off.
        g_comPort = 1;
        g_comFast = 0;
        g_linkOk = 1;
        app->SetAutoscanEnabled(0);
    }
    void TearDown() override
    {
        app.reset();
        ResetDocGlobals();
    }

    // A script must close the dialog itself, since OnSetupSystem does not return before that. Any
    // step that did not go as written shows up in Failures.
    void Open(HeadlessDialogScript script)
    {
        TestDialogs().Script(kIddSystem2, std::move(script));
        doc->OnSetupSystem();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    std::vector<std::string> Texts() const { return ui.Texts(); }

    apptest::TempFolder folder;
    apptest::FakeHost host;
    std::unique_ptr<CIzApp> app;
    CIzDoc* doc = nullptr;
    InstrumentLine line;
    RecordingUi ui;
    int detections = 0;
    int paints = 0;
};

TEST_F(SystemSetup, SetComPortWithoutChangeClosesAndTheHandlerReopens)
{
    // Taken after SetUp, so that openings during the start of the program are not counted.
    const int opensBefore = line.OpenCount();
    Open(HeadlessDialogScript().ExpectCheck(kIdcCom1, 1).ExpectEnabled(kIdcCom1).Click(kIdcSetComPort));
    EXPECT_EQ(line.OpenCount(), opensBefore + 1);  // only the handler's reopen
    EXPECT_EQ(Texts(), std::vector<std::string>{"Serial port change successful."});
    EXPECT_EQ(ui.boxes[0].caption, "Inform");
    EXPECT_EQ(g_linkOk, 1);
}

// A stored port beyond the buttons checks none of them; Set Com Port keeps it.
TEST_F(SystemSetup, SetComPortWithNoButtonCheckedKeepsTheStoredPort)
{
    // The last button looked at is kIdcCom1 + 11, port 12, so port 13 lies just beyond it.
    g_comPort = 13;
    Open(HeadlessDialogScript().ExpectCheck(kIdcCom1, 0).ExpectCheck(kIdcCom1 + 11, 0).Click(kIdcSetComPort));
    EXPECT_EQ(g_comPort, 13);
    EXPECT_NE(line.OpenedPort(), 0);  // "COM0" is never opened
}

TEST_F(SystemSetup, FastSpeedOpensAt115200)
{
    Open(HeadlessDialogScript().Click(kIdcSpeedFast).Click(kIdcSetComPort));
    EXPECT_EQ(g_comFast, 1);
    EXPECT_EQ(line.Baud(), 115200);
}

TEST_F(SystemSetup, CancelAfterSetComPortReopensTheRememberedPort)
{
    // The port opens normally until the script changes the result. From then on Set Com Port
    // fails, and the dialog stays open for Cancel.
    line.SetOpenResult(plat::SerialOpenStatus::Ok);
    Open(HeadlessDialogScript()
             .Click(kIdcCom1 + 2)
             .Click(kIdcSpeedFast)
             .Run([this](plat::Dialog& dialog) {
                 // Set Com Port on a port that does not open keeps the dialog open.
                 line.SetOpenResult(plat::SerialOpenStatus::NoDevice);
                 dialog.SetCheck(kIdcCom1 + 2, 1);
             })
             .Click(kIdcSetComPort)
             .Run([this](plat::Dialog&) {
                 // The failed port 3 is already in the global. The line is made to open again
                 // before Cancel, because Cancel itself reopens port 1 at 19200.
                 EXPECT_EQ(g_comPort, 3);
                 line.SetOpenResult(plat::SerialOpenStatus::Ok);
             })
             .PressCancel());
    EXPECT_EQ(g_comPort, 1);
    EXPECT_EQ(g_comFast, 0);
    EXPECT_EQ(line.OpenedPort(), 1);
    EXPECT_EQ(line.Baud(), 19200);
    EXPECT_EQ(g_linkOk, 1);
}

TEST_F(SystemSetup, OkWithDetectionCheckedDetectsOnce)
{
    Open(HeadlessDialogScript().Click(kIdcAutoDetectCom).ExpectEnabled(kIdcCom1, false).PressOk());
    EXPECT_EQ(detections, 1);
    // SetUp turned autoscan off, so it was the dialog that turned it on.
    EXPECT_EQ(app->IsAutoscanEnabled(), 1);
}

// Set Com Port with detection on a port that cannot be opened: the dialog's own message alone,
// not the port's box as well.
TEST_F(SystemSetup, DetectionOnAPortThatCannotBeOpenedSaysSoOnce)
{
    line.SetOpenResult(plat::SerialOpenStatus::NoDevice);
    // Tries the port once before the dialog opens, so the dialog starts with a port that has
    // already failed. The single text expected below shows that neither this attempt nor the later
    // one adds a box of its own.
    CComPort::OpenConfiguredPort();
    Open(HeadlessDialogScript().Click(kIdcAutoDetectCom).Click(kIdcSetComPort).PressCancel());
    EXPECT_EQ(detections, 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Cannot open com port.\n\nMake sure the instrument is connected and "
                                                "powered on."});
}

TEST_F(SystemSetup, LineFrequencyIsKeptByItsButtons)
{
    g_lineFrequency = 60;
    // The last button clicked counts: 50 and then 60 leaves 60. In the second dialog 50 is chosen
    // but Cancel drops it.
    Open(HeadlessDialogScript().Click(kIdc50Hz).Click(kIdc60Hz).PressOk());
    EXPECT_EQ(g_lineFrequency, 60);
    Open(HeadlessDialogScript().Click(kIdc50Hz).PressCancel());
    EXPECT_EQ(g_lineFrequency, 60);
}

TEST_F(SystemSetup, PolarityRepaintsAndDataLengthAsksForARestart)
{
    g_cathodicPositive = 1;
    Open(HeadlessDialogScript().ExpectCheck(kIdcCathodicPositive, 1).Click(kIdcAnodicPositive).PressOk());
    EXPECT_EQ(g_cathodicPositive, 0);
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(ui.boxes.empty());

    // Index 3 counts from 0, so the choice is 2048K. This time just the length changes: it asks
    // for a restart and does not repaint, so `paints` stays at 1.
    Open(HeadlessDialogScript()
             .ExpectItems(kIdcDataLength, {"256K", "512K", "1024K", "2048K", "4096K", "8192K", "16384K"})
             .Choose(kIdcDataLength, 3)
             .PressOk());
    EXPECT_EQ(g_lengthSetting, 3);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"System data length has been changed, Please quit and restart the program."});
}

TEST_F(SystemSetup, NothingWhileRunning)
{
    doc->m_running = 1;
    doc->OnSetupSystem();  // no script: a dialog would fail the test
    EXPECT_TRUE(TestDialogs().Failures().empty());
}

TEST_F(SystemSetup, AdcCalibrationAsksFirstAndKeepsTheDialogOpen)
{
    Open(HeadlessDialogScript()
             .Run([this](plat::Dialog&) { ui.answers.push_back(plat::MessageResult::Cancel); })
             .Click(kIdcAdcCalibration)
             .ExpectCaption("System Setup")
             .PressCancel());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, "Warning");
    EXPECT_EQ(ui.boxes[0].icon, plat::MessageIcon::Question);
}

}  // namespace
