#pragma once

#include <vector>

#include "dataproc/ZeroPageAllocator.h"

// A data array of the largest document: g_maxPoints values that read as zero, with memory only
// where points were written.
using DataArray = std::vector<float, ZeroPageAllocator<float>>;
