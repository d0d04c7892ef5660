#pragma once

#include <optional>

#include "platform/DrawTypes.h"
#include "platform/Mapping.h"

namespace plat {

// Everything a drawing context applies to the next drawing call. The defaults are those of a
// freshly made device context: identity mapping, a black one-pixel pen, a white brush, the
// device's default font, black text on an opaque white background, aligned left-top.
struct DrawState {
    Mapping mapping;
    Pen pen;
    Brush brush;
    FontSpec font;
    Rgb textColour{0, 0, 0};
    Rgb backgroundColour{255, 255, 255};
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    TextAlign textAlign;
    RasterOp rasterOp = RasterOp::Copy;
    PolyFillMode fillMode = PolyFillMode::Alternate;
    std::optional<Rect> clipDevice;  // device pixels, right and bottom exclusive; none = whole device
    bool operator==(const DrawState&) const = default;
};

}  // namespace plat
