/*
 * Supplies the control tables for a family of dialogs that set up a potential sweep from an
 * initial to a final potential. For each dialog, one array ties control ids to members of its
 * settings struct and gives limits for numbers, and further tables name the sensitivity lists and
 * linked controls. A descriptor gathers these with the dialog template, and the constructor at the
 * end of the file hands it to the TechniqueDialog base. There is no other logic here: a dialog is
 * changed by editing its tables. A control id stands for the same quantity in all the dialogs, for
 * instance 134 for the initial potential, so tables can be compared entry by entry.
 */
#include "techdlg/LsvDialogsOther.h"

#include "res/LsvDialogTemplatesOther.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CLsvZi ----
using LsvZi = LsvZiMembers;
using LsvZiField = plat::DialogField<LsvZi>;
// The member is a template argument, so naming one the struct lacks stops the build. The control
// id is an ordinary number, and a wrong one still compiles, so check ids against the dialog
// template by hand. Each Real entry takes its lower limit, then its upper limit; the scan rate
// starts at 1e-06 rather than 0, which excludes a sweep that never moves.
const LsvZiField kLsvZiFields[] = {
    LsvZiField::Check<&LsvZi::m_autoSens>(523),
    LsvZiField::Real<&LsvZi::m_finalE>(135, -10, 10),
    LsvZiField::Real<&LsvZi::m_initE>(134, -10, 10),
    LsvZiField::Real<&LsvZi::m_quietTime>(139, 0, 100000),
    LsvZiField::Real<&LsvZi::m_sampleInterval>(138, 0.001, 0.064),
    LsvZiField::Real<&LsvZi::m_scanRate>(137, 1e-06, 500),
    LsvZiField::Selection<&LsvZi::m_sensIndex>(321),
    LsvZiField::Check<&LsvZi::m_ocpAsCenter>(1114),
};
// Names the label list for combo box 321. The id and the member repeat those of the Selection
// entry above, and the two places have to stay in step. The member holds a position, not a
// sensitivity, so putting another list here changes what the same number selects.
const ListFill<LsvZi> kLsvZiLists[] = {
    {321, g_sensDecadeFrom2e1To1e10, &LsvZi::m_sensIndex},
};
// Designated initialisers have to follow the order in which the descriptor declares its members,
// and those left out keep their defaults. This dialog sets no toggles, electrode mode or
// sensitivity selector. The arrays have to be defined before this line.
const TechniqueDescriptor<LsvZi> kLsvZi{
    .dialogTemplate = LsvZiTemplate(), .fields = kLsvZiFields, .lists = kLsvZiLists};

// ---- CLsvZiA ----
using LsvZiA = LsvZiAMembers;
using LsvZiAField = plat::DialogField<LsvZiA>;
// Adds the auxiliary input and allows shorter intervals and faster sweeps than CLsvZi. A sample
// interval of 0.0005 is within the limits here but below the 0.001 of that dialog, and a scan rate
// of 1500 fits under 2000 but not under 500.
const LsvZiAField kLsvZiAFields[] = {
    LsvZiAField::Check<&LsvZiA::m_autoSens>(523),
    LsvZiAField::Check<&LsvZiA::m_auxInputOn>(1062),
    LsvZiAField::Real<&LsvZiA::m_finalE>(135, -10, 10),
    LsvZiAField::Real<&LsvZiA::m_initE>(134, -10, 10),
    LsvZiAField::Real<&LsvZiA::m_quietTime>(139, 0, 100000),
    LsvZiAField::Real<&LsvZiA::m_sampleInterval>(138, 1e-06, 0.064),
    LsvZiAField::Real<&LsvZiA::m_scanRate>(137, 1e-06, 2000),
    LsvZiAField::Selection<&LsvZiA::m_sensIndex>(321),
    LsvZiAField::Check<&LsvZiA::m_ocpAsCenter>(1114),
};
// Uses a different list from CLsvZi for the same combo box id, so an m_sensIndex taken from one
// dialog can't be carried to the other as it stands.
const ListFill<LsvZiA> kLsvZiALists[] = {
    {321, g_sens125From2e1To1e12, &LsvZiA::m_sensIndex},
};
const TechniqueDescriptor<LsvZiA> kLsvZiA{
    .dialogTemplate = LsvZiATemplate(), .fields = kLsvZiAFields, .lists = kLsvZiALists};

// ---- CLsvZo ----
using LsvZo = LsvZoMembers;
using LsvZoField = plat::DialogField<LsvZo>;
// The smallest set of controls in this file: five numbers and one sensitivity. The potentials are
// limited to 2 either way, where the dialogs above allow 10. CLsvYa and CLsvYi bind the same
// struct under limits of their own.
const LsvZoField kLsvZoFields[] = {
    LsvZoField::Real<&LsvZo::m_finalE>(135, -2, 2),
    LsvZoField::Real<&LsvZo::m_initE>(134, -2, 2),
    LsvZoField::Real<&LsvZo::m_quietTime>(139, 0, 100000),
    LsvZoField::Real<&LsvZo::m_sampleInterval>(138, 0.001, 0.064),
    LsvZoField::Real<&LsvZo::m_scanRate>(137, 1e-06, 10),
    LsvZoField::Selection<&LsvZo::m_sensIndex>(321),
};
// Combo box 321 is the sole list, as there is no second electrode here.
const ListFill<LsvZo> kLsvZoLists[] = {
    {321, g_sensDecadeFrom1e3To1e9, &LsvZo::m_sensIndex},
};
const TechniqueDescriptor<LsvZo> kLsvZo{
    .dialogTemplate = LsvZoTemplate(), .fields = kLsvZoFields, .lists = kLsvZoLists};

