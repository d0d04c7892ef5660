#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/DrawState.h"
#include "platform/DrawTypes.h"
#include "platform/RgbImage.h"

namespace plat {

// A device to draw on, with the semantics the graph and circuit code were written for: an
// anisotropic mapping, selected pen, brush and font, text alignment and colours, a raster
// operation, a clip rectangle and a save/restore stack. All coordinates passed in are logical.
//
// The state lives here; backends (recording, QPainter) implement the protected Do* hooks and
// read the state they need from State(). Selecting anything returns what was selected before,
// so callers can put it back.
class DrawContext {
public:
    explicit DrawContext(const DeviceCaps& caps) : caps_(caps) {}
    virtual ~DrawContext() = default;
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // Device.
    const DeviceCaps& Caps() const { return caps_; }
    bool IsPrinting() const { return caps_.printing; }

    // Mapping. A zero extent is refused (false) and changes nothing.
    const Mapping& GetMapping() const { return state_.mapping; }
    Mapping SetMapping(const Mapping& mapping);
    Point SetWindowOrg(Point origin);
    Point SetViewportOrg(Point origin);
    bool SetWindowExt(Size extent);
    bool SetViewportExt(Size extent);
    Point LogicalToDevice(Point logical) const { return state_.mapping.LogicalToDevice(logical); }
    Point DeviceToLogical(Point device) const { return state_.mapping.DeviceToLogical(device); }

    // Tools and attributes; each setter returns the previous value.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    FontSpec SelectFont(const FontSpec& font);
    Rgb SetTextColour(Rgb colour);
    Rgb SetBackgroundColour(Rgb colour);
    BackgroundMode SetBackgroundMode(BackgroundMode mode);
    TextAlign SetTextAlign(TextAlign align);
    RasterOp SetRasterOp(RasterOp op);
    PolyFillMode SetPolyFillMode(PolyFillMode mode);
    // The clip rectangle is given in logical units and kept in device pixels, so a later mapping
    // change does not move it.
    void SetClipRect(const Rect& logical);
    void ClearClip();
    const DrawState& State() const { return state_; }

    // Save and restore the whole state with the current position. Restore without a matching
    // save returns false and changes nothing.
    int SaveState();
    bool RestoreState();

    // The selected pen as the device draws it: a logical width scaled by the x extent (at least
    // one pixel; width 0 is one pixel), and styled pens wider than one pixel drawn solid.
    int DevicePenWidth() const;
    PenStyle DevicePenStyle() const;

    // Lines. MoveTo and LineTo use and move the current position; the end point of a LineTo is
    // not drawn. The shapes below neither use nor move it.
    void MoveTo(Point to);
    void LineTo(Point to);
    Point CurrentPosition() const { return position_; }
    void Polyline(std::span<const Point> points);
    // Outlined with the pen, filled with the brush by the fill mode; closed automatically.
    void Polygon(std::span<const Point> points);
    void Rectangle(const Rect& rect);
    void FillRect(const Rect& rect, const Brush& brush);  // no outline, selected brush unchanged
    void Ellipse(const Rect& bounds);
    // Outline of the ellipse in bounds, counter-clockwise as seen on the device, from the ray
    // through start to the ray through end; start == end gives the whole ellipse.
    void Arc(const Rect& bounds, Point start, Point end);
    void SetPixel(Point at, Rgb colour);

    // Text (UTF-8) at a reference point placed by the text alignment.
    void TextOut(Point at, std::string_view text);
    Size GetTextExtent(std::string_view text) const { return MeasureText(text); }
    TextMetrics GetTextMetrics() const { return MeasureFont(); }

    // Pictures: BitBlt puts the image one to one in device pixels with its top-left corner at
    // `topLeft`; StretchBlt scales the part `source` (image pixels) into the logical rectangle.
    void BitBlt(Point topLeft, const RgbImage& image);
    void StretchBlt(const Rect& destination, const RgbImage& image, const Rect& source);

    // Hands anything a backend holds back (batched lines) to the device.
    void Flush() { DoFlush(); }
    // Shows what is drawn so far on the screen at once, without dispatching input, through the
    // presenter that the owner of the device installed (a view's backing image); else only flushes.
    void SetPresenter(std::function<void()> presenter) { presenter_ = std::move(presenter); }
    void Present();
    // The picture drawn so far in the device pixels of `area`; none for a device that keeps no
    // pixels (a printer, a recording).
    virtual std::optional<RgbImage> Picture(const Rect& area);
    // True when MoveTo/LineTo reach the device through a PolylineBatcher: a long curve may then
    // pass only the points the batcher keeps of each pixel column (ColumnRunReducer).
    virtual bool BatchesColumnRuns() const { return false; }

protected:
    // Called before any state change, so that a backend can finish output made in the old state.
    virtual void BeforeStateChange() {}
    virtual void DoMoveTo(Point to) = 0;
    virtual void DoLineTo(Point from, Point to) = 0;
    virtual void DoPolyline(std::span<const Point> points) = 0;
    virtual void DoPolygon(std::span<const Point> points) = 0;
    virtual void DoRectangle(const Rect& rect) = 0;
    virtual void DoFillRect(const Rect& rect, const Brush& brush) = 0;
    virtual void DoEllipse(const Rect& bounds) = 0;
    virtual void DoArc(const Rect& bounds, Point start, Point end) = 0;
    virtual void DoSetPixel(Point at, Rgb colour) = 0;
    virtual void DoTextOut(Point at, std::string_view text) = 0;
    // The destination both as the caller gave it and in device pixels (ordered, right and bottom
    // exclusive); `source` is already clipped to the image.
    virtual void DoImage(const Rect& logical, const Rect& device, const RgbImage& image, const Rect& source) = 0;
    virtual void DoFlush() {}
    virtual Size MeasureText(std::string_view text) const = 0;
    virtual TextMetrics MeasureFont() const = 0;

private:
    struct Saved {
        DrawState state;
        Point position;
    };

    template <typename T>
    T Replace(T& field, const T& value);

    DeviceCaps caps_;
    DrawState state_;
    Point position_;
    std::vector<Saved> saved_;
    std::function<void()> presenter_;
};

}  // namespace plat
