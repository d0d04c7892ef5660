// The diffusive system: semi-infinite linear diffusion to a planar electrode on a grid that
// expands by exp(beta) per point, solved implicitly per potential step.

#include <algorithm>
#include <cmath>

#include "platform/Saturate.h"
#include "sim/CvSolverState.h"

namespace {

constexpr double kBeta = 0.2;
constexpr double kSmallestD = 1e-15;
constexpr double kStiffnessLimit = 1e20;
constexpr double kPassChange = 0.2;
// Amounts at or below this skip the relative test in ClampAndCompare, where a tiny shift in almost
// nothing would count as a marked change.
constexpr double kNegligible = 1e-20;

// Grid points reached by diffusion over `steps` steps with the largest model coefficient.
std::int32_t GridPointsFor(double steps, double largestModelD)
{
    // This inverts the grid's spacing law to find the index lying 6 sqrt(steps * D) box widths
    // from the electrode. For 100 steps and D = 10 the distance is 189.7, the logarithm 3.76 and
    // the index 3.76 / 0.2 + 1 = 19.8 before conversion. The lower limit keeps one solved point
    // even at zero steps; the upper one leaves room for the bulk point.
    const double reach = std::log(6.0 * (std::exp(kBeta) - 1.0) * std::sqrt(steps * largestModelD) + 1.0);
    return std::clamp(plat::SaturateToInt(reach / kBeta + 1.0), 1, kCvMaxGridCount);
}

}  // namespace

void CvSolverState::PrepareDiffusion(double firstSpan)
{
    const double dE = m_stepE;
    // The first segment covers firstSpan and each later one the whole window: 0.5 V, then two
    // segments of 1 V, at 0.001 V per step give 500 + 2000 = 2500 steps. m_stepE must already be
    // set, which PlanSweep does.
    PrepareDiffusionSteps(firstSpan / dE + (static_cast<double>(m_highE) - m_lowE) / dE * (m_sweepSegments - 1.0));
}