// ---- CLsvYu ----
using LsvYu = LsvYuMembers;
using LsvYuField = plat::DialogField<LsvYu>;
// Adds a second electrode with an on switch, a scan switch, a potential and a sensitivity. Its
// potential has the same limits of -2 to 2 as the sweep, so widening one range calls for a look at
// the other.
const LsvYuField kLsvYuFields[] = {
    LsvYuField::Check<&LsvYu::m_e2On>(521),
    LsvYuField::Check<&LsvYu::m_e2Scan>(538),
    LsvYuField::Real<&LsvYu::m_e2Potential>(522, -2, 2),
    LsvYuField::Real<&LsvYu::m_finalE>(135, -2, 2),
    LsvYuField::Real<&LsvYu::m_initE>(134, -2, 2),
    LsvYuField::Real<&LsvYu::m_quietTime>(139, 0, 100000),
    LsvYuField::Real<&LsvYu::m_sampleInterval>(138, 0.001, 0.064),
    LsvYuField::Real<&LsvYu::m_scanRate>(137, 1e-06, 10),
    LsvYuField::Selection<&LsvYu::m_sensIndex>(321),
    LsvYuField::Selection<&LsvYu::m_sens2Index>(510),
};
// Both electrodes draw on the same list, so equal positions in the two members mean equal
// sensitivities. Each combo box still needs an entry of its own.
const ListFill<LsvYu> kLsvYuLists[] = {
    {321, g_sensDecadeFrom1e3To1e9, &LsvYu::m_sensIndex},
    {510, g_sensDecadeFrom1e3To1e9, &LsvYu::m_sens2Index},
};
// Links the scan checkbox 538 with the potential entry 522. Both ids are bound in the field table
// above; if either is renumbered there, this entry has to change with it.
const Toggle<LsvYu> kLsvYuToggles[] = {
    {538, &LsvYu::m_e2Scan, 522},
};
// Here the descriptor also carries toggles. Leaving that member out would still compile, but the
// link between 538 and 522 would not reach the dialog.
const TechniqueDescriptor<LsvYu> kLsvYu{
    .dialogTemplate = LsvYuTemplate(), .fields = kLsvYuFields, .lists = kLsvYuLists, .toggles = kLsvYuToggles};

// ---- CLsvKa ----
using LsvKa = LsvKaMembers;
using LsvKaField = plat::DialogField<LsvKa>;
// The sample interval stops at 0.05 here, while the other dialogs in this file go up to 0.064, so
// a value of 0.06 accepted elsewhere is out of range. The QCM switch 1113 is bound in this dialog
// and in CLsvKaA and CLsvKaB.
const LsvKaField kLsvKaFields[] = {
    LsvKaField::Check<&LsvKa::m_autoSens>(523),
    LsvKaField::Selection<&LsvKa::m_sensIndex>(321),
    LsvKaField::Real<&LsvKa::m_finalE>(135, -10, 10),
    LsvKaField::Real<&LsvKa::m_initE>(134, -10, 10),
    LsvKaField::Real<&LsvKa::m_quietTime>(139, 0, 100000),
    LsvKaField::Real<&LsvKa::m_scanRate>(137, 1e-06, 20000),
    LsvKaField::Real<&LsvKa::m_sampleInterval>(138, 0.001, 0.05),
    LsvKaField::Check<&LsvKa::m_qcmOn>(1113),
};
const ListFill<LsvKa> kLsvKaLists[] = {
    {321, g_sens125From1e1To1e12, &LsvKa::m_sensIndex},
};
const TechniqueDescriptor<LsvKa> kLsvKa{
    .dialogTemplate = LsvKaTemplate(), .fields = kLsvKaFields, .lists = kLsvKaLists};

// ---- CLsvKaA ----
using LsvKaA = LsvKaAMembers;
using LsvKaAField = plat::DialogField<LsvKaA>;
// Combines the auxiliary input, the converter switch and the QCM switch. Control 1114, which
// several other dialogs bind to m_ocpAsCenter, has no entry here.
const LsvKaAField kLsvKaAFields[] = {
    LsvKaAField::Check<&LsvKaA::m_autoSens>(523),
    LsvKaAField::Check<&LsvKaA::m_auxInputOn>(1062),
    LsvKaAField::Real<&LsvKaA::m_finalE>(135, -10, 10),
    LsvKaAField::Real<&LsvKaA::m_initE>(134, -10, 10),
    LsvKaAField::Real<&LsvKaA::m_quietTime>(139, 0, 100000),
    LsvKaAField::Real<&LsvKaA::m_sampleInterval>(138, 1e-06, 0.064),
    LsvKaAField::Real<&LsvKaA::m_scanRate>(137, 1e-06, 2000),
    LsvKaAField::Selection<&LsvKaA::m_sensIndex>(321),
    LsvKaAField::Check<&LsvKaA::m_highResolutionAdc>(1111),
    LsvKaAField::Check<&LsvKaA::m_qcmOn>(1113),
};
const ListFill<LsvKaA> kLsvKaALists[] = {
    {321, g_sens125From1e1To1e12, &LsvKaA::m_sensIndex},
};
const TechniqueDescriptor<LsvKaA> kLsvKaA{
    .dialogTemplate = LsvKaATemplate(), .fields = kLsvKaAFields, .lists = kLsvKaALists};

// ---- CLsvKaB ----
using LsvKaB = LsvKaBMembers;
using LsvKaBField = plat::DialogField<LsvKaB>;
// Compared with CLsvKaA this table binds m_ocpAsCenter in place of the converter switch, and its
// scan rate limit is 20000 rather than 2000.
const LsvKaBField kLsvKaBFields[] = {
    LsvKaBField::Check<&LsvKaB::m_autoSens>(523),
    LsvKaBField::Check<&LsvKaB::m_auxInputOn>(1062),
    LsvKaBField::Real<&LsvKaB::m_finalE>(135, -10, 10),
    LsvKaBField::Real<&LsvKaB::m_initE>(134, -10, 10),
    LsvKaBField::Real<&LsvKaB::m_quietTime>(139, 0, 100000),
    LsvKaBField::Real<&LsvKaB::m_sampleInterval>(138, 1e-06, 0.064),
    LsvKaBField::Real<&LsvKaB::m_scanRate>(137, 1e-06, 20000),
    LsvKaBField::Selection<&LsvKaB::m_sensIndex>(321),
    LsvKaBField::Check<&LsvKaB::m_ocpAsCenter>(1114),
    LsvKaBField::Check<&LsvKaB::m_qcmOn>(1113),
};
// CLsvKa and CLsvKaA fill the same combo box from a different list, so a kept position has to be
// read against the list of its own dialog.
const ListFill<LsvKaB> kLsvKaBLists[] = {
    {321, g_sensDecadeFrom1e1To1e12, &LsvKaB::m_sensIndex},
};
const TechniqueDescriptor<LsvKaB> kLsvKaB{
    .dialogTemplate = LsvKaBTemplate(), .fields = kLsvKaBFields, .lists = kLsvKaBLists};

