/*
 * Describes four dialogs as constant tables and hands each descriptor to the shared
 * TechniqueDialog base. A field table ties control ids to record members, with ranges for the
 * numeric ones; the descriptor joins it to a template and to the source of the combo entries. Ki
 * has one fixed sensitivity list, while in the other three a selector member picks it. The stored
 * sensitivity is a position, so its meaning depends on the list shown. Names such as kKi recur in
 * StaircaseDialogs.cpp, and the unnamed namespace keeps them apart.
 */
#include "techdlg/SecondHarmonicDialogs.h"

#include "res/OtherSeriesSweepTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CShacvKi: frequency 1 .. 1000 Hz ----
using Ki = ShacvKiMembers;
using KiField = plat::DialogField<Ki>;
const KiField kKiFields[] = {
    KiField::Real<&Ki::m_amplitude>(154, 0.001, 0.5),
    KiField::Real<&Ki::m_finalE>(135, -10, 10),
    KiField::Real<&Ki::m_initE>(134, -10, 10),
    KiField::Real<&Ki::m_frequency>(157, 1, 1000),
    KiField::Real<&Ki::m_incrE>(153, 0.001, 0.05),
    KiField::Real<&Ki::m_quietTime>(139, 0, 100000),
    KiField::Selection<&Ki::m_sensIndex>(321),
    KiField::Real<&Ki::m_pulsePeriod>(156, 1, 50),
};
// 321 stands in both tables: the field row exchanges the index, this row supplies the entries.
// Three steps make a decade, so index 3 is 1e-2 and index 33, the last, is 1e-12.
const ListFill<Ki> kKiLists[] = {{321, g_sens125From1e1To1e12, &Ki::m_sensIndex}};
const TechniqueDescriptor<Ki> kKi{.dialogTemplate = ShacvKiTemplate(), .fields = kKiFields, .lists = kKiLists};

// ---- CShacvKiB: the flag choice ----
using KiB = AcvKiBMembers;
using KiBField = plat::DialogField<KiB>;
const KiBField kKiBFields[] = {
    KiBField::Check<&KiB::m_autoSens>(523),
    KiBField::Real<&KiB::m_amplitude>(154, 0.001, 0.5),
    KiBField::Real<&KiB::m_finalE>(135, -10, 10),
    KiBField::Real<&KiB::m_initE>(134, -10, 10),
    KiBField::Real<&KiB::m_frequency>(157, 0.1, 5000),
    KiBField::Real<&KiB::m_incrE>(153, 0.001, 0.05),
    KiBField::Real<&KiB::m_quietTime>(139, 0, 100000),
    KiBField::Selection<&KiB::m_sensIndex>(321),
    KiBField::Real<&KiB::m_pulsePeriod>(156, 1, 50),
    KiBField::Selection<&KiB::m_biasDcCurrent>(1338),
};
// Only the bias combo has a fixed list; 321 is left out because the selector below supplies its
// entries.
const ListFill<KiB> kKiBLists[] = {{1338, g_biasDcCurrentNames, &KiB::m_biasDcCurrent}};
const SensitivityCombo<KiB> kKiBCombos[] = {{321, &KiB::m_sensIndex}};
// No field row exchanges m_sensListChoice, so the opener has to set it before the combo is filled.
// Zero picks the ladder from 1e-1, any other value the one from 2e-1: index 1 means 5e-2 or 1e-1,
// and from index 3 on the two agree.
const SensitivitySelector<KiB> kKiBSensitivity{&KiB::m_sensListChoice, kFlagChoice, kKiBCombos};
const TechniqueDescriptor<KiB> kKiB{.dialogTemplate = ShacvKiBTemplate(),
                                    .fields = kKiBFields,
                                    .lists = kKiBLists,
                                    .sensitivity = &kKiBSensitivity};

// ---- CShacvKiC: the three-way choice ----
using KiC = AcvKiCMembers;
using KiCField = plat::DialogField<KiC>;
const KiCField kKiCFields[] = {
    KiCField::Check<&KiC::m_autoSens>(523),
    KiCField::Real<&KiC::m_amplitude>(154, 0.001, 0.5),
    KiCField::Real<&KiC::m_finalE>(135, -10, 10),
    KiCField::Real<&KiC::m_initE>(134, -10, 10),
    KiCField::Real<&KiC::m_frequency>(157, 0.1, 5000),
    KiCField::Real<&KiC::m_incrE>(153, 0.001, 0.05),
    KiCField::Real<&KiC::m_quietTime>(139, 0, 100000),
    KiCField::Selection<&KiC::m_sensIndex>(321),
    KiCField::Real<&KiC::m_pulsePeriod>(156, 1, 50),
    KiCField::Selection<&KiC::m_biasDcCurrent>(1338),
};
const ListFill<KiC> kKiCLists[] = {{1338, g_biasDcCurrentNames, &KiC::m_biasDcCurrent}};
const SensitivityCombo<KiC> kKiCCombos[] = {{321, &KiC::m_sensIndex}};
// Choices 0, 1 and 2 make index 0 mean 1e-3, 1e-1 and 2e-1; any other value yields an empty list.
const SensitivitySelector<KiC> kKiCSensitivity{&KiC::m_sensListChoice, kThreeWayChoice, kKiCCombos};
const TechniqueDescriptor<KiC> kKiC{.dialogTemplate = ShacvKiCTemplate(),
                                    .fields = kKiCFields,
                                    .lists = kKiCLists,
                                    .sensitivity = &kKiCSensitivity};

// ---- CShacvKo: the two-way choice, frequency 1 .. 1000 Hz ----
using Ko = ShacvKoMembers;
using KoField = plat::DialogField<Ko>;
const KoField kKoFields[] = {
    KoField::Real<&Ko::m_amplitude>(154, 0.001, 0.5),
    KoField::Real<&Ko::m_finalE>(135, -10, 10),
    KoField::Real<&Ko::m_initE>(134, -10, 10),
    KoField::Real<&Ko::m_frequency>(157, 1, 1000),
    KoField::Real<&Ko::m_incrE>(153, 0.001, 0.05),
    KoField::Real<&Ko::m_quietTime>(139, 0, 100000),
    KoField::Selection<&Ko::m_sensIndex>(321),
    KoField::Real<&Ko::m_pulsePeriod>(156, 1, 50),
};
const SensitivityCombo<Ko> kKoCombos[] = {{321, &Ko::m_sensIndex}};
// Choice 1 gives 12 decade entries and 2 the 34-step ladder, so index 2 is 1e-3 or 2e-2. Zero is
// not named here and yields an empty list, unlike in the flag choice.
const SensitivitySelector<Ko> kKoSensitivity{&Ko::m_sensListChoice, kTwoWayChoice, kKoCombos};
const TechniqueDescriptor<Ko> kKo{
    .dialogTemplate = ShacvKoTemplate(), .fields = kKoFields, .sensitivity = &kKoSensitivity};

}  // namespace

CShacvKi::CShacvKi() : TechniqueDialog(kKi) {}
CShacvKiB::CShacvKiB() : TechniqueDialog(kKiB) {}
CShacvKiC::CShacvKiC() : TechniqueDialog(kKiC) {}
CShacvKo::CShacvKo() : TechniqueDialog(kKo) {}
