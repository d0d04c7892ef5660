// The overlay and parallel displays: chosen data files read by the paint through the document's
// loader, drawn into the present plot or into a grid, and the present data left as they were.
#include <cstring>
#include <filesystem>

#include "plot/XYPlot.h"
#include "res/PlotDialogTemplates.h"
#include "tests/CvDataFiles.h"
#include "tests/app/AppTestSupport.h"
#include "tests/view/IzViewTestKit.h"
#include "view/ViewFont.h"

namespace {

namespace fs = std::filesystem;

// The present data of every paint as the user sees them: header, texts and raw points.
struct PresentSnapshot {
    explicit PresentSnapshot(const CIzDoc& doc)
        : header(doc.m_dataParams), texts(doc.m_dataText), refElectrode(doc.m_dataRefElectrode), x(doc.m_xRaw), y(doc.m_yRaw)
    {
    }
    bool SameAs(const CIzDoc& doc) const
    {
        return std::memcmp(&header, &doc.m_dataParams, sizeof header) == 0 && texts == doc.m_dataText &&
               refElectrode == doc.m_dataRefElectrode && x == doc.m_xRaw && y == doc.m_yRaw;
    }
    ExperimentParams header;
    std::array<std::string, 8> texts;
    std::string refElectrode;
    DataArray x;
    DataArray y;
};

class OverlayPlots : public ViewTest {
protected:
    OverlayPlots()
    {
        g_plotOptions.fill(0);
        g_plotOptions[5] = 1;  // screen axes
        g_plotOptions[2] = 1;  // printer axes
        SetCv();
        doc->m_dataText[2] = "present header";
        doc->m_dataText[3] = "present note";
        doc->m_dataRefElectrode = "Ag/AgCl";
    }

    // A cyclic voltammogram of 1000 points whose peak grows with `scale`.
    fs::path WriteCvFile(const std::string& name, float scale) { return WriteCv(folder.Path() / name, 0.1f, scale * 1e-6f); }

    void Choose(const std::vector<fs::path>& paths, int mode)
    {
        doc->m_overlayFolder.clear();
        for (const fs::path& path : paths) {
            doc->m_overlayFolder.push_back(path.string());
        }
        doc->m_overlayNames = doc->m_overlayFolder;
        doc->m_fileListCount = static_cast<std::int32_t>(paths.size());
        doc->m_displayMode = mode;
    }

    // Three files and a missing one between them.
    std::vector<fs::path> FourChoices()
    {
        return {WriteCvFile("a.bin", 1.0f), WriteCvFile("b.bin", 2.0f), folder.Path() / "missing.bin",
                WriteCvFile("c.bin", 3.0f)};
    }

    static plat::Rgb Colour(std::size_t style) { return ViewColour(g_curveColors[style]); }

    // Points of the curves in a colour, without the legend samples (8000 to 8200 on a panel line).
    static std::size_t CurvePoints(const plat::RecordingDrawContext& dc, plat::Rgb colour)
    {
        std::size_t count = 0;
        for (const plat::RecordedOp& op : dc.Ops()) {
            const bool sample = op.pointCount == 2 && dc.LogicalPoints(op)[0].x == 8000 && dc.LogicalPoints(op)[1].x == 8200;
            if (op.kind == plat::RecordedKind::Lines && !sample && dc.StateOf(op).pen.colour == colour &&
                dc.StateOf(op).rasterOp == plat::RasterOp::Copy) {
                count += op.pointCount;
            }
        }
        return count;
    }

    // Texts written at the legend's x, with their colours.
    static std::vector<std::pair<std::string, plat::Rgb>> LegendTexts(const plat::RecordingDrawContext& dc)
    {
        std::vector<std::pair<std::string, plat::Rgb>> texts;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind == plat::RecordedKind::Text && dc.LogicalPoints(op)[0].x == 8250) {
                texts.emplace_back(dc.Text(op), dc.StateOf(op).textColour);
            }
        }
        return texts;
    }

    apptest::TempFolder folder;
};

