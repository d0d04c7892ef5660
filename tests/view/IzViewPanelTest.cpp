#include <limits>
#include <string>

#include "tests/view/IzViewTestKit.h"

namespace {

class Panel : public ViewTest {
protected:
    Panel()
    {
        SetPresentData(0, {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f}, {1e-6f, 2e-6f, 3e-6f, 2e-6f, 1e-6f, 0.0f},
                       [](ExperimentParams& setup) {
                           setup.initE = 0.5f;
                           setup.highE = 0.5f;
                           setup.lowE = 0.0f;
                           setup.sampleIntervalUsed = 0.1f;
                       });
        g_plotOptions[8] = 1;  // screen "Param"
    }

    // Texts of the right-hand column (x 8000, above the X labels), in order.
    static bool InColumn(const plat::RecordingDrawContext& dc, const plat::RecordedOp& op)
    {
        return op.kind == plat::RecordedKind::Text && dc.LogicalPoints(op)[0].x == 8000 && dc.LogicalPoints(op)[0].y > 1900;
    }

    std::vector<std::string> PanelTexts()
    {
        const plat::RecordingDrawContext& dc = Paint();
        std::vector<std::string> texts;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (InColumn(dc, op)) {
                texts.push_back(dc.Text(op));
            }
        }
        return texts;
    }

    static bool Contains(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(Panel, HeaderLinesGiveDateTechniqueAndFile)
{
    ExperimentParams& header = doc->m_dataParams;
    header.runYear = 2009;
    header.runMonth = 3;
    header.runDay = 7;
    header.runHour = 14;
    header.runMinute = 5;
    header.runSecond = 9;
    const std::vector<std::string> texts = PanelTexts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Mar. 7, 2009   14:05:09");
    EXPECT_EQ(texts[1], "Tech: CV");
    EXPECT_EQ(texts[2], "File: Run Unsaved");
}

TEST_F(Panel, MonthOutsideTheYearLeavesNameAndCommaOut)
{
    doc->m_dataParams.runMonth = 13;
    doc->m_dataParams.runDay = 7;
    doc->m_dataParams.runYear = 2009;
    EXPECT_EQ(PanelTexts()[0], "72009   00:00:00");
}

TEST_F(Panel, PrintingSeveralFilesNamesTheLoadedData)
{
    doc->m_printMultiple = 1;
    doc->m_dataText[0] = "DPV";
    doc->m_printTitle = "a.bin";
    const std::vector<std::string> texts = PanelTexts();
    EXPECT_EQ(texts[1], "Tech: DPV");
    EXPECT_EQ(texts[2], "File: a.bin");
}

// A file name too long for the panel is cut at the view's or page's edge, keeping its own name.
TEST_F(Panel, ALongFileNameIsCutAtTheEdgeOfTheViewAndThePage)
{
    const std::string path = "/home/user/" + std::string(120, 'f') + "/cv1.bin";
    doc->m_titleText = path;
    for (const bool printing : {false, true}) {
        SCOPED_TRACE(printing);
        const plat::RecordingDrawContext& dc = Paint(printing);
        std::string shown;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (InColumn(dc, op) && dc.Text(op).starts_with("File: ")) {
                shown = dc.Text(op);
            }
        }
        EXPECT_TRUE(shown.starts_with("File: ...")) << shown;
        EXPECT_TRUE(shown.ends_with("ff/cv1.bin")) << shown;
        EXPECT_LT(shown.size(), path.size());
    }
    doc->m_titleText = "/d/cv1.bin";
    EXPECT_TRUE(Contains(PanelTexts(), "File: /d/cv1.bin"));
}

TEST_F(Panel, LinesAreSpacedByTheLineHeightFromTheTop)
{
    const plat::RecordingDrawContext& dc = Paint();
    std::vector<int> ys;
    for (const plat::RecordedOp& op : dc.Ops()) {
        if (InColumn(dc, op)) {
            ys.push_back(dc.LogicalPoints(op)[0].y);
        }
    }
    ASSERT_GE(ys.size(), 4u);
    const int h = view->m_lineHeight;
    EXPECT_EQ(ys[0], 9500);
    EXPECT_EQ(ys[1], 9500 - h);
    EXPECT_EQ(ys[3], 9500 - static_cast<int>(h * 3.5f));  // half a line after the header lines
}

TEST_F(Panel, CvParameterLinesInOrder)
{
    ExperimentParams& header = doc->m_dataParams;
    header.initE = 0.5f;
    header.highE = 0.5f;
    header.lowE = -0.2f;
    header.scanRate = 0.1f;
    header.segments = 2.0f;
    header.sampleIntervalUsed = 0.001f;
    header.quietTime = 2.0f;
    header.sensitivity = 1e-5f;
    header.autoSens = 0;
    header.finalEOn = 0;
    header.rdeDuringRun = 0;
    header.dualChannelData = 0;
    header.initPolarity = 0.0f;
    const std::vector<std::string> texts = PanelTexts();
    const std::vector<std::string> expected = {"Init E (V) = 0.5",       "High E (V) = 0.5",    "Low E (V) = -0.2",
                                               "Init P/N = N",           "Scan Rate (V/s) = 0.1", "Segment = 2",
                                               "Smpl Interval (V) = 0.001", "Quiet Time (s) = 2", "Sensitivity (A/V) = 1e-5"};
    ASSERT_GE(texts.size(), 3 + expected.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.begin() + 3 + static_cast<long>(expected.size())), expected);
}

