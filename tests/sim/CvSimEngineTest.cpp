// The simulation engine's checks, point budget, display arithmetic and the bounds it keeps on
// set-ups that come from files.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/MessagePump.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/sim/CvSimTestKit.h"

namespace {

using namespace cvsim;

struct WindowCase {
    int technique;
    float initE, finalE, highE, lowE;
    int result;
    const char* message;  // nullptr: simulated without a message
};

class CvSimWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(CvSimWindow, RefusesWindowsBelowTenMillivolts)
{
    const WindowCase& c = GetParam();
    auto engine = Couple(10.0);
    engine->m_technique = c.technique;
    engine->m_initE = c.initE;
    engine->m_finalE = c.finalE;
    engine->m_highE = c.highE;
    engine->m_lowE = c.lowE;
    engine->m_sweepSegments = 1.0f;
    // An answer is queued for the refused windows alone; an accepted window must not open a
    // message.
    if (c.message != nullptr) {
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
    }
    EXPECT_EQ(RunOn(*engine), c.result);
    if (c.message == nullptr) {
        EXPECT_TRUE(TestUi().Messages().empty());
        EXPECT_GT(engine->m_pointCount, 0);
        return;
    }
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
    EXPECT_EQ(TestUi().Messages()[0].text, c.message);
    EXPECT_EQ(engine->m_pointCount, 0);
}

// Technique 0 checks High E against Low E, and technique 1 checks Init E against Final E. For
// both, 9 mV is refused and 10 mV is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, CvSimWindow,
    testing::Values(WindowCase{0, 0.2f, 0.0f, 0.2f, 0.191f, 0, "High E and Low E should be at least 0.010V apart."},
                    WindowCase{0, 0.25f, 0.0f, 0.25f, 0.24f, 1, nullptr},
                    WindowCase{1, 0.2f, 0.191f, 0.2f, -0.2f, 0, "Init E and Final E should be at least 0.010V apart."},
                    WindowCase{1, 0.25f, 0.24f, 0.25f, -0.2f, 1, nullptr}));

struct BudgetCase {
    float lowE;
    float sampleInterval;
    float step;
};

class CvSimPointBudget : public testing::TestWithParam<BudgetCase> {};

TEST_P(CvSimPointBudget, StepGrowsInWholeMillivoltsUpToTwenty)
{
    const BudgetCase& c = GetParam();
    CvSolverState state;
    state.m_initE = 0.0f;
    state.m_highE = 0.0f;
    state.m_lowE = c.lowE;
    state.m_sweepSegments = 1.0f;
    state.m_sampleInterval = c.sampleInterval;
    // The argument is the number of points the arrays can hold.
    state.PlanSweep(262144);
    EXPECT_FLOAT_EQ(state.m_stepE, c.step);
}

// At 1 mV, 261.999 V needs 261999 points and fits, while 262.5 V needs 262500 and doubles the
// step. 100000 V would not fit even at 20 mV, where the growth stops. A requested interval already
// above 20 mV is left as it is.
INSTANTIATE_TEST_SUITE_P(Spans, CvSimPointBudget,
                         testing::Values(BudgetCase{-1.0f, 0.001f, 0.001f}, BudgetCase{-261.999f, 0.001f, 0.001f},
                                         BudgetCase{-262.5f, 0.001f, 0.002f}, BudgetCase{-300.0f, 0.001f, 0.002f},
                                         BudgetCase{-100000.0f, 0.001f, 0.02f}, BudgetCase{-1.0f, 0.05f, 0.05f},
                                         BudgetCase{-100000.0f, 0.05f, 0.05f}));

TEST(CvSimPlan, SegmentsThatDoNotFitAreCutAndTheLastPointStaysInTheArrays)
{
    CvSolverState state;
    state.m_initE = 0.5f;
    state.m_highE = 0.5f;
    state.m_lowE = -0.5f;
    state.m_sweepSegments = 100000.0f;
    const CvSweepPlan plan = state.PlanSweep(262144);
    EXPECT_FLOAT_EQ(state.m_stepE, 0.02f);
    // At the largest step each segment of 1 V takes 50 points, and 262144 / 50 = 5242.9 segments
    // fit.
    EXPECT_NEAR(state.m_segments, 5243.0f, 1.0f);
    // The segment count has to be whole here: 5242 segments end at point 262100, inside the
    // arrays, while one more would end at 262150, past them.
    EXPECT_EQ(plan.lastPoint, 50 + 50 * (static_cast<int>(state.m_segments) - 1));
    EXPECT_LE(plan.lastPoint, 262143);
    EXPECT_EQ(plan.refreshInterval, 1);
}

TEST(CvSimStatus, TextsOfBothSystems)
{
    // Both forms print a sign even for positive values, three decimals for the potential and a
    // three-digit exponent on every platform. The separators differ between the two systems.
    EXPECT_EQ(CCvSimEngine::StatusText(0, 2, -0.1234, 1.5e-6f), "Seg = 2  E = -0.123V  i = +1.500e-006A ");
    EXPECT_EQ(CCvSimEngine::StatusText(1, 1, 0.25, -0.125f), "Seg = 1, E = +0.250V  i = -1.250e-001A ");
}

