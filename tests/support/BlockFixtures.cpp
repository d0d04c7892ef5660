/*
 * Builds small dialogs that put the shared technique blocks, namely electrode rows, the second
 * electrode and the channel group, on screen without a real technique around them. Each dialog is
 * a chain of constants: a control template, a table binding members to control ids, the rows or
 * group of the block, a shared wrapper, an array of block pointers and a descriptor that ties them
 * together. The fixture constructors at the end hand the descriptor to TechniqueDialog, and
 * BlockFixtureClasses lists the fixtures for lookup. Links refer to earlier constants, so
 * definitions must stay in this order, and a fixture must not be constructed during the static
 * initialisation of another source file.
 */
#include "tests/support/BlockFixtures.h"

#include <vector>

#include "res/ElectrodeBlockControls.h"
#include "techdlg/DialogBlocks.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// Puts the controls of a block between two fixed ones in front, Init E and the sensitivity combo,
// and the OK, Cancel and Help buttons behind. The block's own order is kept.
std::vector<ControlTemplate> Framed(std::vector<ControlTemplate> block)
{
    std::vector<ControlTemplate> controls{
        {ControlKind::Edit, kFixtureInitEId, "Init E (V)", plat::kGroupStart},
        {ControlKind::ComboDropList, kFixtureSensitivityId, "Sensitivity (A/V)"},
    };
    controls.insert(controls.end(), block.begin(), block.end());
    controls.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    controls.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    controls.emplace_back(ControlKind::PushButton, plat::kIdHelp, "&Help");
    return controls;
}

// ---- Scalar electrode members ----
using S = ScalarElectrodeMembers;
using SField = plat::DialogField<S>;
// This dialog passes its own id for the potential box of the group row; the array dialogs below
// leave that option at its default.
const plat::DialogTemplate kScalarTemplate{
    9101, "Scalar Electrode Block", Framed(ElectrodeBlockControls({.allPotentialId = kFixtureAllPotentialId}))};
