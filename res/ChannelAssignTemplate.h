#pragma once

#include "platform/DialogTemplate.h"

// Data File Channel Assignment: one of the eight channels of the eight-channel instrument.
inline constexpr int kIddChannelAssign = 804;
inline constexpr int kIdcChannelAssignFirst = 201;  // "Channel 1"; "Channel 8" is 208

const plat::DialogTemplate& ChannelAssignTemplate();