class CvSimAutoscale : public testing::Test {
protected:
    CvSimAutoscale() : dc(plat::DeviceCaps{640, 480}), engine(Couple(10.0))
    {
        engine->m_lowE = -0.4f;
        engine->m_highE = 0.4f;
        // AutoscaleCurrent draws the new axis, so the display has to be set up on the context
        // first.
        engine->SetUpDisplay(dc);
    }

    plat::RecordingDrawContext dc;
    std::unique_ptr<CCvSimEngine> engine;
};

TEST_F(CvSimAutoscale, FirstCurrentSetsTheNextStepOfOneTwoFive)
{
    // 3e-6 goes up to 5e-6, 1.5e-6 to 2e-6 and 6e-6 to 1e-5. A negative current counts by its
    // size, and the axis stays symmetric about zero.
    const std::pair<float, float> cases[] = {{3e-6f, 5e-6f}, {1.5e-6f, 2e-6f}, {6e-6f, 1e-5f}, {-3e-6f, 5e-6f}};
    for (const auto& [current, scale] : cases) {
        // The scale carries over between calls, so it is set back to a tiny value to make each
        // case act as a first current.
        engine->m_currentScale = 1e-15f;
        engine->AutoscaleCurrent(dc, current);
        EXPECT_FLOAT_EQ(engine->m_currentScale, scale) << current;
        EXPECT_FLOAT_EQ(engine->m_cvRange[2], -scale);
        EXPECT_FLOAT_EQ(engine->m_cvRange[3], scale);
    }
}

TEST_F(CvSimAutoscale, ValuesWithinTheToleranceAndNonFiniteValuesKeepTheAxis)
{
    engine->AutoscaleCurrent(dc, 3e-6f);
    // The first value exceeds the axis by 0.0008 %, which must not double the scale to 1e-5. No
    // step of the scale could ever contain an infinite current, and NaN has no size to compare.
    for (const float current : {5.00004e-6f, std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::quiet_NaN()}) {
        engine->AutoscaleCurrent(dc, current);
        EXPECT_FLOAT_EQ(engine->m_currentScale, 5e-6f) << current;
    }
}

// A line letter whose case differs from its species list entry is a species not in the list
// (index n + 1): with fewer than 9 species that is a species without concentration and the
// simulation runs; with 9 it would index past the tables and is refused.
TEST(CvSimTables, LetterWhoseCaseDiffersIsASpeciesNotInTheList)
{
    struct Case {
        std::u16string letters;
        std::vector<std::u16string> lines;
        int result;
    };
    // Nine species that leave out the letter E; the small i in the last line is the one that is
    // not listed.
    const std::vector<std::u16string> ninth{u"A+e=B", u"B+e=C", u"C=D", u"D=F", u"F=G", u"G=H", u"H=I", u"i=J"};
    for (const Case& c : {Case{u"ABC", {u"A+e=B", u"b=C"}, 1}, Case{u"AB", {u"a+e=B"}, 1},
                          Case{u"ABCDFGHIJ", ninth, 0}}) {
        auto engine = MakeEngine(c.letters, c.lines);
        engine->m_k0[1] = 10.0;
        engine->m_sweepSegments = 1.0f;
        if (c.result == 0) {
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        EXPECT_EQ(RunOn(*engine), c.result) << c.letters.size() << " species";
        if (c.result == 1) {
            EXPECT_TRUE(TestUi().Messages().empty());
            EXPECT_GT(engine->m_pointCount, 0);
            const int notListed = static_cast<int>(c.letters.size()) + 1;
            // The row of the last line, which is also the first one in the second case. For b=C in
            // a list of three species the index is 4, for a+e=B in a list of two it is 3.
            const auto& row = engine->m_reactions[c.lines.size()];
            EXPECT_TRUE(row[1] == notListed || row[3] == notListed);
            continue;
        }
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
        EXPECT_EQ(engine->m_pointCount, 0);
        // The table is filled before the check refuses it, so the index that would pass the arrays
        // can still be read here.
        EXPECT_EQ(engine->m_reactions[8][1], 10);
    }
}

TEST(CvSimTables, CountsOutsideTheTablesAreRefused)
{
    // Each pair puts one count out of range and keeps the other at an allowed value.
    for (const auto& [species, lines] : {std::pair{10, 1}, std::pair{0, 1}, std::pair{2, 14}, std::pair{2, 0}}) {
        auto engine = Couple(10.0);
        engine->m_speciesCount = species;
        engine->m_reactionCount = lines;
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        EXPECT_EQ(RunOn(*engine), 0) << species << " species, " << lines << " lines";
    }
}

TEST(CvSimGrid, FastKineticsAndLongRunsKeepTheGridInsideItsArrays)
{
    // An extreme ko and an extreme run length both ask for a larger grid than the arrays hold.
    auto engine = Couple(1e19);
    engine->m_sweepSegments = 100000.0f;
    // The sweep plan comes first because the diffusion grid depends on the length of the run.
    engine->PlanSweep(g_maxPoints);
    engine->PrepareDiffusion(0.8);
    EXPECT_EQ(engine->m_gridCount, kCvMaxGridCount);
    // The largest 32-bit step number has to give the cap as well, not an overflowed count.
    EXPECT_EQ(engine->ActiveCountAt(std::numeric_limits<std::int32_t>::max()), kCvMaxGridCount);
}

TEST(CvSimDelay, DelayAfterEachPointGoesThroughTheClockAndIsBounded)
{
    // 5000 us become 5 ms for each of the 1600 points, 8000 ms in all, which the virtual clock
    // passes without waiting. A negative delay counts as none.
    for (const auto& [delayUs, msPerPoint] : {std::pair{5000, 5u}, std::pair{-1000, 0u}}) {
        auto engine = Couple(10.0);
        engine->m_delayUs = delayUs;
        const std::uint32_t before = TestClock().TickCount();
        ASSERT_EQ(RunOn(*engine), 1);
        EXPECT_EQ(TestClock().TickCount() - before, 1600u * msPerPoint);
    }
}

TEST(CvSimSecondOrder, DimerisationUsesSeveralPassesAndStaysNonNegative)
{
    // Two B react together, so the rate depends on the square of a concentration. Such a system
    // cannot be solved in one linear pass, and the correction between passes must not push a
    // concentration below zero.
    auto engine = MakeEngine(u"ABC", {u"A+e=B", u"B+B=C"});
    engine->m_k0[1] = 10.0;
    engine->m_k0[2] = 1e4;
    engine->m_e0[2] = 1.0;
    engine->m_showProfiles = 1;
    ASSERT_EQ(RunOn(*engine), 1);
    EXPECT_EQ(engine->m_nonlinear, 1);
    for (int g = 0; g <= engine->m_gridCount; ++g) {
        for (int i = 1; i <= 3; ++i) {
            EXPECT_GE(engine->m_concNow[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)], 0.0);
        }
    }
    // The follow-up reaction consumes B, so the return peak is smaller than the forward one.
    const Peak cathodic = FindPeak(*engine, 0, 800, true);
    const Peak anodic = FindPeak(*engine, 800, 1600, false);
    EXPECT_LT(-anodic.value, 0.9 * cathodic.value);
}