// Binds each member to its control. The ids don't follow the electrode order: the potentials of
// electrodes 2 to 8 are 522, 535, 532, 523, 536, 533 and 529, and 529 interrupts the On boxes,
// which end with 528 and 530. Look an id up here instead of counting on from its neighbour. The
// potentials are limited to -2 to 2.
const SField kScalarFields[] = {
    SField::Check<&S::m_e2On>(521), SField::Check<&S::m_e3On>(524), SField::Check<&S::m_e4On>(525),
    SField::Check<&S::m_e5On>(526), SField::Check<&S::m_e6On>(527), SField::Check<&S::m_e7On>(528),
    SField::Check<&S::m_e8On>(530),
    SField::Check<&S::m_e2Scan>(1199), SField::Check<&S::m_e3Scan>(1200), SField::Check<&S::m_e4Scan>(1201),
    SField::Check<&S::m_e5Scan>(1202), SField::Check<&S::m_e6Scan>(1203), SField::Check<&S::m_e7Scan>(1204),
    SField::Check<&S::m_e8Scan>(1205),
    SField::Selection<&S::m_sensIndex>(kFixtureSensitivityId),
    SField::Selection<&S::m_sens2Index>(510), SField::Selection<&S::m_sens3Index>(511),
    SField::Selection<&S::m_sens4Index>(512), SField::Selection<&S::m_sens5Index>(513),
    SField::Selection<&S::m_sens7Index>(515), SField::Selection<&S::m_sens6Index>(514),
    SField::Selection<&S::m_sens8Index>(516),
    SField::Real<&S::m_e2Potential>(522, -2, 2), SField::Real<&S::m_e3Potential>(535, -2, 2),
    SField::Real<&S::m_e4Potential>(532, -2, 2), SField::Real<&S::m_e5Potential>(523, -2, 2),
    SField::Real<&S::m_e6Potential>(536, -2, 2), SField::Real<&S::m_e7Potential>(533, -2, 2),
    SField::Real<&S::m_e8Potential>(529, -2, 2),
    SField::Real<&S::m_initE>(kFixtureInitEId, -2, 2),
    SField::Radio<&S::m_electrodeSequence>(kIdcScanModeFirst),
    SField::Check<&S::m_e1On>(kIdcE1On),
    SField::Check<&S::m_allOn>(531),
    SField::Check<&S::m_allScan>(kIdcAllScan),
    SField::Selection<&S::m_allSensIndex>(kIdcAllSensitivity),
    SField::Real<&S::m_allPotential>(kFixtureAllPotentialId, -2, 2),
};
// Names just the fixture's own sensitivity combo; the combos 510 to 516 belong to the electrode
// rows.
const ListFill<S> kScalarLists[] = {{kFixtureSensitivityId, g_sensDecadeFrom1e3To1e9, &S::m_sensIndex}};
// A row holds three control ids, for potential, sensitivity and scan, then four accessors for the
// potential, sensitivity, On and scan members. The On box has an accessor but no id here. The
// members are separate scalars that can't be indexed, so every row is spelled out. The ids must
// agree with the field table: electrode 5 uses 523, 513 and 1202 in both places.
const ElectrodeRow<S> kScalarRows[] = {
    {522, 510, 1199, &At<S, &S::m_e2Potential>, &At<S, &S::m_sens2Index>, &At<S, &S::m_e2On>, &At<S, &S::m_e2Scan>},
    {535, 511, 1200, &At<S, &S::m_e3Potential>, &At<S, &S::m_sens3Index>, &At<S, &S::m_e3On>, &At<S, &S::m_e3Scan>},
    {532, 512, 1201, &At<S, &S::m_e4Potential>, &At<S, &S::m_sens4Index>, &At<S, &S::m_e4On>, &At<S, &S::m_e4Scan>},
    {523, 513, 1202, &At<S, &S::m_e5Potential>, &At<S, &S::m_sens5Index>, &At<S, &S::m_e5On>, &At<S, &S::m_e5Scan>},
    {536, 514, 1203, &At<S, &S::m_e6Potential>, &At<S, &S::m_sens6Index>, &At<S, &S::m_e6On>, &At<S, &S::m_e6Scan>},
    {533, 515, 1204, &At<S, &S::m_e7Potential>, &At<S, &S::m_sens7Index>, &At<S, &S::m_e7On>, &At<S, &S::m_e7Scan>},
    {529, 516, 1205, &At<S, &S::m_e8Potential>, &At<S, &S::m_sens8Index>, &At<S, &S::m_e8On>, &At<S, &S::m_e8Scan>},
};
// Works like an electrode row for the settings that are copied to the other electrodes. SaveFirst
// is used here and in the independent cell dialog, LoadOnly in the plain array dialog, so both
// handler forms have a fixture.
const ElectrodeGroupRow<S> kScalarGroupRow{kFixtureAllPotentialId,     531,
                                           kIdcAllScan,                kIdcAllSensitivity,
                                           kIdcCopyPotentialToAll,     &At<S, &S::m_allPotential>,
                                           &At<S, &S::m_allOn>,        &At<S, &S::m_allScan>,
                                           &At<S, &S::m_allSensIndex>, GroupHandlerForm::SaveFirst};
// Takes the group row by pointer, so that row must outlive the block; as a namespace constant it
// does.
const ElectrodeBlock<S> kScalarBlock{kScalarRows, &kScalarGroupRow};
// Wraps the block as a TechniqueBlock, the type through which a descriptor refers to blocks of
// different kinds.
const SharedBlock<S, ElectrodeBlock> kScalarBlocksShared{kScalarBlock};
// Holds plain pointers and owns nothing; the wrapper above has static lifetime.
const TechniqueBlock<S>* const kScalarBlocks[] = {&kScalarBlocksShared};
// Designated initialisers leave every part not named here at its default.
const TechniqueDescriptor<S> kScalar{.dialogTemplate = kScalarTemplate,
    .fields = kScalarFields,
    .lists = kScalarLists,
    .blocks = kScalarBlocks};

// ---- Array electrode members ----
using A = ArrayElectrodeMembers;
using AField = plat::DialogField<A>;
// The array templates don't pass an id for the group potential, so this has to be the one that
// ElectrodeBlockControls uses by default.
constexpr int kArrayAllPotentialId = 541;

