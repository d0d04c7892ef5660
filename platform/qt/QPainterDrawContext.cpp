#include "platform/qt/QPainterDrawContext.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/qt/QtImageConversion.h"

namespace plat {

namespace {

constexpr int kDefaultFontPixels = 16;

QColor ToQColor(Rgb colour)
{
    return QColor(colour.r, colour.g, colour.b);
}

// The dash patterns of one-pixel styled pens, in pixels.
QList<qreal> DashPattern(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash:
        return {18, 6};
    case PenStyle::Dot:
        return {3, 3};
    case PenStyle::DashDot:
        return {9, 6, 3, 6};
    case PenStyle::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

QString FaceFor(const std::string& faceName)
{
    // The plot's faces are not on a Linux desktop; their metric-compatible stand-ins are.
    if (faceName == "Arial")
        return QStringLiteral("Liberation Sans");
    if (faceName == "Arial Narrow")
        return QStringLiteral("Liberation Sans Narrow");
    if (faceName.empty())
        return QStringLiteral("Liberation Sans");
    return QString::fromStdString(faceName);
}

// The angle in degrees, counter-clockwise as seen on the device, of the ray from the centre.
double DeviceAngle(QPointF centre, QPointF through)
{
    return std::atan2(-(through.y() - centre.y()), through.x() - centre.x()) * 180.0 / std::numbers::pi;
}

}  // namespace

QPainterDrawContext::QPainterDrawContext(QPainter& painter, const DeviceCaps& caps, bool antialias)
    : DrawContext(caps), painter_(painter), antialias_(antialias),
      batcher_([this](std::span<const Point> points) { DrawDevicePolyline(points); })
{
    painter_.resetTransform();
    painter_.setRenderHint(QPainter::Antialiasing, antialias_);
    painter_.setRenderHint(QPainter::TextAntialiasing, antialias_);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, antialias_);
}

QPainterDrawContext::~QPainterDrawContext()
{
    batcher_.Flush();
}

DeviceCaps QPainterDrawContext::CapsOf(const QPaintDevice& device, bool printing)
{
    DeviceCaps caps;
    caps.widthPixels = device.width();
    caps.heightPixels = device.height();
    caps.widthMillimetres = device.widthMM();
    caps.heightMillimetres = device.heightMM();
    caps.pixelsPerInchX = device.logicalDpiX();
    caps.pixelsPerInchY = device.logicalDpiY();
    caps.printing = printing;
    return caps;
}

QFont QPainterDrawContext::RealiseFont(const FontSpec& record, int cellPixels, int widthPixels, const QPaintDevice* device)
{
    QFont font(FaceFor(record.faceName));
    font.setStyleHint((record.pitchAndFamily & 0x0F) == 1 ? QFont::Monospace : QFont::SansSerif);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(record.weight == 0 ? 400 : record.weight, 100, 900)));
    font.setItalic(record.italic);
    font.setUnderline(record.underline);
    font.setStrikeOut(record.strikeOut);
    font.setKerning(false);
    const int pixels = std::max(1, std::abs(cellPixels));
    if (cellPixels > 0) {
        // A positive height is the cell (ascent + descent); Qt sizes by the em square.
        QFont probe = font;
        probe.setPixelSize(1000);
        const QFontMetricsF metrics = device != nullptr ? QFontMetricsF(probe, device) : QFontMetricsF(probe);
        const double em = 1000.0 * pixels / std::max(1.0, metrics.ascent() + metrics.descent());
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    } else {
        font.setPixelSize(pixels);
    }
    if (widthPixels > 0) {
        const QFontMetricsF metrics = device != nullptr ? QFontMetricsF(font, device) : QFontMetricsF(font);
        const double average = std::max(1.0, metrics.averageCharWidth());
        font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * widthPixels / average)), 1, 4000));
    }
    return font;
}

QFont QPainterDrawContext::CurrentFont() const
{
    const FontSpec& record = State().font;
    const Mapping& mapping = State().mapping;
    int cell = kDefaultFontPixels;
    if (record.height != 0) {
        const int pixels = std::max(1, std::abs(mapping.LogicalToDeviceY(record.height)));
        cell = record.height > 0 ? pixels : -pixels;
    }
    const int width = record.width != 0 ? std::max(1, std::abs(mapping.LogicalToDeviceX(record.width))) : 0;
    QFont font = RealiseFont(record, cell, width, painter_.device());
    if (!antialias_)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void QPainterDrawContext::BeforeStateChange()
{
    batcher_.Flush();
    stateDirty_ = true;
    lineStartPending_ = true;
}

void QPainterDrawContext::FinishLines()
{
    batcher_.Flush();
}

void QPainterDrawContext::ApplyPen()
{
    const Pen& pen = State().pen;
    if (pen.style == PenStyle::Null) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    const int width = DevicePenWidth();
    QPen qpen(ToQColor(pen.colour));
    qpen.setWidth(width);
    if (width <= 1) {
        // A flat cap leaves the end point of a thin line out, as LineTo must.
        qpen.setCapStyle(Qt::FlatCap);
        qpen.setJoinStyle(Qt::MiterJoin);
    } else {
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
    }
    const PenStyle style = DevicePenStyle();
    if (style != PenStyle::Solid)
        qpen.setDashPattern(DashPattern(style));
    painter_.setPen(qpen);
}

void QPainterDrawContext::ApplyBrush()
{
    const Brush& brush = State().brush;
    painter_.setBrush(brush.style == BrushStyle::Null ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.colour)));
}

