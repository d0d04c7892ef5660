/*
 * Keeps the eight channel run flags and clears them together.
 */
#include "macro/ChannelRunFlags.h"

std::array<std::int32_t, 8> g_channelRunning{};

void ResetChannelRunFlags()
{
    g_channelRunning.fill(0);
}
