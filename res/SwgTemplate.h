#pragma once

#include "platform/DialogTemplate.h"

// Dialog resource of the square wave generator.
inline constexpr int kIddSwg = 587;

const plat::DialogTemplate& SwgTemplate();
