/*
 * Describes fourteen chronocoulometry parameter dialogs as constant tables instead of per-dialog
 * code. For a dialog, a field table ties control ids to members of a plain record with their input
 * ranges, a list table or sensitivity selector supplies the entries of the sensitivity combo, and
 * three dialogs add a block for further electrodes. A descriptor gathers these tables with the
 * dialog template, and the constructors at the end hand it to the TechniqueDialog base. The tables
 * are const and have static lifetime, so they can be shared by dialogs of the same class, while
 * entered values belong in the record.
 */
#include "techdlg/ChronocoulometryDialogs.h"

#include "res/ChronocoulometryTemplates.h"
#include "techdlg/StepTechniqueBlocks.h"

namespace {

// ---- CCcZe ----
using CcZe = CcZeMembers;
using CcZeField = plat::DialogField<CcZe>;
// The alias CcZe is the member record, not the dialog class CCcZe. The second template argument
// picks an array element, so one electrode is spread over four groups of rows: index 1 uses check
// boxes 524 and 1200, combo 511 and edit 535. Ids do not rise steadily with the index (indexes 4
// and 5 take combos 515 and 514), so an id has to be read from its row and cannot be computed.
const CcZeField kCcZeFields[] = {
    CcZeField::Check<&CcZe::m_electrodeOn, 0>(521),
    CcZeField::Check<&CcZe::m_electrodeOn, 1>(524),
    CcZeField::Check<&CcZe::m_electrodeOn, 2>(525),
    CcZeField::Check<&CcZe::m_electrodeOn, 3>(526),
    CcZeField::Check<&CcZe::m_electrodeOn, 4>(527),
    CcZeField::Check<&CcZe::m_electrodeOn, 5>(528),
    CcZeField::Check<&CcZe::m_electrodeOn, 6>(530),
    CcZeField::Check<&CcZe::m_electrodeStep, 0>(1199),
    CcZeField::Check<&CcZe::m_electrodeStep, 1>(1200),
    CcZeField::Check<&CcZe::m_electrodeStep, 2>(1201),
    CcZeField::Check<&CcZe::m_electrodeStep, 3>(1202),
    CcZeField::Check<&CcZe::m_electrodeStep, 4>(1203),
    CcZeField::Check<&CcZe::m_electrodeStep, 5>(1204),
    CcZeField::Check<&CcZe::m_electrodeStep, 6>(1205),
    CcZeField::Selection<&CcZe::m_sensIndex>(321),
    CcZeField::Selection<&CcZe::m_electrodeSensIndex, 0>(510),
    CcZeField::Selection<&CcZe::m_electrodeSensIndex, 1>(511),
    CcZeField::Selection<&CcZe::m_electrodeSensIndex, 2>(512),
    CcZeField::Selection<&CcZe::m_electrodeSensIndex, 3>(513),
    CcZeField::Selection<&CcZe::m_electrodeSensIndex, 4>(515),
    CcZeField::Selection<&CcZe::m_electrodeSensIndex, 5>(514),
    CcZeField::Selection<&CcZe::m_electrodeSensIndex, 6>(516),
    CcZeField::Integer<&CcZe::m_steps>(128, 1, 32),
    CcZeField::Real<&CcZe::m_electrodeE, 0>(522, -2, 2),
    CcZeField::Real<&CcZe::m_electrodeE, 1>(535, -2, 2),
    CcZeField::Real<&CcZe::m_electrodeE, 2>(532, -2, 2),
    CcZeField::Real<&CcZe::m_electrodeE, 3>(523, -2, 2),
    CcZeField::Real<&CcZe::m_electrodeE, 4>(536, -2, 2),
    CcZeField::Real<&CcZe::m_electrodeE, 5>(533, -2, 2),
    CcZeField::Real<&CcZe::m_electrodeE, 6>(529, -2, 2),
    CcZeField::Real<&CcZe::m_initE>(134, -3.276, 3.276),
    CcZeField::Real<&CcZe::m_finalE>(135, -3.276, 3.276),
    CcZeField::Real<&CcZe::m_quietTime>(139, 0, 100000),
    CcZeField::Real<&CcZe::m_sampleInterval>(138, 2e-5, 50),
    CcZeField::Real<&CcZe::m_pulseWidth>(152, 0.001, 1000),
    CcZeField::Radio<&CcZe::m_scanMode>(201),
    CcZeField::Check<&CcZe::m_e1On>(1012),
    CcZeField::Check<&CcZe::m_allOn>(531),
    CcZeField::Check<&CcZe::m_allStep>(1206),
    CcZeField::Selection<&CcZe::m_allSensIndex>(517),
    CcZeField::Real<&CcZe::m_allE>(534, -2, 2),
};
// Control 321 also has a Selection row in the field table for the same member, and the two must
// stay in step. The stored index has meaning only against the list named here, so another list
// changes what a saved index stands for. The electrode combos 510 to 516 and the group combo 517
// have no row in this table.
const ListFill<CcZe> kCcZeLists[] = {
    {321, SensDecade3to9, &CcZe::m_sensIndex},
};
// The initialisers are positional, and swapping 534 and 531 would still compile but tie the wrong
// control to each accessor. They match the field table, where 534 edits m_allE and 531 is the
// check box of m_allOn. The accessors follow in the order potential, on, step, sensitivity.
const ElectrodeGroupRow<CcZe> kCcZeGroupRow{
    534, 531, kIdcAllScan, kIdcAllSensitivity, kIdcCopyPotentialToAll, &At<CcZe, &CcZe::m_allE>,
    &At<CcZe, &CcZe::m_allOn>, &At<CcZe, &CcZe::m_allStep>, &At<CcZe, &CcZe::m_allSensIndex>,
    GroupHandlerForm::LoadOnly};
// Takes the address of the group row, so that row must be defined above and live as long as the
// block, which namespace scope ensures. The row set is named for eight electrodes while the
// electrode arrays of the record hold seven elements, so do not take a row number for an array
// index.
const ElectrodeBlock<CcZe> kCcZeElectrodes{kEightElectrodeRows<CcZe>, &kCcZeGroupRow};
// SharedBlock gives the electrode block the form the descriptor accepts: the table below stores
// its address as a TechniqueBlock pointer.
const SharedBlock<CcZe, ElectrodeBlock> kCcZeElectrodeBlock{kCcZeElectrodes};
const TechniqueBlock<CcZe>* const kCcZeBlocks[] = {&kCcZeElectrodeBlock};
// Designated initialisers must keep the order in which the descriptor declares its members, and a
// member left out takes its default. No sensitivity selector is named here, as combo 321 gets its
// entries through lists.
const TechniqueDescriptor<CcZe> kCcZe{.dialogTemplate = CcZeTemplate(),
    .fields = kCcZeFields,
    .lists = kCcZeLists,
    .blocks = kCcZeBlocks};

// ---- CCcZeA ----
using CcZeA = CcZeAMembers;
using CcZeAField = plat::DialogField<CcZeA>;
// Uses the control ids of the CcZe table plus check box 1449, but with wider limits: potentials
// reach 10 either way instead of 2 or 3.276, steps go up to 320 instead of 32, and the sample
// interval starts at 1e-6 instead of 2e-5. The limits differ by series, so one table cannot serve
// both.
const CcZeAField kCcZeAFields[] = {
    CcZeAField::Check<&CcZeA::m_electrodeOn, 0>(521),
    CcZeAField::Check<&CcZeA::m_electrodeOn, 1>(524),
    CcZeAField::Check<&CcZeA::m_electrodeOn, 2>(525),
    CcZeAField::Check<&CcZeA::m_electrodeOn, 3>(526),
    CcZeAField::Check<&CcZeA::m_electrodeOn, 4>(527),
    CcZeAField::Check<&CcZeA::m_electrodeOn, 5>(528),
    CcZeAField::Check<&CcZeA::m_electrodeOn, 6>(530),
    CcZeAField::Check<&CcZeA::m_electrodeStep, 0>(1199),
    CcZeAField::Check<&CcZeA::m_electrodeStep, 1>(1200),
    CcZeAField::Check<&CcZeA::m_electrodeStep, 2>(1201),
    CcZeAField::Check<&CcZeA::m_electrodeStep, 3>(1202),
    CcZeAField::Check<&CcZeA::m_electrodeStep, 4>(1203),
    CcZeAField::Check<&CcZeA::m_electrodeStep, 5>(1204),
    CcZeAField::Check<&CcZeA::m_electrodeStep, 6>(1205),
    CcZeAField::Selection<&CcZeA::m_sensIndex>(321),
    CcZeAField::Selection<&CcZeA::m_electrodeSensIndex, 0>(510),
    CcZeAField::Selection<&CcZeA::m_electrodeSensIndex, 1>(511),
    CcZeAField::Selection<&CcZeA::m_electrodeSensIndex, 2>(512),
    CcZeAField::Selection<&CcZeA::m_electrodeSensIndex, 3>(513),
    CcZeAField::Selection<&CcZeA::m_electrodeSensIndex, 4>(515),
    CcZeAField::Selection<&CcZeA::m_electrodeSensIndex, 5>(514),
    CcZeAField::Selection<&CcZeA::m_electrodeSensIndex, 6>(516),
    CcZeAField::Integer<&CcZeA::m_steps>(128, 1, 320),
    CcZeAField::Real<&CcZeA::m_electrodeE, 0>(522, -10, 10),
    CcZeAField::Real<&CcZeA::m_electrodeE, 1>(535, -10, 10),
    CcZeAField::Real<&CcZeA::m_electrodeE, 2>(532, -10, 10),
    CcZeAField::Real<&CcZeA::m_electrodeE, 3>(523, -10, 10),
    CcZeAField::Real<&CcZeA::m_electrodeE, 4>(536, -10, 10),
    CcZeAField::Real<&CcZeA::m_electrodeE, 5>(533, -10, 10),
    CcZeAField::Real<&CcZeA::m_electrodeE, 6>(529, -10, 10),
    CcZeAField::Real<&CcZeA::m_initE>(134, -10, 10),
    CcZeAField::Real<&CcZeA::m_finalE>(135, -10, 10),
    CcZeAField::Real<&CcZeA::m_quietTime>(139, 0, 100000),
    CcZeAField::Real<&CcZeA::m_sampleInterval>(138, 1e-6, 50),
    CcZeAField::Real<&CcZeA::m_pulseWidth>(152, 0.0001, 1000),
    CcZeAField::Radio<&CcZeA::m_scanMode>(201),
    CcZeAField::Check<&CcZeA::m_e1On>(1012),
    CcZeAField::Check<&CcZeA::m_independentCell>(1449),
    CcZeAField::Check<&CcZeA::m_allOn>(531),
    CcZeAField::Check<&CcZeA::m_allStep>(1206),
    CcZeAField::Selection<&CcZeA::m_allSensIndex>(517),
    CcZeAField::Real<&CcZeA::m_allE>(534, -10, 10),
};
const ListFill<CcZeA> kCcZeALists[] = {
    {321, SensDecade3to9, &CcZeA::m_sensIndex},
};
// Same controls and accessor order as the CcZe group row, but the handler form is SaveFirst where
// that one has LoadOnly. Copying a row from one series to the other would therefore also change
// the form of its group handler.
const ElectrodeGroupRow<CcZeA> kCcZeAGroupRow{
    534, 531, kIdcAllScan, kIdcAllSensitivity, kIdcCopyPotentialToAll, &At<CcZeA, &CcZeA::m_allE>,
    &At<CcZeA, &CcZeA::m_allOn>, &At<CcZeA, &CcZeA::m_allStep>, &At<CcZeA, &CcZeA::m_allSensIndex>,
    GroupHandlerForm::SaveFirst};
const ElectrodeBlock<CcZeA> kCcZeAElectrodes{kEightElectrodeRows<CcZeA>, &kCcZeAGroupRow};
const SharedBlock<CcZeA, ElectrodeBlock> kCcZeAElectrodeBlock{kCcZeAElectrodes};
// The elements are addresses of blocks defined above and the table owns nothing, so a block added
// here also needs static lifetime.
const TechniqueBlock<CcZeA>* const kCcZeABlocks[] = {&kCcZeAElectrodeBlock};
const TechniqueDescriptor<CcZeA> kCcZeA{.dialogTemplate = CcZeATemplate(),
    .fields = kCcZeAFields,
    .lists = kCcZeALists,
    .blocks = kCcZeABlocks};

// ---- CCcZi ----
using CcZi = CcZiMembers;
using CcZiField = plat::DialogField<CcZi>;
// These seven scalar rows cover the whole record and follow its member order, which is why the
// final potential, control 135, stands before the initial potential, control 134.
const CcZiField kCcZiFields[] = {
    CcZiField::Integer<&CcZi::m_steps>(128, 1, 320),
    CcZiField::Real<&CcZi::m_finalE>(135, -10, 10),
    CcZiField::Real<&CcZi::m_initE>(134, -10, 10),
    CcZiField::Real<&CcZi::m_pulseWidth>(152, 0.001, 1000),
    CcZiField::Real<&CcZi::m_quietTime>(139, 0, 100000),
    CcZiField::Real<&CcZi::m_sampleInterval>(138, 2e-5, 10),
    CcZiField::Selection<&CcZi::m_sensIndex>(321),
};
// This series uses a different list from CcZo, although both dialogs bind control 321 to an
// m_sensIndex. An index taken from one record must not be carried over to the other as if it named
// the same entry.
const ListFill<CcZi> kCcZiLists[] = {
    {321, SensDecade2e1to10, &CcZi::m_sensIndex},
};
// No blocks are named, because the record has no per-electrode members for an electrode block to
// bind.
const TechniqueDescriptor<CcZi> kCcZi{.dialogTemplate = CcZiTemplate(),
    .fields = kCcZiFields,
    .lists = kCcZiLists};

// ---- CCcZo ----
using CcZo = CcZoMembers;
using CcZoField = plat::DialogField<CcZo>;
// Control ids and row order equal those of CcZi, but potentials stop at 2 either way and the
// sample interval starts at 5e-5 instead of 2e-5. When copying rows between the two, change the
// limits as well as the record name.
const CcZoField kCcZoFields[] = {
    CcZoField::Integer<&CcZo::m_steps>(128, 1, 320),
    CcZoField::Real<&CcZo::m_finalE>(135, -2, 2),
    CcZoField::Real<&CcZo::m_initE>(134, -2, 2),
    CcZoField::Real<&CcZo::m_pulseWidth>(152, 0.001, 1000),
    CcZoField::Real<&CcZo::m_quietTime>(139, 0, 100000),
    CcZoField::Real<&CcZo::m_sampleInterval>(138, 5e-5, 10),
    CcZoField::Selection<&CcZo::m_sensIndex>(321),
};
const ListFill<CcZo> kCcZoLists[] = {
    {321, SensDecade3to9, &CcZo::m_sensIndex},
};
const TechniqueDescriptor<CcZo> kCcZo{.dialogTemplate = CcZoTemplate(),
    .fields = kCcZoFields,
    .lists = kCcZoLists};

// ---- CCcZu ----
using CcZu = CcZuMembers;
using CcZuField = plat::DialogField<CcZu>;
// The electrode arrays differ in length. On check boxes cover indexes 0 to 6, while step,
// sensitivity and potential stop at 2: index 2 has 525, 1201, 512 and 532, but index 3 has only
// 526. The coupling and gain arrays hold four elements, so index 3 is valid there, with controls
// 1704 and 1700.
const CcZuField kCcZuFields[] = {
    CcZuField::Check<&CcZu::m_electrodeOn, 0>(521),
    CcZuField::Check<&CcZu::m_electrodeOn, 1>(524),
    CcZuField::Check<&CcZu::m_electrodeOn, 2>(525),
    CcZuField::Check<&CcZu::m_electrodeOn, 3>(526),
    CcZuField::Check<&CcZu::m_electrodeOn, 4>(527),
    CcZuField::Check<&CcZu::m_electrodeOn, 5>(528),
    CcZuField::Check<&CcZu::m_electrodeOn, 6>(530),
    CcZuField::Check<&CcZu::m_electrodeStep, 0>(1199),
    CcZuField::Check<&CcZu::m_electrodeStep, 1>(1200),
    CcZuField::Check<&CcZu::m_electrodeStep, 2>(1201),
    CcZuField::Selection<&CcZu::m_sensIndex>(321),
    CcZuField::Selection<&CcZu::m_electrodeSensIndex, 0>(510),
    CcZuField::Selection<&CcZu::m_electrodeSensIndex, 1>(511),
    CcZuField::Selection<&CcZu::m_electrodeSensIndex, 2>(512),
    CcZuField::Integer<&CcZu::m_steps>(128, 1, 320),
    CcZuField::Real<&CcZu::m_electrodeE, 0>(522, -10, 10),
    CcZuField::Real<&CcZu::m_electrodeE, 1>(535, -10, 10),
    CcZuField::Real<&CcZu::m_electrodeE, 2>(532, -10, 10),
    CcZuField::Real<&CcZu::m_initE>(134, -10, 10),
    CcZuField::Real<&CcZu::m_finalE>(135, -10, 10),
    CcZuField::Real<&CcZu::m_quietTime>(139, 0, 100000),
    CcZuField::Real<&CcZu::m_sampleInterval>(138, 1e-6, 50),
    CcZuField::Real<&CcZu::m_pulseWidth>(152, 0.0001, 1000),
    CcZuField::Radio<&CcZu::m_scanMode>(201),
    CcZuField::Check<&CcZu::m_e1On>(1012),
    CcZuField::Check<&CcZu::m_independentCell>(1449),
    CcZuField::Check<&CcZu::m_acCoupling, 0>(1701),
    CcZuField::Check<&CcZu::m_gain10, 0>(1697),
    CcZuField::Check<&CcZu::m_acCoupling, 1>(1702),
    CcZuField::Check<&CcZu::m_gain10, 1>(1698),
    CcZuField::Check<&CcZu::m_acCoupling, 2>(1703),
    CcZuField::Check<&CcZu::m_gain10, 2>(1699),
    CcZuField::Check<&CcZu::m_acCoupling, 3>(1704),
    CcZuField::Check<&CcZu::m_gain10, 3>(1700),
};
const ListFill<CcZu> kCcZuLists[] = {
    {321, SensDecade3to9, &CcZu::m_sensIndex},
};
// Built from the four-channel row set and without a group row, since CcZu has none of the m_all
// members that the group rows of CcZe and CcZeA point to.
const ElectrodeBlock<CcZu> kCcZuElectrodes{kFourChannelRows<CcZu>};
const SharedBlock<CcZu, ElectrodeBlock> kCcZuElectrodeBlock{kCcZuElectrodes};
const TechniqueBlock<CcZu>* const kCcZuBlocks[] = {&kCcZuElectrodeBlock};
const TechniqueDescriptor<CcZu> kCcZu{.dialogTemplate = CcZuTemplate(),
    .fields = kCcZuFields,
    .lists = kCcZuLists,
    .blocks = kCcZuBlocks};

// ---- CCcKi ----
using CcKi = CcKiMembers;
using CcKiField = plat::DialogField<CcKi>;
// Steps are limited to 1 or 2 here, against 320 in CcKiA, and the sample interval starts at 3e-6
// instead of 2e-6. The ids are the same in both tables, so the limits are what tells the rows
// apart.
const CcKiField kCcKiFields[] = {
    CcKiField::Integer<&CcKi::m_steps>(128, 1, 2),
    CcKiField::Real<&CcKi::m_finalE>(135, -10, 10),
    CcKiField::Real<&CcKi::m_initE>(134, -10, 10),
    CcKiField::Real<&CcKi::m_pulseWidth>(152, 0.0001, 1000),
    CcKiField::Real<&CcKi::m_quietTime>(139, 0, 100000),
    CcKiField::Real<&CcKi::m_sampleInterval>(138, 3e-6, 10),
    CcKiField::Selection<&CcKi::m_sensIndex>(321),
};
const ListFill<CcKi> kCcKiLists[] = {
    {321, SensLadder1to12, &CcKi::m_sensIndex},
};
const TechniqueDescriptor<CcKi> kCcKi{.dialogTemplate = CcKiTemplate(),
    .fields = kCcKiFields,
    .lists = kCcKiLists};

// ---- CCcKiA ----
using CcKiA = CcKiAMembers;
using CcKiAField = plat::DialogField<CcKiA>;
// The record also has m_sensList, which gets no row because no control in this table is bound to
// it. The sensitivity selector below reaches it through a member pointer.
const CcKiAField kCcKiAFields[] = {
    CcKiAField::Integer<&CcKiA::m_steps>(128, 1, 320),
    CcKiAField::Real<&CcKiA::m_finalE>(135, -10, 10),
    CcKiAField::Real<&CcKiA::m_initE>(134, -10, 10),
    CcKiAField::Real<&CcKiA::m_pulseWidth>(152, 0.0001, 1000),
    CcKiAField::Real<&CcKiA::m_quietTime>(139, 0, 100000),
    CcKiAField::Real<&CcKiA::m_sampleInterval>(138, 2e-6, 10),
    CcKiAField::Selection<&CcKiA::m_sensIndex>(321),
};
// Names the same control and member as the Selection row above, and adds the role of the combo. If
// the control id changes, both places have to change.
const SensitivityCombo<CcKiA> kCcKiACombos[] = {
    {321, &CcKiA::m_sensIndex, SensitivityComboRole::Main},
};
// Takes the place of a fixed ListFill. The selector is given m_sensList next to the combo table,
// so an m_sensIndex value should be read together with m_sensList, which starts at 0 in this
// record.
const SensitivitySelector<CcKiA> kCcKiASensitivity{&CcKiA::m_sensList, kLadderRange, kCcKiACombos};
// Names a sensitivity selector and no lists, which leaves combo 321 with a single source of
// entries. A ListFill row for 321 would add a second one.
const TechniqueDescriptor<CcKiA> kCcKiA{.dialogTemplate = CcKiATemplate(),
    .fields = kCcKiAFields,
    .sensitivity = &kCcKiASensitivity};

// ---- CCcKiB ----
using CcKiB = CcKiBMembers;
using CcKiBField = plat::DialogField<CcKiB>;
const CcKiBField kCcKiBFields[] = {
    CcKiBField::Integer<&CcKiB::m_steps>(128, 1, 320),
    CcKiBField::Real<&CcKiB::m_finalE>(135, -10, 10),
    CcKiBField::Real<&CcKiB::m_initE>(134, -10, 10),
    CcKiBField::Real<&CcKiB::m_pulseWidth>(152, 0.0001, 1000),
    CcKiBField::Real<&CcKiB::m_quietTime>(139, 0, 100000),
    CcKiBField::Real<&CcKiB::m_sampleInterval>(138, 2e-6, 10),
    CcKiBField::Selection<&CcKiB::m_sensIndex>(321),
};
// A fixed charge list with no selector, so this record needs no m_sensList. CcKiC also deals with
// charge but goes through a selector.
const ListFill<CcKiB> kCcKiBLists[] = {
    {321, SensChargeLadder1to12, &CcKiB::m_sensIndex},
};
const TechniqueDescriptor<CcKiB> kCcKiB{.dialogTemplate = CcKiBTemplate(),
    .fields = kCcKiBFields,
    .lists = kCcKiBLists};

// ---- CCcKiC ----
using CcKiC = CcKiCMembers;
using CcKiCField = plat::DialogField<CcKiC>;
// Limits equal those of CcKiB except that the sample interval starts at 1e-6 instead of 2e-6.
const CcKiCField kCcKiCFields[] = {
    CcKiCField::Integer<&CcKiC::m_steps>(128, 1, 320),
    CcKiCField::Real<&CcKiC::m_finalE>(135, -10, 10),
    CcKiCField::Real<&CcKiC::m_initE>(134, -10, 10),
    CcKiCField::Real<&CcKiC::m_pulseWidth>(152, 0.0001, 1000),
    CcKiCField::Real<&CcKiC::m_quietTime>(139, 0, 100000),
    CcKiCField::Real<&CcKiC::m_sampleInterval>(138, 1e-6, 10),
    CcKiCField::Selection<&CcKiC::m_sensIndex>(321),
};
const SensitivityCombo<CcKiC> kCcKiCCombos[] = {
    {321, &CcKiC::m_sensIndex, SensitivityComboRole::Main},
};
// Pairs kChargeRange with a record whose m_sensList starts at 1, where CcKiA pairs kLadderRange
// with 0. Check the range constant and that default together when changing either.
const SensitivitySelector<CcKiC> kCcKiCSensitivity{&CcKiC::m_sensList, kChargeRange, kCcKiCCombos};
const TechniqueDescriptor<CcKiC> kCcKiC{.dialogTemplate = CcKiCTemplate(),
    .fields = kCcKiCFields,
    .sensitivity = &kCcKiCSensitivity};

// ---- CCcKo ----
using CcKo = CcKoMembers;
using CcKoField = plat::DialogField<CcKo>;
// Rows follow the CcKo record, which keeps steps after the real values. The limits are those of
// CcKi, including the maximum of 2 steps.
const CcKoField kCcKoFields[] = {
    CcKoField::Real<&CcKo::m_finalE>(135, -10, 10),
    CcKoField::Real<&CcKo::m_initE>(134, -10, 10),
    CcKoField::Real<&CcKo::m_pulseWidth>(152, 0.0001, 1000),
    CcKoField::Real<&CcKo::m_quietTime>(139, 0, 100000),
    CcKoField::Real<&CcKo::m_sampleInterval>(138, 3e-6, 10),
    CcKoField::Integer<&CcKo::m_steps>(128, 1, 2),
    CcKoField::Selection<&CcKo::m_sensIndex>(321),
};
// The limits match CcKi but the list does not: this is a decade list and CcKi uses a ladder, so
// equal indexes need not mean equal sensitivities.
const ListFill<CcKo> kCcKoLists[] = {
    {321, SensDecade1to12, &CcKo::m_sensIndex},
};
const TechniqueDescriptor<CcKo> kCcKo{.dialogTemplate = CcKoTemplate(),
    .fields = kCcKoFields,
    .lists = kCcKoLists};

// ---- CCcKoA ----
using CcKoA = CcKoAMembers;
using CcKoAField = plat::DialogField<CcKoA>;
// Sensitivity comes first and the initial potential last, as in the CcKoA record. Despite the
// different order, ids and limits are those of CcKiA.
const CcKoAField kCcKoAFields[] = {
    CcKoAField::Selection<&CcKoA::m_sensIndex>(321),
    CcKoAField::Integer<&CcKoA::m_steps>(128, 1, 320),
    CcKoAField::Real<&CcKoA::m_finalE>(135, -10, 10),
    CcKoAField::Real<&CcKoA::m_pulseWidth>(152, 0.0001, 1000),
    CcKoAField::Real<&CcKoA::m_quietTime>(139, 0, 100000),
    CcKoAField::Real<&CcKoA::m_sampleInterval>(138, 2e-6, 10),
    CcKoAField::Real<&CcKoA::m_initE>(134, -10, 10),
};
const ListFill<CcKoA> kCcKoALists[] = {
    {321, SensLadder1to12, &CcKoA::m_sensIndex},
};
const TechniqueDescriptor<CcKoA> kCcKoA{.dialogTemplate = CcKoATemplate(),
    .fields = kCcKoAFields,
    .lists = kCcKoALists};

// ---- CCcKu ----
using CcKu = CcKuMembers;
using CcKuField = plat::DialogField<CcKu>;
// Much coarser timing than the other Ki and Ko tables: the pulse width starts at 0.1 and the
// sample interval at 0.005. Limits are given field by field, so a row says nothing about how two
// values relate; a width of 0.1 and an interval of 10 each fit their own range.
const CcKuField kCcKuFields[] = {
    CcKuField::Integer<&CcKu::m_steps>(128, 1, 2),
    CcKuField::Real<&CcKu::m_finalE>(135, -2, 2),
    CcKuField::Real<&CcKu::m_initE>(134, -2, 2),
    CcKuField::Real<&CcKu::m_pulseWidth>(152, 0.1, 1000),
    CcKuField::Real<&CcKu::m_quietTime>(139, 0, 100000),
    CcKuField::Real<&CcKu::m_sampleInterval>(138, 0.005, 10),
    CcKuField::Selection<&CcKu::m_sensIndex>(321),
};
const ListFill<CcKu> kCcKuLists[] = {
    {321, SensLadder3to5e11, &CcKu::m_sensIndex},
};
const TechniqueDescriptor<CcKu> kCcKu{.dialogTemplate = CcKuTemplate(),
    .fields = kCcKuFields,
    .lists = kCcKuLists};

// ---- CCcZa ----
using CcZa = CcZaMembers;
using CcZaField = plat::DialogField<CcZa>;
// Shares the step and timing limits of CcKu, but potentials reach 3.275 either way. That is not
// the 3.276 of CcZe, so do not fold the two into one constant.
const CcZaField kCcZaFields[] = {
    CcZaField::Integer<&CcZa::m_steps>(128, 1, 2),
    CcZaField::Real<&CcZa::m_finalE>(135, -3.275, 3.275),
    CcZaField::Real<&CcZa::m_initE>(134, -3.275, 3.275),
    CcZaField::Real<&CcZa::m_pulseWidth>(152, 0.1, 1000),
    CcZaField::Real<&CcZa::m_quietTime>(139, 0, 100000),
    CcZaField::Real<&CcZa::m_sampleInterval>(138, 0.005, 10),
    CcZaField::Selection<&CcZa::m_sensIndex>(321),
};
const ListFill<CcZa> kCcZaLists[] = {
    {321, SensDecade3to12, &CcZa::m_sensIndex},
};
const TechniqueDescriptor<CcZa> kCcZa{.dialogTemplate = CcZaTemplate(),
    .fields = kCcZaFields,
    .lists = kCcZaLists};

// ---- CCcZaB ----
using CcZaB = CcZaBMembers;
using CcZaBField = plat::DialogField<CcZaB>;
// Ids and limits are the same as in CcZi. The two dialogs differ in their template and in the
// sensitivity list below.
const CcZaBField kCcZaBFields[] = {
    CcZaBField::Integer<&CcZaB::m_steps>(128, 1, 320),
    CcZaBField::Real<&CcZaB::m_finalE>(135, -10, 10),
    CcZaBField::Real<&CcZaB::m_initE>(134, -10, 10),
    CcZaBField::Real<&CcZaB::m_pulseWidth>(152, 0.001, 1000),
    CcZaBField::Real<&CcZaB::m_quietTime>(139, 0, 100000),
    CcZaBField::Real<&CcZaB::m_sampleInterval>(138, 2e-5, 10),
    CcZaBField::Selection<&CcZaB::m_sensIndex>(321),
};
const ListFill<CcZaB> kCcZaBLists[] = {
    {321, SensChargeDecadeAV3to12, &CcZaB::m_sensIndex},
};
const TechniqueDescriptor<CcZaB> kCcZaB{.dialogTemplate = CcZaBTemplate(),
    .fields = kCcZaBFields,
    .lists = kCcZaBLists};

}  // namespace