// ---- CLsvKi ----
using LsvKi = LsvKiMembers;
using LsvKiField = plat::DialogField<LsvKi>;
// The same bindings as CLsvKa without the QCM switch, and with 0.064 as the upper limit of the
// sample interval.
const LsvKiField kLsvKiFields[] = {
    LsvKiField::Check<&LsvKi::m_autoSens>(523),
    LsvKiField::Real<&LsvKi::m_finalE>(135, -10, 10),
    LsvKiField::Real<&LsvKi::m_initE>(134, -10, 10),
    LsvKiField::Real<&LsvKi::m_quietTime>(139, 0, 100000),
    LsvKiField::Real<&LsvKi::m_sampleInterval>(138, 0.001, 0.064),
    LsvKiField::Real<&LsvKi::m_scanRate>(137, 1e-06, 20000),
    LsvKiField::Selection<&LsvKi::m_sensIndex>(321),
};
const ListFill<LsvKi> kLsvKiLists[] = {
    {321, g_sens125From1e1To1e12, &LsvKi::m_sensIndex},
};
const TechniqueDescriptor<LsvKi> kLsvKi{
    .dialogTemplate = LsvKiTemplate(), .fields = kLsvKiFields, .lists = kLsvKiLists};

// ---- CLsvKiA ----
using LsvKiA = LsvKiAMembers;
using LsvKiAField = plat::DialogField<LsvKiA>;
// These ten entries recur at the head of the CLsvKoB table, which then adds the second electrode.
// A changed limit here probably needs the same change there and in CLsvKiB.
const LsvKiAField kLsvKiAFields[] = {
    LsvKiAField::Check<&LsvKiA::m_autoSens>(523),
    LsvKiAField::Check<&LsvKiA::m_auxInputOn>(1062),
    LsvKiAField::Real<&LsvKiA::m_finalE>(135, -10, 10),
    LsvKiAField::Real<&LsvKiA::m_initE>(134, -10, 10),
    LsvKiAField::Real<&LsvKiA::m_quietTime>(139, 0, 100000),
    LsvKiAField::Real<&LsvKiA::m_sampleInterval>(138, 1e-06, 0.064),
    LsvKiAField::Real<&LsvKiA::m_scanRate>(137, 1e-06, 20000),
    LsvKiAField::Selection<&LsvKiA::m_sensIndex>(321),
    LsvKiAField::Check<&LsvKiA::m_highResolutionAdc>(1111),
    LsvKiAField::Check<&LsvKiA::m_ocpAsCenter>(1114),
};
const ListFill<LsvKiA> kLsvKiALists[] = {
    {321, g_sens125From1e1To1e12, &LsvKiA::m_sensIndex},
};
const TechniqueDescriptor<LsvKiA> kLsvKiA{
    .dialogTemplate = LsvKiATemplate(), .fields = kLsvKiAFields, .lists = kLsvKiALists};

// ---- CLsvKiB ----
using LsvKiB = LsvKiAMembers;
using LsvKiBField = plat::DialogField<LsvKiB>;
// The alias LsvKiB names LsvKiAMembers, so this dialog shares its settings struct with CLsvKiA.
// Ids, limits and the sensitivity list are the same too; what sets the two apart is the dialog
// template. A member added to the struct reaches both.
const LsvKiBField kLsvKiBFields[] = {
    LsvKiBField::Check<&LsvKiB::m_autoSens>(523),
    LsvKiBField::Check<&LsvKiB::m_auxInputOn>(1062),
    LsvKiBField::Real<&LsvKiB::m_finalE>(135, -10, 10),
    LsvKiBField::Real<&LsvKiB::m_initE>(134, -10, 10),
    LsvKiBField::Real<&LsvKiB::m_quietTime>(139, 0, 100000),
    LsvKiBField::Real<&LsvKiB::m_sampleInterval>(138, 1e-06, 0.064),
    LsvKiBField::Real<&LsvKiB::m_scanRate>(137, 1e-06, 20000),
    LsvKiBField::Selection<&LsvKiB::m_sensIndex>(321),
    LsvKiBField::Check<&LsvKiB::m_highResolutionAdc>(1111),
    LsvKiBField::Check<&LsvKiB::m_ocpAsCenter>(1114),
};
const ListFill<LsvKiB> kLsvKiBLists[] = {
    {321, g_sens125From1e1To1e12, &LsvKiB::m_sensIndex},
};
const TechniqueDescriptor<LsvKiB> kLsvKiB{
    .dialogTemplate = LsvKiBTemplate(), .fields = kLsvKiBFields, .lists = kLsvKiBLists};

// ---- CLsvKiC ----
using LsvKiC = LsvKiCMembers;
using LsvKiCField = plat::DialogField<LsvKiC>;
// Binds the sensitivity position as usual, but not m_sensListChoice, which reaches the dialog
// through the selector below and has no entry in this table.
const LsvKiCField kLsvKiCFields[] = {
    LsvKiCField::Check<&LsvKiC::m_autoSens>(523),
    LsvKiCField::Check<&LsvKiC::m_auxInputOn>(1062),
    LsvKiCField::Real<&LsvKiC::m_finalE>(135, -10, 10),
    LsvKiCField::Real<&LsvKiC::m_initE>(134, -10, 10),
    LsvKiCField::Real<&LsvKiC::m_quietTime>(139, 0, 100000),
    LsvKiCField::Real<&LsvKiC::m_sampleInterval>(138, 1e-06, 0.064),
    LsvKiCField::Real<&LsvKiC::m_scanRate>(137, 1e-06, 20000),
    LsvKiCField::Selection<&LsvKiC::m_sensIndex>(321),
    LsvKiCField::Check<&LsvKiC::m_ocpAsCenter>(1114),
};
// Lists the combo boxes that follow the chosen sensitivity list. It is an array, so a dialog with
// a second sensitivity would add a second pair of id and member.
const SensitivityCombo<LsvKiC> kLsvKiCSensitivityCombos[] = {{321, &LsvKiC::m_sensIndex}};
// Takes the place of a fixed list: the choice kept in m_sensListChoice, one of those in
// kThreeWayChoice, goes with the combo boxes above. A position in m_sensIndex therefore has to be
// read together with that choice.
const SensitivitySelector<LsvKiC> kLsvKiCSensitivity{&LsvKiC::m_sensListChoice, kThreeWayChoice,
                                                     kLsvKiCSensitivityCombos};
// Sets no lists, because combo box 321 is served by the selector. The selector is passed by
// address, so it has to be an object that lasts as long as the descriptor; both have static
// storage here.
const TechniqueDescriptor<LsvKiC> kLsvKiC{
    .dialogTemplate = LsvKiCTemplate(), .fields = kLsvKiCFields, .sensitivity = &kLsvKiCSensitivity};

