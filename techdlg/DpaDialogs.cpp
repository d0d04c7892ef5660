/*
 * Describes eleven differential pulse amperometry dialogs as constant tables and passes each set
 * to the shared TechniqueDialog base from a one-line constructor. Field tables bind controls to
 * record members, lists and selectors serve the combo boxes, toggles and electrode blocks name
 * controls that belong together, and a descriptor ties these parts to a dialog template. The last
 * three dialogs handle several electrodes and give some control ids another meaning than the first
 * eight do, so an id can be read only beside its own field table.
 */
#include "techdlg/DpaDialogs.h"

#include "res/DpaDialogTemplates.h"
#include "res/ElectrodeBlockControls.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/StepElectrodeRows.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CDpaKiC ----
using DpaKiC = DpaKiCMembers;
using DpaKiCField = plat::DialogField<DpaKiC>;
// The two numbers after a control id are the lower and upper limit, so 9 cycles lie below the
// range of 10 to 100000. m_cleaningTime may be 0 while both pulse times start at 0.01: the
// cleaning step can be given no duration, a pulse cannot.
const DpaKiCField kDpaKiCFields[] = {
    DpaKiCField::Check<&DpaKiC::m_openCircuitCleaning>(450),
    DpaKiCField::Integer<&DpaKiC::m_cycles>(128, 10, 100000),
    DpaKiCField::Real<&DpaKiC::m_cleaningE>(531, -10, 10),
    DpaKiCField::Real<&DpaKiC::m_pulseE1>(522, -10, 10),
    DpaKiCField::Real<&DpaKiC::m_pulseE2>(535, -10, 10),
    DpaKiCField::Real<&DpaKiC::m_initE>(134, -10, 10),
    DpaKiCField::Real<&DpaKiC::m_quietTime>(139, 0, 100000),
    DpaKiCField::Real<&DpaKiC::m_cleaningTime>(524, 0, 32),
    DpaKiCField::Real<&DpaKiC::m_pulseT1>(525, 0.01, 32),
    DpaKiCField::Real<&DpaKiC::m_pulseT2>(526, 0.01, 32),
    DpaKiCField::Selection<&DpaKiC::m_sensIndex>(321),
    DpaKiCField::Selection<&DpaKiC::m_scalesIndex>(377),
};
// Only combo 377 has a fixed list. Combo 321 is left out because the sensitivity selector below
// serves it, and an entry here would give it two sources.
const ListFill<DpaKiC> kDpaKiCLists[] = {
    {377, g_scalesDuringRunNames, &DpaKiC::m_scalesIndex},
};
// Ties check box 450 to control 531 by way of the flag's member. All three must agree with the
// field table, where 450 is m_openCircuitCleaning and 531 is m_cleaningE.
const Toggle<DpaKiC> kDpaKiCToggles[] = {
    {450, &DpaKiC::m_openCircuitCleaning, 531},
};
// The member here is the one bound to 321 in the field table, so the selector and the field
// exchange work on the same index.
const SensitivityCombo<DpaKiC> kDpaKiCCombos[] = {
    {321, &DpaKiC::m_sensIndex},
};
// m_sensList is missing from the field table on purpose of this selector, which receives its
// member pointer directly. kDecadeRange is the counterpart of kLadderRange in CDpaKi, whose
// fields, ids and limits are otherwise the same.
const SensitivitySelector<DpaKiC> kDpaKiCSensitivity{&DpaKiC::m_sensList, kDecadeRange, kDpaKiCCombos};
// The selector is passed by address and therefore has to live as long as the descriptor, which a
// namespace-scope constant does.
const TechniqueDescriptor<DpaKiC> kDpaKiC{.dialogTemplate = DpaDialogTemplate(kIddDpaKiC),
    .fields = kDpaKiCFields,
    .lists = kDpaKiCLists,
    .toggles = kDpaKiCToggles,
    .sensitivity = &kDpaKiCSensitivity};

