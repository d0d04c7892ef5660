/*
 * Builds four hydrodynamic modulation dialogs from constant tables. They exchange the same nine
 * inputs with the same ranges and differ mainly in how the sensitivity combo 321 gets its entries.
 * Three of them leave it to a selector tied to m_sensListChoice, and the fourth fills it from one
 * fixed list. The constructors pass the finished descriptors to the base.
 */
#include "techdlg/HydrodynamicDialogs.h"

#include "res/OtherSeriesSweepTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CHmvKi: the flag choice ----
using Ki = HmvKiMembers;
using KiField = plat::DialogField<Ki>;
// With 1 to 10 cycles at a whole frequency of 1 to 5 Hz, the modulation lasts from 1 / 5 = 0.2 s
// to 10 / 1 = 10 s. The widest sweep, from -10 to 10, at the smallest increment makes 20 / 0.001 =
// 20000 increments.
const KiField kKiFields[] = {
    KiField::Real<&Ki::m_amplitude>(154, 0, 3600),
    KiField::Integer<&Ki::m_segments>(465, 1, 10),
    KiField::Real<&Ki::m_finalE>(135, -10, 10),
    KiField::Real<&Ki::m_initE>(134, -10, 10),
    KiField::Real<&Ki::m_incrE>(153, 0.001, 0.02),
    KiField::Real<&Ki::m_quietTime>(139, 0, 100000),
    KiField::Real<&Ki::m_rdeRate>(155, 0, 10000),
    KiField::Integer<&Ki::m_frequency>(157, 1, 5),
    KiField::Selection<&Ki::m_sensIndex>(321),
};
// m_sensIndex is inherited from HmvZaBMembers. A pointer to a base member converts to one of the
// derived struct, which lets this table be typed on Ki; the reverse does not convert.
const SensitivityCombo<Ki> kKiCombos[] = {{321, &Ki::m_sensIndex}};
// The selector is given combo 321, so the descriptor names no list fills; a fixed fill for 321
// would put two tables in charge of one combo.
const SensitivitySelector<Ki> kKiSensitivity{&Ki::m_sensListChoice, kFlagChoice, kKiCombos};
const TechniqueDescriptor<Ki> kKi{.dialogTemplate = HmvKiTemplate(), .fields = kKiFields, .sensitivity = &kKiSensitivity};

// ---- CHmvKiC: the three-way choice ----
using KiC = HmvKiCMembers;
using KiCField = plat::DialogField<KiC>;
// The fields are repeated because a field table is typed on its members struct. A changed limit
// has to be entered in the other tables too if the dialogs are to agree.
const KiCField kKiCFields[] = {
    KiCField::Real<&KiC::m_amplitude>(154, 0, 3600),
    KiCField::Integer<&KiC::m_segments>(465, 1, 10),
    KiCField::Real<&KiC::m_finalE>(135, -10, 10),
    KiCField::Real<&KiC::m_initE>(134, -10, 10),
    KiCField::Real<&KiC::m_incrE>(153, 0.001, 0.02),
    KiCField::Real<&KiC::m_quietTime>(139, 0, 100000),
    KiCField::Real<&KiC::m_rdeRate>(155, 0, 10000),
    KiCField::Integer<&KiC::m_frequency>(157, 1, 5),
    KiCField::Selection<&KiC::m_sensIndex>(321),
};
const SensitivityCombo<KiC> kKiCCombos[] = {{321, &KiC::m_sensIndex}};
// The choice member starts at 1 here and in CHmvKo but at 0 in CHmvKi, and its value has to be
// read with the choice table named beside it.
const SensitivitySelector<KiC> kKiCSensitivity{&KiC::m_sensListChoice, kThreeWayChoice, kKiCCombos};
const TechniqueDescriptor<KiC> kKiC{
    .dialogTemplate = HmvKiCTemplate(), .fields = kKiCFields, .sensitivity = &kKiCSensitivity};

// ---- CHmvKo: the two-way choice; the frequency before the increment ----
using Ko = HmvKoMembers;
using KoField = plat::DialogField<Ko>;
const KoField kKoFields[] = {
    KoField::Real<&Ko::m_amplitude>(154, 0, 3600),
    KoField::Integer<&Ko::m_segments>(465, 1, 10),
    KoField::Real<&Ko::m_finalE>(135, -10, 10),
    KoField::Real<&Ko::m_initE>(134, -10, 10),
    KoField::Integer<&Ko::m_frequency>(157, 1, 5),
    KoField::Real<&Ko::m_incrE>(153, 0.001, 0.02),
    KoField::Real<&Ko::m_quietTime>(139, 0, 100000),
    KoField::Real<&Ko::m_rdeRate>(155, 0, 10000),
    KoField::Selection<&Ko::m_sensIndex>(321),
};
const SensitivityCombo<Ko> kKoCombos[] = {{321, &Ko::m_sensIndex}};
const SensitivitySelector<Ko> kKoSensitivity{&Ko::m_sensListChoice, kTwoWayChoice, kKoCombos};
const TechniqueDescriptor<Ko> kKo{.dialogTemplate = HmvKoTemplate(), .fields = kKoFields, .sensitivity = &kKoSensitivity};

// ---- CHmvZaB: one fixed scale ----
using ZaB = HmvZaBMembers;
using ZaBField = plat::DialogField<ZaB>;
const ZaBField kZaBFields[] = {
    ZaBField::Real<&ZaB::m_amplitude>(154, 0, 3600),
    ZaBField::Integer<&ZaB::m_segments>(465, 1, 10),
    ZaBField::Real<&ZaB::m_finalE>(135, -10, 10),
    ZaBField::Real<&ZaB::m_initE>(134, -10, 10),
    ZaBField::Real<&ZaB::m_incrE>(153, 0.001, 0.02),
    ZaBField::Real<&ZaB::m_quietTime>(139, 0, 100000),
    ZaBField::Real<&ZaB::m_rdeRate>(155, 0, 10000),
    ZaBField::Integer<&ZaB::m_frequency>(157, 1, 5),
    ZaBField::Selection<&ZaB::m_sensIndex>(321),
};
// With a single list a plain fill is enough, and the struct needs no choice member.
const ListFill<ZaB> kZaBLists[] = {{321, g_sensDecadeFrom1e3To1e12, &ZaB::m_sensIndex}};
const TechniqueDescriptor<ZaB> kZaB{.dialogTemplate = HmvZaBTemplate(), .fields = kZaBFields, .lists = kZaBLists};

}  // namespace

CHmvKi::CHmvKi() : TechniqueDialog(kKi) {}
CHmvKiC::CHmvKiC() : TechniqueDialog(kKiC) {}
CHmvKo::CHmvKo() : TechniqueDialog(kKo) {}
CHmvZaB::CHmvZaB() : TechniqueDialog(kZaB) {}
