/*
 * Describes eleven dialogs as constant tables and leaves their behaviour to TechniqueDialog. On
 * opening, the engine loads the fields, fills and selects the combos, applies the toggles and then
 * opens the blocks; every exchange walks the fields in table order. A control id has meaning only
 * within one template, so the same number can be bound to different members from class to class.
 * Descriptors and dialogs refer to the tables instead of copying them, so the tables have to live
 * as long as the dialogs that use them.
 */
#include "techdlg/TpaDialogs.h"

#include "res/TpaDialogTemplates.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/StepElectrodeRows.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CTpaKiC ----
using TpaKiC = TpaKiCMembers;
using TpaKiCField = plat::DialogField<TpaKiC>;
// Limits differ between the three steps: 0.005 is accepted for m_duration1 in 524 but refused for
// m_duration3 in 526, whose minimum is 0.01. A refused number still lands in its member, because
// DoDataExchange asks for out-of-range values to be stored, so the members are to be relied on
// only after OK. Each field is handed to the exchange whether or not its control is enabled.
const TpaKiCField kTpaKiCFields[] = {
    TpaKiCField::Check<&TpaKiC::m_openCircuit>(450),
    TpaKiCField::Integer<&TpaKiC::m_cycles>(128, 10, 100000),
    TpaKiCField::Real<&TpaKiC::m_potential1>(531, -10, 10),
    TpaKiCField::Real<&TpaKiC::m_potential2>(522, -10, 10),
    TpaKiCField::Real<&TpaKiC::m_potential3>(535, -10, 10),
    TpaKiCField::Real<&TpaKiC::m_finalE>(135, -10, 10),
    TpaKiCField::Real<&TpaKiC::m_initE>(134, -10, 10),
    TpaKiCField::Real<&TpaKiC::m_incrE>(153, 0, 0.02),
    TpaKiCField::Real<&TpaKiC::m_quietTime>(139, 0, 100000),
    TpaKiCField::Real<&TpaKiC::m_duration1>(524, 0, 32),
    TpaKiCField::Real<&TpaKiC::m_duration2>(525, 0, 32),
    TpaKiCField::Real<&TpaKiC::m_duration3>(526, 0.01, 32),
    TpaKiCField::Selection<&TpaKiC::m_sensIndex>(321),
    TpaKiCField::Selection<&TpaKiC::m_scalesIndex>(377),
};
// Only 377 has fixed entries here; 321 is filled through the selector below. A combo belongs in
// one of the two tables, not in both: Fill appends without clearing, so a second filling would be
// added after the first.
const ListFill<TpaKiC> kTpaKiCLists[] = {
    {377, g_scalesDuringRunNames, &TpaKiC::m_scalesIndex},
};
// No WhileSet is given, so the default Disable applies: the edit 531 of m_potential1 is disabled
// while m_openCircuit is set. A click on 450 flips the member at once, say from 0 to 1, and calls
// Enable(531, false); the next click brings back 0 and Enable(531, true).
const Toggle<TpaKiC> kTpaKiCToggles[] = {
    {450, &TpaKiC::m_openCircuit, 531},
};
// The role stays at Main. m_sensIndex is a position in whichever list the selector picks, so the
// same index can stand for another entry under another m_sensList.
const SensitivityCombo<TpaKiC> kTpaKiCCombos[] = {
    {321, &TpaKiC::m_sensIndex},
};
// m_sensList is read once, while the dialog opens. The opener has to set it before DoModal, as a
// later change would not refill 321.
const SensitivitySelector<TpaKiC> kTpaKiCSensitivity{&TpaKiC::m_sensList, kDecadeRange, kTpaKiCCombos};
// Parts that are not named, such as blocks and electrodeMode, stay empty or null, and the engine
// passes over them.
const TechniqueDescriptor<TpaKiC> kTpaKiC{.dialogTemplate = TpaDialogTemplate(kIddTpaKiC),
    .fields = kTpaKiCFields,
    .lists = kTpaKiCLists,
    .toggles = kTpaKiCToggles,
    .sensitivity = &kTpaKiCSensitivity};

