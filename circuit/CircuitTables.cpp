/*
 * Vets element and wire tables before use: the counts first, then each element, then each wire,
 * stopping at the first failure. Link lists are the one thing repaired, by shortening them; a bad
 * type, count or wire fails the whole set. The element count bounds the end references, so it has
 * to be checked before them.
 */
#include "circuit/CircuitTables.h"

#include <cstdlib>

namespace {

constexpr std::int32_t kLeftTerminalType = 90;
constexpr std::int32_t kRightTerminalType = 89;
constexpr std::int32_t kLastElementType = 10;

bool IsKnownType(std::int32_t type)
{
    return (type >= 0 && type <= kLastElementType) || type == kLeftTerminalType || type == kRightTerminalType;
}

bool NamesAnEnd(std::int32_t reference, std::int32_t elementCount)
{
    return reference != 0 && std::abs(reference) <= elementCount;
}

// Keeps the entries before the first one that names no end of the circuit.
void CutLinkList(std::int32_t& count, std::array<std::int32_t, CircuitElement::kLinkSlots>& links,
                 std::int32_t elementCount)
{
    // With 12 elements and a list of 4, 0, 5 the count drops from 3 to 1: the valid 5 behind the 0
    // goes too, though the array keeps its old contents.
    for (std::int32_t position = 1; position <= count; ++position) {
        if (!NamesAnEnd(links[static_cast<std::size_t>(position)], elementCount)) {
            count = position - 1;
            return;
        }
    }
}

bool CheckElement(CircuitElement& element, std::int32_t elementCount)
{
    constexpr std::int32_t kMaxLinks = static_cast<std::int32_t>(CircuitElement::kLinkSlots) - 1;
    if (!IsKnownType(element.type)) return false;
    if (element.leftCount < 0 || element.leftCount > kMaxLinks) return false;
    if (element.rightCount < 0 || element.rightCount > kMaxLinks) return false;
    // The range tests above must come first, since the count is the highest index that cutting
    // reads.
    CutLinkList(element.leftCount, element.leftLinks, elementCount);
    CutLinkList(element.rightCount, element.rightLinks, elementCount);
    return true;
}

bool CheckWire(const CircuitWire& wire, std::int32_t elementCount)
{
    return NamesAnEnd(wire.endA, elementCount) && NamesAnEnd(wire.endB, elementCount) && wire.pointCount >= 0 &&
           wire.pointCount <= CircuitTables::kMaxWirePoints;
}

}  // namespace

bool CheckCircuitTables(CircuitTables& tables)
{
    const std::int32_t n = tables.elementCount;
    const std::int32_t m = tables.wireCount;
    if (n < 2 || n > CircuitTables::kMaxElementCount || m < 0 || m > CircuitTables::kMaxWireCount) return false;
    for (std::int32_t i = 1; i <= n; ++i) {
        // A false return can leave earlier elements with their lists already cut.
        if (!CheckElement(tables.elements[static_cast<std::size_t>(i)], n)) return false;
    }
    for (std::int32_t k = 1; k <= m; ++k) {
        if (!CheckWire(tables.wires[static_cast<std::size_t>(k)], n)) return false;
    }
    return true;
}
