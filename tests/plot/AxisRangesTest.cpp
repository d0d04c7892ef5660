#include "PlotTestSupport.h"
#include "plot/PlotGlobals.h"

using plot_support::PlotTest;

TEST_F(PlotTest, CollapsedRangesAreWidened)
{
    struct Case {
        float value, xMin, xMax, yMin, yMax;
    };
    const Case cases[] = {
        {2.5f, 2.475f, 2.525f, 2.475f, 2.525f},
        {-4.0f, -4.04f, -3.96f, -4.04f, -3.96f},
        {0.0f, -0.01f, 0.01f, -1e-8f, 1e-8f},
    };
    for (const Case& c : cases) {
        std::fill(xDisp.begin(), xDisp.begin() + 10, c.value);
        std::fill(yDisp.begin(), yDisp.begin() + 10, c.value);
        CAxisRanges(context).ComputeAxisRanges(0, 10);
        EXPECT_FLOAT_EQ(params.axisXMin, c.xMin) << c.value;
        EXPECT_FLOAT_EQ(params.axisXMax, c.xMax) << c.value;
        EXPECT_FLOAT_EQ(params.axisYMin, c.yMin) << c.value;
        EXPECT_FLOAT_EQ(params.axisYMax, c.yMax) << c.value;
        CAxisRanges(context).ComputeLowerAxisRanges(0, 10);
        EXPECT_FLOAT_EQ(header.axisYMax, c.yMax);
    }
}

TEST_F(PlotTest, FrozenAxesAndEmptyRanges)
{
    params.plotOptionE = 1;  // frozen and collapsed: widened by the same rule
    params.axisXMin = params.axisXMax = 1.0f;
    params.plotOptionF = 1;  // frozen with minimum above maximum: kept
    params.axisYMin = 3.0f, params.axisYMax = 2.0f;
    CAxisRanges(context).ComputeAxisRanges(0, 10);
    EXPECT_FLOAT_EQ(params.axisXMin, 0.99f);
    EXPECT_FLOAT_EQ(params.axisXMax, 1.01f);
    EXPECT_EQ(params.axisYMin, 3.0f);
    EXPECT_EQ(params.axisYMax, 2.0f);

    params = {};
    xDisp[5] = 7.0f;
    CAxisRanges(context).ComputeAxisRanges(5, 5);  // no point scanned: the value at from
    EXPECT_FLOAT_EQ(params.axisXMin, 6.93f);
}

TEST_F(PlotTest, SpecialPlotRules)
{
    for (std::size_t i = 0; i < 10; ++i) xDisp[i] = 2.0f + static_cast<float>(i), yDisp[i] = 5.0f + static_cast<float>(i);
    // Chronocoulometry's root-time kind starts X at 0.
    params.technique = TechId::CC;
    header.plotKind = 1;
    CAxisRanges(context).ComputeAxisRanges(0, 10);
    EXPECT_EQ(params.axisXMin, 0.0f);

    // Impedance Nyquist plot: one range for both axes unless an axis is frozen.
    params = {};
    header.technique = TechId::IMP;
    header.plotKind = 0;
    CAxisRanges(context).ComputeAxisRanges(0, 10);
    EXPECT_EQ(params.axisXMin, 2.0f);
    EXPECT_EQ(params.axisYMax, 14.0f);
    EXPECT_EQ(params.axisXMax, 14.0f);
    context.peakParamPlot = 1;
    context.peakParamPlotKind = 2;  // peak potential against log scan rate keeps its minima
    CAxisRanges(context).ComputeAxisRanges(0, 10);
    EXPECT_EQ(params.axisXMax, 11.0f);
    EXPECT_EQ(params.axisYMin, 5.0f);
    header.plotKind = 6;  // the lower plot shares with kind 6
    CAxisRanges(context).ComputeLowerAxisRanges(0, 10);
    EXPECT_EQ(header.axisXMax, 14.0f);

    // Standard addition: the X axis starts at minus the sample concentration, frozen or not.
    params = {};
    header = {};
    context.peakParamPlot = 0;
    context.stdAddPlot = 1;
    params.plotOptionE = params.plotOptionF = 1;
    params.axisXMin = 1.0f, params.axisXMax = 2.0f, params.axisYMin = 1.0f, params.axisYMax = 2.0f;
    g_analysisUnknownConc = 0.3f;
    CAxisRanges(context).ComputeAxisRanges(0, 10);
    EXPECT_EQ(params.axisXMin, -0.3f);
    EXPECT_EQ(params.axisYMin, 0.0f);
}
