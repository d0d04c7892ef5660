// The fit error: a parameter vector clamped into range, the mechanism's simulation over the
// measured points at the stride, and the RMS difference of the peak-normalised curves.

#include <algorithm>
#include <cmath>

#include "sim/CvFitEngine.h"

namespace {

// Turns a parameter vector into one number that the search can compare. FitError expands the free
// parameters to a full vector, clamps it, lets ApplyEquilibrium fill in the dependent values,
// writes the result back to the caller and runs the solver for the system. Residual then compares
// the simulated and measured curves inside the window. m_simCurrent is shared by these steps and
// ends up in the units of the measured current, ready for drawing. Entries between the stride
// points are not updated, so the stride must stay the same from simulation to drawing.
constexpr double kFailed = 1e30;
constexpr double kTiny = 1e-20;
constexpr int kFitPasses = 9;

}  // namespace

// A value out of range is set to a point well inside it rather than to the limit: -12 becomes
// -6.18, and an alpha of 0.8 becomes 0.618.
void CCvFitEngine::ClampVector(CvFitVector& w) const
{
    const int reactions = std::clamp(m_reactionCount, 0, kSimMaxLines);
    for (int r = 1; r <= reactions; ++r) {
        double& first = w[static_cast<std::size_t>(3 * r - 2)];
        double& second = w[static_cast<std::size_t>(3 * r - 1)];
        double& alpha = w[static_cast<std::size_t>(3 * r)];
        first = std::fabs(first);
        second = second < -10.0 ? -6.18 : second > 10.0 ? 6.18 : second;
        second = std::fabs(second) < kTiny ? 0.0 : second;
        const std::int32_t kind = m_reactionKind[static_cast<std::size_t>(r)];
        if (kind == 1 || kind == 2) {
            alpha = alpha < 0.26 ? 0.382 : alpha > 0.74 ? 0.618 : alpha;
        } else if (second < 0.0) {
            // For reactions that are not electron steps the second value must not be negative, so
            // its sign is dropped.
            second = -second;
        }
    }
    double& capacitance = w[static_cast<std::size_t>(3 * reactions + 1)];
    capacitance = std::max(static_cast<double>(1e-6f), std::min(std::fabs(capacitance), 1e6));
}

// The vector is both input and output. With full set, or with everything free, it holds all
// parameters; otherwise it holds just the free ones in the order of m_freeMap, followed by the
// capacitance if that is free.
double CCvFitEngine::FitError(CvFitVector& vector, bool full)
{
    const int reactions = std::clamp(m_reactionCount, 0, kSimMaxLines);
    const int np = ParamCount();
    const int n = m_freeCount;
    const bool capacitanceFree = n > m_freeKineticCount && m_fixCapacitance == 0;
    CvFitVector w{};
    // Slots that are neither fixed nor free stay at 1, such as the third value of a reaction
    // without an electron.
    w.fill(1.0);
    if (full || np == n) {
        std::copy_n(vector.begin() + 1, np, w.begin() + 1);
    } else {
        for (int r = 1; r <= reactions; ++r) {
            const auto j = static_cast<std::size_t>(r);
            if (m_fixK0[j] != 0) {
                w[static_cast<std::size_t>(3 * r - 2)] = m_fitK0[j];
            }
            if (m_fixE0[j] != 0) {
                w[static_cast<std::size_t>(3 * r - 1)] = m_fitE0[j];
            }
            const std::int32_t kind = m_reactionKind[j];
            if (m_fixAlpha[j] != 0 && (kind == 1 || kind == 2)) {
                w[static_cast<std::size_t>(3 * r)] = m_fitAlpha[j];
            }
        }
        for (int q = 1; q <= m_freeKineticCount; ++q) {
            // With one reaction and alpha fixed, the free slots 1 and 2 go to w[1] and w[2], and
            // vector[3] is the capacitance in w[4].
            w[static_cast<std::size_t>(m_freeMap[static_cast<std::size_t>(q)])] = vector[static_cast<std::size_t>(q)];
        }
        if (m_fixCapacitance != 0) {
            w[static_cast<std::size_t>(np)] = m_fitCapacitance;
        } else if (capacitanceFree) {
            w[static_cast<std::size_t>(np)] = vector[static_cast<std::size_t>(m_freeKineticCount + 1)];
        }
    }
    // Clamping comes first so that the equilibrium is worked out from values in range.
    ClampVector(w);
    ApplyEquilibrium(w);
    if (full || np == n) {
        // The caller gets back the values that were really simulated, so its vector and the
        // returned error belong together.
        std::copy_n(w.begin() + 1, np, vector.begin() + 1);
    } else {
        for (int q = 1; q <= m_freeKineticCount; ++q) {
            vector[static_cast<std::size_t>(q)] = w[static_cast<std::size_t>(m_freeMap[static_cast<std::size_t>(q)])];
        }
        if (capacitanceFree) {
            vector[static_cast<std::size_t>(m_freeKineticCount + 1)] = w[static_cast<std::size_t>(np)];
        }
    }
    for (int r = 1; r <= reactions; ++r) {
        const auto j = static_cast<std::size_t>(r);
        m_k0[j] = w[static_cast<std::size_t>(3 * r - 2)];
        m_e0[j] = w[static_cast<std::size_t>(3 * r - 1)];
        if (IsElectronLine(r)) {
            m_alpha[j] = w[static_cast<std::size_t>(3 * r)];
        }
    }
    m_capacitance = m_dimensionless != 0 ? 0.0 : w[static_cast<std::size_t>(np)];
    return RunSolvers();
}

