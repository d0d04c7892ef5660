// The circuit editor in the real window, as a user works it: Sim > Mechanism on impedance data
// shows the Simulation Toolbar, two resistors are placed and wired with the mouse, and Simulate
// closes the editor with the curve as the present data; impedance data are fitted with a Randles
// circuit drawn with the mouse, and the fitted curve is shown over them. The screenshots (kept by CI) show the
// editors and the results.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <optional>
#include <string>

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "platform/MessagePump.h"
#include "platform/qt/QtDocumentWindow.h"
#include "res/CommandIds.h"
#include "res/MenuTable.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

class CircuitEditorWindowTest : public ProgramWindowFixture {
protected:
    CCircuitModel& Circuit() { return Document()->m_circuit; }

    Step ToolBar(plat::CommandId command, std::string what)
    {
        return {"click " + what + " on the Simulation Toolbar",
                [this, command] {
                    return NothingModalShown() && plat::QtUserInput::ToolBarButtonShown(MainWindow(), command);
                },
                [this, command] { return plat::QtUserInput::ClickToolBarButton(MainWindow(), command); }};
    }

    // The pointer at a point of the circuit's logical space (0..10000, y upwards).
    Step Pointer(plat::MouseAction action, int x, int y, std::string what)
    {
        return {what, {}, [this, action, x, y] {
                    const plat::WindowSize size = DocumentWindow()->ClientSize();
                    const plat::Point at{x * size.width / 10000, (10000 - y) * size.height / 10000};
                    plat::QtUserInput::PointerInView(*DocumentWindow(), action, at);
                    return true;
                }};
    }

    // The editor's paint has carried out the press or release.
    Step Settled(std::string what)
    {
        return {"see the editor " + what, [this] {
                    return plat::Pump().PostedCount() == 0 && Circuit().m_lButtonDownPending == 0 &&
                           Circuit().m_lButtonUpPending == 0;
                }, {}};
    }

    // An element of the tool bar's command with its left end near (x, y + 300) and its right end
    // near (x + 500, y + 300).
    std::vector<Step> PlaceElement(plat::CommandId command, std::string what, int x, int y)
    {
        return {
            ToolBar(command, what),
            Pointer(plat::MouseAction::Move, x + 200, y + 100, "move the element into place"),
            Pointer(plat::MouseAction::Press, x + 200, y + 100, "press to place it"),
            Settled("place it"),
            Pointer(plat::MouseAction::Release, x + 200, y + 100, "release the button"),
            Settled("drop it"),
        };
    }

    std::vector<Step> PlaceResistor(int x, int y) { return PlaceElement(kIdCircuitResistance, "Resistance", x, y); }

    // From a right end (marked when the pointer comes near it) to a left end.
    std::vector<Step> Link(plat::Point fromEnd, plat::Point toEnd, std::int32_t from)
    {
        return {
            Pointer(plat::MouseAction::Move, fromEnd.x, fromEnd.y, "point at a right end"),
            {"see the end marked", [this, from] { return Circuit().m_hoverRightEnd == from; }, {}},
            Pointer(plat::MouseAction::Press, fromEnd.x, fromEnd.y, "press on the end"),
            Settled("start the link"),
            Pointer(plat::MouseAction::Move, toEnd.x, toEnd.y, "draw the link"),
            Pointer(plat::MouseAction::Release, toEnd.x, toEnd.y, "release on a left end"),
            Settled("make the wire"),
        };
    }

    std::vector<Step> Link(int fromX, int toX, std::int32_t from) { return Link({fromX, 5300}, {toX, 5300}, from); }
};

// Rs 15 ohm in series with Rct 120 ohm parallel to Cdl 25 uF, 36 frequencies from 10 kHz down to
// 0.1 Hz, as the present data of a document.
constexpr int kRandlesPoints = 36;

std::complex<double> RandlesImpedance(double frequency)
{
    const std::complex<double> jw(0.0, 2.0 * M_PI * frequency);
    return 15.0 + 1.0 / (1.0 / 120.0 + jw * 25e-6);
}

// No command brings impedance data into a document (File > Open refuses a technique the
// instrument series does not offer), so the test puts them there.
void SetRandlesData(CIzDoc& doc)
{
    for (ExperimentParams* params : {&doc.m_params, &doc.m_dataParams}) {
        params->technique = 14;
        params->pointCount = kRandlesPoints;
        params->lowFreq = 0.1f;
        params->highFreq = 1e4f;
        params->impParamA = 7.0f;
    }
    for (int i = 0; i < kRandlesPoints; ++i) {
        const double f = 1e4 * std::pow(1e-5, i / double(kRandlesPoints - 1));
        const std::complex<double> z = RandlesImpedance(f);
        const auto at = static_cast<std::size_t>(i);
        doc.m_xRaw[at] = static_cast<float>(f);
        doc.m_yRaw[at] = static_cast<float>(z.real());
        doc.m_yRaw[at + kRandlesPoints] = static_cast<float>(z.imag());
    }
}

