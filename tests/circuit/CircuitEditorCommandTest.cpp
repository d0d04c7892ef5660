// The circuit editor's commands through the document: entering and leaving the editor, the
// enabling rules, Param, Fitting over two paints with its progress lines and its stop, and the
// results handed to the document; the file commands and the cursor.
#include <cmath>
#include <complex>
#include <cstring>
#include <filesystem>
#include <functional>

#include <unistd.h>

#include "CircuitEditorKit.h"
#include "CircuitTestSupport.h"
#include "platform/MessagePump.h"
#include "platform/VirtualClock.h"
#include "res/CircuitDialogTemplates.h"
#include "res/MenuTable.h"

namespace {

using circuit_test::EditorSession;
using Complex = std::complex<double>;

class EditorCommands : public EditorSession {
public:
    // R1 in series with R2 || C, built straight into the tables, with the given values.
    void BuildSeriesAndParallel(float rs, float rp, float cp)
    {
        circuit_test::CircuitBuilder build(circuit());
        r1 = build.Add(1, rs);
        r2 = build.Add(1, rp);
        c = build.Add(2, cp);
        build.Wire(1, -r1);
        build.Wire(r1, -r2);
        build.Wire(r1, -c);
        build.Wire(r2, -2);
        build.Wire(c, -2);
        for (const std::int32_t slot : {r1, r2, c}) {
            CircuitElement& e = circuit().m_elements[static_cast<std::size_t>(slot)];
            e.paramCount = e.freeCount = 1;
            e.x = 1000 + 2000 * slot;
            e.y = 5000;
            circuit().SetDefaultBounds(slot);
        }
        circuit().RouteAllWires();
    }

    // Measured impedance of 10 ohm + (100 ohm || 10 uF), ten points per decade, 1 Hz to 10 kHz.
    void MeasureSeriesAndParallel()
    {
        const int n = 41;
        document->m_params.pointCount = n;
        document->m_dataParams.pointCount = n;
        document->m_dataParams.lowFreq = 1.0f;
        document->m_dataParams.highFreq = 1e4f;
        document->m_dataParams.impParamA = 10.0f;
        for (int i = 0; i < n; ++i) {
            const double f = std::pow(10.0, 4.0 - i / 10.0);
            const Complex z = 10.0 + 100.0 / (1.0 + Complex(0.0, 2.0 * M_PI * f * 100.0 * 1e-5));
            document->m_xRaw[static_cast<std::size_t>(i)] = static_cast<float>(f);
            document->m_yRaw[static_cast<std::size_t>(i)] = static_cast<float>(z.real());
            document->m_yRaw[static_cast<std::size_t>(n + i)] = static_cast<float>(z.imag());
        }
    }

