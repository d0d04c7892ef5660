/*
 * Describes seventeen pulse voltammetry dialogs as constant tables and hands each table set to the
 * shared TechniqueDialog base. A field table ties control ids to struct members, with limits for
 * the numbers; sensitivity lists come from either a list table or a selector; optional blocks add
 * the wiring for further electrodes. A descriptor gathers these parts, and the constructors at the
 * end do nothing but pass it on. The parts refer to each other by address and by control id, so an
 * id changed in one table has to be changed in the others of that section and in the dialog
 * template.
 */
#include "techdlg/DpvDialogs.h"

#include "res/DpvTemplates.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/ElectrodeArrayRows.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CDpvZe ----
using DpvZe = DpvZeMembers;
using DpvZeField = plat::DialogField<DpvZe>;
// Each row names the struct member at compile time and the control id at run time; a second
// template argument is the position inside an array member. Ids can't be computed from that
// position: the potentials run 522, 535, 532, 523, 536, 533, 529. In m_electrodeSensIndex
// positions 4 and 5 are crossed, going to controls 515 and 514, so an index taken from
// m_electrodeOn doesn't fit there. The two numbers after a Real id are its lower and upper limit.
const DpvZeField kDpvZeFields[] = {
    DpvZeField::Check<&DpvZe::m_electrodeOn, 0>(521),
    DpvZeField::Check<&DpvZe::m_electrodeOn, 1>(524),
    DpvZeField::Check<&DpvZe::m_electrodeOn, 2>(525),
    DpvZeField::Check<&DpvZe::m_electrodeOn, 3>(526),
    DpvZeField::Check<&DpvZe::m_electrodeOn, 4>(527),
    DpvZeField::Check<&DpvZe::m_electrodeOn, 5>(528),
    DpvZeField::Check<&DpvZe::m_electrodeOn, 6>(530),
    DpvZeField::Check<&DpvZe::m_electrodeScan, 0>(1199),
    DpvZeField::Check<&DpvZe::m_electrodeScan, 1>(1200),
    DpvZeField::Check<&DpvZe::m_electrodeScan, 2>(1201),
    DpvZeField::Check<&DpvZe::m_electrodeScan, 3>(1202),
    DpvZeField::Check<&DpvZe::m_electrodeScan, 4>(1203),
    DpvZeField::Check<&DpvZe::m_electrodeScan, 5>(1204),
    DpvZeField::Check<&DpvZe::m_electrodeScan, 6>(1205),
    DpvZeField::Selection<&DpvZe::m_sensIndex>(321),
    DpvZeField::Selection<&DpvZe::m_electrodeSensIndex, 0>(510),
    DpvZeField::Selection<&DpvZe::m_electrodeSensIndex, 1>(511),
    DpvZeField::Selection<&DpvZe::m_electrodeSensIndex, 2>(512),
    DpvZeField::Selection<&DpvZe::m_electrodeSensIndex, 3>(513),
    DpvZeField::Selection<&DpvZe::m_electrodeSensIndex, 4>(515),
    DpvZeField::Selection<&DpvZe::m_electrodeSensIndex, 5>(514),
    DpvZeField::Selection<&DpvZe::m_electrodeSensIndex, 6>(516),
    DpvZeField::Real<&DpvZe::m_electrodeE, 0>(522, -2, 2),
    DpvZeField::Real<&DpvZe::m_electrodeE, 1>(535, -2, 2),
    DpvZeField::Real<&DpvZe::m_electrodeE, 2>(532, -2, 2),
    DpvZeField::Real<&DpvZe::m_electrodeE, 3>(523, -2, 2),
    DpvZeField::Real<&DpvZe::m_electrodeE, 4>(536, -2, 2),
    DpvZeField::Real<&DpvZe::m_electrodeE, 5>(533, -2, 2),
    DpvZeField::Real<&DpvZe::m_electrodeE, 6>(529, -2, 2),
    DpvZeField::Real<&DpvZe::m_amplitude>(154, -0.5, 0.5),
    DpvZeField::Real<&DpvZe::m_finalE>(135, -3.276, 3.276),
    DpvZeField::Real<&DpvZe::m_initE>(134, -3.276, 3.276),
    DpvZeField::Real<&DpvZe::m_incrE>(153, 0.001, 0.05),
    DpvZeField::Real<&DpvZe::m_pulsePeriod>(156, 0.01, 50),
    DpvZeField::Real<&DpvZe::m_pulseWidth>(152, 0.005, 10),
    DpvZeField::Real<&DpvZe::m_quietTime>(139, 0, 100000),
    DpvZeField::Real<&DpvZe::m_sampleWidth>(155, 0.002, 10),
    DpvZeField::Check<&DpvZe::m_e1On>(1012),
    DpvZeField::Check<&DpvZe::m_allOn>(531),
    DpvZeField::Check<&DpvZe::m_allScan>(1206),
    DpvZeField::Selection<&DpvZe::m_allSensIndex>(517),
    DpvZeField::Real<&DpvZe::m_allE>(541, -2, 2),
};
// Only the main sensitivity list is filled from here. The electrode lists 510 to 516 and the
// set-all list 517 have Selection rows but no entry in this table, so their content has to come
// from elsewhere. The member given must be the one that the Selection row for 321 uses.
const ListFill<DpvZe> kDpvZeLists[] = {
    {321, SensDecade3to9, &DpvZe::m_sensIndex},
};
// Row for the set-all controls, which the field table ties to m_allOn, m_allScan, m_allSensIndex
// and m_allE. The handler form is the one setting in which the electrode wiring of this dialog
// differs from that of CDpvZeA, so keep it when copying between the two.
const ElectrodeGroupRow<DpvZe> kDpvZeAllRow = AllElectrodesRow<DpvZe>(GroupHandlerForm::LoadOnly);
// Stores the address of the set-all row, so that row has to stay a namespace-scope object and
// can't become a temporary inside these braces.
const ElectrodeBlock<DpvZe> kDpvZeElectrodes{kEightElectrodeRows<DpvZe>, &kDpvZeAllRow};
// Wraps the electrode wiring so that it can be used through a TechniqueBlock pointer. There is one
// const object for all CDpvZe instances; values that belong to a single dialog go into
// DpvZeMembers.
const SharedBlock<DpvZe, ElectrodeBlock> kDpvZeElectrodeBlock{kDpvZeElectrodes};
// Holds pointers because blocks of different kinds have different types and share just the
// TechniqueBlock interface. A further block for this dialog is added as another address here.
const TechniqueBlock<DpvZe>* const kDpvZeBlocks[] = {&kDpvZeElectrodeBlock};
// Designated initialisers have to follow the order in which the descriptor declares its members,
// or the code won't compile. Parts that aren't named, here the sensitivity selector, keep their
// default.
const TechniqueDescriptor<DpvZe> kDpvZe{
    .dialogTemplate = DpvZeTemplate(), .fields = kDpvZeFields, .lists = kDpvZeLists, .blocks = kDpvZeBlocks};

