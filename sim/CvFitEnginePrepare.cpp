// Preparation of a fit: the potential axis of the measured points, the capacitance estimate,
// the mechanism tables, the start test, the peaks, the start guesses and the default window.

#include <algorithm>
#include <cmath>

#include "sim/CvFitEngine.h"
#include "sim/SimDlg.h"

namespace {

// Readies the engine for a fit and proposes where the search should start. It rebuilds the
// potential of each measured point from the scan settings, classifies the reactions and simulates
// the user's own set-up. If that set-up already matches the data, the full range becomes the
// window; otherwise peaks are located, paired and turned into potential guesses, and the window is
// laid around the current extremes. ApplyEquilibrium also serves each later evaluation, as it
// supplies the dependent values and start concentrations.
constexpr double kTurnTolerance = 1e-6;   // V
constexpr double kTurnMatch = 1e-5;       // V
constexpr double kStartFitsError = 5e-5;
constexpr int kFirstSegmentPoint = 10;
constexpr int kMaxPeaks = 12;
constexpr double kPeakRise = 1e-8;

double Clamp(double value, double low, double high)
{
    return std::max(low, std::min(value, high));
}

}  // namespace

// Returns false when TakeMechanism refuses, and the rest is then left undone. The steps depend on
// their order: the tables and time scale must exist before the start test, and the test must run
// before the peaks are sought.
bool CCvFitEngine::Prepare()
{
    const auto n = static_cast<std::size_t>(std::clamp(m_pointCount, 0, kCvFitMaxPoints));
    std::fill_n(m_simCurrent.begin(), n, 0.0f);
    BuildPotentialAxis();
    m_paramCount = ParamCount();
    if (!TakeMechanism()) {
        return false;
    }
    const int species = std::clamp(m_speciesCount, 0, kSimMaxSpecies);
    const int reactions = std::clamp(m_reactionCount, 0, kSimMaxLines);
    m_etCount = 0;
    for (int i = 1; i <= species; ++i) {
        if (m_diff[static_cast<std::size_t>(i)] <= 0.0) {
            // A species without a positive diffusion value gets 0.5.
            m_diff[static_cast<std::size_t>(i)] = 0.5;
        }
        // The electron steps are gathered species by species, not in reaction order: if reaction 1
        // starts from species 2 and reaction 2 from species 1, reaction 2 becomes entry 1.
        for (int j = 1; j <= reactions && m_etCount < kCvMaxElectronSteps; ++j) {
            const auto& row = m_reactions[static_cast<std::size_t>(j)];
            if ((row[2] == kSimElectronGained || row[2] == kSimElectronGivenUp) && row[1] == i) {
                const auto p = static_cast<std::size_t>(++m_etCount);
                m_etLeft[p] = i;
                m_etRight[p] = row[3];
                m_etSign[p] = row[2] == kSimElectronGivenUp ? 1 : 0;
            }
        }
    }
    for (int j = 1; j <= reactions; ++j) {
        const auto& row = m_reactions[static_cast<std::size_t>(j)];
        // Columns 1 and 2 are the left side of a reaction, 3 and 4 the right. Kinds 1 and 2 gain
        // or give up an electron. The others differ by which second partners are present: none is
        // 3, right only is 4, left only is 5 and both is 6.
        std::int32_t kind = 6;
        if (row[2] == kSimElectronGained) {
            kind = 1;
        } else if (row[2] == kSimElectronGivenUp) {
            kind = 2;
        } else if (row[2] == 0) {
            kind = row[4] == 0 ? 3 : 4;
        } else if (row[4] == 0) {
            kind = 5;
        }
        m_reactionKind[static_cast<std::size_t>(j)] = kind;
    }
    // A count above zero makes ApplyEquilibrium work out the dependent reactions during the start
    // test.
    m_derivedCount = 100;
    m_stride = 1;
    m_startConc.fill(0.0);
    // Until an equilibrium is found, species 1 holds the whole amount.
    m_startConc[0] = m_startConc[1] = 1.0;
    // The scan rate and the sample interval are divisors in the time scale and the time step, so
    // they must be above zero.
    if (m_scanRate <= 0.0f) {
        m_scanRate = 0.001f;
    }
    if (m_sampleInterval <= 0.0f) {
        m_sampleInterval = 0.001f;
    }
    m_tempK = m_tempC + kSimZeroCelsius;
    // The time in which the scan covers RT/F: at 25 degrees and 0.1 V/s about 0.257 s.
    m_tau = kSimGasConstant * m_tempK / (m_scanRate * kSimFaraday);
    SetTimeStep();
    m_currentScale = m_totalConc * kSimFaraday / m_tau;

    CvFitVector scratch{};
    for (int r = 1; r <= reactions; ++r) {
        const auto j = static_cast<std::size_t>(r);
        scratch[static_cast<std::size_t>(3 * r - 2)] = m_simK0[j];
        scratch[static_cast<std::size_t>(3 * r - 1)] = m_simE0[j];
        scratch[static_cast<std::size_t>(3 * r)] = m_simAlpha[j];
    }
    scratch[static_cast<std::size_t>(m_paramCount)] = m_simCapacitance;
    // Asking for the full vector keeps the test independent of the free parameter map, which is
    // built after the dialog.
    const double startError = FitError(scratch, true);
    m_startFits = startError >= 0.0 && startError < kStartFitsError ? 1 : 0;

    if (m_startFits != 0) {
        m_windowLow = m_windowLowShown = m_lowE;
        m_windowHigh = m_windowHighShown = m_highE;
    } else {
        // The start test may have changed the start concentrations through ApplyEquilibrium, so
        // they are set back.
        m_startConc.fill(0.0);
        m_startConc[0] = m_startConc[1] = 1.0;
        // With several reactions the peak search reads m_expNormalised, which Residual writes
        // during the start test.
        FindPeaks();
        EstimateFromPeaks();
        const double dE = m_sampleInterval;
        const double eMin = m_potentialAxis[static_cast<std::size_t>(std::clamp(m_minIndex, 0, kCvFitMaxPoints - 1))];
        const double eMax = m_potentialAxis[static_cast<std::size_t>(std::clamp(m_maxIndex, 0, kCvFitMaxPoints - 1))];
        const double margin = (static_cast<double>(m_highE) - m_lowE) / 50.0;
        // The window reaches 20 intervals beyond the two extremes but stays a fiftieth of the
        // range inside its ends. For a range of -0.5 to 0.5, an interval of 0.001 and extremes at
        // -0.03 and 0.03 it runs from -0.05 to 0.05.
        const double lo = std::max(std::min(eMin, eMax) - 20.0 * dE, m_lowE + margin);
        const double hi = std::min(std::max(eMin, eMax) + 20.0 * dE, m_highE - margin);
        m_windowLow = m_windowLowShown = static_cast<float>(lo);
        m_windowHigh = m_windowHighShown = static_cast<float>(hi);
    }

    std::fill_n(m_screenSimY.begin(), n, -10);
    // The start test left its curve here; zeros keep DrawCurves from showing it as a fit.
    std::fill_n(m_simCurrent.begin(), n, 0.0f);
    m_stallCount = 0;
    // Higher than the 1e30 of a failed evaluation, so the first evaluation replaces it.
    m_currentError = m_bestError = 1e40;
    m_x.fill(0.0);
    m_best.fill(0.0);
    m_vertexError.fill(1e20);
    for (auto& vertex : m_vertices) {
        vertex.fill(0.0);
    }
    m_worst = m_secondWorst = m_bestVertex = 0;
    return true;
}

