#include "probe/Zaber.h"

#include "link/ModelCatalog.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "probe/PositionerCommands.h"
#include "probe/PositionerMessages.h"
#include "probe/ZaberInstruction.h"
#include "res/ActuatorTemplates.h"

namespace {

constexpr std::uint32_t kFirstReplyMs = 16000;
constexpr std::int32_t kLastByteValue = 256;

}  // namespace

CZaber::CZaber()
    : plat::Dialog(ZaberTemplate()), CPositionerLink(ModelCatalog::kZaberTestModel, PositionerCommands::ZaberTest())
{
}

void CZaber::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Selection(kIdcZaberCommand, m_commandIndex);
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

void CZaber::ShowError(int code)
{
    ShowProbeError(PositionerPanel::ZaberTest, code);
}

void CZaber::OnSend()
{
    if (!UpdateData(true)) {
        return;
    }
    const auto commands = ZaberInstruction::Commands();
    const bool listed = m_commandIndex >= 0 && static_cast<std::size_t>(m_commandIndex) < commands.size();
    m_zaberCommand = listed ? commands[static_cast<std::size_t>(m_commandIndex)].number : -1;
    m_instruction = {m_motor, m_zaberCommand, 0, 0, 0, 0};
    m_sentText = {};
    m_replyText = {};
    m_replyStepsText.clear();
    m_replyUmText.clear();
    if (m_zaberCommand == ZaberInstruction::kSetMaxExtension) {
        ShowError(3);
        return;
    }
    if (m_zaberCommand == ZaberInstruction::kRenumber) {
        m_instruction[0] = 0;
    }
    if (!listed) {
        ShowError(2);
        return;
    }
    const ZaberInstruction::Command& command = commands[static_cast<std::size_t>(m_commandIndex)];
    const auto unit = m_dataUnit == 1 ? ZaberInstruction::Unit::Microsteps : ZaberInstruction::Unit::Micrometres;
    const std::array<std::uint8_t, 4> data = ZaberInstruction::DataBytes(m_zaberCommand, m_data, unit);
    for (std::size_t k = 0; k < data.size(); ++k) {
        m_instruction[2 + k] = data[k];
    }
    // The first box shows the motor chosen, also where the instruction goes to all.
    const std::array<std::int32_t, 6> shown{m_motor, m_zaberCommand, data[0], data[1], data[2], data[3]};
    for (int k = 0; k < command.sentBoxes; ++k) {
        m_sentText[static_cast<std::size_t>(k)] = plat::Format("%d", shown[static_cast<std::size_t>(k)]);
    }
    UpdateData(false);
    const std::int32_t words[] = {m_instruction[0] + 256 * m_instruction[1], m_instruction[2] + 256 * m_instruction[3],
                                  m_instruction[4] + 256 * m_instruction[5]};
    SendProbeCommand(73, words);
    if (!m_linkOk) {
        ShowError(1);
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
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
    const std::int32_t first = m_link.ReadByteTimed(kFirstReplyMs);
    if (first > kLastByteValue) {
        ShowError(4);
        return;
    }
    std::array<std::int32_t, 6> reply{first};
    for (std::size_t k = 1; k < reply.size(); ++k) {
        reply[k] = m_link.ReadByte();
        if (reply[k] > kLastByteValue) {
            // A reply cut short is no reply.
            ShowError(4);
            return;
        }
    }
    m_zaberReply = reply;
    for (int k = 0; k < boxes; ++k) {
        m_replyText[static_cast<std::size_t>(k)] = plat::Format("%d", m_zaberReply[static_cast<std::size_t>(k)]);
    }
}

void CZaber::ShowReplyData()
{
    const std::int32_t data = ZaberInstruction::ReplyData(m_zaberReply);
    m_replyStepsText = plat::Format("%d", data);
    m_replyUmText = plat::Format("%.2f", static_cast<double>(data) * ZaberInstruction::kMicrostepUm);
}
