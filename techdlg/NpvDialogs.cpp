/*
 * Describes seventeen dialogs of a pulse voltammetry technique as constant tables, which the
 * constructors at the end hand to the base TechniqueDialog. For each dialog a field table ties
 * control ids to members of its record and gives the limits of real values. The sensitivity combos
 * get their entries from a list table or a sensitivity selector, and block tables add the handling
 * of further electrodes. A descriptor gathers these parts with a dialog template. Some parts are
 * linked by address, so they are static objects, each defined above the one that uses it.
 */
#include "techdlg/NpvDialogs.h"

#include "res/NpvTemplates.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/ElectrodeArrayRows.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CNpvZe ----
using NpvZe = NpvZeMembers;
using NpvZeField = plat::DialogField<NpvZe>;
// The second template argument is the element of an array member, 0 to 6 for seven electrodes.
// Control ids cannot be worked out from it: the potential fields run 522, 535, 532, 523, 536, 533,
// 529, and the sensitivity ids 515 and 514 are swapped at elements 4 and 5. The on box of element
// 6 is 530 because 529 is already the potential field of that element. Take the id of a new row
// from the dialog template, not from the next number.
const NpvZeField kNpvZeFields[] = {
    NpvZeField::Check<&NpvZe::m_electrodeOn, 0>(521),
    NpvZeField::Check<&NpvZe::m_electrodeOn, 1>(524),
    NpvZeField::Check<&NpvZe::m_electrodeOn, 2>(525),
    NpvZeField::Check<&NpvZe::m_electrodeOn, 3>(526),
    NpvZeField::Check<&NpvZe::m_electrodeOn, 4>(527),
    NpvZeField::Check<&NpvZe::m_electrodeOn, 5>(528),
    NpvZeField::Check<&NpvZe::m_electrodeOn, 6>(530),
    NpvZeField::Check<&NpvZe::m_electrodeScan, 0>(1199),
    NpvZeField::Check<&NpvZe::m_electrodeScan, 1>(1200),
    NpvZeField::Check<&NpvZe::m_electrodeScan, 2>(1201),
    NpvZeField::Check<&NpvZe::m_electrodeScan, 3>(1202),
    NpvZeField::Check<&NpvZe::m_electrodeScan, 4>(1203),
    NpvZeField::Check<&NpvZe::m_electrodeScan, 5>(1204),
    NpvZeField::Check<&NpvZe::m_electrodeScan, 6>(1205),
    NpvZeField::Selection<&NpvZe::m_sensIndex>(321),
    NpvZeField::Selection<&NpvZe::m_electrodeSensIndex, 0>(510),
    NpvZeField::Selection<&NpvZe::m_electrodeSensIndex, 1>(511),
    NpvZeField::Selection<&NpvZe::m_electrodeSensIndex, 2>(512),
    NpvZeField::Selection<&NpvZe::m_electrodeSensIndex, 3>(513),
    NpvZeField::Selection<&NpvZe::m_electrodeSensIndex, 4>(515),
    NpvZeField::Selection<&NpvZe::m_electrodeSensIndex, 5>(514),
    NpvZeField::Selection<&NpvZe::m_electrodeSensIndex, 6>(516),
    NpvZeField::Real<&NpvZe::m_electrodeE, 0>(522, -2, 2),
    NpvZeField::Real<&NpvZe::m_electrodeE, 1>(535, -2, 2),
    NpvZeField::Real<&NpvZe::m_electrodeE, 2>(532, -2, 2),
    NpvZeField::Real<&NpvZe::m_electrodeE, 3>(523, -2, 2),
    NpvZeField::Real<&NpvZe::m_electrodeE, 4>(536, -2, 2),
    NpvZeField::Real<&NpvZe::m_electrodeE, 5>(533, -2, 2),
    NpvZeField::Real<&NpvZe::m_electrodeE, 6>(529, -2, 2),
    NpvZeField::Real<&NpvZe::m_finalE>(135, -3.276, 3.276),
    NpvZeField::Real<&NpvZe::m_initE>(134, -3.276, 3.276),
    NpvZeField::Real<&NpvZe::m_incrE>(153, 0.001, 0.05),
    NpvZeField::Real<&NpvZe::m_pulsePeriod>(156, 0.01, 50),
    NpvZeField::Real<&NpvZe::m_pulseWidth>(152, 0.005, 10),
    NpvZeField::Real<&NpvZe::m_quietTime>(139, 0, 100000),
    NpvZeField::Real<&NpvZe::m_sampleWidth>(155, 0.002, 10),
    NpvZeField::Check<&NpvZe::m_e1On>(1012),
    NpvZeField::Check<&NpvZe::m_allOn>(531),
    NpvZeField::Check<&NpvZe::m_allScan>(1206),
    NpvZeField::Selection<&NpvZe::m_allSensIndex>(517),
    NpvZeField::Real<&NpvZe::m_allE>(541, -2, 2),
};
// The member holds a position in the list, not a sensitivity, so the filler decides what each
// position means. With another filler, a stored position 3 could stand for a different
// sensitivity. The id has to agree with the Selection row for the same member, here 321.
const ListFill<NpvZe> kNpvZeLists[] = {
    {321, SensDecade3to9, &NpvZe::m_sensIndex},
};
// The row for all electrodes at once needs a name, since the block below takes its address. It is
// built with LoadOnly, while the ZeA dialog uses SaveFirst, so the two are not interchangeable
// even though both dialogs use the ids 531, 1206, 517 and 541 for that row.
const ElectrodeGroupRow<NpvZe> kNpvZeAllRow = AllElectrodesRow<NpvZe>(GroupHandlerForm::LoadOnly);
// kEightElectrodeRows is one template instantiated for each record, so a change to it reaches both
// this dialog and ZeA.
const ElectrodeBlock<NpvZe> kNpvZeElectrodes{kEightElectrodeRows<NpvZe>, &kNpvZeAllRow};
// Wraps the electrode block as a TechniqueBlock of this record, which is the type the block table
// below points to.
const SharedBlock<NpvZe, ElectrodeBlock> kNpvZeElectrodeBlock{kNpvZeElectrodes};
// Holds pointers to the common TechniqueBlock type, so blocks of different kinds can stand in one
// table. The objects pointed to must live as long as the table, which their namespace scope
// ensures.
const TechniqueBlock<NpvZe>* const kNpvZeBlocks[] = {&kNpvZeElectrodeBlock};
// Designated initialisers must follow the order in which TechniqueDescriptor declares its members,
// and members left out take their defaults. No sensitivity selector is named here because the list
// table already serves combo 321.
const TechniqueDescriptor<NpvZe> kNpvZe{
    .dialogTemplate = NpvZeTemplate(), .fields = kNpvZeFields, .lists = kNpvZeLists, .blocks = kNpvZeBlocks};