// Must be called again after each change of the stride. At 25 degrees and an interval of 1 mV the
// result is about 25.7 for stride 1 and half that for stride 2.
void CCvFitEngine::SetTimeStep()
{
    m_invStep = kSimGasConstant * m_tempK / (static_cast<double>(m_sampleInterval) * kSimFaraday * m_stride);
}

// Steps through the scan from m_initE, turning at the range limits, and stores potential and sweep
// sign for each point. The sign is -1 while the potential rises and 1 while it falls. The step is
// taken before storing, so point 0 already lies one interval from m_initE.
void CCvFitEngine::BuildPotentialAxis()
{
    const int n = std::clamp(m_pointCount, 0, kCvFitMaxPoints);
    const double dE = m_sampleInterval;
    bool up = static_cast<int>(m_initPolarity) != 0;
    float sign = up ? -1.0f : 1.0f;
    double e = m_initE;
    double estimate = 0.0;
    int jumps = 0;
    const auto y = [this](int i) { return static_cast<double>(m_expCurrent[static_cast<std::size_t>(i)]); };
    for (int i = 0; i < n; ++i) {
        bool turned = false;
        if (up) {
            e += dE;
            // The tolerance keeps rounding errors summed over many steps from causing a turn one
            // point early.
            if (e > m_highE + kTurnTolerance) {
                // The overshoot is folded back: with a limit of 0.5, a step to 0.5005 becomes
                // 0.4995.
                e = m_highE - (e - m_highE);
                up = false;
                turned = true;
            }
        } else {
            e -= dE;
            if (e < m_lowE - kTurnTolerance) {
                e = m_lowE + (m_lowE - e);
                up = true;
                turned = true;
            }
        }
        if (turned) {
            sign = -sign;
            // Turns close to either end of the data are not used for the estimate, and the
            // neighbours read below stay within the curve.
            if (i >= 4 && i < n - 3) {
                ++jumps;
                const double before = std::fabs(y(i) - y(i - 1));
                const double after = std::fabs(y(i) - y(i + 1));
                // Of the steps before and after the turn the smaller is taken, which holds down
                // the effect of a single stray point.
                estimate += before > after ? before : after;
            }
        }
        m_potentialAxis[static_cast<std::size_t>(i)] = e;
        m_sweepSign[static_cast<std::size_t>(i)] = sign;
    }
    if (m_dimensionless != 0) {
        m_capacitanceEstimate = 0.0;
        return;
    }
    estimate = std::fabs(estimate);
    // The charging current changes sign at a turn, so the jump is twice scan rate times
    // capacitance. An average jump of 4e-6 at 0.1 V/s gives 20. Without a usable turn the estimate
    // is 1.
    estimate = jumps == 0 ? 1.0 : estimate / jumps / m_scanRate / 2.0 * 1e6;
    m_capacitanceEstimate = TruncateToTwoDigits(Clamp(estimate, 1e-6, 1e6));
}

