/*
 * Checks the frequency grid that Simulate builds, the cases it refuses and the curves that
 * StoreResults keeps. Most tests start from one 10 ohm resistor, adjust the range and call
 * Simulate, which returns 1 with the grid filled from the highest frequency down, or 0 after
 * showing a message. Tests that expect a refusal queue the answer to that message before the call.
 * StoreResults runs after a successful simulation, because it copies from the grid and the
 * computed impedances.
 */
#include <cmath>
#include <limits>

#include "CircuitTestSupport.h"
#include "TestEnvironment.h"
#include "platform/headless/HeadlessUi.h"

using circuit_test::CircuitBuilder;
using circuit_test::NewModel;

namespace {

// Stored frequencies are divided by 6.283185f instead, which is the next lower float. The two
// constants cannot be swapped in the exact comparisons below.
constexpr float kTwoPi = 6.2831855f;

// The smallest circuit Simulate accepts: one resistor between the terminals.
std::unique_ptr<CCircuitModel> OneResistor()
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t r = build.Add(1, 10.0f);
    build.Wire(1, -r);
    build.Wire(r, -2);
    return model;
}

// The frequency reached after `products` steps of the grid ratio from low, in single precision
// as the point count takes them.
float AfterProducts(float low, std::int32_t pointsPerDecade, int products)
{
    // The ratio is the tenth power's root, 10^(1/12) or about 1.2115 for twelve points per decade.
    // Multiplying step by step keeps the accumulated rounding; a single power call could differ in
    // the last digits and move a point across the limit.
    const float ratio = expf(2.302585093f / static_cast<float>(pointsPerDecade));
    float f = low;
    for (int i = 0; i < products; ++i) f *= ratio;
    return f;
}

void ExpectRefusedRange(CCircuitModel& model)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(model.Simulate(), 0);
    // Stops here when no message was shown, since back() on an empty list is undefined.
    ASSERT_FALSE(TestUi().Messages().empty());
    EXPECT_EQ(TestUi().Messages().back().caption, "    ERROR");
    EXPECT_EQ(TestUi().Messages().back().text, "total n out of range");
}

}  // namespace