// ---- CNpvZeA ----
using NpvZeA = NpvZeAMembers;
using NpvZeAField = plat::DialogField<NpvZeA>;
// Uses the control ids of the Ze table with wider limits: potentials run from -10 to 10, and the
// pulse period, pulse width and sample width may be shorter. An electrode potential of 5 fits here
// but lies outside the -2 to 2 of the Ze table. The rows for 201 and 1449 have no counterpart
// there. The Radio row gives a single id for the whole choice held in m_scanMode.
const NpvZeAField kNpvZeAFields[] = {
    NpvZeAField::Check<&NpvZeA::m_electrodeOn, 0>(521),
    NpvZeAField::Check<&NpvZeA::m_electrodeOn, 1>(524),
    NpvZeAField::Check<&NpvZeA::m_electrodeOn, 2>(525),
    NpvZeAField::Check<&NpvZeA::m_electrodeOn, 3>(526),
    NpvZeAField::Check<&NpvZeA::m_electrodeOn, 4>(527),
    NpvZeAField::Check<&NpvZeA::m_electrodeOn, 5>(528),
    NpvZeAField::Check<&NpvZeA::m_electrodeOn, 6>(530),
    NpvZeAField::Check<&NpvZeA::m_electrodeScan, 0>(1199),
    NpvZeAField::Check<&NpvZeA::m_electrodeScan, 1>(1200),
    NpvZeAField::Check<&NpvZeA::m_electrodeScan, 2>(1201),
    NpvZeAField::Check<&NpvZeA::m_electrodeScan, 3>(1202),
    NpvZeAField::Check<&NpvZeA::m_electrodeScan, 4>(1203),
    NpvZeAField::Check<&NpvZeA::m_electrodeScan, 5>(1204),
    NpvZeAField::Check<&NpvZeA::m_electrodeScan, 6>(1205),
    NpvZeAField::Selection<&NpvZeA::m_sensIndex>(321),
    NpvZeAField::Selection<&NpvZeA::m_electrodeSensIndex, 0>(510),
    NpvZeAField::Selection<&NpvZeA::m_electrodeSensIndex, 1>(511),
    NpvZeAField::Selection<&NpvZeA::m_electrodeSensIndex, 2>(512),
    NpvZeAField::Selection<&NpvZeA::m_electrodeSensIndex, 3>(513),
    NpvZeAField::Selection<&NpvZeA::m_electrodeSensIndex, 4>(515),
    NpvZeAField::Selection<&NpvZeA::m_electrodeSensIndex, 5>(514),
    NpvZeAField::Selection<&NpvZeA::m_electrodeSensIndex, 6>(516),
    NpvZeAField::Real<&NpvZeA::m_electrodeE, 0>(522, -10, 10),
    NpvZeAField::Real<&NpvZeA::m_electrodeE, 1>(535, -10, 10),
    NpvZeAField::Real<&NpvZeA::m_electrodeE, 2>(532, -10, 10),
    NpvZeAField::Real<&NpvZeA::m_electrodeE, 3>(523, -10, 10),
    NpvZeAField::Real<&NpvZeA::m_electrodeE, 4>(536, -10, 10),
    NpvZeAField::Real<&NpvZeA::m_electrodeE, 5>(533, -10, 10),
    NpvZeAField::Real<&NpvZeA::m_electrodeE, 6>(529, -10, 10),
    NpvZeAField::Real<&NpvZeA::m_finalE>(135, -10, 10),
    NpvZeAField::Real<&NpvZeA::m_initE>(134, -10, 10),
    NpvZeAField::Real<&NpvZeA::m_incrE>(153, 0.001, 0.05),
    NpvZeAField::Real<&NpvZeA::m_pulsePeriod>(156, 0.005, 50),
    NpvZeAField::Real<&NpvZeA::m_pulseWidth>(152, 0.001, 10),
    NpvZeAField::Real<&NpvZeA::m_quietTime>(139, 0, 100000),
    NpvZeAField::Real<&NpvZeA::m_sampleWidth>(155, 0.0001, 10),
    NpvZeAField::Check<&NpvZeA::m_e1On>(1012),
    NpvZeAField::Radio<&NpvZeA::m_scanMode>(201),
    NpvZeAField::Check<&NpvZeA::m_independentCell>(1449),
    NpvZeAField::Check<&NpvZeA::m_allOn>(531),
    NpvZeAField::Check<&NpvZeA::m_allScan>(1206),
    NpvZeAField::Selection<&NpvZeA::m_allSensIndex>(517),
    NpvZeAField::Real<&NpvZeA::m_allE>(541, -10, 10),
};
// The same filler as in the Ze dialog, so a position in m_sensIndex means the same sensitivity in
// both.
const ListFill<NpvZeA> kNpvZeALists[] = {
    {321, SensDecade3to9, &NpvZeA::m_sensIndex},
};
const ElectrodeGroupRow<NpvZeA> kNpvZeAAllRow = AllElectrodesRow<NpvZeA>(GroupHandlerForm::SaveFirst);
const ElectrodeBlock<NpvZeA> kNpvZeAElectrodes{kEightElectrodeRows<NpvZeA>, &kNpvZeAAllRow};
const SharedBlock<NpvZeA, ElectrodeBlock> kNpvZeAElectrodeBlock{kNpvZeAElectrodes};
const TechniqueBlock<NpvZeA>* const kNpvZeABlocks[] = {&kNpvZeAElectrodeBlock};
const TechniqueDescriptor<NpvZeA> kNpvZeA{
    .dialogTemplate = NpvZeATemplate(), .fields = kNpvZeAFields, .lists = kNpvZeALists, .blocks = kNpvZeABlocks};

