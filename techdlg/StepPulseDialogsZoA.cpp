/*
 * Describes each dialog as constant data, so the constructors at the end are the only functions
 * defined here. For each technique one table ties control ids to members and accepted ranges, a
 * second names the entries of the combo boxes, and a descriptor gathers both with the dialog
 * template; some two-channel dialogs add a table that ties a check box to another control. The
 * constructor passes the descriptor to TechniqueDialog, whose members struct must be of the same
 * type. Control ids are reused with different meanings, so an id can be read only together with
 * its own template.
 */
#include "techdlg/StepPulseDialogsZoA.h"

#include "res/TechniqueDialogTemplatesZoA.h"
#include "techdlg/SensitivityLists.h"

namespace {

// ---- CCaZoA: chronoamperometry ----
using CaZoA = CaZoAMembers;
using CaZoAField = plat::DialogField<CaZoA>;
// Each entry names its member as a template argument and gives the control id, followed for
// numbers by the lowest and highest value. Selection entries have no range because they hold a
// list position. The limits belong to single fields: 320 segments and a pulse width of 1000 are
// both in range, and together they make 320 * 1000 = 320000 of pulse time, a product that this
// table does not limit.
const CaZoAField kCaZoAFields[] = {
    CaZoAField::Real<&CaZoA::m_initE>(134, -5, 5),
    CaZoAField::Real<&CaZoA::m_highE>(149, -5, 5),
    CaZoAField::Real<&CaZoA::m_lowE>(150, -5, 5),
    CaZoAField::Selection<&CaZoA::m_initPolarity>(436),
    CaZoAField::Integer<&CaZoA::m_sweepSegments>(128, 1, 320),
    CaZoAField::Real<&CaZoA::m_pulseWidth>(152, 0.001, 1000),
    CaZoAField::Real<&CaZoA::m_sampleInterval>(138, 1e-5, 5),
    CaZoAField::Real<&CaZoA::m_quietTime>(139, 0, 100000),
    CaZoAField::Selection<&CaZoA::m_sensIndex>(321),
};
// Each Selection field above has a line here with the same id and the same member. The member
// stores only a position in the named list, so reordering g_polarityNames or the sensitivity list
// changes what an index that is already stored means.
const ListFill<CaZoA> kCaZoALists[] = {
    {436, g_polarityNames, &CaZoA::m_initPolarity},
    {321, g_sensDecadeFrom1e2To1e9, &CaZoA::m_sensIndex},
};
// The arguments are the template, the fields and the lists, with the toggles as a fourth where a
// dialog has them. The descriptor stands after its arrays because objects at namespace scope in
// one source file are initialised in the order of their definitions.
const TechniqueDescriptor<CaZoA> kCaZoA{CaZoATemplate(), kCaZoAFields, kCaZoALists};

// ---- CCaYuA: chronoamperometry, two channels ----
using CaYuA = CaYuAMembers;
using CaYuAField = plat::DialogField<CaYuA>;
// The first nine entries repeat kCaZoAFields with the same ids and limits. The table cannot simply
// be shared, since DialogField<CaYuA> and DialogField<CaZoA> are separate types, so a limit
// changed in one has to be changed in the other by hand. The last four entries serve members that
// come from Electrode2CheckMembers.
const CaYuAField kCaYuAFields[] = {
    CaYuAField::Real<&CaYuA::m_initE>(134, -5, 5),
    CaYuAField::Real<&CaYuA::m_highE>(149, -5, 5),
    CaYuAField::Real<&CaYuA::m_lowE>(150, -5, 5),
    CaYuAField::Selection<&CaYuA::m_initPolarity>(436),
    CaYuAField::Integer<&CaYuA::m_sweepSegments>(128, 1, 320),
    CaYuAField::Real<&CaYuA::m_pulseWidth>(152, 0.001, 1000),
    CaYuAField::Real<&CaYuA::m_sampleInterval>(138, 1e-5, 5),
    CaYuAField::Real<&CaYuA::m_quietTime>(139, 0, 100000),
    CaYuAField::Selection<&CaYuA::m_sensIndex>(321),
    CaYuAField::Check<&CaYuA::m_e2On>(521),
    CaYuAField::Check<&CaYuA::m_e2Scan>(1233),
    CaYuAField::Real<&CaYuA::m_e2Potential>(522, -5, 5),
    CaYuAField::Selection<&CaYuA::m_sens2Index>(510),
};
// Both sensitivity combos use the same list, so equal values of m_sensIndex and m_sens2Index stand
// for the same entry.
const ListFill<CaYuA> kCaYuALists[] = {
    {436, g_polarityNames, &CaYuA::m_initPolarity},
    {321, g_sensDecadeFrom1e2To1e9, &CaYuA::m_sensIndex},
    {510, g_sensDecadeFrom1e2To1e9, &CaYuA::m_sens2Index},
};
// Links check box 1233, stored in m_e2Scan, with edit 522, which holds the second electrode's
// potential. The ids and the member have to match their entries in the field table above. The
// other toggles in this file use box 538, so this line cannot be copied between dialogs unchanged.
const Toggle<CaYuA> kCaYuAToggles[] = {
    {1233, &CaYuA::m_e2Scan, 522},
};
const TechniqueDescriptor<CaYuA> kCaYuA{CaYuATemplate(), kCaYuAFields, kCaYuALists, kCaYuAToggles};

// ---- CCcZoA: chronocoulometry ----
using CcZoA = CcZoAMembers;
using CcZoAField = plat::DialogField<CcZoA>;
// A final potential replaces the high and low limits and the polarity of kCaZoAFields, which is
// why only one list follows. The shortest pulse width holds 0.001 / 1e-5 = 100 of the shortest
// sample intervals, but it is far shorter than the longest interval of 5; the table limits each
// value alone.
const CcZoAField kCcZoAFields[] = {
    CcZoAField::Real<&CcZoA::m_initE>(134, -5, 5),
    CcZoAField::Real<&CcZoA::m_finalE>(135, -5, 5),
    CcZoAField::Integer<&CcZoA::m_sweepSegments>(128, 1, 320),
    CcZoAField::Real<&CcZoA::m_pulseWidth>(152, 0.001, 1000),
    CcZoAField::Real<&CcZoA::m_sampleInterval>(138, 1e-5, 5),
    CcZoAField::Real<&CcZoA::m_quietTime>(139, 0, 100000),
    CcZoAField::Selection<&CcZoA::m_sensIndex>(321),
};
const ListFill<CcZoA> kCcZoALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &CcZoA::m_sensIndex},
};
const TechniqueDescriptor<CcZoA> kCcZoA{CcZoATemplate(), kCcZoAFields, kCcZoALists};