    bool TextAt(const std::string& start, plat::Point at)
    {
        for (const circuit_test::DrawnText& text : circuit_test::DrawnTexts(*picture)) {
            if (text.text.rfind(start, 0) == 0 && text.at == at) return true;
        }
        return false;
    }
};

TEST_F(EditorCommands, SimMechanismShowsTheSimulationToolBarAndExitBringsTheMainOneBack)
{
    EXPECT_EQ(document->m_circuitEditorOn, 1);
    EXPECT_EQ(g_commandsLocked, 1);
    EXPECT_TRUE(host.window.IsToolBarShown(kToolBarSimulation));
    EXPECT_FALSE(host.window.IsToolBarShown(kToolBarMain));
    EXPECT_GE(host.maximizeRequests, 1);
    Command(kIdCircuitExit);
    EXPECT_EQ(document->m_circuitEditorOn, 0);
    EXPECT_EQ(g_circuitEditorShown, 0);
    EXPECT_EQ(g_commandsLocked, 0);
    EXPECT_TRUE(host.window.IsToolBarShown(kToolBarMain));
    EXPECT_FALSE(host.window.IsToolBarShown(kToolBarSimulation));
}

TEST_F(EditorCommands, SimMechanismOnAnotherTechniqueLeavesTheEditorOff)
{
    Command(kIdCircuitExit);
    document->m_params.technique = 0;
    g_frameTechnique = 0;
    Command(kIdSimMechanism);
    EXPECT_EQ(document->m_circuitEditorOn, 0);
    EXPECT_EQ(g_commandsLocked, 0);
    EXPECT_EQ(g_circuitEditorShown, 0);
}

// The enabling rules over the states they name.
TEST_F(EditorCommands, UpdateRulesFollowTheEditorsState)
{
    struct State {
        const char* name;
        std::function<void(EditorCommands&)> set;
        std::vector<plat::CommandId> enabled;
        std::vector<plat::CommandId> disabled;
    };
    const std::vector<plat::CommandId> editing{kIdCircuitResistance, kIdCircuitGerischer, kIdCircuitReadFile};
    const std::vector<State> states{
        {"empty editor",
         [](EditorCommands&) {},
         {kIdCircuitResistance, kIdCircuitReadFile, kIdCircuitExit},
         {kIdCircuitUndo, kIdCircuitParam, kIdCircuitRedo, kIdCircuitCut, kIdCircuitClear, kIdCircuitRank,
          kIdCircuitSaveFile, kIdCircuitSimulate, kIdCircuitFitting, kIdCircuitFittingStop}},
        {"complete circuit without data",
         [](EditorCommands& t) {
             t.BuildSeriesAndParallel(1, 2, 3e-6f);
             t.circuit().PushUndo();
         },
         {kIdCircuitUndo, kIdCircuitParam, kIdCircuitClear, kIdCircuitRank, kIdCircuitMoveDown, kIdCircuitSaveFile,
          kIdCircuitSimulate},
         {kIdCircuitRedo, kIdCircuitCut, kIdCircuitFitting, kIdCircuitFittingStop}},
        {"complete circuit with data and a selection",
         [](EditorCommands& t) {
             t.BuildSeriesAndParallel(1, 2, 3e-6f);
             t.MeasureSeriesAndParallel();
             t.circuit().m_selectedElement = 3;
         },
         {kIdCircuitFitting, kIdCircuitCut},
         {kIdCircuitFittingStop}},
        {"undone once",
         [](EditorCommands& t) {
             t.BuildSeriesAndParallel(1, 2, 3e-6f);
             t.circuit().PushUndo();
             t.circuit().m_undoPos = 1;
         },
         {kIdCircuitRedo},
         {}},
        {"fitting armed",
         [](EditorCommands& t) {
             t.BuildSeriesAndParallel(1, 2, 3e-6f);
             t.MeasureSeriesAndParallel();
             t.circuit().PushUndo();
             t.circuit().m_fitArmed = 1;
         },
         {kIdCircuitFittingStop, kIdCircuitExit},
         {kIdCircuitUndo, kIdCircuitRedo, kIdCircuitClear, kIdCircuitRank, kIdCircuitSimulate, kIdCircuitFitting,
          kIdCircuitResistance, kIdCircuitReadFile}},
        {"editor left",
         [](EditorCommands& t) {
             t.BuildSeriesAndParallel(1, 2, 3e-6f);
             t.document->m_circuitEditorOn = 0;
         },
         {},
         {kIdCircuitResistance, kIdCircuitSimulate, kIdCircuitExit, kIdCircuitFitting, kIdCircuitFittingStop}},
        {"another technique",
         [](EditorCommands& t) { t.document->m_params.technique = 0; },
         {},
         {kIdCircuitResistance, kIdCircuitExit, kIdCircuitUndo}},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        circuit().Clear();
        circuit().ClearUndoHistory();
        circuit().m_fitArmed = 0;
        document->m_circuitEditorOn = 1;
        document->m_params.technique = 14;
        document->m_params.pointCount = 0;
        state.set(*this);
        for (const plat::CommandId command : state.enabled) EXPECT_TRUE(Enabled(command)) << command;
        for (const plat::CommandId command : state.disabled) EXPECT_FALSE(Enabled(command)) << command;
    }
}

TEST_F(EditorCommands, TheFittingRuleLeavesTheEditorsFrameModeOnceTheDocumentLeftTheEditor)
{
    document->m_circuitEditorOn = 0;
    EXPECT_FALSE(Enabled(kIdCircuitFitting));
    EXPECT_EQ(g_circuitEditorShown, 0);
    EXPECT_EQ(g_commandsLocked, 0);
    EXPECT_TRUE(host.window.IsToolBarShown(kToolBarMain));
    document->m_params.technique = 3;
    EXPECT_FALSE(Enabled(kIdCircuitExit));
    EXPECT_EQ(g_frameTechnique, 3);
}

TEST_F(EditorCommands, ParamSwapsAReversedRangeAndNarrowsAWiderOne)
{
    document->m_dataParams.lowFreq = 1.0f;
    document->m_dataParams.highFreq = 1e4f;
    document->m_dataParams.impParamA = 12.0f;
    TestDialogs().Script(kIddSimParam, plat::HeadlessDialogScript()
                                           .ExpectText(kIdcSimPointsPerDecade, "12")
                                           .ExpectText(kIdcSimLowFreq, "1")
                                           .SetText(kIdcSimHighFreq, "10")
                                           .SetText(kIdcSimLowFreq, "1000")
                                           .SetText(kIdcSimPointsPerDecade, "7")
                                           .PressOk());
    Command(kIdCircuitParam);
    EXPECT_EQ(circuit().m_freqRangeSet, 1);
    EXPECT_FLOAT_EQ(circuit().m_lowFreq, 10.0f);
    EXPECT_FLOAT_EQ(circuit().m_highFreq, 1000.0f);
    EXPECT_EQ(circuit().m_pointsPerDecade, 7);

    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddSimParam, plat::HeadlessDialogScript()
                                           .ExpectText(kIdcSimLowFreq, "10")
                                           .SetText(kIdcSimHighFreq, "1e6")
                                           .SetText(kIdcSimLowFreq, "0.01")
                                           .PressOk());
    Command(kIdCircuitParam);
    EXPECT_EQ(TestUi().Messages().back().text, "Frequency out of range. Corrected.");
    EXPECT_EQ(TestUi().Messages().back().caption, "Error");
    EXPECT_FLOAT_EQ(circuit().m_lowFreq, 1.0f);
    EXPECT_FLOAT_EQ(circuit().m_highFreq, 1e4f);
}