// Cuts to two leading digits without rounding up. For 237, p grows to 1000, 237 / 10 is cut to 23,
// and the result is 230.
double CCvFitEngine::TruncateToTwoDigits(double estimate)
{
    double p = 1e-6;
    for (int k = 0; k < 13 && p < estimate; ++k) {
        p *= 10.0;
    }
    return std::trunc(estimate / (p * 0.01)) * p * 0.01;
}

// The first entry is the fixed start point 10, not a turn; callers rely on it being there. The
// points before it are left out of the peak search.
std::vector<int> CCvFitEngine::TurningPoints(float edge) const
{
    std::vector<int> points{kFirstSegmentPoint};
    for (int i = kFirstSegmentPoint + 1; i < m_pointCount; ++i) {
        if (std::fabs(m_potentialAxis[static_cast<std::size_t>(i)] - edge) < kTurnMatch) {
            points.push_back(i);
        }
    }
    return points;
}

// Clears the former peaks and guesses first, so that a search without result leaves the defaults
// of -0.5 and 0.
void CCvFitEngine::FindPeaks()
{
    const std::vector<int> lows = TurningPoints(m_lowE);
    const std::vector<int> highs = TurningPoints(m_highE);
    m_cathodicPeakCount = m_anodicPeakCount = 0;
    m_estimate.fill(-0.5f);
    m_guessK0.fill(0.0f);
    m_guessE0.fill(0.0f);
    if (m_reactionCount == 1) {
        FindPeaksOneReaction(lows, highs);
    } else {
        FindPeaksSegments(lows, highs);
    }
}

void CCvFitEngine::FindPeaksOneReaction(const std::vector<int>& lows, const std::vector<int>& highs)
{
    const int n = m_pointCount;
    int maximum = m_maxIndex <= 0 ? 40 : m_maxIndex;
    int minimum = std::max(0, m_minIndex);
    maximum = std::min(maximum, n - 1);
    minimum = std::min(minimum, n - 1);
    const auto turns = static_cast<std::size_t>(std::max(0, static_cast<int>(m_segments) / 2));
    for (const auto* list : {&lows, &highs}) {
        // Starts at 1 to pass over the fixed first entry. An extreme lying exactly on a turning
        // point is moved back into the sweep before it, by 20 points for the maximum and 2 for the
        // minimum.
        for (std::size_t k = 1; k <= turns && k < list->size(); ++k) {
            maximum = maximum == (*list)[k] ? maximum - 20 : maximum;
            minimum = minimum == (*list)[k] ? minimum - 2 : minimum;
        }
    }
    m_cathodicPeaks[1] = std::max(0, maximum);
    m_anodicPeaks[1] = std::max(0, minimum);
    m_cathodicPeakCount = m_anodicPeakCount = 1;
}

