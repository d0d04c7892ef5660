// The surface-confined system: no space grid, the reaction lines act on the amounts held at the
// electrode, one implicit (backward Euler) step per point.

#include <algorithm>

#include "sim/CvSolverState.h"

void CvSolverState::PrepareSurface()
{
    const int n = SpeciesCount();
    m_totalConc = 0.0;
    for (int i = 1; i <= n; ++i) {
        m_totalConc += m_conc[static_cast<std::size_t>(i)];
    }
    for (int i = 1; i <= n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // The total must be complete before any amount is divided by it, hence the second loop. An
        // empty system starts at zero instead of dividing by zero.
        m_theta[s] = m_totalConc > 0.0 ? m_conc[s] / m_totalConc : 0.0;
        m_surfRhs[s] = m_theta[s];
    }
}

CvCurrent CvSolverState::SolveSurfacePoint()
{
    const int n = SpeciesCount();
    // The step is built from the amounts of the previous point, still in m_theta, before the
    // solution overwrites them. Second-order terms are linearised around those amounts in a single
    // pass, without the repeats of the diffusive solver.
    BuildSurfaceStep();
    SimMatrix inverse{};
    InvertMatrix(n, m_surfMatrix, inverse);
    MultiplyMatrixVector(n, inverse, m_surfRhs, m_theta);
    CvCurrent current;
    for (int p = 1; p <= m_etCount; ++p) {
        const auto e = static_cast<std::size_t>(p);
        const double left = m_theta[static_cast<std::size_t>(m_etLeft[e])];
        const double right = m_theta[static_cast<std::size_t>(m_etRight[e])];
        // Uses the new amounts with the rates registered during the build; net reduction is
        // positive for either sign.
        current.dimensionless +=
            m_etSign[e] == 0 ? m_kf[e] * left - m_kb[e] * right : m_kb[e] * right - m_kf[e] * left;
    }
    // The registered rates carry a factor m_tau, so dividing by it returns to a rate per second.
    current.amperes = current.dimensionless * kSimFaraday * m_area * m_totalConc / m_tau;
    return current;
}

void CvSolverState::BuildSurfaceStep()
{
    const int n = SpeciesCount();
    const double dt = 1.0 / m_invStep;
    m_etCount = 0;
    m_nonlinear = 0;
    m_surfMatrix = SimMatrix{};
    // The identity must be complete before the main loop, because an electron line also writes
    // into the row of its right-hand species.
    for (int i = 1; i <= n; ++i) {
        m_surfMatrix[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 1.0;
    }
    const SimVector amounts = m_theta;
    for (int i = 1; i <= n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // Setting this entry here loses nothing: chemical terms change only the right-hand side of
        // species i, and electron lines change only the matrix.
        m_surfRhs[s] = amounts[s];
        for (int j = 1; j <= LineCount(); ++j) {
            const auto& row = m_reactions[static_cast<std::size_t>(j)];
            if (row[1] != i && row[2] != i && row[3] != i && row[4] != i) {
                continue;
            }
            if (!IsElectronLine(j)) {
                const double kfT = m_k0[static_cast<std::size_t>(j)] * m_tau * dt;
                const double kbT = m_e0[static_cast<std::size_t>(j)] * m_tau * dt;
                AddChemicalTerms(i, j, kfT, kbT, m_totalConc, amounts, m_surfMatrix, m_surfRhs[s]);
                continue;
            }
            if (row[1] != i) {
                continue;
            }
            double kf = 0.0;
            double kb = 0.0;
            std::int32_t sign = 0;
            ElectronTransferRates(j, m_tau, kf, kb, sign);
            if (!RegisterElectronStep(i, j, kf, kb, sign)) {
                continue;
            }
            const auto v = static_cast<std::size_t>(row[3]);
            // What one species loses the other gains, so each column still sums to 1 and the total
            // is kept: kf * dt = 0.1 adds 0.1 in one row and takes 0.1 from the other.
            m_surfMatrix[s][s] += kf * dt;
            m_surfMatrix[s][v] -= kb * dt;
            m_surfMatrix[v][s] -= kf * dt;
            m_surfMatrix[v][v] += kb * dt;
        }
    }
}