TEST_F(OverlayPlots, GridShapesFollowTheTableAndKeepTheirValuesOutsideIt)
{
    // Bands of n with their columns and rows.
    const std::vector<std::array<int, 3>> bands = {
        {1, 1, 1},   {2, 2, 1},   {4, 2, 2},   {6, 3, 2},   {8, 4, 2},   {9, 3, 3},   {12, 4, 3},
        {16, 4, 4},  {20, 5, 4},  {25, 5, 5},  {30, 6, 5},  {36, 6, 6},  {42, 7, 6},  {49, 7, 7},
        {56, 8, 7},  {64, 8, 8},  {72, 9, 8},  {81, 9, 9},  {90, 10, 9}, {100, 10, 10}};
    int n = 1;
    for (const auto& [upTo, columns, rows] : bands) {
        for (; n <= upTo; ++n) {
            view->LayoutParallelGrid(n);
            EXPECT_EQ(view->m_gridColumns, columns) << n;
            EXPECT_EQ(view->m_gridRows, rows) << n;
            EXPECT_GE(columns * rows, n);
        }
    }
    for (const int outside : {0, -3, 101}) {
        view->LayoutParallelGrid(outside);
        EXPECT_EQ(view->m_gridColumns, 10);
        EXPECT_EQ(view->m_gridRows, 10);
    }
}

TEST_F(OverlayPlots, EachLoadedFileTakesTheStyleOfItsPlaceAndTheLegendNamesEveryChoice)
{
    g_plotOptions[9] = 1;  // Result: the legend
    const std::vector<fs::path> files = FourChoices();
    Choose(files, 1);
    const plat::RecordingDrawContext& dc = Paint();

    EXPECT_GT(CurvePoints(dc, Colour(0)), 0u);
    EXPECT_GT(CurvePoints(dc, Colour(1)), 0u);
    EXPECT_GT(CurvePoints(dc, Colour(2)), 0u);
    EXPECT_EQ(CurvePoints(dc, Colour(3)), 0u);  // the missing file
    EXPECT_GT(CurvePoints(dc, Colour(4)), 0u);
    using Entry = std::pair<std::string, plat::Rgb>;
    EXPECT_EQ(LegendTexts(dc), (std::vector<Entry>{{"Run Unsaved", Colour(0)},
                                                   {"a.bin", Colour(1)},
                                                   {"b.bin", Colour(2)},
                                                   {"missing.bin", Colour(3)},
                                                   {"c.bin", Colour(4)}}));
    // The files read were kept for Replot Overlay; the selection is rewound for the next paint.
    EXPECT_EQ(doc->m_overlayFileList, (std::vector<fs::path>{files[0], files[1], files[3]}));
    EXPECT_EQ(doc->m_overlayNames, doc->m_overlayFolder);
    EXPECT_EQ(LegendTexts(Paint()).size(), 5u);
}

TEST_F(OverlayPlots, TheEleventhOfTwelveFilesReusesCurveStyleOne)
{
    g_plotOptions[9] = 1;
    std::vector<fs::path> files;
    for (int k = 0; k < 12; ++k) {
        files.push_back(WriteCvFile("f" + std::to_string(k) + ".bin", 1.0f + static_cast<float>(k)));
    }
    Choose(files, 1);
    const auto legend = LegendTexts(Paint());
    ASSERT_EQ(legend.size(), 13u);
    EXPECT_EQ(legend[10], (std::pair<std::string, plat::Rgb>{"f9.bin", Colour(0)}));
    EXPECT_EQ(legend[11], (std::pair<std::string, plat::Rgb>{"f10.bin", Colour(1)}));
}

TEST_F(OverlayPlots, NoLegendWithoutTheResultSwitch)
{
    Choose(FourChoices(), 1);
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_GT(CurvePoints(dc, Colour(4)), 0u);
    EXPECT_TRUE(LegendTexts(dc).empty());
}

TEST_F(OverlayPlots, TallLegendStopsWhenLessThanOneAndAHalfLinesRemain)
{
    g_plotOptions[9] = 1;
    std::vector<fs::path> missing;
    for (int k = 0; k < 300; ++k) {
        missing.push_back(folder.Path() / ("gone" + std::to_string(k) + ".bin"));
    }
    Choose(missing, 1);
    const auto legend = LegendTexts(Paint());
    ASSERT_GT(legend.size(), 3u);
    ASSERT_LT(legend.size(), 301u);
    const float lineHeight = static_cast<float>(view->m_lineHeight);
    const auto lines = static_cast<float>(legend.size());
    EXPECT_LT(9500.0f - lineHeight * lines, 1.5f * lineHeight);
    EXPECT_GE(9500.0f - lineHeight * (lines - 1.0f), 1.5f * lineHeight);
}