// ---- CTpaZi ----
using TpaZi = TpaZiMembers;
using TpaZiField = plat::DialogField<TpaZi>;
// Controls and ranges equal those of kTpaKiCFields. The two classes part only in where the entries
// of 321 come from, so a changed limit usually has to be considered in both tables.
const TpaZiField kTpaZiFields[] = {
    TpaZiField::Check<&TpaZi::m_openCircuit>(450),
    TpaZiField::Integer<&TpaZi::m_cycles>(128, 10, 100000),
    TpaZiField::Real<&TpaZi::m_potential1>(531, -10, 10),
    TpaZiField::Real<&TpaZi::m_potential2>(522, -10, 10),
    TpaZiField::Real<&TpaZi::m_potential3>(535, -10, 10),
    TpaZiField::Real<&TpaZi::m_finalE>(135, -10, 10),
    TpaZiField::Real<&TpaZi::m_initE>(134, -10, 10),
    TpaZiField::Real<&TpaZi::m_incrE>(153, 0, 0.02),
    TpaZiField::Real<&TpaZi::m_quietTime>(139, 0, 100000),
    TpaZiField::Real<&TpaZi::m_duration1>(524, 0, 32),
    TpaZiField::Real<&TpaZi::m_duration2>(525, 0, 32),
    TpaZiField::Real<&TpaZi::m_duration3>(526, 0.01, 32),
    TpaZiField::Selection<&TpaZi::m_sensIndex>(321),
    TpaZiField::Selection<&TpaZi::m_scalesIndex>(377),
};
// Both combos have fixed entries, so this class needs no selector. The engine fills all lists
// before it selects in any of them, and an index outside its list leaves that combo without a
// selection.
const ListFill<TpaZi> kTpaZiLists[] = {
    {377, g_scalesDuringRunNames, &TpaZi::m_scalesIndex},
    {321, SensDecade2e1to10, &TpaZi::m_sensIndex},
};
// Without this row a click on 450 would not change m_openCircuit until the next exchange, and 531
// would stay as it was.
const Toggle<TpaZi> kTpaZiToggles[] = {
    {450, &TpaZi::m_openCircuit, 531},
};
const TechniqueDescriptor<TpaZi> kTpaZi{.dialogTemplate = TpaDialogTemplate(kIddTpaZi),
    .fields = kTpaZiFields,
    .lists = kTpaZiLists,
    .toggles = kTpaZiToggles};

// ---- CTpaKi ----
using TpaKi = TpaKiMembers;
using TpaKiField = plat::DialogField<TpaKi>;
const TpaKiField kTpaKiFields[] = {
    TpaKiField::Check<&TpaKi::m_openCircuit>(450),
    TpaKiField::Integer<&TpaKi::m_cycles>(128, 10, 100000),
    TpaKiField::Real<&TpaKi::m_potential1>(531, -10, 10),
    TpaKiField::Real<&TpaKi::m_potential2>(522, -10, 10),
    TpaKiField::Real<&TpaKi::m_potential3>(535, -10, 10),
    TpaKiField::Real<&TpaKi::m_finalE>(135, -10, 10),
    TpaKiField::Real<&TpaKi::m_initE>(134, -10, 10),
    TpaKiField::Real<&TpaKi::m_incrE>(153, 0, 0.02),
    TpaKiField::Real<&TpaKi::m_quietTime>(139, 0, 100000),
    TpaKiField::Real<&TpaKi::m_duration1>(524, 0, 32),
    TpaKiField::Real<&TpaKi::m_duration2>(525, 0, 32),
    TpaKiField::Real<&TpaKi::m_duration3>(526, 0.01, 32),
    TpaKiField::Selection<&TpaKi::m_sensIndex>(321),
    TpaKiField::Selection<&TpaKi::m_scalesIndex>(377),
};
const ListFill<TpaKi> kTpaKiLists[] = {
    {377, g_scalesDuringRunNames, &TpaKi::m_scalesIndex},
};
// Opening applies this rule too, so a dialog opened with m_openCircuit at 1 starts with 531
// disabled.
const Toggle<TpaKi> kTpaKiToggles[] = {
    {450, &TpaKi::m_openCircuit, 531},
};
const SensitivityCombo<TpaKi> kTpaKiCombos[] = {
    {321, &TpaKi::m_sensIndex},
};
// The selector's value is looked up in kLadderRange here and in kDecadeRange for CTpaKiC. An
// m_sensIndex taken from one class need not name the same entry in the other, although their field
// tables are alike.
const SensitivitySelector<TpaKi> kTpaKiSensitivity{&TpaKi::m_sensList, kLadderRange, kTpaKiCombos};
const TechniqueDescriptor<TpaKi> kTpaKi{.dialogTemplate = TpaDialogTemplate(kIddTpaKi),
    .fields = kTpaKiFields,
    .lists = kTpaKiLists,
    .toggles = kTpaKiToggles,
    .sensitivity = &kTpaKiSensitivity};

// ---- CTpaZaB ----
using TpaZaB = TpaZaBMembers;
using TpaZaBField = plat::DialogField<TpaZaB>;
// These are the fourteen fields of CTpaZi with m_externalTrigger added at the end, so box 451 is
// exchanged last.
const TpaZaBField kTpaZaBFields[] = {
    TpaZaBField::Check<&TpaZaB::m_openCircuit>(450),
    TpaZaBField::Integer<&TpaZaB::m_cycles>(128, 10, 100000),
    TpaZaBField::Real<&TpaZaB::m_potential1>(531, -10, 10),
    TpaZaBField::Real<&TpaZaB::m_potential2>(522, -10, 10),
    TpaZaBField::Real<&TpaZaB::m_potential3>(535, -10, 10),
    TpaZaBField::Real<&TpaZaB::m_finalE>(135, -10, 10),
    TpaZaBField::Real<&TpaZaB::m_initE>(134, -10, 10),
    TpaZaBField::Real<&TpaZaB::m_incrE>(153, 0, 0.02),
    TpaZaBField::Real<&TpaZaB::m_quietTime>(139, 0, 100000),
    TpaZaBField::Real<&TpaZaB::m_duration1>(524, 0, 32),
    TpaZaBField::Real<&TpaZaB::m_duration2>(525, 0, 32),
    TpaZaBField::Real<&TpaZaB::m_duration3>(526, 0.01, 32),
    TpaZaBField::Selection<&TpaZaB::m_sensIndex>(321),
    TpaZaBField::Selection<&TpaZaB::m_scalesIndex>(377),
    TpaZaBField::Check<&TpaZaB::m_externalTrigger>(451),
};
// The entries of 321 come from another list than in CTpaZi, so an m_sensIndex should not be
// carried from one class to the other unchanged.
const ListFill<TpaZaB> kTpaZaBLists[] = {
    {377, g_scalesDuringRunNames, &TpaZaB::m_scalesIndex},
    {321, SensDecade3to12, &TpaZaB::m_sensIndex},
};
// No toggles are given: OnClick does not act on 450, so m_openCircuit changes only when the fields
// are exchanged, and 531 keeps its state whatever the box shows.
const TechniqueDescriptor<TpaZaB> kTpaZaB{.dialogTemplate = TpaDialogTemplate(kIddTpaZaB),
    .fields = kTpaZaBFields,
    .lists = kTpaZaBLists};