// ---- CDpaZi ----
using DpaZi = DpaZiMembers;
using DpaZiField = plat::DialogField<DpaZi>;
// Same controls as in CDpaKiC, but the cycle count starts at 1 instead of 10: a run of 5 cycles is
// within the limits here and outside them there.
const DpaZiField kDpaZiFields[] = {
    DpaZiField::Check<&DpaZi::m_openCircuitCleaning>(450),
    DpaZiField::Integer<&DpaZi::m_cycles>(128, 1, 100000),
    DpaZiField::Real<&DpaZi::m_cleaningE>(531, -10, 10),
    DpaZiField::Real<&DpaZi::m_pulseE1>(522, -10, 10),
    DpaZiField::Real<&DpaZi::m_pulseE2>(535, -10, 10),
    DpaZiField::Real<&DpaZi::m_initE>(134, -10, 10),
    DpaZiField::Real<&DpaZi::m_quietTime>(139, 0, 100000),
    DpaZiField::Real<&DpaZi::m_cleaningTime>(524, 0, 32),
    DpaZiField::Real<&DpaZi::m_pulseT1>(525, 0.01, 32),
    DpaZiField::Real<&DpaZi::m_pulseT2>(526, 0.01, 32),
    DpaZiField::Selection<&DpaZi::m_sensIndex>(321),
    DpaZiField::Selection<&DpaZi::m_scalesIndex>(377),
};
// Without a sensitivity selector, combo 321 needs a fixed list of its own, and m_sensIndex counts
// the entries of that list alone.
const ListFill<DpaZi> kDpaZiLists[] = {
    {377, g_scalesDuringRunNames, &DpaZi::m_scalesIndex},
    {321, SensDecade2e1to10, &DpaZi::m_sensIndex},
};
// The ids repeat those of CDpaKiC, but the member pointer belongs to DpaZi, so each dialog needs
// its own toggle table.
const Toggle<DpaZi> kDpaZiToggles[] = {
    {450, &DpaZi::m_openCircuitCleaning, 531},
};
const TechniqueDescriptor<DpaZi> kDpaZi{.dialogTemplate = DpaDialogTemplate(kIddDpaZi),
    .fields = kDpaZiFields,
    .lists = kDpaZiLists,
    .toggles = kDpaZiToggles};

// ---- CDpaKi ----
using DpaKi = DpaKiMembers;
using DpaKiField = plat::DialogField<DpaKi>;
// Matches the CDpaKiC table in ids and limits. A range changed here does not carry over, because
// the entries are bound to DpaKi.
const DpaKiField kDpaKiFields[] = {
    DpaKiField::Check<&DpaKi::m_openCircuitCleaning>(450),
    DpaKiField::Integer<&DpaKi::m_cycles>(128, 10, 100000),
    DpaKiField::Real<&DpaKi::m_cleaningE>(531, -10, 10),
    DpaKiField::Real<&DpaKi::m_pulseE1>(522, -10, 10),
    DpaKiField::Real<&DpaKi::m_pulseE2>(535, -10, 10),
    DpaKiField::Real<&DpaKi::m_initE>(134, -10, 10),
    DpaKiField::Real<&DpaKi::m_quietTime>(139, 0, 100000),
    DpaKiField::Real<&DpaKi::m_cleaningTime>(524, 0, 32),
    DpaKiField::Real<&DpaKi::m_pulseT1>(525, 0.01, 32),
    DpaKiField::Real<&DpaKi::m_pulseT2>(526, 0.01, 32),
    DpaKiField::Selection<&DpaKi::m_sensIndex>(321),
    DpaKiField::Selection<&DpaKi::m_scalesIndex>(377),
};
const ListFill<DpaKi> kDpaKiLists[] = {
    {377, g_scalesDuringRunNames, &DpaKi::m_scalesIndex},
};
const Toggle<DpaKi> kDpaKiToggles[] = {
    {450, &DpaKi::m_openCircuitCleaning, 531},
};
const SensitivityCombo<DpaKi> kDpaKiCombos[] = {
    {321, &DpaKi::m_sensIndex},
};
// Apart from the template, kLadderRange is what sets this dialog apart from CDpaKiC. It concerns
// the sensitivity choice only; the limits of the edit fields stay in the field table.
const SensitivitySelector<DpaKi> kDpaKiSensitivity{&DpaKi::m_sensList, kLadderRange, kDpaKiCombos};
const TechniqueDescriptor<DpaKi> kDpaKi{.dialogTemplate = DpaDialogTemplate(kIddDpaKi),
    .fields = kDpaKiFields,
    .lists = kDpaKiLists,
    .toggles = kDpaKiToggles,
    .sensitivity = &kDpaKiSensitivity};

// ---- CDpaZaB ----
using DpaZaB = DpaZaBMembers;
using DpaZaBField = plat::DialogField<DpaZaB>;
// The external trigger is on box 451 because 450 already holds the open-circuit flag. In CDpaKu
// and CDpaZa, which have no such flag, the trigger is on 450.
const DpaZaBField kDpaZaBFields[] = {
    DpaZaBField::Check<&DpaZaB::m_openCircuitCleaning>(450),
    DpaZaBField::Integer<&DpaZaB::m_cycles>(128, 10, 100000),
    DpaZaBField::Real<&DpaZaB::m_cleaningE>(531, -10, 10),
    DpaZaBField::Real<&DpaZaB::m_pulseE1>(522, -10, 10),
    DpaZaBField::Real<&DpaZaB::m_pulseE2>(535, -10, 10),
    DpaZaBField::Real<&DpaZaB::m_initE>(134, -10, 10),
    DpaZaBField::Real<&DpaZaB::m_quietTime>(139, 0, 100000),
    DpaZaBField::Real<&DpaZaB::m_cleaningTime>(524, 0, 32),
    DpaZaBField::Real<&DpaZaB::m_pulseT1>(525, 0.01, 32),
    DpaZaBField::Real<&DpaZaB::m_pulseT2>(526, 0.01, 32),
    DpaZaBField::Selection<&DpaZaB::m_sensIndex>(321),
    DpaZaBField::Selection<&DpaZaB::m_scalesIndex>(377),
    DpaZaBField::Check<&DpaZaB::m_externalTrigger>(451),
};
// The sensitivity list is the same as in CDpaZa, so an index means the same entry in both, but not
// in CDpaZi or CDpaZo, which use other lists.
const ListFill<DpaZaB> kDpaZaBLists[] = {
    {377, g_scalesDuringRunNames, &DpaZaB::m_scalesIndex},
    {321, SensDecade3to12, &DpaZaB::m_sensIndex},
};
const TechniqueDescriptor<DpaZaB> kDpaZaB{.dialogTemplate = DpaDialogTemplate(kIddDpaZaB),
    .fields = kDpaZaBFields,
    .lists = kDpaZaBLists};

