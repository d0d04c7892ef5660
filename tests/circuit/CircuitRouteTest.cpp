/*
 * Checks the paths that wires take around placed elements, and the operations that arrange or
 * shift a whole circuit. The fixture owns a model and a drawing context; a test places elements,
 * connects signed ends, with positive for the right end and negative for the left, and compares
 * exact coordinates. The context's size affects the routes, so a test that needs another size
 * replaces it before placing anything. Later tests run the ranking or shifting on top of this and
 * check that elements and wires end up consistent.
 */
#include "CircuitTestSupport.h"
#include "TestEnvironment.h"
#include "platform/headless/HeadlessUi.h"

using circuit_test::Connect;
using circuit_test::NewModel;
using circuit_test::Place;
using circuit_test::PreparedContext;

namespace {

constexpr std::int32_t kResistor = 6;

// Returns only the bends of wire w, slots 1 to pointCount. Slots 0 and 20 hold the anchors at the
// two element ends and are checked separately.
std::vector<CircuitPoint> RoutePoints(const CCircuitModel& model, std::int32_t w)
{
    const CircuitWire& wire = model.m_wires[static_cast<std::size_t>(w)];
    return {wire.points.begin() + 1, wire.points.begin() + 1 + wire.pointCount};
}

using Points = std::vector<CircuitPoint>;

class CircuitRoute : public ::testing::Test {
protected:
    void SetUp() override { dc = PreparedContext(*model, 1000, 1000); }

    // Wires are numbered from 1 in the order they are added, so the count after a successful
    // connection is the new wire's index.
    std::int32_t Wire(std::int32_t a, std::int32_t b)
    {
        EXPECT_TRUE(Connect(*model, a, b, *dc));
        return model->m_wireCount;
    }

