/*
 * Describes square wave voltammetry dialogs as constant tables and hands each set to the shared
 * dialog engine through a one-line constructor. For each class a field table ties control ids to
 * members of its record and gives the limits of numeric entries. A list table or a sensitivity
 * selector serves the sensitivity lists, and a block is added where the dialog has further
 * electrodes. The descriptor gathers these with the dialog template. Definitions run from the
 * parts to the descriptor because each one names those before it, and blocks and selectors are
 * linked by address, so they need static lifetime.
 */
#include "techdlg/SwvDialogs.h"

#include "res/SwvTemplates.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/ElectrodeArrayRows.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CSwvZe ----
using SwvZe = SwvZeMembers;
using SwvZeField = plat::DialogField<SwvZe>;
// The arrays hold seven elements because the first electrode has its own members, m_e1On and
// m_sensIndex; element 0 is electrode 2 and element 6 is electrode 8. The control ids do not rise
// with the index: in the sensitivity lists element 4 is 515 and element 5 is 514, and the
// potentials run 522, 535, 532, 523. An id therefore cannot be computed from an index. The limits
// differ too: 3 is in range for m_initE (up to 3.276) but not for an electrode potential (up to
// 2).
const SwvZeField kSwvZeFields[] = {
    SwvZeField::Check<&SwvZe::m_electrodeOn, 0>(521),
    SwvZeField::Check<&SwvZe::m_electrodeOn, 1>(524),
    SwvZeField::Check<&SwvZe::m_electrodeOn, 2>(525),
    SwvZeField::Check<&SwvZe::m_electrodeOn, 3>(526),
    SwvZeField::Check<&SwvZe::m_electrodeOn, 4>(527),
    SwvZeField::Check<&SwvZe::m_electrodeOn, 5>(528),
    SwvZeField::Check<&SwvZe::m_electrodeOn, 6>(530),
    SwvZeField::Check<&SwvZe::m_electrodeScan, 0>(1199),
    SwvZeField::Check<&SwvZe::m_electrodeScan, 1>(1200),
    SwvZeField::Check<&SwvZe::m_electrodeScan, 2>(1201),
    SwvZeField::Check<&SwvZe::m_electrodeScan, 3>(1202),
    SwvZeField::Check<&SwvZe::m_electrodeScan, 4>(1203),
    SwvZeField::Check<&SwvZe::m_electrodeScan, 5>(1204),
    SwvZeField::Check<&SwvZe::m_electrodeScan, 6>(1205),
    SwvZeField::Selection<&SwvZe::m_sensIndex>(321),
    SwvZeField::Selection<&SwvZe::m_electrodeSensIndex, 0>(510),
    SwvZeField::Selection<&SwvZe::m_electrodeSensIndex, 1>(511),
    SwvZeField::Selection<&SwvZe::m_electrodeSensIndex, 2>(512),
    SwvZeField::Selection<&SwvZe::m_electrodeSensIndex, 3>(513),
    SwvZeField::Selection<&SwvZe::m_electrodeSensIndex, 4>(515),
    SwvZeField::Selection<&SwvZe::m_electrodeSensIndex, 5>(514),
    SwvZeField::Selection<&SwvZe::m_electrodeSensIndex, 6>(516),
    SwvZeField::Real<&SwvZe::m_electrodeE, 0>(522, -2, 2),
    SwvZeField::Real<&SwvZe::m_electrodeE, 1>(535, -2, 2),
    SwvZeField::Real<&SwvZe::m_electrodeE, 2>(532, -2, 2),
    SwvZeField::Real<&SwvZe::m_electrodeE, 3>(523, -2, 2),
    SwvZeField::Real<&SwvZe::m_electrodeE, 4>(536, -2, 2),
    SwvZeField::Real<&SwvZe::m_electrodeE, 5>(533, -2, 2),
    SwvZeField::Real<&SwvZe::m_electrodeE, 6>(529, -2, 2),
    SwvZeField::Real<&SwvZe::m_amplitude>(154, 0.001, 0.5),
    SwvZeField::Real<&SwvZe::m_finalE>(135, -3.276, 3.276),
    SwvZeField::Real<&SwvZe::m_initE>(134, -3.276, 3.276),
    SwvZeField::Real<&SwvZe::m_frequency>(157, 1, 250),
    SwvZeField::Real<&SwvZe::m_incrE>(153, 0.001, 0.05),
    SwvZeField::Real<&SwvZe::m_quietTime>(139, 0, 100000),
    SwvZeField::Check<&SwvZe::m_e1On>(1012),
    SwvZeField::Radio<&SwvZe::m_scanMode>(201),
    SwvZeField::Check<&SwvZe::m_allOn>(531),
    SwvZeField::Check<&SwvZe::m_allScan>(1206),
    SwvZeField::Selection<&SwvZe::m_allSensIndex>(517),
    SwvZeField::Real<&SwvZe::m_allE>(541, -2, 2),
};
// Only the main list is named here. The lists 510 to 517 are bound in the field table but have no
// entry in this one, so changing this source leaves them as they are.
const ListFill<SwvZe> kSwvZeLists[] = {
    {321, SensDecade3to9, &SwvZe::m_sensIndex},
};
// The row for all electrodes stands for the m_all members. LoadOnly is the one choice in which
// this electrode block differs from the one of CSwvZeA, which passes SaveFirst, so the two rows
// are not interchangeable.
const ElectrodeGroupRow<SwvZe> kSwvZeAllRow = AllElectrodesRow<SwvZe>(GroupHandlerForm::LoadOnly);
// The row for all electrodes is passed by address and must outlive this block. Its potential,
// m_allE, has the same limits as the single electrodes, -2 to 2, so a value in range for the group
// is in range for each electrode; keep both limits equal when changing one.
const ElectrodeBlock<SwvZe> kSwvZeElectrodes{kEightElectrodeRows<SwvZe>, &kSwvZeAllRow};
const SharedBlock<SwvZe, ElectrodeBlock> kSwvZeElectrodeBlock{kSwvZeElectrodes};
// An array of pointers to the common block type lets a descriptor take electrode blocks and second
// electrode groups alike. The pointers own nothing; they refer to constants of this namespace.
const TechniqueBlock<SwvZe>* const kSwvZeBlocks[] = {&kSwvZeElectrodeBlock};
// Designated initializers must follow the order in which the descriptor declares its members, so a
// new entry cannot simply be added at the end. An entry left out, here the sensitivity selector,
// keeps its default.
const TechniqueDescriptor<SwvZe> kSwvZe{
    .dialogTemplate = SwvZeTemplate(), .fields = kSwvZeFields, .lists = kSwvZeLists, .blocks = kSwvZeBlocks};