TEST_F(Panel, SlowCvWithAutoSensitivityHasNoSensitivityLines)
{
    ExperimentParams& header = doc->m_dataParams;
    header.autoSens = 1;
    header.dualChannelData = 1;
    header.sensitivity2 = 1e-6f;
    header.scanRate = 0.01f;
    std::vector<std::string> texts = PanelTexts();
    EXPECT_FALSE(Contains(texts, "Auto Sens"));
    EXPECT_FALSE(Contains(texts, "Sens 2 (A/V) = 1e-6"));
    header.scanRate = 0.02f;
    texts = PanelTexts();
    EXPECT_TRUE(Contains(texts, "Auto Sens"));
    EXPECT_TRUE(Contains(texts, "Sens 2 (A/V) = 1e-6"));
}

TEST_F(Panel, CompensatedResistanceLines)
{
    doc->m_dataParams.runStatusFloatA = 1.0f;
    doc->m_dataParams.runStatusFloatB = 7.0f;
    EXPECT_FALSE(Contains(PanelTexts(), "Comp R (ohm) = 1"));
    doc->m_dataParams.runStatusFloatA = 12.0f;
    std::vector<std::string> texts = PanelTexts();
    EXPECT_TRUE(Contains(texts, "Comp R (ohm) = 12"));
    EXPECT_TRUE(Contains(texts, "UC R (ohm) = 7"));
}

TEST_F(Panel, StaircaseSegmentLineOnlyForSeveralSegments)
{
    doc->m_dataParams.technique = 2;
    doc->m_dataParams.segments = 1.0f;
    EXPECT_FALSE(Contains(PanelTexts(), "Segment = 1"));
    doc->m_dataParams.segments = 2.0f;
    EXPECT_TRUE(Contains(PanelTexts(), "Segment = 2"));
}

TEST_F(Panel, ImpedanceCycleBandsFollowTheFrequencies)
{
    ExperimentParams& header = doc->m_dataParams;
    header.technique = 14;
    header.highFreq = 100000.0f;
    header.lowFreq = 0.05f;
    header.impMeasureMode = 0;
    doc->m_modelNumber = 500;  // the model of series Ke
    std::vector<std::string> texts = PanelTexts();
    EXPECT_TRUE(Contains(texts, "Cycles (1-10Hz) = 0"));
    EXPECT_TRUE(Contains(texts, "Cycles (.1-1Hz) = 0"));
    EXPECT_TRUE(Contains(texts, "Cycles (.01-.1Hz) = 0"));
    EXPECT_FALSE(Contains(texts, "Cycles (.001-.01Hz) = 0"));
    doc->m_modelNumber = 100;
    texts = PanelTexts();
    EXPECT_FALSE(Contains(texts, "Cycles (1-10Hz) = 0"));
    EXPECT_TRUE(Contains(texts, "Imp SF"));
}

