// Equilibrium constants at the initial potential, the lines that thermodynamic cycles determine,
// and the checks of the kinetic values.
#include <algorithm>
#include <cmath>

#include "sim/MechanismText.h"
#include "sim/SimConstants.h"
#include "sim/SimDlg.h"
#include "sim/SimMessages.h"
#include "sim/ThermodynamicCycles.h"

// In such a line the second left place holds a mark instead of a species index, so code that
// indexes by species must rule it out first.
bool CSimDlg::IsElectronTransfer(int line) const
{
    const int mark = m_reactions[line][2];
    return mark == kSimElectronGained || mark == kSimElectronGivenUp;
}

// Meaningful only after ComputeEquilibriumConstants has filled the list for the current mechanism.
bool CSimDlg::IsDetermined(int line) const
{
    return IsListedLine(m_dependentLines, m_dependentCount, line);
}

// m_keq of every line from the kinetic values; with `correct` the values are first put right
// (rate constants positive, standard potentials inside the potential limit).
void CSimDlg::SetEquilibriumConstants(bool correct)
{
    // Also read later by ComputeEquilibriumConstants for the thermal voltage, so this function has
    // to run before that.
    m_kelvin = static_cast<double>(m_temperature) + kSimZeroCelsius;
    const int lines = std::clamp(m_lineCount, 0, kSimMaxLines);
    for (int k = 1; k <= lines; ++k) {
        if (IsElectronTransfer(k)) {
            if (correct) {
                m_kinA[k] = std::fabs(m_kinA[k]);
                if (m_kinB[k] < -kSimPotentialLimit || m_kinB[k] > kSimPotentialLimit) {
                    m_kinB[k] = 0.0f;
                }
            }
            const double f = kSimFaraday / (kSimGasConstant * m_kelvin);
            const double alpha = m_kinC[k];
            const double x = static_cast<double>(m_initE) - static_cast<double>(m_kinB[k]);
            // Ratio of the forward to the backward exponential; alpha cancels and exp(-f*x)
            // remains. It is 1 at the standard potential and about 10 when the initial potential
            // lies 0.059 V below it at 25 degrees. For a line that gives up the electron the
            // reciprocal applies.
            m_keq[k] = std::exp(-alpha * f * x) / std::exp((1.0 - alpha) * f * x);
            if (m_reactions[k][2] == kSimElectronGivenUp) {
                m_keq[k] = 1.0 / m_keq[k];
            }
        } else {
            if (correct) {
                m_kinA[k] = std::fabs(m_kinA[k]);
                m_kinB[k] = std::fabs(m_kinB[k]);
            }
            const float kf = m_kinA[k];
            const float kb = m_kinB[k];
            // Equality is tested first, so two zero rate constants give 1 rather than 0/0; only
            // then does a zero backward constant stand for a line that runs fully to the right.
            m_keq[k] = kf == kb ? 1.0 : kb == 0.0f ? kSimInfiniteConstant : static_cast<double>(kf) / kb;
        }
    }
    m_concWork[0] = 1.0;
}

// The working concentrations and their total; false (after message 16, once per action, with the
// initial concentrations as the result) when the total is zero.
bool CSimDlg::TakeInitialConcentrations()
{
    const int species = std::clamp(m_speciesCount, 0, kSimMaxSpecies);
    m_totalConc = 0.0;
    for (int p = 1; p <= species; ++p) {
        m_concWork[p] = m_conc[p];
        m_totalConc += m_concWork[p];
    }
    if (m_totalConc != 0.0) {
        return true;
    }
    if (!m_zeroTotalSaid) {
        ShowEditError(kSimMsgZeroConcentration);
        m_zeroTotalSaid = true;
    }
    for (int p = 1; p <= species; ++p) {
        m_eqConc[p] = m_conc[p];
    }
    return false;
}

