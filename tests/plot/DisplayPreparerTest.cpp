#include "PlotTestSupport.h"
#include "plot/PlotGlobals.h"

using plot_support::PlotTest;

namespace {

constexpr double kFaraday = 96485.332;
constexpr double kPi = 3.14159265358979;

}  // namespace

TEST_F(PlotTest, CottrellPlotIsLinearInInverseRootTime)
{
    // i = nFAC sqrt(D / (pi t)) for one electron, 0.01 cm2, 1e-6 mol/cm3, D = 1e-5 cm2/s.
    const double slope = 1 * kFaraday * 0.01 * 1e-6 * std::sqrt(1e-5 / kPi);
    params.technique = TechId::CA;
    params.pointCount = 400;
    params.segmentCount = 400;
    params.plotKind = 1;
    params.currentDensity = 1;  // the Cottrell plot draws the raw current
    params.electrodeArea = 0.5f;
    params.segments = 1.0f;
    for (std::size_t i = 0; i < 400; ++i) {
        const double t = 0.01 * static_cast<double>(i + 1);
        xRaw[i] = static_cast<float>(t);
        yRaw[i] = static_cast<float>(slope / std::sqrt(t));
    }
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 400));
    EXPECT_FLOAT_EQ(xDisp[99], 1.0f);
    EXPECT_NEAR(Slope(0, 400) / slope, 1.0, 1e-4);
}

TEST_F(PlotTest, CottrellSecondStepUsesTheTimeOfTheFirstStepsEnd)
{
    params.technique = TechId::CA;
    params.pointCount = 10;
    params.segmentCount = 6;  // the range ends at n when n < 2 s
    params.plotKind = 1;
    header.segments = 2.0f;
    for (std::size_t i = 0; i < 10; ++i) xRaw[i] = static_cast<float>(i + 1), yRaw[i] = 1.0f;
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 10));
    EXPECT_FLOAT_EQ(xDisp[6], 1.0f / std::sqrt(7.0f - 6.0f) - 1.0f / std::sqrt(7.0f));
}

TEST_F(PlotTest, AnsonPlotIsLinearInRootTime)
{
    const double slope = 2 * kFaraday * 0.01 * 1e-6 * std::sqrt(1e-5 / kPi);
    params.technique = TechId::CC;
    params.pointCount = 300;
    params.segmentCount = 200;
    params.plotKind = 1;
    header.segments = 2.0f;
    for (std::size_t i = 0; i < 300; ++i) {
        const double t = 0.01 * static_cast<double>(i + 1);
        xRaw[i] = static_cast<float>(t);
        yRaw[i] = static_cast<float>(slope * std::sqrt(t));
    }
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 300));
    EXPECT_NEAR(Slope(0, 200) / slope, 1.0, 1e-4);
    EXPECT_FLOAT_EQ(yDisp[200], yRaw[200] - yRaw[199]);
}

TEST_F(PlotTest, TafelPlotSlopeIsAlphaFOver2303RT)
{
    const double alpha = 0.5, temperature = 298.15, gas = 8.314462;
    params.technique = TechId::TAFEL;
    params.pointCount = 200;
    params.plotKind = 0;
    params.segmentFrom = params.segmentTo = 1;
    params.initE = 0.0f, params.highE = 0.2f, params.lowE = 0.0f, params.initPolarity = 1.0f;
    params.sampleIntervalUsed = 0.001f;
    for (std::size_t i = 0; i < 200; ++i) {
        const double e = 0.001 * static_cast<double>(i);
        xRaw[i] = static_cast<float>(e);
        yRaw[i] = static_cast<float>(1e-9 * std::exp(alpha * kFaraday * e / (gas * temperature)));
    }
    yRaw[0] = 0.0f;  // a zero current takes the floor
    Prepare();
    EXPECT_FLOAT_EQ(yDisp[0], std::log10(1e-15f));
    EXPECT_NEAR(Slope(1, 200) / (alpha * kFaraday / (std::log(10.0) * gas * temperature)), 1.0, 1e-4);

    params.plotKind = 1;  // axes exchanged; each call starts from the raw copy
    Prepare();
    Prepare();
    EXPECT_FLOAT_EQ(yDisp[50], xRaw[50]);
    EXPECT_FLOAT_EQ(xDisp[50], std::log10(yRaw[50]));
}

TEST_F(PlotTest, CommonSteps)
{
    // A spectrum made by data processing is drawn unchanged, whatever the technique.
    params.technique = TechId::TAFEL;
    params.procFourier = 1;
    params.pointCount = 3;
    yRaw[0] = -2.0f;
    Prepare();
    EXPECT_EQ(yDisp[0], -2.0f);
    EXPECT_EQ(Range(), std::make_pair(0, 3));

    // Sweep data against time: point 0 is one interval in, not at 0.
    params = {};
    params.technique = TechId::CV;
    params.pointCount = 4;
    params.sampleIntervalUsed = 0.002f;
    params.scanRate = 0.1f;
    g_cvTimeDisplay = 1;
    Prepare();
    EXPECT_FLOAT_EQ(xDisp[0], 0.02f);
    g_cvTimeDisplay = 0;

    // No points: nothing to draw.
    params = {};
    params.technique = TechId::DPV;
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 0));
}

