// The circuit editor in the real window, as a user works it: Sim > Mechanism on impedance data
// shows the Simulation Toolbar, two resistors are placed and wired with the mouse, and Simulate
// closes the editor with the curve as the present data. The screenshots (kept by CI) show the
// editor and the result.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/DocGlobals.h"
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

    std::vector<Step> PlaceResistor(int x, int y)
    {
        return {
            ToolBar(kIdCircuitResistance, "Resistance"),
            Pointer(plat::MouseAction::Move, x + 200, y + 100, "move the resistor into place"),
            Pointer(plat::MouseAction::Press, x + 200, y + 100, "press to place it"),
            Settled("place it"),
            Pointer(plat::MouseAction::Release, x + 200, y + 100, "release the button"),
            Settled("drop it"),
        };
    }

    // From a right end (marked when the pointer comes near it) to a left end.
    std::vector<Step> Link(int fromX, int toX, std::int32_t from)
    {
        return {
            Pointer(plat::MouseAction::Move, fromX, 5300, "point at a right end"),
            {"see the end marked", [this, from] { return Circuit().m_hoverRightEnd == from; }, {}},
            Pointer(plat::MouseAction::Press, fromX, 5300, "press on the end"),
            Settled("start the link"),
            Pointer(plat::MouseAction::Move, toX, 5300, "draw the link"),
            Pointer(plat::MouseAction::Release, toX, 5300, "release on a left end"),
            Settled("make the wire"),
        };
    }
};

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

}  // namespace