// ---- CNpvZi ----
using NpvZi = NpvZiMembers;
using NpvZiField = plat::DialogField<NpvZi>;
// The increment is a size without a sign: its range starts at 0.001, which excludes zero and
// negative steps, so the direction of the sweep comes from m_initE and m_finalE. Limits apply to
// one field at a time. A pulse width of 5 and a pulse period of 0.02 each lie within their own
// range, and no row relates the two.
const NpvZiField kNpvZiFields[] = {
    NpvZiField::Real<&NpvZi::m_finalE>(135, -10, 10),         NpvZiField::Real<&NpvZi::m_initE>(134, -10, 10),
    NpvZiField::Real<&NpvZi::m_incrE>(153, 0.001, 0.05),      NpvZiField::Real<&NpvZi::m_pulsePeriod>(156, 0.01, 50),
    NpvZiField::Real<&NpvZi::m_pulseWidth>(152, 0.001, 10),   NpvZiField::Real<&NpvZi::m_quietTime>(139, 0, 100000),
    NpvZiField::Real<&NpvZi::m_sampleWidth>(155, 0.0001, 10), NpvZiField::Selection<&NpvZi::m_sensIndex>(321),
};
// Not the filler of the Ze dialogs, so a position must not be carried over from one of those
// records to this one without converting it.
const ListFill<NpvZi> kNpvZiLists[] = {
    {321, SensDecade2e1to10, &NpvZi::m_sensIndex},
};
// Names no block table, because there are no further electrodes to handle; the field and list
// tables are the whole description besides the template.
const TechniqueDescriptor<NpvZi> kNpvZi{
    .dialogTemplate = NpvZiTemplate(), .fields = kNpvZiFields, .lists = kNpvZiLists};

// ---- CNpvZo ----
using NpvZo = NpvZoMembers;
using NpvZoField = plat::DialogField<NpvZo>;
// Narrower than the Zi table in potential (2 against 10) and increment (0.02 against 0.05), but
// with a longer pulse period (100 against 50). The shortest pulse width, 0.0002, is twice the
// 0.0001 of the Yu table, so the two sets of limits are not the same although the other shared
// ones agree.
const NpvZoField kNpvZoFields[] = {
    NpvZoField::Real<&NpvZo::m_finalE>(135, -2, 2),          NpvZoField::Real<&NpvZo::m_initE>(134, -2, 2),
    NpvZoField::Real<&NpvZo::m_incrE>(153, 0.001, 0.02),     NpvZoField::Real<&NpvZo::m_pulsePeriod>(156, 0.001, 100),
    NpvZoField::Real<&NpvZo::m_pulseWidth>(152, 0.0002, 10), NpvZoField::Real<&NpvZo::m_quietTime>(139, 0, 100000),
    NpvZoField::Selection<&NpvZo::m_sensIndex>(321),         NpvZoField::Real<&NpvZo::m_sampleWidth>(155, 0.0001, 5),
};
const ListFill<NpvZo> kNpvZoLists[] = {
    {321, SensDecade3to9, &NpvZo::m_sensIndex},
};
const TechniqueDescriptor<NpvZo> kNpvZo{
    .dialogTemplate = NpvZoTemplate(), .fields = kNpvZoFields, .lists = kNpvZoLists};

// ---- CNpvYu ----
using NpvYu = NpvYuMembers;
using NpvYuField = plat::DialogField<NpvYu>;
// The second electrode has plain members here instead of array elements. Its ids 521, 522 and 510
// are those of element 0 in the eight-electrode tables, but its scan box is 538, not 1199, so the
// rows cannot be copied across unchanged.
const NpvYuField kNpvYuFields[] = {
    NpvYuField::Check<&NpvYu::m_e2On>(521),
    NpvYuField::Check<&NpvYu::m_e2Scan>(538),
    NpvYuField::Real<&NpvYu::m_e2>(522, -2, 2),
    NpvYuField::Real<&NpvYu::m_finalE>(135, -2, 2),
    NpvYuField::Real<&NpvYu::m_initE>(134, -2, 2),
    NpvYuField::Real<&NpvYu::m_incrE>(153, 0.001, 0.02),
    NpvYuField::Real<&NpvYu::m_pulsePeriod>(156, 0.001, 100),
    NpvYuField::Real<&NpvYu::m_pulseWidth>(152, 0.0001, 10),
    NpvYuField::Real<&NpvYu::m_quietTime>(139, 0, 100000),
    NpvYuField::Selection<&NpvYu::m_sensIndex>(321),
    NpvYuField::Selection<&NpvYu::m_sens2Index>(510),
    NpvYuField::Real<&NpvYu::m_sampleWidth>(155, 0.0001, 5),
};
// Both combos get the same filler, so equal positions in m_sensIndex and m_sens2Index stand for
// the same sensitivity. Combo 510 needs a row of its own here, since the second-electrode group
// below is given only the ids 522 and 538.
const ListFill<NpvYu> kNpvYuLists[] = {
    {321, SensDecade3to9, &NpvYu::m_sensIndex},
    {510, SensDecade3to9, &NpvYu::m_sens2Index},
};
// Links the potential field 522 with the scan box 538. The group reaches the scan flag through At,
// instantiated for m_e2Scan, so that argument has to name the same member as the Check row for
// 538; otherwise the group and the field table would work on different flags.
const SecondElectrodeGroup<NpvYu> kNpvYuElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                   &At<NpvYu, &NpvYu::m_e2Scan>};
const SharedBlock<NpvYu, SecondElectrodeGroup> kNpvYuElectrode2Block{kNpvYuElectrode2};
const TechniqueBlock<NpvYu>* const kNpvYuBlocks[] = {&kNpvYuElectrode2Block};
const TechniqueDescriptor<NpvYu> kNpvYu{
    .dialogTemplate = NpvYuTemplate(), .fields = kNpvYuFields, .lists = kNpvYuLists, .blocks = kNpvYuBlocks};

