/*
 * Runs a filter dialog from a data row: each filter slot pairs a combo with a read-only box
 * showing the filter in force. On opening, the lists and stored selections go into the combos, the
 * inputs go into the model, and the boxes are then computed from both. A new pick takes the same
 * path for its own slot and is written back to m_selection, where the opener reads it.
 */
#include "setup/FilterDialog.h"

#include "platform/DataExchange.h"

FilterDialog::FilterDialog(const FilterDialogRow& row) : plat::Dialog(row.dialogTemplate()), m_row(row)
{
}

bool FilterDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    for (std::size_t k = 0; k < m_row.filters.size(); ++k) {
        const FilterSlot& filter = m_row.filters[k];
        for (const std::string& item : FilterListItems(filter.list)) {
            AddItem(filter.comboId, item);
        }
        SetSelection(filter.comboId, m_selection[k]);
    }
    FillModel();
    // Needs its own loop after FillModel: ShowFilter asks the model for the index and takes the
    // text from the combo's list, so both must be filled first.
    for (std::size_t k = 0; k < m_row.filters.size(); ++k) {
        ShowFilter(k);
    }
    return true;
}

void FilterDialog::FillModel()
{
    m_model.m_technique = m_technique;
    m_model.m_sensIndex = m_sensIndex;
    m_model.m_sens2Index = m_sens2Index;
    m_model.m_pacOption = m_row.passesPacOption ? m_pacOption : 0;
    for (std::size_t k = 0; k < m_row.filters.size(); ++k) {
        SetManualFilter(m_row.filters[k].manual, m_selection[k]);
    }
    m_model.m_scanRate = m_scanRate;
    m_model.m_pulseWidth = m_pulseWidth;
    m_model.m_sampleWidth = m_sampleWidth;
    m_model.m_pulsePeriod = m_pulsePeriod;
    m_model.m_frequency = m_frequency;
    m_model.m_sampleIntervalUsed = m_sampleIntervalUsed;
    m_model.m_sampleInterval = m_sampleInterval;
    m_model.m_runTime = m_runTime;
    // Levels 0 and 3 are not handed over; the model keeps its own values for them.
    for (const std::size_t i : {1u, 2u, 4u, 5u}) {
        m_model.m_levelT[i] = m_levelT[i];
    }
}

// Hands the raw pick to the model, because the clamp methods read it from there and not from
// m_selection. It must therefore run before EffectiveIndex. AsChosen filters have no model field.
void FilterDialog::SetManualFilter(FilterManualRule rule, std::int32_t selection)
{
    switch (rule) {
    case FilterManualRule::Clamp1: m_model.m_manualFilter1 = selection; break;
    case FilterManualRule::Clamp2: m_model.m_manualFilter2 = selection; break;
    case FilterManualRule::Clamp3: m_model.m_manualFilter3 = selection; break;
    case FilterManualRule::AsChosen: break;
    }
}

int FilterDialog::AutomaticIndex(FilterAutoRule rule)
{
    switch (rule) {
    case FilterAutoRule::AutoIndex1: return m_model.AutoFilterIndex1();
    case FilterAutoRule::AutoIndex2: return m_model.AutoFilterIndex2();
    case FilterAutoRule::AutoIndex3: return m_model.AutoFilterIndex3();
    case FilterAutoRule::AfterAutoIndex1: return m_model.AutoFilterIndex1() + 1;
    case FilterAutoRule::BaseIndex: return m_model.BaseFilterIndex();
    case FilterAutoRule::PotentialIndex: return m_model.PotentialFilterIndex();
    case FilterAutoRule::SecondSignalIndex: return m_model.SecondSignalFilterIndex();
    case FilterAutoRule::FourStepIndex: return m_model.FourStepFilterIndex();
    }
    return 1;
}

// Selection 0 means Automatic and goes to the slot's automatic rule. Another selection is either
// limited by the sensitivity or, for AsChosen, returned unchanged.
int FilterDialog::EffectiveIndex(std::size_t k)
{
    const FilterSlot& filter = m_row.filters[k];
    const std::int32_t selection = m_selection[k];
    if (selection == 0) {
        return AutomaticIndex(filter.automatic);
    }
    switch (filter.manual) {
    case FilterManualRule::Clamp1: return m_model.ClampFilterIndex1();
    case FilterManualRule::Clamp2: return m_model.ClampFilterIndex2();
    case FilterManualRule::Clamp3: return m_model.ClampFilterIndex3();
    case FilterManualRule::AsChosen: break;
    }
    return selection;
}

int FilterDialog::ShowFilter(std::size_t k)
{
    const FilterSlot& filter = m_row.filters[k];
    const int index = EffectiveIndex(k);
    // An index past the list (a list that starts one step faster) leaves the box empty.
    m_effective[k] = index >= 0 && index < ItemCount(filter.comboId) ? ItemText(filter.comboId, index) : std::string();
    SetText(filter.boxId, m_effective[k]);
    return index;
}

void FilterDialog::DoDataExchange(plat::DataExchange& exchange)
{
    for (std::size_t k = 0; k < m_row.filters.size(); ++k) {
        exchange.Text(m_row.filters[k].boxId, m_effective[k]);
    }
}

bool FilterDialog::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::SelectionChanged) {
        return false;
    }
    for (std::size_t k = 0; k < m_row.filters.size(); ++k) {
        if (m_row.filters[k].comboId == id) {
            m_selection[k] = Selection(id);
            SetManualFilter(m_row.filters[k].manual, m_selection[k]);
            const int index = ShowFilter(k);
            // Automatic stays 0, so the filter keeps following the inputs. A manual pick is
            // replaced by the index the model allowed: under Clamp2 with m_sens2Index 1, picking
            // item 8 stores 4.
            if (m_selection[k] != 0) {
                m_selection[k] = index;
            }
            return true;
        }
    }
    // Reports the command as not handled when the combo belongs to no slot of this row.
    return false;
}
