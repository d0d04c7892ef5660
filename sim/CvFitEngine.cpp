/*
 * Runs a simplex search for the parameter values with the lowest fit error. BuildFreeParameters
 * lists the entries that are not fixed and fills vertex 0, StartSimplex sets up guesses or a fresh
 * simplex, and RunSimplex then evaluates, ranks and moves vertices until the target, a stop or a
 * limit ends it. Vertices hold only the n free coordinates, while m_x and m_best hold the full
 * vector; m_freeMap translates between the two. Coordinates and entries count from 1, vertices
 * from 0. m_currentError belongs to the present simplex, m_bestError to the whole search.
 */
#include "sim/CvFitEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "sim/SimDlg.h"

namespace {

// Step sizes of the fresh simplex by restart count.
constexpr std::array<double, 6> kStepTable{0.003082, 0.000618, 0.03082, 0.0000618, 0.3082, 0.5};
constexpr int kNoSkip = 44;
// Must stay above 99, because RunSimplex takes a larger result of SimplexStep as a stop.
constexpr int kStopped = 100;
constexpr int kMaxRestarts = 35;
constexpr int kHistory = 5;
constexpr double kUnsetError = 1e50;

// Start ko from the peak separation (V) of a reaction.
double RateFromSeparation(double s)
{
    constexpr std::array<std::pair<double, double>, 6> ladder{
        {{0.001, 1000.0}, {0.002, 100.0}, {0.02, 10.0}, {0.1, 1.0}, {0.2, 0.1}, {0.7, 0.01}}};
    // The first limit above s decides: 0.05 V passes over 0.02 and stops at 0.1, giving 1.0. From
    // 0.7 V upwards the result is 0.001.
    for (const auto& [limit, rate] : ladder) {
        if (s < limit) {
            return rate;
        }
    }
    return 0.001;
}

}  // namespace

CCvFitEngine::CCvFitEngine()
    : m_potentialAxis(kCvFitMaxPoints), m_sweepSign(kCvFitMaxPoints, 1.0f), m_expCurrent(kCvFitMaxPoints),
      m_expNormalised(kCvFitMaxPoints), m_simCurrent(kCvFitMaxPoints), m_screenX(kCvFitMaxPoints),
      m_screenExpY(kCvFitMaxPoints), m_screenSimY(kCvFitMaxPoints), m_equilibrium(std::make_unique<CSimDlg>())
{
    m_system = 0;
    m_reactionCount = 0;
    m_speciesCount = 0;
    m_reactions = CvReactionRows{};
    m_speciesLetters.fill(0);
    m_lineSlots.fill(0);
    m_etCount = 1;
    m_etLeft.fill(1);
    m_etRight.fill(1);
    m_etSign.fill(0);
    m_k0.fill(0.0);
    m_e0.fill(0.0);
    m_alpha.fill(0.5);
    m_capacitance = 1.0;
    m_diff.fill(5e-6);
    m_modelD.fill(10.0);
    m_tempK = 298.0;
    m_totalConc = 0.001;
    m_area = 1.0;
    m_fitAlpha.fill(0.5f);
    // InitialGuesses uses its built-in values for a negative estimate, which this start value
    // selects while m_negateCurrent is 0.
    m_estimate.fill(-0.5f);
    m_simK0.fill(0.5f);
    m_simE0.fill(0.5f);
    m_simAlpha.fill(0.5f);
    for (auto& vertex : m_vertices) {
        vertex.fill(0.5);
    }
    m_vertexError.fill(1e20);
}

CCvFitEngine::~CCvFitEngine() = default;

int CCvFitEngine::ParamCount() const
{
    // The last entry is the capacitance: two reactions use entries 1 to 6 and the capacitance is
    // entry 7.
    return 3 * std::clamp(m_reactionCount, 0, kSimMaxLines) + 1;
}

bool CCvFitEngine::IsElectronLine(int line) const
{
    const std::int32_t kind = m_reactionKind[static_cast<std::size_t>(line)];
    return kind == 1 || kind == 2 || kind == 0;
}

int CCvFitEngine::StallLimit() const
{
    return std::max(30, 10 * m_reactionCount);
}

double CCvFitEngine::StepSize(int index)
{
    return kStepTable[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(kStepTable.size()) - 1))];
}

void CCvFitEngine::StartSimplex(int mode)
{
    if (mode == 0) {
        InitialGuesses();
    } else {
        FreshSimplex();
    }
}

