/*
 * Builds the control lists of four actuator dialogs: the probe control panel, the motor and piezo
 * test, the Zaber motor test and the probe status window. Small helpers append recurring blocks,
 * such as a read-out or a move row per axis, to a vector that each builder returns. The finished
 * templates are constants made at start-up, and the accessors at the end hand out references to
 * them. Control order, group starts and consecutive ids carry meaning for the radio buttons, so
 * rows cannot be moved freely.
 */
#include "res/ActuatorTemplates.h"

#include <string>
#include <vector>

#include "probe/ZaberInstruction.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// Indexed 0 to 2 like the id arrays, so an entry and its id must keep the same axis order.
constexpr const char* kAxisNames[] = {"X", "Y", "Z"};

// Ids of the group boxes, also given to the controls inside them as their group. The two position
// groups serve both the control panel and the status window, which are separate templates.
constexpr int kStagePositionGroup = 5491;
constexpr int kPiezoPositionGroup = 5492;
constexpr int kStageMoveGroup = 5493;
constexpr int kPiezoMoveGroup = 5494;
constexpr int kMotorLengthGroup = 5495;
constexpr int kResetGroup = 5496;
constexpr int kCalibrationGroup = 5497;

// A heading has the shared static id, so code cannot address one heading apart from another by id.
ControlTemplate Heading(std::string text, int group)
{
    return ControlTemplate{ControlKind::Label, plat::kIdStatic, std::move(text), plat::kGroupStart, group};
}

// Buttons start a group by default, which keeps a button placed after radio buttons from joining
// their run.
ControlTemplate Button(int id, std::string label, int group, unsigned style = plat::kGroupStart)
{
    return ControlTemplate{ControlKind::PushButton, id, std::move(label), style, group};
}

// Three fields of X, Y and Z under a heading (so the form leaves room for the values).
void AddAxisFields(std::vector<ControlTemplate>& c, const char* heading, const std::array<int, 3>& ids, int group,
                   unsigned style = plat::kGroupStart)
{
    // The caption is a label of its own above the fields, which carry just the axis letter.
    c.push_back(Heading(heading, group));
    for (int a = 0; a < 3; ++a) {
        c.emplace_back(ControlKind::Edit, ids[a], std::string(kAxisNames[a]) + ":", style, group);
    }
}

// The three buttons share one label, so the id alone tells which axis was clicked.
void AddAxisButtons(std::vector<ControlTemplate>& c, const char* label, const std::array<int, 3>& ids, int group)
{
    for (const int id : ids) {
        c.push_back(Button(id, label, group));
    }
}

// Absolute and relative read-outs of one stage with their Zero buttons.
void AddPositionGroup(std::vector<ControlTemplate>& c, int group, const char* caption, const std::array<int, 3>& absolute,
                      const std::array<int, 3>& relative, const std::array<int, 3>& zero)
{
    // Both the absolute and the relative boxes are read-only; the position changes through moves
    // and the relative value through the Zero buttons.
    c.emplace_back(ControlKind::GroupBox, group, caption, plat::kGroupStart);
    AddAxisFields(c, "Absolute (um)", absolute, group, plat::kGroupStart | plat::kReadOnly);
    AddAxisFields(c, "Relative (um)", relative, group, plat::kGroupStart | plat::kReadOnly);
    AddAxisButtons(c, "&Zero", zero, group);
}

// Travel, Move button and the bar between its two ends, per axis.
void AddMoveGroup(std::vector<ControlTemplate>& c, int group, const char* caption, const std::array<int, 3>& travel,
                  const std::array<int, 3>& move, const std::array<int, 3>& bars)
{
    // Names the two ends of the bar for X, Y and Z in turn, so the order must follow the axis
    // index.
    constexpr const char* kBarEnds[] = {"Left - Right", "Rear - Front", "Up - Down"};
    c.emplace_back(ControlKind::GroupBox, group, caption, plat::kGroupStart);
    for (int a = 0; a < 3; ++a) {
        c.emplace_back(ControlKind::Edit, travel[a], std::string(kAxisNames[a]) + " Travel (um):", plat::kGroupStart,
                       group);
        // Travel box, button, end label and bar are appended together per axis, which keeps one
        // axis's controls adjacent in the tab order.
        c.push_back(Button(move[a], "&Move", group));
        c.emplace_back(ControlKind::Label, plat::kIdStatic, kBarEnds[a], plat::kGroupStart, group);
        c.emplace_back(ControlKind::ScrollBar, bars[a], "", plat::kGroupStart, group);
    }
}