// ---- CDpvZeA ----
using DpvZeA = DpvZeAMembers;
using DpvZeAField = plat::DialogField<DpvZeA>;
const DpvZeAField kDpvZeAFields[] = {
    DpvZeAField::Check<&DpvZeA::m_electrodeOn, 0>(521),
    DpvZeAField::Check<&DpvZeA::m_electrodeOn, 1>(524),
    DpvZeAField::Check<&DpvZeA::m_electrodeOn, 2>(525),
    DpvZeAField::Check<&DpvZeA::m_electrodeOn, 3>(526),
    DpvZeAField::Check<&DpvZeA::m_electrodeOn, 4>(527),
    DpvZeAField::Check<&DpvZeA::m_electrodeOn, 5>(528),
    DpvZeAField::Check<&DpvZeA::m_electrodeOn, 6>(530),
    DpvZeAField::Check<&DpvZeA::m_electrodeScan, 0>(1199),
    DpvZeAField::Check<&DpvZeA::m_electrodeScan, 1>(1200),
    DpvZeAField::Check<&DpvZeA::m_electrodeScan, 2>(1201),
    DpvZeAField::Check<&DpvZeA::m_electrodeScan, 3>(1202),
    DpvZeAField::Check<&DpvZeA::m_electrodeScan, 4>(1203),
    DpvZeAField::Check<&DpvZeA::m_electrodeScan, 5>(1204),
    DpvZeAField::Check<&DpvZeA::m_electrodeScan, 6>(1205),
    DpvZeAField::Selection<&DpvZeA::m_sensIndex>(321),
    DpvZeAField::Selection<&DpvZeA::m_electrodeSensIndex, 0>(510),
    DpvZeAField::Selection<&DpvZeA::m_electrodeSensIndex, 1>(511),
    DpvZeAField::Selection<&DpvZeA::m_electrodeSensIndex, 2>(512),
    DpvZeAField::Selection<&DpvZeA::m_electrodeSensIndex, 3>(513),
    DpvZeAField::Selection<&DpvZeA::m_electrodeSensIndex, 4>(515),
    DpvZeAField::Selection<&DpvZeA::m_electrodeSensIndex, 5>(514),
    DpvZeAField::Selection<&DpvZeA::m_electrodeSensIndex, 6>(516),
    DpvZeAField::Real<&DpvZeA::m_electrodeE, 0>(522, -10, 10),
    DpvZeAField::Real<&DpvZeA::m_electrodeE, 1>(535, -10, 10),
    DpvZeAField::Real<&DpvZeA::m_electrodeE, 2>(532, -10, 10),
    DpvZeAField::Real<&DpvZeA::m_electrodeE, 3>(523, -10, 10),
    DpvZeAField::Real<&DpvZeA::m_electrodeE, 4>(536, -10, 10),
    DpvZeAField::Real<&DpvZeA::m_electrodeE, 5>(533, -10, 10),
    DpvZeAField::Real<&DpvZeA::m_electrodeE, 6>(529, -10, 10),
    DpvZeAField::Real<&DpvZeA::m_amplitude>(154, -0.5, 0.5),
    DpvZeAField::Real<&DpvZeA::m_finalE>(135, -10, 10),
    DpvZeAField::Real<&DpvZeA::m_initE>(134, -10, 10),
    DpvZeAField::Real<&DpvZeA::m_incrE>(153, 0.001, 0.05),
    DpvZeAField::Real<&DpvZeA::m_pulsePeriod>(156, 0.005, 50),
    DpvZeAField::Real<&DpvZeA::m_pulseWidth>(152, 0.001, 10),
    DpvZeAField::Real<&DpvZeA::m_quietTime>(139, 0, 100000),
    DpvZeAField::Real<&DpvZeA::m_sampleWidth>(155, 0.0001, 10),
    DpvZeAField::Check<&DpvZeA::m_e1On>(1012),
    DpvZeAField::Radio<&DpvZeA::m_scanMode>(201),
    DpvZeAField::Check<&DpvZeA::m_independentCell>(1449),
    DpvZeAField::Check<&DpvZeA::m_allOn>(531),
    DpvZeAField::Check<&DpvZeA::m_allScan>(1206),
    DpvZeAField::Selection<&DpvZeA::m_allSensIndex>(517),
    DpvZeAField::Real<&DpvZeA::m_allE>(541, -10, 10),
};
// As in CDpvZe, the lists of the other electrodes aren't filled from this table.
const ListFill<DpvZeA> kDpvZeALists[] = {
    {321, SensDecade3to9, &DpvZeA::m_sensIndex},
};
// SaveFirst here against LoadOnly in CDpvZe. The rows and the set-all controls are otherwise the
// same, so this argument alone separates how the two dialogs treat the group.
const ElectrodeGroupRow<DpvZeA> kDpvZeAAllRow = AllElectrodesRow<DpvZeA>(GroupHandlerForm::SaveFirst);
// The row template is instantiated again for DpvZeA: both structs have to offer the member names
// it uses, although they are unrelated types.
const ElectrodeBlock<DpvZeA> kDpvZeAElectrodes{kEightElectrodeRows<DpvZeA>, &kDpvZeAAllRow};
const SharedBlock<DpvZeA, ElectrodeBlock> kDpvZeAElectrodeBlock{kDpvZeAElectrodes};
const TechniqueBlock<DpvZeA>* const kDpvZeABlocks[] = {&kDpvZeAElectrodeBlock};
// Needs its own descriptor because the type carries the member struct; the one for DpvZe can't be
// used even where the tables look alike.
const TechniqueDescriptor<DpvZeA> kDpvZeA{
    .dialogTemplate = DpvZeATemplate(), .fields = kDpvZeAFields, .lists = kDpvZeALists, .blocks = kDpvZeABlocks};

