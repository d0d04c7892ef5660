// The end of Linear Baseline Correction: the line the user drew over the curve is taken off the
// displayed data, and with "Override Present Data" off the raw data as well.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/IzDoc.h"
#include "app/ProcOptions.h"
#include "view/IzView.h"

namespace {

// The point of the range nearest in X to x; the first of equals.
std::int64_t NearestInX(const DataArray& xs, std::int64_t from, std::int64_t to, float x)
{
    std::int64_t best = from;
    for (std::int64_t i = from + 1; i < to; ++i) {
        if (std::fabs(xs[static_cast<std::size_t>(i)] - x) < std::fabs(xs[static_cast<std::size_t>(best)] - x)) {
            best = i;
        }
    }
    return best;
}

}  // namespace

void CIzView::SubtractBaselineLine(std::int32_t sloped)
{
    CIzDoc& doc = m_doc;
    const auto size = static_cast<std::int64_t>(std::min({doc.m_xDisp.size(), doc.m_yDisp.size(), doc.m_yRaw.size()}));
    const std::int64_t to = std::clamp<std::int64_t>(doc.m_dataParams.displayTo, 0, size);
    const std::int64_t from = std::clamp<std::int64_t>(doc.m_dataParams.displayFrom, 0, to);
    if (from >= to) {
        return;
    }
    DataArray& x = doc.m_xDisp;
    DataArray& y = doc.m_yDisp;
    const auto at = [](std::int64_t i) { return static_cast<std::size_t>(i); };
    const float x1 = m_zoomXFrom;
    if (sloped != 0) {
        const float k = (m_zoomYTo - m_zoomYFrom) / (m_zoomXTo - x1);
        const std::int64_t i1 = NearestInX(x, from, to, x1);
        const std::int64_t i2 = NearestInX(x, from, to, m_zoomXTo);
        // The data keep their value at X1 and lose the slope, continued as a constant beyond X2.
        const float beyond = k * (x[at(i2)] - x1);
        if (i1 <= i2) {
            for (std::int64_t i = i1; i < i2; ++i) {
                y[at(i)] -= k * (x[at(i)] - x1);
            }
            for (std::int64_t i = i2; i < to; ++i) {
                y[at(i)] -= beyond;
            }
        } else {
            for (std::int64_t i = i1; i > i2; --i) {
                y[at(i)] -= k * (x[at(i)] - x1);
            }
            for (std::int64_t i = i2; i >= from; --i) {
                y[at(i)] -= beyond;
            }
        }
    } else {
        for (std::int64_t i = from; i < to; ++i) {
            y[at(i)] -= m_zoomYFrom;
        }
    }
    if (doc.m_procOptions[ProcOption::LinearBaseline] != 0) {
        std::copy(y.begin() + from, y.begin() + to, doc.m_yRaw.begin() + from);
        doc.m_titleText = "Baseline Corr Unsaved";
        doc.m_titlePending = 1;
        doc.m_params.procBaseline = 1;
        doc.m_dataSaved = 0;
    }
}
