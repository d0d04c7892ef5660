#pragma once

#include <QFont>
#include <QPainter>

#include "platform/DrawContext.h"
#include "platform/PolylineBatcher.h"

namespace plat {

// The drawing context on a QPainter: the screen image of a view, a printer page, a PDF file, a
// clipboard picture or a PNG file. The painter works in device pixels with no transform of its
// own; the context maps every logical coordinate itself, so rounding matches the recording
// context exactly. Lines drawn with MoveTo/LineTo are batched into polylines.
class QPainterDrawContext : public DrawContext {
public:
    // The painter must be active on its device and outlive the context. Anti-aliasing stays off
    // for screen images: erasing by overdraw and XOR feedback need exact pixels.
    QPainterDrawContext(QPainter& painter, const DeviceCaps& caps, bool antialias = false);
    ~QPainterDrawContext() override;

    // The caps of a device at its own resolution.
    static DeviceCaps CapsOf(const QPaintDevice& device, bool printing);
    // The Qt font for a font record at a size in device pixels (Arial faces to the Liberation ones).
    static QFont RealiseFont(const FontSpec& record, int cellPixels, int widthPixels, const QPaintDevice* device);

    bool BatchesColumnRuns() const override { return true; }
    // The part of the image the painter draws on; none on other devices.
    std::optional<RgbImage> Picture(const Rect& area) override;

protected:
    void BeforeStateChange() override;
    void DoMoveTo(Point to) override;
    void DoLineTo(Point from, Point to) override;
    void DoPolyline(std::span<const Point> points) override;
    void DoPolygon(std::span<const Point> points) override;
    void DoRectangle(const Rect& rect) override;
    void DoFillRect(const Rect& rect, const Brush& brush) override;
    void DoEllipse(const Rect& bounds) override;
    void DoArc(const Rect& bounds, Point start, Point end) override;
    void DoSetPixel(Point at, Rgb colour) override;
    void DoTextOut(Point at, std::string_view text) override;
    void DoImage(const Rect& logical, const Rect& device, const RgbImage& image, const Rect& source) override;
    void DoFlush() override;
    Size MeasureText(std::string_view text) const override;
    TextMetrics MeasureFont() const override;

private:
    void Prepare();
    void ApplyPen();
    void ApplyBrush();
    void DrawDevicePolyline(std::span<const Point> devicePoints);
    QPolygon ToDevice(std::span<const Point> points) const;
    QFont CurrentFont() const;
    void FinishLines();

    QPainter& painter_;
    bool antialias_;
    PolylineBatcher batcher_;
    bool stateDirty_ = true;
    bool lineStartPending_ = true;  // the next LineTo starts a new polyline at its mapped start
};

}  // namespace plat
