/*
 * Describes seven pulse technique dialogs as constant tables and hands each dialog's base
 * constructor one descriptor. A field table ties control ids to record members and gives numeric
 * limits; list, toggle and sensitivity tables refer to the same controls by id. That id is the key
 * joining the tables, so an id changed in one place must change in the others and in the dialog
 * template. Tables are defined ahead of the descriptor that refers to them, and they have static
 * lifetime, so they outlast any dialog created while the program runs.
 */
#include "techdlg/DdpaDialogs.h"

#include "res/DdpaDialogTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CDdpaKiC ----
using DdpaKiC = DdpaKiCMembers;
using DdpaKiCField = plat::DialogField<DdpaKiC>;
// Potentials run cleaning 1, pulse 1, pulse 2, then cleaning 2, pulse 3, pulse 4, and the times
// repeat that order. Control ids do not follow it (531, 522, 535, ...), so match rows by id and
// member, not by counting. A cleaning time may be 0, but a pulse time starts at 0.01: the value 0
// is within the limits of control 524 and below those of 525.
const DdpaKiCField kDdpaKiCFields[] = {
    DdpaKiCField::Check<&DdpaKiC::m_openCircuitCleaning1>(450),
    DdpaKiCField::Check<&DdpaKiC::m_openCircuitCleaning2>(452),
    DdpaKiCField::Integer<&DdpaKiC::m_cycles>(128, 10, 100000),
    DdpaKiCField::Real<&DdpaKiC::m_cleaningE1>(531, -10, 10),
    DdpaKiCField::Real<&DdpaKiC::m_pulseE1>(522, -10, 10),
    DdpaKiCField::Real<&DdpaKiC::m_pulseE2>(535, -10, 10),
    DdpaKiCField::Real<&DdpaKiC::m_cleaningE2>(532, -10, 10),
    DdpaKiCField::Real<&DdpaKiC::m_pulseE3>(523, -10, 10),
    DdpaKiCField::Real<&DdpaKiC::m_pulseE4>(536, -10, 10),
    DdpaKiCField::Real<&DdpaKiC::m_initE>(134, -10, 10),
    DdpaKiCField::Real<&DdpaKiC::m_quietTime>(139, 0, 100000),
    DdpaKiCField::Real<&DdpaKiC::m_cleaningTime1>(524, 0, 32),
    DdpaKiCField::Real<&DdpaKiC::m_pulseT1>(525, 0.01, 32),
    DdpaKiCField::Real<&DdpaKiC::m_pulseT2>(526, 0.01, 32),
    DdpaKiCField::Real<&DdpaKiC::m_cleaningTime2>(527, 0, 32),
    DdpaKiCField::Real<&DdpaKiC::m_pulseT3>(528, 0.01, 32),
    DdpaKiCField::Real<&DdpaKiC::m_pulseT4>(529, 0.01, 32),
    DdpaKiCField::Selection<&DdpaKiC::m_sensIndex>(321),
    DdpaKiCField::Selection<&DdpaKiC::m_scalesIndex>(377),
};
// Only the scales combo is filled from a fixed list. Sensitivity combo 321 is left out because the
// selector below covers it.
const ListFill<DdpaKiC> kDdpaKiCLists[] = {
    {377, g_scalesDuringRunNames, &DdpaKiC::m_scalesIndex},
};
// Each row joins a check box, the member behind it and the potential control that depends on it:
// 450 goes with 531 (m_cleaningE1) and 452 with 532 (m_cleaningE2). The member must be the one the
// field table binds to the same check box.
const Toggle<DdpaKiC> kDdpaKiCToggles[] = {
    {450, &DdpaKiC::m_openCircuitCleaning1, 531},
    {452, &DdpaKiC::m_openCircuitCleaning2, 532},
};
// A table with one row, since this dialog has a single sensitivity combo.
const SensitivityCombo<DdpaKiC> kDdpaKiCCombos[] = {
    {321, &DdpaKiC::m_sensIndex},
};
// Combines the list choice in m_sensList, the decade range and the combos it applies to.
// m_sensIndex is a position in a list, so the same index can mean another sensitivity once the
// list differs.
const SensitivitySelector<DdpaKiC> kDdpaKiCSensitivity{&DdpaKiC::m_sensList, kDecadeRange, kDdpaKiCCombos};
// Designated initializers must follow the declaration order of the descriptor's members; those
// left out take their defaults. The selector is passed by address, so it has to be an object with
// static lifetime, not a temporary.
const TechniqueDescriptor<DdpaKiC> kDdpaKiC{.dialogTemplate = DdpaDialogTemplate(kIddDdpaKiC),
    .fields = kDdpaKiCFields,
    .lists = kDdpaKiCLists,
    .toggles = kDdpaKiCToggles,
    .sensitivity = &kDdpaKiCSensitivity};

