/*
 * Defines each filter dialog as a table of slots plus a row that joins the table to its dialog
 * template. The constructors only pass their row to FilterDialog, which does all the work by
 * walking the slots. A change of a dialog's filters is thus a change of data here, as long as the
 * control ids match the template.
 */
#include "setup/FilterDialogs.h"

namespace {

using Auto = FilterAutoRule;
using Manual = FilterManualRule;

// The position of a slot is also its index in m_selection and m_effective, so reordering a table
// changes which selection the opener fills and reads. The automatic and manual rules of a slot
// must address the same converter, as AutoIndex1 and Clamp1 do here.
constexpr FilterSlot kFilterZo[] = {
    {315, 318, FilterList::A, Auto::AutoIndex1, Manual::Clamp1},
    {316, 319, FilterList::A, Auto::AutoIndex2, Manual::Clamp2},
};
constexpr FilterSlot kFilterKaA[] = {
    {315, 318, FilterList::A, Auto::AutoIndex1, Manual::Clamp1},
    {316, 319, FilterList::B, Auto::BaseIndex, Manual::AsChosen},
};
// List D goes with AfterAutoIndex1: its items sit one place later than the model's index, so a
// model index of 3 shows item 4.
constexpr FilterSlot kFilterZi[] = {
    {1217, 1216, FilterList::D, Auto::AfterAutoIndex1, Manual::AsChosen},
    {316, 319, FilterList::B, Auto::BaseIndex, Manual::AsChosen},
};
constexpr FilterSlot kFilterKi[] = {
    {314, 317, FilterList::B, Auto::PotentialIndex, Manual::AsChosen},
    {315, 318, FilterList::A, Auto::AutoIndex1, Manual::Clamp1},
    {316, 319, FilterList::B, Auto::BaseIndex, Manual::AsChosen},
};
constexpr FilterSlot kFilterKo[] = {
    {314, 317, FilterList::B, Auto::PotentialIndex, Manual::AsChosen},
    {315, 318, FilterList::A, Auto::AutoIndex1, Manual::Clamp1},
    {316, 319, FilterList::A, Auto::AutoIndex2, Manual::Clamp2},
};
// Fills all kMaxFilters places of the dialog's arrays; a longer table needs a larger kMaxFilters,
// since the engine's loops run to the table's size.
constexpr FilterSlot kFilterKoB[] = {
    {314, 317, FilterList::B, Auto::PotentialIndex, Manual::AsChosen},
    {315, 318, FilterList::A, Auto::AutoIndex1, Manual::Clamp1},
    {316, 319, FilterList::B, Auto::BaseIndex, Manual::AsChosen},
    {320, 321, FilterList::A, Auto::AutoIndex3, Manual::Clamp3},
    {322, 323, FilterList::B, Auto::SecondSignalIndex, Manual::AsChosen},
};
// Both slots ask for the same automatic index, so their boxes agree until the user picks a filter
// by hand. FourStepIndex stays within 1 to 4.
constexpr FilterSlot kFilterZa[] = {
    {315, 318, FilterList::C, Auto::FourStepIndex, Manual::AsChosen},
    {316, 319, FilterList::C, Auto::FourStepIndex, Manual::AsChosen},
};
constexpr FilterSlot kFilterZaB[] = {
    {315, 318, FilterList::B, Auto::BaseIndex, Manual::AsChosen},
    {316, 319, FilterList::B, Auto::BaseIndex, Manual::AsChosen},
};
constexpr FilterSlot kFilterZaC[] = {
    {314, 317, FilterList::A, Auto::AutoIndex1, Manual::Clamp1},
    {315, 318, FilterList::B, Auto::BaseIndex, Manual::AsChosen},
    {316, 319, FilterList::A, Auto::AutoIndex3, Manual::Clamp3},
    {320, 321, FilterList::B, Auto::BaseIndex, Manual::AsChosen},
};
constexpr FilterSlot kFltZeA[] = {
    {314, 317, FilterList::A, Auto::BaseIndex, Manual::AsChosen},
};

// FilterDialog keeps a reference to its row, and the row a span over its table, so both need
// static storage; a temporary row would leave the dialog with a dangling reference.
const FilterDialogRow kFilterZoRow{FilterZoTemplate, kFilterZo, false};
const FilterDialogRow kFilterZiRow{FilterZiTemplate, kFilterZi, false};
const FilterDialogRow kFilterKaARow{FilterKaATemplate, kFilterKaA, false};
const FilterDialogRow kFilterKiRow{FilterKiTemplate, kFilterKi, false};
const FilterDialogRow kFilterKoRow{FilterKoTemplate, kFilterKo, false};
const FilterDialogRow kFilterKoBRow{FilterKoBTemplate, kFilterKoB, false};
// True lets m_pacOption reach the model, where FourStepFilterIndex answers 2 with the option set
// and 4 without it for that technique. Rows with false make the model see 0.
const FilterDialogRow kFilterZaRow{FilterZaTemplate, kFilterZa, true};
const FilterDialogRow kFilterZaBRow{FilterZaBTemplate, kFilterZaB, true};
const FilterDialogRow kFilterZaCRow{FilterZaCTemplate, kFilterZaC, false};
const FilterDialogRow kFltZeARow{FltZeATemplate, kFltZeA, false};

}  // namespace

CFilterZo::CFilterZo() : FilterDialog(kFilterZoRow) {}
CFilterZi::CFilterZi() : FilterDialog(kFilterZiRow) {}
CFilterKaA::CFilterKaA() : FilterDialog(kFilterKaARow) {}
CFilterKi::CFilterKi() : FilterDialog(kFilterKiRow) {}
CFilterKo::CFilterKo() : FilterDialog(kFilterKoRow) {}
CFilterKoB::CFilterKoB() : FilterDialog(kFilterKoBRow) {}
CFilterZa::CFilterZa() : FilterDialog(kFilterZaRow) {}
CFilterZaB::CFilterZaB() : FilterDialog(kFilterZaBRow) {}
CFilterZaC::CFilterZaC() : FilterDialog(kFilterZaCRow) {}
CFltZeA::CFltZeA() : FilterDialog(kFltZeARow) {}
