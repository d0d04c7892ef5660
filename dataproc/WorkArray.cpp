#include "dataproc/WorkArray.h"

#include <sys/mman.h>

#include <cstdlib>

namespace {

// From this size on the array is mapped; below it the heap is cheaper than a mapping.
constexpr std::size_t kMappedBytes = 256 * 1024;

}  // namespace

bool CWorkArray::Allocate(std::size_t count)
{
    Free();
    if (count == 0)
        return true;
    if (count > static_cast<std::size_t>(-1) / sizeof(float))
        return false;
    const std::size_t bytes = count * sizeof(float);
    if (bytes >= kMappedBytes) {
        void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (block == MAP_FAILED)
            return false;
        m_values = static_cast<float*>(block);
        m_mapped = true;
    } else {
        m_values = static_cast<float*>(std::calloc(count, sizeof(float)));
        if (m_values == nullptr)
            return false;
    }
    m_size = count;
    return true;
}

void CWorkArray::Free()
{
    if (m_values != nullptr) {
        if (m_mapped)
            munmap(m_values, m_size * sizeof(float));
        else
            std::free(m_values);
    }
    m_values = nullptr;
    m_size = 0;
    m_mapped = false;
}
