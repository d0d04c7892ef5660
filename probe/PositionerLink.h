#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "link/ComPort.h"
#include "probe/PositionerCommands.h"

// The command link that a positioner panel embeds: its link object and model, the frame of a
// command, the escape byte and the message pump of its waits. The panel owns the data words of
// its commands and hands them over with each frame.
class CPositionerLink {
public:
    // How many waiting window messages one PumpMessages handles.
    enum class PumpLimit { All, AtMostTwo };

    CPositionerLink(std::int32_t model, std::span<const CommandCount> counts, PumpLimit limit = PumpLimit::All);

    // The model into the link, one handshake without retries, the command word, then for a code
    // of the count table the count and that many of `words` (the low 16 bits of each). Nothing
    // after the handshake's own bytes when it is not answered; m_linkOk tells.
    void SendProbeCommand(unsigned code, std::span<const std::int32_t> words = {});
    // Low byte, then high byte.
    void WriteWord(int word);
    // The escape byte, outside any frame: the instrument abandons a move.
    void WriteEscape();
    // Handles the waiting window messages (none while m_pumpMessages is 0).
    void PumpMessages();

    CComPort m_link;
    std::int32_t m_linkModel;
    std::int32_t m_linkOk = 0;
    // Set while a move or a reset runs; a panel's handlers then refuse all but Stop.
    std::int32_t m_moving = 0;
    // Stop was pressed during a move; the move's wait acts on it.
    std::int32_t m_stopRequested = 0;
    std::int32_t m_pumpMessages = 1;

private:
    std::span<const CommandCount> m_counts;
    PumpLimit m_limit;
};