// ---- CLsvKo ----
using LsvKo = LsvKoMembers;
using LsvKoField = plat::DialogField<LsvKo>;
// Has an on switch for the second electrode but no scan switch, unlike CLsvYu, and so needs no
// toggle table. Automatic sensitivity, control 523, isn't bound either.
const LsvKoField kLsvKoFields[] = {
    LsvKoField::Check<&LsvKo::m_e2On>(521),
    LsvKoField::Real<&LsvKo::m_e2Potential>(522, -10, 10),
    LsvKoField::Real<&LsvKo::m_finalE>(135, -10, 10),
    LsvKoField::Real<&LsvKo::m_initE>(134, -10, 10),
    LsvKoField::Real<&LsvKo::m_quietTime>(139, 0, 100000),
    LsvKoField::Real<&LsvKo::m_sampleInterval>(138, 0.001, 0.064),
    LsvKoField::Real<&LsvKo::m_scanRate>(137, 1e-06, 10000),
    LsvKoField::Selection<&LsvKo::m_sensIndex>(321),
    LsvKoField::Selection<&LsvKo::m_sens2Index>(510),
};
// The two electrodes use different lists. A position valid for the first may lie past the end of
// the second, so copying m_sensIndex into m_sens2Index is not a sound shortcut.
const ListFill<LsvKo> kLsvKoLists[] = {
    {321, g_sensDecadeFrom1e1To1e12, &LsvKo::m_sensIndex},
    {510, g_sensDecadeFrom1e1To1e7, &LsvKo::m_sens2Index},
};
const TechniqueDescriptor<LsvKo> kLsvKo{
    .dialogTemplate = LsvKoTemplate(), .fields = kLsvKoFields, .lists = kLsvKoLists};

// ---- CLsvKoA ----
using LsvKoA = LsvKoAMembers;
using LsvKoAField = plat::DialogField<LsvKoA>;
// Adds the auxiliary input, automatic sensitivity and the converter switch to what CLsvKo binds,
// with the same limits for the numbers.
const LsvKoAField kLsvKoAFields[] = {
    LsvKoAField::Check<&LsvKoA::m_auxInputOn>(1062),
    LsvKoAField::Check<&LsvKoA::m_e2On>(521),
    LsvKoAField::Real<&LsvKoA::m_e2Potential>(522, -10, 10),
    LsvKoAField::Real<&LsvKoA::m_finalE>(135, -10, 10),
    LsvKoAField::Real<&LsvKoA::m_initE>(134, -10, 10),
    LsvKoAField::Real<&LsvKoA::m_quietTime>(139, 0, 100000),
    LsvKoAField::Real<&LsvKoA::m_sampleInterval>(138, 0.001, 0.064),
    LsvKoAField::Real<&LsvKoA::m_scanRate>(137, 1e-06, 10000),
    LsvKoAField::Selection<&LsvKoA::m_sensIndex>(321),
    LsvKoAField::Selection<&LsvKoA::m_sens2Index>(510),
    LsvKoAField::Check<&LsvKoA::m_autoSens>(523),
    LsvKoAField::Check<&LsvKoA::m_highResolutionAdc>(1111),
};
// As in CLsvKo, the second electrode has a list of its own, so the two positions aren't
// interchangeable.
const ListFill<LsvKoA> kLsvKoALists[] = {
    {321, g_sens125From1e1To1e12, &LsvKoA::m_sensIndex},
    {510, g_sens125From1e1To1e10, &LsvKoA::m_sens2Index},
};
const TechniqueDescriptor<LsvKoA> kLsvKoA{
    .dialogTemplate = LsvKoATemplate(), .fields = kLsvKoAFields, .lists = kLsvKoALists};

// ---- CLsvKoB ----
using LsvKoB = LsvKoBMembers;
using LsvKoBField = plat::DialogField<LsvKoB>;
// The second electrode is set by a radio group starting at 201 instead of checkboxes, so m_e2On
// has no field entry. The differential potential 1257 is limited to 0.2 either way, much narrower
// than the 10 allowed for the electrode's own potential 522.
const LsvKoBField kLsvKoBFields[] = {
    LsvKoBField::Check<&LsvKoB::m_autoSens>(523),
    LsvKoBField::Check<&LsvKoB::m_auxInputOn>(1062),
    LsvKoBField::Real<&LsvKoB::m_finalE>(135, -10, 10),
    LsvKoBField::Real<&LsvKoB::m_initE>(134, -10, 10),
    LsvKoBField::Real<&LsvKoB::m_quietTime>(139, 0, 100000),
    LsvKoBField::Real<&LsvKoB::m_sampleInterval>(138, 1e-06, 0.064),
    LsvKoBField::Real<&LsvKoB::m_scanRate>(137, 1e-06, 20000),
    LsvKoBField::Selection<&LsvKoB::m_sensIndex>(321),
    LsvKoBField::Check<&LsvKoB::m_highResolutionAdc>(1111),
    LsvKoBField::Check<&LsvKoB::m_ocpAsCenter>(1114),
    LsvKoBField::Real<&LsvKoB::m_e2Potential>(522, -10, 10),
    LsvKoBField::Selection<&LsvKoB::m_sens2Index>(510),
    LsvKoBField::Real<&LsvKoB::m_differentialE>(1257, -0.2, 0.2),
    LsvKoBField::Radio<&LsvKoB::m_e2Mode>(201),
};
const ListFill<LsvKoB> kLsvKoBLists[] = {
    {321, g_sens125From1e1To1e12, &LsvKoB::m_sensIndex},
    {510, g_sens125From1e1To1e12, &LsvKoB::m_sens2Index},
};
// Brings the radio choice together with the on, scan and offset-scan flags and the two potential
// entries. The values are matched by position: exchanging the scan and offset-scan members, or ids
// 522 and 1257, could compile and yet tie a mode to the wrong one. The flags appear nowhere in the
// field table, so this group is their one link to the dialog.
const ElectrodeModeGroup<LsvKoB> kLsvKoBElectrode2{
    201, &LsvKoB::m_e2Mode, &LsvKoB::m_e2On, &LsvKoB::m_e2Scan, &LsvKoB::m_e2OffsetScan, 522, 1257};
// The mode group is held by pointer. Dropping it would leave radio group 201 bound to m_e2Mode but
// cut off from the three flags.
const TechniqueDescriptor<LsvKoB> kLsvKoB{.dialogTemplate = LsvKoBTemplate(),
                                          .fields = kLsvKoBFields,
                                          .lists = kLsvKoBLists,
                                          .electrodeMode = &kLsvKoBElectrode2};

