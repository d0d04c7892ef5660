#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "probe/PositionerLink.h"
#include "probe/PositionerMessages.h"

// The Zaber actuators behind the instrument: one instruction at a time handed to the instrument in
// command 73 and the actuator's reply read back. Shared by the actuator panel and its motor test
// panel, which derive from it so that the relay's members are theirs. Every wait blocks without
// pumping messages.
class CZaberRelay : public CPositionerLink {
public:
    // The instrument's relay commands.
    static constexpr int kRelayInstruction = 73;
    static constexpr int kRelayApproach = 79;
    // Time of the reply bytes after the first, and of the result byte of an approach, ms.
    static constexpr std::uint32_t kReplyRestMs = 1000;
    static constexpr std::uint32_t kApproachResultMs = 600000;

    CZaberRelay(std::int32_t model, std::span<const CommandCount> counts, PositionerPanel messages);

    // The whole exchange of one instruction to `device` (0 all, 1 X, 2 Y, 3 Z); results in
    // m_linkOk, m_motorResponding and, for a position reply, m_replyPosition.
    void SendMotorInstruction(int device, int command, float value);
    // Data bytes 2-5 of m_instruction from m_zaberCommand and m_instructionValue.
    void BuildInstruction();
    // One relayed reply into m_zaberReply; m_motorResponding tells whether it came.
    void ReadMotorReply();
    // The three words that carry m_instruction.
    std::array<std::int32_t, 3> InstructionWords() const;
    // The link and the actuator answered the last instruction.
    bool Answered() const { return m_linkOk != 0 && m_motorResponding != 0; }
    // How long the first reply byte may take: 16 s for 25 mm actuators, 32 s for 50 mm ones.
    std::uint32_t FirstReplyMs() const;
    void ShowProbeError(int code);

    std::int32_t m_zaberCommand = 0;
    float m_instructionValue = 0.0f;
    std::array<std::int32_t, 6> m_instruction{};
    std::array<std::int32_t, 6> m_zaberReply{};
    std::int32_t m_motorResponding = 1;
    float m_replyPosition = 0.0f;
    std::int32_t m_motorLength = 0;

protected:
    void Sleep(std::uint32_t milliseconds);
    // The actuator counts as not answering: the box and the flag.
    void MotorSilent();

private:
    PositionerPanel m_messages;
};
