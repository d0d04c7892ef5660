/*
 * Checks how the document opens its COM port, sends multiplexer commands and finds instruments by
 * scanning. Opening and sending run on a scripted line, while detection runs against simulated
 * instrument processes on numbered ports. The document, the link and the application share globals
 * such as g_comPort, g_linkOk and g_instrumentDetected, so a test sets them just before the call
 * whose effect it checks. Answers to message boxes have to be queued before the call that shows
 * them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "link/LinkHold.h"
#include "link/LinkHooks.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "res/LinkDialogTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/SimInstrument.h"

namespace {

using linktest::Bytes;
using linktest::FakeLine;

// The document writes "Cannot" where CComPort's own boxes write "Can not", so the text also tells
// which of the two reported the failure.
const char* const kCannotOpen = "Cannot open com port.\n\nMake sure the instrument is connected and powered on.";

// Gives each test a new document over a temporary program folder, so that settings are written and
// read back without touching the user's.
class DocLink : public testing::Test {
protected:
    void SetUp() override
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(m_folder);
        linktest::IsolatePorts();
        m_doc = std::make_unique<CIzDoc>();
        // Cleared after the document is built, so that nothing its construction showed counts in a
        // test.
        TestUi().Reset();
        TestDialogs().Reset();
        g_linkOk = 0;
    }

    // The COM port the settings file holds, read back by the document.
    std::int32_t StoredPort()
    {
        // Zeroed first so that the value returned must come from the file. The call leaves the
        // stored port in g_comPort, so check the global before calling this.
        g_comPort = 0;
        m_doc->ReadSettingsFile();
        return g_comPort;
    }

    // Declared before m_doc and so destroyed after it: the folder is there for as long as the
    // document lives.
    apptest::TempFolder m_folder;
    std::unique_ptr<CIzDoc> m_doc;
};

// Two things make OpenComPort() return 0 without touching the device: the skip flag, which it
// clears as it uses it, and a link flag already at 1. A 0 from it therefore does not by itself
// mean failure. With both at 0 it opens the port in g_comPort and sets the link flag.
TEST_F(DocLink, OpenComPortSkipsOnceAndLeavesAWorkingLinkAlone)
{
    FakeLine line;
    const int opens = line.device.OpenCount();
    g_skipNextPortOpen = 1;
    EXPECT_EQ(m_doc->OpenComPort(), 0);
    EXPECT_EQ(g_skipNextPortOpen, 0);
    g_linkOk = 1;
    EXPECT_EQ(m_doc->OpenComPort(), 0);
    EXPECT_EQ(line.device.OpenCount(), opens);
    g_linkOk = 0;
    g_comPort = 2;
    EXPECT_EQ(m_doc->OpenComPort(), 1);
    EXPECT_EQ(g_linkOk, 1);
    EXPECT_EQ(line.device.OpenedPort(), 2);
}

// One row sets what the device answers on a given port, and the result and box text the document
// must give for it.
struct DocOpenCase {
    const char* name;
    plat::SerialOpenStatus status;
    std::int32_t port;
    std::int32_t result;
    std::string message;
};

TEST_F(DocLink, OpenComPortReportsWithTheNumberedErrors)
{
    // A refused speed names the port on COM 1 but gives the general in-use text on COM 3. Refused
    // settings show a box although the port opens and the result is 1. The last row fails on the
    // number 13, since the device itself would accept.
    const DocOpenCase cases[] = {
        {"no device", plat::SerialOpenStatus::NoDevice, 3, 0, kCannotOpen},
        {"another program", plat::SerialOpenStatus::InUse, 3, 0, "Cannot open the specified com port. It may be in use."},
        {"speed on COM1", plat::SerialOpenStatus::SpeedRefused, 1, 0, "Cannot open com1. It may be in use."},
        {"speed on COM3", plat::SerialOpenStatus::SpeedRefused, 3, 0, "Cannot open the specified com port. It may be in use."},
        {"settings", plat::SerialOpenStatus::SettingsRefused, 3, 1, "SetCommState function failed. The system may still work."},
        {"port 13", plat::SerialOpenStatus::Ok, 13, 0, kCannotOpen},
    };
    for (const DocOpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        // The settings row leaves the link flag at 1, and the next OpenComPort() would then return
        // without opening.
        g_linkOk = 0;
        FakeLine line;
        line.device.SetOpenResult(c.status);
        g_comPort = c.port;
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        EXPECT_EQ(m_doc->OpenComPort(), c.result);
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, c.message);
        EXPECT_EQ(g_reportFirstOpenFailure, 0);
    }
}

// Command 109 goes out as 0x6D in the first byte, and the channel count 3 appears as 0x03 in the
// fifth. The one-byte reply, 5, becomes m_muxChannel.
TEST_F(DocLink, DocumentSenderFramesTheMultiplexerCommands)
{
    FakeLine line;
    line.ScriptHandshake();
    line.device.ExpectExchange({0x6D, 0x00, 0x01, 0x00, 0x03, 0x00}, {5});
    m_doc->m_modelNumber = ModelCatalog::kModelWu;
    m_doc->m_muxChannelCount = 3;
    m_doc->SendCommand(109);
    EXPECT_EQ(m_doc->m_muxPresent, 1);
    EXPECT_EQ(m_doc->m_muxChannel, 5);
    EXPECT_EQ(line.AfterHandshake(), Bytes({0x6D, 0x00, 0x01, 0x00, 0x03, 0x00}));

    // No reply: no multiplexer answered (reply 0) instead of the program waiting for ever.
    line.ScriptHandshake();
    m_doc->m_muxRelay = 0x102;
    m_doc->SendCommand(108);
    // This flag stays 1 although no reply came, since the handshake before the command succeeded.
    // The missing reply shows in m_muxChannel, which falls from 5 to 0.
    EXPECT_EQ(m_doc->m_muxPresent, 1);
    EXPECT_EQ(m_doc->m_muxChannel, 0);
}

// Nothing is scripted, so the sync byte gets no echo. A second attempt would add another sync byte
// to the transcript, and exactly one is expected.
TEST_F(DocLink, DocumentSenderTriesOnce)
{
    FakeLine line;
    m_doc->SendCommand(109);
    EXPECT_EQ(m_doc->m_muxPresent, 0);
    EXPECT_EQ(line.device.Transcript(), Bytes({ModelCatalog::kSyncByte}));
}

TEST_F(DocLink, HasNoDataLooksAtAllThreeCounts)
{
    m_doc->m_params.pointCount = 0;
    m_doc->m_params.dataSetsA = 0;
    m_doc->m_params.dataSetsB = 0;
    EXPECT_EQ(m_doc->HasNoData(), 1);
    // The other two counts stay 0, so this one alone must be enough to make the document count as
    // having data.
    m_doc->m_params.dataSetsB = 1;
    EXPECT_EQ(m_doc->HasNoData(), 0);
    EXPECT_EQ(m_doc->GetExeFolder(), m_folder.Path().string());
}

// Describes a scan: the ports with an instrument, the port set before, the port that must be
// chosen, and whether a box must announce it.
struct DetectionCase {
    const char* name;
    std::vector<int> instrumentPorts;
    std::int32_t previous;
    std::int32_t chosen;
    bool announced;
};

TEST_F(DocLink, DetectionChoosesSavesAndAnnounces)
{
    // With several instruments the previous port is kept if one answers there: 5 stays 5.
    // Otherwise the first that answered is taken, 3 in place of 1, and that choice is announced. A
    // single instrument is taken without a box, even when the port changes from 1 to 4.
    const DetectionCase cases[] = {
        {"two, previous among them", {3, 5}, 5, 5, false},
        {"two, previous not among them", {3, 5}, 1, 3, true},
        {"one", {4}, 1, 4, false},
    };
    for (const DetectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        TestDialogs().Reset();
        g_instrumentDetected = 0;
        g_linkOk = 0;
        // Declared inside the loop so that the instruments of one row are gone before the next row
        // scans.
        std::vector<std::unique_ptr<SimInstrumentProcess>> instruments;
        for (const int port : c.instrumentPorts) {
            instruments.push_back(std::make_unique<SimInstrumentProcess>(port));
            ASSERT_TRUE(instruments.back()->Started());
        }
        std::vector<std::int32_t> answered;
        m_doc->ScanComPorts(answered);
        // The order counts as well: the scan must list the ports from the lowest up, and the
        // choice among several depends on it.
        EXPECT_EQ(answered, std::vector<std::int32_t>(c.instrumentPorts.begin(), c.instrumentPorts.end()));

        g_comPort = c.previous;
        // Cleared again after the scan, so that the 1 checked below comes from the detection.
        g_linkOk = 0;
        if (c.announced) {
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        m_doc->DetectInstrument();
        EXPECT_EQ(g_comPort, c.chosen);
        EXPECT_EQ(g_instrumentDetected, 1);
        EXPECT_EQ(m_doc->m_muxPresent, 1) << "the chosen port is opened";
        EXPECT_EQ(g_linkOk, 1);
        if (c.announced) {
            ASSERT_EQ(TestUi().Messages().size(), 1u);
            EXPECT_EQ(TestUi().Messages()[0].text,
                      "Instrument detected on COM 3.\n\nTo change COM ports, use the Setup > System command.");
        } else {
            EXPECT_TRUE(TestUi().Messages().empty());
        }
        // Comes after the check of g_comPort because it overwrites that global with the stored
        // value.
        EXPECT_EQ(StoredPort(), c.chosen);
        // The progress window came and went.
        bool progressShown = false;
        // Looks through all recorded dialogs, since the progress window need not be the only one.
        // It must have run modeless, so that the scan can go on while it is up.
        for (const auto& run : TestDialogs().Runs()) {
            progressShown = progressShown || (run.dialogId == kIddAutoScanProgress && run.modeless);
        }
        EXPECT_TRUE(progressShown);
    }
}

TEST_F(DocLink, DetectionWithoutInstrumentKeepsThePreviousPort)
{
    // Written before g_comPort becomes 7, so the file holds another port. If the failed detection
    // saved its port, the last check would read 7 back.
    m_doc->WriteSettingsFile(1);
    g_comPort = 7;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);  // the reopen's numbered error
    m_doc->DetectInstrument();
    EXPECT_EQ(g_comPort, 7);
    EXPECT_EQ(g_instrumentDetected, 0);
    EXPECT_EQ(m_doc->m_muxPresent, 0);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, kCannotOpen);
    EXPECT_NE(StoredPort(), 7) << "nothing saved";
}

// The detection runs inside the document's constructor, so the hooks must be installed first.
// SetUp() has already built a document, and clearing g_linkSetUpDone makes the next one count as
// the first. The port starts at 1 so that 6 can only come from the scan.
TEST_F(DocLink, TheFirstDocumentDetectsThroughTheHooks)
{
    SimInstrumentProcess instrument(6);
    ASSERT_TRUE(instrument.Started());
    InstallLinkHooks();
    g_linkSetUpDone = 0;
    g_comPort = 1;
    const auto first = std::make_unique<CIzDoc>();
    EXPECT_EQ(g_comPort, 6);
    EXPECT_EQ(g_instrumentDetected, 1);
    EXPECT_EQ(g_linkOk, 1);
}

// Two failed opens share one queued answer: the first shows the box and the second stays silent.
TEST_F(DocLink, WithoutAutomaticDetectionTheFirstFailureHasItsOwnBox)
{
    apptest::FakeHost host;
    CIzApp app(host, "/nonexistent/izlab");
    app.DisableAutoscan();
    FakeLine line;
    line.device.SetOpenResult(plat::SerialOpenStatus::NoDevice);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(m_doc->OpenComPort(), 0);
    EXPECT_EQ(m_doc->OpenComPort(), 0);
    ASSERT_EQ(TestUi().Messages().size(), 1u) << "error 1 is silent during start-up; the own box comes once";
    EXPECT_EQ(TestUi().Messages()[0].text, "Can not open COM port.");
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
}

// Counts the progress windows since the last dialog reset, so the number adds up over the calls
// within one test.
int ProgressWindows()
{
    int count = 0;
    for (const auto& run : TestDialogs().Runs()) {
        count += run.dialogId == kIddAutoScanProgress ? 1 : 0;
    }
    return count;
}

// The guards are tried one at a time, each with the earlier ones out of the way. An instrument
// found before stops a call whose first argument is 0. With 1 the call gets past that, but a
// working link still stops it, and so does disabled automatic detection. The last call meets none
// of them and scans.
TEST_F(DocLink, DetectionOnRequestHonoursItsGuards)
{
    apptest::FakeHost host;
    CIzApp app(host, "/nonexistent/izlab");
    TestUi().QueueMessageResult(plat::MessageResult::Ok);

    g_instrumentDetected = 1;
    m_doc->AutoDetectInstrument(0, 1);
    EXPECT_EQ(ProgressWindows(), 0) << "detected before, not forced";
    g_linkOk = 1;
    m_doc->AutoDetectInstrument(1, 1);
    EXPECT_EQ(ProgressWindows(), 0) << "the link works";
    g_linkOk = 0;
    app.DisableAutoscan();
    m_doc->AutoDetectInstrument(1, 1);
    EXPECT_EQ(ProgressWindows(), 0) << "automatic detection is off";

    app.SetAutoscanEnabled(1);
    // Set to 0 so that the check after the scan can tell a restored value from one left at 1.
    m_doc->m_showErrors = 0;
    const std::uint64_t before = TestClock().ElapsedNanoseconds();
    m_doc->AutoDetectInstrument(1, 1);
    EXPECT_EQ(ProgressWindows(), 1);
    EXPECT_EQ(app.IsAutoscanEnabled(), 1);
    EXPECT_EQ(m_doc->m_showErrors, 0) << "restored";
    // Half a second in nanoseconds of virtual time, as a lower bound: the scan may take longer but
    // not less.
    EXPECT_GE(TestClock().ElapsedNanoseconds() - before, 500000000u);
    // Automatic detection is off while the scan runs, so the first failed reopen has its own box.
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Can not open COM port.");
}

// Reopening or scanning would close the port under the run that holds it: both are refused with
// the port's in-use box, and the run's port, input and link flag stay as they were.
TEST_F(DocLink, APortHeldByARunIsNeitherReopenedNorScanned)
{
    FakeLine line;
    // These bytes show whether anyone used the line, since a handshake drops stale input. All
    // three must still be waiting at the end.
    line.device.QueueInput({0x01, 0x02, 0x03});
    const CComPort runLink;
    const CLinkHold hold(runLink);
    const int opens = line.device.OpenCount();
    g_comPort = 1;
    // With the flag at 1 OpenComPort() would return 0 early without a box, and the refusal caused
    // by the hold would not be reached.
    g_linkOk = 0;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(m_doc->OpenComPort(), 0);
    // Set to 1 so that the check after DetectInstrument() shows that the refused scan did not
    // clear the run's flag.
    g_linkOk = 1;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    m_doc->DetectInstrument();
    EXPECT_EQ(g_linkOk, 1);
    EXPECT_EQ(g_comPort, 1);
    EXPECT_EQ(line.device.OpenCount(), opens);
    EXPECT_TRUE(line.device.IsOpen());
    EXPECT_EQ(line.device.BytesWaiting(), 3u);
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    for (const plat::MessageRequest& message : TestUi().Messages()) {
        EXPECT_EQ(message.text, "Cannot open the specified com port. It may be in use.");
    }
}

}  // namespace