// ---- CLsvKoC ----
using LsvKoC = LsvKoCMembers;
using LsvKoCField = plat::DialogField<LsvKoC>;
// The first nine entries match CLsvKiC and the last four match the second-electrode block of
// CLsvKoB. The converter switch 1111 is absent.
const LsvKoCField kLsvKoCFields[] = {
    LsvKoCField::Check<&LsvKoC::m_autoSens>(523),
    LsvKoCField::Check<&LsvKoC::m_auxInputOn>(1062),
    LsvKoCField::Real<&LsvKoC::m_finalE>(135, -10, 10),
    LsvKoCField::Real<&LsvKoC::m_initE>(134, -10, 10),
    LsvKoCField::Real<&LsvKoC::m_quietTime>(139, 0, 100000),
    LsvKoCField::Real<&LsvKoC::m_sampleInterval>(138, 1e-06, 0.064),
    LsvKoCField::Real<&LsvKoC::m_scanRate>(137, 1e-06, 20000),
    LsvKoCField::Selection<&LsvKoC::m_sensIndex>(321),
    LsvKoCField::Check<&LsvKoC::m_ocpAsCenter>(1114),
    LsvKoCField::Real<&LsvKoC::m_e2Potential>(522, -10, 10),
    LsvKoCField::Selection<&LsvKoC::m_sens2Index>(510),
    LsvKoCField::Real<&LsvKoC::m_differentialE>(1257, -0.2, 0.2),
    LsvKoCField::Radio<&LsvKoC::m_e2Mode>(201),
};
// Uses fixed lists where CLsvKiC offers a choice of list; both electrodes share one list, so their
// positions are comparable.
const ListFill<LsvKoC> kLsvKoCLists[] = {
    {321, g_sensDecadeFrom1e1To1e12, &LsvKoC::m_sensIndex},
    {510, g_sensDecadeFrom1e1To1e12, &LsvKoC::m_sens2Index},
};
const ElectrodeModeGroup<LsvKoC> kLsvKoCElectrode2{
    201, &LsvKoC::m_e2Mode, &LsvKoC::m_e2On, &LsvKoC::m_e2Scan, &LsvKoC::m_e2OffsetScan, 522, 1257};
const TechniqueDescriptor<LsvKoC> kLsvKoC{.dialogTemplate = LsvKoCTemplate(),
                                          .fields = kLsvKoCFields,
                                          .lists = kLsvKoCLists,
                                          .electrodeMode = &kLsvKoCElectrode2};

// ---- CLsvYa ----
using LsvYa = LsvZoMembers;
using LsvYaField = plat::DialogField<LsvYa>;
const LsvYaField kLsvYaFields[] = {
    LsvYaField::Real<&LsvYa::m_finalE>(135, -2, 2),
    LsvYaField::Real<&LsvYa::m_initE>(134, -2, 2),
    LsvYaField::Real<&LsvYa::m_quietTime>(139, 0, 100000),
    LsvYaField::Real<&LsvYa::m_sampleInterval>(138, 0.001, 0.064),
    LsvYaField::Real<&LsvYa::m_scanRate>(137, 1e-06, 0.5),
    LsvYaField::Selection<&LsvYa::m_sensIndex>(321),
};
const ListFill<LsvYa> kLsvYaLists[] = {
    {321, g_sens125From1e3To5e11, &LsvYa::m_sensIndex},
};
const TechniqueDescriptor<LsvYa> kLsvYa{
    .dialogTemplate = LsvYaTemplate(), .fields = kLsvYaFields, .lists = kLsvYaLists};

// ---- CLsvYaC ----
using LsvYaC = LsvYaCMembers;
using LsvYaCField = plat::DialogField<LsvYaC>;
// Despite the similar name it shares no struct with CLsvYa. It widens the potentials from 2 to 10,
// raises the scan rate limit from 0.5 to 500 and lowers the shortest sample interval from 0.001 to
// 0.0001.
const LsvYaCField kLsvYaCFields[] = {
    LsvYaCField::Real<&LsvYaC::m_initE>(134, -10, 10),
    LsvYaCField::Real<&LsvYaC::m_quietTime>(139, 0, 100000),
    LsvYaCField::Real<&LsvYaC::m_scanRate>(137, 1e-06, 500),
    LsvYaCField::Real<&LsvYaC::m_sampleInterval>(138, 0.0001, 0.064),
    LsvYaCField::Selection<&LsvYaC::m_sensIndex>(321),
    LsvYaCField::Check<&LsvYaC::m_autoSens>(523),
    LsvYaCField::Check<&LsvYaC::m_auxInputOn>(1062),
    LsvYaCField::Real<&LsvYaC::m_finalE>(135, -10, 10),
    LsvYaCField::Check<&LsvYaC::m_ocpAsCenter>(1114),
};
const ListFill<LsvYaC> kLsvYaCLists[] = {
    {321, g_sensDecadeFrom1e3To1e12, &LsvYaC::m_sensIndex},
};
const TechniqueDescriptor<LsvYaC> kLsvYaC{
    .dialogTemplate = LsvYaCTemplate(), .fields = kLsvYaCFields, .lists = kLsvYaCLists};

// ---- CLsvYe ----
using LsvYe = LsvYuMembers;
using LsvYeField = plat::DialogField<LsvYe>;
// Shares LsvYuMembers with CLsvYu. The ids and potential limits are the same; the scan rate limit
// of 0.5 and the sensitivity list differ.
const LsvYeField kLsvYeFields[] = {
    LsvYeField::Check<&LsvYe::m_e2On>(521),
    LsvYeField::Check<&LsvYe::m_e2Scan>(538),
    LsvYeField::Real<&LsvYe::m_e2Potential>(522, -2, 2),
    LsvYeField::Real<&LsvYe::m_finalE>(135, -2, 2),
    LsvYeField::Real<&LsvYe::m_initE>(134, -2, 2),
    LsvYeField::Real<&LsvYe::m_quietTime>(139, 0, 100000),
    LsvYeField::Real<&LsvYe::m_sampleInterval>(138, 0.001, 0.064),
    LsvYeField::Real<&LsvYe::m_scanRate>(137, 1e-06, 0.5),
    LsvYeField::Selection<&LsvYe::m_sensIndex>(321),
    LsvYeField::Selection<&LsvYe::m_sens2Index>(510),
};
const ListFill<LsvYe> kLsvYeLists[] = {
    {321, g_sens125From1e3To5e11, &LsvYe::m_sensIndex},
    {510, g_sens125From1e3To5e11, &LsvYe::m_sens2Index},
};
// The same pairing as in CLsvYu, repeated because each descriptor takes its own table. A
// renumbered control has to be changed in each such table.
const Toggle<LsvYe> kLsvYeToggles[] = {
    {538, &LsvYe::m_e2Scan, 522},
};
const TechniqueDescriptor<LsvYe> kLsvYe{
    .dialogTemplate = LsvYeTemplate(), .fields = kLsvYeFields, .lists = kLsvYeLists, .toggles = kLsvYeToggles};

