/*
 * Describes seven cell dialogs as data and lets a shared engine run them. A field table ties each
 * control to a member, with limits for the numeric ones. A row then joins a template, a field
 * table, a cell-on method, a capacitor rule with its techniques, and a model number. Each
 * constructor only hands its row to the CellDialog base, so changing a limit or a box means
 * editing a table, not a class. Some rows look their model up in the catalogue while static
 * objects are being initialized.
 */
#include "setup/CellDialogs.h"

#include <string_view>

#include "link/ModelCatalog.h"
#include "res/CellDialogTemplates.h"

namespace {

using M = CellDialogMembers;
using Field = plat::DialogField<M>;

// Upper limit shared by the on, purge and stir times in the tables below; 32767 is also the
// largest signed 16-bit number, and comes to a little over 9 hours.
constexpr int kMaxSeconds = 32767;

// The first model number of a series (and edition) in the model catalogue.
std::int32_t FirstModel(std::string_view series, char edition)
{
    // Walks the catalogue in its own order and stops at the first row where both series and
    // edition match, so if a pair occurred twice the earlier row would decide.
    for (const ModelCatalog::SeriesRow& row : ModelCatalog::Rows()) {
        if (row.series == series && row.edition == edition) {
            return row.first;
        }
    }
    // A pair that is not in the catalogue raises no error: the caller gets the same model number
    // that kCellZa, kCell and kCellKo name directly. A misspelled series in a row below would
    // therefore go unnoticed.
    return ModelCatalog::kModelWu;
}

// Two potentials, each with its own on box, both held to 3.276 either side of zero. The drop count
// starts at 1 while the SMDE drops may be 0. There is no capacitor box here, which agrees with
// Rule::None in the row kCellZa.
const Field kCellZaFields[] = {
    Field::Check<&M::m_cellOnBetweenRuns>(kIdcCellOnBetweenRuns),
    Field::Check<&M::m_e1On>(kIdcCellE1On),
    Field::Check<&M::m_e2On>(kIdcCellE2On),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcCellPurgeBetweenRuns),
    Field::Check<&M::m_stirBetweenRuns>(kIdcCellStirBetweenRuns),
    Field::Real<&M::m_e1>(kIdcCellE1, -3.276, 3.276),
    Field::Real<&M::m_e2>(kIdcCellE2, -3.276, 3.276),
    Field::Integer<&M::m_cellOnTime>(kIdcCellOnTime, 0, kMaxSeconds),
    Field::Integer<&M::m_purgeTime>(kIdcPurgeTime, 0, kMaxSeconds),
    Field::Integer<&M::m_stirTime>(kIdcStirTime, 0, kMaxSeconds),
    Field::Integer<&M::m_dropCount>(kIdcDropCount, 1, 1000),
    Field::Real<&M::m_dropInterval>(kIdcDropInterval, 0.5, 10),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Check<&M::m_returnToInitE>(kIdcReturnToInitE),
    Field::Check<&M::m_stirPurgeTogether>(kIdcStirPurgeTogether),
    Field::Check<&M::m_internalDummyCell>(kIdcInternalDummyCell),
};

// One potential with the wider limit of 10 and no separate on boxes. The four-electrode and
// automatic capacitor boxes come in addition; the latter goes with the ToggleFlag rule in the row.
const Field kCellFields[] = {
    Field::Check<&M::m_cellOnBetweenRuns>(kIdcCellOnBetweenRuns),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcCellPurgeBetweenRuns),
    Field::Check<&M::m_stirBetweenRuns>(kIdcCellStirBetweenRuns),
    Field::Real<&M::m_e1>(kIdcCellE1, -10, 10),
    Field::Integer<&M::m_cellOnTime>(kIdcCellOnTime, 0, kMaxSeconds),
    Field::Integer<&M::m_purgeTime>(kIdcPurgeTime, 0, kMaxSeconds),
    Field::Integer<&M::m_stirTime>(kIdcStirTime, 0, kMaxSeconds),
    Field::Integer<&M::m_dropCount>(kIdcDropCount, 1, 1000),
    Field::Real<&M::m_dropInterval>(kIdcDropInterval, 0.5, 10),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Check<&M::m_returnToInitE>(kIdcReturnToInitE),
    Field::Check<&M::m_stirPurgeTogether>(kIdcStirPurgeTogether),
    Field::Check<&M::m_internalDummyCell>(kIdcInternalDummyCell),
    Field::Check<&M::m_fourElectrodes>(kIdcFourElectrodes),
    Field::Check<&M::m_capacitorAuto>(kIdcCapacitorAuto),
};

