// Smoothing of the present data: which point ranges of the raw arrays are smoothed for each
// technique, how often, with which settings, and where the result goes. The expected values come
// from a least-squares reference written here from the definition (a quadratic fitted to each
// window, the first and last full windows serving the points near the ends), not from the engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/DataProcTemplates.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/QuadraticFit.h"

namespace {

struct Range {
    int from = 0;
    int to = 0;  // exclusive
};

// Least-squares smoothing of y[from, to) with a window of `points`, shrunk for short ranges;
// ranges under 5 points stay as they are.
void ReferenceSmooth(std::vector<double>& y, Range r, int points)
{
    const int length = r.to - r.from;
    if (length < 5) {
        return;
    }
    const int m = length < points ? (length - 1) / 2 : points / 2;
    std::vector<double> out(y);
    for (int i = r.from; i < r.to; ++i) {
        const int centre = std::clamp(i, r.from + m, r.to - 1 - m);
        out[static_cast<std::size_t>(i)] = QuadraticFitAt(y, centre, m, i);
    }
    y = std::move(out);
}

constexpr int kCompared = 400;  // points compared: every case's data lie well inside

class SmoothPresentData : public testing::Test {
protected:
    SmoothPresentData()
    {
        apptest::QuickCalibration();
        doc = std::make_unique<CIzDoc>();
    }

    // A sharp V (the turn of a sweep at `turn`) with noise on every point that is compared.
    void FillNoisyVee(int turn)
    {
        std::mt19937 generator(12345);
        std::uniform_real_distribution<float> noise(-0.05f, 0.05f);
        raw.assign(kCompared, 0.0);
        for (int i = 0; i < kCompared; ++i) {
            const float shape = i < turn ? 0.01f * static_cast<float>(i)
                                         : 0.01f * static_cast<float>(2 * turn - i);
            doc->m_yRaw[static_cast<std::size_t>(i)] = shape + noise(generator);
            raw[static_cast<std::size_t>(i)] = doc->m_yRaw[static_cast<std::size_t>(i)];
        }
    }

    // Cyclic voltammetry from 0 V up to 0.5 V, down to -0.5 V, in steps of 1/128 V: the first
    // segment holds points 0 .. 63, the second 64 .. 191.
    void SetTwoSegmentSweep(std::int32_t technique)
    {
        ExperimentParams& p = doc->m_params;
        p.technique = technique;
        p.initE = 0.0f;
        p.highE = 0.5f;
        p.lowE = -0.5f;
        p.initPolarity = 1.0f;
        p.sampleIntervalUsed = 0.0078125f;
        p.scanRate = 0.1f;
        p.segments = 2.0f;
        p.pointCount = 192;
        p.resultsValid = 0;
        p.displayFrom = 0;
        p.displayTo = 192;
    }

    std::vector<double> Expected(const std::vector<Range>& ranges, int points = 7) const
    {
        std::vector<double> y = raw;
        for (const Range r : ranges) {
            ReferenceSmooth(y, r, points);
        }
        return y;
    }

    static void ExpectArray(std::span<const float> actual, const std::vector<double>& expected,
                            const std::string& what)
    {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_NEAR(actual[i], expected[i], 2e-5) << what << " point " << i;
        }
    }

    std::unique_ptr<CIzDoc> doc;
    std::vector<double> raw;
};

TEST_F(SmoothPresentData, CyclicSweepIsSmoothedSegmentBySegmentTwiceAndNeverAcrossTheTurn)
{
    SetTwoSegmentSweep(TechId::CV);
    FillNoisyVee(64);
    doc->SmoothPresentData();

    const std::vector<Range> perSegment{{0, 64}, {0, 64}, {64, 192}, {64, 192}};
    ExpectArray(doc->m_yDisp, Expected(perSegment), "display");
    ExpectArray(doc->m_yRaw, Expected(perSegment), "raw");
    // Smoothing over the turn would round the V off: the reference tells the two apart there.
    const std::vector<double> acrossTheTurn = Expected({{0, 192}, {0, 192}});
    EXPECT_GT(std::fabs(acrossTheTurn[63] - Expected(perSegment)[63]), 1e-3);
}