TEST(CircuitSimulate, TwelvePointsPerDecadeFromTenMilliToOneKiloHertz)
{
    auto model = OneResistor();
    ASSERT_EQ(model->Simulate(), 1);
    ASSERT_EQ(model->m_pointCount, 60);
    EXPECT_GT(AfterProducts(0.01f, 12, 60), 1000.0f);  // 1000.002: the sixtieth product is not counted
    // The grid is stored in descending order, so the last entry is the low frequency itself,
    // untouched by any product. The first is one step short of 1000 Hz: 1000 / 1.2115 is about
    // 825.4.
    EXPECT_EQ(model->m_omega[59], 0.01f * kTwoPi);
    EXPECT_NEAR(model->m_omega[0] / kTwoPi, 825.4, 0.05);
    for (std::size_t i = 1; i < 60; ++i) {
        EXPECT_LT(model->m_omega[i], model->m_omega[i - 1]);
        EXPECT_EQ(model->m_sqrtOmega[i], sqrtf(model->m_omega[i]));
        EXPECT_EQ(model->m_calcZRe[i], 10.0f);
    }
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST(CircuitSimulate, ReversedRangeGivesTheSameGridAndIsStoredAscending)
{
    auto forward = OneResistor();
    auto reversed = OneResistor();
    reversed->m_lowFreq = 1000.0f;
    reversed->m_highFreq = 0.01f;
    ASSERT_EQ(forward->Simulate(), 1);
    ASSERT_EQ(reversed->Simulate(), 1);
    EXPECT_EQ(reversed->m_lowFreq, 0.01f);
    EXPECT_EQ(reversed->m_highFreq, 1000.0f);
    EXPECT_EQ(reversed->m_pointCount, forward->m_pointCount);
    EXPECT_EQ(reversed->m_omega, forward->m_omega);
}

TEST(CircuitSimulate, PointsPerDecadeOfZeroOrBelowBecomeTwelve)
{
    for (const std::int32_t perDecade : {0, -5, std::numeric_limits<std::int32_t>::min()}) {
        auto model = OneResistor();
        model->m_pointsPerDecade = perDecade;
        ASSERT_EQ(model->Simulate(), 1);
        EXPECT_EQ(model->m_pointsPerDecade, 12);
        EXPECT_EQ(model->m_pointCount, 60);
    }
}

TEST(CircuitSimulate, PointCountLimitIsTwentySixHundred)
{
    auto model = OneResistor();
    model->m_lowFreq = 1.0f;
    model->m_pointsPerDecade = 100;
    // The starting frequency counts as a point too, so 2599 products make 2600 points, the largest
    // grid accepted. One product more is refused, with the count left at 2601.
    model->m_highFreq = AfterProducts(1.0f, 100, 2599);
    ASSERT_EQ(model->Simulate(), 1);
    EXPECT_EQ(model->m_pointCount, 2600);
    model->m_highFreq = AfterProducts(1.0f, 100, 2600);
    ExpectRefusedRange(*model);
    EXPECT_EQ(model->m_pointCount, 2601);
}

// Ranges whose count never reaches the high frequency stop counting past the limit.
TEST(CircuitSimulate, DegenerateRangesAreRefused)
{
    struct Range {
        const char* name;
        float low;
        float high;
        std::int32_t perDecade;
    };
    // From 0 each product stays 0, and from -3 it moves further down. With a billion points per
    // decade the exponent is about 2.3e-9, too small to change 1.0 in single precision, so the
    // frequency stands still.
    for (const Range& range :
         {Range{"low = high", 50.0f, 50.0f, 12}, Range{"low 0", 0.0f, 1000.0f, 12},
          Range{"low negative", -3.0f, 1000.0f, 12}, Range{"ratio 1.0", 1.0f, 1000.0f, 1000000000}}) {
        SCOPED_TRACE(range.name);
        auto model = OneResistor();
        model->m_lowFreq = range.low;
        model->m_highFreq = range.high;
        model->m_pointsPerDecade = range.perDecade;
        ExpectRefusedRange(*model);
    }
}

TEST(CircuitSimulate, PointsPerDecadeFromAHeaderSaturate)
{
    auto model = OneResistor();
    model->TakeRangeFromHeader(0.1f, 100.0f, 1e12f);
    // 1e12 does not fit in 32 bits, and converting it directly would be undefined, so the largest
    // integer is expected. Fractions are cut off: 10.9 becomes 10.
    EXPECT_EQ(model->m_pointsPerDecade, std::numeric_limits<std::int32_t>::max());
    ExpectRefusedRange(*model);
    model->TakeRangeFromHeader(0.1f, 100.0f, 10.9f);
    EXPECT_EQ(model->m_pointsPerDecade, 10);
    EXPECT_EQ(model->Simulate(), 1);
}

TEST(CircuitSimulate, IncompleteCircuitIsRefusedWithTheSignal)
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    const std::int32_t r = build.Add(1, 10.0f);
    build.Wire(1, -r);  // nothing reaches terminal 2
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(model->Simulate(), 0);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error!");
    EXPECT_EQ(TestUi().Messages()[0].text, "Inanition circuit!");
    EXPECT_EQ(TestUi().Beeps().size(), 8u);
    // The circuit is checked before the grid is counted, so the point count is still zero.
    EXPECT_EQ(model->m_pointCount, 0);
}

TEST(CircuitSimulate, StoredCurvesOfBothKinds)
{
    auto model = OneResistor();
    model->m_pointsPerDecade = 2;
    model->m_lowFreq = 1.0f;
    model->m_highFreq = 1001.0f;
    ASSERT_EQ(model->Simulate(), 1);
    // Three decades at two points each give six products plus the start. The high limit of 1001
    // leaves room for rounding around 1000.
    ASSERT_EQ(model->m_pointCount, 7);
    // Overwrites each value with its own index, so a stored value tells which point it was copied
    // from.
    for (std::size_t i = 0; i < 7; ++i) model->m_calcZRe[i] = static_cast<float>(i);
    model->StoreResults(CCircuitModel::kSimulatedCurve);
    EXPECT_EQ(model->m_resultState, 1);
    EXPECT_EQ(model->m_dataCount, 7);
    EXPECT_EQ(model->m_dataFreq[6], model->m_omega[6] / 6.283185f);
    EXPECT_EQ(model->m_dataZre[3], 3.0f);

    // The fitted curve is flat outside the window 2..4.
    model->m_fitFirst = 2;
    model->m_fitLast = 4;
    model->StoreResults(CCircuitModel::kFittedCurve);
    EXPECT_EQ(model->m_resultState, 2);
    const std::array<float, 7> fitted = {2, 2, 2, 3, 4, 4, 4};
    for (std::size_t i = 0; i < 7; ++i) {
        // The fitted curve lives in the second half of the arrays, from 2600, the largest point
        // count. Points 0 and 1 repeat point 2, and points 5 and 6 repeat point 4; the frequencies
        // are held in the same way.
        EXPECT_EQ(model->m_dataZre[2600 + i], fitted[i]) << i;
        EXPECT_EQ(model->m_dataFreq[2600 + i], model->m_omega[static_cast<std::size_t>(fitted[i])] / 6.283185f) << i;
    }
    EXPECT_EQ(model->m_dataZre[3], 3.0f);  // the first half keeps the simulated curve
}