// ---- CDdpaZi ----
using DdpaZi = DdpaZiMembers;
using DdpaZiField = plat::DialogField<DdpaZi>;
// The same controls and limits as the CDdpaKiC table, bound to another record type. A limit meant
// to stay common to both has to be edited in both tables.
const DdpaZiField kDdpaZiFields[] = {
    DdpaZiField::Check<&DdpaZi::m_openCircuitCleaning1>(450),
    DdpaZiField::Check<&DdpaZi::m_openCircuitCleaning2>(452),
    DdpaZiField::Integer<&DdpaZi::m_cycles>(128, 10, 100000),
    DdpaZiField::Real<&DdpaZi::m_cleaningE1>(531, -10, 10),
    DdpaZiField::Real<&DdpaZi::m_pulseE1>(522, -10, 10),
    DdpaZiField::Real<&DdpaZi::m_pulseE2>(535, -10, 10),
    DdpaZiField::Real<&DdpaZi::m_cleaningE2>(532, -10, 10),
    DdpaZiField::Real<&DdpaZi::m_pulseE3>(523, -10, 10),
    DdpaZiField::Real<&DdpaZi::m_pulseE4>(536, -10, 10),
    DdpaZiField::Real<&DdpaZi::m_initE>(134, -10, 10),
    DdpaZiField::Real<&DdpaZi::m_quietTime>(139, 0, 100000),
    DdpaZiField::Real<&DdpaZi::m_cleaningTime1>(524, 0, 32),
    DdpaZiField::Real<&DdpaZi::m_pulseT1>(525, 0.01, 32),
    DdpaZiField::Real<&DdpaZi::m_pulseT2>(526, 0.01, 32),
    DdpaZiField::Real<&DdpaZi::m_cleaningTime2>(527, 0, 32),
    DdpaZiField::Real<&DdpaZi::m_pulseT3>(528, 0.01, 32),
    DdpaZiField::Real<&DdpaZi::m_pulseT4>(529, 0.01, 32),
    DdpaZiField::Selection<&DdpaZi::m_sensIndex>(321),
    DdpaZiField::Selection<&DdpaZi::m_scalesIndex>(377),
};
// Here 321 does get a fixed list, so this dialog needs no sensitivity selector. Reordering
// SensDecade2e1to10 would change what an already stored m_sensIndex refers to.
const ListFill<DdpaZi> kDdpaZiLists[] = {
    {377, g_scalesDuringRunNames, &DdpaZi::m_scalesIndex},
    {321, SensDecade2e1to10, &DdpaZi::m_sensIndex},
};
const Toggle<DdpaZi> kDdpaZiToggles[] = {
    {450, &DdpaZi::m_openCircuitCleaning1, 531},
    {452, &DdpaZi::m_openCircuitCleaning2, 532},
};
// Leaves .sensitivity at its default, because the list table already fills combo 321.
const TechniqueDescriptor<DdpaZi> kDdpaZi{.dialogTemplate = DdpaDialogTemplate(kIddDdpaZi),
    .fields = kDdpaZiFields,
    .lists = kDdpaZiLists,
    .toggles = kDdpaZiToggles};