// ---- CStepZoA: multi-potential steps ----
using StepZoA = StepZoAMembers;
using StepZoAField = plat::DialogField<StepZoA>;
// Step n up to 6 uses index n - 1 of m_levelE and m_levelT, and a later one uses index n - 7 of
// m_stepInitE and m_stepFinalE. Step 8 is thus m_stepInitE[1] at 1097 and m_stepFinalE[1] at 1098.
// Despite its name, m_stepFinalE takes 0 to 10000 here, the range of the step times, not the -5 to
// 5 of a potential. Only the first step has a minimum time above zero, 0.001, so the other eleven
// can be set to 0 while a pass through the steps still has a length.
const StepZoAField kStepZoAFields[] = {
    StepZoAField::Real<&StepZoA::m_levelE, 0>(1076, -5, 5),
    StepZoAField::Real<&StepZoA::m_levelT, 0>(1072, 0.001, 10000),
    StepZoAField::Real<&StepZoA::m_levelE, 1>(1077, -5, 5),
    StepZoAField::Real<&StepZoA::m_levelT, 1>(1075, 0, 10000),
    StepZoAField::Real<&StepZoA::m_levelE, 2>(1080, -5, 5),
    StepZoAField::Real<&StepZoA::m_levelT, 2>(1081, 0, 10000),
    StepZoAField::Real<&StepZoA::m_levelE, 3>(1084, -5, 5),
    StepZoAField::Real<&StepZoA::m_levelT, 3>(1085, 0, 10000),
    StepZoAField::Real<&StepZoA::m_levelE, 4>(1088, -5, 5),
    StepZoAField::Real<&StepZoA::m_levelT, 4>(1089, 0, 10000),
    StepZoAField::Real<&StepZoA::m_levelE, 5>(1092, -5, 5),
    StepZoAField::Real<&StepZoA::m_levelT, 5>(1093, 0, 10000),
    StepZoAField::Real<&StepZoA::m_stepInitE, 0>(1094, -5, 5),
    StepZoAField::Real<&StepZoA::m_stepFinalE, 0>(1096, 0, 10000),
    StepZoAField::Real<&StepZoA::m_stepInitE, 1>(1097, -5, 5),
    StepZoAField::Real<&StepZoA::m_stepFinalE, 1>(1098, 0, 10000),
    StepZoAField::Real<&StepZoA::m_stepInitE, 2>(1099, -5, 5),
    StepZoAField::Real<&StepZoA::m_stepFinalE, 2>(1100, 0, 10000),
    StepZoAField::Real<&StepZoA::m_stepInitE, 3>(1101, -5, 5),
    StepZoAField::Real<&StepZoA::m_stepFinalE, 3>(1102, 0, 10000),
    StepZoAField::Real<&StepZoA::m_stepInitE, 4>(1103, -5, 5),
    StepZoAField::Real<&StepZoA::m_stepFinalE, 4>(1104, 0, 10000),
    StepZoAField::Real<&StepZoA::m_stepInitE, 5>(1105, -5, 5),
    StepZoAField::Real<&StepZoA::m_stepFinalE, 5>(1106, 0, 10000),
    StepZoAField::Real<&StepZoA::m_initE>(134, -5, 5),
    StepZoAField::Integer<&StepZoA::m_segments>(128, 1, 10000),
    StepZoAField::Real<&StepZoA::m_sampleInterval>(1095, 0.0001, 1),
    StepZoAField::Real<&StepZoA::m_quietTime>(139, 0, 100000),
    StepZoAField::Selection<&StepZoA::m_sensIndex>(321),
};
const ListFill<StepZoA> kStepZoALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &StepZoA::m_sensIndex},
};
const TechniqueDescriptor<StepZoA> kStepZoA{StepZoATemplate(), kStepZoAFields, kStepZoALists};