TEST_F(OverlayPlots, PresentDataComeBackUnchangedFromEveryMode)
{
    // A second signal after the first for the two-plot display, and two channels.
    for (std::size_t i = 0; i < 200; ++i) {
        doc->m_yRaw[200 + i] = 0.01f * static_cast<float>(i);
    }
    doc->m_channelArrays.y[0].assign(200, 1e-6f);
    doc->m_channelArrays.y[2].assign(150, 2e-6f);
    doc->m_dataText[7] = "unit";
    const PresentSnapshot before(*doc);
    const std::vector<fs::path> files = FourChoices();
    for (const int mode : {1, 2, 3, 4}) {
        Choose(files, mode);
        g_allChannelsShown = mode == 4 ? 1 : 0;
        for (const bool printing : {false, true}) {
            Paint(printing);
            EXPECT_TRUE(before.SameAs(*doc)) << "mode " << mode << (printing ? " printed" : "");
        }
    }
    doc->m_graphWordB = 1;
    Paint();
    EXPECT_TRUE(before.SameAs(*doc)) << "channels in one plot";
}

TEST_F(OverlayPlots, AnalysisPlotSurvivesAnOverlayOfItsFiles)
{
    // An X-Y plot of 150,000 points: more than half the arrays.
    const std::size_t points = 150000;
    doc->m_analysisPlot = 1;
    doc->m_dataParams.pointCount = static_cast<std::int32_t>(points);
    doc->m_dataParams.displayFrom = 0;
    doc->m_dataParams.displayTo = static_cast<std::int32_t>(points);
    for (std::size_t i = 0; i < points; ++i) {
        doc->m_xDisp[i] = static_cast<float>(i);
        doc->m_yDisp[i] = 0.5f * static_cast<float>(i);
    }
    doc->m_dataText[4] = "Time";
    doc->m_dataText[2] = "Calibration";
    const std::vector<float> x(doc->m_xDisp.begin(), doc->m_xDisp.begin() + points);
    const std::vector<float> y(doc->m_yDisp.begin(), doc->m_yDisp.begin() + points);
    const std::array<std::string, 8> texts = doc->m_dataText;

    const fs::path xy = folder.Path() / "pairs.xy";
    CXYPlot dialog;
    dialog.m_signature = g_fileSignature;
    dialog.SetText(kIdcXYXTitle, "Other");
    dialog.m_workText = "1,20\n3,40\n5,60";
    ASSERT_EQ(dialog.ParseData(), 1);
    ASSERT_EQ(dialog.WriteXYFile(xy.string()), 1);
    Choose({xy}, 1);
    Paint();
    EXPECT_EQ(doc->m_overlayFileList, std::vector<fs::path>{xy});
    EXPECT_EQ(doc->m_dataParams.pointCount, static_cast<std::int32_t>(points));
    EXPECT_TRUE(std::equal(x.begin(), x.end(), doc->m_xDisp.begin()));
    EXPECT_TRUE(std::equal(y.begin(), y.end(), doc->m_yDisp.begin()));
    EXPECT_EQ(doc->m_dataText, texts);
}

TEST_F(OverlayPlots, OneFileGivesTwoCellsSideBySide)
{
    g_plotOptions[7] = 1;  // Header: the cell titles
    g_xScale = 0.8f;
    g_yScale = 0.8f;
    doc->m_dataText[2].clear();
    Choose({WriteCvFile("a.bin", 1.0f)}, 2);
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_EQ(view->m_gridColumns, 2);
    EXPECT_EQ(view->m_gridRows, 1);
    const plat::RecordedOp* first = TextOp(dc, "Run Unsaved");
    const plat::RecordedOp* second = TextOp(dc, "a.bin");
    ASSERT_TRUE(first && second);
    // Cells of 500 x 700 pixels: the scales' float values truncate 50 to 49 and 70 to 69.
    const plat::Mapping& left = dc.StateOf(*first).mapping;
    EXPECT_EQ(left.ViewportOrg(), (plat::Point{49, 631}));
    EXPECT_EQ(left.ViewportExt(), (plat::Size{400, -532}));
    EXPECT_EQ(dc.LogicalPoints(*first)[0], (plat::Point{5755, 10250}));
    const plat::Mapping& right = dc.StateOf(*second).mapping;
    EXPECT_EQ(right.ViewportOrg(), (plat::Point{549, 631}));
    EXPECT_EQ(right.ViewportExt(), (plat::Size{400, -532}));
    EXPECT_GT(CurvePoints(dc, Colour(0)), 150u);
}