// ---- CNpvZu ----
using NpvZu = NpvZuMembers;
using NpvZuField = plat::DialogField<NpvZu>;
// The arrays are bound to different depths: on flags for elements 0 to 6, scan, sensitivity and
// potential for 0 to 2 only. m_acCoupling and m_gain10 have a count of their own, 0 to 3, which is
// not the count of m_electrodeOn. Their ids run in parallel, with the coupling id 4 above the gain
// id: element 2 has 1703 and 1699.
const NpvZuField kNpvZuFields[] = {
    NpvZuField::Check<&NpvZu::m_electrodeOn, 0>(521),
    NpvZuField::Check<&NpvZu::m_electrodeOn, 1>(524),
    NpvZuField::Check<&NpvZu::m_electrodeOn, 2>(525),
    NpvZuField::Check<&NpvZu::m_electrodeOn, 3>(526),
    NpvZuField::Check<&NpvZu::m_electrodeOn, 4>(527),
    NpvZuField::Check<&NpvZu::m_electrodeOn, 5>(528),
    NpvZuField::Check<&NpvZu::m_electrodeOn, 6>(530),
    NpvZuField::Check<&NpvZu::m_electrodeScan, 0>(1199),
    NpvZuField::Check<&NpvZu::m_electrodeScan, 1>(1200),
    NpvZuField::Check<&NpvZu::m_electrodeScan, 2>(1201),
    NpvZuField::Selection<&NpvZu::m_sensIndex>(321),
    NpvZuField::Selection<&NpvZu::m_electrodeSensIndex, 0>(510),
    NpvZuField::Selection<&NpvZu::m_electrodeSensIndex, 1>(511),
    NpvZuField::Selection<&NpvZu::m_electrodeSensIndex, 2>(512),
    NpvZuField::Real<&NpvZu::m_electrodeE, 0>(522, -10, 10),
    NpvZuField::Real<&NpvZu::m_electrodeE, 1>(535, -10, 10),
    NpvZuField::Real<&NpvZu::m_electrodeE, 2>(532, -10, 10),
    NpvZuField::Real<&NpvZu::m_finalE>(135, -10, 10),
    NpvZuField::Real<&NpvZu::m_initE>(134, -10, 10),
    NpvZuField::Real<&NpvZu::m_incrE>(153, 0.001, 0.05),
    NpvZuField::Real<&NpvZu::m_pulsePeriod>(156, 0.005, 50),
    NpvZuField::Real<&NpvZu::m_pulseWidth>(152, 0.001, 10),
    NpvZuField::Real<&NpvZu::m_quietTime>(139, 0, 100000),
    NpvZuField::Real<&NpvZu::m_sampleWidth>(155, 0.0001, 10),
    NpvZuField::Check<&NpvZu::m_e1On>(1012),
    NpvZuField::Radio<&NpvZu::m_scanMode>(201),
    NpvZuField::Check<&NpvZu::m_independentCell>(1449),
    NpvZuField::Check<&NpvZu::m_acCoupling, 0>(1701),
    NpvZuField::Check<&NpvZu::m_gain10, 0>(1697),
    NpvZuField::Check<&NpvZu::m_acCoupling, 1>(1702),
    NpvZuField::Check<&NpvZu::m_gain10, 1>(1698),
    NpvZuField::Check<&NpvZu::m_acCoupling, 2>(1703),
    NpvZuField::Check<&NpvZu::m_gain10, 2>(1699),
    NpvZuField::Check<&NpvZu::m_acCoupling, 3>(1704),
    NpvZuField::Check<&NpvZu::m_gain10, 3>(1700),
};
const ListFill<NpvZu> kNpvZuLists[] = {
    {321, SensDecade3to9, &NpvZu::m_sensIndex},
};
// Takes the four-channel rows and no all-electrodes row, in step with the field table, which has
// none of the ids 531, 1206, 517 and 541. Adding such a row here would also call for those fields
// and for the members behind them.
const ElectrodeBlock<NpvZu> kNpvZuElectrodes{kFourChannelRows<NpvZu>};
const SharedBlock<NpvZu, ElectrodeBlock> kNpvZuElectrodeBlock{kNpvZuElectrodes};
const TechniqueBlock<NpvZu>* const kNpvZuBlocks[] = {&kNpvZuElectrodeBlock};
const TechniqueDescriptor<NpvZu> kNpvZu{
    .dialogTemplate = NpvZuTemplate(), .fields = kNpvZuFields, .lists = kNpvZuLists, .blocks = kNpvZuBlocks};

