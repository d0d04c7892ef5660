#include <cmath>
#include <memory>
#include <vector>

#include "platform/headless/HeadlessUi.h"
#include "tests/view/IzViewTestKit.h"

namespace {

// A window whose picture is a recording per drawing; the capture is remembered.
class RecordingSurface : public plat::ViewSurface {
public:
    std::unique_ptr<plat::ControlDrawing> DrawOnClient() override
    {
        plat::DeviceCaps caps;
        caps.widthPixels = 10000;
        caps.heightPixels = 10000;
        drawings.push_back(std::make_unique<plat::RecordingDrawContext>(caps));
        return std::make_unique<Drawing>(*drawings.back());
    }
    void SetCapture(bool value) override { captured = value; }

    // Lines drawn with the inverting raster op, over every drawing so far.
    std::size_t InvertedSegments() const
    {
        std::size_t count = 0;
        for (const auto& dc : drawings) {
            for (const plat::RecordedOp& op : dc->Ops()) {
                if (dc->StateOf(op).rasterOp == plat::RasterOp::Not &&
                    (op.kind == plat::RecordedKind::Polyline || op.kind == plat::RecordedKind::Lines)) {
                    ++count;
                }
            }
        }
        return count;
    }

    std::vector<std::unique_ptr<plat::RecordingDrawContext>> drawings;
    bool captured = false;

private:
    class Drawing : public plat::ControlDrawing {
    public:
        explicit Drawing(plat::RecordingDrawContext& dc) : m_dc(dc) {}
        plat::DrawContext& Context() override { return m_dc; }
        plat::Size ClientSize() const override { return {10000, 10000}; }

    private:
        plat::RecordingDrawContext& m_dc;
    };
};

// Present data on a view whose device pixels are its logical units, y up: device (x, 10000 - y).
class MouseTools : public ViewTest {
protected:
    MouseTools()
    {
        view->SetSurface(&surface);
    }

    void UsePlot(int technique, float xMin, float xMax, float yMin, float yMax)
    {
        std::vector<float> x(100);
        std::vector<float> y(100);
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = xMin + (xMax - xMin) * static_cast<float>(i) / 99.0f;
            y[i] = yMin + (yMax - yMin) * static_cast<float>(i) / 99.0f;
        }
        SetPresentData(technique, x, y);
        view->m_graphOrgX = 0;
        view->m_graphOrgY = 10000;
        view->m_graphExtX = 10000;
        view->m_graphExtY = 10000;
        view->m_xMin = xMin;
        view->m_xMax = xMax;
        view->m_yMin = yMin;
        view->m_yMax = yMax;
    }

    static plat::Point Device(int x, int y) { return {x, 10000 - y}; }

    void Drag(plat::Point from, plat::Point to)
    {
        view->OnMouseMove(Device(from.x, from.y));
        view->OnLButtonDown(Device(from.x, from.y));
        view->OnMouseMove(Device(to.x, to.y));
        view->OnLButtonUp(Device(to.x, to.y));
    }

    RecordingSurface surface;
};

// ---- Axis rescale ----

struct RescaleCase {
    bool xAxis;
    bool reversed;
    int press;
    int release;
    bool keepsHigh;  // the end at the box's far edge (right or top) stays
};

TEST_F(MouseTools, RescaleBringsThePressedValueUnderTheRelease)
{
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
        doc->m_dataParams.axisDivisions = {5, 4, 3, 2};
        doc->m_zoomed = 0;
        updates = 0;
        const float pressed = c.xAxis ? view->LogicalToDataX(c.press) : view->LogicalToDataY(c.press);
        const float highEnd = c.xAxis ? view->LogicalToDataX(9500) : view->LogicalToDataY(9500);
        const float lowEnd = c.xAxis ? view->LogicalToDataX(2000) : view->LogicalToDataY(2000);
        if (c.xAxis) {
            Drag({c.press, 1800}, {c.release, 1800});
        } else {
            Drag({1800, c.press}, {1800, c.release});
        }
        const float under = c.xAxis ? view->LogicalToDataX(c.release) : view->LogicalToDataY(c.release);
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
    Drag({5000, 1800}, {5009, 1800});  // u = 0.0009
    EXPECT_EQ(doc->m_zoomed, 0);
    Drag({3000, 1800}, {9500, 1800});  // the release on the kept end
    EXPECT_EQ(doc->m_zoomed, 0);
    EXPECT_FLOAT_EQ(view->m_xMin, 0.0f);
    EXPECT_FLOAT_EQ(view->m_xMax, 10.0f);

    TestUi().QueueMessageResult(plat::MessageResult::Ok);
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
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::SizeWE);
    view->OnMouseMove(Device(6000, 1700));
    EXPECT_EQ(view->m_onXAxis, 1);
    EXPECT_EQ(view->m_onYAxis, 0);
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::SizeNS);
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
    const std::array<float, 4> forward{view->m_xMin, view->m_xMax, view->m_yMin, view->m_yMax};
    EXPECT_FLOAT_EQ(forward[0], view->m_zoomXFrom);
    EXPECT_EQ(doc->m_zoomed, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(surface.InvertedSegments() % 2, 0u);  // every rectangle drawn was erased

    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
    Drag({6500, 8000}, {3500, 3500});
    EXPECT_EQ((std::array<float, 4>{view->m_xMin, view->m_xMax, view->m_yMin, view->m_yMax}), forward);
    EXPECT_EQ(doc->m_zoomMode, 1);  // stays on for a further zoom
}

TEST_F(MouseTools, ZoomBoxBeyondThePlotBoxIsCutAtItsEdges)
{
    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
    doc->m_zoomMode = 1;
    Drag({5750, 5750}, {12000, 11000});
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
    Drag({3000, 5000}, {8000, 5000});
    EXPECT_EQ(doc->m_zoomed, 0);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(doc->m_dataParams.axisDivisions, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(view->m_xMax, 10.0f);
}

TEST_F(MouseTools, CursorLockKeepsThePlotBoxForZoomButNotTheAxes)
{
    UsePlot(4, 0.0f, 10.0f, -2e-6f, 2e-6f);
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
    doc->m_params.technique = 34;
    doc->m_zoomMode = 1;
    Drag({3000, 3000}, {8000, 8000});
    EXPECT_EQ(doc->m_zoomed, 0);
    EXPECT_EQ(view->m_dragging, 0);
}

}  // namespace