void QPainterDrawContext::Prepare()
{
    if (!stateDirty_)
        return;
    stateDirty_ = false;
    const DrawState& state = State();
    ApplyPen();
    ApplyBrush();
    painter_.setBackground(QBrush(ToQColor(state.backgroundColour)));
    painter_.setBackgroundMode(state.backgroundMode == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    // Inversion is a raster operation; vector devices (PDF, printer) draw it as a copy.
    const bool raster = painter_.paintEngine() != nullptr && painter_.paintEngine()->type() == QPaintEngine::Raster;
    painter_.setCompositionMode(state.rasterOp == RasterOp::Not && raster ? QPainter::RasterOp_NotDestination
                                                                          : QPainter::CompositionMode_SourceOver);
    if (state.clipDevice) {
        const Rect& clip = *state.clipDevice;
        painter_.setClipRect(QRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
    } else {
        painter_.setClipping(false);
    }
}

QPolygon QPainterDrawContext::ToDevice(std::span<const Point> points) const
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const Point& point : points) {
        const Point device = LogicalToDevice(point);
        polygon.append(QPoint(device.x, device.y));
    }
    return polygon;
}

void QPainterDrawContext::DrawDevicePolyline(std::span<const Point> devicePoints)
{
    if (State().pen.style == PenStyle::Null)
        return;
    Prepare();
    QPolygon polygon;
    polygon.reserve(static_cast<int>(devicePoints.size()));
    for (const Point& point : devicePoints)
        polygon.append(QPoint(point.x, point.y));
    painter_.drawPolyline(polygon);
}

void QPainterDrawContext::DoMoveTo(Point to)
{
    batcher_.MoveTo(LogicalToDevice(to));
    lineStartPending_ = false;
}

void QPainterDrawContext::DoLineTo(Point from, Point to)
{
    if (lineStartPending_) {
        batcher_.MoveTo(LogicalToDevice(from));
        lineStartPending_ = false;
    }
    batcher_.LineTo(LogicalToDevice(to));
}

void QPainterDrawContext::DoPolyline(std::span<const Point> points)
{
    FinishLines();
    if (State().pen.style == PenStyle::Null)
        return;
    Prepare();
    painter_.drawPolyline(ToDevice(points));
}

void QPainterDrawContext::DoPolygon(std::span<const Point> points)
{
    FinishLines();
    Prepare();
    painter_.drawPolygon(ToDevice(points), State().fillMode == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
}

void QPainterDrawContext::DoRectangle(const Rect& rect)
{
    FinishLines();
    Prepare();
    const Rect device = GetMapping().LogicalToDeviceRect(rect);
    const int width = device.right - device.left;
    const int height = device.bottom - device.top;
    if (width <= 0 || height <= 0)
        return;
    // The outline lies inside the rectangle, right and bottom edges excluded.
    if (State().brush.style != BrushStyle::Null)
        painter_.fillRect(QRect(device.left, device.top, width, height), painter_.brush());
    if (State().pen.style != PenStyle::Null) {
        painter_.save();
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRect(device.left, device.top, width - 1, height - 1));
        painter_.restore();
    }
}

void QPainterDrawContext::DoFillRect(const Rect& rect, const Brush& brush)
{
    FinishLines();
    if (brush.style == BrushStyle::Null)
        return;
    Prepare();
    const Rect device = GetMapping().LogicalToDeviceRect(rect);
    painter_.fillRect(QRect(device.left, device.top, device.right - device.left, device.bottom - device.top),
                      ToQColor(brush.colour));
}

void QPainterDrawContext::DoEllipse(const Rect& bounds)
{
    FinishLines();
    Prepare();
    const Rect device = GetMapping().LogicalToDeviceRect(bounds);
    painter_.drawEllipse(QRect(device.left, device.top, device.right - device.left - 1, device.bottom - device.top - 1));
}

