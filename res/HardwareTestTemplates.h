#pragma once

#include "platform/DialogTemplate.h"

// The hardware self test's results dialog.
inline constexpr int kIddSelftest = 235;
inline constexpr int kIdcSelftestResults = 349;  // multi-line, read-only

const plat::DialogTemplate& SelftestTemplate();
