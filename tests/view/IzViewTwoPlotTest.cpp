// The two-plot display of data with a second signal and the all-channel display.
#include <set>

#include "tests/view/IzViewTestKit.h"
#include "view/ViewFont.h"

namespace {

class TwoPlotsAndChannels : public ViewTest {
protected:
    TwoPlotsAndChannels()
    {
        g_plotOptions.fill(0);
        g_plotOptions[5] = 1;  // screen axes
        g_plotOptions[2] = 1;  // printer axes
    }

    // 200 points of a current and, after them, 200 of a second signal.
    void SetTwoSignals(int technique, const std::function<void(ExperimentParams&)>& adjust = {})
    {
        std::vector<float> x(200);
        std::vector<float> y(200);
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = 0.01f * static_cast<float>(i);
            y[i] = (i % 2 == 0 ? 1.0f : -1.0f) * 1e-6f + 2e-6f;
        }
        SetPresentData(technique, x, y, adjust);
        for (std::size_t i = 0; i < 200; ++i) {
            doc->m_yRaw[200 + i] = (i % 2 == 0 ? 1.0f : -1.0f) * 1e-3f + 0.2f;
        }
        doc->CopyParamsToHeader();
        doc->m_displayMode = 3;
    }

    // The viewports that the curves of colour 0 were drawn in, in drawing order.
    static std::vector<plat::Mapping> CurveMappings(const plat::RecordingDrawContext& dc)
    {
        std::vector<plat::Mapping> mappings;
        const plat::Rgb colour = ViewColour(g_curveColors[0]);
        for (const plat::RecordedOp& op : dc.Ops()) {
            const plat::DrawState& state = dc.StateOf(op);
            if (op.kind == plat::RecordedKind::Lines && state.pen.colour == colour && op.pointCount > 2 &&
                (mappings.empty() || !(mappings.back() == state.mapping))) {
                mappings.push_back(state.mapping);
            }
        }
        return mappings;
    }

    // Channels 0 and 2 hold data; channel 2 reaches higher than the present data.
    void SetChannels()
    {
        SetTwoSignals(4);
        doc->m_channelArrays.y[0].assign(200, 1e-6f);
        doc->m_channelArrays.y[2].assign(150, 5e-6f);
        doc->m_displayMode = 4;
        g_allChannelsShown = 1;
    }
};

TEST_F(TwoPlotsAndChannels, BoxesShareTheHeightWithoutHeader)
{
    SetTwoSignals(4);
    const std::vector<plat::Mapping> boxes = CurveMappings(Paint());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].ViewportOrg(), (plat::Point{0, 350}));
    EXPECT_EQ(boxes[0].ViewportExt(), (plat::Size{1000, -332}));
    EXPECT_EQ(boxes[1].ViewportOrg(), (plat::Point{0, 700}));
    EXPECT_EQ(boxes[1].ViewportExt(), (plat::Size{1000, -332}));
}

TEST_F(TwoPlotsAndChannels, LowerBoxStaysInsideTheArraysForAnyPointCount)
{
    // Second signals that would start near or past the end of the arrays: the lower box is drawn
    // over what lies inside them.
    SetTwoSignals(4);
    for (const std::int64_t offset : {-50, 5}) {
        doc->m_params.pointCount = static_cast<std::int32_t>(static_cast<std::int64_t>(doc->m_xDisp.size()) + offset);
        Paint();
        EXPECT_EQ(view->m_graphOrgY, kHeight) << offset;
    }
}

TEST_F(TwoPlotsAndChannels, ParamKeepsTheBoxesLeftAndLaysThePanelOverTheWholeArea)
{
    g_plotOptions[8] = 1;
    SetTwoSignals(4);
    const plat::RecordingDrawContext& dc = Paint();
    const std::vector<plat::Mapping> boxes = CurveMappings(dc);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].ViewportExt().cx, 800);
    EXPECT_EQ(boxes[1].ViewportExt().cx, 800);
    bool panelLine = false;
    for (const plat::RecordedOp& op : dc.Ops()) {
        // The panel's first line: the date and time of the run.
        if (op.kind == plat::RecordedKind::Text && dc.Text(op).find("00:00:00") != std::string::npos) {
            panelLine = true;
            EXPECT_EQ(dc.StateOf(op).mapping.ViewportOrg(), (plat::Point{0, kHeight}));
            EXPECT_EQ(dc.StateOf(op).mapping.ViewportExt(), (plat::Size{kWidth, -kHeight}));
        }
    }
    EXPECT_TRUE(panelLine);
    EXPECT_EQ(view->m_panelExtX, kWidth);
}