// ---- CTpaYoB ----
using TpaYoB = TpaYoBMembers;
using TpaYoBField = plat::DialogField<TpaYoB>;
// Extends the fields of CTpaZaB with four for m_e2On, m_e2Pulse, m_e2 and m_sens2Index. m_e2 in
// 1416 is exchanged with its range even while the toggle below has the edit disabled.
const TpaYoBField kTpaYoBFields[] = {
    TpaYoBField::Check<&TpaYoB::m_openCircuit>(450),
    TpaYoBField::Integer<&TpaYoB::m_cycles>(128, 10, 100000),
    TpaYoBField::Real<&TpaYoB::m_potential1>(531, -10, 10),
    TpaYoBField::Real<&TpaYoB::m_potential2>(522, -10, 10),
    TpaYoBField::Real<&TpaYoB::m_potential3>(535, -10, 10),
    TpaYoBField::Real<&TpaYoB::m_finalE>(135, -10, 10),
    TpaYoBField::Real<&TpaYoB::m_initE>(134, -10, 10),
    TpaYoBField::Real<&TpaYoB::m_incrE>(153, 0, 0.02),
    TpaYoBField::Real<&TpaYoB::m_quietTime>(139, 0, 100000),
    TpaYoBField::Real<&TpaYoB::m_duration1>(524, 0, 32),
    TpaYoBField::Real<&TpaYoB::m_duration2>(525, 0, 32),
    TpaYoBField::Real<&TpaYoB::m_duration3>(526, 0.01, 32),
    TpaYoBField::Selection<&TpaYoB::m_sensIndex>(321),
    TpaYoBField::Selection<&TpaYoB::m_scalesIndex>(377),
    TpaYoBField::Check<&TpaYoB::m_externalTrigger>(451),
    TpaYoBField::Check<&TpaYoB::m_e2On>(521),
    TpaYoBField::Check<&TpaYoB::m_e2Pulse>(538),
    TpaYoBField::Real<&TpaYoB::m_e2>(1416, -10, 10),
    TpaYoBField::Selection<&TpaYoB::m_sens2Index>(510),
};
const ListFill<TpaYoB> kTpaYoBLists[] = {
    {377, g_scalesDuringRunNames, &TpaYoB::m_scalesIndex},
};
// Only m_e2Pulse governs 1416; m_e2On in 521 has no part in it, and m_openCircuit in 450 does not
// touch 531 in this class. Opened with m_e2Pulse at 1, the dialog calls Enable(1416, false); a
// click on 538 makes the member 0 and enables the edit again.
const Toggle<TpaYoB> kTpaYoBToggles[] = {
    {538, &TpaYoB::m_e2Pulse, 1416},
};
// Both combos are filled from the same selector value, and the role is what lets ConventionList
// tell 510 from 321. Each has its own index member, so selecting in one leaves the other alone.
const SensitivityCombo<TpaYoB> kTpaYoBCombos[] = {
    {321, &TpaYoB::m_sensIndex},
    {510, &TpaYoB::m_sens2Index, SensitivityComboRole::Second},
};
// One m_sensList serves 321 and 510 together, so an opener cannot choose their lists separately.
const SensitivitySelector<TpaYoB> kTpaYoBSensitivity{&TpaYoB::m_sensList, kDecadeRange, kTpaYoBCombos};
const TechniqueDescriptor<TpaYoB> kTpaYoB{.dialogTemplate = TpaDialogTemplate(kIddTpaYoB),
    .fields = kTpaYoBFields,
    .lists = kTpaYoBLists,
    .toggles = kTpaYoBToggles,
    .sensitivity = &kTpaYoBSensitivity};