// Corrects the kinetic values, finds the lines that the others fix through cycles, and overwrites
// the constants of those lines and the m_kinB behind them. A zero total returns early and leaves
// constants and dependent list as they were.
void CSimDlg::ComputeEquilibriumConstants()
{
    if (!TakeInitialConcentrations()) {
        return;
    }
    SetEquilibriumConstants(true);
    const int lines = std::clamp(m_lineCount, 0, kSimMaxLines);
    // A single line cannot close a cycle, so no line is dependent.
    if (lines <= 1) {
        m_dependentCount = 0;
        return;
    }
    for (int k = 0; k <= kSimMaxLines; ++k) {
        m_reactionSpecies[k] = k <= lines ? m_reactions[k] : std::array<int, 5>{};
        // The cycle search gets a copy with electron marks blanked to 0, so that it sees species
        // only; m_reactions keeps the marks for IsElectronTransfer.
        m_reactionSpecies[k][0] = 0;
        for (int& place : m_reactionSpecies[k]) {
            if (place == kSimElectronGained || place == kSimElectronGivenUp) {
                place = 0;
            }
        }
    }
    ThermodynamicCycles cycles(m_reactionSpecies, lines, m_speciesCount);
    const std::vector<int> dependent = cycles.DetermineDependentLines();
    m_dependentLines.fill(0);
    m_dependentCount = static_cast<int>(dependent.size());
    // The list is filled from index 1; entry 0 stays unused.
    std::copy(dependent.begin(), dependent.end(), m_dependentLines.begin() + 1);
    m_keq = cycles.DeriveConstants(m_keq, dependent);
    const double thermalVoltage = kSimGasConstant * m_kelvin / kSimFaraday;
    for (const int k : dependent) {
        if (IsElectronTransfer(k)) {
            // Inverts the formula of SetEquilibriumConstants for the standard potential. At 25
            // degrees K=10 gives a shift of about 0.059 V, added for an electron gained and
            // subtracted for one given up.
            const double shift = thermalVoltage * std::log(m_keq[k]);
            const double potential = m_reactions[k][2] == kSimElectronGained ? m_initE + shift : m_initE - shift;
            m_kinB[k] = static_cast<float>(potential);
        } else {
            // The forward rate constant is kept and the backward one follows: 10 with K=4 gives
            // 2.5. A constant of 0 takes a very large backward value instead of a division by
            // zero.
            m_kinB[k] = m_keq[k] == 0.0 ? static_cast<float>(m_kinA[k] * kSimInfiniteConstant)
                                        : static_cast<float>(m_kinA[k] / m_keq[k]);
        }
    }
}

// Stops at the first bad line. With a non-zero total, ComputeEquilibriumConstants has already
// corrected signs and out-of-range potentials, so these tests matter when it returned early.
int CSimDlg::CheckKinetics()
{
    BuildReactionTable();
    ComputeEquilibriumConstants();
    int passed = 1;
    const int lines = std::clamp(m_lineCount, 0, kSimMaxLines);
    for (int k = 1; k <= lines && passed != 0; ++k) {
        int code = 0;
        if (m_kinA[k] < 0) {
            code = kSimMsgNegativeRate;
        } else if (IsDetermined(k)) {
            continue;
        } else if (IsElectronTransfer(k)) {
            code = m_kinB[k] > kSimPotentialLimit || m_kinB[k] < -kSimPotentialLimit ? kSimMsgPotentialRange : 0;
        } else {
            code = m_kinB[k] < 0 ? kSimMsgNegativeRate : 0;
        }
        if (code != 0) {
            // ShowEditError takes the line number for its text from m_lineNo.
            m_lineNo = k;
            ShowEditError(code);
            passed = 0;
        }
    }
    // Runs even after a failed check, so that no diffusion coefficient stays at zero or below.
    for (float& d : m_diffusion) {
        if (d <= 0) {
            d = kSimSmallestDiffusion;
        }
    }
    return passed;
}