// Builds the row of one electrode. K counts from 0 for electrode 2 and picks the ids and most
// members; Position picks the element of the sensitivity array, which is ordered differently. Both
// are template parameters because the row stores function addresses, and each element needs an
// accessor of its own.
template <class M, int K, int Position>
constexpr ElectrodeRow<M> ArrayRow()
{
    // For ArrayRow<M, 4, 5>, electrode 6, this gives the ids at index 4 and the potential, On and
    // scan elements 4, but sensitivity element 5.
    return {kElectrodePotentialIds[K], kElectrodeSensitivityIds[K], kElectrodeScanIds[K],
            &At<M, &M::m_electrodeE, K>, &At<M, &M::m_electrodeSensIndex, Position>,
            &At<M, &M::m_electrodeOn, K>, &At<M, &M::m_electrodeScan, K>};
}
// Electrode 6 (combo 514) is position 5 of the sensitivity array, electrode 7 (515) position 4.
template <class M>
constexpr ElectrodeRow<M> kArrayRows[] = {ArrayRow<M, 0, 0>(), ArrayRow<M, 1, 1>(), ArrayRow<M, 2, 2>(),
                                          ArrayRow<M, 3, 3>(), ArrayRow<M, 4, 5>(), ArrayRow<M, 5, 4>(),
                                          ArrayRow<M, 6, 6>()};


// The same controls as in the scalar table, bound to array elements. Note the sensitivity entries:
// element 4 belongs to combo 515 and element 5 to 514, matching the swapped positions in
// kArrayRows. Putting them in numeric order here alone would make the field table and the rows
// disagree about electrodes 6 and 7.
const AField kArrayZeFields[] = {
    AField::Check<&A::m_electrodeOn, 0>(521), AField::Check<&A::m_electrodeOn, 1>(524),
    AField::Check<&A::m_electrodeOn, 2>(525), AField::Check<&A::m_electrodeOn, 3>(526),
    AField::Check<&A::m_electrodeOn, 4>(527), AField::Check<&A::m_electrodeOn, 5>(528),
    AField::Check<&A::m_electrodeOn, 6>(530),
    AField::Check<&A::m_electrodeScan, 0>(1199), AField::Check<&A::m_electrodeScan, 1>(1200),
    AField::Check<&A::m_electrodeScan, 2>(1201), AField::Check<&A::m_electrodeScan, 3>(1202),
    AField::Check<&A::m_electrodeScan, 4>(1203), AField::Check<&A::m_electrodeScan, 5>(1204),
    AField::Check<&A::m_electrodeScan, 6>(1205),
    AField::Selection<&A::m_sensIndex>(kFixtureSensitivityId),
    AField::Selection<&A::m_electrodeSensIndex, 0>(510), AField::Selection<&A::m_electrodeSensIndex, 1>(511),
    AField::Selection<&A::m_electrodeSensIndex, 2>(512), AField::Selection<&A::m_electrodeSensIndex, 3>(513),
    AField::Selection<&A::m_electrodeSensIndex, 4>(515), AField::Selection<&A::m_electrodeSensIndex, 5>(514),
    AField::Selection<&A::m_electrodeSensIndex, 6>(516),
    AField::Real<&A::m_electrodeE, 0>(522, -2, 2), AField::Real<&A::m_electrodeE, 1>(535, -2, 2),
    AField::Real<&A::m_electrodeE, 2>(532, -2, 2), AField::Real<&A::m_electrodeE, 3>(523, -2, 2),
    AField::Real<&A::m_electrodeE, 4>(536, -2, 2), AField::Real<&A::m_electrodeE, 5>(533, -2, 2),
    AField::Real<&A::m_electrodeE, 6>(529, -2, 2),
    AField::Real<&A::m_initE>(kFixtureInitEId, -2, 2),
    AField::Radio<&A::m_scanMode>(kIdcScanModeFirst),
    AField::Check<&A::m_e1On>(kIdcE1On),
    AField::Check<&A::m_allOn>(531),
    AField::Check<&A::m_allScan>(kIdcAllScan),
    AField::Selection<&A::m_allSensIndex>(kIdcAllSensitivity),
    AField::Real<&A::m_allE>(kArrayAllPotentialId, -2, 2),
};
const ListFill<A> kArrayLists[] = {{kFixtureSensitivityId, g_sensDecadeFrom1e3To1e9, &A::m_sensIndex}};