// ---- CTpaZo ----
using TpaZo = TpaZoMembers;
using TpaZoField = plat::DialogField<TpaZo>;
// This class has no m_cycles; it has m_runTime in 158 instead, from 10 to 100000. Its limits are
// narrower than in the classes above: a potential of 5 is refused here but fits their -10 to 10,
// and a step of 25 is refused because durations end at 20, not 32. Values copied from one of those
// classes can therefore fail on OK.
const TpaZoField kTpaZoFields[] = {
    TpaZoField::Real<&TpaZo::m_potential1>(531, -2, 2),
    TpaZoField::Real<&TpaZo::m_potential2>(522, -2, 2),
    TpaZoField::Real<&TpaZo::m_potential3>(535, -2, 2),
    TpaZoField::Real<&TpaZo::m_finalE>(135, -2, 2),
    TpaZoField::Real<&TpaZo::m_initE>(134, -2, 2),
    TpaZoField::Real<&TpaZo::m_incrE>(153, 0, 0.02),
    TpaZoField::Real<&TpaZo::m_quietTime>(139, 0, 100000),
    TpaZoField::Real<&TpaZo::m_runTime>(158, 10, 100000),
    TpaZoField::Real<&TpaZo::m_duration1>(524, 0, 20),
    TpaZoField::Real<&TpaZo::m_duration2>(525, 0, 20),
    TpaZoField::Real<&TpaZo::m_duration3>(526, 0.01, 20),
    TpaZoField::Selection<&TpaZo::m_sensIndex>(321),
    TpaZoField::Selection<&TpaZo::m_scalesIndex>(377),
};
// The highest usable m_sensIndex depends on the length of SensDecade3to9. A larger index taken
// from a class with a longer list leaves 321 without a selection.
const ListFill<TpaZo> kTpaZoLists[] = {
    {377, g_scalesDuringRunNames, &TpaZo::m_scalesIndex},
    {321, SensDecade3to9, &TpaZo::m_sensIndex},
};
// With no toggles, selector or blocks, a click changes no member through OnClick; the fields are
// the only way from the controls to the members.
const TechniqueDescriptor<TpaZo> kTpaZo{.dialogTemplate = TpaDialogTemplate(kIddTpaZo),
    .fields = kTpaZoFields,
    .lists = kTpaZoLists};

// ---- CTpaKu ----
using TpaKu = TpaKuMembers;
using TpaKuField = plat::DialogField<TpaKu>;
// Id 450 is bound to m_externalTrigger in this class, not to m_openCircuit, so a toggle copied
// from CTpaKi would tie the edit 531 to the trigger box. Durations may reach 32, so 25 fits in 524
// here but not in CTpaZo, while the potentials share its limits of -2 to 2.
const TpaKuField kTpaKuFields[] = {
    TpaKuField::Check<&TpaKu::m_externalTrigger>(450),
    TpaKuField::Real<&TpaKu::m_potential1>(531, -2, 2),
    TpaKuField::Real<&TpaKu::m_potential2>(522, -2, 2),
    TpaKuField::Real<&TpaKu::m_potential3>(535, -2, 2),
    TpaKuField::Real<&TpaKu::m_finalE>(135, -2, 2),
    TpaKuField::Real<&TpaKu::m_initE>(134, -2, 2),
    TpaKuField::Real<&TpaKu::m_incrE>(153, 0, 0.02),
    TpaKuField::Real<&TpaKu::m_quietTime>(139, 0, 100000),
    TpaKuField::Real<&TpaKu::m_runTime>(158, 10, 100000),
    TpaKuField::Real<&TpaKu::m_duration1>(524, 0, 32),
    TpaKuField::Real<&TpaKu::m_duration2>(525, 0, 32),
    TpaKuField::Real<&TpaKu::m_duration3>(526, 0.01, 32),
    TpaKuField::Selection<&TpaKu::m_sensIndex>(321),
    TpaKuField::Selection<&TpaKu::m_scalesIndex>(377),
};
// The entries have to keep their order. m_sensIndex is a position, so an entry inserted at the
// front of SensLadder3to5e11 would shift every index that an opener already holds.
const ListFill<TpaKu> kTpaKuLists[] = {
    {377, g_scalesDuringRunNames, &TpaKu::m_scalesIndex},
    {321, SensLadder3to5e11, &TpaKu::m_sensIndex},
};
const TechniqueDescriptor<TpaKu> kTpaKu{.dialogTemplate = TpaDialogTemplate(kIddTpaKu),
    .fields = kTpaKuFields,
    .lists = kTpaKuLists};

// ---- CTpaZa ----
using TpaZa = TpaZaMembers;
using TpaZaField = plat::DialogField<TpaZa>;
// The potential limit of 3.275 is not the 3.276 used by CTpaZe, CTpaZeA and CTpaZu: 3.2755 is
// refused here and accepted by their m_potential1. Id 450 is the trigger, as in CTpaKu.
const TpaZaField kTpaZaFields[] = {
    TpaZaField::Check<&TpaZa::m_externalTrigger>(450),
    TpaZaField::Real<&TpaZa::m_potential1>(531, -3.275, 3.275),
    TpaZaField::Real<&TpaZa::m_potential2>(522, -3.275, 3.275),
    TpaZaField::Real<&TpaZa::m_potential3>(535, -3.275, 3.275),
    TpaZaField::Real<&TpaZa::m_finalE>(135, -3.275, 3.275),
    TpaZaField::Real<&TpaZa::m_initE>(134, -3.275, 3.275),
    TpaZaField::Real<&TpaZa::m_incrE>(153, 0, 0.02),
    TpaZaField::Real<&TpaZa::m_quietTime>(139, 0, 100000),
    TpaZaField::Real<&TpaZa::m_runTime>(158, 10, 100000),
    TpaZaField::Real<&TpaZa::m_duration1>(524, 0, 32),
    TpaZaField::Real<&TpaZa::m_duration2>(525, 0, 32),
    TpaZaField::Real<&TpaZa::m_duration3>(526, 0.01, 32),
    TpaZaField::Selection<&TpaZa::m_sensIndex>(321),
    TpaZaField::Selection<&TpaZa::m_scalesIndex>(377),
};
// 321 takes the same entries as in CTpaZaB, so an m_sensIndex means the same in both classes.
const ListFill<TpaZa> kTpaZaLists[] = {
    {377, g_scalesDuringRunNames, &TpaZa::m_scalesIndex},
    {321, SensDecade3to12, &TpaZa::m_sensIndex},
};
const TechniqueDescriptor<TpaZa> kTpaZa{.dialogTemplate = TpaDialogTemplate(kIddTpaZa),
    .fields = kTpaZaFields,
    .lists = kTpaZaLists};

