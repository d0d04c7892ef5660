#pragma once

#include <cstdint>

// How long the instrument has been silent, on the installed clock: since the later of the watch's
// start and the last byte that reached the port. The port notes each arrival as it comes, whatever
// the program is doing, so time the program spent held (a dialog, a message box, a long
// computation) while the instrument went on sending never counts as silence.
//
// The port times arrivals in real time, the line's own. An arrival the watch has not seen yet is
// placed that long before now on the installed clock, and never before the watch last looked: on
// the real clock that is exactly when it came, and on a test's virtual or scaled clock it is as
// recent as both clocks allow, so only time in which no byte came counts, in the clock's units.
class CLineSilence {
public:
    // Starts the watch now.
    CLineSilence();

    // Milliseconds on the installed clock since the line was last heard, or since the start.
    std::uint32_t SilentMs();

private:
    std::uint64_t m_bytesSeen;  // the port's count when the watch last looked
    std::uint32_t m_lookedTick;
    std::uint32_t m_heardTick;
};
