// Sim > CV Fitting through the program's own objects: the view's paint runs the fit on the
// present data with the scripted mechanism and parameter dialogs, and the result is stored.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "platform/MessagePump.h"
#include "platform/RecordingDrawContext.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/SimDialogTemplates.h"
#include "sim/SimCvFitK.h"
#include "sim/SimDlg.h"
#include "sim/SimHooks.h"
#include "tests/TestEnvironment.h"
#include "tests/app/FrameTestSupport.h"
#include "tests/sim/EnteredMechanism.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"

namespace {

class CvFitCommand : public testing::Test {
protected:
    CvFitCommand() : frame(host), dc(plat::DeviceCaps{800, 600})
    {
        frame.OnCreate();
        InstallSimHooks();
        document = std::make_unique<CIzDoc>();
        view = std::make_unique<CIzView>(*document);
        view->OnSize(800, 600);
        g_paintTechnique = 0;
        SetUpCouple(*document);
        SetUpValues(0.005f, 0.05f, 0.5f, 10.0f);
        DocCommandTarget(*document).OnCommand(kIdCvSimulate);
        view->OnDraw(dc);
        view->OnDraw(dc);  // the clean plot of the simulated data
    }

    // A + e = B, 1 mM A, 0.45 .. -0.35 V at 0.1 V/s, 5 mV per point (the search's hundreds of
    // simulations stay short), currents in amperes.
    static void SetUpCouple(CIzDoc& doc)
    {
        ExperimentParams& p = doc.m_params;
        p.technique = 0;
        p.initE = 0.45f;
        p.highE = 0.45f;
        p.lowE = -0.35f;
        p.initPolarity = 0.0f;
        p.sweepSegments = 2.0f;
        p.segments = 2.0f;
        p.scanRate = 0.1f;
        p.sampleInterval = 0.005f;
        p.electrodeArea = 0.0707f;
        doc.m_simOptions = {0, 0, 0};
        doc.m_simValues[0] = 25.0f;
        doc.m_simValues[45 + 1] = 0.001f;
        doc.m_simValues[55 + 1] = doc.m_simValues[55 + 2] = 1e-5f;
        EnterMechanism(doc, "A + e = B");
    }

    void SetUpValues(float k0, float e0, float alpha, float capacitance)
    {
        document->m_simValues[3 + 1] = k0;
        document->m_simValues[17 + 1] = e0;
        document->m_simValues[31 + 1] = alpha;
        document->m_simValues[2] = capacitance;
    }

    // What Sim > CV Fitting asks of the view: the next paint runs the fit.
    void FitOnPaint(plat::HeadlessDialogScript parameters)
    {
        TestDialogs().Script(kIddSimDlg, plat::HeadlessDialogScript().PressCancel());
        TestDialogs().Script(kIddSimCvFitK, std::move(parameters));
        StartFitOnPaint();
    }

    // The paint after the command, with the dialogs scripted by the test.
    void StartFitOnPaint()
    {
        document->m_cvFit.m_stopRequested = 0;
        document->m_cvFit.m_fitRequested = 1;
        view->OnDraw(dc);
    }

    static constexpr int kMechanismText = 349;
    static constexpr int kFitLowEdit = 1549;
    static constexpr int kFitHighEdit = 1550;

