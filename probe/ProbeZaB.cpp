/*
 * Runs a dialog for three stepper actuators and a piezo. Stage instructions go out through
 * SendMotorInstruction, and Answered tells whether m_replyPosition belongs to the latest one.
 * Positions, zeros and the homed flag are shared globals, which UpdatePositionDisplay turns into
 * texts and scroll bars; OnScroll turns bar positions back into moves. Z runs against the other
 * axes, so display, scrolling and relative moves each reverse it. A stage position above the
 * travel limit marks the steppers as not homed, and OnStageMove then requires a reset before it
 * moves.
 */
#include "probe/ProbeZaB.h"

#include <algorithm>

#include "link/ModelCatalog.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "probe/MptestZaB.h"
#include "probe/PositionerCommands.h"
#include "probe/PositionerState.h"
#include "probe/ZaberInstruction.h"
#include "res/ActuatorTemplates.h"

namespace {

using namespace ZaberInstruction;

constexpr int kScrollUnits = 25000;
constexpr std::uint32_t kOpeningPauseMs = 100;
constexpr std::uint32_t kResetPauseMs = 500;
constexpr float kRetractLiftUm = 10000.0f;
constexpr float kFallbackFullRangeUm = 85.0f;

// Chosen by m_motorLength: the first entry is for 25 mm motors, the second for 50 mm. A reset
// position has to lie within its travel limit, otherwise OnStageMove would take a freshly reset
// axis for one that is not homed.
struct MotorLengthValues {
    float travelLimit;
    std::array<float, 3> resetPosition;
};
// Present when the controller answers 90; the FLASH records of X, Y and Z are 244, 246 and 248;
// nothing refuses while busy; 10 ms before each axis of a load.
const PiezoSideVariant kPiezoVariant{90, {244, 246, 248}, false, 10};

constexpr MotorLengthValues kMotorLengths[] = {
    {28000.0f, {17000.0f, 17000.0f, 17000.0f}},
    {55000.0f, {33000.0f, 40000.0f, 29000.0f}},
};

}  // namespace

CProbeZaB::CProbeZaB()
    : plat::Dialog(ProbeZaBTemplate()),
      CActuatorStageLink(ModelCatalog::kStageModel, PositionerCommands::StepperActuatorPiezo(),
                         PositionerPanel::StepperActuator),
      CPiezoSide(*this, *this, kPiezoVariant)
{
}

bool CProbeZaB::Confirmed(const char* question)
{
    return plat::ShowMessage("Warning", question, plat::MessageIcon::Question, plat::MessageButtons::OkCancel) ==
           plat::MessageResult::Ok;
}

void CProbeZaB::ApplyMotorLength(std::int32_t length)
{
    // Any value other than 1 becomes 0, which keeps the table index below in range.
    m_motorLength = length == 1 ? 1 : 0;
    m_travelLimit = kMotorLengths[m_motorLength].travelLimit;
    m_resetPosition = kMotorLengths[m_motorLength].resetPosition;
}

bool CProbeZaB::ReadStagePosition(int axis)
{
    SendMotorInstruction(axis, kReturnPosition, 0.0f);
    // The stored position changes only after an answer, so a silent axis keeps its last known
    // value.
    if (!Answered()) {
        return false;
    }
    g_stagePosition[axis - 1] = m_replyPosition;
    return true;
}

bool CProbeZaB::ReadAllStagePositions()
{
    for (int axis = kX; axis <= kZ; ++axis) {
        if (!ReadStagePosition(axis)) {
            // Stops at the first silent axis; the axes read before it keep their new values.
            return false;
        }
    }
    return true;
}

