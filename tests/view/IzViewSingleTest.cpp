/*
 * Paints one data set in its different forms, as a CV with or without a fit, as two blocks of
 * data, as a Tafel plot and zoomed, and checks what was drawn and what state the paint left
 * behind. A test fills the document, sets flags on it or in the globals and calls Paint(), then
 * reads the recorded operations, the view's members and the fit engine. Functions in g_viewHooks
 * take the place of the fit and of the window marks, so a test can count their calls without
 * running a fit. Request flags are used up by a paint, so a test sets them again before it expects
 * another start.
 */
#include <cmath>

#include "tests/view/IzViewTestKit.h"
#include "view/GraphGlobals.h"

namespace {

class SinglePlot : public ViewTest {
protected:
    static constexpr std::size_t kPoints = 200;

    // Hides the SetCv of the base class so that the point count is the known kPoints. The
    // potential falls from 0.5 V to 0.5 - 0.005 * 199 = -0.495 V, and the current is a sine of
    // 1e-6 amplitude.
    void SetCv()
    {
        std::vector<float> x(kPoints);
        std::vector<float> y(kPoints);
        for (std::size_t i = 0; i < kPoints; ++i) {
            x[i] = 0.5f - 0.005f * static_cast<float>(i);
            y[i] = 1e-6f * std::sin(static_cast<float>(i) / 20.0f);
        }
        SetCvData(x, y);
    }

    // Adds up points, not operations, so a curve of 200 points counts 200 and a two-point legend
    // sample adds 2. Lines drawn with another raster operation, such as inverting ones, are left
    // out.
    static std::size_t PointsInColour(const plat::RecordingDrawContext& dc, plat::Rgb colour)
    {
        std::size_t count = 0;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind == plat::RecordedKind::Lines && dc.StateOf(op).pen.colour == colour &&
                dc.StateOf(op).rasterOp == plat::RasterOp::Copy) {
                count += op.pointCount;
            }
        }
        return count;
    }
};

TEST_F(SinglePlot, RequestedCvFitStartsFromThePaint)
{
    SetCv();
    int fits = 0;
    g_viewHooks.runCvFitting = [&](CIzDoc& d, plat::DrawContext&) {
        ++fits;
        // The request is already cleared when the fit starts, so a paint during the fit would not
        // start a second one.
        EXPECT_EQ(d.m_cvFit.m_fitRequested, 0);
    };
    doc->m_cvFit.m_fitRequested = 1;
    doc->m_cvFit.m_stopRequested = 0;
    Paint();
    EXPECT_EQ(fits, 1);
    EXPECT_EQ(updates, 1);
    Paint();
    EXPECT_EQ(fits, 1);

    doc->m_cvFit.m_fitRequested = 1;
    // A stop request wins over a fit request made at the same time.
    doc->m_cvFit.m_stopRequested = 1;
    Paint();
    EXPECT_EQ(fits, 1);
}

// The live fit display maps every point of the data into the plot box, with the axis' direction.
TEST_F(SinglePlot, LiveFitMapsTheDataIntoThePlotBox)
{
    SetCv();
    for (const int reversed : {0, 1}) {
        // The fit itself is not run here: only the display of its state is drawn.
        g_viewHooks.runCvFitting = [](CIzDoc&, plat::DrawContext&) {};
        g_potentialAxisLeft = reversed;
        doc->m_cvFit.m_fitRequested = 1;
        doc->m_cvFit.m_stopRequested = 0;
        Paint();
        const CCvFitEngine& fit = doc->m_cvFit;
        // Repeats the mapping from the engine's edge and scale: the distance from the left edge is
        // scaled, cut to a whole number and moved to 2000, the left side of the plot box.
        const auto screenX = [&](float e) { return static_cast<int>(std::trunc((e - fit.m_leftEdgeE) * fit.m_xScale)) + 2000; };
        const int highE = screenX(view->m_xMax);
        const int lowE = screenX(view->m_xMin);
        EXPECT_EQ(std::min(highE, lowE), 2000) << reversed;
        // The box is 7500 units wide, from 2000 to 9500; one unit is allowed for the cut to a
        // whole number.
        EXPECT_NEAR(std::max(highE, lowE), 9500, 1) << reversed;
        // With the reversed axis the high potential is on the left, so its screen position is the
        // smaller one.
        EXPECT_EQ(highE < lowE, reversed == 1) << reversed;
        for (std::size_t i = 0; i < kPoints; ++i) {
            const int x = screenX(doc->m_xRaw[i]);
            EXPECT_GE(x, 2000) << i;
            EXPECT_LE(x, 9500) << i;
        }
    }
}

TEST_F(SinglePlot, RunningFitHidesTheMeasuredCurve)
{
    SetCv();
    const plat::Rgb red{255, 0, 0};
    // The paint before the flag is set proves that the curve is drawn in red with all its points,
    // so the 0 after it is due to the running fit.
    EXPECT_EQ(PointsInColour(Paint(), red), kPoints);
    doc->m_cvFit.m_fitRunning = 1;
    EXPECT_EQ(PointsInColour(Paint(), red), 0u);
}

