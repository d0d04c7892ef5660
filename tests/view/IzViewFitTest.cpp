/*
 * Checks where fitted and baseline lines land in the view's integer plot coordinates, and which
 * texts and lines a paint produces for the analysis plots. The line tests set ranges, slope and
 * intercept on the view, call ClipFitLine or StoreBaselinePoint, and read the ends back from
 * m_points. The result tests set document flags and globals, repaint, and inspect the recorded
 * drawing operations. The box runs from 2000 to 9500 on both axes, so a fraction f of a range
 * lands at 2000 + 7500 * f.
 */
#include <limits>
#include <span>

#include "plot/PlotGlobals.h"
#include "tests/view/IzViewTestKit.h"

namespace {

class FitLines : public ViewTest {
protected:
    FitLines()
    {
        doc->m_params.technique = 4;  // axes left to right, bottom to top
        doc->m_dataParams.technique = 4;
        view->m_xMin = 0.0f;
        view->m_xMax = 1.0f;
        view->m_yMin = 0.0f;
        view->m_yMax = 1.0f;
    }
};

TEST_F(FitLines, LineInsideTheRangesRunsFromEdgeToEdge)
{
    // At X = 0 the line stands at 0.25, which maps to 2000 + 0.25 * 7500 = 3875; at X = 1 it
    // stands at 0.75, which maps to 7625.
    view->m_fitSlope = 0.5f;
    view->m_fitIntercept = 0.25f;
    // m_pickCount chooses the slots written: 1 fills m_points[3] and [4], 2 fills [5] and [6]. The
    // call then counts the line it stored.
    view->m_pickCount = 1;
    view->ClipFitLine(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(view->m_points[3], (plat::Point{2000, 3875}));
    EXPECT_EQ(view->m_points[4], (plat::Point{9500, 7625}));
    EXPECT_EQ(view->m_pickCount, 2);
}

TEST_F(FitLines, LineLeavingTheRangeIsCutAtTheTop)
{
    // The line reaches the top of the Y range at X = 0.5, so its upper end is cut at 2000 + 0.5 *
    // 7500 = 5750 across and 9500 up.
    view->m_fitSlope = 2.0f;
    view->m_fitIntercept = 0.0f;
    view->m_pickCount = 1;
    view->ClipFitLine(1.0f, 0.0f, 0.5f);
    EXPECT_EQ(view->m_points[3], (plat::Point{2000, 2000}));
    EXPECT_EQ(view->m_points[4], (plat::Point{5750, 9500}));
}

TEST_F(FitLines, FlatLineOutsideTheRangeLiesOnTheEdge)
{
    view->m_fitSlope = 0.0f;
    view->m_fitIntercept = 5.0f;
    view->m_pickCount = 2;
    view->ClipFitLine(0.0f, 0.5f, 1.0f);
    EXPECT_EQ(view->m_points[5].y, 9500);
    EXPECT_EQ(view->m_points[6].y, 9500);
}

TEST_F(FitLines, FlatLineBelowTheRangeLiesOnTheBottomEdge)
{
    // Both ends cross the bottom at infinity: the offsets saturate and the points stay on the box.
    view->m_fitSlope = 0.0f;
    view->m_fitIntercept = -5.0f;
    view->m_pickCount = 1;
    view->ClipFitLine(0.0f, 0.5f, 1.0f);
    EXPECT_EQ(view->m_points[3], (plat::Point{9500, 2000}));
    EXPECT_EQ(view->m_points[4], (plat::Point{9500, 2000}));
    // Negative zero equals zero in a comparison but flips the sign of the infinite crossing, so
    // the end saturates at the left edge (2000) instead of the right one (9500).
    view->m_fitSlope = -0.0f;
    view->m_pickCount = 1;
    view->ClipFitLine(0.0f, 0.5f, 1.0f);
    EXPECT_EQ(view->m_points[3], (plat::Point{2000, 2000}));
}

TEST_F(FitLines, BaselinePointsFarOutsideTheBoxAreUnset)
{
    // The last argument picks the end: 0 goes to m_points[5], 1 to m_points[6]. Values this large
    // do not fit an int once scaled, so they must be rejected before the conversion.
    view->StoreBaselinePoint(1e30f, 0.5f, 0);
    view->StoreBaselinePoint(0.5f, -std::numeric_limits<float>::infinity(), 1);
    EXPECT_EQ(view->m_points[5], (plat::Point{0, 0}));
    EXPECT_EQ(view->m_points[6], (plat::Point{0, 0}));
}

TEST_F(FitLines, BaselinePointsOutsideTheBoxAreUnset)
{
    view->StoreBaselinePoint(0.5f, 0.5f, 0);
    view->StoreBaselinePoint(1.0f, 1.0f, 1);
    EXPECT_EQ(view->m_points[5], (plat::Point{5750, 5750}));
    EXPECT_EQ(view->m_points[6], (plat::Point{9500, 9500}));
    // The edge itself (1.0) still counts as inside. 1.1 would map to 10250, so the point stored
    // before is overwritten with {0, 0}, the mark for unset.
    view->StoreBaselinePoint(1.1f, 0.5f, 1);
    EXPECT_EQ(view->m_points[6], (plat::Point{0, 0}));
    EXPECT_EQ(view->m_pickCount, 0);
}

class AnalysisResults : public ViewTest {
protected:
    AnalysisResults()
    {
        // The points lie exactly on y = 2x + 1, so slope, intercept and correlation are known
        // beforehand.
        SetPresentData(4, {1.0f, 2.0f, 3.0f, 4.0f}, {3.0f, 5.0f, 7.0f, 9.0f});
        doc->m_analysisPlot = 1;
        doc->m_xyPlot = 1;
    }

    // Paints afresh on each call, so a flag or global changed between two calls shows up. Result
    // lines are told from other text by their position: X exactly 8000 and Y above 1900.
    std::vector<std::string> ResultTexts()
    {
        const plat::RecordingDrawContext& dc = Paint();
        std::vector<std::string> texts;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind == plat::RecordedKind::Text && dc.LogicalPoints(op)[0].x == 8000 && dc.LogicalPoints(op)[0].y > 1900) {
                texts.push_back(dc.Text(op));
            }
        }
        return texts;
    }
};

