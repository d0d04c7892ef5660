/*
 * Describes the A.C. technique dialogs as constant tables for the shared dialog engine. Each
 * section binds control ids to the members of a record with their limits, names the lists that
 * fill the combo boxes, and gathers both in a descriptor that the constructor at the end hands to
 * its base class. A sensitivity combo is filled in one of two ways: from a fixed list in the list
 * table, or through a SensitivitySelector whose list depends on a choice stored in the record. The
 * same id appears in several tables of a section and must match in all of them.
 */
#include "techdlg/AcDialogs.h"

#include "res/OtherSeriesSweepTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CAcvKaa, CAcvKaB: fixed scales, QCM after the bias current ----
using Kaa = AcvKaaMembers;
using KaaField = plat::DialogField<Kaa>;
// Potentials are limited to -10 to 10 and the amplitude to 0.001 to 0.5. The Selection fields 321
// and 1338 carry no limits here; their choices come from the list table below.
const KaaField kKaaFields[] = {
    KaaField::Check<&Kaa::m_autoSens>(523),
    KaaField::Real<&Kaa::m_amplitude>(154, 0.001, 0.5),
    KaaField::Real<&Kaa::m_finalE>(135, -10, 10),
    KaaField::Real<&Kaa::m_initE>(134, -10, 10),
    KaaField::Real<&Kaa::m_frequency>(157, 0.1, 10000),
    KaaField::Real<&Kaa::m_incrE>(153, 0.001, 0.05),
    KaaField::Real<&Kaa::m_quietTime>(139, 0, 100000),
    KaaField::Selection<&Kaa::m_sensIndex>(321),
    KaaField::Real<&Kaa::m_pulsePeriod>(156, 0.1, 50),
    KaaField::Selection<&Kaa::m_biasDcCurrent>(1338),
    KaaField::Check<&Kaa::m_qcmOn>(1113),
};
// Both combos have fixed lists here, so this dialog needs no selector and its record no list
// choice.
const ListFill<Kaa> kKaaLists[] = {
    {1338, g_biasDcCurrentNames, &Kaa::m_biasDcCurrent},
    {321, g_sens125From1e1To1e12, &Kaa::m_sensIndex},
};
const TechniqueDescriptor<Kaa> kKaa{.dialogTemplate = AcvKaaTemplate(), .fields = kKaaFields, .lists = kKaaLists};

// Repeats the fields and limits of kKaaFields on the same record type. The tables are separate, so
// a limit meant for both dialogs must be changed in both.
const KaaField kKaBFields[] = {
    KaaField::Check<&Kaa::m_autoSens>(523),
    KaaField::Real<&Kaa::m_amplitude>(154, 0.001, 0.5),
    KaaField::Real<&Kaa::m_finalE>(135, -10, 10),
    KaaField::Real<&Kaa::m_initE>(134, -10, 10),
    KaaField::Real<&Kaa::m_frequency>(157, 0.1, 10000),
    KaaField::Real<&Kaa::m_incrE>(153, 0.001, 0.05),
    KaaField::Real<&Kaa::m_quietTime>(139, 0, 100000),
    KaaField::Selection<&Kaa::m_sensIndex>(321),
    KaaField::Real<&Kaa::m_pulsePeriod>(156, 0.1, 50),
    KaaField::Selection<&Kaa::m_biasDcCurrent>(1338),
    KaaField::Check<&Kaa::m_qcmOn>(1113),
};
// The sensitivity list differs from that of kKaaLists although both dialogs store the same
// m_sensIndex. An index therefore has a meaning only together with the list of the dialog that set
// it.
const ListFill<Kaa> kKaBLists[] = {
    {1338, g_biasDcCurrentNames, &Kaa::m_biasDcCurrent},
    {321, g_sensDecadeFrom1e1To1e12, &Kaa::m_sensIndex},
};
const TechniqueDescriptor<Kaa> kKaB{.dialogTemplate = AcvKaBTemplate(), .fields = kKaBFields, .lists = kKaBLists};

