#pragma once

#include <cstddef>
#include <vector>

// Memory that reads as zero without being cleared. Large blocks are mapped straight from the
// system, which supplies a zero page only when a page is first touched; small blocks come from
// calloc. A 16 M-point array therefore costs nothing until its points are written.
namespace zero_pages {

// `bytes` of zeros; nullptr when the memory cannot be had. `bytes` must be non-zero.
void* Allocate(std::size_t bytes);
// Gives back a block from Allocate of the same size.
void Free(void* block, std::size_t bytes);

// The length of the shortest start of [block, block + bytes) past which no page has ever been
// written or read: anonymous memory there still reads as zero. Whole pages, so the result can
// be up to a page longer than the values written; `bytes` when the system cannot tell.
std::size_t TouchedBytes(const void* block, std::size_t bytes);

// Copies `count` floats as std::copy_n does, without reading or writing the pages of `from` and
// `to` that were never touched: where `from` reads as zero only the touched part of `to` is
// cleared. Copying a 1,000-point file into a 16 M-point array touches four pages, not 16,384.
void CopyFloats(const float* from, std::size_t count, float* to);

// Writes zeros over the first `count` values of each of `arrays` that reads as zero there, in parts
// on all the worker threads, when `count` is long enough to be worth it: before a long fill, the
// system's first touch of fresh pages (not the fill) is what costs, and it shares out across the
// cores. Arrays with touched pages there are left as they are.
void TouchFreshInParts(const std::vector<float*>& arrays, std::size_t count);

}  // namespace zero_pages