    apptest::FakeFrameHost host;
    CMainFrame frame;
    std::unique_ptr<CIzDoc> document;
    std::unique_ptr<CIzView> view;
    plat::RecordingDrawContext dc;
};

TEST_F(CvFitCommand, DataOfTheSetUpValuesAreStoredWithoutASearch)
{
    document->m_dataSaved = 1;
    FitOnPaint(plat::HeadlessDialogScript().PressOk());
    const CIzDoc& doc = *document;
    EXPECT_EQ(doc.m_cvFit.m_startFits, 1);
    EXPECT_EQ(doc.m_fitState.counter, 1);
    EXPECT_LT(doc.m_fitState.bestError, 5e-5);
    EXPECT_NEAR(doc.m_fitState.simValues[4], 0.005f, 1e-6f);
    EXPECT_NEAR(doc.m_fitState.simValues[18], 0.05f, 1e-6f);
    EXPECT_NEAR(doc.m_fitState.simValues[2], 10.0f, 1e-4f);
    const auto n = static_cast<std::size_t>(doc.m_params.pointCount);
    EXPECT_NEAR(doc.m_yRaw[n + 300], doc.m_yRaw[300], 0.01f * std::fabs(doc.m_yRaw[300]) + 1e-8f);
    EXPECT_EQ(doc.m_xDisp[n + 300], doc.m_xRaw[300]);
    EXPECT_EQ(doc.m_dataSaved, 0);
    EXPECT_EQ(g_cvFitActive, 0);
    EXPECT_EQ(doc.m_cvFit.m_fitRunning, 0);
}

TEST_F(CvFitCommand, CancelInTheParameterDialogStoresNothing)
{
    SetUpValues(0.02f, 0.0f, 0.4f, 5.0f);
    FitOnPaint(plat::HeadlessDialogScript().PressCancel());
    const CIzDoc& doc = *document;
    EXPECT_EQ(doc.m_fitState.counter, 0);
    EXPECT_FLOAT_EQ(doc.m_simValues[4], 0.02f);
    EXPECT_EQ(g_cvFitActive, 0);
}

TEST_F(CvFitCommand, FitStoresTheRecoveredValuesAndCurve)
{
    SetUpValues(0.02f, 0.0f, 0.4f, 5.0f);
    FitOnPaint(plat::HeadlessDialogScript().SetText(1463, "3e-4").PressOk());
    const CIzDoc& doc = *document;
    EXPECT_EQ(doc.m_fitState.counter, 1);
    EXPECT_NEAR(doc.m_simValues[18], 0.05f, 0.002f);
    EXPECT_NEAR(doc.m_simValues[4], 0.005f, 0.0005f);
    EXPECT_NEAR(doc.m_simValues[32], 0.5f, 0.03f);
    EXPECT_NEAR(doc.m_simValues[2], 10.0f, 1.0f);
    EXPECT_EQ(doc.m_fitState.simValues[18], doc.m_simValues[18]);
    // A second fit of the same data keeps the engine's data.
    EXPECT_EQ(doc.m_cvFit.m_firstFit, 1);
    FitOnPaint(plat::HeadlessDialogScript().PressCancel());
    EXPECT_EQ(doc.m_cvFit.m_firstFit, 0);
}

// The time shown beside the fit error is the fit's own from its first drawing, however long
// the clock ran before the fit began.
TEST_F(CvFitCommand, TheFitsTimeStartsAtZeroHoursAfterTheProgramStarted)
{
    SetUpValues(0.02f, 0.0f, 0.4f, 5.0f);
    constexpr std::uint32_t kFiveHoursMs = 5u * 3600u * 1000u;
    TestClock().Advance(kFiveHoursMs);
    const std::size_t before = dc.Ops().size();
    FitOnPaint(plat::HeadlessDialogScript().SetText(1463, "3e-4").PressOk());
    std::vector<std::string> times;
    for (std::size_t i = before; i < dc.Ops().size(); ++i) {
        const plat::RecordedOp& op = dc.Ops()[i];
        if (op.kind == plat::RecordedKind::Text && dc.Text(op).starts_with("Time = "))
            times.push_back(dc.Text(op));
    }
    ASSERT_FALSE(times.empty());
    for (const std::string& time : times)
        EXPECT_TRUE(time.starts_with("Time = 00:00:")) << time;
}

// A mechanism cleared in the mechanism dialog is no mechanism: nothing is fitted with the one
// that was there before.
TEST_F(CvFitCommand, AClearedMechanismFitsNothing)
{
    SetUpValues(0.02f, 0.0f, 0.4f, 5.0f);
    TestUi().Reset();
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddSimDlg, plat::HeadlessDialogScript().SetText(kMechanismText, "").PressOk());
    StartFitOnPaint();
    const CIzDoc& doc = *document;
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "At least one electron transfer is required.");
    EXPECT_TRUE(doc.m_simMechanism.empty());
    EXPECT_EQ(doc.m_fitState.counter, 0);
    EXPECT_FLOAT_EQ(doc.m_simValues[4], 0.02f);
    EXPECT_EQ(g_cvFitActive, 0);
    EXPECT_EQ(doc.m_cvFit.m_fitRunning, 0);
}

