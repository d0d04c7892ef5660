// Baseline Fitting & Subtraction through its dialog: the fits against closed forms, the four
// result actions, the window checks and their messages, and the proposal of the windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "dataproc/DataProcGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/Format.h"
#include "res/DataProcTemplates.h"
#include "tests/app/DataProcTestSupport.h"

namespace dataproctest {
namespace {

// Drives the command through its dialog: Fit prepares the entries and the closing button, Run
// hands them over and starts the command. The tests then read the raw points through X and Y, the
// displayed ones through XDisp and YDisp, and the messages from the test interface.
class BaselineFitting : public DataProcCommand {
protected:
    // The dialog with these windows (From/To of the first ones, the rest off), order, algorithm
    // and the button that ends it.
    static HeadlessDialogScript Fit(std::vector<float> windows, int order, int algorithm, int endWith,
                                    int saveAction = 0)
    {
        // The dialog has five From/To pairs. Pairs not given become 0 and 0, which leaves that
        // window off.
        windows.resize(10, 0.0f);
        HeadlessDialogScript script;
        for (std::size_t k = 0; k < windows.size(); ++k) {
            script.SetText(kBaselineWindowIds[k], plat::Format("%g", windows[k]));
        }
        script.SetText(kIdcFitOrder, std::to_string(order));
        // Algorithm and action are offsets from the first button of their group, so the control
        // numbers in each group must be consecutive. With OK, action 0 leaves the raw data, 1
        // stores the difference and 2 stores the baseline.
        script.Click(kIdcOrthogonalLs + algorithm);
        script.Click(kIdcNoAction + saveAction);
        return script.Click(endWith);
    }

    void Run(HeadlessDialogScript script)
    {
        // The script has to be registered before the command starts, because the dialog opens and
        // closes inside that call.
        Dialogs().Script(kIddBaseCorr, std::move(script));
        doc->OnBaselineFitting();
    }

