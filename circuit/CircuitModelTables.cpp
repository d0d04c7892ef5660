// Circuit tables taken over from outside the editor.
#include <algorithm>

#include "circuit/CircuitModel.h"

// Replaces the circuit's counts, elements and wires with the given tables. The undo history is
// cleared and restarted only after the copy, because PushUndo takes its snapshot from the members
// just filled.
void CCircuitModel::TakeLoadedCircuit(const CircuitTables& tables)
{
    m_elementCount = tables.elementCount;
    m_wireCount = tables.wireCount;
    std::copy(tables.elements.begin() + 1, tables.elements.end(), m_elements.begin() + 1);
    m_wires = tables.wires;
    ClearUndoHistory();
    PushUndo();
    m_showFitText = 0;
    const auto lastSlot =
        static_cast<std::size_t>(std::clamp(m_elementCount, 0, static_cast<std::int32_t>(kElementSlots) - 1));
    for (std::size_t slot = 0; slot <= lastSlot; ++slot) m_savedValues[slot] = tables.elements[slot].value;
    m_freqRangeSet = 0;
}