void CCvFitEngine::InitialGuesses()
{
    const int reactions = std::clamp(m_reactionCount, 0, kSimMaxLines);
    const int np = ParamCount();
    for (int r = 1; r <= reactions; ++r) {
        const auto j = static_cast<std::size_t>(r);
        if (m_negateCurrent != 0) {
            m_estimate[j] = -m_estimate[j];
        }
        const double s = m_estimate[j];
        double k0 = 0.0;
        double e0 = 0.0;
        // Without a usable separation, reaction 1 gets fixed values and later ones are derived
        // from the guess before them, so the loop must run upwards. With two reactions, the second
        // starts at k0 = 1.382 and e0 = 0.382 * 0.0618, about 0.0236.
        if (s < 0.0) {
            if (r == 1) {
                k0 = 1.0;
                e0 = reactions == 2 ? 0.0618 : -0.382;
            } else {
                k0 = 1.382 * m_guessK0[j - 1];
                e0 = 0.382 * m_guessE0[j - 1];
            }
        } else {
            k0 = RateFromSeparation(s);
            e0 = m_guessE0[j];
        }
        m_guessK0[j] = static_cast<float>(k0);
        m_guessE0[j] = static_cast<float>(e0);
        m_x[static_cast<std::size_t>(3 * r - 2)] = m_guessK0[j];
        m_x[static_cast<std::size_t>(3 * r - 1)] = m_guessE0[j];
        m_x[static_cast<std::size_t>(3 * r)] = 0.5;
    }
    m_x[static_cast<std::size_t>(np)] = 1.0;
    m_derivedCount = 100;
    m_derivedCount = ApplyEquilibrium(m_x);
    // A count above 10 leaves the guesses and m_best without the values from ApplyEquilibrium,
    // although m_x has already been refilled.
    if (m_derivedCount > 10) {
        return;
    }
    for (int r = 1; r <= reactions; ++r) {
        m_guessK0[static_cast<std::size_t>(r)] = static_cast<float>(m_x[static_cast<std::size_t>(3 * r - 2)]);
        m_guessE0[static_cast<std::size_t>(r)] = static_cast<float>(m_x[static_cast<std::size_t>(3 * r - 1)]);
    }
    m_best = m_x;
}

void CCvFitEngine::FreshSimplex()
{
    const int rc = ++m_restartCount;
    const int n = m_freeCount;
    // The free entries of m_x are overwritten below, so a better present vector has to be saved
    // first.
    if (m_bestError > m_currentError) {
        m_bestError = m_currentError;
        m_best = m_x;
    }
    CvFitVector& origin = m_vertices[0];
    std::array<double, kCvFitMaxParams + 1> step{};
    // The restart number varies the step sizes: a cycles through the table, while b and c walk
    // along it and stay on the last entry. Restart 7 takes entries 1, 2 and 3 for a, b and c; c
    // stays at 0.5 from restart 10 and b from 15.
    const double a = StepSize(rc % 6);
    const double b = StepSize(rc / 3);
    const double c = StepSize(rc / 2);
    for (int q = 1; q <= m_freeKineticCount && q <= n; ++q) {
        const int entry = m_freeMap[static_cast<std::size_t>(q)];
        const auto r = static_cast<std::size_t>(ReactionOf(entry));
        const double place = entry;
        double value = 0.0;
        switch (KindOf(entry)) {
        case 0:
            value = rc % 3 == 0 ? m_guessK0[r] * 10.0 : m_guessK0[r];
            // Steps grow with the entry number: entry 4, the first value of reaction 2, gets 16
            // times c. Alpha steps grow with its cube.
            step[static_cast<std::size_t>(q)] = place * place * c;
            break;
        case 1:
            value = m_guessE0[r];
            step[static_cast<std::size_t>(q)] = place * place * b;
            break;
        default:
            // The order of the tests matters: restart 12 takes the dialog value although 4 divides
            // it too. Restart 4 starts alpha at 0.0, restart 5 at 0.5 and restart 7 at the best
            // value so far.
            value = rc % 3 == 0   ? m_fitAlpha[r]
                    : rc % 4 == 0 ? 0.0
                    : rc % 5 == 0 ? 0.5
                                  : m_best[static_cast<std::size_t>(entry)];
            step[static_cast<std::size_t>(q)] = place * place * place * a;
            break;
        }
        origin[static_cast<std::size_t>(q)] = value;
    }
    // An unfixed capacitance is the last free coordinate, which is how BuildFreeParameters adds
    // it.
    if (n > m_freeKineticCount && m_fixCapacitance == 0) {
        origin[static_cast<std::size_t>(n)] = rc % 3 == 0 ? m_fitCapacitance : rc % 5 == 0 ? 0.0 : 1.0;
        step[static_cast<std::size_t>(n)] = b + c;
    }
    for (int q = 1; q <= n; ++q) {
        m_x[static_cast<std::size_t>(m_freeMap[static_cast<std::size_t>(q)])] = origin[static_cast<std::size_t>(q)];
    }
    m_currentError = FitError(m_x, true);
    const float root = std::sqrt(static_cast<float>(n + 1));
    const float sqrtTwo = 1.414f;
    for (int q = 1; q <= n; ++q) {
        // Offsets of a regular simplex around vertex 0: vertex i moves by p along its own
        // coordinate and by s along the others. With n = 3 the root is 2, so p is 4 / 4.242 =
        // 0.943 of the step and s is 0.236 of it.
        const double d = step[static_cast<std::size_t>(q)] / (n * static_cast<double>(sqrtTwo));
        const double p = d * (static_cast<double>(root) + n - 1);
        const double s = d * (static_cast<double>(root) - 1.0);
        for (int i = 1; i <= n; ++i) {
            m_vertices[static_cast<std::size_t>(i)][static_cast<std::size_t>(q)] =
                origin[static_cast<std::size_t>(q)] + (i == q ? p : s);
        }
    }
}