// ---- CDpvZi ----
using DpvZi = DpvZiMembers;
using DpvZiField = plat::DialogField<DpvZi>;
// Limits shared, value for value, with CDpvKi, CDpvKiC, CDpvKo, CDpvKoB, CDpvKoC, CDpvYiB and
// CDpvYoB. The tables are separate, so a new limit for the whole group has to be entered in eight
// places. The increment starts at 0.001 and can't be negative; a falling scan is expressed by an
// m_finalE below m_initE.
const DpvZiField kDpvZiFields[] = {
    DpvZiField::Real<&DpvZi::m_amplitude>(154, -0.5, 0.5),  DpvZiField::Real<&DpvZi::m_finalE>(135, -10, 10),
    DpvZiField::Real<&DpvZi::m_initE>(134, -10, 10),        DpvZiField::Real<&DpvZi::m_incrE>(153, 0.001, 0.05),
    DpvZiField::Real<&DpvZi::m_pulsePeriod>(156, 0.01, 50), DpvZiField::Real<&DpvZi::m_pulseWidth>(152, 0.001, 10),
    DpvZiField::Real<&DpvZi::m_quietTime>(139, 0, 100000),  DpvZiField::Real<&DpvZi::m_sampleWidth>(155, 0.0001, 10),
    DpvZiField::Selection<&DpvZi::m_sensIndex>(321),
};
// The one dialog here that uses this list. A stored index has a meaning only together with its
// list, so exchanging the list changes which sensitivity an already stored index selects.
const ListFill<DpvZi> kDpvZiLists[] = {
    {321, SensDecade2e1to10, &DpvZi::m_sensIndex},
};
// Has neither blocks nor a selector: one electrode and one fixed list are described completely by
// the fields and the list table.
const TechniqueDescriptor<DpvZi> kDpvZi{
    .dialogTemplate = DpvZiTemplate(), .fields = kDpvZiFields, .lists = kDpvZiLists};

// ---- CDpvZo ----
using DpvZo = DpvZoMembers;
using DpvZoField = plat::DialogField<DpvZo>;
// The amplitude has to be positive here: -0.05 lies within the limits of CDpvZi but below the
// 0.001 of this table. The dialogs with that limit, this one, CDpvYu, CDpvYa, CDpvYe, CDpvYi and
// CDpvYo, also stop the increment at 0.02 instead of 0.05. Potentials end at 2 in either
// direction, and the sample width ends at 5 although the pulse width may reach 10.
const DpvZoField kDpvZoFields[] = {
    DpvZoField::Real<&DpvZo::m_amplitude>(154, 0.001, 0.5),
    DpvZoField::Real<&DpvZo::m_finalE>(135, -2, 2),
    DpvZoField::Real<&DpvZo::m_initE>(134, -2, 2),
    DpvZoField::Real<&DpvZo::m_incrE>(153, 0.001, 0.02),
    DpvZoField::Real<&DpvZo::m_pulsePeriod>(156, 0.001, 100),
    DpvZoField::Real<&DpvZo::m_pulseWidth>(152, 0.0002, 10),
    DpvZoField::Real<&DpvZo::m_quietTime>(139, 0, 100000),
    DpvZoField::Selection<&DpvZo::m_sensIndex>(321),
    DpvZoField::Real<&DpvZo::m_sampleWidth>(155, 0.0001, 5),
};
// Same list as CDpvZe, so an index picks the same entry in both dialogs.
const ListFill<DpvZo> kDpvZoLists[] = {
    {321, SensDecade3to9, &DpvZo::m_sensIndex},
};
const TechniqueDescriptor<DpvZo> kDpvZo{
    .dialogTemplate = DpvZoTemplate(), .fields = kDpvZoFields, .lists = kDpvZoLists};

// ---- CDpvYu ----
using DpvYu = DpvYuMembers;
using DpvYuField = plat::DialogField<DpvYu>;
// The fields of CDpvZo with the same limits, plus four for a second electrode. Its controls 521,
// 522 and 510 have the ids that the first electrode row has in CDpvZe, but the scan check is 538
// here and 1199 there, so rows can't be copied across unchanged.
const DpvYuField kDpvYuFields[] = {
    DpvYuField::Check<&DpvYu::m_e2On>(521),
    DpvYuField::Check<&DpvYu::m_e2Scan>(538),
    DpvYuField::Real<&DpvYu::m_amplitude>(154, 0.001, 0.5),
    DpvYuField::Real<&DpvYu::m_e2>(522, -2, 2),
    DpvYuField::Real<&DpvYu::m_finalE>(135, -2, 2),
    DpvYuField::Real<&DpvYu::m_initE>(134, -2, 2),
    DpvYuField::Real<&DpvYu::m_incrE>(153, 0.001, 0.02),
    DpvYuField::Real<&DpvYu::m_pulsePeriod>(156, 0.001, 100),
    DpvYuField::Real<&DpvYu::m_pulseWidth>(152, 0.0002, 10),
    DpvYuField::Real<&DpvYu::m_quietTime>(139, 0, 100000),
    DpvYuField::Selection<&DpvYu::m_sensIndex>(321),
    DpvYuField::Selection<&DpvYu::m_sens2Index>(510),
    DpvYuField::Real<&DpvYu::m_sampleWidth>(155, 0.0001, 5),
};
// Both lists get the same content, which makes an index mean the same sensitivity for either
// electrode.
const ListFill<DpvYu> kDpvYuLists[] = {
    {321, SensDecade3to9, &DpvYu::m_sensIndex},
    {510, SensDecade3to9, &DpvYu::m_sens2Index},
};
// The ids 522 and 538 must be those of the m_e2 and m_e2Scan rows in the field table. The last
// argument is how the group reaches m_e2Scan, since the group itself is written for any member
// struct. The on check 521 and the list 510 aren't passed; this section names them only in the
// field and list tables.
const SecondElectrodeGroup<DpvYu> kDpvYuElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                   &At<DpvYu, &DpvYu::m_e2Scan>};
// SharedBlock takes the block template as its second argument, so this wrapper serves the second
// electrode just as it serves ElectrodeBlock in CDpvZe.
const SharedBlock<DpvYu, SecondElectrodeGroup> kDpvYuElectrode2Block{kDpvYuElectrode2};
const TechniqueBlock<DpvYu>* const kDpvYuBlocks[] = {&kDpvYuElectrode2Block};
const TechniqueDescriptor<DpvYu> kDpvYu{
    .dialogTemplate = DpvYuTemplate(), .fields = kDpvYuFields, .lists = kDpvYuLists, .blocks = kDpvYuBlocks};