// ---- CNpvKi ----
using NpvKi = NpvKiMembers;
using NpvKiField = plat::DialogField<NpvKi>;
// Has the same ids and limits as the Zi table. The two dialogs differ in where the sensitivity
// list comes from: a fixed filler there, a selector here.
const NpvKiField kNpvKiFields[] = {
    NpvKiField::Real<&NpvKi::m_finalE>(135, -10, 10),         NpvKiField::Real<&NpvKi::m_initE>(134, -10, 10),
    NpvKiField::Real<&NpvKi::m_incrE>(153, 0.001, 0.05),      NpvKiField::Real<&NpvKi::m_pulsePeriod>(156, 0.01, 50),
    NpvKiField::Real<&NpvKi::m_pulseWidth>(152, 0.001, 10),   NpvKiField::Real<&NpvKi::m_quietTime>(139, 0, 100000),
    NpvKiField::Real<&NpvKi::m_sampleWidth>(155, 0.0001, 10), NpvKiField::Selection<&NpvKi::m_sensIndex>(321),
};
// Unlike a ListFill row, this one names no filler, because the list is the business of the
// selector below. It names no role either and so takes the default one; the KoC table marks its
// second combo explicitly.
const SensitivityCombo<NpvKi> kNpvKiCombos[] = {
    {321, &NpvKi::m_sensIndex},
};
// Brings together the m_sensList member of the record, a range constant and the combos. Because
// m_sensList belongs to the record, the list can depend on the values of one dialog object,
// whereas a ListFill row fixes its filler in the table. A position in m_sensIndex therefore has a
// meaning only together with the list in use.
const SensitivitySelector<NpvKi> kNpvKiSensitivity{&NpvKi::m_sensList, kLadderRange, kNpvKiCombos};
// The selector takes the place of a list table. Each descriptor in these tables has one or the
// other, so a combo has a single source for its entries.
const TechniqueDescriptor<NpvKi> kNpvKi{
    .dialogTemplate = NpvKiTemplate(), .fields = kNpvKiFields, .sensitivity = &kNpvKiSensitivity};

// ---- CNpvKiC ----
using NpvKiC = NpvKiCMembers;
using NpvKiCField = plat::DialogField<NpvKiC>;
// Equal to the Ki table in ids and limits, but it cannot be the same object: a pointer to a member
// is tied to its record type, so each record needs its own table. A limit meant to hold for both
// dialogs has to be changed in both.
const NpvKiCField kNpvKiCFields[] = {
    NpvKiCField::Real<&NpvKiC::m_finalE>(135, -10, 10),
    NpvKiCField::Real<&NpvKiC::m_initE>(134, -10, 10),
    NpvKiCField::Real<&NpvKiC::m_incrE>(153, 0.001, 0.05),
    NpvKiCField::Real<&NpvKiC::m_pulsePeriod>(156, 0.01, 50),
    NpvKiCField::Real<&NpvKiC::m_pulseWidth>(152, 0.001, 10),
    NpvKiCField::Real<&NpvKiC::m_quietTime>(139, 0, 100000),
    NpvKiCField::Real<&NpvKiC::m_sampleWidth>(155, 0.0001, 10),
    NpvKiCField::Selection<&NpvKiC::m_sensIndex>(321),
};
const SensitivityCombo<NpvKiC> kNpvKiCCombos[] = {
    {321, &NpvKiC::m_sensIndex},
};
// The range constant is what sets this dialog apart from Ki, which passes kLadderRange. The same
// position in m_sensIndex need not mean the same sensitivity in the two.
const SensitivitySelector<NpvKiC> kNpvKiCSensitivity{&NpvKiC::m_sensList, kDecadeRange, kNpvKiCCombos};
const TechniqueDescriptor<NpvKiC> kNpvKiC{
    .dialogTemplate = NpvKiCTemplate(), .fields = kNpvKiCFields, .sensitivity = &kNpvKiCSensitivity};

// ---- CNpvKo ----
using NpvKo = NpvKoMembers;
using NpvKoField = plat::DialogField<NpvKo>;
const NpvKoField kNpvKoFields[] = {
    NpvKoField::Real<&NpvKo::m_finalE>(135, -10, 10),         NpvKoField::Real<&NpvKo::m_initE>(134, -10, 10),
    NpvKoField::Real<&NpvKo::m_incrE>(153, 0.001, 0.05),      NpvKoField::Real<&NpvKo::m_pulsePeriod>(156, 0.01, 50),
    NpvKoField::Real<&NpvKo::m_pulseWidth>(152, 0.001, 10),   NpvKoField::Real<&NpvKo::m_quietTime>(139, 0, 100000),
    NpvKoField::Real<&NpvKo::m_sampleWidth>(155, 0.0001, 10), NpvKoField::Selection<&NpvKo::m_sensIndex>(321),
};
const SensitivityCombo<NpvKo> kNpvKoCombos[] = {
    {321, &NpvKo::m_sensIndex},
};
// A third range constant beside those of Ki and KiC. The field tables of the three dialogs have
// equal limits, so a wrong constant here would not show in the fields, only in the sensitivities.
const SensitivitySelector<NpvKo> kNpvKoSensitivity{&NpvKo::m_sensList, kSeriesKo, kNpvKoCombos};
const TechniqueDescriptor<NpvKo> kNpvKo{
    .dialogTemplate = NpvKoTemplate(), .fields = kNpvKoFields, .sensitivity = &kNpvKoSensitivity};