    // Trapezoid rule over the raw points: n points give n - 1 strips, and fewer than two points
    // give 0.
    double RawArea(int n, double step)
    {
        double area = 0.0;
        for (int i = 0; i + 1 < n; ++i) {
            area += 0.5 * (Y(i) + Y(i + 1)) * step;
        }
        return area;
    }
};

TEST_F(BaselineFitting, LineOfOrderOneIsExactAndItsDifferenceIsZero)
{
    // A fit of order one can match 2e + 1 completely, so what remains is only float rounding.
    SetLsv(200, -0.5f, 0.005f, 0.1f, [](double e) { return 2.0 * e + 1.0; });
    Run(Fit({}, 1, 0, kIdcViewDifference));
    for (int i = 0; i < 200; ++i) {
        ASSERT_NEAR(YDisp(i), 0.0f, 1e-5) << i;
    }
    EXPECT_FLOAT_EQ(Y(10), 2.0f * X(10) + 1.0f) << "View Difference leaves the raw data";
    EXPECT_EQ(doc->m_dataSaved, 1);

    // The same fit ended with OK and action 1 writes the difference into the raw data, and the
    // document then counts as unsaved.
    Run(Fit({}, 1, 0, plat::kIdOk, 1));
    for (int i = 0; i < 200; ++i) {
        ASSERT_NEAR(Y(i), 0.0f, 1e-5) << i;
    }
    EXPECT_EQ(doc->m_dataSaved, 0);
    EXPECT_EQ(doc->m_baselineOptions[1], 1);
    EXPECT_EQ(doc->m_titleText, "") << "no title is set";
}

TEST_F(BaselineFitting, GaussianAreaSurvivesTheCubicBackground)
{
    const double sigma = 0.03;
    const double height = 5.0;
    const auto background = [](double e) { return 1.0 + 0.5 * e - e * e + 2.0 * e * e * e; };
    SetLsv(1001, -0.5f, 0.001f, 0.1f, [&](double e) {
        return background(e) + height * std::exp(-(e - 0.05) * (e - 0.05) / (2.0 * sigma * sigma));
    });
    for (const int algorithm : {0, 1}) {
        // Filled again for each algorithm, because action 1 has overwritten Y with the difference
        // in the previous round.
        SetLsv(1001, -0.5f, 0.001f, 0.1f, [&](double e) {
            return background(e) + height * std::exp(-(e - 0.05) * (e - 0.05) / (2.0 * sigma * sigma));
        });
        // The window spans four sigma on each side, -0.07 to 0.17, where the peak has fallen to
        // about 0.03 % of its height. The fit therefore sees practically only the cubic, which
        // order 3 can match.
        Run(Fit({0.05f - 4 * 0.03f, 0.05f + 4 * 0.03f}, 3, algorithm, plat::kIdOk, 1));
        // Closed form of the Gaussian's area: 5 * 0.03 * 2.5066 is about 0.376.
        const double expected = height * sigma * std::sqrt(2.0 * std::numbers::pi);
        EXPECT_NEAR(RawArea(1001, 0.001), expected, 0.01 * expected) << "algorithm " << algorithm;
    }
}

TEST_F(BaselineFitting, BaselineActionReplacesTheData)
{
    SetLsv(100, 0.0f, 0.01f, 0.1f, [](double e) { return 3.0 + e; });
    // Only point 50, at X = 0.50, is lifted, and the window 0.495 .. 0.505 contains just that
    // point. The line through the others gives 3 + 0.5 = 3.5 there.
    Y(50) += 10.0f;
    Run(Fit({0.495f, 0.505f}, 1, 0, plat::kIdOk, 2));
    EXPECT_NEAR(Y(50), 3.5f, 1e-4);
    EXPECT_NEAR(YDisp(50), 3.5f, 1e-4);
}

TEST_F(BaselineFitting, ViewBaselineAppendsTheBaselineAndDoublesTheRange)
{
    SetLsv(100, 0.0f, 0.01f, 0.1f, [](double e) { return 3.0 + e; });
    // Action 1 is chosen as well, yet the view button decides: the raw data and the saved flag
    // stay as they are.
    Run(Fit({}, 1, 0, kIdcViewBaseline, 1));
    EXPECT_EQ(doc->m_dataParams.displayFrom, 0);
    // The end of the range is exclusive: indexes 0 to 99 hold the data and 100 to 199 the baseline
    // at the same X values.
    EXPECT_EQ(doc->m_dataParams.displayTo, 200);
    for (int i = 0; i < 100; ++i) {
        ASSERT_FLOAT_EQ(XDisp(100 + i), X(i));
        ASSERT_NEAR(YDisp(100 + i), Y(i), 1e-5);
    }
    EXPECT_EQ(doc->m_dataSaved, 1) << "the view buttons never touch the raw data";
    EXPECT_EQ(redraws, 1);
}

// The baseline is appended only where it fits the display arrays.
TEST_F(BaselineFitting, ViewBaselineOfDataFillingTheArraysShowsTheDataAlone)
{
    // Leaves room for ten more points, far fewer than the n a baseline would need.
    const auto n = static_cast<std::int32_t>(doc->m_yDisp.size()) - 10;
    SetLsv(n, 0.0f, 1e-6f, 0.1f, [](double e) { return e; });
    Run(Fit({}, 1, 0, plat::kIdOk, 0));
    EXPECT_EQ(doc->m_dataParams.displayTo, n);
    EXPECT_EQ(redraws, 1);
}

TEST_F(BaselineFitting, WindowsAreCheckedAgainstTheData)
{
    SetLsv(100, 0.0f, 0.01f, 0.1f, [](double e) { return e; });
    struct Case {
        std::vector<float> windows;
        const char* message;  // nullptr: accepted
    };
    // X runs from 0 to 0.99 in steps of 0.01, so a bound must lie strictly between -0.01 and 1.0.
    // In the last case the window covers 0 to 0.98 and leaves one point, too few for order 6.
    const Case cases[] = {
        {{-0.01f, 0.2f}, "Parameters beyond the limit."},  // From at the lowest X minus one interval
        {{-0.009f, 0.2f}, nullptr},
        {{0.5f, 1.0f}, "Parameters beyond the limit."},
        {{0.5f, 0.2f}, nullptr},                                    // taken as 0.2 .. 0.5
        {{0.0f, 0.0f, -0.005f, 0.985f}, "Not enough data points for baseline fitting."},
    };
    for (const Case& c : cases) {
        TestUi().Reset();
        if (c.message != nullptr) {
            // The answer must be waiting before Run, since the message box opens inside it.
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        Run(Fit(c.windows, 6, 0, plat::kIdOk, 2));
        if (c.message == nullptr) {
            EXPECT_TRUE(TestUi().Messages().empty());
            continue;
        }
        ASSERT_EQ(TestUi().Messages().size(), 1u) << c.message;
        EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
        EXPECT_EQ(TestUi().Messages()[0].text, c.message);
        EXPECT_EQ(TestUi().Beeps().size(), 1u);
    }
    // The last case was refused, and its entries are nevertheless stored in the document.
    EXPECT_FLOAT_EQ(doc->m_baselineCoeffs[0], 0.0f);
    EXPECT_FLOAT_EQ(doc->m_baselineCoeffs[3], 0.985f) << "the windows entered are kept";
}

TEST_F(BaselineFitting, AWindowExcludesThePointsStrictlyInsideIt)
{
    // The raised points 30 to 59 lie at 0.30 to 0.59, inside the window, so the fit sees only y =
    // e. At point 45 the difference is 100 - 0.45 = 99.55.
    SetLsv(100, 0.0f, 0.01f, 0.1f, [](double e) { return e; });
    for (int i = 30; i < 60; ++i) {
        Y(i) = 100.0f;
    }
    // From and To at 0.29 and 0.60: the points at exactly those values are fit points.
    Run(Fit({0.295f, 0.595f}, 1, 0, kIdcViewDifference));
    EXPECT_NEAR(YDisp(10), 0.0f, 1e-4);
    EXPECT_NEAR(YDisp(45), 100.0f - 0.45f, 1e-3);
}

TEST_F(BaselineFitting, EmptyDisplayIsSilentForTheJaModel)
{
    SetLsv(100, 0.0f, 0.01f, 0.1f, [](double e) { return e; });
    doc->m_params.pointCount = 0;
    // With this model number the command ends without a message when there are no points; with
    // model 0 the user is told.
    doc->m_modelNumber = ModelCatalog::kModelJa;
    Run(Fit({}, 1, 0, plat::kIdOk));
    EXPECT_TRUE(TestUi().Messages().empty());

    doc->m_modelNumber = 0;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Run(Fit({}, 1, 0, plat::kIdOk));
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "No data available.");
}

// ---- The proposal ----

TEST_F(BaselineFitting, ProposalPutsOneWindowAroundAPeakOnAFlatBackground)
{
    const double sigma = 0.02;
    SetLsv(1001, -0.5f, 0.001f, 0.1f,
           [sigma](double e) { return 1.0 + std::exp(-(e - 0.1) * (e - 0.1) / (2.0 * sigma * sigma)); });
    // Returns 1 when a window is proposed and 0 when the data offers none, as
    // NoProposalForShortFlatOrPeaklessData shows.
    ASSERT_EQ(doc->ProposeBaselineWindows(), 1);
    const auto& w = doc->m_baselineCoeffs;
    EXPECT_LT(w[0], 0.1f);
    EXPECT_GT(w[1], 0.1f);
    EXPECT_GT(w[0], -0.5f);
    EXPECT_LT(w[1], 0.5f);
    for (std::size_t k = 2; k < 10; ++k) {
        EXPECT_EQ(w[k], 0.0f) << k;
    }
    EXPECT_EQ(g_lastBaselineProposal, w);
}

// A cyclic sweep from 0.3 V down to -0.3 V and back, with a reduction peak at -0.03 V going down and
// an oxidation peak at 0.03 V coming back, on a small steady current: the window encloses the first
// segment's peak with its feet, where the fit then runs on flat current.
TEST_F(BaselineFitting, ProposalForACyclicSweepEnclosesTheFirstSegmentsPeak)
{
    ExperimentParams& p = doc->m_params;
    p.technique = TechId::CV;
    p.initE = 0.3f;
    p.highE = 0.3f;
    p.lowE = -0.3f;
    p.initPolarity = 0.0f;
    p.sampleIntervalUsed = 0.001f;
    p.scanRate = 0.1f;
    p.segments = 2.0f;
    p.segmentFrom = 1;
    p.segmentTo = 2;
    p.pointCount = 1200;
    // The divisor 0.0008 is twice sigma squared, so sigma is 0.02 and the 0.06 used in the checks
    // below is three sigma.
    const auto peak = [](double e, double at) { return 1e-6 * std::exp(-(e - at) * (e - at) / 0.0008); };
    for (std::int32_t i = 0; i < 1200; ++i) {
        const bool down = i < 600;
        // Points 0 to 599 go from 0.299 down to -0.300, and points 600 to 1199 from -0.299 up to
        // 0.300.
        X(i) = down ? 0.299f - 0.001f * static_cast<float>(i) : -0.299f + 0.001f * static_cast<float>(i - 600);
        Y(i) = static_cast<float>(down ? 1e-7 + peak(X(i), -0.03) : -1e-7 - peak(X(i), 0.03));
    }
    Stamp();
    ASSERT_EQ(doc->ProposeBaselineWindows(), 1);
    // Sorted first, because the checks do not depend on which end of the window is stored as From.
    const float from = std::min(doc->m_baselineCoeffs[0], doc->m_baselineCoeffs[1]);
    const float to = std::max(doc->m_baselineCoeffs[0], doc->m_baselineCoeffs[1]);
    EXPECT_LT(from, -0.03f - 0.06f) << "the window reaches past the peak's foot";
    EXPECT_GT(to, -0.03f + 0.06f);
    EXPECT_GT(from, -0.3f);
    EXPECT_LT(to, 0.3f);
}

TEST_F(BaselineFitting, ARepeatedProposalKeepsTheUsersWindows)
{
    SetLsv(1001, -0.5f, 0.001f, 0.1f, [](double e) { return 1.0 + std::exp(-(e * e) / 0.0008); });
    ASSERT_EQ(doc->ProposeBaselineWindows(), 1);
    const float proposedFrom = doc->m_baselineCoeffs[0];
    Run(Fit({-0.2f, 0.2f}, 2, 0, kIdcViewDifference));
    EXPECT_FLOAT_EQ(doc->m_baselineCoeffs[0], -0.2f);
    // The second proposal still reports a window, but the entries made in the dialog stay in
    // place.
    ASSERT_EQ(doc->ProposeBaselineWindows(), 1);
    EXPECT_FLOAT_EQ(doc->m_baselineCoeffs[0], -0.2f);
    // Shows that the first proposal was a different value; otherwise the check above would prove
    // nothing.
    EXPECT_NE(proposedFrom, -0.2f);
}

TEST_F(BaselineFitting, NoProposalForShortFlatOrPeaklessData)
{
    struct Case {
        std::int32_t n;
        // A plain function pointer suffices, since the lambdas in the table capture nothing.
        double (*y)(double);
        float step;
    };
    const Case cases[] = {
        {39, [](double e) { return std::exp(-e * e * 100.0); }, 0.01f},  // too short for the scans
        {200, [](double e) { return e; }, 0.01f},                         // no peak
        {200, [](double) { return 1.0; }, 0.0f},                          // X does not move
    };
    for (const Case& c : cases) {
        SetLsv(c.n, -1.0f, c.step, 0.1f, c.y);
        // A value no proposal has set, so that a refused proposal can be seen to leave the windows
        // untouched.
        doc->m_baselineCoeffs.fill(0.25f);
        EXPECT_EQ(doc->ProposeBaselineWindows(), 0) << c.n;
        EXPECT_EQ(doc->m_baselineCoeffs[0], 0.25f);
    }
}

}  // namespace
}  // namespace dataproctest