    std::unique_ptr<CCircuitModel> model = NewModel();
    std::unique_ptr<plat::RecordingDrawContext> dc;
};

TEST_F(CircuitRoute, RightEndToALeftEndFurtherRightIsStraight)
{
    const std::int32_t r = Place(*model, kResistor, 2000, 5000);
    const std::int32_t q = Place(*model, kResistor, 5000, 5000);
    const std::int32_t w = Wire(r, -q);
    // An element's x is its left end and its right end lies 400 further on. Each end gets a stub
    // of 150: 2000 + 400 + 150 = 2550 and 5000 - 150 = 4850. With no height difference the last
    // two points coincide, but the route still has three.
    EXPECT_EQ(RoutePoints(*model, w), (Points{{2550, 5000}, {4850, 5000}, {4850, 5000}}));
    EXPECT_EQ(model->m_wires[static_cast<std::size_t>(w)].points[0], (CircuitPoint{2400, 5000}));
    EXPECT_EQ(model->m_wires[static_cast<std::size_t>(w)].points[20], (CircuitPoint{5000, 5000}));
}

TEST_F(CircuitRoute, ASmallHeightDifferenceJogsAtTheEndStub)
{
    dc = PreparedContext(*model, 2000, 1000);  // s = 2: a jog below 512 units
    const std::int32_t r = Place(*model, kResistor, 2000, 5000);
    const std::int32_t q = Place(*model, kResistor, 5000, 5400);
    const std::int32_t w = Wire(r, -q);
    // The heights differ by 400, below the 512 limit, so the wire runs at the start's height up to
    // the far stub and only there steps to 5400.
    EXPECT_EQ(RoutePoints(*model, w), (Points{{2550, 5000}, {4850, 5000}, {4850, 5400}}));
}

TEST_F(CircuitRoute, RightEndToARightEndFurtherLeftTurnsBack)
{
    const std::int32_t r = Place(*model, kResistor, 5000, 5000);
    const std::int32_t q = Place(*model, kResistor, 2000, 7000);
    const std::int32_t w = Wire(r, q);
    // Both stubs point right: 5400 + 150 = 5550 at the start and 2400 + 150 = 2550 at the far end,
    // which the wire therefore enters from the right.
    EXPECT_EQ(RoutePoints(*model, w), (Points{{5550, 5000}, {5550, 7000}, {2550, 7000}}));
}

TEST_F(CircuitRoute, TheKindTwoStopTestReadsTheEndAnchorBeyondTheRoute)
{
    const std::int32_t r = Place(*model, kResistor, 5000, 5000);
    const std::int32_t q = Place(*model, kResistor, 2000, 7000);
    const std::int32_t w = Wire(r, q);
    Place(*model, kResistor, 3500, 7000);  // on the way back
    for (const CircuitPoint leftover : {CircuitPoint{0, 0}, CircuitPoint{9999, 9999}}) {
        // The unblocked route had three points, so slot 4 was unused. Whatever it holds must not
        // influence the new route, which leaves height 7000 and runs back at 5000 + 300 instead.
        model->m_wires[static_cast<std::size_t>(w)].points[4] = leftover;
        model->RouteWire(w);
        EXPECT_EQ(RoutePoints(*model, w), (Points{{5550, 5000}, {5550, 5300}, {2550, 5300}, {2550, 7000}}));
    }
}

TEST_F(CircuitRoute, ACollidingRouteTakesTheNextKindAndKindFourStays)
{
    const std::int32_t r = Place(*model, kResistor, 6000, 5000);
    const std::int32_t q = Place(*model, kResistor, 2000, 5000);
    const std::int32_t w = Wire(r, -q);
    // From a right end back to a left end further left, the first choice passes 300 above the
    // elements, at 4700.
    EXPECT_EQ(RoutePoints(*model, w), (Points{{6550, 5000}, {6550, 4700}, {1850, 4700}, {1850, 5000}}));
    Place(*model, kResistor, 4000, 4700);
    model->RouteWire(w);
    // With 4700 blocked, the wire passes 150 below instead, at 5150.
    EXPECT_EQ(RoutePoints(*model, w), (Points{{6550, 5000}, {6550, 5150}, {1850, 5150}, {1850, 5000}}));
    Place(*model, kResistor, 4000, 5150);
    model->RouteWire(w);
    // Blocking 5150 as well changes nothing: this last kind is kept even when it collides, so a
    // wire always has a route.
    EXPECT_EQ(RoutePoints(*model, w), (Points{{6550, 5000}, {6550, 5150}, {1850, 5150}, {1850, 5000}}));
}

TEST_F(CircuitRoute, ALastSegmentOverTheFarSymbolMovesOffItsAxis)
{
    const std::int32_t r = Place(*model, kResistor, 2000, 5000);
    const std::int32_t q = Place(*model, kResistor, 5000, 7000);
    Place(*model, kResistor, 3500, 5000);  // blocks the straight run at the start's height
    const std::int32_t w = Wire(r, q);
    // Running in at height 7000 would cross the far symbol itself, which spans x 5000 to 5400. The
    // wire passes 300 below and comes up to the right end's stub at 5550.
    EXPECT_EQ(RoutePoints(*model, w), (Points{{2550, 5000}, {2550, 7300}, {5550, 7300}, {5550, 7000}}));
}

TEST_F(CircuitRoute, RoutesAreOrthogonalAndDependOnlyOnPositionsAndEnds)
{
    dc = PreparedContext(*model, 1500, 1000);
    const std::int32_t rs = Place(*model, kResistor, 1500, 5000);
    const std::int32_t cdl = Place(*model, 7, 4000, 6500);
    const std::int32_t rct = Place(*model, kResistor, 4000, 3500);
    const std::int32_t war = Place(*model, 9, 6500, 3500);
    Wire(1, -rs);
    Wire(rs, -cdl);
    Wire(rs, -rct);
    Wire(rct, -war);
    Wire(cdl, -2);
    Wire(war, -2);
    model->CycleRankMode();
    model->ArrangeCircuit();
    // Copies the six wires, held in slots 1 to 6, so the later rerouting cannot alter the first
    // snapshot.
    auto snapshot = [&] { return std::vector<CircuitWire>(model->m_wires.begin() + 1, model->m_wires.begin() + 7); };
    const auto first = snapshot();
    for (const CircuitWire& wire : first) {
        // Puts the anchors at both ends of the bends, so the joins from element to route are
        // checked for right angles too.
        std::vector<CircuitPoint> line{wire.points[0]};
        for (std::int32_t i = 1; i <= wire.pointCount; ++i) line.push_back(wire.points[static_cast<std::size_t>(i)]);
        line.push_back(wire.points[20]);
        EXPECT_LE(wire.pointCount, 19);
        for (std::size_t i = 1; i < line.size(); ++i) {
            EXPECT_TRUE(line[i].x == line[i - 1].x || line[i].y == line[i - 1].y)
                << "wire " << wire.endA << ", " << wire.endB << " point " << i;
        }
    }
    // Leftovers in the unused slots change nothing.
    for (std::int32_t w = 1; w <= model->m_wireCount; ++w) {
        CircuitWire& wire = model->m_wires[static_cast<std::size_t>(w)];
        // Fills only the slots between the last bend and slot 20; the anchors must stay intact.
        for (std::int32_t i = wire.pointCount + 1; i < 20; ++i) wire.points[static_cast<std::size_t>(i)] = {1, 9999};
    }
    model->RouteAllWires();
    // The second pass starts from the first one's output, so a route that depended on its own
    // earlier state would show up.
    model->RouteAllWires();
    const auto second = snapshot();
    for (std::size_t w = 0; w < first.size(); ++w) {
        EXPECT_EQ(first[w].pointCount, second[w].pointCount);
        for (std::int32_t i = 0; i <= first[w].pointCount; ++i)
            EXPECT_EQ(first[w].points[static_cast<std::size_t>(i)], second[w].points[static_cast<std::size_t>(i)]);
    }
}

TEST_F(CircuitRoute, RankCyclesItsModes)
{
    std::vector<std::int32_t> modes;
    model->m_moveDirection = 2;
    for (int i = 0; i < 5; ++i) {
        model->CycleRankMode();
        modes.push_back(model->m_rankMode);
    }
    // The mode counts down and wraps from 1 to 4. Changing it also clears a pending move
    // direction.
    EXPECT_EQ(modes, (std::vector<std::int32_t>{4, 3, 2, 1, 4}));
    EXPECT_EQ(model->m_moveDirection, 0);
}

TEST_F(CircuitRoute, RankPutsASeriesChainOnTheTerminalsAxis)
{
    std::vector<std::int32_t> chain;
    // The drawn x positions, 7000, 1500 and 4000, contradict the wiring order, so columns 1, 2, 3
    // can only come from following the wires.
    for (const CircuitPoint at : {CircuitPoint{7000, 2000}, CircuitPoint{1500, 8000}, CircuitPoint{4000, 3000}})
        chain.push_back(Place(*model, kResistor, at.x, at.y));
    Wire(1, -chain[0]);
    Wire(chain[0], -chain[1]);
    Wire(chain[1], -chain[2]);
    Wire(chain[2], -2);
    CCircuitModel::SlotNumbers col{};
    EXPECT_EQ(model->AssignColumns(col), 3);
    EXPECT_EQ((std::vector<std::int32_t>{col[3], col[4], col[5]}), (std::vector<std::int32_t>{1, 2, 3}));
    for (const std::int32_t mode : {1, 4}) {
        model->m_rankMode = mode;
        model->ArrangeCircuit();
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const CircuitElement& element = model->m_elements[static_cast<std::size_t>(chain[i])];
            // Columns lie 2000 apart starting at 2000, giving x = 2000, 4000 and 6000, all at
            // height 5000.
            EXPECT_EQ(element.x, 2000 + 2000 * static_cast<std::int32_t>(i)) << "mode " << mode;
            EXPECT_EQ(element.y, 5000) << "mode " << mode;
        }
    }
    EXPECT_EQ(RoutePoints(*model, 2), (Points{{2550, 5000}, {3850, 5000}, {3850, 5000}}));
}