// ---- CSwvZeA ----
using SwvZeA = SwvZeAMembers;
using SwvZeAField = plat::DialogField<SwvZeA>;
// Has the same controls as the CSwvZe table plus the check box 1449, which sits between the scan
// mode and the group for all electrodes, as in the record. The limits are wider: potentials run
// from -10 to 10 for the scan and the electrodes alike, and the frequency goes up to 100000
// instead of 250. A frequency of 1000 is thus in range here and out of range in CSwvZe.
const SwvZeAField kSwvZeAFields[] = {
    SwvZeAField::Check<&SwvZeA::m_electrodeOn, 0>(521),
    SwvZeAField::Check<&SwvZeA::m_electrodeOn, 1>(524),
    SwvZeAField::Check<&SwvZeA::m_electrodeOn, 2>(525),
    SwvZeAField::Check<&SwvZeA::m_electrodeOn, 3>(526),
    SwvZeAField::Check<&SwvZeA::m_electrodeOn, 4>(527),
    SwvZeAField::Check<&SwvZeA::m_electrodeOn, 5>(528),
    SwvZeAField::Check<&SwvZeA::m_electrodeOn, 6>(530),
    SwvZeAField::Check<&SwvZeA::m_electrodeScan, 0>(1199),
    SwvZeAField::Check<&SwvZeA::m_electrodeScan, 1>(1200),
    SwvZeAField::Check<&SwvZeA::m_electrodeScan, 2>(1201),
    SwvZeAField::Check<&SwvZeA::m_electrodeScan, 3>(1202),
    SwvZeAField::Check<&SwvZeA::m_electrodeScan, 4>(1203),
    SwvZeAField::Check<&SwvZeA::m_electrodeScan, 5>(1204),
    SwvZeAField::Check<&SwvZeA::m_electrodeScan, 6>(1205),
    SwvZeAField::Selection<&SwvZeA::m_sensIndex>(321),
    SwvZeAField::Selection<&SwvZeA::m_electrodeSensIndex, 0>(510),
    SwvZeAField::Selection<&SwvZeA::m_electrodeSensIndex, 1>(511),
    SwvZeAField::Selection<&SwvZeA::m_electrodeSensIndex, 2>(512),
    SwvZeAField::Selection<&SwvZeA::m_electrodeSensIndex, 3>(513),
    SwvZeAField::Selection<&SwvZeA::m_electrodeSensIndex, 4>(515),
    SwvZeAField::Selection<&SwvZeA::m_electrodeSensIndex, 5>(514),
    SwvZeAField::Selection<&SwvZeA::m_electrodeSensIndex, 6>(516),
    SwvZeAField::Real<&SwvZeA::m_electrodeE, 0>(522, -10, 10),
    SwvZeAField::Real<&SwvZeA::m_electrodeE, 1>(535, -10, 10),
    SwvZeAField::Real<&SwvZeA::m_electrodeE, 2>(532, -10, 10),
    SwvZeAField::Real<&SwvZeA::m_electrodeE, 3>(523, -10, 10),
    SwvZeAField::Real<&SwvZeA::m_electrodeE, 4>(536, -10, 10),
    SwvZeAField::Real<&SwvZeA::m_electrodeE, 5>(533, -10, 10),
    SwvZeAField::Real<&SwvZeA::m_electrodeE, 6>(529, -10, 10),
    SwvZeAField::Real<&SwvZeA::m_amplitude>(154, 0.001, 0.5),
    SwvZeAField::Real<&SwvZeA::m_finalE>(135, -10, 10),
    SwvZeAField::Real<&SwvZeA::m_initE>(134, -10, 10),
    SwvZeAField::Real<&SwvZeA::m_frequency>(157, 1, 100000),
    SwvZeAField::Real<&SwvZeA::m_incrE>(153, 0.001, 0.05),
    SwvZeAField::Real<&SwvZeA::m_quietTime>(139, 0, 100000),
    SwvZeAField::Check<&SwvZeA::m_e1On>(1012),
    SwvZeAField::Radio<&SwvZeA::m_scanMode>(201),
    SwvZeAField::Check<&SwvZeA::m_independentCell>(1449),
    SwvZeAField::Check<&SwvZeA::m_allOn>(531),
    SwvZeAField::Check<&SwvZeA::m_allScan>(1206),
    SwvZeAField::Selection<&SwvZeA::m_allSensIndex>(517),
    SwvZeAField::Real<&SwvZeA::m_allE>(541, -10, 10),
};
const ListFill<SwvZeA> kSwvZeALists[] = {
    {321, SensDecade3to9, &SwvZeA::m_sensIndex},
};
// SaveFirst instead of the LoadOnly used by CSwvZe; the rows and the links between the constants
// are otherwise built in the same way.
const ElectrodeGroupRow<SwvZeA> kSwvZeAAllRow = AllElectrodesRow<SwvZeA>(GroupHandlerForm::SaveFirst);
const ElectrodeBlock<SwvZeA> kSwvZeAElectrodes{kEightElectrodeRows<SwvZeA>, &kSwvZeAAllRow};
const SharedBlock<SwvZeA, ElectrodeBlock> kSwvZeAElectrodeBlock{kSwvZeAElectrodes};
const TechniqueBlock<SwvZeA>* const kSwvZeABlocks[] = {&kSwvZeAElectrodeBlock};
const TechniqueDescriptor<SwvZeA> kSwvZeA{
    .dialogTemplate = SwvZeATemplate(), .fields = kSwvZeAFields, .lists = kSwvZeALists, .blocks = kSwvZeABlocks};

