/*
 * Keeps the drawing state and the current position, and turns public drawing calls into calls on
 * the backend's Do* hooks. State setters go through Replace, which tells the backend before
 * anything changes, so output it holds back can still be finished with the old pen, mapping or
 * clip. The drawing methods filter out degenerate input and work out device rectangles, then pass
 * the rest to the hooks, which read the remaining attributes from State().
 */
#include "platform/DrawContext.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

template <typename T>
T DrawContext::Replace(T& field, const T& value)
{
    T previous = field;
    if (!(previous == value)) {
        // Must run before the assignment, because the hook may read State() and needs the old
        // values there. Selecting an equal value skips it, so redundant selections do not break up
        // a batch.
        BeforeStateChange();
        field = value;
    }
    return previous;
}

Mapping DrawContext::SetMapping(const Mapping& mapping)
{
    return Replace(state_.mapping, mapping);
}

Point DrawContext::SetWindowOrg(Point origin)
{
    // The change is made on a copy, so state_ still holds the old mapping when Replace calls the
    // hook. Replace returns that old mapping, from which the previous origin is read.
    Mapping changed = state_.mapping;
    changed.SetWindowOrg(origin);
    return Replace(state_.mapping, changed).WindowOrg();
}

Point DrawContext::SetViewportOrg(Point origin)
{
    Mapping changed = state_.mapping;
    changed.SetViewportOrg(origin);
    return Replace(state_.mapping, changed).ViewportOrg();
}

bool DrawContext::SetWindowExt(Size extent)
{
    Mapping changed = state_.mapping;
    // A refused extent touches just the copy, so the backend is not notified either.
    if (!changed.SetWindowExt(extent))
        return false;
    Replace(state_.mapping, changed);
    return true;
}

bool DrawContext::SetViewportExt(Size extent)
{
    Mapping changed = state_.mapping;
    if (!changed.SetViewportExt(extent))
        return false;
    Replace(state_.mapping, changed);
    return true;
}

Pen DrawContext::SelectPen(const Pen& pen) { return Replace(state_.pen, pen); }
Brush DrawContext::SelectBrush(const Brush& brush) { return Replace(state_.brush, brush); }
FontSpec DrawContext::SelectFont(const FontSpec& font) { return Replace(state_.font, font); }
Rgb DrawContext::SetTextColour(Rgb colour) { return Replace(state_.textColour, colour); }
Rgb DrawContext::SetBackgroundColour(Rgb colour) { return Replace(state_.backgroundColour, colour); }
BackgroundMode DrawContext::SetBackgroundMode(BackgroundMode mode) { return Replace(state_.backgroundMode, mode); }
TextAlign DrawContext::SetTextAlign(TextAlign align) { return Replace(state_.textAlign, align); }
RasterOp DrawContext::SetRasterOp(RasterOp op) { return Replace(state_.rasterOp, op); }
PolyFillMode DrawContext::SetPolyFillMode(PolyFillMode mode) { return Replace(state_.fillMode, mode); }

void DrawContext::SetClipRect(const Rect& logical)
{
    Replace(state_.clipDevice, std::optional<Rect>(state_.mapping.LogicalToDeviceRect(logical)));
}

void DrawContext::ClearClip()
{
    Replace(state_.clipDevice, std::optional<Rect>());
}

int DrawContext::SaveState()
{
    saved_.push_back({state_, position_});
    // The new stack depth, so 1 after the first save.
    return static_cast<int>(saved_.size());
}

bool DrawContext::RestoreState()
{
    if (saved_.empty())
        return false;
    // The whole state is replaced in one step, with at most one notification. The saved entry is
    // passed by reference and must stay on the stack until both parts are copied.
    Replace(state_, saved_.back().state);
    position_ = saved_.back().position;
    saved_.pop_back();
    return true;
}

int DrawContext::DevicePenWidth() const
{
    if (state_.pen.width == 0)
        return 1;
    return std::max(1, std::abs(state_.mapping.LogicalToDeviceX(state_.pen.width)));
}

PenStyle DrawContext::DevicePenStyle() const
{
    const PenStyle style = state_.pen.style;
    if (style == PenStyle::Null || style == PenStyle::Solid)
        return style;
    // A dashed pen of width 0 counts as one pixel and so keeps its dashes.
    return DevicePenWidth() > 1 ? PenStyle::Solid : style;
}

void DrawContext::MoveTo(Point to)
{
    DoMoveTo(to);
    position_ = to;
}

void DrawContext::LineTo(Point to)
{
    // The hook needs the old position as its start, so position_ moves afterwards.
    DoLineTo(position_, to);
    position_ = to;
}

void DrawContext::Polyline(std::span<const Point> points)
{
    if (points.size() >= 2)
        DoPolyline(points);
}

void DrawContext::Polygon(std::span<const Point> points)
{
    if (points.size() >= 2)
        DoPolygon(points);
}

void DrawContext::Rectangle(const Rect& rect) { DoRectangle(rect); }
void DrawContext::FillRect(const Rect& rect, const Brush& brush) { DoFillRect(rect, brush); }
void DrawContext::Ellipse(const Rect& bounds) { DoEllipse(bounds); }
void DrawContext::Arc(const Rect& bounds, Point start, Point end) { DoArc(bounds, start, end); }
void DrawContext::SetPixel(Point at, Rgb colour) { DoSetPixel(at, colour); }

std::optional<RgbImage> DrawContext::Picture(const Rect&)
{
    return std::nullopt;
}

void DrawContext::Present()
{
    // Flushing first gets held-back lines into the picture that the presenter shows.
    DoFlush();
    if (presenter_) presenter_();
}
void DrawContext::TextOut(Point at, std::string_view text) { DoTextOut(at, text); }

void DrawContext::BitBlt(Point topLeft, const RgbImage& image)
{
    if (image.Empty())
        return;
    const Point device = LogicalToDevice(topLeft);
    // The size is added in device pixels, so the mapping does not scale the image: 40 by 30 pixels
    // at device (100, 50) fill 100 to 140 and 50 to 80.
    const Rect deviceRect{device.x, device.y, device.x + image.Width(), device.y + image.Height()};
    const Point logicalEnd = DeviceToLogical({deviceRect.right, deviceRect.bottom});
    DoImage({topLeft.x, topLeft.y, logicalEnd.x, logicalEnd.y}, deviceRect, image,
            {0, 0, image.Width(), image.Height()});
}

void DrawContext::StretchBlt(const Rect& destination, const RgbImage& image, const Rect& source)
{
    // Orders the edges and clips them to the image: left 50 and right -10 on an image 40 wide
    // become 0 and 40.
    const Rect clipped{std::max(0, std::min(source.left, source.right)),
                       std::max(0, std::min(source.top, source.bottom)),
                       std::min(image.Width(), std::max(source.left, source.right)),
                       std::min(image.Height(), std::max(source.top, source.bottom))};
    if (clipped.left >= clipped.right || clipped.top >= clipped.bottom)
        return;
    const Rect device = state_.mapping.LogicalToDeviceRect(destination);
    // A destination that maps to no device width or height is dropped before it reaches the
    // backend.
    if (device.left == device.right || device.top == device.bottom)
        return;
    DoImage(destination, device, image, clipped);
}

}  // namespace plat