// Same entries as kCellFields, followed by the crystal frequency, which must lie between 1,000,000
// and 10,000,000. A change to the common entries has to be repeated in each table, as nothing is
// shared between them.
const Field kCellKaFields[] = {
    Field::Check<&M::m_cellOnBetweenRuns>(kIdcCellOnBetweenRuns),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcCellPurgeBetweenRuns),
    Field::Check<&M::m_stirBetweenRuns>(kIdcCellStirBetweenRuns),
    Field::Real<&M::m_e1>(kIdcCellE1, -10, 10),
    Field::Integer<&M::m_cellOnTime>(kIdcCellOnTime, 0, kMaxSeconds),
    Field::Integer<&M::m_purgeTime>(kIdcPurgeTime, 0, kMaxSeconds),
    Field::Integer<&M::m_stirTime>(kIdcStirTime, 0, kMaxSeconds),
    Field::Integer<&M::m_dropCount>(kIdcDropCount, 1, 1000),
    Field::Real<&M::m_dropInterval>(kIdcDropInterval, 0.5, 10),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Check<&M::m_returnToInitE>(kIdcReturnToInitE),
    Field::Check<&M::m_stirPurgeTogether>(kIdcStirPurgeTogether),
    Field::Check<&M::m_internalDummyCell>(kIdcInternalDummyCell),
    Field::Check<&M::m_fourElectrodes>(kIdcFourElectrodes),
    Field::Check<&M::m_capacitorAuto>(kIdcCapacitorAuto),
    Field::Real<&M::m_crystalFrequency>(kIdcCrystalFrequency, 1000000, 10000000),
};

// Same entries as kCellFields, followed by a potential and an on box for the second electrode.
// That potential has the same limit of 10 as m_e1.
const Field kCellKoFields[] = {
    Field::Check<&M::m_cellOnBetweenRuns>(kIdcCellOnBetweenRuns),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcCellPurgeBetweenRuns),
    Field::Check<&M::m_stirBetweenRuns>(kIdcCellStirBetweenRuns),
    Field::Real<&M::m_e1>(kIdcCellE1, -10, 10),
    Field::Integer<&M::m_cellOnTime>(kIdcCellOnTime, 0, kMaxSeconds),
    Field::Integer<&M::m_purgeTime>(kIdcPurgeTime, 0, kMaxSeconds),
    Field::Integer<&M::m_stirTime>(kIdcStirTime, 0, kMaxSeconds),
    Field::Integer<&M::m_dropCount>(kIdcDropCount, 1, 1000),
    Field::Real<&M::m_dropInterval>(kIdcDropInterval, 0.5, 10),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Check<&M::m_returnToInitE>(kIdcReturnToInitE),
    Field::Check<&M::m_stirPurgeTogether>(kIdcStirPurgeTogether),
    Field::Check<&M::m_internalDummyCell>(kIdcInternalDummyCell),
    Field::Check<&M::m_fourElectrodes>(kIdcFourElectrodes),
    Field::Check<&M::m_capacitorAuto>(kIdcCapacitorAuto),
    Field::Real<&M::m_electrode2Potential>(kIdcElectrode2Potential, -10, 10),
    Field::Check<&M::m_electrode2On>(kIdcElectrode2On),
};

// The entries of kCellFields without the four-electrode and capacitor boxes, and with the
// potential held to 2 either side of zero; 2.5 is accepted by kCellFields but lies outside this
// table.
const Field kCellKuFields[] = {
    Field::Check<&M::m_cellOnBetweenRuns>(kIdcCellOnBetweenRuns),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcCellPurgeBetweenRuns),
    Field::Check<&M::m_stirBetweenRuns>(kIdcCellStirBetweenRuns),
    Field::Real<&M::m_e1>(kIdcCellE1, -2, 2),
    Field::Integer<&M::m_cellOnTime>(kIdcCellOnTime, 0, kMaxSeconds),
    Field::Integer<&M::m_purgeTime>(kIdcPurgeTime, 0, kMaxSeconds),
    Field::Integer<&M::m_stirTime>(kIdcStirTime, 0, kMaxSeconds),
    Field::Integer<&M::m_dropCount>(kIdcDropCount, 1, 1000),
    Field::Real<&M::m_dropInterval>(kIdcDropInterval, 0.5, 10),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Check<&M::m_returnToInitE>(kIdcReturnToInitE),
    Field::Check<&M::m_stirPurgeTogether>(kIdcStirPurgeTogether),
    Field::Check<&M::m_internalDummyCell>(kIdcInternalDummyCell),
};

// The shortest table: purge, stir and drop members have no entry, so this table never exchanges
// them and they keep whatever the object holds.
const Field kCellZoFields[] = {
    Field::Check<&M::m_cellOnBetweenRuns>(kIdcCellOnBetweenRuns),
    Field::Real<&M::m_e1>(kIdcCellE1, -2, 2),
    Field::Integer<&M::m_cellOnTime>(kIdcCellOnTime, 0, kMaxSeconds),
    Field::Check<&M::m_returnToInitE>(kIdcReturnToInitE),
    Field::Check<&M::m_internalDummyCell>(kIdcInternalDummyCell),
};