TEST_F(CircuitRoute, RankSpreadsParallelBranchesOverRows)
{
    const std::int32_t rs = Place(*model, kResistor, 1500, 5000);
    // Both branches start at the same spot, so any distance between them afterwards comes from the
    // arrangement. They share a column because both follow the same element.
    const std::int32_t c = Place(*model, 7, 5000, 5000);
    const std::int32_t r = Place(*model, kResistor, 5000, 5000);
    Wire(1, -rs);
    Wire(rs, -c);
    Wire(rs, -r);
    Wire(c, -2);
    Wire(r, -2);
    model->m_rankMode = 4;
    model->ArrangeCircuit();
    const CircuitElement& ce = model->m_elements[static_cast<std::size_t>(c)];
    const CircuitElement& re = model->m_elements[static_cast<std::size_t>(r)];
    EXPECT_EQ(ce.x, re.x);
    EXPECT_NE(ce.y, re.y);
    EXPECT_GT(ce.x, model->m_elements[static_cast<std::size_t>(rs)].x);
    EXPECT_EQ(model->m_elements[static_cast<std::size_t>(rs)].y, 5000);
}

TEST_F(CircuitRoute, MoveShiftsByOneStepOrBeepsAndKeepsTheAnchors)
{
    const std::int32_t r = Place(*model, kResistor, 8500, 5000);
    const std::int32_t q = Place(*model, kResistor, 500, 9900);
    Wire(r, -2);
    model->m_moveDirection = 1;
    model->ShiftCircuit();
    // The move is refused for the whole circuit, and one refusal sounds as eight beeps.
    EXPECT_EQ(TestUi().Beeps().size(), 8u);
    EXPECT_EQ(model->m_moveDirection, 0);
    EXPECT_EQ(model->m_elements[static_cast<std::size_t>(r)].x, 8500);
    EXPECT_EQ(model->m_elements[static_cast<std::size_t>(q)].x, 1000);  // pulled in all the same
    // Pulling elements into range happens even when the move is refused: q goes from (500, 9900)
    // to (1000, 9500).
    EXPECT_EQ(model->m_elements[static_cast<std::size_t>(q)].y, 9500);
    model->m_moveDirection = 4;
    model->ShiftCircuit();
    EXPECT_EQ(model->m_elements[static_cast<std::size_t>(r)].y, 4000);
    EXPECT_EQ(model->m_elements[static_cast<std::size_t>(q)].y, 8500);
    // The step of 1000 takes the height from 5000 to 4000, and the wire's start anchor follows the
    // right end at 8500 + 400.
    EXPECT_EQ(model->m_wires[1].points[0], (CircuitPoint{8900, 4000}));
}

TEST_F(CircuitRoute, GridFromPositionsClustersColumnsAndRows)
{
    Place(*model, kResistor, 2000, 3000);
    Place(*model, kResistor, 2300, 6000);
    Place(*model, kResistor, 5000, 6200);
    std::int32_t colMax = 0;
    std::int32_t rowMax = 0;
    CCircuitModel::SlotNumbers col{};
    CCircuitModel::SlotNumbers row{};
    model->GridFromPositions(colMax, col, rowMax, row);
    EXPECT_EQ(colMax, 2);
    EXPECT_EQ(rowMax, 2);
    // 2000 and 2300 fall into one column and 5000 into the next; likewise 6000 and 6200 share row
    // 2. The arrays are indexed by slot, and the first placed element has slot 3.
    EXPECT_EQ((std::vector<std::int32_t>{col[3], col[4], col[5]}), (std::vector<std::int32_t>{1, 1, 2}));
    EXPECT_EQ((std::vector<std::int32_t>{row[3], row[4], row[5]}), (std::vector<std::int32_t>{1, 2, 2}));
}

}  // namespace