// ---- CDpvZoA: differential pulse voltammetry ----
using DpvZoA = DpvZoAMembers;
using DpvZoAField = plat::DialogField<DpvZoA>;
// An increment of 0.001 over the full span from -5 to 5 gives 10 / 0.001 = 10000 steps, and the
// largest, 0.02, gives 500. The pulse width may be as long as 10 and the period as short as 0.001;
// whether the pulse fits into its period is a relation between two fields, which separate ranges
// cannot express.
const DpvZoAField kDpvZoAFields[] = {
    DpvZoAField::Real<&DpvZoA::m_initE>(134, -5, 5),
    DpvZoAField::Real<&DpvZoA::m_finalE>(135, -5, 5),
    DpvZoAField::Real<&DpvZoA::m_incrE>(153, 0.001, 0.02),
    DpvZoAField::Real<&DpvZoA::m_amplitude>(154, 0.001, 0.5),
    DpvZoAField::Real<&DpvZoA::m_pulseWidth>(152, 0.0002, 10),
    DpvZoAField::Real<&DpvZoA::m_sampleWidth>(155, 0.0001, 5),
    DpvZoAField::Real<&DpvZoA::m_pulsePeriod>(156, 0.001, 100),
    DpvZoAField::Real<&DpvZoA::m_quietTime>(139, 0, 100000),
    DpvZoAField::Selection<&DpvZoA::m_sensIndex>(321),
};
const ListFill<DpvZoA> kDpvZoALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &DpvZoA::m_sensIndex},
};
const TechniqueDescriptor<DpvZoA> kDpvZoA{DpvZoATemplate(), kDpvZoAFields, kDpvZoALists};

// ---- CDpvYuA: differential pulse voltammetry, two channels ----
using DpvYuA = DpvYuAMembers;
using DpvYuAField = plat::DialogField<DpvYuA>;
// Repeats the nine entries of kDpvZoAFields with equal limits and then adds the second electrode.
// A new parameter for both dialogs needs one member in DpvZoAMembers, which DpvYuAMembers
// inherits, but an entry in each of the two field tables and a control in each template.
const DpvYuAField kDpvYuAFields[] = {
    DpvYuAField::Real<&DpvYuA::m_initE>(134, -5, 5),
    DpvYuAField::Real<&DpvYuA::m_finalE>(135, -5, 5),
    DpvYuAField::Real<&DpvYuA::m_incrE>(153, 0.001, 0.02),
    DpvYuAField::Real<&DpvYuA::m_amplitude>(154, 0.001, 0.5),
    DpvYuAField::Real<&DpvYuA::m_pulseWidth>(152, 0.0002, 10),
    DpvYuAField::Real<&DpvYuA::m_sampleWidth>(155, 0.0001, 5),
    DpvYuAField::Real<&DpvYuA::m_pulsePeriod>(156, 0.001, 100),
    DpvYuAField::Real<&DpvYuA::m_quietTime>(139, 0, 100000),
    DpvYuAField::Selection<&DpvYuA::m_sensIndex>(321),
    DpvYuAField::Check<&DpvYuA::m_e2On>(521),
    DpvYuAField::Check<&DpvYuA::m_e2Scan>(538),
    DpvYuAField::Real<&DpvYuA::m_e2Potential>(522, -5, 5),
    DpvYuAField::Selection<&DpvYuA::m_sens2Index>(510),
};
const ListFill<DpvYuA> kDpvYuALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &DpvYuA::m_sensIndex},
    {510, g_sensDecadeFrom1e2To1e9, &DpvYuA::m_sens2Index},
};
// Only the scan box is tied to edit 522. Box 521, stored in m_e2On, is an ordinary Check field
// with no other control listed against it.
const Toggle<DpvYuA> kDpvYuAToggles[] = {
    {538, &DpvYuA::m_e2Scan, 522},
};
const TechniqueDescriptor<DpvYuA> kDpvYuA{DpvYuATemplate(), kDpvYuAFields, kDpvYuALists, kDpvYuAToggles};