void CProbeZaB::UpdatePositionDisplay()
{
    // A larger Z coordinate is shown as a smaller number. With a reset position of 17000, a Z
    // coordinate of 16000 reads 1000.0, while the same X coordinate reads -1000.0.
    const std::array<double, 3> direction{1.0, 1.0, -1.0};
    for (std::size_t a = 0; a < 3; ++a) {
        SetText(kIdcStageAbsolute[a],
                plat::Format("%.1f", direction[a] * (g_stagePosition[a] - m_resetPosition[a])));
        SetText(kIdcStageRelative[a], plat::Format("%.1f", direction[a] * (g_stagePosition[a] - g_stageZero[a])));
        SetText(kIdcPiezoAbsolute[a], plat::Format("%.3f", static_cast<double>(g_piezoPosition[a])));
        SetText(kIdcPiezoRelative[a], plat::Format("%.3f", static_cast<double>(g_piezoPosition[a] - g_piezoZero[a])));
        SetText(kIdcFullRange[a], plat::Format("%.1f", static_cast<double>(m_fullRange[a])));
        const double limit = m_travelLimit;
        // The Z bar is mirrored too. With a limit of 28000, a position of 7000 puts the X bar at
        // 6250 and the Z bar at 18750; OnScroll applies the reverse.
        const double stage = a == 2 ? (limit - g_stagePosition[a]) / limit : g_stagePosition[a] / limit;
        SetRange(kIdcStageScroll[a], m_scrollMin, m_scrollMax);
        SetPosition(kIdcStageScroll[a], plat::SaturateToInt(stage * kScrollUnits));
        // Both copies take the bar's actual position, so OnScroll does not see this placement as a
        // change.
        m_stageScroll[a] = m_lastStageScroll[a] = Position(kIdcStageScroll[a]);
        // A full range of 0 (none entered) places nothing: the bar stays at 0.
        const float range = m_fullRange[a];
        SetRange(kIdcPiezoScroll[a], m_scrollMin, m_scrollMax);
        SetPosition(kIdcPiezoScroll[a],
                    range > 0.0f ? plat::SaturateToInt(g_piezoPosition[a] / range * kScrollUnits) : 0);
        m_piezoScroll[a] = m_lastPiezoScroll[a] = Position(kIdcPiezoScroll[a]);
    }
}

// ---- Dialog ----

void CProbeZaB::DoDataExchange(plat::DataExchange& exchange)
{
    for (std::size_t a = 0; a < 3; ++a) {
        exchange.Real(kIdcStageTravel[a], m_stageTravel[a], -50000.0f, 50000.0f);
    }
    for (std::size_t a = 0; a < 3; ++a) {
        exchange.Real(kIdcPiezoTravel[a], m_piezoTravel[a], -100.0f, 100.0f);
    }
    exchange.Radio(kIdcMotorLength25, m_motorLength);
    for (std::size_t a = 0; a < 3; ++a) {
        exchange.Real(kIdcFullRange[a], m_fullRange[a], 5.0f, 150.0f);
    }
    exchange.Check(kIdcClosedLoop, m_closedLoop);
    for (std::size_t a = 0; a < 3; ++a) {
        exchange.ScrollPosition(kIdcStageScroll[a], m_stageScroll[a]);
        exchange.ScrollPosition(kIdcPiezoScroll[a], m_piezoScroll[a]);
    }
    // Values 0 to 2 pick a single axis; OnRetract and OnStageReset treat any other value as all
    // three.
    exchange.Radio(kIdcActuatorResetX, m_resetAxis);
}

