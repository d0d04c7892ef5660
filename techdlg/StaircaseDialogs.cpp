/*
 * Describes seven staircase dialogs as constant tables and hands each descriptor to the shared
 * TechniqueDialog base. The classes differ in three ways: whether they have sweep segments,
 * whether they have a second electrode, and whether the sensitivity entries come from a fixed list
 * or from a selector member. A fixed list goes into the descriptor's lists, a selector into its
 * sensitivity pointer, and in this file no descriptor uses both. Since only the index of a
 * sensitivity is stored, the same number means different currents under different lists.
 */
#include "techdlg/StaircaseDialogs.h"

#include "res/OtherSeriesSweepTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CScvZi ----
using Zi = ScvZiMembers;
using ZiField = plat::DialogField<Zi>;
// The rows follow the declaration order of the record. KiA and KiC repeat these ids and ranges,
// and KoB and KoC begin with them, but each needs its own table because the record type is part of
// the row type. A range meant for all of them has to be changed in five places.
const ZiField kZiFields[] = {
    ZiField::Integer<&Zi::m_sweepSegments>(128, 1, 1000),
    ZiField::Real<&Zi::m_finalE>(135, -10, 10),
    ZiField::Real<&Zi::m_initE>(134, -10, 10),
    ZiField::Real<&Zi::m_incrE>(153, 0.001, 0.05),
    ZiField::Real<&Zi::m_pulsePeriod>(156, 0.001, 2500),
    ZiField::Real<&Zi::m_quietTime>(139, 0, 100000),
    ZiField::Real<&Zi::m_sampleWidth>(155, 0.0001, 50),
    ZiField::Selection<&Zi::m_sensIndex>(321),
};
// The list goes from 2e-1 straight to 1e-2, with no 1e-1 entry. Index 0 is therefore 2e-1, and
// from index 1 on index n means 1e-(n+1), up to 1e-10 at index 9.
const ListFill<Zi> kZiLists[] = {{321, g_sensDecadeFrom2e1To1e10, &Zi::m_sensIndex}};
const TechniqueDescriptor<Zi> kZi{.dialogTemplate = ScvZiTemplate(), .fields = kZiFields, .lists = kZiLists};

// ---- CScvKi ----
using Ki = ScvKiMembers;
using KiField = plat::DialogField<Ki>;
// The step period ends at 50 here and in the table of CScvKo; the classes with sweep segments
// allow 2500.
const KiField kKiFields[] = {
    KiField::Real<&Ki::m_finalE>(135, -10, 10),
    KiField::Real<&Ki::m_initE>(134, -10, 10),
    KiField::Real<&Ki::m_incrE>(153, 0.001, 0.05),
    KiField::Real<&Ki::m_pulsePeriod>(156, 0.001, 50),
    KiField::Real<&Ki::m_quietTime>(139, 0, 100000),
    KiField::Real<&Ki::m_sampleWidth>(155, 0.0001, 50),
    KiField::Selection<&Ki::m_sensIndex>(321),
};
// The ladder has three steps a decade: index 6 is 1e-3, index 7 is 5e-4.
const ListFill<Ki> kKiLists[] = {{321, g_sens125From1e1To1e12, &Ki::m_sensIndex}};
const TechniqueDescriptor<Ki> kKi{.dialogTemplate = ScvKiTemplate(), .fields = kKiFields, .lists = kKiLists};

