// Hit tests and the element operations of the circuit tables.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "circuit/CircuitModel.h"
#include "circuit/ElementTypeTable.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"

namespace {

// Maps points to elements and wires, and adds, places and removes elements in tables indexed by
// slot number. Placed elements start at slot 3, after the terminals. An end is a signed slot
// number, negative for the left side and positive for the right, and wires and link lists refer to
// elements by such ends. Deleting a slot therefore also means renumbering the wires and link
// lists. Slots, wire points and links count from 1.
constexpr std::int32_t kElementLimit = CircuitTables::kMaxElementCount - 2;  // placed elements

bool Between(std::int32_t low, std::int32_t value, std::int32_t high)
{
    return low < value && value < high;
}

std::size_t Slot(std::int32_t element)
{
    return static_cast<std::size_t>(element);
}

}  // namespace

// Scales a pixel to the 10000-unit page and flips y, so logical y grows upwards and pixel row 0
// gives y 10000.
CircuitPoint CCircuitModel::PixelToLogical(CircuitPoint pixel) const
{
    return {plat::SaturateToInt(std::trunc(static_cast<float>(pixel.x) * m_pixelToLogicalX)),
            10000 - plat::SaturateToInt(std::trunc(static_cast<float>(pixel.y) * m_pixelToLogicalY))};
}

// Returns 0 for no hit, a slot number for a terminal or an element body, and the slot plus 100 for
// an element's right part. With element 5 at x 3000, x 2601 to 3199 gives 5 and 3201 to 3799 gives
// 105; the borders are exclusive, so 3200 hits neither.
std::int32_t CCircuitModel::HitTest(std::int32_t px, std::int32_t py) const
{
    const CircuitPoint at = PixelToLogical({px, py});
    if (Between(4000, at.y, 6000)) {
        if (Between(0, at.x, 700)) return kLeftTerminal;
        if (Between(9200, at.x, 10000)) return kRightTerminal;
    }
    for (std::int32_t i = 3; i <= m_elementCount; ++i) {
        const CircuitElement& element = m_elements[Slot(i)];
        if (!Between(element.y - 500, at.y, element.y + 500)) continue;
        if (Between(element.x - 400, at.x, element.x + 200)) return i;
        if (Between(element.x + 200, at.x, element.x + 800)) return i + 100;
    }
    return 0;
}

// Writes only the output that matches, so the caller must set both beforehand. A terminal hit does
// not return early, so an element covering the same point can still add or replace an answer.
void CCircuitModel::EndsAt(std::int32_t x, std::int32_t y, std::int32_t& rightOf, std::int32_t& leftOf) const
{
    if (Between(4300, y, 5700)) {
        if (Between(0, x, 700)) rightOf = kLeftTerminal;
        if (Between(9300, x, 10000)) leftOf = kRightTerminal;
    }
    for (std::int32_t i = 3; i <= m_elementCount; ++i) {
        const CircuitElement& element = m_elements[Slot(i)];
        if (!Between(element.y - 700, y, element.y + 700)) continue;
        if (Between(element.x + 200, x, element.x + 600)) {
            rightOf = i;
            return;
        }
        if (Between(element.x - 200, x, element.x + 200)) {
            leftOf = i;
            return;
        }
    }
}