void CvSolverState::PrepareDiffusionSteps(double steps)
{
    const int n = SpeciesCount();
    const double dE = m_stepE;
    double kmax = 10.0;
    for (int j = 1; j <= LineCount(); ++j) {
        // On chemical lines m_e0 holds the backward rate constant, so it competes with m_k0 for
        // the largest value. The floor of 10 keeps the scale positive when the constants are zero.
        kmax = std::max({kmax, m_k0[static_cast<std::size_t>(j)], m_e0[static_cast<std::size_t>(j)]});
    }
    double dMin = 1.0;
    double dMax = 0.0;
    for (int i = 1; i <= n; ++i) {
        dMin = std::min(dMin, m_diff[static_cast<std::size_t>(i)]);
        dMax = std::max(dMax, m_diff[static_cast<std::size_t>(i)]);
    }
    // The floors keep a species with a zero coefficient from causing a division by zero below.
    dMin = std::max(dMin, kSmallestD);
    dMax = std::max(dMax, kSmallestD);
    if (dMax / dMin * kmax * dE / 0.001 > kStiffnessLimit) {
        // Raising dMin caps the largest model coefficient: dMax * scale then comes out at 1000 *
        // 1e17 = 1e20, the limit itself.
        dMin = dE * dMax * kmax / 1e17;
    }
    // One factor serves all species, so their ratios survive. With every coefficient at 1e-5, kmax
    // = 10 and a step of 0.001 V, the scale is 1e6 and each model coefficient 10.
    const double scale = kmax * dE / 0.001 / dMin;
    double largestModelD = 0.0;
    for (int i = 1; i <= n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // The floor keeps the value above zero, since DiffusionBoundary divides by the one of
        // species 1.
        m_modelD[s] = std::max(m_diff[s] * scale, 1e-20);
        largestModelD = std::max(largestModelD, m_modelD[s]);
    }

    m_expBeta1 = std::exp(kBeta) - 1.0;
    m_expBetaHalf = std::exp(kBeta / 2.0) - 1.0;
    for (int g = 0; g < kCvGridPoints; ++g) {
        // Positions are in units of the first box width. Point 1 lies in the middle of its box at
        // 0.105 / 0.221 = 0.475, the same ratio DiffusionBoundary uses for its distance to the
        // electrode.
        m_gridX[static_cast<std::size_t>(g)] = (std::exp((g - 0.5) * kBeta) - 1.0) / m_expBeta1;
    }
    m_gridCount = GridPointsFor(steps, largestModelD);

    m_totalConc = 0.0;
    for (int i = 1; i <= n; ++i) {
        m_totalConc += m_conc[static_cast<std::size_t>(i)];
    }
    // Filling runs one point past the grid because EliminateRightSide reads the point beyond the
    // last active one as bulk. At the largest grid, 148, that is index 149, the last entry of the
    // buffers.
    for (int g = 0; g <= m_gridCount + 1; ++g) {
        for (int i = 1; i <= n; ++i) {
            const auto s = static_cast<std::size_t>(i);
            const double start = m_totalConc > 0.0 ? m_conc[s] / m_totalConc : 0.0;
            for (auto* buffer : {&m_concPrev, &m_concNow, &m_rhs, &m_concIter}) {
                (*buffer)[static_cast<std::size_t>(g)][s] = start;
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // A couples a point to its neighbour on the electrode side, B to the one on the bulk side.
        // Point 1 needs its own A because the electrode is only half a box away: 0.221 / 0.105
        // gives 2.1 times the model coefficient, where the general formula would give 1.1.
        m_coefA[1][s] = m_modelD[s] * m_expBeta1 / m_expBetaHalf;
        m_coefB[1][s] = std::exp(-kBeta / 2.0) * m_modelD[s];
        for (int g = 2; g <= m_gridCount; ++g) {
            m_coefA[static_cast<std::size_t>(g)][s] = std::exp(2.0 * kBeta * (1.25 - g)) * m_modelD[s];
            m_coefB[static_cast<std::size_t>(g)][s] = std::exp(2.0 * kBeta * (0.75 - g)) * m_modelD[s];
        }
    }
}

std::int32_t CvSolverState::ActiveCountAt(std::int32_t point) const
{
    double largestModelD = 0.0;
    for (int i = 1; i <= SpeciesCount(); ++i) {
        largestModelD = std::max(largestModelD, m_modelD[static_cast<std::size_t>(i)]);
    }
    // The cap keeps the active points inside the range that PrepareDiffusionSteps filled with
    // starting values. Point 0 gives a count of 1.
    return std::min(GridPointsFor(point, largestModelD), m_gridCount);
}

CvCurrent CvSolverState::SolveDiffusivePoint(int maxPasses)
{
    // The amounts at the start of the step stay fixed in m_concPrev through all passes, while
    // m_concIter follows the latest estimate. m_activeCount and m_potential must be set for this
    // point beforehand.
    for (int g = 0; g <= m_activeCount; ++g) {
        m_concPrev[static_cast<std::size_t>(g)] = m_concNow[static_cast<std::size_t>(g)];
    }
    for (int pass = 1; pass <= maxPasses; ++pass) {
        for (int g = 0; g <= m_activeCount; ++g) {
            m_concIter[static_cast<std::size_t>(g)] = m_concNow[static_cast<std::size_t>(g)];
        }
        BuildDiffusionStep();
        SolveDiffusionStep();
        // m_nonlinear was set while this pass was being built. A linear system is solved exactly
        // in one pass, so it skips both the repeat and the clamping; when maxPasses runs out, the
        // last estimate is kept.
        if (m_nonlinear == 0 || !ClampAndCompare()) {
            break;
        }
    }
    return DiffusiveCurrent();
}

// Second-order steps only: negative amounts are set to 0 and any marked change against the
// amounts the pass was linearised around asks for another pass.
bool CvSolverState::ClampAndCompare()
{
    const int n = SpeciesCount();
    bool again = false;
    for (int g = 0; g <= m_activeCount; ++g) {
        SimVector& now = m_concNow[static_cast<std::size_t>(g)];
        const SimVector& before = m_concIter[static_cast<std::size_t>(g)];
        for (int i = 1; i <= n; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (now[s] < 0.0) {
                now[s] = 0.0;
                again = true;
            }
            // The change is measured against the new amount: 0.39 to 0.50 differs by 0.11, more
            // than 0.10, and asks for another pass, while 0.41 to 0.50 does not.
            if (now[s] > kNegligible && std::fabs(now[s] - before[s]) > kPassChange * now[s]) {
                again = true;
            }
        }
    }
    return again;
}

void CvSolverState::BuildDiffusionStep()
{
    const double dt = 1.0 / m_invStep;
    m_nonlinear = 0;
    m_etCount = 0;
    // Each pass restarts from the old amounts because AddChemicalTerms adds to the right-hand
    // side; without the reset, terms of earlier passes would pile up. Clearing m_etCount likewise
    // lets the electron steps register again from 1.
    for (int g = 0; g <= m_activeCount; ++g) {
        m_rhs[static_cast<std::size_t>(g)] = m_concPrev[static_cast<std::size_t>(g)];
    }
    DiffusionBlocks(dt);
    DiffusionBoundary(dt);
}

void CvSolverState::DiffusionBlocks(double dt)
{
    const int n = SpeciesCount();
    for (int l = 1; l <= m_activeCount; ++l) {
        const auto g = static_cast<std::size_t>(l);
        m_block[g] = SimMatrix{};
        for (int i = 1; i <= n; ++i) {
            const auto s = static_cast<std::size_t>(i);
            // Only the diagonal goes in here. The couplings to neighbouring points stay in m_coefA
            // and m_coefB and enter during elimination.
            m_block[g][s][s] = 1.0 + m_coefA[g][s] + m_coefB[g][s];
        }
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= LineCount(); ++j) {
            const auto& row = m_reactions[static_cast<std::size_t>(j)];
            const bool involved = row[1] == i || row[2] == i || row[3] == i || row[4] == i;
            // Electron lines act at the electrode alone and are handled by DiffusionBoundary.
            if (!involved || IsElectronLine(j)) {
                continue;
            }
            // m_tau * dt is the real duration of a step, m_stepE / m_scanRate. At 0.001 V and 0.1
            // V/s it is 0.01 s, so a constant of 5 per second gives 0.05.
            const double kfT = m_k0[static_cast<std::size_t>(j)] * m_tau * dt;
            const double kbT = m_e0[static_cast<std::size_t>(j)] * m_tau * dt;
            for (int l = 1; l <= m_activeCount; ++l) {
                const auto g = static_cast<std::size_t>(l);
                AddChemicalTerms(i, j, kfT, kbT, m_totalConc, m_concIter[g], m_block[g], m_rhs[g][static_cast<std::size_t>(i)]);
            }
        }
    }
}

// The electrode boundary: Butler-Volmer fluxes of the electron-transfer lines give S1 (S2 stays
// the identity), with the rates scaled to the distance of the first grid point.
void CvSolverState::DiffusionBoundary(double dt)
{
    const int n = SpeciesCount();
    m_boundary1 = SimMatrix{};
    m_boundary2 = SimMatrix{};
    for (int i = 1; i <= kSimMaxSpecies; ++i) {
        m_boundary1[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 1.0;
        m_boundary2[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 1.0;
    }
    // The real width of the first box, from model D = D * time / width squared. Species 1 can
    // stand for the others because one scale links both coefficients, apart from values lifted to
    // the floor.
    const double h1 = std::sqrt(m_tau * m_diff[1] * dt / m_modelD[1]);
    const double toFirstPoint = h1 * m_expBetaHalf / m_expBeta1;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= LineCount(); ++j) {
            // Taking a line only at its left-hand species registers it once, although two species
            // take part.
            if (!IsElectronLine(j) || m_reactions[static_cast<std::size_t>(j)][1] != i) {
                continue;
            }
            double kf = 0.0;
            double kb = 0.0;
            std::int32_t sign = 0;
            ElectronTransferRates(j, 1.0, kf, kb, sign);
            if (!RegisterElectronStep(i, j, kf, kb, sign)) {
                continue;
            }
            m_kfSurf = kf * toFirstPoint;
            m_kbSurf = kb * toFirstPoint;
            const auto s = static_cast<std::size_t>(i);
            const auto v = static_cast<std::size_t>(m_reactions[static_cast<std::size_t>(j)][3]);
            const double di = std::max(m_diff[s], kSmallestD);
            const double dv = std::max(m_diff[v], kSmallestD);
            // The flux kf * left - kb * right equals D times the gradient at the electrode, so
            // multiplying this matrix by the surface amounts gives those at point 1. The
            // right-hand species gets the same flux with opposite signs, each row divided by its
            // own D. Additions accumulate when several lines share a species.
            m_boundary1[s][s] += m_kfSurf / di;
            m_boundary1[s][v] -= m_kbSurf / di;
            m_boundary1[v][s] -= m_kfSurf / dv;
            m_boundary1[v][v] += m_kbSurf / dv;
        }
    }
}

void CvSolverState::SolveDiffusionStep()
{
    // The order matters: the right side uses the inverses left by the block elimination, and the
    // surface solution needs both results.
    EliminateBlocks();
    EliminateRightSide();
    SolveFromSurface();
}

void CvSolverState::EliminateBlocks()
{
    const int n = SpeciesCount();
    const int last = m_activeCount;
    const auto top = static_cast<std::size_t>(last);
    m_blockMod[top] = m_block[top];
    InvertMatrix(n, m_blockMod[top], m_blockInv[top]);
    // Working inwards, each point's outer neighbour is eliminated, which leaves a correction B *
    // inverse * A of the next point. A and B are diagonal, so the product reduces to one
    // multiplication per element. With a single active point the loop does not run.
    for (int l = last - 1; l >= 1; --l) {
        const auto g = static_cast<std::size_t>(l);
        const SimMatrix& farInverse = m_blockInv[g + 1];
        m_blockMod[g] = m_block[g];
        for (int i = 1; i <= n; ++i) {
            for (int k = 1; k <= n; ++k) {
                const auto si = static_cast<std::size_t>(i);
                const auto sk = static_cast<std::size_t>(k);
                m_blockMod[g][si][sk] -= m_coefB[g][si] * farInverse[si][sk] * m_coefA[g + 1][sk];
            }
        }
        InvertMatrix(n, m_blockMod[g], m_blockInv[g]);
    }
    SimMatrix inverseS2{};
    InvertMatrix(n, m_boundary2, inverseS2);
    SimMatrix product{};
    // Amounts at point 1 are replaced by inverse(S2) * S1 times those at the surface, which leaves
    // the surface amounts as the only unknowns of the first equation.
    MultiplyMatrices(n, m_blockMod[1], inverseS2, product);
    MultiplyMatrices(n, product, m_boundary1, m_blockMod[0]);
}

void CvSolverState::EliminateRightSide()
{
    const int n = SpeciesCount();
    const auto top = static_cast<std::size_t>(m_activeCount);
    for (int i = 1; i <= n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // The point beyond the active ones is not solved in this step, so its amount is known and
        // moves to the right-hand side.
        m_rhsMod[top][s] = m_rhs[top][s] + m_coefB[top][s] * m_concNow[top + 1][s];
    }
    for (int l = m_activeCount - 1; l >= 1; --l) {
        const auto g = static_cast<std::size_t>(l);
        SimVector far{};
        MultiplyMatrixVector(n, m_blockInv[g + 1], m_rhsMod[g + 1], far);
        for (int i = 1; i <= n; ++i) {
            const auto s = static_cast<std::size_t>(i);
            m_rhsMod[g][s] = m_rhs[g][s] + m_coefB[g][s] * far[s];
        }
    }
}

void CvSolverState::SolveFromSurface()
{
    const int n = SpeciesCount();
    SimMatrix surface = m_blockMod[0];
    for (int i = 1; i <= n; ++i) {
        // The equation of point 1 also holds -A times the surface amounts, which completes the
        // surface matrix.
        surface[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] -= m_coefA[1][static_cast<std::size_t>(i)];
    }
    SimMatrix surfaceInverse{};
    InvertMatrix(n, surface, surfaceInverse);
    MultiplyMatrixVector(n, surfaceInverse, m_rhsMod[1], m_concNow[0]);
    // With the surface known, each point follows from its inner neighbour, so this must run
    // outwards.
    for (int l = 1; l <= m_activeCount; ++l) {
        const auto g = static_cast<std::size_t>(l);
        SimVector source{};
        for (int i = 1; i <= n; ++i) {
            const auto s = static_cast<std::size_t>(i);
            source[s] = m_coefA[g][s] * m_concNow[g - 1][s] + m_rhsMod[g][s];
        }
        MultiplyMatrixVector(n, m_blockInv[g], source, m_concNow[g]);
    }
}

CvCurrent CvSolverState::DiffusiveCurrent() const
{
    CvCurrent current;
    // The constructor fills m_etLeft with 1, so this index is valid even when no electron step was
    // registered.
    const double reference = std::max(m_diff[static_cast<std::size_t>(m_etLeft[1])], kSmallestD);
    const double toDimensionless = std::sqrt(m_tau / reference);
    for (int p = 1; p <= m_etCount; ++p) {
        const auto e = static_cast<std::size_t>(p);
        const double left = m_concNow[0][static_cast<std::size_t>(m_etLeft[e])];
        const double right = m_concNow[0][static_cast<std::size_t>(m_etRight[e])];
        // Both forms count net reduction as positive: with sign 1 the forward rate is the
        // oxidation, so the difference is turned round.
        const double flux = m_etSign[e] == 0 ? m_kf[e] * left - m_kb[e] * right : m_kb[e] * right - m_kf[e] * left;
        current.dimensionless += toDimensionless * flux;
        current.amperes += flux * kSimFaraday * m_area * m_totalConc / 1000.0;
    }
    return current;
}
