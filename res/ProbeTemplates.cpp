/*
 * Assembles the templates of the probe control panels, the macro editor and the probe status
 * window. Small helpers make single controls, Add functions append whole sections to a vector, and
 * the Controls functions call those in the order in which the controls are listed. Panels that
 * have a section in common call the same Add function, so a change there reaches each of them. The
 * finished vectors go into constant templates at program start, and the accessors return
 * references to these. Static initializers in other source files must not call the accessors, as
 * the templates may not be built yet.
 */
#include "res/ProbeTemplates.h"

#include <string>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// Group ids tie a control to its group box and have to differ from the control ids of the same
// dialog. The stepper and piezo sections can share a panel, so their groups need separate numbers
// too.
constexpr int kResetGroup = 7301;
constexpr int kSpeedGroup = 7302;
constexpr int kStoredGroup = 7303;
constexpr int kStagePositionGroup = 7304;
constexpr int kCalibrationGroup = 7305;
constexpr int kPiezoPositionGroup = 7306;
constexpr int kRelativeMoveGroup = 7307;

// The index is the axis number used throughout: 0 is X, 1 is Y and 2 is Z. The id arrays of the
// header follow the same order, so one loop counter picks both the label and the id.
constexpr const char* kAxisNames[] = {"X", "Y", "Z"};

// Makes an edit field that shows a value the user cannot type over. The label is taken by value
// and moved, so callers can pass a string they have just joined.
ControlTemplate ReadOnly(int id, std::string label, int group)
{
    return ControlTemplate{ControlKind::Edit, id, std::move(label), plat::kGroupStart | plat::kReadOnly, group};
}

// A button starts its own group by default. A caller that passes a style replaces this default, so
// it has to add kGroupStart again if it still wants it.
ControlTemplate Button(int id, std::string label, int group, unsigned style = plat::kGroupStart)
{
    return ControlTemplate{ControlKind::PushButton, id, std::move(label), style, group};
}

// Group captions of a stepper stage panel; the relative moves sit in the position group unless
// they have a group of their own.
struct StepperCaptions {
    // The three captions have to be real strings, since they become group box labels without a
    // check; relativeMove is the one that may be null.
    const char* speed;
    const char* stored;
    const char* position;
    const char* relativeMove;  // null: in the position group
};

