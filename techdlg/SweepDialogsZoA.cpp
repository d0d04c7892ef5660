/*
 * Defines the sweep dialogs as constant tables and leaves the work to the TechniqueDialog base. A
 * constructor passes on one descriptor, which joins the dialog template with the fields, their
 * limits and the names for the combo boxes. The two-channel dialogs add a second electrode,
 * through a check box tied to its potential or, for cyclic voltammetry, through a radio group tied
 * to several flags. The two A.C. dialogs share one members struct, so the type system does not
 * tell their descriptors apart.
 */
#include "techdlg/SweepDialogsZoA.h"

#include "res/TechniqueDialogTemplatesZoA.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CCvZoA: cyclic voltammetry ----
using CvZoA = CvZoAMembers;
using CvZoAField = plat::DialogField<CvZoA>;
// m_scanRate starts at 1e-6, which keeps zero out, so the time of a sweep, its span divided by the
// rate, stays finite. From -5 to 5 it is 10 / 80 = 0.125 at the fastest and 10 / 1e-6 = 10000000
// at the slowest. The fastest sweep covers 125 sample intervals of 0.001 but not quite two of
// 0.064, since the interval's range does not depend on the rate.
const CvZoAField kCvZoAFields[] = {
    CvZoAField::Real<&CvZoA::m_initE>(134, -5, 5),
    CvZoAField::Real<&CvZoA::m_highE>(149, -5, 5),
    CvZoAField::Real<&CvZoA::m_lowE>(150, -5, 5),
    CvZoAField::Selection<&CvZoA::m_initPolarity>(436),
    CvZoAField::Real<&CvZoA::m_scanRate>(137, 1e-6, 80),
    CvZoAField::Integer<&CvZoA::m_sweepSegments>(128, 1, 1000000),
    CvZoAField::Real<&CvZoA::m_sampleInterval>(138, 0.001, 0.064),
    CvZoAField::Real<&CvZoA::m_quietTime>(139, 0, 100000),
    CvZoAField::Selection<&CvZoA::m_sensIndex>(321),
    CvZoAField::Check<&CvZoA::m_completeCycles>(1069),
};
// The ids and members repeat those of the two Selection fields above and have to change together
// with them.
const ListFill<CvZoA> kCvZoALists[] = {
    {436, g_polarityNames, &CvZoA::m_initPolarity},
    {321, g_sensDecadeFrom1e2To1e9, &CvZoA::m_sensIndex},
};
const TechniqueDescriptor<CvZoA> kCvZoA{CvZoATemplate(), kCvZoAFields, kCvZoALists};

// ---- CCvYuA: cyclic voltammetry, two channels ----
using CvYuA = CvYuAMembers;
using CvYuAField = plat::DialogField<CvYuA>;
// The first ten entries repeat kCvZoAFields and have to be kept equal by hand. The second
// electrode has no check boxes here: the radio group at 201 stores one number in m_e2Mode, and
// m_differentialE at 1257 adds a second potential, limited to -0.2 to 0.2. m_e2On, m_e2Scan and
// m_e2OffsetScan have no field in this table; they are named only in the mode group below.
const CvYuAField kCvYuAFields[] = {
    CvYuAField::Real<&CvYuA::m_initE>(134, -5, 5),
    CvYuAField::Real<&CvYuA::m_highE>(149, -5, 5),
    CvYuAField::Real<&CvYuA::m_lowE>(150, -5, 5),
    CvYuAField::Selection<&CvYuA::m_initPolarity>(436),
    CvYuAField::Real<&CvYuA::m_scanRate>(137, 1e-6, 80),
    CvYuAField::Integer<&CvYuA::m_sweepSegments>(128, 1, 1000000),
    CvYuAField::Real<&CvYuA::m_sampleInterval>(138, 0.001, 0.064),
    CvYuAField::Real<&CvYuA::m_quietTime>(139, 0, 100000),
    CvYuAField::Selection<&CvYuA::m_sensIndex>(321),
    CvYuAField::Check<&CvYuA::m_completeCycles>(1069),
    CvYuAField::Real<&CvYuA::m_e2Potential>(522, -5, 5),
    CvYuAField::Real<&CvYuA::m_differentialE>(1257, -0.2, 0.2),
    CvYuAField::Selection<&CvYuA::m_sens2Index>(510),
    CvYuAField::Radio<&CvYuA::m_e2Mode>(201),
};
const ListFill<CvYuA> kCvYuALists[] = {
    {436, g_polarityNames, &CvYuA::m_initPolarity},
    {321, g_sensDecadeFrom1e2To1e9, &CvYuA::m_sensIndex},
    {510, g_sensDecadeFrom1e2To1e9, &CvYuA::m_sens2Index},
};
// Ties the single choice in m_e2Mode to the three flags and to the two edits 522 and 1257. The ids
// and m_e2Mode have to agree with the Radio and Real entries above.
const ElectrodeModeGroup<CvYuA> kCvYuAElectrode2{
    201, &CvYuA::m_e2Mode, &CvYuA::m_e2On, &CvYuA::m_e2Scan, &CvYuA::m_e2OffsetScan, 522, 1257};
