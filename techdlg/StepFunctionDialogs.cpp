/*
 * Describes eleven step-technique dialogs as constant data and ends with the constructors that put
 * the data to use. For each dialog a field table ties control ids to members of its Members struct
 * and sets numeric limits, and further tables may add sensitivity lists, electrode rows or channel
 * boxes. A TechniqueDescriptor gathers these pieces, and the constructor hands it to the
 * TechniqueDialog base. The pieces refer to one another by control id, member pointer and address,
 * so a change to a struct, an id or a dialog template has to be carried through the whole chain.
 */
#include "techdlg/StepFunctionDialogs.h"

#include "res/StepFunctionTemplates.h"
#include "techdlg/StepTechniqueBlocks.h"

namespace {

// ---- CStepZe ----
using StepZe = StepZeMembers;
using StepZeField = plat::DialogField<StepZe>;
// Index k stands for electrode k + 2 in the On, Step and potential arrays, but the sensitivity
// array has positions 4 and 5 exchanged. Electrode 6, for example, uses m_electrodeOn[4] (box
// 527), m_electrodeE[4] (box 536) and m_electrodeSensIndex[5] (combo 514), while electrode 7 takes
// sensitivity position 4 (combo 515). Sorting the combo ids here would swap the sensitivities of
// those two electrodes. The potential ids 522, 535, 532, 523, 536, 533 and 529 follow no numeric
// order either, so they cannot be computed from the index.
const StepZeField kStepZeFields[] = {
    StepZeField::Check<&StepZe::m_electrodeOn, 0>(521),
    StepZeField::Check<&StepZe::m_electrodeOn, 1>(524),
    StepZeField::Check<&StepZe::m_electrodeOn, 2>(525),
    StepZeField::Check<&StepZe::m_electrodeOn, 3>(526),
    StepZeField::Check<&StepZe::m_electrodeOn, 4>(527),
    StepZeField::Check<&StepZe::m_electrodeOn, 5>(528),
    StepZeField::Check<&StepZe::m_electrodeOn, 6>(530),
    StepZeField::Check<&StepZe::m_electrodeStep, 0>(1199),
    StepZeField::Check<&StepZe::m_electrodeStep, 1>(1200),
    StepZeField::Check<&StepZe::m_electrodeStep, 2>(1201),
    StepZeField::Check<&StepZe::m_electrodeStep, 3>(1202),
    StepZeField::Check<&StepZe::m_electrodeStep, 4>(1203),
    StepZeField::Check<&StepZe::m_electrodeStep, 5>(1204),
    StepZeField::Check<&StepZe::m_electrodeStep, 6>(1205),
    StepZeField::Selection<&StepZe::m_sensIndex>(321),
    StepZeField::Selection<&StepZe::m_electrodeSensIndex, 0>(510),
    StepZeField::Selection<&StepZe::m_electrodeSensIndex, 1>(511),
    StepZeField::Selection<&StepZe::m_electrodeSensIndex, 2>(512),
    StepZeField::Selection<&StepZe::m_electrodeSensIndex, 3>(513),
    StepZeField::Selection<&StepZe::m_electrodeSensIndex, 4>(515),
    StepZeField::Selection<&StepZe::m_electrodeSensIndex, 5>(514),
    StepZeField::Selection<&StepZe::m_electrodeSensIndex, 6>(516),
    StepZeField::Real<&StepZe::m_electrodeE, 0>(522, -2, 2),
    StepZeField::Real<&StepZe::m_electrodeE, 1>(535, -2, 2),
    StepZeField::Real<&StepZe::m_electrodeE, 2>(532, -2, 2),
    StepZeField::Real<&StepZe::m_electrodeE, 3>(523, -2, 2),
    StepZeField::Real<&StepZe::m_electrodeE, 4>(536, -2, 2),
    StepZeField::Real<&StepZe::m_electrodeE, 5>(533, -2, 2),
    StepZeField::Real<&StepZe::m_electrodeE, 6>(529, -2, 2),
    StepZeField::Real<&StepZe::m_stepE, 0>(1076, -3.276, 3.276),
    StepZeField::Real<&StepZe::m_stepE, 1>(1077, -3.276, 3.276),
    StepZeField::Real<&StepZe::m_stepE, 2>(1080, -3.276, 3.276),
    StepZeField::Real<&StepZe::m_stepE, 3>(1084, -3.276, 3.276),
    StepZeField::Real<&StepZe::m_stepE, 4>(1088, -3.276, 3.276),
    StepZeField::Real<&StepZe::m_stepE, 5>(1092, -3.276, 3.276),
    StepZeField::Real<&StepZe::m_stepTime, 0>(1072, 0, 10000),
    StepZeField::Real<&StepZe::m_stepTime, 1>(1075, 0, 10000),
    StepZeField::Real<&StepZe::m_stepTime, 2>(1081, 0, 10000),
    StepZeField::Real<&StepZe::m_stepTime, 3>(1085, 0, 10000),
    StepZeField::Real<&StepZe::m_stepTime, 4>(1089, 0, 10000),
    StepZeField::Real<&StepZe::m_stepTime, 5>(1093, 0, 10000),
    StepZeField::Real<&StepZe::m_initE>(134, -3.276, 3.276),
    StepZeField::Real<&StepZe::m_quietTime>(139, 0, 100000),
    StepZeField::Real<&StepZe::m_sampleInterval>(1095, 0.002, 1),
    StepZeField::Integer<&StepZe::m_cycles>(128, 1, 10000),
    StepZeField::Check<&StepZe::m_e1On>(1012),
    StepZeField::Check<&StepZe::m_allOn>(531),
    StepZeField::Check<&StepZe::m_allStep>(1206),
    StepZeField::Selection<&StepZe::m_allSensIndex>(517),
    StepZeField::Real<&StepZe::m_allE>(541, -2, 2),
};
// Supplies entries for the main sensitivity combo alone; combos 510 to 517 are bound in the field
// table but get no list from here. The filler and the member belong together, because m_sensIndex
// is a position in that filler's list: changing the filler changes what a stored index means.
const ListFill<StepZe> kStepZeLists[] = {
    {321, SensDecade3to9, &StepZe::m_sensIndex},
};
// The two leading numbers are both plain integers, potential box first and On box second, so
// exchanging 541 and 531 would still compile while binding a potential to a check box. They must
// agree with the ids given to m_allE and m_allOn in the field table.
const ElectrodeGroupRow<StepZe> kStepZeGroupRow{
    541, 531, kIdcAllScan, kIdcAllSensitivity, kIdcCopyPotentialToAll, &At<StepZe, &StepZe::m_allE>,
    &At<StepZe, &StepZe::m_allOn>, &At<StepZe, &StepZe::m_allStep>, &At<StepZe, &StepZe::m_allSensIndex>,
    GroupHandlerForm::LoadOnly};
// The group row is passed by address, so it has to be a named object that lives as long as the
// block; a temporary would leave a dangling pointer.
const ElectrodeBlock<StepZe> kStepZeElectrodes{kEightElectrodeRows<StepZe>, &kStepZeGroupRow};
// SharedBlock adapts the typed electrode description to the TechniqueBlock base, which lets a
// descriptor hold electrode blocks and channel blocks through one pointer type.
const SharedBlock<StepZe, ElectrodeBlock> kStepZeElectrodeBlock{kStepZeElectrodes};
const TechniqueBlock<StepZe>* const kStepZeBlocks[] = {&kStepZeElectrodeBlock};
// Designated initializers have to follow the declaration order of TechniqueDescriptor, and a
// member left out keeps its default. Here .sensitivity is left out, and the main combo gets its
// entries through .lists instead.
const TechniqueDescriptor<StepZe> kStepZe{.dialogTemplate = StepZeTemplate(),
    .fields = kStepZeFields,
    .lists = kStepZeLists,
    .blocks = kStepZeBlocks};

// ---- CStepZeA ----
using StepZeA = StepZeAMembers;
using StepZeAField = plat::DialogField<StepZeA>;
// Steps 0 to 5 keep the ids of the six-step dialog, and steps 6 to 11 take ids scattered among
// them: step 6 is potential 1078 with time 1073, step 11 is potential 1096 with time 1097. Take
// care with 1094, 1096 and 1097. Here they are m_stepTime[10], m_stepE[11] and m_stepTime[11], but
// in CStepWa they are m_stepE[6], m_stepTime[6] and m_stepE[7], so rows cannot be copied between
// the two layouts.
const StepZeAField kStepZeAFields[] = {
    StepZeAField::Check<&StepZeA::m_electrodeOn, 0>(521),
    StepZeAField::Check<&StepZeA::m_electrodeOn, 1>(524),
    StepZeAField::Check<&StepZeA::m_electrodeOn, 2>(525),
    StepZeAField::Check<&StepZeA::m_electrodeOn, 3>(526),
    StepZeAField::Check<&StepZeA::m_electrodeOn, 4>(527),
    StepZeAField::Check<&StepZeA::m_electrodeOn, 5>(528),
    StepZeAField::Check<&StepZeA::m_electrodeOn, 6>(530),
    StepZeAField::Check<&StepZeA::m_electrodeStep, 0>(1199),
    StepZeAField::Check<&StepZeA::m_electrodeStep, 1>(1200),
    StepZeAField::Check<&StepZeA::m_electrodeStep, 2>(1201),
    StepZeAField::Check<&StepZeA::m_electrodeStep, 3>(1202),
    StepZeAField::Check<&StepZeA::m_electrodeStep, 4>(1203),
    StepZeAField::Check<&StepZeA::m_electrodeStep, 5>(1204),
    StepZeAField::Check<&StepZeA::m_electrodeStep, 6>(1205),
    StepZeAField::Selection<&StepZeA::m_sensIndex>(321),
    StepZeAField::Selection<&StepZeA::m_electrodeSensIndex, 0>(510),
    StepZeAField::Selection<&StepZeA::m_electrodeSensIndex, 1>(511),
    StepZeAField::Selection<&StepZeA::m_electrodeSensIndex, 2>(512),
    StepZeAField::Selection<&StepZeA::m_electrodeSensIndex, 3>(513),
    StepZeAField::Selection<&StepZeA::m_electrodeSensIndex, 4>(515),
    StepZeAField::Selection<&StepZeA::m_electrodeSensIndex, 5>(514),
    StepZeAField::Selection<&StepZeA::m_electrodeSensIndex, 6>(516),
    StepZeAField::Real<&StepZeA::m_electrodeE, 0>(522, -10, 10),
    StepZeAField::Real<&StepZeA::m_electrodeE, 1>(535, -10, 10),
    StepZeAField::Real<&StepZeA::m_electrodeE, 2>(532, -10, 10),
    StepZeAField::Real<&StepZeA::m_electrodeE, 3>(523, -10, 10),
    StepZeAField::Real<&StepZeA::m_electrodeE, 4>(536, -10, 10),
    StepZeAField::Real<&StepZeA::m_electrodeE, 5>(533, -10, 10),
    StepZeAField::Real<&StepZeA::m_electrodeE, 6>(529, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 0>(1076, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 1>(1077, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 2>(1080, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 3>(1084, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 4>(1088, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 5>(1092, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 6>(1078, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 7>(1079, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 8>(1083, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 9>(1087, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 10>(1091, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepE, 11>(1096, -10, 10),
    StepZeAField::Real<&StepZeA::m_stepTime, 0>(1072, 0, 10000),
    StepZeAField::Real<&StepZeA::m_stepTime, 1>(1075, 0, 10000),
    StepZeAField::Real<&StepZeA::m_stepTime, 2>(1081, 0, 10000),
    StepZeAField::Real<&StepZeA::m_stepTime, 3>(1085, 0, 10000),
    StepZeAField::Real<&StepZeA::m_stepTime, 4>(1089, 0, 10000),
    StepZeAField::Real<&StepZeA::m_stepTime, 5>(1093, 0, 10000),
    StepZeAField::Real<&StepZeA::m_stepTime, 6>(1073, 0, 10000),
    StepZeAField::Real<&StepZeA::m_stepTime, 7>(1082, 0, 10000),
    StepZeAField::Real<&StepZeA::m_stepTime, 8>(1086, 0, 10000),
    StepZeAField::Real<&StepZeA::m_stepTime, 9>(1090, 0, 10000),
    StepZeAField::Real<&StepZeA::m_stepTime, 10>(1094, 0, 10000),
    StepZeAField::Real<&StepZeA::m_stepTime, 11>(1097, 0, 10000),
    StepZeAField::Real<&StepZeA::m_initE>(134, -10, 10),
    StepZeAField::Real<&StepZeA::m_quietTime>(139, 0, 100000),
    StepZeAField::Real<&StepZeA::m_sampleInterval>(1095, 0.0001, 1),
    StepZeAField::Integer<&StepZeA::m_cycles>(128, 1, 10000),
    StepZeAField::Check<&StepZeA::m_e1On>(1012),
    StepZeAField::Radio<&StepZeA::m_scanMode>(201),
    StepZeAField::Check<&StepZeA::m_independentCell>(1449),
    StepZeAField::Check<&StepZeA::m_allOn>(531),
    StepZeAField::Check<&StepZeA::m_allStep>(1206),
    StepZeAField::Selection<&StepZeA::m_allSensIndex>(517),
    StepZeAField::Real<&StepZeA::m_allE>(541, -10, 10),
};
const ListFill<StepZeA> kStepZeALists[] = {
    {321, SensDecade3to9, &StepZeA::m_sensIndex},
};
// SaveFirst is the one setting that sets this row apart from the one in CStepZe, which uses
// LoadOnly. The form is chosen here, as data, and not by overriding a handler in the dialog class.
const ElectrodeGroupRow<StepZeA> kStepZeAGroupRow{
    541, 531, kIdcAllScan, kIdcAllSensitivity, kIdcCopyPotentialToAll, &At<StepZeA, &StepZeA::m_allE>,
    &At<StepZeA, &StepZeA::m_allOn>, &At<StepZeA, &StepZeA::m_allStep>, &At<StepZeA, &StepZeA::m_allSensIndex>,
    GroupHandlerForm::SaveFirst};
const ElectrodeBlock<StepZeA> kStepZeAElectrodes{kEightElectrodeRows<StepZeA>, &kStepZeAGroupRow};
const SharedBlock<StepZeA, ElectrodeBlock> kStepZeAElectrodeBlock{kStepZeAElectrodes};
const TechniqueBlock<StepZeA>* const kStepZeABlocks[] = {&kStepZeAElectrodeBlock};
// The tables refer to controls by number alone, so StepZeATemplate() must contain every id they
// use. The compiler cannot notice a mismatch between the two.
const TechniqueDescriptor<StepZeA> kStepZeA{.dialogTemplate = StepZeATemplate(),
    .fields = kStepZeAFields,
    .lists = kStepZeALists,
    .blocks = kStepZeABlocks};

// ---- CStepZu ----
using StepZu = StepZuMembers;
using StepZuField = plat::DialogField<StepZu>;
// Seven On boxes are bound, but Step boxes, sensitivities and potentials exist for indices 0 to 2
// only, matching the shorter arrays in StepZuMembers. With three entries the sensitivity ids run
// straight from 510 to 512, so the exchange at positions 4 and 5 does not arise. The coupling and
// gain boxes come in pairs for each index i, with coupling at 1701 + i and gain at 1697 + i; index
// 2, for example, is 1703 and 1699.
const StepZuField kStepZuFields[] = {
    StepZuField::Check<&StepZu::m_electrodeOn, 0>(521),
    StepZuField::Check<&StepZu::m_electrodeOn, 1>(524),
    StepZuField::Check<&StepZu::m_electrodeOn, 2>(525),
    StepZuField::Check<&StepZu::m_electrodeOn, 3>(526),
    StepZuField::Check<&StepZu::m_electrodeOn, 4>(527),
    StepZuField::Check<&StepZu::m_electrodeOn, 5>(528),
    StepZuField::Check<&StepZu::m_electrodeOn, 6>(530),
    StepZuField::Check<&StepZu::m_electrodeStep, 0>(1199),
    StepZuField::Check<&StepZu::m_electrodeStep, 1>(1200),
    StepZuField::Check<&StepZu::m_electrodeStep, 2>(1201),
    StepZuField::Selection<&StepZu::m_sensIndex>(321),
    StepZuField::Selection<&StepZu::m_electrodeSensIndex, 0>(510),
    StepZuField::Selection<&StepZu::m_electrodeSensIndex, 1>(511),
    StepZuField::Selection<&StepZu::m_electrodeSensIndex, 2>(512),
    StepZuField::Real<&StepZu::m_electrodeE, 0>(522, -10, 10),
    StepZuField::Real<&StepZu::m_electrodeE, 1>(535, -10, 10),
    StepZuField::Real<&StepZu::m_electrodeE, 2>(532, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 0>(1076, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 1>(1077, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 2>(1080, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 3>(1084, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 4>(1088, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 5>(1092, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 6>(1078, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 7>(1079, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 8>(1083, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 9>(1087, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 10>(1091, -10, 10),
    StepZuField::Real<&StepZu::m_stepE, 11>(1096, -10, 10),
    StepZuField::Real<&StepZu::m_stepTime, 0>(1072, 0, 10000),
    StepZuField::Real<&StepZu::m_stepTime, 1>(1075, 0, 10000),
    StepZuField::Real<&StepZu::m_stepTime, 2>(1081, 0, 10000),
    StepZuField::Real<&StepZu::m_stepTime, 3>(1085, 0, 10000),
    StepZuField::Real<&StepZu::m_stepTime, 4>(1089, 0, 10000),
    StepZuField::Real<&StepZu::m_stepTime, 5>(1093, 0, 10000),
    StepZuField::Real<&StepZu::m_stepTime, 6>(1073, 0, 10000),
    StepZuField::Real<&StepZu::m_stepTime, 7>(1082, 0, 10000),
    StepZuField::Real<&StepZu::m_stepTime, 8>(1086, 0, 10000),
    StepZuField::Real<&StepZu::m_stepTime, 9>(1090, 0, 10000),
    StepZuField::Real<&StepZu::m_stepTime, 10>(1094, 0, 10000),
    StepZuField::Real<&StepZu::m_stepTime, 11>(1097, 0, 10000),
    StepZuField::Real<&StepZu::m_initE>(134, -10, 10),
    StepZuField::Real<&StepZu::m_quietTime>(139, 0, 100000),
    StepZuField::Real<&StepZu::m_sampleInterval>(1095, 0.0001, 1),
    StepZuField::Integer<&StepZu::m_cycles>(128, 1, 10000),
    StepZuField::Check<&StepZu::m_e1On>(1012),
    StepZuField::Radio<&StepZu::m_scanMode>(201),
    StepZuField::Check<&StepZu::m_independentCell>(1449),
    StepZuField::Check<&StepZu::m_acCoupling, 0>(1701),
    StepZuField::Check<&StepZu::m_gain10, 0>(1697),
    StepZuField::Check<&StepZu::m_acCoupling, 1>(1702),
    StepZuField::Check<&StepZu::m_gain10, 1>(1698),
    StepZuField::Check<&StepZu::m_acCoupling, 2>(1703),
    StepZuField::Check<&StepZu::m_gain10, 2>(1699),
    StepZuField::Check<&StepZu::m_acCoupling, 3>(1704),
    StepZuField::Check<&StepZu::m_gain10, 3>(1700),
};
const ListFill<StepZu> kStepZuLists[] = {
    {321, SensDecade3to9, &StepZu::m_sensIndex},
};
// No group row is passed, in contrast to CStepZe and CStepZeA, since StepZuMembers has no m_allE,
// m_allOn, m_allStep or m_allSensIndex for such a row to point at.
const ElectrodeBlock<StepZu> kStepZuElectrodes{kFourChannelRows<StepZu>};
const SharedBlock<StepZu, ElectrodeBlock> kStepZuElectrodeBlock{kStepZuElectrodes};
const TechniqueBlock<StepZu>* const kStepZuBlocks[] = {&kStepZuElectrodeBlock};
const TechniqueDescriptor<StepZu> kStepZu{.dialogTemplate = StepZuTemplate(),
    .fields = kStepZuFields,
    .lists = kStepZuLists,
    .blocks = kStepZuBlocks};

// ---- CStepWa ----
using StepWa = StepWaMembers;
using StepWaField = plat::DialogField<StepWa>;
// From step 7 on the ids alternate, with the potential of step k at 1097 + 2(k - 7) and its time
// one higher, so step 9 is 1101 and 1102. Step 6 breaks the pattern with 1094 and 1096, because
// 1095 belongs to the sample interval. The first two step times have a lower limit of 1, and from
// step 2 onwards 0 is in range. The sample interval spans 0.2 to 500, where CStepKiB has 0.0001 to
// 1, so limits cannot be carried over along with the ids.
const StepWaField kStepWaFields[] = {
    StepWaField::Integer<&StepWa::m_cycles>(128, 1, 10000),
    StepWaField::Real<&StepWa::m_stepE, 0>(1076, -5, 5),
    StepWaField::Real<&StepWa::m_stepE, 1>(1077, -5, 5),
    StepWaField::Real<&StepWa::m_stepE, 2>(1080, -5, 5),
    StepWaField::Real<&StepWa::m_stepE, 3>(1084, -5, 5),
    StepWaField::Real<&StepWa::m_stepE, 4>(1088, -5, 5),
    StepWaField::Real<&StepWa::m_stepE, 5>(1092, -5, 5),
    StepWaField::Real<&StepWa::m_stepE, 6>(1094, -5, 5),
    StepWaField::Real<&StepWa::m_stepE, 7>(1097, -5, 5),
    StepWaField::Real<&StepWa::m_stepE, 8>(1099, -5, 5),
    StepWaField::Real<&StepWa::m_stepE, 9>(1101, -5, 5),
    StepWaField::Real<&StepWa::m_stepE, 10>(1103, -5, 5),
    StepWaField::Real<&StepWa::m_stepE, 11>(1105, -5, 5),
    StepWaField::Real<&StepWa::m_stepTime, 0>(1072, 1, 10000),
    StepWaField::Real<&StepWa::m_stepTime, 1>(1075, 1, 10000),
    StepWaField::Real<&StepWa::m_stepTime, 2>(1081, 0, 10000),
    StepWaField::Real<&StepWa::m_stepTime, 3>(1085, 0, 10000),
    StepWaField::Real<&StepWa::m_stepTime, 4>(1089, 0, 10000),
    StepWaField::Real<&StepWa::m_stepTime, 5>(1093, 0, 10000),
    StepWaField::Real<&StepWa::m_stepTime, 6>(1096, 0, 10000),
    StepWaField::Real<&StepWa::m_stepTime, 7>(1098, 0, 10000),
    StepWaField::Real<&StepWa::m_stepTime, 8>(1100, 0, 10000),
    StepWaField::Real<&StepWa::m_stepTime, 9>(1102, 0, 10000),
    StepWaField::Real<&StepWa::m_stepTime, 10>(1104, 0, 10000),
    StepWaField::Real<&StepWa::m_stepTime, 11>(1106, 0, 10000),
    StepWaField::Real<&StepWa::m_sampleInterval>(1095, 0.2, 500),
    StepWaField::Selection<&StepWa::m_sensIndex>(321),
    StepWaField::Check<&StepWa::m_channelOn, 0>(1744),
    StepWaField::Check<&StepWa::m_channelOn, 1>(1745),
    StepWaField::Check<&StepWa::m_channelOn, 2>(1746),
    StepWaField::Check<&StepWa::m_channelOn, 3>(1747),
    StepWaField::Check<&StepWa::m_channelOn, 4>(1748),
    StepWaField::Check<&StepWa::m_channelOn, 5>(1749),
    StepWaField::Check<&StepWa::m_channelOn, 6>(1750),
    StepWaField::Check<&StepWa::m_channelOn, 7>(1751),
    StepWaField::Check<&StepWa::m_allChannels>(1752),
};
// The group receives a first box id and not a list of ids, so the eight channel boxes have to stay
// consecutive: index 0 is 1744 and index 7 is 1751. m_currentChannel reaches the group through
// this member pointer and has no row in the field table.
const ChannelGroup<StepWa> kStepWaChannels{kIdcChannelBoxFirst, kIdcAllChannels, &StepWa::m_channelOn,
    &StepWa::m_allChannels, &StepWa::m_currentChannel, ChannelRuns::Ignored};
const SharedBlock<StepWa, ChannelGroup> kStepWaChannelBlock{kStepWaChannels};
const TechniqueBlock<StepWa>* const kStepWaBlocks[] = {&kStepWaChannelBlock};
const TechniqueDescriptor<StepWa> kStepWa{.dialogTemplate = StepWaTemplate(),
    .fields = kStepWaFields,
    .blocks = kStepWaBlocks};

// ---- CStepKiB ----
using StepKiB = StepKiBMembers;
using StepKiBField = plat::DialogField<StepKiB>;
const StepKiBField kStepKiBFields[] = {
    StepKiBField::Integer<&StepKiB::m_cycles>(128, 1, 10000),
    StepKiBField::Real<&StepKiB::m_initE>(134, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 0>(1076, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 1>(1077, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 2>(1080, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 3>(1084, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 4>(1088, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 5>(1092, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 6>(1094, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 7>(1097, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 8>(1099, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 9>(1101, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 10>(1103, -10, 10),
    StepKiBField::Real<&StepKiB::m_stepE, 11>(1105, -10, 10),
    StepKiBField::Real<&StepKiB::m_quietTime>(139, 0, 100000),
    StepKiBField::Real<&StepKiB::m_stepTime, 0>(1072, 0.001, 10000),
    StepKiBField::Real<&StepKiB::m_stepTime, 1>(1075, 0, 10000),
    StepKiBField::Real<&StepKiB::m_stepTime, 2>(1081, 0, 10000),
    StepKiBField::Real<&StepKiB::m_stepTime, 3>(1085, 0, 10000),
    StepKiBField::Real<&StepKiB::m_stepTime, 4>(1089, 0, 10000),
    StepKiBField::Real<&StepKiB::m_stepTime, 5>(1093, 0, 10000),
    StepKiBField::Real<&StepKiB::m_stepTime, 6>(1096, 0, 10000),
    StepKiBField::Real<&StepKiB::m_stepTime, 7>(1098, 0, 10000),
    StepKiBField::Real<&StepKiB::m_stepTime, 8>(1100, 0, 10000),
    StepKiBField::Real<&StepKiB::m_stepTime, 9>(1102, 0, 10000),
    StepKiBField::Real<&StepKiB::m_stepTime, 10>(1104, 0, 10000),
    StepKiBField::Real<&StepKiB::m_stepTime, 11>(1106, 0, 10000),
    StepKiBField::Real<&StepKiB::m_sampleInterval>(1095, 0.0001, 1),
    StepKiBField::Selection<&StepKiB::m_sensIndex>(321),
};
// The id and the member repeat the Selection row for 321 in the field table and have to be changed
// together with it; otherwise the selector and the field table would work on different members.
const SensitivityCombo<StepKiB> kStepKiBCombos[] = {
    {321, &StepKiB::m_sensIndex, SensitivityComboRole::Main},
};
// Takes a pointer to m_sensList as well as the combo rows, so the list number is state kept in the
// dialog's struct. That is the difference from a ListFill row, whose filler is fixed when the
// program is built.
const SensitivitySelector<StepKiB> kStepKiBSensitivity{&StepKiB::m_sensList, kLadderRange, kStepKiBCombos};
// The selector stands in for .lists, so combo 321 has a single source of entries. Setting both for
// the same combo would give it two.
const TechniqueDescriptor<StepKiB> kStepKiB{.dialogTemplate = StepKiBTemplate(),
    .fields = kStepKiBFields,
    .sensitivity = &kStepKiBSensitivity};

// ---- CStepKiC ----
using StepKiC = StepKiCMembers;
using StepKiCField = plat::DialogField<StepKiC>;
// Ids and limits equal those of CStepKiB row for row, yet the table cannot be shared, because its
// entries hold pointers into StepKiCMembers and a member pointer of one struct does not convert to
// an unrelated one. A limit that changes for both dialogs has to be edited in both tables.
const StepKiCField kStepKiCFields[] = {
    StepKiCField::Integer<&StepKiC::m_cycles>(128, 1, 10000),
    StepKiCField::Real<&StepKiC::m_initE>(134, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 0>(1076, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 1>(1077, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 2>(1080, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 3>(1084, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 4>(1088, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 5>(1092, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 6>(1094, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 7>(1097, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 8>(1099, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 9>(1101, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 10>(1103, -10, 10),
    StepKiCField::Real<&StepKiC::m_stepE, 11>(1105, -10, 10),
    StepKiCField::Real<&StepKiC::m_quietTime>(139, 0, 100000),
    StepKiCField::Real<&StepKiC::m_stepTime, 0>(1072, 0.001, 10000),
    StepKiCField::Real<&StepKiC::m_stepTime, 1>(1075, 0, 10000),
    StepKiCField::Real<&StepKiC::m_stepTime, 2>(1081, 0, 10000),
    StepKiCField::Real<&StepKiC::m_stepTime, 3>(1085, 0, 10000),
    StepKiCField::Real<&StepKiC::m_stepTime, 4>(1089, 0, 10000),
    StepKiCField::Real<&StepKiC::m_stepTime, 5>(1093, 0, 10000),
    StepKiCField::Real<&StepKiC::m_stepTime, 6>(1096, 0, 10000),
    StepKiCField::Real<&StepKiC::m_stepTime, 7>(1098, 0, 10000),
    StepKiCField::Real<&StepKiC::m_stepTime, 8>(1100, 0, 10000),
    StepKiCField::Real<&StepKiC::m_stepTime, 9>(1102, 0, 10000),
    StepKiCField::Real<&StepKiC::m_stepTime, 10>(1104, 0, 10000),
    StepKiCField::Real<&StepKiC::m_stepTime, 11>(1106, 0, 10000),
    StepKiCField::Real<&StepKiC::m_sampleInterval>(1095, 0.0001, 1),
    StepKiCField::Selection<&StepKiC::m_sensIndex>(321),
};
const SensitivityCombo<StepKiC> kStepKiCCombos[] = {
    {321, &StepKiC::m_sensIndex, SensitivityComboRole::Main},
};
// kDecadeRange and a starting m_sensList of 1 are what set this dialog's setup apart from
// CStepKiB, which has kLadderRange and 0. Treat the range and the starting number as a pair when
// changing either.
const SensitivitySelector<StepKiC> kStepKiCSensitivity{&StepKiC::m_sensList, kDecadeRange, kStepKiCCombos};
const TechniqueDescriptor<StepKiC> kStepKiC{.dialogTemplate = StepKiCTemplate(),
    .fields = kStepKiCFields,
    .sensitivity = &kStepKiCSensitivity};

// ---- CStepKoA ----
using StepKoA = StepKoAMembers;
using StepKoAField = plat::DialogField<StepKoA>;
// The second electrode reuses the ids that the multi-electrode dialogs give to index 0: On box
// 521, potential 522 and sensitivity combo 510. They are bound to single members here, so no
// electrode block is involved. For steps 2 to 5 the potential of step k is at 1080 + 4(k - 2) and
// its time one higher, for example 1088 and 1089 at step 4. Steps 0 and 1 are irregular, at 1076
// with 1072 and 1077 with 1075.
const StepKoAField kStepKoAFields[] = {
    StepKoAField::Integer<&StepKoA::m_cycles>(128, 1, 10000),
    StepKoAField::Real<&StepKoA::m_initE>(134, -10, 10),
    StepKoAField::Real<&StepKoA::m_stepE, 0>(1076, -10, 10),
    StepKoAField::Real<&StepKoA::m_stepE, 1>(1077, -10, 10),
    StepKoAField::Real<&StepKoA::m_stepE, 2>(1080, -10, 10),
    StepKoAField::Real<&StepKoA::m_stepE, 3>(1084, -10, 10),
    StepKoAField::Real<&StepKoA::m_stepE, 4>(1088, -10, 10),
    StepKoAField::Real<&StepKoA::m_stepE, 5>(1092, -10, 10),
    StepKoAField::Real<&StepKoA::m_quietTime>(139, 0, 100000),
    StepKoAField::Real<&StepKoA::m_stepTime, 0>(1072, 0.001, 10000),
    StepKoAField::Real<&StepKoA::m_stepTime, 1>(1075, 0, 10000),
    StepKoAField::Real<&StepKoA::m_stepTime, 2>(1081, 0, 10000),
    StepKoAField::Real<&StepKoA::m_stepTime, 3>(1085, 0, 10000),
    StepKoAField::Real<&StepKoA::m_stepTime, 4>(1089, 0, 10000),
    StepKoAField::Real<&StepKoA::m_stepTime, 5>(1093, 0, 10000),
    StepKoAField::Real<&StepKoA::m_sampleInterval>(1095, 0.0001, 1),
    StepKoAField::Selection<&StepKoA::m_sensIndex>(321),
    StepKoAField::Check<&StepKoA::m_e2On>(521),
    StepKoAField::Real<&StepKoA::m_e2>(522, -10, 10),
    StepKoAField::Selection<&StepKoA::m_sens2Index>(510),
};
// The two combos have different fillers, so a position in one list need not mean the same entry in
// the other, or exist there at all. Do not copy m_sensIndex into m_sens2Index without converting
// it.
const ListFill<StepKoA> kStepKoALists[] = {
    {321, SensLadder1to12, &StepKoA::m_sensIndex},
    {510, SensLadder1to10, &StepKoA::m_sens2Index},
};
const TechniqueDescriptor<StepKoA> kStepKoA{.dialogTemplate = StepKoATemplate(),
    .fields = kStepKoAFields,
    .lists = kStepKoALists};

// ---- CStepZaB ----
using StepZaB = StepZaBMembers;
using StepZaBField = plat::DialogField<StepZaB>;
// Shares its ids and limits with CStepKiB and CStepKiC; the difference lies in where combo 321
// gets its entries, a fixed filler here and a selector there. The rows reach index 11, the last
// element of the twelve-entry step arrays, so a further step needs longer arrays in StepZaBMembers
// first.
const StepZaBField kStepZaBFields[] = {
    StepZaBField::Integer<&StepZaB::m_cycles>(128, 1, 10000),
    StepZaBField::Real<&StepZaB::m_initE>(134, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 0>(1076, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 1>(1077, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 2>(1080, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 3>(1084, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 4>(1088, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 5>(1092, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 6>(1094, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 7>(1097, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 8>(1099, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 9>(1101, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 10>(1103, -10, 10),
    StepZaBField::Real<&StepZaB::m_stepE, 11>(1105, -10, 10),
    StepZaBField::Real<&StepZaB::m_quietTime>(139, 0, 100000),
    StepZaBField::Real<&StepZaB::m_stepTime, 0>(1072, 0.001, 10000),
    StepZaBField::Real<&StepZaB::m_stepTime, 1>(1075, 0, 10000),
    StepZaBField::Real<&StepZaB::m_stepTime, 2>(1081, 0, 10000),
    StepZaBField::Real<&StepZaB::m_stepTime, 3>(1085, 0, 10000),
    StepZaBField::Real<&StepZaB::m_stepTime, 4>(1089, 0, 10000),
    StepZaBField::Real<&StepZaB::m_stepTime, 5>(1093, 0, 10000),
    StepZaBField::Real<&StepZaB::m_stepTime, 6>(1096, 0, 10000),
    StepZaBField::Real<&StepZaB::m_stepTime, 7>(1098, 0, 10000),
    StepZaBField::Real<&StepZaB::m_stepTime, 8>(1100, 0, 10000),
    StepZaBField::Real<&StepZaB::m_stepTime, 9>(1102, 0, 10000),
    StepZaBField::Real<&StepZaB::m_stepTime, 10>(1104, 0, 10000),
    StepZaBField::Real<&StepZaB::m_stepTime, 11>(1106, 0, 10000),
    StepZaBField::Real<&StepZaB::m_sampleInterval>(1095, 0.0001, 1),
    StepZaBField::Selection<&StepZaB::m_sensIndex>(321),
};
// This filler is not the SensDecade3to9 of CStepZe, so an index taken from that dialog's settings
// should not be assumed to name the same entry.
const ListFill<StepZaB> kStepZaBLists[] = {
    {321, SensDecade3to12, &StepZaB::m_sensIndex},
};
const TechniqueDescriptor<StepZaB> kStepZaB{.dialogTemplate = StepZaBTemplate(),
    .fields = kStepZaBFields,
    .lists = kStepZaBLists};

// ---- CMps ----
using Mps = MpsMembers;
using MpsField = plat::DialogField<Mps>;
// Has the six-step ids of CStepKoA without the controls for a second electrode. Each numeric row
// gives the control id, then the lower limit, then the upper one, and Integer and Real agree on
// that order: 128, 1, 10000 means that box 128 takes 1 to 10000 cycles. A swapped pair would
// compile and leave a range that no value can meet.
const MpsField kMpsFields[] = {
    MpsField::Integer<&Mps::m_cycles>(128, 1, 10000),
    MpsField::Real<&Mps::m_initE>(134, -10, 10),
    MpsField::Real<&Mps::m_stepE, 0>(1076, -10, 10),
    MpsField::Real<&Mps::m_stepE, 1>(1077, -10, 10),
    MpsField::Real<&Mps::m_stepE, 2>(1080, -10, 10),
    MpsField::Real<&Mps::m_stepE, 3>(1084, -10, 10),
    MpsField::Real<&Mps::m_stepE, 4>(1088, -10, 10),
    MpsField::Real<&Mps::m_stepE, 5>(1092, -10, 10),
    MpsField::Real<&Mps::m_quietTime>(139, 0, 100000),
    MpsField::Real<&Mps::m_stepTime, 0>(1072, 0.001, 10000),
    MpsField::Real<&Mps::m_stepTime, 1>(1075, 0, 10000),
    MpsField::Real<&Mps::m_stepTime, 2>(1081, 0, 10000),
    MpsField::Real<&Mps::m_stepTime, 3>(1085, 0, 10000),
    MpsField::Real<&Mps::m_stepTime, 4>(1089, 0, 10000),
    MpsField::Real<&Mps::m_stepTime, 5>(1093, 0, 10000),
    MpsField::Real<&Mps::m_sampleInterval>(1095, 0.0001, 1),
    MpsField::Selection<&Mps::m_sensIndex>(321),
};
// The selector takes a table of combos, so a dialog with several sensitivity combos could list
// them all; this one has a single row, in the Main role.
const SensitivityCombo<Mps> kMpsCombos[] = {
    {321, &Mps::m_sensIndex, SensitivityComboRole::Main},
};
// m_sensList starts at 0 as in CStepKiB, but the range argument is kSteps, so read the list number
// together with the range and do not compare it between dialogs.
const SensitivitySelector<Mps> kMpsSensitivity{&Mps::m_sensList, kSteps, kMpsCombos};
const TechniqueDescriptor<Mps> kMps{.dialogTemplate = MpsTemplate(),
    .fields = kMpsFields,
    .sensitivity = &kMpsSensitivity};

// ---- CMpsZi ----
using MpsZi = MpsZiMembers;
using MpsZiField = plat::DialogField<MpsZi>;
// Ids and limits are those of CMps, bound to a struct of its own that has no m_sensList. Zero is
// in range for step times 1 to 5 but not for step time 0, whose lower limit is 0.001.
const MpsZiField kMpsZiFields[] = {
    MpsZiField::Integer<&MpsZi::m_cycles>(128, 1, 10000),
    MpsZiField::Real<&MpsZi::m_initE>(134, -10, 10),
    MpsZiField::Real<&MpsZi::m_stepE, 0>(1076, -10, 10),
    MpsZiField::Real<&MpsZi::m_stepE, 1>(1077, -10, 10),
    MpsZiField::Real<&MpsZi::m_stepE, 2>(1080, -10, 10),
    MpsZiField::Real<&MpsZi::m_stepE, 3>(1084, -10, 10),
    MpsZiField::Real<&MpsZi::m_stepE, 4>(1088, -10, 10),
    MpsZiField::Real<&MpsZi::m_stepE, 5>(1092, -10, 10),
    MpsZiField::Real<&MpsZi::m_quietTime>(139, 0, 100000),
    MpsZiField::Real<&MpsZi::m_stepTime, 0>(1072, 0.001, 10000),
    MpsZiField::Real<&MpsZi::m_stepTime, 1>(1075, 0, 10000),
    MpsZiField::Real<&MpsZi::m_stepTime, 2>(1081, 0, 10000),
    MpsZiField::Real<&MpsZi::m_stepTime, 3>(1085, 0, 10000),
    MpsZiField::Real<&MpsZi::m_stepTime, 4>(1089, 0, 10000),
    MpsZiField::Real<&MpsZi::m_stepTime, 5>(1093, 0, 10000),
    MpsZiField::Real<&MpsZi::m_sampleInterval>(1095, 0.0001, 1),
    MpsZiField::Selection<&MpsZi::m_sensIndex>(321),
};
// A fixed filler stands where CMps has a selector. Moving this dialog to a selector would also
// need an m_sensList member in MpsZiMembers for it to point at.
const ListFill<MpsZi> kMpsZiLists[] = {
    {321, SensDecade2e1to10, &MpsZi::m_sensIndex},
};
const TechniqueDescriptor<MpsZi> kMpsZi{.dialogTemplate = MpsZiTemplate(),
    .fields = kMpsZiFields,
    .lists = kMpsZiLists};

// ---- CSstep ----
using Sstep = SstepMembers;
using SstepField = plat::DialogField<Sstep>;
const SstepField kSstepFields[] = {
    SstepField::Integer<&Sstep::m_cycles>(128, 10, 128000),
    SstepField::Real<&Sstep::m_initE>(134, -10, 10),
    SstepField::Real<&Sstep::m_stepE, 0>(1076, -10, 10),
    SstepField::Real<&Sstep::m_stepE, 1>(1077, -10, 10),
    SstepField::Real<&Sstep::m_stepE, 2>(1080, -10, 10),
    SstepField::Real<&Sstep::m_stepE, 3>(1084, -10, 10),
    SstepField::Real<&Sstep::m_stepE, 4>(1088, -10, 10),
    SstepField::Real<&Sstep::m_stepE, 5>(1092, -10, 10),
    SstepField::Real<&Sstep::m_quietTime>(139, 0, 100000),
    SstepField::Real<&Sstep::m_stepTime, 0>(1072, 0, 850),
    SstepField::Real<&Sstep::m_stepTime, 1>(1075, 0, 850),
    SstepField::Real<&Sstep::m_stepTime, 2>(1081, 0, 850),
    SstepField::Real<&Sstep::m_stepTime, 3>(1085, 0, 850),
    SstepField::Real<&Sstep::m_stepTime, 4>(1089, 0, 850),
    SstepField::Real<&Sstep::m_stepTime, 5>(1093, 0, 850),
    SstepField::Selection<&Sstep::m_sensIndex>(321),
    SstepField::Real<&Sstep::m_sampleWidth, 0>(1211, 0, 849.99),
    SstepField::Real<&Sstep::m_sampleWidth, 1>(1212, 0, 849.99),
    SstepField::Real<&Sstep::m_sampleWidth, 2>(1213, 0, 849.99),
};
// CStepKoA uses the same filler for its main combo, so a change to SensLadder1to12 reaches both
// dialogs.
const ListFill<Sstep> kSstepLists[] = {
    {321, SensLadder1to12, &Sstep::m_sensIndex},
};
const TechniqueDescriptor<Sstep> kSstep{.dialogTemplate = SstepTemplate(),
    .fields = kSstepFields,
    .lists = kSstepLists};

}  // namespace

// The descriptor is a namespace-scope constant that lives until the program ends, so a dialog may
// refer to it for its whole life. Its type argument has to match the struct the base is
// instantiated on, here StepZeMembers.
CStepZe::CStepZe() : TechniqueDialog(kStepZe) {}
CStepZeA::CStepZeA() : TechniqueDialog(kStepZeA) {}
CStepZu::CStepZu() : TechniqueDialog(kStepZu) {}
CStepWa::CStepWa() : TechniqueDialog(kStepWa) {}
// StepKiBMembers and StepKiCMembers have the same members but are distinct types, and so are their
// descriptors; that keeps kStepKiB and kStepKiC from being mistaken for each other here.
CStepKiB::CStepKiB() : TechniqueDialog(kStepKiB) {}
CStepKiC::CStepKiC() : TechniqueDialog(kStepKiC) {}
CStepKoA::CStepKoA() : TechniqueDialog(kStepKoA) {}
CStepZaB::CStepZaB() : TechniqueDialog(kStepZaB) {}
CMps::CMps() : TechniqueDialog(kMps) {}
CMpsZi::CMpsZi() : TechniqueDialog(kMpsZi) {}
// The body sets nothing, so the starting values are the default member initializers in
// SstepMembers unless the base changes them.
CSstep::CSstep() : TechniqueDialog(kSstep) {}
