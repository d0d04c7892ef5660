// Sim > CV Simulate through the program's own objects: the command, the view's paint that runs the
// simulation, the Control commands arriving while it runs (virtual time), and the stored result.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/SettingsGlobals.h"
#include "platform/MessagePump.h"
#include "platform/RecordingDrawContext.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "sim/SimHooks.h"
#include "tests/TestEnvironment.h"
#include "tests/app/FrameTestSupport.h"
#include "tests/sim/EnteredMechanism.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"

namespace {

// Holds the frame, a document with a fast couple over six segments, its view and a recording
// context. The view refers to the document and is declared after it, so it is destroyed first.
class CvSimulateCommand : public testing::Test {
protected:
    CvSimulateCommand() : frame(host), dc(plat::DeviceCaps{800, 600})
    {
        frame.OnCreate();
        InstallSimHooks();
        document = std::make_unique<CIzDoc>();
        view = std::make_unique<CIzView>(*document);
        view->OnSize(800, 600);
        // The paint technique is a global beside the document's own setting, so a test that
        // changes one has to change the other as well.
        g_paintTechnique = document->m_params.technique;
        SetUpFastCouple(*document, 6.0f);
    }

    // The pump outlives the test, and timers left in it hold a pointer to this fixture.
    ~CvSimulateCommand() override { plat::Pump().Forget(this); }

    void Command(plat::CommandId command)
    {
        DocCommandTarget target(*document);
        target.OnCommand(command);
    }

    // Pixels of the voltammogram's colour: the curve's points.
    std::size_t PixelCount() const
    {
        // This counts drawing operations, not distinct positions, so a point plotted twice counts
        // twice. The context keeps what earlier draws recorded until it is cleared.
        const plat::Rgb curve{RedOf(g_curveColors[0]), GreenOf(g_curveColors[0]), BlueOf(g_curveColors[0])};
        return static_cast<std::size_t>(std::count_if(dc.Ops().begin(), dc.Ops().end(), [&](const plat::RecordedOp& op) {
            return op.kind == plat::RecordedKind::Pixel && op.colour == curve;
        }));
    }

    // Sim > CV Simulate, then the paint that runs it.
    void Simulate()
    {
        // OnDraw returns after the simulation has ended, so whatever should happen during the run
        // has to be scheduled with At beforehand.
        Command(kIdCvSimulate);
        view->OnDraw(dc);
    }

    void At(std::uint32_t afterMs, std::function<void()> action)
    {
        // A new id for each call lets several actions wait at the same time.
        const std::uint32_t id = ++timerId;
        plat::Pump().SetTimer(this, id, afterMs, [this, id, action = std::move(action)] {
            // Pump timers repeat, so the timer is removed to make the action run once; doing it
            // first keeps it from firing again if the action itself lets time pass.
            plat::Pump().KillTimer(this, id);
            action();
        });
    }

