// Orthogonal routes of the wires around the element symbols.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "circuit/CircuitModel.h"
#include "platform/Saturate.h"

namespace {

// Gives each wire a path of horizontal and vertical segments between two element ends. A wire
// keeps its end anchors in points 0 and kEndAnchor, and its bends in points 1 to pointCount, the
// first and last of which start out as stubs beside the elements. RouteWire picks a shape, tries
// further shapes while one collides with an element, moves a last segment off the far symbol, and
// finally shifts segments away from earlier wires. That last step reads the finished routes of
// lower-numbered wires, so wires have to be routed in ascending order.
constexpr std::int32_t kStub = 150;
constexpr std::size_t kEndAnchor = 20;

std::size_t Slot(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

// Hit sends the search on to the next shape; None and Stop both keep the present one.
enum class Collision { None, Hit, Stop };

// Point i of a route; a point beyond the route reads the end anchor, so that a route depends only
// on positions and ends, never on what a slot held before.
CircuitPoint PointOrAnchor(const CircuitWire& wire, std::int32_t i)
{
    return i > wire.pointCount ? wire.points[kEndAnchor] : wire.points[Slot(i)];
}

bool Overlaps(std::int32_t a0, std::int32_t a1, std::int32_t b0, std::int32_t b1)
{
    const auto [aLow, aHigh] = std::minmax(a0, a1);
    const auto [bLow, bHigh] = std::minmax(b0, b1);
    // The ranges are closed, so touching counts: 0..10 and 10..20 overlap. The third test catches
    // a second range lying wholly inside the first.
    return (aLow >= bLow && aLow <= bHigh) || (aHigh >= bLow && aHigh <= bHigh) || (bLow >= aLow && bLow <= aHigh);
}

// A horizontal segment that runs over an element's own span (x .. x + 400).
bool RunsOverSpan(CircuitPoint p, CircuitPoint q, std::int32_t x)
{
    return p.y == q.y && ((p.x > x && q.x < x + 400) || (q.x > x && p.x < x + 400));
}

}  // namespace

// The magnitude of end is the element's slot and its sign the side: a positive end of a placed
// element sits 400 to the right of its x. Other elements have a single anchor at x, whatever the
// sign.
CircuitPoint CCircuitModel::EndAnchor(std::int32_t end) const
{
    const std::int32_t element = std::clamp(std::abs(end), 0, static_cast<std::int32_t>(kElementSlots) - 1);
    const CircuitElement& owner = m_elements[Slot(element)];
    return {owner.x + (end > 0 && IsPlaced(element) ? 400 : 0), owner.y};
}

void CCircuitModel::RouteWire(std::int32_t w)
{
    if (w < 1 || w > m_wireCount) return;
    CircuitWire& wire = m_wires[Slot(w)];
    auto route = [&wire](std::int32_t i) -> CircuitPoint& { return wire.points[Slot(i)]; };
    const float s = m_symbolScale;
    // Scaled lengths drop their fraction: 50 at a scale of 0.33 gives 16. The stub length and the
    // symbol width of 400 are not scaled.
    auto scaled = [s](float length) { return plat::SaturateToInt(std::trunc(length * s)); };
    const std::int32_t a = std::abs(wire.endA);
    const std::int32_t b = std::abs(wire.endB);
    wire.pointCount = 0;
    wire.points[0] = EndAnchor(wire.endA);
    wire.points[kEndAnchor] = EndAnchor(wire.endB);
    const CircuitPoint start{wire.points[0].x + (wire.endA > 0 ? kStub : -kStub), wire.points[0].y};
    const CircuitPoint end{wire.points[kEndAnchor].x + (wire.endB > 0 ? kStub : -kStub), wire.points[kEndAnchor].y};
    route(1) = start;

    // The route kind.
    const std::int32_t jog = scaled(256.0f);
    // Kind 1 has one bend and suits a wire that leaves towards its target. With scale 1, a start
    // of (550, 0) on a positive end and an end of (850, 500) differ by 500 in y, at least the jog
    // of 256, so kind 1 bends at (850, 0). Were the end at x 300, kind 2 would apply if both ends
    // had the same sign, otherwise kind 3.
    std::int32_t kind = 3;
    if (std::abs(end.y - start.y) >= jog) {
        if ((wire.endA > 0 && start.x <= end.x) || (wire.endA < 0 && start.x >= end.x)) kind = 1;
        else if ((wire.endA > 0) == (wire.endB > 0)) kind = 2;
    } else if ((wire.endA > 0 && wire.endB < 0 && end.x > start.x) ||
               (wire.endA < 0 && wire.endB > 0 && start.x > end.x)) {
        kind = 1;
    }

    auto build = [&](std::int32_t k) {
        const std::int32_t rise = start.y - end.y;
        const std::int32_t fall = end.y - start.y;
        switch (k) {
        case 1:
            route(2) = a == kLeftTerminal ? CircuitPoint{start.x, end.y} : CircuitPoint{end.x, start.y};
            wire.pointCount = 3;
            break;
        case 2:
            route(2) = {start.x, end.y};
            wire.pointCount = 3;
            break;
        case 3: {
            // The crossing runs between the two rows when they are 600 or more apart, otherwise on
            // the side of the start away from the end. At scale 1 with start.y 0, an end.y of 700
            // gives y2 = 300, and an end.y of 100 gives -300.
            const bool below = rise >= scaled(600.0f) || (fall >= 0 && fall < scaled(600.0f));
            const std::int32_t y2 = below ? start.y - scaled(300.0f) : start.y + scaled(300.0f);
            route(2) = {start.x, y2};
            route(3) = {end.x, y2};
            wire.pointCount = 4;
            break;
        }
        default: {
            // Here the crossing is placed from the end's row: at scale 1 with start.y 0, an end.y
            // of 700 gives 550, between the rows, and an end.y of 100 gives 250, beyond the end.
            const bool above = rise >= scaled(382.0f) || (fall >= 0 && fall < scaled(600.0f));
            const std::int32_t y2 = above ? end.y + scaled(150.0f) : end.y - scaled(150.0f);
            route(2) = {start.x, y2};
            route(3) = {end.x, y2};
            wire.pointCount = 4;
            break;
        }
        }
        route(wire.pointCount) = end;
    };

    // Tests the segments between points 1 and pointCount, not the stubs to the anchors, and skips
    // the wire's own two elements. A horizontal segment hits only if it crosses the full width:
    // for an element at x 1000, 900..1500 does and 900..1400 does not.
    auto collide = [&](std::int32_t k) {
        const std::int32_t halfBand = scaled(300.0f);
        for (std::int32_t i = 1; i < wire.pointCount; ++i) {
            const CircuitPoint p = route(i);
            const CircuitPoint q = route(i + 1);
            for (std::int32_t j = 3; j <= m_elementCount; ++j) {
                if (j == a || j == b) continue;
                const CircuitElement& other = m_elements[Slot(j)];
                const std::int32_t left = other.x - 50;
                const std::int32_t right = other.x + 450;
                const std::int32_t bottom = other.y - halfBand;
                const std::int32_t top = other.y + halfBand;
                if (p.x == q.x) {
                    if (!(left < p.x && p.x < right)) continue;
                    if (k == 2 && p.x <= PointOrAnchor(wire, i + 2).x) return Collision::Stop;
                    const auto [low, high] = std::minmax(p.y, q.y);
                    if (low != high && low < top && high > bottom) return Collision::Hit;
                } else if (p.y == q.y && bottom < p.y && p.y < top) {
                    const auto [low, high] = std::minmax(p.x, q.x);
                    if (low < left && high > right) {
                        if (k == 2 && p.x <= PointOrAnchor(wire, i + 2).x) return Collision::Stop;
                        return Collision::Hit;
                    }
                }
            }
        }
        return Collision::None;
    };

    for (;; ++kind) {
        build(kind);
        // Kind 4 is accepted without a test, which bounds the search.
        if (kind == 4 || collide(kind) != Collision::Hit) break;
    }

    // A first segment back over the element's own symbol bends away from its axis.
    if (IsPlaced(a) && RunsOverSpan(route(1), route(2), m_elements[Slot(a)].x)) {
        std::copy_backward(wire.points.begin() + 2, wire.points.begin() + wire.pointCount + 1,
                           wire.points.begin() + wire.pointCount + 2);
        ++wire.pointCount;
        const std::int32_t detour = scaled(450.0f);
        route(2) = {start.x, route(4).y < start.y ? start.y - detour : start.y + detour};
        route(3).y = route(2).y;
    }
    // A last segment over the far element's symbol moves off its axis.
    const std::int32_t last = wire.pointCount;
    if (IsPlaced(b) && RunsOverSpan(route(last - 1), route(last), m_elements[Slot(b)].x)) {
        const std::int32_t detour = scaled(300.0f);
        // Chosen before the points are overwritten. The route passes the end's row and returns
        // from the other side: coming from y 1000 to an end at 0, it crosses at -300 at scale 1,
        // then goes back to the end through the added point.
        const std::int32_t y = route(last - 2).y > end.y ? end.y - detour : end.y + detour;
        route(last - 1).y = y;
        route(last).y = y;
        route(last + 1) = end;
        ++wire.pointCount;
    }

    // Keep apart from earlier wires that share no element with this one.
    const CircuitWire before = wire;
    const std::int32_t halfGap = scaled(50.0f);
    const std::int32_t shift = scaled(300.0f);
    // Comparisons use the copy taken before any shift, while the shifts go to the wire itself, so
    // several matches add up: two vertical ones in the same direction move a segment by 200.
    // Moving both of its points keeps the segment straight.
    for (std::int32_t i = 2; i <= before.pointCount; ++i) {
        const CircuitPoint p = PointOrAnchor(before, i - 1);
        const CircuitPoint q = PointOrAnchor(before, i);
        const CircuitPoint next = PointOrAnchor(before, i + 1);
        for (std::int32_t j = 1; j < w; ++j) {
            const CircuitWire& other = m_wires[Slot(j)];
            const std::int32_t otherA = std::abs(other.endA);
            const std::int32_t otherB = std::abs(other.endB);
            if (otherA == a || otherA == b || otherB == a || otherB == b) continue;
            for (std::int32_t t = 3; t <= other.pointCount - 1; ++t) {
                const CircuitPoint u = other.points[Slot(t == 3 ? 1 : t - 1)];
                const CircuitPoint v = other.points[Slot(t)];
                if (p.x == q.x && u.x == v.x && std::abs(p.x - u.x) < 50 && Overlaps(p.y, q.y, u.y, v.y)) {
                    const std::int32_t dx = next.x > p.x ? 100 : -100;
                    route(i - 1).x += dx;
                    route(i).x += dx;
                } else if (p.y == q.y && u.y == v.y && std::abs(p.y - u.y) < halfGap && Overlaps(p.x, q.x, u.x, v.x)) {
                    const std::int32_t dy = next.y > p.y ? -shift : shift;
                    route(i - 1).y += dy;
                    route(i).y += dy;
                }
            }
        }
    }
}

void CCircuitModel::RouteAllWires()
{
    for (std::int32_t w = 1; w <= m_wireCount; ++w) RouteWire(w);
}
