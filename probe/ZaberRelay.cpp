/*
 * Carries one instruction to an actuator and its reply back over the positioner link.
 * SendMotorInstruction stores the command and value in members, has BuildInstruction form the data
 * bytes, packs the six bytes into three words, sends them and reads a reply if the command has
 * one. Outcomes stay in members, so callers look at the flags after the call.
 */
#include "probe/ZaberRelay.h"

#include "platform/Clock.h"
#include "probe/ZaberInstruction.h"

namespace {

constexpr std::uint32_t kInstructionPauseMs = 100;
constexpr std::uint32_t kShortActuatorReplyMs = 16000;
constexpr std::uint32_t kLongActuatorReplyMs = 32000;
constexpr std::int32_t kLastByteValue = 256;

}  // namespace

CZaberRelay::CZaberRelay(std::int32_t model, std::span<const CommandCount> counts, PositionerPanel messages)
    : CPositionerLink(model, counts), m_messages(messages)
{
}

void CZaberRelay::Sleep(std::uint32_t milliseconds)
{
    plat::CurrentClock().Sleep(milliseconds);
}

void CZaberRelay::ShowProbeError(int code)
{
    ::ShowProbeError(m_messages, code);
}

std::uint32_t CZaberRelay::FirstReplyMs() const
{
    return m_motorLength == 1 ? kLongActuatorReplyMs : kShortActuatorReplyMs;
}

void CZaberRelay::BuildInstruction()
{
    const std::array<std::uint8_t, 4> data = ZaberInstruction::DataBytes(m_zaberCommand, m_instructionValue);
    for (std::size_t k = 0; k < data.size(); ++k) {
        m_instruction[2 + k] = data[k];
    }
}

std::array<std::int32_t, 3> CZaberRelay::InstructionWords() const
{
    // Pairs go low byte first: device 1 with command 21 becomes 1 + 256 * 21 = 5377, and data
    // bytes 239 and 3 become 1007.
    return {m_instruction[0] + 256 * m_instruction[1], m_instruction[2] + 256 * m_instruction[3],
            m_instruction[4] + 256 * m_instruction[5]};
}

void CZaberRelay::MotorSilent()
{
    ShowProbeError(4);
    m_motorResponding = 0;
}

void CZaberRelay::ReadMotorReply()
{
    const std::int32_t first = m_link.ReadByteTimed(FirstReplyMs());
    if (first > kLastByteValue) {
        MotorSilent();
        return;
    }
    // Gathered in a local array, so a reply cut short leaves m_zaberReply as it was.
    std::array<std::int32_t, 6> reply{first};
    const std::uint32_t start = plat::CurrentClock().TickCount();
    for (std::size_t k = 1; k < reply.size(); ++k) {
        // The five remaining bytes share one budget of 1000 ms: with 300 ms spent, the next may
        // take 700. The unsigned difference stays right when the tick count wraps.
        const std::uint32_t spent = plat::CurrentClock().TickCount() - start;
        reply[k] = m_link.ReadByteTimed(spent < kReplyRestMs ? kReplyRestMs - spent : 0);
        if (reply[k] > kLastByteValue) {
            // A reply cut short is no reply: the actuator counts as silent.
            MotorSilent();
            return;
        }
    }
    m_motorResponding = 1;
    m_zaberReply = reply;
}

void CZaberRelay::SendMotorInstruction(int device, int command, float value)
{
    Sleep(kInstructionPauseMs);
    // BuildInstruction reads these two members, so they are set before it runs.
    m_zaberCommand = command;
    m_instructionValue = value;
    m_instruction = {device, command, 0, 0, 0, 0};
    if (command == ZaberInstruction::kRenumber) {
        m_instruction[0] = 0;
    }
    const ZaberInstruction::Command* entry = ZaberInstruction::Find(command);
    if (entry == nullptr || entry->reply == ZaberInstruction::ReplyKind::Refused) {
        ShowProbeError(2);
        return;
    }
    BuildInstruction();
    const std::array<std::int32_t, 3> words = InstructionWords();
    SendProbeCommand(kRelayInstruction, words);
    // A failed link ends here, before a wait of 16 s or more for a reply.
    if (!m_linkOk) {
        ShowProbeError(1);
        return;
    }
    if (entry->reply != ZaberInstruction::ReplyKind::None) {
        ReadMotorReply();
    }
    if (entry->reply == ZaberInstruction::ReplyKind::Position) {
        // Without an answer this is the position of the last reply received.
        m_replyPosition = ZaberInstruction::PositionUm(ZaberInstruction::ReplyData(m_zaberReply));
    }
    Sleep(kInstructionPauseMs);
}
