/*
 * Gives mouse tools a context to draw on between paints, plus helpers for feedback that a second
 * identical call erases.
 */
#include "view/ViewClientDrawing.h"

#include <utility>

ViewClientDrawing::ViewClientDrawing(plat::ViewSurface* surface)
{
    if (surface != nullptr) {
        m_drawing = surface->DrawOnClient();
    }
    // Covers a null surface as well as an empty result from DrawOnClient; Context() dereferences
    // m_unseen whenever m_drawing is empty, so one must exist.
    if (!m_drawing) {
        m_unseen = std::make_unique<plat::RecordingDrawContext>(plat::DeviceCaps{});
    }
}

plat::DrawContext& ViewClientDrawing::Context()
{
    return m_drawing ? m_drawing->Context() : *m_unseen;
}

void DrawInverted(plat::DrawContext& dc, const std::function<void()>& draw)
{
    const plat::RasterOp rasterBefore = dc.SetRasterOp(plat::RasterOp::Not);
    const plat::Pen penBefore = dc.SelectPen({plat::PenStyle::Solid, 0, {0, 0, 0}});
    draw();
    dc.SelectPen(penBefore);
    dc.SetRasterOp(rasterBefore);
}

void DrawSegment(plat::DrawContext& dc, plat::Point a, plat::Point b)
{
    if (a == b) {
        return;
    }
    // Orders by x, then y: (5,2) to (3,9) is drawn from (3,9).
    if (std::pair{b.x, b.y} < std::pair{a.x, a.y}) {
        std::swap(a, b);
    }
    dc.MoveTo(a);
    dc.LineTo(b);
}
