#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
    // How the wait for a status byte ended: the byte came, Stop was pressed, nothing came within
    // the limit, or the line went away.
    enum class WaitEnd { Byte, Stopped, Silent, HungUp };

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
    // Polls for one byte, 1 ms apart with the messages handled between polls, until it comes
    // (into `byte`), Stop is wanted, the line hangs up or `limitMs` have passed. `betweenPolls`
    // runs after every empty poll (a countdown). Leaves m_stopRequested for the caller.
    WaitEnd AwaitByte(std::uint32_t limitMs, std::int32_t& byte, const std::function<void()>& betweenPolls = {});
    // The panel's Stop, or the Stop of whoever drives a panel without a window.
    bool StopWanted() const { return m_stopRequested != 0 || (m_stopSource != nullptr && *m_stopSource != 0); }

    CComPort m_link;
    std::int32_t m_linkModel;
    std::int32_t m_linkOk = 0;
    // Set while a move or a reset runs; a panel's handlers then refuse all but Stop.
    std::int32_t m_moving = 0;
    // Stop was pressed during a move; the move's wait acts on it.
    std::int32_t m_stopRequested = 0;
    std::int32_t m_pumpMessages = 1;
    // A second Stop flag that ends this panel's waits as its own Stop does: a script's Stop Macro
    // reaching the window-less panel it drives.
    const std::int32_t* m_stopSource = nullptr;

private:
    std::span<const CommandCount> m_counts;
    PumpLimit m_limit;
};
