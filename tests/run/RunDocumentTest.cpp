// The document's side of a run end to end against the simulated instrument: Run marks the
// document, the paint hands the run over, the data come back titled "Run Unsaved" and saved under
// the automatic name; the run commands and the Run Status dialog.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "app/RunHold.h"
#include "app/SettingsGlobals.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/MessagePump.h"
#include "platform/PortMap.h"
#include "platform/RealClock.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "res/RunStatusTemplate.h"
#include "run/RunHooks.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/run/DocumentRun.h"
#include "tests/support/PauseScaledClock.h"
#include "tests/support/SimInstrument.h"
#include "view/ViewHooks.h"

namespace {

constexpr int kPort = 7;

std::regex AutoSaveName(const std::filesystem::path& folder, const std::string& technique)
{
    const auto quoted = [](const std::string& text) {
        return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    };
    return std::regex(quoted(folder.string()) + R"(/20\d{6}_\d{6}_)" + quoted(technique) + R"(\.bin)");
}

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : m_name(name)
    {
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() { ::unsetenv(m_name); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
};

class RunDocumentTest : public testing::Test {
protected:
    void SetUp() override
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(m_folder);
        linktest::IsolatePorts();
        g_linkSetUpDone = 1;  // no detection: the test points the port at its instrument
        m_doc = std::make_unique<CIzDoc>();
        m_doc->m_modelNumber = 100;
        SetUpAndDownSweep(m_doc->m_params);
        m_doc->m_paramText[0] = "CV";
        m_doc->m_smdeDrops = 0;
        g_checkConnectionBeforeRun = 0;
        TestUi().Reset();
        TestDialogs().Reset();
        InstallRunHooks();
    }
    void TearDown() override
    {
        plat::InstallClock(nullptr);
        ResetLinkGlobals();
    }

    void RunThroughThePaint()
    {
        plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
        RunDocumentThroughThePaint(*m_doc, kPort, {"--cell=resistor", "--time-scale=200"}, dc);
    }

    struct PulledCable {
        std::uint32_t killedAt = 0;  // 0: the run ended before the instrument was stopped
        std::uint32_t endedAt = 0;
    };

    // A run through the paint with the instrument's port opened for it, during which the
    // instrument dies 20 s into the scan. The instrument scans in real time, so the program keeps
    // up with it, while the run's own pauses (and the silence it counts in them) pass twenty times
    // faster. The port stays as the run left it.
    PulledCable RunAndPullTheCable(SimInstrumentProcess& instrument)
    {
        PauseScaledClock clock(PauseScaledClock::kMostScale);
        plat::InstallClock(&clock);
        g_comPort = instrument.Port();
        CComPort opener;
        EXPECT_EQ(opener.Open(), 1);
        m_doc->OnRunExperiment();
        EXPECT_EQ(m_doc->m_running, 1);

        const std::uint32_t start = clock.TickCount();
        PulledCable pulled;
        plat::Pump().SetTimer(&instrument, 1, 50, [&] {
            if (pulled.killedAt == 0 && clock.TickCount() - start >= 20000) {
                instrument.Kill();
                pulled.killedAt = clock.TickCount();
            }
        });
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
        g_viewHooks.runExperiment(*m_doc, dc);
        pulled.endedAt = clock.TickCount();
        plat::Pump().Forget(&instrument);
        plat::InstallClock(&TestClock());
        return pulled;
    }

    // Run and the paint's hand-off on the port as the program has it, nothing opened for it.
    void RunOnThePortAsItIs(double timeScale)
    {
        PauseScaledClock clock;
        clock.SetScale(timeScale);
        plat::InstallClock(&clock);
        m_doc->OnRunExperiment();
        ASSERT_EQ(m_doc->m_running, 1);
        plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
        g_viewHooks.runExperiment(*m_doc, dc);
        plat::InstallClock(&TestClock());
    }

    apptest::TempFolder m_folder;
    std::unique_ptr<CIzDoc> m_doc;
};

TEST_F(RunDocumentTest, ACvRunBecomesThePresentDataTitledRunUnsavedAndIsSavedAutomatically)
{
    g_autoSaveAfterRun = 1;
    // No data file used yet: the user's data folder, never the program's own.
    const ScopedEnvironment dataHome("XDG_DATA_HOME", (m_folder.Path() / "data").string());
    RunThroughThePaint();
    const CIzDoc& doc = *m_doc;
    EXPECT_EQ(doc.m_running, 0);
    EXPECT_EQ(g_running, 0);
    EXPECT_EQ(doc.m_runFailed, 0);
    EXPECT_EQ(doc.m_titleText, "Run Unsaved");
    EXPECT_EQ(doc.m_params.pointCount, 3000);
    EXPECT_EQ(doc.m_params.srcExperiment, 1);
    EXPECT_EQ(doc.m_params.segmentTo, 2);
    EXPECT_EQ(doc.m_params.displayTo, 3000);
    EXPECT_EQ(doc.m_dataParams.pointCount, 3000);
    EXPECT_EQ(doc.m_xRaw[999], 1.0f);
    EXPECT_EQ(doc.m_xRaw[2999], -1.0f);
    // 1 V over 10 kOhm: an anodic 0.1 mA, negative in the cathodic-positive convention.
    EXPECT_NEAR(doc.m_yRaw[999], g_cathodicPositive != 0 ? -1e-4f : 1e-4f, 1e-6f);
    EXPECT_TRUE(std::regex_match(doc.m_autoSaveBase, AutoSaveName(m_folder.Path() / "data" / "izlab", "CV")))
        << doc.m_autoSaveBase;
    EXPECT_TRUE(std::filesystem::exists(doc.m_autoSaveBase));
    EXPECT_EQ(g_stopRequest, 0);
}

// The instrument dies early in the scan: the run ends on the hang-up, not after the silence
// limit, with the points that came before it and the message of a lost link.
TEST_F(RunDocumentTest, APulledCableEndsTheRunAtOnceKeepingThePointsBeforeIt)
{
    SimInstrumentProcess instrument(kPort, {"--cell=resistor"});
    ASSERT_TRUE(instrument.Started());
    const PulledCable pulled = RunAndPullTheCable(instrument);
    g_hComPort->Close();

    ASSERT_NE(pulled.killedAt, 0u) << "the run ended before the instrument was stopped";
    EXPECT_LT(pulled.endedAt - pulled.killedAt, 1000u);
    EXPECT_EQ(m_doc->m_running, 0);
    EXPECT_GT(m_doc->m_params.pointCount, 100);
    EXPECT_LT(m_doc->m_params.pointCount, 3000);
    // The sweep starts at 0 V towards 1 V: the kept points climb from there, none left zero.
    const auto kept = static_cast<std::size_t>(m_doc->m_params.pointCount);
    EXPECT_GT(m_doc->m_xRaw[kept - 1], m_doc->m_xRaw[0]);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    const std::string& text = TestUi().Messages()[0].text;
    EXPECT_NE(text.find("Link failed"), std::string::npos) << text;
    EXPECT_NE(text.find("the " + std::to_string(m_doc->m_params.pointCount) + " points taken before were kept"),
              std::string::npos)
        << text;
}

// The instrument dies in a run and comes back behind the same device name, as an adapter plugged
// in again does: the next Run opens the port again and runs, nothing set up anew. While nothing is
// there, Run says which port could not be opened and where to choose another.
TEST_F(RunDocumentTest, AfterAPulledCableTheNextRunOpensThePortAgain)
{
    g_overrideWarning = 0;
    const std::filesystem::path device = m_folder.Path() / "ttyInstrument";
    const std::string portVariable = plat::PortMap::EnvironmentVariable(kPort);
    auto first = std::make_unique<SimInstrumentProcess>(kPort, std::vector<std::string>{"--cell=resistor"});
    ASSERT_TRUE(first->Started());
    std::filesystem::create_symlink(first->DevicePath(), device);
    ::setenv(portVariable.c_str(), device.c_str(), 1);
    const PulledCable pulled = RunAndPullTheCable(*first);
    ASSERT_NE(pulled.killedAt, 0u) << "the run ended before the instrument was stopped";
    ASSERT_GT(m_doc->m_params.pointCount, 100);
    first.reset();

    std::filesystem::remove(device);
    {
        const ScopedEnvironment nothingThere(portVariable.c_str(), device.string());
        TestUi().Reset();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        RunOnThePortAsItIs(1.0);
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text,
                  "Can not open COM 7.\n\nMake sure the instrument is connected and powered on.\n\n"
                  "To change COM ports, use the Setup > System command.");
    }