TEST_F(EditorCommands, SimulateOnAnIncompleteCircuitIsRefusedWithABox)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Command(kIdCircuitSimulate);
    EXPECT_EQ(TestUi().Messages().back().text, "Invalid circuit!");
    EXPECT_EQ(TestUi().Messages().back().caption, "Error!");
    EXPECT_EQ(circuit().m_pendingCommand, 0);
}

TEST_F(EditorCommands, FittingArmsOnTheFirstPaintAndRunsOnTheSecond)
{
    BuildSeriesAndParallel(20.0f, 60.0f, 3e-5f);
    MeasureSeriesAndParallel();
    Command(kIdCircuitFitting);
    Paint();
    EXPECT_EQ(circuit().m_fitArmed, 1);
    EXPECT_TRUE(picture->Ops().empty());
    EXPECT_FLOAT_EQ(circuit().m_elements[3].value[0], 20.0f);
    repaintRequests = 0;
    EXPECT_FALSE(Enabled(kIdCircuitFitting));
    EXPECT_EQ(repaintRequests, 1);  // the update rule asks for the second paint
    Paint();
    EXPECT_EQ(circuit().m_fitArmed, 0);
    EXPECT_TRUE(TextAt("Error = ", {1000, 9500}));
    EXPECT_TRUE(TextAt("Time = ", {3500, 9500}));
    EXPECT_NEAR(circuit().m_elements[3].value[0], 10.0f, 0.3f);
    EXPECT_NEAR(circuit().m_elements[4].value[0], 100.0f, 2.0f);
    EXPECT_NEAR(circuit().m_elements[5].value[0], 1e-5f, 3e-7f);

    const std::size_t n = 41;
    EXPECT_EQ(document->m_params.srcFitted, 1);
    EXPECT_EQ(document->m_params.pointCount, 41);
    EXPECT_EQ(document->m_params.circuitFitResult, (std::array<std::int32_t, 3>{0, 41, 41}));
    EXPECT_FLOAT_EQ(document->m_xRaw[0], 1e4f);  // the measured points stay
    for (std::size_t i = 0; i < n; i += 10) {
        EXPECT_NEAR(document->m_xRaw[2 * n + i], document->m_xRaw[i], 1e-3f * document->m_xRaw[i]);
        EXPECT_NEAR(document->m_yRaw[2 * n + i], document->m_yRaw[i], 0.2f);
        EXPECT_NEAR(document->m_yRaw[3 * n + i], document->m_yRaw[n + i], 0.2f);
    }
    Paint();  // the lines stay after the fit
    EXPECT_TRUE(TextAt("Error = ", {1000, 9500}));
    EXPECT_TRUE(TextAt("Time = ", {3500, 9500}));
}

TEST_F(EditorCommands, EscapeDuringTheFitStopsItThroughANestedPaint)
{
    BuildSeriesAndParallel(1.0f, 1.0f, 1e-3f);
    MeasureSeriesAndParallel();
    Command(kIdCircuitFitting);
    Paint();
    bool stoppedWhileRunning = false;
    plat::Pump().Post([this, &stoppedWhileRunning] {
        view->OnKeyDown(1);
        plat::DeviceCaps caps{kViewPixels, kViewPixels};
        plat::RecordingDrawContext nested(caps);
        view->OnDraw(nested);
        stoppedWhileRunning = g_circuitFitStop == 1;
    });
    Paint();
    EXPECT_TRUE(stoppedWhileRunning);
    EXPECT_EQ(g_circuitFitRunning, 0);
    EXPECT_EQ(document->m_params.srcFitted, 1);
    EXPECT_LT(circuit().m_fitEvaluations, 200);
}