// ---- CDpaZaC ----
using DpaZaC = DpaZaCMembers;
using DpaZaCField = plat::DialogField<DpaZaC>;
// Extends the CDpaKiC set with a second electrode. Control 522 already carries m_pulseE1, so m_e2
// is on 1416; giving it 522 would bind two members to one control. For the same reason check the
// whole table for a free id before adding a field.
const DpaZaCField kDpaZaCFields[] = {
    DpaZaCField::Check<&DpaZaC::m_openCircuitCleaning>(450),
    DpaZaCField::Integer<&DpaZaC::m_cycles>(128, 10, 100000),
    DpaZaCField::Real<&DpaZaC::m_cleaningE>(531, -10, 10),
    DpaZaCField::Real<&DpaZaC::m_pulseE1>(522, -10, 10),
    DpaZaCField::Real<&DpaZaC::m_pulseE2>(535, -10, 10),
    DpaZaCField::Real<&DpaZaC::m_initE>(134, -10, 10),
    DpaZaCField::Real<&DpaZaC::m_quietTime>(139, 0, 100000),
    DpaZaCField::Real<&DpaZaC::m_cleaningTime>(524, 0, 32),
    DpaZaCField::Real<&DpaZaC::m_pulseT1>(525, 0.01, 32),
    DpaZaCField::Real<&DpaZaC::m_pulseT2>(526, 0.01, 32),
    DpaZaCField::Selection<&DpaZaC::m_sensIndex>(321),
    DpaZaCField::Selection<&DpaZaC::m_sens2Index>(510),
    DpaZaCField::Selection<&DpaZaC::m_scalesIndex>(377),
    DpaZaCField::Check<&DpaZaC::m_e2On>(521),
    DpaZaCField::Check<&DpaZaC::m_e2Pulse>(538),
    DpaZaCField::Real<&DpaZaC::m_e2>(1416, -10, 10),
};
const ListFill<DpaZaC> kDpaZaCLists[] = {
    {377, g_scalesDuringRunNames, &DpaZaC::m_scalesIndex},
};
const Toggle<DpaZaC> kDpaZaCToggles[] = {
    {450, &DpaZaC::m_openCircuitCleaning, 531},
};
// Both combo boxes hang on one selector and so share m_sensList. Combo 510 is marked as Second
// while 321 keeps the default role; the role, the id and the member of a line belong together.
const SensitivityCombo<DpaZaC> kDpaZaCCombos[] = {
    {321, &DpaZaC::m_sensIndex},
    {510, &DpaZaC::m_sens2Index, SensitivityComboRole::Second},
};
const SensitivitySelector<DpaZaC> kDpaZaCSensitivity{&DpaZaC::m_sensList, kDecadeRange, kDpaZaCCombos};
// Names both a list table and a selector: 377 is served by the first, 321 and 510 by the second,
// so no combo box appears in both.
const TechniqueDescriptor<DpaZaC> kDpaZaC{.dialogTemplate = DpaDialogTemplate(kIddDpaZaC),
    .fields = kDpaZaCFields,
    .lists = kDpaZaCLists,
    .toggles = kDpaZaCToggles,
    .sensitivity = &kDpaZaCSensitivity};