// The stepper blocks and the piezo blocks come from the same helpers with different id arrays, so
// a change in a helper alters both stages, and a change in AddPositionGroup reaches the status
// window too.
std::vector<ControlTemplate> ProbeZaBControls()
{
    std::vector<ControlTemplate> c;
    AddPositionGroup(c, kStagePositionGroup, "Stepper Motor Position", kIdcStageAbsolute, kIdcStageRelative,
                     kIdcStageZero);
    AddPositionGroup(c, kPiezoPositionGroup, "Piezo Stage Position", kIdcPiezoAbsolute, kIdcPiezoRelative,
                     kIdcPiezoZero);
    AddMoveGroup(c, kStageMoveGroup, "Stepper Motor Move", kIdcStageTravel, kIdcStageMove, kIdcStageScroll);
    AddMoveGroup(c, kPiezoMoveGroup, "Piezo Stage Move", kIdcPiezoTravel, kIdcPiezoMove, kIdcPiezoScroll);

    c.emplace_back(ControlKind::GroupBox, kMotorLengthGroup, "Motor Length", plat::kGroupStart);
    // Only the first button starts a group, which makes the two lengths one exclusive choice. 25
    // mm comes first and 50 mm second, in keeping with the relay, where a motor length of 1
    // selects the 32 s wait.
    c.emplace_back(ControlKind::RadioButton, kIdcMotorLength25, "&25 mm", plat::kGroupStart, kMotorLengthGroup);
    c.emplace_back(ControlKind::RadioButton, kIdcMotorLength50, "&50 mm", plat::kStyleNone, kMotorLengthGroup);

    c.emplace_back(ControlKind::GroupBox, kResetGroup, "Stepper Motor Retract and Reset", plat::kGroupStart);
    // The ids run on from kIdcActuatorResetX, so the four constants must stay consecutive. The
    // fourth pass has no axis name and takes "All"; without that test, index 3 would read past
    // kAxisNames.
    for (int a = 0; a < 4; ++a) {
        c.emplace_back(ControlKind::RadioButton, kIdcActuatorResetX + a, a < 3 ? kAxisNames[a] : "All",
                       a == 0 ? plat::kGroupStart : plat::kStyleNone, kResetGroup);
    }
    // The ampersand marks the access key: t for Retract, because R is taken by Reset beside it.
    c.push_back(Button(kIdcRetract, "Re&tract", kResetGroup));
    c.push_back(Button(kIdcReset, "&Reset", kResetGroup));

    c.emplace_back(ControlKind::GroupBox, kCalibrationGroup, "Piezo Stage Calibration", plat::kGroupStart);
    AddAxisFields(c, "Full Range (um)", kIdcFullRange, kCalibrationGroup);
    // The labels differ per axis, so each button gets its own access key, unlike the Zero and Move
    // buttons, which share one.
    constexpr const char* kCalibrateLabels[] = {"&X Calib", "&Y Calib", "&Z Calib"};
    for (int a = 0; a < 3; ++a) {
        c.push_back(Button(kIdcCalibrate[a], kCalibrateLabels[a], kCalibrationGroup));
    }
    c.push_back(Button(kIdcSaveCalibration, "Save to Disk", kCalibrationGroup));
    c.push_back(Button(kIdcLoadCalibration, "Load from Disk", kCalibrationGroup));
    c.push_back(Button(kIdcDummyCalibrateAll, "Dummy Calib", kCalibrationGroup));
    c.emplace_back(ControlKind::CheckBox, kIdcClosedLoop, "Closed-loop Piezo", plat::kGroupStart, kCalibrationGroup);

    // Group 0 places these two buttons outside the group boxes.
    c.push_back(Button(kIdcScanPiezo, "Scan Piezo", 0));
    c.push_back(Button(kIdcMotorTest, "Motor Test", 0));
    c.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    c.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    c.emplace_back(ControlKind::PushButton, kIdcPanelHelp, "&Help");
    return c;
}