TEST_F(Panel, SweepStepLinesFollowThePlotKind)
{
    ExperimentParams& header = doc->m_dataParams;
    header.technique = 27;
    header.plotKind = 13;
    std::vector<std::string> texts = PanelTexts();
    EXPECT_EQ(texts.back(), "All Step Segments");
    EXPECT_FALSE(Contains(texts, "Step E (V) = 0"));
    header.plotKind = 5;
    header.levelE[2] = 0.25f;
    texts = PanelTexts();
    EXPECT_TRUE(Contains(texts, "Step E (V) = 0.25"));
    EXPECT_EQ(texts.back(), "Segment = 6");
}

TEST_F(Panel, TechniquesWithoutLinesKeepHeaderLines)
{
    for (const int technique : {35, 40, 77}) {
        doc->m_dataParams.technique = technique;
        EXPECT_EQ(PanelTexts().size(), 3u) << technique;
    }
}

TEST_F(Panel, ScanDirectionOutsideItsWordsWritesNothing)
{
    doc->m_dataParams.technique = 25;
    doc->m_dataParams.secmScanDir = 1;
    EXPECT_TRUE(Contains(PanelTexts(), "Scan Direction = Y"));
    doc->m_dataParams.secmScanDir = 5;
    EXPECT_TRUE(TextsStarting(Paint(), "Scan Direction").empty());
}

TEST_F(Panel, PrinterSwitchesDecide)
{
    g_plotOptions[3] = 0;  // printer "Param" off, screen on
    const plat::RecordingDrawContext& dc = Paint(true);
    EXPECT_TRUE(TextsStarting(dc, "Tech: ").empty());
}

struct NumberCase {
    float value;
    const char* text;
};

TEST_F(Panel, FormatNumber)
{
    const NumberCase cases[] = {
        {0.0f, "0"},        {-0.0125f, "-0.0125"}, {1000.0f, "1000"},     {1000.5f, "1e+3"},
        {250.0f, "250"},    {0.0009f, "9e-4"},     {-1.234567e-7f, "-1.235e-7"}, {1.5e-5f, "1.5e-5"},
        {2e-6f, "2e-6"},    {12340.0f, "1.234e+4"}, {1e-10f, "1e-10"},      {3.00002f, "3"},
        {0.5f, "0.5"},      {55.57f, "55.6"},      {2.5f, "2.5"},          {1.00012f, "1."},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(view->FormatNumber(c.value), c.text) << c.value;
    }
}

TEST_F(Panel, NumbersThatAreNotFiniteNeverBreakTheFormatting)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const NumberCase cases[] = {{infinity, "1.#INF"}, {-infinity, "-1.#INF"},
                                {std::numeric_limits<float>::quiet_NaN(), "1.#QNAN"}};
    for (const NumberCase& c : cases) {
        EXPECT_EQ(view->FormatNumber(c.value), c.text) << c.value;
        EXPECT_EQ(view->FormatExponent(c.value, 3), c.text) << c.value;
        EXPECT_EQ(view->FormatFixed(c.value, 2), c.text) << c.value;
    }
}

TEST_F(Panel, FormatFixedAndExponent)
{
    EXPECT_EQ(view->FormatFixed(1.23456f, 4), "1.2346");
    EXPECT_EQ(view->FormatFixed(1.5f, 0), "2");
    EXPECT_EQ(view->FormatFixed(1.0f, 9), "1.000000");
    EXPECT_EQ(view->FormatExponent(0.0f, 3), "0.000e+0");
    EXPECT_EQ(view->FormatExponent(1.5e-10f, 2), "1.50e-10");
    EXPECT_EQ(view->FormatExponent(1.2346e-5f, 3), "1.235e-5");
    EXPECT_EQ(view->FormatExponent(1e38f, 1), "1.0e+38");
    EXPECT_EQ(view->FormatExponent(1.0f, 9), "1.000000e+0");
}

}  // namespace