// Lists the wires under a point from entry 1 on, signed by the direction of the segment hit: wire
// 3 running from x 2000 to 1200 at y 5000 is stored as -3, with a box of 1150 to 2050 by 4950 to
// 5050.
void CCircuitModel::WiresAt(std::int32_t x, std::int32_t y)
{
    constexpr std::int32_t kHitCapacity = static_cast<std::int32_t>(std::tuple_size_v<decltype(m_hitWires)>) - 1;
    m_hitWireCount = 0;
    m_hitWires.fill(0);
    for (std::int32_t w = 1; w <= m_wireCount && m_hitWireCount < kHitCapacity; ++w) {
        const CircuitWire& wire = m_wires[Slot(w)];
        const std::int32_t last = std::min(wire.pointCount, CircuitTables::kMaxWirePoints);
        // The box of the last horizontal segment; empty until there is one.
        std::int32_t left = 0, right = 0, low = 0, high = 0;
        std::int32_t direction = 0;
        for (std::int32_t j = 2; j <= last; ++j) {
            const CircuitPoint from = wire.points[Slot(j - 1)];
            const CircuitPoint to = wire.points[Slot(j)];
            if (from.x == to.x) continue;
            if (from.y == to.y) {
                left = std::min(from.x, to.x) - 50;
                right = std::max(from.x, to.x) + 50;
                low = from.y - 50;
                high = from.y + 50;
                direction = to.x > from.x ? 1 : -1;
            }
            if (Between(left, x, right) && Between(low, y, high)) {
                m_hitWires[Slot(++m_hitWireCount)] = w * direction;
                break;
            }
        }
    }
}

// Appends an element of the type the pending command selects and returns 1, or 0 if nothing was
// added. The position is not set here.
std::int32_t CCircuitModel::InsertElement()
{
    const ElementTypeDefaults* defaults = ElementTypeForCommand(m_pendingCommand);
    if (defaults == nullptr) {
        m_pendingCommand = 0;
        return 0;
    }
    if (m_elementCount >= CircuitTables::kMaxElementCount) {
        SignalBeep();
        plat::ShowMessage("Inform",
                          plat::Format("元件个数不能超过(Number of Elements can't over) %d个", kElementLimit),
                          plat::MessageIcon::None);
        return 0;
    }
    const std::int32_t n = ++m_elementCount;
    CircuitElement& element = m_elements[Slot(n)];
    element.type = defaults->type;
    std::fill(element.label.begin(), element.label.end(), '\0');
    std::memcpy(element.label.data(), defaults->label, std::strlen(defaults->label));
    element.paramCount = defaults->paramCount;
    for (std::size_t c = 0; c < static_cast<std::size_t>(defaults->paramCount); ++c) {
        element.value[c] = defaults->values[c];
        element.fixed[c] = defaults->fixed[c];
    }
    element.freeCount = defaults->freeCount;
    // A second parameter that starts out fixed gets its saved copy and both bounds set to its
    // value, so they agree from the start.
    if (defaults->paramCount >= 2 && defaults->fixed[1] != 0) {
        m_savedValues[Slot(n)][1] = element.value[1];
        element.lower[1] = element.value[1];
        element.upper[1] = element.value[1];
    }
    element.leftCount = 0;
    element.rightCount = 0;
    element.leftLinks.fill(0);
    element.rightLinks.fill(0);
    return 1;
}

// Returns 1 when the point is free, possibly after a push that the caller sees through the
// reference, otherwise 0. A push lands exactly on the border, which no longer counts as inside:
// against an element at (3000, 5000), the point (3100, 5100) moves to x 2250.
std::int32_t CCircuitModel::ResolveOverlap(CircuitPoint& point, std::int32_t self) const
{
    constexpr std::int32_t kHalfWidth = 750;
    constexpr std::int32_t kHalfHeight = 700;
    auto inside = [&](const CircuitElement& other) {
        return Between(other.x - kHalfWidth, point.x, other.x + kHalfWidth) &&
               Between(other.y - kHalfHeight, point.y, other.y + kHalfHeight);
    };
    const CircuitPoint start = point;
    bool collided = false;
    for (std::int32_t i = 1; i <= m_elementCount; ++i) {
        const CircuitElement& other = m_elements[Slot(i)];
        if (i == self || !inside(other)) continue;
        collided = true;
        SignalBeep();
        if (std::abs(point.y - other.y) < 300) {
            point.x = point.x < other.x + 200 ? other.x - kHalfWidth : other.x + kHalfWidth;
        } else if (std::abs(point.x - other.x) < 200) {
            point.y = point.y < other.y ? other.y - kHalfHeight : other.y + kHalfHeight;
        }
    }
    if (!collided) return 1;
    if (point == start) return 0;
    // A push away from one element can land on another, even one the first loop has already
    // passed, hence the second full check.
    for (std::int32_t i = 1; i <= m_elementCount; ++i) {
        if (i != self && inside(m_elements[Slot(i)])) return 0;
    }
    const bool offPage = point.x > 9400 || point.x < 300 || point.y < 300 || point.y > 9400;
    return offPage ? 0 : 1;
}

