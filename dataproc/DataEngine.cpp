/*
 * Allocates, resets and frees the five work arrays and fits a straight line to a range of points.
 * The constructor only stores the capacity, so Init must succeed before any operation runs.
 * LinearRegression first asks RangeFits, which measures a range against the size of m_y, and
 * leaves its results in m_slope, m_intercept and m_correlation.
 */
#include "dataproc/DataEngine.h"

#include <cmath>
#include <cstddef>

CDataEngine::CDataEngine(int maxPoints)
    : m_capacity(maxPoints > 0 ? maxPoints : 0)
{
}

bool CDataEngine::Init()
{
    // Assigning through the base class resets just the inherited state; m_capacity, declared in
    // the derived class, keeps its value for the allocations below.
    static_cast<CDataEngineState&>(*this) = CDataEngineState{};
    for (auto& row : m_lsTable)
        row.fill(1.0f);
    m_lsTableBuilt.reset();
    const auto count = static_cast<std::size_t>(m_capacity);
    for (CWorkArray* array : {&m_x, &m_y, &m_re, &m_im, &m_aux}) {
        if (!array->Allocate(count)) {
            Release();
            return false;
        }
    }
    return true;
}

void CDataEngine::Release()
{
    for (CWorkArray* array : {&m_x, &m_y, &m_re, &m_im, &m_aux})
        array->Free();
}

bool CDataEngine::RangeFits(int start, int end) const
{
    // A negative end is ruled out before the cast, which would turn it into a huge size.
    return start >= 0 && start <= end && static_cast<std::size_t>(end) <= m_y.size();
}

void CDataEngine::LinearRegression(int start, int end)
{
    const int n = end - start;
    if (n < 3 || !RangeFits(start, end)) {
        m_slope = m_intercept = m_correlation = 0.0f;
        return;
    }
    // Points (0,1), (1,3), (2,5) have means 1 and 3, sxx 2, syy 8 and sxy 4: slope 2, intercept 1,
    // correlation 4 / 4 = 1.
    double sumX = 0.0;
    double sumY = 0.0;
    for (int i = start; i < end; ++i) {
        sumX += m_x[i];
        sumY += m_y[i];
    }
    const double meanX = sumX / n;
    const double meanY = sumY / n;
    double sxx = 0.0;
    double syy = 0.0;
    double sxy = 0.0;
    for (int i = start; i < end; ++i) {
        const double dx = m_x[i] - meanX;
        const double dy = m_y[i] - meanY;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    // All X equal: no slope can be told, so report a flat line through the mean.
    const double slope = sxx != 0.0 ? sxy / sxx : 0.0;
    const double d = std::sqrt(sxx * syy);
    m_slope = static_cast<float>(slope);
    m_intercept = static_cast<float>(meanY - meanX * slope);
    m_correlation = d != 0.0 ? static_cast<float>(sxy / d) : 0.0f;
}