// Nine species with a line letter of the other case: the solvers take "i" for a species not in
// the list (the tenth), which the tables cannot hold; the fit refuses with a box and stores
// nothing, and nothing is written past the tables (the sanitizer build runs this too).
TEST_F(CvFitCommand, NineSpeciesWithALetterOfTheOtherCaseAreRefusedBeforeTheFit)
{
    SetUpValues(0.02f, 0.0f, 0.4f, 5.0f);
    TestUi().Reset();
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddSimDlg,
                         plat::HeadlessDialogScript()
                             .SetText(kMechanismText, "A + e = B\r\nB + e = C\r\nC = D\r\nD = F\r\nF = G\r\nG = H\r\n"
                                                      "H = I\r\ni = J")
                             .PressOk());
    StartFitOnPaint();
    const CIzDoc& doc = *document;
    EXPECT_EQ(doc.m_simOptions2[2], 9);
    EXPECT_EQ(doc.m_simOptions2[3], 8);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
    EXPECT_EQ(TestUi().Messages()[0].text, "The mechanism does not match its species and lines; please enter it again.");
    EXPECT_EQ(doc.m_fitState.counter, 0);
    EXPECT_FLOAT_EQ(doc.m_simValues[4], 0.02f);
    EXPECT_EQ(g_cvFitActive, 0);
    EXPECT_EQ(doc.m_cvFit.m_fitRunning, 0);
}

// The window the parameter dialog offers: a second opening after a Cancel proposes the window
// again instead of an empty one, which would "fit" nothing and pass the start values off as a
// result.
TEST_F(CvFitCommand, ASecondOpeningAfterCancelProposesTheWindowAgain)
{
    SetUpValues(0.02f, 0.0f, 0.4f, 5.0f);
    std::vector<std::pair<float, float>> windows;
    const auto seeWindow = [&windows](CSimCvFit_K& dialog) { windows.emplace_back(dialog.m_fitLowE, dialog.m_fitHighE); };
    FitOnPaint(plat::HeadlessDialogScript().RunAs<CSimCvFit_K>(seeWindow).PressCancel());
    FitOnPaint(plat::HeadlessDialogScript().RunAs<CSimCvFit_K>(seeWindow).PressCancel());
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(document->m_cvFit.m_firstFit, 0);
    EXPECT_LT(windows[0].first, windows[0].second);
    EXPECT_EQ(windows[1], windows[0]);
}

// A window holding fewer points than the free parameters (here only 0.1 V of each sweep on the
// 5 mV grid) is refused with a box; nothing is stored as a result, and the set-up keeps its values.
TEST_F(CvFitCommand, AWindowWithFewerPointsThanParametersIsRefused)
{
    SetUpValues(0.02f, 0.0f, 0.4f, 5.0f);
    TestUi().Reset();
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    FitOnPaint(plat::HeadlessDialogScript().SetText(kFitLowEdit, "0.098").SetText(kFitHighEdit, "0.102").PressOk());
    const CIzDoc& doc = *document;
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "CV Fitting");
    EXPECT_NE(TestUi().Messages()[0].text.find("fitting 4 parameters needs at least 4"), std::string::npos) << TestUi().Messages()[0].text;
    EXPECT_EQ(doc.m_fitState.counter, 0);
    EXPECT_FALSE(doc.HasFitResults());
    EXPECT_FLOAT_EQ(doc.m_simValues[4], 0.02f);
    EXPECT_FLOAT_EQ(doc.m_simValues[18], 0.0f);
    EXPECT_EQ(g_cvFitActive, 0);
    EXPECT_EQ(doc.m_cvFit.m_fitRunning, 0);
}

}  // namespace