// ---- CTpaZe ----
using TpaZe = TpaZeMembers;
using TpaZeField = plat::DialogField<TpaZe>;
// Seven electrodes share array members, with one row for each element. The ids follow no formula
// and have to be listed singly: elements 3 to 6 of m_electrodeOn are 530, 527, 528 and 542, and
// elements 4 and 5 of m_electrodeSensIndex are 515 and 514. As 522 and 535 belong to m_electrodeE
// here, m_potential2 and m_potential3 move to 537 and 539. The electrode values stop at 2 either
// way, while the step potentials reach 3.276.
const TpaZeField kTpaZeFields[] = {
    TpaZeField::Check<&TpaZe::m_electrodeOn, 0>(521),
    TpaZeField::Check<&TpaZe::m_electrodeOn, 1>(540),
    TpaZeField::Check<&TpaZe::m_electrodeOn, 2>(541),
    TpaZeField::Check<&TpaZe::m_electrodeOn, 3>(530),
    TpaZeField::Check<&TpaZe::m_electrodeOn, 4>(527),
    TpaZeField::Check<&TpaZe::m_electrodeOn, 5>(528),
    TpaZeField::Check<&TpaZe::m_electrodeOn, 6>(542),
    TpaZeField::Check<&TpaZe::m_electrodeStep, 0>(1199),
    TpaZeField::Check<&TpaZe::m_electrodeStep, 1>(1200),
    TpaZeField::Check<&TpaZe::m_electrodeStep, 2>(1201),
    TpaZeField::Check<&TpaZe::m_electrodeStep, 3>(1202),
    TpaZeField::Check<&TpaZe::m_electrodeStep, 4>(1203),
    TpaZeField::Check<&TpaZe::m_electrodeStep, 5>(1204),
    TpaZeField::Check<&TpaZe::m_electrodeStep, 6>(1205),
    TpaZeField::Selection<&TpaZe::m_sensIndex>(321),
    TpaZeField::Selection<&TpaZe::m_electrodeSensIndex, 0>(510),
    TpaZeField::Selection<&TpaZe::m_electrodeSensIndex, 1>(511),
    TpaZeField::Selection<&TpaZe::m_electrodeSensIndex, 2>(512),
    TpaZeField::Selection<&TpaZe::m_electrodeSensIndex, 3>(513),
    TpaZeField::Selection<&TpaZe::m_electrodeSensIndex, 4>(515),
    TpaZeField::Selection<&TpaZe::m_electrodeSensIndex, 5>(514),
    TpaZeField::Selection<&TpaZe::m_electrodeSensIndex, 6>(516),
    TpaZeField::Real<&TpaZe::m_electrodeE, 0>(522, -2, 2),
    TpaZeField::Real<&TpaZe::m_electrodeE, 1>(535, -2, 2),
    TpaZeField::Real<&TpaZe::m_electrodeE, 2>(532, -2, 2),
    TpaZeField::Real<&TpaZe::m_electrodeE, 3>(523, -2, 2),
    TpaZeField::Real<&TpaZe::m_electrodeE, 4>(536, -2, 2),
    TpaZeField::Real<&TpaZe::m_electrodeE, 5>(533, -2, 2),
    TpaZeField::Real<&TpaZe::m_electrodeE, 6>(529, -2, 2),
    TpaZeField::Integer<&TpaZe::m_cycles>(128, 10, 100000),
    TpaZeField::Real<&TpaZe::m_potential1>(531, -3.276, 3.276),
    TpaZeField::Real<&TpaZe::m_potential2>(537, -3.276, 3.276),
    TpaZeField::Real<&TpaZe::m_potential3>(539, -3.276, 3.276),
    TpaZeField::Real<&TpaZe::m_finalE>(135, -3.276, 3.276),
    TpaZeField::Real<&TpaZe::m_initE>(134, -3.276, 3.276),
    TpaZeField::Real<&TpaZe::m_incrE>(153, 0, 0.02),
    TpaZeField::Real<&TpaZe::m_quietTime>(139, 0, 100000),
    TpaZeField::Real<&TpaZe::m_duration1>(524, 0, 32),
    TpaZeField::Real<&TpaZe::m_duration2>(525, 0, 32),
    TpaZeField::Real<&TpaZe::m_duration3>(526, 0.01, 32),
    TpaZeField::Selection<&TpaZe::m_scalesIndex>(377),
    TpaZeField::Check<&TpaZe::m_e1On>(1012),
    TpaZeField::Check<&TpaZe::m_allOn>(538),
    TpaZeField::Check<&TpaZe::m_allStep>(1206),
    TpaZeField::Selection<&TpaZe::m_allSensIndex>(517),
    TpaZeField::Real<&TpaZe::m_allE>(534, -2, 2),
};
// The electrode combos 510 to 517 stand in no list or selector of this class, so the engine's own
// opening steps fill only 377 and 321.
const ListFill<TpaZe> kTpaZeLists[] = {
    {377, g_scalesDuringRunNames, &TpaZe::m_scalesIndex},
    {321, SensDecade3to9, &TpaZe::m_sensIndex},
};
// 534 and 538 are the controls of m_allE and m_allOn in the field table, so a changed id has to be
// changed in both places. This class passes LoadOnly where CTpaZeA passes SaveFirst.
const ElectrodeGroupRow<TpaZe> kTpaZeGroupRow = StepGroupRow<TpaZe>(534, 538, GroupHandlerForm::LoadOnly);
// The group row is passed by address, so it is defined first and has to live as long as the block.
const ElectrodeBlock<TpaZe> kTpaZeElectrodes{kStepRows<TpaZe>, &kTpaZeGroupRow};
// Presents the electrode data as a TechniqueBlock, the form in which the engine can call Open and
// Command on it.
const SharedBlock<TpaZe, ElectrodeBlock> kTpaZeElectrodeBlock{kTpaZeElectrodes};
// The order matters once there is more than one block: Open runs through them in turn, and for a
// command the first block that returns true ends the search.
const TechniqueBlock<TpaZe>* const kTpaZeBlocks[] = {&kTpaZeElectrodeBlock};
// With no toggles, exclusions, radio clicks or sub-dialogs, OnClick declines every click, so each
// action that reaches OnCommand is offered to the electrode block. The block opens last, after 377
// and 321 have been filled and selected.
const TechniqueDescriptor<TpaZe> kTpaZe{.dialogTemplate = TpaDialogTemplate(kIddTpaZe),
    .fields = kTpaZeFields,
    .lists = kTpaZeLists,
    .blocks = kTpaZeBlocks};