// The empty options take every default: the standard potential id in the group row and no request
// for an independent cell box.
const plat::DialogTemplate kArrayZeTemplate{9102, "Array Electrode Block", Framed(ElectrodeBlockControls({}))};
// The accessors name m_allE, the array struct's counterpart of m_allPotential in the scalar
// struct.
const ElectrodeGroupRow<A> kArrayZeGroupRow{kArrayAllPotentialId,       531,
                                            kIdcAllScan,                kIdcAllSensitivity,
                                            kIdcCopyPotentialToAll,     &At<A, &A::m_allE>,
                                            &At<A, &A::m_allOn>,        &At<A, &A::m_allScan>,
                                            &At<A, &A::m_allSensIndex>, GroupHandlerForm::LoadOnly};
// The rows come from a variable template, so both array dialogs share one definition. Because it
// is constexpr, it is ready before the constants in this file that are initialised at run time.
const ElectrodeBlock<A> kArrayZeBlock{kArrayRows<A>, &kArrayZeGroupRow};
const SharedBlock<A, ElectrodeBlock> kArrayZeBlocksShared{kArrayZeBlock};
const TechniqueBlock<A>* const kArrayZeBlocks[] = {&kArrayZeBlocksShared};
const TechniqueDescriptor<A> kArrayZe{.dialogTemplate = kArrayZeTemplate,
    .fields = kArrayZeFields,
    .lists = kArrayLists,
    .blocks = kArrayZeBlocks};

using Z = ArrayElectrodeCellMembers;
using ZField = plat::DialogField<Z>;
// Repeats the list for another members struct, since a ListFill is typed on the struct that holds
// the index.
const ListFill<Z> kArrayZeALists[] = {{kFixtureSensitivityId, g_sensDecadeFrom1e3To1e9, &Z::m_sensIndex}};
// Asks for the independent cell check box, which needs the matching entry in the field table
// below.
const plat::DialogTemplate kArrayZeATemplate{9103, "Array Electrode Block, Independent Cell",
                                             Framed(ElectrodeBlockControls({.independentCell = true}))};
// Repeats kArrayZeFields for Z and adds the independent cell box. A field is typed on its members
// struct, so the tables can't be shared; a changed id or element has to be changed in both.
const ZField kArrayZeAFields[] = {
    ZField::Check<&Z::m_electrodeOn, 0>(521), ZField::Check<&Z::m_electrodeOn, 1>(524),
    ZField::Check<&Z::m_electrodeOn, 2>(525), ZField::Check<&Z::m_electrodeOn, 3>(526),
    ZField::Check<&Z::m_electrodeOn, 4>(527), ZField::Check<&Z::m_electrodeOn, 5>(528),
    ZField::Check<&Z::m_electrodeOn, 6>(530),
    ZField::Check<&Z::m_electrodeScan, 0>(1199), ZField::Check<&Z::m_electrodeScan, 1>(1200),
    ZField::Check<&Z::m_electrodeScan, 2>(1201), ZField::Check<&Z::m_electrodeScan, 3>(1202),
    ZField::Check<&Z::m_electrodeScan, 4>(1203), ZField::Check<&Z::m_electrodeScan, 5>(1204),
    ZField::Check<&Z::m_electrodeScan, 6>(1205),
    ZField::Selection<&Z::m_sensIndex>(kFixtureSensitivityId),
    ZField::Selection<&Z::m_electrodeSensIndex, 0>(510), ZField::Selection<&Z::m_electrodeSensIndex, 1>(511),
    ZField::Selection<&Z::m_electrodeSensIndex, 2>(512), ZField::Selection<&Z::m_electrodeSensIndex, 3>(513),
    ZField::Selection<&Z::m_electrodeSensIndex, 4>(515), ZField::Selection<&Z::m_electrodeSensIndex, 5>(514),
    ZField::Selection<&Z::m_electrodeSensIndex, 6>(516),
    ZField::Real<&Z::m_electrodeE, 0>(522, -2, 2), ZField::Real<&Z::m_electrodeE, 1>(535, -2, 2),
    ZField::Real<&Z::m_electrodeE, 2>(532, -2, 2), ZField::Real<&Z::m_electrodeE, 3>(523, -2, 2),
    ZField::Real<&Z::m_electrodeE, 4>(536, -2, 2), ZField::Real<&Z::m_electrodeE, 5>(533, -2, 2),
    ZField::Real<&Z::m_electrodeE, 6>(529, -2, 2),
    ZField::Real<&Z::m_initE>(kFixtureInitEId, -2, 2),
    ZField::Radio<&Z::m_scanMode>(kIdcScanModeFirst),
    ZField::Check<&Z::m_e1On>(kIdcE1On),
    ZField::Check<&Z::m_independentCell>(kIdcIndependentCell),
    ZField::Check<&Z::m_allOn>(531),
    ZField::Check<&Z::m_allScan>(kIdcAllScan),
    ZField::Selection<&Z::m_allSensIndex>(kIdcAllSensitivity),
    ZField::Real<&Z::m_allE>(kArrayAllPotentialId, -2, 2),
};
// Same ids as the plain array dialog, but with the SaveFirst handler.
const ElectrodeGroupRow<Z> kArrayZeAGroupRow{kArrayAllPotentialId,       531,
                                             kIdcAllScan,                kIdcAllSensitivity,
                                             kIdcCopyPotentialToAll,     &At<Z, &Z::m_allE>,
                                             &At<Z, &Z::m_allOn>,        &At<Z, &Z::m_allScan>,
                                             &At<Z, &Z::m_allSensIndex>, GroupHandlerForm::SaveFirst};
