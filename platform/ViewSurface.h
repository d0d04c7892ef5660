#pragma once

#include <memory>

#include "platform/ControlDrawing.h"

namespace plat {

// What a view's mouse tools reach of its window between paints: a drawing context on the picture
// the window shows, shown as soon as the drawing ends (inverting feedback drawn twice leaves the
// picture as it was), and the mouse capture.
class ViewSurface {
public:
    virtual ~ViewSurface() = default;
    // Null while the window has no picture or its paint handler is drawing.
    virtual std::unique_ptr<ControlDrawing> DrawOnClient() = 0;
    // Moves and the release reach the view even outside it while captured. A window that may not
    // hold the mouse now (a modal box is up) refuses; true when the view holds it afterwards.
    virtual bool SetCapture(bool captured) = 0;
    // The capture can also end without the view asking: a box that opens takes the mouse back.
    virtual bool HasCapture() const = 0;
};

}  // namespace plat
