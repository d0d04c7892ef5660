/*
 * Turns mechanism text into a numeric reaction table, plans and steps the potential sweep, and
 * supplies the rates and linearised reaction terms from which the diffusive and surface solvers
 * build their equations. The table has to be built and checked before either solver reads it.
 * PlanSweep then fixes the potential step and the two time constants that the later stages share.
 * During the sweep the caller copies each new potential into m_potential, since the
 * electron-transfer rates are computed from that member.
 */
#include "sim/CvSolverState.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "sim/MechanismText.h"

namespace {

constexpr double kSmallestStep = 0.001;   // V
constexpr double kLargestStep = 0.02;     // V
constexpr double kProfileRefresh = 0.0101;  // V of sweep between profile redraws
constexpr double kTurnTolerance = 1e-6;   // V

bool IsSpeciesSlot(std::int32_t value)
{
    // Zero marks an empty slot and the two electron marks are no species, so MechanismFitsTables
    // must exempt them from its range check.
    return value != 0 && value != kSimElectronGained && value != kSimElectronGivenUp;
}

}  // namespace

CvSolverState::CvSolverState()
    : m_block(kCvGridPoints), m_blockMod(kCvGridPoints), m_blockInv(kCvGridPoints), m_coefA(kCvGridPoints),
      m_coefB(kCvGridPoints), m_rhsMod(kCvGridPoints), m_concPrev(kCvGridPoints), m_concNow(kCvGridPoints),
      m_rhs(kCvGridPoints), m_concIter(kCvGridPoints)
{
    // Slot 1 is a valid species index, so the current can look up a diffusion coefficient before
    // any step is registered.
    m_etLeft.fill(1);
    m_etRight.fill(1);
    m_alpha.fill(0.5);
    m_diff.fill(1e-5);
    m_modelD.fill(10.0);
}

int CvSolverState::SpeciesCount() const
{
    // The clamp keeps loops inside the tables when a stored count is out of range;
    // MechanismFitsTables tests the raw count instead.
    return std::clamp(m_speciesCount, 0, kSimMaxSpecies);
}

int CvSolverState::LineCount() const
{
    return std::clamp(m_reactionCount, 0, kSimMaxLines);
}

double CvSolverState::FaradayOverRT() const
{
    return kSimFaraday / (kSimGasConstant * m_tempK);
}

void CvSolverState::BuildReactionTable()
{
    // Clearing first removes rows of an earlier mechanism, because the loop below stops at the
    // first empty line.
    for (auto& row : m_reactions) {
        row.fill(0);
    }
    const int n = SpeciesCount();
    const auto speciesOf = [this, n](char16_t letter) {
        const int found = SpeciesIndexOf(m_speciesLetters, n, letter, LetterCase::Exact);
        // Zero would read as an empty slot, so an unknown letter gets the number just past the
        // list.
        return found != 0 ? found : n + 1;
    };
    for (int j = 1; j <= LineCount(); ++j) {
        const std::u16string form = SlotText(std::span<const char16_t>(m_lineSlots), j - 1);
        if (form.empty()) {
            break;
        }
        std::array<int, 5> row{};
        FillReactionRow(form, speciesOf, row);
        std::copy(row.begin(), row.end(), m_reactions[static_cast<std::size_t>(j)].begin());
    }
}

bool CvSolverState::MechanismFitsTables() const
{
    // The raw counts are tested before the loop, which indexes the table with m_reactionCount
    // unclamped.
    if (m_speciesCount < 1 || m_speciesCount > kSimMaxSpecies || m_reactionCount < 1 ||
        m_reactionCount > kSimMaxLines) {
        return false;
    }
    int electronLines = 0;
    for (int j = 1; j <= m_reactionCount; ++j) {
        const auto& row = m_reactions[static_cast<std::size_t>(j)];
        for (int slot = 1; slot <= 4; ++slot) {
            const std::int32_t value = row[static_cast<std::size_t>(slot)];
            if (IsSpeciesSlot(value) && (value < 1 || value > kSimMaxSpecies)) {
                return false;
            }
        }
        electronLines += IsElectronLine(j) ? 1 : 0;
    }
    // RegisterElectronStep would leave any further electron line out of the current, so such a
    // mechanism is refused here.
    return electronLines <= kCvMaxElectronSteps;
}