// ---- CNpvZoA: normal pulse voltammetry ----
using NpvZoA = NpvZoAMembers;
using NpvZoAField = plat::DialogField<NpvZoA>;
// The potentials are limited to -2.4 to 2.4, so the widest span is 4.8 and the smallest increment
// divides it into 4800 steps. There is no amplitude entry, and NpvZoAMembers has no member for
// one.
const NpvZoAField kNpvZoAFields[] = {
    NpvZoAField::Real<&NpvZoA::m_initE>(134, -2.4, 2.4),
    NpvZoAField::Real<&NpvZoA::m_finalE>(135, -2.4, 2.4),
    NpvZoAField::Real<&NpvZoA::m_incrE>(153, 0.001, 0.02),
    NpvZoAField::Real<&NpvZoA::m_pulseWidth>(152, 0.0002, 10),
    NpvZoAField::Real<&NpvZoA::m_sampleWidth>(155, 0.0001, 5),
    NpvZoAField::Real<&NpvZoA::m_pulsePeriod>(156, 0.001, 100),
    NpvZoAField::Real<&NpvZoA::m_quietTime>(139, 0, 100000),
    NpvZoAField::Selection<&NpvZoA::m_sensIndex>(321),
};
const ListFill<NpvZoA> kNpvZoALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &NpvZoA::m_sensIndex},
};
const TechniqueDescriptor<NpvZoA> kNpvZoA{NpvZoATemplate(), kNpvZoAFields, kNpvZoALists};

// ---- CNpvYuA: normal pulse voltammetry, two channels ----
using NpvYuA = NpvYuAMembers;
using NpvYuAField = plat::DialogField<NpvYuA>;
// The potentials range from -5 to 5, wider than in kNpvZoAFields, while the other six shared
// entries have equal limits. An m_finalE of 3 is therefore in range here but not in the
// single-channel dialog, which matters when settings are carried from one to the other.
const NpvYuAField kNpvYuAFields[] = {
    NpvYuAField::Real<&NpvYuA::m_initE>(134, -5, 5),
    NpvYuAField::Real<&NpvYuA::m_finalE>(135, -5, 5),
    NpvYuAField::Real<&NpvYuA::m_incrE>(153, 0.001, 0.02),
    NpvYuAField::Real<&NpvYuA::m_pulseWidth>(152, 0.0002, 10),
    NpvYuAField::Real<&NpvYuA::m_sampleWidth>(155, 0.0001, 5),
    NpvYuAField::Real<&NpvYuA::m_pulsePeriod>(156, 0.001, 100),
    NpvYuAField::Real<&NpvYuA::m_quietTime>(139, 0, 100000),
    NpvYuAField::Selection<&NpvYuA::m_sensIndex>(321),
    NpvYuAField::Check<&NpvYuA::m_e2On>(521),
    NpvYuAField::Check<&NpvYuA::m_e2Scan>(538),
    NpvYuAField::Real<&NpvYuA::m_e2Potential>(522, -5, 5),
    NpvYuAField::Selection<&NpvYuA::m_sens2Index>(510),
};
const ListFill<NpvYuA> kNpvYuALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &NpvYuA::m_sensIndex},
    {510, g_sensDecadeFrom1e2To1e9, &NpvYuA::m_sens2Index},
};
const Toggle<NpvYuA> kNpvYuAToggles[] = {
    {538, &NpvYuA::m_e2Scan, 522},
};
const TechniqueDescriptor<NpvYuA> kNpvYuA{NpvYuATemplate(), kNpvYuAFields, kNpvYuALists, kNpvYuAToggles};

// ---- CDnpvZoA: differential normal pulse voltammetry ----
using DnpvZoA = DnpvZoAMembers;
using DnpvZoAField = plat::DialogField<DnpvZoA>;
// Two pulse widths are set separately, m_pulseWidth at 157 and m_pulseWidth2 at 540, with the same
// range. Id 157 is not the 152 that the other pulse voltammetry tables use for the width, and the
// square wave dialogs use 157 for the frequency. The sample width stops at 0.5, a tenth of the 5
// in kDpvZoAFields.
const DnpvZoAField kDnpvZoAFields[] = {
    DnpvZoAField::Real<&DnpvZoA::m_initE>(134, -5, 5),
    DnpvZoAField::Real<&DnpvZoA::m_finalE>(135, -5, 5),
    DnpvZoAField::Real<&DnpvZoA::m_incrE>(153, 0.001, 0.02),
    DnpvZoAField::Real<&DnpvZoA::m_amplitude>(154, 0.001, 0.5),
    DnpvZoAField::Real<&DnpvZoA::m_pulseWidth>(157, 0.0002, 10),
    DnpvZoAField::Real<&DnpvZoA::m_pulseWidth2>(540, 0.0002, 10),
    DnpvZoAField::Real<&DnpvZoA::m_sampleWidth>(155, 0.0001, 0.5),
    DnpvZoAField::Real<&DnpvZoA::m_pulsePeriod>(156, 0.001, 100),
    DnpvZoAField::Real<&DnpvZoA::m_quietTime>(139, 0, 100000),
    DnpvZoAField::Selection<&DnpvZoA::m_sensIndex>(321),
};
const ListFill<DnpvZoA> kDnpvZoALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &DnpvZoA::m_sensIndex},
};
const TechniqueDescriptor<DnpvZoA> kDnpvZoA{DnpvZoATemplate(), kDnpvZoAFields, kDnpvZoALists};

