#include "PlotTestSupport.h"
#include "app/DocGlobals.h"

using plot_support::PlotTest;

namespace {

class PotentiometricTest : public PlotTest {
protected:
    static constexpr float kDt = 0.5f;

    // Block 0 the potential of each point against time.
    template <typename Potential>
    void StorePotential(std::int32_t technique, std::size_t count, Potential potential)
    {
        params.technique = technique;
        params.pointCount = static_cast<std::int32_t>(count);
        params.sampleIntervalUsed = kDt;
        for (std::size_t i = 0; i < count; ++i) {
            xRaw[i] = kDt * static_cast<float>(i);
            yRaw[i] = potential(i);
        }
    }

    // The charge of a current over one sample, in mAh.
    static float Share(float current) { return current * kDt / 3600.0f * 1000.0f; }
};

}  // namespace

TEST_F(PotentiometricTest, DerivativeKindsOfALinearPotential)
{
    constexpr float a = 0.3f, b = -0.02f;
    for (const std::int32_t technique :
         {TechId::CP, TechId::PSA, TechId::CPCR, TechId::OCPT, TechId::ISTEP, TechId::CPWA}) {
        StorePotential(technique, 100, [](std::size_t i) { return a + b * kDt * static_cast<float>(i); });
        params.plotKind = 1;
        Prepare();
        for (std::size_t i = 0; i < 100; ++i) EXPECT_NEAR(yDisp[i] / b, 1.0, 1e-4) << technique << " " << i;
        params.plotKind = 2;
        Prepare();
        for (std::size_t i = 0; i < 100; ++i) {
            EXPECT_NEAR(yDisp[i] * std::fabs(b), 1.0, 1e-4) << technique << " " << i;
            EXPECT_EQ(xDisp[i], yRaw[i]);
        }
    }
}

TEST_F(PotentiometricTest, ReciprocalOfAFlatPotentialAndOfTooFewPoints)
{
    StorePotential(TechId::CP, 50, [](std::size_t) { return 0.0f; });
    params.plotKind = 2;
    Prepare();
    EXPECT_EQ(yDisp[10], 1e12f);
    StorePotential(TechId::CP, 6, [](std::size_t i) { return 0.1f * static_cast<float>(i + 1); });
    params.plotKind = 1;
    Prepare();
    EXPECT_EQ(yDisp[3], yRaw[3]);  // the engine leaves six points as they are
}

// Falling from 1 V to the lower limit and rising again without a measured current: the capacity
// falls by the cathodic current's share until the turn is found, then rises by the anodic one's.
TEST_F(PotentiometricTest, CapacityFollowsTheTurnOfThePotential)
{
    StorePotential(TechId::CP, 100, [](std::size_t i) { return std::fabs(1.0f - 0.02f * static_cast<float>(i)); });
    params.plotKind = 3;
    params.initPolarity = 0.0f;
    params.lowE = 0.0f, params.highE = 1.0f;
    params.current1 = 2e-3f, params.current2 = 1e-3f;
    Prepare();
    EXPECT_FLOAT_EQ(xDisp[0], -Share(2e-3f));  // never a change at point 0
    std::size_t turn = 1;
    while (turn < 100 && xDisp[turn] < xDisp[turn - 1]) ++turn;
    EXPECT_GE(turn, 45u);
    EXPECT_LE(turn, 52u);
    for (std::size_t i = 1; i < 100; ++i)
        EXPECT_NEAR(xDisp[i] - xDisp[i - 1], i < turn ? -Share(2e-3f) : Share(1e-3f), 1e-9) << i;
    // The capacity since the turn, and the time since the turn.
    params.plotKind = 4;
    Prepare();
    EXPECT_FLOAT_EQ(xDisp[turn], Share(1e-3f));
    EXPECT_NEAR(xDisp[turn - 1], static_cast<float>(turn) * Share(2e-3f), 1e-7);
    params.plotKind = 5;
    Prepare();
    EXPECT_FLOAT_EQ(xDisp[turn], kDt);
    EXPECT_FLOAT_EQ(xDisp[99], kDt * static_cast<float>(100 - turn));
}