double CCvFitEngine::RunSolvers()
{
    ++m_evaluations;
    if (m_system == 0) {
        SimulateDiffusive();
    } else if (m_system == 1) {
        SimulateSurface();
    }
    return Residual();
}

// The solvers start from the relative start concentrations.
void CCvFitEngine::SimulateDiffusive()
{
    const int species = std::clamp(m_speciesCount, 0, kSimMaxSpecies);
    for (int s = 1; s <= species; ++s) {
        m_conc[static_cast<std::size_t>(s)] = m_startConc[static_cast<std::size_t>(s)];
    }
    // Skipped points widen the potential step between two solved points by the stride.
    m_stepE = m_sampleInterval * static_cast<float>(m_stride);
    PrepareDiffusionSteps(m_pointCount);
    for (int h = 0; h < m_pointCount; h += m_stride) {
        m_activeCount = ActiveCountAt(h);
        m_potential = m_potentialAxis[static_cast<std::size_t>(h)];
        m_simCurrent[static_cast<std::size_t>(h)] = static_cast<float>(SolveDiffusivePoint(kFitPasses).dimensionless);
    }
}

void CCvFitEngine::SimulateSurface()
{
    const int species = std::clamp(m_speciesCount, 0, kSimMaxSpecies);
    for (int s = 1; s <= species; ++s) {
        m_conc[static_cast<std::size_t>(s)] = m_startConc[static_cast<std::size_t>(s)] * m_totalConc;
    }
    // The total is held across PrepareSurface, so the current scale below uses the value that went
    // into the concentrations.
    const double totalConc = m_totalConc;
    PrepareSurface();
    m_totalConc = totalConc;
    m_currentScale = m_totalConc * kSimFaraday / m_tau;
    for (int h = 0; h < m_pointCount; h += m_stride) {
        m_potential = m_potentialAxis[static_cast<std::size_t>(h)];
        const CvCurrent current = SolveSurfacePoint();
        m_simCurrent[static_cast<std::size_t>(h)] =
            static_cast<float>(m_dimensionless != 0 ? current.dimensionless : current.dimensionless * m_currentScale);
    }
}

