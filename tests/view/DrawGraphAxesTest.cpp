/*
 * Draws the axes of a graph into a recording context and checks the widened ranges, tick counts,
 * label texts, title lines and recorded shapes. A test sets the graph's fields and the global
 * label notation first, calls DrawAxes, then reads the results back from the graph or the recorded
 * operations. Further tests call the step, scale and number format helpers directly. The last one
 * draws random ranges and checks rules that must hold for each, instead of fixed texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/TechniqueIds.h"
#include "platform/Parse.h"
#include "tests/view/GraphTestKit.h"
#include "view/GraphGlobals.h"

namespace {

using Texts = std::vector<std::string>;

TEST(DrawGraphAxes, PotentialFromZeroToOne)
{
    GraphCanvas canvas;
    canvas.graph.m_technique = TechId::CV;
    canvas.graph.m_xMin = 0.0f;
    canvas.graph.m_xMax = 1.0f;
    canvas.DrawAxes();
    // Zero is always written "0".
    EXPECT_EQ(canvas.XLabels(), (Texts{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}));
    // Five tick intervals of 0.02 make one labelled interval of 0.1, and ten of those give the 50
    // that m_xTickCount holds for the whole axis.
    EXPECT_EQ(canvas.graph.m_xTicksPerLabel, 5);
    EXPECT_EQ(canvas.graph.m_xTickCount, 50);
    EXPECT_EQ(canvas.graph.m_xMin, 0.0f);
    EXPECT_FLOAT_EQ(canvas.graph.m_xMax, 1.0f);
    EXPECT_EQ(canvas.graph.m_xTitleShown, "Potential / V");
    // The title stands 1000 logical units below the plot, clear of the labels at 200 below.
    EXPECT_EQ(canvas.TextsAtY(canvas.graph.m_plotBottom - 1000), Texts{"Potential / V"});
}

TEST(DrawGraphAxes, CurrentAcrossZeroCarriesAFactor)
{
    GraphCanvas canvas;
    canvas.DrawAxes();
    // The labels are the values divided by the factor in the title: 1e-6 A over 1e-7 reads 10.0.
    EXPECT_EQ(canvas.YLabels(), (Texts{"10.0", "8.0", "6.0", "4.0", "2.0", "0", "-2.0", "-4.0", "-6.0", "-8.0",
                                       "-10.0"}));
    EXPECT_EQ(canvas.graph.m_yTitleShown, "Current / 1e-7A");
    EXPECT_FLOAT_EQ(canvas.graph.m_yMin, -1e-6f);
    EXPECT_FLOAT_EQ(canvas.graph.m_yMax, 1e-6f);
}

TEST(DrawGraphAxes, CurrentInEngineeringNotation)
{
    // Must be set before the drawing. The scale then goes in steps of a thousand and is written as
    // a prefix, so 1e-6 A reads 1000 with nA in the title instead of 10.0 with 1e-7A.
    g_yLabelEngineering = 1;
    GraphCanvas canvas;
    canvas.DrawAxes();
    EXPECT_EQ(canvas.YLabels(),
              (Texts{"1000", "800", "600", "400", "200", "0", "-200", "-400", "-600", "-800", "-1000"}));
    EXPECT_EQ(canvas.graph.m_yTitleShown, "Current / nA");
    EXPECT_EQ(canvas.graph.m_unitPrefix, "n");
}

// A second drawing without a new title (another tab's repaint during a run) shows the same text.
TEST(DrawGraphAxes, DrawingAgainDoesNotCompleteTheTitleTwice)
{
    GraphCanvas canvas;
    canvas.DrawAxes();
    // Only the axis functions run again, with no new titles. If the first drawing had added the
    // unit to m_xTitle itself, the second would show "Potential / V / V".
    canvas.graph.DrawXAxis(canvas.dc);
    canvas.graph.DrawYAxis(canvas.dc);
    EXPECT_EQ(canvas.graph.m_xTitle, "Potential");
    EXPECT_EQ(canvas.graph.m_xTitleShown, "Potential / V");
    EXPECT_EQ(canvas.graph.m_yTitleShown, "Current / 1e-7A");
}

TEST(DrawGraphAxes, BlankTitleShowsNoUnitOrFactor)
{
    GraphCanvas canvas;
    // The user's title is switched on with its text left empty. The default range would otherwise
    // bring the factor 1e-7 and the unit A into the line.
    canvas.graph.m_userYTitle = 1;
    canvas.DrawAxes();
    EXPECT_EQ(canvas.graph.m_yTitleShown, "");
}

TEST(DrawGraphAxes, ZeroLabelIsPlainZero)
{
    GraphCanvas canvas;
    canvas.graph.m_xMin = -0.2f;
    canvas.graph.m_xMax = 0.6f;
    canvas.DrawAxes();
    // The other labels carry two decimals, but zero must not appear as "0.00".
    EXPECT_EQ(canvas.XLabels(), (Texts{"-0.20", "-0.10", "0", "0.10", "0.20", "0.30", "0.40", "0.50", "0.60"}));
}

TEST(DrawGraphAxes, ReversedAxesLabelFromTheOtherEnd)
{
    GraphCanvas canvas;
    canvas.graph.m_xReversed = 1;
    canvas.graph.m_yReversed = 1;
    canvas.DrawAxes();
    // The label lists follow the place on the axis and not the value, so reversing an axis changes
    // which label comes first.
    const Texts x = canvas.XLabels();
    ASSERT_FALSE(x.empty());
    EXPECT_EQ(x.front(), "1.0");
    EXPECT_EQ(x.back(), "0");
    const Texts y = canvas.YLabels();
    ASSERT_FALSE(y.empty());
    EXPECT_EQ(y.front(), "-10.0");
}

TEST(DrawGraphAxes, UserDivisionsSetTheLabelledIntervals)
{
    GraphCanvas canvas;
    canvas.graph.m_xMin = 0.0f;
    canvas.graph.m_xMax = 1.0f;
    canvas.graph.m_xDivisions = 4;
    canvas.graph.m_xShortTicks = 1;
    canvas.DrawAxes();
    // One short tick splits each labelled interval in two, so 4 divisions make 8 tick intervals
    // and 5 labels, both ends included.
    EXPECT_EQ(canvas.graph.m_xTickCount / canvas.graph.m_xTicksPerLabel, 4);
    EXPECT_EQ(canvas.graph.m_xTicksPerLabel, 2);
    EXPECT_EQ(canvas.XLabels().size(), 5u);
}

// Divisions and short ticks come from files: the largest values still give a bounded, whole axis.
TEST(DrawGraphAxes, HugeDivisionsAndShortTicksAreBounded)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    // Each value is tried alone and together with the other. The largest int plus one, or
    // multiplied by a tick count, does not fit an int, so the limits have to apply before such
    // arithmetic.
    const std::pair<int, int> cases[] = {{kMost, 0}, {kMost, 4}, {4, kMost}, {kMost, kMost}};
    for (const auto& [divisions, shortTicks] : cases) {
        SCOPED_TRACE(std::to_string(divisions) + " " + std::to_string(shortTicks));
        GraphCanvas canvas;
        canvas.graph.m_xMin = 0.0f;
        canvas.graph.m_xMax = 1.0f;
        canvas.graph.m_xDivisions = divisions;
        canvas.graph.m_xShortTicks = shortTicks;
        canvas.DrawAxes();
        EXPECT_GT(canvas.graph.m_xTickCount, 0);
        EXPECT_LE(canvas.graph.m_xTickCount, 20000);
        // A whole number of labelled intervals means that the axis ends on a labelled tick.
        EXPECT_EQ(canvas.graph.m_xTickCount % canvas.graph.m_xTicksPerLabel, 0);
        EXPECT_FALSE(canvas.XLabels().empty());
    }
}

TEST(DrawGraphAxes, LongXLabelsLeaveEverySecondOut)
{
    GraphCanvas canvas;
    canvas.graph.m_technique = TechId::CV;
    canvas.graph.m_xMin = 0.0f;
    canvas.graph.m_xMax = 1.2345e-5f;
    canvas.DrawAxes();
    // The labelled step is 0.000002, but texts this long would crowd the axis, so only every
    // second one is written, 0.000004 apart.
    EXPECT_EQ(canvas.XLabels(), (Texts{"0", "0.000004", "0.000008", "0.000012"}));
}

TEST(DrawGraphAxes, XLabelsNeverOverlapOnANarrowPlot)
{
    // The plot of a stopped run: a range of a few hundredths on a narrow window.
    for (const int width : {1000, 400, 250, 150}) {
        GraphCanvas canvas(width, 600);
        canvas.graph.m_technique = TechId::CV;
        canvas.graph.m_xReversed = 1;
        canvas.graph.m_xMin = -0.1f;
        canvas.graph.m_xMax = 0.1f;
        canvas.DrawAxes();
        std::vector<std::pair<int, int>> spans;  // left and right end of each label drawn
        for (const plat::RecordedOp& op : canvas.dc.Ops()) {
            // X labels are recognised by their height, 200 units below the plot; the title and the
            // Y labels lie elsewhere and are skipped.
            if (op.kind != plat::RecordedKind::Text ||
                canvas.dc.LogicalPoints(op)[0].y != canvas.graph.m_plotBottom - 200)
                continue;
            const int x = canvas.dc.LogicalPoints(op)[0].x;
            // A label is taken as centred on its point, so half its width lies on either side. The
            // absolute value keeps the left end left of the right one, whatever sign the extent
            // has.
            const int half = std::abs(canvas.dc.GetTextExtent(canvas.dc.Text(op)).cx) / 2;
            spans.emplace_back(x - half, x + half);
        }
        // With fewer than two labels the loop below would compare nothing and pass.
        ASSERT_GE(spans.size(), 2u) << width;
        // On the reversed axis the largest value is at the left, and its label must survive when
        // others are left out.
        EXPECT_EQ(canvas.XLabels().front(), "0.10") << width;
        // The labels were recorded from left to right, so comparing neighbours is enough. Labels
        // that merely touch fail too.
        for (std::size_t label = 1; label < spans.size(); ++label)
            EXPECT_LT(spans[label - 1].second, spans[label].first) << "label " << label << " at width " << width;
    }
}

TEST(DrawGraphAxes, HiddenAxesStillWidenTheRanges)
{
    GraphCanvas canvas;
    canvas.graph.m_showAxes = 0;
    canvas.graph.m_xMin = 0.013f;
    canvas.graph.m_xMax = 0.87f;
    canvas.DrawAxes();
    // The range is widened outwards to whole steps, here from 0.013 to 0.87 into 0 to 0.9, whether
    // or not the axes are drawn.
    EXPECT_FLOAT_EQ(canvas.graph.m_xMin, 0.0f);
    EXPECT_FLOAT_EQ(canvas.graph.m_xMax, 0.9f);
    EXPECT_TRUE(canvas.OpsOf(plat::RecordedKind::Text).empty());
}

TEST(DrawGraphAxes, SquareWaveGeneratorHasNoYAxis)
{
    GraphCanvas canvas;
    canvas.graph.m_technique = TechId::SWG;
    canvas.graph.m_yMin = 0.123f;
    canvas.graph.m_yMax = 0.456f;
    canvas.DrawAxes();
    // Compared exactly, since this technique's Y range must not be widened or rounded at all.
    EXPECT_EQ(canvas.graph.m_yMin, 0.123f);
    EXPECT_EQ(canvas.graph.m_yMax, 0.456f);
    EXPECT_TRUE(canvas.YLabels().empty());
    // The context is left ready for the caller's text.
    EXPECT_EQ(canvas.dc.State().backgroundMode, plat::BackgroundMode::Opaque);
    EXPECT_EQ(canvas.dc.State().font, *canvas.graph.m_textFont);
}

TEST(DrawGraphAxes, EmptyRangeIsOpenedInsteadOfFailing)
{
    GraphCanvas canvas;
    // A range without width has no step to derive. X is tested away from zero and Y at zero, where
    // widening by a share of the value would still give no width.
    canvas.graph.m_xMin = canvas.graph.m_xMax = 0.5f;
    canvas.graph.m_yMin = canvas.graph.m_yMax = 0.0f;
    canvas.DrawAxes();
    EXPECT_LE(canvas.graph.m_xMin, 0.5f);
    EXPECT_GE(canvas.graph.m_xMax, 0.5f);
    EXPECT_LT(canvas.graph.m_xMin, canvas.graph.m_xMax);
    EXPECT_LT(canvas.graph.m_yMin, canvas.graph.m_yMax);
}

TEST(DrawGraphAxes, FrameStartsBottomLeftAndGridDotsSitAtTickCrossings)
{
    GraphCanvas canvas;
    canvas.graph.m_xMin = 0.0f;
    canvas.graph.m_xMax = 1.0f;
    canvas.DrawAxes();
    const auto lines = canvas.OpsOf(plat::RecordedKind::Lines);
    ASSERT_FALSE(lines.empty());
    const auto frame = canvas.dc.LogicalPoints(*lines.front());
    // Five points are what four sides need when the line returns to its start.
    ASSERT_EQ(frame.size(), 5u);
    EXPECT_EQ(frame[0], (plat::Point{2000, 2000}));
    EXPECT_EQ(frame[1], (plat::Point{2000, 9500}));
    EXPECT_EQ(canvas.dc.StateOf(*lines.front()).pen.width, 100);
    // Nine inner labelled X positions x 39 inner Y ticks plus nine inner labelled Y positions x 49
    // inner X ticks.
    const auto dots = canvas.OpsOf(plat::RecordedKind::Pixel);
    // Ten labelled intervals leave nine inner positions on each axis; 50 X ticks leave 49 inner
    // ones and 40 Y ticks leave 39. The sum is 351 + 441 = 792, in which the 81 crossings of two
    // labelled positions count twice.
    EXPECT_EQ(dots.size(), 9u * 39u + 9u * 49u);
}

TEST(DrawGraphAxes, TickLadderAndHelpers)
{
    CDrawGraph graph;
    // The call returns a count and leaves the step in m_tickStep, so the two must be read
    // together. 9.9998 counts as 10, in steps of 1. The product need not equal the argument: 0.5
    // gives 10 and 0.1, 5000 gives 7 and 300.
    EXPECT_EQ(graph.ChooseTickStep(9.9998f), 10);
    EXPECT_EQ(graph.m_tickStep, 1.0f);
    EXPECT_EQ(graph.ChooseTickStep(3.2f), 8);  // equal to a bound falls to the next row
    EXPECT_EQ(graph.m_tickStep, 0.4f);
    EXPECT_EQ(graph.ChooseTickStep(0.5f), 10);
    EXPECT_EQ(graph.m_tickStep, 0.1f);
    EXPECT_EQ(graph.ChooseTickStep(5000.0f), 7);
    EXPECT_EQ(graph.m_tickStep, 300.0f);

    // The count is rounded up, but an excess as small as 0.00001 of a step adds no tick. Larger
    // counts go to coarser numbers, 20.5 to 30 and 1950 to 2000. The result stops at 2000, so it
    // does not cover a range of 5000 steps.
    EXPECT_EQ(CDrawGraph::TicksToCover(1.99992, 1.0), 2);
    EXPECT_EQ(CDrawGraph::TicksToCover(2.00001, 1.0), 2);
    EXPECT_EQ(CDrawGraph::TicksToCover(20.5, 1.0), 30);
    EXPECT_EQ(CDrawGraph::TicksToCover(1950.0, 1.0), 2000);
    EXPECT_EQ(CDrawGraph::TicksToCover(5000.0, 1.0), 2000);

    // The step is rounded up, here to the next hundredth, with a small tolerance: 0.2503 becomes
    // 0.26, while 0.2501 is close enough to stay at 0.25.
    EXPECT_DOUBLE_EQ(CDrawGraph::RoundStep(0.25), 0.25);
    EXPECT_NEAR(CDrawGraph::RoundStep(0.2503), 0.26, 1e-12);
    EXPECT_NEAR(CDrawGraph::RoundStep(0.2501), 0.25, 1e-12);

    // Values just under a decade are scaled like the decade itself, so 9.9998e-7 and 1e-6 share
    // the factor 1e-7 and read about 10. The second argument selects engineering scaling, where
    // the factor is 1e-9 and the value reads about 1000.
    EXPECT_DOUBLE_EQ(CDrawGraph::DecadeScale(9.9998e-7, 0), 1e-7);
    EXPECT_DOUBLE_EQ(CDrawGraph::DecadeScale(9.9998e-7, 1), 1e-9);
    EXPECT_DOUBLE_EQ(CDrawGraph::DecadeScale(1e-6, 0), 1e-7);

    // The end with the larger magnitude decides: 2.5e4 reads as 25 k, and the -1.0 has no say.
    graph.EngineeringPrefix(2.5e4, -1.0);
    EXPECT_EQ(graph.m_unitPrefix, "k");
    graph.EngineeringPrefix(3e-3, 0.0);
    EXPECT_EQ(graph.m_unitPrefix, "m");
    graph.EngineeringPrefix(0.0, 0.0);
    EXPECT_EQ(graph.m_unitPrefix, "m");
}

TEST(DrawGraphAxes, LabelFormats)
{
    EXPECT_EQ(CDrawGraph::FormatFixed(0.0, 2), "0");
    // A remainder of floating-point steps around zero must not appear as "-0.00".
    EXPECT_EQ(CDrawGraph::FormatFixed(-1e-17, 2), "0");
    EXPECT_EQ(CDrawGraph::FormatFixed(0.126, 2), "0.13");
    // Nine decimals are asked for and seven are written, which bounds the label's length.
    EXPECT_EQ(CDrawGraph::FormatFixed(1.5, 9), "1.5000000");
    // The exponent loses the padding zero that printf would write as 1e-06, but keeps its sign and
    // all three digits of 100.
    EXPECT_EQ(CDrawGraph::FormatExp(1e-6, 0), "1e-6");
    EXPECT_EQ(CDrawGraph::FormatExp(1e10, 0), "1e+10");
    EXPECT_EQ(CDrawGraph::FormatExp(1.0, 0), "1e+0");
    EXPECT_EQ(CDrawGraph::FormatExp(1e100, 0), "1e+100");
}

// Random ranges: labels lie on multiples of their step, the widened range holds the data, zero is
// a labelled tick when the range spans it, and the labelled intervals stay within their limit.
TEST(DrawGraphAxes, RandomRangesGiveWholeStepsThatCoverTheData)
{
    // The fixed seed repeats the same sequence in each run, so a trial number from a failure can
    // be found again.
    std::mt19937 random(42);
    std::uniform_real_distribution<double> exponent(-12.0, 6.0);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int trial = 0; trial < 3000; ++trial) {
        // Drawing the exponent evenly spreads the sizes over 18 decades; drawing the value itself
        // would leave hardly any small ranges.
        const double scale = std::pow(10.0, exponent(random));
        float low = static_cast<float>(unit(random) * scale);
        float high = static_cast<float>(unit(random) * scale);
        // Every third range is folded to one side of zero, so the branch without a zero crossing
        // gets enough cases.
        if (trial % 3 == 0) {
            low = std::fabs(low);
            high = std::fabs(high);
        }
        if (low > high) {
            std::swap(low, high);
        }
        // Leaves out ranges too narrow for their position: with an upper end of 1, the width must
        // exceed 0.00001. Float ends could not carry distinct labels there.
        if (!(high - low > std::fabs(high) * 1e-5f)) {
            continue;
        }
        g_yLabelEngineering = trial % 2;
        GraphCanvas canvas;
        canvas.graph.m_technique = TechId::CA;
        canvas.graph.m_yMin = low;
        canvas.graph.m_yMax = high;
        canvas.DrawAxes();
        SCOPED_TRACE(testing::Message() << "trial " << trial << " range " << low << " .. " << high);

        // The tick count forgives a tiny excess, so the widened range may miss the data's end by a
        // hair. The tolerance scales with the width of the data.
        const double eps = (static_cast<double>(high) - low) * 1e-5;
        EXPECT_LE(canvas.graph.m_yMin, low + 2 * eps);
        EXPECT_GE(canvas.graph.m_yMax, high - 2 * eps);

        const Texts labels = canvas.YLabels();
        ASSERT_GE(labels.size(), 2u);
        std::vector<double> values;
        for (const std::string& label : labels) {
            // A label that does not parse becomes NaN, which fails the comparisons below instead
            // of passing as a number.
            values.push_back(plat::ParseReal(label).value_or(std::nan("")));
        }
        // The first label is the topmost and largest, so the step is positive. It is in label
        // units, so any factor or prefix cancels out in the ratios below.
        const double step = values[0] - values[1];
        ASSERT_GT(step, 0.0);
        bool zeroLabelled = false;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double multiple = values[i] / step;
            // For labels 10.0 and 8.0 the step is 2 and the first ratio 5. A fraction here would
            // mean that labels do not sit on multiples of the step.
            EXPECT_NEAR(multiple, std::round(multiple), 1e-3) << labels[i];
            if (i > 0) {
                EXPECT_NEAR(values[i - 1] - values[i], step, step * 1e-3);
            }
            zeroLabelled = zeroLabelled || labels[i] == "0";
        }
        const std::size_t intervals = labels.size() - 1;
        // The float ends decide, not the labels: an axis widened to start at zero still belongs to
        // the other branch, with its tighter limit of 13.
        if (low < 0.0f && high > 0.0f) {
            EXPECT_TRUE(zeroLabelled);
            EXPECT_LE(intervals, 16u);
        } else {
            EXPECT_LE(intervals, 13u);
        }
    }
}

}  // namespace
