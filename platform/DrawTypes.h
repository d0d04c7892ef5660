#pragma once

#include <string>

#include "platform/UiServices.h"

// Value types of the drawing context. Coordinates are integers, as on the devices we draw on;
// whether a value is logical or device is said where it is used.
namespace plat {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    bool operator==(const Size&) const = default;
};

// Edges as given by the caller; under a y-up mapping top is the larger logical y.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };

// Width in logical units; 0 draws one device pixel wide whatever the mapping.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0;
    Rgb colour;
    bool operator==(const Pen&) const = default;
};

enum class BrushStyle { Solid, Null };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Rgb colour{255, 255, 255};
    bool operator==(const Brush&) const = default;
};

enum class FontWeight : int { Normal = 400, Bold = 700 };

// A font description in the manner of a logical font record. Height and width are logical units
// (height > 0: cell height, < 0: character height, 0: the device's default font; width 0: the
// face's own proportions). Escapement and orientation are tenths of a degree counter-clockwise;
// the text direction follows the escapement. Weight 0 means normal.
struct FontSpec {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int pitchAndFamily = 0;  // matching hint for a missing face (variable pitch, Swiss, ...)
    std::string faceName;
    bool operator==(const FontSpec&) const = default;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Baseline, Bottom };

// Which point of the text's box sits on the reference point of a text output.
struct TextAlign {
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool operator==(const TextAlign&) const = default;
};

enum class BackgroundMode { Opaque, Transparent };

// Copy draws in the pen colour; Not inverts what lies below, so drawing twice restores it.
enum class RasterOp { Copy, Not };

enum class PolyFillMode { Alternate, Winding };

// Text metrics of the selected font, in logical units.
struct TextMetrics {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int averageCharWidth = 0;
    int maxCharWidth = 0;
    bool operator==(const TextMetrics&) const = default;
};

// What a program asks of the device it draws on: the drawable size in pixels and millimetres,
// and its resolution.
struct DeviceCaps {
    int widthPixels = 0;
    int heightPixels = 0;
    int widthMillimetres = 0;
    int heightMillimetres = 0;
    int pixelsPerInchX = 96;
    int pixelsPerInchY = 96;
    bool printing = false;
    bool operator==(const DeviceCaps&) const = default;
};

}  // namespace plat