bool CvSolverState::TakeMechanism()
{
    // The rebuilt table stays in place even after a refusal, so a caller must stop on false.
    BuildReactionTable();
    if (MechanismFitsTables()) {
        return true;
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", "The mechanism does not match its species and lines; please enter it again.",
                      plat::MessageIcon::Error, plat::MessageButtons::Ok);
    return false;
}

bool CvSolverState::IsElectronLine(int line) const
{
    // The electron mark sits in slot 2, so an electron line has one left-hand species in slot 1
    // and its partner in slot 3.
    const std::int32_t mark = m_reactions[static_cast<std::size_t>(line)][2];
    return mark == kSimElectronGained || mark == kSimElectronGivenUp;
}

CvSweepPlan CvSolverState::PlanSweep(std::int32_t maxPoints)
{
    CvSweepPlan plan;
    plan.direction = plat::SaturateToInt(m_initPolarity);
    const double high = m_highE;
    const double low = m_lowE;
    plan.firstSpan = plan.direction == 1 ? high - m_initE : m_initE - low;
    const double total = plan.firstSpan + (high - low) * (static_cast<double>(m_sweepSegments) - 1.0);
    const std::int32_t k = maxPoints / 1000;
    double step = kSmallestStep;
    if (k - 0.001 < total) {
        // k counts thousands of points, so total / k is in millivolts per point; cutting it and
        // adding 1 mV rounds the step up. With 5 V and 2000 points, 2.5 becomes 2 and the step
        // 0.003 V. Below 1000 points k is 0, and a positive total ends at the largest step.
        step = std::trunc(total / k) / 1000.0 + 0.001;
    }
    step = std::max(kSmallestStep, std::min(step, kLargestStep));
    // Applied last, so a long sample interval can exceed the largest step.
    step = std::max(step, static_cast<double>(m_sampleInterval));
    m_stepE = static_cast<float>(step);
    // Reading the step back from the float makes the counts below agree with the step the sweep
    // really takes.
    const double dE = m_stepE;
    plan.refreshInterval = std::max(1, plat::SaturateToInt(kProfileRefresh / dE));
    const double rtOverF = m_tempK * kSimGasConstant / kSimFaraday;
    // m_tau is the time taken to sweep RT/F: at 298 K and 0.1 V/s, 0.0257 V take 0.257 s. The
    // reciprocal of m_invStep is the step in the same units.
    m_tau = rtOverF / m_scanRate;
    m_invStep = rtOverF / dE;
    // Segments that do not fit whole are dropped. With 1000 points, a step of 0.02 V, a first span
    // of 0.5 V and a 1 V window, (1000 - 25) / 50 + 1 = 20.5 leaves 20 segments, and the last
    // point is 25 + 50 * 19 = 975.
    const double fit = std::trunc((maxPoints - plan.firstSpan / dE) / ((high - low) / dE) + 1.0);
    m_segments = std::min(static_cast<float>(plat::SaturateToInt(fit)), m_sweepSegments);
    const double last = plan.firstSpan / dE + (high - low) / dE * (static_cast<double>(m_segments) - 1.0) + 0.001;
    plan.lastPoint = std::max(0, std::min(plat::SaturateToInt(last), maxPoints - 1));
    return plan;
}

bool CvSolverState::AdvancePotential(CvSweepPosition& position) const
{
    const double dE = m_stepE;
    double& e = position.potential;
    if (position.direction == 0) {
        e -= dE;
        // The overshoot is folded back into the window: with a limit of -0.5, reaching -0.501
        // gives -0.499 going up. The tolerance absorbs rounding, so landing on the limit does not
        // yet turn the sweep.
        if (m_lowE - kTurnTolerance > e) {
            e = m_lowE + (m_lowE - e);
            position.direction = 1;
            ++position.segment;
            return true;
        }
        return false;
    }
    e += dE;
    if (m_highE + kTurnTolerance < e) {
        e = m_highE - (e - m_highE);
        position.direction = 0;
        ++position.segment;
        return true;
    }
    return false;
}