// ---- CNpvKoB ----
using NpvKoB = NpvKoBMembers;
using NpvKoBField = plat::DialogField<NpvKoB>;
// The first eight rows repeat the limits of the Ko table, and the second electrode follows them,
// whereas the Yu table begins with its on and scan boxes. The second potential has the same -10 to
// 10 as m_initE and m_finalE, so a value that fits one of them fits the others.
const NpvKoBField kNpvKoBFields[] = {
    NpvKoBField::Real<&NpvKoB::m_finalE>(135, -10, 10),
    NpvKoBField::Real<&NpvKoB::m_initE>(134, -10, 10),
    NpvKoBField::Real<&NpvKoB::m_incrE>(153, 0.001, 0.05),
    NpvKoBField::Real<&NpvKoB::m_pulsePeriod>(156, 0.01, 50),
    NpvKoBField::Real<&NpvKoB::m_pulseWidth>(152, 0.001, 10),
    NpvKoBField::Real<&NpvKoB::m_quietTime>(139, 0, 100000),
    NpvKoBField::Real<&NpvKoB::m_sampleWidth>(155, 0.0001, 10),
    NpvKoBField::Selection<&NpvKoB::m_sensIndex>(321),
    NpvKoBField::Check<&NpvKoB::m_e2On>(521),
    NpvKoBField::Check<&NpvKoB::m_e2Scan>(538),
    NpvKoBField::Real<&NpvKoB::m_e2>(522, -10, 10),
    NpvKoBField::Selection<&NpvKoB::m_sens2Index>(510),
};
// Fixed fillers again, where Ko and KoC use a selector. Both electrodes share one ladder, so their
// positions can be compared directly.
const ListFill<NpvKoB> kNpvKoBLists[] = {
    {321, SensLadder1to12, &NpvKoB::m_sensIndex},
    {510, SensLadder1to12, &NpvKoB::m_sens2Index},
};
// The group is typed on its record and so is written out for each of the six dialogs with a second
// electrode, although the form and the ids 522 and 538 are the same in all six. If those controls
// are renumbered, the field table of the same dialog has to change with the group.
const SecondElectrodeGroup<NpvKoB> kNpvKoBElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                     &At<NpvKoB, &NpvKoB::m_e2Scan>};
const SharedBlock<NpvKoB, SecondElectrodeGroup> kNpvKoBElectrode2Block{kNpvKoBElectrode2};
const TechniqueBlock<NpvKoB>* const kNpvKoBBlocks[] = {&kNpvKoBElectrode2Block};
const TechniqueDescriptor<NpvKoB> kNpvKoB{
    .dialogTemplate = NpvKoBTemplate(), .fields = kNpvKoBFields, .lists = kNpvKoBLists, .blocks = kNpvKoBBlocks};

// ---- CNpvKoC ----
using NpvKoC = NpvKoCMembers;
using NpvKoCField = plat::DialogField<NpvKoC>;
const NpvKoCField kNpvKoCFields[] = {
    NpvKoCField::Real<&NpvKoC::m_finalE>(135, -10, 10),
    NpvKoCField::Real<&NpvKoC::m_initE>(134, -10, 10),
    NpvKoCField::Real<&NpvKoC::m_incrE>(153, 0.001, 0.05),
    NpvKoCField::Real<&NpvKoC::m_pulsePeriod>(156, 0.01, 50),
    NpvKoCField::Real<&NpvKoC::m_pulseWidth>(152, 0.001, 10),
    NpvKoCField::Real<&NpvKoC::m_quietTime>(139, 0, 100000),
    NpvKoCField::Real<&NpvKoC::m_sampleWidth>(155, 0.0001, 10),
    NpvKoCField::Selection<&NpvKoC::m_sensIndex>(321),
    NpvKoCField::Check<&NpvKoC::m_e2On>(521),
    NpvKoCField::Check<&NpvKoC::m_e2Scan>(538),
    NpvKoCField::Real<&NpvKoC::m_e2>(522, -10, 10),
    NpvKoCField::Selection<&NpvKoC::m_sens2Index>(510),
};
// The role tells the selector which combo belongs to the second electrode. Without it both rows
// would have the default role and could be told apart only by id and member.
const SensitivityCombo<NpvKoC> kNpvKoCCombos[] = {
    {321, &NpvKoC::m_sensIndex},
    {510, &NpvKoC::m_sens2Index, SensitivityComboRole::Second},
};
// One selector serves both combos, so the two electrodes depend on the same m_sensList and the
// same range constant.
const SensitivitySelector<NpvKoC> kNpvKoCSensitivity{&NpvKoC::m_sensList, kDecadeRange, kNpvKoCCombos};
const SecondElectrodeGroup<NpvKoC> kNpvKoCElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                     &At<NpvKoC, &NpvKoC::m_e2Scan>};
const SharedBlock<NpvKoC, SecondElectrodeGroup> kNpvKoCElectrode2Block{kNpvKoCElectrode2};
const TechniqueBlock<NpvKoC>* const kNpvKoCBlocks[] = {&kNpvKoCElectrode2Block};
// The one descriptor here that has both a selector and a block table: the selector looks after the
// lists of 321 and 510, the block after the potential and scan controls of the second electrode.
const TechniqueDescriptor<NpvKoC> kNpvKoC{.dialogTemplate = NpvKoCTemplate(),
                                          .fields = kNpvKoCFields,
                                          .sensitivity = &kNpvKoCSensitivity,
                                          .blocks = kNpvKoCBlocks};

// ---- CNpvYa ----
using NpvYa = NpvYaMembers;
using NpvYaField = plat::DialogField<NpvYa>;
const NpvYaField kNpvYaFields[] = {
    NpvYaField::Real<&NpvYa::m_finalE>(135, -2, 2),        NpvYaField::Real<&NpvYa::m_initE>(134, -2, 2),
    NpvYaField::Real<&NpvYa::m_incrE>(153, 0.001, 0.02),   NpvYaField::Real<&NpvYa::m_pulsePeriod>(156, 0.02, 100),
    NpvYaField::Real<&NpvYa::m_pulseWidth>(152, 0.01, 10), NpvYaField::Real<&NpvYa::m_quietTime>(139, 0, 100000),
    NpvYaField::Selection<&NpvYa::m_sensIndex>(321),
};
// Only this dialog and Ye use this ladder, so positions agree between those two and should not be
// carried to other dialogs.
const ListFill<NpvYa> kNpvYaLists[] = {
    {321, SensLadder3to5e11, &NpvYa::m_sensIndex},
};
const TechniqueDescriptor<NpvYa> kNpvYa{
    .dialogTemplate = NpvYaTemplate(), .fields = kNpvYaFields, .lists = kNpvYaLists};