// ---- CScvKiA: the flag choice ----
using KiA = ScvKiAMembers;
using KiAField = plat::DialogField<KiA>;
const KiAField kKiAFields[] = {
    KiAField::Integer<&KiA::m_sweepSegments>(128, 1, 1000),
    KiAField::Real<&KiA::m_finalE>(135, -10, 10),
    KiAField::Real<&KiA::m_initE>(134, -10, 10),
    KiAField::Real<&KiA::m_incrE>(153, 0.001, 0.05),
    KiAField::Real<&KiA::m_pulsePeriod>(156, 0.001, 2500),
    KiAField::Real<&KiA::m_quietTime>(139, 0, 100000),
    KiAField::Real<&KiA::m_sampleWidth>(155, 0.0001, 50),
    KiAField::Selection<&KiA::m_sensIndex>(321),
};
const SensitivityCombo<KiA> kKiACombos[] = {{321, &KiA::m_sensIndex}};
// m_sensListChoice has no field row, so the user cannot change it: the opener sets it before the
// combo is filled. The record's default 0 gives the ladder from 1e-1, any other value the ladder
// from 2e-1. Both have 34 entries and differ only in the first three.
const SensitivitySelector<KiA> kKiASensitivity{&KiA::m_sensListChoice, kFlagChoice, kKiACombos};
// The selector is held by pointer, so it has to be a named object that outlives the dialog, not a
// temporary. No list table is given, as 321 is the only combo and the selector fills it.
const TechniqueDescriptor<KiA> kKiA{
    .dialogTemplate = ScvKiATemplate(), .fields = kKiAFields, .sensitivity = &kKiASensitivity};

// ---- CScvKiC: the three-way choice ----
using KiC = ScvKiCMembers;
using KiCField = plat::DialogField<KiC>;
const KiCField kKiCFields[] = {
    KiCField::Integer<&KiC::m_sweepSegments>(128, 1, 1000),
    KiCField::Real<&KiC::m_finalE>(135, -10, 10),
    KiCField::Real<&KiC::m_initE>(134, -10, 10),
    KiCField::Real<&KiC::m_incrE>(153, 0.001, 0.05),
    KiCField::Real<&KiC::m_pulsePeriod>(156, 0.001, 2500),
    KiCField::Real<&KiC::m_quietTime>(139, 0, 100000),
    KiCField::Real<&KiC::m_sampleWidth>(155, 0.0001, 50),
    KiCField::Selection<&KiC::m_sensIndex>(321),
};
const SensitivityCombo<KiC> kKiCCombos[] = {{321, &KiC::m_sensIndex}};
// The default 1 gives decades from 1e-1. Choice 0 starts at 1e-3 and has 10 entries instead of 12,
// so index 11, which is 1e-12 under choice 1, has no entry there.
const SensitivitySelector<KiC> kKiCSensitivity{&KiC::m_sensListChoice, kThreeWayChoice, kKiCCombos};
const TechniqueDescriptor<KiC> kKiC{
    .dialogTemplate = ScvKiCTemplate(), .fields = kKiCFields, .sensitivity = &kKiCSensitivity};

// ---- CScvKo: the two-way choice ----
using Ko = ScvKoMembers;
using KoField = plat::DialogField<Ko>;
const KoField kKoFields[] = {
    KoField::Real<&Ko::m_finalE>(135, -10, 10),
    KoField::Real<&Ko::m_initE>(134, -10, 10),
    KoField::Real<&Ko::m_incrE>(153, 0.001, 0.05),
    KoField::Real<&Ko::m_pulsePeriod>(156, 0.001, 50),
    KoField::Real<&Ko::m_quietTime>(139, 0, 100000),
    KoField::Real<&Ko::m_sampleWidth>(155, 0.0001, 50),
    KoField::Selection<&Ko::m_sensIndex>(321),
};
const SensitivityCombo<Ko> kKoCombos[] = {{321, &Ko::m_sensIndex}};
// The default 1 gives decades and 2 the ladder; 0 or any other value yields an empty list.
const SensitivitySelector<Ko> kKoSensitivity{&Ko::m_sensListChoice, kTwoWayChoice, kKoCombos};
const TechniqueDescriptor<Ko> kKo{.dialogTemplate = ScvKoTemplate(), .fields = kKoFields, .sensitivity = &kKoSensitivity};

