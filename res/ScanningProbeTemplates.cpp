/*
 * Holds the templates of the scanning probe dialogs as constants, each returned by a small
 * accessor at the end. Small helpers make single controls, shared functions combine these into
 * group boxes with their contents, and Join and Make turn the groups into a whole template with
 * the standard buttons. Order is significant throughout, since it decides where radio groups end.
 * Control ids are reused with other meanings from one template to the next, so each combination of
 * groups has to be checked for ids that would occur twice.
 */
#include "res/ScanningProbeTemplates.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using plat::DialogTemplate;
using Controls = std::vector<ControlTemplate>;

// Group boxes (no code addresses them; ids only tie their controls to them).
enum Box : int {
    // The values count up from 3001 to 3016 for kPropertyBox, above the ids of the input controls
    // used here and below the caption ids that start at 3201. A template should use each box once,
    // since its controls find it by this id.
    kProbeBox = 3001,
    kPulseBox,
    kSubstrateBox,
    kModeBox,
    kConstantCurrentBox,
    kTravelBox,
    kImpedanceBox,
    kMotorBox,
    kLongDirectionBox,
    kRepositionBox,
    kSamplingBox,
    kStopBox,
    kSpeedBox,
    kScanDirectionBox,
    kActionBox,
    kPropertyBox,
};

// Number, Group and Radios add this to their own group flags, while InGroupNumber takes it as the
// complete style.
constexpr unsigned kHiddenDisabled = plat::kHidden | plat::kDisabled;

// Every control but a radio button starts a group, so that a radio group ends at the next one;
// the edits that stand between the buttons of one group are made with InGroupNumber.
ControlTemplate Number(int id, std::string label, int box = 0, unsigned style = plat::kStyleNone)
{
    // The style is added to kGroupStart and can't remove it, so an edit that must not end a radio
    // group needs InGroupNumber. Box 0 matches none of the boxes above and leaves the control
    // outside them.
    return {ControlKind::Edit, id, std::move(label), plat::kGroupStart | style, box};
}

ControlTemplate InGroupNumber(int id, std::string label, int box, unsigned style = plat::kStyleNone)
{
    return {ControlKind::Edit, id, std::move(label), style, box};
}

ControlTemplate List(int id, std::string label, int box = 0)
{
    return {ControlKind::ComboDropList, id, std::move(label), plat::kGroupStart, box};
}

ControlTemplate Check(int id, std::string label, int box = 0)
{
    return {ControlKind::CheckBox, id, std::move(label), plat::kGroupStart, box};
}

ControlTemplate Label(int id, std::string label)
{
    return {ControlKind::Label, id, std::move(label), plat::kGroupStart};
}

ControlTemplate Button(int id, std::string label)
{
    return {ControlKind::PushButton, id, std::move(label), plat::kGroupStart};
}

ControlTemplate Group(int box, std::string label, unsigned style = plat::kStyleNone)
{
    return {ControlKind::GroupBox, box, std::move(label), plat::kGroupStart | style};
}

// A radio group: the first button starts it.
Controls Radios(int box, std::vector<std::pair<int, std::string>> buttons, unsigned style = plat::kStyleNone)
{
    Controls controls;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Only index 0 gets the group start: with 201, 202 and 203, button 201 opens the group and
        // the other two join it. The extra style goes to all of them. The labels can be moved out
        // because the vector is the function's own copy.
        controls.push_back({ControlKind::RadioButton, buttons[i].first, std::move(buttons[i].second),
                            (i == 0 ? plat::kGroupStart : plat::kStyleNone) | style, box});
    }
    return controls;
}