// Orders the vertices from the largest error to the smallest by repeated selection: errors 0.3,
// 0.9, 0.1 give the order 1, 0, 2. Equal errors keep the lower vertex first. SimplexStep relies on
// place 0 being the worst and place n the best.
void CCvFitEngine::RankVertices()
{
    const int n = m_freeCount;
    std::array<bool, kCvFitMaxParams + 1> placed{};
    for (int place = 0; place <= n; ++place) {
        int pick = -1;
        for (int v = 0; v <= n; ++v) {
            if (placed[static_cast<std::size_t>(v)]) {
                continue;
            }
            if (pick < 0 || m_vertexError[static_cast<std::size_t>(v)] > m_vertexError[static_cast<std::size_t>(pick)]) {
                pick = v;
            }
        }
        placed[static_cast<std::size_t>(pick)] = true;
        m_order[static_cast<std::size_t>(place)] = pick;
    }
    m_worst = m_order[0];
    m_secondWorst = n >= 1 ? m_order[1] : m_order[0];
    m_bestVertex = m_order[static_cast<std::size_t>(n)];
}

int CCvFitEngine::SimplexStep(plat::DrawContext& dc)
{
    const int n = m_freeCount;
    const auto errorOf = [this](int place) {
        return m_vertexError[static_cast<std::size_t>(m_order[static_cast<std::size_t>(place)])];
    };
    // How many vertices may be tried in turn, worst first: two for n up to 3, otherwise n - 1, so
    // five for n = 6.
    const int last = n <= 3 ? 1 : n - 2;
    for (int k = 0; k <= last; ++k) {
        const auto moved = static_cast<std::size_t>(m_order[static_cast<std::size_t>(std::min(k, n))]);
        // The vertex being moved is left out, so the centroid is the mean of the n others.
        CvFitVector centroid{};
        for (int v = 0; v <= n; ++v) {
            if (static_cast<std::size_t>(v) == moved) {
                continue;
            }
            for (int q = 1; q <= n; ++q) {
                centroid[static_cast<std::size_t>(q)] += m_vertices[static_cast<std::size_t>(v)][static_cast<std::size_t>(q)];
            }
        }
        for (int q = 1; q <= n; ++q) {
            centroid[static_cast<std::size_t>(q)] /= n;
        }
        CvFitVector first{};
        double firstError = 0.0;
        CvFitVector trial{};
        double e = 0.0;
        double t = 1.0;
        // Runs at most twice: a reflection with t = 1, then, depending on its error, one more
        // trial with another t.
        for (;;) {
            if (m_system == 0) {
                DrawElapsedTime(dc, true);
            }
            if (PollStop(dc) != 0) {
                return kStopped;
            }
            for (int q = 1; q <= n; ++q) {
                const auto i = static_cast<std::size_t>(q);
                // With centroid 2 and vertex 1, t = 1 gives 3, t = 2 gives 4, t = 0.5 gives 2.5
                // and t = -0.5 gives 1.5, which lies on the vertex's own side.
                trial[i] = centroid[i] + (centroid[i] - m_vertices[moved][i]) * t;
            }
            e = FitError(trial, false);
            if (m_system == 0) {
                DrawElapsedTime(dc, true);
            }
            // The second trial counts only if it is no worse than the reflection; otherwise the
            // reflection is restored.
            if (t != 1.0) {
                if (e > firstError) {
                    trial = first;
                    e = firstError;
                }
                break;
            }
            first = trial;
            firstError = e;
            // Worse than every vertex pulls back inside, worse than the second worst shortens the
            // move, and better than the best doubles it. Anything between is taken as it is.
            if (e > errorOf(0)) {
                t = -0.5;
            } else if (e > errorOf(std::min(1, n))) {
                t = 0.5;
            } else if (e < errorOf(n)) {
                t = 2.0;
            } else {
                break;
            }
        }
        // The bar is the worst error of the simplex, even when a vertex other than the worst is
        // being moved.
        if (e < errorOf(0)) {
            m_vertices[moved] = trial;
            m_vertexError[moved] = e;
            return static_cast<int>(moved);
        }
    }
    const auto worst = static_cast<std::size_t>(m_order[0]);
    const auto best = static_cast<std::size_t>(m_order[static_cast<std::size_t>(n)]);
    for (int q = 1; q <= n; ++q) {
        const auto i = static_cast<std::size_t>(q);
        // No move helped, so only the worst vertex shifts, about 62 % of the way to the best: from
        // 1.0 towards 2.0 it lands on 1.618. Its new error is not computed here; the returned
        // number matches no vertex, so RunSimplex evaluates it in the next pass.
        m_vertices[worst][i] = 0.382 * m_vertices[worst][i] + 0.618 * m_vertices[best][i];
    }
    return ParamCount() + 1;
}