// ---- CDpaZo ----
using DpaZo = DpaZoMembers;
using DpaZoField = plat::DialogField<DpaZo>;
// The length of the run is a time on control 158, not a cycle count on 128. Step times end at 20
// instead of 32, so a pulse time of 25 is too long here but within the limits of CDpaKu, which
// shares the potential range of 2 either way.
const DpaZoField kDpaZoFields[] = {
    DpaZoField::Real<&DpaZo::m_cleaningE>(531, -2, 2),
    DpaZoField::Real<&DpaZo::m_pulseE1>(522, -2, 2),
    DpaZoField::Real<&DpaZo::m_pulseE2>(535, -2, 2),
    DpaZoField::Real<&DpaZo::m_initE>(134, -2, 2),
    DpaZoField::Real<&DpaZo::m_quietTime>(139, 0, 100000),
    DpaZoField::Real<&DpaZo::m_runTime>(158, 10, 100000),
    DpaZoField::Real<&DpaZo::m_cleaningTime>(524, 0, 20),
    DpaZoField::Real<&DpaZo::m_pulseT1>(525, 0.01, 20),
    DpaZoField::Real<&DpaZo::m_pulseT2>(526, 0.01, 20),
    DpaZoField::Selection<&DpaZo::m_sensIndex>(321),
    DpaZoField::Selection<&DpaZo::m_scalesIndex>(377),
};
const ListFill<DpaZo> kDpaZoLists[] = {
    {377, g_scalesDuringRunNames, &DpaZo::m_scalesIndex},
    {321, SensDecade3to9, &DpaZo::m_sensIndex},
};
// No toggles are given: the field table has no open-circuit flag that could be tied to control
// 531.
const TechniqueDescriptor<DpaZo> kDpaZo{.dialogTemplate = DpaDialogTemplate(kIddDpaZo),
    .fields = kDpaZoFields,
    .lists = kDpaZoLists};

// ---- CDpaKu ----
using DpaKu = DpaKuMembers;
using DpaKuField = plat::DialogField<DpaKu>;
// Box 450 is the external trigger here, not the open-circuit switch it is in CDpaKiC. A toggle
// table copied from there would therefore tie the trigger to the cleaning potential.
const DpaKuField kDpaKuFields[] = {
    DpaKuField::Check<&DpaKu::m_externalTrigger>(450),
    DpaKuField::Real<&DpaKu::m_cleaningE>(531, -2, 2),
    DpaKuField::Real<&DpaKu::m_pulseE1>(522, -2, 2),
    DpaKuField::Real<&DpaKu::m_pulseE2>(535, -2, 2),
    DpaKuField::Real<&DpaKu::m_initE>(134, -2, 2),
    DpaKuField::Real<&DpaKu::m_quietTime>(139, 0, 100000),
    DpaKuField::Real<&DpaKu::m_runTime>(158, 10, 100000),
    DpaKuField::Real<&DpaKu::m_cleaningTime>(524, 0, 32),
    DpaKuField::Real<&DpaKu::m_pulseT1>(525, 0.01, 32),
    DpaKuField::Real<&DpaKu::m_pulseT2>(526, 0.01, 32),
    DpaKuField::Selection<&DpaKu::m_sensIndex>(321),
    DpaKuField::Selection<&DpaKu::m_scalesIndex>(377),
};
// The one dialog in this group with SensLadder3to5e11. Replacing the list gives existing
// m_sensIndex values another meaning without any change to the field table.
const ListFill<DpaKu> kDpaKuLists[] = {
    {377, g_scalesDuringRunNames, &DpaKu::m_scalesIndex},
    {321, SensLadder3to5e11, &DpaKu::m_sensIndex},
};
const TechniqueDescriptor<DpaKu> kDpaKu{.dialogTemplate = DpaDialogTemplate(kIddDpaKu),
    .fields = kDpaKuFields,
    .lists = kDpaKuLists};

// ---- CDpaZa ----
using DpaZa = DpaZaMembers;
using DpaZaField = plat::DialogField<DpaZa>;
// All four potentials share the limit 3.275, while CDpaZe uses 3.276 for the same four settings.
// The bounds are not interchangeable: 3.2755 is accepted by that range and lies outside this one.
const DpaZaField kDpaZaFields[] = {
    DpaZaField::Check<&DpaZa::m_externalTrigger>(450),
    DpaZaField::Real<&DpaZa::m_cleaningE>(531, -3.275, 3.275),
    DpaZaField::Real<&DpaZa::m_pulseE1>(522, -3.275, 3.275),
    DpaZaField::Real<&DpaZa::m_pulseE2>(535, -3.275, 3.275),
    DpaZaField::Real<&DpaZa::m_initE>(134, -3.275, 3.275),
    DpaZaField::Real<&DpaZa::m_quietTime>(139, 0, 100000),
    DpaZaField::Real<&DpaZa::m_runTime>(158, 10, 100000),
    DpaZaField::Real<&DpaZa::m_cleaningTime>(524, 0, 32),
    DpaZaField::Real<&DpaZa::m_pulseT1>(525, 0.01, 32),
    DpaZaField::Real<&DpaZa::m_pulseT2>(526, 0.01, 32),
    DpaZaField::Selection<&DpaZa::m_sensIndex>(321),
    DpaZaField::Selection<&DpaZa::m_scalesIndex>(377),
};
// The lists are matched to combo boxes by id, so each line must keep its id and its member
// together; 377 goes with m_scalesIndex and 321 with m_sensIndex.
const ListFill<DpaZa> kDpaZaLists[] = {
    {377, g_scalesDuringRunNames, &DpaZa::m_scalesIndex},
    {321, SensDecade3to12, &DpaZa::m_sensIndex},
};
const TechniqueDescriptor<DpaZa> kDpaZa{.dialogTemplate = DpaDialogTemplate(kIddDpaZa),
    .fields = kDpaZaFields,
    .lists = kDpaZaLists};

