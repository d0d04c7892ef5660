#include "dataproc/WorkArray.h"

#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "dataproc/ZeroPages.h"

namespace {

// Clearing the pages a command wrote costs a fraction of the system's first touch of fresh ones.
// Only the written pages of a kept block hold memory.
class KeptBlocks {
public:
    static constexpr std::size_t kSmallestBytes = std::size_t{1} << 20;
    static constexpr std::size_t kMostBlocks = 8;

    // A kept block of exactly `bytes`, read as zero again; nullptr when none is kept.
    float* Take(std::size_t bytes)
    {
        float* block = nullptr;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it) {
                if (it->second == bytes) {
                    block = it->first;
                    m_blocks.erase(it);
                    break;
                }
            }
        }
        if (block != nullptr) std::memset(block, 0, zero_pages::TouchedBytes(block, bytes));
        return block;
    }

    // False when the block is too small to keep or enough are kept: the caller frees it.
    bool Keep(float* block, std::size_t bytes)
    {
        if (bytes < kSmallestBytes) return false;
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_blocks.size() >= kMostBlocks) return false;
        m_blocks.emplace_back(block, bytes);
        return true;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<float*, std::size_t>> m_blocks;
};

KeptBlocks& Kept()
{
    static KeptBlocks kept;
    return kept;
}

}  // namespace

bool CWorkArray::Allocate(std::size_t count)
{
    Free();
    if (count == 0)
        return true;
    if (count > static_cast<std::size_t>(-1) / sizeof(float))
        return false;
    const std::size_t bytes = count * sizeof(float);
    if (m_reuse == Reuse::Kept)
        m_values = Kept().Take(bytes);
    if (m_values == nullptr)
        m_values = static_cast<float*>(zero_pages::Allocate(bytes));
    if (m_values == nullptr)
        return false;
    m_size = count;
    return true;
}

void CWorkArray::Free()
{
    const std::size_t bytes = m_size * sizeof(float);
    if (m_values != nullptr && (m_reuse != Reuse::Kept || !Kept().Keep(m_values, bytes)))
        zero_pages::Free(m_values, bytes);
    m_values = nullptr;
    m_size = 0;
}