void CCvFitEngine::NormaliseCurve(bool simulated)
{
    const int stride = simulated ? m_stride : 1;
    // The charging current is taken off the measured curve alone, since the simulation does not
    // contain it. A scan rate of 0.1 and a capacitance of 20 give 2e-6, with the sign of the
    // sweep.
    const double charging = simulated ? 0.0 : m_scanRate * m_capacitance * 1e-6;
    std::vector<float>& source = simulated ? m_simCurrent : m_expCurrent;
    double largest = -1e20;
    double smallest = 1e20;
    for (int i = 0; i < m_pointCount; i += stride) {
        const auto k = static_cast<std::size_t>(i);
        const double y = source[k] - m_sweepSign[k] * charging;
        largest = std::max(largest, y);
        smallest = std::min(smallest, y);
    }
    const double m = std::max(std::fabs(largest), std::fabs(smallest));
    // A curve from -2 to 4 is multiplied by 0.25. An almost flat one is left unscaled to avoid
    // dividing by nearly zero.
    const double f = m > kTiny ? 1.0 / m : 1.0;
    std::vector<float>& target = simulated ? m_simCurrent : m_expNormalised;
    for (int i = 0; i < m_pointCount; i += stride) {
        const auto k = static_cast<std::size_t>(i);
        target[k] = static_cast<float>((source[k] - m_sweepSign[k] * charging) * f);
    }
    if (!simulated) {
        // Residual needs this divisor to bring the simulated curve back to the measured scale.
        m_expDivisor = static_cast<float>(m > kTiny ? m : 1.0);
    }
}

bool CCvFitEngine::InWindow(std::size_t point) const
{
    const double e = m_potentialAxis[point];
    // Points exactly on a window edge are left out.
    return e > m_windowLow && e < m_windowHigh;
}

int CCvFitEngine::PointsInWindow() const
{
    int count = 0;
    // Visits the same points as Residual, so the check before a fit counts what the error will
    // use.
    for (int i = 0; i < m_pointCount; i += std::max(1, m_stride)) {
        count += InWindow(static_cast<std::size_t>(i)) ? 1 : 0;
    }
    return count;
}

double CCvFitEngine::Residual()
{
    double largest = -1e20;
    double smallest = 1e20;
    bool any = false;
    for (int i = 0; i < m_pointCount; i += m_stride) {
        const double y = m_simCurrent[static_cast<std::size_t>(i)];
        largest = std::max(largest, y);
        smallest = std::min(smallest, y);
        any = any || std::fabs(y) > kTiny;
    }
    // A simulation that overflowed (NaN) is as unusable as a flat one.
    if (!any || !(std::fabs(largest - smallest) >= kTiny)) {
        return kFailed;
    }
    if (m_negateCurrent != 0) {
        for (int i = 0; i < m_pointCount; i += m_stride) {
            m_simCurrent[static_cast<std::size_t>(i)] = -m_simCurrent[static_cast<std::size_t>(i)];
        }
    }
    // The measured curve is normalised again for each evaluation because the charging current
    // follows the capacitance being tried. It also sets m_expDivisor, which the loop below uses.
    NormaliseCurve(false);
    NormaliseCurve(true);
    const double charging = m_dimensionless != 0 ? 0.0 : m_scanRate * m_capacitance * 1e-6;
    double sum = 0.0;
    int count = 0;
    for (int i = 0; i < m_pointCount; i += m_stride) {
        const auto k = static_cast<std::size_t>(i);
        if (InWindow(k)) {
            const double d = (m_expNormalised[k] - static_cast<double>(m_simCurrent[k])) *
                             (m_expNormalised[k] - static_cast<double>(m_simCurrent[k]));
            ++count;
            if (d >= 0.0) {
                sum += d;
            }
        }
        // Done for points outside the window too, so the whole curve can be drawn. It undoes the
        // scaling and adds back the charging current.
        m_simCurrent[k] = static_cast<float>(m_simCurrent[k] * static_cast<double>(m_expDivisor) + m_sweepSign[k] * charging);
    }
    if (count == 0) {
        return kFailed;
    }
    // Differences of 0.3 and 0.4 at two points give the root of 0.25 / 2, about 0.354.
    const double error = std::sqrt(sum / count);
    // NaN fails both comparisons and comes back as a failed evaluation.
    return error >= 0.0 && error <= kFailed ? error : kFailed;
}