double CvSolverState::ChargingCurrent(std::int32_t direction) const
{
    const double current = m_scanRate * m_capacitance * 1e-6;
    // Reduction current counts as positive in the solvers, hence the minus on the positive-going
    // sweep.
    return direction == 1 ? -current : current;
}

void CvSolverState::ElectronTransferRates(int line, double scale, double& kf, double& kb, std::int32_t& sign) const
{
    const auto j = static_cast<std::size_t>(line);
    const double overpotential = FaradayOverRT() * (m_potential - m_e0[j]);
    // At m_e0 both rates equal m_k0 * scale. At 298 K and alpha 0.5, 0.1 V below it raises the
    // reduction about 7 times and cuts the oxidation by the same factor.
    const double reduction = m_k0[j] * scale * std::exp(-m_alpha[j] * overpotential);
    const double oxidation = m_k0[j] * scale * std::exp((1.0 - m_alpha[j]) * overpotential);
    sign = m_reactions[j][2] == kSimElectronGivenUp ? 1 : 0;
    kf = sign == 0 ? reduction : oxidation;
    kb = sign == 0 ? oxidation : reduction;
}

bool CvSolverState::RegisterElectronStep(int species, int line, double kf, double kb, std::int32_t sign)
{
    if (m_etCount >= kCvMaxElectronSteps) {
        return false;
    }
    // Entries start at 1 and follow the order of registration, so step p need not be line p.
    const auto p = static_cast<std::size_t>(++m_etCount);
    m_kf[p] = kf;
    m_kb[p] = kb;
    m_etSign[p] = sign;
    m_etLeft[p] = species;
    m_etRight[p] = m_reactions[static_cast<std::size_t>(line)][3];
    return true;
}

void CvSolverState::AddChemicalTerms(int i, int line, double kfT, double kbT, double g, const SimVector& c,
                                     SimMatrix& block, double& rhs)
{
    const auto& row = m_reactions[static_cast<std::size_t>(line)];
    const auto l1 = static_cast<std::size_t>(row[1]);
    const auto l2 = static_cast<std::size_t>(row[2]);
    const auto r1 = static_cast<std::size_t>(row[3]);
    const auto r2 = static_cast<std::size_t>(row[4]);
    const auto s = static_cast<std::size_t>(i);
    const bool secondLeft = l2 != 0;
    const bool secondRight = r2 != 0;
    if (secondLeft || secondRight) {
        // This flag makes SolveDiffusivePoint consider further passes.
        m_nonlinear = 1;
    }
    if (s == l1 || s == l2) {
        if (!secondLeft) {
            block[s][s] += kfT;
        } else {
            const std::size_t x = s == l1 ? l2 : l1;
            // A product of new amounts a * b is replaced by a * b0 + a0 * b - a0 * b0 around the
            // estimates in c; the constant part goes to rhs. With a0 = 0.5, b0 = 0.4, a = 0.6 and
            // b = 0.3 this gives 0.19 against a true 0.18. The factor g restores the concentration
            // scale that normalising removed.
            block[s][s] += kfT * g * c[x];
            block[s][x] += kfT * g * c[s];
            rhs += kfT * g * c[s] * c[x];
        }
        if (!secondRight) {
            block[s][r1] -= kbT;
        } else {
            block[s][r1] -= kbT * g * c[r2];
            block[s][r2] -= kbT * g * c[r1];
            rhs -= kbT * g * c[r1] * c[r2];
        }
        return;
    }
    // From here species i is a product, so the signs are reversed. The caller must pass only
    // species that occur in the line, as any other would land here too.
    if (!secondLeft) {
        block[s][l1] -= kfT;
    } else {
        block[s][l1] -= kfT * g * c[l2];
        block[s][l2] -= kfT * g * c[l1];
        rhs -= kfT * g * c[l1] * c[l2];
    }
    if (!secondRight) {
        block[s][s] += kbT;
    } else {
        const std::size_t y = s == r1 ? r2 : r1;
        block[s][s] += kbT * g * c[y];
        block[s][y] += kbT * g * c[s];
        rhs += kbT * g * c[s] * c[y];
    }
}
