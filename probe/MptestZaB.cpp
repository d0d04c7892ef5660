/*
 * Runs a dialog that moves one motor at a time and drives three piezo axes. Each button handler
 * first calls UpdateData(true) and stops when it fails, so that it works with the entered values.
 * The motor handlers then address device m_motor + 1 and end by refreshing the shown position; the
 * moves also need an answered position query beforehand. The voltage handler leaves the motors
 * alone and picks its output call by the controller model.
 */
#include "probe/MptestZaB.h"

#include "link/ModelCatalog.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "probe/PositionerCommands.h"
#include "probe/ZaberInstruction.h"
#include "res/ActuatorTemplates.h"

namespace {

constexpr float kHighVoltageSpan = 150.0f;
constexpr float kDriveSpan = 10.0f;
constexpr std::uint32_t kResetPauseMs = 500;
constexpr std::uint32_t kBetweenDrivesMs = 10;

}  // namespace

CMptestZaB::CMptestZaB()
    : plat::Dialog(MptestZaBTemplate()),
      CActuatorStageLink(ModelCatalog::kStageModel, PositionerCommands::MotorPiezoTest(),
                         PositionerPanel::MotorPiezoTest)
{
    m_motorResponding = 0;
}

void CMptestZaB::DoDataExchange(plat::DataExchange& exchange)
{
    // The limits follow m_travelLimit, so a relative travel may be as long as the whole range in
    // either direction. Whether it fits from the present position is tested in OnRelativeMove.
    exchange.Real(kIdcAbsoluteTarget, m_absoluteTarget, 0.0f, m_travelLimit);
    exchange.Real(kIdcRelativeTravel, m_relativeTravel, -m_travelLimit, m_travelLimit);
    for (std::size_t a = 0; a < 3; ++a) {
        exchange.Real(kIdcHighVoltage[a], m_highVoltage[a], 0.0f, kHighVoltageSpan);
    }
    exchange.Radio(kIdcTestMotor1, m_motor);
}

bool CMptestZaB::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    // Asks for the position before the display is filled, so the dialog does not open on an older
    // reply.
    SendMotorInstruction(m_motor + 1, ZaberInstruction::kReturnPosition, 0.0f);
    UpdatePositionDisplay();
    return true;
}

bool CMptestZaB::OnCommand(int id, plat::Notification notification)
{
    if (notification == plat::Notification::Clicked) {
        switch (id) {
        case kIdcTestReset: OnReset(); return true;
        case kIdcRelativeMove: OnRelativeMove(); return true;
        case kIdcAbsoluteMove: OnAbsoluteMove(); return true;
        case kIdcSetVoltage: OnSetVoltage(); return true;
        default: break;
        }
    }
    return plat::Dialog::OnCommand(id, notification);
}

void CMptestZaB::UpdatePositionDisplay()
{
    SetText(kIdcCurrentPosition, plat::Format("%.1f", static_cast<double>(m_replyPosition)));
}

bool CMptestZaB::ReadMotorPosition()
{
    SendMotorInstruction(m_motor + 1, ZaberInstruction::kReturnPosition, 0.0f);
    return Answered();
}

void CMptestZaB::OnAbsoluteMove()
{
    // The query doubles as a test of the link: without an answer no move is sent.
    if (!UpdateData(true) || !ReadMotorPosition()) {
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    SendMotorInstruction(m_motor + 1, ZaberInstruction::kMoveAbsolute, m_absoluteTarget);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdatePositionDisplay();
}

void CMptestZaB::OnRelativeMove()
{
    if (!UpdateData(true) || !ReadMotorPosition()) {
        return;
    }
    // Relies on the position ReadMotorPosition has just asked for. At 27500 with a travel of 1000
    // the target is 28500, above the limit of 28000, so error 5 is shown and nothing moves.
    const float target = m_replyPosition + m_relativeTravel;
    if (target < 0.0f || target > m_travelLimit) {
        ShowProbeError(5);
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    SendMotorInstruction(m_motor + 1, ZaberInstruction::kMoveRelative, m_relativeTravel);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdatePositionDisplay();
}

void CMptestZaB::OnReset()
{
    if (!UpdateData(true)) {
        return;
    }
    if (plat::ShowMessage("Warning",
                          "Stepper motor will reset. Please make sure there are no electrodes and tip on the "
                          "cell/sample holder.",
                          plat::MessageIcon::Question, plat::MessageButtons::OkCancel) != plat::MessageResult::Ok) {
        return;
    }
    SendMotorInstruction(m_motor + 1, ZaberInstruction::kReset, 0.0f);
    // Leaves before the wait cursor is set, so there is none to restore on this path.
    if (!Answered()) {
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    Sleep(kResetPauseMs);
    // The order is reset, pause, renumber, pause, home. The renumbering goes to device 0 instead
    // of the chosen motor, and homing follows only when it was answered, because homing addresses
    // the motor by its number again.
    SendMotorInstruction(0, ZaberInstruction::kRenumber, 0.0f);
    if (Answered()) {
        plat::Ui().SetCursor(plat::CursorShape::Wait);
        Sleep(kResetPauseMs);
        SendMotorInstruction(m_motor + 1, ZaberInstruction::kHome, 0.0f);
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdatePositionDisplay();
}

void CMptestZaB::OnSetVoltage()
{
    if (!UpdateData(true)) {
        return;
    }
    for (int axis = 1; axis <= 3; ++axis) {
        // Scales amplifier volts to drive volts: 75 V of 150 V becomes 5 V of 10 V. Axes count
        // from 1, the array from 0.
        const float volts = m_highVoltage[static_cast<std::size_t>(axis - 1)] / kHighVoltageSpan * kDriveSpan;
        if (OpenLoopModel()) {
            SetPiezoDac(axis, volts);
        } else if (ClosedLoopModel()) {
            SetPiezoVoltage(axis, volts);
        } else {
            // A model that is neither open nor closed loop ends the handler without a message.
            return;
        }
        Sleep(kBetweenDrivesMs);
    }
}