// The empty braces fill the place of the toggles so that the mode group can follow as the fifth
// argument. It is passed by address, which stays valid because kCvYuAElectrode2 has static
// storage.
const TechniqueDescriptor<CvYuA> kCvYuA{CvYuATemplate(), kCvYuAFields, kCvYuALists, {}, &kCvYuAElectrode2};

// ---- CLsvZoA: linear sweep voltammetry ----
using LsvZoA = LsvZoAMembers;
using LsvZoAField = plat::DialogField<LsvZoA>;
// A final potential takes the place of the high and low limits, and there is no polarity and no
// segment count.
const LsvZoAField kLsvZoAFields[] = {
    LsvZoAField::Real<&LsvZoA::m_initE>(134, -5, 5),
    LsvZoAField::Real<&LsvZoA::m_finalE>(135, -5, 5),
    LsvZoAField::Real<&LsvZoA::m_scanRate>(137, 1e-6, 80),
    LsvZoAField::Real<&LsvZoA::m_sampleInterval>(138, 0.001, 0.064),
    LsvZoAField::Real<&LsvZoA::m_quietTime>(139, 0, 100000),
    LsvZoAField::Selection<&LsvZoA::m_sensIndex>(321),
};
const ListFill<LsvZoA> kLsvZoALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &LsvZoA::m_sensIndex},
};
const TechniqueDescriptor<LsvZoA> kLsvZoA{LsvZoATemplate(), kLsvZoAFields, kLsvZoALists};

// ---- CLsvYuA: linear sweep voltammetry, two channels ----
using LsvYuA = LsvYuAMembers;
using LsvYuAField = plat::DialogField<LsvYuA>;
const LsvYuAField kLsvYuAFields[] = {
    LsvYuAField::Real<&LsvYuA::m_initE>(134, -5, 5),
    LsvYuAField::Real<&LsvYuA::m_finalE>(135, -5, 5),
    LsvYuAField::Real<&LsvYuA::m_scanRate>(137, 1e-6, 80),
    LsvYuAField::Real<&LsvYuA::m_sampleInterval>(138, 0.001, 0.064),
    LsvYuAField::Real<&LsvYuA::m_quietTime>(139, 0, 100000),
    LsvYuAField::Selection<&LsvYuA::m_sensIndex>(321),
    LsvYuAField::Check<&LsvYuA::m_e2On>(521),
    LsvYuAField::Check<&LsvYuA::m_e2Scan>(538),
    LsvYuAField::Real<&LsvYuA::m_e2Potential>(522, -5, 5),
    LsvYuAField::Selection<&LsvYuA::m_sens2Index>(510),
};
const ListFill<LsvYuA> kLsvYuALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &LsvYuA::m_sensIndex},
    {510, g_sensDecadeFrom1e2To1e9, &LsvYuA::m_sens2Index},
};
// Here the scan flag has its own check box, 538, tied to edit 522, so a toggle line does what
// takes a mode group in kCvYuA.
const Toggle<LsvYuA> kLsvYuAToggles[] = {
    {538, &LsvYuA::m_e2Scan, 522},
};
const TechniqueDescriptor<LsvYuA> kLsvYuA{LsvYuATemplate(), kLsvYuAFields, kLsvYuALists, kLsvYuAToggles};

// ---- CScvZoA: staircase voltammetry ----
using ScvZoA = ScvZoAMembers;
using ScvZoAField = plat::DialogField<ScvZoA>;
// The smallest increment divides the full span of 10 into 10 / 0.001 = 10000 steps. With 1000
// segments of that length the count reaches 10000000, which still fits a 32-bit int.
const ScvZoAField kScvZoAFields[] = {
    ScvZoAField::Real<&ScvZoA::m_initE>(134, -5, 5),
    ScvZoAField::Real<&ScvZoA::m_finalE>(135, -5, 5),
    ScvZoAField::Real<&ScvZoA::m_incrE>(153, 0.001, 0.05),
    ScvZoAField::Integer<&ScvZoA::m_sweepSegments>(128, 1, 1000),
    ScvZoAField::Real<&ScvZoA::m_sampleWidth>(155, 0.0001, 50),
    ScvZoAField::Real<&ScvZoA::m_pulsePeriod>(156, 0.001, 2500),
    ScvZoAField::Real<&ScvZoA::m_quietTime>(139, 0, 100000),
    ScvZoAField::Selection<&ScvZoA::m_sensIndex>(321),
};
const ListFill<ScvZoA> kScvZoALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &ScvZoA::m_sensIndex},
};
const TechniqueDescriptor<ScvZoA> kScvZoA{ScvZoATemplate(), kScvZoAFields, kScvZoALists};