TEST_F(EditorCommands, ACircuitWithEveryElementFixedSaysSo)
{
    BuildSeriesAndParallel(10.0f, 100.0f, 1e-5f);
    for (std::size_t k = 3; k <= 5; ++k) {
        circuit().m_elements[k].fixed[0] = 1;
        circuit().m_elements[k].freeCount = 0;
    }
    MeasureSeriesAndParallel();
    Command(kIdCircuitFitting);
    Paint();
    Paint();
    EXPECT_TRUE(Shows("All parameter be fixed ....."));
}

TEST_F(EditorCommands, FittingWithoutDataIsRefusedWithTheNumberedMessage)
{
    BuildSeriesAndParallel(10.0f, 100.0f, 1e-5f);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Command(kIdCircuitFitting);
    EXPECT_EQ(TestUi().Messages().back().text, "No data available.");
    EXPECT_EQ(circuit().m_pendingCommand, 0);
}

TEST_F(EditorCommands, AUserRangeWithoutAMeasuredPointIsRefused)
{
    BuildSeriesAndParallel(10.0f, 100.0f, 1e-5f);
    MeasureSeriesAndParallel();
    circuit().m_freqRangeSet = 1;
    circuit().m_lowFreq = 1e6f;
    circuit().m_highFreq = 1e7f;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Command(kIdCircuitFitting);
    EXPECT_EQ(TestUi().Messages().back().text, "No data Available.");
    EXPECT_EQ(circuit().m_pendingCommand, 0);
}

TEST_F(EditorCommands, AUserRangeFitsOnlyItsWindow)
{
    BuildSeriesAndParallel(10.0f, 100.0f, 1e-5f);
    MeasureSeriesAndParallel();
    circuit().m_freqRangeSet = 1;
    circuit().m_lowFreq = 10.0f;
    circuit().m_highFreq = 1000.0f;
    Command(kIdCircuitFitting);
    const auto& window = document->m_params.circuitFitResult;
    EXPECT_GT(window[0], 0);
    EXPECT_LT(window[1], 41);
    EXPECT_EQ(window[2], window[1] - window[0]);
    EXPECT_EQ(circuit().m_pendingCommand, CCircuitModel::kCodeFitting);
}

// The fit takes at most 2599 points: longer data are refused before anything is copied, so the
// circuit's arrays keep what they held; data it takes are copied with Z'' after all Z' values.
TEST_F(EditorCommands, DataLongerThanTheFitTakesAreRefusedBeforeTheCopy)
{
    BuildSeriesAndParallel(10.0f, 100.0f, 1e-5f);
    circuit().m_dataCount = 5;
    circuit().m_dataFreq[0] = 123.0f;
    for (const std::int32_t points : {2599, 2600, 5201}) {
        SCOPED_TRACE(points);
        document->m_params.pointCount = points;
        for (std::int32_t i = 0; i < points; ++i) {
            const auto at = static_cast<std::size_t>(i);
            document->m_xRaw[at] = 1e5f / static_cast<float>(i + 1);
            document->m_yRaw[at] = 10.0f;
            document->m_yRaw[at + static_cast<std::size_t>(points)] = -static_cast<float>(i + 1);
        }
        circuit().m_pendingCommand = 0;
        const std::size_t shown = TestUi().Messages().size();
        const bool taken = points <= CCircuitModel::kMaxFitPoints;
        if (!taken) TestUi().QueueMessageResult(plat::MessageResult::Ok);
        Command(kIdCircuitFitting);
        if (taken) {
            EXPECT_EQ(circuit().m_pendingCommand, CCircuitModel::kCodeFitting);
            EXPECT_EQ(circuit().m_dataCount, points);
            EXPECT_EQ(circuit().m_dataZim[0], -1.0f);
            EXPECT_EQ(circuit().m_dataZim[static_cast<std::size_t>(points - 1)], -static_cast<float>(points));
            EXPECT_EQ(TestUi().Messages().size(), shown);
            circuit().m_dataCount = 5;
            circuit().m_dataFreq[0] = 123.0f;
            continue;
        }
        EXPECT_EQ(circuit().m_pendingCommand, 0);
        ASSERT_EQ(TestUi().Messages().size(), shown + 1);
        EXPECT_EQ(TestUi().Messages().back().caption, "Error");
        EXPECT_EQ(TestUi().Messages().back().text, "No data Available.");
        EXPECT_EQ(circuit().m_dataCount, 5);
        EXPECT_EQ(circuit().m_dataFreq[0], 123.0f);
    }
}

