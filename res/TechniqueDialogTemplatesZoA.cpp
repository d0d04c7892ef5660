/*
 * Builds the parameter dialogs of twenty-seven electrochemical techniques at program start and
 * returns each by reference. Small helpers make one control each, shared lists hold the fields of
 * a technique, Join adds the second electrode where a dialog has one, and Make appends the buttons
 * and sets id and caption. The lists must be defined above the dialogs that copy them, since
 * constants in one file are initialized from top to bottom. Control ids are reused between dialogs
 * with other labels and even other units, so an id has a meaning only together with its dialog.
 */
#include "res/TechniqueDialogTemplatesZoA.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using plat::DialogTemplate;
using Controls = std::vector<ControlTemplate>;

// Makes an edit field. The groupBox argument is the id of the box the field belongs to, and 0 is
// used for fields outside any box. The template carries no range or default value, only the label
// with its unit.
ControlTemplate Number(int id, std::string label, int groupBox = 0)
{
    return {ControlKind::Edit, id, std::move(label), plat::kStyleNone, groupBox};
}

// Makes a drop-down list without entries; nothing in this file supplies them, so whoever opens the
// dialog has to.
ControlTemplate List(int id, std::string label, int groupBox = 0)
{
    return {ControlKind::ComboDropList, id, std::move(label), plat::kStyleNone, groupBox};
}

// The polarity list is sorted; its two names already are.
ControlTemplate SortedList(int id, std::string label)
{
    return {ControlKind::ComboDropList, id, std::move(label), plat::kSorted};
}

// The style comes after the group box, so a caller that wants a style must pass the group box too,
// as the hidden box in SsfControls does with 0.
ControlTemplate Check(int id, std::string label, int groupBox = 0, unsigned style = plat::kStyleNone)
{
    return {ControlKind::CheckBox, id, std::move(label), style, groupBox};
}

// The group box has no default because the radio buttons here belong to one. The first button of a
// set must be given kGroupStart and the others left at kStyleNone, or the set would be split.
ControlTemplate Radio(int id, std::string label, int groupBox, unsigned style = plat::kStyleNone)
{
    return {ControlKind::RadioButton, id, std::move(label), style, groupBox};
}

// The id given here is the number that the controls inside the box pass as their groupBox, so both
// must be changed together.
ControlTemplate Group(int id, std::string label)
{
    return {ControlKind::GroupBox, id, std::move(label)};
}

// Every technique dialog ends with OK, Cancel and Help; OK starts a group so that a radio group
// before it ends there.
DialogTemplate Make(int id, std::string caption, Controls controls)
{
    // The parameter is a copy, so the buttons are not added to the shared lists. That matters for
    // kAcvControls, for example, from which two dialogs are made.
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({ControlKind::PushButton, plat::kIdHelp, "&Help"});
    return {id, std::move(caption), std::move(controls)};
}

