// The undo history of 51 snapshots: 0 the newest, 50 the oldest.
#include <algorithm>

#include "circuit/CircuitModel.h"

namespace {

constexpr std::int32_t kOldestSnapshot = static_cast<std::int32_t>(CCircuitModel::kUndoDepth) - 1;
constexpr std::size_t kFirstElementSlot = 3;
constexpr std::size_t kLastSnapshotElementSlot = 19;

// Slots 0 to count of a table, bounded by the table.
template <typename Table>
std::size_t SlotsInUse(std::int32_t count, const Table& table)
{
    return std::min(static_cast<std::size_t>(std::max(count, 0)) + 1, table.size());
}

}  // namespace

void CCircuitModel::ClearUndoHistory()
{
    m_undoPos = 0;
    m_undoHasElements = 0;
    m_undoHasWires = 0;
    for (std::size_t k = 0; k < kUndoDepth; ++k) {
        m_undoWireCount[k] = 0;
        m_undoElementCount[k] = 2;
        auto& elements = m_undoElements[k];
        for (std::size_t slot = kFirstElementSlot; slot <= kLastSnapshotElementSlot; ++slot) {
            elements[slot] = CircuitElement{};
        }
        // A snapshot that was never pushed still shows the terminals at home when restored.
        elements[kLeftTerminal].x = kLeftTerminalHome.x;
        elements[kLeftTerminal].y = kLeftTerminalHome.y;
        elements[kRightTerminal].x = kRightTerminalHome.x;
        elements[kRightTerminal].y = kRightTerminalHome.y;
    }
}

void CCircuitModel::PushUndo()
{
    if (m_elementCount < 3) return;  // a circuit without elements is never pushed
    for (std::size_t k = kUndoDepth - 1; k >= 1; --k) {
        const std::int32_t n = m_undoElementCount[k - 1];
        const std::int32_t m = m_undoWireCount[k - 1];
        m_undoFileName[k] = m_undoFileName[k - 1];
        m_undoElementCount[k] = n;
        m_undoWireCount[k] = m;
        std::copy_n(m_undoElements[k - 1].begin(), SlotsInUse(n, m_elements), m_undoElements[k].begin());
        std::copy_n(m_undoWires[k - 1].begin(), SlotsInUse(m, m_wires), m_undoWires[k].begin());
    }
    m_undoFileName[0] = m_fileName;
    m_undoElementCount[0] = m_elementCount;
    m_undoWireCount[0] = m_wireCount;
    std::copy_n(m_elements.begin(), SlotsInUse(m_elementCount, m_elements), m_undoElements[0].begin());
    std::copy_n(m_wires.begin(), SlotsInUse(m_wireCount, m_wires), m_undoWires[0].begin());
    m_undoPos = 0;
    m_undoHasElements = m_undoElements[0][kFirstElementSlot].type;
    m_undoHasWires = m_undoWireCount[0];
}

void CCircuitModel::UndoRedo(std::int32_t undo)
{
    if (undo != 0) {
        // The guard looks at the snapshot the circuit comes from, not the one it goes to.
        const auto from = static_cast<std::size_t>(m_undoPos);
        if (m_undoPos >= kOldestSnapshot ||
            (m_undoElements[from][kFirstElementSlot].type == 0 && m_undoWireCount[from] == 0)) {
            SignalBeep();
            return;
        }
        ++m_undoPos;
    } else {
        if (m_undoPos <= 0) {
            SignalBeep();
            return;
        }
        --m_undoPos;
    }
    const auto at = static_cast<std::size_t>(m_undoPos);
    m_fileName = m_undoFileName[at];
    m_elementCount = m_undoElementCount[at];
    m_wireCount = m_undoWireCount[at];
    m_undoHasElements = m_undoElements[at][kFirstElementSlot].type;
    m_undoHasWires = m_undoWireCount[at];
    const std::size_t elementSlots = SlotsInUse(m_elementCount, m_elements);
    std::copy_n(m_undoElements[at].begin(), elementSlots, m_elements.begin());
    std::copy_n(m_undoWires[at].begin(), SlotsInUse(m_wireCount, m_wires), m_wires.begin());
    // The second parameter of the two- and three-parameter types (and of W) is never left at 0.
    for (std::size_t slot = 0; slot < elementSlots; ++slot) {
        CircuitElement& element = m_elements[slot];
        if (element.type > 3 && element.value[1] == 0.0f) element.value[1] = 0.5f;
    }
}