TEST_F(EditorCommands, FittingCopiesNoMoreThanTheMeasuredHalfOfTheCircuitArrays)
{
    BuildSeriesAndParallel(10.0f, 100.0f, 1e-5f);
    MeasureSeriesAndParallel();
    document->m_params.pointCount = 1000000;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Command(kIdCircuitFitting);
    EXPECT_LE(circuit().m_dataCount, 2600);
    EXPECT_LE(static_cast<std::size_t>(circuit().m_dataCount), document->m_yRaw.size() / 2);
}

TEST_F(EditorCommands, TheResultsKeepWholeElementRecords)
{
    BuildSeriesAndParallel(10.0f, 100.0f, 1e-5f);
    CircuitElement& r = circuit().m_elements[3];
    r.rightCount = 6;
    for (std::size_t p = 1; p <= 6; ++p) r.rightLinks[p] = -4;
    circuit().m_dataCount = 0;
    circuit().m_resultState = CCircuitModel::kSimulatedCurve;
    document->TakeCircuitResults();
    std::int32_t sixth = 0;
    std::memcpy(&sixth, document->m_storedCircuit.elements[3].data() + 196 + 6 * 4, 4);
    EXPECT_EQ(sixth, -4);
    EXPECT_EQ(circuit().m_resultState, 0);
    EXPECT_EQ(document->m_impTableCount, (std::array<std::int32_t, 2>{5, 5}));
}

TEST_F(EditorCommands, APaintWithoutAResultStampsOnlyTheDateAndTheInstrument)
{
    document->m_params.pointCount = 7;
    document->m_xRaw[0] = 42.0f;
    TestClock().SetLocalTime({2031, 5, 6, 7, 8, 9});
    document->m_modelNumber = 17;
    Paint();
    EXPECT_EQ(document->m_params.runYear, 2031);
    EXPECT_EQ(document->m_dataParams.runSecond, 9);
    EXPECT_EQ(document->m_dataParams.runResultA, 17);
    EXPECT_EQ(document->m_params.pointCount, 7);
    EXPECT_EQ(document->m_xRaw[0], 42.0f);
    EXPECT_EQ(document->m_params.srcSimulation, 0);
}

}  // namespace

namespace {

class EditorFileCommands : public EditorCommands {
public:
    EditorFileCommands()
    {
        folder = std::filesystem::temp_directory_path() / ("izlab_editor_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        document->m_titleText = "Untitled Data";
    }
    ~EditorFileCommands() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(EditorFileCommands, SaveNamesTheDocumentAndWritesOnTheNextPaint)
{
    BuildSeriesAndParallel(10.0f, 100.0f, 1e-5f);
    const std::filesystem::path file = folder / "randles.imp";
    TestUi().QueueSaveFile(plat::FileDialogResult{{file}, 0});
    Command(kIdCircuitSaveFile);
    const plat::FileDialogRequest& request = TestUi().SaveFileRequests().back();
    EXPECT_EQ(request.defaultExtension, "imp");
    EXPECT_EQ(request.fileName, ".imp");
    EXPECT_TRUE(request.promptOverwrite);
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].label, "imp Files (*.imp)");
    EXPECT_EQ(document->m_titleText, "randles.imp - Untitled");
    EXPECT_FALSE(std::filesystem::exists(file));
    Paint();
    EXPECT_EQ(std::filesystem::file_size(file), 11u + 4 + 5 * 180 + 4 + 5 * 276);

    circuit().Clear();
    TestUi().QueueOpenFiles(plat::FileDialogResult{{file}, 0});
    Command(kIdCircuitReadFile);
    Paint();
    EXPECT_EQ(circuit().m_elementCount, 5);
    EXPECT_EQ(circuit().m_wireCount, 5);
}

TEST_F(EditorFileCommands, ACancelledFileDialogChangesNothing)
{
    BuildSeriesAndParallel(10.0f, 100.0f, 1e-5f);
    TestUi().QueueSaveFile(std::nullopt);
    Command(kIdCircuitSaveFile);
    Paint();
    EXPECT_EQ(document->m_titleText, "Untitled Data");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(circuit().m_fileChosen, 0);
}

TEST_F(EditorCommands, TheCursorShowsAPlacementAndARunningFit)
{
    Command(kIdCircuitResistance);
    view->OnSetCursor();
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::ClosedHand);
    circuit().m_pendingCommand = 0;
    g_circuitFitRunning = 1;
    view->OnSetCursor();
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::Busy);
    g_circuitFitRunning = 0;
    view->OnSetCursor();
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::Arrow);
}

}  // namespace