// ---- CSwvZi ----
using SwvZi = SwvZiMembers;
using SwvZiField = plat::DialogField<SwvZi>;
// The lower frequency limit of 0.1 is specific to this dialog; the other tables here start at 1.
// An entry of 0.5 is in range here and nowhere else, so the line should not be levelled with its
// neighbours.
const SwvZiField kSwvZiFields[] = {
    SwvZiField::Real<&SwvZi::m_amplitude>(154, 0.001, 0.5), SwvZiField::Real<&SwvZi::m_finalE>(135, -10, 10),
    SwvZiField::Real<&SwvZi::m_initE>(134, -10, 10),        SwvZiField::Real<&SwvZi::m_frequency>(157, 0.1, 10000),
    SwvZiField::Real<&SwvZi::m_incrE>(153, 0.001, 0.05),    SwvZiField::Real<&SwvZi::m_quietTime>(139, 0, 100000),
    SwvZiField::Selection<&SwvZi::m_sensIndex>(321),
};
// The member stores a position in the list, not a sensitivity. The same index can name another
// value in a dialog filled from another source, so exchanging the source changes what a stored
// index means.
const ListFill<SwvZi> kSwvZiLists[] = {
    {321, SensDecade2e1to10, &SwvZi::m_sensIndex},
};
// Neither a block nor a selector is set, because the dialog has one electrode and one fixed
// sensitivity list. The fields and the list fill describe it completely.
const TechniqueDescriptor<SwvZi> kSwvZi{
    .dialogTemplate = SwvZiTemplate(), .fields = kSwvZiFields, .lists = kSwvZiLists};

// ---- CSwvZo ----
using SwvZo = SwvZoMembers;
using SwvZoField = plat::DialogField<SwvZo>;
// The increment stops at 0.02, while CSwvYu, with the same potential and frequency limits, goes up
// to 0.04. An increment of 0.03 is therefore in range there but not here.
const SwvZoField kSwvZoFields[] = {
    SwvZoField::Real<&SwvZo::m_amplitude>(154, 0.001, 0.5), SwvZoField::Real<&SwvZo::m_finalE>(135, -2, 2),
    SwvZoField::Real<&SwvZo::m_initE>(134, -2, 2),          SwvZoField::Real<&SwvZo::m_frequency>(157, 1, 5000),
    SwvZoField::Real<&SwvZo::m_incrE>(153, 0.001, 0.02),    SwvZoField::Real<&SwvZo::m_quietTime>(139, 0, 100000),
    SwvZoField::Selection<&SwvZo::m_sensIndex>(321),
};
const ListFill<SwvZo> kSwvZoLists[] = {
    {321, SensDecade3to9, &SwvZo::m_sensIndex},
};
const TechniqueDescriptor<SwvZo> kSwvZo{
    .dialogTemplate = SwvZoTemplate(), .fields = kSwvZoFields, .lists = kSwvZoLists};

// ---- CSwvYu ----
using SwvYu = SwvYuMembers;
using SwvYuField = plat::DialogField<SwvYu>;
// The second electrode is held in single members, yet its check box, potential and list use the
// ids 521, 522 and 510 that the dialogs with electrode arrays give to element 0. Its scan check
// box is the exception: 538 here, 1199 there. The order of the entries follows the record, with
// the second electrode's switches first and its potential between the amplitude and the final
// potential.
const SwvYuField kSwvYuFields[] = {
    SwvYuField::Check<&SwvYu::m_e2On>(521),
    SwvYuField::Check<&SwvYu::m_e2Scan>(538),
    SwvYuField::Real<&SwvYu::m_amplitude>(154, 0.001, 0.5),
    SwvYuField::Real<&SwvYu::m_e2>(522, -2, 2),
    SwvYuField::Real<&SwvYu::m_finalE>(135, -2, 2),
    SwvYuField::Real<&SwvYu::m_initE>(134, -2, 2),
    SwvYuField::Real<&SwvYu::m_frequency>(157, 1, 5000),
    SwvYuField::Real<&SwvYu::m_incrE>(153, 0.001, 0.04),
    SwvYuField::Real<&SwvYu::m_quietTime>(139, 0, 100000),
    SwvYuField::Selection<&SwvYu::m_sensIndex>(321),
    SwvYuField::Selection<&SwvYu::m_sens2Index>(510),
};
// Both electrodes draw on the same source, so equal indices in m_sensIndex and m_sens2Index mean
// equal sensitivities. Giving one list another source would end that.
const ListFill<SwvYu> kSwvYuLists[] = {
    {321, SensDecade3to9, &SwvYu::m_sensIndex},
    {510, SensDecade3to9, &SwvYu::m_sens2Index},
};
// The ids repeat the field table: 522 is bound to m_e2 and 538 to m_e2Scan, and the accessor
// reaches the same m_e2Scan. Nothing derives one from the other, so a change of id or member has
// to be made in both places.
const SecondElectrodeGroup<SwvYu> kSwvYuElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                   &At<SwvYu, &SwvYu::m_e2Scan>};
// The wrapper turns the group into a TechniqueBlock, the type the descriptor's block array points
// to. The group itself could not be listed there directly.
const SharedBlock<SwvYu, SecondElectrodeGroup> kSwvYuElectrode2Block{kSwvYuElectrode2};
const TechniqueBlock<SwvYu>* const kSwvYuBlocks[] = {&kSwvYuElectrode2Block};
const TechniqueDescriptor<SwvYu> kSwvYu{
    .dialogTemplate = SwvYuTemplate(), .fields = kSwvYuFields, .lists = kSwvYuLists, .blocks = kSwvYuBlocks};

