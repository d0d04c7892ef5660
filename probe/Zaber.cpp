/*
 * Turns the chosen command, motor, value and unit into one six-byte instruction, sends it through
 * the relay base class and shows the bytes of both directions. A click on Send runs the whole
 * exchange inside OnSend: controls to members, bytes built and displayed, words sent, reply read,
 * members back to controls. Results arrive in the base's m_linkOk, m_motorResponding and
 * m_zaberReply rather than as return values.
 */
#include "probe/Zaber.h"

#include "link/ModelCatalog.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "probe/PositionerCommands.h"
#include "probe/PositionerMessages.h"
#include "probe/ZaberInstruction.h"
#include "res/ActuatorTemplates.h"

CZaber::CZaber()
    : plat::Dialog(ZaberTemplate()),
      CZaberRelay(ModelCatalog::kZaberTestModel, PositionerCommands::ZaberTest(), PositionerPanel::ZaberTest)
{
}

void CZaber::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Selection(kIdcZaberCommand, m_commandIndex);
    // The radio index serves directly as the device byte, so the order of the motor buttons must
    // match the device numbers.
    exchange.Radio(kIdcZaberMotorAll, m_motor);
    exchange.Real(kIdcZaberData, m_data);
    exchange.Radio(kIdcZaberUnitUm, m_dataUnit);
    for (std::size_t k = 0; k < 6; ++k) {
        exchange.Text(kIdcSentBytes[k], m_sentText[k]);
        exchange.Text(kIdcReplyBytes[k], m_replyText[k]);
    }
    exchange.Text(kIdcReplySteps, m_replyStepsText);
    exchange.Text(kIdcReplyUm, m_replyUmText);
}

bool CZaber::OnCommand(int id, plat::Notification notification)
{
    if (id == kIdcSendInstruction && notification == plat::Notification::Clicked) {
        OnSend();
        return true;
    }
    return plat::Dialog::OnCommand(id, notification);
}

void CZaber::OnSend()
{
    if (!UpdateData(true)) {
        return;
    }
    const auto commands = ZaberInstruction::Commands();
    // An index outside the table gives command -1, which matches neither special case below and
    // ends at error 2.
    const bool listed = m_commandIndex >= 0 && static_cast<std::size_t>(m_commandIndex) < commands.size();
    m_zaberCommand = listed ? commands[static_cast<std::size_t>(m_commandIndex)].number : -1;
    m_instruction = {m_motor, m_zaberCommand, 0, 0, 0, 0};
    m_sentText = {};
    m_replyText = {};
    m_replyStepsText.clear();
    m_replyUmText.clear();
    if (m_zaberCommand == ZaberInstruction::kSetMaxExtension) {
        ShowProbeError(3);
        return;
    }
    if (m_zaberCommand == ZaberInstruction::kRenumber) {
        m_instruction[0] = 0;
    }
    if (!listed) {
        ShowProbeError(2);
        return;
    }
    const ZaberInstruction::Command& command = commands[static_cast<std::size_t>(m_commandIndex)];
    const auto unit = m_dataUnit == 1 ? ZaberInstruction::Unit::Microsteps : ZaberInstruction::Unit::Micrometres;
    // A relative move of 100 um gives 100 / 0.09921875 = 1007 microsteps after truncation, hence
    // data bytes 239, 3, 0, 0.
    const std::array<std::uint8_t, 4> data = ZaberInstruction::DataBytes(m_zaberCommand, m_data, unit);
    for (std::size_t k = 0; k < data.size(); ++k) {
        m_instruction[2 + k] = data[k];
    }
    // The first box shows the motor chosen, also where the instruction goes to all.
    const std::array<std::int32_t, 6> shown{m_motor, m_zaberCommand, data[0], data[1], data[2], data[3]};
    for (int k = 0; k < command.sentBoxes; ++k) {
        m_sentText[static_cast<std::size_t>(k)] = plat::Format("%d", shown[static_cast<std::size_t>(k)]);
    }
    // Puts the sent bytes in their boxes before the exchange, which can block for seconds while
    // the reply is awaited.
    UpdateData(false);
    SendProbeCommand(kRelayInstruction, InstructionWords());
    if (!m_linkOk) {
        ShowProbeError(1);
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    // Reset has no reply boxes, so no read is started that would wait for its full timeout.
    if (command.replyBoxes > 0) {
        ReadReply(command.replyBoxes);
        if (command.reply == ZaberInstruction::ReplyKind::Position) {
            ShowReplyData();
        }
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    UpdateData(false);
}

void CZaber::ReadReply(int boxes)
{
    // Takes the whole six-byte reply off the link even where fewer boxes are filled, so that
    // leftover bytes do not open the next reply.
    ReadMotorReply();
    if (!m_motorResponding) {
        return;
    }
    for (int k = 0; k < boxes; ++k) {
        m_replyText[static_cast<std::size_t>(k)] = plat::Format("%d", m_zaberReply[static_cast<std::size_t>(k)]);
    }
}

void CZaber::ShowReplyData()
{
    // Data of 1007 shows as 99.91 um, a little under the 100 um asked for, because sending
    // truncated to whole microsteps.
    const std::int32_t data = ZaberInstruction::ReplyData(m_zaberReply);
    m_replyStepsText = plat::Format("%d", data);
    m_replyUmText = plat::Format("%.2f", static_cast<double>(data) * ZaberInstruction::kMicrostepUm);
}