// ---- CDnpvWoA: differential normal pulse voltammetry, two channels ----
using DnpvWoA = DnpvWoAMembers;
using DnpvWoAField = plat::DialogField<DnpvWoA>;
// The first ten entries have to stay in step with kDnpvZoAFields, down to the sample width limit
// of 0.5; the four after them are the same second-electrode controls as in kDpvYuAFields.
const DnpvWoAField kDnpvWoAFields[] = {
    DnpvWoAField::Real<&DnpvWoA::m_initE>(134, -5, 5),
    DnpvWoAField::Real<&DnpvWoA::m_finalE>(135, -5, 5),
    DnpvWoAField::Real<&DnpvWoA::m_incrE>(153, 0.001, 0.02),
    DnpvWoAField::Real<&DnpvWoA::m_amplitude>(154, 0.001, 0.5),
    DnpvWoAField::Real<&DnpvWoA::m_pulseWidth>(157, 0.0002, 10),
    DnpvWoAField::Real<&DnpvWoA::m_pulseWidth2>(540, 0.0002, 10),
    DnpvWoAField::Real<&DnpvWoA::m_sampleWidth>(155, 0.0001, 0.5),
    DnpvWoAField::Real<&DnpvWoA::m_pulsePeriod>(156, 0.001, 100),
    DnpvWoAField::Real<&DnpvWoA::m_quietTime>(139, 0, 100000),
    DnpvWoAField::Selection<&DnpvWoA::m_sensIndex>(321),
    DnpvWoAField::Check<&DnpvWoA::m_e2On>(521),
    DnpvWoAField::Check<&DnpvWoA::m_e2Scan>(538),
    DnpvWoAField::Real<&DnpvWoA::m_e2Potential>(522, -5, 5),
    DnpvWoAField::Selection<&DnpvWoA::m_sens2Index>(510),
};
const ListFill<DnpvWoA> kDnpvWoALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &DnpvWoA::m_sensIndex},
    {510, g_sensDecadeFrom1e2To1e9, &DnpvWoA::m_sens2Index},
};
const Toggle<DnpvWoA> kDnpvWoAToggles[] = {
    {538, &DnpvWoA::m_e2Scan, 522},
};
const TechniqueDescriptor<DnpvWoA> kDnpvWoA{DnpvWoATemplate(), kDnpvWoAFields, kDnpvWoALists, kDnpvWoAToggles};

// ---- CSwvZoA: square wave voltammetry ----
using SwvZoA = SwvZoAMembers;
using SwvZoAField = plat::DialogField<SwvZoA>;
// The timing comes from a frequency instead of a pulse width and a period. Its lower limit of 1
// keeps zero out, so for values in range the period 1 / m_frequency is defined and lies between 1
// / 5000 = 0.0002 and 1.
const SwvZoAField kSwvZoAFields[] = {
    SwvZoAField::Real<&SwvZoA::m_initE>(134, -5, 5),
    SwvZoAField::Real<&SwvZoA::m_finalE>(135, -5, 5),
    SwvZoAField::Real<&SwvZoA::m_incrE>(153, 0.001, 0.02),
    SwvZoAField::Real<&SwvZoA::m_amplitude>(154, 0.001, 0.5),
    SwvZoAField::Real<&SwvZoA::m_frequency>(157, 1, 5000),
    SwvZoAField::Real<&SwvZoA::m_quietTime>(139, 0, 100000),
    SwvZoAField::Selection<&SwvZoA::m_sensIndex>(321),
};
const ListFill<SwvZoA> kSwvZoALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &SwvZoA::m_sensIndex},
};
const TechniqueDescriptor<SwvZoA> kSwvZoA{SwvZoATemplate(), kSwvZoAFields, kSwvZoALists};

