/*
 * Exercises the table operations of CCircuitModel, each test on a new model with a recording draw
 * context. An end is a signed slot number, negative for the left end and positive for the right.
 * Slots 1 and 2 hold the terminals, so the first placed element gets slot 3. Place and Connect
 * build up the element, wire and link tables, one operation runs, and Links and WireEnds read back
 * the live rows for comparison. Refusals show up as drawn text, beeps or a message box beside
 * unchanged counts.
 */
#include <algorithm>
#include <cstring>

#include "CircuitTestSupport.h"
#include "TestEnvironment.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessUi.h"

using circuit_test::Connect;
using circuit_test::DrawnTexts;
using circuit_test::NewModel;
using circuit_test::Place;
using circuit_test::PreparedContext;

namespace {

constexpr std::int32_t kResistor = 6;

std::vector<std::int32_t> Links(const CCircuitModel& model, std::int32_t end)
{
    // The slot is the end without its sign and the sign picks the list: 5 reads the right links of
    // slot 5, -5 its left links.
    const CircuitElement& element = model.m_elements[static_cast<std::size_t>(std::abs(end))];
    const auto& links = end < 0 ? element.leftLinks : element.rightLinks;
    const std::int32_t count = end < 0 ? element.leftCount : element.rightCount;
    // Entry 0 is unused, so the live entries run from 1 to count, and a count of 0 gives an empty
    // vector.
    return {links.begin() + 1, links.begin() + 1 + count};
}

std::vector<std::pair<std::int32_t, std::int32_t>> WireEnds(const CCircuitModel& model)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> ends;
    // Rows past m_wireCount are left out, so a test that cares about a vacated row must look at it
    // directly.
    for (std::int32_t w = 1; w <= model.m_wireCount; ++w)
        ends.emplace_back(model.m_wires[static_cast<std::size_t>(w)].endA, model.m_wires[static_cast<std::size_t>(w)].endB);
    return ends;
}

class CircuitTableOps : public ::testing::Test {
protected:
    // The member initialiser has already built the model when SetUp runs, so PreparedContext can
    // set its view rectangle and scale.
    void SetUp() override { dc = PreparedContext(*model, 1000, 1000); }

    // A wire refused by AddWire: nothing added, the text drawn at its point.
    void ExpectRefused(std::int32_t a, std::int32_t b, const std::string& text, plat::Point at)
    {
        const std::int32_t wires = model->m_wireCount;
        // Setup may have drawn already; without clearing, texts[0] could be older text instead of
        // this refusal.
        dc->Clear();
        EXPECT_EQ(model->AddWire(a, b, *dc), 0) << a << " to " << b;
        EXPECT_EQ(model->m_wireCount, wires);
        const auto texts = DrawnTexts(*dc);
        // Stops before texts[0] reads an empty vector. A failed ASSERT leaves only this helper,
        // and the calling test carries on.
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, text) << a << " to " << b;
        EXPECT_EQ(texts[0].at, at) << a << " to " << b;
    }

    std::unique_ptr<CCircuitModel> model = NewModel();
    std::unique_ptr<plat::RecordingDrawContext> dc;
};

