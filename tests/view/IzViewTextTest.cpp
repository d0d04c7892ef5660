#include "tests/view/IzViewTestKit.h"

namespace {

class Annotations : public ViewTest {
protected:
    Annotations()
    {
        SetPresentData(4, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f});
        doc->m_annotationCount = 0;
        g_textDisplayEnabled = 1;
    }

    void Add(float x, float y, int angle, const std::string& text, int plotKind = 0)
    {
        const auto i = static_cast<std::size_t>(doc->m_annotationCount++);
        doc->m_annotationX[i] = x;
        doc->m_annotationY[i] = y;
        doc->m_annotationAngle[i] = angle;
        doc->m_annotationText[i] = text;
        doc->m_annotationPlotKind[i] = plotKind;
    }

    const plat::RecordedOp* Find(const plat::RecordingDrawContext& dc, const std::string& text)
    {
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind == plat::RecordedKind::Text && dc.Text(op) == text) {
                return &op;
            }
        }
        return nullptr;
    }
};

TEST_F(Annotations, DrawnAtTheirDataPointInsideTheBoxOnly)
{
    Paint();  // the ranges of the plot
    Add(view->m_xMin, view->m_yMax, 0, "corner");
    Add(view->LogicalToDataX(view->m_plotLeft - 1), view->m_yMax, 0, "outside");
    Add((view->m_xMin + view->m_xMax) / 2, (view->m_yMin + view->m_yMax) / 2, 0, "other kind", 1);
    const plat::RecordingDrawContext& dc = Paint();
    const plat::RecordedOp* corner = Find(dc, "corner");
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(dc.LogicalPoints(*corner)[0], (plat::Point{view->m_plotLeft, view->m_plotTop}));
    EXPECT_EQ(Find(dc, "outside"), nullptr);
    EXPECT_EQ(Find(dc, "other kind"), nullptr);
    doc->m_params.plotKind = 1;
    EXPECT_NE(Find(Paint(), "other kind"), nullptr);
}

// Font angles are stored as on a y-down device; under the y-up mapping the context receives the
// mirrored angle, so 300 tenths on screen arrive as 3300 and the printer's 3300 as 300.
TEST_F(Annotations, RotationOnScreenAndOnPaper)
{
    Paint();
    Add((view->m_xMin + view->m_xMax) / 2, (view->m_yMin + view->m_yMax) / 2, 30, "tilted");
    const plat::RecordingDrawContext& screen = Paint();
    ASSERT_NE(Find(screen, "tilted"), nullptr);
    EXPECT_EQ(screen.StateOf(*Find(screen, "tilted")).font.escapement, 3300);
    g_yTitleRotation = 0;
    const plat::RecordingDrawContext& paper = Paint(true);
    ASSERT_NE(Find(paper, "tilted"), nullptr);
    EXPECT_EQ(paper.StateOf(*Find(paper, "tilted")).font.escapement, 300);
}

TEST_F(Annotations, HiddenWhenTextDisplayIsOff)
{
    Paint();
    Add(view->m_xMin, view->m_yMax, 0, "corner");
    g_textDisplayEnabled = 0;
    EXPECT_EQ(Find(Paint(), "corner"), nullptr);
}

TEST_F(Annotations, PrintedFooterListsTheProcessingAndTheNote)
{
    doc->m_dataParams.procSmoothed = 1;
    doc->m_dataParams.procIntegrated = 1;
    doc->m_dataText[3] = "note";
    const plat::RecordingDrawContext& dc = Paint(true);
    const plat::RecordedOp* history = Find(dc, "DataProc:  Smoothing; Integral; ");
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(dc.LogicalPoints(*history)[0], (plat::Point{9850, 200}));
    EXPECT_EQ(dc.StateOf(*history).textAlign.horizontal, plat::HorizontalAlign::Right);
    const plat::RecordedOp* note = Find(dc, "note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(dc.LogicalPoints(*note)[0], (plat::Point{150, 200}));
    EXPECT_EQ(dc.StateOf(*note).font.height, -160);

    doc->m_dataParams.procSmoothed = 0;
    doc->m_dataParams.procIntegrated = 0;
    const plat::RecordingDrawContext& plain = Paint(true);
    EXPECT_TRUE(TextsStarting(plain, "DataProc:").empty());
    EXPECT_NE(Find(plain, "note"), nullptr);
    EXPECT_TRUE(TextsStarting(Paint(), "DataProc:").empty());  // the screen has no footer
}

}  // namespace