    apptest::FakeFrameHost host;
    CMainFrame frame;
    std::unique_ptr<CIzDoc> document;
    std::unique_ptr<CIzView> view;
    plat::RecordingDrawContext dc;
    std::uint32_t timerId = 0;
};

TEST_F(CvSimulateCommand, FinishedSimulationBecomesThePresentData)
{
    // Two sweeps of 0.8 V in 1 mV steps give the 1600 points checked below.
    document->m_params.sweepSegments = 2.0f;
    TestClock().SetLocalTime({2026, 3, 4, 5, 6, 7});
    Simulate();
    const CIzDoc& doc = *document;
    const ExperimentParams& p = doc.m_params;
    EXPECT_EQ(doc.m_simRunning, 0);
    EXPECT_EQ(doc.m_running, 0);
    EXPECT_EQ(g_running, 0);
    EXPECT_EQ(doc.m_titleText, "Sim Unsaved");
    EXPECT_EQ(doc.m_dataSaved, 0);
    EXPECT_EQ(p.pointCount, 1600);
    EXPECT_FLOAT_EQ(p.segments, 2.0f);
    EXPECT_FLOAT_EQ(p.sampleIntervalUsed, 0.001f);
    EXPECT_EQ(p.srcSimulation, 1);
    EXPECT_EQ(p.srcExperiment, 0);
    EXPECT_EQ(p.peakShape, 1);
    EXPECT_EQ(p.resultsValid, 0);
    EXPECT_EQ((std::vector{p.runYear, p.runMonth, p.runDay, p.runHour}), (std::vector{2026, 3, 4, 5}))
        << "the date of the clock's local time";
    EXPECT_EQ(p.segmentFrom, 1);
    EXPECT_EQ(p.segmentTo, 2);
    EXPECT_EQ(p.displayTo, 1600);
    EXPECT_EQ(doc.m_dataParams.srcSimulation, 1);
    EXPECT_EQ(doc.m_dataParams.pointCount, 1600);
    // The first stored point lies one step below the Init E of 0.4 V.
    EXPECT_FLOAT_EQ(doc.m_xRaw[0], 0.399f);
    EXPECT_GT(doc.m_yRaw[400], 1e-6f);
    EXPECT_EQ(TestUi().Beeps().size(), 1u);
}

TEST_F(CvSimulateCommand, SurfaceSystemStoresNoPeakShape)
{
    document->m_params.sweepSegments = 2.0f;
    document->m_simOptions2[1] = 1;
    // Entries from 45 on are the concentrations, one-based by species, so this is species A; the
    // surface system takes an amount per area.
    document->m_simValues[45 + 1] = 1e-10f;
    Simulate();
    EXPECT_EQ(document->m_params.srcSimulation, 1);
    EXPECT_EQ(document->m_params.peakShape, 0);
    EXPECT_EQ(document->m_params.pointCount, 1600);
}

TEST_F(CvSimulateCommand, LinearSweepResetsTheSegmentSelection)
{
    ExperimentParams& p = document->m_params;
    p.technique = 1;
    p.finalE = -0.4f;
    p.sweepSegments = 1.0f;
    // The plot kind and the selected segment start at non-zero values so that their reset can be
    // seen.
    p.plotKind = 3;
    document->m_selectedSegment = 2;
    g_paintTechnique = 1;
    Simulate();
    EXPECT_EQ(p.srcSimulation, 1);
    EXPECT_EQ(p.plotKind, 0);
    EXPECT_EQ(document->m_selectedSegment, 0);
    EXPECT_EQ(p.pointCount, 800);
}

TEST_F(CvSimulateCommand, StopDuringTheThirdOfSixSegmentsKeepsThreeSegments)
{
    // One point takes 1 ms of virtual time, so the stop comes near point 2000. Segments are 800
    // points long, which puts it in the third (1600 to 2400); a segment that was begun counts.
    At(2000, [this] { Command(kIdStopRun); });
    Simulate();
    const ExperimentParams& p = document->m_params;
    EXPECT_FLOAT_EQ(p.segments, 3.0f);
    EXPECT_NEAR(p.pointCount, 2000, 5);
    EXPECT_EQ(document->m_titleText, "Sim Unsaved");
    EXPECT_EQ(g_stopRequest, 0);
}

TEST_F(CvSimulateCommand, ReverseScanTurnsAtOnceAndCountsASegment)
{
    document->m_params.sweepSegments = 2.0f;
    // After 400 points the potential has fallen from 0.4 V to 0 V. The reversal uses up the first
    // of the two segments and the way back takes about 400 more points, so the run ends near 800
    // instead of 1600.
    At(400, [this] { Command(kIdReverseScan); });
    Simulate();
    const CIzDoc& doc = *document;
    // This field is 1 after a run that was reversed; the runs without a reversal leave it 0.
    EXPECT_EQ(doc.m_params.resultsValid, 1);
    const auto count = static_cast<std::size_t>(doc.m_params.pointCount);
    // Limited to the points of this run, since the array is longer than the stored data.
    const float lowest = *std::min_element(doc.m_xRaw.begin(), doc.m_xRaw.begin() + static_cast<std::ptrdiff_t>(count));
    EXPECT_NEAR(lowest, 0.0f, 0.01f);
    EXPECT_NEAR(doc.m_params.pointCount, 800, 10);
}

TEST_F(CvSimulateCommand, PauseHoldsWithTheDisplayAliveAndDropsReverse)
{
    document->m_params.sweepSegments = 2.0f;
    bool pumpedWhilePaused = false;
    At(300, [this] { Command(kIdPauseResume); });
    // The reverse request arrives 50 ms into a pause that lasts from 300 to 5300 ms. It has to be
    // forgotten on resuming, which the full 1600 points and the unset flag show.
    At(350, [&] {
        pumpedWhilePaused = true;
        g_reverseRequest = 1;
    });
    At(5300, [this] { Command(kIdPauseResume); });
    const std::uint32_t start = TestClock().TickCount();
    Simulate();
    EXPECT_TRUE(pumpedWhilePaused);
    // The run's 1600 ms plus the 5000 ms pause, with 50 ms of slack; all of it is virtual time.
    EXPECT_GE(TestClock().TickCount() - start, 1600u + 5000u - 50u);
    EXPECT_EQ(document->m_params.resultsValid, 0);
    EXPECT_EQ(document->m_params.pointCount, 1600);
}

TEST_F(CvSimulateCommand, RepaintRequestReplotsEveryStoredPoint)
{
    document->m_params.sweepSegments = 2.0f;
    Simulate();
    // The first run gives the pixel count without a repaint. The context is then cleared so that
    // the second run is counted by itself.
    const std::size_t plainRun = PixelCount();
    dc.Clear();
    At(1000, [this] {
        // The nested paint goes to a context of its own, so the additional pixels in dc come from
        // the running simulation answering the request. At 1000 ms about 1000 points are stored
        // and plotted again.
        plat::RecordingDrawContext other(plat::DeviceCaps{800, 600});
        view->OnDraw(other);
    });
    Simulate();
    EXPECT_NEAR(static_cast<double>(PixelCount() - plainRun), 1000.0, 5.0);
}

TEST_F(CvSimulateCommand, InvalidMechanismLeavesDataTitleAndTablesAlone)
{
    CIzDoc& doc = *document;
    doc.m_titleText = "data.bin";
    // A marker value that a started simulation would overwrite.
    doc.m_xRaw[0] = 7.0f;
    doc.m_simMechanism = "A + = B";
    const auto species = doc.m_simSpecies;
    const auto lines = doc.m_simReactions;
    // The answer has to be waiting before the command opens its message.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Simulate();
    EXPECT_EQ(doc.m_simRunning, 0);
    EXPECT_EQ(doc.m_titleText, "data.bin");
    EXPECT_FLOAT_EQ(doc.m_xRaw[0], 7.0f);
    EXPECT_EQ(doc.m_simSpecies, species);
    EXPECT_EQ(doc.m_simReactions, lines);
    EXPECT_EQ(doc.m_params.srcSimulation, 0);
    ASSERT_FALSE(TestUi().Messages().empty());
    EXPECT_EQ(TestUi().Messages().back().caption, "Edit Error");
}

TEST_F(CvSimulateCommand, NoConcentrationStartsNothingWithOrWithoutTheEquilibriumStart)
{
    document->m_simValues[45 + 1] = 0.0f;
    for (const std::int32_t equilibriumStart : {0, 1}) {
        document->m_simOptions[1] = equilibriumStart;
        // The checks and both equilibrium steps find the zero total; it is reported once.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        Command(kIdCvSimulate);
        EXPECT_EQ(document->m_simRunning, 0) << equilibriumStart;
    }
}

TEST_F(CvSimulateCommand, EquilibriumStartTakesTheEquilibriumConcentrations)
{
    CIzDoc& doc = *document;
    doc.m_params.sweepSegments = 2.0f;
    doc.m_simOptions[1] = 1;
    // Entries from 17 on are the Eo values by reaction. With Init E 0.2 V below Eo, the Nernst
    // ratio exp(-0.2 F/RT) leaves about 4e-4 of A, or 4e-7 of the total 0.001, which is under the
    // bound checked below.
    doc.m_simValues[17 + 1] = 0.6f;  // Eo well above Init E: at equilibrium A is all reduced to B
    Simulate();
    EXPECT_LT(doc.m_simEquilibriumConc[1], 1e-6f);
    EXPECT_NEAR(doc.m_simEquilibriumConc[2], 0.001f, 1e-6f);
    // Nothing is left to reduce and B stays below its Eo: the charging current of 1 uF alone,
    // where the bulk values give a reduction peak of about 2e-5 A.
    const auto [lowest, highest] = std::minmax_element(doc.m_yRaw.begin(), doc.m_yRaw.begin() + 1600);
    EXPECT_LT(std::max(std::fabs(*lowest), std::fabs(*highest)), 2e-7f);
}

// A stored letter of the other case is a species not in the list: with nine species that would be
// a tenth, past the tables, so the simulation is refused.
TEST_F(CvSimulateCommand, StoredTablesThatWouldPassTheArraysAreRefused)
{
    CIzDoc& doc = *document;
    EnterMechanism(doc, "A + e = B\r\nB + e = C\r\nC = D\r\nD = F\r\nF = G\r\nG = H\r\nH = I\r\nI = J");
    // The list entry alone changes; the reaction line keeps its capital J and no longer finds it.
    doc.m_simSpecies[9] = u'j';
    doc.m_xRaw[0] = 7.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Simulate();
    ASSERT_FALSE(TestUi().Messages().empty());
    EXPECT_EQ(TestUi().Messages().back().caption, "Error");
    EXPECT_FLOAT_EQ(doc.m_xRaw[0], 7.0f);
    EXPECT_EQ(doc.m_params.srcSimulation, 0);
    EXPECT_EQ(doc.m_simRunning, 0);
    EXPECT_EQ(doc.m_running, 0);
}

TEST_F(CvSimulateCommand, RefusedWindowLeavesThePresentData)
{
    // 9 mV below Init E, just under the required 10 mV.
    document->m_params.lowE = 0.391f;
    document->m_params.initE = 0.4f;
    document->m_xRaw[0] = 7.0f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Simulate();
    EXPECT_FLOAT_EQ(document->m_xRaw[0], 7.0f);
    EXPECT_EQ(document->m_params.srcSimulation, 0);
    EXPECT_EQ(document->m_displayMode, 0);
    EXPECT_EQ(TestUi().Messages().back().text, "High E and Low E should be at least 0.010V apart.");
}

}  // namespace