// The order of the parts becomes the order of the controls in the template. An empty part adds
// nothing.
Controls Join(std::vector<Controls> parts)
{
    Controls joined;
    for (Controls& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// OK, Cancel and Help after the controls, then what the template places after them.
DialogTemplate Make(int id, std::string caption, Controls controls, Controls afterButtons = {})
{
    // The group start on OK ends a radio group that stands last in the controls, as the one from
    // LongTravelDirection does in kSecmWiC. Cancel and Help carry no flag and stay in the group of
    // OK.
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({ControlKind::PushButton, plat::kIdHelp, "&Help"});
    controls.insert(controls.end(), afterButtons.begin(), afterButtons.end());
    return {id, std::move(caption), std::move(controls)};
}

// ---- Groups that several templates share ----

Controls PulseBeforeSampling(bool secondPulse)
{
    const int b = kPulseBox;
    Controls controls{Group(b, "Probe E Pulse before Sampling"), Number(1008, "Pulse E (V)", b),
                      Number(1260, "Pulse Duration (s)", b)};
    // The second pulse goes between the first one and the delay, which gives 1008, 1260, 1009,
    // 1262, 1261, 1259; without it the order is 1008, 1260, 1261, 1259.
    if (secondPulse) {
        controls.push_back(Number(1009, "Pulse 2 E (V)", b));
        controls.push_back(Number(1262, "Pulse 2 Duration (s)", b));
    }
    controls.push_back(Number(1261, "Delay time (s)", b));
    controls.push_back(Check(1259, "E1 Pulse On", b));
    return controls;
}

// Only the caption of check box 521 varies, "E On" or "E2 On"; the ids are the same for each
// caller. The label must not be null, since it becomes a std::string.
Controls SubstrateElectrode(const char* onLabel)
{
    const int b = kSubstrateBox;
    return {Group(b, "Substrate Electrode"), Number(1007, "Substrate E (V)", b), List(510, "Sensitivity (A/V)", b),
            Check(521, onLabel, b), Check(523, "i2 On", b)};
}

// Ids 1013 and 1014 also occur in PxcTravel, and 1014 in PacLimits, so a template takes just one
// of these pieces.
Controls ProbeTravel(const char* incrTimeLabel)
{
    const int b = kTravelBox;
    return {Group(b, "Probe Travel"), Number(1010, "X Distance (um)", b), Number(1011, "Y Distance (um)", b),
            Number(1013, "Incr. Dist. (um)", b), Number(1014, incrTimeLabel, b)};
}

Controls MotorSelection(int firstId, bool automatic)
{
    std::vector<std::pair<int, std::string>> buttons;
    if (automatic) {
        buttons.emplace_back(firstId, "Auto");
    }
    // Without "Auto" the first id goes to "Stepper". MotorSelection(203, true) gives 203, 204, 205
    // and MotorSelection(204, false) gives 204, 205, so stepper and piezo keep the same ids in
    // both calls. The caller must leave two or three consecutive ids free.
    const int stepper = automatic ? firstId + 1 : firstId;
    buttons.emplace_back(stepper, "Stepper");
    buttons.emplace_back(stepper + 1, "Piezo");
    return Join({{Group(kMotorBox, "Motor Selection")}, Radios(kMotorBox, buttons)});
}

// Takes the fixed ids 201 and 202, which the other radio groups of the same template have to
// avoid.
Controls LongTravelDirection()
{
    return Join({{Group(kLongDirectionBox, "Long Travel Direction")},
                 Radios(kLongDirectionBox, {{201, "X Axis as Long Direction"}, {202, "Y Axis as Long Direction"}})});
}

// Id 1043 is also the largest increment in PacLimits and in the reposition group of kSecmZa, so
// this group can't be joined with either.
Controls ConstantCurrentMode(const char* toleranceLabel)
{
    const int b = kConstantCurrentBox;
    return {Group(b, "Constant Current Mode"), Number(1110, "Constant Current (A)", b),
            Number(1109, toleranceLabel, b), Number(1043, "Max Z Incr (um)", b)};
}

Controls ImpedanceMode(bool impedance)
{
    const int b = kImpedanceBox;
    Controls controls{Group(b, "Impedance mode"), Number(157, "Frequency (Hz)", b), Number(154, "Amplitude (V)", b)};
    // The impedance edit 1636 is asked for by kPxcWiC alone, the template that offers a constant
    // impedance mode.
    if (impedance) {
        controls.push_back(Number(1636, "Impedance (ohm)", b));
    }
    controls.push_back(Check(1549, "Bias DC Current", b));
    controls.push_back(Check(524, "AutoSens", b));
    return controls;
}

// The captions are controls of their own, so the edits have empty labels; each caption has to stay
// directly before its edit.
Controls TiltRatios()
{
    return {Label(432, "X Tilt Ratio: "), Number(1710, ""), Label(431, "Y Tilt Ratio: "), Number(1711, "")};
}

// The ids are passed one by one because they need not be consecutive: kPxcWiC uses 1654 and then
// 1222 to 1225. The order of the list is the order of the buttons.
Controls ModeGroup(const char* title, std::vector<std::pair<int, std::string>> buttons)
{
    return Join({{Group(kModeBox, title)}, Radios(kModeBox, std::move(buttons))});
}

// ---- Scanning electrochemical microscope ----

Controls SecmProbe(bool quietTime)
{
    const int b = kProbeBox;
    Controls controls{Group(b, "Probe Electrode"), Number(1006, "Probe E (V)", b)};
    // kSecmZa passes false because it places the quiet time in its reposition group; with true, id
    // 139 would occur twice there.
    if (quietTime) {
        controls.push_back(Number(139, "Quiet Time (s)", b));
    }
    controls.push_back(List(321, "Sensitivity (A/V)", b));
    return controls;
}

// The radio ids share out 201 to 209: the long direction has 201 and 202, the motor 203 to 205,
// the mode 206 to 209. A further mode can't move down without meeting the motor ids.
const DialogTemplate kSecmWiC = Make(
    kIddSecmWiC, "Scanning Electrochemical Microscope Parameters",
    Join({SecmProbe(true), PulseBeforeSampling(true), SubstrateElectrode("E On"),
          ModeGroup("SECM Mode",
                    {{206, "Amperometry"}, {207, "Potentiometry"}, {208, "Constant Current"}, {209, "Impedance"}}),
          ConstantCurrentMode("Tolerance (%)"), ProbeTravel("Incr. Time (s)"),
          {Check(1059, "Return to Origin after Run")}, TiltRatios(), ImpedanceMode(false), MotorSelection(203, true),
          LongTravelDirection()}));

// The modes use 1106 to 1108, which leaves 203 to 205 to the motor group.
const DialogTemplate kSecmZaB = Make(
    kIddSecmZaB, "Scanning Electrochemical Microscope Parameters",
    Join({SecmProbe(true), SubstrateElectrode("E On"), ProbeTravel("Incr. Time (s)"),
          ModeGroup("SECM Mode", {{1106, "Amperometry"}, {1107, "Potentiometry"}, {1108, "Constant Current"}}),
          ConstantCurrentMode("Current Tolerance (%)"), MotorSelection(203, true), LongTravelDirection(),
          {Check(1111, "High Resolution ADC"), Check(1059, "Return to Origin after Run")}}));

// The modes occupy 203 to 205 here, the ids that MotorSelection(203, true) would need, and the
// template has no motor group.
const DialogTemplate kSecmZaC = Make(
    kIddSecmZaC, "Scanning Electrochemical Microscope Parameters",
    Join({SecmProbe(true), PulseBeforeSampling(true), SubstrateElectrode("E On"),
          ModeGroup("SECM Mode", {{203, "Amperometry"}, {204, "Potentiometry"}, {205, "Impedance"}}),
          ImpedanceMode(false), ProbeTravel("Incr. Time (s)"), {Check(1059, "Return to Origin after Run")},
          LongTravelDirection()}));

// The tolerance, the constant-current mode and the sampling scheme are created hidden and
// disabled; neither the tolerance edit nor radio 1108 starts a group, so that 1108 stays in the
// mode group of 1106 and 1107.
Controls SecmZaHiddenControls()
{
    // This part must directly follow the mode group. The sequence is then 1106, 1107, the
    // tolerance edit, 1108, and the first control with a group start is the sampling box, so the
    // hidden button still excludes the other two modes.
    return Join({{InGroupNumber(1109, "Current Tolerance (%)", 0, kHiddenDisabled),
                  {ControlKind::RadioButton, 1108, "Constant Current", kHiddenDisabled, kModeBox},
                  Group(kSamplingBox, "Data Sampling Scheme", kHiddenDisabled)},
                 Radios(kSamplingBox, {{205, "Single Direction"}, {206, "Both Directions"}}, kHiddenDisabled)});
}

// Radios 207 and 208 choose between a ratio and a level. The ratio's edit 477 stands in the
// reposition group, while the level's edit 1061 is passed as afterButtons and so comes behind
// Help, tied to the group only by its box id.
const DialogTemplate kSecmZa = Make(
    kIddSecmZa, "Scanning Electrochemical Microscope Parameters",
    Join({SecmProbe(false), SubstrateElectrode("E On"),
          Join({{Group(kRepositionBox, "Reposition Probe before Run")},
                Radios(kRepositionBox, {{207, "End i Ratio (%)"}, {208, "End i Level (A)"}}),
                {Number(477, "", kRepositionBox), Number(1043, "Max. Incr (um)", kRepositionBox),
                 Number(1056, "Withdraw Dist (um)", kRepositionBox), Number(139, "Quiet Time (s)", kRepositionBox)}}),
          ProbeTravel("Incr Time (s)"), LongTravelDirection(),
          {Check(1059, "Return to Origin after Run"), Check(1192, "Approach Surface before Imaging")},
          ModeGroup("SECM Mode", {{1106, "Amperometry"}, {1107, "Potentiometry"}}),
          SecmZaHiddenControls()}),
    // Last in the template, the level's value is drawn in the group of its radio button.
    {Number(1061, "", kRepositionBox)});

// ---- Probe approach curve ----

Controls PacProbe()
{
    // Yields the same controls as SecmProbe(false). The approach and scan curves put the quiet
    // time outside this group, through PacLimits or PxcTravel.
    return {Group(kProbeBox, "Probe Electrode"), Number(1006, "Probe E (V)", kProbeBox),
            List(321, "Sensitivity (A/V)", kProbeBox)};
}

Controls ApproachSpeed()
{
    return Join({{Group(kSpeedBox, "Approach Speed")}, Radios(kSpeedBox, {{206, "Normal"}, {207, "Fast"}})});
}

// The value edits stand beside their radio buttons, inside the group.
Controls ProbeStopRatioOrAbsolute()
{
    const int b = kStopBox;
    // Written out instead of using Radios, because the edits stand between the buttons: 201, 477,
    // 202, 1061 form one run. The group ends only at the next control with a group start, which is
    // the first edit of PacLimits in each template that uses this.
    return {Group(b, "Probe Stop at Current Level"),
            {ControlKind::RadioButton, 201, "Ratio (%) ..........", plat::kGroupStart, b},
            InGroupNumber(477, "", b),
            {ControlKind::RadioButton, 202, "Absolute (A) ....", plat::kStyleNone, b},
            InGroupNumber(1061, "", b)};
}

Controls PacLimits(bool incrTime)
{
    Controls controls{Number(1043, "Max. Incr (um)"), Number(1056, "Withdraw Distance (um)")};
    // The increment time comes before the quiet time. Only kPacZa leaves it out.
    if (incrTime) {
        controls.push_back(Number(1014, "Incr Time (s)"));
    }
    controls.push_back(Number(139, "Quiet Time (s)"));
    return controls;
}

// The three radio groups fit together without overlap: stop level 201 and 202, motor 204 and 205,
// speed 206 and 207.
const DialogTemplate kPacWiC =
    Make(kIddPacWiC, "Probe Approach Curve Parameters",
         Join({PacProbe(), PulseBeforeSampling(true), SubstrateElectrode("E2 On"), MotorSelection(204, false),
               ApproachSpeed(), ProbeStopRatioOrAbsolute(), PacLimits(true)}));

const DialogTemplate kPacZaC = Make(kIddPacZaC, "Probe Approach Curve Parameters",
                                    Join({PacProbe(), PulseBeforeSampling(true), SubstrateElectrode("E2 On"),
                                          ApproachSpeed(), ProbeStopRatioOrAbsolute(), PacLimits(true)}));

// The motor group with "Auto" fills 203 to 205, exactly the gap between the stop level and the
// speed ids.
const DialogTemplate kPacZaB =
    Make(kIddPacZaB, "Probe Approach Curve Parameters",
         Join({PacProbe(), PulseBeforeSampling(false), SubstrateElectrode("E2 On"), MotorSelection(203, true),
               ApproachSpeed(), ProbeStopRatioOrAbsolute(), PacLimits(true), {Check(1111, "High Resolution ADC")}}));

const DialogTemplate kPacZa = Make(kIddPacZa, "Probe Approach Curve Parameters",
                                   Join({PacProbe(), PulseBeforeSampling(false), SubstrateElectrode("E2 On"),
                                         ProbeStopRatioOrAbsolute(), PacLimits(false)}));

// ---- Probe scan curve ----

Controls ProbeStopNoOrAbsolute()
{
    // Uses 204 and 205, not the 201 and 202 of ProbeStopRatioOrAbsolute, as ScanDirection takes
    // 201 to 203 in the same templates. Both edits come after the buttons, and the first one ends
    // the radio group.
    const int b = kStopBox;
    return Join({{Group(b, "Probe Stop at Current Level")}, Radios(b, {{204, "No"}, {205, "Absolute (A)"}}),
                 {Number(1061, "<", b), Number(1062, ">", b)}});
}

Controls ScanDirection()
{
    return Join({{Group(kScanDirectionBox, "Scan Direction")},
                 Radios(kScanDirectionBox, {{201, "X"}, {202, "Y"}, {203, "Z"}})});
}

Controls PxcTravel()
{
    return {Number(1033, "Travel Distance (um)"), Number(1013, "Incr. Dist. (um)"), Number(1014, "Incr Time (s)"),
            Number(139, "Quiet Time (s)")};
}

// Stop level 204 and 205 and scan direction 201 to 203 push the motor group up to 206 to 208; the
// modes use ids far above that range.
const DialogTemplate kPxcWiC = Make(
    kIddPxcWiC, "Probe Scan Curve Parameters",
    Join({PacProbe(), PulseBeforeSampling(true), SubstrateElectrode("E2 On"),
          ModeGroup("Mode", {{1654, "Amperometry"},
                             {1222, "Potentiometry"},
                             {1223, "Constant Current"},
                             {1224, "Impedance"},
                             {1225, "Constant Impedance"}}),
          ConstantCurrentMode("Tolerance (%)"), ProbeStopNoOrAbsolute(), ImpedanceMode(true),
          MotorSelection(206, true), ScanDirection(), PxcTravel(), TiltRatios()}));

const DialogTemplate kPxcZaB =
    Make(kIddPxcZaB, "Probe Scan Curve Parameters",
         Join({PacProbe(), PulseBeforeSampling(false), SubstrateElectrode("E2 On"), ProbeStopNoOrAbsolute(),
               ModeGroup("Mode", {{1106, "Amperometry"}, {1107, "Potentiometry"}, {1108, "Constant Current"}}),
               ConstantCurrentMode("Current Tolerance (%)"), MotorSelection(206, true), ScanDirection(), PxcTravel(),
               {Check(1111, "High Resolution ADC")}}));

// Modes 207 to 209 overlap the 206 to 208 that the motor group has in the sibling templates, so
// adding MotorSelection(206, true) here would need new mode ids.
const DialogTemplate kPxcZaC =
    Make(kIddPxcZaC, "Probe Scan Curve Parameters",
         Join({PacProbe(), PulseBeforeSampling(true), SubstrateElectrode("E2 On"), ProbeStopNoOrAbsolute(),
               ModeGroup("Mode", {{207, "Amperometry"}, {208, "Potentiometry"}, {209, "Impedance"}}),
               ImpedanceMode(false), ScanDirection(), PxcTravel()}));

const DialogTemplate kPxcZa =
    Make(kIddPxcZa, "Probe Scan Curve Parameters",
         Join({PacProbe(), PulseBeforeSampling(false), SubstrateElectrode("E2 On"), ProbeStopNoOrAbsolute(),
               ModeGroup("Mode", {{1106, "Amperometry"}, {1107, "Potentiometry"}}), ScanDirection(), PxcTravel()}));

// ---- Surface interrogation ----

// The "Sweep:" and "Step:" captions of the two electrodes: ids of their own, which only tell them
// apart on the form.
constexpr int kSweepCaptions[] = {3201, 3202};
// Both caption arrays are indexed by InterrogationIds::captions.
constexpr int kStepCaptions[] = {3203, 3204};

// Filled by position in kSisecm. As the members are plain ints, swapping two values or inserting a
// member in the middle still compiles but gives controls the wrong ids.
struct InterrogationIds {
    int box;
    // An index into the two caption arrays, so 0 and 1 are the only valid values; it isn't
    // checked.
    int captions;  // 0 substrate, 1 probe
    int initE, finalE, segments, quietTime, sensitivity, scanRate, sweepInterval, pulseWidth, stepInterval;
    // The next id is used as well: 201 gives "Sweep" 201 and "Step" 202.
    int firstRadio;
};

// Builds the same form for either electrode, with the ids as the only difference besides the
// title. The two radio buttons come last, so the edits of both methods stand before the choice
// between them.
Controls InterrogatedElectrode(const char* title, const InterrogationIds& ids)
{
    const int b = ids.box;
    return Join({{Group(b, title), Number(ids.initE, "Init E (V)", b), Number(ids.finalE, "Final E (V)", b),
                  Number(ids.segments, "Segments", b), Number(ids.quietTime, "Quiet Time (sec)", b),
                  List(ids.sensitivity, "Sensitivity (A/V)", b),
                  {ControlKind::Label, kSweepCaptions[ids.captions], "Sweep:", plat::kGroupStart, b},
                  Number(ids.scanRate, "Scan Rate (V/s)", b), Number(ids.sweepInterval, "Sample Interval (V)", b),
                  {ControlKind::Label, kStepCaptions[ids.captions], "Step:", plat::kGroupStart, b},
                  Number(ids.pulseWidth, "Pulse Width (s)", b), Number(ids.stepInterval, "Sample Interval (s)", b)},
                 Radios(b, {{ids.firstRadio, "Sweep"}, {ids.firstRadio + 1, "Step"}})});
}

// The two edits inside "Action between Two Runs" do not interrupt its radio group.
Controls ActionBetweenRuns()
{
    const int b = kActionBox;
    // The run 205, 1261, 206, 207, 1553 is one radio group, ended by the OK button that Make adds.
    return {Group(b, "Action between Two Runs"),
            {ControlKind::RadioButton, 205, "Delay", plat::kGroupStart, b},
            InGroupNumber(1261, "", b),
            {ControlKind::RadioButton, 206, "Manual", plat::kStyleNone, b},
            {ControlKind::RadioButton, 207, "OCP", plat::kStyleNone, b},
            InGroupNumber(1553, "", b)};
}

// The electrodes take radios 201, 202 and 203, 204, and the action group goes on from 205.
// Sensitivity 321 belongs to the substrate and 510 to the probe, the reverse of SubstrateElectrode
// and SecmProbe, so handling code can't carry these ids over.
const DialogTemplate kSisecm =
    Make(kIddSisecm, "Surface Interrogation SECM Parameters",
         Join({InterrogatedElectrode("Substrate Electrode ",
                                     {kSubstrateBox, 0, 134, 135, 128, 139, 321, 137, 138, 152, 1552, 201}),
               InterrogatedElectrode("Probe Electrode", {kProbeBox, 1, 1073, 1074, 129, 143, 510, 141, 1211, 540, 1212, 203}),
               ActionBetweenRuns()}));

// ---- Z-probe constant current ----

const DialogTemplate kZcccZaC = Make(
    kIddZcccZaC, "Z Probe Constant Current Control Parameters",
    Join({PacProbe(),
          {Group(kSubstrateBox, "Substrate Electrode"), Number(1007, "Substrate E (V)", kSubstrateBox),
           List(510, "Sensitivity (A/V)", kSubstrateBox), Check(521, "E2 On", kSubstrateBox)},
          {Group(kConstantCurrentBox, "Constant Current Mode"),
           Number(1110, "Constant Current (A)", kConstantCurrentBox),
           Number(1043, "Max Z Incr (um)", kConstantCurrentBox)},
          {Number(138, "Sample Interval (sec)"), Number(158, "Run Time (sec)"), Number(139, "Quiet Time (sec)")},
          {Group(kPropertyBox, "Substrate Property")},
          Radios(kPropertyBox, {{201, "Insulator"}, {202, "Conductor"}})}));

// ---- Surface patterned conditioning ----

Controls PatternedConditioning(bool motorSelection)
{
    const int p = kProbeBox;
    const int s = kSubstrateBox;
    // Several ids mean something else than in the groups above: 524 is a hold time here but
    // "AutoSens" in ImpedanceMode, and 1009 is the second substrate potential, not a second pulse.
    // Those groups can't be added without new ids.
    Controls controls = Join({
        {Group(p, "Probe Electrode"), Number(1006, "Probe E1 (V)", p), Number(524, "Hold Time 1 (s)", p),
         Number(539, "Probe E2 (V)", p), Number(525, "Hold Time 2 (s)", p), List(321, "Sensitivity (A/V)", p)},
        {Group(s, "Substrate Electrode"), Number(1007, "Substrate E1 (V)", s), Number(1009, "Substrate E2 (V)", s),
         List(510, "Sensitivity (A/V)", s), Check(521, "E On", s)},
        {Group(kTravelBox, "Probe Travel"), Number(1010, "X Distance (um)", kTravelBox),
         Number(1011, "Y Distance (um)", kTravelBox), Number(1013, "Incr. Dist. (um)", kTravelBox)},
        {Button(kIdcCreateNewPattern, "Create New Pattern"), Check(1059, "Return to Origin after Run")},
    });
    if (motorSelection) {
        // Moving from controls is fine here, as the assignment gives it a new value once Join has
        // returned. The motor group lands before the long direction, which is added last in either
        // case.
        controls = Join({std::move(controls), MotorSelection(203, true)});
    }
    return Join({std::move(controls), LongTravelDirection()});
}

// The two SPC templates hold the same controls and differ only in their dialog id; kScZa also
// lacks the motor group.
const DialogTemplate kSpcZaC = Make(kIddSpcZaC, "Surface Patterned Conditioning Parameters", PatternedConditioning(true));
const DialogTemplate kSpcZaB = Make(kIddSpcZaB, "Surface Patterned Conditioning Parameters", PatternedConditioning(true));
const DialogTemplate kScZa = Make(kIddScZa, "Surface Patterned Conditioning Parameters", PatternedConditioning(false));

}  // namespace

// Each accessor returns a reference to one of the constants above, without a copy; the constants
// last until the program ends.
const plat::DialogTemplate& SecmZaTemplate() { return kSecmZa; }
const plat::DialogTemplate& SecmWiCTemplate() { return kSecmWiC; }
const plat::DialogTemplate& SecmZaBTemplate() { return kSecmZaB; }
const plat::DialogTemplate& SecmZaCTemplate() { return kSecmZaC; }
const plat::DialogTemplate& PacZaTemplate() { return kPacZa; }
const plat::DialogTemplate& PacWiCTemplate() { return kPacWiC; }
const plat::DialogTemplate& PacZaBTemplate() { return kPacZaB; }
const plat::DialogTemplate& PacZaCTemplate() { return kPacZaC; }
const plat::DialogTemplate& PxcZaTemplate() { return kPxcZa; }
const plat::DialogTemplate& PxcWiCTemplate() { return kPxcWiC; }
const plat::DialogTemplate& PxcZaBTemplate() { return kPxcZaB; }
const plat::DialogTemplate& PxcZaCTemplate() { return kPxcZaC; }
const plat::DialogTemplate& SisecmTemplate() { return kSisecm; }
const plat::DialogTemplate& ZcccZaCTemplate() { return kZcccZaC; }
const plat::DialogTemplate& ScZaTemplate() { return kScZa; }
const plat::DialogTemplate& SpcZaBTemplate() { return kSpcZaB; }
const plat::DialogTemplate& SpcZaCTemplate() { return kSpcZaC; }
