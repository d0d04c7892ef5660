// Concentrations at which every line of the mechanism is at equilibrium at the initial potential,
// with the amounts of matter of the initial concentrations: exact for first-order mechanisms,
// by relaxation of all lines otherwise.
#include <algorithm>
#include <cmath>

#include "sim/SimDlg.h"
#include "sim/SimMatrix.h"

namespace {

constexpr int kMaxRelaxationSweeps = 6000;  // the counter starts at 1, so 5999 sweeps at most

using SpeciesGroups = std::array<std::array<int, kSimMaxSpecies + 1>, kSimMaxSpecies + 1>;

}  // namespace

// The three steps depend on each other: the constants need the reaction table, and the
// concentrations need both the dependent lines and the kinetic values that
// ComputeEquilibriumConstants writes back. Returns 0 when the initial concentrations sum to zero.
int CSimDlg::PrepareEquilibrium()
{
    BuildReactionTable();
    ComputeEquilibriumConstants();
    return ComputeEquilibriumConcentrations() != 0 ? 1 : 0;
}

int CSimDlg::ComputeEquilibriumConcentrations()
{
    if (!TakeInitialConcentrations()) {
        return 0;
    }
    m_tolerance = 1e-8;
    // Recomputes without correcting. Lines fixed by a cycle need no special case, because
    // ComputeEquilibriumConstants already stored their m_kinB so that this formula gives the
    // derived constant again.
    SetEquilibriumConstants(false);
    // A refusal by the linear solver comes before it changes m_concWork, so the relaxation still
    // starts from the initial concentrations.
    if (SolveLinearEquilibrium() == 0) {
        IterateEquilibrium();
    }
    return 1;
}

void CSimDlg::TakeEquilibriumResult()
{
    const int species = std::clamp(m_speciesCount, 0, kSimMaxSpecies);
    for (int p = 1; p <= species; ++p) {
        m_eqConc[p] = static_cast<float>(m_concWork[p]);
    }
}

// Sets up n linear equations for n species: one equilibrium row per free line, then one
// conservation row per linked group. For A=B with K=3 and a total of 4 the rows are 3A-B=0 and
// A+B=4, giving A=1 and B=3. Returns 0 as soon as a line has a second species on either side,
// since its equilibrium is then not linear.
int CSimDlg::SolveLinearEquilibrium()
{
    const int lines = std::clamp(m_lineCount, 0, kSimMaxLines);
    for (int k = 1; k <= lines; ++k) {
        const int secondLeft = m_reactions[k][2];
        const bool secondLeftSpecies =
            secondLeft != 0 && secondLeft != kSimElectronGained && secondLeft != kSimElectronGivenUp;
        if (secondLeftSpecies || m_reactions[k][4] != 0) {
            return 0;
        }
    }
    const int n = std::clamp(m_speciesCount, 0, kSimMaxSpecies);
    const auto isSpecies = [n](int s) { return s >= 1 && s <= n; };
    SimVector rightSide{};
    SpeciesGroups groups{};
    SimMatrix system{};
    SimMatrix inverse{};

    // K [X] - [Y] = 0 for every free line X = Y.
    int row = 0;
    for (int k = 1; k <= lines && row < n; ++k) {
        const int x = m_reactions[k][1];
        const int y = m_reactions[k][3];
        // The equation of a determined line follows from those of the free lines; adding it would
        // make the rows linearly dependent and the matrix singular.
        if (IsDetermined(k) || !isSpecies(x) || !isSpecies(y)) {
            continue;
        }
        ++row;
        system[row][x] = m_keq[k];
        system[row][y] = -1.0;
    }

    // Each group of species linked by free lines keeps its total.
    const int firstGroupRow = row + 1;
    // One pass can miss links that are listed in an unlucky order: from seed A, the lines B=C, A=B
    // mark only B in the first pass and C in the second. A pass that changes nothing ends the
    // growth, and a group has at most n members, so n passes are enough.
    const auto grow = [&](std::array<int, kSimMaxSpecies + 1>& group) {
        for (int pass = 0; pass < n; ++pass) {
            for (int k = 1; k <= lines; ++k) {
                const int x = m_reactions[k][1];
                const int y = m_reactions[k][3];
                if (IsDetermined(k) || !isSpecies(x) || !isSpecies(y)) {
                    continue;
                }
                if (group[x] != 0 || group[y] != 0) {
                    group[x] = 1;
                    group[y] = 1;
                }
            }
        }
    };
    const auto grouped = [&](int species, int beforeRow) {
        for (int r = firstGroupRow; r < beforeRow; ++r) {
            if (groups[r][species] != 0) {
                return true;
            }
        }
        return false;
    };
    int seed = isSpecies(m_reactions[1][1]) ? m_reactions[1][1] : 0;
    for (int groupRow = firstGroupRow; groupRow <= n && seed != 0; ++groupRow) {
        groups[groupRow][seed] = 1;
        grow(groups[groupRow]);
        seed = 0;
        // The next seed is the first species that no group holds yet; a species outside the free
        // lines thus forms a group of its own and keeps its initial concentration. The seed stays
        // 0 once all are grouped, which ends the outer loop.
        for (int q = 1; q <= n && seed == 0; ++q) {
            if (!grouped(q, groupRow + 1)) {
                seed = q;
            }
        }
    }
    for (int groupRow = firstGroupRow; groupRow <= n; ++groupRow) {
        for (int q = 1; q <= n; ++q) {
            if (groups[groupRow][q] != 0) {
                system[groupRow][q] = 1.0;
                // The totals come from m_concWork, so they must be summed before the solution
                // overwrites it.
                rightSide[groupRow] += m_concWork[q];
            }
        }
    }

    InvertMatrix(n, system, inverse);
    SimVector solution{};
    MultiplyMatrixVector(n, inverse, rightSide, solution);
    for (int p = 1; p <= n; ++p) {
        m_concWork[p] = solution[p];
    }
    TakeEquilibriumResult();
    return 1;
}

