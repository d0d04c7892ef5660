#include "platform/RecordingDrawContext.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

namespace {

std::size_t CountCodePoints(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

RecordingDrawContext::RecordingDrawContext(const DeviceCaps& caps) : DrawContext(caps) {}

std::span<const Point> RecordingDrawContext::LogicalPoints(const RecordedOp& op) const
{
    return std::span<const Point>(logicalPoints_).subspan(op.firstPoint, op.pointCount);
}

std::span<const Point> RecordingDrawContext::DevicePoints(const RecordedOp& op) const
{
    return std::span<const Point>(devicePoints_).subspan(op.firstPoint, op.pointCount);
}

void RecordingDrawContext::Clear()
{
    ops_.clear();
    states_.clear();
    logicalPoints_.clear();
    devicePoints_.clear();
    texts_.clear();
    images_.clear();
    stateRecorded_ = false;
    linesOpen_ = false;
}

void RecordingDrawContext::BeforeStateChange()
{
    stateRecorded_ = false;
    linesOpen_ = false;
}

std::uint32_t RecordingDrawContext::CurrentStateIndex()
{
    if (!stateRecorded_) {
        states_.push_back(State());
        stateRecorded_ = true;
    }
    return static_cast<std::uint32_t>(states_.size() - 1);
}

RecordedOp& RecordingDrawContext::Begin(RecordedKind kind)
{
    RecordedOp op;
    op.kind = kind;
    op.stateIndex = CurrentStateIndex();
    op.firstPoint = static_cast<std::uint32_t>(logicalPoints_.size());
    ops_.push_back(op);
    linesOpen_ = false;
    return ops_.back();
}

void RecordingDrawContext::AddPoint(RecordedOp& op, Point logical)
{
    logicalPoints_.push_back(logical);
    devicePoints_.push_back(LogicalToDevice(logical));
    ++op.pointCount;
}

void RecordingDrawContext::AddCorners(RecordedOp& op, const Rect& logical)
{
    const Rect device = GetMapping().LogicalToDeviceRect(logical);
    logicalPoints_.push_back({logical.left, logical.top});
    logicalPoints_.push_back({logical.right, logical.bottom});
    devicePoints_.push_back({device.left, device.top});
    devicePoints_.push_back({device.right, device.bottom});
    op.pointCount += 2;
}

void RecordingDrawContext::DoMoveTo(Point)
{
    linesOpen_ = false;
}

void RecordingDrawContext::DoLineTo(Point from, Point to)
{
    if (!linesOpen_) {
        RecordedOp& op = Begin(RecordedKind::Lines);
        AddPoint(op, from);
        linesOpen_ = true;
    }
    AddPoint(ops_.back(), to);
}

void RecordingDrawContext::Reserve(std::size_t morePoints)
{
    // Grow geometrically, so that many small shapes cost no more than one big one.
    const std::size_t needed = logicalPoints_.size() + morePoints;
    if (needed <= logicalPoints_.capacity())
        return;
    const std::size_t capacity = std::max(needed, 2 * logicalPoints_.capacity());
    logicalPoints_.reserve(capacity);
    devicePoints_.reserve(capacity);
}

void RecordingDrawContext::DoPolyline(std::span<const Point> points)
{
    Reserve(points.size());
    RecordedOp& op = Begin(RecordedKind::Polyline);
    for (const Point& p : points)
        AddPoint(op, p);
}

void RecordingDrawContext::DoPolygon(std::span<const Point> points)
{
    Reserve(points.size());
    RecordedOp& op = Begin(RecordedKind::Polygon);
    for (const Point& p : points)
        AddPoint(op, p);
}

void RecordingDrawContext::DoRectangle(const Rect& rect)
{
    AddCorners(Begin(RecordedKind::Rectangle), rect);
}

void RecordingDrawContext::DoFillRect(const Rect& rect, const Brush& brush)
{
    if (brush.style == BrushStyle::Null)
        return;
    RecordedOp& op = Begin(RecordedKind::FillRect);
    op.colour = brush.colour;
    AddCorners(op, rect);
}

void RecordingDrawContext::DoEllipse(const Rect& bounds)
{
    AddCorners(Begin(RecordedKind::Ellipse), bounds);
}

void RecordingDrawContext::DoArc(const Rect& bounds, Point start, Point end)
{
    RecordedOp& op = Begin(RecordedKind::Arc);
    AddCorners(op, bounds);
    AddPoint(op, start);
    AddPoint(op, end);
}

void RecordingDrawContext::DoSetPixel(Point at, Rgb colour)
{
    RecordedOp& op = Begin(RecordedKind::Pixel);
    op.colour = colour;
    AddPoint(op, at);
}

void RecordingDrawContext::DoTextOut(Point at, std::string_view text)
{
    RecordedOp& op = Begin(RecordedKind::Text);
    op.payload = static_cast<std::uint32_t>(texts_.size());
    texts_.emplace_back(text);
    AddPoint(op, at);
}

void RecordingDrawContext::DoImage(const Rect& logical, const Rect& device, const RgbImage& image,
                                   const Rect& source)
{
    RecordedOp& op = Begin(RecordedKind::Image);
    op.payload = static_cast<std::uint32_t>(images_.size());
    RgbImage part(source.right - source.left, source.bottom - source.top);
    for (int y = source.top; y < source.bottom; ++y)
        for (int x = source.left; x < source.right; ++x)
            part.SetPixel(x - source.left, y - source.top, image.Pixel(x, y));
    images_.push_back(std::move(part));
    logicalPoints_.push_back({logical.left, logical.top});
    logicalPoints_.push_back({logical.right, logical.bottom});
    devicePoints_.push_back({device.left, device.top});
    devicePoints_.push_back({device.right, device.bottom});
    op.pointCount = 2;
}

RecordingDrawContext::FontPixels RecordingDrawContext::RealiseFont() const
{
    const FontSpec& font = State().font;
    FontPixels pixels;
    pixels.cell = font.height == 0 ? kDefaultFontPixels
                                   : std::max(1, std::abs(GetMapping().LogicalToDeviceY(font.height)));
    pixels.charWidth = font.width == 0 ? std::max(1, (pixels.cell + 1) / 2)
                                       : std::max(1, std::abs(GetMapping().LogicalToDeviceX(font.width)));
    return pixels;
}

Size RecordingDrawContext::MeasureText(std::string_view text) const
{
    const FontPixels pixels = RealiseFont();
    const int widthPixels = static_cast<int>(CountCodePoints(text)) * pixels.charWidth;
    return {std::abs(GetMapping().DeviceToLogicalX(widthPixels)), std::abs(GetMapping().DeviceToLogicalY(pixels.cell))};
}

TextMetrics RecordingDrawContext::MeasureFont() const
{
    const FontPixels pixels = RealiseFont();
    const Mapping& mapping = GetMapping();
    auto toLogicalY = [&](int devicePixels) { return std::abs(mapping.DeviceToLogicalY(devicePixels)); };
    auto toLogicalX = [&](int devicePixels) { return std::abs(mapping.DeviceToLogicalX(devicePixels)); };
    const int descent = pixels.cell / 5;
    TextMetrics metrics;
    metrics.ascent = toLogicalY(pixels.cell - descent);
    metrics.descent = toLogicalY(descent);
    metrics.height = metrics.ascent + metrics.descent;
    metrics.internalLeading = 0;
    metrics.externalLeading = toLogicalY(pixels.cell / 10);
    metrics.averageCharWidth = toLogicalX(pixels.charWidth);
    metrics.maxCharWidth = toLogicalX(2 * pixels.charWidth);
    return metrics;
}

}  // namespace plat