TEST_F(AnalysisResults, CalibrationWithoutConcentrationShowsTheLineOnly)
{
    doc->m_calibPlot = 1;
    EXPECT_EQ(ResultTexts(), (std::vector<std::string>{"Slp = 2", "Int = 1", "Cor = 1.00000"}));
    g_analysisUnknownConc = 0.25f;
    EXPECT_EQ(ResultTexts().back(), "Conc. = 0.25");
}

TEST_F(AnalysisResults, StandardAdditionAlwaysShowsItsConcentrationAndNoIntercept)
{
    doc->m_stdAddPlot = 1;
    // These differ from the slope 2 of the points, which proves that the texts come from the
    // globals and not from a new fit.
    g_stdAddSlope = 3.0f;
    g_stdAddIntercept = 1.0f;
    g_stdAddCorrelation = 0.99f;
    EXPECT_EQ(ResultTexts(), (std::vector<std::string>{"Slp = 3", "Cor = 0.99000", "Conc. = 0"}));
}

TEST_F(AnalysisResults, SpecialPlotGivesResistanceAndZeroCrossing)
{
    doc->m_analysisPlot = 0;
    doc->m_xyPlot = 0;
    doc->m_specialPlot = 1;
    for (std::size_t i = 0; i < 4; ++i) {
        doc->m_yDisp[i] = -3.0f + 2.0f * static_cast<float>(i);  // crosses zero between 2 and 3
    }
    const std::vector<std::string> texts = ResultTexts();
    // The values are -3, -1, 1, 3 at X = 1 to 4. The resistance is the inverse of the slope, 1 /
    // 2. The potential is the X of a data point, 2, not the interpolated 2.5.
    EXPECT_EQ(texts, (std::vector<std::string>{"E (V, i=0) = 2.000 ", "Polar. R = 0.5 ohm", "Cor = 1.00000"}));

    for (std::size_t i = 0; i < 4; ++i) {
        doc->m_yDisp[i] = 1.0f;  // flat and never crossing
    }
    // A zero slope has no inverse, so 1e+20 stands in for it, and without a zero crossing the
    // potential line is left out.
    EXPECT_EQ(ResultTexts(), (std::vector<std::string>{"Polar. R = 1e+20 ohm", "Cor = 0.00000"}));
}

// The fitted line is the plot's own: drawn in black over the curve and the grid, where an
// inverting line took the curve's inverse colour (cyan over red) and broke up over the grid's dots.
TEST_F(AnalysisResults, FittedLineIsDrawnInBlackNotInverting)
{
    const struct {
        const char* plot;
        std::int32_t CIzDoc::*flag;
    } kPlots[] = {
        {"calibration", &CIzDoc::m_calibPlot},
        {"standard addition", &CIzDoc::m_stdAddPlot},
        {"polarization resistance", &CIzDoc::m_specialPlot},
    };
    for (const auto& plot : kPlots) {
        doc->m_calibPlot = doc->m_stdAddPlot = doc->m_specialPlot = 0;
        doc.get()->*plot.flag = 1;
        // The standard addition line is drawn from these globals; they repeat the slope and
        // intercept of the points.
        g_stdAddSlope = 2.0f;
        g_stdAddIntercept = 1.0f;
        const plat::RecordingDrawContext& dc = Paint();
        int fitLines = 0;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind != plat::RecordedKind::Lines)
                continue;
            EXPECT_EQ(dc.StateOf(op).rasterOp, plat::RasterOp::Copy) << plot.plot;
            const std::span<const plat::Point> points = dc.LogicalPoints(op);
            // The fitted line is recognised by its ends, which the paint leaves in slots 3 and 4
            // and draws from 4 to 3.
            if (points.size() == 2 && points[0] == view->m_points[4] && points[1] == view->m_points[3]) {
                ++fitLines;
                EXPECT_EQ(dc.StateOf(op).pen, (plat::Pen{plat::PenStyle::Solid, 1, {0, 0, 0}})) << plot.plot;
            }
        }
        EXPECT_EQ(fitLines, 1) << plot.plot;
    }
}

}  // namespace