// Instantiates the shared row template for Z, so the swapped sensitivity positions apply here too.
const ElectrodeBlock<Z> kArrayZeABlock{kArrayRows<Z>, &kArrayZeAGroupRow};
const SharedBlock<Z, ElectrodeBlock> kArrayZeABlocksShared{kArrayZeABlock};
const TechniqueBlock<Z>* const kArrayZeABlocks[] = {&kArrayZeABlocksShared};
const TechniqueDescriptor<Z> kArrayZeA{.dialogTemplate = kArrayZeATemplate,
    .fields = kArrayZeAFields,
    .lists = kArrayZeALists,
    .blocks = kArrayZeABlocks};

// ---- Four channels ----
using F = FourChannelMembers;
using FField = plat::DialogField<F>;
// Three full rows and no group row. The options must match the tables below: fields bound to
// controls that the template doesn't create would have nothing to work on.
const plat::DialogTemplate kFourChannelTemplate{
    9104, "Four Channel Block", Framed(ElectrodeBlockControls({.fullRows = 3, .groupRow = false, .independentCell = true}))};
// The seven On boxes are still bound, while scan, sensitivity and potential stop after the first
// three electrodes. The coupling and gain boxes cover four channels, with ids 1701 + n and 1697 +
// n: channel index 2 uses 1703 and 1699.
const FField kFourChannelFields[] = {
    FField::Check<&F::m_electrodeOn, 0>(521), FField::Check<&F::m_electrodeOn, 1>(524),
    FField::Check<&F::m_electrodeOn, 2>(525), FField::Check<&F::m_electrodeOn, 3>(526),
    FField::Check<&F::m_electrodeOn, 4>(527), FField::Check<&F::m_electrodeOn, 5>(528),
    FField::Check<&F::m_electrodeOn, 6>(530),
    FField::Check<&F::m_electrodeScan, 0>(1199), FField::Check<&F::m_electrodeScan, 1>(1200),
    FField::Check<&F::m_electrodeScan, 2>(1201),
    FField::Selection<&F::m_sensIndex>(kFixtureSensitivityId),
    FField::Selection<&F::m_electrodeSensIndex, 0>(510), FField::Selection<&F::m_electrodeSensIndex, 1>(511),
    FField::Selection<&F::m_electrodeSensIndex, 2>(512),
    FField::Real<&F::m_electrodeE, 0>(522, -2, 2), FField::Real<&F::m_electrodeE, 1>(535, -2, 2),
    FField::Real<&F::m_electrodeE, 2>(532, -2, 2),
    FField::Real<&F::m_initE>(kFixtureInitEId, -2, 2),
    FField::Radio<&F::m_scanMode>(kIdcScanModeFirst),
    FField::Check<&F::m_e1On>(kIdcE1On),
    FField::Check<&F::m_independentCell>(kIdcIndependentCell),
    FField::Check<&F::m_acCoupling, 0>(1701), FField::Check<&F::m_gain10, 0>(1697),
    FField::Check<&F::m_acCoupling, 1>(1702), FField::Check<&F::m_gain10, 1>(1698),
    FField::Check<&F::m_acCoupling, 2>(1703), FField::Check<&F::m_gain10, 2>(1699),
    FField::Check<&F::m_acCoupling, 3>(1704), FField::Check<&F::m_gain10, 3>(1700),
};
const ListFill<F> kFourChannelLists[] = {{kFixtureSensitivityId, g_sensDecadeFrom1e3To1e9, &F::m_sensIndex}};
// Written out instead of using kArrayRows, which has seven rows. The swapped sensitivity elements
// 4 and 5 lie beyond these three, so here one index serves all four accessors.
const ElectrodeRow<F> kFourChannelRows[] = {
    {522, 510, 1199, &At<F, &F::m_electrodeE, 0>, &At<F, &F::m_electrodeSensIndex, 0>, &At<F, &F::m_electrodeOn, 0>,
     &At<F, &F::m_electrodeScan, 0>},
    {535, 511, 1200, &At<F, &F::m_electrodeE, 1>, &At<F, &F::m_electrodeSensIndex, 1>, &At<F, &F::m_electrodeOn, 1>,
     &At<F, &F::m_electrodeScan, 1>},
    {532, 512, 1201, &At<F, &F::m_electrodeE, 2>, &At<F, &F::m_electrodeSensIndex, 2>, &At<F, &F::m_electrodeOn, 2>,
     &At<F, &F::m_electrodeScan, 2>},
};
// Without a second argument the block has no group row, in step with groupRow = false in the
// template.
const ElectrodeBlock<F> kFourChannelBlock{kFourChannelRows};
const SharedBlock<F, ElectrodeBlock> kFourChannelBlocksShared{kFourChannelBlock};
const TechniqueBlock<F>* const kFourChannelBlocks[] = {&kFourChannelBlocksShared};
const TechniqueDescriptor<F> kFourChannel{.dialogTemplate = kFourChannelTemplate,
    .fields = kFourChannelFields,
    .lists = kFourChannelLists,
    .blocks = kFourChannelBlocks};