// Each sweep measures how far every line is from equilibrium, computes the extents from the same
// concentrations, and only then moves the species. The result is taken over on convergence and
// also when the sweeps run out; the return value is 1 in both cases.
int CSimDlg::IterateEquilibrium()
{
    const int lines = std::clamp(m_lineCount, 0, kSimMaxLines);
    const int n = std::clamp(m_speciesCount, 0, kSimMaxSpecies);
    for (int k = 1; k <= lines; ++k) {
        m_reactionSpecies[k][0] = 0;
        for (int g = 1; g <= 4; ++g) {
            const int s = m_reactions[k][g];
            m_reactionSpecies[k][g] = s >= 1 && s <= n ? s : 0;
        }
    }
    // Empty places and electron marks were mapped to index 0. With the value 1 there, the products
    // below hold for one or two species per side without a case distinction.
    m_concWork[0] = 1.0;
    std::array<int, kSimMaxSpecies + 1> involvements{};
    for (int k = 1; k <= lines; ++k) {
        for (int g = 1; g <= 4; ++g) {
            ++involvements[m_reactionSpecies[k][g]];
        }
    }
    std::array<double, kSimMaxLines + 1> deviation{};
    std::array<double, kSimMaxLines + 1> extent{};
    auto& c = m_concWork;
    for (int sweep = 1; sweep < kMaxRelaxationSweeps; ++sweep) {
        bool converged = true;
        double sumOfSquares = 0.0;
        for (int k = 1; k <= lines; ++k) {
            const auto& place = m_reactionSpecies[k];
            const double denominator = c[place[1]] * c[place[2]];
            // With nothing on the left the quotient is set to 1e8 instead of dividing by zero,
            // which marks the line as far off unless its constant is of that size.
            const double quotient = denominator > 0 ? c[place[3]] * c[place[4]] / denominator : 1.0 / m_tolerance;
            const double constant = m_keq[k];
            // The deviation is relative: a quotient of 3 against a constant of 2 gives 0.5. A
            // constant of 0 allows no division, so the quotient itself is scaled up.
            deviation[k] = constant > 0 ? (quotient - constant) / constant : quotient / m_tolerance;
            converged = converged && std::fabs(deviation[k]) <= m_tolerance;
            sumOfSquares += deviation[k] * deviation[k];
        }
        // The second test is the looser one: a single line already stops at a relative deviation
        // of 1e-4, whose square is 1e-8.
        if (converged || m_tolerance >= sumOfSquares) {
            break;
        }
        for (int k = 1; k <= lines; ++k) {
            extent[k] = std::fabs(deviation[k]) > m_tolerance ? LineExtent(k) : 0.0;
        }
        std::array<double, kSimMaxSpecies + 1> change{};
        for (int k = 1; k <= lines; ++k) {
            const auto& place = m_reactionSpecies[k];
            change[place[1]] -= extent[k];
            change[place[2]] -= extent[k];
            change[place[3]] += extent[k];
            change[place[4]] += extent[k];
        }
        for (int p = 1; p <= n; ++p) {
            if (involvements[p] > 0) {
                // A species in several places moves by the mean of what they ask for: +0.4 and
                // -0.2 give +0.1. Index 0 collects changes too but is never applied, so c[0] stays
                // 1.
                c[p] += change[p] / involvements[p];
            }
        }
    }
    TakeEquilibriumResult();
    return 1;
}

// The extent (moved from left to right) that brings line k alone to its equilibrium.
double CSimDlg::LineExtent(int k) const
{
    const auto& place = m_reactionSpecies[k];
    const auto& c = m_concWork;
    const double constant = m_keq[k];
    const double x = c[place[1]];
    const double y = c[place[2]];
    const double z = c[place[3]];
    const double w = c[place[4]];
    const bool secondLeft = place[2] != 0;
    const bool secondRight = place[4] != 0;
    if (!secondLeft && !secondRight) {  // X = Y
        // From z+e = K(x-e). With K=3, x=4 and z=0 the extent is 3, leaving 1 and 3.
        return (constant * x - z) / (constant + 1.0);
    }
    if (!secondLeft) {  // X = Y + Z: the root that keeps every concentration non-negative
        // Solves (z+e)(w+e) = K(x-e). With K=1, x=2 and no products, s=1 and d=9, so e=1 and 1*1 =
        // 1*1.
        const double s = z + w + constant;
        const double d = s * s - 4.0 * (z * w - constant * x);
        return d < 0 ? 0.0 : (-s + std::sqrt(d)) / 2.0;
    }
    if (!secondRight) {  // X + Y = Z
        // Solves K(x-e)(y-e) = z+e and takes the smaller root. With K=1, x=y=2 and z=0, s=-5 and
        // d=9 give e=1; the other root, 4, would use more than there is. For K=0 the quadratic
        // term vanishes and all of Z goes back.
        const double s = -((x + y) * constant + 1.0);
        const double d = s * s - 4.0 * constant * (constant * x * y - z);
        if (d >= 0 && constant != 0) {
            return (-std::sqrt(d) - s) / 2.0 / constant;
        }
        return constant == 0 ? -z : 0.0;
    }
    // X + Y = Z + W
    const double s = z + w + (x + y) * constant;
    const double d = s * s - 4.0 * (1.0 - constant) * (z * w - constant * x * y);
    if (d >= 0 && constant != 1) {
        return (std::sqrt(d) - s) / 2.0 / (1.0 - constant);
    }
    return constant == 1 ? (x * y - z * w) / (x + y + z + w) : 0.0;
}
