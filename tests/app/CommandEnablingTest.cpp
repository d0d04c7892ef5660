/*
 * Checks when the document offers a command and which check mark it shows. Most cases are rows of
 * a table: Check builds a new CV document, applies the row's change, asks OnUpdateCommand and
 * compares the answer. The rules read fields of the document as well as process-wide flags, so
 * those flags must return to their base values before the next row. For some commands the query
 * also changes the document, which separate tests cover. The last two tests go through the command
 * router and call the document's predicates directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "app/RunHold.h"
#include "app/SettingsGlobals.h"
#include "platform/CommandRouter.h"
#include "platform/CommandUi.h"
#include "platform/LoopDepthGuard.h"
#include "res/CommandIds.h"
#include "run/RunGlobals.h"
#include "tests/app/AppTestSupport.h"
#include "view/ViewGlobals.h"

namespace {

// The hold of the case's run, its own document's or another's.
std::optional<CRunHold> g_caseRun;

// One row of the enabling table: a command, what is changed from the base state (a CV document
// with 100 points at 0.1 V/s, nothing running), and the enabled state and check mark expected.
struct EnablingCase {
    // Printed with a failed check, since the rows of a table share the same source line.
    const char* name;
    plat::CommandId command;
    // May be empty, in which case the base state is tested as it stands.
    std::function<void(CIzDoc&)> setUp;
    bool enabled;
    // Without a value the check mark is not compared; 0 demands that the mark is off.
    std::optional<int> check = std::nullopt;
};

// Holds no document of its own: tests create one through PlottedCvDocument, so changes to fields
// cannot reach the next case.
class CommandEnabling : public testing::Test {
protected:
    CommandEnabling() { apptest::QuickCalibration(); }

    void Check(const EnablingCase& c)
    {
        const auto doc = apptest::PlottedCvDocument();
        // Created before setUp, so its destructor clears the flags at the end of the scope, even
        // when ASSERT_TRUE leaves the function early.
        const DocGlobalsSnapshot saved;
        if (c.setUp) {
            c.setUp(*doc);
        }
        plat::CommandUi ui(c.command);
        // A result of false would mean that the document did not handle the query, and the checks
        // below would then say nothing about a rule.
        ASSERT_TRUE(doc->OnUpdateCommand(ui)) << c.name;
        // A rule may leave the state unset, and that counts as enabled.
        EXPECT_EQ(ui.Enabled().value_or(true), c.enabled) << c.name;
        if (c.check) {
            EXPECT_EQ(ui.Check(), c.check) << c.name;
        }
    }

    // The process-wide flags the rules read, put back after each case.
    struct DocGlobalsSnapshot {
        // Nothing is remembered here: the destructor writes fixed base values. A rule that comes
        // to depend on another process-wide flag needs that flag added to this list.
        // g_macroExecuting is not in it, so the test that sets it also clears it.
        ~DocGlobalsSnapshot()
        {
            // Ends the hold that stands for a run, so the next case starts with nothing running.
            g_caseRun.reset();
            g_runWaitSkippable = 0;
            g_pauseRequest = 0;
            g_commandsLocked = 0;
            g_cvFitActive = 0;
            g_allChannelsShown = 0;
            g_saveRetrieveData = 0;
            g_currentChannel = 1;
        }
    };
};

// A run of this document consists of two things: its own running flag and the process-wide hold.
const auto kRunning = [](CIzDoc& d) {
    d.m_running = 1;
    g_caseRun.emplace();
};
// Only the hold is taken. The document's own flag stays 0, which lets a rule tell a foreign run
// from its own.
const auto kAnotherDocumentRuns = [](CIzDoc&) { g_caseRun.emplace(); };
// Clears the count in m_params only; the count in m_dataParams is left alone.
const auto kNoData = [](CIzDoc& d) { d.m_params.pointCount = 0; };

TEST_F(CommandEnabling, DataCommandsNeedData)
{
    // Having data means points or dataSetsB: with pointCount 0 and dataSetsB 1, Save As and
    // Present Data Plot are still offered. During the document's own run Save As stays available,
    // while Data Information, Present Data Plot, Close, Technique and Exit do not. System is also
    // refused during another document's run, and Retrieve depends on g_saveRetrieveData.
    const EnablingCase cases[] = {
        {"Save As without data", kIdFileSaveAs, kNoData, false},
        {"Print without data", kIdFilePrint, kNoData, false},
        {"Data Listing without data", kIdDataListing, kNoData, false},
        {"Present Data Plot without data", kIdPresentDataPlot, kNoData, false},
        {"Data Information without data", kIdDataInformation, kNoData, false},
        {"Save As with only dataSetsB", kIdFileSaveAs, [](CIzDoc& d) { d.m_params.pointCount = 0; d.m_params.dataSetsB = 1; }, true},
        {"Present Data Plot with only dataSetsB", kIdPresentDataPlot, [](CIzDoc& d) { d.m_params.pointCount = 0; d.m_params.dataSetsB = 1; }, true},
        {"Save As while running", kIdFileSaveAs, kRunning, true},
        {"Data Information while running", kIdDataInformation, kRunning, false},
        {"Present Data Plot while running", kIdPresentDataPlot, kRunning, false},
        {"Data Listing in the all-channels view", kIdDataListing, [](CIzDoc&) { g_allChannelsShown = 1; }, false},
        {"Close while running", kIdFileClose, kRunning, false},
        {"Close otherwise", kIdFileClose, nullptr, true},
        {"Technique while running", kIdSetupTechnique, kRunning, false},
        {"Exit while running", kIdAppExit, kRunning, false},
        {"System while the circuit editor holds the view", kIdSetupSystem, [](CIzDoc&) { g_commandsLocked = 1; }, false},
        {"System while another document runs", kIdSetupSystem, kAnotherDocumentRuns, false},
        {"Retrieve without journal saving", kIdFileRetrieve, nullptr, false},
        {"Retrieve with journal saving", kIdFileRetrieve, [](CIzDoc&) { g_saveRetrieveData = 1; }, true},
    };
    for (const EnablingCase& c : cases) {
        Check(c);
    }
}

TEST_F(CommandEnabling, RunControlsAtTheirThresholds)
{
    // The helpers return a function that runs later, inside Check, so the inner lambda captures
    // the number by value; the parameter itself is gone by then.
    const auto cvRunningAt = [](float rate) {
        return [rate](CIzDoc& d) {
            kRunning(d);
            d.m_params.scanRate = rate;
        };
    };
    // Pause looks at the interval that was entered, sampleInterval. The Zero commands are tested
    // through sampleIntervalUsed, which itUsing sets, so the two helpers cannot replace each
    // other.
    const auto itRunningAt = [](float interval) {
        return [interval](CIzDoc& d) {
            kRunning(d);
            d.m_params.technique = 11;
            d.m_params.sampleInterval = interval;
        };
    };
    // Sets no running flag: the rule for Reverse answers from technique, scan rate and electrode
    // sequence, and enables the command on an idle document.
    const auto cvAt = [](float rate, int sequence = 0) {
        return [rate, sequence](CIzDoc& d) {
            d.m_params.scanRate = rate;
            d.m_params.electrodeSequence = sequence;
        };
    };
    const auto itUsing = [](float interval) {
        return [interval](CIzDoc& d) {
            d.m_params.technique = 11;
            d.m_params.sampleIntervalUsed = interval;
        };
    };
    // The rows stand on both sides of each limit. Pause is allowed for CV at 0.5 V/s but not at 1,
    // and for i-t at 0.01 s but not at 0.005. Reverse accepts 0.500001 V/s, a hair above one half,
    // and refuses 0.6. Zero accepts 0.002 s and refuses 0.001. A simulation lifts the rate limits
    // of Pause and Reverse. A disabled Pause loses its check mark even when g_pauseRequest is 1,
    // and Run is offered during its own run only while the wait can be skipped.
    const EnablingCase cases[] = {
        {"Pause, CV at 0.5 V/s", kIdPauseResume, cvRunningAt(0.5f), true, 0},
        {"Pause, CV at 1 V/s", kIdPauseResume, cvRunningAt(1.0f), false},
        {"Pause, simulation at 1 V/s", kIdPauseResume, [&](CIzDoc& d) { cvRunningAt(1.0f)(d); d.m_simRunning = 1; }, true},
        {"Pause, i-t at 0.01 s", kIdPauseResume, itRunningAt(0.01f), true},
        {"Pause, i-t at 0.005 s", kIdPauseResume, itRunningAt(0.005f), false},
        {"Pause, chronoamperometry", kIdPauseResume, [](CIzDoc& d) { kRunning(d); d.m_params.technique = 4; }, false},
        {"Pause checked while paused", kIdPauseResume, [&](CIzDoc& d) { cvRunningAt(0.1f)(d); g_pauseRequest = 1; }, true, 1},
        {"Pause idle: disabled and unchecked", kIdPauseResume, [](CIzDoc&) { g_pauseRequest = 1; }, false, 0},
        {"Pause while another document runs", kIdPauseResume, kAnotherDocumentRuns, true},
        {"Stop while busy", kIdStopRun, kAnotherDocumentRuns, true},
        {"Stop idle", kIdStopRun, nullptr, false, 0},
        {"Reverse, CV at 0.500001 V/s", kIdReverseScan, cvAt(0.500001f), true},
        {"Reverse, CV at 0.6 V/s", kIdReverseScan, cvAt(0.6f), false},
        {"Reverse, CV with electrodes in sequence", kIdReverseScan, cvAt(0.1f, 1), false},
        {"Reverse, LSV", kIdReverseScan, [](CIzDoc& d) { d.m_params.technique = 1; }, false},
        {"Reverse, simulation at 2 V/s", kIdReverseScan, [](CIzDoc& d) { d.m_params.scanRate = 2.0f; d.m_simRunning = 1; }, true},
        {"Zero Current, i-t at 0.002 s", kIdZeroCurrent, itUsing(0.002f), true},
        {"Zero Time, i-t at 0.001 s", kIdZeroTime, itUsing(0.001f), false},
        {"Zero Time, CV", kIdZeroTime, nullptr, false},
        {"Run idle", kIdRunExperiment, nullptr, true},
        {"Run while another document runs", kIdRunExperiment, kAnotherDocumentRuns, false},
        {"Run during its own run while it measures", kIdRunExperiment, kRunning, false},
        {"Run during its own run's wait (skip request)", kIdRunExperiment, [](CIzDoc& d) { kRunning(d); g_runWaitSkippable = 1; }, true},
    };
    // Each row gets a new document, so the order of the rows does not matter.
    for (const EnablingCase& c : cases) {
        Check(c);
    }
}

// A CV fit in progress: Stop Run ends it; what would run into or change the data being fitted
// is refused as during a run.
TEST_F(CommandEnabling, AFitIsStoppedAndGuardedLikeARun)
{
    // A fit in this document sets its own flag as well as the process-wide one.
    const auto fitting = [](CIzDoc& d) {
        d.m_cvFit.m_fitRunning = 1;
        g_cvFitActive = 1;
    };
    // Only the process-wide flag is set, as this document sees a fit that belongs to another one.
    // Run must be refused here too.
    const auto otherDocumentFitting = [](CIzDoc&) { g_cvFitActive = 1; };
    const EnablingCase cases[] = {
        {"Stop during a fit", kIdStopRun, fitting, true},
        {"Run during a fit", kIdRunExperiment, fitting, false},
        {"Run while another document fits", kIdRunExperiment, otherDocumentFitting, false},
        {"Smooth during a fit", kIdSmooth, fitting, false},
        {"Import during a fit", kIdFileImportText, fitting, false},
        {"Close during a fit", kIdFileClose, fitting, false},
        {"New overlay during a fit", kIdNewOverlayPlots, fitting, false},
        {"Pause during a fit", kIdPauseResume, fitting, false},
    };
    for (const EnablingCase& c : cases) {
        Check(c);
    }
}

TEST_F(CommandEnabling, RunIsRefusedUnderAnyLongLoop)
{
    const auto doc = apptest::PlottedCvDocument();
    // Counts as a long loop for as long as it is in scope, so it has to live until the query
    // below. No run is active, which makes the loop the only reason for the refusal.
    plat::LoopDepthGuard macroLoop;
    plat::CommandUi ui(kIdRunExperiment);
    doc->OnUpdateCommand(ui);
    // Compared with false directly: a state left unset would fail here, whereas value_or(true)
    // would read it as enabled.
    EXPECT_EQ(ui.Enabled(), false);
}

// Each command drives runs of its own: neither is offered beside a running macro or series (a long loop).
TEST_F(CommandEnabling, MacroCommandAndRepetitiveRunsWaitForAMacroOrSeries)
{
    const auto doc = apptest::PlottedCvDocument();
    // Uses a new CommandUi for each question, because the object keeps the answer of the last
    // rule.
    const auto enabled = [&doc](plat::CommandId command) {
        plat::CommandUi ui(command);
        doc->OnUpdateCommand(ui);
        return ui.Enabled().value_or(true);
    };
    for (const plat::CommandId command : {kIdMacroCommand, kIdRepetitiveRuns}) {
        EXPECT_TRUE(enabled(command)) << command;
        // Each obstacle is set alone and cleared before the next one, so a refusal can have only
        // one cause. The document is shared by both commands, and a flag left behind would spoil
        // the second round.
        g_macroExecuting = 1;
        EXPECT_FALSE(enabled(command)) << command << " while a macro executes";
        g_macroExecuting = 0;
        {
            // The inner block ends the loop before the running flag is tested.
            plat::LoopDepthGuard seriesLoop;
            EXPECT_FALSE(enabled(command)) << command << " under a series' loop";
        }
        doc->m_running = 1;
        EXPECT_FALSE(enabled(command)) << command << " while running";
        doc->m_running = 0;
    }
}

// The command's one flag carries the check mark; a rule that disables the command switches the
// mode off.
TEST_F(CommandEnabling, ManualResultsShowsItsModeAndLeavesItWhenDisabled)
{
    // EnablingCase does not fit here, because the flag in the document has to be compared as well
    // as the state and the mark.
    struct Case {
        const char* name;
        std::function<void(CIzDoc&)> setUp;
        bool enabled;
        int mode;
    };
    const Case cases[] = {
        {"on, CV", nullptr, true, 1},
        {"on, overlay mode", [](CIzDoc& d) { d.m_displayMode = 1; }, false, 0},
        {"on, while running", kRunning, false, 0},
        {"on, results of the run", [](CIzDoc& d) { d.m_params.resultsValid = 1; }, false, 0},
    };
    for (const Case& c : cases) {
        const auto doc = apptest::PlottedCvDocument();
        const DocGlobalsSnapshot saved;
        // The mode is on before the query. Asking for the state is not a pure read for this
        // command: where the rule disables it, the query itself sets the flag to 0, so merely
        // updating the menu ends the mode.
        doc->m_pickState[2] = 1;
        if (c.setUp) {
            c.setUp(*doc);
        }
        plat::CommandUi ui(kIdManualResults);
        ASSERT_TRUE(doc->OnUpdateCommand(ui)) << c.name;
        EXPECT_EQ(ui.Enabled().value_or(true), c.enabled) << c.name;
        // Mark and flag must agree, in the enabled case at 1 and in the refused ones at 0.
        EXPECT_EQ(ui.Check(), c.mode) << c.name;
        EXPECT_EQ(doc->m_pickState[2], c.mode) << c.name;
    }
}

TEST_F(CommandEnabling, ControlSetupRules)
{
    // The filter rule combines both values: with automatic sensitivity 0.01 V/s is refused and
    // 0.011 accepted, while with fixed sensitivity 0.01 is accepted too.
    const auto cvAuto = [](float rate, int autoSens) {
        return [rate, autoSens](CIzDoc& d) {
            d.m_params.scanRate = rate;
            d.m_params.autoSens = autoSens;
        };
    };
    // The numbers are those the rows name: 1 for LSV, 3 for TAFEL and 14 for impedance.
    const auto technique = [](int id) { return [id](CIzDoc& d) { d.m_params.technique = id; }; };
    // TAFEL needs three points for Special Analysis; two are refused. A fit blocks Mechanism for
    // CV but leaves CV Simulate available for PAC. In the all-channels view g_currentChannel keeps
    // its 3, yet channel 3 shows no mark: there the mark belongs to All Ch.
    const EnablingCase cases[] = {
        {"Filter, CV at 0.01 V/s, auto sensitivity", kIdFilterSetting, cvAuto(0.01f, 1), false},
        {"Filter, CV at 0.011 V/s, auto sensitivity", kIdFilterSetting, cvAuto(0.011f, 1), true},
        {"Filter, CV at 0.01 V/s, fixed sensitivity", kIdFilterSetting, cvAuto(0.01f, 0), true},
        {"Filter, impedance", kIdFilterSetting, technique(14), false},
        {"Filter, technique above 30", kIdFilterSetting, technique(35), true},
        {"Filter while running", kIdFilterSetting, kRunning, false},
        {"Stripping, CV", kIdStrippingMode, nullptr, true},
        {"Stripping, polarographic", kIdStrippingMode, [](CIzDoc& d) { d.m_params.polarographicMode = 1; }, false},
        {"Stripping, TAFEL", kIdStrippingMode, technique(3), false},
        {"RDE, rotating-disk model", kIdRotatingDisk, [](CIzDoc& d) { d.m_modelNumber = 170; }, true},
        {"RDE, other model", kIdRotatingDisk, nullptr, false},
        {"Multiplexer", kIdMultiplexer, nullptr, false},
        {"iR, sensitivity index 24", kIdIrCompensation, [](CIzDoc& d) { d.m_params.sensIndex = 24; }, false},
        {"iR, CV", kIdIrCompensation, nullptr, true},
        {"Special Analysis, TAFEL with 3 points", kIdSpecialAnalysis, [](CIzDoc& d) { d.m_params.technique = 3; d.m_params.pointCount = 3; }, true},
        {"Special Analysis, TAFEL with 2 points", kIdSpecialAnalysis, [](CIzDoc& d) { d.m_params.technique = 3; d.m_params.pointCount = 2; }, false},
        {"Mechanism, CV", kIdSimMechanism, nullptr, true},
        {"Mechanism, CV under a fit", kIdSimMechanism, [](CIzDoc&) { g_cvFitActive = 1; }, false},
        {"Mechanism, LSV", kIdSimMechanism, technique(1), false},
        {"CV Simulate, PAC under a fit", kIdCvSimulate, [](CIzDoc& d) { d.m_params.technique = 24; g_cvFitActive = 1; }, true},
        {"Probe status carries its check", kIdSecmProbeStatus, [](CIzDoc& d) { d.m_probeStatusShown = 1; }, true, 1},
        {"Channel 3 checked", kIdChannelFirst + 2, [](CIzDoc&) { g_currentChannel = 3; }, true, 1},
        {"Channel 3 unchecked in the all-channels view", kIdChannelFirst + 2, [](CIzDoc&) { g_currentChannel = 3; g_allChannelsShown = 1; }, true, 0},
        {"All Ch checked", kIdChannelAll, [](CIzDoc&) { g_allChannelsShown = 1; }, true, 1},
    };
    for (const EnablingCase& c : cases) {
        Check(c);
    }
}

TEST_F(CommandEnabling, IrRefusedByTechniqueClearsTheIrOptions)
{
    const auto doc = apptest::PlottedCvDocument();
    // Impedance, a technique for which the command is refused.
    doc->m_params.technique = 14;
    // All three values start non-zero, so the zeros below can only come from the query. As with
    // Manual Results, the update has a side effect: a refused iR compensation is also switched off
    // in the document.
    doc->m_irCompNextRun = 1;
    doc->m_irCompActive = 1;
    doc->m_params.runStatusFloatA = 5.0f;
    plat::CommandUi ui(kIdIrCompensation);
    doc->OnUpdateCommand(ui);
    EXPECT_EQ(ui.Enabled(), false);
    EXPECT_EQ(doc->m_irCompNextRun, 0);
    EXPECT_EQ(doc->m_irCompActive, 0);
    EXPECT_EQ(doc->m_params.runStatusFloatA, 0.0f);
}

TEST_F(CommandEnabling, GraphicsAndDataProcRules)
{
    // Changes the count in m_dataParams and leaves the 100 points in m_params, so these rows show
    // which of the two a rule reads.
    const auto header = [](int points) { return [points](CIzDoc& d) { d.m_dataParams.pointCount = points; }; };
    // The rows give the modes their meaning: 1 is overlay, 2 is parallel and 3 is a special
    // display.
    const auto display = [](int mode) { return [mode](CIzDoc& d) { d.m_displayMode = mode; }; };
    // Several limits follow the header count: Fourier needs 16 points and 15 are refused, and zoom
    // is refused with 2 even though m_params still holds 100. Smooth stays enabled without points,
    // whereas Derivatives does not. A refused zoom shows no mark even when m_zoomMode is 1.
    // Overlay and parallel plots are judged separately: a file in the overlay list enables Replot
    // Overlay but not Manage Parallel.
    const EnablingCase cases[] = {
        {"Zoom in overlay mode", kIdZoomIn, display(1), true},
        {"Zoom in parallel mode", kIdZoomIn, display(2), false, 0},
        {"Zoom without a ready plot", kIdZoomIn, [](CIzDoc& d) { d.m_plotReady = 0; d.m_zoomMode = 1; }, false, 0},
        {"Zoom with 2 header points only", kIdZoomIn, header(2), false},
        {"Zoom on keeps its check", kIdZoomIn, [](CIzDoc& d) { d.m_zoomMode = 1; }, true, 1},
        {"Manual Results in overlay mode", kIdManualResults, display(1), false},
        {"Manual Results in parallel mode", kIdManualResults, display(2), false},
        {"Manual Results with one point", kIdManualResults, [](CIzDoc& d) { d.m_params.pointCount = 1; }, false},
        {"Manual Results, CV", kIdManualResults, nullptr, true},
        {"Fourier with 15 header points", kIdFourierSpectrum, header(15), false},
        {"Fourier with 16 header points", kIdFourierSpectrum, header(16), true},
        {"Fourier, impedance", kIdFourierSpectrum, [](CIzDoc& d) { d.m_params.technique = 14; }, false},
        {"Smooth of Fourier data", kIdSmooth, [](CIzDoc& d) { d.m_params.procFourier = 1; }, false},
        {"Smooth without points", kIdSmooth, [](CIzDoc& d) { d.m_params.pointCount = 0; }, true},
        {"Derivatives without points", kIdDerivatives, [](CIzDoc& d) { d.m_params.pointCount = 0; }, false},
        {"Background subtraction of Fourier data", kIdBackgroundSubtraction, [](CIzDoc& d) { d.m_params.procFourier = 1; }, true},
        {"Point Modifying with results", kIdPointModifying, [](CIzDoc& d) { d.m_params.resultsValid = 1; }, false},
        {"Baseline fitting without a ready plot", kIdBaselineFitting, [](CIzDoc& d) { d.m_plotReady = 0; }, false},
        {"Baseline fitting, model Ja, i-t", kIdBaselineFitting, [](CIzDoc& d) { d.m_modelNumber = 900; d.m_params.technique = 11; }, true},
        {"Baseline fitting, model Ja, all channels", kIdBaselineFitting, [](CIzDoc& d) { d.m_modelNumber = 900; g_allChannelsShown = 1; }, false},
        {"Math operation while running", kIdMathOperation, kRunning, false},
        {"Replot Overlay with an empty list", kIdReplotOverlay, nullptr, false},
        {"New Overlay with an empty list", kIdNewOverlayPlots, nullptr, true},
        {"Replot Overlay with a file", kIdReplotOverlay, [](CIzDoc& d) { d.m_overlayFileList.push_back("a.bin"); }, true},
        {"Manage Parallel with an overlay file only", kIdManageParallel, [](CIzDoc& d) { d.m_overlayFileList.push_back("a.bin"); }, false},
        {"Add to Overlay outside overlay mode", kIdAddDataToOverlay, nullptr, false},
        {"Add to Overlay in overlay mode", kIdAddDataToOverlay, display(1), true},
        {"Semilog, CV", kIdSemilogPlot, nullptr, true},
        {"Semilog, i-t", kIdSemilogPlot, [](CIzDoc& d) { d.m_params.technique = 11; }, false},
        {"Special Plots, LSV", kIdSpecialPlots, [](CIzDoc& d) { d.m_params.technique = 1; }, true},
        {"Peak Definition in a special display", kIdPeakDefinition, display(3), false},
    };
    for (const EnablingCase& c : cases) {
        Check(c);
    }
}

TEST_F(CommandEnabling, RouterShowsUnservedCommandsDisabledAndKeepsTheRules)
{
    const auto doc = apptest::PlottedCvDocument();
    // The router is given the address of this target, so the target has to stay alive through all
    // the queries.
    DocCommandTarget target(*doc);
    plat::CommandRouter router;
    router.SetActiveDocument(&target);
    // Print is the view's: with no view active it is disabled though its rule allows it.
    EXPECT_EQ(router.QueryState(kIdFilePrint).Enabled(), false);
    // These commands have a handler in the document, so their state is what the rule gives in the
    // base state.
    EXPECT_EQ(router.QueryState(kIdPointModifying).Enabled(), true);
    EXPECT_EQ(router.QueryState(kIdSignalAveraging).Enabled(), true);
    EXPECT_EQ(router.QueryState(kIdSmooth).Enabled(), true);
    // Equations and the Setup commands are served by the document.
    EXPECT_EQ(router.QueryState(kIdEquations).Enabled(), true);
    EXPECT_EQ(router.QueryState(kIdSetupTechnique).Enabled(), true);
    EXPECT_EQ(router.QueryState(kIdSetupParameters).Enabled(), true);
    // The same router is asked again without being told of the change, so the state has to be
    // worked out at each query.
    doc->m_running = 1;
    EXPECT_EQ(router.QueryState(kIdEquations).Enabled(), false);
    // A rule's check mark reaches the item even when the command is not served.
    doc->m_zoomMode = 1;
    // The run is ended first, so that the zoom flag alone bears on the next query.
    doc->m_running = 0;
    EXPECT_EQ(router.QueryState(kIdZoomIn).Check(), 1);
}

// Covers the functions that answer with 0 or 1, or clear options, without a CommandUi.
TEST_F(CommandEnabling, PredicatesForOtherCallers)
{
    const auto doc = apptest::PlottedCvDocument();
    EXPECT_EQ(doc->CanZeroCurrentOrTime(), 0);
    doc->m_params.technique = 11;
    doc->m_params.sampleIntervalUsed = 0.002f;
    // The same document gets two answers: i-t at 0.002 s satisfies IsZeroAllowed but not
    // CanZeroCurrentOrTime. A caller must not exchange one for the other.
    EXPECT_EQ(doc->CanZeroCurrentOrTime(), 0);
    EXPECT_EQ(doc->IsZeroAllowed(), 1);

    g_rdeDuringRun = 1;
    doc->m_params.rdeRate = 2000.0f;
    // With model 170, the rotating-disk model, ClearRdeOptions leaves the options alone. With
    // model 100 it clears both the process-wide flag and the rate in the document.
    doc->m_modelNumber = 170;
    doc->ClearRdeOptions();
    EXPECT_EQ(g_rdeDuringRun, 1);
    doc->m_modelNumber = 100;
    doc->ClearRdeOptions();
    EXPECT_EQ(g_rdeDuringRun, 0);
    EXPECT_EQ(doc->m_params.rdeRate, 0.0f);
}

}  // namespace