// Appends the reset, speed, stored position, position and move sections to the vector and leaves
// what is already in it alone. Both stepper panels use it, with captions as the difference between
// them.
void AddStepperControls(std::vector<ControlTemplate>& c, const StepperCaptions& captions)
{
    c.emplace_back(ControlKind::GroupBox, kResetGroup, "Stage Home and Reset", plat::kGroupStart);
    // The X, Y and Z radio buttons take consecutive ids from kIdcResetX, so 201 plus the axis
    // number gives the axis: 203 is Z. All follows as 204, and code can treat the four as one
    // range.
    c.emplace_back(ControlKind::RadioButton, kIdcResetX, "X", plat::kGroupStart, kResetGroup);
    c.emplace_back(ControlKind::RadioButton, kIdcResetX + 1, "Y", plat::kStyleNone, kResetGroup);
    c.emplace_back(ControlKind::RadioButton, kIdcResetX + 2, "Z", plat::kStyleNone, kResetGroup);
    c.emplace_back(ControlKind::RadioButton, kIdcResetAll, "All", plat::kStyleNone, kResetGroup);
    // The button's own kGroupStart ends the run of radio buttons at All.
    c.push_back(Button(kIdcReset, "&Reset", kResetGroup));

    c.emplace_back(ControlKind::GroupBox, kSpeedGroup, captions.speed, plat::kGroupStart);
    c.emplace_back(ControlKind::Edit, kIdcSpeed, "Speed:", plat::kGroupStart, kSpeedGroup);
    c.emplace_back(ControlKind::CheckBox, kIdcMaxSpeed, "Max Speed", plat::kGroupStart, kSpeedGroup);

    c.emplace_back(ControlKind::GroupBox, kStoredGroup, captions.stored, plat::kGroupStart);
    // Each stored position gets three read-only coordinates, then its Set and Goto buttons. The
    // count of four has to agree with the lengths of kIdcSetPosition and kIdcGotoPosition.
    for (int n = 0; n < 4; ++n) {
        const std::string name = "Position " + std::to_string(n + 1);
        for (int a = 0; a < 3; ++a) {
            // Three ids per position, in axis order. For n = 2 and a = 1 the id is 1471 + 6 + 1 =
            // 1478 and the label is "Position 3 Y:"; the last one, n = 3 and a = 2, gives 1482.
            c.push_back(ReadOnly(kIdcStoredFirst + 3 * n + a, name + " " + kAxisNames[a] + ":", kStoredGroup));
        }
        // These ids come from tables because they do not run evenly: the Goto ids are 1484, 1488,
        // 1489 and 1490.
        c.push_back(Button(kIdcSetPosition[n], "Set", kStoredGroup));
        c.push_back(Button(kIdcGotoPosition[n], "Goto", kStoredGroup));
    }

    c.emplace_back(ControlKind::GroupBox, kStagePositionGroup, captions.position, plat::kGroupStart);
    for (int a = 0; a < 3; ++a) {
        const std::string axis = kAxisNames[a];
        // The absolute and relative fields differ in id and label alone; Zero gets one button per
        // axis.
        c.push_back(ReadOnly(kIdcStageAbsolute[a], axis + " Absolute (um):", kStagePositionGroup));
        c.push_back(ReadOnly(kIdcStageRelative[a], axis + " Relative (um):", kStagePositionGroup));
        c.push_back(Button(kIdcStageZero[a], "&Zero", kStagePositionGroup));
    }
    // Without a relativeMove caption the move controls stay in the position box, where the long
    // label "X Travel (um):" tells them from the read-outs. With a caption they get their own box,
    // which already names the quantity and unit, so the label shrinks to "X:".
    int moveGroup = kStagePositionGroup;
    std::string travelLabel = " Travel (um):";
    if (captions.relativeMove != nullptr) {
        moveGroup = kRelativeMoveGroup;
        travelLabel = ":";
        c.emplace_back(ControlKind::GroupBox, kRelativeMoveGroup, captions.relativeMove, plat::kGroupStart);
    }
    // These texts tell the user which way each scroll bar moves the stage, in axis order: X left
    // and right, Y rear and front, Z up and down.
    constexpr const char* kBarEnds[] = {"Left - Right", "Rear - Front", "Up - Down"};
    for (int a = 0; a < 3; ++a) {
        const std::string axis = kAxisNames[a];
        c.emplace_back(ControlKind::Edit, kIdcStageTravel[a], axis + travelLabel, plat::kGroupStart, moveGroup);
        c.push_back(Button(kIdcStageMove[a], "&Move", moveGroup));
        // The bar labels share kIdStatic, so code cannot pick out one of them by id.
        c.emplace_back(ControlKind::Label, plat::kIdStatic, kBarEnds[a], plat::kGroupStart, moveGroup);
        c.emplace_back(ControlKind::ScrollBar, kIdcStageScroll[a], "", plat::kGroupStart, moveGroup);
    }
}

// Goes last in both stage panels, so that the closing buttons end the list.
void AddPanelEnd(std::vector<ControlTemplate>& c)
{
    // Group 0 matches none of the group boxes defined here, so the time field and the Stop button
    // stand outside all of them.
    c.push_back(ReadOnly(kIdcTimeLeft, "Time Left (sec):", 0));
    c.push_back(Button(kIdcStop, "Stop", 0));
    c.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    c.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    c.emplace_back(ControlKind::PushButton, plat::kIdHelp, "&Help");
}