// ---- Second electrode ----
using E = SecondElectrodeMembers;
using EField = plat::DialogField<E>;
// Id of the group box, which the four controls inside it name as their parent.
constexpr int kElectrode2Box = 2401;
// The scan box has an id of its own here, not the 1199 that the electrode rows use for their first
// scan box.
constexpr int kE2ScanId = 538;
// Builds the same controls for both second electrode dialogs, so that they differ in nothing but
// the template id.
plat::DialogTemplate SecondElectrodeTemplate(int id)
{
    return {id, "Second Electrode",
            Framed({
                {ControlKind::GroupBox, kElectrode2Box, "Electrode 2", plat::kGroupStart},
                {ControlKind::Edit, 522, "Potential (V)", plat::kGroupStart, kElectrode2Box},
                {ControlKind::ComboDropList, 510, "Sensitivity (A/V)", plat::kStyleNone, kElectrode2Box},
                {ControlKind::CheckBox, 521, "On", plat::kStyleNone, kElectrode2Box},
                {ControlKind::CheckBox, kE2ScanId, "Scan", plat::kStyleNone, kElectrode2Box},
            })};
}
const plat::DialogTemplate kSecondElectrodeTemplate = SecondElectrodeTemplate(9105);
// The id is 9108 because 9106 and 9107 are taken by the channel dialogs further down.
const plat::DialogTemplate kSecondElectrodeUnruledTemplate = SecondElectrodeTemplate(9108);
// The sensitivity combo that Framed adds is on screen but bound to no member here; the fixture is
// about the controls of electrode 2.
const EField kSecondElectrodeFields[] = {
    EField::Real<&E::m_initE>(kFixtureInitEId, -2, 2), EField::Real<&E::m_e2>(522, -2, 2),
    EField::Selection<&E::m_sens2Index>(510), EField::Check<&E::m_e2On>(521), EField::Check<&E::m_e2Scan>(kE2ScanId),
};
// Here the list fills combo 510, the one for electrode 2, unlike the electrode dialogs, whose list
// names the fixture's own combo.
const ListFill<E> kSecondElectrodeLists[] = {{510, g_sensDecadeFrom1e3To1e9, &E::m_sens2Index}};
// Gets the potential and scan ids and an accessor for the scan flag; the sensitivity combo and the
// On box are handled by the field table alone.
const SecondElectrodeGroup<E> kScanning{SecondElectrodeForm::Scanning, 522, kE2ScanId, &At<E, &E::m_e2Scan>};
// Identical to kScanning except for the trailing false, so a difference in behaviour between the
// two dialogs comes from that one argument.
const SecondElectrodeGroup<E> kScanningUnruled{SecondElectrodeForm::Scanning, 522, kE2ScanId, &At<E, &E::m_e2Scan>,
                                               false};
