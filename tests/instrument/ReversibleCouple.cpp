#include "tests/instrument/ReversibleCouple.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFaraday = 96485.332;
constexpr double kGasConstant = 8.314462618;
constexpr double kTemperature = 298.15;
// D dt / dx^2 of the explicit scheme; below 0.5 for stability.
constexpr double kLambda = 0.45;
constexpr double kDiffusionLengths = 6.0;

}  // namespace

ReversibleCouple::ReversibleCouple(const CellParameters& parameters)
    : m_parameters(parameters),
      m_reducedBulk(parameters.concentration > 0.0 ? parameters.reducedConcentration / parameters.concentration : 0.0)
{
    Start(1e-3);
}

void ReversibleCouple::Start(double stepSeconds)
{
    m_dt = std::clamp(stepSeconds, 1e-6, 1e-2);
    m_dx = std::sqrt(m_parameters.diffusion * m_dt / kLambda);
    m_time = 0.0;
    m_oxidised.assign(16, 1.0);
    m_reduced.assign(16, m_reducedBulk);
}

void ReversibleCouple::GrowGrid()
{
    const double reach = kDiffusionLengths * std::sqrt(m_parameters.diffusion * (m_time + m_dt));
    const auto wanted = static_cast<std::size_t>(reach / m_dx) + 16;
    if (wanted > m_oxidised.size()) {
        m_oxidised.resize(wanted, 1.0);
        m_reduced.resize(wanted, m_reducedBulk);
    }
}

void ReversibleCouple::Diffuse(std::vector<double>& profile)
{
    // In place: `before` keeps the old value of the point behind, so every point sees the old profile.
    double before = profile[0];
    for (std::size_t k = 1; k + 1 < profile.size(); ++k) {
        const double old = profile[k];
        profile[k] = old + kLambda * (before - 2.0 * old + profile[k + 1]);
        before = old;
    }
}

double ReversibleCouple::Step(double volts)
{
    GrowGrid();
    Diffuse(m_oxidised);
    Diffuse(m_reduced);
    // Nernst at the surface, with the flux of O in equal to the flux of R out.
    const double ratio = std::exp(kFaraday / (kGasConstant * kTemperature) * (volts - m_parameters.formalPotential));
    const double total = m_oxidised[1] + m_reduced[1];
    m_oxidised[0] = std::isfinite(ratio) ? total * ratio / (1.0 + ratio) : total;
    m_reduced[0] = total - m_oxidised[0];
    m_time += m_dt;
    return SurfaceCurrent();
}

double ReversibleCouple::SurfaceCurrent() const
{
    // Second-order one-sided gradient: the first-order one reads peaks a few per cent low on the
    // coarse grids of fast scans.
    const double gradient = m_oxidised.size() > 2
                                ? (-3.0 * m_oxidised[0] + 4.0 * m_oxidised[1] - m_oxidised[2]) / (2.0 * m_dx)
                                : 0.0;
    return kFaraday * m_parameters.area * m_parameters.diffusion * m_parameters.concentration * gradient;
}

double ReversibleCouple::RestPotential() const
{
    if (m_reducedBulk <= 0.0) {
        return m_parameters.restPotential;
    }
    return m_parameters.formalPotential + kGasConstant * kTemperature / kFaraday * std::log(1.0 / m_reducedBulk);
}

double ReversibleCouple::MeanCurrent(double volts, double fromSeconds, double toSeconds)
{
    double sum = 0.0;
    int steps = 0;
    while (m_time < toSeconds - 0.5 * m_dt) {
        const double current = Step(volts);
        if (m_time > fromSeconds) {
            sum += current;
            ++steps;
        }
    }
    if (steps == 0) {
        // A stretch shorter than a step: the surface gradient as it stands.
        return SurfaceCurrent();
    }
    return sum / steps;
}