std::vector<ControlTemplate> MptestZaBControls()
{
    std::vector<ControlTemplate> c;
    c.emplace_back(ControlKind::RadioButton, kIdcTestMotor1, "Motor 1", plat::kGroupStart);
    // Motor 2 takes the id after kIdcTestMotor1, so that id must stay free for it and lie between
    // its neighbours for the three to form one run.
    c.emplace_back(ControlKind::RadioButton, kIdcTestMotor1 + 1, "Motor 2");
    c.emplace_back(ControlKind::RadioButton, kIdcTestMotor3, "Motor 3");
    c.push_back(Button(kIdcTestReset, "Reset", 0));
    c.emplace_back(ControlKind::Edit, kIdcRelativeTravel, "Relative (um):", plat::kGroupStart);
    c.push_back(Button(kIdcRelativeMove, "Relative Move", 0));
    c.emplace_back(ControlKind::Edit, kIdcAbsoluteTarget, "Absolute (um):", plat::kGroupStart);
    c.push_back(Button(kIdcAbsoluteMove, "Absolte Move", 0));
    // Read-only, unlike the two travel and target boxes above, as it reports a position instead of
    // taking one.
    c.emplace_back(ControlKind::Edit, kIdcCurrentPosition, "Current Position (um) :", plat::kGroupStart | plat::kReadOnly);
    // The volt labels are written out because AddAxisFields would give the axis letter without the
    // unit.
    constexpr const char* kVoltageLabels[] = {"X (V):", "Y (V):", "Z (V):"};
    for (int a = 0; a < 3; ++a) {
        c.emplace_back(ControlKind::Edit, kIdcHighVoltage[a], kVoltageLabels[a], plat::kGroupStart);
    }
    c.push_back(Button(kIdcSetVoltage, "Set", 0));
    c.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    c.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    return c;
}

// Copies the list texts in table order, so a selected row number is also the index into
// ZaberInstruction::Commands(). Sorting or filtering the items here would make the panel send a
// different command from the one shown.
std::vector<std::string> ZaberCommandItems()
{
    std::vector<std::string> items;
    for (const ZaberInstruction::Command& command : ZaberInstruction::Commands()) {
        // emplace_back is needed here: a std::string is built from a string_view by an explicit
        // constructor, which push_back would not use.
        items.emplace_back(command.listText);
    }
    return items;
}

std::vector<ControlTemplate> ZaberControls()
{
    // These group ids are local because the test panel alone uses them.
    constexpr int kMotorGroup = 5401;
    constexpr int kSentGroup = 5402;
    constexpr int kReplyGroup = 5403;
    std::vector<ControlTemplate> c;
    c.emplace_back(ControlKind::ComboDropList, kIdcZaberCommand, "Command:", plat::kGroupStart, 0, ZaberCommandItems());
    c.emplace_back(ControlKind::GroupBox, kMotorGroup, "Motor Number", plat::kGroupStart);
    constexpr const char* kMotors[] = {"All", "Motor 1", "Motor 2", "Motor 3"};
    // The ids run on from kIdcZaberMotorAll, and the index becomes the device number: 0 for All, 2
    // for Motor 2.
    for (int m = 0; m < 4; ++m) {
        c.emplace_back(ControlKind::RadioButton, kIdcZaberMotorAll + m, kMotors[m],
                       m == 0 ? plat::kGroupStart : plat::kStyleNone, kMotorGroup);
    }
    // This box starts a group, which ends the run of motor buttons above it.
    c.emplace_back(ControlKind::Edit, kIdcZaberData, "Data:", plat::kGroupStart);
    // A second run of radio buttons, with um as index 0 and microsteps as index 1, the values that
    // OnSend tests in m_dataUnit.
    c.emplace_back(ControlKind::RadioButton, kIdcZaberUnitUm, "um", plat::kGroupStart);
    c.emplace_back(ControlKind::RadioButton, kIdcZaberUnitSteps, "bits/microstep");
    c.emplace_back(ControlKind::GroupBox, kSentGroup, "Instruction Bytes Sent", plat::kGroupStart);
    // Labels count from 1 while the ids are indexed from 0: box "3:" is index 2, the lowest data
    // byte.
    for (int k = 0; k < 6; ++k) {
        c.emplace_back(ControlKind::Edit, kIdcSentBytes[k], std::to_string(k + 1) + ":",
                       plat::kGroupStart | plat::kReadOnly, kSentGroup);
    }
    c.emplace_back(ControlKind::GroupBox, kReplyGroup, "Reply Bytes Received", plat::kGroupStart);
    for (int k = 0; k < 6; ++k) {
        c.emplace_back(ControlKind::Edit, kIdcReplyBytes[k], std::to_string(k + 1) + ":",
                       plat::kGroupStart | plat::kReadOnly, kReplyGroup);
    }
    // The same reply data in two forms, as a signed count and converted to micrometres; both are
    // filled for commands whose reply is a position.
    c.emplace_back(ControlKind::Edit, kIdcReplySteps, "Reply data (bit / microsteps) :",
                   plat::kGroupStart | plat::kReadOnly);
    c.emplace_back(ControlKind::Edit, kIdcReplyUm, "Reply data (um) :", plat::kGroupStart | plat::kReadOnly);
    c.push_back(Button(kIdcSendInstruction, "Send Instruction", 0));
    c.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    c.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    return c;
}

