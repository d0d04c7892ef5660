/*
 * Prepares the start values of a CV fit for editing, one row per mechanism line. OnInitDialog
 * first marks the determined lines, then fills the skip list, shows the controls that suit the
 * mode and sets up the rows. The marks in m_determined serve twice: SetupRow picks the look of a
 * row by them and DoDataExchange the limits of its second value. The skip choice bypasses the
 * exchange and is stored by its own handler.
 */
#include "sim/SimCvFitK.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/DataExchange.h"
#include "platform/DialogCommandMap.h"
#include "res/SimDialogTemplates.h"
#include "sim/KineticsRows.h"
#include "sim/MechanismText.h"

namespace {

constexpr int kErrorEdit = 1463;
constexpr int kFitLowEdit = 1549;
constexpr int kFitHighEdit = 1550;
constexpr int kSkipLabel = 1478;
constexpr int kSkipOneLabel = 1482;
constexpr int kSkipList = 1528;
constexpr int kCapacitanceLabel = 1689;
constexpr int kCapacitanceFixLabel = 1690;
constexpr int kCapacitanceFix = 1593;
constexpr int kCapacitanceEdit = 352;
constexpr int kDimensionlessLabel = 1691;
constexpr int kCurrentLabel = 1692;

constexpr std::string_view kSkipTexts[] = {"1", "2", "3", "4"};

using Command = plat::DialogCommand<CSimCvFit_K>;
const Command kCommands[] = {
    {kSkipList, plat::Notification::SelectionChanged, &CSimCvFit_K::OnSelchangeSkip},
};

}  // namespace

CSimCvFit_K::CSimCvFit_K() : plat::Dialog(SimCvFitKTemplate())
{
    // The middle of the 0 to 1 range that DoDataExchange sets for the third value.
    m_valueC.fill(0.5f);
}

int CSimCvFit_K::HeightFor(int designedHeight, int rowCount)
{
    // Rows 4 and 5 give the same height: for H = 420, 420 / 19 is 22, and 22 x (5 + 6) = 242 in
    // both cases. The division comes first and drops its remainder, so reordering the terms would
    // change the result.
    const int n = rowCount < 5 ? rowCount + 1 : rowCount;
    return designedHeight / 19 * (n + 6);
}

int CSimCvFit_K::RowsShown() const
{
    // The caller sets m_rowCount freely, while the row tables have kSimTableRows entries; the
    // loops over rows rely on this limit.
    return std::clamp(m_rowCount, 0, kSimTableRows);
}

bool CSimCvFit_K::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    const int rows = RowsShown();
    for (int r = 1; r <= rows; ++r) {
        m_determined[r] = IsListedLine(m_dependentLines, m_dependentCount, r) ? 1 : 0;
    }
    // The list has texts for four entries at most.
    m_skipChoices = std::clamp(m_skipChoices, 1, static_cast<int>(std::size(kSkipTexts)));
    // A single choice needs no list: a label stands in its place and m_skipIndex keeps the
    // caller's value.
    if (m_skipChoices == 1) {
        Show(kSkipOneLabel);
    } else {
        Show(kSkipLabel);
        for (int i = 0; i < m_skipChoices; ++i) {
            AddItem(kSkipList, kSkipTexts[i]);
        }
        SetSelection(kSkipList, m_skipIndex);
        Show(kSkipList);
    }
    static constexpr int kDimensionlessControls[] = {kDimensionlessLabel, kCurrentLabel};
    static constexpr int kCapacitanceControls[] = {kCapacitanceLabel, kCapacitanceFixLabel, kCapacitanceFix,
                                                   kCapacitanceEdit};
    // The capacitance can be set only in a fit with dimensions; a dimensionless one shows its own
    // two labels instead.
    const std::span<const int> controls = m_dimensionless != 0 ? std::span<const int>(kDimensionlessControls)
                                                               : std::span<const int>(kCapacitanceControls);
    for (const int id : controls) {
        Show(id);
    }
    for (int r = 1; r <= rows; ++r) {
        SetupRow(r);
    }
    for (int r = rows + 1; r <= kSimTableRows; ++r) {
        HideKineticsRow(*this, kSimCvFitRows[r - 1]);
    }
    // The group for n rows is entry n - 1, so zero rows must not get here.
    if (rows >= 1) {
        Show(kSimCvFitRowGroups[rows - 1]);
    }
    m_dialogHeight = HeightFor(Template().height, m_rowCount);
    return true;
}

void CSimCvFit_K::SetupRow(int row)
{
    // Rows count from 1, but the control table and the line slots count from 0. The last argument
    // drops caption 2 on a determined line.
    SetupKineticsRow(*this, kSimCvFitRows[row - 1], SlotText(m_lineSlots, row - 1), m_determined[row] != 0, false);
}

bool CSimCvFit_K::OnCommand(int id, plat::Notification notification)
{
    return plat::DispatchCommand(*this, kCommands, id, notification);
}

void CSimCvFit_K::OnSelchangeSkip()
{
    m_skipIndex = Selection(kSkipList);
}

void CSimCvFit_K::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Real(kErrorEdit, m_targetError, 1e-10f, 0.1f);
    // The caller's m_minE and m_maxE bound both ends of the window, so they must be set before the
    // dialog runs.
    exchange.Real(kFitLowEdit, m_fitLowE, m_minE, m_maxE);
    exchange.Real(kFitHighEdit, m_fitHighE, m_minE, m_maxE);
    exchange.Check(kCapacitanceFix, m_fixCapacitance);
    for (int r = 1; r <= kSimTableRows; ++r) {
        const SimKineticsRowIds& ids = kSimCvFitRows[r - 1];
        exchange.Real(ids.value1, m_valueA[r]);
        // The second value of a determined line is not the user's to choose, so the limits of -10
        // to 10 are left off.
        if (m_determined[r] != 0) {
            exchange.Real(ids.value2, m_valueB[r]);
        } else {
            exchange.Real(ids.value2, m_valueB[r], -10.0f, 10.0f);
        }
        exchange.Real(ids.value3, m_valueC[r], 0.0f, 1.0f);
    }
    for (int r = 1; r <= kSimTableRows; ++r) {
        const SimKineticsRowIds& ids = kSimCvFitRows[r - 1];
        exchange.Check(ids.fix1, m_fixA[r]);
        exchange.Check(ids.fix2, m_fixB[r]);
        exchange.Check(ids.fix3, m_fixC[r]);
    }
    exchange.Real(kCapacitanceEdit, m_capacitance, 0.0f, 1000000.0f);
}