// ---- CSwvZu ----
using SwvZu = SwvZuMembers;
using SwvZuField = plat::DialogField<SwvZu>;
// Only elements 0 to 2 have a scan check box, a sensitivity list and a potential of their own;
// elements 3 to 6 have just the on switch. Near the end the entries are interleaved: coupling k
// and gain k are followed by switch k + 3. For k = 2 these are 1703, 1699 and the switch of
// element 5 at 528. The record keeps each array whole, so here the table order departs from the
// member order.
const SwvZuField kSwvZuFields[] = {
    SwvZuField::Check<&SwvZu::m_electrodeOn, 0>(521),
    SwvZuField::Check<&SwvZu::m_electrodeOn, 1>(524),
    SwvZuField::Check<&SwvZu::m_electrodeOn, 2>(525),
    SwvZuField::Check<&SwvZu::m_electrodeScan, 0>(1199),
    SwvZuField::Check<&SwvZu::m_electrodeScan, 1>(1200),
    SwvZuField::Check<&SwvZu::m_electrodeScan, 2>(1201),
    SwvZuField::Selection<&SwvZu::m_sensIndex>(321),
    SwvZuField::Selection<&SwvZu::m_electrodeSensIndex, 0>(510),
    SwvZuField::Selection<&SwvZu::m_electrodeSensIndex, 1>(511),
    SwvZuField::Selection<&SwvZu::m_electrodeSensIndex, 2>(512),
    SwvZuField::Real<&SwvZu::m_electrodeE, 0>(522, -10, 10),
    SwvZuField::Real<&SwvZu::m_electrodeE, 1>(535, -10, 10),
    SwvZuField::Real<&SwvZu::m_electrodeE, 2>(532, -10, 10),
    SwvZuField::Real<&SwvZu::m_amplitude>(154, 0.001, 0.5),
    SwvZuField::Real<&SwvZu::m_finalE>(135, -10, 10),
    SwvZuField::Real<&SwvZu::m_initE>(134, -10, 10),
    SwvZuField::Real<&SwvZu::m_frequency>(157, 1, 100000),
    SwvZuField::Real<&SwvZu::m_incrE>(153, 0.001, 0.05),
    SwvZuField::Real<&SwvZu::m_quietTime>(139, 0, 100000),
    SwvZuField::Check<&SwvZu::m_e1On>(1012),
    SwvZuField::Radio<&SwvZu::m_scanMode>(201),
    SwvZuField::Check<&SwvZu::m_independentCell>(1449),
    SwvZuField::Check<&SwvZu::m_acCoupling, 0>(1701),
    SwvZuField::Check<&SwvZu::m_gain10, 0>(1697),
    SwvZuField::Check<&SwvZu::m_electrodeOn, 3>(526),
    SwvZuField::Check<&SwvZu::m_acCoupling, 1>(1702),
    SwvZuField::Check<&SwvZu::m_gain10, 1>(1698),
    SwvZuField::Check<&SwvZu::m_electrodeOn, 4>(527),
    SwvZuField::Check<&SwvZu::m_acCoupling, 2>(1703),
    SwvZuField::Check<&SwvZu::m_gain10, 2>(1699),
    SwvZuField::Check<&SwvZu::m_electrodeOn, 5>(528),
    SwvZuField::Check<&SwvZu::m_acCoupling, 3>(1704),
    SwvZuField::Check<&SwvZu::m_gain10, 3>(1700),
    SwvZuField::Check<&SwvZu::m_electrodeOn, 6>(530),
};
// As in the dialogs with eight electrodes, only the main list is named. The three electrode lists
// 510 to 512 are bound as fields and have no entry here.
const ListFill<SwvZu> kSwvZuLists[] = {
    {321, SensDecade3to9, &SwvZu::m_sensIndex},
};
// No row for all electrodes is given, since the record has no m_all members for it to work on. The
// rows come from the four channel set, which fits the arrays of three; the eight electrode set
// belongs to the records whose arrays all hold seven.
const ElectrodeBlock<SwvZu> kSwvZuElectrodes{kFourChannelRows<SwvZu>};
const SharedBlock<SwvZu, ElectrodeBlock> kSwvZuElectrodeBlock{kSwvZuElectrodes};
const TechniqueBlock<SwvZu>* const kSwvZuBlocks[] = {&kSwvZuElectrodeBlock};
const TechniqueDescriptor<SwvZu> kSwvZu{
    .dialogTemplate = SwvZuTemplate(), .fields = kSwvZuFields, .lists = kSwvZuLists, .blocks = kSwvZuBlocks};

