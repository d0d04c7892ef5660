// Stop Run, Pause / Resume and Reverse Scan chosen in one document's window while another
// document holds the run, the fit or the macro: each acts on that document, under that
// document's conditions, and each shows enabled as it would in that document's own window.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/RunHold.h"
#include "platform/CommandUi.h"
#include "res/CommandIds.h"
#include "run/RunGlobals.h"
#include "tests/app/AppTestSupport.h"

namespace {

constexpr std::int32_t kLsv = 1;
constexpr std::int32_t kChronoamperometry = 4;

class RunControlTarget : public testing::Test {
protected:
    RunControlTarget()
    {
        apptest::QuickCalibration();
        holder = MakeCvDocument();
        front = MakeCvDocument();
    }

    static std::unique_ptr<CIzDoc> MakeCvDocument()
    {
        auto doc = std::make_unique<CIzDoc>();
        doc->m_params.technique = 0;
        doc->m_params.scanRate = 0.1f;
        return doc;
    }

    // The holder's run has started its scan.
    void HolderScanning(std::int32_t technique = 0)
    {
        holder->m_params.technique = technique;
        holder->m_running = 1;
        run.emplace();
        g_scanInProgress = 1;
    }

    bool EnabledInFront(plat::CommandId command)
    {
        plat::CommandUi ui(command);
        EXPECT_TRUE(front->OnUpdateCommand(ui));
        return ui.Enabled().value_or(true);
    }

    std::unique_ptr<CIzDoc> holder;
    std::unique_ptr<CIzDoc> front;
    std::optional<CRunHold> run;  // the hold of the run going
};

TEST_F(RunControlTarget, StopReachesTheRunTheFitOrTheMacroOfTheOtherDocument)
{
    struct Case {
        const char* name;
        std::function<void(CIzDoc&)> busy;
        std::function<bool(const CIzDoc&)> stopped;
    };
    const Case cases[] = {
        {"a run",
         [this](CIzDoc& doc) {
             doc.m_running = 1;
             run.emplace();
         },
         [](const CIzDoc& doc) { return g_stopRequest == 1 && doc.m_stopBatch == 1; }},
        {"a fit",
         [](CIzDoc& doc) {
             doc.m_cvFit.m_fitRunning = 1;
             doc.m_cvFit.m_stopRequested = 0;
             g_cvFitActive = 1;
         },
         [](const CIzDoc& doc) { return doc.m_cvFit.m_stopRequested == 1 && g_stopRequest == 0; }},
        {"a macro between its experiments",
         [](CIzDoc& doc) {
             doc.m_macroRunning = 1;
             g_macroExecuting = 1;
         },
         [](const CIzDoc& doc) { return doc.m_stopBatch == 1 && g_stopRequest == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder = MakeCvDocument();
        front = MakeCvDocument();
        g_stopRequest = 0;
        run.reset();
        g_cvFitActive = 0;
        g_macroExecuting = 0;
        c.busy(*holder);
        EXPECT_TRUE(EnabledInFront(kIdStopRun));
        front->OnStopRun();
        EXPECT_TRUE(c.stopped(*holder));
        EXPECT_EQ(front->m_stopBatch, 0) << "the idle document's next run is not stopped";
    }
}

TEST_F(RunControlTarget, PauseAndReverseReachTheOtherDocumentsRunUnderItsConditions)
{
    HolderScanning();
    front->m_params.technique = kChronoamperometry;  // could neither pause nor reverse a run of its own
    front->OnPauseResume();
    EXPECT_EQ(g_pauseRequest, 1);
    front->OnReverseScan();
    EXPECT_EQ(g_reverseRequest, 0) << "paused: dropped";
    front->OnPauseResume();
    EXPECT_EQ(g_pauseRequest, 0) << "pressed twice: resumed";
    front->OnReverseScan();
    EXPECT_EQ(g_reverseRequest, 1);

    g_reverseRequest = 0;
    g_commandsLocked = 1;
    front->OnPauseResume();
    front->OnReverseScan();
    front->OnStopRun();
    EXPECT_EQ(g_pauseRequest + g_reverseRequest + g_stopRequest + holder->m_stopBatch, 0) << "commands locked";
}

// The state shown is the one the command acts on: the technique and rate of the run, not of the
// document in front. A paused run would drop a reverse: Reverse Scan is greyed until Resume.
TEST_F(RunControlTarget, ThePauseAndReverseButtonsShowWhatTheRunAllows)
{
    struct Case {
        const char* name;
        plat::CommandId command;
        std::int32_t runTechnique;
        std::int32_t frontTechnique;
        bool paused;
        bool enabled;
    };
    const Case cases[] = {
        {"Pause, CV run, chronoamperometry in front", kIdPauseResume, 0, kChronoamperometry, false, true},
        {"Pause, chronoamperometry run, CV in front", kIdPauseResume, kChronoamperometry, 0, false, false},
        {"Resume, CV run paused", kIdPauseResume, 0, 0, true, true},
        {"Reverse, CV run, LSV in front", kIdReverseScan, 0, kLsv, false, true},
        {"Reverse, LSV run, CV in front", kIdReverseScan, kLsv, 0, false, false},
        {"Reverse, CV run paused", kIdReverseScan, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HolderScanning(c.runTechnique);
        front->m_params.technique = c.frontTechnique;
        g_pauseRequest = c.paused ? 1 : 0;
        EXPECT_EQ(EnabledInFront(c.command), c.enabled);
    }
}

TEST_F(RunControlTarget, WithNothingGoingTheControlsActOnTheirOwnDocument)
{
    EXPECT_EQ(CIzDoc::RunHolder(), nullptr);
    EXPECT_EQ(&front->RunControlTarget(), front.get());
    EXPECT_FALSE(EnabledInFront(kIdStopRun));
    front->m_running = 1;
    run.emplace();
    EXPECT_EQ(CIzDoc::RunHolder(), front.get());
    front->OnStopRun();
    EXPECT_EQ(front->m_stopBatch, 1);
    EXPECT_EQ(holder->m_stopBatch, 0);
    // A document that goes leaves nobody to reach.
    front.reset();
    EXPECT_EQ(CIzDoc::RunHolder(), nullptr);
}

}  // namespace