void QPainterDrawContext::DoArc(const Rect& bounds, Point start, Point end)
{
    FinishLines();
    if (State().pen.style == PenStyle::Null)
        return;
    Prepare();
    const Rect device = GetMapping().LogicalToDeviceRect(bounds);
    const QRect box(device.left, device.top, device.right - device.left - 1, device.bottom - device.top - 1);
    const QPointF centre = QRectF(box).center();
    const Point startDevice = LogicalToDevice(start);
    const Point endDevice = LogicalToDevice(end);
    const double from = DeviceAngle(centre, QPointF(startDevice.x, startDevice.y));
    double span = DeviceAngle(centre, QPointF(endDevice.x, endDevice.y)) - from;
    while (span <= 0)
        span += 360.0;
    painter_.drawArc(box, static_cast<int>(std::lround(from * 16)), static_cast<int>(std::lround(span * 16)));
}

void QPainterDrawContext::DoSetPixel(Point at, Rgb colour)
{
    FinishLines();
    Prepare();
    const Point device = LogicalToDevice(at);
    const QPainter::CompositionMode mode = painter_.compositionMode();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.fillRect(QRect(device.x, device.y, 1, 1), ToQColor(colour));
    painter_.setCompositionMode(mode);
}

void QPainterDrawContext::DoTextOut(Point at, std::string_view text)
{
    FinishLines();
    Prepare();
    const DrawState& state = State();
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFont font = CurrentFont();
    const QFontMetrics metrics(font, painter_.device());
    const int advance = metrics.horizontalAdvance(qtext);
    int x = 0;
    if (state.textAlign.horizontal == HorizontalAlign::Center)
        x = -advance / 2;
    else if (state.textAlign.horizontal == HorizontalAlign::Right)
        x = -advance;
    int baseline = 0;
    if (state.textAlign.vertical == VerticalAlign::Top)
        baseline = metrics.ascent();
    else if (state.textAlign.vertical == VerticalAlign::Bottom)
        baseline = -metrics.descent();

    const Point device = LogicalToDevice(at);
    painter_.save();
    painter_.translate(device.x, device.y);
    if (state.font.escapement != 0)
        painter_.rotate(-state.font.escapement / 10.0);
    painter_.setBackgroundMode(Qt::TransparentMode);
    if (state.backgroundMode == BackgroundMode::Opaque)
        painter_.fillRect(QRect(x, baseline - metrics.ascent(), advance, metrics.ascent() + metrics.descent()),
                          ToQColor(state.backgroundColour));
    painter_.setFont(font);
    painter_.setPen(ToQColor(state.textColour));
    painter_.drawText(QPoint(x, baseline), qtext);
    painter_.restore();
}

void QPainterDrawContext::DoImage(const Rect&, const Rect& device, const RgbImage& image, const Rect& source)
{
    FinishLines();
    Prepare();
    QImage picture(source.right - source.left, source.bottom - source.top, QImage::Format_RGB32);
    for (int y = source.top; y < source.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y - source.top));
        for (int x = source.left; x < source.right; ++x) {
            const Rgb pixel = image.Pixel(x, y);
            line[x - source.left] = qRgb(pixel.r, pixel.g, pixel.b);
        }
    }
    painter_.drawImage(QRect(device.left, device.top, device.right - device.left, device.bottom - device.top), picture);
}

void QPainterDrawContext::DoFlush()
{
    batcher_.Flush();
}

std::optional<RgbImage> QPainterDrawContext::Picture(const Rect& area)
{
    QPaintDevice* device = painter_.device();
    if (device == nullptr || device->devType() != QInternal::Image)
        return std::nullopt;
    Flush();
    const QImage& image = *static_cast<QImage*>(device);
    return ToRgbImage(image.copy(area.left, area.top, area.right - area.left, area.bottom - area.top));
}

Size QPainterDrawContext::MeasureText(std::string_view text) const
{
    const QFontMetrics metrics(CurrentFont(), painter_.device());
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const Mapping& mapping = State().mapping;
    return {std::abs(mapping.DeviceToLogicalX(metrics.horizontalAdvance(qtext))),
            std::abs(mapping.DeviceToLogicalY(metrics.height()))};
}

TextMetrics QPainterDrawContext::MeasureFont() const
{
    const QFont font = CurrentFont();
    const QFontMetrics metrics(font, painter_.device());
    const Mapping& mapping = State().mapping;
    const auto toLogicalY = [&mapping](int pixels) { return std::abs(mapping.DeviceToLogicalY(pixels)); };
    const auto toLogicalX = [&mapping](int pixels) { return std::abs(mapping.DeviceToLogicalX(pixels)); };
    TextMetrics result;
    result.ascent = toLogicalY(metrics.ascent());
    result.descent = toLogicalY(metrics.descent());
    result.height = toLogicalY(metrics.ascent() + metrics.descent());
    result.internalLeading = toLogicalY(std::max(0, metrics.ascent() + metrics.descent() - font.pixelSize()));
    result.externalLeading = toLogicalY(std::max(0, metrics.leading()));
    result.averageCharWidth = toLogicalX(metrics.averageCharWidth());
    result.maxCharWidth = toLogicalX(metrics.maxWidth());
    return result;
}

}  // namespace plat