// ---- CAcvKi: no bias current, no list choice, sample period from 1 s ----
using Ki = AcvKiMembers;
using KiField = plat::DialogField<Ki>;
// The same controls as in the tables above, without 1338 and 1113; the lower limit of field 156 is
// 1 here instead of 0.1.
const KiField kKiFields[] = {
    KiField::Check<&Ki::m_autoSens>(523),
    KiField::Real<&Ki::m_amplitude>(154, 0.001, 0.5),
    KiField::Real<&Ki::m_finalE>(135, -10, 10),
    KiField::Real<&Ki::m_initE>(134, -10, 10),
    KiField::Real<&Ki::m_frequency>(157, 0.1, 10000),
    KiField::Real<&Ki::m_incrE>(153, 0.001, 0.05),
    KiField::Real<&Ki::m_quietTime>(139, 0, 100000),
    KiField::Selection<&Ki::m_sensIndex>(321),
    KiField::Real<&Ki::m_pulsePeriod>(156, 1, 50),
};
const ListFill<Ki> kKiLists[] = {{321, g_sens125From1e1To1e12, &Ki::m_sensIndex}};
const TechniqueDescriptor<Ki> kKi{.dialogTemplate = AcvKiTemplate(), .fields = kKiFields, .lists = kKiLists};

// ---- CAcvKiB: the flag choice ----
using KiB = AcvKiBMembers;
using KiBField = plat::DialogField<KiB>;
const KiBField kKiBFields[] = {
    KiBField::Check<&KiB::m_autoSens>(523),
    KiBField::Real<&KiB::m_amplitude>(154, 0.001, 0.5),
    KiBField::Real<&KiB::m_finalE>(135, -10, 10),
    KiBField::Real<&KiB::m_initE>(134, -10, 10),
    KiBField::Real<&KiB::m_frequency>(157, 0.1, 10000),
    KiBField::Real<&KiB::m_incrE>(153, 0.001, 0.05),
    KiBField::Real<&KiB::m_quietTime>(139, 0, 100000),
    KiBField::Selection<&KiB::m_sensIndex>(321),
    KiBField::Real<&KiB::m_pulsePeriod>(156, 0.1, 50),
    KiBField::Selection<&KiB::m_biasDcCurrent>(1338),
};
// Only the bias current is listed. Combo 321 is left out because the selector below supplies its
// list.
const ListFill<KiB> kKiBLists[] = {{1338, g_biasDcCurrentNames, &KiB::m_biasDcCurrent}};
// Ties the combo to the member that its field entry already exchanges, so both must name
// m_sensIndex.
const SensitivityCombo<KiB> kKiBCombos[] = {{321, &KiB::m_sensIndex}};
// Joins the member that holds the choice, the convention that maps it to lists, and the combos to
// fill.
const SensitivitySelector<KiB> kKiBSensitivity{&KiB::m_sensListChoice, kFlagChoice, kKiBCombos};
// The descriptor stores the selector's address, so the selector must be a static object like the
// tables and not a temporary.
const TechniqueDescriptor<KiB> kKiB{.dialogTemplate = AcvKiBTemplate(),
                                    .fields = kKiBFields,
                                    .lists = kKiBLists,
                                    .sensitivity = &kKiBSensitivity};