    SimInstrumentProcess second(kPort, {"--cell=resistor", "--time-scale=200"});
    ASSERT_TRUE(second.Started());
    std::filesystem::create_symlink(second.DevicePath(), device);
    ::setenv(portVariable.c_str(), device.c_str(), 1);
    TestUi().Reset();
    RunOnThePortAsItIs(second.TimeScale());
    EXPECT_TRUE(TestUi().Messages().empty()) << TestUi().Messages()[0].text;
    EXPECT_EQ(m_doc->m_runFailed, 0);
    EXPECT_EQ(m_doc->m_params.pointCount, 3000);
    EXPECT_TRUE(second.WaitForRunEnd(3000));
}

// The folder of the last data file takes the automatic save; a technique text from a loaded file
// cannot reach another folder through the name.
TEST_F(RunDocumentTest, TheAutomaticSaveGoesBesideTheLastDataFileUnderASafeName)
{
    g_autoSaveAfterRun = 1;
    const std::filesystem::path last = m_folder.Path() / "last";
    std::filesystem::create_directories(last);
    g_fileFolder = last.string();
    m_doc->m_paramText[0] = "../C\\V:*";
    RunThroughThePaint();
    EXPECT_TRUE(std::regex_match(m_doc->m_autoSaveBase, AutoSaveName(last, ".._C_V__"))) << m_doc->m_autoSaveBase;
    EXPECT_TRUE(std::filesystem::exists(m_doc->m_autoSaveBase));
}

