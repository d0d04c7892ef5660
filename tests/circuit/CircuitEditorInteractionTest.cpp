// Editing with the mouse and the keys, each event carried out by the next paint of the view.
#include <algorithm>

#include "CircuitEditorKit.h"

namespace {

using circuit_test::EditorSession;

// Elements and wires are numbered from 1. Numbers 1 and 2 are the terminals, which even an empty
// circuit holds, so the first element a test places is number 3 and a count of 3 means one placed
// element.
class EditorInteraction : public EditorSession {
protected:
    // Copies the coordinates out, so a list taken before a move stays as it was while the circuit
    // changes. It starts at 3 to leave out the terminals.
    std::vector<CircuitPoint> Positions()
    {
        std::vector<CircuitPoint> positions;
        for (std::int32_t i = 3; i <= circuit().m_elementCount; ++i) {
            const CircuitElement& e = circuit().m_elements[static_cast<std::size_t>(i)];
            positions.push_back({e.x, e.y});
        }
        return positions;
    }
    // An element's x is its left end and its right end lies 500 further on, so 200 to the right
    // hits the body between them and not an end.
    void SelectBody(std::int32_t element)
    {
        const CircuitElement& e = circuit().m_elements[static_cast<std::size_t>(element)];
        Click(e.x + 200, e.y);
    }
};

TEST_F(EditorInteraction, OneClickPlacesOneElementAndASecondClickOnlyPresses)
{
    Command(kIdCircuitCapacitance);
    Move(3200, 7100);
    // The left end lands 200 to the left of the pointer and 100 below it: a press at (3200, 7100)
    // gives (3000, 7000). PlaceAt adds the same offsets beforehand.
    Press(3200, 7100);
    ASSERT_EQ(circuit().m_elementCount, 3);
    // The press itself uses up the pending command, which is why the later click at (6000, 2000)
    // finds nothing to place.
    EXPECT_EQ(circuit().m_pendingCommand, 0);
    const CircuitElement& placed = circuit().m_elements[3];
    EXPECT_EQ(placed.type, 2);
    EXPECT_EQ(placed.x, 3000);
    EXPECT_EQ(placed.y, 7000);
    Release(3200, 7100);
    Click(6000, 2000);
    EXPECT_EQ(circuit().m_elementCount, 3);
}

TEST_F(EditorInteraction, PlacementBesideAnElementMovesOutOfItsKeepOutBox)
{
    const std::int32_t first = PlaceAt(kIdCircuitResistance, 4000, 5000);
    const std::int32_t second = PlaceAt(kIdCircuitResistance, 4500, 5100);
    ASSERT_EQ(second, first + 1);
    // The requested x of 4500 is only 500 from the first element, so the new one is pushed right
    // until it stands 750 away, at 4750.
    EXPECT_EQ(circuit().m_elements[static_cast<std::size_t>(second)].x, 4750);
}

TEST_F(EditorInteraction, PlacementThatCannotLeaveTheKeepOutBoxIsRefused)
{
    PlaceAt(kIdCircuitResistance, 4000, 5000);
    Command(kIdCircuitResistance);
    Move(4500, 5500);
    Press(4500, 5500);  // diagonally into the keep-out box: no way out
    EXPECT_EQ(circuit().m_elementCount, 3);
    // Shows searches only the picture of the latest paint, so the message has to be looked for
    // before anything paints again.
    EXPECT_TRUE(Shows("Disallow,again..."));
    EXPECT_EQ(circuit().m_pendingCommand, 0);
}

TEST_F(EditorInteraction, ElementDroppedOnAHorizontalWireIsSplicedIntoIt)
{
    const std::int32_t r = PlaceAt(kIdCircuitResistance, 2000, 5000);
    LinkToLeftEnd(1, r);
    LinkToLeftEnd(r, 2);
    ASSERT_EQ(circuit().m_wireCount, 2);
    // Both wires run at height 5000, and x 6000 falls on the one from r to the right terminal.
    const std::int32_t cap = PlaceAt(kIdCircuitCapacitance, 6000, 5000);
    const CircuitElement& spliced = circuit().m_elements[static_cast<std::size_t>(cap)];
    // The wire that was hit gives way to one on each side of the new element: 2 - 1 + 2 = 3.
    EXPECT_EQ(circuit().m_wireCount, 3);
    ASSERT_EQ(spliced.leftCount, 1);
    ASSERT_EQ(spliced.rightCount, 1);
    EXPECT_EQ(spliced.leftLinks[1], r);
    // The sign of a link tells the end: a positive number is that element's right end, a negative
    // one its left end. So r is the right end of r, and -2 the left end of terminal 2.
    EXPECT_EQ(spliced.rightLinks[1], -2);
    EXPECT_TRUE(circuit().IsComplete());
}

TEST_F(EditorInteraction, DraggingBeyondTheAreaDeletesAndUndoRestores)
{
    const std::int32_t r = PlaceAt(kIdCircuitResistance, 4000, 5000);
    Press(4200, 5000);
    Move(9900, 5000);
    // The element is gone as soon as the move is painted, while the button is still down.
    EXPECT_EQ(circuit().m_elementCount, 2);
    Release(9900, 5000);
    Command(kIdCircuitUndo);
    // The undo command is only recorded by Command; the paint carries it out.
    Paint();
    ASSERT_EQ(circuit().m_elementCount, 3);
    EXPECT_EQ(circuit().m_elements[static_cast<std::size_t>(r)].x, 4000);
}

TEST_F(EditorInteraction, DraggingAnElementMovesItOnRelease)
{
    const std::int32_t r = PlaceAt(kIdCircuitResistance, 4000, 5000);
    // The element shifts by the pointer's travel, 1000 each way, wherever on the body it was
    // gripped.
    Drag(4200, 5000, 5200, 6000);
    const CircuitElement& moved = circuit().m_elements[static_cast<std::size_t>(r)];
    EXPECT_EQ(moved.x, 5000);
    EXPECT_EQ(moved.y, 6000);
}

TEST_F(EditorInteraction, AnEndJoinedToItsOwnOtherEndIsShownShorted)
{
    PlaceAt(kIdCircuitCapacitance, 4000, 2000);
    const std::int32_t r = PlaceAt(kIdCircuitResistance, 4000, 5000);
    LinkToLeftEnd(r, r);
    ASSERT_EQ(circuit().m_wireCount, 1);
    EXPECT_EQ(circuit().m_wires[1].endA, r);
    EXPECT_EQ(circuit().m_wires[1].endB, -r);
    EXPECT_TRUE(Shows("shorted!"));
}

TEST_F(EditorInteraction, AnEndReleasedOnItselfAddsNoWire)
{
    const std::int32_t r = PlaceAt(kIdCircuitResistance, 4000, 5000);
    // The press point is x + 500 = 4500 at the same height, so the button goes up exactly where it
    // went down.
    LinkRightEnd(r, 4500, 5000);
    EXPECT_EQ(circuit().m_wireCount, 0);
}

TEST_F(EditorInteraction, DraggingTheFirstSegmentKeepsTheStartAndAddsOneBend)
{
    const std::int32_t r = PlaceAt(kIdCircuitResistance, 5000, 7000);
    LinkToLeftEnd(1, r);
    CircuitWire& wire = circuit().m_wires[1];
    ASSERT_GE(wire.pointCount, 2);
    // A straight first route segment to drag.
    wire.pointCount = 3;
    wire.points[1] = {1000, 5000};
    wire.points[2] = {1000, 7000};
    wire.points[3] = {4800, 7000};
    // A copy, because wire refers to the live circuit and the drag rewrites its points.
    const CircuitPoint start = wire.points[1];
    Press(1000, 6000);
    ASSERT_EQ(circuit().m_selectedWire, 1);
    Move(1500, 6000);
    // The start must stay at x 1000 while the dragged segment goes to 1500, so one extra point is
    // needed to join them, making 3 points 4.
    EXPECT_EQ(wire.pointCount, 4);
    EXPECT_EQ(wire.points[1], start);
    EXPECT_EQ(wire.points[2].x, 1500);
    EXPECT_EQ(wire.points[3].x, 1500);
}

TEST_F(EditorInteraction, AWireOfNineteenPointsRefusesABend)
{
    const std::int32_t r = PlaceAt(kIdCircuitResistance, 5000, 7000);
    LinkToLeftEnd(1, r);
    CircuitWire& wire = circuit().m_wires[1];
    wire.pointCount = 19;
    for (int i = 1; i <= 19; ++i) wire.points[static_cast<std::size_t>(i)] = {1000 + 100 * i, i % 2 == 0 ? 6000 : 6500};
    // Overwrites the first two points of the zigzag, so that a vertical segment from 6000 to 6500
    // lies under the press at 6200.
    wire.points[1] = {1100, 6000};
    wire.points[2] = {1100, 6500};  // the first route segment, vertical
    Press(1100, 6200);
    // A segment goes by the number of its end point, so the one from point 1 to point 2 is 2, and
    // 0 means none is held.
    ASSERT_EQ(circuit().m_selectedSegment, 2);
    Move(1300, 6200);
    EXPECT_EQ(wire.pointCount, 19);
    EXPECT_EQ(wire.points[1].x, 1100);
    EXPECT_TRUE(Shows("The twist is too many!"));
    // The refusal also ends the drag, so further moves do not try the bend again.
    EXPECT_EQ(circuit().m_selectedSegment, 0);
}

TEST_F(EditorInteraction, BendsThatBecomeStraightDisappearOnRelease)
{
    const std::int32_t r = PlaceAt(kIdCircuitResistance, 5000, 7000);
    LinkToLeftEnd(1, r);
    CircuitWire& wire = circuit().m_wires[1];
    wire.pointCount = 4;
    wire.points[1] = {1000, 5000};
    wire.points[2] = {1000, 6000};
    wire.points[3] = {3000, 6000};
    wire.points[4] = {3000, 7000};
    Press(2000, 6000);  // the middle segment
    // The 10 units left over are one pixel of the view, so nearly level is enough for the release
    // to drop the bend.
    Move(2000, 5010);   // now level with the first point
    Release(2000, 5010);
    EXPECT_EQ(circuit().m_selectedWire, 0);
    EXPECT_LT(wire.pointCount, 4);
}

TEST_F(EditorInteraction, RankStepsThroughTheModesFourThreeTwoOneFour)
{
    DrawSeriesAndParallel();
    std::vector<std::int32_t> modes;
    // Five steps for four modes, so that the last one shows the wrap back to 4.
    for (int i = 0; i < 5; ++i) {
        Command(kIdCircuitRank);
        // Read before the paint, since the command itself changes the mode.
        modes.push_back(circuit().m_rankMode);
        Paint();
    }
    EXPECT_EQ(modes, (std::vector<std::int32_t>{4, 3, 2, 1, 4}));
}

TEST_F(EditorInteraction, DeleteCutsLikeTheCutCommand)
{
    PlaceAt(kIdCircuitResistance, 3000, 5000);
    const std::int32_t second = PlaceAt(kIdCircuitCapacitance, 6000, 5000);
    SelectBody(second);
    ASSERT_EQ(circuit().m_selectedElement, second);
    Key(83);
    ASSERT_EQ(circuit().m_elementCount, 3);
    // Type 1 is the resistance and type 2 the capacitance, so this proves that the selected
    // element was the one removed.
    EXPECT_EQ(circuit().m_elements[3].type, 1);
    SelectBody(3);
    Command(kIdCircuitCut);
    Paint();
    EXPECT_EQ(circuit().m_elementCount, 2);
    Command(kIdCircuitUndo);
    Paint();
    // One undo brings back only the latest cut, so the count is 3 and not 4.
    EXPECT_EQ(circuit().m_elementCount, 3);
}

TEST_F(EditorInteraction, ArrowKeysMoveLikeTheMoveMenu)
{
    DrawSeriesAndParallel();
    struct Pair {
        int scanCode;
        plat::CommandId command;
    };
    // Each direction is followed by its opposite, so the circuit drifts back and does not wander
    // towards the edge of the area.
    for (const Pair pair : {Pair{77, kIdCircuitMoveRight}, Pair{75, kIdCircuitMoveLeft}, Pair{72, kIdCircuitMoveUp},
                            Pair{80, kIdCircuitMoveDown}}) {
        const auto before = Positions();
        Key(pair.scanCode);
        const auto byKey = Positions();
        Command(pair.command);
        Paint();
        const auto byMenu = Positions();
        // Without this check, a key and a menu command that both did nothing would pass the
        // comparison below.
        ASSERT_NE(byKey, before) << pair.scanCode;
        for (std::size_t i = 0; i < before.size(); ++i) {
            // The key's step runs from before to byKey, the menu's from byKey to byMenu; the two
            // must be equal for each element.
            EXPECT_EQ(byKey[i].x - before[i].x, byMenu[i].x - byKey[i].x) << pair.scanCode;
            EXPECT_EQ(byKey[i].y - before[i].y, byMenu[i].y - byKey[i].y) << pair.scanCode;
        }
    }
}

TEST_F(EditorInteraction, ClearOnAnIncompleteCircuitOnlyBeeps)
{
    PlaceAt(kIdCircuitResistance, 3000, 5000);
    const std::size_t beeps = TestUi().Beeps().size();
    Command(kIdCircuitClear);
    // The beep comes with the command, before any paint; the paint that follows shows that no
    // clearing was left waiting.
    EXPECT_EQ(TestUi().Beeps().size(), beeps + 1);
    Paint();
    EXPECT_EQ(circuit().m_elementCount, 3);
}

TEST_F(EditorInteraction, ClearEmptiesACompleteCircuitAndUndoBringsItBack)
{
    DrawSeriesAndParallel();
    Command(kIdCircuitClear);
    Paint();
    EXPECT_EQ(circuit().m_elementCount, 2);
    EXPECT_EQ(circuit().m_wireCount, 0);
    Command(kIdCircuitUndo);
    Paint();
    // Two terminals and the three elements drawn.
    EXPECT_EQ(circuit().m_elementCount, 5);
}

TEST_F(EditorInteraction, TheViewAsksForAPaintOnlyWhenSomethingFollowsThePointer)
{
    const std::int32_t r = PlaceAt(kIdCircuitResistance, 4000, 5000);
    repaintRequests = 0;
    // Calls the view directly, because Move would paint after each event and hide whether a paint
    // was asked for.
    view->OnMouseMove(PixelOf(7000, 2000));  // nothing under it, nothing following
    EXPECT_EQ(repaintRequests, 0);
    view->OnMouseMove(PixelOf(4500, 5000));  // its right end
    EXPECT_EQ(repaintRequests, 1);
    // The paint records the hovered end, and the repeated move below is quiet only because that
    // end is already known.
    Paint();
    EXPECT_EQ(circuit().m_hoverRightEnd, r);
    repaintRequests = 0;
    view->OnMouseMove(PixelOf(4500, 5000));  // the same end again
    EXPECT_EQ(repaintRequests, 0);
    Command(kIdCircuitResistance);
    // Starts the count afresh, so that a request made by the command is not taken for one made by
    // the move.
    repaintRequests = 0;
    view->OnMouseMove(PixelOf(7000, 2000));  // the placement ghost follows
    EXPECT_EQ(repaintRequests, 1);
}

TEST_F(EditorInteraction, KeysAskForAPaintOnlyWhenTheEditorUsesThem)
{
    repaintRequests = 0;
    view->OnKeyDown(30);
    EXPECT_EQ(repaintRequests, 0);
    view->OnKeyDown(83);
    EXPECT_EQ(repaintRequests, 1);
    view->OnKeyDown(1);  // Esc only while a fit runs
    EXPECT_EQ(repaintRequests, 1);
    g_circuitFitRunning = 1;
    view->OnKeyDown(77);
    view->OnKeyDown(1);
    // Only one of the two keys adds to the count: during a fit the arrow key is ignored and Esc is
    // taken.
    EXPECT_EQ(repaintRequests, 2);
    // The flag is global and would otherwise stay set for the tests that run after this one.
    g_circuitFitRunning = 0;
}

}  // namespace