// Appends second to a copy of first and keeps the order of both. The six fields of kLsvControls
// and the five of Electrode2Checks give eleven controls, and Make brings them to fourteen.
Controls Join(Controls first, const Controls& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Electrode 2 of the two-channel dialogs with check boxes: "On", the scan (or step) box, the
// potential and the second sensitivity.
Controls Electrode2Checks(int scanId, const char* scanLabel)
{
    // The id and label of the second check box vary because most callers offer "Scan" under 538,
    // while chronoamperometry offers "Step" under 1233. The box itself comes first, and the four
    // controls after it name it as their group.
    return {
        Group(kIdcElectrode2Group, "Electrode 2"),
        Check(521, "On", kIdcElectrode2Group),
        Check(scanId, scanLabel, kIdcElectrode2Group),
        Number(522, "Potential (V)", kIdcElectrode2Group),
        List(510, "Sensitivity (A/V)", kIdcElectrode2Group),
    };
}

// Shared by the one-channel dialog and the one with Electrode2Modes. Id 138 is an interval in
// volts here, but in seconds in kCaControls, so code that reads it must know the dialog.
const Controls kCvControls{
    Number(134, "&Init E (V)"),
    Number(149, "&High E (V)"),
    Number(150, "&Low E (V)"),
    SortedList(436, "Initial Scan &Polarity"),
    Number(137, "Scan &Rate (V/s)"),
    Number(128, "S&weep Segments"),
    Number(138, "Sa&mple Interval (V)"),
    Number(139, "&Quiet Time (sec)"),
    List(321, "&Sensitivity (A/V)"),
    Check(1069, "Scan Complete Cycles"),
};

// Has one final potential where kCvControls has a high and a low limit, and therefore no polarity
// list and no segment count.
const Controls kLsvControls{
    Number(134, "&Init E (V)"),
    Number(135, "&Final E (V)"),
    Number(137, "Scan &Rate (V/s)"),
    Number(138, "Sa&mple Interval (V)"),
    Number(139, "&Quiet Time (sec)"),
    List(321, "&Sensitivity (A/V)"),
};

// Steps by a potential increment, id 153, so it has neither the scan rate nor the sample interval
// of kLsvControls. Id 156 is the step period here and a sample or pulse period in other lists.
const Controls kScvControls{
    Number(134, "&Init E (V)"),
    Number(135, "&Final E (V)"),
    Number(153, "Incr &E (V)"),
    Number(128, "S&weep Segments"),
    Number(155, "&Sampling Width (sec)"),
    Number(156, "Step &Period (sec)"),
    Number(139, "&Quiet Time (sec)"),
    List(321, "&Sensitivity (A/V)"),
};

// Used unchanged for both the plain and the second harmonic dialog, so an edit here changes both.
// Id 523 is a check box here, but a potential field in the double differential pulse dialog.
const Controls kAcvControls{
    Number(134, "&Init E (V)"),
    Number(135, "&Final E (V)"),
    Number(153, "Incr &E (V)"),
    Number(154, "&Amplitude (V)"),
    Number(157, "&Frequency (Hz)"),
    Number(156, "&Sample Period (sec)"),
    Number(139, "&Quiet Time (sec)"),
    List(321, "&Sensitivity (A/V)"),
    Check(523, "&Auto Sensitivity Scale"),
};

// Id 128 counts steps here and sweep segments in kCvControls. The polarity list keeps its id 436,
// although its label speaks of a step instead of a scan.
const Controls kCaControls{
    Number(134, "&Init E (V)"),
    Number(149, "&High E (V)"),
    Number(150, "&Low E (V)"),
    SortedList(436, "Initial Step &Polarity"),
    Number(128, "&Number of Steps"),
    Number(152, "Pulse &Width (sec)"),
    Number(138, "Sample Inter&val (sec)"),
    Number(139, "&Quiet Time (sec)"),
    List(321, "&Sensitivity (A/V)"),
};

// Three times describe the pulse: its width under 152, the sampling width under 155 and the period
// under 156. They are independent fields, and nothing in the template relates one to another.
const Controls kDpvControls{
    Number(134, "&Init E (V)"),
    Number(135, "&Final E (V)"),
    Number(153, "Incr &E (V)"),
    Number(154, "&Amplitude (V)"),
    Number(152, "Pulse &Width (sec)"),
    Number(155, "&Sampling Width (sec)"),
    Number(156, "&Pulse Period (sec)"),
    Number(139, "&Quiet Time (sec)"),
    List(321, "&Sensitivity (A/V)"),
};

// The fields of kDpvControls without the amplitude, id 154; everything else has the same id and
// label.
const Controls kNpvControls{
    Number(134, "&Init E (V)"),
    Number(135, "&Final E (V)"),
    Number(153, "Incr &E (V)"),
    Number(152, "Pulse &Width (sec)"),
    Number(155, "&Sampling Width (sec)"),
    Number(156, "&Pulse Period (sec)"),
    Number(139, "&Quiet Time (sec)"),
    List(321, "&Sensitivity (A/V)"),
};

// Two pulse widths are needed, so id 152 is not used. The first width is under 157, which is a
// frequency in hertz in kSwvControls and kAcvControls, and the second is under 540.
const Controls kDnpvControls{
    Number(134, "&Init E (V)"),
    Number(135, "&Final E (V)"),
    Number(153, "Incr &E (V)"),
    Number(154, "&Amplitude (V)"),
    Number(157, "1st Pulse &Width (sec)"),
    Number(540, "2nd Pulse &Width (sec)"),
    Number(155, "&Sampling Width (sec)"),
    Number(156, "&Pulse Period (sec)"),
    Number(139, "&Quiet Time (sec)"),
    List(321, "&Sensitivity (A/V)"),
};

// The same seven ids as in the dialogs of SwvTemplates.cpp, but the labels here have mnemonics.
const Controls kSwvControls{
    Number(134, "&Init E (V)"),
    Number(135, "&Final E (V)"),
    Number(153, "Incr &E (V)"),
    Number(154, "&Amplitude (V)"),
    Number(157, "&Frequency (Hz)"),
    Number(139, "&Quiet Time (sec)"),
    List(321, "&Sensitivity (A/V)"),
};

// Sweep-step functions: sequence 2k-1 is the k-th sweep, 2k the k-th step.
struct SsfSequenceIds {
    // One row serves a pair of sequences: the first three ids are the sweep, the last two the step
    // that follows it.
    int initE, finalE, scanRate, stepE, stepTime;
};
// The rows are a table because the ids follow no single formula. The scan rates run from 351 to
// 356, and from the third row on the other four ids are consecutive, such as 1078 to 1081. In the
// first two rows, however, the step potential, 1076 or 1077, lies apart from the rest.
constexpr SsfSequenceIds kSsfSequenceIds[6] = {
    {1070, 1071, 351, 1076, 1072}, {1073, 1074, 352, 1077, 1075}, {1078, 1079, 353, 1080, 1081},
    {1082, 1083, 354, 1084, 1085}, {1086, 1087, 355, 1088, 1089}, {1090, 1091, 356, 1092, 1093},
};
// Indexed from zero, with the sweep of pair k at 2k and its step at 2k + 1, so the order of the
// entries must follow the order of the sequences.
const char* const kSsfGroupCaptions[12] = {
    "Sequence 1: Sweep", "Sequence 2: Step",  "Sequence 3: Sweep",  "Sequence 4: Step",
    "Sequence 5: Sweep", "Sequence 6: Step",  "Sequence 7 Sweep",   "Sequence 8: Step",
    "Sequence 9: Sweep", "Sequence 10: Step", "Sequence 11: Sweep", "Sequence 12: Step",
};

// Lays out six pairs of sequences and then the settings that apply to all of them. Each pair gives
// seven controls, two boxes and five fields, so the loop makes 42 and the common settings bring
// the list to 48.
Controls SsfControls()
{
    Controls controls;
    for (int k = 0; k < 6; ++k) {
        const SsfSequenceIds& ids = kSsfSequenceIds[k];
        // The twelve box ids are consecutive from kIdcSsfSequenceGroup1. With k = 2 the sweep box
        // is that id + 4 with the caption of sequence 5, and the step box is + 5 with that of
        // sequence 6.
        const int sweepGroup = kIdcSsfSequenceGroup1 + 2 * k;
        const int stepGroup = sweepGroup + 1;
        controls.push_back(Group(sweepGroup, kSsfGroupCaptions[2 * k]));
        controls.push_back(Number(ids.initE, "Init E (V)", sweepGroup));
        controls.push_back(Number(ids.finalE, "Final E (V)", sweepGroup));
        controls.push_back(Number(ids.scanRate, "Scan Rate (V/s)", sweepGroup));
        controls.push_back(Group(stepGroup, kSsfGroupCaptions[2 * k + 1]));
        controls.push_back(Number(ids.stepE, "Step E (V)", stepGroup));
        controls.push_back(Number(ids.stepTime, "Step Time (s)", stepGroup));
    }
    // The list is moved into Join, since it is not used again. The last check box starts hidden,
    // so it is part of the dialog but not seen until something shows it.
    return Join(std::move(controls), {
                                         Number(134, "Init E (V)"),
                                         Number(1094, "Sweep S.I. (V)"),
                                         Number(1095, "Step S.I. (s)"),
                                         Number(139, "Quiet Time (S)"),
                                         List(321, "Sensitivity (A/V)"),
                                         Check(1062, "Aux Rec On if v<=0.2 and Step SI>=0.005", 0, plat::kHidden),
                                     });
}

// Multi-potential steps: potential and time edits of steps 1 to 12.
constexpr int kStepEIds[12] = {1076, 1077, 1080, 1084, 1088, 1092, 1094, 1097, 1099, 1101, 1103, 1105};
// Entry by entry the partner of kStepEIds, so both arrays must keep the same order and length.
// Steps 1 to 6 have the ids of the steps in kSsfSequenceIds. Step 7 has 1094 and 1096, because
// 1095 is the sample interval of this dialog.
constexpr int kStepTimeIds[12] = {1072, 1075, 1081, 1085, 1089, 1093, 1096, 1098, 1100, 1102, 1104, 1106};

// Makes a box, a potential and a time for each of twelve steps, 36 controls, and adds five common
// ones.
Controls StepControls()
{
    Controls controls;
    for (int step = 0; step < 12; ++step) {
        // The box ids count up from kIdcStepGroup1, so the eleven ids after it must stay free in
        // this dialog.
        const int group = kIdcStepGroup1 + step;
        // The index starts at 0 and the caption at 1, so index 11 becomes "Step 12".
        controls.push_back(Group(group, "Step " + std::to_string(step + 1)));
        controls.push_back(Number(kStepEIds[step], "Step E (V)", group));
        controls.push_back(Number(kStepTimeIds[step], "Step Time (s)", group));
    }
    return Join(std::move(controls), {
                                         Number(134, "Init E (V)"),
                                         Number(128, "No. of Cycles"),
                                         Number(1095, "Smpl Intv (s)"),
                                         Number(139, "Quiet Time (S)"),
                                         List(321, "Sensitivity (A/V)"),
                                     });
}

// Unlike Electrode2Checks, this lets the user choose exactly one of four modes, and it adds a
// field for the differential potential. The radio buttons come last on purpose: the set runs until
// the next control that starts a group, which is the OK button from Make. A control put after them
// without kGroupStart would fall into the set.
Controls Electrode2Modes()
{
    const int g = kIdcElectrode2Group;
    return {
        Group(g, "Electrode 2"),
        Number(522, "Potential (V)", g),
        Number(1257, "Differential E (V)", g),
        List(510, "Sensitivity (A/V)", g),
        Radio(201, "Off", g, plat::kGroupStart),
        Radio(202, "Constant E", g),
        Radio(203, "Scan", g),
        Radio(204, "Diff Scan", g),
    };
}

// Copies the shared list, so later dialogs made from it still start from the bare fields.
const DialogTemplate kCvZoA = Make(kIddCvZoA, "Cyclic Voltammetry Parameters", kCvControls);
// The only dialog here whose second electrode has radio buttons. Ten fields, eight controls of the
// electrode and three buttons make 21.
const DialogTemplate kCvYuA = Make(kIddCvYuA, "Parameters for Cyclic Voltammetry", Join(kCvControls, Electrode2Modes()));
const DialogTemplate kLsvZoA = Make(kIddLsvZoA, "Linear Sweep Voltammetry Parameters", kLsvControls);
const DialogTemplate kLsvYuA = Make(kIddLsvYuA, "Linear Sweep Voltammetry Parameters",
                                    Join(kLsvControls, Electrode2Checks(538, "Scan")));
const DialogTemplate kScvZoA = Make(kIddScvZoA, "Staircase Voltammetry Parameters", kScvControls);
const DialogTemplate kScvYuA = Make(kIddScvYuA, "Staircase Voltammetry Parameters",
                                    Join(kScvControls, Electrode2Checks(538, "Scan")));
const DialogTemplate kAcvZoA = Make(kIddAcvZoA, "A.C. Voltammetry Parameters", kAcvControls);
// Differs from kAcvZoA in id and caption only.
const DialogTemplate kShacvZoA = Make(kIddShacvZoA, "2nd Harmonic A.C. Voltammetry Parameters", kAcvControls);
const DialogTemplate kSsf = Make(kIddSsf, "Sweep-Step Function Parameters", SsfControls());

const DialogTemplate kCaZoA = Make(kIddCaZoA, "Chronoamperometry Parameters", kCaControls);
// Passes 1233 and "Step" because this technique steps the potential. Code that looks for the scan
// box under 538 will not find it in this dialog.
const DialogTemplate kCaYuA = Make(kIddCaYuA, "Chronoamperometry Parameters",
                                   Join(kCaControls, Electrode2Checks(1233, "Step")));
// Written out here instead of using kCaControls, because it has a final potential under 135 where
// the other has high and low limits and a polarity.
const DialogTemplate kCcZoA = Make(kIddCcZoA, "Chronocoulometry Parameters",
                                   {
                                       Number(134, "&Init E (V)"),
                                       Number(135, "&Final E (V)"),
                                       Number(128, "&Number of Steps"),
                                       Number(152, "Pulse Width (sec)"),
                                       Number(138, "Sample Inter&val (sec)"),
                                       Number(139, "&Quiet Time (sec)"),
                                       List(321, "&Sensitivity (A/V)"),
                                   });
const DialogTemplate kStepZoA = Make(kIddStepZoA, "Multi-Potential Steps Parameters", StepControls());
const DialogTemplate kDpvZoA = Make(kIddDpvZoA, "Differential Pulse Voltammetry Parameters", kDpvControls);
const DialogTemplate kDpvYuA = Make(kIddDpvYuA, "Differential Pulse Voltammetry Parameters",
                                    Join(kDpvControls, Electrode2Checks(538, "Scan")));
const DialogTemplate kNpvZoA = Make(kIddNpvZoA, "Normal Pulse Voltammetry Parameters", kNpvControls);
const DialogTemplate kNpvYuA = Make(kIddNpvYuA, "Normal Pulse Voltammetry Parameter",
                                    Join(kNpvControls, Electrode2Checks(538, "Scan")));
const DialogTemplate kDnpvZoA = Make(kIddDnpvZoA, "Differential Normal Pulse Voltammetry", kDnpvControls);
// Adds the second electrode to the same ten fields as kDnpvZoA, which makes fifteen controls
// before the buttons.
const DialogTemplate kDnpvWoA = Make(kIddDnpvWoA, "Differential Normal Pulse Voltammetry Parameters",
                                     Join(kDnpvControls, Electrode2Checks(538, "Scan")));
const DialogTemplate kSwvZoA = Make(kIddSwvZoA, "Square Wave Voltammetry Parameters", kSwvControls);
const DialogTemplate kSwvYuA = Make(kIddSwvYuA, "Square Wave Voltammetry Parameters",
                                    Join(kSwvControls, Electrode2Checks(538, "Scan")));

// Id 377 is the list of scales during the run, and id 158 the length of the run. The sample
// interval, 138, is in seconds here.
const DialogTemplate kItZoA = Make(kIddItZoA, "Amperometric i-t Curve Parameters",
                                   {
                                       Number(134, "&Init E (V)"),
                                       Number(138, "S&ample Interval (sec)"),
                                       Number(158, "Running &Time (sec)"),
                                       Number(139, "&Quiet Time (sec)"),
                                       List(377, "Scales &during Run"),
                                       List(321, "&Sensitivity (A/V)"),
                                   });
// Has the fields of kItZoA, though 158 is labelled as sampling time, and its own form of the
// second electrode. The potential and the current have a check box each, 521 and 523, where
// Electrode2Checks offers on and scan.
const DialogTemplate kItYuA = Make(kIddItYuA, "Amperometric i-t Curve Parameters",
                                   {
                                       Number(134, "&Init E (V)"),
                                       Number(138, "S&ample Interval (sec)"),
                                       Number(158, "Sampling &Time (sec)"),
                                       Number(139, "&Quiet Time (sec)"),
                                       List(377, "Scales &during Run"),
                                       List(321, "&Sensitivity (A/V)"),
                                       Group(kIdcElectrode2Group, "Electrode 2"),
                                       Check(521, "E2 On", kIdcElectrode2Group),
                                       Check(523, "i2 On", kIdcElectrode2Group),
                                       Number(522, "&Potential (V)", kIdcElectrode2Group),
                                       List(510, "Se&nsitivity (A/V)", kIdcElectrode2Group),
                                   });
// Three pairs of potential and time make up the cycle: 531 with 524 for cleaning, 522 with 525 for
// the first pulse and 535 with 526 for the second. Id 522 is therefore a pulse potential here, not
// that of a second electrode.
const DialogTemplate kDpaZoA = Make(kIddDpaZoA, "Differential Pulse Amperometry Parameters",
                                    {
                                        Number(134, "Initial E (V)"),
                                        Number(531, "&Cleaning E (V)"),
                                        Number(524, "Cleaning &Time (sec)"),
                                        Number(522, "Pulse E&1 (V)"),
                                        Number(525, "&Pulse T1 (sec)"),
                                        Number(535, "P&ulse E&2 (V)"),
                                        Number(526, "Pulse T2 (sec)"),
                                        Number(158, "Running Time (sec)"),
                                        Number(139, "&Quiet Time (sec)"),
                                        List(377, "Scales &during Run"),
                                        List(321, "&Sensitivity (A/V)"),
                                    });
// The first box reuses the six ids of kDpaZoA. In the second box each potential id is one higher
// and each time id three higher: 531 becomes 532, and 524 becomes 527.
const DialogTemplate kDdpaZoA = Make(kIddDdpaZoA, "Double Differential Pulse Amperometry Parameters",
                                     {
                                         Group(kIdcFirstDpaGroup, "First DPA"),
                                         Number(531, "&Cleaning E1 (V)", kIdcFirstDpaGroup),
                                         Number(524, "Cleaning &Time (sec)", kIdcFirstDpaGroup),
                                         Number(522, "Pulse E&1 (V)", kIdcFirstDpaGroup),
                                         Number(525, "&Pulse T1 (sec)", kIdcFirstDpaGroup),
                                         Number(535, "Pulse E&2 (V)", kIdcFirstDpaGroup),
                                         Number(526, "P&ulse T2 (sec)", kIdcFirstDpaGroup),
                                         Group(kIdcSecondDpaGroup, "Second DPA"),
                                         Number(532, "Cleanin&g E2 (V)", kIdcSecondDpaGroup),
                                         Number(527, "Clea&ning Time (sec)", kIdcSecondDpaGroup),
                                         Number(523, "Pulse E&3 (V)", kIdcSecondDpaGroup),
                                         Number(528, "Pu&lse T3 (sec)", kIdcSecondDpaGroup),
                                         Number(536, "Pulse E&4 (V)", kIdcSecondDpaGroup),
                                         Number(529, "Puls&e T4 (sec)", kIdcSecondDpaGroup),
                                         Number(134, "&Init E (V)"),
                                         Number(158, "&Running Time (sec)"),
                                         Number(139, "&Quiet Time (sec)"),
                                         List(377, "Scales &during Run"),
                                         List(321, "&Sensitivity (A/V)"),
                                     });
// Uses the same three pairs of ids as kDpaZoA, but names them by box instead of by label. The
// labels "E (V)" and "Duration (s)" occur three times, so a field can be told from its neighbours
// only by its box or id. The box ids are kIdcTpaPotentialGroup1 and the two after it.
const DialogTemplate kTpaZoA = Make(kIddTpaZoA, "Triple Pulse Amperometry Parameters",
                                    {
                                        Group(kIdcTpaPotentialGroup1, "Potential 1"),
                                        Number(531, "E (V)", kIdcTpaPotentialGroup1),
                                        Number(524, "Duration (s)", kIdcTpaPotentialGroup1),
                                        Group(kIdcTpaPotentialGroup1 + 1, "Potential 2"),
                                        Number(522, "E (V)", kIdcTpaPotentialGroup1 + 1),
                                        Number(525, "Duration (s)", kIdcTpaPotentialGroup1 + 1),
                                        Group(kIdcTpaPotentialGroup1 + 2, "Potential 3"),
                                        Number(535, "E (V)", kIdcTpaPotentialGroup1 + 2),
                                        Number(526, "Duration (s)", kIdcTpaPotentialGroup1 + 2),
                                        Number(153, "Incr E (V)"),
                                        Number(134, "&Init E (V)"),
                                        Number(135, "Final E (V)"),
                                        Number(158, "Running &Time (sec)"),
                                        Number(139, "&Quiet Time (sec)"),
                                        List(377, "Scales &during Run"),
                                        List(321, "&Sensitivity (A/V)"),
                                    });
// Has no initial potential, quiet time or sensitivity. Ids 149 and 150, the potential range of a
// scan in kCvControls, are limits here.
const DialogTemplate kOcptZo = Make(kIddOcptZo, "Parameters for Open Circuit Potential - Time",
                                    {
                                        Number(158, "Run &Time (sec)"),
                                        Number(138, "S&ample Interval (sec)"),
                                        Number(149, "&High E Limit (V)"),
                                        Number(150, "&Low E Limit (V)"),
                                    });

}  // namespace