// A file's cell takes the file's own axis titles beside a peak-parameter or semilog plot too; only
// an analysis plot forces the user titles on the cells.
TEST_F(OverlayPlots, ParallelCellsKeepTheFilesAxisTitlesBesidePeakParameterAndSemilogPlots)
{
    const fs::path file = WriteCvFile("a.bin", 1.0f);
    const auto potentialTitles = [this, &file](std::int32_t CIzDoc::*flag) {
        Choose({file}, 2);
        if (flag != nullptr) {
            doc.get()->*flag = 1;
        }
        const std::size_t count = TextsStarting(Paint(), "Potential").size();
        if (flag != nullptr) {
            doc.get()->*flag = 0;
        }
        return count;
    };
    ASSERT_GE(potentialTitles(nullptr), 2u);  // the present data's cell and the file's
    // The present data's cell shows the plot's own titles; the file's cell keeps its potential axis.
    EXPECT_GE(potentialTitles(&CIzDoc::m_peakParamPlot), 1u);
    EXPECT_GE(potentialTitles(&CIzDoc::m_semilogPlot), 1u);
}

TEST_F(OverlayPlots, TenFilesFillAFourByThreeGridWithOneCellEmpty)
{
    g_plotOptions[7] = 1;
    g_xScale = 0.8f;
    g_yScale = 0.8f;
    doc->m_dataText[2].clear();
    std::vector<fs::path> files;
    for (int k = 0; k < 10; ++k) {
        files.push_back(WriteCvFile("f" + std::to_string(k) + ".bin", 1.0f));
    }
    Choose(files, 2);
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_EQ(view->m_gridColumns, 4);
    EXPECT_EQ(view->m_gridRows, 3);
    // Cells of 250 x 233.3 pixels; the last file in column 2 of row 3, column 3 stays empty.
    const std::vector<std::pair<std::string, plat::Point>> cells = {
        {"Run Unsaved", {24, 211}}, {"f2.bin", {774, 211}}, {"f3.bin", {24, 444}}, {"f9.bin", {524, 677}}};
    for (const auto& [title, origin] : cells) {
        const plat::RecordedOp* op = TextOp(dc, title);
        ASSERT_TRUE(op) << title;
        EXPECT_EQ(dc.StateOf(*op).mapping.ViewportOrg(), origin) << title;
        EXPECT_EQ(dc.StateOf(*op).mapping.ViewportExt(), (plat::Size{200, -177})) << title;
    }
    EXPECT_EQ(doc->m_parallelFileList.size(), 10u);
}

TEST_F(OverlayPlots, MoreThanNinetyNineFilesDrawNinetyNine)
{
    g_plotOptions[7] = 1;
    doc->m_dataText[2].clear();
    const fs::path file = WriteCvFile("same.bin", 1.0f);
    Choose(std::vector<fs::path>(120, file), 2);
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_EQ(doc->m_fileListCount, 99);
    EXPECT_EQ(view->m_gridColumns, 10);
    EXPECT_EQ(view->m_gridRows, 10);
    EXPECT_EQ(TextsStarting(dc, "same.bin").size(), 99u);
}

TEST_F(OverlayPlots, PrintedOverlayCarriesTheFooterAndParallelDoesNot)
{
    const std::vector<fs::path> files = FourChoices();
    Choose(files, 1);
    EXPECT_TRUE(HasText(PrintedPage(), "present note"));
    Choose(files, 2);
    EXPECT_FALSE(HasText(PrintedPage(), "present note"));
}

}  // namespace
