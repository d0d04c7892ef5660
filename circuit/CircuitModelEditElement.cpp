// The parameter dialog of the element under a double-click, and its result written back.
#include <algorithm>
#include <cstring>

#include "circuit/CircuitDialogs.h"
#include "circuit/CircuitModel.h"
#include "circuit/CircuitPens.h"
#include "platform/CodePage.h"
#include "platform/DrawContext.h"

namespace {

// Runs the modal dialog for the element under a double-click. FillDialog copies the element into
// the dialog, and TakeDialog copies the answer back only after OK, so a cancel leaves the
// parameters unchanged. EditElement clears earlier selections and hover marks first, and after OK
// ties the bounds of fixed parameters to their values. Labels are CP1252 in the element and UTF-8
// in the dialog, and are cut to kLabelBytes so that the last byte stays zero.
constexpr std::size_t kLabelBytes = CircuitElement::kLabelSize - 1;
constexpr std::int32_t kWarburg = 4;

void FillDialog(const CircuitElement& element, CircuitParamDialog& dialog)
{
    const auto length = static_cast<std::size_t>(
        std::find(element.label.begin(), element.label.begin() + kLabelBytes, '\0') - element.label.begin());
    dialog.m_name = plat::Cp1252ToUtf8(std::string_view(element.label.data(), length));
    for (std::size_t j = 0; j < dialog.m_values.size(); ++j) {
        dialog.m_values[j] = element.value[j];
        dialog.m_fixed[j] = element.fixed[j] != 0 ? 1 : 0;
    }
}

void TakeDialog(const CircuitParamDialog& dialog, std::size_t count, CircuitElement& element)
{
    const std::string label = plat::Utf8ToCp1252(dialog.m_name);
    std::fill(element.label.begin(), element.label.end(), '\0');
    std::memcpy(element.label.data(), label.data(), std::min(label.size(), kLabelBytes));
    // freeCount starts at the full count and loses one for each fixed field: three fields with one
    // fixed leave 2.
    element.paramCount = element.freeCount = static_cast<std::int32_t>(count);
    for (std::size_t j = 0; j < count; ++j) {
        element.value[j] = dialog.m_values[j];
        element.fixed[j] = dialog.m_fixed[j] != 0 ? 1 : 0;
        if (element.fixed[j] != 0) --element.freeCount;
    }
    // A type 4 element ends up with its second parameter fixed at 0.5, whatever the dialog held.
    if (element.type == kWarburg) {
        element.fixed[1] = 1;
        element.value[1] = 0.5f;
    }
}

}  // namespace

void CCircuitModel::EditElement(plat::DrawContext& dc)
{
    m_dblClickPending = m_activeElement = m_selectedElement = m_dialogElement = 0;
    m_hoverRightEnd = m_hoverLeftEnd = m_linkFromRightEnd = m_linkFromLeftEnd = 0;
    const CircuitPoint at = PixelToLogical(m_dblClickPoint);
    m_dialogElement = HitTestElementBody(at.x, at.y);
    const std::int32_t i = m_dialogElement;
    // IsPlaced is tested first, so the type is read only for a slot that passed it.
    const bool editable = IsPlaced(i) && m_elements[static_cast<std::size_t>(i)].type >= 1 &&
                          m_elements[static_cast<std::size_t>(i)].type <= 10;
    if (editable) {
        m_selectedElement = i;
        // DoModal blocks until the dialog closes, so the circuit is drawn with the new selection
        // before it opens.
        DrawElements(dc);
        DrawWires(dc);
        CircuitElement& element = m_elements[static_cast<std::size_t>(i)];
        const CircuitDialogRow& row = CircuitParamDialog::RowOfType(element.type);
        CircuitParamDialog dialog(row);
        FillDialog(element, dialog);
        if (dialog.DoModal() == plat::kIdOk) {
            TakeDialog(dialog, row.fieldCount, element);
            for (std::size_t j = 0; j < row.fieldCount; ++j) {
                // A parameter fixed at 50 gets 50 as its saved value and as both bounds; free
                // parameters keep their old bounds.
                if (element.fixed[j] != 1) continue;
                m_savedValues[static_cast<std::size_t>(i)][j] = element.lower[j] = element.upper[j] = element.value[j];
            }
            PushUndo();
            dc.SelectPen(g_penErase);
            dc.Rectangle({element.x - 250, element.y + m_lineHeight, element.x + 750, element.y});
            dc.SelectPen(g_penThin);
            m_showFitText = 0;
        }
    }
    m_selectedSegment = m_selectedWire = 0;
    m_dblClickPending = 0;
}
