/*
 * Frames commands for a positioner and polls for its answering bytes while window messages are
 * still handled. Each command starts with a fresh handshake, whose result in m_linkOk callers must
 * check before they expect a reply.
 */
#include "probe/PositionerLink.h"

#include <stdexcept>

#include "link/LineSilence.h"
#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/MessagePump.h"

CPositionerLink::CPositionerLink(std::int32_t model, std::span<const CommandCount> counts, PumpLimit limit)
    : m_linkModel(model), m_counts(counts), m_limit(limit)
{
}

void CPositionerLink::SendProbeCommand(unsigned code, std::span<const std::int32_t> words)
{
    const std::optional<int> count = PositionerCommands::WordCount(m_counts, static_cast<int>(code));
    // Checked before the handshake, so a short list throws with nothing sent. Surplus words are
    // allowed and ignored.
    if (count && words.size() < static_cast<std::size_t>(*count)) {
        throw std::invalid_argument("a positioner command was given fewer data words than its count");
    }
    m_link.m_modelNumber = m_linkModel;
    m_linkOk = m_link.Handshake();
    if (!m_linkOk) {
        return;
    }
    WriteWord(static_cast<int>(code));
    if (!count) {
        return;
    }
    WriteWord(*count);
    for (std::size_t k = 0; k < static_cast<std::size_t>(*count); ++k) {
        WriteWord(words[k]);
    }
}

void CPositionerLink::WriteWord(int word)
{
    // 300 is 0x012C and goes out as 0x2C, then 0x01; bits above the low 16 are dropped.
    m_link.WriteByte(word & 0xFF);
    m_link.WriteByte((word >> 8) & 0xFF);
}

void CPositionerLink::WriteEscape()
{
    m_link.WriteByte(ModelCatalog::kEscape);
}

void CPositionerLink::PumpMessages()
{
    if (m_pumpMessages == 0) {
        return;
    }
    plat::Pump().PumpPending(m_limit == PumpLimit::All ? plat::MessagePump::kNoLimit : 2);
}

CPositionerLink::WaitEnd CPositionerLink::AwaitByte(std::uint32_t limitMs, std::int32_t& byte,
                                                   const std::function<void()>& betweenPolls)
{
    plat::Clock& clock = plat::CurrentClock();
    CLineSilence silence;
    for (;;) {
        byte = m_link.ReadAvailableByte();
        if (byte != -1) {
            return WaitEnd::Byte;
        }
        clock.Sleep(1);
        PumpMessages();
        // Stop is tested before the line is looked at again, so it wins over a byte that arrived
        // during the pumping.
        if (StopWanted()) {
            return WaitEnd::Stopped;
        }
        // A byte that came while the messages were pumped (a dialog may have held the program
        // for long) is read before the line is judged.
        if (m_link.BytesWaiting() > 0) {
            continue;
        }
        // Nothing more can arrive on a line that went away: said at once, not at the limit.
        if (m_link.LineHungUp()) {
            return WaitEnd::HungUp;
        }
        // The limit itself still counts as waiting: with 1000, the wait ends at the first poll
        // that finds more than 1000 ms of silence.
        if (silence.SilentMs() > limitMs) {
            return WaitEnd::Silent;
        }
        if (betweenPolls) {
            betweenPolls();
        }
    }
}
