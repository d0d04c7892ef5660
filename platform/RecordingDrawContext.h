#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/DrawContext.h"

namespace plat {

enum class RecordedKind {
    Lines,      // a MoveTo followed by LineTos: the points of the connected run
    Polyline,
    Polygon,
    Rectangle,  // two corners
    FillRect,   // two corners; colour = the brush colour
    Ellipse,    // two corners of the bounds
    Arc,        // two corners of the bounds, then the start and end points
    Pixel,      // one point; colour = the pixel colour
    Text,       // one reference point; Text() gives the string
    Image,      // two corners of the destination; Image() gives the (source part of the) picture
};

// One entry of the display list. Points are ranges of the shared point arrays, so a curve of a
// million points is one entry and two flat arrays, not a million objects.
struct RecordedOp {
    RecordedKind kind = RecordedKind::Lines;
    std::uint32_t stateIndex = 0;  // into States()
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
    Rgb colour;
    std::uint32_t payload = 0;     // text or image index
};

// Records every drawing call as a display list, in logical and in device coordinates, for tests.
// Consecutive LineTo calls in one state extend one Lines entry. Rectangles, ellipses, arcs and
// images store their device corners ordered (left-top, right-bottom); other points are mapped
// one by one.
//
// Text metrics come from a deterministic model of a fixed-pitch font, realised in device pixels
// as a real device would and reported in logical units:
//   cell height  = |height| mapped to pixels (at least 1), or 16 pixels for height 0
//   ascent       = cell - cell / 5, descent = cell / 5 (integer division), internal leading 0
//   external leading = cell / 10
//   char width   = |width| mapped to pixels when given, else cell / 2 rounded (at least 1);
//                  every character (code point) advances by it; the widest is twice that
// Weight, italics and escapement do not change the metrics.
class RecordingDrawContext : public DrawContext {
public:
    static constexpr int kDefaultFontPixels = 16;

    explicit RecordingDrawContext(const DeviceCaps& caps);

    const std::vector<RecordedOp>& Ops() const { return ops_; }
    const std::vector<DrawState>& States() const { return states_; }
    const DrawState& StateOf(const RecordedOp& op) const { return states_[op.stateIndex]; }
    std::span<const Point> LogicalPoints(const RecordedOp& op) const;
    std::span<const Point> DevicePoints(const RecordedOp& op) const;
    const std::string& Text(const RecordedOp& op) const { return texts_[op.payload]; }
    const RgbImage& Image(const RecordedOp& op) const { return images_[op.payload]; }
    std::size_t TotalPoints() const { return logicalPoints_.size(); }
    void Clear();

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
    Size MeasureText(std::string_view text) const override;
    TextMetrics MeasureFont() const override;

private:
    struct FontPixels {
        int cell = 0;
        int charWidth = 0;
    };

    RecordedOp& Begin(RecordedKind kind);
    void AddPoint(RecordedOp& op, Point logical);
    void AddCorners(RecordedOp& op, const Rect& logical);
    void Reserve(std::size_t morePoints);
    std::uint32_t CurrentStateIndex();
    FontPixels RealiseFont() const;

    std::vector<RecordedOp> ops_;
    std::vector<DrawState> states_;
    std::vector<Point> logicalPoints_;
    std::vector<Point> devicePoints_;
    std::vector<std::string> texts_;
    std::vector<RgbImage> images_;
    bool stateRecorded_ = false;
    bool linesOpen_ = false;  // the last op is a Lines run that a LineTo may extend
};

}  // namespace plat
