// Control > Preconditioning, Rotating Disk Electrode, Stripping Mode, Other and SECM Probe, and the
// option dialogs that no command opens, on the headless backend.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "link/LinkGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/ControlDialogTemplates.h"
#include "run/RunEngine.h"
#include "setup/ControlOptionDialogs.h"
#include "tests/TestEnvironment.h"
#include "tests/setup/DocumentOnLine.h"

namespace {

using plat::HeadlessDialogScript;

// Opens the option dialogs through the document's own commands and checks what OK stores, what
// Cancel leaves alone and which entries are refused or limited. Open queues the script first,
// because the command runs the modal dialog to its end before returning; each script therefore has
// to close its dialog itself. Results are read from the document's parameters and, for the
// rotating electrode, from globals that the run engine also uses. The last test constructs its
// dialogs directly and needs no document.
class ControlOptions : public DocumentOnLine {
protected:
    void Open(int dialogId, void (CIzDoc::*command)(), HeadlessDialogScript script)
    {
        TestDialogs().Script(dialogId, std::move(script));
        (doc.get()->*command)();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }
};

// ---- Preconditioning ----

TEST_F(ControlOptions, PreconditioningLimitsOnlyTheFirstStepToFiveVolts)
{
    struct Case {
        int control;
        bool accepted;
    };
    // The same 7 V goes to each step: the first refuses it, the other two store it.
    const Case cases[] = {{kIdcPrecondE1, false}, {kIdcPrecondE2, true}, {kIdcPrecondE3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Zeroed for each case, so a refused entry shows as 0 and an accepted one as 7.
        doc->m_params.precondE = {0.0f, 0.0f, 0.0f};
        HeadlessDialogScript script;
        script.SetText(c.control, "7").PressOk();
        if (!c.accepted) {
            // The refusal opens a message box inside the dialog's OK handling, so its answer has
            // to be queued before the command runs.
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
            // A refused OK leaves the dialog open with the focus on the offending field; without
            // Cancel the script would end with the dialog still up.
            script.ExpectFocus(c.control).PressCancel();
        }
        Open(kIddPreCond, &CIzDoc::OnControlPreconditioning, script);
        const float stored = doc->m_params.precondE[static_cast<std::size_t>(c.control == kIdcPrecondE1 ? 0 : c.control == kIdcPrecondE2 ? 1 : 2)];
        EXPECT_FLOAT_EQ(stored, c.accepted ? 7.0f : 0.0f);
    }
    // One message over the three cases: only the first step complained.
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages().front().text, "Enter a number between -5 and 5.");
}

TEST_F(ControlOptions, PreconditioningStoresItsValuesAndDropsElectrodeTwoWhenOff)
{
    doc->m_params.precondOn = 1;
    doc->m_params.precondOn2 = 1;
    // Electrode 2's box opens checked but disabled, and the script never clicks it. Its flag still
    // ends at 0, because OK with preconditioning switched off clears both flags.
    Open(kIddPreCond, &CIzDoc::OnControlPreconditioning,
         HeadlessDialogScript()
             .ExpectEnabled(kIdcPrecondElectrode2, false)
             .ExpectCheck(kIdcPrecondElectrode2, 1)
             .Click(kIdcPrecondEnable)
             .SetText(kIdcPrecondE2, "-0.4")
             .SetText(kIdcPrecondT3, "12")
             .Click(kIdcPrecondStir)
             .Click(kIdcPrecondPurge)
             .PressOk());
    EXPECT_EQ(doc->m_params.precondOn, 0);
    EXPECT_EQ(doc->m_params.precondOn2, 0);
    EXPECT_FLOAT_EQ(doc->m_params.precondE[1], -0.4f);
    EXPECT_FLOAT_EQ(doc->m_params.precondT[2], 12.0f);
    EXPECT_EQ(doc->m_stirDuringPrecond, 1);
    EXPECT_EQ(doc->m_purgeDuringPrecond, 1);

    // Opens again with the stored values and changes them, but leaves by Cancel. The checks below
    // must still find the results of the first OK.
    Open(kIddPreCond, &CIzDoc::OnControlPreconditioning,
         HeadlessDialogScript().Click(kIdcPrecondStir).Click(kIdcPrecondPurge).SetText(kIdcPrecondE2, "1").PressCancel());
    EXPECT_EQ(doc->m_stirDuringPrecond, 1);
    EXPECT_EQ(doc->m_purgeDuringPrecond, 1);
    EXPECT_FLOAT_EQ(doc->m_params.precondE[1], -0.4f);
}

// ---- Rotating disk electrode ----

TEST_F(ControlOptions, RotateBetweenRunSetsTheRotatingFlagThatTheRunEngineStopsBy)
{
    struct Case {
        bool betweenRuns;
        std::size_t rotatorFrames;  // frames of RotatorOff afterwards
    };
    const Case cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.betweenRuns);
        // Destroyed before its successor is built; a plain assignment would construct the new line
        // while the old one still existed.
        line.reset();
        line = std::make_unique<InstrumentLine>();
        // Both globals start opposite to the wanted result, since a click toggles the box:
        // starting from 0 gives 1, and starting from 1 gives 0.
        g_rdeBetweenRuns = c.betweenRuns ? 0 : 1;
        g_rotatorOn = c.betweenRuns ? 0 : 1;
        const std::uint64_t before = TestClock().ElapsedNanoseconds();
        Open(kIddRde, &CIzDoc::OnControlRotatingDiskElectrode,
             HeadlessDialogScript().Click(kIdcRdeBetweenRuns).SetText(kIdcRdeRate, "2500").Click(kIdcRdeDuringRun).PressOk());
        // Opening the dialog and pressing OK takes 110 ms of virtual time, although no frame is
        // sent.
        EXPECT_EQ((TestClock().ElapsedNanoseconds() - before) / 1000000, 110u);
        EXPECT_EQ(g_rdeBetweenRuns, c.betweenRuns ? 1 : 0);
        EXPECT_EQ(g_rotatorOn, c.betweenRuns ? 1 : 0);
        EXPECT_EQ(g_rdeDuringRun, 1);
        EXPECT_FLOAT_EQ(doc->m_params.rdeRate, 2500.0f);
        EXPECT_TRUE(line->Frames().empty()) << "the dialog sends nothing itself";
        CRunEngine engine;
        // The engine goes by g_rotatorOn as the dialog left it: set, it sends one frame of code 8;
        // clear, it sends nothing.
        engine.RotatorOff();
        ASSERT_EQ(line->Frames().size(), c.rotatorFrames);
        if (c.rotatorFrames != 0) {
            EXPECT_EQ(line->Frames().front().code, 8);
        }
        // Back to 0 for the next case, whose click on the box would otherwise switch the flag off.
        g_rdeDuringRun = 0;
    }
}