// ---- CDdpaZo ----
using DdpaZo = DdpaZoMembers;
using DdpaZoField = plat::DialogField<DdpaZo>;
// This variant sets the length of a run by m_runTime (control 158) where CDdpaKiC counts cycles,
// and it has no check boxes. Limits are tighter: a potential of 3 fits the -10 to 10 range of
// CDdpaKiC but not -2 to 2 here, and a pulse time of 25 fits under 32 there but exceeds 20 here.
const DdpaZoField kDdpaZoFields[] = {
    DdpaZoField::Real<&DdpaZo::m_cleaningE1>(531, -2, 2),
    DdpaZoField::Real<&DdpaZo::m_pulseE1>(522, -2, 2),
    DdpaZoField::Real<&DdpaZo::m_pulseE2>(535, -2, 2),
    DdpaZoField::Real<&DdpaZo::m_cleaningE2>(532, -2, 2),
    DdpaZoField::Real<&DdpaZo::m_pulseE3>(523, -2, 2),
    DdpaZoField::Real<&DdpaZo::m_pulseE4>(536, -2, 2),
    DdpaZoField::Real<&DdpaZo::m_initE>(134, -2, 2),
    DdpaZoField::Real<&DdpaZo::m_quietTime>(139, 0, 100000),
    DdpaZoField::Real<&DdpaZo::m_runTime>(158, 1, 100000),
    DdpaZoField::Real<&DdpaZo::m_cleaningTime1>(524, 0, 20),
    DdpaZoField::Real<&DdpaZo::m_pulseT1>(525, 0.01, 20),
    DdpaZoField::Real<&DdpaZo::m_pulseT2>(526, 0.01, 20),
    DdpaZoField::Real<&DdpaZo::m_cleaningTime2>(527, 0, 20),
    DdpaZoField::Real<&DdpaZo::m_pulseT3>(528, 0.01, 20),
    DdpaZoField::Real<&DdpaZo::m_pulseT4>(529, 0.01, 20),
    DdpaZoField::Selection<&DdpaZo::m_sensIndex>(321),
    DdpaZoField::Selection<&DdpaZo::m_scalesIndex>(377),
};
// Both combos of this dialog are filled here; each row names the same member that the field table
// binds to that id.
const ListFill<DdpaZo> kDdpaZoLists[] = {
    {377, g_scalesDuringRunNames, &DdpaZo::m_scalesIndex},
    {321, SensDecade3to9, &DdpaZo::m_sensIndex},
};
// With no check boxes in the field table there is nothing to toggle, so .toggles is left out.
const TechniqueDescriptor<DdpaZo> kDdpaZo{.dialogTemplate = DdpaDialogTemplate(kIddDdpaZo),
    .fields = kDdpaZoFields,
    .lists = kDdpaZoLists};

