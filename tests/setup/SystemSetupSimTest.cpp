// Setup > System against pseudo-terminals: the simulated instrument on COM3, a silent one on
// COM1. The instrument reports the speed the program set on its line as its terminal sees it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "link/LinkHooks.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/SystemSetupTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/setup/RecordingUi.h"
#include "tests/support/SimInstrument.h"

namespace {

using plat::HeadlessDialogScript;

// Nothing is started on port 2, so that opening it fails.
constexpr int kInstrumentPort = 3;
constexpr int kSilentPort = 1;
constexpr int kMissingPort = 2;
// Where the settings file keeps what System Setup sets.
constexpr std::size_t kComPortOffset = 532;
// Byte offsets into the settings file, where Stored reads a 32-bit integer.
constexpr std::size_t kLineFrequencyOffset = 536;
constexpr std::size_t kComFastOffset = 704;

class SystemSetupSim : public testing::Test {
protected:
    // The settings folder and both instruments must be in place before the application is created,
    // and a process that did not start ends the test here. Autoscan is turned off last, so that a
    // test which finds it on knows that the dialog did it.
    void SetUp() override
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
        linktest::IsolatePorts();
        g_linkSetUpDone = 1;
        instrument = std::make_unique<SimInstrumentProcess>(kInstrumentPort, std::vector<std::string>{"--log-line-speed"});
        silent = std::make_unique<SimInstrumentProcess>(kSilentPort, std::vector<std::string>{"--silent"});
        ASSERT_TRUE(instrument->Started());
        ASSERT_TRUE(silent->Started());
        app = std::make_unique<CIzApp>(host, folder.Path() / "izlab");
        host.NewDocument();
        doc = host.ActiveDocument();
        doc->m_modelNumber = 100;
        InstallLinkHooks();
        app->SetAutoscanEnabled(0);
    }
    // The globals outlive the fixture. Without the resets the next test would begin with the port
    // and speed of this one.
    void TearDown() override
    {
        app.reset();
        ResetLinkGlobals();
        ResetDocGlobals();
    }

    // The program's link on `port` at `fast` speed.
    void Link(int port, int fast)
    {
        // Clears the link flag so that nothing is left of an earlier link. A failed ASSERT here
        // leaves only this helper; the test itself goes on.
        g_comPort = port;
        g_comFast = fast;
        g_linkOk = 0;
        ASSERT_EQ(doc->OpenComPort(), 1);
    }

    // Runs Setup > System with the script as the user; the dialog is over when OnSetupSystem
    // returns.
    void Open(HeadlessDialogScript script)
    {
        TestDialogs().Script(kIddSystem2, std::move(script));
        doc->OnSetupSystem();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    // The last speed the instrument saw on its line, once it is `baud`.
    bool InstrumentLineAt(int baud) const
    {
        // The log comes from another process, so this waits for it. Searching from the end makes
        // the newest speed line decide: after 19200 and then 115200, asking for 19200 does not
        // succeed, though that line is in the log.
        const std::string wanted = "line speed " + std::to_string(baud);
        return instrument->WaitForLog([&wanted](const std::vector<std::string>& lines) {
            for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
                if (line->rfind("line speed ", 0) == 0) {
                    return *line == wanted;
                }
            }
            return false;
        });
    }

    // Makes a real handshake over a new CComPort instead of relying on g_linkOk. It gives the same
    // model number as the document.
    bool InstrumentAnswers() const
    {
        CComPort link;
        link.m_modelNumber = 100;
        return link.Handshake() != 0;
    }

    // Reads the file back from disk, which proves that the setting was written and not just kept
    // in memory.
    std::int32_t Stored(std::size_t offset) const
    {
        return apptest::Int32At(apptest::ReadBytes(doc->m_settingsPath), offset);
    }

    // Members are destroyed in reverse order, so the folder declared first outlasts the
    // application, the host and both instruments.
    apptest::TempFolder folder;
    apptest::FakeHost host;
    std::unique_ptr<SimInstrumentProcess> instrument;
    std::unique_ptr<SimInstrumentProcess> silent;
    std::unique_ptr<CIzApp> app;
    CIzDoc* doc = nullptr;
    RecordingUi ui;
};

