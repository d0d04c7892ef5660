/*
 * Turns the port's arrival count and arrival age into a silence time; each SilentMs call compares
 * them with what the previous call, or the constructor, stored.
 */
#include "link/LineSilence.h"

#include <algorithm>

#include "link/LinkGlobals.h"
#include "platform/Clock.h"
#include "platform/SerialDevice.h"

CLineSilence::CLineSilence()
    : m_bytesSeen(g_hComPort->InputArrivals().bytes),
      m_lookedTick(plat::CurrentClock().TickCount()),
      m_heardTick(m_lookedTick)
{
}

std::uint32_t CLineSilence::SilentMs()
{
    const std::uint32_t now = plat::CurrentClock().TickCount();
    const plat::SerialDevice::Arrivals arrivals = g_hComPort->InputArrivals();
    if (arrivals.bytes != m_bytesSeen) {
        m_bytesSeen = arrivals.bytes;
        // Looked at 1000, now 1500: a byte 200 ms old puts m_heardTick at 1300, one 800 ms old is
        // capped to 1000. Unsigned subtraction stays right when the tick count wraps.
        const std::uint32_t sinceLooked = now - m_lookedTick;
        m_heardTick = now - static_cast<std::uint32_t>(std::min<std::uint64_t>(arrivals.msSinceLast, sinceLooked));
    }
    m_lookedTick = now;
    return now - m_heardTick;
}