// ---- CSwvKi ----
using SwvKi = SwvKiMembers;
using SwvKiField = plat::DialogField<SwvKi>;
// m_sensList has no entry because no control edits it. The selector below reaches it through its
// member pointer, so the value has to be in the record before the dialog uses it.
const SwvKiField kSwvKiFields[] = {
    SwvKiField::Real<&SwvKi::m_amplitude>(154, 0.001, 0.5), SwvKiField::Real<&SwvKi::m_finalE>(135, -10, 10),
    SwvKiField::Real<&SwvKi::m_initE>(134, -10, 10),        SwvKiField::Real<&SwvKi::m_frequency>(157, 1, 100000),
    SwvKiField::Real<&SwvKi::m_incrE>(153, 0.001, 0.05),    SwvKiField::Real<&SwvKi::m_quietTime>(139, 0, 100000),
    SwvKiField::Selection<&SwvKi::m_sensIndex>(321),
};
// Names the list control that the selector serves and the member for its index. Both must match
// the Selection entry of the field table, where 321 is bound to the same m_sensIndex.
const SensitivityCombo<SwvKi> kSwvKiCombos[] = {
    {321, &SwvKi::m_sensIndex},
};
// Takes the place of a ListFill: the list is not fixed in the table but depends on m_sensList in
// the record. An index in m_sensIndex is therefore only meaningful together with the m_sensList it
// was chosen under.
const SensitivitySelector<SwvKi> kSwvKiSensitivity{&SwvKi::m_sensList, kLadderRange, kSwvKiCombos};
// The selector is passed by address and no list table is set, so list 321 has a single source.
// Adding a ListFill for 321 as well would give it two.
const TechniqueDescriptor<SwvKi> kSwvKi{
    .dialogTemplate = SwvKiTemplate(), .fields = kSwvKiFields, .sensitivity = &kSwvKiSensitivity};

// ---- CSwvKiC ----
using SwvKiC = SwvKiCMembers;
using SwvKiCField = plat::DialogField<SwvKiC>;
// The limits are the same as for CSwvKi; the two dialogs differ in their template, in the range
// handed to the selector and in the starting value of m_sensList.
const SwvKiCField kSwvKiCFields[] = {
    SwvKiCField::Real<&SwvKiC::m_amplitude>(154, 0.001, 0.5), SwvKiCField::Real<&SwvKiC::m_finalE>(135, -10, 10),
    SwvKiCField::Real<&SwvKiC::m_initE>(134, -10, 10),        SwvKiCField::Real<&SwvKiC::m_frequency>(157, 1, 100000),
    SwvKiCField::Real<&SwvKiC::m_incrE>(153, 0.001, 0.05),    SwvKiCField::Real<&SwvKiC::m_quietTime>(139, 0, 100000),
    SwvKiCField::Selection<&SwvKiC::m_sensIndex>(321),
};
const SensitivityCombo<SwvKiC> kSwvKiCCombos[] = {
    {321, &SwvKiC::m_sensIndex},
};
// Uses kDecadeRange where CSwvKi uses kLadderRange. The record starts m_sensList at 1 rather than
// 0, so the range and that default should be looked at together.
const SensitivitySelector<SwvKiC> kSwvKiCSensitivity{&SwvKiC::m_sensList, kDecadeRange, kSwvKiCCombos};
const TechniqueDescriptor<SwvKiC> kSwvKiC{
    .dialogTemplate = SwvKiCTemplate(), .fields = kSwvKiCFields, .sensitivity = &kSwvKiCSensitivity};

// ---- CSwvKo ----
using SwvKo = SwvKoMembers;
using SwvKoField = plat::DialogField<SwvKo>;
// Repeats the limits of CSwvKi and CSwvKiC. The entries are bound to this record's own type, so a
// limit common to the three dialogs has to be changed in three tables.
const SwvKoField kSwvKoFields[] = {
    SwvKoField::Real<&SwvKo::m_amplitude>(154, 0.001, 0.5), SwvKoField::Real<&SwvKo::m_finalE>(135, -10, 10),
    SwvKoField::Real<&SwvKo::m_initE>(134, -10, 10),        SwvKoField::Real<&SwvKo::m_frequency>(157, 1, 100000),
    SwvKoField::Real<&SwvKo::m_incrE>(153, 0.001, 0.05),    SwvKoField::Real<&SwvKo::m_quietTime>(139, 0, 100000),
    SwvKoField::Selection<&SwvKo::m_sensIndex>(321),
};
const SensitivityCombo<SwvKo> kSwvKoCombos[] = {
    {321, &SwvKo::m_sensIndex},
};
// Passes kSeriesKo, a range that no other selector here uses, so a change to it reaches only this
// one among these dialogs.
const SensitivitySelector<SwvKo> kSwvKoSensitivity{&SwvKo::m_sensList, kSeriesKo, kSwvKoCombos};
const TechniqueDescriptor<SwvKo> kSwvKo{
    .dialogTemplate = SwvKoTemplate(), .fields = kSwvKoFields, .sensitivity = &kSwvKoSensitivity};

