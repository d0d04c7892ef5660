// The calibration line and the standard addition as the dialogs compute them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dataproc/Calib.h"
#include "dataproc/Stdadd.h"
#include "platform/Format.h"
#include "res/AnalysisTemplates.h"
#include "tests/dataproc/AnalysisTestKit.h"

namespace {

using namespace analysistest;
using Pairs = std::vector<std::pair<float, float>>;

// Row i goes to the control numbers base + i, which relies on consecutive numbers for the rows.
// Values pass through text as in real use, and %g keeps six significant digits.
template <class D>
void Enter(D& dialog, const Pairs& rows, float unknownPeak)
{
    dialog.Initialise();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        dialog.SetText(kIdcEntryConc + static_cast<int>(i), plat::Format("%g", static_cast<double>(rows[i].first)));
        dialog.SetText(kIdcEntryPeak + static_cast<int>(i), plat::Format("%g", static_cast<double>(rows[i].second)));
    }
    dialog.SetText(kIdcUnknownPeak, plat::Format("%g", static_cast<double>(unknownPeak)));
}

TEST(CalibrationCurve, ThreeStandardsOnALineGiveTheUnknown)
{
    CCalib dialog;
    // The points lie on y = 2x, so a peak of 5 belongs to the concentration 2.5.
    Enter(dialog, {{1, 2}, {2, 4}, {3, 6}}, 5);
    EXPECT_EQ(WithBoxes(0, [&] { dialog.OnCalculate(); }).count, 0u);
    EXPECT_FLOAT_EQ(dialog.m_slope, 2.0f);
    EXPECT_NEAR(dialog.m_intercept, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(dialog.m_correlation, 1.0f);
    EXPECT_FLOAT_EQ(dialog.m_unknownConc, 2.5f);
    EXPECT_EQ(dialog.Text(kIdcUnknownConc), "2.5");
    EXPECT_EQ(dialog.Text(kIdcSlope), "2");
}

TEST(CalibrationCurve, CountRules)
{
    struct Case {
        const char* name;
        Pairs rows;
        int count;
    };
    // A row of two zeros ends the table except in first place, where it counts as a point. In the
    // gap case the fourth row is therefore ignored and two remain.
    const Case cases[] = {
        {"a gap ends the table", {{1, 2}, {2, 4}, {0, 0}, {4, 8}}, 2},
        {"an empty first standard counts", {{0, 0}, {2, 4}, {3, 6}}, 3},
        {"six standards", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}, 6},
    };
    for (const Case& c : cases) {
        CCalib dialog;
        Enter(dialog, c.rows, 1);
        const Shown shown = WithBoxes(c.count < 3 ? 1 : 0, [&] { dialog.OnCalculate(); });
        EXPECT_EQ(dialog.m_entryCount, c.count) << c.name;
        if (c.count < 3) {
            EXPECT_EQ(shown.lastText, "At least 3 data points for calibration curve.") << c.name;
            EXPECT_EQ(shown.lastCaption, "Calibration Curve Error");
            // Plotting runs into the same rule; the dialog must stay open so that the user can add
            // points.
            WithBoxes(1, [&] { dialog.OnPlot(); });
            EXPECT_FALSE(dialog.IsEnded()) << c.name;
        }
    }
}

TEST(CalibrationCurve, StandardsOfOneConcentrationAreRefused)
{
    CCalib dialog;
    // The denominator of the slope, n * sum(x^2) - sum(x)^2, is 3 * 12 - 36 = 0, so no line can be
    // fitted and the slope stays 0.
    Enter(dialog, {{2, 1}, {2, 4}, {2, 6}}, 5);
    const Shown shown = WithBoxes(1, [&] { dialog.OnCalculate(); });
    EXPECT_EQ(shown.lastText, "Plot will not work if all the X points are equal.");
    EXPECT_EQ(shown.lastCaption, "Calibration Curve Error");
    EXPECT_EQ(dialog.m_slope, 0.0f);
    EXPECT_EQ(dialog.Text(kIdcSlope), "0");
    EXPECT_FALSE(dialog.IsEnded());
}

TEST(CalibrationCurve, AnEmptyFirstStandardTakesPartAsTheOrigin)
{
    CCalib dialog;
    Enter(dialog, {{0, 0}, {2, 5}, {3, 6}}, 0);
    // The sums are n = 3, x 5, y 11, xy 28 and x^2 13, so the slope is (84 - 55) / (39 - 25) =
    // 29/14, the same as 87/42.
    dialog.OnCalculate();
    // Through (0, 0), (2, 5), (3, 6): slope 87/42.
    EXPECT_NEAR(dialog.m_slope, 87.0f / 42.0f, 1e-5f);
    EXPECT_EQ(dialog.m_unknownConc, 0.0f);  // no unknown peak
}