// ---- CDpvZu ----
using DpvZu = DpvZuMembers;
using DpvZuField = plat::DialogField<DpvZu>;
// The arrays have different lengths: seven on checks, three each for scan, sensitivity and
// potential, four each for coupling and gain. Scan, sensitivity and potential go with on positions
// 0 to 2. The sensitivity ids 510 to 512 run straight, as the crossed positions 4 and 5 don't
// exist here. Coupling and gain rows alternate, while their ids form two separate runs, 1701 to
// 1704 and 1697 to 1700; for position 2 these are 1703 and 1699.
const DpvZuField kDpvZuFields[] = {
    DpvZuField::Check<&DpvZu::m_electrodeOn, 0>(521),
    DpvZuField::Check<&DpvZu::m_electrodeOn, 1>(524),
    DpvZuField::Check<&DpvZu::m_electrodeOn, 2>(525),
    DpvZuField::Check<&DpvZu::m_electrodeOn, 3>(526),
    DpvZuField::Check<&DpvZu::m_electrodeOn, 4>(527),
    DpvZuField::Check<&DpvZu::m_electrodeOn, 5>(528),
    DpvZuField::Check<&DpvZu::m_electrodeOn, 6>(530),
    DpvZuField::Check<&DpvZu::m_electrodeScan, 0>(1199),
    DpvZuField::Check<&DpvZu::m_electrodeScan, 1>(1200),
    DpvZuField::Check<&DpvZu::m_electrodeScan, 2>(1201),
    DpvZuField::Selection<&DpvZu::m_sensIndex>(321),
    DpvZuField::Selection<&DpvZu::m_electrodeSensIndex, 0>(510),
    DpvZuField::Selection<&DpvZu::m_electrodeSensIndex, 1>(511),
    DpvZuField::Selection<&DpvZu::m_electrodeSensIndex, 2>(512),
    DpvZuField::Real<&DpvZu::m_electrodeE, 0>(522, -10, 10),
    DpvZuField::Real<&DpvZu::m_electrodeE, 1>(535, -10, 10),
    DpvZuField::Real<&DpvZu::m_electrodeE, 2>(532, -10, 10),
    DpvZuField::Real<&DpvZu::m_amplitude>(154, -0.5, 0.5),
    DpvZuField::Real<&DpvZu::m_finalE>(135, -10, 10),
    DpvZuField::Real<&DpvZu::m_initE>(134, -10, 10),
    DpvZuField::Real<&DpvZu::m_incrE>(153, 0.001, 0.05),
    DpvZuField::Real<&DpvZu::m_pulsePeriod>(156, 0.005, 50),
    DpvZuField::Real<&DpvZu::m_pulseWidth>(152, 0.001, 10),
    DpvZuField::Real<&DpvZu::m_quietTime>(139, 0, 100000),
    DpvZuField::Real<&DpvZu::m_sampleWidth>(155, 0.0001, 10),
    DpvZuField::Check<&DpvZu::m_e1On>(1012),
    DpvZuField::Radio<&DpvZu::m_scanMode>(201),
    DpvZuField::Check<&DpvZu::m_independentCell>(1449),
    DpvZuField::Check<&DpvZu::m_acCoupling, 0>(1701),
    DpvZuField::Check<&DpvZu::m_gain10, 0>(1697),
    DpvZuField::Check<&DpvZu::m_acCoupling, 1>(1702),
    DpvZuField::Check<&DpvZu::m_gain10, 1>(1698),
    DpvZuField::Check<&DpvZu::m_acCoupling, 2>(1703),
    DpvZuField::Check<&DpvZu::m_gain10, 2>(1699),
    DpvZuField::Check<&DpvZu::m_acCoupling, 3>(1704),
    DpvZuField::Check<&DpvZu::m_gain10, 3>(1700),
};
// Covers the main electrode only; lists 510 to 512 have no entry here.
const ListFill<DpvZu> kDpvZuLists[] = {
    {321, SensDecade3to9, &DpvZu::m_sensIndex},
};
// No second initialiser, so no set-all row is supplied. This agrees with the field table, which
// has no rows for 531, 1206, 517 or 541; adding the row would need those fields too.
const ElectrodeBlock<DpvZu> kDpvZuElectrodes{kFourChannelRows<DpvZu>};
const SharedBlock<DpvZu, ElectrodeBlock> kDpvZuElectrodeBlock{kDpvZuElectrodes};
const TechniqueBlock<DpvZu>* const kDpvZuBlocks[] = {&kDpvZuElectrodeBlock};
const TechniqueDescriptor<DpvZu> kDpvZu{
    .dialogTemplate = DpvZuTemplate(), .fields = kDpvZuFields, .lists = kDpvZuLists, .blocks = kDpvZuBlocks};