// The constructors stand outside the unnamed namespace because the header declares their classes,
// while the tables stay private to this source file. TechniqueDialog without arguments means the
// base of the class being defined. A descriptor is typed by its record, which ties it to the
// dialog built on that record.
CCcZe::CCcZe() : TechniqueDialog(kCcZe) {}
CCcZeA::CCcZeA() : TechniqueDialog(kCcZeA) {}
CCcZi::CCcZi() : TechniqueDialog(kCcZi) {}
CCcZo::CCcZo() : TechniqueDialog(kCcZo) {}
CCcZu::CCcZu() : TechniqueDialog(kCcZu) {}
CCcKi::CCcKi() : TechniqueDialog(kCcKi) {}
CCcKiA::CCcKiA() : TechniqueDialog(kCcKiA) {}
CCcKiB::CCcKiB() : TechniqueDialog(kCcKiB) {}
CCcKiC::CCcKiC() : TechniqueDialog(kCcKiC) {}
CCcKo::CCcKo() : TechniqueDialog(kCcKo) {}
CCcKoA::CCcKoA() : TechniqueDialog(kCcKoA) {}
CCcKu::CCcKu() : TechniqueDialog(kCcKu) {}
CCcZa::CCcZa() : TechniqueDialog(kCcZa) {}
CCcZaB::CCcZaB() : TechniqueDialog(kCcZaB) {}