// Adds the calibration and position sections of the piezo stage. They use ids of their own,
// because this section and the stepper one appear together in one dialog.
void AddPiezoControls(std::vector<ControlTemplate>& c)
{
    c.emplace_back(ControlKind::GroupBox, kCalibrationGroup, "Piezo Stage Calibration", plat::kGroupStart);
    constexpr const char* kCalibrateLabels[] = {"&X Calib", "&Y Calib", "&Z Calib"};
    for (int a = 0; a < 3; ++a) {
        // The std::string conversion is needed: kAxisNames holds plain pointers, and a pointer
        // cannot be joined to a literal with a plus sign.
        c.emplace_back(ControlKind::Edit, kIdcFullRange[a], std::string(kAxisNames[a]) + " Full Range (um):",
                       plat::kGroupStart, kCalibrationGroup);
        c.push_back(Button(kIdcCalibrate[a], kCalibrateLabels[a], kCalibrationGroup));
    }
    c.push_back(Button(kIdcSaveCalibration, "Save to Disk", kCalibrationGroup));
    c.push_back(Button(kIdcLoadCalibration, "Load From Disk", kCalibrationGroup));
    // The dummy calibration buttons exist in the dialog but start hidden, so code has to show them
    // before a user can press them. Their style repeats kGroupStart because it replaces the
    // helper's default.
    c.push_back(Button(kIdcDummyCalibrateAll, "Dummy Calib  X Y Z", kCalibrationGroup, plat::kGroupStart | plat::kHidden));
    for (int a = 0; a < 3; ++a) {
        c.push_back(Button(kIdcDummyCalibrate[a], kAxisNames[a], kCalibrationGroup, plat::kGroupStart | plat::kHidden));
    }

    c.emplace_back(ControlKind::GroupBox, kPiezoPositionGroup, "Piezo Stage Position", plat::kGroupStart);
    for (int a = 0; a < 3; ++a) {
        const std::string axis = kAxisNames[a];
        c.push_back(ReadOnly(kIdcPiezoAbsolute[a], axis + " Absolute (um):", kPiezoPositionGroup));
        c.push_back(ReadOnly(kIdcPiezoRelative[a], axis + " Relative (um):", kPiezoPositionGroup));
        c.push_back(Button(kIdcPiezoZero[a], "&Zero", kPiezoPositionGroup));
        // Unlike the stepper section, travel, move and scroll bar follow the read-outs of the same
        // axis within one loop, and the bars have no text for their ends.
        c.emplace_back(ControlKind::Edit, kIdcPiezoTravel[a], axis + " Travel (um):", plat::kGroupStart,
                       kPiezoPositionGroup);
        c.push_back(Button(kIdcPiezoMove[a], "&Move", kPiezoPositionGroup));
        c.emplace_back(ControlKind::ScrollBar, kIdcPiezoScroll[a], "", plat::kGroupStart, kPiezoPositionGroup);
    }
    c.push_back(Button(kIdcScanPiezo, "Scan Piezo", kPiezoPositionGroup));
    c.emplace_back(ControlKind::CheckBox, kIdcClosedLoop, "Closed-loop Piezo", plat::kGroupStart, kPiezoPositionGroup);
}

std::vector<ControlTemplate> ProbeWiCControls()
{
    std::vector<ControlTemplate> c;
    // The null last caption keeps the move controls inside "Stepper Stage Position". The other
    // captions say "Stepper Stage" because the piezo section below has a position box too.
    AddStepperControls(c, {"Stepper Stage Moving Speed (um/sec)", "Stepper Stage Position Set and Relocate",
                           "Stepper Stage Position", nullptr});
    AddPiezoControls(c);
    AddPanelEnd(c);
    return c;
}

std::vector<ControlTemplate> ProbeZaCControls()
{
    std::vector<ControlTemplate> c;
    // With a single stage the captions need no stage name, and the fourth one gives the moves
    // their own box.
    AddStepperControls(c, {"Moving Speed (um/sec)", "Position Set and Relocate", "Stage Position", "Relative Move (um)"});
    AddPanelEnd(c);
    return c;
}

// Runs the builder once at program start. The id tables and axis names it reads are constexpr, so
// they are ready before this code runs.
const plat::DialogTemplate kProbeWiC{kIddProbeWiC, "SECM Probe Control", ProbeWiCControls()};
const plat::DialogTemplate kProbeZaC{kIddProbeZaC, "SECM Probe Control", ProbeZaCControls()};

}  // namespace

// The two panels have the same title, so choose between them by accessor or dialog id and not by
// caption.
const plat::DialogTemplate& ProbeWiCTemplate()
{
    return kProbeWiC;
}

const plat::DialogTemplate& ProbeZaCTemplate()
{
    return kProbeZaC;
}

