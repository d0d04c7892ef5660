/*
 * Builds the constant tables behind ten voltammetry dialogs that drive several electrodes or
 * channels. For each dialog a field table ties control ids to record members and ranges, list and
 * toggle tables add behaviour to single controls, and blocks handle controls that work as a group.
 * A descriptor gathers these, and the class constructor at the end passes it to TechniqueDialog.
 * Within a section each object is built from those above it, so the order of definitions matters.
 * Control ids are repeated between the tables and have to agree.
 */
#include "techdlg/MultiElectrodeDialogs.h"

#include "res/OtherSeriesSweepTemplates.h"
#include "techdlg/CaptionChoice.h"
#include "techdlg/ElectrodeRowsOfMembers.h"
#include "techdlg/SensitivityLists.h"

namespace {

// Shared by the two AC voltammetry dialogs, CAcvZeA and CAcvZu, so an edit here changes the title
// text of both.
constexpr const char* kSecondHarmonicCaption = "2nd Harmonic AC Voltammetry Parameters";

// ---- CCvZe: potentials of electrode 1 to +-3.276 V, of the others to +-2 V ----
using CvZe = CvZeMembers;
using CvZeField = plat::DialogField<CvZe>;
// The ids follow the electrode number for some groups only. Scan boxes are 1197 + n (electrode 2
// is 1199, electrode 8 is 1205) and sensitivities 508 + n (510 to 516), but potentials run 522,
// 535, 532, 523, 536, 533, 529, and the on boxes skip 529. Look an id up rather than computing it.
// Electrode 7's sensitivity is listed before electrode 6's, yet each keeps its own id. A potential
// of 2.5 lies inside the range of m_initE but outside that of m_e2Potential.
const CvZeField kCvZeFields[] = {
    CvZeField::Check<&CvZe::m_e2On>(521),
    CvZeField::Check<&CvZe::m_e3On>(524),
    CvZeField::Check<&CvZe::m_e4On>(525),
    CvZeField::Check<&CvZe::m_e5On>(526),
    CvZeField::Check<&CvZe::m_e6On>(527),
    CvZeField::Check<&CvZe::m_e7On>(528),
    CvZeField::Check<&CvZe::m_e8On>(530),
    CvZeField::Check<&CvZe::m_completeCycles>(1069),
    CvZeField::Check<&CvZe::m_e2Scan>(1199),
    CvZeField::Check<&CvZe::m_e3Scan>(1200),
    CvZeField::Check<&CvZe::m_e4Scan>(1201),
    CvZeField::Check<&CvZe::m_e5Scan>(1202),
    CvZeField::Check<&CvZe::m_e6Scan>(1203),
    CvZeField::Check<&CvZe::m_e7Scan>(1204),
    CvZeField::Check<&CvZe::m_e8Scan>(1205),
    CvZeField::Selection<&CvZe::m_initPolarity>(436),
    CvZeField::Selection<&CvZe::m_sensIndex>(321),
    CvZeField::Selection<&CvZe::m_sens2Index>(510),
    CvZeField::Selection<&CvZe::m_sens3Index>(511),
    CvZeField::Selection<&CvZe::m_sens4Index>(512),
    CvZeField::Selection<&CvZe::m_sens5Index>(513),
    CvZeField::Selection<&CvZe::m_sens7Index>(515),
    CvZeField::Selection<&CvZe::m_sens6Index>(514),
    CvZeField::Selection<&CvZe::m_sens8Index>(516),
    CvZeField::Integer<&CvZe::m_sweepSegments>(128, 1, 1000000),
    CvZeField::Real<&CvZe::m_e2Potential>(522, -2, 2),
    CvZeField::Real<&CvZe::m_e3Potential>(535, -2, 2),
    CvZeField::Real<&CvZe::m_e4Potential>(532, -2, 2),
    CvZeField::Real<&CvZe::m_e5Potential>(523, -2, 2),
    CvZeField::Real<&CvZe::m_e6Potential>(536, -2, 2),
    CvZeField::Real<&CvZe::m_e7Potential>(533, -2, 2),
    CvZeField::Real<&CvZe::m_e8Potential>(529, -2, 2),
    CvZeField::Real<&CvZe::m_highE>(149, -3.276, 3.276),
    CvZeField::Real<&CvZe::m_initE>(134, -3.276, 3.276),
    CvZeField::Real<&CvZe::m_lowE>(150, -3.276, 3.276),
    CvZeField::Real<&CvZe::m_quietTime>(139, 0, 100000),
    CvZeField::Real<&CvZe::m_sampleInterval>(138, 0.001, 0.02),
    CvZeField::Real<&CvZe::m_scanRate>(137, 1e-06, 10),
    CvZeField::Radio<&CvZe::m_electrodeSequence>(201),
    CvZeField::Check<&CvZe::m_e1On>(1012),
    CvZeField::Check<&CvZe::m_allOn>(531),
    CvZeField::Check<&CvZe::m_allScan>(1206),
    CvZeField::Selection<&CvZe::m_allSensIndex>(517),
    CvZeField::Real<&CvZe::m_allPotential>(534, -2, 2),
};


// Fills the polarity list and the sensitivity list of electrode 1. The sensitivity selections of
// the other electrodes, 510 to 517, have no entry, so changing the scale named here does not
// change theirs. The member beside each list has to be the one bound to the same id in the field
// table.
const ListFill<CvZe> kCvZeLists[] = {
    {436, g_polarityNames, &CvZe::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e9, &CvZe::m_sensIndex},
};
// The potential control of the "all" row is a template argument because it varies by dialog: 534
// here, 541 in the linear sweep dialogs. It must equal the id of m_allPotential in the field
// table, or the row and the field would address different controls. The address taken is that of a
// variable template instance, which has static storage and so stays valid for the life of the
// program.
const ElectrodeBlock<CvZe> kCvZeElectrodes{kSevenElectrodeRows<CvZe>, &kAllElectrodesRow<CvZe, 534>};
// ElectrodeBlock is not itself put in the block list. SharedBlock takes it as a template parameter
// and supplies the TechniqueBlock<CvZe> interface that the list below requires.
const SharedBlock<CvZe, ElectrodeBlock> kCvZeElectrodeBlock{kCvZeElectrodes};
// The array holds base pointers, so blocks of different types can stand side by side. Each object
// pointed to must outlive the dialogs that use it, which is why the blocks are namespace constants
// and not temporaries.
const TechniqueBlock<CvZe>* const kCvZeBlocks[] = {&kCvZeElectrodeBlock};
// Designated initializers must follow the declaration order of the descriptor's members, so a new
// entry has to go in its proper place to compile. No toggles are named here, which leaves that
// member at its default; this dialog's field table has no final potential to switch on or off.
const TechniqueDescriptor<CvZe> kCvZe{
    .dialogTemplate = CvZeTemplate(), .fields = kCvZeFields, .lists = kCvZeLists, .blocks = kCvZeBlocks};

// ---- CCvZeA: "Independent Cell" and "Enable Final E" ----
using CvZeA = CvZeAMembers;
using CvZeAField = plat::DialogField<CvZeA>;
// Electrode 1 and the other electrodes share the range of -10 to 10 here, unlike in CCvZe. The
// scan rate reaches 20000 instead of 10, and m_completeCycles has no field. Each range bounds one
// value by itself: m_highE and m_lowE have the same limits, and the table says nothing about which
// must be the larger.
const CvZeAField kCvZeAFields[] = {
    CvZeAField::Check<&CvZeA::m_e2On>(521),
    CvZeAField::Check<&CvZeA::m_e3On>(524),
    CvZeAField::Check<&CvZeA::m_e4On>(525),
    CvZeAField::Check<&CvZeA::m_e5On>(526),
    CvZeAField::Check<&CvZeA::m_e6On>(527),
    CvZeAField::Check<&CvZeA::m_e7On>(528),
    CvZeAField::Check<&CvZeA::m_e8On>(530),
    CvZeAField::Check<&CvZeA::m_e2Scan>(1199),
    CvZeAField::Check<&CvZeA::m_e3Scan>(1200),
    CvZeAField::Check<&CvZeA::m_e4Scan>(1201),
    CvZeAField::Check<&CvZeA::m_e5Scan>(1202),
    CvZeAField::Check<&CvZeA::m_e6Scan>(1203),
    CvZeAField::Check<&CvZeA::m_e7Scan>(1204),
    CvZeAField::Check<&CvZeA::m_e8Scan>(1205),
    CvZeAField::Selection<&CvZeA::m_initPolarity>(436),
    CvZeAField::Selection<&CvZeA::m_sensIndex>(321),
    CvZeAField::Selection<&CvZeA::m_sens2Index>(510),
    CvZeAField::Selection<&CvZeA::m_sens3Index>(511),
    CvZeAField::Selection<&CvZeA::m_sens4Index>(512),
    CvZeAField::Selection<&CvZeA::m_sens5Index>(513),
    CvZeAField::Selection<&CvZeA::m_sens7Index>(515),
    CvZeAField::Selection<&CvZeA::m_sens6Index>(514),
    CvZeAField::Selection<&CvZeA::m_sens8Index>(516),
    CvZeAField::Integer<&CvZeA::m_sweepSegments>(128, 1, 1000000),
    CvZeAField::Real<&CvZeA::m_e2Potential>(522, -10, 10),
    CvZeAField::Real<&CvZeA::m_e3Potential>(535, -10, 10),
    CvZeAField::Real<&CvZeA::m_e4Potential>(532, -10, 10),
    CvZeAField::Real<&CvZeA::m_e5Potential>(523, -10, 10),
    CvZeAField::Real<&CvZeA::m_e6Potential>(536, -10, 10),
    CvZeAField::Real<&CvZeA::m_e7Potential>(533, -10, 10),
    CvZeAField::Real<&CvZeA::m_e8Potential>(529, -10, 10),
    CvZeAField::Real<&CvZeA::m_initE>(134, -10, 10),
    CvZeAField::Real<&CvZeA::m_quietTime>(139, 0, 100000),
    CvZeAField::Real<&CvZeA::m_sampleInterval>(138, 0.001, 0.02),
    CvZeAField::Real<&CvZeA::m_scanRate>(137, 1e-06, 20000),
    CvZeAField::Radio<&CvZeA::m_electrodeSequence>(201),
    CvZeAField::Check<&CvZeA::m_e1On>(1012),
    CvZeAField::Check<&CvZeA::m_individualCells>(1449),
    CvZeAField::Check<&CvZeA::m_finalEOn>(1461),
    CvZeAField::Real<&CvZeA::m_finalE>(135, -10, 10),
    CvZeAField::Real<&CvZeA::m_highE>(149, -10, 10),
    CvZeAField::Real<&CvZeA::m_lowE>(150, -10, 10),
    CvZeAField::Check<&CvZeA::m_allOn>(531),
    CvZeAField::Check<&CvZeA::m_allScan>(1206),
    CvZeAField::Selection<&CvZeA::m_allSensIndex>(517),
    CvZeAField::Real<&CvZeA::m_allPotential>(534, -10, 10),
};


// The same two shared lists as in CCvZe, paired with this record's members. An edit to
// g_sensDecadeFrom1e3To1e9 therefore reaches each dialog in this file that names it, while the two
// Wa dialogs do not use it.
const ListFill<CvZeA> kCvZeALists[] = {
    {436, g_polarityNames, &CvZeA::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e9, &CvZeA::m_sensIndex},
};
// Links the check box 1461 to the final potential edit 135: the edit is enabled while m_finalEOn
// is set. Both ids also occur in the field table and have to change together with it. The toggle
// concerns the control's state; the range of -10 to 10 is given separately by the field entry.
const Toggle<CvZeA> kCvZeAToggles[] = {{1461, &CvZeA::m_finalEOn, 135, WhileSet::Enable}};
const ElectrodeBlock<CvZeA> kCvZeAElectrodes{kSevenElectrodeRows<CvZeA>, &kAllElectrodesRow<CvZeA, 534>};
// The wrapper is instantiated again for this record, since SharedBlock<CvZe, ElectrodeBlock> and
// this type are unrelated classes. A block built for one record cannot be put in another record's
// list.
const SharedBlock<CvZeA, ElectrodeBlock> kCvZeAElectrodeBlock{kCvZeAElectrodes};
const TechniqueBlock<CvZeA>* const kCvZeABlocks[] = {&kCvZeAElectrodeBlock};
// Without the .toggles entry the table above would still compile, but the descriptor would not
// know of it. A table has an effect only once it is named here.
const TechniqueDescriptor<CvZeA> kCvZeA{.dialogTemplate = CvZeATemplate(),
                                        .fields = kCvZeAFields,
                                        .lists = kCvZeALists,
                                        .toggles = kCvZeAToggles,
                                        .blocks = kCvZeABlocks};

// ---- CCvZu: electrodes 2 to 4 in full, 5 to 8 with "AC Coupling" and "Gain 10" ----
using CvZu = CvZuMembers;
using CvZuField = plat::DialogField<CvZu>;
// Electrodes 5 to 8 have an on box but no scan, sensitivity or potential field. Their extra boxes
// are numbered 1696 + n for AC coupling and 1692 + n for gain: electrode 5 has 1701 and 1697,
// electrode 8 has 1704 and 1700. The gain ids are the lower ones although coupling is listed first
// in each pair, so the two are easy to swap by mistake.
const CvZuField kCvZuFields[] = {
    CvZuField::Check<&CvZu::m_e2On>(521),
    CvZuField::Check<&CvZu::m_e3On>(524),
    CvZuField::Check<&CvZu::m_e4On>(525),
    CvZuField::Check<&CvZu::m_e5On>(526),
    CvZuField::Check<&CvZu::m_e6On>(527),
    CvZuField::Check<&CvZu::m_e7On>(528),
    CvZuField::Check<&CvZu::m_e8On>(530),
    CvZuField::Check<&CvZu::m_e2Scan>(1199),
    CvZuField::Check<&CvZu::m_e3Scan>(1200),
    CvZuField::Check<&CvZu::m_e4Scan>(1201),
    CvZuField::Selection<&CvZu::m_initPolarity>(436),
    CvZuField::Selection<&CvZu::m_sensIndex>(321),
    CvZuField::Selection<&CvZu::m_sens2Index>(510),
    CvZuField::Selection<&CvZu::m_sens3Index>(511),
    CvZuField::Selection<&CvZu::m_sens4Index>(512),
    CvZuField::Integer<&CvZu::m_sweepSegments>(128, 1, 1000000),
    CvZuField::Real<&CvZu::m_e2Potential>(522, -10, 10),
    CvZuField::Real<&CvZu::m_e3Potential>(535, -10, 10),
    CvZuField::Real<&CvZu::m_e4Potential>(532, -10, 10),
    CvZuField::Real<&CvZu::m_initE>(134, -10, 10),
    CvZuField::Real<&CvZu::m_quietTime>(139, 0, 100000),
    CvZuField::Real<&CvZu::m_sampleInterval>(138, 0.001, 0.02),
    CvZuField::Real<&CvZu::m_scanRate>(137, 1e-06, 20000),
    CvZuField::Radio<&CvZu::m_electrodeSequence>(201),
    CvZuField::Check<&CvZu::m_e1On>(1012),
    CvZuField::Check<&CvZu::m_individualCells>(1449),
    CvZuField::Check<&CvZu::m_finalEOn>(1461),
    CvZuField::Real<&CvZu::m_finalE>(135, -10, 10),
    CvZuField::Real<&CvZu::m_highE>(149, -10, 10),
    CvZuField::Real<&CvZu::m_lowE>(150, -10, 10),
    CvZuField::Check<&CvZu::m_e5AcCoupling>(1701),
    CvZuField::Check<&CvZu::m_e5Gain10>(1697),
    CvZuField::Check<&CvZu::m_e6AcCoupling>(1702),
    CvZuField::Check<&CvZu::m_e6Gain10>(1698),
    CvZuField::Check<&CvZu::m_e7AcCoupling>(1703),
    CvZuField::Check<&CvZu::m_e7Gain10>(1699),
    CvZuField::Check<&CvZu::m_e8AcCoupling>(1704),
    CvZuField::Check<&CvZu::m_e8Gain10>(1700),
};


const ListFill<CvZu> kCvZuLists[] = {
    {436, g_polarityNames, &CvZu::m_initPolarity},
    {321, g_sensDecadeFrom1e3To1e9, &CvZu::m_sensIndex},
};
// Same pair of controls as in CCvZeA, but a separate object is needed because the member pointer
// belongs to another record type.
const Toggle<CvZu> kCvZuToggles[] = {{1461, &CvZu::m_finalEOn, 135, WhileSet::Enable}};
// Takes the three-row set for electrodes 2 to 4, the ones that have scan, sensitivity and
// potential fields. The second initializer is left out because this dialog has no "all" controls:
// 531, 1206, 517 and 534 are missing from its field table. The on boxes of electrodes 5 to 8 are
// exchanged by the fields alone.
const ElectrodeBlock<CvZu> kCvZuElectrodes{kThreeElectrodeRows<CvZu>};
const SharedBlock<CvZu, ElectrodeBlock> kCvZuElectrodeBlock{kCvZuElectrodes};
const TechniqueBlock<CvZu>* const kCvZuBlocks[] = {&kCvZuElectrodeBlock};
const TechniqueDescriptor<CvZu> kCvZu{.dialogTemplate = CvZuTemplate(),
                                      .fields = kCvZuFields,
                                      .lists = kCvZuLists,
                                      .toggles = kCvZuToggles,
                                      .blocks = kCvZuBlocks};

// ---- CCvWa: the template carries the scale of 321 ----
using CvWa = CvWaMembers;
using CvWaField = plat::DialogField<CvWa>;
// The channel boxes are elements of one array member, so the field takes the element index as a
// second template argument. Ids run in step with it: element i is 1744 + i, so element 7 is 1751,
// and the box for all channels follows at 1752. The segment limit is 65535, the largest unsigned
// 16-bit value, where the electrode dialogs allow 1000000. There is no quiet time field.
const CvWaField kCvWaFields[] = {
    CvWaField::Integer<&CvWa::m_sweepSegments>(128, 1, 65535),
    CvWaField::Real<&CvWa::m_highE>(149, -5, 5),
    CvWaField::Real<&CvWa::m_initE>(134, -5, 5),
    CvWaField::Real<&CvWa::m_lowE>(150, -5, 5),
    CvWaField::Real<&CvWa::m_sampleInterval>(138, 0.0001, 0.01),
    CvWaField::Real<&CvWa::m_scanRate>(137, 1e-06, 0.005),
    CvWaField::Selection<&CvWa::m_initPolarity>(436),
    CvWaField::Selection<&CvWa::m_sensIndex>(321),
    CvWaField::Check<&CvWa::m_applyToChannel, 0>(1744),
    CvWaField::Check<&CvWa::m_applyToChannel, 1>(1745),
    CvWaField::Check<&CvWa::m_applyToChannel, 2>(1746),
    CvWaField::Check<&CvWa::m_applyToChannel, 3>(1747),
    CvWaField::Check<&CvWa::m_applyToChannel, 4>(1748),
    CvWaField::Check<&CvWa::m_applyToChannel, 5>(1749),
    CvWaField::Check<&CvWa::m_applyToChannel, 6>(1750),
    CvWaField::Check<&CvWa::m_applyToChannel, 7>(1751),
    CvWaField::Check<&CvWa::m_applyToAll>(1752),
};


// Only the polarity list is filled. Adding an entry for 321 would give that control a second
// source of strings beside the dialog template.
const ListFill<CvWa> kCvWaLists[] = {{436, g_polarityNames, &CvWa::m_initPolarity}};
// The group receives the first box id and the whole array, not an id for each box, so the ids in
// the template have to stay consecutive and in element order. m_currentChannelIndex is handed to
// the group alone: no field carries it, so it does not come from a control through the field
// table.
const ChannelGroup<CvWa> kCvWaChannels{kIdcChannelBoxFirst, kIdcAllChannels, &CvWa::m_applyToChannel,
                                       &CvWa::m_applyToAll, &CvWa::m_currentChannelIndex};
// The same wrapper that serves the electrode rows. A group type can be used with it if it is a
// template over the record, as ChannelGroup and ElectrodeBlock are.
const SharedBlock<CvWa, ChannelGroup> kCvWaChannelBlock{kCvWaChannels};
const TechniqueBlock<CvWa>* const kCvWaBlocks[] = {&kCvWaChannelBlock};
const TechniqueDescriptor<CvWa> kCvWa{
    .dialogTemplate = CvWaTemplate(), .fields = kCvWaFields, .lists = kCvWaLists, .blocks = kCvWaBlocks};

// ---- CLsvZe ----
using LsvZe = LsvZeMembers;
using LsvZeField = plat::DialogField<LsvZe>;
// A linear sweep needs an initial and a final potential only, so there are no high and low limits,
// segment count or polarity as in CCvZe. The scan rate goes up to 500 against 10 there, while the
// potential ranges are the same: 3.276 for the sweep and 2 for electrodes 2 to 8. The potential
// for all electrodes is control 541 here, not 534.
const LsvZeField kLsvZeFields[] = {
    LsvZeField::Check<&LsvZe::m_e2On>(521),
    LsvZeField::Check<&LsvZe::m_e3On>(524),
    LsvZeField::Check<&LsvZe::m_e4On>(525),
    LsvZeField::Check<&LsvZe::m_e5On>(526),
    LsvZeField::Check<&LsvZe::m_e6On>(527),
    LsvZeField::Check<&LsvZe::m_e7On>(528),
    LsvZeField::Check<&LsvZe::m_e8On>(530),
    LsvZeField::Check<&LsvZe::m_e2Scan>(1199),
    LsvZeField::Check<&LsvZe::m_e3Scan>(1200),
    LsvZeField::Check<&LsvZe::m_e4Scan>(1201),
    LsvZeField::Check<&LsvZe::m_e5Scan>(1202),
    LsvZeField::Check<&LsvZe::m_e6Scan>(1203),
    LsvZeField::Check<&LsvZe::m_e7Scan>(1204),
    LsvZeField::Check<&LsvZe::m_e8Scan>(1205),
    LsvZeField::Selection<&LsvZe::m_sensIndex>(321),
    LsvZeField::Selection<&LsvZe::m_sens2Index>(510),
    LsvZeField::Selection<&LsvZe::m_sens3Index>(511),
    LsvZeField::Selection<&LsvZe::m_sens4Index>(512),
    LsvZeField::Selection<&LsvZe::m_sens5Index>(513),
    LsvZeField::Selection<&LsvZe::m_sens6Index>(514),
    LsvZeField::Selection<&LsvZe::m_sens7Index>(515),
    LsvZeField::Selection<&LsvZe::m_sens8Index>(516),
    LsvZeField::Real<&LsvZe::m_e2Potential>(522, -2, 2),
    LsvZeField::Real<&LsvZe::m_e3Potential>(535, -2, 2),
    LsvZeField::Real<&LsvZe::m_e4Potential>(532, -2, 2),
    LsvZeField::Real<&LsvZe::m_e5Potential>(523, -2, 2),
    LsvZeField::Real<&LsvZe::m_e6Potential>(536, -2, 2),
    LsvZeField::Real<&LsvZe::m_e7Potential>(533, -2, 2),
    LsvZeField::Real<&LsvZe::m_e8Potential>(529, -2, 2),
    LsvZeField::Real<&LsvZe::m_finalE>(135, -3.276, 3.276),
    LsvZeField::Real<&LsvZe::m_initE>(134, -3.276, 3.276),
    LsvZeField::Real<&LsvZe::m_quietTime>(139, 0, 100000),
    LsvZeField::Real<&LsvZe::m_sampleInterval>(138, 0.001, 0.02),
    LsvZeField::Real<&LsvZe::m_scanRate>(137, 1e-06, 500),
    LsvZeField::Radio<&LsvZe::m_electrodeSequence>(201),
    LsvZeField::Check<&LsvZe::m_e1On>(1012),
    LsvZeField::Check<&LsvZe::m_allOn>(531),
    LsvZeField::Check<&LsvZe::m_allScan>(1206),
    LsvZeField::Selection<&LsvZe::m_allSensIndex>(517),
    LsvZeField::Real<&LsvZe::m_allPotential>(541, -2, 2),
};


// With no polarity control in this dialog, the sensitivity of electrode 1 is the one list to fill.
const ListFill<LsvZe> kLsvZeLists[] = {{321, g_sensDecadeFrom1e3To1e9, &LsvZe::m_sensIndex}};
// 541 repeats the id of m_allPotential in the table above. Copying this line from CCvZe with its
// 534 would still compile but would point the row at an id this dialog's fields do not use.
const ElectrodeBlock<LsvZe> kLsvZeElectrodes{kSevenElectrodeRows<LsvZe>, &kAllElectrodesRow<LsvZe, 541>};
const SharedBlock<LsvZe, ElectrodeBlock> kLsvZeElectrodeBlock{kLsvZeElectrodes};
const TechniqueBlock<LsvZe>* const kLsvZeBlocks[] = {&kLsvZeElectrodeBlock};
const TechniqueDescriptor<LsvZe> kLsvZe{
    .dialogTemplate = LsvZeTemplate(), .fields = kLsvZeFields, .lists = kLsvZeLists, .blocks = kLsvZeBlocks};

// ---- CLsvZeA ----
using LsvZeA = LsvZeAMembers;
using LsvZeAField = plat::DialogField<LsvZeA>;
// Has the fields of CLsvZe plus the box 1449 for m_individualCells. Potentials widen to -10 to 10
// and the scan rate to 10000, which is half of the 20000 allowed in CCvZeA, so limits should not
// be copied between the cyclic and the linear dialogs.
const LsvZeAField kLsvZeAFields[] = {
    LsvZeAField::Check<&LsvZeA::m_e2On>(521),
    LsvZeAField::Check<&LsvZeA::m_e3On>(524),
    LsvZeAField::Check<&LsvZeA::m_e4On>(525),
    LsvZeAField::Check<&LsvZeA::m_e5On>(526),
    LsvZeAField::Check<&LsvZeA::m_e6On>(527),
    LsvZeAField::Check<&LsvZeA::m_e7On>(528),
    LsvZeAField::Check<&LsvZeA::m_e8On>(530),
    LsvZeAField::Check<&LsvZeA::m_e2Scan>(1199),
    LsvZeAField::Check<&LsvZeA::m_e3Scan>(1200),
    LsvZeAField::Check<&LsvZeA::m_e4Scan>(1201),
    LsvZeAField::Check<&LsvZeA::m_e5Scan>(1202),
    LsvZeAField::Check<&LsvZeA::m_e6Scan>(1203),
    LsvZeAField::Check<&LsvZeA::m_e7Scan>(1204),
    LsvZeAField::Check<&LsvZeA::m_e8Scan>(1205),
    LsvZeAField::Selection<&LsvZeA::m_sensIndex>(321),
    LsvZeAField::Selection<&LsvZeA::m_sens2Index>(510),
    LsvZeAField::Selection<&LsvZeA::m_sens3Index>(511),
    LsvZeAField::Selection<&LsvZeA::m_sens4Index>(512),
    LsvZeAField::Selection<&LsvZeA::m_sens5Index>(513),
    LsvZeAField::Selection<&LsvZeA::m_sens6Index>(514),
    LsvZeAField::Selection<&LsvZeA::m_sens7Index>(515),
    LsvZeAField::Selection<&LsvZeA::m_sens8Index>(516),
    LsvZeAField::Real<&LsvZeA::m_e2Potential>(522, -10, 10),
    LsvZeAField::Real<&LsvZeA::m_e3Potential>(535, -10, 10),
    LsvZeAField::Real<&LsvZeA::m_e4Potential>(532, -10, 10),
    LsvZeAField::Real<&LsvZeA::m_e5Potential>(523, -10, 10),
    LsvZeAField::Real<&LsvZeA::m_e6Potential>(536, -10, 10),
    LsvZeAField::Real<&LsvZeA::m_e7Potential>(533, -10, 10),
    LsvZeAField::Real<&LsvZeA::m_e8Potential>(529, -10, 10),
    LsvZeAField::Real<&LsvZeA::m_finalE>(135, -10, 10),
    LsvZeAField::Real<&LsvZeA::m_initE>(134, -10, 10),
    LsvZeAField::Real<&LsvZeA::m_quietTime>(139, 0, 100000),
    LsvZeAField::Real<&LsvZeA::m_sampleInterval>(138, 0.001, 0.02),
    LsvZeAField::Real<&LsvZeA::m_scanRate>(137, 1e-06, 10000),
    LsvZeAField::Radio<&LsvZeA::m_electrodeSequence>(201),
    LsvZeAField::Check<&LsvZeA::m_e1On>(1012),
    LsvZeAField::Check<&LsvZeA::m_individualCells>(1449),
    LsvZeAField::Check<&LsvZeA::m_allOn>(531),
    LsvZeAField::Check<&LsvZeA::m_allScan>(1206),
    LsvZeAField::Selection<&LsvZeA::m_allSensIndex>(517),
    LsvZeAField::Real<&LsvZeA::m_allPotential>(541, -10, 10),
};


const ListFill<LsvZeA> kLsvZeALists[] = {{321, g_sensDecadeFrom1e3To1e9, &LsvZeA::m_sensIndex}};
// The row set is a variable template, so the same row layout is instantiated with this record's
// member addresses. That works because the record uses the same member names as LsvZeMembers;
// renaming one here would break the instantiation.
const ElectrodeBlock<LsvZeA> kLsvZeAElectrodes{kSevenElectrodeRows<LsvZeA>, &kAllElectrodesRow<LsvZeA, 541>};
const SharedBlock<LsvZeA, ElectrodeBlock> kLsvZeAElectrodeBlock{kLsvZeAElectrodes};
const TechniqueBlock<LsvZeA>* const kLsvZeABlocks[] = {&kLsvZeAElectrodeBlock};
const TechniqueDescriptor<LsvZeA> kLsvZeA{
    .dialogTemplate = LsvZeATemplate(), .fields = kLsvZeAFields, .lists = kLsvZeALists, .blocks = kLsvZeABlocks};

// ---- CLsvZu ----
using LsvZu = LsvZuMembers;
using LsvZuField = plat::DialogField<LsvZu>;
// Follows the electrode layout of CCvZu, with the same ids for the coupling and gain boxes. The
// final potential has no enabling box 1461, since a linear sweep cannot do without its end point,
// so the section needs no toggle table.
const LsvZuField kLsvZuFields[] = {
    LsvZuField::Check<&LsvZu::m_e2On>(521),
    LsvZuField::Check<&LsvZu::m_e3On>(524),
    LsvZuField::Check<&LsvZu::m_e4On>(525),
    LsvZuField::Check<&LsvZu::m_e5On>(526),
    LsvZuField::Check<&LsvZu::m_e6On>(527),
    LsvZuField::Check<&LsvZu::m_e7On>(528),
    LsvZuField::Check<&LsvZu::m_e8On>(530),
    LsvZuField::Check<&LsvZu::m_e2Scan>(1199),
    LsvZuField::Check<&LsvZu::m_e3Scan>(1200),
    LsvZuField::Check<&LsvZu::m_e4Scan>(1201),
    LsvZuField::Selection<&LsvZu::m_sensIndex>(321),
    LsvZuField::Selection<&LsvZu::m_sens2Index>(510),
    LsvZuField::Selection<&LsvZu::m_sens3Index>(511),
    LsvZuField::Selection<&LsvZu::m_sens4Index>(512),
    LsvZuField::Real<&LsvZu::m_e2Potential>(522, -10, 10),
    LsvZuField::Real<&LsvZu::m_e3Potential>(535, -10, 10),
    LsvZuField::Real<&LsvZu::m_e4Potential>(532, -10, 10),
    LsvZuField::Real<&LsvZu::m_finalE>(135, -10, 10),
    LsvZuField::Real<&LsvZu::m_initE>(134, -10, 10),
    LsvZuField::Real<&LsvZu::m_quietTime>(139, 0, 100000),
    LsvZuField::Real<&LsvZu::m_sampleInterval>(138, 0.001, 0.02),
    LsvZuField::Real<&LsvZu::m_scanRate>(137, 1e-06, 10000),
    LsvZuField::Radio<&LsvZu::m_electrodeSequence>(201),
    LsvZuField::Check<&LsvZu::m_e1On>(1012),
    LsvZuField::Check<&LsvZu::m_individualCells>(1449),
    LsvZuField::Check<&LsvZu::m_e5AcCoupling>(1701),
    LsvZuField::Check<&LsvZu::m_e5Gain10>(1697),
    LsvZuField::Check<&LsvZu::m_e6AcCoupling>(1702),
    LsvZuField::Check<&LsvZu::m_e6Gain10>(1698),
    LsvZuField::Check<&LsvZu::m_e7AcCoupling>(1703),
    LsvZuField::Check<&LsvZu::m_e7Gain10>(1699),
    LsvZuField::Check<&LsvZu::m_e8AcCoupling>(1704),
    LsvZuField::Check<&LsvZu::m_e8Gain10>(1700),
};


const ListFill<LsvZu> kLsvZuLists[] = {{321, g_sensDecadeFrom1e3To1e9, &LsvZu::m_sensIndex}};
// Three rows and no "all" row, as the table above has no field for all electrodes. Passing the
// seven-row set would call for scan, sensitivity and potential controls of electrodes 5 to 8,
// which this dialog does not list.
const ElectrodeBlock<LsvZu> kLsvZuElectrodes{kThreeElectrodeRows<LsvZu>};
const SharedBlock<LsvZu, ElectrodeBlock> kLsvZuElectrodeBlock{kLsvZuElectrodes};
const TechniqueBlock<LsvZu>* const kLsvZuBlocks[] = {&kLsvZuElectrodeBlock};
const TechniqueDescriptor<LsvZu> kLsvZu{
    .dialogTemplate = LsvZuTemplate(), .fields = kLsvZuFields, .lists = kLsvZuLists, .blocks = kLsvZuBlocks};

// ---- CLsvWa: the template carries the scale of 321 ----
using LsvWa = LsvWaMembers;
using LsvWaField = plat::DialogField<LsvWa>;
// The sample interval runs from 0.0002 to 0.064, while CCvWa has 0.0001 to 0.01, so 0.05 fits here
// but not there. The scan rate limits of the two dialogs are equal. The channel boxes use the same
// ids and element order as in CCvWa.
const LsvWaField kLsvWaFields[] = {
    LsvWaField::Real<&LsvWa::m_finalE>(135, -5, 5),
    LsvWaField::Real<&LsvWa::m_initE>(134, -5, 5),
    LsvWaField::Real<&LsvWa::m_sampleInterval>(138, 0.0002, 0.064),
    LsvWaField::Real<&LsvWa::m_scanRate>(137, 1e-06, 0.005),
    LsvWaField::Selection<&LsvWa::m_sensIndex>(321),
    LsvWaField::Check<&LsvWa::m_applyToChannel, 0>(1744),
    LsvWaField::Check<&LsvWa::m_applyToChannel, 1>(1745),
    LsvWaField::Check<&LsvWa::m_applyToChannel, 2>(1746),
    LsvWaField::Check<&LsvWa::m_applyToChannel, 3>(1747),
    LsvWaField::Check<&LsvWa::m_applyToChannel, 4>(1748),
    LsvWaField::Check<&LsvWa::m_applyToChannel, 5>(1749),
    LsvWaField::Check<&LsvWa::m_applyToChannel, 6>(1750),
    LsvWaField::Check<&LsvWa::m_applyToChannel, 7>(1751),
    LsvWaField::Check<&LsvWa::m_applyToAll>(1752),
};


// Uses the same two id constants as CCvWa. If the channel boxes were renumbered, the constants and
// the field tables of both dialogs would have to change together.
const ChannelGroup<LsvWa> kLsvWaChannels{kIdcChannelBoxFirst, kIdcAllChannels, &LsvWa::m_applyToChannel,
                                         &LsvWa::m_applyToAll, &LsvWa::m_currentChannelIndex};
const SharedBlock<LsvWa, ChannelGroup> kLsvWaChannelBlock{kLsvWaChannels};
const TechniqueBlock<LsvWa>* const kLsvWaBlocks[] = {&kLsvWaChannelBlock};
// No .lists entry: the strings of 321 come from the template and there is no polarity control, so
// the descriptor keeps its default for lists.
const TechniqueDescriptor<LsvWa> kLsvWa{
    .dialogTemplate = LsvWaTemplate(), .fields = kLsvWaFields, .blocks = kLsvWaBlocks};

// ---- CAcvZeA ----
using AcvZeA = AcvZeAMembers;
using AcvZeAField = plat::DialogField<AcvZeA>;
// The sweep is set by a potential step, m_incrE, instead of a scan rate: the full span from -10 to
// 10 takes 20000 steps at 0.001 and 400 at 0.05. Frequency and pulse period are bounded
// separately, with no rule here that relates them. The fields for all electrodes are spread out,
// m_allPotential before the amplitude and the rest at the end, so check both places when changing
// that row.
const AcvZeAField kAcvZeAFields[] = {
    AcvZeAField::Check<&AcvZeA::m_e2On>(521),
    AcvZeAField::Check<&AcvZeA::m_e3On>(524),
    AcvZeAField::Check<&AcvZeA::m_e4On>(525),
    AcvZeAField::Check<&AcvZeA::m_e5On>(526),
    AcvZeAField::Check<&AcvZeA::m_e6On>(527),
    AcvZeAField::Check<&AcvZeA::m_e7On>(528),
    AcvZeAField::Check<&AcvZeA::m_e8On>(530),
    AcvZeAField::Check<&AcvZeA::m_e2Scan>(1199),
    AcvZeAField::Check<&AcvZeA::m_e3Scan>(1200),
    AcvZeAField::Check<&AcvZeA::m_e4Scan>(1201),
    AcvZeAField::Check<&AcvZeA::m_e5Scan>(1202),
    AcvZeAField::Check<&AcvZeA::m_e6Scan>(1203),
    AcvZeAField::Check<&AcvZeA::m_e7Scan>(1204),
    AcvZeAField::Check<&AcvZeA::m_e8Scan>(1205),
    AcvZeAField::Selection<&AcvZeA::m_sensIndex>(321),
    AcvZeAField::Selection<&AcvZeA::m_sens2Index>(510),
    AcvZeAField::Selection<&AcvZeA::m_sens3Index>(511),
    AcvZeAField::Selection<&AcvZeA::m_sens4Index>(512),
    AcvZeAField::Selection<&AcvZeA::m_sens5Index>(513),
    AcvZeAField::Selection<&AcvZeA::m_sens7Index>(515),
    AcvZeAField::Selection<&AcvZeA::m_sens6Index>(514),
    AcvZeAField::Selection<&AcvZeA::m_sens8Index>(516),
    AcvZeAField::Real<&AcvZeA::m_e2Potential>(522, -10, 10),
    AcvZeAField::Real<&AcvZeA::m_e3Potential>(535, -10, 10),
    AcvZeAField::Real<&AcvZeA::m_e4Potential>(532, -10, 10),
    AcvZeAField::Real<&AcvZeA::m_e5Potential>(523, -10, 10),
    AcvZeAField::Real<&AcvZeA::m_e6Potential>(536, -10, 10),
    AcvZeAField::Real<&AcvZeA::m_e7Potential>(533, -10, 10),
    AcvZeAField::Real<&AcvZeA::m_e8Potential>(529, -10, 10),
    AcvZeAField::Real<&AcvZeA::m_allPotential>(534, -10, 10),
    AcvZeAField::Real<&AcvZeA::m_amplitude>(154, 0.001, 0.5),
    AcvZeAField::Real<&AcvZeA::m_finalE>(135, -10, 10),
    AcvZeAField::Real<&AcvZeA::m_initE>(134, -10, 10),
    AcvZeAField::Real<&AcvZeA::m_frequency>(157, 0.1, 8000),
    AcvZeAField::Real<&AcvZeA::m_incrE>(153, 0.001, 0.05),
    AcvZeAField::Real<&AcvZeA::m_quietTime>(139, 0, 100000),
    AcvZeAField::Check<&AcvZeA::m_e1On>(1012),
    AcvZeAField::Radio<&AcvZeA::m_electrodeSequence>(201),
    AcvZeAField::Check<&AcvZeA::m_individualCells>(1449),
    AcvZeAField::Real<&AcvZeA::m_pulsePeriod>(156, 0.1, 50),
    AcvZeAField::Check<&AcvZeA::m_allScan>(1206),
    AcvZeAField::Selection<&AcvZeA::m_allSensIndex>(517),
    AcvZeAField::Check<&AcvZeA::m_allOn>(531),
};


const ListFill<AcvZeA> kAcvZeALists[] = {{321, g_sensDecadeFrom1e3To1e9, &AcvZeA::m_sensIndex}};
// One class serves both the plain and the second harmonic technique, with m_secondHarmonic
// deciding on the caption. That member has no entry in the field table, so the user cannot change
// it in the dialog; code that opens the dialog has to set it.
const CaptionChoice<AcvZeA> kAcvZeACaption{&AcvZeA::m_secondHarmonic, kSecondHarmonicCaption};
// Back to 534 for the potential of the "all" row, as in the cyclic dialogs and unlike the linear
// sweep ones.
const ElectrodeBlock<AcvZeA> kAcvZeAElectrodes{kSevenElectrodeRows<AcvZeA>, &kAllElectrodesRow<AcvZeA, 534>};
const SharedBlock<AcvZeA, ElectrodeBlock> kAcvZeAElectrodeBlock{kAcvZeAElectrodes};
// CaptionChoice converts to a TechniqueBlock pointer directly, so it goes in without the
// SharedBlock wrapper that the electrode block needs.
const TechniqueBlock<AcvZeA>* const kAcvZeABlocks[] = {&kAcvZeACaption, &kAcvZeAElectrodeBlock};
const TechniqueDescriptor<AcvZeA> kAcvZeA{
    .dialogTemplate = AcvZeATemplate(), .fields = kAcvZeAFields, .lists = kAcvZeALists, .blocks = kAcvZeABlocks};

// ---- CAcvZu ----
using AcvZu = AcvZuMembers;
using AcvZuField = plat::DialogField<AcvZu>;
// The upper frequency limit is 10000, against 8000 in CAcvZeA; amplitude, potential step and pulse
// period have the same limits in both. A frequency of 9000 is therefore within range here only.
const AcvZuField kAcvZuFields[] = {
    AcvZuField::Check<&AcvZu::m_e2On>(521),
    AcvZuField::Check<&AcvZu::m_e3On>(524),
    AcvZuField::Check<&AcvZu::m_e4On>(525),
    AcvZuField::Check<&AcvZu::m_e5On>(526),
    AcvZuField::Check<&AcvZu::m_e6On>(527),
    AcvZuField::Check<&AcvZu::m_e7On>(528),
    AcvZuField::Check<&AcvZu::m_e8On>(530),
    AcvZuField::Check<&AcvZu::m_e2Scan>(1199),
    AcvZuField::Check<&AcvZu::m_e3Scan>(1200),
    AcvZuField::Check<&AcvZu::m_e4Scan>(1201),
    AcvZuField::Selection<&AcvZu::m_sensIndex>(321),
    AcvZuField::Selection<&AcvZu::m_sens2Index>(510),
    AcvZuField::Selection<&AcvZu::m_sens3Index>(511),
    AcvZuField::Selection<&AcvZu::m_sens4Index>(512),
    AcvZuField::Real<&AcvZu::m_e2Potential>(522, -10, 10),
    AcvZuField::Real<&AcvZu::m_e3Potential>(535, -10, 10),
    AcvZuField::Real<&AcvZu::m_e4Potential>(532, -10, 10),
    AcvZuField::Real<&AcvZu::m_amplitude>(154, 0.001, 0.5),
    AcvZuField::Real<&AcvZu::m_finalE>(135, -10, 10),
    AcvZuField::Real<&AcvZu::m_initE>(134, -10, 10),
    AcvZuField::Real<&AcvZu::m_frequency>(157, 0.1, 10000),
    AcvZuField::Real<&AcvZu::m_incrE>(153, 0.001, 0.05),
    AcvZuField::Real<&AcvZu::m_quietTime>(139, 0, 100000),
    AcvZuField::Check<&AcvZu::m_e1On>(1012),
    AcvZuField::Radio<&AcvZu::m_electrodeSequence>(201),
    AcvZuField::Check<&AcvZu::m_individualCells>(1449),
    AcvZuField::Real<&AcvZu::m_pulsePeriod>(156, 0.1, 50),
    AcvZuField::Check<&AcvZu::m_e5AcCoupling>(1701),
    AcvZuField::Check<&AcvZu::m_e5Gain10>(1697),
    AcvZuField::Check<&AcvZu::m_e6AcCoupling>(1702),
    AcvZuField::Check<&AcvZu::m_e6Gain10>(1698),
    AcvZuField::Check<&AcvZu::m_e7AcCoupling>(1703),
    AcvZuField::Check<&AcvZu::m_e7Gain10>(1699),
    AcvZuField::Check<&AcvZu::m_e8AcCoupling>(1704),
    AcvZuField::Check<&AcvZu::m_e8Gain10>(1700),
};


const ListFill<AcvZu> kAcvZuLists[] = {{321, g_sensDecadeFrom1e3To1e9, &AcvZu::m_sensIndex}};
// Separate from the caption object of CAcvZeA because the flag is a member of a different record,
// though the text is the same constant.
const CaptionChoice<AcvZu> kAcvZuCaption{&AcvZu::m_secondHarmonic, kSecondHarmonicCaption};
// Electrodes 5 to 8 stay outside the rows as in the other Zu dialogs; their on, coupling and gain
// boxes are plain fields.
const ElectrodeBlock<AcvZu> kAcvZuElectrodes{kThreeElectrodeRows<AcvZu>};
const SharedBlock<AcvZu, ElectrodeBlock> kAcvZuElectrodeBlock{kAcvZuElectrodes};
// Both blocks have to be listed. Leaving out the caption would still compile, and the dialog would
// then ignore m_secondHarmonic.
const TechniqueBlock<AcvZu>* const kAcvZuBlocks[] = {&kAcvZuCaption, &kAcvZuElectrodeBlock};
const TechniqueDescriptor<AcvZu> kAcvZu{
    .dialogTemplate = AcvZuTemplate(), .fields = kAcvZuFields, .lists = kAcvZuLists, .blocks = kAcvZuBlocks};

}  // namespace

// The constructors do nothing beyond choosing a descriptor. Inside the class, TechniqueDialog
// without arguments means the base already instantiated on that class's record, so the descriptor
// has to be built for the same record type. Order of initialization across source files is not
// fixed by the language, so a dialog should not be created as a global object elsewhere, where it
// might run before these tables are ready.
CCvZe::CCvZe() : TechniqueDialog(kCvZe) {}
CCvZeA::CCvZeA() : TechniqueDialog(kCvZeA) {}
CCvZu::CCvZu() : TechniqueDialog(kCvZu) {}
CCvWa::CCvWa() : TechniqueDialog(kCvWa) {}
CLsvZe::CLsvZe() : TechniqueDialog(kLsvZe) {}
CLsvZeA::CLsvZeA() : TechniqueDialog(kLsvZeA) {}
CLsvZu::CLsvZu() : TechniqueDialog(kLsvZu) {}
CLsvWa::CLsvWa() : TechniqueDialog(kLsvWa) {}
// The harmonic variant needs no constructor argument: the flag is an ordinary record member, read
// through the caption block of the descriptor.
CAcvZeA::CAcvZeA() : TechniqueDialog(kAcvZeA) {}
CAcvZu::CAcvZu() : TechniqueDialog(kAcvZu) {}