// ---- CSwvKoB ----
using SwvKoB = SwvKoBMembers;
using SwvKoBField = plat::DialogField<SwvKoB>;
// The second electrode comes after the main fields here, as in CSwvKoC and CSwvYoB, whereas
// CSwvYu, CSwvYe and CSwvYo put its switches first. The record follows the same order, so a table
// copied from the other group would no longer agree with it.
const SwvKoBField kSwvKoBFields[] = {
    SwvKoBField::Real<&SwvKoB::m_amplitude>(154, 0.001, 0.5),
    SwvKoBField::Real<&SwvKoB::m_finalE>(135, -10, 10),
    SwvKoBField::Real<&SwvKoB::m_initE>(134, -10, 10),
    SwvKoBField::Real<&SwvKoB::m_frequency>(157, 1, 100000),
    SwvKoBField::Real<&SwvKoB::m_incrE>(153, 0.001, 0.05),
    SwvKoBField::Real<&SwvKoB::m_quietTime>(139, 0, 100000),
    SwvKoBField::Selection<&SwvKoB::m_sensIndex>(321),
    SwvKoBField::Check<&SwvKoB::m_e2On>(521),
    SwvKoBField::Check<&SwvKoB::m_e2Scan>(538),
    SwvKoBField::Real<&SwvKoB::m_e2>(522, -10, 10),
    SwvKoBField::Selection<&SwvKoB::m_sens2Index>(510),
};
// Two electrodes with a fixed list, unlike CSwvKoC, which has the same fields and limits but picks
// its lists through a selector. That is why this record has no m_sensList.
const ListFill<SwvKoB> kSwvKoBLists[] = {
    {321, SensLadder1to12, &SwvKoB::m_sensIndex},
    {510, SensLadder1to12, &SwvKoB::m_sens2Index},
};
const SecondElectrodeGroup<SwvKoB> kSwvKoBElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                     &At<SwvKoB, &SwvKoB::m_e2Scan>};
const SharedBlock<SwvKoB, SecondElectrodeGroup> kSwvKoBElectrode2Block{kSwvKoBElectrode2};
const TechniqueBlock<SwvKoB>* const kSwvKoBBlocks[] = {&kSwvKoBElectrode2Block};
const TechniqueDescriptor<SwvKoB> kSwvKoB{
    .dialogTemplate = SwvKoBTemplate(), .fields = kSwvKoBFields, .lists = kSwvKoBLists, .blocks = kSwvKoBBlocks};

// ---- CSwvKoC ----
using SwvKoC = SwvKoCMembers;
using SwvKoCField = plat::DialogField<SwvKoC>;
const SwvKoCField kSwvKoCFields[] = {
    SwvKoCField::Real<&SwvKoC::m_amplitude>(154, 0.001, 0.5),
    SwvKoCField::Real<&SwvKoC::m_finalE>(135, -10, 10),
    SwvKoCField::Real<&SwvKoC::m_initE>(134, -10, 10),
    SwvKoCField::Real<&SwvKoC::m_frequency>(157, 1, 100000),
    SwvKoCField::Real<&SwvKoC::m_incrE>(153, 0.001, 0.05),
    SwvKoCField::Real<&SwvKoC::m_quietTime>(139, 0, 100000),
    SwvKoCField::Selection<&SwvKoC::m_sensIndex>(321),
    SwvKoCField::Check<&SwvKoC::m_e2On>(521),
    SwvKoCField::Check<&SwvKoC::m_e2Scan>(538),
    SwvKoCField::Real<&SwvKoC::m_e2>(522, -10, 10),
    SwvKoCField::Selection<&SwvKoC::m_sens2Index>(510),
};
// Both lists hang on one selector and so on one m_sensList. The entry for 510 states the role
// Second explicitly, while the entry for 321 relies on the default role; without it the two would
// be described alike.
const SensitivityCombo<SwvKoC> kSwvKoCCombos[] = {
    {321, &SwvKoC::m_sensIndex},
    {510, &SwvKoC::m_sens2Index, SensitivityComboRole::Second},
};
const SensitivitySelector<SwvKoC> kSwvKoCSensitivity{&SwvKoC::m_sensList, kDecadeRange, kSwvKoCCombos};
// The selector above serves the list 510 of the second electrode, while this group deals with its
// potential 522 and scan check box 538. The two parts share no control id.
const SecondElectrodeGroup<SwvKoC> kSwvKoCElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                     &At<SwvKoC, &SwvKoC::m_e2Scan>};
const SharedBlock<SwvKoC, SecondElectrodeGroup> kSwvKoCElectrode2Block{kSwvKoCElectrode2};
const TechniqueBlock<SwvKoC>* const kSwvKoCBlocks[] = {&kSwvKoCElectrode2Block};
// The only descriptor here that sets both a selector and a block. The selector has to be named
// before the blocks, because designators follow the declaration order of the descriptor.
const TechniqueDescriptor<SwvKoC> kSwvKoC{.dialogTemplate = SwvKoCTemplate(),
                                          .fields = kSwvKoCFields,
                                          .sensitivity = &kSwvKoCSensitivity,
                                          .blocks = kSwvKoCBlocks};

// ---- CSwvYa ----
using SwvYa = SwvYaMembers;
using SwvYaField = plat::DialogField<SwvYa>;
// The frequency ends at 40, as in CSwvYe, CSwvYi and CSwvYo, far below the 5000 of CSwvZo,
// although the potentials and the increment have the same limits as there. An entry of 50 is out
// of range here.
const SwvYaField kSwvYaFields[] = {
    SwvYaField::Real<&SwvYa::m_amplitude>(154, 0.001, 0.5), SwvYaField::Real<&SwvYa::m_finalE>(135, -2, 2),
    SwvYaField::Real<&SwvYa::m_initE>(134, -2, 2),          SwvYaField::Real<&SwvYa::m_frequency>(157, 1, 40),
    SwvYaField::Real<&SwvYa::m_incrE>(153, 0.001, 0.02),    SwvYaField::Real<&SwvYa::m_quietTime>(139, 0, 100000),
    SwvYaField::Selection<&SwvYa::m_sensIndex>(321),
};
const ListFill<SwvYa> kSwvYaLists[] = {
    {321, SensLadder3to5e11, &SwvYa::m_sensIndex},
};
const TechniqueDescriptor<SwvYa> kSwvYa{
    .dialogTemplate = SwvYaTemplate(), .fields = kSwvYaFields, .lists = kSwvYaLists};

