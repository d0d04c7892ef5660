/*
 * Drives the circuit model's undo history and checks what comes back. The history tests add a
 * resistor, push a snapshot, step with UndoRedo and compare element count and value, so the
 * resistor's value tells which snapshot was restored. Position 0 is the newest snapshot and a
 * higher position lies further back. A push has to follow the change it records, since undo
 * returns to the snapshot before it.
 */
#include "CircuitTestSupport.h"
#include "TestEnvironment.h"
#include "platform/headless/HeadlessUi.h"

using circuit_test::CircuitBuilder;
using circuit_test::NewModel;

namespace {

// Adds a resistor of value `value` and pushes: one snapshot per call.
void AddAndPush(CCircuitModel& model, float value)
{
    CircuitBuilder(model).Add(1, value);
    model.PushUndo();
}

float LastValue(const CCircuitModel& model)
{
    // Elements count from 1 and the terminals take 1 and 2, so the count is itself the index of
    // the last element and the first added one sits at 3.
    return model.m_elements[static_cast<std::size_t>(model.m_elementCount)].value[0];
}

// Takes 1 for undo and 0 for redo. A refusal shows as exactly eight new beeps with the position
// unchanged; a step that does succeed leaves the model moved.
bool Refused(CCircuitModel& model, std::int32_t undo)
{
    const std::size_t before = TestUi().Beeps().size();
    const std::int32_t position = model.m_undoPos;
    model.UndoRedo(undo);
    return TestUi().Beeps().size() == before + 8 && model.m_undoPos == position;
}

}  // namespace

TEST(CircuitUndo, NewModelHoldsTheTerminalsAndRefusesUndo)
{
    auto model = NewModel();
    EXPECT_EQ(model->m_elementCount, 2);
    EXPECT_EQ(model->m_wireCount, 0);
    EXPECT_EQ(model->m_elements[1].x, 300);
    EXPECT_EQ(model->m_elements[2].x, 9600);
    EXPECT_TRUE(Refused(*model, 1));
    EXPECT_TRUE(Refused(*model, 0));
    EXPECT_EQ(model->m_font.faceName, "Arial Narrow");
    EXPECT_EQ(model->m_font.height, -100);
    EXPECT_EQ(model->m_font.weight, 400);
    EXPECT_EQ(model->m_dataFreq[1199], 1.0f);
    EXPECT_EQ(model->m_dataFreq[1200], 0.0f);
    EXPECT_EQ(model->m_weight[2599], 1.0f);
}

TEST(CircuitUndo, PushWithoutElementsChangesNothing)
{
    auto model = NewModel();
    model->PushUndo();
    EXPECT_EQ(model->m_undoHasElements, 0);
    EXPECT_EQ(model->m_undoElementCount[1], 2);
    EXPECT_TRUE(Refused(*model, 1));
}

TEST(CircuitUndo, OneUndoAfterTheFirstPushThenRefused)
{
    auto model = NewModel();
    AddAndPush(*model, 5.0f);
    EXPECT_EQ(model->m_undoHasElements, 1);
    model->UndoRedo(1);
    EXPECT_EQ(model->m_elementCount, 2);
    EXPECT_EQ(model->m_undoPos, 1);
    // The empty snapshot still shows the terminals at home.
    EXPECT_EQ(model->m_elements[1].x, 300);
    EXPECT_EQ(model->m_elements[1].y, 5000);
    EXPECT_EQ(model->m_elements[2].x, 9600);
    EXPECT_TRUE(Refused(*model, 1));
    model->UndoRedo(0);
    EXPECT_EQ(model->m_elementCount, 3);
    EXPECT_EQ(LastValue(*model), 5.0f);
    EXPECT_TRUE(Refused(*model, 0));
}

TEST(CircuitUndo, FiftyOnePushesKeepTheFirstAndTheFiftySecondDiscardsIt)
{
    auto model = NewModel();
    for (int push = 1; push <= 51; ++push) {
        model->m_elementCount = 2;  // each push holds one resistor of value = push number
        AddAndPush(*model, static_cast<float>(push));
    }
    // Push n of 51 sits at position 51 - n, so push 1 is at 50. The next push shifts the history
    // by one, which leaves push 2 there.
    EXPECT_EQ(model->m_undoElements[50][3].value[0], 1.0f);
    model->m_elementCount = 2;
    AddAndPush(*model, 52.0f);
    EXPECT_EQ(model->m_undoElements[50][3].value[0], 2.0f);
    for (int step = 1; step <= 50; ++step) model->UndoRedo(1);
    EXPECT_EQ(model->m_undoPos, 50);
    EXPECT_EQ(LastValue(*model), 2.0f);
    EXPECT_TRUE(Refused(*model, 1));
}

TEST(CircuitUndo, PushAfterUndoRefusesRedoAndKeepsTheUndoneStateOneStepBack)
{
    auto model = NewModel();
    AddAndPush(*model, 1.0f);
    AddAndPush(*model, 2.0f);
    model->UndoRedo(1);
    EXPECT_EQ(model->m_elementCount, 3);
    AddAndPush(*model, 3.0f);  // a change after the undo
    EXPECT_TRUE(Refused(*model, 0));
    // Before the undo the resistors were {1, 2} over {1}. The new push stores {1, 3} at 0 and {1,
    // 2} at 1. Both have four elements, so the last value, 2, is what tells them apart.
    EXPECT_EQ(model->m_undoElementCount[1], 4);  // the state Redo would have restored
    model->UndoRedo(1);
    EXPECT_EQ(model->m_elementCount, 4);
    EXPECT_EQ(LastValue(*model), 2.0f);
}

TEST(CircuitUndo, RestoreGivesSecondParametersOfZeroTheirDefaultForTypesAboveThree)
{
    for (std::int32_t type = 1; type <= 10; ++type) {
        auto model = NewModel();
        CircuitBuilder(*model).Add(type, 1.0f, 0.0f);
        model->PushUndo();
        // The second snapshot is needed so that one undo returns to the first, where the restore
        // replaces the zero for types 4 to 10.
        AddAndPush(*model, 9.0f);
        model->UndoRedo(1);
        EXPECT_EQ(model->m_elements[3].value[1], type > 3 ? 0.5f : 0.0f) << type;
    }
}

TEST(CircuitUndo, ClearEmptiesEverySlot)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t r = build.Add(6, 3.0f, 0.2f, 1.0f);
    build.Wire(1, -r);
    model->Clear();
    EXPECT_EQ(model->m_elementCount, 2);
    EXPECT_EQ(model->m_wireCount, 0);
    // Index 0 and the terminals are included, so the defaults must hold in the whole array and not
    // just up to the element count.
    for (const CircuitElement& element : model->m_elements) {
        EXPECT_EQ(element.paramCount, 1);
        EXPECT_EQ(element.freeCount, 1);
        EXPECT_EQ(element.value[0], 0.0f);
        EXPECT_EQ(element.value[1], 0.5f);
        EXPECT_EQ(element.lower[4], 1e20f);
        EXPECT_EQ(element.upper[0], 1e-20f);
        EXPECT_EQ(element.leftCount, 0);
    }
    EXPECT_EQ(model->m_wires[1].endA, 0);
    EXPECT_EQ(model->m_elements[2].y, 5000);
}