TEST_F(CircuitTableOps, HitTestFindsTerminalsAndElementEndsWithStrictBounds)
{
    const std::int32_t r = Place(*model, kResistor, 3000, 5000);
    // At 1000 x 1000 pixels a pixel is 10 logical units; y counts down from the top.
    auto hit = [&](std::int32_t x, std::int32_t y) { return model->HitTest(x / 10, (10000 - y) / 10); };
    struct Case {
        std::int32_t x, y, expected;
    };
    // With r at x 3000, 3190 still gives r, 3210 and 3790 give r + 100 (103), and the borders 3200
    // and 3800 give 0. Vertically 400 units off the centre still hits, while 500 does not.
    for (const Case& c : {Case{350, 5000, 1}, Case{9500, 5000, 2}, Case{9500, 6000, 0}, Case{2700, 5000, r},
                          Case{3190, 5400, r}, Case{3200, 5000, 0}, Case{3210, 5000, r + 100},
                          Case{3790, 4600, r + 100}, Case{3800, 5000, 0}, Case{3000, 5500, 0}}) {
        EXPECT_EQ(hit(c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(CircuitTableOps, EndsAtSetsOnlyWhatItFinds)
{
    const std::int32_t r = Place(*model, kResistor, 3000, 5000);
    // -7 names no slot, so an output that still holds it was not written by the call.
    std::int32_t rightOf = -7;
    std::int32_t leftOf = -7;
    model->EndsAt(3300, 5600, rightOf, leftOf);
    EXPECT_EQ(rightOf, r);
    EXPECT_EQ(leftOf, -7);
    model->EndsAt(2900, 4400, rightOf, leftOf);
    EXPECT_EQ(leftOf, r);
    // Both are reset because the earlier hits would otherwise hide whether the next calls write
    // anything.
    rightOf = leftOf = -7;
    model->EndsAt(9400, 5000, rightOf, leftOf);
    EXPECT_EQ(leftOf, 2);
    // 700 units above the element's centre misses, where 600 above it was a hit at the same x.
    model->EndsAt(3300, 5700, rightOf, leftOf);
    EXPECT_EQ(rightOf, -7);
}

TEST_F(CircuitTableOps, InsertionWritesTheDefaultsOfEachType)
{
    struct Case {
        std::int32_t command;
        const char* label;
        std::int32_t paramCount;
        float value1;
        std::int32_t freeCount;
        bool secondFixed;
    };
    // freeCount is paramCount less the fixed second parameter: Q has 2 - 1 = 1 and CC 3 - 1 = 2,
    // while OFD fixes none and keeps 2.
    for (const Case& c : {Case{6, "R", 1, 0.5f, 1, false}, Case{10, "Q", 2, 0.5f, 1, true},
                          Case{31, "CC", 3, 0.5f, 2, true}, Case{33, "OFD", 2, 0.5f, 2, false}}) {
        const std::int32_t slot = Place(*model, c.command, 2000, 2000);
        ASSERT_GT(slot, 2);
        const CircuitElement& element = model->m_elements[static_cast<std::size_t>(slot)];
        EXPECT_STREQ(element.label.data(), c.label);
        EXPECT_EQ(element.paramCount, c.paramCount);
        EXPECT_EQ(element.freeCount, c.freeCount);
        EXPECT_EQ(element.fixed[1] != 0, c.secondFixed);
        EXPECT_EQ(model->m_savedValues[static_cast<std::size_t>(slot)][1], c.secondFixed ? 0.5f : 0.0f);
        // A fixed second parameter has both bounds equal to its value. Otherwise the bounds are
        // inverted, with lower far above upper.
        EXPECT_EQ(element.lower[1], c.secondFixed ? 0.5f : 1e20f) << c.label;
        EXPECT_EQ(element.upper[1], c.secondFixed ? 0.5f : 1e-20f) << c.label;
    }
    // Slot 4 is the Q, the second element placed by the loop.
    EXPECT_EQ(model->m_elements[4].value[0], 1e-4f);
    // A command that places nothing must still be consumed, so the pending command is back at 0
    // after the failed insert.
    model->m_pendingCommand = 11;
    EXPECT_EQ(model->InsertElement(), 0);
    EXPECT_EQ(model->m_pendingCommand, 0);
}

TEST_F(CircuitTableOps, TheSeventeenthElementIsAcceptedAndTheEighteenthRefused)
{
    for (int i = 0; i < 17; ++i) ASSERT_GT(Place(*model, kResistor, 1000 + 400 * i, 5000), 0);
    // The count includes the two terminals: 17 + 2 = 19.
    EXPECT_EQ(model->m_elementCount, 19);
    // The answer is queued before the refused placement, because that call itself opens the
    // message box.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(Place(*model, kResistor, 2000, 2000), 0);
    EXPECT_EQ(model->m_elementCount, 19);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Inform");
    EXPECT_NE(TestUi().Messages()[0].text.find("(Number of Elements can't over) 17"), std::string::npos);
}

TEST_F(CircuitTableOps, AddWireRefusesWithItsTextAtItsPoint)
{
    const std::int32_t r = Place(*model, kResistor, 3000, 5000);
    const std::int32_t q = Place(*model, kResistor, 6000, 5000);
    // With r = 3 and q = 4 these cover terminals joined to each other, the wrong side of a
    // terminal or element, end 0, and slot 9 beyond the table.
    for (const auto& [a, b] : {std::pair{1, r}, std::pair{-2, -r}, std::pair{1, -2}, std::pair{-2, 1},
                               std::pair{-1, -r}, std::pair{r, 2}, std::pair{r, 1}, std::pair{-r, -2},
                               std::pair{0, -q}, std::pair{r, -9}}) {
        ExpectRefused(a, b, "Can not Allow!", {5000, 9000});
    }
    ASSERT_TRUE(Connect(*model, r, -q, *dc));
    // The text is drawn beside the first end given: 500 right of r's x for a right end, 300 left
    // of q's x for a left end, both 200 below the centre. Swapping the ends therefore moves it.
    ExpectRefused(r, -q, "Repeat link!", {3500, 4800});
    ExpectRefused(-q, r, "Repeat link!", {5700, 4800});
    // -q, which +r reaches, is already wired to -t: +r and -t share a neighbour end.
    const std::int32_t t = Place(*model, kResistor, 6000, 2000);
    ASSERT_TRUE(Connect(*model, -q, -t, *dc));
    ExpectRefused(r, -t, "Repeat link!", {3500, 4800});
    EXPECT_TRUE(model->m_fileName.empty());
}

TEST_F(CircuitTableOps, TheFortyFirstWireIsRefused)
{
    for (int i = 0; i < 17; ++i) Place(*model, kResistor, 1000 + 400 * i, 2000 + 300 * (i % 3));
    // Slot 3 gives 16 wires, slot 4 gives 15 and slot 5 the last 9, which makes 40. Each runs from
    // a right end to a left end, so the two ends never share a neighbour and no repeat is refused.
    for (std::int32_t a = 3; a <= 19 && model->m_wireCount < 40; ++a) {
        for (std::int32_t b = a + 1; b <= 19 && model->m_wireCount < 40; ++b) ASSERT_TRUE(Connect(*model, a, -b, *dc));
    }
    model->m_fileName = "kept.imp";
    // These two ends are not joined yet, so the wire limit is the only reason to refuse them.
    ExpectRefused(18, -19, "The on-line is too many!", {5000, 9500});
    EXPECT_EQ(model->m_fileName, "kept.imp");
}

TEST_F(CircuitTableOps, AFullEndListRefusesAnotherLink)
{
    const std::int32_t r = Place(*model, kResistor, 3000, 5000);
    for (int i = 0; i < 16; ++i) ASSERT_GT(Place(*model, kResistor, 1000 + 400 * i, 2000), 0);
    CircuitElement& element = model->m_elements[static_cast<std::size_t>(r)];
    element.rightCount = 19;
    // Fills the list with -2 to -20. It thus holds -19, the end asked for below, yet the expected
    // text is the one for the limit and not the one for a repeat.
    for (int p = 1; p <= 19; ++p) element.rightLinks[static_cast<std::size_t>(p)] = -1 - p;
    ExpectRefused(-19, r, "The on-line is too many!", {5000, 9500});
}

TEST_F(CircuitTableOps, DeletingAnElementRenumbersEveryLaterSlotWireAndListEntry)
{
    std::vector<std::int32_t> slots;
    for (int i = 0; i < 5; ++i) slots.push_back(Place(*model, 10, 1500 + 1500 * i, 5000));
    // Distinct values go into slots 6 and 7 so that a field left behind by the shift to slots 5
    // and 6 shows up.
    model->m_elements[6].value = {7e-4f, 0.25f, 0, 0, 0};
    model->m_elements[6].fixed[0] = 1;
    model->m_elements[6].lower[0] = 1e-5f;
    model->m_elements[7].upper[0] = 3.0f;
    model->m_savedValues[7][0] = 9.0f;
    ASSERT_TRUE(Connect(*model, 1, -3, *dc));
    ASSERT_TRUE(Connect(*model, 3, -4, *dc));
    ASSERT_TRUE(Connect(*model, 4, -5, *dc));
    ASSERT_TRUE(Connect(*model, 5, -6, *dc));
    ASSERT_TRUE(Connect(*model, -5, -7, *dc));
    ASSERT_TRUE(Connect(*model, 6, -2, *dc));
    ASSERT_TRUE(Connect(*model, 7, -2, *dc));
    // Copied before the deletion, which overwrites slot 6 with the former slot 7.
    const CircuitElement formerSix = model->m_elements[6];

    model->DeleteElement(5);

    EXPECT_EQ(model->m_elementCount, 6);
    EXPECT_EQ(std::memcmp(model->m_elements[5].value.data(), formerSix.value.data(), sizeof(formerSix.value)), 0);
    EXPECT_EQ(model->m_elements[5].fixed, formerSix.fixed);
    EXPECT_EQ(model->m_elements[5].lower, formerSix.lower);
    EXPECT_EQ(model->m_elements[6].upper[0], 3.0f);
    EXPECT_EQ(model->m_savedValues[6][0], 9.0f);
    EXPECT_EQ(model->m_elements[7].type, 0);
    using Ends = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The three wires touching slot 5 are gone; {6, -2} and {7, -2} become {5, -2} and {6, -2}, in
    // their old order.
    EXPECT_EQ(WireEnds(*model), (Ends{{1, -3}, {3, -4}, {5, -2}, {6, -2}}));
    EXPECT_EQ(Links(*model, 4), std::vector<std::int32_t>{});
    // This is the former -6, whose only link was to the deleted element.
    EXPECT_EQ(Links(*model, -5), std::vector<std::int32_t>{});
    EXPECT_EQ(Links(*model, 5), std::vector<std::int32_t>{-2});
    EXPECT_EQ(Links(*model, -2), (std::vector<std::int32_t>{5, 6}));
}

TEST_F(CircuitTableOps, DeletingATerminalOrNothingOnlyBeeps)
{
    Place(*model, kResistor, 3000, 5000);
    // -3 is a valid end of an existing element, but deletion takes a slot number, so it is turned
    // down like a terminal or 0.
    for (const std::int32_t a : {2, -3, 0}) {
        const std::size_t beeps = TestUi().Beeps().size();
        model->DeleteElement(a);
        EXPECT_EQ(TestUi().Beeps().size(), beeps + 8);
        EXPECT_EQ(model->m_elementCount, 3);
    }
}

TEST_F(CircuitTableOps, DeletingAWireRemovesOneEntryFromEachList)
{
    const std::int32_t r = Place(*model, kResistor, 3000, 5000);
    const std::int32_t q = Place(*model, kResistor, 6000, 5000);
    ASSERT_TRUE(Connect(*model, r, -q, *dc));
    ASSERT_TRUE(Connect(*model, 1, -r, *dc));
    // A stale second entry of the same end, as a damaged table may hold.
    model->m_elements[static_cast<std::size_t>(r)].rightLinks[2] = -q;
    model->m_elements[static_cast<std::size_t>(r)].rightCount = 2;
    // r lists -q twice here and only one entry may go, whereas the single entry at -q leaves that
    // list empty.
    model->DeleteWire(1);
    EXPECT_EQ(Links(*model, r), std::vector<std::int32_t>{-q});
    EXPECT_EQ(Links(*model, -q), std::vector<std::int32_t>{});
    EXPECT_EQ(WireEnds(*model), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, -r}}));
    // Wire 2 has moved down to row 1, and the row it left is cleared.
    EXPECT_EQ(model->m_wires[2].endA, 0);
    const std::size_t beeps = TestUi().Beeps().size();
    model->DeleteWire(2);
    EXPECT_EQ(TestUi().Beeps().size(), beeps + 8);
}

TEST_F(CircuitTableOps, PruningDropsWiresBeyondTheTableDuplicatesAndUnlistedOnes)
{
    const std::int32_t r = Place(*model, kResistor, 3000, 5000);
    const std::int32_t q = Place(*model, kResistor, 6000, 5000);
    ASSERT_TRUE(Connect(*model, 1, -r, *dc));
    ASSERT_TRUE(Connect(*model, r, -q, *dc));
    auto append = [&](std::int32_t a, std::int32_t b) {
        // Writes the wire row alone and no end list, unlike Connect, which is how the inconsistent
        // rows below come about.
        model->m_wires[static_cast<std::size_t>(++model->m_wireCount)] = CircuitWire{a, b, 0, {}};
    };
    ASSERT_TRUE(Connect(*model, q, -2, *dc));
    append(7, -8);  // both ends beyond n
    append(-q, r);  // a duplicate in the other order
    append(r, -2);  // in no end list
    append(q, -2);  // listed, but a later duplicate
    model->PruneWires();
    using Ends = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The earliest of equal wires survives, and the survivors keep their order.
    EXPECT_EQ(WireEnds(*model), (Ends{{1, -r}, {r, -q}, {q, -2}}));
}

TEST_F(CircuitTableOps, HitListKeepsTheFirstNineWiresAndSignsTheirDirection)
{
    for (int i = 0; i < 12; ++i) {
        CircuitWire wire{1, -3, 3, {}};
        // Odd-numbered wires start rightwards and even ones leftwards. A leftward wire then
        // doubles back over x 2000, yet it is listed once, with the sign of its first segment.
        const bool rightwards = i % 2 == 0;
        wire.points[1] = {rightwards ? 1000 : 5000, 3000};
        wire.points[2] = {rightwards ? 5000 : 1000, 3000};
        wire.points[3] = {5000, 3000};
        model->m_wires[static_cast<std::size_t>(++model->m_wireCount)] = wire;
    }
    model->WiresAt(2000, 3040);
    ASSERT_EQ(model->m_hitWireCount, 9);
    EXPECT_EQ(model->m_hitWires[1], 1);
    EXPECT_EQ(model->m_hitWires[2], -2);
    EXPECT_EQ(model->m_hitWires[9], 9);
    // 40 units off the line was a hit and 50 is not, and the miss also empties the earlier list.
    model->WiresAt(2000, 3050);
    EXPECT_EQ(model->m_hitWireCount, 0);
}

TEST_F(CircuitTableOps, SplicingOntoARightwardSegmentGivesTheTwoWires)
{
    const std::int32_t r = Place(*model, kResistor, 2000, 5000);
    const std::int32_t q = Place(*model, kResistor, 7000, 5000);
    ASSERT_TRUE(Connect(*model, r, -q, *dc));
    const std::int32_t dropped = Place(*model, 7, 4500, 5000);
    model->m_activeElement = dropped;
    // Fills the hit list that SpliceIntoWires works from, so it has to run first.
    model->WiresAt(4500, 5000);
    ASSERT_EQ(model->m_hitWireCount, 1);
    ASSERT_EQ(model->m_hitWires[1], 1);
    model->SpliceIntoWires(dropped, *dc);
    using Ends = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The wire passes the element rightwards, so its start r joins the left end and the right end
    // goes on to -q.
    EXPECT_EQ(WireEnds(*model), (Ends{{r, -dropped}, {dropped, -q}}));
    EXPECT_EQ(Links(*model, -dropped), std::vector<std::int32_t>{r});
    EXPECT_EQ(Links(*model, dropped), std::vector<std::int32_t>{-q});
    EXPECT_EQ(Links(*model, r), std::vector<std::int32_t>{-dropped});
    EXPECT_EQ(Links(*model, -q), std::vector<std::int32_t>{dropped});
    EXPECT_EQ(model->m_wires[1].points[20], (CircuitPoint{4500, 5000}));
}

TEST_F(CircuitTableOps, ASpliceWithoutRoomForItsWiresIsRefusedWhole)
{
    const std::int32_t r = Place(*model, kResistor, 2000, 5000);
    const std::int32_t q = Place(*model, kResistor, 7000, 5000);
    ASSERT_TRUE(Connect(*model, r, -q, *dc));
    while (model->m_wireCount < 40) model->m_wires[static_cast<std::size_t>(++model->m_wireCount)] = model->m_wires[1];
    const std::int32_t dropped = Place(*model, 7, 4500, 5000);
    // The hit is entered by hand, since WiresAt would find the copies too. Splitting one wire
    // needs one more row, and all 40 are taken.
    model->m_hitWireCount = 1;
    model->m_hitWires[1] = 1;
    dc->Clear();
    model->SpliceIntoWires(dropped, *dc);
    EXPECT_EQ(model->m_wires[1].endB, -q);
    EXPECT_EQ(Links(*model, -dropped), std::vector<std::int32_t>{});
    EXPECT_EQ(DrawnTexts(*dc).at(0).text, "The on-line is too many!");
}

TEST_F(CircuitTableOps, OverlapPushesThePointOutOrRefuses)
{
    Place(*model, kResistor, 5000, 5000);
    const std::int32_t self = Place(*model, kResistor, 0, 0);
    struct Case {
        CircuitPoint in;
        std::int32_t result;
        CircuitPoint out;
    };
    // Around the element at 5000, x 5100 goes to 4250 and 5300 to 5750, 750 to either side. A
    // result of 0 does not mean an untouched point: x 200 comes back as -450.
    for (const Case& c : {Case{{2000, 2000}, 1, {2000, 2000}}, Case{{5100, 5100}, 1, {4250, 5100}},
                          Case{{5300, 5100}, 1, {5750, 5100}}, Case{{5100, 5500}, 1, {5100, 5700}},
                          Case{{5500, 5500}, 0, {5500, 5500}}, Case{{9500, 5200}, 1, {8850, 5200}}, Case{{200, 5100}, 0, {-450, 5100}}}) {
        // ResolveOverlap changes its argument in place, so it gets a copy.
        CircuitPoint point = c.in;
        EXPECT_EQ(model->ResolveOverlap(point, self), c.result) << c.in.x << ", " << c.in.y;
        EXPECT_EQ(point, c.out) << c.in.x << ", " << c.in.y;
    }
}

TEST_F(CircuitTableOps, ATransientMessageStaysTwoSecondsAndIsPresented)
{
    int presented = 0;
    dc->SetPresenter([&presented] { ++presented; });
    // Read before the call, which itself holds the message, so the difference covers the whole
    // wait.
    const std::uint32_t start = plat::CurrentClock().TickCount();
    model->ShowTransientMessage(1000, 2000, "Repeat link!", *dc);
    EXPECT_GE(plat::CurrentClock().TickCount() - start, 2000u);
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(TestUi().Beeps().size(), 16u);
    EXPECT_EQ(DrawnTexts(*dc).at(0).at, (plat::Point{1000, 2000}));
}

}  // namespace