// With a measured current the direction follows its sign under the sign convention.
TEST_F(PotentiometricTest, MeasuredCurrentSetsTheDirection)
{
    for (const std::int32_t cathodicPositive : {1, 0}) {
        StorePotential(TechId::CP, 20, [](std::size_t) { return 0.5f; });
        params.dualChannelData = header.dualChannelData = 1;
        for (std::size_t i = 0; i < 20; ++i) yRaw[20 + i] = i < 10 ? 1e-3f : -2e-3f;
        g_cathodicPositive = cathodicPositive;
        params.plotKind = 3;
        Prepare();
        if (cathodicPositive) {
            // Positive currents are cathodic; the first negative one turns the direction anodic.
            EXPECT_FLOAT_EQ(xDisp[9], -10 * Share(1e-3f));
            EXPECT_NEAR(xDisp[19], -10 * Share(1e-3f) + 10 * Share(2e-3f), 1e-9);
        } else {
            EXPECT_FLOAT_EQ(xDisp[0], Share(1e-3f));  // anodic from the first point
            EXPECT_NEAR(xDisp[19], 10 * Share(1e-3f) - 10 * Share(2e-3f), 1e-9);
        }
    }
}

TEST_F(PotentiometricTest, CurrentRampAxisAndPower)
{
    StorePotential(TechId::CPCR, 10, [](std::size_t i) { return -0.2f - 0.01f * static_cast<float>(i); });
    params.current1 = 1e-3f, params.current2 = -1e-3f;
    params.scanRate = 5e-4f;  // A/s, falling from current1
    params.plotKind = 3;
    Prepare();
    EXPECT_FLOAT_EQ(xDisp[4], 1e-3f - 5e-4f * 2.0f);
    params.plotKind = 4;
    Prepare();
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(xDisp[i], 1e-3f - 5e-4f * xRaw[i]);
        EXPECT_FLOAT_EQ(yDisp[i], std::fabs(yRaw[i] * xDisp[i]));
    }
}

TEST_F(PotentiometricTest, OpenCircuitMassAndResistance)
{
    StorePotential(TechId::OCPT, 4, [](std::size_t) { return 0.1f; });
    params.scaleFactorA = 8e6f;
    params.qcmOn = header.qcmOn = 1;
    for (std::size_t i = 0; i < 4; ++i) yRaw[4 + i] = -10.0f * static_cast<float>(i), auxRaw[i] = 300.0f;
    params.plotKind = 4;
    Prepare();
    const float w = -181093.0f / (2.0f * 8e6f * 8e6f);
    EXPECT_EQ(Range(), std::make_pair(4, 8));
    EXPECT_NEAR(yDisp[7] / (-30.0f * w), 1.0, 1e-6);
    params.plotKind = 8;
    Prepare();
    EXPECT_EQ(yDisp[2], -20.0f);
    EXPECT_EQ(yDisp[5], 300.0f);
    EXPECT_EQ(displayMode, 3);
}

TEST_F(PotentiometricTest, ChronopotentiometryCurrentRecordOfTheExtraBlock)
{
    StorePotential(TechId::CP, 5, [](std::size_t) { return 0.3f; });
    params.plotOptionD = 1;
    params.extraPointCount = 3;
    for (std::size_t i = 5; i < 8; ++i) yRaw[i] = 7.0f;
    params.plotKind = 6;
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(5, 8));
    EXPECT_EQ(yDisp[6], 7.0f);  // from the present data, not what the display held
}

TEST_F(PotentiometricTest, TaggedCapacityRestartsAtEveryChangeOfTag)
{
    StorePotential(TechId::CPWA, 6, [](std::size_t) { return 1.0f; });
    params.current1 = 1e-3f, params.current2 = 3e-3f;
    params.extraPointCount = 2;
    pointTags = {0, 0, 0, 1, 1, 0, 3, 2};
    yRaw[6] = 4e-3f, yRaw[7] = -5e-3f;
    params.plotKind = 4;
    Prepare();
    const float c1 = Share(1e-3f), c2 = Share(3e-3f);
    const std::vector<float> expected{c1, c1 + c1, c1 + c1 + c1, c2, c2 + c2, c1};
    EXPECT_EQ(std::vector<float>(xDisp.begin(), xDisp.begin() + 6), expected);
    params.plotKind = 5;
    Prepare();
    EXPECT_EQ(xDisp[2], 3 * kDt);
    EXPECT_EQ(xDisp[3], kDt);
    // The running capacity goes on into the extra block, tagged 2 (cathodic) and 3 (anodic).
    params.plotKind = 3;
    Prepare();
    const float blockEnd = -c1 - c1 - c1 + c2 + c2 - c1;
    EXPECT_FLOAT_EQ(xDisp[5], blockEnd);
    EXPECT_FLOAT_EQ(xDisp[6], blockEnd + Share(4e-3f));
    EXPECT_FLOAT_EQ(xDisp[7], blockEnd + Share(4e-3f) - Share(5e-3f));
    // Without a tag for every point the capacity kinds leave the copy.
    pointTags.resize(3);
    xDisp.assign(xDisp.size(), 0.0f);
    Prepare();
    EXPECT_EQ(xDisp[1], xRaw[1]);
}