// ---- CNpvYe ----
using NpvYe = NpvYeMembers;
using NpvYeField = plat::DialogField<NpvYe>;
// The limits of the Ya table with a second electrode added, its potential held to the same -2 to
// 2. The numbers are written out twice, so a change to a sweep limit in one table does not reach
// the other.
const NpvYeField kNpvYeFields[] = {
    NpvYeField::Check<&NpvYe::m_e2On>(521),
    NpvYeField::Check<&NpvYe::m_e2Scan>(538),
    NpvYeField::Real<&NpvYe::m_e2>(522, -2, 2),
    NpvYeField::Real<&NpvYe::m_finalE>(135, -2, 2),
    NpvYeField::Real<&NpvYe::m_initE>(134, -2, 2),
    NpvYeField::Real<&NpvYe::m_incrE>(153, 0.001, 0.02),
    NpvYeField::Real<&NpvYe::m_pulsePeriod>(156, 0.02, 100),
    NpvYeField::Real<&NpvYe::m_pulseWidth>(152, 0.01, 10),
    NpvYeField::Real<&NpvYe::m_quietTime>(139, 0, 100000),
    NpvYeField::Selection<&NpvYe::m_sensIndex>(321),
    NpvYeField::Selection<&NpvYe::m_sens2Index>(510),
};
const ListFill<NpvYe> kNpvYeLists[] = {
    {321, SensLadder3to5e11, &NpvYe::m_sensIndex},
    {510, SensLadder3to5e11, &NpvYe::m_sens2Index},
};
const SecondElectrodeGroup<NpvYe> kNpvYeElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                   &At<NpvYe, &NpvYe::m_e2Scan>};
const SharedBlock<NpvYe, SecondElectrodeGroup> kNpvYeElectrode2Block{kNpvYeElectrode2};
const TechniqueBlock<NpvYe>* const kNpvYeBlocks[] = {&kNpvYeElectrode2Block};
const TechniqueDescriptor<NpvYe> kNpvYe{
    .dialogTemplate = NpvYeTemplate(), .fields = kNpvYeFields, .lists = kNpvYeLists, .blocks = kNpvYeBlocks};

// ---- CNpvYi ----
using NpvYi = NpvYiMembers;
using NpvYiField = plat::DialogField<NpvYi>;
// The potential limit is 3.275, not the 3.276 of the Ze table: 3.2755 lies inside the range there
// and outside it here. Keep the two numbers apart when limits are gathered into shared constants.
const NpvYiField kNpvYiFields[] = {
    NpvYiField::Real<&NpvYi::m_finalE>(135, -3.275, 3.275), NpvYiField::Real<&NpvYi::m_initE>(134, -3.275, 3.275),
    NpvYiField::Real<&NpvYi::m_incrE>(153, 0.001, 0.02),    NpvYiField::Real<&NpvYi::m_pulsePeriod>(156, 0.02, 100),
    NpvYiField::Real<&NpvYi::m_pulseWidth>(152, 0.01, 10),  NpvYiField::Real<&NpvYi::m_quietTime>(139, 0, 100000),
    NpvYiField::Selection<&NpvYi::m_sensIndex>(321),
};
// Yi, YiB, Yo and YoB all use this filler, so a position keeps its meaning across the four
// dialogs, for the second electrode as well.
const ListFill<NpvYi> kNpvYiLists[] = {
    {321, SensDecade3to12, &NpvYi::m_sensIndex},
};
const TechniqueDescriptor<NpvYi> kNpvYi{
    .dialogTemplate = NpvYiTemplate(), .fields = kNpvYiFields, .lists = kNpvYiLists};

// ---- CNpvYiB ----
using NpvYiB = NpvYiBMembers;
using NpvYiBField = plat::DialogField<NpvYiB>;
// Allows more than the Yi table in most fields: potentials up to 10, increments up to 0.05,
// shorter pulses and a sample width. The longest pulse period is shorter, though, 50 against 100,
// so a period of 80 fits Yi but not this dialog. Values moved from one record to the other need
// checking against the new limits in both directions.
const NpvYiBField kNpvYiBFields[] = {
    NpvYiBField::Real<&NpvYiB::m_finalE>(135, -10, 10),
    NpvYiBField::Real<&NpvYiB::m_initE>(134, -10, 10),
    NpvYiBField::Real<&NpvYiB::m_incrE>(153, 0.001, 0.05),
    NpvYiBField::Real<&NpvYiB::m_pulsePeriod>(156, 0.01, 50),
    NpvYiBField::Real<&NpvYiB::m_pulseWidth>(152, 0.001, 10),
    NpvYiBField::Real<&NpvYiB::m_quietTime>(139, 0, 100000),
    NpvYiBField::Real<&NpvYiB::m_sampleWidth>(155, 0.0001, 10),
    NpvYiBField::Selection<&NpvYiB::m_sensIndex>(321),
};
const ListFill<NpvYiB> kNpvYiBLists[] = {
    {321, SensDecade3to12, &NpvYiB::m_sensIndex},
};
const TechniqueDescriptor<NpvYiB> kNpvYiB{
    .dialogTemplate = NpvYiBTemplate(), .fields = kNpvYiBFields, .lists = kNpvYiBLists};

