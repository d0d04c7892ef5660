// The impedance of the circuit over a logarithmic frequency grid.
#include <algorithm>
#include <cmath>
#include <utility>

#include "circuit/CircuitModel.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"

namespace {

// Computes the circuit's impedance at logarithmically spaced frequencies and copies the curves to
// the data arrays. Simulate checks the wiring and range and counts the points, then
// BuildFrequencyGrid must fill the angular frequencies before EvaluatePoints reads them. At each
// point the element impedances are computed first, because the network reduction works from them.
// StoreResults keeps the fitted curve apart from other results by an offset into the same arrays.
constexpr float kLn10 = 2.302585093f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kTwoPiForFrequency = 6.283185f;
constexpr std::int32_t kDefaultPointsPerDecade = 12;
constexpr std::int32_t kMaxPoints = static_cast<std::int32_t>(CCircuitModel::kMaxGridPoints);

}  // namespace

float CCircuitModel::GridRatio() const
{
    // The step is the tenth power root: 12 points per decade give about 1.2115. The divisor must
    // not be 0, which Simulate ensures by setting the default first.
    return expf(kLn10 / static_cast<float>(m_pointsPerDecade));
}

void CCircuitModel::TakeRangeFromHeader(float lowFreq, float highFreq, float pointsPerDecade)
{
    m_lowFreq = lowFreq;
    m_highFreq = highFreq;
    m_pointsPerDecade = plat::SaturateToInt(pointsPerDecade);
}

std::int32_t CCircuitModel::Simulate()
{
    // Slots 1 and 2 are the terminals, so a circuit needs a count of at least 3, and each terminal
    // needs a link on its inner side.
    const bool wired = m_elementCount >= 3 && m_wireCount >= 1 && m_elements[kLeftTerminal].rightCount >= 1 &&
                       m_elements[kRightTerminal].leftCount >= 1;
    if (!wired) {
        SignalBeep();
        plat::ShowMessage("Error!", "Inanition circuit!", plat::MessageIcon::None, plat::MessageButtons::Ok);
        return 0;
    }
    if (m_lowFreq > m_highFreq) std::swap(m_lowFreq, m_highFreq);
    if (m_pointsPerDecade <= 0) m_pointsPerDecade = kDefaultPointsPerDecade;
    const float ratio = GridRatio();
    // Counting stops past the limit: a ratio of 1 or a low frequency of 0 or below never reaches
    // the high frequency.
    std::int32_t count = 1;
    // From 1 to 50 at one point per decade, 10 is counted and 100 is not, giving 2 points; the
    // high limit itself need not be on the grid.
    for (float f = m_lowFreq * ratio; f <= m_highFreq && count <= kMaxPoints; f *= ratio) ++count;
    m_pointCount = count;
    if (count > kMaxPoints || count < 2) {
        plat::ShowMessage("    ERROR", "total n out of range", plat::MessageIcon::None, plat::MessageButtons::Ok);
        return 0;
    }
    BuildFrequencyGrid();
    EvaluatePoints(0, m_pointCount - 1);
    return 1;
}

void CCircuitModel::BuildFrequencyGrid()
{
    const std::int32_t count = std::clamp(m_pointCount, 0, kMaxPoints);
    if (count == 0) return;
    const float ratio = GridRatio();
    auto last = static_cast<std::size_t>(count - 1);
    m_omega[last] = m_lowFreq * kTwoPi;
    m_sqrtOmega[last] = sqrtf(m_omega[last]);
    // Filled from the back: the last index holds the low frequency and index 0 the highest.
    for (std::size_t i = last; i-- > 0;) {
        m_omega[i] = m_omega[i + 1] * ratio;
        m_sqrtOmega[i] = sqrtf(m_omega[i]);
    }
}

void CCircuitModel::EvaluatePoints(std::int32_t first, std::int32_t last)
{
    first = std::max(first, 0);
    last = std::min(last, kMaxPoints - 1);
    const std::int32_t lastElement = std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1);
    for (std::int32_t i = first; i <= last; ++i) {
        const auto point = static_cast<std::size_t>(i);
        for (std::int32_t element = 3; element <= lastElement; ++element) {
            ElementImpedance(element, m_omega[point], m_sqrtOmega[point]);
        }
        // The end lists stay as they are over the range: the first point's reduction serves all.
        if (i == first || !m_reductionPlan.Usable()) ReduceNetwork();
        else ReplayReduction();
        m_calcZRe[point] = m_networkZRe;
        m_calcZIm[point] = m_networkZIm;
    }
}

void CCircuitModel::StoreResults(std::int32_t kind)
{
    const std::int32_t count = std::clamp(m_pointCount, 0, kMaxPoints);
    for (std::int32_t i = 0; i < count; ++i) {
        // The fitted curve is flat outside the fitting window.
        std::int32_t source = i;
        std::size_t target = static_cast<std::size_t>(i);
        if (kind == kFittedCurve) {
            // With a window from 5 to 20 and 30 points, point 2 takes its values from 5 and point
            // 25 from 20. The frequency comes from the same source point.
            if (i <= m_fitFirst) source = m_fitFirst;
            if (m_fitLast < count && i >= m_fitLast) source = m_fitLast;
            source = std::clamp(source, 0, count - 1);
            target += kMaxGridPoints;
        }
        const auto c = static_cast<std::size_t>(source);
        m_dataFreq[target] = m_omega[c] / kTwoPiForFrequency;
        m_dataZre[target] = m_calcZRe[c];
        m_dataZim[target] = m_calcZIm[c];
    }
    m_dataCount = m_pointCount;
    m_resultState = kind;
}