const SharedBlock<E, SecondElectrodeGroup> kScanningBlocksShared{kScanning};
const TechniqueBlock<E>* const kScanningBlocks[] = {&kScanningBlocksShared};
const SharedBlock<E, SecondElectrodeGroup> kScanningUnruledBlocksShared{kScanningUnruled};
const TechniqueBlock<E>* const kScanningUnruledBlocks[] = {&kScanningUnruledBlocksShared};
const TechniqueDescriptor<E> kSecondElectrode{.dialogTemplate = kSecondElectrodeTemplate,
    .fields = kSecondElectrodeFields,
    .lists = kSecondElectrodeLists,
    .blocks = kScanningBlocks};
// Shares the fields and lists with kSecondElectrode; just the template and the block differ.
const TechniqueDescriptor<E> kSecondElectrodeUnruled{.dialogTemplate = kSecondElectrodeUnruledTemplate,
    .fields = kSecondElectrodeFields,
    .lists = kSecondElectrodeLists,
    .blocks = kScanningUnruledBlocks};

// ---- Channel group ----
std::vector<ControlTemplate> ChannelFixtureControls()
{
    // Doesn't go through Framed, because that would add a sensitivity combo, which these dialogs
    // don't have. The closing buttons are therefore repeated below and should be kept in step with
    // it.
    std::vector<ControlTemplate> controls{{ControlKind::Edit, kFixtureInitEId, "Init E (V)", plat::kGroupStart}};
    for (ControlTemplate& control : ChannelGroupControls()) {
        // The controls are moved, not copied, and keep their order after Init E.
        controls.push_back(std::move(control));
    }
    controls.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    controls.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    controls.emplace_back(ControlKind::PushButton, plat::kIdHelp, "&Help");
    return controls;
}

// One field table for two structs that name their channel members differently: the array and the
// flag for all channels come in as pointers to members, while M must have an m_initE. Channel
// index n is bound to 1744 + n, so index 7 is 1751. The block itself is given kIdcChannelBoxFirst,
// so the two have to mean the same run of boxes.
template <class M, auto Channels, auto All>
constexpr plat::DialogField<M> kChannelFields[] = {
    plat::DialogField<M>::template Real<&M::m_initE>(kFixtureInitEId, -2, 2),
    plat::DialogField<M>::template Check<Channels, 0>(1744), plat::DialogField<M>::template Check<Channels, 1>(1745),
    plat::DialogField<M>::template Check<Channels, 2>(1746), plat::DialogField<M>::template Check<Channels, 3>(1747),
    plat::DialogField<M>::template Check<Channels, 4>(1748), plat::DialogField<M>::template Check<Channels, 5>(1749),
    plat::DialogField<M>::template Check<Channels, 6>(1750), plat::DialogField<M>::template Check<Channels, 7>(1751),
    plat::DialogField<M>::template Check<All>(kIdcAllChannels),
};

using P = ApplyToChannelMembers;
const plat::DialogTemplate kApplyToChannelTemplate{9106, "Channels, Apply To", ChannelFixtureControls()};
// Takes pointers to members directly, not accessor functions as the electrode rows do. The order
// is first box, box for all, channel array, flag for all, current channel.
const ChannelGroup<P> kApplyToChannelGroup{kIdcChannelBoxFirst, kIdcAllChannels, &P::m_applyToChannel,
                                           &P::m_applyToAll, &P::m_currentChannelIndex};
