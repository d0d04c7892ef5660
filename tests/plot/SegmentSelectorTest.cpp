#include "PlotTestSupport.h"

using plot_support::PlotTest;

namespace {

struct SegmentCase {
    float initE, lowE, highE, initPolarity, interval;
    int first, last;
    std::int32_t from, to;
};

}  // namespace

TEST_F(PlotTest, SegmentRanges)
{
    const SegmentCase cases[] = {
        {0.2f, -0.2f, 0.6f, 0.0f, 0.002f, 1, 1, 0, 200},
        {0.2f, -0.2f, 0.6f, 0.0f, 0.002f, 2, 2, 200, 600},
        {0.2f, -0.2f, 0.6f, 0.0f, 0.002f, 2, 4, 200, 1400},
        {0.0f, -0.5f, 0.5f, 1.0f, 0.001f, 1, 1, 0, 499},
        {0.0f, -0.5f, 0.5f, 1.0f, 0.001f, 2, 2, 500, 1500},
        {0.0f, -0.5f, 0.5f, 1.0f, -0.001f, 2, 2, 500, 1500},
        {0.2f, -0.2f, 0.6f, 0.0f, 0.002f, 0, -3, 0, 200},
        {0.2f, -0.2f, 0.6f, 0.0f, 0.002f, 9, 9, 3000, 2000},  // beyond the data: empty
    };
    for (const SegmentCase& c : cases) {
        params = {};
        params.technique = TechId::CV;
        params.pointCount = 2000;
        params.initE = c.initE, params.lowE = c.lowE, params.highE = c.highE;
        params.initPolarity = c.initPolarity;
        params.sampleIntervalUsed = c.interval;
        CSegmentSelector(context).SelectSegments(c.first, c.last);
        EXPECT_EQ(params.displayFrom, c.from) << c.first << ".." << c.last;
        EXPECT_EQ(params.displayTo, c.to) << c.first << ".." << c.last;
        EXPECT_EQ(params.sampleIntervalUsed, c.interval);
    }
    header.resultsValid = 1;  // scan reversed during the run: everything
    CSegmentSelector(context).SelectSegments(2, 2);
    EXPECT_EQ(params.displayFrom, 0);
    EXPECT_EQ(params.displayTo, 2000);
}

TEST_F(PlotTest, ZeroCurrentPotentialIsRoundedToAMillivolt)
{
    const std::pair<float, float> cases[] = {
        {0.1234f, 0.123f}, {-0.1236f, -0.124f}, {0.0005f, 0.001f}, {-0.0005f, -0.001f}};
    for (const auto& [crossing, rounded] : cases) {
        params = {};
        params.technique = TechId::LSV;
        params.pointCount = 3;
        params.lowE = -1.0f, params.highE = 1.0f;
        params.sampleIntervalUsed = 0.01f;
        header.plotData2 = 1;
        xRaw[0] = crossing - 0.01f, xRaw[1] = crossing, xRaw[2] = crossing + 0.01f;
        yRaw[0] = -1.0f, yRaw[1] = 0.0f, yRaw[2] = 1.0f;
        CSegmentSelector(context).SelectSegments(1, 1);
        EXPECT_FLOAT_EQ(peakPlotValues[4], rounded) << crossing;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PlotTest, ZeroCurrentWindowFailures)
{
    params.technique = TechId::LSV;
    params.pointCount = 101;
    params.lowE = -0.5f, params.highE = 0.5f, params.initE = -0.5f, params.initPolarity = 1.0f;
    params.sampleIntervalUsed = 0.01f;
    for (std::size_t i = 0; i < 101; ++i) xRaw[i] = -0.5f + 0.01f * static_cast<float>(i), yRaw[i] = 1.0f;
    header.plotData2 = 1;
    CSegmentSelector(context).SelectSegments(1, 1);  // no sign change
    EXPECT_EQ(errors, std::vector<std::int32_t>{25});
    EXPECT_EQ(header.plotData2, 0);
    EXPECT_EQ(peakPlotValues[4], 0.0f);
    EXPECT_EQ(yDisp[10], 1.0f);

    // A crossing 10 mV below the upper limit: the 15 mV window leaves the limits.
    errors.clear();
    header.plotData2 = 1;
    for (std::size_t i = 0; i < 101; ++i) yRaw[i] = xRaw[i] - 0.4905f;
    CSegmentSelector(context).SelectSegments(1, 1);
    EXPECT_EQ(errors, std::vector<std::int32_t>{23});
    EXPECT_EQ(header.plotData2, 0);

    // Inside the limits: the window's points move to the front and become the data.
    errors.clear();
    header.plotData2 = 1;
    for (std::size_t i = 0; i < 101; ++i) yRaw[i] = xRaw[i];
    CSegmentSelector(context).SelectSegments(1, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(header.displayFrom, 0);
    EXPECT_GE(header.displayTo, 2);
    EXPECT_EQ(header.pointCount, header.displayTo);
    EXPECT_GE(xDisp[0], -0.015f);
    EXPECT_LE(xDisp[header.displayTo - 1], 0.015f);
}

// Loaded files carry no third signal (the loaders fill X and Y only): the resistance choices leave them.
TEST_F(PlotTest, ResistanceChoicesLeaveLoadedDataUnchanged)
{
    header.technique = TechId::CV;
    header.qcmOn = 1;
    header.pointCount = 2;
    header.lowE = -1.0f, header.highE = 1.0f, header.initE = -1.0f, header.initPolarity = 1.0f;
    header.sampleIntervalUsed = 1.0f;
    header.scanRate = 0.5f;
    auxDisp[0] = 7.0f, auxDisp[1] = 8.0f;
    for (const std::int32_t choice : {8, 9}) {
        header.plotData2 = choice;
        yDisp = DataArray{1, 2, 30, 40};  // a fresh array: growing it reads zeros
        yDisp.resize(kCapacity);
        displayMode = 0;
        CSegmentSelector(context).SelectDisplaySegments(1, 1);
        EXPECT_EQ(std::vector<float>(yDisp.begin(), yDisp.begin() + 4), (std::vector<float>{1, 2, 30, 40}));
        EXPECT_EQ(displayMode, 0);
    }
    EXPECT_EQ(params, ExperimentParams{});  // the set-up is untouched
}
