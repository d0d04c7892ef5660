#pragma once

#include <array>
#include <cstdint>

// One flag per channel of the eight-channel instrument: entry i is non-zero while a run is in
// progress on channel i + 1. Nothing in the program starts channel runs, so all stay 0; the
// channel dialogs read them to refuse a running channel.
extern std::array<std::int32_t, 8> g_channelRunning;
// The parameter sets of that series speak of channels they cannot hand parameters to.
inline std::array<std::int32_t, 8>& g_channelUnavailable = g_channelRunning;

void ResetChannelRunFlags();