TEST_F(PlotTest, TechniquesWithoutTransformSelectTheChannelAndDivideFromRaw)
{
    params.technique = TechId::SECM;
    params.pointCount = 5;
    params.dualChannelData = header.dualChannelData = 1;
    params.plotData2 = 2;
    params.currentDensity = 1;
    params.electrodeArea = 2.0f;
    for (std::size_t i = 0; i < 10; ++i) yRaw[i] = static_cast<float>(i);
    Prepare();
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 10));
    EXPECT_EQ(yDisp[3], 1.5f);
    EXPECT_EQ(yDisp[8], 4.0f);
}

TEST_F(PlotTest, MicrobalanceNeverCopiesBlockOneInTheCommonSteps)
{
    params.technique = TechId::QCM;
    params.pointCount = 2;
    header.qcmOn = 1;
    yRaw[2] = 9.0f;
    yDisp[2] = -1.0f;
    params.scaleFactorA = 0.0f;  // mass factor -infinity
    params.plotKind = 1;
    yRaw[0] = 2.0f;
    Prepare();
    EXPECT_EQ(yDisp[2], -1.0f);
    EXPECT_TRUE(std::isinf(yDisp[0]));
}

TEST_F(PlotTest, PulseAmperometryBlocksAreDividedOnceOverRepeatedCalls)
{
    params.technique = TechId::DPA;
    params.displayWordA = 1;
    params.pointCount = 2;
    params.plotKind = 3;
    params.currentDensity = 1;
    params.electrodeArea = 2.0f;
    yRaw = DataArray{4, 8, 6, 10};  // a fresh array: growing it reads zeros
    yRaw.resize(kCapacity);
    Prepare();
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 4));
    EXPECT_EQ(yDisp[2], 3.0f);
    EXPECT_EQ(yDisp[3], 5.0f);

    params.plotKind = 0;  // (forward - reverse) / area
    Prepare();
    EXPECT_EQ(yDisp[0], -1.0f);
}

TEST_F(PlotTest, SquareWaveKinds)
{
    params.technique = TechId::SWV;
    params.pointCount = 3;
    for (std::size_t i = 0; i < 9; ++i) yRaw[i] = static_cast<float>(i);
    for (std::size_t i = 0; i < 3; ++i) xRaw[i] = 0.1f * static_cast<float>(i);
    params.plotKind = 3;  // reverse current in reverse point order
    Prepare();
    EXPECT_EQ(yDisp[0], 8.0f);
    EXPECT_EQ(xDisp[0], xRaw[2]);
    params.plotKind = 5;
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 9));
    EXPECT_EQ(yDisp[0], 0.0f);
    EXPECT_EQ(yDisp[4], 4.0f);
    EXPECT_EQ(yDisp[6], 8.0f);
    // Two channels: the second channel's difference current in the first range.
    params.plotKind = 0;
    params.dualChannelData = header.dualChannelData = 1;
    params.plotData2 = 1;
    yRaw[9] = 42.0f;
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 3));
    EXPECT_EQ(yDisp[0], 42.0f);
}

TEST_F(PlotTest, DoubleDifferentialPulseShowsFourCurves)
{
    params.technique = TechId::DDPA;
    params.displayWordB = 1;
    params.pointCount = 2;
    params.plotKind = 9;
    for (std::size_t i = 0; i < 8; ++i) yRaw[i] = static_cast<float>(i), xRaw[i] = static_cast<float>(i % 2);
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 8));
    EXPECT_EQ(yDisp[7], 7.0f);
    EXPECT_EQ(xDisp[7], 1.0f);
}

TEST_F(PlotTest, StepTechniqueEdgeCases)
{
    // Bulk electrolysis: log of a zero current is -12.
    params.technique = TechId::BE;
    params.pointCount = 2;
    params.plotKind = 2;
    yRaw[2] = 0.0f;
    yRaw[3] = -0.01f;
    Prepare();
    EXPECT_EQ(yDisp[0], -12.0f);
    EXPECT_FLOAT_EQ(yDisp[1], -2.0f);

    // Special steps: the third current with two channels recorded is an empty range.
    params = {};
    params.technique = TechId::SSTEP;
    params.pointCount = 4;
    params.plotKind = 2;
    header.stepRate = {0, 1, 0, 1, 0, 0};
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 0));
}

TEST_F(PlotTest, SweepStepSegmentsMoveToTheFront)
{
    params.technique = TechId::SSF;
    params.pointCount = 6;
    // Segment 0: 0..2, segment 1 empty, segment 2: 2..4, segment 3: 4..6.
    params.segmentFlags = {2, 2, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    for (std::size_t i = 0; i < 6; ++i) xRaw[i] = static_cast<float>(i + 1), yRaw[i] = 10.0f * static_cast<float>(i);
    params.plotKind = 13;  // step segments; the offset stays 0 until a point is written
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(0, 2));
    EXPECT_EQ(xDisp[0], 5.0f);
    EXPECT_EQ(xDisp[1], 6.0f);
    EXPECT_EQ(yDisp[1], 50.0f);

    params.plotKind = 12;  // sweep segments, and block 1 drawn against the moved X
    graphData2 = 1;
    Prepare();
    EXPECT_EQ(Range(), std::make_pair(6, 10));
    EXPECT_EQ(xDisp[6 + 2], 3.0f);
}