// Wires go first, while links and slots still carry the old numbers; then the tables close the gap
// and the remaining references are renumbered.
void CCircuitModel::DeleteElement(std::int32_t a)
{
    if (a < 3 || a > m_elementCount || m_elementCount <= 2) {
        SignalBeep();
        return;
    }
    auto joinsOwnList = [&](const CircuitWire& wire) {
        for (const auto& [end, other] : {std::pair{wire.endA, wire.endB}, std::pair{wire.endB, wire.endA}}) {
            if (std::abs(end) != a) continue;
            const auto links = LinksOf(end);
            if (std::find(links.begin(), links.end(), other) != links.end()) return true;
        }
        return false;
    };
    // The scan restarts after each DeleteWire instead of relying on wire indexes from before it,
    // and ends once no wire joins the element through its own link list.
    for (bool found = true; found;) {
        found = false;
        for (std::int32_t w = 1; w <= m_wireCount; ++w) {
            if (joinsOwnList(m_wires[Slot(w)])) {
                DeleteWire(w);
                found = true;
                break;
            }
        }
    }
    const std::int32_t n = m_elementCount;
    for (std::int32_t i = a; i < n; ++i) {
        m_elements[Slot(i)] = m_elements[Slot(i + 1)];
        m_savedValues[Slot(i)] = m_savedValues[Slot(i + 1)];
        m_shorted[Slot(i)] = m_shorted[Slot(i + 1)];
    }
    CircuitElement& last = m_elements[Slot(n)];
    std::fill_n(last.label.begin(), last.label.size() - 1, '\0');
    last.type = 0;
    last.x = 0;
    last.y = 0;
    last.value[0] = 0.0f;
    last.zRe = 0.0f;
    last.zIm = 0.0f;
    last.leftCount = 0;
    last.rightCount = 0;
    last.leftLinks.fill(0);
    last.rightLinks.fill(0);
    m_shorted[Slot(n)] = 0;
    m_elementCount = n - 1;
    // With slot 4 deleted, 6 becomes 5 and -6 becomes -5, while 3 and -3 stay; the sign that marks
    // the side is kept.
    auto renumber = [a](std::int32_t& end) {
        if (end >= a) --end;
        else if (end <= -a) ++end;
    };
    for (std::int32_t w = 1; w <= m_wireCount; ++w) {
        renumber(m_wires[Slot(w)].endA);
        renumber(m_wires[Slot(w)].endB);
    }
    for (std::int32_t i = 1; i <= m_elementCount; ++i) {
        CircuitElement& element = m_elements[Slot(i)];
        for (std::int32_t p = 1; p <= element.leftCount; ++p) renumber(element.leftLinks[Slot(p)]);
        for (std::int32_t p = 1; p <= element.rightCount; ++p) renumber(element.rightLinks[Slot(p)]);
    }
}

// Views the links of one end: -5 is the left side of element 5, and 5 its right side. Zero or a
// slot past the count gives an empty list. The span points into the element table, so shifting
// elements changes what it shows.
std::span<const std::int32_t> CCircuitModel::LinksOf(std::int32_t end) const
{
    const std::int32_t element = std::abs(end);
    if (end == 0 || element > m_elementCount) return {};
    const CircuitElement& owner = m_elements[Slot(element)];
    const std::int32_t count = std::clamp(end < 0 ? owner.leftCount : owner.rightCount, 0,
                                          static_cast<std::int32_t>(CircuitElement::kLinkSlots) - 1);
    const auto& links = end < 0 ? owner.leftLinks : owner.rightLinks;
    return std::span<const std::int32_t>(links).subspan(1, Slot(count));
}

std::int32_t CCircuitModel::LinkCountOf(std::int32_t end) const
{
    return static_cast<std::int32_t>(LinksOf(end).size());
}