// ---- CNpvYo ----
using NpvYo = NpvYoMembers;
using NpvYoField = plat::DialogField<NpvYo>;
// The limits of the Yi table with a second electrode, whose potential shares the 3.275 limit of
// the sweep. As in Yi there is no sample width row.
const NpvYoField kNpvYoFields[] = {
    NpvYoField::Check<&NpvYo::m_e2On>(521),
    NpvYoField::Check<&NpvYo::m_e2Scan>(538),
    NpvYoField::Real<&NpvYo::m_e2>(522, -3.275, 3.275),
    NpvYoField::Real<&NpvYo::m_finalE>(135, -3.275, 3.275),
    NpvYoField::Real<&NpvYo::m_initE>(134, -3.275, 3.275),
    NpvYoField::Real<&NpvYo::m_incrE>(153, 0.001, 0.02),
    NpvYoField::Real<&NpvYo::m_pulsePeriod>(156, 0.02, 100),
    NpvYoField::Real<&NpvYo::m_pulseWidth>(152, 0.01, 10),
    NpvYoField::Real<&NpvYo::m_quietTime>(139, 0, 100000),
    NpvYoField::Selection<&NpvYo::m_sensIndex>(321),
    NpvYoField::Selection<&NpvYo::m_sens2Index>(510),
};
const ListFill<NpvYo> kNpvYoLists[] = {
    {321, SensDecade3to12, &NpvYo::m_sensIndex},
    {510, SensDecade3to12, &NpvYo::m_sens2Index},
};
const SecondElectrodeGroup<NpvYo> kNpvYoElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                   &At<NpvYo, &NpvYo::m_e2Scan>};
const SharedBlock<NpvYo, SecondElectrodeGroup> kNpvYoElectrode2Block{kNpvYoElectrode2};
const TechniqueBlock<NpvYo>* const kNpvYoBlocks[] = {&kNpvYoElectrode2Block};
const TechniqueDescriptor<NpvYo> kNpvYo{
    .dialogTemplate = NpvYoTemplate(), .fields = kNpvYoFields, .lists = kNpvYoLists, .blocks = kNpvYoBlocks};

// ---- CNpvYoB ----
using NpvYoB = NpvYoBMembers;
using NpvYoBField = plat::DialogField<NpvYoB>;
// The rows of the YiB table followed by those of the second electrode. The step from Yo to this
// dialog is the same as from Yi to YiB, including the shorter upper limit of the pulse period.
const NpvYoBField kNpvYoBFields[] = {
    NpvYoBField::Real<&NpvYoB::m_finalE>(135, -10, 10),
    NpvYoBField::Real<&NpvYoB::m_initE>(134, -10, 10),
    NpvYoBField::Real<&NpvYoB::m_incrE>(153, 0.001, 0.05),
    NpvYoBField::Real<&NpvYoB::m_pulsePeriod>(156, 0.01, 50),
    NpvYoBField::Real<&NpvYoB::m_pulseWidth>(152, 0.001, 10),
    NpvYoBField::Real<&NpvYoB::m_quietTime>(139, 0, 100000),
    NpvYoBField::Real<&NpvYoB::m_sampleWidth>(155, 0.0001, 10),
    NpvYoBField::Selection<&NpvYoB::m_sensIndex>(321),
    NpvYoBField::Check<&NpvYoB::m_e2On>(521),
    NpvYoBField::Check<&NpvYoB::m_e2Scan>(538),
    NpvYoBField::Real<&NpvYoB::m_e2>(522, -10, 10),
    NpvYoBField::Selection<&NpvYoB::m_sens2Index>(510),
};
const ListFill<NpvYoB> kNpvYoBLists[] = {
    {321, SensDecade3to12, &NpvYoB::m_sensIndex},
    {510, SensDecade3to12, &NpvYoB::m_sens2Index},
};
// The second electrode is handled in the same form as in Yo; the wider potential limits of this
// dialog stand in the field table and are not passed to the group.
const SecondElectrodeGroup<NpvYoB> kNpvYoBElectrode2{SecondElectrodeForm::Scanning, 522, 538,
                                                     &At<NpvYoB, &NpvYoB::m_e2Scan>};
const SharedBlock<NpvYoB, SecondElectrodeGroup> kNpvYoBElectrode2Block{kNpvYoBElectrode2};
const TechniqueBlock<NpvYoB>* const kNpvYoBBlocks[] = {&kNpvYoBElectrode2Block};
const TechniqueDescriptor<NpvYoB> kNpvYoB{
    .dialogTemplate = NpvYoBTemplate(), .fields = kNpvYoBFields, .lists = kNpvYoBLists, .blocks = kNpvYoBBlocks};

}  // namespace

// The base is named without template arguments because, inside the class, its plain name already
// stands for the right instantiation. The body is empty, as the descriptor holds what sets the
// dialog apart. Unless the tables are constant-initialised, a dialog that is itself a global in
// another translation unit could be constructed before its descriptor is ready, so create dialogs
// at run time.
CNpvZe::CNpvZe() : TechniqueDialog(kNpvZe) {}
CNpvZeA::CNpvZeA() : TechniqueDialog(kNpvZeA) {}
CNpvZi::CNpvZi() : TechniqueDialog(kNpvZi) {}
CNpvZo::CNpvZo() : TechniqueDialog(kNpvZo) {}
CNpvYu::CNpvYu() : TechniqueDialog(kNpvYu) {}
CNpvZu::CNpvZu() : TechniqueDialog(kNpvZu) {}
// Ki, KiC and Ko have equal field limits, so the pairing of class and descriptor is what gives
// each its own sensitivity range. The descriptor types differ by record even where the tables look
// alike.
CNpvKi::CNpvKi() : TechniqueDialog(kNpvKi) {}
CNpvKiC::CNpvKiC() : TechniqueDialog(kNpvKiC) {}
CNpvKo::CNpvKo() : TechniqueDialog(kNpvKo) {}
CNpvKoB::CNpvKoB() : TechniqueDialog(kNpvKoB) {}
CNpvKoC::CNpvKoC() : TechniqueDialog(kNpvKoC) {}
CNpvYa::CNpvYa() : TechniqueDialog(kNpvYa) {}
CNpvYe::CNpvYe() : TechniqueDialog(kNpvYe) {}
CNpvYi::CNpvYi() : TechniqueDialog(kNpvYi) {}
CNpvYiB::CNpvYiB() : TechniqueDialog(kNpvYiB) {}
CNpvYo::CNpvYo() : TechniqueDialog(kNpvYo) {}
// A further dialog follows the same path: a record and a class in the header, then its field
// table, its sensitivity source, a block if it has more electrodes, and a descriptor above, and
// last a constructor here that names that descriptor.
CNpvYoB::CNpvYoB() : TechniqueDialog(kNpvYoB) {}
