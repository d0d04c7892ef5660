/*
 * Describes four unrelated dialogs as constant tables that the shared TechniqueDialog base works
 * from. Each descriptor joins a template to a field table, whose order is the order of exchange,
 * and adds a list table where code has to fill a combo. The constructors at the end only pass the
 * matching descriptor on, so a change of range, id or order is made in the tables.
 */
#include "techdlg/SingleTechniqueDialogs.h"

#include "res/SingleTechniqueTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CQcm: validated sample interval first, although the run time comes first on the form ----
using Qcm = QcmMembers;
using QcmField = plat::DialogField<Qcm>;
const QcmField kQcmFields[] = {
    QcmField::Real<&Qcm::m_sampleInterval>(138, 0.0002, 50),
    QcmField::Real<&Qcm::m_runTime>(158, 0.001, 500000),
};
const TechniqueDescriptor<Qcm> kQcm{.dialogTemplate = QcmTemplate(), .fields = kQcmFields};

// ---- CLvdt ----
using Lvdt = LvdtMembers;
using LvdtField = plat::DialogField<Lvdt>;
// Control ids belong to the template, not to a quantity: the sample interval is item 156 here but
// 138 in the other three tables.
const LvdtField kLvdtFields[] = {
    LvdtField::Selection<&Lvdt::m_sensIndex>(321),
    LvdtField::Real<&Lvdt::m_amplitude>(154, 1, 4),
    LvdtField::Real<&Lvdt::m_frequency>(157, 100, 10000),
    LvdtField::Real<&Lvdt::m_runTime>(158, 5, 10000),
    LvdtField::Real<&Lvdt::m_sampleInterval>(156, 0.01, 5),
};
// Index n means 1e-(n+1) in this list, so a stored 3 is 1e-4.
const ListFill<Lvdt> kLvdtLists[] = {
    {321, SensDecade1to12, &Lvdt::m_sensIndex},
};
const TechniqueDescriptor<Lvdt> kLvdt{.dialogTemplate = LvdtTemplate(), .fields = kLvdtFields, .lists = kLvdtLists};

// ---- CSmpl: the gains and the channel come filled from the template, so the base load selects them ----
using Smpl = SmplMembers;
using SmplField = plat::DialogField<Smpl>;
// The gain ids do not follow the gain numbers (gain 0 is 1378, gain 1 is 1524), so an id cannot be
// computed from a number. The upper bound of m_points, 65536, is one more than 16 unsigned bits
// can hold.
const SmplField kSmplFields[] = {
    SmplField::Selection<&Smpl::m_gain1Index>(1524),
    SmplField::Selection<&Smpl::m_gain0Index>(1378),
    SmplField::Selection<&Smpl::m_gain2Index>(1525),
    SmplField::Selection<&Smpl::m_gain3Index>(1526),
    SmplField::Selection<&Smpl::m_sensIndex>(321),
    SmplField::Real<&Smpl::m_phase>(273, 0, 360),
    SmplField::Integer<&Smpl::m_points>(1530, 16, 65536),
    SmplField::Real<&Smpl::m_sampleInterval>(138, 1e-6, 1),
    SmplField::Real<&Smpl::m_signalFrequency>(1529, 1e-5, 2000000),
    SmplField::Check<&Smpl::m_simulation>(1531),
    SmplField::Selection<&Smpl::m_channelIndex>(1527),
    SmplField::Check<&Smpl::m_internalDummyCell>(1263),
    SmplField::Real<&Smpl::m_initE>(134, -10, 10),
    SmplField::Real<&Smpl::m_amplitude>(154, 0.0001, 1),
};
// This scale starts a decade higher than that of CLvdt, at 1e-000, so index n means 1e-n and a
// stored 3 is 1e-3. The same index must not be carried from one dialog to the other.
const ListFill<Smpl> kSmplLists[] = {
    {321, SensDecade0to12, &Smpl::m_sensIndex},
};
const TechniqueDescriptor<Smpl> kSmpl{.dialogTemplate = SmplTemplate(), .fields = kSmplFields, .lists = kSmplLists};

// ---- CSonicKiB: no Help button; the radio group exchanged last ----
using SonicKiB = SonicKiBMembers;
using SonicKiBField = plat::DialogField<SonicKiB>;
// One row serves the whole radio group. Its member starts at -1, which is neither of the two
// choices, 0 and 1.
const SonicKiBField kSonicKiBFields[] = {
    SonicKiBField::Real<&SonicKiB::m_current>(458, -0.25, 0.25),
    SonicKiBField::Real<&SonicKiB::m_sampleInterval>(138, 0.005, 1),
    SonicKiBField::Real<&SonicKiB::m_onTimer>(524, 0.1, 30),
    SonicKiBField::Real<&SonicKiB::m_offTimer>(525, 0.1, 30),
    SonicKiBField::Real<&SonicKiB::m_sonicationTimer>(526, 0.05, 25),
    SonicKiBField::Real<&SonicKiB::m_sonicationIntensity>(1392, 0, 100),
    SonicKiBField::Integer<&SonicKiB::m_cycles>(128, 1, 65000),
    SonicKiBField::Radio<&SonicKiB::m_sonicationWhen>(201),
};
// Without a combo among the fields, the descriptor needs no list table.
const TechniqueDescriptor<SonicKiB> kSonicKiB{.dialogTemplate = SonicKiBTemplate(), .fields = kSonicKiBFields};

}  // namespace

CQcm::CQcm() : TechniqueDialog(kQcm) {}
CLvdt::CLvdt() : TechniqueDialog(kLvdt) {}
CSmpl::CSmpl() : TechniqueDialog(kSmpl) {}
CSonicKiB::CSonicKiB() : TechniqueDialog(kSonicKiB) {}