// ---- CSwvYuA: square wave voltammetry, two channels ----
using SwvYuA = SwvYuAMembers;
using SwvYuAField = plat::DialogField<SwvYuA>;
// m_incrE goes up to 0.04 here, twice the limit in kSwvZoAFields, while the other shared limits
// are equal. Over the full span of 10 the largest increment gives 250 steps, against 500 in the
// single-channel dialog.
const SwvYuAField kSwvYuAFields[] = {
    SwvYuAField::Real<&SwvYuA::m_initE>(134, -5, 5),
    SwvYuAField::Real<&SwvYuA::m_finalE>(135, -5, 5),
    SwvYuAField::Real<&SwvYuA::m_incrE>(153, 0.001, 0.04),
    SwvYuAField::Real<&SwvYuA::m_amplitude>(154, 0.001, 0.5),
    SwvYuAField::Real<&SwvYuA::m_frequency>(157, 1, 5000),
    SwvYuAField::Real<&SwvYuA::m_quietTime>(139, 0, 100000),
    SwvYuAField::Selection<&SwvYuA::m_sensIndex>(321),
    SwvYuAField::Check<&SwvYuA::m_e2On>(521),
    SwvYuAField::Check<&SwvYuA::m_e2Scan>(538),
    SwvYuAField::Real<&SwvYuA::m_e2Potential>(522, -5, 5),
    SwvYuAField::Selection<&SwvYuA::m_sens2Index>(510),
};
const ListFill<SwvYuA> kSwvYuALists[] = {
    {321, g_sensDecadeFrom1e2To1e9, &SwvYuA::m_sensIndex},
    {510, g_sensDecadeFrom1e2To1e9, &SwvYuA::m_sens2Index},
};
const Toggle<SwvYuA> kSwvYuAToggles[] = {
    {538, &SwvYuA::m_e2Scan, 522},
};
const TechniqueDescriptor<SwvYuA> kSwvYuA{SwvYuATemplate(), kSwvYuAFields, kSwvYuALists, kSwvYuAToggles};

// ---- CItZoA: amperometric i-t curve ----
using ItZoA = ItZoAMembers;
using ItZoAField = plat::DialogField<ItZoA>;
// A run time of 10000000 is still stored exactly, since a float holds every whole number up to
// 16777216. The longest run at the shortest interval makes 10000000 / 1e-5 = 1e12 samples, more
// than a 32-bit count can hold, so code that works out a number of points from these two members
// needs a wider type.
const ItZoAField kItZoAFields[] = {
    ItZoAField::Real<&ItZoA::m_initE>(134, -5, 5),
    ItZoAField::Real<&ItZoA::m_sampleInterval>(138, 1e-5, 10),
    ItZoAField::Real<&ItZoA::m_runTime>(158, 0.01, 10000000),
    ItZoAField::Real<&ItZoA::m_quietTime>(139, 0, 100000),
    ItZoAField::Selection<&ItZoA::m_scalesDuringRun>(377),
    ItZoAField::Selection<&ItZoA::m_sensIndex>(321),
};
// The sensitivity list differs from the one in kItYuALists. An m_sensIndex set here may be carried
// to the two-channel dialog only if the list there has the same entry at that position.
const ListFill<ItZoA> kItZoALists[] = {
    {377, g_scalesDuringRunNames, &ItZoA::m_scalesDuringRun},
    {321, g_sensDecadeFrom1e2To1e10, &ItZoA::m_sensIndex},
};
const TechniqueDescriptor<ItZoA> kItZoA{ItZoATemplate(), kItZoAFields, kItZoALists};

// ---- CItYuA: amperometric i-t curve, two channels ----
using ItYuA = ItYuAMembers;
using ItYuAField = plat::DialogField<ItYuA>;
// The second electrode has box 523 for m_i2On and no scan box. With no m_e2Scan there is nothing
// to tie to edit 522, so the descriptor below is built without toggles.
const ItYuAField kItYuAFields[] = {
    ItYuAField::Real<&ItYuA::m_initE>(134, -5, 5),
    ItYuAField::Real<&ItYuA::m_sampleInterval>(138, 1e-5, 10),
    ItYuAField::Real<&ItYuA::m_runTime>(158, 0.01, 10000000),
    ItYuAField::Real<&ItYuA::m_quietTime>(139, 0, 100000),
    ItYuAField::Selection<&ItYuA::m_scalesDuringRun>(377),
    ItYuAField::Selection<&ItYuA::m_sensIndex>(321),
    ItYuAField::Check<&ItYuA::m_e2On>(521),
    ItYuAField::Check<&ItYuA::m_i2On>(523),
    ItYuAField::Real<&ItYuA::m_e2Potential>(522, -5, 5),
    ItYuAField::Selection<&ItYuA::m_sens2Index>(510),
};
const ListFill<ItYuA> kItYuALists[] = {
    {377, g_scalesDuringRunNames, &ItYuA::m_scalesDuringRun},
    {321, g_sensDecadeFrom1e2To1e9, &ItYuA::m_sensIndex},
    {510, g_sensDecadeFrom1e2To1e9, &ItYuA::m_sens2Index},
};
const TechniqueDescriptor<ItYuA> kItYuA{ItYuATemplate(), kItYuAFields, kItYuALists};