// The Smooth command on three segments (0.5 V, down to -0.5 V, up to 0.5 V): each segment twice,
// the result in the raw data with override, the title and the history flag.
TEST_F(SmoothPresentData, SmoothCommandTakesEachOfThreeSegmentsTwice)
{
    SetTwoSegmentSweep(TechId::CV);
    doc->m_params.segments = 3.0f;
    doc->m_params.pointCount = 320;
    doc->m_params.segmentFrom = 1;
    doc->m_params.segmentTo = 3;
    FillNoisyVee(64);
    doc->CopyParamsToHeader();
    TestDialogs().Script(kIddSmooth, plat::HeadlessDialogScript().ExpectCheck(kIdcOverride, 1).PressOk());
    doc->OnSmooth();

    const std::vector<Range> perSegment{{0, 64}, {0, 64}, {64, 192}, {64, 192}, {192, 320}, {192, 320}};
    ExpectArray(doc->m_yRaw, Expected(perSegment), "raw");
    EXPECT_EQ(doc->m_params.procSmoothed, 1);
    EXPECT_EQ(doc->m_titleText, "Smooth Unsaved");
    EXPECT_EQ(doc->m_dataSaved, 0);
}

TEST_F(SmoothPresentData, SmoothCommandWithoutPointsStopsAfterTheDialog)
{
    doc->m_params.pointCount = 0;
    TestDialogs().Script(kIddSmooth, plat::HeadlessDialogScript().Click(202).PressOk());
    doc->OnSmooth();
    EXPECT_EQ(doc->m_smoothMethod, 1);
    EXPECT_EQ(doc->m_params.procSmoothed, 0);
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST_F(SmoothPresentData, StaircaseTakesTwoPassesAndTafelOnePerSegment)
{
    SetTwoSegmentSweep(TechId::SCV);
    FillNoisyVee(64);
    doc->SmoothPresentData();
    ExpectArray(doc->m_yDisp, Expected({{0, 64}, {0, 64}, {64, 192}, {64, 192}}), "staircase");

    SetTwoSegmentSweep(TechId::TAFEL);
    FillNoisyVee(64);
    doc->SmoothPresentData();
    ExpectArray(doc->m_yDisp, Expected({{0, 64}, {64, 192}}), "Tafel");
}

// Right after a run the header still describes the previous data; neither it nor the display's
// own choices ("Data 2", a reversed scan) may change what is smoothed, and choosing the segments
// leaves the display selection as it was.
TEST_F(SmoothPresentData, HeaderChoicesDoNotMoveTheSegmentsAndAreLeftAsTheyWere)
{
    SetTwoSegmentSweep(TechId::CV);
    FillNoisyVee(64);
    ExperimentParams& header = doc->m_dataParams;
    header.resultsValid = 1;
    header.plotData2 = 1;
    header.plotKind = 7;
    header.pointCount = 5;
    header.dualChannelData = 1;
    doc->m_params.displayFrom = 3;
    doc->m_params.displayTo = 99;
    doc->SmoothPresentData();

    ExpectArray(doc->m_yDisp, Expected({{0, 64}, {0, 64}, {64, 192}, {64, 192}}), "display");
    EXPECT_EQ(header.resultsValid, 1);
    EXPECT_EQ(header.plotData2, 1);
    EXPECT_EQ(header.plotKind, 7);
    EXPECT_EQ(header.pointCount, 5);
    EXPECT_EQ(doc->m_params.displayFrom, 3);
    EXPECT_EQ(doc->m_params.displayTo, 99);
    EXPECT_EQ(doc->m_displayMode, 0);
}

// "Linear Pol Res" would cut the display down to the points round the zero current.
TEST_F(SmoothPresentData, LinearSweepIsSmoothedWholeWhateverTheDataTwoChoice)
{
    SetTwoSegmentSweep(TechId::LSV);
    doc->m_params.initE = -0.5f;
    doc->m_params.segments = 1.0f;
    doc->m_params.pointCount = 129;
    FillNoisyVee(400);
    for (int i = 0; i < 129; ++i) {
        doc->m_xRaw[static_cast<std::size_t>(i)] = -0.5f + 0.0078125f * static_cast<float>(i);
    }
    doc->m_dataParams.plotData2 = 1;
    doc->m_dataParams.pointCount = 129;
    doc->SmoothPresentData();

    ExpectArray(doc->m_yDisp, Expected({{0, 128}, {0, 128}}), "display");
    EXPECT_EQ(doc->m_dataParams.pointCount, 129);
    EXPECT_EQ(doc->m_xDisp[0], 0.0f);
}

TEST_F(SmoothPresentData, ScanReversedDuringTheRunIsSmoothedAsOneRangeOnce)
{
    SetTwoSegmentSweep(TechId::CV);
    doc->m_params.resultsValid = 1;
    doc->m_params.displayTo = 150;
    FillNoisyVee(64);
    doc->SmoothPresentData();
    ExpectArray(doc->m_yDisp, Expected({{0, 150}}), "display");
}

// The segment count of data read from a file is not trusted: segments past the data end the work.
TEST_F(SmoothPresentData, SegmentsBeyondTheDataAreNotVisited)
{
    SetTwoSegmentSweep(TechId::CV);
    doc->m_params.segments = 1e9f;
    FillNoisyVee(64);
    doc->SmoothPresentData();
    ExpectArray(doc->m_yDisp, Expected({{0, 64}, {0, 64}, {64, 192}, {64, 192}}), "display");
}

struct RangeCase {
    std::string name;
    std::int32_t technique;
    std::function<void(ExperimentParams&)> setUp;
    std::vector<Range> expected;
};

// Forty points per signal block.
const std::vector<RangeCase>& RangeCases()
{
    static const std::vector<RangeCase> cases{
        {"CA per step and the second channel", TechId::CA,
         [](ExperimentParams& p) {
             p.segments = 2.0f;
             p.segmentCount = 20;
             p.dualChannelData = 1;
         },
         {{0, 20}, {20, 40}, {40, 80}}},
        {"CC one step", TechId::CC,
         [](ExperimentParams& p) {
             p.segments = 1.0f;
             p.segmentCount = 40;
         },
         {{0, 40}}},
        {"SWV three blocks", TechId::SWV, nullptr, {{0, 40}, {40, 80}, {80, 120}}},
        {"ACV three blocks", TechId::ACV, nullptr, {{0, 40}, {40, 80}, {80, 120}}},
        {"SHACV three blocks", TechId::SHACV, nullptr, {{0, 40}, {40, 80}, {80, 120}}},
        {"IMP two blocks", TechId::IMP, nullptr, {{0, 40}, {40, 80}}},
        {"IMPT two blocks", TechId::IMPT, nullptr, {{0, 40}, {40, 80}}},
        {"IMPE two blocks", TechId::IMPE, nullptr, {{0, 40}, {40, 80}}},
        {"PAC with second channel", TechId::PAC, [](ExperimentParams& p) { p.dualChannelData = 1; },
         {{0, 40}, {40, 80}}},
        {"PSC single", TechId::PSC, nullptr, {{0, 40}}},
        {"SSF recorded segments of more than three points", TechId::SSF,
         [](ExperimentParams& p) { p.segmentFlags = {10, 13, 30, 34, 40, 0, 0, 0, 0, 0, 0, 0}; },
         {{0, 10}, {13, 30}, {30, 34}, {34, 40}}},
        {"SSTEP one sweep", TechId::SSTEP,
         [](ExperimentParams& p) { p.stepRate = {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}; }, {{0, 40}}},
        {"SSTEP two sweeps", TechId::SSTEP,
         [](ExperimentParams& p) { p.stepRate = {0.0f, 0.1f, 0.0f, 0.0f, 0.0f, 0.2f}; }, {{0, 40}, {40, 80}}},
        {"SSTEP three sweeps", TechId::SSTEP,
         [](ExperimentParams& p) { p.stepRate = {0.0f, 0.1f, 0.0f, 0.1f, 0.0f, 0.1f}; },
         {{0, 40}, {40, 80}, {80, 120}}},
        {"SISECM probe points after the data", TechId::SISECM, [](ExperimentParams& p) { p.extraPointCount = 12; },
         {{0, 40}, {40, 52}}},
        {"DPV first block only, even with a second channel", TechId::DPV,
         [](ExperimentParams& p) { p.dualChannelData = 1; }, {{0, 40}}},
        {"BE first block", TechId::BE, nullptr, {{0, 40}}},
    };
    return cases;
}

TEST_F(SmoothPresentData, EachTechniqueSmoothsTheBlocksItStores)
{
    for (const RangeCase& c : RangeCases()) {
        SCOPED_TRACE(c.name);
        doc = std::make_unique<CIzDoc>();
        ExperimentParams& p = doc->m_params;
        p.technique = c.technique;
        p.pointCount = 40;
        p.sampleIntervalUsed = 0.001f;
        p.scanRate = 0.1f;
        if (c.setUp) {
            c.setUp(p);
        }
        FillNoisyVee(kCompared);
        doc->SmoothPresentData();
        ExpectArray(doc->m_yDisp, Expected(c.expected), "display");
    }
}

TEST_F(SmoothPresentData, WindowComesFromTheLeastSquaresPointsSetting)
{
    SetTwoSegmentSweep(TechId::TAFEL);
    doc->m_smoothPoints = 5;
    FillNoisyVee(64);
    doc->SmoothPresentData();
    ExpectArray(doc->m_yDisp, Expected({{0, 64}, {64, 192}}, 5), "display");
    // The five-point weights as tabulated: -3, 12, 17, 12, -3 over 35.
    const double centre = (-3 * raw[8] + 12 * raw[9] + 17 * raw[10] + 12 * raw[11] - 3 * raw[12]) / 35.0;
    EXPECT_NEAR(doc->m_yDisp[10], centre, 2e-5);
}

TEST_F(SmoothPresentData, WithoutOverrideOnlyTheDisplayChanges)
{
    SetTwoSegmentSweep(TechId::TAFEL);
    FillNoisyVee(64);
    doc->m_procOptions[0] = 0;
    doc->SmoothPresentData();
    ExpectArray(doc->m_yDisp, Expected({{0, 64}, {64, 192}}), "display");
    ExpectArray(doc->m_yRaw, raw, "raw");
    EXPECT_EQ(doc->m_params.procSmoothed, 0);

    doc->m_procOptions[0] = 1;
    doc->SmoothPresentData();
    ExpectArray(doc->m_yRaw, Expected({{0, 64}, {64, 192}}), "raw");
    EXPECT_EQ(doc->m_params.procSmoothed, 1);
    EXPECT_EQ(doc->m_dataParams.procSmoothed, 0) << "the header follows when the caller copies it";
}

// Fourier smoothing cuts at cutoff x transform length x time step bins; for sweeps the time step is
// the potential step over the scan rate. A wave of period 8 points sits at bin 128 of 1024.
TEST_F(SmoothPresentData, FourierSmoothingTakesTheCutoffAndTheTimeBaseOfTheTechnique)
{
    struct Case {
        std::string name;
        std::int32_t technique;
        float cutoff;
        bool waveRemoved;
    };
    const Case cases[] = {
        {"time base 1 ms, cut at bin 51", TechId::CA, 50.0f, true},
        {"time base 1 ms, cut at bin 204", TechId::CA, 200.0f, false},
        {"sweep: 1 mV at 0.1 V/s is 10 ms, cut at the last bin", TechId::CV, 50.0f, false},
    };
    constexpr int kPoints = 1024;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc = std::make_unique<CIzDoc>();
        ExperimentParams& p = doc->m_params;
        p.technique = c.technique;
        p.pointCount = kPoints;
        p.segments = 1.0f;
        p.segmentCount = kPoints;
        p.resultsValid = 1;
        p.displayTo = kPoints;
        p.sampleIntervalUsed = 0.001f;
        p.scanRate = 0.1f;
        doc->m_smoothMethod = 1;
        doc->m_fftCutoff = c.cutoff;
        for (int i = 0; i < kPoints; ++i) {
            doc->m_yRaw[static_cast<std::size_t>(i)] = 2.0f + std::sin(0.785398163f * static_cast<float>(i));
        }
        doc->SmoothPresentData();
        for (int i = 0; i < kPoints; ++i) {
            const double expected = c.waveRemoved ? 2.0 : 2.0 + std::sin(0.785398163 * i);
            ASSERT_NEAR(doc->m_yDisp[static_cast<std::size_t>(i)], expected, 1e-3) << "point " << i;
        }
    }
}

TEST_F(SmoothPresentData, DataWithoutPointsOrWithBlocksOutsideTheArraysAreLeftAlone)
{
    doc->m_params.technique = TechId::SISECM;
    doc->m_params.pointCount = 40;
    doc->m_params.extraPointCount = -1000;
    FillNoisyVee(kCompared);
    doc->SmoothPresentData();
    ExpectArray(doc->m_yDisp, Expected({{0, 40}}), "negative extra count");

    doc->m_params.technique = TechId::SWV;
    doc->m_params.pointCount = g_maxPoints / 2;  // the third block would end past the arrays
    doc->SmoothPresentData();
    EXPECT_TRUE(std::isfinite(doc->m_yDisp[static_cast<std::size_t>(g_maxPoints) - 1]));

    doc->m_params.pointCount = -5;
    FillNoisyVee(kCompared);
    doc->SmoothPresentData();
    ExpectArray(doc->m_yDisp, raw, "no points");
}

}  // namespace