// ---- CLsvYeC ----
using LsvYeC = LsvYeCMembers;
using LsvYeCField = plat::DialogField<LsvYeC>;
// Uses the radio group for the second electrode, as CLsvKoB does, in place of the checkboxes 521
// and 538 of CLsvYe. The entries stand in a different order from that table, but each one carries
// its own id, so compare tables by id and not by line.
const LsvYeCField kLsvYeCFields[] = {
    LsvYeCField::Real<&LsvYeC::m_e2Potential>(522, -10, 10),
    LsvYeCField::Real<&LsvYeC::m_initE>(134, -10, 10),
    LsvYeCField::Real<&LsvYeC::m_quietTime>(139, 0, 100000),
    LsvYeCField::Real<&LsvYeC::m_sampleInterval>(138, 0.001, 0.064),
    LsvYeCField::Real<&LsvYeC::m_scanRate>(137, 1e-06, 500),
    LsvYeCField::Selection<&LsvYeC::m_sensIndex>(321),
    LsvYeCField::Selection<&LsvYeC::m_sens2Index>(510),
    LsvYeCField::Real<&LsvYeC::m_differentialE>(1257, -0.2, 0.2),
    LsvYeCField::Radio<&LsvYeC::m_e2Mode>(201),
    LsvYeCField::Check<&LsvYeC::m_auxInputOn>(1062),
    LsvYeCField::Real<&LsvYeC::m_finalE>(135, -10, 10),
    LsvYeCField::Check<&LsvYeC::m_ocpAsCenter>(1114),
    LsvYeCField::Check<&LsvYeC::m_autoSens>(523),
};
const ListFill<LsvYeC> kLsvYeCLists[] = {
    {321, g_sensDecadeFrom1e3To1e12, &LsvYeC::m_sensIndex},
    {510, g_sensDecadeFrom1e3To1e12, &LsvYeC::m_sens2Index},
};
// Ties mode, flags and entries together by the same ids as in the other dialogs with a radio
// group; only the struct type differs.
const ElectrodeModeGroup<LsvYeC> kLsvYeCElectrode2{
    201, &LsvYeC::m_e2Mode, &LsvYeC::m_e2On, &LsvYeC::m_e2Scan, &LsvYeC::m_e2OffsetScan, 522, 1257};
const TechniqueDescriptor<LsvYeC> kLsvYeC{.dialogTemplate = LsvYeCTemplate(),
                                          .fields = kLsvYeCFields,
                                          .lists = kLsvYeCLists,
                                          .electrodeMode = &kLsvYeCElectrode2};

// ---- CLsvYeD ----
using LsvYeD = LsvYeDMembers;
using LsvYeDField = plat::DialogField<LsvYeD>;
// Matches CLsvYeC apart from a shorter minimum interval, 0.0001 against 0.001, and the extra
// switch 1063 for swapped channels. An interval of 0.0005 passes here and not there.
const LsvYeDField kLsvYeDFields[] = {
    LsvYeDField::Real<&LsvYeD::m_e2Potential>(522, -10, 10),
    LsvYeDField::Real<&LsvYeD::m_initE>(134, -10, 10),
    LsvYeDField::Real<&LsvYeD::m_quietTime>(139, 0, 100000),
    LsvYeDField::Real<&LsvYeD::m_sampleInterval>(138, 0.0001, 0.064),
    LsvYeDField::Real<&LsvYeD::m_scanRate>(137, 1e-06, 500),
    LsvYeDField::Selection<&LsvYeD::m_sensIndex>(321),
    LsvYeDField::Selection<&LsvYeD::m_sens2Index>(510),
    LsvYeDField::Real<&LsvYeD::m_differentialE>(1257, -0.2, 0.2),
    LsvYeDField::Radio<&LsvYeD::m_e2Mode>(201),
    LsvYeDField::Check<&LsvYeD::m_auxInputOn>(1062),
    LsvYeDField::Real<&LsvYeD::m_finalE>(135, -10, 10),
    LsvYeDField::Check<&LsvYeD::m_ocpAsCenter>(1114),
    LsvYeDField::Check<&LsvYeD::m_autoSens>(523),
    LsvYeDField::Check<&LsvYeD::m_channelsSwapped>(1063),
};
const ListFill<LsvYeD> kLsvYeDLists[] = {
    {321, g_sensDecadeFrom1e3To1e12, &LsvYeD::m_sensIndex},
    {510, g_sensDecadeFrom1e3To1e12, &LsvYeD::m_sens2Index},
};
const ElectrodeModeGroup<LsvYeD> kLsvYeDElectrode2{
    201, &LsvYeD::m_e2Mode, &LsvYeD::m_e2On, &LsvYeD::m_e2Scan, &LsvYeD::m_e2OffsetScan, 522, 1257};
const TechniqueDescriptor<LsvYeD> kLsvYeD{.dialogTemplate = LsvYeDTemplate(),
                                          .fields = kLsvYeDFields,
                                          .lists = kLsvYeDLists,
                                          .electrodeMode = &kLsvYeDElectrode2};

// ---- CLsvYi ----
using LsvYi = LsvZoMembers;
using LsvYiField = plat::DialogField<LsvYi>;
// Shares LsvZoMembers with CLsvZo and CLsvYa but allows potentials up to 3.275 either way. A
// potential of 3 fits here and exceeds the limit of 2 in those two.
const LsvYiField kLsvYiFields[] = {
    LsvYiField::Real<&LsvYi::m_finalE>(135, -3.275, 3.275),
    LsvYiField::Real<&LsvYi::m_initE>(134, -3.275, 3.275),
    LsvYiField::Real<&LsvYi::m_quietTime>(139, 0, 100000),
    LsvYiField::Real<&LsvYi::m_sampleInterval>(138, 0.001, 0.064),
    LsvYiField::Real<&LsvYi::m_scanRate>(137, 1e-06, 0.5),
    LsvYiField::Selection<&LsvYi::m_sensIndex>(321),
};
const ListFill<LsvYi> kLsvYiLists[] = {
    {321, g_sensDecadeFrom1e3To1e12, &LsvYi::m_sensIndex},
};
const TechniqueDescriptor<LsvYi> kLsvYi{
    .dialogTemplate = LsvYiTemplate(), .fields = kLsvYiFields, .lists = kLsvYiLists};

