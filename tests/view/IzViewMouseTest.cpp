/*
 * Drives the view's mouse tools with simulated presses, moves and releases, and checks the ranges,
 * read-outs, stored lines and reported results that follow. Pointer positions are given in logical
 * units, or as data values through DragData, and reach the view's handlers as device points.
 * Drawing on the surface is recorded, so texts, inverted segments and fills can be examined
 * afterwards. The later tests feed in curves with a known analytic answer, draw baselines or click
 * points, and compare the numbers written by the view with that answer.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <memory>
#include <vector>

#include "platform/headless/HeadlessUi.h"
#include "tests/view/MouseToolsKit.h"

namespace {

// ---- Axis rescale ----

struct RescaleCase {
    // One drag along an axis; press and release are logical positions on that axis.
    bool xAxis;
    bool reversed;
    int press;
    int release;
    bool keepsHigh;  // the end at the box's far edge (right or top) stays
};

TEST_F(MouseTools, RescaleBringsThePressedValueUnderTheRelease)
{
    // A press before the middle keeps the far edge and one after it keeps the near edge. The
    // exception is a release past the far edge (3000 to 9800), which keeps the near one. The
    // choice goes by position, so on a reversed axis the far edge kept holds the minimum.
    const RescaleCase cases[] = {
        // Regions: 0 before the box (< 2000), 1 its first half, 2 its second half (from 5750), 3 past it.
        {true, false, 2500, 1500, true},  {true, false, 2500, 4000, true},  {true, false, 3000, 7000, true},
        {true, false, 6000, 8000, false}, {true, false, 8000, 9800, false}, {true, false, 1000, 3000, true},
        {true, false, 9800, 4000, false}, {true, false, 3000, 9800, false}, {true, true, 2500, 1500, true},
        {true, true, 8000, 9800, false},  {false, false, 2500, 4000, true}, {false, false, 8000, 7000, false},
        {false, true, 2500, 1500, true},  {false, true, 9000, 8000, false},
    };
    for (const RescaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.xAxis ? "X " : "Y ") << (c.reversed ? "reversed " : "") << c.press
                                        << " -> " << c.release);
        UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
        doc->m_axisOptions[c.xAxis ? 0 : 1] = c.reversed ? 1 : 0;
        ASSERT_EQ((c.xAxis ? view->IsXReversed() : view->IsYReversed()) != 0, c.reversed);
        // Nonzero divisions make the return to 0 (automatic) visible below. The cases share one
        // fixture, so the state a drag changes is set anew each round.
        doc->m_dataParams.axisDivisions = {5, 4, 3, 2};
        doc->m_zoomed = 0;
        updates = 0;
        // These values must be read before the drag, because it changes the ranges the conversions
        // use.
        const float pressed = c.xAxis ? view->LogicalToDataX(c.press) : view->LogicalToDataY(c.press);
        const float highEnd = c.xAxis ? view->LogicalToDataX(9500) : view->LogicalToDataY(9500);
        const float lowEnd = c.xAxis ? view->LogicalToDataX(2000) : view->LogicalToDataY(2000);
        if (c.xAxis) {
            // The other coordinate stays at 1800, just outside the box edge at 2000, so the drag
            // acts on the axis and not on the plot.
            Drag({c.press, 1800}, {c.release, 1800});
        } else {
            Drag({1800, c.press}, {1800, c.release});
        }
        const float under = c.xAxis ? view->LogicalToDataX(c.release) : view->LogicalToDataY(c.release);
        // The tolerance is relative to the old range, as X spans 10 and Y only 4e-6.
        EXPECT_NEAR(under, pressed, 1e-5 * std::fabs(highEnd - lowEnd));
        if (c.keepsHigh) {
            EXPECT_FLOAT_EQ(c.xAxis ? view->LogicalToDataX(9500) : view->LogicalToDataY(9500), highEnd);
        } else {
            EXPECT_FLOAT_EQ(c.xAxis ? view->LogicalToDataX(2000) : view->LogicalToDataY(2000), lowEnd);
        }
        EXPECT_EQ(doc->m_zoomed, 1);
        EXPECT_EQ(doc->m_dataParams.axisDivisions, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
        EXPECT_EQ(updates, 1);
    }
}

TEST_F(MouseTools, RescaleRefusals)
{
    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
    // A movement this small is taken as no drag at all.
    Drag({5000, 1800}, {5009, 1800});  // u = 0.0009
    EXPECT_EQ(doc->m_zoomed, 0);
    // A press in the first half keeps the end at 9500. Releasing there would put two different
    // values on one position, which no range can satisfy.
    Drag({3000, 1800}, {9500, 1800});  // the release on the kept end
    EXPECT_EQ(doc->m_zoomed, 0);
    EXPECT_FLOAT_EQ(view->m_xMin, 0.0f);
    EXPECT_FLOAT_EQ(view->m_xMax, 10.0f);

    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // Going from before the box to past it leaves no end to keep. This is the one refusal here
    // that tells the user; the two above are silent.
    Drag({1000, 1800}, {9900, 1800});
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "No axis operation is taken for the range selected.");
    EXPECT_EQ(doc->m_zoomed, 0);
    EXPECT_EQ(updates, 0);
}

TEST_F(MouseTools, StripsSetTheSizingCursorsOnlyWhileNoToolWaits)
{
    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
    view->OnMouseMove(Device(1700, 6000));
    EXPECT_EQ(view->m_onYAxis, 1);
    // The cursor points across the axis: SizeWE over the Y strip, SizeNS over the X strip.
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::SizeWE);
    view->OnMouseMove(Device(6000, 1700));
    EXPECT_EQ(view->m_onXAxis, 1);
    EXPECT_EQ(view->m_onYAxis, 0);
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::SizeNS);
    // With zoom waiting, the same position no longer counts as the axis strip, and the flag left
    // by the previous move is cleared.
    doc->m_zoomMode = 1;
    view->OnMouseMove(Device(6000, 1700));
    EXPECT_EQ(view->m_onXAxis, 0);
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::Arrow);
}

// ---- Zoom box ----

TEST_F(MouseTools, ZoomBoxEitherWayGivesTheSameRangesWithOneRepaint)
{
    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
    doc->m_zoomMode = 1;
    Drag({3500, 3500}, {6500, 8000});
    // By the map these are X from 2 to 6 and Y from -1.2e-6 to 1.2e-6.
    const std::array<float, 4> forward{view->m_xMin, view->m_xMax, view->m_yMin, view->m_yMax};
    EXPECT_FLOAT_EQ(forward[0], view->m_zoomXFrom);
    EXPECT_EQ(doc->m_zoomed, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(surface.InvertedSegments() % 2, 0u);  // every rectangle drawn was erased

    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
    Drag({6500, 8000}, {3500, 3500});
    // Compared exactly: the direction of the drag must not change even the rounding.
    EXPECT_EQ((std::array<float, 4>{view->m_xMin, view->m_xMax, view->m_yMin, view->m_yMax}), forward);
    EXPECT_EQ(doc->m_zoomMode, 1);  // stays on for a further zoom
}

TEST_F(MouseTools, ZoomBoxBeyondThePlotBoxIsCutAtItsEdges)
{
    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
    doc->m_zoomMode = 1;
    Drag({5750, 5750}, {12000, 11000});
    // The release corner is held to the box before it is converted, so the new range cannot reach
    // past the old one: X runs from 5 to 10.
    EXPECT_EQ(view->m_points[0], (plat::Point{9500, 9500}));
    EXPECT_FLOAT_EQ(view->m_xMin, 5.0f);
    EXPECT_FLOAT_EQ(view->m_xMax, 10.0f);
    EXPECT_FLOAT_EQ(view->m_yMax, 2e-6f);
}

TEST_F(MouseTools, ZoomBoxOfZeroHeightIsIgnoredButTheDivisionsGoBackToAutomatic)
{
    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
    doc->m_zoomMode = 1;
    doc->m_dataParams.axisDivisions = {5, 4, 3, 2};
    // Both corners have the same Y, which would make an empty Y range. The zoom is refused without
    // an update, but the divisions are reset all the same.
    Drag({3000, 5000}, {8000, 5000});
    EXPECT_EQ(doc->m_zoomed, 0);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(doc->m_dataParams.axisDivisions, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(view->m_xMax, 10.0f);
}

TEST_F(MouseTools, CursorLockKeepsThePlotBoxForZoomButNotTheAxes)
{
    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
    // With this option on, a press inside the box starts no drag until zoom mode is set, while the
    // axis beside the box can still be dragged.
    g_graphOptionB = 1;
    view->OnLButtonDown(Device(5000, 5000));
    EXPECT_EQ(view->m_dragging, 0);
    Drag({3000, 1800}, {4000, 1800});
    EXPECT_EQ(doc->m_zoomed, 1);
    doc->m_zoomMode = 1;
    view->OnLButtonDown(Device(5000, 5000));
    EXPECT_EQ(view->m_dragging, 1);
}

TEST_F(MouseTools, TechniqueThirtyFourIgnoresTheLeftButton)
{
    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
    // Just m_params is changed here, so this copy of the technique is the one that blocks the
    // button.
    doc->m_params.technique = 34;
    doc->m_zoomMode = 1;
    Drag({3000, 3000}, {8000, 8000});
    EXPECT_EQ(doc->m_zoomed, 0);
    EXPECT_EQ(view->m_dragging, 0);
}

// ---- Cursor read-out ----

TEST_F(MouseTools, ReadoutWritesThePointerValuesInTheLowerLeftCorner)
{
    UsePlot(0, -0.5f, 0.5f, -2e-6f, 2e-6f);
    // The option flips the technique's own direction: it gives left to right here, but right to
    // left for technique 4 in the rescale cases.
    doc->m_axisOptions[0] = 1;  // left to right, as the data run here
    ASSERT_EQ(view->IsXReversed(), 0);
    view->OnMouseMove(Device(5750, 5000));
    ASSERT_FALSE(Readouts().empty());
    // X 5750 is the middle of the range, 0. Y 5000 is 0.4 of the box height: -2e-6 + 0.4 * 4e-6 =
    // -4e-7.
    EXPECT_EQ(Readouts().back(), "E=0.0000V  i=-4.000e-7A  ");
    EXPECT_TRUE(surface.captured);
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::Cross);
    doc->m_zoomMode = 1;
    view->OnMouseMove(Device(5750, 5000));
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::UpArrow);
}

TEST_F(MouseTools, SnappingSkipsTwoMovesAfterAPaintAndMarksThePoint)
{
    SetDisplay(4, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90});
    g_graphOptionB = 1;
    // The pointer lies near X = 3 but well above the curve. Snapping goes by X alone, so the point
    // (3, 30) is expected.
    const plat::Point at{view->DataToLogicalX(3.2f), view->DataToLogicalY(50.0f)};
    view->OnMouseMove(Device(at.x, at.y));
    view->OnMouseMove(Device(at.x, at.y));
    // The first two moves must neither write nor invert anything; the third one does both.
    EXPECT_TRUE(Readouts().empty());
    EXPECT_EQ(surface.InvertedSegments(), 0u);
    view->OnMouseMove(Device(at.x, at.y));
    ASSERT_EQ(Readouts().size(), 1u);
    EXPECT_EQ(Readouts()[0], "t=3.000e+0s  i=3.000e+1A  ");
    EXPECT_EQ(view->m_points[0], (plat::Point{view->DataToLogicalX(3.0f), view->DataToLogicalY(30.0f)}));
    EXPECT_EQ(view->m_crossHairShown, 1);
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::Blank);
    view->OnMouseMove(Device(at.x + 1, at.y));
    EXPECT_EQ(surface.InvertedSegments(), 2u * 1 + 2u * 2);  // the cross, then erased and drawn again
}

// One pointer position over a short series and the point it should snap to.
struct SnapCase {
    const char* name;
    std::vector<float> xs;
    float pointer;
    float snapped;  // the Y of the point taken (Y = the point's index)
};

// The search walks the series until two neighbours enclose the pointer's X, then takes the nearer
// of them. With sweeps 0 to 4 and back, 2.1 is first enclosed by 2 and 3, so index 2 wins over
// index 6. With no crossing the last point is taken, even where the first is nearer, as for -0.5.
TEST_F(MouseTools, SnappingTakesTheFirstCrossingFromTheStartOfTheRange)
{
    const SnapCase cases[] = {
        {"a tie goes to the earlier point", {0, 1, 2, 3}, 1.5f, 1},
        {"the nearer point after the crossing", {0, 1, 2, 3}, 1.75f, 2},
        {"several sweeps snap to the first", {0, 1, 2, 3, 4, 3, 2, 1, 0}, 2.1f, 2},
        {"no crossing snaps to the last point", {0, 1, 2, 3}, -0.5f, 3},
        {"a falling series", {3, 2, 1, 0}, 0.9f, 2},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> ys(c.xs.size());
        for (std::size_t i = 0; i < ys.size(); ++i) {
            // Y equals the index, so the marked height tells which point was taken even where X
            // values repeat.
            ys[i] = static_cast<float>(i);
        }
        SetDisplay(4, 0, c.xs, ys);
        // Widened so that the pointer at -0.5 still falls inside the box.
        view->m_xMin = -1.0f;
        view->m_xMax = 5.0f;
        g_graphOptionB = 1;
        // Stands for the two moves skipped after a paint, so the next move snaps at once.
        view->m_moveCount = 2;
        view->m_crossHairShown = 0;
        view->OnMouseMove(Device(view->DataToLogicalX(c.pointer), 5000));
        EXPECT_EQ(view->m_points[0].y, view->DataToLogicalY(c.snapped));
    }
}

TEST_F(MouseTools, SnappingOnAnEmptyRangeDrawsNoCross)
{
    SetDisplay(4, 0, {0, 1, 2, 3}, {0, 1, 2, 3});
    // Empties the displayed range while the points stay in the arrays.
    doc->m_dataParams.displayTo = 0;
    g_graphOptionB = 1;
    view->m_moveCount = 2;
    view->OnMouseMove(Device(5000, 5000));
    EXPECT_EQ(view->m_crossHairShown, 0);
    EXPECT_EQ(surface.InvertedSegments(), 0u);
}

TEST_F(MouseTools, NyquistReadoutUnderCursorLockShowsTheRawFrequency)
{
    SetDisplay(14, 0, {100, 200, 300}, {10, 20, 30});
    // X 210 snaps to index 1, so the frequency comes from the raw array at that same index, not
    // from the displayed X of 200.
    doc->m_xRaw[1] = 5000.0f;
    g_graphOptionB = 1;
    view->m_moveCount = 2;
    view->OnMouseMove(Device(view->DataToLogicalX(210.0f), 5000));
    ASSERT_FALSE(Readouts().empty());
    EXPECT_EQ(Readouts().back(), "Freq=5.000e+003  Z\"=2.000e+1  Z'=2.000e+2  ");
}

TEST_F(MouseTools, LeavingThePlotBoxErasesTheLongestTextWithThreeWideCharactersToSpare)
{
    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
    view->OnMouseMove(Device(5000, 5000));
    view->OnMouseMove(Device(5100, 5000));
    // Must be read before the pointer leaves, since leaving resets the length to 0.
    const std::size_t longest = Readouts().back().size();
    view->OnMouseMove(Device(1000, 5000));
    const plat::RecordingDrawContext& dc = *surface.drawings.back();
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    bool erased = false;
    for (const plat::RecordedOp& op : dc.Ops()) {
        if (op.kind == plat::RecordedKind::FillRect) {
            const plat::Point corner = dc.LogicalPoints(op)[1];
            // The width is estimated from the character count, not measured. For 27 characters it
            // is 24 average widths plus 3 maximum widths plus 100, so wider glyphs are covered
            // too.
            EXPECT_EQ(corner.x, (static_cast<int>(longest) - 3) * metrics.averageCharWidth + 3 * metrics.maxCharWidth + 100);
            erased = true;
        }
    }
    EXPECT_TRUE(erased);
    EXPECT_EQ(view->m_readoutLength, 0);
    EXPECT_FALSE(surface.captured);
}

// ---- Manual results ----

constexpr double kPi = 3.14159265358979323846;

// Multiplies by the index instead of adding up steps, so rounding errors do not pile up along the
// series.
std::vector<float> Steps(float first, float step, int count)
{
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        values[static_cast<std::size_t>(i)] = first + step * static_cast<float>(i);
    }
    return values;
}

// Gaussian curve with its maximum at the centre. Its area is height * sigma * sqrt(2 pi), and it
// is half as high at 1.1774 sigma to either side; the peak tests rely on both.
std::vector<float> GaussianOf(const std::vector<float>& xs, float centre, float sigma, float height)
{
    std::vector<float> ys;
    for (const float x : xs) {
        ys.push_back(height * std::exp(-(x - centre) * (x - centre) / (2 * sigma * sigma)));
    }
    return ys;
}

// Switches on the result options and the pick states that the manual tools need; the tests add a
// curve and the drags.
class ManualResults : public MouseTools {
protected:
    ManualResults()
    {
        g_peakOptions = {1, 1, 1};
        g_peakOptionD = 1;
        doc->m_pickState[2] = 1;
        doc->m_pickState[3] = 1;
    }
};

TEST_F(ManualResults, GaussianPeakOfPulseVoltammetryOverOneBaseline)
{
    const std::vector<float> xs = Steps(0.0f, 0.001f, 401);
    SetDisplay(6, 0, xs, GaussianOf(xs, 0.2f, 0.02f, 1e-5f));
    // The baseline ends lie 4 sigma from the centre, where the curve is down to about 0.0003 of
    // its height, so a line at 0 fits it.
    DragData(0.12f, 0.0f, 0.28f, 0.0f);
    EXPECT_EQ(Reported("Ep = "), 0.2f);
    // Half height is reached at 0.2 - 0.0235 = 0.1765. The tolerance is slightly over one data
    // step of 0.001, as the result may fall on a neighbouring point.
    EXPECT_NEAR(Reported("Eh = "), 0.2f - 1.1774f * 0.02f, 0.0011f);
    EXPECT_NEAR(Reported("ip = "), 1e-5f, 1e-7f);
    // 1e-5 * 0.02 * 2.5066 gives about 5.01e-7, in volts times amperes, as the unit checked below
    // says.
    const float area = 1e-5f * 0.02f * std::sqrt(2 * static_cast<float>(kPi));
    EXPECT_NEAR(Reported("Ap = "), area, 0.01f * area);
    const std::vector<std::string> texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().substr(texts.back().size() - 2), "VA");
    EXPECT_EQ(view->m_pickCount, 2);  // the height line is stored
    EXPECT_FLOAT_EQ(view->m_panelLine, 4.5f);
}

// A wave of 1e-5 A at 0.3 V rising with the index: the first line (the lower plateau) gives
// nothing, the second (the upper one) the wave line and its potential and height.
TEST_F(ManualResults, SigmoidalWaveNeedsTwoLines)
{
    const std::vector<float> xs = Steps(0.0f, 0.001f, 601);
    std::vector<float> ys;
    for (const float x : xs) {
        ys.push_back(1e-5f / (1.0f + std::exp(-(x - 0.3f) / 0.0257f)));
    }
    SetDisplay(7, 0, xs, ys);
    // Selects the evaluation that works on a wave between two plateaus instead of a peak over one
    // baseline.
    doc->m_dataParams.peakShape = 2;
    // At 0.12 the wave has risen to about 0.0009 of its height, and at 0.48 it is as close to the
    // top, so lines at 0 and 1e-5 match the plateaus well within the 1 % allowed.
    DragData(0.02f, 0.0f, 0.12f, 0.0f);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(view->m_pickCount, 1);
    DragData(0.48f, 1e-5f, 0.58f, 1e-5f);
    EXPECT_NEAR(Reported("Ew = "), 0.3f, 0.0011f);
    EXPECT_NEAR(Reported("iw = "), 1e-5f, 1e-7f);
    EXPECT_EQ(view->m_pickCount, 3);  // the wave line is stored
}

TEST_F(ManualResults, TimePeakReportsItsTimeAndHalfPeakWidth)
{
    const std::vector<float> xs = Steps(0.0f, 0.001f, 401);
    SetDisplay(11, 0, xs, GaussianOf(xs, 0.2f, 0.02f, 1e-5f));
    DragData(0.12f, 0.0f, 0.28f, 0.0f);
    EXPECT_EQ(Reported("tp = "), 0.2f);
    // The full width at half height, twice the 1.1774 sigma of the half-peak potential: about
    // 0.047.
    EXPECT_NEAR(Reported("Hpw = "), 2.3548f * 0.02f, 0.0011f);
}

TEST_F(ManualResults, CyclicVoltammetryAreaIsDividedByTheScanRate)
{
    const std::vector<float> xs = Steps(0.0f, 0.001f, 401);
    SetDisplay(0, 0, xs, GaussianOf(xs, 0.2f, 0.02f, 1e-5f));
    doc->m_dataParams.scanRate = 0.1f;
    DragData(0.12f, 0.0f, 0.28f, 0.0f);
    // Volts times amperes divided by volts per second gives coulombs, hence the unit C: 5.01e-7 /
    // 0.1 is about 5.01e-6.
    const float charge = 1e-5f * 0.02f * std::sqrt(2 * static_cast<float>(kPi)) / 0.1f;
    EXPECT_NEAR(Reported("Ap = "), charge, 0.01f * charge);
    EXPECT_EQ(Texts().back().back(), 'C');
}

TEST_F(ManualResults, CottrellLineOfChronoamperometry)
{
    // i = n F A C sqrt(D / pi) / sqrt(t) against 1 / sqrt(t), for t from 0.01 s to 1 s.
    const float slope = 96485.0f * 0.0707f * 1e-6f * std::sqrt(1e-5f / static_cast<float>(kPi));
    std::vector<float> xs;
    std::vector<float> ys;
    for (int i = 1; i <= 100; ++i) {
        // X falls from 10 to 1 as the time grows, so the fit must also cope with a descending
        // series.
        xs.push_back(1.0f / std::sqrt(0.01f * static_cast<float>(i)));
        ys.push_back(slope * xs.back());
    }
    SetDisplay(4, 1, xs, ys);
    DragData(2.0f, slope * 2.0f, 8.0f, slope * 8.0f);
    EXPECT_NEAR(Reported("Slp = "), slope, 0.005f * slope);
    EXPECT_EQ(view->m_pickCount, 2);
    EXPECT_EQ(view->m_points[3].x, view->DataToLogicalX(view->m_xMin));  // from X = 0, held to the plot
}

TEST_F(ManualResults, ALineAcrossZeroIsRefusedForChronoamperometry)
{
    // Y rises from -1e-5 in steps of 2e-7 and crosses zero at X = 6, between the ends of the line
    // drawn below.
    SetDisplay(4, 1, Steps(1.0f, 0.1f, 100), Steps(-1e-5f, 2e-7f, 100));
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    DragData(2.0f, -5e-6f, 8.0f, 5e-6f);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Selection has to be either above or below 0 on the Y axis.");
    EXPECT_TRUE(Texts().empty());
}

TEST_F(ManualResults, TafelSlopeWithTheInterceptAtTheSecondClick)
{
    // log i = alpha F / (2.303 R T) E + c at 25 degrees C, alpha 0.5.
    const float slope = 0.5f * 96485.0f / (2.303f * 8.314f * 298.15f);
    const std::vector<float> xs = Steps(0.0f, 0.002f, 200);
    std::vector<float> ys;
    for (const float x : xs) {
        ys.push_back(slope * x - 6.0f);
    }
    SetDisplay(3, 0, xs, ys);
    DragData(0.05f, slope * 0.05f - 6.0f, 0.3f, slope * 0.3f - 6.0f);
    EXPECT_TRUE(Texts().empty());
    // Press and release at one point make a click. Its X sets where the intercept is read, and its
    // Y of -5 plays no part: the line has about 1.69 - 6 = -4.31 there.
    DragData(0.2f, -5.0f, 0.2f, -5.0f);  // a click
    EXPECT_NEAR(Reported("Slp = "), slope, 0.005f * slope);
    EXPECT_NEAR(Reported("Int = "), slope * 0.2f - 6.0f, 0.01f);
}

TEST_F(ManualResults, AVerticalBaselineIsDropped)
{
    const std::vector<float> xs = Steps(0.0f, 0.001f, 401);
    SetDisplay(6, 0, xs, GaussianOf(xs, 0.2f, 0.02f, 1e-5f));
    // Both ends share one X, so the line has no slope. It is not counted, and the tool is left as
    // before the drag.
    DragData(0.12f, 0.0f, 0.12f, 5e-6f);
    EXPECT_EQ(view->m_pickCount, 0);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(ManualResults, NoRoomBelowThePanelGivesABeepAndNoText)
{
    const std::vector<float> xs = Steps(0.0f, 0.001f, 401);
    SetDisplay(6, 0, xs, GaussianOf(xs, 0.2f, 0.02f, 1e-5f));
    // Puts the next text line far below the panel.
    view->m_panelLine = 1000.0f;
    DragData(0.12f, 0.0f, 0.28f, 0.0f);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(TestUi().Beeps().size(), 1u);
    EXPECT_EQ(view->m_pickCount, 2);  // the height line is drawn all the same
}

// Fixture for the tool that lays a circle through three clicked points.
class CircleTool : public ManualResults {
protected:
    // The Nyquist semicircle of 100 ohm in series with 1 kohm parallel to 1 uF: centre (600, 0), radius 500.
    void SetNyquist()
    {
        std::vector<float> xs;
        std::vector<float> ys;
        // Steps of one degree from 0 to 180, so X runs from 1100 down to 100.
        for (int k = 0; k <= 180; ++k) {
            const float theta = static_cast<float>(k) * static_cast<float>(kPi) / 180.0f;
            xs.push_back(600.0f + 500.0f * std::cos(theta));
            ys.push_back(500.0f * std::sin(theta));
        }
        SetDisplay(14, 0, xs, ys);
        // The range reaches below zero to leave room for the click at -60 degrees, where Y is
        // about -433.
        view->m_yMin = -600.0f;
        view->m_yMax = 600.0f;
        doc->m_dataParams.axisXMin = 0.0f;
        doc->m_dataParams.axisXMax = 1200.0f;
        doc->m_dataParams.axisYMax = 600.0f;
    }

    // Clicks on the full circle at the given angle. Negative angles lie below the axis, where the
    // data has no points.
    void ClickAt(float degrees)
    {
        const float theta = degrees * static_cast<float>(kPi) / 180.0f;
        const float x = 600.0f + 500.0f * std::cos(theta);
        const float y = 500.0f * std::sin(theta);
        DragData(x, y, x, y);
    }
};

TEST_F(CircleTool, ThreeClicksGiveTheSemicircle)
{
    // The second set is out of angular order and partly below the axis, yet must give the same
    // circle.
    for (const std::array<float, 3> clicks : {std::array<float, 3>{30, 90, 150}, std::array<float, 3>{60, -60, 150}}) {
        SCOPED_TRACE(clicks[1]);
        SetNyquist();
        // Drops what the previous round drew, so the count of five texts covers this round alone.
        surface.drawings.clear();
        for (const float degrees : clicks) {
            ClickAt(degrees);
        }
        EXPECT_NEAR(Reported("Xorg="), 600.0f, 3.0f);
        EXPECT_NEAR(Reported("Diameter = "), 1000.0f, 5.0f);
        EXPECT_NEAR(Reported("Xleft = "), 100.0f, 0.5f);
        EXPECT_NEAR(Reported("Xright = "), 1100.0f, 5.5f);
        // Back at 0 after the third click, so the next click begins a new circle.
        EXPECT_EQ(view->m_circleClicks, 0);
        EXPECT_EQ(Texts().size(), 5u);
    }
}

TEST_F(CircleTool, CollinearClicksDrawNoCircle)
{
    SetNyquist();
    // The three points lie on y = x / 2, and no circle passes through points on one straight line.
    DragData(200.0f, 100.0f, 200.0f, 100.0f);
    DragData(400.0f, 200.0f, 400.0f, 200.0f);
    const std::size_t markers = surface.InvertedSegments();
    DragData(600.0f, 300.0f, 600.0f, 300.0f);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(TestUi().Beeps().size(), 1u);
    // Only markers: the third one and the three drawn again to erase them, two lines each.
    EXPECT_EQ(surface.InvertedSegments() - markers, 2u * 4);
}

}  // namespace
