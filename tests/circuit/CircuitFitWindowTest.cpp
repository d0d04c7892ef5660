/*
 * Checks what the fit relies on before its first stage: the index window chosen from two frequency
 * bounds, the quantities derived from the data, the error sum and the default bounds of the
 * elements. The window tests share a model whose data lie on a logarithmic grid, and they compute
 * the expected indices from that same grid. PrepareFitData has to accept the data before
 * SetFitWindow is called. The error test fills the calculated and measured arrays by hand, so no
 * circuit is involved.
 */
#include <cmath>

#include "CircuitFitSupport.h"
#include "TestEnvironment.h"

using namespace circuit_test;

namespace {

// Data on the grid with measured values of 1 ohm, so every point has a weight.
std::unique_ptr<CCircuitModel> OnGrid(const std::vector<float>& grid)
{
    auto model = NewModel();
    model->m_dataCount = static_cast<std::int32_t>(grid.size());
    std::copy(grid.begin(), grid.end(), model->m_dataFreq.begin());
    // A measured value of zero would give a weight of zero, which FitError answers with 1e30.
    std::fill_n(model->m_dataZre.begin(), grid.size(), 1.0f);
    EXPECT_EQ(model->PrepareFitData(), 1);
    return model;
}

// Gives -1 when no point meets the condition. The grids are sorted, so a comparison with a bound
// finds the last point on one side of it.
std::int32_t LastIndex(const std::vector<float>& grid, auto condition)
{
    std::int32_t found = -1;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (condition(grid[i])) found = static_cast<std::int32_t>(i);
    }
    return found;
}

}  // namespace

TEST(CircuitFitWindow, DescendingDataFromTenHertzToOneKilohertz)
{
    const auto grid = DecadeGrid(12, true);
    auto model = OnGrid(grid);
    model->m_lowFreq = 10.0f;
    model->m_highFreq = 1000.0f;
    ASSERT_EQ(model->SetFitWindow(), 1);
    // The grid has 73 points, with 1000 Hz at index 24 and 10 Hz at 48. The window starts one
    // point earlier, at 23, and ends at 48, which makes 25 points.
    EXPECT_EQ(model->m_fitFirst, LastIndex(grid, [](float f) { return f >= 1000.0f; }) - 1);
    EXPECT_EQ(model->m_fitLast, LastIndex(grid, [](float f) { return f >= 10.0f; }));
    EXPECT_EQ(model->m_fitPointCount, model->m_fitLast - model->m_fitFirst);
}

TEST(CircuitFitWindow, AscendingDataGiveTheMirrorImage)
{
    const auto grid = DecadeGrid(12, false);
    auto model = OnGrid(grid);
    model->m_lowFreq = 10.0f;
    model->m_highFreq = 1000.0f;
    ASSERT_EQ(model->SetFitWindow(), 1);
    // Here 10 Hz is at index 24 and 1000 Hz at 48. The last point below 10 Hz is 23, so the window
    // starts at 22.
    EXPECT_EQ(model->m_fitFirst, LastIndex(grid, [](float f) { return f < 10.0f; }) - 1);
    EXPECT_EQ(model->m_fitLast, LastIndex(grid, [](float f) { return f <= 1000.0f; }));
}

TEST(CircuitFitWindow, BoundsNearTheEndsSnapToTheEnds)
{
    const auto grid = DecadeGrid(12, true);
    const auto n = static_cast<std::int32_t>(grid.size());
    auto model = OnGrid(grid);
    struct Case {
        float high, low;
        std::int32_t first, last;
    };
    // The geometric mean of two neighbours lies strictly between them, so rounding cannot decide
    // on which side of a bound a point falls.
    const auto mid = [&](int i) { return std::sqrt(grid[static_cast<std::size_t>(i)] * grid[static_cast<std::size_t>(i + 1)]); };
    for (const Case& c : {Case{mid(2), 10.0f, 0, -1},               // first on the second point
                          Case{mid(3), 10.0f, 2, -1},               // first on the third point stays
                          Case{1e6f, mid(n - 2), 0, n},             // last on N - 2
                          Case{1e6f, mid(n - 3), 0, n - 3}}) {      // last on N - 3 stays
        // With mid(2) the start would be 2 - 1 = 1 and snaps to 0, while mid(3) gives 2 and stays.
        // At the other end n - 2 snaps to n, which takes in the last point because the end is
        // exclusive. A last of -1 in the table means it is not checked.
        model->m_highFreq = c.high;
        model->m_lowFreq = c.low;
        model->SetFitWindow();
        EXPECT_EQ(model->m_fitFirst, c.first) << c.high;
        if (c.last >= 0) {
            EXPECT_EQ(model->m_fitLast, c.last) << c.low;
        }
    }
}