TEST(CvSimSweepEnd, ReverseInTheStepThatTurnsStillEndsTheSweep)
{
    auto engine = Couple(10.0);
    engine->m_sweepSegments = 1.0f;
    // 1 ms per point puts the turn, after 800 points of 1 mV, at 800 ms, exactly when the first
    // timer fires.
    engine->m_delayUs = 1000;
    const int owner = 0;
    // The turn at the window's end and a Reverse Scan in the same step count two segments.
    plat::Pump().SetTimer(&owner, 1, 800, [&owner] {
        plat::Pump().KillTimer(&owner, 1);
        g_reverseRequest = 1;
    });
    // Should the sweep miss its end, Stop ends the test.
    plat::Pump().SetTimer(&owner, 2, 5000, [&owner] {
        plat::Pump().KillTimer(&owner, 2);
        g_stopRequest = 1;
    });
    ASSERT_EQ(RunOn(*engine), 1);
    // The Stop timer is still waiting when the sweep ends in time, and its action refers to the
    // local owner.
    plat::Pump().Forget(&owner);
    EXPECT_EQ(engine->m_reversed, 1);
    // The absolute tick count is compared, so the clock has to start at zero for each test. A
    // sweep that missed its end would run on to the Stop at 5000 ms.
    EXPECT_LT(TestClock().TickCount(), 1000u);
}

TEST(CvSimNineSpecies, LongMechanismWithASecondOrderStepRuns)
{
    auto engine = MakeEngine(u"ABCDFGHIJ", {u"A+e=B", u"B=C", u"C+e=D", u"D=F", u"F+e=G", u"G=H", u"H+e=I", u"I+J=A"});
    for (std::size_t j = 1; j <= 8; ++j) {
        engine->m_k0[j] = 10.0;
        engine->m_e0[j] = 0.1;
    }
    // J is produced by no line, so it needs a bulk concentration of its own for the last step to
    // take place.
    engine->m_conc[9] = 0.001;
    EXPECT_EQ(RunOn(*engine), 1);
    EXPECT_EQ(engine->m_pointCount, 1600);
    EXPECT_EQ(engine->m_etCount, 4);
    for (std::size_t k = 0; k < 1600; ++k) {
        // One NaN or infinity would spread to the points after it, so the check stops at the first
        // and prints its index.
        ASSERT_TRUE(std::isfinite(engine->m_y[k])) << k;
    }
}

}  // namespace