// ---- CTpaZeA ----
using TpaZeA = TpaZeAMembers;
using TpaZeAField = plat::DialogField<TpaZeA>;
// The electrode ids equal those in kTpaZeFields, but m_electrodeE and m_allE accept -10 to 10: 5
// passes here and is refused in CTpaZe. The step potentials keep the 3.276 limit. 201 is the first
// button of the m_scanMode group, and as there is no RadioClick row for it, OnClick does not write
// that member.
const TpaZeAField kTpaZeAFields[] = {
    TpaZeAField::Check<&TpaZeA::m_electrodeOn, 0>(521),
    TpaZeAField::Check<&TpaZeA::m_electrodeOn, 1>(540),
    TpaZeAField::Check<&TpaZeA::m_electrodeOn, 2>(541),
    TpaZeAField::Check<&TpaZeA::m_electrodeOn, 3>(530),
    TpaZeAField::Check<&TpaZeA::m_electrodeOn, 4>(527),
    TpaZeAField::Check<&TpaZeA::m_electrodeOn, 5>(528),
    TpaZeAField::Check<&TpaZeA::m_electrodeOn, 6>(542),
    TpaZeAField::Check<&TpaZeA::m_electrodeStep, 0>(1199),
    TpaZeAField::Check<&TpaZeA::m_electrodeStep, 1>(1200),
    TpaZeAField::Check<&TpaZeA::m_electrodeStep, 2>(1201),
    TpaZeAField::Check<&TpaZeA::m_electrodeStep, 3>(1202),
    TpaZeAField::Check<&TpaZeA::m_electrodeStep, 4>(1203),
    TpaZeAField::Check<&TpaZeA::m_electrodeStep, 5>(1204),
    TpaZeAField::Check<&TpaZeA::m_electrodeStep, 6>(1205),
    TpaZeAField::Selection<&TpaZeA::m_sensIndex>(321),
    TpaZeAField::Selection<&TpaZeA::m_electrodeSensIndex, 0>(510),
    TpaZeAField::Selection<&TpaZeA::m_electrodeSensIndex, 1>(511),
    TpaZeAField::Selection<&TpaZeA::m_electrodeSensIndex, 2>(512),
    TpaZeAField::Selection<&TpaZeA::m_electrodeSensIndex, 3>(513),
    TpaZeAField::Selection<&TpaZeA::m_electrodeSensIndex, 4>(515),
    TpaZeAField::Selection<&TpaZeA::m_electrodeSensIndex, 5>(514),
    TpaZeAField::Selection<&TpaZeA::m_electrodeSensIndex, 6>(516),
    TpaZeAField::Real<&TpaZeA::m_electrodeE, 0>(522, -10, 10),
    TpaZeAField::Real<&TpaZeA::m_electrodeE, 1>(535, -10, 10),
    TpaZeAField::Real<&TpaZeA::m_electrodeE, 2>(532, -10, 10),
    TpaZeAField::Real<&TpaZeA::m_electrodeE, 3>(523, -10, 10),
    TpaZeAField::Real<&TpaZeA::m_electrodeE, 4>(536, -10, 10),
    TpaZeAField::Real<&TpaZeA::m_electrodeE, 5>(533, -10, 10),
    TpaZeAField::Real<&TpaZeA::m_electrodeE, 6>(529, -10, 10),
    TpaZeAField::Integer<&TpaZeA::m_cycles>(128, 10, 100000),
    TpaZeAField::Real<&TpaZeA::m_potential1>(531, -3.276, 3.276),
    TpaZeAField::Real<&TpaZeA::m_potential2>(537, -3.276, 3.276),
    TpaZeAField::Real<&TpaZeA::m_potential3>(539, -3.276, 3.276),
    TpaZeAField::Real<&TpaZeA::m_finalE>(135, -3.276, 3.276),
    TpaZeAField::Real<&TpaZeA::m_initE>(134, -3.276, 3.276),
    TpaZeAField::Real<&TpaZeA::m_incrE>(153, 0, 0.02),
    TpaZeAField::Real<&TpaZeA::m_quietTime>(139, 0, 100000),
    TpaZeAField::Real<&TpaZeA::m_duration1>(524, 0, 32),
    TpaZeAField::Real<&TpaZeA::m_duration2>(525, 0, 32),
    TpaZeAField::Real<&TpaZeA::m_duration3>(526, 0.01, 32),
    TpaZeAField::Selection<&TpaZeA::m_scalesIndex>(377),
    TpaZeAField::Check<&TpaZeA::m_e1On>(1012),
    TpaZeAField::Radio<&TpaZeA::m_scanMode>(201),
    TpaZeAField::Check<&TpaZeA::m_independentCell>(1449),
    TpaZeAField::Check<&TpaZeA::m_allOn>(538),
    TpaZeAField::Check<&TpaZeA::m_allStep>(1206),
    TpaZeAField::Selection<&TpaZeA::m_allSensIndex>(517),
    TpaZeAField::Real<&TpaZeA::m_allE>(534, -10, 10),
};
const ListFill<TpaZeA> kTpaZeALists[] = {
    {377, g_scalesDuringRunNames, &TpaZeA::m_scalesIndex},
    {321, SensDecade3to9, &TpaZeA::m_sensIndex},
};
// The ids match the group row of CTpaZe but the handler form does not, so the two rows are not
// interchangeable.
const ElectrodeGroupRow<TpaZeA> kTpaZeAGroupRow = StepGroupRow<TpaZeA>(534, 538, GroupHandlerForm::SaveFirst);
// kStepRows is instantiated again for TpaZeA, because the rows are tied to the member record of
// one class.
const ElectrodeBlock<TpaZeA> kTpaZeAElectrodes{kStepRows<TpaZeA>, &kTpaZeAGroupRow};
const SharedBlock<TpaZeA, ElectrodeBlock> kTpaZeAElectrodeBlock{kTpaZeAElectrodes};
const TechniqueBlock<TpaZeA>* const kTpaZeABlocks[] = {&kTpaZeAElectrodeBlock};
const TechniqueDescriptor<TpaZeA> kTpaZeA{.dialogTemplate = TpaDialogTemplate(kIddTpaZeA),
    .fields = kTpaZeAFields,
    .lists = kTpaZeALists,
    .blocks = kTpaZeABlocks};

