#pragma once

#include <functional>
#include <memory>

#include "platform/DrawContext.h"
#include "platform/RecordingDrawContext.h"
#include "platform/ViewSurface.h"

// The view's picture between paints, for the mouse tools' feedback. Where the window has none
// (no picture yet, or its paint is drawing), an unseen recording takes the drawing, so the tools
// keep their state the same way either way.
class ViewClientDrawing {
public:
    explicit ViewClientDrawing(plat::ViewSurface* surface);

    plat::DrawContext& Context();

private:
    std::unique_ptr<plat::ControlDrawing> m_drawing;
    std::unique_ptr<plat::RecordingDrawContext> m_unseen;
};

// Runs `draw` with the inverting raster op and a one-pixel pen: drawn twice, the same figure
// leaves every pixel as it was.
void DrawInverted(plat::DrawContext& dc, const std::function<void()>& draw);

// Inverted lines are always drawn from the same end, so that drawing one again hits the same
// pixels; a line to its own start draws nothing.
void DrawSegment(plat::DrawContext& dc, plat::Point a, plat::Point b);