TEST_F(ControlOptions, RotatingDiskCancelKeepsEverything)
{
    // Set apart from g_rdeBetweenRuns, which is 0, so that a Cancel which copied one flag into the
    // other would be noticed.
    g_rotatorOn = 1;
    Open(kIddRde, &CIzDoc::OnControlRotatingDiskElectrode,
         HeadlessDialogScript().Click(kIdcRdeBetweenRuns).SetText(kIdcRdeRate, "20000").PressCancel());
    EXPECT_EQ(g_rdeBetweenRuns, 0);
    EXPECT_EQ(g_rotatorOn, 1);
    EXPECT_FLOAT_EQ(doc->m_params.rdeRate, 0.0f);
}

// ---- Stripping mode ----

TEST_F(ControlOptions, StrippingModeStoresAndLimitsItsValues)
{
    struct Case {
        const char* name;
        int technique;
        // Adds the case's own clicks and text between the opening expectations and the final OK.
        std::function<void(HeadlessDialogScript&)> actions;
        int strippingMode;
        int depositionEOn;
        float depositionE;
        float quietE;
        // True where the recorded data must be dropped: the point count goes to 0 and the title to
        // "Empty".
        bool emptied;
        const char* shortName;
        const char* longName;
    };
    // The first case limits 8 to 5 and -6 to -5. The second clears the stripping box and picks the
    // initial potential, yet technique 16 keeps both flags at 1. The third turns stripping on for
    // CV, which changes the names to CSV and empties the data; in the other two the mode ends as
    // it began and the data stays.
    const Case cases[] = {
        {"deposition E 8 V", 0,
         [](HeadlessDialogScript& s) { s.SetText(kIdcStripDepositionE, "8").SetText(kIdcStripQuietE, "-6"); }, 0, 0,
         5.0f, -5.0f, false, "CV", "Cyclic Voltammetry"},
        {"technique 16 with the box cleared", 16,
         [](HeadlessDialogScript& s) { s.Click(kIdcStripOn).Click(kIdcStripDepositionInitE); }, 1, 1, 0.0f, 0.0f, false,
         "PSA", "Potentiometric Stripping Analysis"},
        {"CV with stripping on", 0, [](HeadlessDialogScript& s) { s.Click(kIdcStripOn).Click(kIdcStripDepositionOwnE); },
         1, 1, 0.0f, 0.0f, true, "CSV", "Cyclic Stripping Voltammetry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->m_params.technique = c.technique;
        // Technique 16 starts with stripping and its own deposition potential on, the state it
        // must also end in.
        doc->m_params.strippingMode = c.technique == 16 ? 1 : 0;
        doc->m_params.depositionEOn = c.technique == 16 ? 1 : 0;
        doc->m_params.depositionE = 0.0f;
        doc->m_params.quietE = 0.0f;
        // One document serves all cases, so the points and the title are put back each time;
        // otherwise an emptied case would leak into the next.
        doc->m_params.pointCount = 100;
        doc->m_titleText = "Data";
        HeadlessDialogScript script;
        // The radio button is found by adding the flag to the first id: 0 expects the initial
        // potential checked, 1 the button after it. This relies on the two ids being consecutive.
        script.ExpectCheck(kIdcStripDepositionInitE + doc->m_params.depositionEOn, 1)
            .ExpectCheck(kIdcStripQuietInitE, 1);
        c.actions(script);
        Open(kIddStrip, &CIzDoc::OnControlStrippingMode, script.PressOk());
        EXPECT_EQ(doc->m_params.strippingMode, c.strippingMode);
        EXPECT_EQ(doc->m_params.depositionEOn, c.depositionEOn);
        EXPECT_FLOAT_EQ(doc->m_params.depositionE, c.depositionE);
        EXPECT_FLOAT_EQ(doc->m_params.quietE, c.quietE);
        EXPECT_EQ(doc->m_params.pointCount, c.emptied ? 0 : 100);
        EXPECT_EQ(doc->m_titleText, c.emptied ? "Empty" : "Data");
        EXPECT_EQ(doc->m_paramText[0], c.shortName);
        EXPECT_EQ(doc->m_paramText[1], c.longName);
    }
    // Values out of range are limited without a box here, unlike the preconditioning potentials,
    // which are refused with one.
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST_F(ControlOptions, StrippingModeKeepsThePurgeAndStirChoicesOnOkOnly)
{
    doc->m_purgeDuringDeposition = 1;
    doc->m_stirDuringDeposition = 1;
    // Both boxes are toggled off and then abandoned.
    Open(kIddStrip, &CIzDoc::OnControlStrippingMode,
         HeadlessDialogScript().Click(kIdcStripPurge).Click(kIdcStripStir).PressCancel());
    EXPECT_EQ(doc->m_purgeDuringDeposition, 1);
    // Only purge is toggled this time. Stir must still be 1 afterwards, which also shows that the
    // cancelled click did not carry over.
    Open(kIddStrip, &CIzDoc::OnControlStrippingMode,
         HeadlessDialogScript().Click(kIdcStripPurge).SetText(kIdcStripDepositionTime, "30").PressOk());
    EXPECT_EQ(doc->m_purgeDuringDeposition, 0);
    EXPECT_EQ(doc->m_stirDuringDeposition, 1);
    EXPECT_FLOAT_EQ(doc->m_params.depositionTime, 30.0f);
}

// ---- Other, SECM Probe and the refusals ----

TEST_F(ControlOptions, OtherShowsItsInternalErrorAndSecmProbeDoesNothing)
{
    // One answer for one box: the error of OnControlOther uses it, and OnControlSecmProbe must not
    // ask for another.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    doc->OnControlOther();
    doc->OnControlSecmProbe();
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages().front().text, "Internal error: CIzDoc::OnControlOther()");
    EXPECT_EQ(TestUi().Messages().front().buttons, plat::MessageButtons::Ok);
    EXPECT_TRUE(TestDialogs().Runs().empty());
}

TEST_F(ControlOptions, CommandsDoNothingWhileARunGoesOrTheCircuitEditorHoldsTheView)
{
    void (CIzDoc::*const commands[])() = {&CIzDoc::OnControlPreconditioning, &CIzDoc::OnControlRotatingDiskElectrode,
                                          &CIzDoc::OnControlStrippingMode, &CIzDoc::OnControlOther};
    // Each command is called twice, once per guard, with the other flag at 0, so that either guard
    // alone has to stop it.
    for (const auto command : commands) {
        doc->m_running = 1;
        (doc.get()->*command)();
        doc->m_running = 0;
        g_commandsLocked = 1;
        (doc.get()->*command)();
        g_commandsLocked = 0;
    }
    // Covers all eight calls at once. No script or answer was queued, since neither a dialog nor a
    // box may appear.
    EXPECT_TRUE(TestDialogs().Runs().empty());
    EXPECT_TRUE(TestUi().Messages().empty());
}

// ---- Dialogs that no command opens ----

TEST(ControlOptionDialogsOfOtherSeries, ShowTheirControlsAndRanges)
{
    {
        CPreconZo dialog;
        // Answers the box raised by 2.5. The dialog stays open after it, so the script corrects
        // the entry to 2.4 and presses OK again.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        TestDialogs().Script(kIddPreconZo, HeadlessDialogScript()
                                               .ExpectCaption("Preconditioning before Run")
                                               .SetText(kIdcPrecondE3, "2.5")
                                               .PressOk()
                                               .SetText(kIdcPrecondE3, "2.4")
                                               .PressOk());
        EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
        // The template differs from the one used by the document's command: it has no stir box,
        // which can still be asked after the dialog has closed.
        EXPECT_FALSE(dialog.HasControl(kIdcPrecondStir));
        EXPECT_FLOAT_EQ(dialog.m_potential[2], 2.4f);
    }
    {
        CStripZo dialog;
        // -1 stands for no choice made, so neither deposition button is checked when the dialog
        // opens.
        EXPECT_EQ(dialog.m_depositionSource, -1);
        TestDialogs().Script(kIddStripZo, HeadlessDialogScript()
                                              .ExpectCheck(kIdcStripDepositionInitE, 0)
                                              .ExpectCheck(kIdcStripDepositionOwnE, 0)
                                              .Click(kIdcStripQuietOwnE)
                                              .PressOk());
        EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
        EXPECT_FALSE(dialog.HasControl(kIdcStripPurge));
        // The second button of the pair gives index 1.
        EXPECT_EQ(dialog.m_quietSource, 1);
    }
    {
        COther dialog;
        TestDialogs().Script(kIddOther, HeadlessDialogScript()
                                            .ExpectCaption("Other Controls")
                                            .Click(kIdcFanBetweenRuns)
                                            .Click(kIdcDischargeAlwaysOn)
                                            .PressOk());
        // Each click turns its choice on, and OK copies both into the members.
        EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
        EXPECT_EQ(dialog.m_fanBetweenRuns, 1);
        EXPECT_EQ(dialog.m_dischargeProtection, 1);
    }
    {
        COther2 dialog;
        TestDialogs().Script(kIddOther2, HeadlessDialogScript().ExpectCaption("Other Control").PressOk());
        EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
        // Nothing was chosen, so OK leaves the initial -1 as it was.
        EXPECT_EQ(dialog.m_dischargeProtection, -1);
        EXPECT_FALSE(dialog.HasControl(kIdcFanDuringRun));
    }
    {
        COther4 dialog;
        TestDialogs().Script(kIddOther4, HeadlessDialogScript().Click(kIdcFanDuringRun).PressOk());
        EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
        EXPECT_EQ(dialog.m_fanDuringRun, 1);
        EXPECT_FALSE(dialog.HasControl(kIdcDischargeOffAtHigh));
    }
    // Checked once after the five dialogs, so an unmet expectation in any of their scripts fails
    // here.
    EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
}

}  // namespace
