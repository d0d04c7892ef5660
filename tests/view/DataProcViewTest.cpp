// The view's side of the DataProc commands: the line of Linear Baseline Correction taken off the
// displayed data (its slope continued as a constant beyond its second end, its level, either
// direction, the raw data with override), and the one paint of a spectrum made without override.

#include <cmath>
#include <vector>

#include "app/ProcOptions.h"
#include "app/TechniqueIds.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/DataProcTemplates.h"
#include "tests/view/IzViewTestKit.h"

namespace {

class DataProcView : public ViewTest {
protected:
    // i-t data: X = i, Y = 10 + 0.5 i over 21 points.
    void SetRamp()
    {
        std::vector<float> x;
        std::vector<float> y;
        for (int i = 0; i <= 20; ++i) {
            x.push_back(static_cast<float>(i));
            y.push_back(10.0f + 0.5f * static_cast<float>(i));
        }
        SetPresentData(TechId::IT, x, y);
    }

    void Line(float x1, float y1, float x2, float y2)
    {
        view->m_zoomXFrom = x1;
        view->m_zoomYFrom = y1;
        view->m_zoomXTo = x2;
        view->m_zoomYTo = y2;
    }

    float YDisp(int i) const { return doc->m_yDisp[static_cast<std::size_t>(i)]; }
};

TEST_F(DataProcView, SlopeIsRemovedBetweenTheEndsAndContinuedBeyond)
{
    SetRamp();
    doc->m_procOptions[ProcOption::LinearBaseline] = 0;
    Line(5.0f, 0.0f, 15.0f, 5.0f);  // slope 0.5
    view->SubtractBaselineLine(1);
    EXPECT_FLOAT_EQ(YDisp(2), 11.0f) << "before the first end nothing changes";
    EXPECT_FLOAT_EQ(YDisp(5), 12.5f);
    EXPECT_FLOAT_EQ(YDisp(10), 12.5f);
    EXPECT_FLOAT_EQ(YDisp(15), 15.0f - 5.0f + 2.5f);
    EXPECT_FLOAT_EQ(YDisp(20), 20.0f - 5.0f);
    EXPECT_FLOAT_EQ(doc->m_yRaw[10], 15.0f) << "without override the raw data stay";
    EXPECT_EQ(doc->m_titleText, "Run Unsaved");
}

TEST_F(DataProcView, DrawnRightToLeftKeepsTheValueAtTheRightEnd)
{
    SetRamp();
    doc->m_procOptions[ProcOption::LinearBaseline] = 0;
    Line(15.0f, 5.0f, 5.0f, 0.0f);
    view->SubtractBaselineLine(1);
    EXPECT_FLOAT_EQ(YDisp(15), 17.5f);
    EXPECT_FLOAT_EQ(YDisp(10), 17.5f);
    EXPECT_FLOAT_EQ(YDisp(5), 17.5f);
    EXPECT_FLOAT_EQ(YDisp(0), 10.0f + 5.0f);
    EXPECT_FLOAT_EQ(YDisp(18), 19.0f) << "beyond the first end nothing changes";
}

TEST_F(DataProcView, LevelLineWithOverrideReplacesTheRawDataAndTitles)
{
    SetRamp();
    doc->m_procOptions[ProcOption::LinearBaseline] = 1;
    Line(3.0f, 4.0f, 8.0f, 4.0f);
    view->SubtractBaselineLine(0);
    for (int i = 0; i <= 20; ++i) {
        ASSERT_FLOAT_EQ(YDisp(i), 6.0f + 0.5f * static_cast<float>(i));
        ASSERT_FLOAT_EQ(doc->m_yRaw[static_cast<std::size_t>(i)], YDisp(i));
    }
    EXPECT_EQ(doc->m_titleText, "Baseline Corr Unsaved");
    EXPECT_EQ(doc->m_params.procBaseline, 1);
    EXPECT_EQ(doc->m_dataSaved, 0);
}

}  // namespace

namespace {

// A spectrum computed without "Override Present Data" is what one paint shows; the flags it set
// are gone afterwards, so the next preparation shows the present data again.
TEST_F(DataProcView, SpectrumWithoutOverrideIsShownForOnePaint)
{
    std::vector<float> x;
    std::vector<float> y;
    for (int i = 0; i < 100; ++i) {
        x.push_back(0.01f * static_cast<float>(i));
        y.push_back(std::cos(0.3f * static_cast<float>(i)));
    }
    SetPresentData(TechId::IT, x, y, [](ExperimentParams& p) { p.sampleIntervalUsed = 0.01f; });
    doc->m_procOptions[ProcOption::FourierSpectrum] = 0;
    TestDialogs().Script(kIddFt, plat::HeadlessDialogScript().PressOk());
    doc->OnFourierSpectrum();
    ASSERT_EQ(doc->m_ftDisplay, 1);
    ASSERT_EQ(doc->m_params.procFourier, 1);
    EXPECT_EQ(doc->m_dataParams.pointCount, 128);
    Paint();
    EXPECT_EQ(doc->m_params.procFourier, 0);
    EXPECT_EQ(doc->m_ftDisplay, 0);
    EXPECT_EQ(doc->m_params.pointCount, 100) << "the present data were not replaced";
}

}  // namespace