// ---- CDpvKi ----
using DpvKi = DpvKiMembers;
using DpvKiField = plat::DialogField<DpvKi>;
// No row mentions m_sensList: the list choice isn't tied to a control in this table and is reached
// through the selector alone.
const DpvKiField kDpvKiFields[] = {
    DpvKiField::Real<&DpvKi::m_amplitude>(154, -0.5, 0.5),  DpvKiField::Real<&DpvKi::m_finalE>(135, -10, 10),
    DpvKiField::Real<&DpvKi::m_initE>(134, -10, 10),        DpvKiField::Real<&DpvKi::m_incrE>(153, 0.001, 0.05),
    DpvKiField::Real<&DpvKi::m_pulsePeriod>(156, 0.01, 50), DpvKiField::Real<&DpvKi::m_pulseWidth>(152, 0.001, 10),
    DpvKiField::Real<&DpvKi::m_quietTime>(139, 0, 100000),  DpvKiField::Real<&DpvKi::m_sampleWidth>(155, 0.0001, 10),
    DpvKiField::Selection<&DpvKi::m_sensIndex>(321),
};
// Takes the place of a ListFill entry. It names the control and its index member but no list,
// because the list is determined by the selector that uses this table.
const SensitivityCombo<DpvKi> kDpvKiCombos[] = {
    {321, &DpvKi::m_sensIndex},
};
// Joins three things: the member with the list choice, the range of lists to choose from, and the
// combos concerned. The member is given as a pointer to member, so this one const object serves
// every instance of the dialog.
const SensitivitySelector<DpvKi> kDpvKiSensitivity{&DpvKi::m_sensList, kLadderRange, kDpvKiCombos};
// Sets the selector and leaves the list table out, so control 321 isn't described by two sources
// at once.
const TechniqueDescriptor<DpvKi> kDpvKi{
    .dialogTemplate = DpvKiTemplate(), .fields = kDpvKiFields, .sensitivity = &kDpvKiSensitivity};

// ---- CDpvKiC ----
using DpvKiC = DpvKiCMembers;
using DpvKiCField = plat::DialogField<DpvKiC>;
// Identical limits to CDpvKi; the two dialogs differ in the range given to their selectors.
const DpvKiCField kDpvKiCFields[] = {
    DpvKiCField::Real<&DpvKiC::m_amplitude>(154, -0.5, 0.5),
    DpvKiCField::Real<&DpvKiC::m_finalE>(135, -10, 10),
    DpvKiCField::Real<&DpvKiC::m_initE>(134, -10, 10),
    DpvKiCField::Real<&DpvKiC::m_incrE>(153, 0.001, 0.05),
    DpvKiCField::Real<&DpvKiC::m_pulsePeriod>(156, 0.01, 50),
    DpvKiCField::Real<&DpvKiC::m_pulseWidth>(152, 0.001, 10),
    DpvKiCField::Real<&DpvKiC::m_quietTime>(139, 0, 100000),
    DpvKiCField::Real<&DpvKiC::m_sampleWidth>(155, 0.0001, 10),
    DpvKiCField::Selection<&DpvKiC::m_sensIndex>(321),
};
const SensitivityCombo<DpvKiC> kDpvKiCCombos[] = {
    {321, &DpvKiC::m_sensIndex},
};
// A value of m_sensList has to be read against kDecadeRange here and against kLadderRange in
// CDpvKi, so neither it nor an index can be carried from one dialog to the other.
const SensitivitySelector<DpvKiC> kDpvKiCSensitivity{&DpvKiC::m_sensList, kDecadeRange, kDpvKiCCombos};
const TechniqueDescriptor<DpvKiC> kDpvKiC{
    .dialogTemplate = DpvKiCTemplate(), .fields = kDpvKiCFields, .sensitivity = &kDpvKiCSensitivity};

// ---- CDpvKo ----
using DpvKo = DpvKoMembers;
using DpvKoField = plat::DialogField<DpvKo>;
// Again the limits of CDpvKi, with only the source of the sensitivities changed.
const DpvKoField kDpvKoFields[] = {
    DpvKoField::Real<&DpvKo::m_amplitude>(154, -0.5, 0.5),  DpvKoField::Real<&DpvKo::m_finalE>(135, -10, 10),
    DpvKoField::Real<&DpvKo::m_initE>(134, -10, 10),        DpvKoField::Real<&DpvKo::m_incrE>(153, 0.001, 0.05),
    DpvKoField::Real<&DpvKo::m_pulsePeriod>(156, 0.01, 50), DpvKoField::Real<&DpvKo::m_pulseWidth>(152, 0.001, 10),
    DpvKoField::Real<&DpvKo::m_quietTime>(139, 0, 100000),  DpvKoField::Real<&DpvKo::m_sampleWidth>(155, 0.0001, 10),
    DpvKoField::Selection<&DpvKo::m_sensIndex>(321),
};
const SensitivityCombo<DpvKo> kDpvKoCombos[] = {
    {321, &DpvKo::m_sensIndex},
};
// Uses a range of its own, kSeriesKo, where CDpvKiC and CDpvKoC share kDecadeRange.
const SensitivitySelector<DpvKo> kDpvKoSensitivity{&DpvKo::m_sensList, kSeriesKo, kDpvKoCombos};
const TechniqueDescriptor<DpvKo> kDpvKo{
    .dialogTemplate = DpvKoTemplate(), .fields = kDpvKoFields, .sensitivity = &kDpvKoSensitivity};

