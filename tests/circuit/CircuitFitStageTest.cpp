/*
 * Drives single stages of the circuit fit by hand, on circuits of one or two resistors small
 * enough to work the expected values out on paper. The helpers build the circuit, load two data
 * points and set the fit window and free parameter count that the stages read from the model.
 * Tests of one simplex step then write vertices and errors straight into the model. Tests of a
 * whole stage post messages to the pump, because the stage hands control to them while it runs,
 * and clear the global stop flag first.
 */
#include <cmath>
#include <vector>

#include "CircuitFitSupport.h"
#include "TestEnvironment.h"
#include "app/FrameGlobals.h"
#include "platform/MessagePump.h"

using namespace circuit_test;

namespace {

// Data of 10 ohm at two frequencies, fitted over both, with `freeParams` free parameters.
void MeasureTenOhm(CCircuitModel& model, std::int32_t freeParams)
{
    // The elements must already be in the model, since this walks the slots in use and copies
    // their values to the saved ones.
    ReadyForFit(model);
    model.m_dataCount = 2;
    model.m_dataFreq[0] = 100.0f;
    model.m_dataFreq[1] = 10.0f;
    model.m_dataZre[0] = model.m_dataZre[1] = 10.0f;
    // Derives the weights from the data just written, here 10 * 10 = 100 for each point, so it has
    // to come after them.
    EXPECT_EQ(model.PrepareFitData(), 1);
    model.m_fitFirst = 0;
    // The error sum leaves out the point at this index, so 2 takes in points 0 and 1.
    model.m_fitLast = 2;
    model.m_fitPointCount = 2;
    model.m_freeParamCount = freeParams;
}

// Two resistors in parallel between the terminals: no estimate ever pins them (no resistor is
// alone at a terminal, and the data show no arc).
std::unique_ptr<CCircuitModel> ParallelResistors(float a, float b)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t r1 = build.Add(1, a);
    const std::int32_t r2 = build.Add(1, b);
    // The sign picks the end of an element: -r1 joins terminal 1 and r1 joins terminal 2, so both
    // resistors span the same pair.
    build.Wire(1, -r1);
    build.Wire(1, -r2);
    build.Wire(r1, -2);
    build.Wire(r2, -2);
    MeasureTenOhm(*model, 2);
    return model;
}

// One resistor between the terminals.
std::unique_ptr<CCircuitModel> OneResistor(float value)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t r = build.Add(1, value);
    build.Wire(1, -r);
    build.Wire(r, -2);
    MeasureTenOhm(*model, 1);
    return model;
}

// Puts the simplex into a chosen state without evaluating it; the errors given need not match what
// the points would produce. Sorting comes last because it derives the order and the worst and best
// vertex from those errors.
void SetVertices(CCircuitModel& model, const std::vector<std::vector<float>>& points, const std::vector<float>& errors)
{
    for (std::size_t v = 0; v < points.size(); ++v) {
        std::copy(points[v].begin(), points[v].end(), model.m_simplex[v].begin());
        model.m_vertexError[v] = errors[v];
    }
    model.SortVertices();
}

}  // namespace

// The starts lie inside the bounds of a resistor, at the upper bound and at the lower bound. From
// 8 the value stands at 0.382 * 8 = 3.056 at the first message and is back at 8 at the second.
// From 1e12 it shows about 0.236e12 and then 0.618e12, from 0.001 about 0.618e12 and then
// 0.382e12.
TEST(CircuitCoordinateStage, InitialStepsAndTheirFirstTrials)
{
    struct Case {
        float start, afterSteps, firstTrial;
    };
    const float u = 1e12f;
    for (const Case& c : {Case{8.0f, 0.382f * 8.0f, 8.0f}, Case{u, 0.618f * u - 0.618f * (0.618f * u), 0.618f * u},
                          Case{0.001f, 0.382f * u + 0.618f * (0.382f * u), 0.382f * u}}) {
        // Data a little beside the start, so that the first trial is the better value and stays.
        auto model = OneResistor(c.start);
        model->m_dataZre[0] = model->m_dataZre[1] = 0.99f * c.start;
        ASSERT_EQ(model->PrepareFitData(), 1);
        std::vector<float> seen;
        // The stage lets one message through before every trial: record the value there.
        plat::Pump().Post([&] { seen.push_back(model->m_elements[3].value[0]); });
        // This message also raises the stop flag, which ends the stage and keeps the number of
        // records at two.
        plat::Pump().Post([&] {
            seen.push_back(model->m_elements[3].value[0]);
            g_circuitFitStop = 1;
        });
        // Clears a stop left by an earlier test. The posted messages have not run yet, so their
        // own request survives.
        g_circuitFitStop = 0;
        auto dc = PreparedContext(*model, 400, 300);
        model->CoordinateStage(2, *dc);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_NEAR(seen[0], c.afterSteps, 1e-6 * c.afterSteps) << c.start;
        EXPECT_NEAR(seen[1], c.firstTrial, 1e-6 * c.firstTrial) << c.start;
    }
}