// ---- CScvYuA: staircase voltammetry, two channels ----
using ScvYuA = ScvYuAMembers;
using ScvYuAField = plat::DialogField<ScvYuA>;
const ScvYuAField kScvYuAFields[] = {
    ScvYuAField::Real<&ScvYuA::m_initE>(134, -5, 5),
    ScvYuAField::Real<&ScvYuA::m_finalE>(135, -5, 5),
    ScvYuAField::Real<&ScvYuA::m_incrE>(153, 0.001, 0.05),
    ScvYuAField::Integer<&ScvYuA::m_sweepSegments>(128, 1, 1000),
    ScvYuAField::Real<&ScvYuA::m_sampleWidth>(155, 0.0001, 50),
    ScvYuAField::Real<&ScvYuA::m_pulsePeriod>(156, 0.001, 2500),
    ScvYuAField::Real<&ScvYuA::m_quietTime>(139, 0, 100000),
    ScvYuAField::Selection<&ScvYuA::m_sensIndex>(321),
    ScvYuAField::Check<&ScvYuA::m_e2On>(521),
    ScvYuAField::Check<&ScvYuA::m_e2Scan>(538),
    ScvYuAField::Real<&ScvYuA::m_e2Potential>(522, -5, 5),
    ScvYuAField::Selection<&ScvYuA::m_sens2Index>(510),
};
const ListFill<ScvYuA> kScvYuALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &ScvYuA::m_sensIndex},
    {510, g_sensDecadeFrom1e2To1e9, &ScvYuA::m_sens2Index},
};
const Toggle<ScvYuA> kScvYuAToggles[] = {
    {538, &ScvYuA::m_e2Scan, 522},
};
const TechniqueDescriptor<ScvYuA> kScvYuA{ScvYuATemplate(), kScvYuAFields, kScvYuALists, kScvYuAToggles};

// ---- CAcvZoA: A.C. voltammetry ----
using Acv = AcVoltammetryMembers;
using AcvField = plat::DialogField<Acv>;
// Id 523 is the check box for m_autoSens here, although other dialogs use the same number for
// unrelated controls.
const AcvField kAcvZoAFields[] = {
    AcvField::Real<&Acv::m_initE>(134, -5, 5),
    AcvField::Real<&Acv::m_finalE>(135, -5, 5),
    AcvField::Real<&Acv::m_incrE>(153, 0.001, 0.05),
    AcvField::Real<&Acv::m_amplitude>(154, 0.001, 0.5),
    AcvField::Real<&Acv::m_frequency>(157, 0.1, 2000),
    AcvField::Real<&Acv::m_pulsePeriod>(156, 0.1, 50),
    AcvField::Real<&Acv::m_quietTime>(139, 0, 100000),
    AcvField::Selection<&Acv::m_sensIndex>(321),
    AcvField::Check<&Acv::m_autoSens>(523),
};
const ListFill<Acv> kAcvZoALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &Acv::m_sensIndex},
};
const TechniqueDescriptor<Acv> kAcvZoA{AcvZoATemplate(), kAcvZoAFields, kAcvZoALists};

// ---- CShacvZoA: second harmonic A.C. voltammetry ----
const AcvField kShacvZoAFields[] = {
    AcvField::Real<&Acv::m_initE>(134, -5, 5),
    AcvField::Real<&Acv::m_finalE>(135, -5, 5),
    AcvField::Real<&Acv::m_incrE>(153, 0.001, 0.05),
    AcvField::Real<&Acv::m_amplitude>(154, 0.001, 0.5),
    AcvField::Real<&Acv::m_frequency>(157, 0.1, 1000),
    AcvField::Real<&Acv::m_pulsePeriod>(156, 1, 50),
    AcvField::Real<&Acv::m_quietTime>(139, 0, 100000),
    AcvField::Selection<&Acv::m_sensIndex>(321),
    AcvField::Check<&Acv::m_autoSens>(523),
};
// Names a different sensitivity list from kAcvZoALists although both store into m_sensIndex, so an
// index is to be read with the list of the dialog that set it.
const ListFill<Acv> kShacvZoALists[] = {
    {321, g_sensDecadeFrom1e2To1e10, &Acv::m_sensIndex},
};
const TechniqueDescriptor<Acv> kShacvZoA{ShacvZoATemplate(), kShacvZoAFields, kShacvZoALists};