// ---- CDdpaKi ----
using DdpaKi = DdpaKiMembers;
using DdpaKiField = plat::DialogField<DdpaKi>;
// Controls and limits equal those of CDdpaKiC; the two dialogs differ in their template and
// sensitivity range.
const DdpaKiField kDdpaKiFields[] = {
    DdpaKiField::Check<&DdpaKi::m_openCircuitCleaning1>(450),
    DdpaKiField::Check<&DdpaKi::m_openCircuitCleaning2>(452),
    DdpaKiField::Integer<&DdpaKi::m_cycles>(128, 10, 100000),
    DdpaKiField::Real<&DdpaKi::m_cleaningE1>(531, -10, 10),
    DdpaKiField::Real<&DdpaKi::m_pulseE1>(522, -10, 10),
    DdpaKiField::Real<&DdpaKi::m_pulseE2>(535, -10, 10),
    DdpaKiField::Real<&DdpaKi::m_cleaningE2>(532, -10, 10),
    DdpaKiField::Real<&DdpaKi::m_pulseE3>(523, -10, 10),
    DdpaKiField::Real<&DdpaKi::m_pulseE4>(536, -10, 10),
    DdpaKiField::Real<&DdpaKi::m_initE>(134, -10, 10),
    DdpaKiField::Real<&DdpaKi::m_quietTime>(139, 0, 100000),
    DdpaKiField::Real<&DdpaKi::m_cleaningTime1>(524, 0, 32),
    DdpaKiField::Real<&DdpaKi::m_pulseT1>(525, 0.01, 32),
    DdpaKiField::Real<&DdpaKi::m_pulseT2>(526, 0.01, 32),
    DdpaKiField::Real<&DdpaKi::m_cleaningTime2>(527, 0, 32),
    DdpaKiField::Real<&DdpaKi::m_pulseT3>(528, 0.01, 32),
    DdpaKiField::Real<&DdpaKi::m_pulseT4>(529, 0.01, 32),
    DdpaKiField::Selection<&DdpaKi::m_sensIndex>(321),
    DdpaKiField::Selection<&DdpaKi::m_scalesIndex>(377),
};
const ListFill<DdpaKi> kDdpaKiLists[] = {
    {377, g_scalesDuringRunNames, &DdpaKi::m_scalesIndex},
};
// The same pairs as in CDdpaKiC. They are repeated because the member pointers belong to
// DdpaKiMembers and cannot be taken from another record's table.
const Toggle<DdpaKi> kDdpaKiToggles[] = {
    {450, &DdpaKi::m_openCircuitCleaning1, 531},
    {452, &DdpaKi::m_openCircuitCleaning2, 532},
};
const SensitivityCombo<DdpaKi> kDdpaKiCombos[] = {
    {321, &DdpaKi::m_sensIndex},
};
// Uses kLadderRange where CDdpaKiC uses kDecadeRange, so equal values of m_sensIndex need not mean
// equal sensitivities in the two dialogs.
const SensitivitySelector<DdpaKi> kDdpaKiSensitivity{&DdpaKi::m_sensList, kLadderRange, kDdpaKiCombos};
const TechniqueDescriptor<DdpaKi> kDdpaKi{.dialogTemplate = DdpaDialogTemplate(kIddDdpaKi),
    .fields = kDdpaKiFields,
    .lists = kDdpaKiLists,
    .toggles = kDdpaKiToggles,
    .sensitivity = &kDdpaKiSensitivity};

// ---- CDdpaKu ----
using DdpaKu = DdpaKuMembers;
using DdpaKuField = plat::DialogField<DdpaKu>;
// Potentials are limited to -2 to 2 as in CDdpaZo, but times may reach 32. Control 450 is the
// external trigger here, while in CDdpaKiC the same id is the first open circuit check box, so its
// meaning depends on the dialog.
const DdpaKuField kDdpaKuFields[] = {
    DdpaKuField::Real<&DdpaKu::m_cleaningE1>(531, -2, 2),
    DdpaKuField::Real<&DdpaKu::m_pulseE1>(522, -2, 2),
    DdpaKuField::Real<&DdpaKu::m_pulseE2>(535, -2, 2),
    DdpaKuField::Real<&DdpaKu::m_cleaningE2>(532, -2, 2),
    DdpaKuField::Real<&DdpaKu::m_pulseE3>(523, -2, 2),
    DdpaKuField::Real<&DdpaKu::m_pulseE4>(536, -2, 2),
    DdpaKuField::Real<&DdpaKu::m_initE>(134, -2, 2),
    DdpaKuField::Real<&DdpaKu::m_quietTime>(139, 0, 100000),
    DdpaKuField::Real<&DdpaKu::m_runTime>(158, 1, 100000),
    DdpaKuField::Real<&DdpaKu::m_cleaningTime1>(524, 0, 32),
    DdpaKuField::Real<&DdpaKu::m_pulseT1>(525, 0.01, 32),
    DdpaKuField::Real<&DdpaKu::m_pulseT2>(526, 0.01, 32),
    DdpaKuField::Real<&DdpaKu::m_cleaningTime2>(527, 0, 32),
    DdpaKuField::Real<&DdpaKu::m_pulseT3>(528, 0.01, 32),
    DdpaKuField::Real<&DdpaKu::m_pulseT4>(529, 0.01, 32),
    DdpaKuField::Check<&DdpaKu::m_externalTrigger>(450),
    DdpaKuField::Selection<&DdpaKu::m_sensIndex>(321),
    DdpaKuField::Selection<&DdpaKu::m_scalesIndex>(377),
};
const ListFill<DdpaKu> kDdpaKuLists[] = {
    {377, g_scalesDuringRunNames, &DdpaKu::m_scalesIndex},
    {321, SensLadder3to5e11, &DdpaKu::m_sensIndex},
};
// No toggle table: the one check box, 450, is the trigger and has no potential control depending
// on it.
const TechniqueDescriptor<DdpaKu> kDdpaKu{.dialogTemplate = DdpaDialogTemplate(kIddDdpaKu),
    .fields = kDdpaKuFields,
    .lists = kDdpaKuLists};

