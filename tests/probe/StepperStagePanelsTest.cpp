// The two stepper stage panels on one table of scenarios against the simulated stage: they share
// their stepper side and differ only where the stage-only panel was built differently.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/ModelCatalog.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "probe/PositionerState.h"
#include "probe/ProbeWiC.h"
#include "probe/ProbeZaC.h"
#include "res/ProbeTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/probe/ProbePanelFixture.h"
#include "tests/support/StageLine.h"

namespace {

using plat::HeadlessDialogScript;
using plat::ScrollAction;

constexpr const char* kMoving = "Motor is moving. Please stop the motor before execute new action.";
constexpr const char* kNoPosition = "No position data is available. Please reset the motor.";

struct PanelKind {
    const char* name;
    int dialogId;
    std::int32_t model;
    std::function<std::unique_ptr<CStepperStage>()> make;
    bool piezo;
};

const std::vector<PanelKind>& Kinds()
{
    static const std::vector<PanelKind> kinds{
        {"CProbeZaC", kIddProbeZaC, ModelCatalog::kStageModel, [] { return std::make_unique<CProbeZaC>(); }, false},
        {"CProbeWiC", kIddProbeWiC, ModelCatalog::kStepperPiezoModel, [] { return std::make_unique<CProbeWiC>(); },
         true},
    };
    return kinds;
}

class StepperStagePanels : public testing::Test {
protected:
    // A fresh stage answering `kind`'s panel, and a fresh panel of that kind.
    CStepperStage& Open(const PanelKind& kind, SimStage::Options options = StageLine::DefaultOptions())
    {
        line.reset();
        line = std::make_unique<StageLine>(std::move(options), kind.model);
        panel = kind.make();
        ui.boxes.clear();
        return *panel;
    }

    // The script's first steps: the piezo panel's full ranges must hold values for its data exchange.
    static HeadlessDialogScript Begin(const PanelKind& kind)
    {
        HeadlessDialogScript script;
        if (kind.piezo) {
            for (const int id : kIdcFullRange) {
                script.SetText(id, "100");
            }
        }
        return script;
    }

    void Run(const PanelKind& kind, HeadlessDialogScript script)
    {
        TestDialogs().Script(kind.dialogId, std::move(script));
        panel->DoModal();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << kind.name << ": " << TestDialogs().Failures().front();
    }

    long Count(const std::string& text) const
    {
        long count = 0;
        for (const std::string& shown : ui.Texts()) {
            count += shown == text ? 1 : 0;
        }
        return count;
    }