// ---- CSwvYe ----
using SwvYe = SwvYeMembers;
using SwvYeField = plat::DialogField<SwvYe>;
// Matches the CSwvYu table entry for entry except for the upper frequency limit, 40 instead of
// 5000. The increment may reach 0.04, twice the limit of the single electrode dialog CSwvYa.
const SwvYeField kSwvYeFields[] = {
    SwvYeField::Check<&SwvYe::m_e2On>(521),
    SwvYeField::Check<&SwvYe::m_e2Scan>(538),
    SwvYeField::Real<&SwvYe::m_amplitude>(154, 0.001, 0.5),
    SwvYeField::Real<&SwvYe::m_e2>(522, -2, 2),
    SwvYeField::Real<&SwvYe::m_finalE>(135, -2, 2),
    SwvYeField::Real<&SwvYe::m_initE>(134, -2, 2),
    SwvYeField::Real<&SwvYe::m_frequency>(157, 1, 40),
    SwvYeField::Real<&SwvYe::m_incrE>(153, 0.001, 0.04),
    SwvYeField::Real<&SwvYe::m_quietTime>(139, 0, 100000),
    SwvYeField::Selection<&SwvYe::m_sensIndex>(321),
    SwvYeField::Selection<&SwvYe::m_sens2Index>(510),
};
const ListFill<SwvYe> kSwvYeLists[] = {
    {321, SensLadder3to5e11, &SwvYe::m_sensIndex},
    {510, SensLadder3to5e11, &SwvYe::m_sens2Index},
};
// The ids are those of the table above, 522 for the potential and 538 for the scan check box. The
// accessor is made for this record type, so it cannot be shared with another dialog even though
// the ids are the same.
const SecondElectrodeGroup<SwvYe> kSwvYeElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                   &At<SwvYe, &SwvYe::m_e2Scan>};
const SharedBlock<SwvYe, SecondElectrodeGroup> kSwvYeElectrode2Block{kSwvYeElectrode2};
const TechniqueBlock<SwvYe>* const kSwvYeBlocks[] = {&kSwvYeElectrode2Block};
const TechniqueDescriptor<SwvYe> kSwvYe{
    .dialogTemplate = SwvYeTemplate(), .fields = kSwvYeFields, .lists = kSwvYeLists, .blocks = kSwvYeBlocks};

// ---- CSwvYi ----
using SwvYi = SwvYiMembers;
using SwvYiField = plat::DialogField<SwvYi>;
// The potential limit is 3.275, not the 3.276 used by CSwvZe. CSwvYo uses the same 3.275 for its
// scan and its second electrode.
const SwvYiField kSwvYiFields[] = {
    SwvYiField::Real<&SwvYi::m_amplitude>(154, 0.001, 0.5), SwvYiField::Real<&SwvYi::m_finalE>(135, -3.275, 3.275),
    SwvYiField::Real<&SwvYi::m_initE>(134, -3.275, 3.275),  SwvYiField::Real<&SwvYi::m_frequency>(157, 1, 40),
    SwvYiField::Real<&SwvYi::m_incrE>(153, 0.001, 0.02),    SwvYiField::Real<&SwvYi::m_quietTime>(139, 0, 100000),
    SwvYiField::Selection<&SwvYi::m_sensIndex>(321),
};
const ListFill<SwvYi> kSwvYiLists[] = {
    {321, SensDecade3to12, &SwvYi::m_sensIndex},
};
const TechniqueDescriptor<SwvYi> kSwvYi{
    .dialogTemplate = SwvYiTemplate(), .fields = kSwvYiFields, .lists = kSwvYiLists};

// ---- CSwvYiB ----
using SwvYiB = SwvYiBMembers;
using SwvYiBField = plat::DialogField<SwvYiB>;
// Widens CSwvYi to potentials of -10 to 10, a frequency up to 10000 and increments up to 0.05, and
// keeps the same sensitivity source. An initial potential of 5 is in range here but not in CSwvYi.
const SwvYiBField kSwvYiBFields[] = {
    SwvYiBField::Real<&SwvYiB::m_amplitude>(154, 0.001, 0.5), SwvYiBField::Real<&SwvYiB::m_finalE>(135, -10, 10),
    SwvYiBField::Real<&SwvYiB::m_initE>(134, -10, 10),        SwvYiBField::Real<&SwvYiB::m_frequency>(157, 1, 10000),
    SwvYiBField::Real<&SwvYiB::m_incrE>(153, 0.001, 0.05),    SwvYiBField::Real<&SwvYiB::m_quietTime>(139, 0, 100000),
    SwvYiBField::Selection<&SwvYiB::m_sensIndex>(321),
};
const ListFill<SwvYiB> kSwvYiBLists[] = {
    {321, SensDecade3to12, &SwvYiB::m_sensIndex},
};
const TechniqueDescriptor<SwvYiB> kSwvYiB{
    .dialogTemplate = SwvYiBTemplate(), .fields = kSwvYiBFields, .lists = kSwvYiBLists};

