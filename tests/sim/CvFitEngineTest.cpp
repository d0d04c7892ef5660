/*
 * A one-electron couple with known constants is simulated, its current is handed to a fit engine
 * as measured data, and the search has to find the constants again. The full path runs from the
 * simulation through copying its curve and window into the fit engine, preparing and choosing
 * starting values, to building the simplex and running it. Preparation has to come before the
 * guesses, and the starting values have to be in place before the simplex is built around them.
 * The other tests stop part of the way along this path or set a few fields by hand to check one
 * calculation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/RecordingDrawContext.h"
#include "sim/CvFitEngine.h"
#include "tests/sim/CvSimTestKit.h"

namespace {

// The one-electron couple A + e = B sampled from 0.45 V down to -0.35 V and back.
struct CoupleValues {
    double k0 = 0.005;
    double e0 = 0.05;
    double alpha = 0.5;
    double capacitance = 10.0;  // microfarad
};

std::unique_ptr<CCvSimEngine> SimulatedCouple(const CoupleValues& values)
{
    // The tables are one-based: index 1 is the first reaction or species.
    auto sim = cvsim::MakeEngine(u"AB", {u"A+e=B"});
    sim->m_k0[1] = values.k0;
    sim->m_e0[1] = values.e0;
    sim->m_alpha[1] = values.alpha;
    sim->m_capacitance = values.capacitance;
    // Init E equals High E, so the sweep starts at the top and goes down first: 0.8 V in 5 mV
    // steps is 160 points each way.
    sim->m_initE = 0.45f;
    sim->m_highE = 0.45f;
    sim->m_lowE = -0.35f;
    // 5 mV steps keep the search's hundreds of simulations to about a second.
    sim->m_sampleInterval = 0.005f;
    cvsim::RunOn(*sim);
    return sim;
}

// A fit engine holding the measured curve of `sim` and the mechanism, the set-up values `setup`.
std::unique_ptr<CCvFitEngine> FitEngineFor(const CCvSimEngine& sim, const CoupleValues& setup)
{
    auto fit = std::make_unique<CCvFitEngine>();
    fit->m_system = 0;
    fit->m_speciesCount = 2;
    fit->m_speciesLetters[1] = u'A';
    fit->m_speciesLetters[2] = u'B';
    fit->m_reactionCount = 1;
    const std::u16string line = u"A+e=B";
    std::copy(line.begin(), line.end(), fit->m_lineSlots.begin());
    fit->m_diff[1] = fit->m_diff[2] = cvsim::kD;
    fit->m_tempC = 25.0;
    fit->m_initE = sim.m_initE;
    fit->m_highE = sim.m_highE;
    fit->m_lowE = sim.m_lowE;
    // The window starts as the whole range. Prepare leaves it so when the set-up values already
    // fit, and otherwise narrows it around the peaks.
    fit->m_windowLow = sim.m_lowE;
    fit->m_windowHigh = sim.m_highE;
    fit->m_initPolarity = 0.0f;
    fit->m_segments = 2.0f;
    fit->m_sweepSegments = 2.0f;
    fit->m_scanRate = sim.m_scanRate;
    // The step the simulation really used, not the interval it was asked for: planning the sweep
    // may enlarge the step, and the fit's potential axis has to match the spacing of the copied
    // points.
    fit->m_sampleInterval = sim.m_stepE;
    fit->m_dimensionless = 0;
    fit->m_pointCount = sim.m_pointCount;
    // The two extreme indexes are read before they are first assigned, so the loop relies on a new
    // engine holding valid starting indexes. The strict comparisons keep the first of several
    // equal extremes.
    for (int i = 0; i < sim.m_pointCount; ++i) {
        fit->m_expCurrent[static_cast<std::size_t>(i)] = sim.m_y[static_cast<std::size_t>(i)];
        if (sim.m_y[static_cast<std::size_t>(i)] > sim.m_y[static_cast<std::size_t>(fit->m_maxIndex)]) {
            fit->m_maxIndex = i;
        }
        if (sim.m_y[static_cast<std::size_t>(i)] < sim.m_y[static_cast<std::size_t>(fit->m_minIndex)]) {
            fit->m_minIndex = i;
        }
    }
    // These are the set-up values that Prepare tests against the data. The starting values of the
    // search are separate fields, filled in StartFit, and a test may give the two different
    // values.
    fit->m_simK0[1] = static_cast<float>(setup.k0);
    fit->m_simE0[1] = static_cast<float>(setup.e0);
    fit->m_simAlpha[1] = static_cast<float>(setup.alpha);
    fit->m_simCapacitance = static_cast<float>(setup.capacitance);
    return fit;
}

// The command's steps up to the search: preparation, guesses, dialog values from the set-up.
void StartFit(CCvFitEngine& fit, const CoupleValues& start, double target)
{
    // ASSERT_TRUE returns from the enclosing function without a value, which is why this helper is
    // void.
    ASSERT_TRUE(fit.Prepare());
    fit.StartSimplex(0);
    fit.m_stride = 1;
    fit.m_currentError = fit.m_bestError = fit.FitError(fit.m_best, true);
    fit.m_targetError = target;
    // These replace the guesses of StartSimplex(0), so they have to follow it, and
    // BuildFreeParameters has to follow them because it gathers them into m_x.
    fit.m_fitK0[1] = static_cast<float>(start.k0);
    fit.m_fitE0[1] = static_cast<float>(start.e0);
    fit.m_fitAlpha[1] = static_cast<float>(start.alpha);
    fit.m_fitCapacitance = static_cast<float>(start.capacitance);
    fit.BuildFreeParameters();
    // The errors are taken again because the parameter vector has changed since the first
    // evaluation; the best vector and its error have to belong together.
    fit.m_currentError = fit.FitError(fit.m_x, true);
    fit.m_best = fit.m_x;
    fit.m_bestError = fit.FitError(fit.m_best, true);
    // Order of the free parameters for one reaction: 1 is ko, 2 is Eo, 3 is alpha, and 4 is the
    // capacitance.
    fit.m_guessK0[1] = static_cast<float>(fit.m_x[1]);
    fit.m_guessE0[1] = static_cast<float>(fit.m_x[2]);
    fit.m_fitAlpha[1] = static_cast<float>(fit.m_x[3]);
}

plat::RecordingDrawContext FitContext()
{
    return plat::RecordingDrawContext(plat::DeviceCaps{640, 480});
}

}  // namespace

TEST(CvFitEngineTest, FitRecoversTheSimulatedCouple)
{
    const CoupleValues truth;
    const auto sim = SimulatedCouple(truth);
    // The search starts well away from the truth: ko four times too large, Eo 50 mV too low, alpha
    // 0.1 too low and half the capacitance.
    const CoupleValues moved{0.02, 0.0, 0.4, 5.0};
    auto fit = FitEngineFor(*sim, moved);
    StartFit(*fit, moved, 3e-4);
    EXPECT_EQ(fit->m_startFits, 0);
    EXPECT_EQ(fit->m_freeCount, 4);
    EXPECT_EQ(fit->m_freeMap[4], 4);  // the capacitance is the last free parameter
    auto dc = FitContext();
    fit->StartSimplex(1);
    const double error = fit->RunSimplex(dc);
    // Looser than the target of 3e-4, so a search that stops just short of its target still passes
    // if the parameters below are right.
    EXPECT_LT(error, 1e-3);
    EXPECT_NEAR(fit->m_best[2], truth.e0, 0.002);
    EXPECT_NEAR(fit->m_best[1], truth.k0, 0.1 * truth.k0);
    EXPECT_NEAR(fit->m_best[3], truth.alpha, 0.03);
    EXPECT_NEAR(fit->m_best[4], truth.capacitance, 0.1 * truth.capacitance);
    // Parameters can compensate one another, so the fitted curve itself is compared too, point by
    // point, to 2 % of the current divisor.
    for (int i = 0; i < fit->m_pointCount; ++i) {
        ASSERT_NEAR(fit->m_simCurrent[static_cast<std::size_t>(i)], sim->m_y[static_cast<std::size_t>(i)],
                    0.02 * fit->m_expDivisor)
            << i;
    }
}

TEST(CvFitEngineTest, DataOfTheSetUpValuesNeedNoSearch)
{
    const CoupleValues truth;
    const auto sim = SimulatedCouple(truth);
    auto fit = FitEngineFor(*sim, truth);
    // The set-up values are the ones that made the data, so Prepare finds that they fit and keeps
    // the whole range as the window.
    ASSERT_TRUE(fit->Prepare());
    EXPECT_EQ(fit->m_startFits, 1);
    EXPECT_EQ(fit->m_windowLow, fit->m_lowE);
    EXPECT_EQ(fit->m_windowHigh, fit->m_highE);
}

TEST(CvFitEngineTest, DefaultWindowLiesAroundThePeaksInsideTheRange)
{
    const auto sim = SimulatedCouple({});
    auto fit = FitEngineFor(*sim, {0.02, 0.0, 0.4, 5.0});
    ASSERT_TRUE(fit->Prepare());
    const double dE = fit->m_sampleInterval;
    const double eMax = fit->m_potentialAxis[static_cast<std::size_t>(fit->m_maxIndex)];
    const double eMin = fit->m_potentialAxis[static_cast<std::size_t>(fit->m_minIndex)];
    // Twenty steps of 5 mV put each end 0.1 V outside the outer peak. The peaks lie near 0.05 V,
    // so the range from -0.35 V to 0.45 V does not limit the window here.
    EXPECT_NEAR(fit->m_windowLow, std::min(eMax, eMin) - 20 * dE, 1e-5);
    EXPECT_NEAR(fit->m_windowHigh, std::max(eMax, eMin) + 20 * dE, 1e-5);
    EXPECT_EQ(fit->m_negateCurrent, 0);
    // One reaction: the separation of the extreme points gives ko and Eo guesses.
    fit->StartSimplex(0);
    EXPECT_NEAR(fit->m_guessE0[1], 0.05, 0.01);
    EXPECT_GT(fit->m_estimate[1], 0.0f);
}

TEST(CvFitEngineTest, CapacitanceEstimateKeepsTwoDigits)
{
    // Digits are cut, not rounded: 23.7 gives 23 where rounding would give 24, and 1234 keeps its
    // 12 and becomes 1200.
    EXPECT_DOUBLE_EQ(CCvFitEngine::TruncateToTwoDigits(23.7), 23.0);
    EXPECT_NEAR(CCvFitEngine::TruncateToTwoDigits(0.5), 0.5, 1e-12);
    EXPECT_NEAR(CCvFitEngine::TruncateToTwoDigits(1234.0), 1200.0, 1e-9);
}

TEST(CvFitEngineTest, NoJumpAtTheTurnsEstimatesOneMicrofarad)
{
    CCvFitEngine fit;
    fit.m_dimensionless = 0;
    fit.m_initE = 0.1f;
    fit.m_highE = 0.1f;
    fit.m_lowE = -0.1f;
    fit.m_sampleInterval = 0.001f;
    fit.m_scanRate = 0.1f;
    // The turn at -0.1 V comes after 200 steps of 1 mV, so 150 points end before it and the
    // estimate stays at its default.
    fit.m_pointCount = 150;
    fit.BuildPotentialAxis();
    EXPECT_DOUBLE_EQ(fit.m_capacitanceEstimate, 1.0);
    fit.m_pointCount = 400;
    // The charging current changes from +Cv to -Cv at the turn, so the jump is 2Cv and C = 2e-6 /
    // (2 * 0.1) = 1e-5 F.
    fit.m_expCurrent[200] = 2e-6f;  // a jump of 2 uA at the turn of a 0.1 V/s sweep: 10 uF
    fit.BuildPotentialAxis();
    // The float inputs can bring the quotient just under 10, which is then cut to 9.9; hence a
    // tolerance slightly above 0.1.
    EXPECT_NEAR(fit.m_capacitanceEstimate, 10.0, 0.11);  // cut to two digits
    // The first point lies one step after Init E, 0.1 - 0.001 V. The sign is +1 while the
    // potential falls and -1 after the turn.
    EXPECT_NEAR(fit.m_potentialAxis[0], 0.099, 1e-6);
    EXPECT_FLOAT_EQ(fit.m_sweepSign[0], 1.0f);
    EXPECT_FLOAT_EQ(fit.m_sweepSign[250], -1.0f);
}

TEST(CvFitEngineTest, SkipChoicesFollowPointsAndInterval)
{
    struct Case {
        int points;
        int choices;
    };
    // The interval stays at 1 mV, so the differences come from the point count alone.
    for (const Case c : {Case{1000, 4}, Case{120, 2}, Case{50, 1}, Case{51, 1}}) {
        EXPECT_EQ(CCvFitEngine::SkipChoices(c.points, 0.001f), c.choices) << c.points;
    }
}

TEST(CvFitEngineTest, NumberTexts)
{
    // The exponent loses its plus sign and leading zeros but keeps a minus sign; an exponent of
    // zero disappears together with its e.
    EXPECT_EQ(CCvFitEngine::CompactExponent("FitError=1.234e-005"), "FitError=1.234e-5");
    EXPECT_EQ(CCvFitEngine::CompactExponent("1.5e+003"), "1.5e3");
    EXPECT_EQ(CCvFitEngine::CompactExponent("2e+000"), "2");
    EXPECT_EQ(CCvFitEngine::CompactExponent("7"), "7");
    // One call takes off a single final character: 1.000 becomes 1.00, not 1. A bare decimal point
    // goes too, while 20 has no point and keeps its zero.
    EXPECT_EQ(CCvFitEngine::TrimTrailingZeros("0.250"), "0.25");
    EXPECT_EQ(CCvFitEngine::TrimTrailingZeros("1.000"), "1.00");
    EXPECT_EQ(CCvFitEngine::TrimTrailingZeros("2."), "2");
    EXPECT_EQ(CCvFitEngine::TrimTrailingZeros("20"), "20");
}

TEST(CvFitEngineTest, RankingPlacesEqualErrorsByIndex)
{
    CCvFitEngine fit;
    // Three free parameters make a simplex of four vertices, 0 to 3.
    fit.m_freeCount = 3;
    fit.m_vertexError = {};
    fit.m_vertexError[0] = 2.0;
    fit.m_vertexError[1] = 5.0;
    fit.m_vertexError[2] = 2.0;
    fit.m_vertexError[3] = 5.0;
    fit.RankVertices();
    // The order runs from the largest error to the smallest, and equal errors keep the lower index
    // first. Vertices 1 and 3 share 5.0 and vertices 0 and 2 share 2.0, so the best vertex is 2,
    // the last in the order.
    EXPECT_EQ(fit.m_order[0], 1);
    EXPECT_EQ(fit.m_order[1], 3);
    EXPECT_EQ(fit.m_order[2], 0);
    EXPECT_EQ(fit.m_order[3], 2);
    EXPECT_EQ(fit.m_worst, 1);
    EXPECT_EQ(fit.m_secondWorst, 3);
    EXPECT_EQ(fit.m_bestVertex, 2);
}

TEST(CvFitEngineTest, StallLimitAndStepsBeyondTheTable)
{
    CCvFitEngine fit;
    fit.m_reactionCount = 3;
    EXPECT_EQ(fit.StallLimit(), 30);
    fit.m_reactionCount = 5;
    EXPECT_EQ(fit.StallLimit(), 50);
    EXPECT_DOUBLE_EQ(CCvFitEngine::StepSize(5), 0.5);
    EXPECT_DOUBLE_EQ(CCvFitEngine::StepSize(18), 0.5);
}

TEST(CvFitEngineTest, ThirteenMaximaGiveTheFallbackGuesses)
{
    CCvFitEngine fit;
    fit.m_reactionCount = 3;
    fit.m_speciesCount = 4;
    // Estimates that are all negative leave nothing to derive guesses from. The fallback
    // multiplies from reaction to reaction: ko goes 1, 1.382, 1.910 and Eo starts -0.382, -0.146.
    fit.m_estimate.fill(-0.5f);
    fit.StartSimplex(0);
    EXPECT_FLOAT_EQ(fit.m_guessK0[1], 1.0f);
    EXPECT_FLOAT_EQ(fit.m_guessE0[1], -0.382f);
    EXPECT_FLOAT_EQ(fit.m_guessK0[2], 1.382f);
    EXPECT_NEAR(fit.m_guessE0[2], -0.382 * 0.382, 1e-6);
    EXPECT_NEAR(fit.m_guessK0[3], 1.382 * 1.382, 1e-5);
}

TEST(CvFitEngineTest, StartBelowTargetEndsAtOnceButStillEvaluatesAndDraws)
{
    const CoupleValues truth;
    const auto sim = SimulatedCouple(truth);
    auto fit = FitEngineFor(*sim, {0.02, 0.0, 0.4, 5.0});
    // The search starts at the true values while the set-up values differ, so its first error is
    // already below the generous target of 0.1.
    StartFit(*fit, truth, 0.1);
    fit->StartSimplex(1);
    // Read after StartSimplex, so that the difference counts the evaluations of RunSimplex alone.
    const int before = fit->m_evaluations;
    auto dc = FitContext();
    fit->RunSimplex(dc);
    EXPECT_EQ(fit->m_evaluations, before + 1);
    bool errorText = false;
    for (const auto& op : dc.Ops()) {
        errorText = errorText || (op.kind == plat::RecordedKind::Text && dc.Text(op).starts_with("FitError="));
    }
    EXPECT_TRUE(errorText);
}

TEST(CvFitEngineTest, WindowWithoutPointsEndsByRestarts)
{
    const auto sim = SimulatedCouple({});
    auto fit = FitEngineFor(*sim, {0.02, 0.0, 0.4, 5.0});
    StartFit(*fit, {0.02, 0.0, 0.4, 5.0}, 1e-4);
    // Moved after StartFit because Prepare, which runs inside it, sets the window itself. The
    // curve ends at 0.45 V, so no point lies between 5 and 6 V.
    fit->m_windowLow = 5.0f;
    fit->m_windowHigh = 6.0f;
    EXPECT_DOUBLE_EQ(fit->FitError(fit->m_x, true), 1e30);
    // With the same error of 1e30 everywhere no move can improve the simplex, and the restarts
    // have to end the search. Zeroing the counter makes it count this run.
    fit->m_restartCount = 0;
    fit->StartSimplex(1);
    auto dc = FitContext();
    EXPECT_GE(fit->RunSimplex(dc), 1e20);  // the drawing shows at most 1e20
    EXPECT_GT(fit->m_restartCount, 35);
}