// ---- CDpvKoB ----
using DpvKoB = DpvKoBMembers;
using DpvKoBField = plat::DialogField<DpvKoB>;
// The single-electrode fields of CDpvKo followed by the second electrode. Its potential may reach
// 10 in either direction, like the main one, compared with 2 in CDpvYu.
const DpvKoBField kDpvKoBFields[] = {
    DpvKoBField::Real<&DpvKoB::m_amplitude>(154, -0.5, 0.5),
    DpvKoBField::Real<&DpvKoB::m_finalE>(135, -10, 10),
    DpvKoBField::Real<&DpvKoB::m_initE>(134, -10, 10),
    DpvKoBField::Real<&DpvKoB::m_incrE>(153, 0.001, 0.05),
    DpvKoBField::Real<&DpvKoB::m_pulsePeriod>(156, 0.01, 50),
    DpvKoBField::Real<&DpvKoB::m_pulseWidth>(152, 0.001, 10),
    DpvKoBField::Real<&DpvKoB::m_quietTime>(139, 0, 100000),
    DpvKoBField::Real<&DpvKoB::m_sampleWidth>(155, 0.0001, 10),
    DpvKoBField::Selection<&DpvKoB::m_sensIndex>(321),
    DpvKoBField::Check<&DpvKoB::m_e2On>(521),
    DpvKoBField::Check<&DpvKoB::m_e2Scan>(538),
    DpvKoBField::Real<&DpvKoB::m_e2>(522, -10, 10),
    DpvKoBField::Selection<&DpvKoB::m_sens2Index>(510),
};
// Fixed lists, although CDpvKo and CDpvKoC work with a selector: there is no list choice in this
// dialog, and both electrodes have the same entries.
const ListFill<DpvKoB> kDpvKoBLists[] = {
    {321, SensLadder1to12, &DpvKoB::m_sensIndex},
    {510, SensLadder1to12, &DpvKoB::m_sens2Index},
};
// Same form and ids as in CDpvYu; only the struct behind the accessor differs.
const SecondElectrodeGroup<DpvKoB> kDpvKoBElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                     &At<DpvKoB, &DpvKoB::m_e2Scan>};
const SharedBlock<DpvKoB, SecondElectrodeGroup> kDpvKoBElectrode2Block{kDpvKoBElectrode2};
const TechniqueBlock<DpvKoB>* const kDpvKoBBlocks[] = {&kDpvKoBElectrode2Block};
const TechniqueDescriptor<DpvKoB> kDpvKoB{
    .dialogTemplate = DpvKoBTemplate(), .fields = kDpvKoBFields, .lists = kDpvKoBLists, .blocks = kDpvKoBBlocks};

// ---- CDpvKoC ----
using DpvKoC = DpvKoCMembers;
using DpvKoCField = plat::DialogField<DpvKoC>;
// Same rows and limits as CDpvKoB, so the difference between the two dialogs lies in where the
// sensitivity lists come from.
const DpvKoCField kDpvKoCFields[] = {
    DpvKoCField::Real<&DpvKoC::m_amplitude>(154, -0.5, 0.5),
    DpvKoCField::Real<&DpvKoC::m_finalE>(135, -10, 10),
    DpvKoCField::Real<&DpvKoC::m_initE>(134, -10, 10),
    DpvKoCField::Real<&DpvKoC::m_incrE>(153, 0.001, 0.05),
    DpvKoCField::Real<&DpvKoC::m_pulsePeriod>(156, 0.01, 50),
    DpvKoCField::Real<&DpvKoC::m_pulseWidth>(152, 0.001, 10),
    DpvKoCField::Real<&DpvKoC::m_quietTime>(139, 0, 100000),
    DpvKoCField::Real<&DpvKoC::m_sampleWidth>(155, 0.0001, 10),
    DpvKoCField::Selection<&DpvKoC::m_sensIndex>(321),
    DpvKoCField::Check<&DpvKoC::m_e2On>(521),
    DpvKoCField::Check<&DpvKoC::m_e2Scan>(538),
    DpvKoCField::Real<&DpvKoC::m_e2>(522, -10, 10),
    DpvKoCField::Selection<&DpvKoC::m_sens2Index>(510),
};
// The second entry has to state its role, because an entry without one gets the default that the
// main combo uses. Both combos sit in one table so that a single list choice covers them.
const SensitivityCombo<DpvKoC> kDpvKoCCombos[] = {
    {321, &DpvKoC::m_sensIndex},
    {510, &DpvKoC::m_sens2Index, SensitivityComboRole::Second},
};
// One m_sensList for two combos: the electrodes can have different indexes but not different
// lists.
const SensitivitySelector<DpvKoC> kDpvKoCSensitivity{&DpvKoC::m_sensList, kDecadeRange, kDpvKoCCombos};
const SecondElectrodeGroup<DpvKoC> kDpvKoCElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                     &At<DpvKoC, &DpvKoC::m_e2Scan>};
const SharedBlock<DpvKoC, SecondElectrodeGroup> kDpvKoCElectrode2Block{kDpvKoCElectrode2};
const TechniqueBlock<DpvKoC>* const kDpvKoCBlocks[] = {&kDpvKoCElectrode2Block};
// The one descriptor here with both a selector and a block; the selector handles 321 and 510,
// while the block is given 522 and 538.
const TechniqueDescriptor<DpvKoC> kDpvKoC{.dialogTemplate = DpvKoCTemplate(),
                                          .fields = kDpvKoCFields,
                                          .sensitivity = &kDpvKoCSensitivity,
                                          .blocks = kDpvKoCBlocks};

// ---- CDpvYa ----
using DpvYa = DpvYaMembers;
using DpvYaField = plat::DialogField<DpvYa>;
// There is no sample width row, and the same is true of CDpvYe, CDpvYi and CDpvYo, so that value
// can't be entered in these dialogs. The times start higher than in CDpvZo: 0.04 for the period,
// which is twice the shortest pulse width of 0.02. A pulse width of 0.01 fits CDpvZo but not this
// table.
const DpvYaField kDpvYaFields[] = {
    DpvYaField::Real<&DpvYa::m_amplitude>(154, 0.001, 0.5),  DpvYaField::Real<&DpvYa::m_finalE>(135, -2, 2),
    DpvYaField::Real<&DpvYa::m_initE>(134, -2, 2),           DpvYaField::Real<&DpvYa::m_incrE>(153, 0.001, 0.02),
    DpvYaField::Real<&DpvYa::m_pulsePeriod>(156, 0.04, 100), DpvYaField::Real<&DpvYa::m_pulseWidth>(152, 0.02, 10),
    DpvYaField::Real<&DpvYa::m_quietTime>(139, 0, 100000),   DpvYaField::Selection<&DpvYa::m_sensIndex>(321),
};
// List shared with CDpvYe and used by no other dialog here.
const ListFill<DpvYa> kDpvYaLists[] = {
    {321, SensLadder3to5e11, &DpvYa::m_sensIndex},
};
const TechniqueDescriptor<DpvYa> kDpvYa{
    .dialogTemplate = DpvYaTemplate(), .fields = kDpvYaFields, .lists = kDpvYaLists};