void CCvFitEngine::TakeBestVertex(CvFitVector& target) const
{
    const auto best = static_cast<std::size_t>(m_bestVertex);
    // Fixed entries of the target keep their values.
    for (int q = 1; q <= m_freeCount; ++q) {
        target[static_cast<std::size_t>(m_freeMap[static_cast<std::size_t>(q)])] =
            m_vertices[best][static_cast<std::size_t>(q)];
    }
}

double CCvFitEngine::RunSimplex(plat::DrawContext& dc)
{
    const int n = m_freeCount;
    const int stallLimit = StallLimit();
    // The last five different best errors. Meeting one of them again counts as no progress, so a
    // simplex that moves back and forth runs into the stall limit.
    std::array<double, kHistory> history{};
    history.fill(kUnsetError);
    m_stopRequested = 0;
    m_restartCount = 0;
    m_stallCount = 0;
    m_startTick = plat::CurrentClock().TickCount();
    m_elapsedMs = m_startTick;
    m_maxIterations = 200000;
    int skip = kNoSkip;
    for (int s = 1; s < m_maxIterations; ++s) {
        if (m_currentError <= m_targetError || m_bestError <= m_targetError) {
            break;
        }
        for (int p = 0; p <= n; ++p) {
            if (PollStop(dc) != 0) {
                break;
            }
            // SimplexStep has already stored the error of the vertex it replaced.
            if (p != skip) {
                m_vertexError[static_cast<std::size_t>(p)] = FitError(m_vertices[static_cast<std::size_t>(p)], false);
            }
            if (m_system == 0) {
                DrawElapsedTime(dc, true);
            }
        }
        // The break above leaves only the vertex loop; this test ends the search before a
        // half-evaluated simplex is ranked.
        if (m_stopRequested != 0) {
            break;
        }
        RankVertices();
        const double bestVertexError = m_vertexError[static_cast<std::size_t>(m_bestVertex)];
        const bool repeat = std::find(history.begin(), history.end(), bestVertexError) != history.end();
        if (!repeat) {
            std::copy_backward(history.begin(), history.end() - 1, history.end());
            history[0] = bestVertexError;
        }
        if (!repeat && bestVertexError < m_bestError) {
            m_stallCount = 0;
            TakeBestVertex(m_best);
            m_bestError = FitError(m_best, true);
            DrawFitSummary(dc, s);
            if (m_bestError <= m_targetError) {
                break;
            }
        }
        // Compares with the present simplex only. FreshSimplex resets m_currentError, so a restart
        // can make progress here while still behind m_bestError.
        if (!repeat && m_currentError > bestVertexError) {
            m_currentError = bestVertexError;
            TakeBestVertex(m_x);
            m_stallCount = 0;
        } else {
            if (m_restartCount > kMaxRestarts) {
                break;
            }
            // Best no better than worst means that all vertices have the same error and the
            // simplex no longer shows a direction.
            if (bestVertexError >= m_vertexError[static_cast<std::size_t>(m_worst)]) {
                ++m_collapseCount;
                StartSimplex(2);
                DrawElapsedTime(dc, true);
            }
            // Counts passes without progress: with two reactions the limit is 30, so the 31st
            // triggers a restart.
            if (++m_stallCount > stallLimit) {
                StartSimplex(2);
                DrawElapsedTime(dc, true);
                m_stallCount = 0;
            }
        }
        if (m_currentError <= m_targetError) {
            break;
        }
        // The vertices were evaluated after m_best, so it is evaluated again to draw the summary
        // from its own curve.
        m_bestError = FitError(m_best, true);
        DrawFitSummary(dc, s);
        skip = SimplexStep(dc);
        if (skip > 99) {
            break;
        }
        DrawElapsedTime(dc, true);
    }
    FinishSearch(dc);
    return m_bestError;
}