// ---- CDpaZoA: differential pulse amperometry ----
using DpaZoA = PulseAmperometryMembers;
using DpaZoAField = plat::DialogField<DpaZoA>;
// Only elements 0 to 2 of the six-element level arrays have a control here. The time of element 0
// may be 0, which leaves that level without length, while the other two last at least 0.01, so one
// pass takes from 0.02 to 3 * 20 = 60. Id 522 is a level potential in this dialog, not the second
// electrode's.
const DpaZoAField kDpaZoAFields[] = {
    DpaZoAField::Real<&DpaZoA::m_initE>(134, -5, 5),
    DpaZoAField::Real<&DpaZoA::m_levelE, 0>(531, -5, 5),
    DpaZoAField::Real<&DpaZoA::m_levelT, 0>(524, 0, 20),
    DpaZoAField::Real<&DpaZoA::m_levelE, 1>(522, -5, 5),
    DpaZoAField::Real<&DpaZoA::m_levelT, 1>(525, 0.01, 20),
    DpaZoAField::Real<&DpaZoA::m_levelE, 2>(535, -5, 5),
    DpaZoAField::Real<&DpaZoA::m_levelT, 2>(526, 0.01, 20),
    DpaZoAField::Real<&DpaZoA::m_runTime>(158, 10, 100000),
    DpaZoAField::Real<&DpaZoA::m_quietTime>(139, 0, 100000),
    DpaZoAField::Selection<&DpaZoA::m_scalesDuringRun>(377),
    DpaZoAField::Selection<&DpaZoA::m_sensIndex>(321),
};
const ListFill<DpaZoA> kDpaZoALists[] = {
    {377, g_scalesDuringRunNames, &DpaZoA::m_scalesDuringRun},
    {321, g_sensDecadeFrom1e2To1e9, &DpaZoA::m_sensIndex},
};
const TechniqueDescriptor<DpaZoA> kDpaZoA{DpaZoATemplate(), kDpaZoAFields, kDpaZoALists};

// ---- CDdpaZoA: double differential pulse amperometry ----
using DdpaZoA = PulseAmperometryMembers;
using DdpaZoAField = plat::DialogField<DdpaZoA>;
// The levels form two groups of three. Elements 0 to 2 have the ids and limits of kDpaZoAFields,
// and elements 3 to 5 repeat the pattern: the first time of a group may be 0, the other two are at
// least 0.01. One pass thus takes from 0.04 to 6 * 20 = 120. The potential ids 531, 522 and 535 do
// not follow the array order, so the index in the template argument is what tells the levels
// apart.
const DdpaZoAField kDdpaZoAFields[] = {
    DdpaZoAField::Real<&DdpaZoA::m_levelE, 0>(531, -5, 5),
    DdpaZoAField::Real<&DdpaZoA::m_levelT, 0>(524, 0, 20),
    DdpaZoAField::Real<&DdpaZoA::m_levelE, 1>(522, -5, 5),
    DdpaZoAField::Real<&DdpaZoA::m_levelT, 1>(525, 0.01, 20),
    DdpaZoAField::Real<&DdpaZoA::m_levelE, 2>(535, -5, 5),
    DdpaZoAField::Real<&DdpaZoA::m_levelT, 2>(526, 0.01, 20),
    DdpaZoAField::Real<&DdpaZoA::m_levelE, 3>(532, -5, 5),
    DdpaZoAField::Real<&DdpaZoA::m_levelT, 3>(527, 0, 20),
    DdpaZoAField::Real<&DdpaZoA::m_levelE, 4>(523, -5, 5),
    DdpaZoAField::Real<&DdpaZoA::m_levelT, 4>(528, 0.01, 20),
    DdpaZoAField::Real<&DdpaZoA::m_levelE, 5>(536, -5, 5),
    DdpaZoAField::Real<&DdpaZoA::m_levelT, 5>(529, 0.01, 20),
    DdpaZoAField::Real<&DdpaZoA::m_initE>(134, -5, 5),
    DdpaZoAField::Real<&DdpaZoA::m_runTime>(158, 1, 100000),
    DdpaZoAField::Real<&DdpaZoA::m_quietTime>(139, 0, 100000),
    DdpaZoAField::Selection<&DdpaZoA::m_scalesDuringRun>(377),
    DdpaZoAField::Selection<&DdpaZoA::m_sensIndex>(321),
};
const ListFill<DdpaZoA> kDdpaZoALists[] = {
    {377, g_scalesDuringRunNames, &DdpaZoA::m_scalesDuringRun},
    {321, g_sensDecadeFrom1e2To1e9, &DdpaZoA::m_sensIndex},
};
const TechniqueDescriptor<DdpaZoA> kDdpaZoA{DdpaZoATemplate(), kDdpaZoAFields, kDdpaZoALists};