TEST_F(CircuitEditorWindowTest, TwoResistorsPlacedWiredAndSimulated)
{
    StartProgram({});
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady(),
         {"have impedance data in the document", {}, [this] {
              // No command makes an impedance document yet.
              CIzDoc* doc = Document();
              doc->m_params.technique = 14;
              doc->m_dataParams.technique = 14;
              doc->m_dataParams.lowFreq = 1.0f;
              doc->m_dataParams.highFreq = 1e5f;
              doc->m_dataParams.impParamA = 10.0f;
              return true;
          }},
         Menu(kIdSimMechanism, "Sim > Mechanism"),
         {"see the Simulation Toolbar in place of the main tool bar", [this] {
              return MainWindow().IsToolBarShown(kToolBarSimulation) && !MainWindow().IsToolBarShown(kToolBarMain) &&
                     plat::QtUserInput::FillsItsTab(*DocumentWindow()) && plat::Pump().PostedCount() == 0;
          }, {}}},
        PlaceResistor(3000, 5000),
        PlaceResistor(6000, 5000),
        Link(400, 2900, 1),
        Link(3500, 5900, 3),
        Link(6500, 9500, 4),
        {{"see two resistors in series between the terminals",
          [this] { return Circuit().IsComplete() && Circuit().m_wireCount == 3 && plat::Pump().PostedCount() == 0; },
          {}}},
    }));
    const std::filesystem::path editorShot = SaveScreenshot("izlab-circuit-editor.png");
    ASSERT_FALSE(failure) << *failure << "; see " << editorShot;
    EXPECT_EQ(Circuit().m_elementCount, 4);

    failure = Perform({
        ToolBar(kIdCircuitSimulate, "Simulate"),
        {"see the editor close with the simulated curve", [this] {
             const CIzDoc* doc = Document();
             return doc->m_circuitEditorOn == 0 && doc->m_params.srcSimulation == 1 &&
                    MainWindow().IsToolBarShown(kToolBarMain) && !MainWindow().IsToolBarShown(kToolBarSimulation) &&
                    plat::Pump().PostedCount() == 0;
         }, {}},
    });
    const std::filesystem::path resultShot = SaveScreenshot("izlab-circuit-simulated.png");
    ASSERT_FALSE(failure) << *failure << "; see " << resultShot;
    const CIzDoc* doc = Document();
    const auto n = static_cast<std::size_t>(doc->m_params.pointCount);
    ASSERT_EQ(n, static_cast<std::size_t>(doc->m_circuit.m_pointCount));
    ASSERT_GT(n, 40u);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(doc->m_yRaw[i], 2.0f, 1e-5f);
        EXPECT_NEAR(doc->m_yRaw[n + i], 0.0f, 1e-5f);
    }
    EXPECT_EQ(g_commandsLocked, 0);
}

TEST_F(CircuitEditorWindowTest, ImpedanceDataFittedWithADrawnRandlesCircuitShowTheFittedCurve)
{
    StartProgram({});
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady(),
         {"have impedance data in the document", {}, [this] {
              SetRandlesData(*Document());
              return true;
          }},
         Menu(kIdSimMechanism, "Sim > Mechanism"),
         {"see the Simulation Toolbar", [this] {
              return MainWindow().IsToolBarShown(kToolBarSimulation) && plat::QtUserInput::FillsItsTab(*DocumentWindow()) &&
                     plat::Pump().PostedCount() == 0;
          }, {}}},
        PlaceResistor(2000, 5000),
        PlaceResistor(5000, 6500),
        PlaceElement(kIdCircuitCapacitance, "Capacitance", 5000, 3500),
        Link({400, 5300}, {1900, 5300}, 1),
        Link({2500, 5300}, {4900, 6800}, 3),
        Link({2500, 5300}, {4900, 3800}, 3),
        Link({5500, 6800}, {9500, 5300}, 4),
        Link({5500, 3800}, {9500, 5300}, 5),
        {{"see Rs before Rct parallel to Cdl between the terminals",
          [this] { return Circuit().IsComplete() && Circuit().m_wireCount == 5 && plat::Pump().PostedCount() == 0; }, {}}},
    }));
    const std::filesystem::path drawnShot = SaveScreenshot("izlab-circuit-randles-drawn.png");
    ASSERT_FALSE(failure) << *failure << "; see " << drawnShot;
    ASSERT_EQ(Circuit().m_elementCount, 5);

    failure = Perform({
        ToolBar(kIdCircuitFitting, "Fitting"),
        {"see the fit end with its curve handed to the document", [this] {
             return Document()->m_params.srcFitted == 1 && g_circuitFitRunning == 0 && Circuit().m_fitArmed == 0 &&
                    plat::Pump().PostedCount() == 0;
         }, {}},
    });
    const std::filesystem::path fittedShot = SaveScreenshot("izlab-circuit-randles-fitted.png");
    ASSERT_FALSE(failure) << *failure << "; see " << fittedShot;
    const auto& e = Circuit().m_elements;
    EXPECT_NEAR(e[3].value[0], 15.0f, 15.0f * 1e-3f);
    EXPECT_NEAR(e[4].value[0], 120.0f, 120.0f * 1e-3f);
    EXPECT_NEAR(e[5].value[0], 25e-6f, 25e-6f * 1e-3f);

    failure = Perform({
        ToolBar(kIdCircuitExit, "Exit"),
        {"see the data with the fitted curve over them", [this] {
             const CIzDoc* doc = Document();
             return doc->m_circuitEditorOn == 0 && MainWindow().IsToolBarShown(kToolBarMain) &&
                    plat::Pump().PostedCount() == 0;
         }, {}},
    });
    const std::filesystem::path curveShot = SaveScreenshot("izlab-circuit-randles-curve.png");
    ASSERT_FALSE(failure) << *failure << "; see " << curveShot;
    const CIzDoc* doc = Document();
    const auto n = static_cast<std::size_t>(kRandlesPoints);
    ASSERT_EQ(doc->m_params.pointCount, kRandlesPoints);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(doc->m_yRaw[2 * n + i], doc->m_yRaw[i], 1e-3f * std::abs(doc->m_yRaw[i])) << i;
        EXPECT_NEAR(doc->m_yRaw[3 * n + i], doc->m_yRaw[n + i], 1e-3f * std::abs(doc->m_yRaw[i])) << i;
    }
}

}  // namespace