namespace {

// Captions are separate Label controls here, with an empty label on the script and status fields.
// The label with the ampersand has to come directly before the script editor for its shortcut to
// lead there. kWantReturn keeps Enter inside the editor, so a script can have several lines.
const plat::DialogTemplate kMotmacro{
    kIddMotmacro,
    "Macro Command",
    {
        ControlTemplate{ControlKind::Label, plat::kIdStatic, "Macro Command &Editor:"},
        ControlTemplate{ControlKind::Edit, kIdcMotorScript, "", plat::kMultiLine | plat::kWantReturn},
        ControlTemplate{ControlKind::Label, plat::kIdStatic, "Execution Status: "},
        ControlTemplate{ControlKind::Edit, kIdcScriptStatus, "", plat::kReadOnly},
        ControlTemplate{ControlKind::Label, plat::kIdStatic, "For...Next:"},
        ControlTemplate{ControlKind::Edit, kIdcLoopsLeft, "Loop Left:"},
        ControlTemplate{ControlKind::PushButton, kIdcScriptRead, "&Read"},
        ControlTemplate{ControlKind::PushButton, kIdcScriptSave, "&Save"},
        ControlTemplate{ControlKind::PushButton, kIdcScriptRun, "Run &Macro"},
        ControlTemplate{ControlKind::PushButton, kIdcScriptStop, "S&top Macro"},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK"},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
        ControlTemplate{ControlKind::PushButton, kIdcScriptHelp, "&Help"},
    },
};

}  // namespace

const plat::DialogTemplate& MotmacroTemplate()
{
    return kMotmacro;
}