TEST_F(SinglePlot, FittedCurveFollowsTheDataWithItsAnnotation)
{
    SetCv();
    // The fitted curve lies behind the data in the display arrays, here at 200 to 399, with the
    // same potentials and 0.9 times the current.
    for (std::size_t i = kPoints; i < 2 * kPoints; ++i) {
        doc->m_xDisp[i] = doc->m_xDisp[i - kPoints];
        doc->m_yDisp[i] = 0.9f * doc->m_yDisp[i - kPoints];
    }
    doc->m_fitState.counter = 3;
    doc->m_fitState.bestError = 0.0125;
    doc->m_cvFit.m_windowLowShown = 0.25f;
    doc->m_cvFit.m_windowHighShown = -0.1f;
    doc->m_cvFit.m_rightEdgeE = 0.5f;
    doc->m_cvFit.m_leftEdgeE = -0.5f;
    int marks = 0;
    g_viewHooks.drawFitWindowMarks = [&](CIzDoc&, plat::DrawContext&) { ++marks; };
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(g_pointDrawMode, 0);
    EXPECT_TRUE(HasText(dc, "FitError=0.0125"));
    EXPECT_TRUE(HasText(dc, "0.25V"));
    EXPECT_TRUE(HasText(dc, "-0.1V"));
}

TEST_F(SinglePlot, BothBlocksOfCvDataInTwoStylesWithALegend)
{
    SetCv();
    // The second block follows the first in the raw arrays, with the same potentials and half the
    // current.
    for (std::size_t i = 0; i < kPoints; ++i) {
        doc->m_xRaw[kPoints + i] = doc->m_xRaw[i];
        doc->m_yRaw[kPoints + i] = 0.5f * doc->m_yRaw[i];
    }
    doc->m_params.dualChannelData = 1;
    doc->m_params.plotData2 = 2;
    doc->m_paramText[0] = "CV";
    // The set-up must be complete before it is copied to the header and the display is prepared.
    // The display fields are written after that, so that the paint finds exactly these values.
    doc->CopyParamsToHeader();
    doc->PreparePlotData();
    doc->m_dataParams.plotData2 = 2;
    doc->m_dataParams.displayFrom = 0;
    // The range covers one block of 200 points, yet both blocks are drawn.
    doc->m_dataParams.displayTo = static_cast<std::int32_t>(kPoints);
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_EQ(PointsInColour(dc, {255, 0, 0}), kPoints + 2);  // the curve and its legend sample
    EXPECT_EQ(PointsInColour(dc, {0, 0, 255}), kPoints + 2);
    EXPECT_TRUE(HasText(dc, "Current 1"));
    EXPECT_TRUE(HasText(dc, "Current 2"));
}

TEST_F(SinglePlot, TafelLinesAreDrawnInvertingAndForgotten)
{
    std::vector<float> x(100);
    std::vector<float> y(100);
    for (std::size_t i = 0; i < 100; ++i) {
        x[i] = -0.5f + 0.01f * static_cast<float>(i);
        // A V with its lowest point of -6 at 0 V and sides of slope 4 and -4 per volt. The slopes
        // and intercepts stored below describe these same two lines.
        y[i] = -6.0f + std::fabs(x[i]) * 4.0f;
    }
    SetPresentData(3, x, y);
    doc->m_corrosionPlot = 1;
    doc->m_corrosionOptions = {10, 20, 80, 90, 50};
    doc->m_corrosionValues[11] = 4.0f;
    doc->m_corrosionValues[12] = -4.0f;
    doc->m_corrosionValues[18] = -6.0f;
    doc->m_corrosionValues[19] = -6.0f;
    const plat::RecordingDrawContext& dc = Paint();
    int inverted = 0;
    for (const plat::RecordedOp& op : dc.Ops()) {
        if (op.kind == plat::RecordedKind::Lines && dc.StateOf(op).rasterOp == plat::RasterOp::Not) {
            ++inverted;
        }
    }
    // One inverting line for each side of the V; drawing such a line a second time would remove it
    // again.
    EXPECT_EQ(inverted, 2);
    EXPECT_EQ(view->m_points[3], (plat::Point{0, 0}));
    EXPECT_EQ(view->m_points[4], (plat::Point{0, 0}));
}

TEST_F(SinglePlot, PaintResetsTheToolCounters)
{
    SetCv();
    // Values other than zero, so that the reset by the paint can be seen.
    view->m_pickCount = 2;
    view->m_circleClicks = 1;
    view->m_crossHairShown = 1;
    view->m_moveCount = 9;
    Paint();
    EXPECT_EQ(view->m_pickCount, 0);
    EXPECT_EQ(view->m_circleClicks, 0);
    EXPECT_EQ(view->m_crossHairShown, 0);
    EXPECT_EQ(view->m_moveCount, 0);
    EXPECT_EQ(g_plotWidth, kWidth);
    EXPECT_EQ(g_plotHeight, kHeight);
}

TEST_F(SinglePlot, ZoomKeepsTheViewsRanges)
{
    SetCv();
    doc->m_zoomed = 1;
    view->m_xMin = 0.0f;
    view->m_xMax = 0.2f;
    Paint();
    EXPECT_NEAR(view->m_xMin, 0.0f, 1e-6f);
    EXPECT_NEAR(view->m_xMax, 0.2f, 0.05f);
    // The data reaches down to -0.495 V, so the set-up gets the full range although the view keeps
    // 0 to 0.2 V.
    EXPECT_LT(doc->m_params.axisXMin, -0.4f);  // the computed range, not the zoom
}

}  // namespace