// ---- CDpvYe ----
using DpvYe = DpvYeMembers;
using DpvYeField = plat::DialogField<DpvYe>;
// CDpvYa with a second electrode: the common fields have the same limits, and m_e2 has the range
// of -2 to 2 that m_initE and m_finalE have.
const DpvYeField kDpvYeFields[] = {
    DpvYeField::Check<&DpvYe::m_e2On>(521),
    DpvYeField::Check<&DpvYe::m_e2Scan>(538),
    DpvYeField::Real<&DpvYe::m_amplitude>(154, 0.001, 0.5),
    DpvYeField::Real<&DpvYe::m_e2>(522, -2, 2),
    DpvYeField::Real<&DpvYe::m_finalE>(135, -2, 2),
    DpvYeField::Real<&DpvYe::m_initE>(134, -2, 2),
    DpvYeField::Real<&DpvYe::m_incrE>(153, 0.001, 0.02),
    DpvYeField::Real<&DpvYe::m_pulsePeriod>(156, 0.04, 100),
    DpvYeField::Real<&DpvYe::m_pulseWidth>(152, 0.02, 10),
    DpvYeField::Real<&DpvYe::m_quietTime>(139, 0, 100000),
    DpvYeField::Selection<&DpvYe::m_sensIndex>(321),
    DpvYeField::Selection<&DpvYe::m_sens2Index>(510),
};
// Replace the list in both lines or in neither, otherwise equal indexes stand for different
// sensitivities on the two electrodes.
const ListFill<DpvYe> kDpvYeLists[] = {
    {321, SensLadder3to5e11, &DpvYe::m_sensIndex},
    {510, SensLadder3to5e11, &DpvYe::m_sens2Index},
};
const SecondElectrodeGroup<DpvYe> kDpvYeElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                   &At<DpvYe, &DpvYe::m_e2Scan>};
const SharedBlock<DpvYe, SecondElectrodeGroup> kDpvYeElectrode2Block{kDpvYeElectrode2};
const TechniqueBlock<DpvYe>* const kDpvYeBlocks[] = {&kDpvYeElectrode2Block};
const TechniqueDescriptor<DpvYe> kDpvYe{
    .dialogTemplate = DpvYeTemplate(), .fields = kDpvYeFields, .lists = kDpvYeLists, .blocks = kDpvYeBlocks};

// ---- CDpvYi ----
using DpvYi = DpvYiMembers;
using DpvYiField = plat::DialogField<DpvYi>;
// Potentials end at 3.275, not at the 3.276 of CDpvZe; the two limits differ by 0.001 and
// shouldn't be merged into one constant. The amplitude, increment and time limits are those of
// CDpvYa.
const DpvYiField kDpvYiFields[] = {
    DpvYiField::Real<&DpvYi::m_amplitude>(154, 0.001, 0.5),  DpvYiField::Real<&DpvYi::m_finalE>(135, -3.275, 3.275),
    DpvYiField::Real<&DpvYi::m_initE>(134, -3.275, 3.275),   DpvYiField::Real<&DpvYi::m_incrE>(153, 0.001, 0.02),
    DpvYiField::Real<&DpvYi::m_pulsePeriod>(156, 0.04, 100), DpvYiField::Real<&DpvYi::m_pulseWidth>(152, 0.02, 10),
    DpvYiField::Real<&DpvYi::m_quietTime>(139, 0, 100000),   DpvYiField::Selection<&DpvYi::m_sensIndex>(321),
};
// The same list serves CDpvYiB, CDpvYo and CDpvYoB, so indexes agree among these four.
const ListFill<DpvYi> kDpvYiLists[] = {
    {321, SensDecade3to12, &DpvYi::m_sensIndex},
};
const TechniqueDescriptor<DpvYi> kDpvYi{
    .dialogTemplate = DpvYiTemplate(), .fields = kDpvYiFields, .lists = kDpvYiLists};

// ---- CDpvYiB ----
using DpvYiB = DpvYiBMembers;
using DpvYiBField = plat::DialogField<DpvYiB>;
// Keeps the list of CDpvYi but takes the wider limits of CDpvZi and adds the sample width. A
// negative amplitude and an increment of 0.03 fit here and not in CDpvYi.
const DpvYiBField kDpvYiBFields[] = {
    DpvYiBField::Real<&DpvYiB::m_amplitude>(154, -0.5, 0.5),
    DpvYiBField::Real<&DpvYiB::m_finalE>(135, -10, 10),
    DpvYiBField::Real<&DpvYiB::m_initE>(134, -10, 10),
    DpvYiBField::Real<&DpvYiB::m_incrE>(153, 0.001, 0.05),
    DpvYiBField::Real<&DpvYiB::m_pulsePeriod>(156, 0.01, 50),
    DpvYiBField::Real<&DpvYiB::m_pulseWidth>(152, 0.001, 10),
    DpvYiBField::Real<&DpvYiB::m_quietTime>(139, 0, 100000),
    DpvYiBField::Real<&DpvYiB::m_sampleWidth>(155, 0.0001, 10),
    DpvYiBField::Selection<&DpvYiB::m_sensIndex>(321),
};
const ListFill<DpvYiB> kDpvYiBLists[] = {
    {321, SensDecade3to12, &DpvYiB::m_sensIndex},
};
const TechniqueDescriptor<DpvYiB> kDpvYiB{
    .dialogTemplate = DpvYiBTemplate(), .fields = kDpvYiBFields, .lists = kDpvYiBLists};