TEST_F(SystemSetupSim, DetectionFindsTheInstrumentBehindTheSilentPort)
{
    // Starts on the port that does not answer, with no link, so detection has to move on to find
    // the instrument. The button ids run on from kIdcCom1: port 3 is kIdcCom1 + 2. The port
    // buttons are disabled while detection is checked.
    g_comPort = kSilentPort;
    g_linkOk = 0;
    Open(HeadlessDialogScript()
             .Click(kIdcAutoDetectCom)
             .ExpectEnabled(kIdcCom1 + kInstrumentPort - 1, false)
             .Click(kIdc50Hz)
             .PressOk());
    EXPECT_EQ(g_comPort, kInstrumentPort);
    EXPECT_EQ(g_linkOk, 1);
    EXPECT_EQ(app->IsAutoscanEnabled(), 1);
    EXPECT_TRUE(InstrumentAnswers());
    EXPECT_EQ(Stored(kComPortOffset), kInstrumentPort);
    EXPECT_EQ(Stored(kLineFrequencyOffset), 50);
}

TEST_F(SystemSetupSim, DetectionFromSetComPortChecksThePortItFound)
{
    g_comPort = kSilentPort;
    g_linkOk = 0;
    // No closing step follows: the dialog has to close by itself. The click is made inside the
    // step so that the port buttons can be read right after it.
    Open(HeadlessDialogScript().Click(kIdcAutoDetectCom).Run([](plat::Dialog& dialog) {
        // Set Com Port with detection checked detects and, once the instrument answers, closes.
        dialog.UserClick(kIdcSetComPort);
        EXPECT_EQ(dialog.Check(kIdcCom1 + kInstrumentPort - 1), 1);
        EXPECT_EQ(dialog.Check(kIdcCom1 + kSilentPort - 1), 0);
    }));
    EXPECT_EQ(g_comPort, kInstrumentPort);
    EXPECT_TRUE(InstrumentAnswers());
}

TEST_F(SystemSetupSim, FastSetComPortMovesTheLineTo115200)
{
    Link(kInstrumentPort, 0);
    // Makes sure the line starts at the standard speed, so that 115200 below is a real change.
    ASSERT_TRUE(InstrumentLineAt(19200));
    Open(HeadlessDialogScript().Click(kIdcSpeedFast).Click(kIdcSetComPort));
    EXPECT_TRUE(InstrumentLineAt(115200));
    EXPECT_EQ(g_comFast, 1);
    EXPECT_TRUE(InstrumentAnswers());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Serial port change successful."});
    EXPECT_EQ(Stored(kComPortOffset), kInstrumentPort);
    EXPECT_EQ(Stored(kComFastOffset), 1);
}

// Set Com Port on a port that does not open leaves the dialog open with the link closed; Cancel
// goes back to the remembered port at the remembered speed.
TEST_F(SystemSetupSim, CancelAfterAFailedSetComPortReopensTheRememberedPort)
{
    Link(kInstrumentPort, 1);
    ASSERT_TRUE(InstrumentLineAt(115200));
    Open(HeadlessDialogScript()
             .Click(kIdcCom1 + kMissingPort - 1)
             .Click(kIdcSpeedStandard)
             .Click(kIdcSetComPort)
             .Run([](plat::Dialog&) {
                 // The failed attempt has already changed the global port, so Cancel has something
                 // to undo.
                 EXPECT_EQ(g_comPort, kMissingPort);
                 EXPECT_EQ(g_linkOk, 0);
             })
             .PressCancel());
    // The standard speed chosen along with the missing port is dropped as well.
    EXPECT_EQ(g_comPort, kInstrumentPort);
    EXPECT_EQ(g_comFast, 1);
    EXPECT_EQ(g_linkOk, 1);
    EXPECT_TRUE(InstrumentLineAt(115200));
    // The newest speed line may still be the one from the first link, so it takes the handshake to
    // show that the reopened port works.
    EXPECT_TRUE(InstrumentAnswers());
}

}  // namespace