// ---- CSwvYo ----
using SwvYo = SwvYoMembers;
using SwvYoField = plat::DialogField<SwvYo>;
// The second electrode has the same limits as the scan, -3.275 to 3.275. The increment stays at
// 0.02, unlike CSwvYe, where the dialog with two electrodes allows 0.04.
const SwvYoField kSwvYoFields[] = {
    SwvYoField::Check<&SwvYo::m_e2On>(521),
    SwvYoField::Check<&SwvYo::m_e2Scan>(538),
    SwvYoField::Real<&SwvYo::m_amplitude>(154, 0.001, 0.5),
    SwvYoField::Real<&SwvYo::m_e2>(522, -3.275, 3.275),
    SwvYoField::Real<&SwvYo::m_finalE>(135, -3.275, 3.275),
    SwvYoField::Real<&SwvYo::m_initE>(134, -3.275, 3.275),
    SwvYoField::Real<&SwvYo::m_frequency>(157, 1, 40),
    SwvYoField::Real<&SwvYo::m_incrE>(153, 0.001, 0.02),
    SwvYoField::Real<&SwvYo::m_quietTime>(139, 0, 100000),
    SwvYoField::Selection<&SwvYo::m_sensIndex>(321),
    SwvYoField::Selection<&SwvYo::m_sens2Index>(510),
};
const ListFill<SwvYo> kSwvYoLists[] = {
    {321, SensDecade3to12, &SwvYo::m_sensIndex},
    {510, SensDecade3to12, &SwvYo::m_sens2Index},
};
const SecondElectrodeGroup<SwvYo> kSwvYoElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                   &At<SwvYo, &SwvYo::m_e2Scan>};
const SharedBlock<SwvYo, SecondElectrodeGroup> kSwvYoElectrode2Block{kSwvYoElectrode2};
const TechniqueBlock<SwvYo>* const kSwvYoBlocks[] = {&kSwvYoElectrode2Block};
const TechniqueDescriptor<SwvYo> kSwvYo{
    .dialogTemplate = SwvYoTemplate(), .fields = kSwvYoFields, .lists = kSwvYoLists, .blocks = kSwvYoBlocks};

// ---- CSwvYoB ----
using SwvYoB = SwvYoBMembers;
using SwvYoBField = plat::DialogField<SwvYoB>;
// Has the entry order of CSwvKoB and differs from it in the frequency limit, 10000 against 100000.
// A frequency of 20000 is in range there and out of range here.
const SwvYoBField kSwvYoBFields[] = {
    SwvYoBField::Real<&SwvYoB::m_amplitude>(154, 0.001, 0.5),
    SwvYoBField::Real<&SwvYoB::m_finalE>(135, -10, 10),
    SwvYoBField::Real<&SwvYoB::m_initE>(134, -10, 10),
    SwvYoBField::Real<&SwvYoB::m_frequency>(157, 1, 10000),
    SwvYoBField::Real<&SwvYoB::m_incrE>(153, 0.001, 0.05),
    SwvYoBField::Real<&SwvYoB::m_quietTime>(139, 0, 100000),
    SwvYoBField::Selection<&SwvYoB::m_sensIndex>(321),
    SwvYoBField::Check<&SwvYoB::m_e2On>(521),
    SwvYoBField::Check<&SwvYoB::m_e2Scan>(538),
    SwvYoBField::Real<&SwvYoB::m_e2>(522, -10, 10),
    SwvYoBField::Selection<&SwvYoB::m_sens2Index>(510),
};
// Uses the source of CSwvYiB for both lists, so an index has the same meaning for either electrode
// and in either dialog.
const ListFill<SwvYoB> kSwvYoBLists[] = {
    {321, SensDecade3to12, &SwvYoB::m_sensIndex},
    {510, SensDecade3to12, &SwvYoB::m_sens2Index},
};
const SecondElectrodeGroup<SwvYoB> kSwvYoBElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                     &At<SwvYoB, &SwvYoB::m_e2Scan>};
const SharedBlock<SwvYoB, SecondElectrodeGroup> kSwvYoBElectrode2Block{kSwvYoBElectrode2};
const TechniqueBlock<SwvYoB>* const kSwvYoBBlocks[] = {&kSwvYoBElectrode2Block};
// The blocks are the last link of the chain: this descriptor names the array, the array points to
// the wrapper, and the wrapper is built from the group. All of them have to stand above this line.
const TechniqueDescriptor<SwvYoB> kSwvYoB{
    .dialogTemplate = SwvYoBTemplate(), .fields = kSwvYoBFields, .lists = kSwvYoBLists, .blocks = kSwvYoBBlocks};

}  // namespace

// Each constructor only passes on the descriptor of its own record. Records are distinct types
// even when their members are identical, as with SwvZi and SwvZo, and so are their descriptors,
// which ties each table to its class. The plain name TechniqueDialog stands for the base with the
// record already filled in.
CSwvZe::CSwvZe() : TechniqueDialog(kSwvZe) {}
CSwvZeA::CSwvZeA() : TechniqueDialog(kSwvZeA) {}
CSwvZi::CSwvZi() : TechniqueDialog(kSwvZi) {}
CSwvZo::CSwvZo() : TechniqueDialog(kSwvZo) {}
CSwvYu::CSwvYu() : TechniqueDialog(kSwvYu) {}
CSwvZu::CSwvZu() : TechniqueDialog(kSwvZu) {}
CSwvKi::CSwvKi() : TechniqueDialog(kSwvKi) {}
CSwvKiC::CSwvKiC() : TechniqueDialog(kSwvKiC) {}
CSwvKo::CSwvKo() : TechniqueDialog(kSwvKo) {}
CSwvKoB::CSwvKoB() : TechniqueDialog(kSwvKoB) {}
CSwvKoC::CSwvKoC() : TechniqueDialog(kSwvKoC) {}
CSwvYa::CSwvYa() : TechniqueDialog(kSwvYa) {}
CSwvYe::CSwvYe() : TechniqueDialog(kSwvYe) {}
CSwvYi::CSwvYi() : TechniqueDialog(kSwvYi) {}
CSwvYiB::CSwvYiB() : TechniqueDialog(kSwvYiB) {}
CSwvYo::CSwvYo() : TechniqueDialog(kSwvYo) {}
CSwvYoB::CSwvYoB() : TechniqueDialog(kSwvYoB) {}
