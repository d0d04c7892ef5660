#include "dataproc/WorkArray.h"

#include "dataproc/ZeroPages.h"

bool CWorkArray::Allocate(std::size_t count)
{
    Free();
    if (count == 0)
        return true;
    if (count > static_cast<std::size_t>(-1) / sizeof(float))
        return false;
    m_values = static_cast<float*>(zero_pages::Allocate(count * sizeof(float)));
    if (m_values == nullptr)
        return false;
    m_size = count;
    return true;
}

void CWorkArray::Free()
{
    zero_pages::Free(m_values, m_size * sizeof(float));
    m_values = nullptr;
    m_size = 0;
}