// ---- CAcvKiC: the three-way choice ----
using KiC = AcvKiCMembers;
using KiCField = plat::DialogField<KiC>;
// The fields match those of kKiBFields; the two dialogs differ in their template and in the
// convention of the selector.
const KiCField kKiCFields[] = {
    KiCField::Check<&KiC::m_autoSens>(523),
    KiCField::Real<&KiC::m_amplitude>(154, 0.001, 0.5),
    KiCField::Real<&KiC::m_finalE>(135, -10, 10),
    KiCField::Real<&KiC::m_initE>(134, -10, 10),
    KiCField::Real<&KiC::m_frequency>(157, 0.1, 10000),
    KiCField::Real<&KiC::m_incrE>(153, 0.001, 0.05),
    KiCField::Real<&KiC::m_quietTime>(139, 0, 100000),
    KiCField::Selection<&KiC::m_sensIndex>(321),
    KiCField::Real<&KiC::m_pulsePeriod>(156, 0.1, 50),
    KiCField::Selection<&KiC::m_biasDcCurrent>(1338),
};
const ListFill<KiC> kKiCLists[] = {{1338, g_biasDcCurrentNames, &KiC::m_biasDcCurrent}};
const SensitivityCombo<KiC> kKiCCombos[] = {{321, &KiC::m_sensIndex}};
// The stored choice is read by the three-way convention here, so its values cannot be exchanged
// freely with a record that uses the flag choice.
const SensitivitySelector<KiC> kKiCSensitivity{&KiC::m_sensListChoice, kThreeWayChoice, kKiCCombos};
const TechniqueDescriptor<KiC> kKiC{.dialogTemplate = AcvKiCTemplate(),
                                    .fields = kKiCFields,
                                    .lists = kKiCLists,
                                    .sensitivity = &kKiCSensitivity};

// ---- CAcvKo: the two-way choice, sample period from 1 s ----
using Ko = AcvKoMembers;
using KoField = plat::DialogField<Ko>;
// Has no bias current field, and its sensitivity list comes from the selector, so the descriptor
// below leaves out the list table altogether.
const KoField kKoFields[] = {
    KoField::Check<&Ko::m_autoSens>(523),
    KoField::Real<&Ko::m_amplitude>(154, 0.001, 0.5),
    KoField::Real<&Ko::m_finalE>(135, -10, 10),
    KoField::Real<&Ko::m_initE>(134, -10, 10),
    KoField::Real<&Ko::m_frequency>(157, 0.1, 10000),
    KoField::Real<&Ko::m_incrE>(153, 0.001, 0.05),
    KoField::Real<&Ko::m_quietTime>(139, 0, 100000),
    KoField::Selection<&Ko::m_sensIndex>(321),
    KoField::Real<&Ko::m_pulsePeriod>(156, 1, 50),
};
const SensitivityCombo<Ko> kKoCombos[] = {{321, &Ko::m_sensIndex}};
const SensitivitySelector<Ko> kKoSensitivity{&Ko::m_sensListChoice, kTwoWayChoice, kKoCombos};
const TechniqueDescriptor<Ko> kKo{.dialogTemplate = AcvKoTemplate(), .fields = kKoFields, .sensitivity = &kKoSensitivity};

// ---- CAcvWed: the three-way choice for electrode 1; electrode 2 keeps its ten decades from 1e-3
// for every named choice and stays empty with electrode 1 otherwise ----
constexpr SelectorChoice kWedChoices[] = {
    {0, g_sensDecadeFrom1e3To1e12, g_sensDecadeFrom1e3To1e12},
    {1, g_sensDecadeFrom1e1To1e12, g_sensDecadeFrom1e3To1e12},
    {2, g_sensDecadeFrom2e1To1e12, g_sensDecadeFrom1e3To1e12},
};
constexpr SensitivityConvention kWedChoice{"three-way choice, electrode 2 from 1e-3", 1, kWedChoices};