    PanelUi ui;
    std::unique_ptr<StageLine> line;
    std::unique_ptr<CStepperStage> panel;
};

TEST_F(StepperStagePanels, EachRefusesDuringAMoveWithItsOwnMovingCode)
{
    EXPECT_EQ(ProbeErrorText(PositionerPanel::StepperStage, 22), kMoving);
    EXPECT_EQ(ProbeErrorText(PositionerPanel::StepperPiezo, 25), kMoving);
    EXPECT_EQ(ProbeErrorText(PositionerPanel::StepperPiezo, 22), "X ADS1256 does not work properly.");
    for (const PanelKind& kind : Kinds()) {
        Open(kind);
        HeadlessDialogScript script = Begin(kind);
        script.SetText(kIdcStageTravel[0], "1000").RunWhenPumped([](plat::Dialog& d) {
            d.UserClick(kIdcStageMove[1]);
            d.UserClick(plat::kIdOk);
        });
        Run(kind, script.Click(kIdcStageMove[0]).PressCancel());
        EXPECT_EQ(Count(kMoving), 2) << kind.name;
        EXPECT_EQ(line->FramesOf(133).size(), 1u) << kind.name;
    }
}

TEST_F(StepperStagePanels, ReverseLimitAtTheEndOfAForwardMoveIsShownOnlyByTheStageOnlyPanel)
{
    for (const PanelKind& kind : Kinds()) {
        SimStage::Options options = StageLine::DefaultOptions();
        options.moveStatus = 2;
        Open(kind, options);
        HeadlessDialogScript script = Begin(kind);
        Run(kind, script.SetText(kIdcStageTravel[0], "1000").Click(kIdcStageMove[0]).PressCancel());
        EXPECT_EQ(Count("Reverse limit hit."), kind.piezo ? 0 : 1) << kind.name;
        // The position words are read in both.
        EXPECT_NEAR(g_stagePosition[0], 26000.0, 0.002) << kind.name;
        EXPECT_NEAR(line->stage.PositionUm(0), 26000.0, 0.002) << kind.name;
    }
}

TEST_F(StepperStagePanels, OnlyThePiezoPanelEndsAResetWithCommand137)
{
    for (const PanelKind& kind : Kinds()) {
        for (const plat::MessageResult answer : {plat::MessageResult::Ok, plat::MessageResult::Cancel}) {
            Open(kind);
            ui.answers = {answer};
            HeadlessDialogScript script = Begin(kind);
            Run(kind, script.Click(kIdcReset).PressCancel());
            EXPECT_EQ(line->FramesOf(137).size(), kind.piezo ? 1u : 0u) << kind.name;
            EXPECT_EQ(line->FramesOf(131).size(), answer == plat::MessageResult::Ok ? 3u : 0u) << kind.name;
            if (!kind.piezo && answer == plat::MessageResult::Ok) {
                EXPECT_EQ(line->stage.Transcript().back().code, 133);
            }
        }
    }
}

// After "No position data ..." the stage-only panel trusts no position until it is built anew;
// the piezo panel trusts them again after a move's position reply.
TEST_F(StepperStagePanels, ALostPositionStaysLostInTheStageOnlyPanel)
{
    for (const PanelKind& kind : Kinds()) {
        Open(kind);
        HeadlessDialogScript script = Begin(kind);
        script.SetText(kIdcStageTravel[0], "100")
            .Run([this](plat::Dialog&) { line->stage.ForgetPositions(); })
            .Click(kIdcStageMove[0])
            .Run([this, &kind](plat::Dialog&) {
                EXPECT_EQ(Count(kNoPosition), 1) << kind.name;
                EXPECT_TRUE(line->FramesOf(133).empty()) << kind.name;
            })
            .Click(kIdcResetX)
            .Click(kIdcReset)
            .Run([this, &kind](plat::Dialog&) {
                // The homing still goes out; nothing follows it.
                EXPECT_EQ(line->FramesOf(131).size(), 1u) << kind.name;
                EXPECT_TRUE(line->FramesOf(133).empty()) << kind.name;
            })
            .Click(kIdcStageMove[0])
            .Run([this, &kind](plat::Dialog&) { EXPECT_TRUE(line->FramesOf(133).empty()) << kind.name; })
            .Scroll(kIdcStageScroll[0], ScrollAction::LineDown, 0)
            .Scroll(kIdcStageScroll[0], ScrollAction::EndScroll, 0)
            .Run([this, &kind](plat::Dialog&) { EXPECT_EQ(line->FramesOf(133).size(), 1u) << kind.name; })
            .Click(kIdcStageMove[0]);
        Run(kind, script.PressCancel());
        EXPECT_EQ(line->FramesOf(133).size(), kind.piezo ? 2u : 1u) << kind.name;
        EXPECT_EQ(panel->m_positionValid, kind.piezo ? 1 : 0) << kind.name;
        EXPECT_NEAR(line->stage.PositionUm(0), kind.piezo ? 25600.0 : 25500.0, 0.005) << kind.name;
    }
}

TEST_F(StepperStagePanels, AnUnknownStageTypeKeepsThePeriodAndGivesEachPanelsSpeed)
{
    for (const PanelKind& kind : Kinds()) {
        g_stageType = 5;
        g_stagePeriod = 12345.0;
        const std::unique_ptr<CStepperStage> made = kind.make();
        EXPECT_EQ(made->m_maxSpeed, kind.piezo ? 1500.0f : 3200.0f) << kind.name;
        EXPECT_EQ(g_stagePeriod, 12345.0) << kind.name;
    }
    g_stageType = 1;
    CProbeZaC typeOne;
    EXPECT_EQ(typeOne.m_maxSpeed, 1500.0f);
    EXPECT_EQ(g_stagePeriod, 10000.0);
}

TEST_F(StepperStagePanels, AStageOnlyPanelWithoutAWindowMovesTheStageAndTouchesNoReadOut)
{
    Open(Kinds().front());
    CStepperStage& driver = *panel;
    driver.ReadStagePosition(CStepperStage::kX);
    driver.m_useMaxSpeed = 0;
    driver.MoveStageTo(CStepperStage::kX, 25100.0);
    EXPECT_EQ(driver.m_linkOk, 1);
    EXPECT_EQ(driver.m_positionValid, 1);
    EXPECT_NEAR(line->stage.PositionUm(0), 25100.0, 0.002);
    EXPECT_NEAR(g_stagePosition[0], 25100.0, 0.002);
    for (const int id : {kIdcTimeLeft, kIdcStageAbsolute[0], kIdcStageRelative[0]}) {
        EXPECT_EQ(driver.Text(id), "") << id;
    }
    EXPECT_EQ(driver.Position(kIdcStageScroll[0]), 0);
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