// ---- CScvKoB: electrode 2 with "On" and "Scan" ----
using KoB = ScvKoBMembers;
using KoBField = plat::DialogField<KoB>;
// The record has two bases, the sweep members and the electrode 2 members. A name declared in both
// would make &KoB::name ambiguous, so new members need names that are unique across the two.
const KoBField kKoBFields[] = {
    KoBField::Integer<&KoB::m_sweepSegments>(128, 1, 1000),
    KoBField::Real<&KoB::m_finalE>(135, -10, 10),
    KoBField::Real<&KoB::m_initE>(134, -10, 10),
    KoBField::Real<&KoB::m_incrE>(153, 0.001, 0.05),
    KoBField::Real<&KoB::m_pulsePeriod>(156, 0.001, 2500),
    KoBField::Real<&KoB::m_quietTime>(139, 0, 100000),
    KoBField::Real<&KoB::m_sampleWidth>(155, 0.0001, 50),
    KoBField::Selection<&KoB::m_sensIndex>(321),
    KoBField::Check<&KoB::m_e2On>(521),
    KoBField::Check<&KoB::m_e2Scan>(538),
    KoBField::Real<&KoB::m_e2Potential>(522, -10, 10),
    KoBField::Selection<&KoB::m_sens2Index>(510),
};
// Both electrodes offer the same entries, but each index has its own member, so the two
// sensitivities are chosen independently.
const ListFill<KoB> kKoBLists[] = {
    {321, g_sens125From1e1To1e12, &KoB::m_sensIndex},
    {510, g_sens125From1e1To1e12, &KoB::m_sens2Index},
};
// The row names the box, its member and the control that depends on it, the potential of electrode
// 2. The "On" box 521 has no such row; it is only exchanged.
const Toggle<KoB> kKoBToggles[] = {{538, &KoB::m_e2Scan, 522}};
const TechniqueDescriptor<KoB> kKoB{
    .dialogTemplate = ScvKoBTemplate(), .fields = kKoBFields, .lists = kKoBLists, .toggles = kKoBToggles};

// ---- CScvKoC: electrode 2, and the three-way choice in both combos ----
using KoC = ScvKoCMembers;
using KoCField = plat::DialogField<KoC>;
const KoCField kKoCFields[] = {
    KoCField::Integer<&KoC::m_sweepSegments>(128, 1, 1000),
    KoCField::Real<&KoC::m_finalE>(135, -10, 10),
    KoCField::Real<&KoC::m_initE>(134, -10, 10),
    KoCField::Real<&KoC::m_incrE>(153, 0.001, 0.05),
    KoCField::Real<&KoC::m_pulsePeriod>(156, 0.001, 2500),
    KoCField::Real<&KoC::m_quietTime>(139, 0, 100000),
    KoCField::Real<&KoC::m_sampleWidth>(155, 0.0001, 50),
    KoCField::Selection<&KoC::m_sensIndex>(321),
    KoCField::Check<&KoC::m_e2On>(521),
    KoCField::Check<&KoC::m_e2Scan>(538),
    KoCField::Real<&KoC::m_e2Potential>(522, -10, 10),
    KoCField::Selection<&KoC::m_sens2Index>(510),
};
// Electrode 2 shows the very list of electrode 1, whichever the choice.
const SensitivityCombo<KoC> kKoCCombos[] = {{321, &KoC::m_sensIndex}, {510, &KoC::m_sens2Index}};
// Neither combo row names a role. Under choice 2 combo 510 thus starts at 2e-1 like 321, although
// the convention also holds a separate second list that starts at 1e-1.
const SensitivitySelector<KoC> kKoCSensitivity{&KoC::m_sensListChoice, kThreeWayChoice, kKoCCombos};
const Toggle<KoC> kKoCToggles[] = {{538, &KoC::m_e2Scan, 522}};
// Designated initializers must keep the order in which the descriptor declares its members:
// toggles come before sensitivity, and lists, left out here, would come before toggles.
const TechniqueDescriptor<KoC> kKoC{.dialogTemplate = ScvKoCTemplate(),
                                    .fields = kKoCFields,
                                    .toggles = kKoCToggles,
                                    .sensitivity = &kKoCSensitivity};

}  // namespace

// Each class has its own record type, so passing the descriptor of another class does not compile.
CScvZi::CScvZi() : TechniqueDialog(kZi) {}
CScvKi::CScvKi() : TechniqueDialog(kKi) {}
CScvKiA::CScvKiA() : TechniqueDialog(kKiA) {}
CScvKiC::CScvKiC() : TechniqueDialog(kKiC) {}
CScvKo::CScvKo() : TechniqueDialog(kKo) {}
CScvKoB::CScvKoB() : TechniqueDialog(kKoB) {}
CScvKoC::CScvKoC() : TechniqueDialog(kKoC) {}