using Wed = AcvWedMembers;
using WedField = plat::DialogField<Wed>;
// The first entries are the usual ones; those from 521 on belong to the second electrode, whose
// potential has the same -10 to 10 limits as the others.
const WedField kWedFields[] = {
    WedField::Check<&Wed::m_autoSens>(523),
    WedField::Real<&Wed::m_amplitude>(154, 0.001, 0.5),
    WedField::Real<&Wed::m_finalE>(135, -10, 10),
    WedField::Real<&Wed::m_initE>(134, -10, 10),
    WedField::Real<&Wed::m_frequency>(157, 0.1, 10000),
    WedField::Real<&Wed::m_incrE>(153, 0.001, 0.05),
    WedField::Real<&Wed::m_quietTime>(139, 0, 100000),
    WedField::Selection<&Wed::m_sensIndex>(321),
    WedField::Real<&Wed::m_pulsePeriod>(156, 0.1, 50),
    WedField::Selection<&Wed::m_biasDcCurrent>(1338),
    WedField::Check<&Wed::m_e2On>(521),
    WedField::Check<&Wed::m_e2Scan>(538),
    WedField::Real<&Wed::m_e2Potential>(522, -10, 10),
    WedField::Selection<&Wed::m_sens2Index>(510),
};
const ListFill<Wed> kWedLists[] = {{1338, g_biasDcCurrentNames, &Wed::m_biasDcCurrent}};
// Combo 510 takes the Second role and so gets the second list of the chosen row; 321 keeps the
// default role and gets the first.
const SensitivityCombo<Wed> kWedCombos[] = {
    {321, &Wed::m_sensIndex},
    {510, &Wed::m_sens2Index, SensitivityComboRole::Second},
};
const SensitivitySelector<Wed> kWedSensitivity{&Wed::m_sensListChoice, kWedChoice, kWedCombos};
// Links check box 538 and its member to control 522, the second electrode's potential.
const Toggle<Wed> kWedToggles[] = {{538, &Wed::m_e2Scan, 522}};
const TechniqueDescriptor<Wed> kWed{.dialogTemplate = AcvWedTemplate(),
                                    .fields = kWedFields,
                                    .lists = kWedLists,
                                    .toggles = kWedToggles,
                                    .sensitivity = &kWedSensitivity};

// ---- CActb: A.C. amperometry ----
using Actb = ActbMembers;
using ActbField = plat::DialogField<Actb>;
// Amperometry holds one potential, so there is no final potential or increment; sample interval
// and run time take their place. The limits are its own: the amplitude goes up to 0.7 and the
// frequency from 0.01 to 100000, wider than in the voltammetry tables.
const ActbField kActbFields[] = {
    ActbField::Real<&Actb::m_amplitude>(154, 0.001, 0.7),
    ActbField::Real<&Actb::m_initE>(134, -10, 10),
    ActbField::Real<&Actb::m_frequency>(157, 0.01, 100000),
    ActbField::Real<&Actb::m_quietTime>(139, 0, 1000000),
    ActbField::Real<&Actb::m_sampleInterval>(138, 0.000001, 1000),
    ActbField::Real<&Actb::m_runTime>(158, 0.0001, 1000000),
    ActbField::Selection<&Actb::m_sensIndex>(321),
};
const SensitivityCombo<Actb> kActbCombos[] = {{321, &Actb::m_sensIndex}};
// Uses the same three-way convention as CAcvKiC, with the choice kept in this dialog's own record.
const SensitivitySelector<Actb> kActbSensitivity{&Actb::m_sensListChoice, kThreeWayChoice, kActbCombos};
const TechniqueDescriptor<Actb> kActb{
    .dialogTemplate = ActbTemplate(), .fields = kActbFields, .sensitivity = &kActbSensitivity};

}  // namespace

// Each constructor must pass the descriptor written for its own record type. CAcvKaa and CAcvKaB
// share one record type, so the compiler would not notice if their descriptors were swapped.
CAcvKaa::CAcvKaa() : TechniqueDialog(kKaa) {}
CAcvKaB::CAcvKaB() : TechniqueDialog(kKaB) {}
CAcvKi::CAcvKi() : TechniqueDialog(kKi) {}
CAcvKiB::CAcvKiB() : TechniqueDialog(kKiB) {}
CAcvKiC::CAcvKiC() : TechniqueDialog(kKiC) {}
CAcvKo::CAcvKo() : TechniqueDialog(kKo) {}
CAcvWed::CAcvWed() : TechniqueDialog(kWed) {}
CActb::CActb() : TechniqueDialog(kActb) {}