namespace {

// A separate set of group numbers for the click counter panel; it shares no group box with the
// stage panels above.
constexpr int kClickPositionGroup = 3021;
constexpr int kClickMoveGroup = 3022;
constexpr int kClickCellGroup = 3023;
constexpr int kClickCalibrationGroup = 3024;
constexpr int kClickRatioGroup = 3025;

// The editable counterpart of ReadOnly, for values the user enters.
ControlTemplate Field(int id, std::string label, int group)
{
    return ControlTemplate{ControlKind::Edit, id, std::move(label), plat::kGroupStart, group};
}

// A text above a set of fields. It gets kIdStatic, so its wording is fixed by the template and not
// meant to be found by id.
ControlTemplate Heading(std::string text, int group)
{
    return ControlTemplate{ControlKind::Label, plat::kIdStatic, std::move(text), plat::kGroupStart, group};
}

// Three fields of X, Y and Z under a heading.
void AddAxisFields(std::vector<ControlTemplate>& c, const char* heading, const std::array<int, 3>& ids, int group,
                   unsigned style = plat::kGroupStart)
{
    // The heading carries the quantity and unit, which lets the fields below it be labelled just
    // "X:", "Y:" and "Z:".
    c.push_back(Heading(heading, group));
    for (int a = 0; a < 3; ++a) {
        // The style applies to all three fields; the read-outs pass kReadOnly through it, together
        // with kGroupStart.
        c.emplace_back(ControlKind::Edit, ids[a], std::string(kAxisNames[a]) + ":", style, group);
    }
}

// One button per axis, labelled alike.
void AddAxisButtons(std::vector<ControlTemplate>& c, const char* label, const std::array<int, 3>& ids, int group)
{
    // The label does not name the axis, so the order of the ids alone decides which button belongs
    // to X, Y and Z.
    for (const int id : ids) {
        c.push_back(Button(id, label, group));
    }
}

// Absolute and relative read-outs of X, Y, Z with their Zero buttons, and the two currents.
void AddClickReadOuts(std::vector<ControlTemplate>& c, const char* zeroLabel, const char* substrateLabel)
{
    c.emplace_back(ControlKind::GroupBox, kClickPositionGroup, "Position", plat::kGroupStart);
    // The ids are the same in the full panel and in the status window, so both can be filled by id
    // in the same way.
    AddAxisFields(c, "Absolute (um)", kIdcClickAbsolute, kClickPositionGroup, plat::kGroupStart | plat::kReadOnly);
    AddAxisFields(c, "Relative (um)", kIdcClickRelative, kClickPositionGroup, plat::kGroupStart | plat::kReadOnly);
    AddAxisButtons(c, zeroLabel, kIdcClickZero, kClickPositionGroup);
    c.push_back(Heading("Probe i (A)", kClickPositionGroup));
    c.push_back(ReadOnly(kIdcProbeCurrent, "", kClickPositionGroup));
    c.push_back(Heading(substrateLabel, kClickPositionGroup));
    c.push_back(ReadOnly(kIdcSubstrateCurrent, "", kClickPositionGroup));
}

// Lists the read-outs first, then the move, cell, calibration and ratio boxes, and the closing
// buttons last.
std::vector<ControlTemplate> ProbeControls()
{
    std::vector<ControlTemplate> c;
    AddClickReadOuts(c, "&Zero", "Substrate i (A)");
    c.emplace_back(ControlKind::GroupBox, kClickMoveGroup, "Move", plat::kGroupStart);
    AddAxisFields(c, "Travel (um)", kIdcClickTravel, kClickMoveGroup);
    AddAxisFields(c, "Rate (um/s)", kIdcClickRate, kClickMoveGroup);
    // Move and Stop each get a button per axis, so one axis can be stopped on its own.
    AddAxisButtons(c, "&Move", kIdcClickMove, kClickMoveGroup);
    AddAxisButtons(c, "S&top", kIdcClickStop, kClickMoveGroup);
    c.emplace_back(ControlKind::GroupBox, kClickCellGroup, "Cell", plat::kGroupStart);
    c.push_back(Field(kIdcProbeE, "Probe &E (V) .........", kClickCellGroup));
    c.push_back(Field(kIdcSubstrateE, "S&ubstrate E (V) ........", kClickCellGroup));
    c.emplace_back(ControlKind::CheckBox, kIdcProbeOn, "Probe E &On", plat::kGroupStart, kClickCellGroup);
    c.emplace_back(ControlKind::CheckBox, kIdcSubstrateOn, "Substrate E O&n", plat::kGroupStart, kClickCellGroup);
    c.emplace_back(ControlKind::ComboDropList, kIdcProbeSens, "Probe (A/V)", plat::kGroupStart, kClickCellGroup);
    c.emplace_back(ControlKind::ComboDropList, kIdcSubstrateSens, "Substrate (A/V)", plat::kGroupStart,
                   kClickCellGroup);
    c.push_back(Field(kIdcProbeRadius, "Prode &Radius (um) .....", kClickCellGroup));
    c.emplace_back(ControlKind::GroupBox, kClickCalibrationGroup, "Motor Calibration", plat::kGroupStart);
    // Clicks and distance are entered as a pair for each axis: index 1 of both tables belongs to
    // Y, as does button 1 below.
    AddAxisFields(c, "Number of Clicks", kIdcCalibClicks, kClickCalibrationGroup);
    AddAxisFields(c, "Distance (um)", kIdcCalibDistance, kClickCalibrationGroup);
    // Written out one by one because each label names its motor, which AddAxisButtons cannot do
    // with its single label.
    c.push_back(Button(kIdcClickCalibrate[0], "&Calib X Motor", kClickCalibrationGroup));
    c.push_back(Button(kIdcClickCalibrate[1], "&Calib Y Motor", kClickCalibrationGroup));
    c.push_back(Button(kIdcClickCalibrate[2], "&Calib Z Motor", kClickCalibrationGroup));
    c.emplace_back(ControlKind::GroupBox, kClickRatioGroup, "Forward and Reverse Distance Ratio", plat::kGroupStart);
    // Just X and Y have a ratio field, so code that loops over three axes must leave Z out here.
    c.push_back(Field(kIdcRatioX, "&X Direction:", kClickRatioGroup));
    c.push_back(Field(kIdcRatioY, "&Y Direction:", kClickRatioGroup));
    c.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    c.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    c.emplace_back(ControlKind::PushButton, plat::kIdHelp, "&Help");
    return c;
}

// Takes the read-out section from the full panel, with a shorter substrate label and no shortcut
// on Zero. It adds no move or cell controls, so lookups of those ids have no match in this window.
std::vector<ControlTemplate> XyzControls()
{
    std::vector<ControlTemplate> c;
    AddClickReadOuts(c, "Zero", "Substr i (A)");
    // Never shown: the window closes with its close box; the button lets callers end it alike.
    c.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart | plat::kHidden);
    return c;
}

// These follow the helpers above, and objects within one source file are built from top to bottom.
const plat::DialogTemplate kProbe{kIddProbe, "SECM Probe Control", ProbeControls()};
const plat::DialogTemplate kXyz{kIddXyz, "Probe Status", XyzControls()};

}  // namespace

const plat::DialogTemplate& ProbeTemplate()
{
    return kProbe;
}

const plat::DialogTemplate& XyzTemplate()
{
    return kXyz;
}