TEST(CalibrationCurve, ANegativeSlopeGivesNoConcentration)
{
    CCalib dialog;
    // The line is y = 8 - 2x, on which a peak of 3 would mean 2.5. A falling line still gives 0,
    // and without a message.
    Enter(dialog, {{1, 6}, {2, 4}, {3, 2}}, 3);
    EXPECT_EQ(WithBoxes(0, [&] { dialog.OnCalculate(); }).count, 0u);
    EXPECT_LT(dialog.m_slope, 0.0f);
    EXPECT_EQ(dialog.m_unknownConc, 0.0f);
}

TEST(CalibrationCurve, HeaderAndNoteHoldAtMost255Characters)
{
    CCalib dialog;
    Enter(dialog, {{1, 2}, {2, 4}, {3, 6}}, 5);
    // One character over the limit is enough to stop the plot, although the points themselves are
    // valid.
    dialog.SetText(kIdcNote, std::string(256, 'x'));
    const Shown shown = WithBoxes(1, [&] { dialog.OnPlot(); });
    EXPECT_EQ(shown.lastText, "Enter no more than 255 characters.");
    EXPECT_FALSE(dialog.IsEnded());
}

TEST(StandardAddition, OneAdditionGivesTheTwoPointSlope)
{
    CStdadd dialog;
    // The sample itself is the point (0, 2). With (1, 3) the slope is 1, and the concentration is
    // the sample's peak divided by it, 2 / 1 = 2.
    Enter(dialog, {{1.0f, 3.0f}}, 2.0f);
    EXPECT_EQ(WithBoxes(0, [&] { dialog.OnCalculate(); }).count, 0u);
    EXPECT_FLOAT_EQ(dialog.m_slope, 1.0f);
    EXPECT_FLOAT_EQ(dialog.m_correlation, 1.0f);
    EXPECT_FLOAT_EQ(dialog.m_unknownConc, 2.0f);
}

TEST(StandardAddition, SeveralAdditionsAreFittedWithTheSampleWeighted)
{
    CStdadd dialog;
    // Together with the sample at (0, 2) the points lie exactly on y = x + 2, so slope 1 and
    // concentration 2 follow whatever weight the sample has.
    Enter(dialog, {{1, 3}, {2, 4}, {3, 5}}, 2);
    dialog.OnCalculate();
    EXPECT_NEAR(dialog.m_slope, 1.0f, 1e-5f);
    EXPECT_NEAR(dialog.m_unknownConc, 2.0f, 1e-5f);
    EXPECT_NEAR(dialog.m_correlation, 1.0f, 1e-5f);
}

TEST(StandardAddition, AGapEndsTheAdditions)
{
    CStdadd dialog;
    Enter(dialog, {{1, 3}, {0, 0}, {3, 9}}, 2);
    dialog.OnCalculate();
    // The count includes the sample, unlike the calibration count: sample plus first row makes 2.
    // Had the third row been used, the slope would differ from 1.
    EXPECT_EQ(dialog.m_entryCount, 2);
    EXPECT_FLOAT_EQ(dialog.m_slope, 1.0f);
}

TEST(StandardAddition, Messages)
{
    struct Case {
        Pairs rows;
        float sample;
        const char* text;
    };
    // Without rows just the sample remains, one point too few. The row (1, 1) lies below the
    // sample and gives slope -1. The row (0, 3) counts as a point but shares the sample's
    // concentration, so it ends in the slope message too.
    const Case cases[] = {
        {{{1, 3}}, 0.0f, "Unknown peak height can not be zero."},
        {{}, 2.0f, "At least 2 data points for standard addition."},
        {{{1, 1}}, 2.0f, "Slope should be greater than zero."},
        {{{0, 3}}, 2.0f, "Slope should be greater than zero."},
    };
    for (const Case& c : cases) {
        CStdadd dialog;
        Enter(dialog, c.rows, c.sample);
        const Shown shown = WithBoxes(1, [&] { dialog.OnPlot(); });
        EXPECT_EQ(shown.lastText, c.text);
        EXPECT_EQ(shown.lastCaption, "Standard Addition Error");
        EXPECT_FALSE(dialog.IsEnded());
    }
}

}  // namespace