// clang-format off
const plat::DialogTemplate& CvZoATemplate() { return kCvZoA; }
// The constants hold vectors that are filled at program start, so the accessors must not be used
// from the static initializers of another file, whose order relative to this one is not fixed.
// After that the references stay valid until the program ends.
const plat::DialogTemplate& CvYuATemplate() { return kCvYuA; }
const plat::DialogTemplate& LsvZoATemplate() { return kLsvZoA; }
const plat::DialogTemplate& LsvYuATemplate() { return kLsvYuA; }
const plat::DialogTemplate& ScvZoATemplate() { return kScvZoA; }
const plat::DialogTemplate& ScvYuATemplate() { return kScvYuA; }
const plat::DialogTemplate& AcvZoATemplate() { return kAcvZoA; }
const plat::DialogTemplate& ShacvZoATemplate() { return kShacvZoA; }
const plat::DialogTemplate& SsfTemplate() { return kSsf; }
const plat::DialogTemplate& CaZoATemplate() { return kCaZoA; }
const plat::DialogTemplate& CaYuATemplate() { return kCaYuA; }
const plat::DialogTemplate& CcZoATemplate() { return kCcZoA; }
const plat::DialogTemplate& StepZoATemplate() { return kStepZoA; }
const plat::DialogTemplate& DpvZoATemplate() { return kDpvZoA; }
const plat::DialogTemplate& DpvYuATemplate() { return kDpvYuA; }
const plat::DialogTemplate& NpvZoATemplate() { return kNpvZoA; }
const plat::DialogTemplate& NpvYuATemplate() { return kNpvYuA; }
const plat::DialogTemplate& DnpvZoATemplate() { return kDnpvZoA; }
const plat::DialogTemplate& DnpvWoATemplate() { return kDnpvWoA; }
const plat::DialogTemplate& SwvZoATemplate() { return kSwvZoA; }
const plat::DialogTemplate& SwvYuATemplate() { return kSwvYuA; }
const plat::DialogTemplate& ItZoATemplate() { return kItZoA; }
const plat::DialogTemplate& ItYuATemplate() { return kItYuA; }
const plat::DialogTemplate& DpaZoATemplate() { return kDpaZoA; }
const plat::DialogTemplate& DdpaZoATemplate() { return kDdpaZoA; }
const plat::DialogTemplate& TpaZoATemplate() { return kTpaZoA; }
const plat::DialogTemplate& OcptZoTemplate() { return kOcptZo; }
// clang-format on