// ---- CLsvYiB ----
using LsvYiB = LsvYiBMembers;
using LsvYiBField = plat::DialogField<LsvYiB>;
// Compared with CLsvYi it allows potentials up to 10 and scan rates up to 10, and adds the
// auxiliary input and converter switches.
const LsvYiBField kLsvYiBFields[] = {
    LsvYiBField::Real<&LsvYiB::m_initE>(134, -10, 10),
    LsvYiBField::Real<&LsvYiB::m_quietTime>(139, 0, 100000),
    LsvYiBField::Real<&LsvYiB::m_scanRate>(137, 1e-06, 10),
    LsvYiBField::Real<&LsvYiB::m_sampleInterval>(138, 0.001, 0.064),
    LsvYiBField::Selection<&LsvYiB::m_sensIndex>(321),
    LsvYiBField::Check<&LsvYiB::m_auxInputOn>(1062),
    LsvYiBField::Real<&LsvYiB::m_finalE>(135, -10, 10),
    LsvYiBField::Check<&LsvYiB::m_highResolutionAdc>(1111),
};
const ListFill<LsvYiB> kLsvYiBLists[] = {
    {321, g_sensDecadeFrom1e3To1e12, &LsvYiB::m_sensIndex},
};
const TechniqueDescriptor<LsvYiB> kLsvYiB{
    .dialogTemplate = LsvYiBTemplate(), .fields = kLsvYiBFields, .lists = kLsvYiBLists};

// ---- CLsvYiC ----
using LsvYiC = LsvYiCMembers;
using LsvYiCField = plat::DialogField<LsvYiC>;
// Offers automatic sensitivity where CLsvYiB has the converter switch, and lifts the scan rate
// limit from 10 to 10000.
const LsvYiCField kLsvYiCFields[] = {
    LsvYiCField::Real<&LsvYiC::m_initE>(134, -10, 10),
    LsvYiCField::Real<&LsvYiC::m_quietTime>(139, 0, 100000),
    LsvYiCField::Real<&LsvYiC::m_scanRate>(137, 1e-06, 10000),
    LsvYiCField::Real<&LsvYiC::m_sampleInterval>(138, 0.001, 0.064),
    LsvYiCField::Selection<&LsvYiC::m_sensIndex>(321),
    LsvYiCField::Check<&LsvYiC::m_autoSens>(523),
    LsvYiCField::Check<&LsvYiC::m_auxInputOn>(1062),
    LsvYiCField::Real<&LsvYiC::m_finalE>(135, -10, 10),
};
// This list differs from the one CLsvYiB uses for the same control, so equal positions in the two
// dialogs need not mean the same sensitivity.
const ListFill<LsvYiC> kLsvYiCLists[] = {
    {321, g_sensDecadeFrom1e1To1e12, &LsvYiC::m_sensIndex},
};
const TechniqueDescriptor<LsvYiC> kLsvYiC{
    .dialogTemplate = LsvYiCTemplate(), .fields = kLsvYiCFields, .lists = kLsvYiCLists};

// ---- CLsvYo ----
using LsvYo = LsvYuMembers;
using LsvYoField = plat::DialogField<LsvYo>;
// The third dialog on LsvYuMembers, after CLsvYu and CLsvYe. All three potentials, the second
// electrode's included, have the limit 3.275, so a change of range touches three lines.
const LsvYoField kLsvYoFields[] = {
    LsvYoField::Check<&LsvYo::m_e2On>(521),
    LsvYoField::Check<&LsvYo::m_e2Scan>(538),
    LsvYoField::Real<&LsvYo::m_e2Potential>(522, -3.275, 3.275),
    LsvYoField::Real<&LsvYo::m_finalE>(135, -3.275, 3.275),
    LsvYoField::Real<&LsvYo::m_initE>(134, -3.275, 3.275),
    LsvYoField::Real<&LsvYo::m_quietTime>(139, 0, 100000),
    LsvYoField::Real<&LsvYo::m_sampleInterval>(138, 0.001, 0.064),
    LsvYoField::Real<&LsvYo::m_scanRate>(137, 1e-06, 0.5),
    LsvYoField::Selection<&LsvYo::m_sensIndex>(321),
    LsvYoField::Selection<&LsvYo::m_sens2Index>(510),
};
const ListFill<LsvYo> kLsvYoLists[] = {
    {321, g_sensDecadeFrom1e3To1e12, &LsvYo::m_sensIndex},
    {510, g_sensDecadeFrom1e3To1e12, &LsvYo::m_sens2Index},
};
// Repeats the link between 538 and 522 found in the other two dialogs on this struct.
const Toggle<LsvYo> kLsvYoToggles[] = {
    {538, &LsvYo::m_e2Scan, 522},
};
const TechniqueDescriptor<LsvYo> kLsvYo{
    .dialogTemplate = LsvYoTemplate(), .fields = kLsvYoFields, .lists = kLsvYoLists, .toggles = kLsvYoToggles};

// ---- CLsvYoB ----
using LsvYoB = LsvYoBMembers;
using LsvYoBField = plat::DialogField<LsvYoB>;
// Has the swapped-channel switch and the converter switch, but neither automatic sensitivity nor
// m_ocpAsCenter. Its scan rate limit of 100 is shared by no other dialog in this file.
const LsvYoBField kLsvYoBFields[] = {
    LsvYoBField::Real<&LsvYoB::m_e2Potential>(522, -10, 10),
    LsvYoBField::Real<&LsvYoB::m_initE>(134, -10, 10),
    LsvYoBField::Real<&LsvYoB::m_quietTime>(139, 0, 100000),
    LsvYoBField::Real<&LsvYoB::m_sampleInterval>(138, 0.001, 0.064),
    LsvYoBField::Real<&LsvYoB::m_scanRate>(137, 1e-06, 100),
    LsvYoBField::Check<&LsvYoB::m_channelsSwapped>(1063),
    LsvYoBField::Selection<&LsvYoB::m_sensIndex>(321),
    LsvYoBField::Selection<&LsvYoB::m_sens2Index>(510),
    LsvYoBField::Real<&LsvYoB::m_differentialE>(1257, -0.2, 0.2),
    LsvYoBField::Radio<&LsvYoB::m_e2Mode>(201),
    LsvYoBField::Check<&LsvYoB::m_auxInputOn>(1062),
    LsvYoBField::Real<&LsvYoB::m_finalE>(135, -10, 10),
    LsvYoBField::Check<&LsvYoB::m_highResolutionAdc>(1111),
};
const ListFill<LsvYoB> kLsvYoBLists[] = {
    {321, g_sensDecadeFrom1e3To1e12, &LsvYoB::m_sensIndex},
    {510, g_sensDecadeFrom1e3To1e12, &LsvYoB::m_sens2Index},
};
const ElectrodeModeGroup<LsvYoB> kLsvYoBElectrode2{
    201, &LsvYoB::m_e2Mode, &LsvYoB::m_e2On, &LsvYoB::m_e2Scan, &LsvYoB::m_e2OffsetScan, 522, 1257};