// The entries of kCellZaFields with both potentials widened from 3.276 to 10, plus the
// four-electrode and capacitor boxes at the end.
const Field kCellZaBFields[] = {
    Field::Check<&M::m_cellOnBetweenRuns>(kIdcCellOnBetweenRuns),
    Field::Check<&M::m_e1On>(kIdcCellE1On),
    Field::Check<&M::m_e2On>(kIdcCellE2On),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcCellPurgeBetweenRuns),
    Field::Check<&M::m_stirBetweenRuns>(kIdcCellStirBetweenRuns),
    Field::Real<&M::m_e1>(kIdcCellE1, -10, 10),
    Field::Real<&M::m_e2>(kIdcCellE2, -10, 10),
    Field::Integer<&M::m_cellOnTime>(kIdcCellOnTime, 0, kMaxSeconds),
    Field::Integer<&M::m_purgeTime>(kIdcPurgeTime, 0, kMaxSeconds),
    Field::Integer<&M::m_stirTime>(kIdcStirTime, 0, kMaxSeconds),
    Field::Integer<&M::m_dropCount>(kIdcDropCount, 1, 1000),
    Field::Real<&M::m_dropInterval>(kIdcDropInterval, 0.5, 10),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Check<&M::m_returnToInitE>(kIdcReturnToInitE),
    Field::Check<&M::m_stirPurgeTogether>(kIdcStirPurgeTogether),
    Field::Check<&M::m_internalDummyCell>(kIdcInternalDummyCell),
    Field::Check<&M::m_fourElectrodes>(kIdcFourElectrodes),
    Field::Check<&M::m_capacitorAuto>(kIdcCapacitorAuto),
};

// Techniques for which the automatic setting turns the stabilizing capacitor on.
constexpr std::int32_t kCapacitorTechniques[] = {12, 13};
// Contains the two techniques of the list above and five more. Technique 21, for example, is in
// the list for kCellZaB but not in the one for kCell, kCellKa and kCellKo.
constexpr std::int32_t kCapacitorTechniquesZaB[] = {12, 13, 15, 16, 21, 32, 43};

using Method = CellOnMethod;
using Rule = CapacitorRule;

// Rule::None goes with an empty technique list; a row that names a capacitor rule must also supply
// a list.
const CellDialogRow kCellZa{&CellZaTemplate, kCellZaFields, Method::Calibrated, false, Rule::None, {}, false,
                            ModelCatalog::kModelWu, 0};
const CellDialogRow kCell{&CellTemplate, kCellFields, Method::CellCommand, false, Rule::ToggleFlag,
                          kCapacitorTechniques, false, ModelCatalog::kModelWu, 0};
// The model number comes from a function call, so it may be filled in at run time during static
// initialization. The catalogue rows must be usable by then.
const CellDialogRow kCellKa{&CellKaTemplate, kCellKaFields, Method::CellCommand, false, Rule::ToggleFlag,
                            kCapacitorTechniques, true, FirstModel("Ka", 'A'), 0};
// Shares method, capacitor rule and technique list with kCell; the template and the field table
// bring in the second electrode.
const CellDialogRow kCellKo{&CellKoTemplate, kCellKoFields, Method::CellCommand, false, Rule::ToggleFlag,
                            kCapacitorTechniques, true, ModelCatalog::kModelWu, 0};
const CellDialogRow kCellKu{&CellKuTemplate, kCellKuFields, Method::CellCommand, false, Rule::None, {}, false,
                            FirstModel("Ku", 'B'), 0};
// The one row that uses ZoCommands to switch the cell on, paired with the shortest field table.
const CellDialogRow kCellZo{&CellZoTemplate, kCellZoFields, Method::ZoCommands, false, Rule::None, {}, false,
                            FirstModel("Zo", 'A'), 0};
// The one row with the ZaBSequence method and the ExchangeFirst rule, and the one that uses the
// longer technique list.
const CellDialogRow kCellZaB{&CellZaBTemplate, kCellZaBFields, Method::ZaBSequence, true, Rule::ExchangeFirst,
                             kCapacitorTechniquesZaB, false, FirstModel("Zo", 'B'), 1};

}  // namespace

// The row has static storage, so it stays valid for as long as the dialog needs it, whether the
// base keeps a reference or a copy.
CCellZa::CCellZa() : CellDialog(kCellZa)
{
}

CCell::CCell() : CellDialog(kCell)
{
}

// Rows with a looked-up model, such as this one, are ready only after this source file's static
// objects are initialized, so a static object elsewhere should not build the dialog earlier.
CCellKa::CCellKa() : CellDialog(kCellKa)
{
}

CCellKo::CCellKo() : CellDialog(kCellKo)
{
}

CCellKu::CCellKu() : CellDialog(kCellKu)
{
}

CCellZo::CCellZo() : CellDialog(kCellZo)
{
}

CCellZaB::CCellZaB() : CellDialog(kCellZaB)
{
}