// Reuses the position groups of the control panel with the same ids. The status window's own
// handlers therefore find the read-outs and Zero buttons through the same id arrays.
std::vector<ControlTemplate> XyzZaBControls()
{
    constexpr int kCurrentsGroup = 6281;
    std::vector<ControlTemplate> c;
    AddPositionGroup(c, kStagePositionGroup, "Stepper Motor Position", kIdcStageAbsolute, kIdcStageRelative,
                     kIdcStageZero);
    AddPositionGroup(c, kPiezoPositionGroup, "Piezo Stage Position", kIdcPiezoAbsolute, kIdcPiezoRelative,
                     kIdcPiezoZero);
    c.emplace_back(ControlKind::GroupBox, kCurrentsGroup, "Current", plat::kGroupStart);
    c.push_back(Heading("Probe i (A)", kCurrentsGroup));
    // The box has an empty label because the heading above it already names the current and its
    // unit.
    c.emplace_back(ControlKind::Edit, kIdcProbeCurrent, "", plat::kGroupStart | plat::kReadOnly, kCurrentsGroup);
    c.push_back(Heading("Substr i (A)", kCurrentsGroup));
    c.emplace_back(ControlKind::Edit, kIdcSubstrateCurrent, "", plat::kGroupStart | plat::kReadOnly, kCurrentsGroup);
    // Never shown: the window closes with its close box; the button lets callers end it alike.
    c.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart | plat::kHidden);
    return c;
}

// Made during static initialization, so code that runs at that stage in another source file must
// not rely on them. The Zaber list reads the command table of another source file, which works
// because that table is constexpr and so is ready before any run-time initialization.
const plat::DialogTemplate kProbeZaB{kIddProbeZaB, "SECM Probe Control", ProbeZaBControls()};
const plat::DialogTemplate kMptestZaB{kIddMptestZaB, "Motor and Piezo Test", MptestZaBControls()};
const plat::DialogTemplate kZaber{kIddZaber, "Zaber Motor Test Panel", ZaberControls()};
const plat::DialogTemplate kXyzZaB{kIddXyzZaB, "Probe Status", XyzZaBControls()};

}  // namespace

// Returns a reference to the one shared constant, valid until program exit; the three accessors
// below work alike.
const plat::DialogTemplate& ProbeZaBTemplate()
{
    return kProbeZaB;
}

const plat::DialogTemplate& MptestZaBTemplate()
{
    return kMptestZaB;
}

const plat::DialogTemplate& ZaberTemplate()
{
    return kZaber;
}

const plat::DialogTemplate& XyzZaBTemplate()
{
    return kXyzZaB;
}