const SharedBlock<P, ChannelGroup> kApplyToChannelBlocksShared{kApplyToChannelGroup};
const TechniqueBlock<P>* const kApplyToChannelBlocks[] = {&kApplyToChannelBlocksShared};
// Names no lists, since this dialog has no combo to fill.
const TechniqueDescriptor<P> kApplyToChannel{.dialogTemplate = kApplyToChannelTemplate,
    .fields = kChannelFields<P, &P::m_applyToChannel, &P::m_applyToAll>,
    .blocks = kApplyToChannelBlocks};

using C = ChannelOnMembers;
const plat::DialogTemplate kChannelOnTemplate{9107, "Channels, Channel On", ChannelFixtureControls()};
// Differs from the group above in its members and in the last argument, ChannelRuns::Ignored,
// which the other leaves at its default.
const ChannelGroup<C> kChannelOnGroup{kIdcChannelBoxFirst, kIdcAllChannels, &C::m_channelOn, &C::m_allChannels,
                                      &C::m_currentChannel, ChannelRuns::Ignored};
const SharedBlock<C, ChannelGroup> kChannelOnBlocksShared{kChannelOnGroup};
const TechniqueBlock<C>* const kChannelOnBlocks[] = {&kChannelOnBlocksShared};
// The member pointers given to kChannelFields must be the ones given to the group, or the boxes
// and the block would work on different data.
const TechniqueDescriptor<C> kChannelOn{.dialogTemplate = kChannelOnTemplate,
    .fields = kChannelFields<C, &C::m_channelOn, &C::m_allChannels>,
    .blocks = kChannelOnBlocks};

}  // namespace

// This constructor and those below just select a descriptor; the behaviour comes from
// TechniqueDialog and the tables above.
ScalarElectrodeFixture::ScalarElectrodeFixture() : TechniqueDialog(kScalar) {}
ArrayElectrodeZeFixture::ArrayElectrodeZeFixture() : TechniqueDialog(kArrayZe) {}
ArrayElectrodeZeAFixture::ArrayElectrodeZeAFixture() : TechniqueDialog(kArrayZeA) {}
FourChannelFixture::FourChannelFixture() : TechniqueDialog(kFourChannel) {}
SecondElectrodeFixture::SecondElectrodeFixture() : TechniqueDialog(kSecondElectrode) {}
SecondElectrodeUnruledFixture::SecondElectrodeUnruledFixture() : TechniqueDialog(kSecondElectrodeUnruled) {}
ApplyToChannelFixture::ApplyToChannelFixture() : TechniqueDialog(kApplyToChannel) {}
ChannelOnFixture::ChannelOnFixture() : TechniqueDialog(kChannelOn) {}

// The table is a function-local static: it is built on the first call and lives until the program
// ends, so the returned span stays valid. Each row ties a class to its name as text and to a
// technique family. A new fixture needs a row here as well as a constructor above, or it will be
// missing from this list.
std::span<const TechniqueClassEntry> BlockFixtureClasses()
{
    static const TechniqueClassEntry classes[] = {
        TechniqueClass<ScalarElectrodeFixture>("ScalarElectrodeFixture", TechniqueFamily::SweepAndAc),
        TechniqueClass<ArrayElectrodeZeFixture>("ArrayElectrodeZeFixture", TechniqueFamily::Pulse),
        TechniqueClass<ArrayElectrodeZeAFixture>("ArrayElectrodeZeAFixture", TechniqueFamily::Pulse),
        TechniqueClass<FourChannelFixture>("FourChannelFixture", TechniqueFamily::Pulse),
        TechniqueClass<SecondElectrodeFixture>("SecondElectrodeFixture", TechniqueFamily::Pulse),
        TechniqueClass<SecondElectrodeUnruledFixture>("SecondElectrodeUnruledFixture", TechniqueFamily::Pulse),
        TechniqueClass<ApplyToChannelFixture>("ApplyToChannelFixture", TechniqueFamily::SweepAndAc),
        TechniqueClass<ChannelOnFixture>("ChannelOnFixture", TechniqueFamily::StepTimeBaseAndProbe),
    };
    return classes;
}
