/*
 * Holds a short queue of used data arrays behind one mutex, so that memory given up by one load
 * serves the next. Arrays enter at the back through Keep and leave by a size match in Take or,
 * when the queue is too long, from the front. A taken array still has its old values, so the
 * caller runs ClearOutside after filling it.
 */
#include "files/LoadScratch.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "dataproc/ZeroPages.h"

namespace load_scratch {

namespace {

// The six arrays a document gives up when it takes a load: the next load reads into three and
// prepares its display in the other three.
constexpr std::size_t kKeptArrays = 6;

std::mutex g_lock;
std::deque<DataArray> g_kept;

bool HoldsWrittenPages(const DataArray& array)
{
    return !array.empty() && zero_pages::TouchedBytes(array.data(), array.size() * sizeof(float)) > 0;
}

}  // namespace

void Keep(DataArray& array)
{
    if (!HoldsWrittenPages(array)) return;
    DataArray leaving;
    {
        const std::lock_guard lock(g_lock);
        g_kept.emplace_back().swap(array);
        if (g_kept.size() > kKeptArrays) {
            leaving.swap(g_kept.front());
            g_kept.pop_front();
        }
    }
}

bool Take(DataArray& array)
{
    DataArray fresh;
    {
        const std::lock_guard lock(g_lock);
        for (auto kept = g_kept.begin(); kept != g_kept.end(); ++kept) {
            if (kept->size() != array.size()) continue;
            // The caller's fresh buffer moves out first, so the kept entry is empty when it is
            // erased.
            fresh.swap(array);
            array.swap(*kept);
            g_kept.erase(kept);
            return true;
        }
    }
    return false;
}

std::vector<DataArray*> TakeIntoFresh(const std::vector<DataArray*>& arrays)
{
    std::vector<DataArray*> taken;
    for (DataArray* array : arrays) {
        if (zero_pages::TouchedBytes(array->data(), array->size() * sizeof(float)) == 0 && Take(*array))
            taken.push_back(array);
    }
    return taken;
}

void ClearOutside(DataArray& array, const std::vector<std::size_t>& starts, std::size_t count)
{
    const std::size_t touchedBytes = zero_pages::TouchedBytes(array.data(), array.size() * sizeof(float));
    // Rounds up to whole floats and stops there, since writing zeros further on would bring
    // untouched pages into memory.
    const std::size_t touched = std::min(array.size(), (touchedBytes + sizeof(float) - 1) / sizeof(float));
    const auto clear = [&](std::size_t from, std::size_t to) {
        if (from < to) std::fill(array.data() + from, array.data() + to, 0.0f);
    };
    std::size_t from = 0;
    for (const std::size_t start : starts) {
        clear(from, std::min(start, touched));
        // With starts 2 and 6, count 3 and 10 touched floats, the cleared runs are [0, 2), [5, 6)
        // and [9, 10).
        from = std::max(from, start + count);
    }
    clear(from, touched);
}

void Forget()
{
    std::deque<DataArray> leaving;
    const std::lock_guard lock(g_lock);
    leaving.swap(g_kept);
}

}  // namespace load_scratch