// ---- CTpaZu ----
using TpaZu = TpaZuMembers;
using TpaZuField = plat::DialogField<TpaZu>;
// Elements 0 to 2 of m_electrodeOn have step, sensitivity and potential fields as in CTpaZe.
// Elements 3 to 6 go with m_acCoupling and m_gain10 instead, whose index is 3 lower: element 5 in
// 529 belongs with index 2 in 1703 and 1699. Two ids change meaning against CTpaZe: 530 is element
// 6 here and element 3 there, and 529 is an on flag here but an m_electrodeE value there.
const TpaZuField kTpaZuFields[] = {
    TpaZuField::Check<&TpaZu::m_electrodeOn, 0>(521),
    TpaZuField::Check<&TpaZu::m_electrodeOn, 1>(540),
    TpaZuField::Check<&TpaZu::m_electrodeOn, 2>(541),
    TpaZuField::Check<&TpaZu::m_electrodeStep, 0>(1199),
    TpaZuField::Check<&TpaZu::m_electrodeStep, 1>(1200),
    TpaZuField::Check<&TpaZu::m_electrodeStep, 2>(1201),
    TpaZuField::Selection<&TpaZu::m_sensIndex>(321),
    TpaZuField::Selection<&TpaZu::m_electrodeSensIndex, 0>(510),
    TpaZuField::Selection<&TpaZu::m_electrodeSensIndex, 1>(511),
    TpaZuField::Selection<&TpaZu::m_electrodeSensIndex, 2>(512),
    TpaZuField::Real<&TpaZu::m_electrodeE, 0>(522, -2, 2),
    TpaZuField::Real<&TpaZu::m_electrodeE, 1>(535, -2, 2),
    TpaZuField::Real<&TpaZu::m_electrodeE, 2>(532, -2, 2),
    TpaZuField::Integer<&TpaZu::m_cycles>(128, 10, 100000),
    TpaZuField::Real<&TpaZu::m_potential1>(531, -3.276, 3.276),
    TpaZuField::Real<&TpaZu::m_potential2>(537, -3.276, 3.276),
    TpaZuField::Real<&TpaZu::m_potential3>(539, -3.276, 3.276),
    TpaZuField::Real<&TpaZu::m_finalE>(135, -3.276, 3.276),
    TpaZuField::Real<&TpaZu::m_initE>(134, -3.276, 3.276),
    TpaZuField::Real<&TpaZu::m_incrE>(153, 0, 0.02),
    TpaZuField::Real<&TpaZu::m_quietTime>(139, 0, 100000),
    TpaZuField::Real<&TpaZu::m_duration1>(524, 0, 32),
    TpaZuField::Real<&TpaZu::m_duration2>(525, 0, 32),
    TpaZuField::Real<&TpaZu::m_duration3>(526, 0.01, 32),
    TpaZuField::Selection<&TpaZu::m_scalesIndex>(377),
    TpaZuField::Check<&TpaZu::m_e1On>(1012),
    TpaZuField::Radio<&TpaZu::m_scanMode>(201),
    TpaZuField::Check<&TpaZu::m_independentCell>(1449),
    TpaZuField::Check<&TpaZu::m_acCoupling, 0>(1701),
    TpaZuField::Check<&TpaZu::m_gain10, 0>(1697),
    TpaZuField::Check<&TpaZu::m_electrodeOn, 3>(527),
    TpaZuField::Check<&TpaZu::m_acCoupling, 1>(1702),
    TpaZuField::Check<&TpaZu::m_gain10, 1>(1698),
    TpaZuField::Check<&TpaZu::m_electrodeOn, 4>(528),
    TpaZuField::Check<&TpaZu::m_acCoupling, 2>(1703),
    TpaZuField::Check<&TpaZu::m_gain10, 2>(1699),
    TpaZuField::Check<&TpaZu::m_electrodeOn, 5>(529),
    TpaZuField::Check<&TpaZu::m_acCoupling, 3>(1704),
    TpaZuField::Check<&TpaZu::m_gain10, 3>(1700),
    TpaZuField::Check<&TpaZu::m_electrodeOn, 6>(530),
};
const ListFill<TpaZu> kTpaZuLists[] = {
    {377, g_scalesDuringRunNames, &TpaZu::m_scalesIndex},
    {321, SensDecade3to9, &TpaZu::m_sensIndex},
};
// Three rows are listed in place of kStepRows, because only elements 0 to 2 have the step,
// sensitivity and potential members' controls. Elements 3 to 6 have no row and are plain check
// fields.
const ElectrodeRow<TpaZu> kTpaZuRows[] = {StepRow<TpaZu, 0, 0>(), StepRow<TpaZu, 1, 1>(), StepRow<TpaZu, 2, 2>()};
// No group row is passed, as this class's field table has no m_all fields for one to work on.
const ElectrodeBlock<TpaZu> kTpaZuElectrodes{kTpaZuRows};
const SharedBlock<TpaZu, ElectrodeBlock> kTpaZuElectrodeBlock{kTpaZuElectrodes};
const TechniqueBlock<TpaZu>* const kTpaZuBlocks[] = {&kTpaZuElectrodeBlock};
// OnClick has no row for the boxes 527 to 530 and 1697 to 1704; their members are set when the
// fields are exchanged.
const TechniqueDescriptor<TpaZu> kTpaZu{.dialogTemplate = TpaDialogTemplate(kIddTpaZu),
    .fields = kTpaZuFields,
    .lists = kTpaZuLists,
    .blocks = kTpaZuBlocks};

}  // namespace

// Each constructor passes on its descriptor and nothing else, so the members start with the
// defaults of the class's record until the opener writes them. The base keeps a reference, so a
// descriptor built inside a constructor would dangle as soon as it returned. A descriptor for a
// different member record does not compile, because the record is part of its type.
CTpaKiC::CTpaKiC() : TechniqueDialog(kTpaKiC) {}
CTpaZi::CTpaZi() : TechniqueDialog(kTpaZi) {}
CTpaKi::CTpaKi() : TechniqueDialog(kTpaKi) {}
CTpaZaB::CTpaZaB() : TechniqueDialog(kTpaZaB) {}
CTpaYoB::CTpaYoB() : TechniqueDialog(kTpaYoB) {}
CTpaZo::CTpaZo() : TechniqueDialog(kTpaZo) {}
CTpaKu::CTpaKu() : TechniqueDialog(kTpaKu) {}
CTpaZa::CTpaZa() : TechniqueDialog(kTpaZa) {}
CTpaZe::CTpaZe() : TechniqueDialog(kTpaZe) {}
CTpaZeA::CTpaZeA() : TechniqueDialog(kTpaZeA) {}
CTpaZu::CTpaZu() : TechniqueDialog(kTpaZu) {}
