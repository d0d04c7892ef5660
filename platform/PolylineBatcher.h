#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/DrawTypes.h"

namespace plat {

// Collects MoveTo/LineTo in device pixels into polylines and shrinks them without changing the
// picture: a run of consecutive points in one pixel column becomes its first point, its two
// extremes in the order they were reached, and its last point. Points are never reordered
// across columns, so a curve that goes back and forth in x (a cyclic scan) keeps its shape; a
// long curve costs about four points per column crossed instead of one per sample.
//
// The picture is that of drawing every segment with the end point left out: the reduced path
// covers the same pixels of each column, and every segment between columns is kept exactly.
class PolylineBatcher {
public:
    using Sink = std::function<void(std::span<const Point>)>;

    explicit PolylineBatcher(Sink sink);

    void MoveTo(Point device);
    void LineTo(Point device);
    // Hands the polyline collected so far to the sink; the pen stays where it is.
    void Flush();

    std::size_t PointsReceived() const { return received_; }
    std::size_t PointsEmitted() const { return emitted_; }

private:
    struct ColumnRun {
        Point first;
        Point last;
        int low = 0;
        int high = 0;
        std::size_t lowIndex = 0;   // first time the low extreme was reached
        std::size_t highIndex = 0;
        std::size_t count = 0;
        bool lastCovered = false;   // the drawn segments so far cover the last point's pixel
    };

    void StartRun(Point p);
    void ExtendRun(Point p);
    void CloseRun(bool endsPolyline);
    void Emit(Point p);

    Sink sink_;
    std::vector<Point> points_;
    ColumnRun run_;
    bool penDown_ = false;          // a polyline has started
    std::size_t polylineInputs_ = 0;
    std::size_t received_ = 0;
    std::size_t emitted_ = 0;
};

}  // namespace plat
