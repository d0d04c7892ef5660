#pragma once

#include <algorithm>
#include <vector>

#include "dataproc/ZeroPageAllocator.h"
#include "dataproc/ZeroPages.h"

// A data array of the largest document: g_maxPoints values that read as zero, with memory only
// where points were written.
using DataArray = std::vector<float, ZeroPageAllocator<float>>;

// Copies `from` into `to` as far as both reach, as std::copy_n would; the pages neither array has
// written stay untouched, so copying a short file's points into a full array costs those points.
template <typename From, typename To>
void CopyAcross(const From& from, To& to)
{
    zero_pages::CopyFloats(from.data(), std::min(from.size(), to.size()), to.data());
}