// ---- CDdpaZa ----
using DdpaZa = DdpaZaMembers;
using DdpaZaField = plat::DialogField<DdpaZa>;
// Potentials go up to 3.275 either way: 3 is accepted by these limits but not by the -2 to 2 of
// CDdpaKu. The controls are otherwise the same as in CDdpaKu, though the trigger check box comes
// first instead of after the times.
const DdpaZaField kDdpaZaFields[] = {
    DdpaZaField::Check<&DdpaZa::m_externalTrigger>(450),
    DdpaZaField::Real<&DdpaZa::m_cleaningE1>(531, -3.275, 3.275),
    DdpaZaField::Real<&DdpaZa::m_pulseE1>(522, -3.275, 3.275),
    DdpaZaField::Real<&DdpaZa::m_pulseE2>(535, -3.275, 3.275),
    DdpaZaField::Real<&DdpaZa::m_cleaningE2>(532, -3.275, 3.275),
    DdpaZaField::Real<&DdpaZa::m_pulseE3>(523, -3.275, 3.275),
    DdpaZaField::Real<&DdpaZa::m_pulseE4>(536, -3.275, 3.275),
    DdpaZaField::Real<&DdpaZa::m_initE>(134, -3.275, 3.275),
    DdpaZaField::Real<&DdpaZa::m_quietTime>(139, 0, 100000),
    DdpaZaField::Real<&DdpaZa::m_runTime>(158, 1, 100000),
    DdpaZaField::Real<&DdpaZa::m_cleaningTime1>(524, 0, 32),
    DdpaZaField::Real<&DdpaZa::m_pulseT1>(525, 0.01, 32),
    DdpaZaField::Real<&DdpaZa::m_pulseT2>(526, 0.01, 32),
    DdpaZaField::Real<&DdpaZa::m_cleaningTime2>(527, 0, 32),
    DdpaZaField::Real<&DdpaZa::m_pulseT3>(528, 0.01, 32),
    DdpaZaField::Real<&DdpaZa::m_pulseT4>(529, 0.01, 32),
    DdpaZaField::Selection<&DdpaZa::m_sensIndex>(321),
    DdpaZaField::Selection<&DdpaZa::m_scalesIndex>(377),
};
// Shares SensDecade3to12 with CDdpaZaB, so a change to that list affects both dialogs.
const ListFill<DdpaZa> kDdpaZaLists[] = {
    {377, g_scalesDuringRunNames, &DdpaZa::m_scalesIndex},
    {321, SensDecade3to12, &DdpaZa::m_sensIndex},
};
const TechniqueDescriptor<DdpaZa> kDdpaZa{.dialogTemplate = DdpaDialogTemplate(kIddDdpaZa),
    .fields = kDdpaZaFields,
    .lists = kDdpaZaLists};

