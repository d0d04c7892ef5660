#pragma once

#include "platform/DrawTypes.h"

namespace plat {

class DrawContext;

// A drawing context on a window's own surface (a colour swatch on a static control, the picture a
// view shows). What is drawn stays shown; destroying the object releases the context.
class ControlDrawing {
public:
    virtual ~ControlDrawing() = default;
    virtual DrawContext& Context() = 0;
    // The client area in pixels.
    virtual Size ClientSize() const = 0;
};

}  // namespace plat
