#include "files/LoadScratch.h"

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
            fresh.swap(array);
            array.swap(*kept);
            g_kept.erase(kept);
            return true;
        }
    }
    return false;
}

void Forget()
{
    std::deque<DataArray> leaving;
    const std::lock_guard lock(g_lock);
    leaving.swap(g_kept);
}

}  // namespace load_scratch