// ---- CDdpaZaB ----
using DdpaZaB = DdpaZaBMembers;
using DdpaZaBField = plat::DialogField<DdpaZaB>;
// Follows the cycle-based layout of CDdpaKiC, with -10 to 10 limits and m_cycles, not the
// m_runTime layout of CDdpaZa. Since 450 and 452 are taken by the open circuit check boxes, the
// external trigger is bound to 451; copying the 450 row from CDdpaZa would tie two members to one
// control.
const DdpaZaBField kDdpaZaBFields[] = {
    DdpaZaBField::Check<&DdpaZaB::m_openCircuitCleaning1>(450),
    DdpaZaBField::Check<&DdpaZaB::m_openCircuitCleaning2>(452),
    DdpaZaBField::Integer<&DdpaZaB::m_cycles>(128, 10, 100000),
    DdpaZaBField::Real<&DdpaZaB::m_cleaningE1>(531, -10, 10),
    DdpaZaBField::Real<&DdpaZaB::m_pulseE1>(522, -10, 10),
    DdpaZaBField::Real<&DdpaZaB::m_pulseE2>(535, -10, 10),
    DdpaZaBField::Real<&DdpaZaB::m_cleaningE2>(532, -10, 10),
    DdpaZaBField::Real<&DdpaZaB::m_pulseE3>(523, -10, 10),
    DdpaZaBField::Real<&DdpaZaB::m_pulseE4>(536, -10, 10),
    DdpaZaBField::Real<&DdpaZaB::m_initE>(134, -10, 10),
    DdpaZaBField::Real<&DdpaZaB::m_quietTime>(139, 0, 100000),
    DdpaZaBField::Real<&DdpaZaB::m_cleaningTime1>(524, 0, 32),
    DdpaZaBField::Real<&DdpaZaB::m_pulseT1>(525, 0.01, 32),
    DdpaZaBField::Real<&DdpaZaB::m_pulseT2>(526, 0.01, 32),
    DdpaZaBField::Real<&DdpaZaB::m_cleaningTime2>(527, 0, 32),
    DdpaZaBField::Real<&DdpaZaB::m_pulseT3>(528, 0.01, 32),
    DdpaZaBField::Real<&DdpaZaB::m_pulseT4>(529, 0.01, 32),
    DdpaZaBField::Selection<&DdpaZaB::m_sensIndex>(321),
    DdpaZaBField::Selection<&DdpaZaB::m_scalesIndex>(377),
    DdpaZaBField::Check<&DdpaZaB::m_externalTrigger>(451),
};
const ListFill<DdpaZaB> kDdpaZaBLists[] = {
    {377, g_scalesDuringRunNames, &DdpaZaB::m_scalesIndex},
    {321, SensDecade3to12, &DdpaZaB::m_sensIndex},
};
const TechniqueDescriptor<DdpaZaB> kDdpaZaB{.dialogTemplate = DdpaDialogTemplate(kIddDdpaZaB),
    .fields = kDdpaZaBFields,
    .lists = kDdpaZaBLists};

}  // namespace

// TechniqueDialog without arguments names the base this class derives from, already instantiated
// on its record. Descriptors for different records are unrelated types, so the descriptor passed
// must be built on the same record as the dialog.
CDdpaKiC::CDdpaKiC() : TechniqueDialog(kDdpaKiC) {}
CDdpaZi::CDdpaZi() : TechniqueDialog(kDdpaZi) {}
CDdpaZo::CDdpaZo() : TechniqueDialog(kDdpaZo) {}
CDdpaKi::CDdpaKi() : TechniqueDialog(kDdpaKi) {}
CDdpaKu::CDdpaKu() : TechniqueDialog(kDdpaKu) {}
CDdpaZa::CDdpaZa() : TechniqueDialog(kDdpaZa) {}
// Takes its own descriptor, not the one of CDdpaZa: despite the similar names, the two differ in
// limits, controls and record type.
CDdpaZaB::CDdpaZaB() : TechniqueDialog(kDdpaZaB) {}