// Brings the two error and vector pairs together on the better one. If the search skipped points,
// the curve is computed once more with stride 1; that error is not stored, so m_bestError remains
// the one found at the search's stride.
void CCvFitEngine::FinishSearch(plat::DrawContext& dc)
{
    if (m_bestError > m_currentError) {
        m_bestError = m_currentError;
        m_best = m_x;
    } else {
        m_currentError = m_bestError;
        m_x = m_best;
    }
    m_bestError = FitError(m_best, true);
    if (m_stride > 1) {
        m_stride = 1;
        SetTimeStep();
        FitError(m_best, true);
    }
    // An iteration number that the search loop never reaches.
    DrawFitSummary(dc, m_maxIterations + 1);
}

int CCvFitEngine::SkipChoices(std::int32_t pointCount, float sampleInterval)
{
    if (pointCount <= 50) {
        return 1;
    }
    // The cap of 1e6 keeps a tiny interval from overflowing the conversion to int. An interval of
    // 0.001 gives 8; with 150 points that would leave 18, so m becomes 150 / 50 = 3, while 1000
    // points allow 8, which is cut to 4.
    int m = sampleInterval > 0.0f ? static_cast<int>(std::min(0.00805 / sampleInterval, 1e6)) : 1;
    m = std::max(1, m);
    if (pointCount / m < 50) {
        m = pointCount / 50;
    }
    return std::clamp(m, 1, 4);
}

// Loads the dialog values into m_x, fixed ones included, and numbers the free ones in entry order.
// With two reactions of kind 1, neither derived, and only the first E0 fixed, the map is 1, 3, 4,
// 5, 6, 7 and n is 6.
int CCvFitEngine::BuildFreeParameters()
{
    const int reactions = std::clamp(m_reactionCount, 0, kSimMaxLines);
    const int np = ParamCount();
    int n = 0;
    const auto addFree = [this, &n](int entry) {
        ++n;
        m_freeMap[static_cast<std::size_t>(n)] = entry;
        m_vertices[0][static_cast<std::size_t>(n)] = m_x[static_cast<std::size_t>(entry)];
    };
    for (int r = 1; r <= reactions; ++r) {
        const auto j = static_cast<std::size_t>(r);
        m_x[static_cast<std::size_t>(3 * r - 2)] = m_fitK0[j];
        if (m_fixK0[j] == 0) {
            addFree(3 * r - 2);
        }
        m_x[static_cast<std::size_t>(3 * r - 1)] = m_fitE0[j];
        // A derived second value is never free, whatever its fix flag says.
        if (!IsDerivedReaction(r) && m_fixE0[j] == 0) {
            addFree(3 * r - 1);
        }
        const std::int32_t kind = m_reactionKind[j];
        if (kind == 1 || kind == 2) {
            m_x[static_cast<std::size_t>(3 * r)] = m_fitAlpha[j];
            if (m_fixAlpha[j] == 0) {
                addFree(3 * r);
            }
        }
    }
    // Taken before the capacitance is added, so that FreshSimplex can tell it from the kinetic
    // coordinates.
    m_freeKineticCount = n;
    m_x[static_cast<std::size_t>(np)] = m_fitCapacitance;
    if (m_fixCapacitance == 0) {
        addFree(np);
    }
    m_freeCount = n;
    return n;
}

bool CCvFitEngine::IsDerivedReaction(int r) const
{
    // The list starts at index 1. The clamp keeps the end inside the table for any count, and a
    // count of 0 gives an empty range and false.
    const auto end = m_derivedReactions.begin() + 1 + std::clamp(m_derivedCount, 0, kSimMaxLines);
    return std::find(m_derivedReactions.begin() + 1, end, r) != end;
}
