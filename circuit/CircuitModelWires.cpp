// Wire operations of the circuit tables: adding, splicing, deleting and pruning wires, and the
// short messages the wiring shows on the circuit.
#include <algorithm>
#include <cstdlib>

#include "circuit/CircuitModel.h"
#include "platform/Clock.h"
#include "platform/DrawContext.h"

namespace {

// Keeps the wire table and the elements' end lists in step while wires are added, spliced and
// removed. An end is a signed element number, negative for the left end and positive for the
// right, and both tables are used from slot 1. DeleteWire clears the list entries before the table
// slot, while SpliceIntoWires rewrites lists and wires together and then calls PruneWires.
// PruneWires treats the lists as the reference: a wire that neither end lists is removed.
constexpr std::int32_t kListCapacity = static_cast<std::int32_t>(CircuitElement::kLinkSlots) - 1;
constexpr CircuitPoint kNotAllowedAt{5000, 9000};
constexpr CircuitPoint kTooManyAt{5000, 9500};
constexpr std::string_view kNotAllowed = "Can not Allow!";
constexpr std::string_view kRepeatLink = "Repeat link!";
constexpr std::string_view kTooMany = "The on-line is too many!";
constexpr std::uint32_t kMessageMilliseconds = 2000;

std::size_t Slot(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

bool Joins(const CircuitWire& wire, std::int32_t a, std::int32_t b)
{
    // Direction does not count: a wire from 3 to -4 also joins -4 and 3.
    return (wire.endA == a && wire.endB == b) || (wire.endA == b && wire.endB == a);
}

// The terminals' outer ends are never wired; the left terminal takes only left ends of elements,
// the right terminal only right ends, and the terminals are never wired to each other.
bool BreaksWiringRules(std::int32_t a, std::int32_t b)
{
    auto outerTerminalEnd = [](std::int32_t e) { return e == -1 || e == 2; };
    if (outerTerminalEnd(a) || outerTerminalEnd(b)) return true;
    // The right terminal's inner end is -2, so it may be wired to 5 but not to -5; the next test
    // mirrors this for the left terminal's end 1.
    if ((a == -2 && b < 0) || (a < 0 && b == -2)) return true;
    if ((a == 1 && b > 0) || (a > 0 && b == 1)) return true;
    // The pair 1 and -2 passes both sign tests above, so it needs a test of its own.
    return (a == 1 && b == -2) || (a == -2 && b == 1);
}

}  // namespace

// Returns 1 for a refusal and 0 when there is room, and changes nothing. Entry 0 of an end list is
// not used, so a list holds one entry fewer than it has slots.
std::int32_t CCircuitModel::WireRoomRefusal(std::int32_t a, std::int32_t b) const
{
    // Every wire needs an entry in the end list of each of its ends.
    const bool full = m_wireCount >= CircuitTables::kMaxWireCount || LinkCountOf(a) >= kListCapacity ||
                      LinkCountOf(b) >= kListCapacity;
    return full ? 1 : 0;
}

std::int32_t CCircuitModel::AddWire(std::int32_t a, std::int32_t b, plat::DrawContext& dc)
{
    // The index is limited because the message position is worked out before the ends are checked.
    const CircuitElement& owner = m_elements[Slot(std::min(std::abs(a), m_elementCount))];
    const CircuitPoint messageAt = a >= 0 ? CircuitPoint{owner.x + 500, owner.y - 200}
                                          : CircuitPoint{owner.x - 300, owner.y - 200};
    const bool namesNoEnd = a == 0 || b == 0 || std::abs(a) > m_elementCount || std::abs(b) > m_elementCount;
    if (namesNoEnd || BreaksWiringRules(a, b)) {
        ShowTransientMessage(kNotAllowedAt.x, kNotAllowedAt.y, kNotAllowed, dc);
        return 0;
    }
    bool repeated = std::any_of(m_wires.begin() + 1, m_wires.begin() + 1 + m_wireCount,
                                [&](const CircuitWire& wire) { return Joins(wire, a, b); });
    // An end already reached through one shared end counts as a repeat: with 3 linked to -4 and -4
    // linked to 5, a wire from 3 to 5 is refused.
    for (const std::int32_t neighbour : LinksOf(a)) {
        const auto links = LinksOf(neighbour);
        repeated = repeated || std::find(links.begin(), links.end(), b) != links.end();
    }
    if (repeated) {
        ShowTransientMessage(messageAt.x, messageAt.y, kRepeatLink, dc);
        return 0;
    }
    if (WireRoomRefusal(a, b) != 0) {
        ShowTransientMessage(kTooManyAt.x, kTooManyAt.y, kTooMany, dc);
        return 0;
    }
    // The refusals all come before this point, so a refused wire leaves the table unchanged.
    ++m_wireCount;
    m_fileName.clear();
    CircuitWire& wire = m_wires[Slot(m_wireCount)];
    wire.endA = a;
    wire.endB = b;
    RouteWire(m_wireCount);
    return 1;
}

void CCircuitModel::SpliceIntoWires(std::int32_t a, plat::DrawContext& dc)
{
    if (!IsPlaced(a) || m_elements[Slot(a)].leftCount != 0 || m_elements[Slot(a)].rightCount != 0) return;
    // The splice adds one wire per wire under the element and keeps the far ends' list sizes: it
    // is refused whole when the wire table or one of those lists has no room left.
    bool roomy = m_wireCount + m_hitWireCount <= CircuitTables::kMaxWireCount;
    for (std::int32_t h = 1; h <= m_hitWireCount; ++h) {
        const CircuitWire& wire = m_wires[Slot(std::abs(m_hitWires[Slot(h)]))];
        // The sign of a hit gives the wire's direction: positive means endA lies on the element's
        // left, so endB is the far end that gains a wire.
        roomy = roomy && LinkCountOf(m_hitWires[Slot(h)] > 0 ? wire.endB : wire.endA) < kListCapacity;
    }
    if (!roomy) {
        ShowTransientMessage(kTooManyAt.x, kTooManyAt.y, kTooMany, dc);
        return;
    }
    CircuitElement& element = m_elements[Slot(a)];
    for (std::int32_t h = 1; h <= m_hitWireCount; ++h) {
        const std::int32_t hit = m_hitWires[Slot(h)];
        const std::int32_t w = std::abs(hit);
        if (w < 1 || w > m_wireCount) continue;
        // The wire's end on the element's left side and its end on the right side.
        const std::int32_t leftEnd = hit > 0 ? m_wires[Slot(w)].endA : m_wires[Slot(w)].endB;
        const std::int32_t rightEnd = hit > 0 ? m_wires[Slot(w)].endB : m_wires[Slot(w)].endA;
        element.leftLinks[Slot(++element.leftCount)] = leftEnd;
        element.rightLinks[Slot(++element.rightCount)] = rightEnd;
        AddWire(+a, rightEnd, dc);
        ReplaceLink(leftEnd, rightEnd, -a);
        ReplaceLink(rightEnd, leftEnd, +a);
        (hit > 0 ? m_wires[Slot(w)].endB : m_wires[Slot(w)].endA) = -a;
    }
    // Pruning has to follow the list changes, since it judges wires by the lists. It can also
    // shift wire numbers, so routing waits until it is done.
    PruneWires();
    for (std::int32_t w = 1; w <= m_wireCount; ++w) {
        const CircuitWire& wire = m_wires[Slot(w)];
        if (m_activeElement != 0 && (std::abs(wire.endA) == m_activeElement || std::abs(wire.endB) == m_activeElement))
            RouteWire(w);
    }
}

void CCircuitModel::ReplaceLink(std::int32_t end, std::int32_t oldEnd, std::int32_t newEnd)
{
    const std::int32_t element = std::abs(end);
    if (element < 1 || element > m_elementCount) return;
    CircuitElement& owner = m_elements[Slot(element)];
    const std::int32_t count = LinkCountOf(end);
    auto& links = end < 0 ? owner.leftLinks : owner.rightLinks;
    // Every matching entry is replaced and the count stays the same, which is why a splice needs
    // no extra room in the far ends' lists.
    for (std::int32_t p = 1; p <= count; ++p) {
        if (links[Slot(p)] == oldEnd) links[Slot(p)] = newEnd;
    }
}

void CCircuitModel::DeleteWire(std::int32_t w)
{
    if (w <= 0 || m_wireCount == 0 || w > m_wireCount) {
        SignalBeep();
        return;
    }
    const CircuitWire wire = m_wires[Slot(w)];
    auto removeFirst = [this](std::int32_t end, std::int32_t entry) {
        const std::int32_t element = std::abs(end);
        if (element < 1 || element > m_elementCount) return;
        CircuitElement& owner = m_elements[Slot(element)];
        std::int32_t& count = end <= 0 ? owner.leftCount : owner.rightCount;
        auto& links = end <= 0 ? owner.leftLinks : owner.rightLinks;
        const std::int32_t used = LinkCountOf(end);
        for (std::int32_t p = 1; p <= used; ++p) {
            if (links[Slot(p)] != entry) continue;
            // Closes the gap so the entries stay contiguous: removing -7 from 5, -7, 8 leaves 5, 8
            // and a cleared last slot.
            std::copy(links.begin() + p + 1, links.begin() + used + 1, links.begin() + p);
            links[Slot(used)] = 0;
            count = used - 1;
            return;
        }
    };
    // Each end may list the other, so the removal runs once in each direction.
    removeFirst(wire.endA, wire.endB);
    removeFirst(wire.endB, wire.endA);
    RemoveWireSlot(w);
}

void CCircuitModel::RemoveWireSlot(std::int32_t w)
{
    // Later wires move down one slot, so their numbers drop by one and a wire number held across
    // this call may name another wire. Callers pass a slot from 1 to m_wireCount; the end lists
    // are not touched.
    for (std::int32_t i = w; i < m_wireCount; ++i) m_wires[Slot(i)] = m_wires[Slot(i + 1)];
    m_wires[Slot(m_wireCount)].endA = 0;
    m_wires[Slot(m_wireCount)].endB = 0;
    --m_wireCount;
}

void CCircuitModel::PruneWires()
{
    auto beyond = [this](const CircuitWire& wire) {
        return std::abs(wire.endA) > m_elementCount || std::abs(wire.endB) > m_elementCount;
    };
    // Removes at most one wire per call, because a removal shifts the slots the loops and
    // references are using. The caller repeats it until nothing is found.
    auto removeInvalidOrDuplicate = [&]() {
        for (std::int32_t a = 1; a < m_wireCount; ++a) {
            const CircuitWire& wire = m_wires[Slot(a)];
            if (beyond(wire)) {
                RemoveWireSlot(a);
                return true;
            }
            for (std::int32_t later = a + 1; later <= m_wireCount; ++later) {
                const CircuitWire& other = m_wires[Slot(later)];
                // Of two wires between the same ends the earlier one stays.
                if (beyond(other) || Joins(other, wire.endA, wire.endB)) {
                    RemoveWireSlot(later);
                    return true;
                }
            }
        }
        return false;
    };
    while (removeInvalidOrDuplicate()) {
    }
    auto listed = [this](std::int32_t end, std::int32_t entry) {
        const auto links = LinksOf(end);
        return std::find(links.begin(), links.end(), entry) != links.end();
    };
    for (std::int32_t w = 1; w <= m_wireCount;) {
        const CircuitWire& wire = m_wires[Slot(w)];
        // A listing on one side is enough to keep a wire.
        if (!listed(wire.endA, wire.endB) && !listed(wire.endB, wire.endA)) {
            RemoveWireSlot(w);
            w = 1;
        } else {
            ++w;
        }
    }
}

void CCircuitModel::ShowTransientMessage(std::int32_t x, std::int32_t y, std::string_view text, plat::DrawContext& dc)
{
    // The clock starts before drawing, so drawing time counts towards the message: after 300 ms of
    // drawing, 1700 ms of the 2000 remain. The call blocks for that long.
    const std::uint32_t start = plat::CurrentClock().TickCount();
    SignalBeep();
    dc.TextOut({x, y}, text);
    DrawElements(dc);
    DrawWires(dc);
    HoldPicture(dc, start, kMessageMilliseconds);
    SignalBeep();
}

void CCircuitModel::HoldPicture(plat::DrawContext& dc, std::uint32_t startTick, std::uint32_t milliseconds)
{
    // The picture is presented before the wait, so that it is visible during it.
    dc.Present();
    plat::Clock& clock = plat::CurrentClock();
    // Unsigned subtraction stays right when the tick counter wraps: from 4294967290 to 4 is 10
    // ticks.
    const std::uint32_t elapsed = clock.TickCount() - startTick;
    // Without this test a slow redraw would make the unsigned difference wrap into a very long
    // sleep.
    if (elapsed < milliseconds) clock.Sleep(milliseconds - elapsed);
}
