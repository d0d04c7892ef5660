/*
 * Runs the kinetics table: initialisation writes one row per mechanism line, hides the spare rows
 * and then works out the height, while the data exchange moves the member arrays to and from the
 * controls. Rows and mechanism lines count from 1; slots, control rows and value arrays count from
 * 0, hence the many row - 1 indexes.
 */
#include "sim/SimK.h"

#include <algorithm>

#include "platform/DataExchange.h"
#include "res/SimDialogTemplates.h"
#include "sim/KineticsRows.h"
#include "sim/MechanismText.h"

CSimK::CSimK() : plat::Dialog(SimKTemplate()) {}

// Integer arithmetic that multiplies before dividing, to keep the fraction until the last step.
// For a height of 420 and 5 rows, 2940 / 17 gives 172 and 840 / 16 gives 52, so the result is 224.
int CSimK::HeightFor(int designedHeight, int rowCount)
{
    const int h = designedHeight;
    return rowCount > 3 ? h * 7 / 17 + (rowCount - 3) * h / 16 : h * 7 / 17;
}

// Only the first m_dependentCount entries of the fixed array count; the rest are filler.
bool CSimK::IsDependent(int row) const
{
    return IsListedLine(m_dependentLines, m_dependentCount, row);
}

bool CSimK::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    m_rowCount = 0;
    for (const std::u16string& form : SlotTexts(m_lineSlots)) {
        // Overwritten on each pass, so after the loop it holds the last line's text only.
        m_rowText = SpacedReaction(form);
        ++m_rowCount;
        SetupRow(m_rowCount);
    }
    for (int r = m_rowCount + 1; r <= kSimTableRows; ++r) {
        HideKineticsRow(*this, kSimKRows[r - 1]);
    }
    // Needs the final row count, so it follows the loop that counts the rows.
    m_dialogHeight = HeightFor(Template().height, m_rowCount);
    return true;
}

void CSimK::SetupRow(int row)
{
    SetupKineticsRow(*this, kSimKRows[row - 1], SlotText(m_lineSlots, row - 1), IsDependent(row), true);
}

// Hidden values take part too, so the value 2 of a determined line goes back unchanged.
void CSimK::DoDataExchange(plat::DataExchange& exchange)
{
    for (int r = 0; r < kSimTableRows; ++r) {
        const SimKineticsRowIds& ids = kSimKRows[r];
        exchange.Real(ids.value1, m_rowA[r]);
        exchange.Real(ids.value2, m_rowB[r]);
        // Alpha is limited to 0 to 1; the other two values are given no limits here.
        exchange.Real(ids.value3, m_rowC[r], 0.0f, 1.0f);
    }
}