// ---- CSsf: sweep-step functions ----
using Ssf = SsfMembers;
using SsfField = plat::DialogField<Ssf>;
// Each index from 0 to 5 pairs a sweep, given by its start, end and rate, with a step, given by
// its potential and time. The rate starts at 0.0001, so a sweep's time stays finite: from -5 to 5
// it lasts at most 10 / 0.0001 = 100000. A step may have time 0. The level ids equal those in
// kStepZoAFields, but 1094 is the sample interval here and a step potential there, and m_runTime
// at 1095 takes 0.0001 to 1, the range which that table gives to its sample interval.
const SsfField kSsfFields[] = {
    SsfField::Real<&Ssf::m_stepInitE, 0>(1070, -5, 5),
    SsfField::Real<&Ssf::m_stepFinalE, 0>(1071, -5, 5),
    SsfField::Real<&Ssf::m_stepRate, 0>(351, 0.0001, 10),
    SsfField::Real<&Ssf::m_levelE, 0>(1076, -5, 5),
    SsfField::Real<&Ssf::m_levelT, 0>(1072, 0, 10000),
    SsfField::Real<&Ssf::m_stepInitE, 1>(1073, -5, 5),
    SsfField::Real<&Ssf::m_stepFinalE, 1>(1074, -5, 5),
    SsfField::Real<&Ssf::m_stepRate, 1>(352, 0.0001, 10),
    SsfField::Real<&Ssf::m_levelE, 1>(1077, -5, 5),
    SsfField::Real<&Ssf::m_levelT, 1>(1075, 0, 10000),
    SsfField::Real<&Ssf::m_stepInitE, 2>(1078, -5, 5),
    SsfField::Real<&Ssf::m_stepFinalE, 2>(1079, -5, 5),
    SsfField::Real<&Ssf::m_stepRate, 2>(353, 0.0001, 10),
    SsfField::Real<&Ssf::m_levelE, 2>(1080, -5, 5),
    SsfField::Real<&Ssf::m_levelT, 2>(1081, 0, 10000),
    SsfField::Real<&Ssf::m_stepInitE, 3>(1082, -5, 5),
    SsfField::Real<&Ssf::m_stepFinalE, 3>(1083, -5, 5),
    SsfField::Real<&Ssf::m_stepRate, 3>(354, 0.0001, 10),
    SsfField::Real<&Ssf::m_levelE, 3>(1084, -5, 5),
    SsfField::Real<&Ssf::m_levelT, 3>(1085, 0, 10000),
    SsfField::Real<&Ssf::m_stepInitE, 4>(1086, -5, 5),
    SsfField::Real<&Ssf::m_stepFinalE, 4>(1087, -5, 5),
    SsfField::Real<&Ssf::m_stepRate, 4>(355, 0.0001, 10),
    SsfField::Real<&Ssf::m_levelE, 4>(1088, -5, 5),
    SsfField::Real<&Ssf::m_levelT, 4>(1089, 0, 10000),
    SsfField::Real<&Ssf::m_stepInitE, 5>(1090, -5, 5),
    SsfField::Real<&Ssf::m_stepFinalE, 5>(1091, -5, 5),
    SsfField::Real<&Ssf::m_stepRate, 5>(356, 0.0001, 10),
    SsfField::Real<&Ssf::m_levelE, 5>(1092, -5, 5),
    SsfField::Real<&Ssf::m_levelT, 5>(1093, 0, 10000),
    SsfField::Real<&Ssf::m_initE>(134, -5, 5),
    SsfField::Real<&Ssf::m_sampleInterval>(1094, 0.001, 0.05),
    SsfField::Real<&Ssf::m_runTime>(1095, 0.0001, 1),
    SsfField::Real<&Ssf::m_quietTime>(139, 0, 100000),
    SsfField::Selection<&Ssf::m_sensIndex>(321),
};
const ListFill<Ssf> kSsfLists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &Ssf::m_sensIndex},
};
const TechniqueDescriptor<Ssf> kSsf{SsfTemplate(), kSsfFields, kSsfLists};

}  // namespace

CCvZoA::CCvZoA() : TechniqueDialog(kCvZoA) {}
CCvYuA::CCvYuA() : TechniqueDialog(kCvYuA) {}
CLsvZoA::CLsvZoA() : TechniqueDialog(kLsvZoA) {}
CLsvYuA::CLsvYuA() : TechniqueDialog(kLsvYuA) {}
CScvZoA::CScvZoA() : TechniqueDialog(kScvZoA) {}
CScvYuA::CScvYuA() : TechniqueDialog(kScvYuA) {}
// kAcvZoA and kShacvZoA are both TechniqueDescriptor<Acv>, so exchanging them in these two
// constructors would compile and switch the limits, the lists and the templates.
CAcvZoA::CAcvZoA() : TechniqueDialog(kAcvZoA) {}
CShacvZoA::CShacvZoA() : TechniqueDialog(kShacvZoA) {}
CSsf::CSsf() : TechniqueDialog(kSsf) {}