// ---- CDpaZe ----
using DpaZe = DpaZeMembers;
using DpaZeField = plat::DialogField<DpaZe>;
// The number after a member selects the array element, and ids cannot be worked out from it. Box
// 521 is element 0 of m_electrodeOn, but 522 is a potential and element 1 is box 524; likewise
// sensitivity elements 4 and 5 are on 515 and 514. Ids 524 to 526, times in the dialogs above, are
// check boxes here, so the times are on 534, 538 and 540. Electrode potentials are limited to 2
// either way, the pulse potentials to 3.276, and pulse times start at 0.03.
const DpaZeField kDpaZeFields[] = {
    DpaZeField::Check<&DpaZe::m_electrodeOn, 0>(521),
    DpaZeField::Check<&DpaZe::m_electrodeOn, 1>(524),
    DpaZeField::Check<&DpaZe::m_electrodeOn, 2>(525),
    DpaZeField::Check<&DpaZe::m_electrodeOn, 3>(526),
    DpaZeField::Check<&DpaZe::m_electrodeOn, 4>(527),
    DpaZeField::Check<&DpaZe::m_electrodeOn, 5>(528),
    DpaZeField::Check<&DpaZe::m_electrodeOn, 6>(530),
    DpaZeField::Check<&DpaZe::m_electrodeStep, 0>(1199),
    DpaZeField::Check<&DpaZe::m_electrodeStep, 1>(1200),
    DpaZeField::Check<&DpaZe::m_electrodeStep, 2>(1201),
    DpaZeField::Check<&DpaZe::m_electrodeStep, 3>(1202),
    DpaZeField::Check<&DpaZe::m_electrodeStep, 4>(1203),
    DpaZeField::Check<&DpaZe::m_electrodeStep, 5>(1204),
    DpaZeField::Check<&DpaZe::m_electrodeStep, 6>(1205),
    DpaZeField::Selection<&DpaZe::m_sensIndex>(321),
    DpaZeField::Selection<&DpaZe::m_electrodeSensIndex, 0>(510),
    DpaZeField::Selection<&DpaZe::m_electrodeSensIndex, 1>(511),
    DpaZeField::Selection<&DpaZe::m_electrodeSensIndex, 2>(512),
    DpaZeField::Selection<&DpaZe::m_electrodeSensIndex, 3>(513),
    DpaZeField::Selection<&DpaZe::m_electrodeSensIndex, 4>(515),
    DpaZeField::Selection<&DpaZe::m_electrodeSensIndex, 5>(514),
    DpaZeField::Selection<&DpaZe::m_electrodeSensIndex, 6>(516),
    DpaZeField::Real<&DpaZe::m_cleaningE>(531, -3.276, 3.276),
    DpaZeField::Real<&DpaZe::m_electrodeE, 0>(522, -2, 2),
    DpaZeField::Real<&DpaZe::m_electrodeE, 1>(535, -2, 2),
    DpaZeField::Real<&DpaZe::m_electrodeE, 2>(532, -2, 2),
    DpaZeField::Real<&DpaZe::m_electrodeE, 3>(523, -2, 2),
    DpaZeField::Real<&DpaZe::m_electrodeE, 4>(536, -2, 2),
    DpaZeField::Real<&DpaZe::m_electrodeE, 5>(533, -2, 2),
    DpaZeField::Real<&DpaZe::m_electrodeE, 6>(529, -2, 2),
    DpaZeField::Real<&DpaZe::m_initE>(134, -3.276, 3.276),
    DpaZeField::Real<&DpaZe::m_pulseE1>(537, -3.276, 3.276),
    DpaZeField::Real<&DpaZe::m_pulseE2>(539, -3.276, 3.276),
    DpaZeField::Real<&DpaZe::m_quietTime>(139, 0, 100000),
    DpaZeField::Real<&DpaZe::m_runTime>(158, 10, 100000),
    DpaZeField::Real<&DpaZe::m_cleaningTime>(534, 0, 32),
    DpaZeField::Real<&DpaZe::m_pulseT1>(538, 0.03, 32),
    DpaZeField::Real<&DpaZe::m_pulseT2>(540, 0.03, 32),
    DpaZeField::Selection<&DpaZe::m_scalesIndex>(377),
    DpaZeField::Check<&DpaZe::m_e1On>(1012),
    DpaZeField::Check<&DpaZe::m_allOn>(542),
    DpaZeField::Check<&DpaZe::m_allStep>(1206),
    DpaZeField::Selection<&DpaZe::m_allSensIndex>(517),
    DpaZeField::Real<&DpaZe::m_allE>(541, -2, 2),
};
// Covers only the scales box and the main sensitivity. The combo boxes 510 to 517 belong to the
// electrode rows and the group row, whose structures have a sensitivity id of their own.
const ListFill<DpaZe> kDpaZeLists[] = {
    {377, g_scalesDuringRunNames, &DpaZe::m_scalesIndex},
    {321, SensDecade3to9, &DpaZe::m_sensIndex},
};
// 541 and 542 are m_allE and m_allOn in the field table and must stay the same as there. The
// handler form is LoadOnly, unlike the SaveFirst of CDpaZeA, so the two group rows are not
// interchangeable.
const ElectrodeGroupRow<DpaZe> kDpaZeGroupRow = StepGroupRow<DpaZe>(541, 542, GroupHandlerForm::LoadOnly);
// The rows come from the template kStepRows, instantiated for this record, so DpaZe has to offer
// the member names those rows use. The group row is passed by address and must outlive this block.
const ElectrodeBlock<DpaZe> kDpaZeElectrodes{kStepRows<DpaZe>, &kDpaZeGroupRow};
// Wraps the settings for the engine without copying them: SharedBlock stores a reference to
// kDpaZeElectrodes, which is declared first for that reason.
const SharedBlock<DpaZe, ElectrodeBlock> kDpaZeElectrodeBlock{kDpaZeElectrodes};
const TechniqueBlock<DpaZe>* const kDpaZeBlocks[] = {&kDpaZeElectrodeBlock};
// The blocks reach the engine as base-class pointers, so the descriptor needs no knowledge of
// electrode rows.
const TechniqueDescriptor<DpaZe> kDpaZe{.dialogTemplate = DpaDialogTemplate(kIddDpaZe),
    .fields = kDpaZeFields,
    .lists = kDpaZeLists,
    .blocks = kDpaZeBlocks};