// ---- CDpvYo ----
using DpvYo = DpvYoMembers;
using DpvYoField = plat::DialogField<DpvYo>;
// The second electrode's potential has the same limits as m_initE and m_finalE, 3.275 either way,
// so a limit change for this dialog concerns three rows.
const DpvYoField kDpvYoFields[] = {
    DpvYoField::Check<&DpvYo::m_e2On>(521),
    DpvYoField::Check<&DpvYo::m_e2Scan>(538),
    DpvYoField::Real<&DpvYo::m_amplitude>(154, 0.001, 0.5),
    DpvYoField::Real<&DpvYo::m_e2>(522, -3.275, 3.275),
    DpvYoField::Real<&DpvYo::m_finalE>(135, -3.275, 3.275),
    DpvYoField::Real<&DpvYo::m_initE>(134, -3.275, 3.275),
    DpvYoField::Real<&DpvYo::m_incrE>(153, 0.001, 0.02),
    DpvYoField::Real<&DpvYo::m_pulsePeriod>(156, 0.004, 100),
    DpvYoField::Real<&DpvYo::m_pulseWidth>(152, 0.01, 10),
    DpvYoField::Real<&DpvYo::m_quietTime>(139, 0, 100000),
    DpvYoField::Selection<&DpvYo::m_sensIndex>(321),
    DpvYoField::Selection<&DpvYo::m_sens2Index>(510),
};
const ListFill<DpvYo> kDpvYoLists[] = {
    {321, SensDecade3to12, &DpvYo::m_sensIndex},
    {510, SensDecade3to12, &DpvYo::m_sens2Index},
};
// As in CDpvYu, the two ids repeat those of the field table and have to change together with them.
const SecondElectrodeGroup<DpvYo> kDpvYoElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                   &At<DpvYo, &DpvYo::m_e2Scan>};
const SharedBlock<DpvYo, SecondElectrodeGroup> kDpvYoElectrode2Block{kDpvYoElectrode2};
const TechniqueBlock<DpvYo>* const kDpvYoBlocks[] = {&kDpvYoElectrode2Block};
const TechniqueDescriptor<DpvYo> kDpvYo{
    .dialogTemplate = DpvYoTemplate(), .fields = kDpvYoFields, .lists = kDpvYoLists, .blocks = kDpvYoBlocks};

// ---- CDpvYoB ----
using DpvYoB = DpvYoBMembers;
using DpvYoBField = plat::DialogField<DpvYoB>;
// CDpvYiB with a second electrode added at the end, limited to 10 in either direction. The rows
// tied to 521, 538, 522 and 510 stand together here, whereas CDpvYo has them spread among the
// others.
const DpvYoBField kDpvYoBFields[] = {
    DpvYoBField::Real<&DpvYoB::m_amplitude>(154, -0.5, 0.5),
    DpvYoBField::Real<&DpvYoB::m_finalE>(135, -10, 10),
    DpvYoBField::Real<&DpvYoB::m_initE>(134, -10, 10),
    DpvYoBField::Real<&DpvYoB::m_incrE>(153, 0.001, 0.05),
    DpvYoBField::Real<&DpvYoB::m_pulsePeriod>(156, 0.01, 50),
    DpvYoBField::Real<&DpvYoB::m_pulseWidth>(152, 0.001, 10),
    DpvYoBField::Real<&DpvYoB::m_quietTime>(139, 0, 100000),
    DpvYoBField::Real<&DpvYoB::m_sampleWidth>(155, 0.0001, 10),
    DpvYoBField::Selection<&DpvYoB::m_sensIndex>(321),
    DpvYoBField::Check<&DpvYoB::m_e2On>(521),
    DpvYoBField::Check<&DpvYoB::m_e2Scan>(538),
    DpvYoBField::Real<&DpvYoB::m_e2>(522, -10, 10),
    DpvYoBField::Selection<&DpvYoB::m_sens2Index>(510),
};
const ListFill<DpvYoB> kDpvYoBLists[] = {
    {321, SensDecade3to12, &DpvYoB::m_sensIndex},
    {510, SensDecade3to12, &DpvYoB::m_sens2Index},
};
const SecondElectrodeGroup<DpvYoB> kDpvYoBElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                     &At<DpvYoB, &DpvYoB::m_e2Scan>};
const SharedBlock<DpvYoB, SecondElectrodeGroup> kDpvYoBElectrode2Block{kDpvYoBElectrode2};
const TechniqueBlock<DpvYoB>* const kDpvYoBBlocks[] = {&kDpvYoBElectrode2Block};
// Everything it points to is a const object at namespace scope, so the descriptor stays usable for
// as long as the program shows dialogs.
const TechniqueDescriptor<DpvYoB> kDpvYoB{
    .dialogTemplate = DpvYoBTemplate(), .fields = kDpvYoBFields, .lists = kDpvYoBLists, .blocks = kDpvYoBBlocks};

}  // namespace

// TechniqueDialog without template arguments names the class's own base specialisation. A new
// dialog needs a struct and class in the header, a section of tables above and a line like these;
// the anonymous namespace keeps the tables private to this source, which is why the constructors
// are defined here.
CDpvZe::CDpvZe() : TechniqueDialog(kDpvZe) {}
CDpvZeA::CDpvZeA() : TechniqueDialog(kDpvZeA) {}
CDpvZi::CDpvZi() : TechniqueDialog(kDpvZi) {}
CDpvZo::CDpvZo() : TechniqueDialog(kDpvZo) {}
CDpvYu::CDpvYu() : TechniqueDialog(kDpvYu) {}
CDpvZu::CDpvZu() : TechniqueDialog(kDpvZu) {}
CDpvKi::CDpvKi() : TechniqueDialog(kDpvKi) {}
CDpvKiC::CDpvKiC() : TechniqueDialog(kDpvKiC) {}
CDpvKo::CDpvKo() : TechniqueDialog(kDpvKo) {}
CDpvKoB::CDpvKoB() : TechniqueDialog(kDpvKoB) {}
CDpvKoC::CDpvKoC() : TechniqueDialog(kDpvKoC) {}
CDpvYa::CDpvYa() : TechniqueDialog(kDpvYa) {}
CDpvYe::CDpvYe() : TechniqueDialog(kDpvYe) {}
CDpvYi::CDpvYi() : TechniqueDialog(kDpvYi) {}
CDpvYiB::CDpvYiB() : TechniqueDialog(kDpvYiB) {}
CDpvYo::CDpvYo() : TechniqueDialog(kDpvYo) {}
CDpvYoB::CDpvYoB() : TechniqueDialog(kDpvYoB) {}