bool CProbeZaB::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    Show(kIdcDummyCalibrateAll, false);
    // Sets the travel limit and the reset positions, which the display and the homed check below
    // rely on.
    ApplyMotorLength(m_motorLength);
    for (float& range : m_fullRange) {
        // A full range outside 50 to 150 is replaced by 85 before anything is shown or moved with
        // it.
        if (range < 50.0f || range > 150.0f) {
            range = kFallbackFullRangeUm;
        }
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    Sleep(kOpeningPauseMs);
    SendMotorInstruction(0, kRenumber, 0.0f);
    if (Answered()) {
        Sleep(kOpeningPauseMs);
        // The piezo set-up waits until all three stage axes have answered.
        if (ReadAllStagePositions()) {
            PiezoSetUp();
        }
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdatePositionDisplay();
    // One axis beyond the travel limit is enough to call the whole stage not homed.
    g_stageHomed = std::all_of(g_stagePosition.begin(), g_stagePosition.end(),
                               [this](double position) { return position <= m_travelLimit; })
                       ? 1
                       : 0;
    if (!g_stageHomed) {
        if (!Confirmed("Stepper motor needs reset. Do you want to proceed?")) {
            return true;
        }
        // OnStageReset asks a question of its own and can be declined there. The flag then stays
        // 0, and OnStageMove brings the matter up again.
        OnStageReset();
    }
    if (OpenLoopModel()) {
        Show(kIdcClosedLoop, false);
    }
    UpdatePositionDisplay();
    return true;
}

bool CProbeZaB::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return plat::Dialog::OnCommand(id, notification);
    }
    for (std::size_t a = 0; a < 3; ++a) {
        const int axis = static_cast<int>(a) + 1;
        // Handlers take axes 1 to 3 while the control arrays count from 0. The first match ends
        // the search.
        const std::pair<int, void (CProbeZaB::*)(int)> perAxis[] = {
            {kIdcStageMove[a], &CProbeZaB::OnStageMove},     {kIdcPiezoMove[a], &CProbeZaB::OnPiezoMove},
            {kIdcStageZero[a], &CProbeZaB::OnStageZero},     {kIdcPiezoZero[a], &CProbeZaB::OnPiezoZero},
            {kIdcCalibrate[a], &CProbeZaB::OnPiezoCalibrate},
        };
        for (const auto& [buttonId, handler] : perAxis) {
            if (buttonId == id) {
                (this->*handler)(axis);
                return true;
            }
        }
    }
    const std::pair<int, void (CProbeZaB::*)()> buttons[] = {
        {kIdcMotorLength25, &CProbeZaB::OnMotorLength25}, {kIdcMotorLength50, &CProbeZaB::OnMotorLength50},
        {kIdcRetract, &CProbeZaB::OnRetract},             {kIdcReset, &CProbeZaB::OnStageReset},
        {kIdcMotorTest, &CProbeZaB::OnMotorTest},         {kIdcDummyCalibrateAll, &CProbeZaB::OnDummyCalibrate},
        {kIdcLoadCalibration, &CProbeZaB::OnLoadCalibration}, {kIdcSaveCalibration, &CProbeZaB::OnSaveCalibration},
    };
    // Called directly: a member pointer into the second base trips the sanitizer's type check.
    if (id == kIdcScanPiezo) {
        OnScanPiezo();
        return true;
    }
    for (const auto& [buttonId, handler] : buttons) {
        if (buttonId == id) {
            (this->*handler)();
            return true;
        }
    }
    // "&Help" has no handler of its own.
    return id == kIdcPanelHelp || plat::Dialog::OnCommand(id, notification);
}

void CProbeZaB::OnScroll(int id, plat::ScrollAction action, int position)
{
    if (!UpdateData(true)) {
        return;
    }
    // Moving an axis ends in UpdatePositionDisplay, which rewrites the scroll members of all the
    // axes. The copies preserve what the user set, so a second changed bar is still recognised
    // after the first move.
    const std::array<int, 3> stageRead = m_stageScroll;
    const std::array<int, 3> piezoRead = m_piezoScroll;
    const int line = (m_scrollMax - m_scrollMin) / m_scrollLineDivisor;
    const int now = Position(id);
    switch (action) {
    // The line step is clamped to the ends of the bar, so repeated clicks cannot run past them.
    case plat::ScrollAction::LineUp: SetPosition(id, std::max(now - line, m_scrollMin)); break;
    case plat::ScrollAction::LineDown: SetPosition(id, std::min(now + line, m_scrollMax)); break;
    case plat::ScrollAction::ThumbPosition: SetPosition(id, position); break;
    default: break;
    }
    for (std::size_t a = 0; a < 3; ++a) {
        if (stageRead[a] != m_lastStageScroll[a]) {
            const float share = static_cast<float>(stageRead[a]) / kScrollUnits * m_travelLimit;
            // Undoes the mirrored Z bar: 18750 with a limit of 28000 is a share of 21000, and the
            // Z target becomes 7000.
            MoveStageTo(static_cast<int>(a) + 1, a == 2 ? m_travelLimit - share : share);
        }
    }
    for (std::size_t a = 0; a < 3; ++a) {
        if (piezoRead[a] != m_lastPiezoScroll[a]) {
            MovePiezoTo(static_cast<int>(a) + 1, static_cast<float>(piezoRead[a]) / kScrollUnits * m_fullRange[a]);
        }
    }
    m_lastStageScroll = stageRead;
    m_lastPiezoScroll = piezoRead;
}

