/*
 * Describes three Fourier-transform voltammetry dialogs by constant tables. A field table ties
 * control ids to struct members and gives the numeric ones a range, and a list table fills combo
 * boxes and selects the entry the member holds. A descriptor gathers these with the dialog
 * template, and the constructor hands it to the TechniqueDialog base. Two of the dialogs add an
 * electrode block. The tables are const and live as long as the program, so dialogs of one class
 * share them, while the values being edited sit in the members struct.
 */
#include "techdlg/FourierAcDialogs.h"

#include "res/OtherSeriesSweepTemplates.h"
#include "techdlg/ElectrodeRowsOfMembers.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CFtAcv ----
using FtAcv = FtAcvMembers;
using FtAcvField = plat::DialogField<FtAcv>;
// The two numbers after a control id are the lowest and highest value of that field. The struct's
// initial amplitude of 0 and segment count of 0 lie outside their ranges, so they are not usable
// settings until the opener sets them.
const FtAcvField kFtAcvFields[] = {
    FtAcvField::Selection<&FtAcv::m_pointsPerSineIndex>(1630),
    FtAcvField::Selection<&FtAcv::m_sensIndex>(321),
    FtAcvField::Selection<&FtAcv::m_totalPointsIndex>(1629),
    FtAcvField::Real<&FtAcv::m_amplitude>(154, 0.001, 0.5),
    FtAcvField::Integer<&FtAcv::m_sweepSegments>(128, 1, 2),
    FtAcvField::Real<&FtAcv::m_finalE>(135, -10, 10),
    FtAcvField::Real<&FtAcv::m_initE>(134, -10, 10),
    FtAcvField::Real<&FtAcv::m_frequency>(157, 0.1, 50),
    FtAcvField::Real<&FtAcv::m_quietTime>(139, 0, 100000),
};


// Points per sine first, then the total.
const ListFill<FtAcv> kFtAcvLists[] = {
    {1630, g_pointsPerSineNames, &FtAcv::m_pointsPerSineIndex},
    {1629, g_totalDataPointsNames, &FtAcv::m_totalPointsIndex},
};
// Combo 321 is exchanged as a selection but has no list fill, because its entries are in the
// template. The other two combos work together: position 1 in 1629 is 16384 points and position 3
// in 1630 is 32 per sine period, which makes 16384 / 32 = 512 periods.
const TechniqueDescriptor<FtAcv> kFtAcv{.dialogTemplate = FtAcvTemplate(), .fields = kFtAcvFields, .lists = kFtAcvLists};