TEST(CircuitFitWindow, RangesOutsideTheDataStayWithinTheData)
{
    for (const bool descending : {true, false}) {
        const auto grid = DecadeGrid(12, descending);
        const auto n = static_cast<std::int32_t>(grid.size());
        auto model = OnGrid(grid);
        for (const auto& [low, high] : {std::pair{1e6f, 1e7f}, std::pair{1e-4f, 1e-3f}}) {
            // Impossible indices are put in first, so a call that left either one unset would fail
            // the range checks below.
            model->m_fitFirst = 5000;
            model->m_fitLast = -7;
            model->m_lowFreq = low;
            model->m_highFreq = high;
            const std::int32_t usable = model->SetFitWindow();
            EXPECT_GE(model->m_fitFirst, 0);
            EXPECT_LE(model->m_fitLast, n);
            EXPECT_EQ(usable, model->m_fitPointCount > 0 ? 1 : 0);
        }
    }
}

TEST(CircuitFitWindow, ARangeAboveDescendingDataHoldsNoPointAndIsRefused)
{
    auto model = OnGrid(DecadeGrid(12, true));
    // The data end at 100 kHz, so no point reaches even the lower bound.
    model->m_lowFreq = 1e6f;
    model->m_highFreq = 1e7f;
    EXPECT_EQ(model->SetFitWindow(), 0);
    EXPECT_EQ(model->m_fitPointCount, 0);
}

TEST(CircuitFitData, PointCountsOutsideTwoTo2599AreRefused)
{
    auto model = NewModel();
    for (const auto& [count, expected] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{2599, 1}, std::pair{2600, 0}}) {
        model->m_dataCount = count;
        EXPECT_EQ(model->PrepareFitData(), expected) << count;
    }
    // The last count tried, 2600, was refused and left the tolerance as 2599 points had set it.
    EXPECT_FLOAT_EQ(model->m_fitTolerance, 2599e-12f);
}

TEST(CircuitFitData, OmegaUsesTheFitsOwnTwoPiAndWeightsAreSquaredModuli)
{
    auto model = NewModel();
    model->m_dataCount = 2;
    model->m_dataFreq[0] = 1000.0f;
    model->m_dataZre[0] = 3.0f;
    model->m_dataZim[0] = -4.0f;
    ASSERT_EQ(model->PrepareFitData(), 1);
    // Compared exactly, so a more precise two pi in the calculation would fail here.
    EXPECT_EQ(model->m_omega[0], 1000.0f * 6.283185f);
    EXPECT_EQ(model->m_sqrtOmega[0], sqrtf(1000.0f * 6.283185f));
    // 3 * 3 + 4 * 4 = 25.
    EXPECT_EQ(model->m_weight[0], 25.0f);
}

TEST(CircuitFitError, SumsRelativeSquaresOverTheWindowWithoutItsLastPoint)
{
    auto model = NewModel();
    model->m_fitFirst = 1;
    model->m_fitLast = 3;
    for (std::size_t i = 0; i < 4; ++i) {
        model->m_measZRe[i] = 2.0f;
        model->m_weight[i] = 4.0f;
        model->m_calcZRe[i] = 2.0f + static_cast<float>(i);  // residual i
    }
    // Points 1 and 2 have residuals 1 and 2, giving 5 / 4 = 1.25. Point 3, at m_fitLast, would add
    // another 9 / 4 if it counted.
    EXPECT_FLOAT_EQ(model->FitError(), (1.0f + 4.0f) / 4.0f);

    model->m_calcZRe[1] = 2.0f;
    model->m_calcZRe[2] = 2.0f;
    // Its square, 2.5e-41, would still be a nonzero float, so the exact zero below shows that the
    // residual is dropped and not merely rounded away.
    model->m_calcZIm[1] = 5e-21f;  // below the cut: no residual at all
    EXPECT_EQ(model->FitError(), 0.0f);

    // A zero weight inside the window cannot be divided by; the sum becomes 1e30 instead, which
    // any usable fit beats.
    model->m_weight[2] = 0.0f;
    EXPECT_EQ(model->FitError(), 1e30f);
}

TEST(CircuitFitBounds, DefaultBoundsPerType)
{
    auto model = NewModel();
    struct Row {
        std::int32_t type, count;
        float lower0, upper0, lower2, upper2;
    };
    for (const Row& row : {Row{1, 1, 0.001f, 1e12f, 0, 0}, Row{3, 1, 1e-12f, 1.0f, 0, 0}, Row{6, 3, 0.001f, 1e12f, 0.0001f, 9.9999f},
                           Row{10, 2, 1e-12f, 1e12f, 0, 0}}) {
        CircuitElement& element = model->m_elements[3];
        // Cleared for each row so that bounds set for the previous type cannot pass for those of
        // this one.
        element = CircuitElement{};
        element.type = row.type;
        model->SetDefaultBounds(3);
        EXPECT_EQ(element.paramCount, row.count);
        EXPECT_EQ(element.lower[0], row.lower0);
        EXPECT_EQ(element.upper[0], row.upper0);
        EXPECT_EQ(element.lower[2], row.lower2);
        EXPECT_EQ(element.upper[2], row.upper2);
    }
    // A type without default bounds leaves the parameter count as it was.
    model->m_elements[3].type = 89;
    model->m_elements[3].paramCount = 4;
    model->SetDefaultBounds(3);
    EXPECT_EQ(model->m_elements[3].paramCount, 4);
}