// ---- Actuators ----

bool CProbeZaB::StageHomedOrReset()
{
    if (g_stageHomed) {
        return true;
    }
    if (!Confirmed("Stepper motor needs reset. Do you want to proceed?")) {
        return false;
    }
    OnStageReset();
    // The reset can be declined or go unanswered, so the flag is read again rather than assumed.
    return g_stageHomed != 0;
}

void CProbeZaB::OnStageMove(int axis)
{
    if (!UpdateData(true)) {
        return;
    }
    // Asks for the position afresh instead of relying on the stored one, because both the homed
    // check and the target depend on it.
    SendMotorInstruction(axis, kReturnPosition, 0.0f);
    if (!Answered()) {
        return;
    }
    const std::size_t a = static_cast<std::size_t>(axis - 1);
    const float position = m_replyPosition;
    // A position beyond the travel limit cannot belong to a homed axis, so it is not stored and
    // the flag is cleared.
    if (position > m_travelLimit) {
        g_stageHomed = 0;
    } else {
        g_stagePosition[a] = position;
        g_stageHomed = 1;
    }
    if (!StageHomedOrReset()) {
        return;
    }
    // A positive Z travel lowers the coordinate, which agrees with the reversed Z display: 17000
    // with a travel of 1000 goes to 16000.
    const float target = axis == kZ ? position - m_stageTravel[a] : position + m_stageTravel[a];
    // A target outside the travel is refused outright and no move is sent.
    if (target < 0.0f || target > m_travelLimit) {
        ShowProbeError(5);
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    SendMotorInstruction(axis, kMoveAbsolute, target);
    // Without an answer the reply members still hold the position read before the move.
    g_stagePosition[a] = m_replyPosition;
    // The other two axes are read again as long as the line keeps answering; the first silence
    // ends the loop.
    for (int other = kX; other <= kZ && Answered(); ++other) {
        if (other != axis) {
            ReadStagePosition(other);
        }
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdatePositionDisplay();
}

void CProbeZaB::MoveStageTo(int axis, float targetUm)
{
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    SendMotorInstruction(axis, kMoveAbsolute, targetUm);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    if (Answered()) {
        g_stagePosition[static_cast<std::size_t>(axis - 1)] = m_replyPosition;
    }
    // Refreshes without an answer as well, which puts the scroll bar back at the last known
    // position.
    UpdatePositionDisplay();
}

void CProbeZaB::OnStageZero(int axis)
{
    // Shifts the origin of the relative reading without moving the stage.
    g_stageZero[static_cast<std::size_t>(axis - 1)] = g_stagePosition[static_cast<std::size_t>(axis - 1)];
    UpdatePositionDisplay();
}

void CProbeZaB::OnMotorLength25()
{
    ApplyMotorLength(0);
}

void CProbeZaB::OnMotorLength50()
{
    // Asked before anything changes, because the 50 mm limit of 55000 would let through targets
    // far beyond the 28000 allowed for a 25 mm motor.
    if (!Confirmed("If your motor length is 25 mm, please do not select 50 mm option. Otherwise the motor will act "
                   "improperly.")) {
        m_motorLength = 0;
        CheckRadioButton(kIdcMotorLength25, kIdcMotorLength50, kIdcMotorLength25);
        return;
    }
    CheckRadioButton(kIdcMotorLength25, kIdcMotorLength50, kIdcMotorLength50);
    ApplyMotorLength(1);
}

void CProbeZaB::OnRetract()
{
    if (!UpdateData(true) ||
        !Confirmed("Stepper motor will fully retract. Please make sure there are no electrodes and tip on the "
                   "cell/sample holder.")) {
        return;
    }
    // Doubles as a check that the line answers before any motion starts.
    SendMotorInstruction(0, kRenumber, 0.0f);
    if (!Answered()) {
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    if (m_resetAxis >= 0 && m_resetAxis < 3) {
        SendMotorInstruction(m_resetAxis + 1, kMoveAbsolute, 0.0f);
        g_stagePosition[static_cast<std::size_t>(m_resetAxis)] = 0.0;
    } else {
        // Z is shifted first, before Y and X travel, and goes to 0 as the last of the three.
        SendMotorInstruction(kZ, kMoveRelative, kRetractLiftUm);
        for (const int axis : {kY, kX, kZ}) {
            SendMotorInstruction(axis, kMoveAbsolute, 0.0f);
        }
        // These are the commanded positions; the replies to the moves are not read here.
        g_stagePosition = {};
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdatePositionDisplay();
    // The axes now count as homed, so OnStageMove can go ahead without offering a reset.
    g_stageHomed = 1;
}

void CProbeZaB::SetStageHome(int axis, float position)
{
    // Position and zero get the same value, so the relative reading of the axis restarts at 0.0.
    g_stagePosition[static_cast<std::size_t>(axis - 1)] = position;
    g_stageZero[static_cast<std::size_t>(axis - 1)] = position;
}

void CProbeZaB::OnStageReset()
{
    if (!UpdateData(true) ||
        !Confirmed("Stepper motor will reset. Please make sure there are no electrodes and tip on the cell/sample "
                   "holder.")) {
        return;
    }
    SendMotorInstruction(0, kRenumber, 0.0f);
    // Without an answer the method leaves before any motion, and g_stageHomed keeps its value.
    if (!Answered()) {
        return;
    }
    Sleep(kResetPauseMs);
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    if (m_resetAxis >= 0 && m_resetAxis < 3) {
        const int axis = m_resetAxis + 1;
        // The axis goes to 0 first and from there to its reset position, so the final approach
        // starts from the same end each time.
        SendMotorInstruction(axis, kMoveAbsolute, 0.0f);
        SendMotorInstruction(axis, kMoveAbsolute, m_resetPosition[static_cast<std::size_t>(m_resetAxis)]);
        SetStageHome(axis, m_replyPosition);
    } else {
        SendMotorInstruction(kZ, kMoveRelative, kRetractLiftUm);
        for (const int axis : {kY, kX, kZ}) {
            SendMotorInstruction(axis, kMoveAbsolute, 0.0f);
        }
        // All the axes are at 0 before the first one leaves for its reset position. Each home is
        // stored inside the loop because the next instruction replaces m_replyPosition.
        for (const int axis : {kZ, kX, kY}) {
            SendMotorInstruction(axis, kMoveAbsolute, m_resetPosition[static_cast<std::size_t>(axis - 1)]);
            SetStageHome(axis, m_replyPosition);
        }
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdatePositionDisplay();
    g_stageHomed = 1;
}

void CProbeZaB::OnMotorTest()
{
    m_link.m_modelNumber = m_linkModel;
    // The test dialog opens only after the handshake succeeds; otherwise code 1 is shown and
    // nothing is driven.
    m_linkOk = m_link.Handshake();
    if (!m_linkOk) {
        ShowProbeError(1);
        return;
    }
    CMptestZaB test;
    test.m_linkModel = m_linkModel;
    test.DoModal();
    // After the test the piezo is driven to 0 V on each axis, which is what lets the stored piezo
    // positions be cleared below.
    for (int axis = kX; axis <= kZ; ++axis) {
        DrivePiezo(axis, 0.0f);
        Sleep(10);
    }
    g_piezoPosition = {};
    // The test may have moved the stage, so the positions are read back from the motors before the
    // panel is redrawn.
    ReadAllStagePositions();
    UpdatePositionDisplay();
}