// ---- CFtacvZeB: the block of series ZeA with "E2-8 (V):" 541 ----
using FtacvZeB = FtacvZeBMembers;
using FtacvZeBField = plat::DialogField<FtacvZeB>;
// Look the ids up, do not count on from a neighbour: m_e7On is 528 but m_e8On is 530, because 529
// is the potential of electrode 8. The potentials of electrodes 2, 3 and 4 are 522, 535 and 532.
// The scan boxes do run in step, 1199 to 1205 for electrodes 2 to 8. The sensitivity of electrode
// 7 stands before that of 6, as in the struct, with 515 for 7 and 514 for 6.
const FtacvZeBField kFtacvZeBFields[] = {
    FtacvZeBField::Check<&FtacvZeB::m_e2On>(521),
    FtacvZeBField::Check<&FtacvZeB::m_e3On>(524),
    FtacvZeBField::Check<&FtacvZeB::m_e4On>(525),
    FtacvZeBField::Check<&FtacvZeB::m_e5On>(526),
    FtacvZeBField::Check<&FtacvZeB::m_e6On>(527),
    FtacvZeBField::Check<&FtacvZeB::m_e7On>(528),
    FtacvZeBField::Check<&FtacvZeB::m_e8On>(530),
    FtacvZeBField::Check<&FtacvZeB::m_e2Scan>(1199),
    FtacvZeBField::Check<&FtacvZeB::m_e3Scan>(1200),
    FtacvZeBField::Check<&FtacvZeB::m_e4Scan>(1201),
    FtacvZeBField::Check<&FtacvZeB::m_e5Scan>(1202),
    FtacvZeBField::Check<&FtacvZeB::m_e6Scan>(1203),
    FtacvZeBField::Check<&FtacvZeB::m_e7Scan>(1204),
    FtacvZeBField::Check<&FtacvZeB::m_e8Scan>(1205),
    FtacvZeBField::Selection<&FtacvZeB::m_sensIndex>(321),
    FtacvZeBField::Selection<&FtacvZeB::m_sens2Index>(510),
    FtacvZeBField::Selection<&FtacvZeB::m_sens3Index>(511),
    FtacvZeBField::Selection<&FtacvZeB::m_sens4Index>(512),
    FtacvZeBField::Selection<&FtacvZeB::m_sens5Index>(513),
    FtacvZeBField::Selection<&FtacvZeB::m_sens7Index>(515),
    FtacvZeBField::Selection<&FtacvZeB::m_sens6Index>(514),
    FtacvZeBField::Selection<&FtacvZeB::m_sens8Index>(516),
    FtacvZeBField::Real<&FtacvZeB::m_e2Potential>(522, -10, 10),
    FtacvZeBField::Real<&FtacvZeB::m_e3Potential>(535, -10, 10),
    FtacvZeBField::Real<&FtacvZeB::m_e4Potential>(532, -10, 10),
    FtacvZeBField::Real<&FtacvZeB::m_e5Potential>(523, -10, 10),
    FtacvZeBField::Real<&FtacvZeB::m_e6Potential>(536, -10, 10),
    FtacvZeBField::Real<&FtacvZeB::m_e7Potential>(533, -10, 10),
    FtacvZeBField::Real<&FtacvZeB::m_e8Potential>(529, -10, 10),
    FtacvZeBField::Selection<&FtacvZeB::m_pointsPerSineIndex>(1630),
    FtacvZeBField::Selection<&FtacvZeB::m_totalPointsIndex>(1629),
    FtacvZeBField::Real<&FtacvZeB::m_amplitude>(154, 0.001, 0.5),
    FtacvZeBField::Integer<&FtacvZeB::m_sweepSegments>(128, 1, 2),
    FtacvZeBField::Real<&FtacvZeB::m_finalE>(135, -10, 10),
    FtacvZeBField::Real<&FtacvZeB::m_initE>(134, -10, 10),
    FtacvZeBField::Real<&FtacvZeB::m_frequency>(157, 0.1, 50),
    FtacvZeBField::Real<&FtacvZeB::m_quietTime>(139, 0, 100000),
    FtacvZeBField::Check<&FtacvZeB::m_e1On>(1012),
    FtacvZeBField::Radio<&FtacvZeB::m_electrodeSequence>(201),
    FtacvZeBField::Check<&FtacvZeB::m_individualCells>(1449),
    FtacvZeBField::Check<&FtacvZeB::m_allOn>(531),
    FtacvZeBField::Check<&FtacvZeB::m_allScan>(1206),
    FtacvZeBField::Selection<&FtacvZeB::m_allSensIndex>(517),
    FtacvZeBField::Real<&FtacvZeB::m_allPotential>(541, -10, 10),
};


// Among the sensitivity combos this table fills 321; 510 to 517 have no entry here.
const ListFill<FtacvZeB> kFtacvZeBLists[] = {
    {321, g_sensDecadeFrom1e3To1e9, &FtacvZeB::m_sensIndex},
    {1630, g_pointsPerSineNames, &FtacvZeB::m_pointsPerSineIndex},
    {1629, g_totalDataPointsNames, &FtacvZeB::m_totalPointsIndex},
};
// The seven rows go with electrodes 2 to 8, and the second argument adds the "all" row. The 541
// given to that row must equal the id of m_allPotential in the field table, or the row and the
// exchange would work on different controls.
const ElectrodeBlock<FtacvZeB> kFtacvZeBElectrodes{kSevenElectrodeRows<FtacvZeB>, &kAllElectrodesRow<FtacvZeB, 541>};
// The wrapper turns the electrode block into a TechniqueBlock, the type the block list points to,
// so blocks of different kinds can stand in one list.
const SharedBlock<FtacvZeB, ElectrodeBlock> kFtacvZeBElectrodeBlock{kFtacvZeBElectrodes};
// The list holds addresses, so the blocks in it must stay objects of static lifetime.
const TechniqueBlock<FtacvZeB>* const kFtacvZeBBlocks[] = {&kFtacvZeBElectrodeBlock};
// Designated initializers have to follow the order in which the descriptor declares its members.
// One that is left out, such as the sensitivity selector here, keeps its default.
const TechniqueDescriptor<FtacvZeB> kFtacvZeB{.dialogTemplate = FtacvZeBTemplate(),
                                              .fields = kFtacvZeBFields,
                                              .lists = kFtacvZeBLists,
                                              .blocks = kFtacvZeBBlocks};