TEST(CircuitSimplexStage, ScaleOfTheSimplexByStage)
{
    auto model = OneResistor(10.0f);
    const float root = sqrtf(2.0f);
    // With one free parameter the offset is sqrt(2) / 1.414 times the scale, practically the scale
    // itself. Stage 9 has a scale of about 54.5, which puts its vertex near 64.5.
    for (const auto& [stage, scale] : {std::pair{1, 0.618f}, std::pair{2, 0.618f}, std::pair{3, 2.71727f},
                                       std::pair{9, 2.71727f * 2.7172f * 2.7172f * 2.7172f}}) {
        model->BuildSimplex(stage);
        EXPECT_EQ(model->m_simplex[0][0], 10.0f);
        EXPECT_EQ(model->m_bestParams[0], 10.0f);
        EXPECT_NEAR(model->m_simplex[1][0] - 10.0f, root * scale / 1.414f, 1e-4f * scale) << stage;
    }
}

TEST(CircuitSimplexStage, ScaleGrowsWithTheSquareOfThePointNumber)
{
    auto model = ParallelResistors(20.0f, 20.0f);
    model->BuildSimplex(1);
    const float root = sqrtf(3.0f);
    const float a = 0.618f;
    // The factor 4 is 2 * 2 for vertex 2. Its own coordinate moves by 2.732 * 4 * 0.618 / 2.828 =
    // 2.39 and the other by 0.732 * 4 * 0.618 / 2.828 = 0.64, so the vertex lies near (20.64,
    // 22.39).
    EXPECT_NEAR(model->m_simplex[2][1] - 20.0f, (root + 1.0f) * 4.0f * a / (1.414f * 2.0f), 1e-4f);
    EXPECT_NEAR(model->m_simplex[2][0] - 20.0f, (root - 1.0f) * 4.0f * a / (1.414f * 2.0f), 1e-4f);
}

TEST(CircuitSimplexStage, ApplyPointFoldsIntoTheBounds)
{
    auto model = OneResistor(5.0f);
    model->m_elements[3].lower[0] = 1.0f;
    model->m_elements[3].upper[0] = 11.0f;
    // A value outside the bounds is not clipped to the nearer one but placed at a golden section
    // of the range: 20 becomes 7.18 and 0.5 becomes 4.82.
    for (const auto& [given, applied] : {std::pair{20.0f, 1.0f + 0.618f * 10.0f}, std::pair{0.5f, 1.0f + 0.382f * 10.0f},
                                         std::pair{6.0f, 6.0f}}) {
        std::array<float, 1> point{given};
        model->ApplyPoint(0, point);
        EXPECT_FLOAT_EQ(model->m_elements[3].value[0], applied);
        EXPECT_EQ(point[0], given);  // read back only with the estimation
    }
}

TEST(CircuitSimplexStage, VerticesSortByDescendingErrorWithTiesToTheLowerNumber)
{
    auto model = ParallelResistors(20.0f, 20.0f);
    SetVertices(*model, {{1, 1}, {2, 2}, {3, 3}}, {0.5f, 2.0f, 0.5f});
    // Vertices 0 and 2 tie at 0.5. The lower number comes first and so counts as the worse, which
    // leaves vertex 2 as the best.
    EXPECT_EQ(model->m_vertexOrder[0], 1);
    EXPECT_EQ(model->m_vertexOrder[1], 0);
    EXPECT_EQ(model->m_vertexOrder[2], 2);
    EXPECT_EQ(model->m_worstVertex, 1);
    EXPECT_EQ(model->m_secondWorstVertex, 0);
    EXPECT_EQ(model->m_bestVertex, 2);
}