// Maxima on the segments where the potential falls, minima where it rises; each segment runs
// from one turning point to the next.
void CCvFitEngine::FindPeaksSegments(const std::vector<int>& lows, const std::vector<int>& highs)
{
    std::vector<int> bounds(lows);
    // Both lists begin with the same start point, so the second is added without it.
    bounds.insert(bounds.end(), highs.begin() + 1, highs.end());
    bounds.push_back(m_pointCount - 1);
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    const double dE = m_sampleInterval;
    const auto y = [this](int i) { return static_cast<double>(m_expNormalised[static_cast<std::size_t>(i)]); };
    const auto e = [this](int i) { return m_potentialAxis[static_cast<std::size_t>(i)]; };
    for (std::size_t b = 0; b + 1 < bounds.size(); ++b) {
        const int from = bounds[b];
        const int to = bounds[b + 1];
        const bool falling = e(to) < e(from);
        auto& list = falling ? m_cathodicPeaks : m_anodicPeaks;
        auto& count = falling ? m_cathodicPeakCount : m_anodicPeakCount;
        // The sign flips the curve on rising segments, so one test finds maxima and minima alike.
        const double s = falling ? 1.0 : -1.0;
        int lastAdded = -10;
        for (int p = from + 3; p + 3 <= to; ++p) {
            // Three points on each side must climb towards p and fall away after it. The value at
            // p is not compared, so a flat top such as 1, 2, 3, 3, 3, 2, 1 still counts.
            const bool peak = s * (y(p - 2) - y(p - 3)) >= kPeakRise && s * (y(p - 1) - y(p - 2)) >= kPeakRise &&
                              s * (y(p + 1) - y(p + 2)) >= kPeakRise && s * (y(p + 2) - y(p + 3)) >= kPeakRise;
            if (!peak || p - lastAdded <= 2) {
                continue;
            }
            bool near = false;
            for (int k = 1; k <= count; ++k) {
                // Repeated cycles show the same peak again at nearly the same potential; one
                // within two intervals of a listed peak is dropped.
                near = near || std::fabs(e(list[static_cast<std::size_t>(k)]) - e(p)) <= 2.0 * dE;
            }
            if (near) {
                continue;
            }
            if (count >= kMaxPeaks) {
                // So many peaks point to noise rather than reactions. With both counts at zero
                // EstimateFromPeaks keeps the default guesses.
                m_cathodicPeakCount = m_anodicPeakCount = 0;
                return;
            }
            list[static_cast<std::size_t>(++count)] = p;
            lastAdded = p;
        }
    }
    // Both lists run from high to low potential, so entries with the same index can be paired.
    const auto byFallingPotential = [&e](int a, int b) { return e(a) > e(b); };
    std::sort(m_cathodicPeaks.begin() + 1, m_cathodicPeaks.begin() + 1 + m_cathodicPeakCount, byFallingPotential);
    std::sort(m_anodicPeaks.begin() + 1, m_anodicPeaks.begin() + 1 + m_anodicPeakCount, byFallingPotential);
}

// A list of c < R peaks stretched to R: its back half moves to the end, the gap takes copies of
// the nearest entry before it (first half) or after it (second half).
void CCvFitEngine::ExpandPeakList(std::array<std::int32_t, kSimMaxLines + 1>& list, std::int32_t count) const
{
    const int reactions = m_reactionCount;
    if (count >= reactions || count < 1) {
        return;
    }
    const int back = (count + 1) / 2;
    const int front = count - back;
    // Moves from the end backwards, so no entry is overwritten before it is copied. Peaks a, b, c
    // stretched to five reactions become a, a, b, b, c.
    for (int k = 0; k < back; ++k) {
        list[static_cast<std::size_t>(reactions - k)] = list[static_cast<std::size_t>(count - k)];
    }
    const int firstBack = reactions - back + 1;
    for (int p = front + 1; p < firstBack; ++p) {
        const bool useBefore = front >= 1 && p <= reactions / 2;
        list[static_cast<std::size_t>(p)] = list[static_cast<std::size_t>(useBefore ? front : firstBack)];
    }
}