// ---- CDpaZeA ----
using DpaZeA = DpaZeAMembers;
using DpaZeAField = plat::DialogField<DpaZeA>;
// Uses the ids of CDpaZe, including the irregular electrode numbering, and adds m_scanMode on 201
// and m_independentCell on 1449. The limits are wider: potentials reach 10 either way, electrode
// potentials included, and pulse times start at 0.01, so a pulse of 0.02 is accepted here and too
// short there.
const DpaZeAField kDpaZeAFields[] = {
    DpaZeAField::Check<&DpaZeA::m_electrodeOn, 0>(521),
    DpaZeAField::Check<&DpaZeA::m_electrodeOn, 1>(524),
    DpaZeAField::Check<&DpaZeA::m_electrodeOn, 2>(525),
    DpaZeAField::Check<&DpaZeA::m_electrodeOn, 3>(526),
    DpaZeAField::Check<&DpaZeA::m_electrodeOn, 4>(527),
    DpaZeAField::Check<&DpaZeA::m_electrodeOn, 5>(528),
    DpaZeAField::Check<&DpaZeA::m_electrodeOn, 6>(530),
    DpaZeAField::Check<&DpaZeA::m_electrodeStep, 0>(1199),
    DpaZeAField::Check<&DpaZeA::m_electrodeStep, 1>(1200),
    DpaZeAField::Check<&DpaZeA::m_electrodeStep, 2>(1201),
    DpaZeAField::Check<&DpaZeA::m_electrodeStep, 3>(1202),
    DpaZeAField::Check<&DpaZeA::m_electrodeStep, 4>(1203),
    DpaZeAField::Check<&DpaZeA::m_electrodeStep, 5>(1204),
    DpaZeAField::Check<&DpaZeA::m_electrodeStep, 6>(1205),
    DpaZeAField::Selection<&DpaZeA::m_sensIndex>(321),
    DpaZeAField::Selection<&DpaZeA::m_electrodeSensIndex, 0>(510),
    DpaZeAField::Selection<&DpaZeA::m_electrodeSensIndex, 1>(511),
    DpaZeAField::Selection<&DpaZeA::m_electrodeSensIndex, 2>(512),
    DpaZeAField::Selection<&DpaZeA::m_electrodeSensIndex, 3>(513),
    DpaZeAField::Selection<&DpaZeA::m_electrodeSensIndex, 4>(515),
    DpaZeAField::Selection<&DpaZeA::m_electrodeSensIndex, 5>(514),
    DpaZeAField::Selection<&DpaZeA::m_electrodeSensIndex, 6>(516),
    DpaZeAField::Real<&DpaZeA::m_cleaningE>(531, -10, 10),
    DpaZeAField::Real<&DpaZeA::m_electrodeE, 0>(522, -10, 10),
    DpaZeAField::Real<&DpaZeA::m_electrodeE, 1>(535, -10, 10),
    DpaZeAField::Real<&DpaZeA::m_electrodeE, 2>(532, -10, 10),
    DpaZeAField::Real<&DpaZeA::m_electrodeE, 3>(523, -10, 10),
    DpaZeAField::Real<&DpaZeA::m_electrodeE, 4>(536, -10, 10),
    DpaZeAField::Real<&DpaZeA::m_electrodeE, 5>(533, -10, 10),
    DpaZeAField::Real<&DpaZeA::m_electrodeE, 6>(529, -10, 10),
    DpaZeAField::Real<&DpaZeA::m_initE>(134, -10, 10),
    DpaZeAField::Real<&DpaZeA::m_pulseE1>(537, -10, 10),
    DpaZeAField::Real<&DpaZeA::m_pulseE2>(539, -10, 10),
    DpaZeAField::Real<&DpaZeA::m_quietTime>(139, 0, 100000),
    DpaZeAField::Real<&DpaZeA::m_runTime>(158, 10, 100000),
    DpaZeAField::Real<&DpaZeA::m_cleaningTime>(534, 0, 32),
    DpaZeAField::Real<&DpaZeA::m_pulseT1>(538, 0.01, 32),
    DpaZeAField::Real<&DpaZeA::m_pulseT2>(540, 0.01, 32),
    DpaZeAField::Selection<&DpaZeA::m_scalesIndex>(377),
    DpaZeAField::Check<&DpaZeA::m_e1On>(1012),
    DpaZeAField::Radio<&DpaZeA::m_scanMode>(201),
    DpaZeAField::Check<&DpaZeA::m_independentCell>(1449),
    DpaZeAField::Check<&DpaZeA::m_allOn>(542),
    DpaZeAField::Check<&DpaZeA::m_allStep>(1206),
    DpaZeAField::Selection<&DpaZeA::m_allSensIndex>(517),
    DpaZeAField::Real<&DpaZeA::m_allE>(541, -10, 10),
};
// Same two lists as in CDpaZe, so a sensitivity index means the same entry in both dialogs.
const ListFill<DpaZeA> kDpaZeALists[] = {
    {377, g_scalesDuringRunNames, &DpaZeA::m_scalesIndex},
    {321, SensDecade3to9, &DpaZeA::m_sensIndex},
};
// SaveFirst is the difference from CDpaZe in this row; the ids 541 and 542 again repeat those of
// m_allE and m_allOn.
const ElectrodeGroupRow<DpaZeA> kDpaZeAGroupRow = StepGroupRow<DpaZeA>(541, 542, GroupHandlerForm::SaveFirst);
// A second instantiation of the same row template. A change to kStepRows reaches both this dialog
// and CDpaZe, whereas a change to the field tables reaches only one.
const ElectrodeBlock<DpaZeA> kDpaZeAElectrodes{kStepRows<DpaZeA>, &kDpaZeAGroupRow};
const SharedBlock<DpaZeA, ElectrodeBlock> kDpaZeAElectrodeBlock{kDpaZeAElectrodes};
const TechniqueBlock<DpaZeA>* const kDpaZeABlocks[] = {&kDpaZeAElectrodeBlock};
// Toggles and a sensitivity selector are not named and keep their defaults; the electrodes are
// handled by the block alone.
const TechniqueDescriptor<DpaZeA> kDpaZeA{.dialogTemplate = DpaDialogTemplate(kIddDpaZeA),
    .fields = kDpaZeAFields,
    .lists = kDpaZeALists,
    .blocks = kDpaZeABlocks};