// ---- CFtacvZu ----
using FtacvZu = FtacvZuMembers;
using FtacvZuField = plat::DialogField<FtacvZu>;
// Electrodes 2 to 4 have a switch, a scan box, a sensitivity and a potential; 5 to 8 have a switch
// with a coupling and a gain box. For these the coupling id is the gain id plus 4: electrode 7 has
// 1703 and 1699.
const FtacvZuField kFtacvZuFields[] = {
    FtacvZuField::Check<&FtacvZu::m_e2On>(521),
    FtacvZuField::Check<&FtacvZu::m_e3On>(524),
    FtacvZuField::Check<&FtacvZu::m_e4On>(525),
    FtacvZuField::Check<&FtacvZu::m_e5On>(526),
    FtacvZuField::Check<&FtacvZu::m_e6On>(527),
    FtacvZuField::Check<&FtacvZu::m_e7On>(528),
    FtacvZuField::Check<&FtacvZu::m_e8On>(530),
    FtacvZuField::Check<&FtacvZu::m_e2Scan>(1199),
    FtacvZuField::Check<&FtacvZu::m_e3Scan>(1200),
    FtacvZuField::Check<&FtacvZu::m_e4Scan>(1201),
    FtacvZuField::Selection<&FtacvZu::m_sensIndex>(321),
    FtacvZuField::Selection<&FtacvZu::m_sens2Index>(510),
    FtacvZuField::Selection<&FtacvZu::m_sens3Index>(511),
    FtacvZuField::Selection<&FtacvZu::m_sens4Index>(512),
    FtacvZuField::Real<&FtacvZu::m_e2Potential>(522, -10, 10),
    FtacvZuField::Real<&FtacvZu::m_e3Potential>(535, -10, 10),
    FtacvZuField::Real<&FtacvZu::m_e4Potential>(532, -10, 10),
    FtacvZuField::Selection<&FtacvZu::m_pointsPerSineIndex>(1630),
    FtacvZuField::Selection<&FtacvZu::m_totalPointsIndex>(1629),
    FtacvZuField::Real<&FtacvZu::m_amplitude>(154, 0.001, 0.5),
    FtacvZuField::Integer<&FtacvZu::m_sweepSegments>(128, 1, 2),
    FtacvZuField::Real<&FtacvZu::m_finalE>(135, -10, 10),
    FtacvZuField::Real<&FtacvZu::m_initE>(134, -10, 10),
    FtacvZuField::Real<&FtacvZu::m_frequency>(157, 0.1, 50),
    FtacvZuField::Real<&FtacvZu::m_quietTime>(139, 0, 100000),
    FtacvZuField::Check<&FtacvZu::m_e1On>(1012),
    FtacvZuField::Radio<&FtacvZu::m_electrodeSequence>(201),
    FtacvZuField::Check<&FtacvZu::m_individualCells>(1449),
    FtacvZuField::Check<&FtacvZu::m_e5AcCoupling>(1701),
    FtacvZuField::Check<&FtacvZu::m_e5Gain10>(1697),
    FtacvZuField::Check<&FtacvZu::m_e6AcCoupling>(1702),
    FtacvZuField::Check<&FtacvZu::m_e6Gain10>(1698),
    FtacvZuField::Check<&FtacvZu::m_e7AcCoupling>(1703),
    FtacvZuField::Check<&FtacvZu::m_e7Gain10>(1699),
    FtacvZuField::Check<&FtacvZu::m_e8AcCoupling>(1704),
    FtacvZuField::Check<&FtacvZu::m_e8Gain10>(1700),
};


// Combo 321 takes the same list as in CFtacvZeB, so a position means the same scale in both
// dialogs.
const ListFill<FtacvZu> kFtacvZuLists[] = {
    {321, g_sensDecadeFrom1e3To1e9, &FtacvZu::m_sensIndex},
    {1630, g_pointsPerSineNames, &FtacvZu::m_pointsPerSineIndex},
    {1629, g_totalDataPointsNames, &FtacvZu::m_totalPointsIndex},
};
// Three rows match electrodes 2 to 4, which have scan, sensitivity and potential members here.
// There is no second argument, hence no "all" row; the struct has no members for one.
const ElectrodeBlock<FtacvZu> kFtacvZuElectrodes{kThreeElectrodeRows<FtacvZu>};
const SharedBlock<FtacvZu, ElectrodeBlock> kFtacvZuElectrodeBlock{kFtacvZuElectrodes};
const TechniqueBlock<FtacvZu>* const kFtacvZuBlocks[] = {&kFtacvZuElectrodeBlock};
const TechniqueDescriptor<FtacvZu> kFtacvZu{.dialogTemplate = FtacvZuTemplate(),
                                            .fields = kFtacvZuFields,
                                            .lists = kFtacvZuLists,
                                            .blocks = kFtacvZuBlocks};

}  // namespace

// The base class name needs no template arguments here, and the descriptor must be typed on the
// same members struct as the base.
CFtAcv::CFtAcv() : TechniqueDialog(kFtAcv) {}
CFtacvZeB::CFtacvZeB() : TechniqueDialog(kFtacvZeB) {}
CFtacvZu::CFtacvZu() : TechniqueDialog(kFtacvZu) {}