TEST_F(RunDocumentTest, ARefusedRunKeepsTheDataTheTitleAndTheSavedState)
{
    m_doc->m_params.lowE = 0.995f;  // a window under 10 mV
    m_doc->m_params.highE = 1.0f;
    m_doc->m_params.initE = 1.0f;
    m_doc->m_titleText = "old.bin";
    m_doc->m_dataSaved = 1;
    m_doc->m_xRaw[0] = 42.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    RunThroughThePaint();
    EXPECT_EQ(m_doc->m_runFailed, 1);
    EXPECT_EQ(m_doc->m_titleText, "old.bin");
    EXPECT_EQ(m_doc->m_dataSaved, 1);
    EXPECT_EQ(m_doc->m_xRaw[0], 42.0f);
    EXPECT_EQ(m_doc->m_running, 0);
}

TEST_F(RunDocumentTest, RunIsRefusedWhileAnotherDocumentRunsAndIsTheRunNowRequestDuringItsOwn)
{
    {
        const CRunHold anotherDocumentsRun;
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        m_doc->OnRunExperiment();
        EXPECT_EQ(m_doc->m_running, 0);
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, kInstrumentHeld);
    }

    m_doc->m_running = 1;
    g_scanInProgress = 1;
    m_doc->OnRunExperiment();
    EXPECT_EQ(g_runNowRequest, 1);
    EXPECT_EQ(g_scanInProgress, 0);
}

TEST_F(RunDocumentTest, UnsavedDataAskBeforeARunAndCancelStartsNothing)
{
    g_overrideWarning = 1;
    m_doc->m_dataSaved = 0;
    TestUi().QueueMessageResult(plat::MessageResult::Cancel);
    m_doc->OnRunExperiment();
    EXPECT_EQ(m_doc->m_running, 0);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Present data will be overridden!");
    EXPECT_EQ(TestUi().Messages()[0].caption, "Warning");
}

TEST_F(RunDocumentTest, ControlCommandsOnlySetRequestsDuringARun)
{
    m_doc->OnPauseResume();
    m_doc->OnStopRun();
    m_doc->OnReverseScan();
    EXPECT_EQ(g_pauseRequest + g_stopRequest + g_reverseRequest, 0) << "no run: ignored";

    m_doc->m_running = 1;
    m_doc->OnReverseScan();
    EXPECT_EQ(g_reverseRequest, 0) << "the scan has not started";
    g_scanInProgress = 1;
    g_pauseRequest = 1;
    m_doc->OnReverseScan();
    EXPECT_EQ(g_reverseRequest, 0) << "paused: dropped";
    g_pauseRequest = 0;
    m_doc->OnReverseScan();
    EXPECT_EQ(g_reverseRequest, 1);
    m_doc->OnPauseResume();
    m_doc->OnPauseResume();
    EXPECT_EQ(g_pauseRequest, 0) << "pressed twice: unpaused";
    m_doc->OnStopRun();
    EXPECT_EQ(g_stopRequest, 1);
    EXPECT_EQ(m_doc->m_stopBatch, 1);
}

TEST_F(RunDocumentTest, RunStatusStoresTheOptionsAndKnockSetsTheDrops)
{
    m_doc->m_smdeDrops = 3;
    TestDialogs().Script(kIddRunStatus, plat::HeadlessDialogScript()
                                            .ExpectCheck(kIdcKnock, 1)
                                            .Click(kIdcSmoothAfterRun)
                                            .Click(kIdcKnock)
                                            .Click(kIdcKnock)
                                            .Click(kIdcKnock)
                                            .ExpectCheck(kIdcKnock, 0)
                                            .Click(203)
                                            .SetText(kIdcAbortCurrentAbove, "0.001")
                                            .PressOk());
    m_doc->OnRunStatus();
    EXPECT_EQ(g_smoothAfterRun, 1);
    EXPECT_EQ(m_doc->m_abortMode, 2);
    EXPECT_EQ(m_doc->m_abortLevels[0], 0.001f);
    EXPECT_EQ(m_doc->m_smdeDrops, 0);
    EXPECT_EQ(m_doc->m_running, 0);
}

TEST_F(RunDocumentTest, RunStatusRefusesALevelOutOfRangeAndItsRunButtonStartsTheRun)
{
    TestDialogs().Script(kIddRunStatus, plat::HeadlessDialogScript()
                                            .SetText(kIdcAbortCurrentAbove, "0.03")
                                            .Click(kIdcRunNow)
                                            .SetText(kIdcAbortCurrentAbove, "0.01")
                                            .Click(kIdcRunNow));
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    m_doc->OnRunStatus();
    EXPECT_EQ(m_doc->m_abortLevels[0], 0.01f);
    EXPECT_EQ(m_doc->m_running, 1) << "Run marks the document; the paint starts the run";
}

}  // namespace
