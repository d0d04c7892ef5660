/*
 * Ties the members of four sweep-step dialogs to their controls and number ranges and passes the
 * result to the shared dialog base. For each dialog a field table pairs record members with
 * control ids, a list table assigns the sensitivity lists, and, except for CSsfKoA, an electrode
 * block covers further electrodes. A descriptor gathers these with the dialog template, and the
 * constructor at the end hands it to TechniqueDialog. The tables are constants at namespace scope,
 * so they hold no entered values; those belong in the member record. An id that recurs in several
 * tables has to be changed in all of them together.
 */
#include "techdlg/SweepStepDialogs.h"

#include "res/OtherSeriesSweepTemplates.h"
#include "techdlg/ElectrodeRowsOfMembers.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CSsfZe: sequence potentials +-3.276 V, electrode potentials +-2 V ----
using SsfZe = SsfZeMembers;
using SsfZeField = plat::DialogField<SsfZe>;
// The rows follow the declaration order of SsfZeMembers, not the order of the ids. For array
// entries 2 to 5 the ids come in groups of four starting at 1078 + 4 * (entry - 2): entry 4 has
// Init E 1086, Final E 1087, step E 1088 and step time 1089. Entries 0 and 1 break this pattern,
// with step E at 1076 and 1077, and the electrode potentials have no regular order either
// (electrode 2 is 522, electrode 3 is 535), so take ids from the template and do not calculate
// them. Scan rates and both sample intervals have minimums above 0, so the zeros of a fresh record
// lie outside their ranges.
const SsfZeField kSsfZeFields[] = {
    SsfZeField::Check<&SsfZe::m_e2On>(521),
    SsfZeField::Check<&SsfZe::m_e3On>(524),
    SsfZeField::Check<&SsfZe::m_e4On>(525),
    SsfZeField::Check<&SsfZe::m_e5On>(526),
    SsfZeField::Check<&SsfZe::m_e6On>(527),
    SsfZeField::Check<&SsfZe::m_e7On>(528),
    SsfZeField::Check<&SsfZe::m_e8On>(530),
    SsfZeField::Check<&SsfZe::m_e2Scan>(1199),
    SsfZeField::Check<&SsfZe::m_e3Scan>(1200),
    SsfZeField::Check<&SsfZe::m_e4Scan>(1201),
    SsfZeField::Check<&SsfZe::m_e5Scan>(1202),
    SsfZeField::Check<&SsfZe::m_e6Scan>(1203),
    SsfZeField::Check<&SsfZe::m_e7Scan>(1204),
    SsfZeField::Check<&SsfZe::m_e8Scan>(1205),
    SsfZeField::Selection<&SsfZe::m_sensIndex>(321),
    SsfZeField::Selection<&SsfZe::m_sens2Index>(510),
    SsfZeField::Selection<&SsfZe::m_sens3Index>(511),
    SsfZeField::Selection<&SsfZe::m_sens4Index>(512),
    SsfZeField::Selection<&SsfZe::m_sens5Index>(513),
    SsfZeField::Selection<&SsfZe::m_sens7Index>(515),
    SsfZeField::Selection<&SsfZe::m_sens6Index>(514),
    SsfZeField::Selection<&SsfZe::m_sens8Index>(516),
    SsfZeField::Real<&SsfZe::m_e2Potential>(522, -2, 2),
    SsfZeField::Real<&SsfZe::m_e3Potential>(535, -2, 2),
    SsfZeField::Real<&SsfZe::m_e4Potential>(532, -2, 2),
    SsfZeField::Real<&SsfZe::m_e5Potential>(523, -2, 2),
    SsfZeField::Real<&SsfZe::m_e6Potential>(536, -2, 2),
    SsfZeField::Real<&SsfZe::m_e7Potential>(533, -2, 2),
    SsfZeField::Real<&SsfZe::m_e8Potential>(529, -2, 2),
    SsfZeField::Real<&SsfZe::m_stepFinalE, 0>(1071, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepFinalE, 1>(1074, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepFinalE, 2>(1079, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepFinalE, 3>(1083, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepFinalE, 4>(1087, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepFinalE, 5>(1091, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepInitE, 0>(1070, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepInitE, 1>(1073, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepInitE, 2>(1078, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepInitE, 3>(1082, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepInitE, 4>(1086, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepInitE, 5>(1090, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepE, 0>(1076, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepE, 1>(1077, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepE, 2>(1080, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepE, 3>(1084, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepE, 4>(1088, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepE, 5>(1092, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_stepTime, 0>(1072, 0, 10000),
    SsfZeField::Real<&SsfZe::m_stepTime, 1>(1075, 0, 10000),
    SsfZeField::Real<&SsfZe::m_stepTime, 2>(1081, 0, 10000),
    SsfZeField::Real<&SsfZe::m_stepTime, 3>(1085, 0, 10000),
    SsfZeField::Real<&SsfZe::m_stepTime, 4>(1089, 0, 10000),
    SsfZeField::Real<&SsfZe::m_stepTime, 5>(1093, 0, 10000),
    SsfZeField::Real<&SsfZe::m_stepRate, 0>(351, 0.0001, 0.5),
    SsfZeField::Real<&SsfZe::m_stepRate, 1>(352, 0.0001, 0.5),
    SsfZeField::Real<&SsfZe::m_stepRate, 2>(353, 0.0001, 0.5),
    SsfZeField::Real<&SsfZe::m_stepRate, 3>(354, 0.0001, 0.5),
    SsfZeField::Real<&SsfZe::m_stepRate, 4>(355, 0.0001, 0.5),
    SsfZeField::Real<&SsfZe::m_stepRate, 5>(356, 0.0001, 0.5),
    SsfZeField::Real<&SsfZe::m_initE>(134, -3.276, 3.276),
    SsfZeField::Real<&SsfZe::m_quietTime>(139, 0, 100000),
    SsfZeField::Real<&SsfZe::m_stepSampleInterval>(1095, 0.002, 1),
    SsfZeField::Real<&SsfZe::m_sampleInterval>(1094, 0.001, 0.05),
    SsfZeField::Check<&SsfZe::m_e1On>(1012),
    SsfZeField::Check<&SsfZe::m_allOn>(531),
    SsfZeField::Check<&SsfZe::m_allScan>(1206),
    SsfZeField::Selection<&SsfZe::m_allSensIndex>(517),
    SsfZeField::Real<&SsfZe::m_allPotential>(541, -2, 2),
};


// Id and member repeat the Selection row for 321 in the field table, so the index refers to the
// list that is filled here. The electrode lists 510 to 517 have no entry in this table; their
// electrodes are described through the block below.
const ListFill<SsfZe> kSsfZeLists[] = {{321, g_sensDecadeFrom1e3To1e9, &SsfZe::m_sensIndex}};
// The seven rows stand for electrodes 2 to 8, and the second argument adds the row that addresses
// all of them. Its template argument 541 is the id of the m_allPotential field above; if the two
// differ, the row and the field refer to different controls.
const ElectrodeBlock<SsfZe> kSsfZeElectrodes{kSevenElectrodeRows<SsfZe>, &kAllElectrodesRow<SsfZe, 541>};
// Wraps the electrode description in a type that converts to TechniqueBlock, which is what the
// descriptor's block list takes.
const SharedBlock<SsfZe, ElectrodeBlock> kSsfZeElectrodeBlock{kSsfZeElectrodes};
// The array holds addresses, not blocks, so the block has to live as long as the descriptor is in
// use. Namespace scope ensures that; a local variable in the constructor would leave a dangling
// pointer behind. A further block for this dialog would be one more address here.
const TechniqueBlock<SsfZe>* const kSsfZeBlocks[] = {&kSsfZeElectrodeBlock};
// Designated initializers have to keep the order in which TechniqueDescriptor declares its
// members, so a new entry cannot be put at just any position. The shared type argument SsfZe keeps
// fields, lists and blocks on the same record.
const TechniqueDescriptor<SsfZe> kSsfZe{
    .dialogTemplate = SsfZeTemplate(), .fields = kSsfZeFields, .lists = kSsfZeLists, .blocks = kSsfZeBlocks};

// ---- CSsfZeA: the starting Init E keeps +-3.276 V ----
using SsfZeA = SsfZeAMembers;
using SsfZeAField = plat::DialogField<SsfZeA>;
// The ids match those of kSsfZeFields except for the potential of all electrodes, which is 534
// here and 541 there. Electrode and sequence potentials reach +-10 and scan rates 10 instead of
// 0.5, and the step sample interval may go down to 0.0001 instead of 0.002. The starting potential
// has a narrower range than the sweeps: 5 lies within the limits of m_stepInitE entry 0 but
// outside those of m_initE. The electrode sequence is a Radio row, one number for the whole choice
// with a single id, 201, while the individual cells option is a check box of its own.
const SsfZeAField kSsfZeAFields[] = {
    SsfZeAField::Check<&SsfZeA::m_e2On>(521),
    SsfZeAField::Check<&SsfZeA::m_e3On>(524),
    SsfZeAField::Check<&SsfZeA::m_e4On>(525),
    SsfZeAField::Check<&SsfZeA::m_e5On>(526),
    SsfZeAField::Check<&SsfZeA::m_e6On>(527),
    SsfZeAField::Check<&SsfZeA::m_e7On>(528),
    SsfZeAField::Check<&SsfZeA::m_e8On>(530),
    SsfZeAField::Check<&SsfZeA::m_e2Scan>(1199),
    SsfZeAField::Check<&SsfZeA::m_e3Scan>(1200),
    SsfZeAField::Check<&SsfZeA::m_e4Scan>(1201),
    SsfZeAField::Check<&SsfZeA::m_e5Scan>(1202),
    SsfZeAField::Check<&SsfZeA::m_e6Scan>(1203),
    SsfZeAField::Check<&SsfZeA::m_e7Scan>(1204),
    SsfZeAField::Check<&SsfZeA::m_e8Scan>(1205),
    SsfZeAField::Selection<&SsfZeA::m_sensIndex>(321),
    SsfZeAField::Selection<&SsfZeA::m_sens2Index>(510),
    SsfZeAField::Selection<&SsfZeA::m_sens3Index>(511),
    SsfZeAField::Selection<&SsfZeA::m_sens4Index>(512),
    SsfZeAField::Selection<&SsfZeA::m_sens5Index>(513),
    SsfZeAField::Selection<&SsfZeA::m_sens7Index>(515),
    SsfZeAField::Selection<&SsfZeA::m_sens6Index>(514),
    SsfZeAField::Selection<&SsfZeA::m_sens8Index>(516),
    SsfZeAField::Real<&SsfZeA::m_e2Potential>(522, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_e3Potential>(535, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_e4Potential>(532, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_e5Potential>(523, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_e6Potential>(536, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_e7Potential>(533, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_e8Potential>(529, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepFinalE, 0>(1071, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepFinalE, 1>(1074, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepFinalE, 2>(1079, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepFinalE, 3>(1083, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepFinalE, 4>(1087, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepFinalE, 5>(1091, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepInitE, 0>(1070, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepInitE, 1>(1073, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepInitE, 2>(1078, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepInitE, 3>(1082, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepInitE, 4>(1086, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepInitE, 5>(1090, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepE, 0>(1076, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepE, 1>(1077, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepE, 2>(1080, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepE, 3>(1084, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepE, 4>(1088, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepE, 5>(1092, -10, 10),
    SsfZeAField::Real<&SsfZeA::m_stepTime, 0>(1072, 0, 10000),
    SsfZeAField::Real<&SsfZeA::m_stepTime, 1>(1075, 0, 10000),
    SsfZeAField::Real<&SsfZeA::m_stepTime, 2>(1081, 0, 10000),
    SsfZeAField::Real<&SsfZeA::m_stepTime, 3>(1085, 0, 10000),
    SsfZeAField::Real<&SsfZeA::m_stepTime, 4>(1089, 0, 10000),
    SsfZeAField::Real<&SsfZeA::m_stepTime, 5>(1093, 0, 10000),
    SsfZeAField::Real<&SsfZeA::m_stepRate, 0>(351, 0.0001, 10),
    SsfZeAField::Real<&SsfZeA::m_stepRate, 1>(352, 0.0001, 10),
    SsfZeAField::Real<&SsfZeA::m_stepRate, 2>(353, 0.0001, 10),
    SsfZeAField::Real<&SsfZeA::m_stepRate, 3>(354, 0.0001, 10),
    SsfZeAField::Real<&SsfZeA::m_stepRate, 4>(355, 0.0001, 10),
    SsfZeAField::Real<&SsfZeA::m_stepRate, 5>(356, 0.0001, 10),
    SsfZeAField::Real<&SsfZeA::m_initE>(134, -3.276, 3.276),
    SsfZeAField::Real<&SsfZeA::m_quietTime>(139, 0, 100000),
    SsfZeAField::Real<&SsfZeA::m_stepSampleInterval>(1095, 0.0001, 1),
    SsfZeAField::Real<&SsfZeA::m_sampleInterval>(1094, 0.001, 0.05),
    SsfZeAField::Check<&SsfZeA::m_e1On>(1012),
    SsfZeAField::Radio<&SsfZeA::m_electrodeSequence>(201),
    SsfZeAField::Check<&SsfZeA::m_individualCells>(1449),
    SsfZeAField::Check<&SsfZeA::m_allOn>(531),
    SsfZeAField::Check<&SsfZeA::m_allScan>(1206),
    SsfZeAField::Selection<&SsfZeA::m_allSensIndex>(517),
    SsfZeAField::Real<&SsfZeA::m_allPotential>(534, -10, 10),
};


// Uses the same list as CSsfZe, so a given m_sensIndex refers to the same entry in both dialogs.
// Exchanging the list here alone would change what an index carried over from the other dialog
// selects.
const ListFill<SsfZeA> kSsfZeALists[] = {{321, g_sensDecadeFrom1e3To1e9, &SsfZeA::m_sensIndex}};
// The argument 534 has to agree with the m_allPotential row of this dialog's own field table.
// Copying the 541 of CSsfZe would point the row at an id that kSsfZeAFields does not use.
const ElectrodeBlock<SsfZeA> kSsfZeAElectrodes{kSevenElectrodeRows<SsfZeA>, &kAllElectrodesRow<SsfZeA, 534>};
const SharedBlock<SsfZeA, ElectrodeBlock> kSsfZeAElectrodeBlock{kSsfZeAElectrodes};
// The element type is fixed to SsfZeA, so a block built for another record does not fit in this
// array, even if its electrodes look the same.
const TechniqueBlock<SsfZeA>* const kSsfZeABlocks[] = {&kSsfZeAElectrodeBlock};
// Built from the ZeA tables throughout. The number ranges come in through .fields alone, so a
// limit is changed in kSsfZeAFields and not here.
const TechniqueDescriptor<SsfZeA> kSsfZeA{
    .dialogTemplate = SsfZeATemplate(), .fields = kSsfZeAFields, .lists = kSsfZeALists, .blocks = kSsfZeABlocks};

// ---- CSsfZu ----
using SsfZu = SsfZuMembers;
using SsfZuField = plat::DialogField<SsfZu>;
// Electrodes 2 to 8 all have an on box, but only 2 to 4 have a scan box, a sensitivity and a
// potential. Electrodes 5 to 8 have an AC coupling and a gain box instead. For electrode n in that
// group the coupling id is 1696 + n and the gain id 1692 + n, so electrode 7 has 1703 and 1699.
// The on boxes skip 529, which is the potential of electrode 8 in the seven-electrode dialogs:
// electrode 7 is 528 and electrode 8 is 530. Limits of the sequence, timing and starting potential
// rows equal those of CSsfZeA.
const SsfZuField kSsfZuFields[] = {
    SsfZuField::Check<&SsfZu::m_e2On>(521),
    SsfZuField::Check<&SsfZu::m_e3On>(524),
    SsfZuField::Check<&SsfZu::m_e4On>(525),
    SsfZuField::Check<&SsfZu::m_e5On>(526),
    SsfZuField::Check<&SsfZu::m_e6On>(527),
    SsfZuField::Check<&SsfZu::m_e7On>(528),
    SsfZuField::Check<&SsfZu::m_e8On>(530),
    SsfZuField::Check<&SsfZu::m_e2Scan>(1199),
    SsfZuField::Check<&SsfZu::m_e3Scan>(1200),
    SsfZuField::Check<&SsfZu::m_e4Scan>(1201),
    SsfZuField::Selection<&SsfZu::m_sensIndex>(321),
    SsfZuField::Selection<&SsfZu::m_sens2Index>(510),
    SsfZuField::Selection<&SsfZu::m_sens3Index>(511),
    SsfZuField::Selection<&SsfZu::m_sens4Index>(512),
    SsfZuField::Real<&SsfZu::m_e2Potential>(522, -10, 10),
    SsfZuField::Real<&SsfZu::m_e3Potential>(535, -10, 10),
    SsfZuField::Real<&SsfZu::m_e4Potential>(532, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepFinalE, 0>(1071, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepFinalE, 1>(1074, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepFinalE, 2>(1079, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepFinalE, 3>(1083, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepFinalE, 4>(1087, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepFinalE, 5>(1091, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepInitE, 0>(1070, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepInitE, 1>(1073, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepInitE, 2>(1078, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepInitE, 3>(1082, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepInitE, 4>(1086, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepInitE, 5>(1090, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepE, 0>(1076, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepE, 1>(1077, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepE, 2>(1080, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepE, 3>(1084, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepE, 4>(1088, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepE, 5>(1092, -10, 10),
    SsfZuField::Real<&SsfZu::m_stepTime, 0>(1072, 0, 10000),
    SsfZuField::Real<&SsfZu::m_stepTime, 1>(1075, 0, 10000),
    SsfZuField::Real<&SsfZu::m_stepTime, 2>(1081, 0, 10000),
    SsfZuField::Real<&SsfZu::m_stepTime, 3>(1085, 0, 10000),
    SsfZuField::Real<&SsfZu::m_stepTime, 4>(1089, 0, 10000),
    SsfZuField::Real<&SsfZu::m_stepTime, 5>(1093, 0, 10000),
    SsfZuField::Real<&SsfZu::m_stepRate, 0>(351, 0.0001, 10),
    SsfZuField::Real<&SsfZu::m_stepRate, 1>(352, 0.0001, 10),
    SsfZuField::Real<&SsfZu::m_stepRate, 2>(353, 0.0001, 10),
    SsfZuField::Real<&SsfZu::m_stepRate, 3>(354, 0.0001, 10),
    SsfZuField::Real<&SsfZu::m_stepRate, 4>(355, 0.0001, 10),
    SsfZuField::Real<&SsfZu::m_stepRate, 5>(356, 0.0001, 10),
    SsfZuField::Real<&SsfZu::m_initE>(134, -3.276, 3.276),
    SsfZuField::Real<&SsfZu::m_quietTime>(139, 0, 100000),
    SsfZuField::Real<&SsfZu::m_stepSampleInterval>(1095, 0.0001, 1),
    SsfZuField::Real<&SsfZu::m_sampleInterval>(1094, 0.001, 0.05),
    SsfZuField::Check<&SsfZu::m_e1On>(1012),
    SsfZuField::Radio<&SsfZu::m_electrodeSequence>(201),
    SsfZuField::Check<&SsfZu::m_individualCells>(1449),
    SsfZuField::Check<&SsfZu::m_e5AcCoupling>(1701),
    SsfZuField::Check<&SsfZu::m_e5Gain10>(1697),
    SsfZuField::Check<&SsfZu::m_e6AcCoupling>(1702),
    SsfZuField::Check<&SsfZu::m_e6Gain10>(1698),
    SsfZuField::Check<&SsfZu::m_e7AcCoupling>(1703),
    SsfZuField::Check<&SsfZu::m_e7Gain10>(1699),
    SsfZuField::Check<&SsfZu::m_e8AcCoupling>(1704),
    SsfZuField::Check<&SsfZu::m_e8Gain10>(1700),
};


// Only the main list 321 is listed, as in the seven-electrode dialogs; lists 510 to 512 belong to
// the electrodes of the block.
const ListFill<SsfZu> kSsfZuLists[] = {{321, g_sensDecadeFrom1e3To1e9, &SsfZu::m_sensIndex}};
// Three rows match the three electrodes that have potential, scan and sensitivity members. The
// seven-row set would not fit, because SsfZuMembers has no such members for electrodes 5 to 8. The
// second argument is left out since the record has no members for all electrodes at once.
const ElectrodeBlock<SsfZu> kSsfZuElectrodes{kThreeElectrodeRows<SsfZu>};
const SharedBlock<SsfZu, ElectrodeBlock> kSsfZuElectrodeBlock{kSsfZuElectrodes};
// Holds the electrode block alone. The coupling and gain boxes of electrodes 5 to 8 have no block
// here and depend on their rows in kSsfZuFields.
const TechniqueBlock<SsfZu>* const kSsfZuBlocks[] = {&kSsfZuElectrodeBlock};
// Has the same shape as the two descriptors above; the smaller electrode set shows only in the
// tables it refers to.
const TechniqueDescriptor<SsfZu> kSsfZu{
    .dialogTemplate = SsfZuTemplate(), .fields = kSsfZuFields, .lists = kSsfZuLists, .blocks = kSsfZuBlocks};

// ---- CSsfKoA: electrode 2 without a scan box ----
using SsfKoA = SsfKoAMembers;
using SsfKoAField = plat::DialogField<SsfKoA>;
// Here m_initE has the full +-10 range of the sequence potentials, unlike in CSsfZeA and CSsfZu,
// where it stops at +-3.276. The sequence ids and the remaining limits are the same as in those
// two. Electrode 2 takes up the last three rows and reuses ids 521, 522 and 510.
const SsfKoAField kSsfKoAFields[] = {
    SsfKoAField::Real<&SsfKoA::m_stepFinalE, 0>(1071, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepFinalE, 1>(1074, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepFinalE, 2>(1079, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepFinalE, 3>(1083, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepFinalE, 4>(1087, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepFinalE, 5>(1091, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepInitE, 0>(1070, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepInitE, 1>(1073, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepInitE, 2>(1078, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepInitE, 3>(1082, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepInitE, 4>(1086, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepInitE, 5>(1090, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepE, 0>(1076, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepE, 1>(1077, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepE, 2>(1080, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepE, 3>(1084, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepE, 4>(1088, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepE, 5>(1092, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_stepTime, 0>(1072, 0, 10000),
    SsfKoAField::Real<&SsfKoA::m_stepTime, 1>(1075, 0, 10000),
    SsfKoAField::Real<&SsfKoA::m_stepTime, 2>(1081, 0, 10000),
    SsfKoAField::Real<&SsfKoA::m_stepTime, 3>(1085, 0, 10000),
    SsfKoAField::Real<&SsfKoA::m_stepTime, 4>(1089, 0, 10000),
    SsfKoAField::Real<&SsfKoA::m_stepTime, 5>(1093, 0, 10000),
    SsfKoAField::Real<&SsfKoA::m_stepRate, 0>(351, 0.0001, 10),
    SsfKoAField::Real<&SsfKoA::m_stepRate, 1>(352, 0.0001, 10),
    SsfKoAField::Real<&SsfKoA::m_stepRate, 2>(353, 0.0001, 10),
    SsfKoAField::Real<&SsfKoA::m_stepRate, 3>(354, 0.0001, 10),
    SsfKoAField::Real<&SsfKoA::m_stepRate, 4>(355, 0.0001, 10),
    SsfKoAField::Real<&SsfKoA::m_stepRate, 5>(356, 0.0001, 10),
    SsfKoAField::Real<&SsfKoA::m_initE>(134, -10, 10),
    SsfKoAField::Real<&SsfKoA::m_quietTime>(139, 0, 100000),
    SsfKoAField::Real<&SsfKoA::m_stepSampleInterval>(1095, 0.0001, 1),
    SsfKoAField::Real<&SsfKoA::m_sampleInterval>(1094, 0.001, 0.05),
    SsfKoAField::Selection<&SsfKoA::m_sensIndex>(321),
    SsfKoAField::Check<&SsfKoA::m_e2On>(521),
    SsfKoAField::Real<&SsfKoA::m_e2Potential>(522, -10, 10),
    SsfKoAField::Selection<&SsfKoA::m_sens2Index>(510),
};


// With no electrode block in this dialog, list 510 of electrode 2 gets its own entry beside the
// main list. The two entries use different arrays, so each index has to be looked up in its own
// list and should not be copied from one member to the other without checking.
const ListFill<SsfKoA> kSsfKoALists[] = {
    {321, g_sens125From1e1To1e12, &SsfKoA::m_sensIndex},
    {510, g_sens125From1e1To1e10, &SsfKoA::m_sens2Index},
};
// Leaves out .blocks, which therefore keeps its default. The single further electrode is handled
// by field rows and a list entry alone.
const TechniqueDescriptor<SsfKoA> kSsfKoA{.dialogTemplate = SsfKoATemplate(), .fields = kSsfKoAFields, .lists = kSsfKoALists};

}  // namespace

// The constructors are defined in this file because the descriptors have internal linkage and
// cannot be named elsewhere. The member records are unrelated types, so each descriptor type
// belongs to one record.
CSsfZe::CSsfZe() : TechniqueDialog(kSsfZe) {}
// Takes the descriptor with the wider ranges; the extra sequence and cell options come from its
// field table, so no code is needed here.
CSsfZeA::CSsfZeA() : TechniqueDialog(kSsfZeA) {}
// Shares no table with the seven-electrode dialogs, so a change to a limit there has to be
// repeated for this class if it should apply here too.
CSsfZu::CSsfZu() : TechniqueDialog(kSsfZu) {}
// The one dialog here whose descriptor has no blocks.
CSsfKoA::CSsfKoA() : TechniqueDialog(kSsfKoA) {}
