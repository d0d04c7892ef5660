/*
 * Runs three species dialogs with one class, whose differences lie in constant descriptors: the
 * template, the value range and the diffusion column. OnInitDialog fills and shows the rows in
 * use, hides the others and derives the height from both columns. DoDataExchange then moves the
 * numbers under the descriptor's limits.
 */
#include "sim/ReactantTableDialog.h"

#include <algorithm>

#include "platform/CodePage.h"
#include "platform/DataExchange.h"
#include "res/SimDialogTemplates.h"
#include "sim/MechanismText.h"

namespace {

// The base class keeps a reference to its descriptor, so these must outlive the dialogs; as
// constants at namespace scope they do.
const SpeciesTableDescriptor kSimC0{SimC0Template(), true, 10.0f, true, 0.001f};
const SpeciesTableDescriptor kSimC1{SimC1Template(), true, 1.0f, false, 0.0f};
const SpeciesTableDescriptor kSimEq{SimEqTemplate(), false, 0.0f, false, 0.0f};

}  // namespace

ReactantTableDialog::ReactantTableDialog(const SpeciesTableDescriptor& descriptor)
    : plat::Dialog(descriptor.dialogTemplate), m_descriptor(descriptor)
{
}

CSimC0::CSimC0() : ReactantTableDialog(kSimC0) {}
CSimC1::CSimC1() : ReactantTableDialog(kSimC1) {}
CSimEq::CSimEq() : ReactantTableDialog(kSimEq) {}

int ReactantTableDialog::HeightFor(int designedHeight, int speciesCount, int lineCount)
{
    // With H = 156 the base is 91; 5 species need 91 + 24 = 115 and 7 lines need 91 + 17 = 108, so
    // the result is 115. Multiplying before dividing keeps the rounding loss below one unit per
    // term.
    const int h = designedHeight;
    const int base = h * 7 / 12;
    const int forSpecies = speciesCount > 3 ? base + (speciesCount - 3) * h / 13 : base;
    const int forLines = lineCount > 5 ? base + (lineCount - 5) * h / 18 : base;
    return std::max(forSpecies, forLines);
}

bool ReactantTableDialog::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    // The count comes from the caller and indexes the row table, so it is limited here;
    // m_speciesCount itself stays as given.
    const int species = std::clamp(m_speciesCount, 0, kSimSpeciesRowCount);
    for (int i = 1; i <= species; ++i) {
        const SimSpeciesRowIds& row = kSimSpeciesRows[i - 1];
        SetText(row.letter, plat::Utf16ToUtf8(std::u16string(1, m_species[i]) + u":"));
        Show(row.concentration);
        if (m_descriptor.withDiffusion) {
            Show(row.diffusion);
        }
    }
    // Counted anew from the filled slots, so the caller need not set it; the height below depends
    // on it.
    m_rowCount = 0;
    for (const std::u16string& form : SlotTexts(m_lineSlots)) {
        m_rowText = SpacedReaction(form);
        ++m_rowCount;
        SetText(kSimReactionLabels[m_rowCount - 1], m_rowText);
    }
    // The designed height cuts off what lies past the longer column; the form, which sizes
    // itself, shows the empty rows no more.
    for (int i = species + 1; i <= kSimSpeciesRowCount; ++i) {
        Show(kSimSpeciesRows[i - 1].letter, false);
    }
    for (int r = m_rowCount + 1; r <= kSimTableRows; ++r) {
        Show(kSimReactionLabels[r - 1], false);
    }
    m_dialogHeight = HeightFor(Template().height, species, m_rowCount);
    return true;
}

void ReactantTableDialog::DoDataExchange(plat::DataExchange& exchange)
{
    // This runs over the hidden rows too, so entries past m_speciesCount also take part in the
    // exchange.
    for (int i = 1; i <= kSimSpeciesRowCount; ++i) {
        const SimSpeciesRowIds& row = kSimSpeciesRows[i - 1];
        if (m_descriptor.bounded) {
            exchange.Real(row.concentration, m_conc[i], 0.0f, m_descriptor.concentrationMax);
        } else {
            exchange.Real(row.concentration, m_conc[i]);
        }
        if (m_descriptor.withDiffusion) {
            exchange.Real(row.diffusion, m_diffusion[i], 0.0f, m_descriptor.diffusionMax);
        }
    }
}