void CCvFitEngine::EstimateFromPeaks()
{
    // Without a peak of each direction no pair can be formed, and the defaults stay.
    if (m_cathodicPeakCount < 1 || m_anodicPeakCount < 1) {
        return;
    }
    const int reactions = std::clamp(m_reactionCount, 0, kSimMaxLines);
    ExpandPeakList(m_cathodicPeaks, m_cathodicPeakCount);
    ExpandPeakList(m_anodicPeaks, m_anodicPeakCount);
    const auto e = [this](int i) { return m_potentialAxis[static_cast<std::size_t>(i)]; };
    for (int i = 1; i <= reactions; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const int pMin = m_anodicPeaks[j];
        const int pMax = m_cathodicPeaks[j];
        double separation = e(pMin) - e(pMax);
        if (reactions < 5 && reactions > 2 && reactions >= m_anodicPeakCount && m_cathodicPeakCount < reactions &&
            i == 1) {
            separation -= 0.1;
        }
        if (reactions >= 5 && m_anodicPeakCount < 2 && m_cathodicPeakCount < 2) {
            // With at most one peak each way all reactions share the same pair, so the estimates
            // are spread apart: 0.2 less for the first, 0.4 less for the second.
            separation -= 0.2 * i;
        }
        m_estimate[j] = static_cast<float>(separation);
        // The potential guess is the midpoint of the pair, rounded to 1 mV below. Peaks at 0.2112
        // and 0.2712 give 0.2412, then 0.241.
        double x = (e(pMax) + e(pMin)) / 2.0;
        if (std::fabs(x) < 0.00009) {
            m_guessE0[j] = 0.0f;
            continue;
        }
        if (x < 0.0) {
            // Follows the rule of ClampVector: the second value may be negative for electron lines
            // alone.
            if (!IsElectronLine(i)) {
                x = -x;
            }
        }
        if (x < 0.0) {
            // Truncation goes towards zero, so the half step is subtracted for negative values:
            // -0.2417 becomes -0.242.
            x = std::trunc((x - 0.0005) * 1000.0) / 1000.0;
            x = x < -10.0 ? -6.18 : x;
        } else {
            x = x > 10.0 ? 6.18 : x;
            x = std::trunc((x + 0.0005) * 1000.0) / 1000.0;
        }
        m_guessE0[j] = static_cast<float>(x);
    }
}

// Uses the set-up dialog object as a calculator: its inputs are loaded from the vector and the
// mechanism, then its two computations run. The vector is changed for dependent reactions. Returns
// the number of dependent reactions, or 0 when that step was not run.
int CCvFitEngine::ApplyEquilibrium(CvFitVector& vector)
{
    CSimDlg& dlg = *m_equilibrium;
    const int reactions = std::clamp(m_reactionCount, 0, kSimMaxLines);
    const int species = std::clamp(m_speciesCount, 0, kSimMaxSpecies);
    m_derivedReactions.fill(0);
    for (int r = 1; r <= reactions; ++r) {
        const auto j = static_cast<std::size_t>(r);
        dlg.m_kinA[j] = static_cast<float>(vector[static_cast<std::size_t>(3 * r - 2)]);
        dlg.m_kinB[j] = static_cast<float>(vector[static_cast<std::size_t>(3 * r - 1)]);
        dlg.m_kinC[j] = static_cast<float>(vector[static_cast<std::size_t>(3 * r)]);
    }
    dlg.m_capacitance = m_dimensionless != 0 ? 0.0f : static_cast<float>(vector[static_cast<std::size_t>(3 * reactions + 1)]);
    dlg.m_initE = m_initE;
    dlg.m_lineCount = reactions;
    dlg.m_speciesCount = species;
    for (std::size_t k = 0; k < dlg.m_reactions.size(); ++k) {
        std::copy(m_reactions[k].begin(), m_reactions[k].end(), dlg.m_reactions[k].begin());
    }
    dlg.m_conc.fill(0.0f);
    // The whole amount starts as species 1, and the computation spreads it over the others.
    dlg.m_conc[1] = 0.001f;
    dlg.m_temperature = static_cast<float>(m_tempC);
    int count = 0;
    if (m_derivedCount > 0) {
        dlg.ComputeEquilibriumConstants();
        count = dlg.m_dependentCount;
        for (int k = 0; k <= std::min(count, kSimMaxLines); ++k) {
            m_derivedReactions[static_cast<std::size_t>(k)] = dlg.m_dependentLines[static_cast<std::size_t>(k)];
        }
        for (int k = 1; k <= std::min(count, kSimMaxLines); ++k) {
            const int a = dlg.m_dependentLines[static_cast<std::size_t>(k)];
            // The computed value replaces whatever the caller had, since a dependent reaction
            // follows from the others. For reaction 3 this is slot 8.
            vector[static_cast<std::size_t>(3 * a - 1)] = dlg.m_kinB[static_cast<std::size_t>(a)];
        }
    }
    // If the computation returns 0 or the total is not positive, the former concentrations and
    // total stay in force.
    if (dlg.ComputeEquilibriumConcentrations() != 0) {
        double total = 0.0;
        for (int s = 1; s <= species; ++s) {
            total += dlg.m_concWork[static_cast<std::size_t>(s)];
        }
        if (total > 0.0) {
            m_totalConc = total;
            for (int s = 1; s <= species; ++s) {
                // Stored as shares of the total: 0.0009 and 0.0001 become 0.9 and 0.1, with a
                // total of 0.001.
                m_startConc[static_cast<std::size_t>(s)] = dlg.m_concWork[static_cast<std::size_t>(s)] / total;
            }
            m_startConc[0] = 1.0;
        }
    }
    return count;
}