// ---- CTpaZoA: triple pulse amperometry ----
using TpaZoA = TpaZoAMembers;
using TpaZoAField = plat::DialogField<TpaZoA>;
// Elements 0 and 1 may both have time 0, so only the third, with at least 0.01, is certain to have
// a length. m_incrE may be 0 here, whereas the other increments in this file start at 0.001; code
// that divides the span from m_initE to m_finalE by it has to handle 0 first.
const TpaZoAField kTpaZoAFields[] = {
    TpaZoAField::Real<&TpaZoA::m_levelE, 0>(531, -5, 5),
    TpaZoAField::Real<&TpaZoA::m_levelT, 0>(524, 0, 20),
    TpaZoAField::Real<&TpaZoA::m_levelE, 1>(522, -5, 5),
    TpaZoAField::Real<&TpaZoA::m_levelT, 1>(525, 0, 20),
    TpaZoAField::Real<&TpaZoA::m_levelE, 2>(535, -5, 5),
    TpaZoAField::Real<&TpaZoA::m_levelT, 2>(526, 0.01, 20),
    TpaZoAField::Real<&TpaZoA::m_incrE>(153, 0, 0.02),
    TpaZoAField::Real<&TpaZoA::m_initE>(134, -5, 5),
    TpaZoAField::Real<&TpaZoA::m_finalE>(135, -5, 5),
    TpaZoAField::Real<&TpaZoA::m_runTime>(158, 10, 100000),
    TpaZoAField::Real<&TpaZoA::m_quietTime>(139, 0, 100000),
    TpaZoAField::Selection<&TpaZoA::m_scalesDuringRun>(377),
    TpaZoAField::Selection<&TpaZoA::m_sensIndex>(321),
};
const ListFill<TpaZoA> kTpaZoALists[] = {
    {377, g_scalesDuringRunNames, &TpaZoA::m_scalesDuringRun},
    {321, g_sensDecadeFrom1e2To1e9, &TpaZoA::m_sensIndex},
};
const TechniqueDescriptor<TpaZoA> kTpaZoA{TpaZoATemplate(), kTpaZoAFields, kTpaZoALists};

// ---- COcptZo: open circuit potential - time (no lists, no initialisation of its own) ----
using OcptZo = OcptZoMembers;
using OcptZoField = plat::DialogField<OcptZo>;
// With no Selection field there is nothing to fill, so the descriptor takes just the template and
// the fields. The longest run at the shortest interval makes 500000 / 1e-5 = 5e10 samples, which
// again is too many for a 32-bit count.
const OcptZoField kOcptZoFields[] = {
    OcptZoField::Real<&OcptZo::m_runTime>(158, 1, 500000),
    OcptZoField::Real<&OcptZo::m_sampleInterval>(138, 1e-5, 10),
    OcptZoField::Real<&OcptZo::m_highE>(149, -5, 5),
    OcptZoField::Real<&OcptZo::m_lowE>(150, -2.4, 2.4),
};
const TechniqueDescriptor<OcptZo> kOcptZo{OcptZoTemplate(), kOcptZoFields};

}  // namespace

// Each constructor has to name the descriptor made for its own base class. Inside a derived class
// TechniqueDialog can be written without its template argument, because the base brings its own
// name into scope.
CCaZoA::CCaZoA() : TechniqueDialog(kCaZoA) {}
CCaYuA::CCaYuA() : TechniqueDialog(kCaYuA) {}
CCcZoA::CCcZoA() : TechniqueDialog(kCcZoA) {}
CStepZoA::CStepZoA() : TechniqueDialog(kStepZoA) {}
CDpvZoA::CDpvZoA() : TechniqueDialog(kDpvZoA) {}
CDpvYuA::CDpvYuA() : TechniqueDialog(kDpvYuA) {}
CNpvZoA::CNpvZoA() : TechniqueDialog(kNpvZoA) {}
CNpvYuA::CNpvYuA() : TechniqueDialog(kNpvYuA) {}
CDnpvZoA::CDnpvZoA() : TechniqueDialog(kDnpvZoA) {}
CDnpvWoA::CDnpvWoA() : TechniqueDialog(kDnpvWoA) {}
CSwvZoA::CSwvZoA() : TechniqueDialog(kSwvZoA) {}
CSwvYuA::CSwvYuA() : TechniqueDialog(kSwvYuA) {}
CItZoA::CItZoA() : TechniqueDialog(kItZoA) {}
CItYuA::CItYuA() : TechniqueDialog(kItYuA) {}
// kDpaZoA and kDdpaZoA have the same type, since both dialogs work on PulseAmperometryMembers.
// Swapping them in these two constructors would compile and give each dialog the other's template
// and fields.
CDpaZoA::CDpaZoA() : TechniqueDialog(kDpaZoA) {}
CDdpaZoA::CDdpaZoA() : TechniqueDialog(kDdpaZoA) {}
CTpaZoA::CTpaZoA() : TechniqueDialog(kTpaZoA) {}
COcptZo::COcptZo() : TechniqueDialog(kOcptZo) {}