TEST(CircuitSimplexStage, OneFreeParameterMakesTwoPassesThenShrinks)
{
    auto model = ParallelResistors(10.0f, 20.0f);
    // Fixing the second resistor leaves one coordinate, so the count set by the helper has to drop
    // from 2 to 1 as well.
    model->m_elements[4].fixed[0] = 1;
    model->m_freeParamCount = 1;
    // Errors of 0 that no trial can beat: both passes try twice, then the worst point moves.
    SetVertices(*model, {{12.0f}, {10.0f}}, {0.0f, 0.0f});
    const float worst = model->m_simplex[static_cast<std::size_t>(model->m_worstVertex)][0];
    const float best = model->m_simplex[static_cast<std::size_t>(model->m_bestVertex)][0];
    model->SimplexStep();
    EXPECT_EQ(model->m_fitEvaluations, 4);
    // The tie ranks vertex 0 as the worst, so 12 moves toward 10: 0.382 * 12 + 0.618 * 10 =
    // 10.764.
    EXPECT_FLOAT_EQ(model->m_simplex[static_cast<std::size_t>(model->m_worstVertex)][0], 0.382f * worst + 0.618f * best);
}

TEST(CircuitSimplexStage, ReflectionBetweenBestAndSecondWorstNeedsNoSecondTrial)
{
    auto model = ParallelResistors(20.0f, 20.0f);
    // Reflecting (30, 30) through (20, 25) gives (10, 20), 6.67 ohm: error 0.222.
    SetVertices(*model, {{30, 30}, {20, 20}, {20, 30}}, {1.0f, 0.0f, 0.5f});
    model->SimplexStep();
    EXPECT_EQ(model->m_fitEvaluations, 1);
    EXPECT_FLOAT_EQ(model->m_simplex[0][0], 10.0f);
    EXPECT_FLOAT_EQ(model->m_simplex[0][1], 20.0f);
    // Each point adds (10 - 6.667)^2 / 100 = 1/9. The sum lies between the best error 0 and the
    // second worst 0.5, so the reflection replaces the worst vertex at once.
    EXPECT_NEAR(model->m_vertexError[0], 2.0f / 9.0f, 1e-5f);
}

TEST(CircuitSimplexStage, ABetterReflectionIsFollowedByAnExpansionAndTheBetterKept)
{
    struct Case {
        float measured;
        std::array<float, 2> kept;
    };
    // Reflecting (48, 48) through (36, 36) gives (24, 24), 12 ohm; expanding gives (12, 12), 6 ohm.
    for (const Case& c : {Case{6.0f, {12.0f, 12.0f}}, Case{12.5f, {24.0f, 24.0f}}}) {
        auto model = ParallelResistors(20.0f, 20.0f);
        model->m_dataZre[0] = model->m_dataZre[1] = c.measured;
        ASSERT_EQ(model->PrepareFitData(), 1);
        // With 6 ohm measured the reflection has error 2, below the best of 10, and the expansion
        // reaches 0. With 12.5 ohm the reflection gives 0.0032 and the expansion 0.54: both beat
        // 10, but the reflection is smaller.
        SetVertices(*model, {{48, 48}, {36, 36}, {36, 36}}, {100.0f, 50.0f, 10.0f});
        model->SimplexStep();
        EXPECT_EQ(model->m_fitEvaluations, 2) << c.measured;
        EXPECT_FLOAT_EQ(model->m_simplex[0][0], c.kept[0]) << c.measured;
        EXPECT_FLOAT_EQ(model->m_simplex[0][1], c.kept[1]) << c.measured;
    }
}

TEST(CircuitSimplexStage, AStopRequestEndsTheStageOnTheBestPoint)
{
    auto model = ParallelResistors(15.0f, 40.0f);
    model->m_bestShownError = 1e20f;
    plat::Pump().Post([] { g_circuitFitStop = 1; });
    g_circuitFitStop = 0;
    auto dc = PreparedContext(*model, 400, 300);
    // 15 and 40 ohm in parallel give 10.9 ohm, already above the measured 10, so raising either
    // resistance makes the error larger. The simplex steps upward from the start, which therefore
    // stays its best vertex.
    model->SimplexStage(1, *dc);
    EXPECT_EQ(model->m_elements[3].value[0], 15.0f);
    EXPECT_EQ(model->m_elements[4].value[0], 40.0f);
    EXPECT_LE(model->m_fitEvaluations, 4);
}