TEST_F(TwoPlotsAndChannels, NoiseShowsItsResultsWithoutTheResultSwitchAndPotentialBelow)
{
    SetTwoSignals(37, [](ExperimentParams& setup) { setup.ecnMode = 2; });
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_TRUE(HasText(dc, "i mean (A) =2.000e-006"));
    EXPECT_TRUE(HasText(dc, "SD Resistance (ohm) =1.000e+003"));
    EXPECT_FALSE(TextsStarting(dc, "Potential").empty());
    EXPECT_FALSE(TextsStarting(dc, "Current").empty());
}

TEST_F(TwoPlotsAndChannels, ChannelsWithDataFillTheGridInChannelOrder)
{
    g_plotOptions[7] = 1;  // Header: the channel labels
    SetChannels();
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_EQ(view->m_gridColumns, 2);
    EXPECT_EQ(view->m_gridRows, 1);
    const plat::RecordedOp* first = TextOp(dc, "CH 1 ");
    const plat::RecordedOp* third = TextOp(dc, "CH 3 ");
    ASSERT_TRUE(first && third);
    EXPECT_EQ(dc.StateOf(*first).mapping.ViewportOrg().x, 0);
    EXPECT_EQ(dc.StateOf(*third).mapping.ViewportOrg().x, 500);
    EXPECT_EQ(dc.LogicalPoints(*third)[0], (plat::Point{5755, 10500}));
    EXPECT_TRUE(TextsStarting(dc, "CH 2").empty());
}

TEST_F(TwoPlotsAndChannels, OnePlotOfAllChannelsHasACommonRangeAndALegendLinePerChannel)
{
    g_plotOptions[9] = 1;
    SetChannels();
    doc->m_graphWordB = 1;
    const plat::RecordingDrawContext& dc = Paint();
    EXPECT_GE(view->m_yMax, 5e-6f);
    EXPECT_LE(view->m_yMin, 1e-6f);
    std::vector<std::pair<std::string, plat::Rgb>> legend;
    for (const plat::RecordedOp& op : dc.Ops()) {
        if (op.kind == plat::RecordedKind::Text && dc.LogicalPoints(op)[0].x == 8250) {
            legend.emplace_back(dc.Text(op), dc.StateOf(op).textColour);
        }
    }
    using Entry = std::pair<std::string, plat::Rgb>;
    EXPECT_EQ(legend, (std::vector<Entry>{{"CH 1", ViewColour(g_curveColors[0])}, {"CH 3", ViewColour(g_curveColors[2])}}));
    // Channel 2's curve in its own colour, over the 150 points it holds.
    std::set<int> xs;
    for (const plat::RecordedOp& op : dc.Ops()) {
        if (op.kind == plat::RecordedKind::Lines && dc.StateOf(op).pen.colour == ViewColour(g_curveColors[2]) && op.pointCount > 2) {
            for (const plat::Point& p : dc.LogicalPoints(op)) {
                xs.insert(p.x);
            }
        }
    }
    ASSERT_FALSE(xs.empty());
    EXPECT_LT(*xs.rbegin(), view->DataToLogicalX(1.6f));
}

TEST_F(TwoPlotsAndChannels, PrintedChannelsCarryTheFooterAndTwoPlotsDoNot)
{
    SetChannels();
    doc->m_dataText[3] = "present note";
    EXPECT_TRUE(HasText(PrintedPage(), "present note"));
    doc->m_graphWordB = 1;
    EXPECT_TRUE(HasText(PrintedPage(), "present note"));
    doc->m_displayMode = 3;
    g_allChannelsShown = 0;
    EXPECT_FALSE(HasText(PrintedPage(), "present note"));
}

}  // namespace