const TechniqueDescriptor<LsvYoB> kLsvYoB{.dialogTemplate = LsvYoBTemplate(),
                                          .fields = kLsvYoBFields,
                                          .lists = kLsvYoBLists,
                                          .electrodeMode = &kLsvYoBElectrode2};

// ---- CLsvYoC ----
using LsvYoC = LsvYeDMembers;
using LsvYoCField = plat::DialogField<LsvYoC>;
// Reuses LsvYeDMembers with the same bindings as CLsvYeD. The scan rate limit is 10000 instead of
// 500, so a rate of 2000 is in range here alone of the two.
const LsvYoCField kLsvYoCFields[] = {
    LsvYoCField::Real<&LsvYoC::m_e2Potential>(522, -10, 10),
    LsvYoCField::Real<&LsvYoC::m_initE>(134, -10, 10),
    LsvYoCField::Real<&LsvYoC::m_quietTime>(139, 0, 100000),
    LsvYoCField::Real<&LsvYoC::m_sampleInterval>(138, 0.0001, 0.064),
    LsvYoCField::Real<&LsvYoC::m_scanRate>(137, 1e-06, 10000),
    LsvYoCField::Selection<&LsvYoC::m_sensIndex>(321),
    LsvYoCField::Selection<&LsvYoC::m_sens2Index>(510),
    LsvYoCField::Real<&LsvYoC::m_differentialE>(1257, -0.2, 0.2),
    LsvYoCField::Radio<&LsvYoC::m_e2Mode>(201),
    LsvYoCField::Check<&LsvYoC::m_auxInputOn>(1062),
    LsvYoCField::Real<&LsvYoC::m_finalE>(135, -10, 10),
    LsvYoCField::Check<&LsvYoC::m_ocpAsCenter>(1114),
    LsvYoCField::Check<&LsvYoC::m_autoSens>(523),
    LsvYoCField::Check<&LsvYoC::m_channelsSwapped>(1063),
};
// Both electrodes use one list, but not the one CLsvYeD uses, so positions can't be passed between
// the two dialogs even though they share a struct.
const ListFill<LsvYoC> kLsvYoCLists[] = {
    {321, g_sensDecadeFrom1e1To1e12, &LsvYoC::m_sensIndex},
    {510, g_sensDecadeFrom1e1To1e12, &LsvYoC::m_sens2Index},
};
const ElectrodeModeGroup<LsvYoC> kLsvYoCElectrode2{
    201, &LsvYoC::m_e2Mode, &LsvYoC::m_e2On, &LsvYoC::m_e2Scan, &LsvYoC::m_e2OffsetScan, 522, 1257};
const TechniqueDescriptor<LsvYoC> kLsvYoC{.dialogTemplate = LsvYoCTemplate(),
                                          .fields = kLsvYoCFields,
                                          .lists = kLsvYoCLists,
                                          .electrodeMode = &kLsvYoCElectrode2};

} // namespace

// TechniqueDialog needs no template argument here because the name is inherited from the base
// class. The descriptor has static storage, so it is still there after the constructor returns. A
// new dialog needs its tables, a descriptor and a line like this one.
CLsvZi::CLsvZi() : TechniqueDialog(kLsvZi) {}
CLsvZiA::CLsvZiA() : TechniqueDialog(kLsvZiA) {}
CLsvZo::CLsvZo() : TechniqueDialog(kLsvZo) {}
CLsvYu::CLsvYu() : TechniqueDialog(kLsvYu) {}
CLsvKa::CLsvKa() : TechniqueDialog(kLsvKa) {}
CLsvKaA::CLsvKaA() : TechniqueDialog(kLsvKaA) {}
CLsvKaB::CLsvKaB() : TechniqueDialog(kLsvKaB) {}
CLsvKi::CLsvKi() : TechniqueDialog(kLsvKi) {}
CLsvKiA::CLsvKiA() : TechniqueDialog(kLsvKiA) {}
// kLsvKiB has the same type as kLsvKiA, since both are built on LsvKiAMembers. Passing the wrong
// one would compile and show the other dialog's template.
CLsvKiB::CLsvKiB() : TechniqueDialog(kLsvKiB) {}
CLsvKiC::CLsvKiC() : TechniqueDialog(kLsvKiC) {}
CLsvKo::CLsvKo() : TechniqueDialog(kLsvKo) {}
CLsvKoA::CLsvKoA() : TechniqueDialog(kLsvKoA) {}
CLsvKoB::CLsvKoB() : TechniqueDialog(kLsvKoB) {}
CLsvKoC::CLsvKoC() : TechniqueDialog(kLsvKoC) {}
// Shares its descriptor type with CLsvZo and CLsvYi, so the compiler can't catch a mix-up; a wrong
// name would bring in the wrong limits and sensitivity list.
CLsvYa::CLsvYa() : TechniqueDialog(kLsvYa) {}
CLsvYaC::CLsvYaC() : TechniqueDialog(kLsvYaC) {}
// Takes the same descriptor type as CLsvYu and CLsvYo, which differ in limits and lists, so the
// name has to match the class exactly.
CLsvYe::CLsvYe() : TechniqueDialog(kLsvYe) {}
CLsvYeC::CLsvYeC() : TechniqueDialog(kLsvYeC) {}
CLsvYeD::CLsvYeD() : TechniqueDialog(kLsvYeD) {}
CLsvYi::CLsvYi() : TechniqueDialog(kLsvYi) {}
CLsvYiB::CLsvYiB() : TechniqueDialog(kLsvYiB) {}
CLsvYiC::CLsvYiC() : TechniqueDialog(kLsvYiC) {}
CLsvYo::CLsvYo() : TechniqueDialog(kLsvYo) {}
CLsvYoB::CLsvYoB() : TechniqueDialog(kLsvYoB) {}
// Built on the same struct as CLsvYeD; with kLsvYeD here the scan rate would be limited to 500
// without any error from the compiler.
CLsvYoC::CLsvYoC() : TechniqueDialog(kLsvYoC) {}