// ---- CDpaZu: the four-channel block, only its "Step" toggles ----
using DpaZu = DpaZuMembers;
using DpaZuField = plat::DialogField<DpaZu>;
// Seven On boxes, but step boxes, sensitivities and potentials only for elements 0 to 2. Coupling
// and gain cover four elements whose ids do follow the index, 1701 and 1697 being the first:
// element 2 is on 1703 and 1699. The pairs are listed element by element, so keep both lines of an
// element together when editing.
const DpaZuField kDpaZuFields[] = {
    DpaZuField::Check<&DpaZu::m_electrodeOn, 0>(521),
    DpaZuField::Check<&DpaZu::m_electrodeOn, 1>(524),
    DpaZuField::Check<&DpaZu::m_electrodeOn, 2>(525),
    DpaZuField::Check<&DpaZu::m_electrodeOn, 3>(526),
    DpaZuField::Check<&DpaZu::m_electrodeOn, 4>(527),
    DpaZuField::Check<&DpaZu::m_electrodeOn, 5>(528),
    DpaZuField::Check<&DpaZu::m_electrodeOn, 6>(530),
    DpaZuField::Check<&DpaZu::m_electrodeStep, 0>(1199),
    DpaZuField::Check<&DpaZu::m_electrodeStep, 1>(1200),
    DpaZuField::Check<&DpaZu::m_electrodeStep, 2>(1201),
    DpaZuField::Selection<&DpaZu::m_sensIndex>(321),
    DpaZuField::Selection<&DpaZu::m_electrodeSensIndex, 0>(510),
    DpaZuField::Selection<&DpaZu::m_electrodeSensIndex, 1>(511),
    DpaZuField::Selection<&DpaZu::m_electrodeSensIndex, 2>(512),
    DpaZuField::Real<&DpaZu::m_cleaningE>(531, -10, 10),
    DpaZuField::Real<&DpaZu::m_electrodeE, 0>(522, -10, 10),
    DpaZuField::Real<&DpaZu::m_electrodeE, 1>(535, -10, 10),
    DpaZuField::Real<&DpaZu::m_electrodeE, 2>(532, -10, 10),
    DpaZuField::Real<&DpaZu::m_initE>(134, -10, 10),
    DpaZuField::Real<&DpaZu::m_pulseE1>(537, -10, 10),
    DpaZuField::Real<&DpaZu::m_pulseE2>(539, -10, 10),
    DpaZuField::Real<&DpaZu::m_quietTime>(139, 0, 100000),
    DpaZuField::Real<&DpaZu::m_runTime>(158, 10, 100000),
    DpaZuField::Real<&DpaZu::m_cleaningTime>(534, 0, 32),
    DpaZuField::Real<&DpaZu::m_pulseT1>(538, 0.01, 32),
    DpaZuField::Real<&DpaZu::m_pulseT2>(540, 0.01, 32),
    DpaZuField::Selection<&DpaZu::m_scalesIndex>(377),
    DpaZuField::Check<&DpaZu::m_e1On>(1012),
    DpaZuField::Radio<&DpaZu::m_scanMode>(201),
    DpaZuField::Check<&DpaZu::m_independentCell>(1449),
    DpaZuField::Check<&DpaZu::m_acCoupling, 0>(1701),
    DpaZuField::Check<&DpaZu::m_gain10, 0>(1697),
    DpaZuField::Check<&DpaZu::m_acCoupling, 1>(1702),
    DpaZuField::Check<&DpaZu::m_gain10, 1>(1698),
    DpaZuField::Check<&DpaZu::m_acCoupling, 2>(1703),
    DpaZuField::Check<&DpaZu::m_gain10, 2>(1699),
    DpaZuField::Check<&DpaZu::m_acCoupling, 3>(1704),
    DpaZuField::Check<&DpaZu::m_gain10, 3>(1700),
};
// Only the main sensitivity on 321 is filled here; the boxes 510 to 512 are bound to the
// electrodes' own indexes.
const ListFill<DpaZu> kDpaZuLists[] = {
    {377, g_scalesDuringRunNames, &DpaZu::m_scalesIndex},
    {321, SensDecade3to9, &DpaZu::m_sensIndex},
};
// Written out row by row to stop at element 2, where the step boxes, sensitivities and potentials
// of the field table end. A fourth row would need field entries for its controls first.
const ElectrodeRow<DpaZu> kDpaZuRows[] = {StepRow<DpaZu, 0, 0>(), StepRow<DpaZu, 1, 1>(), StepRow<DpaZu, 2, 2>()};
// No group row is passed, in line with the field table, which has no m_allE, m_allOn or other
// setting for all electrodes.
const ElectrodeBlock<DpaZu> kDpaZuElectrodes{kDpaZuRows};
// For these three rows BlockControlIds reports a potential and a sensitivity id each, 6 in all,
// plus one more for each row whose scanId is not 0.
const SharedBlock<DpaZu, ElectrodeBlock> kDpaZuElectrodeBlock{kDpaZuElectrodes};
const TechniqueBlock<DpaZu>* const kDpaZuBlocks[] = {&kDpaZuElectrodeBlock};
const TechniqueDescriptor<DpaZu> kDpaZu{.dialogTemplate = DpaDialogTemplate(kIddDpaZu),
    .fields = kDpaZuFields,
    .lists = kDpaZuLists,
    .blocks = kDpaZuBlocks};

}  // namespace

// Passing the descriptor is all a constructor here does, so a dialog is changed by editing its
// tables, and a new one needs a record, a set of tables and one such line.
CDpaKiC::CDpaKiC() : TechniqueDialog(kDpaKiC) {}
CDpaZi::CDpaZi() : TechniqueDialog(kDpaZi) {}
CDpaKi::CDpaKi() : TechniqueDialog(kDpaKi) {}
CDpaZaB::CDpaZaB() : TechniqueDialog(kDpaZaB) {}
CDpaZaC::CDpaZaC() : TechniqueDialog(kDpaZaC) {}
CDpaZo::CDpaZo() : TechniqueDialog(kDpaZo) {}
CDpaKu::CDpaKu() : TechniqueDialog(kDpaKu) {}
CDpaZa::CDpaZa() : TechniqueDialog(kDpaZa) {}
CDpaZe::CDpaZe() : TechniqueDialog(kDpaZe) {}
CDpaZeA::CDpaZeA() : TechniqueDialog(kDpaZeA) {}
// The descriptor is a constant shared by all instances of the class; values typed into one dialog
// never pass through it to another.
CDpaZu::CDpaZu() : TechniqueDialog(kDpaZu) {}
