// Fitting stage of the simplex search over all free parameters at once.
#include <algorithm>
#include <cmath>

#include "app/FrameGlobals.h"
#include "circuit/CircuitModel.h"

namespace {

// Moves a set of n+1 parameter points towards a lower fit error, n being the number of free
// parameters. SimplexStage first tries the current and the estimated values, then builds the
// points, and in each iteration evaluates and ranks all of them before changing one. Points reach
// the circuit through ApplyPoint, which also writes the estimated values back into the point.
// SimplexStep depends on the ranking left by SortVertices, so the sort has to come first.
constexpr std::array<float, 7> kScales = {0.618f, 2.71727f, 45.618f, 2.71727f, 0.618f, 2.71727f, 0.618f};
constexpr float kScaleGrowth = 2.7172f;
// With 4 free parameters a stage runs at most 80 iterations; with none it runs no iteration.
constexpr std::int32_t kIterationsPerParam = 20;

std::size_t Slot(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

}  // namespace

void CCircuitModel::SimplexStage(std::int32_t stage, plat::DrawContext& dc)
{
    m_fitError = EvaluateWindow();
    if (WithinTolerance(m_fitError)) return;
    PrepareStage(stage, false);
    EstimateStartValues();
    m_fitError = EvaluateWindow();
    if (WithinTolerance(m_fitError)) return;
    const std::int32_t n = std::clamp(m_freeParamCount, 0, static_cast<std::int32_t>(kSimplexCoordinates));
    if (g_circuitFitStop == 0) {
        BuildSimplex(stage);
        for (std::int32_t it = 0; it < kIterationsPerParam * n; ++it) {
            ShowElapsedTime(dc);
            // The stage lets the interface run once an iteration, so that a stop ends it here.
            LetInterfaceRun(dc);
            if (g_circuitFitStop != 0) break;
            for (std::int32_t v = 0; v <= n; ++v) {
                // Estimating rewrites the vertex itself, so the error stored next belongs to the
                // values that were evaluated. All vertices are evaluated again here, which also
                // covers the one that SimplexStep moved without giving it a new error.
                ApplyPoint(1, std::span<float>(m_simplex[Slot(v)].data(), Slot(n)));
                m_vertexError[Slot(v)] = EvaluateWindow();
            }
            SortVertices();
            const float best = m_vertexError[Slot(m_bestVertex)];
            if (best < m_fitError) {
                m_fitError = best;
                // A copy is kept because later iterations can rewrite this vertex.
                m_bestParams = m_simplex[Slot(m_bestVertex)];
            }
            if (best < m_bestShownError) {
                m_bestShownError = best;
                ShowRunningError(dc);
                SimplexPoint shown = m_simplex[Slot(m_bestVertex)];
                // The elements still hold the last vertex evaluated, so the best one is put back
                // before drawing. With 0 no estimate runs and the point is only read.
                ApplyPoint(0, std::span<float>(shown.data(), Slot(n)));
                RedrawCircuit(dc);
            }
            if (m_bestShownError <= m_fitTolerance) break;
            SimplexStep();
        }
    }
    // The elements may hold a trial point at this stage; the best values replace it, and the
    // evaluation is repeated for them.
    ApplyPoint(0, std::span<float>(m_bestParams.data(), Slot(n)));
    EvaluateWindow();
}

void CCircuitModel::BuildSimplex(std::int32_t stage)
{
    const std::int32_t q = stage / 3;
    // Stages go in threes through the table, and from q = 3 on the scale also grows. Stage 10
    // gives q = 3, so 2.71727 is multiplied three times by 2.7172, about 54.5.
    float scale = kScales[Slot(q % 7)];
    if (q > 2) {
        for (std::int32_t i = 0; i < q; ++i) scale *= kScaleGrowth;
    }
    ReadFreeParams(m_simplex[0]);
    m_bestParams = m_simplex[0];
    const std::int32_t n = std::clamp(m_freeParamCount, 0, static_cast<std::int32_t>(kSimplexCoordinates));
    const float count = static_cast<float>(n);
    const float root = sqrtf(count + 1.0f);
    for (std::int32_t i = 1; i <= n; ++i) {
        const float size = static_cast<float>(i * i) * scale;
        // The own coordinate of vertex i moves by "along", the others by "across", and the size
        // grows with the square of i. For n = 3 and scale 0.618, vertex 1 gets about 0.583 and
        // 0.146, vertex 2 four times as much. With n = 0 the loop is skipped, so count never
        // divides as zero.
        const float along = (root + count - 1.0f) * size / (1.414f * count);
        const float across = (root - 1.0f) * size / (1.414f * count);
        for (std::int32_t j = 0; j < n; ++j) {
            m_simplex[Slot(i)][Slot(j)] = m_simplex[0][Slot(j)] + (j == i - 1 ? along : across);
        }
    }
}

void CCircuitModel::ApplyPoint(std::int32_t estimate, std::span<float> point)
{
    std::size_t i = 0;
    ForEachFreeParam([&](std::size_t, CircuitElement& element, std::size_t j) {
        if (i >= point.size()) return;
        float v = point[i++];
        const float range = element.upper[j] - element.lower[j];
        // A value outside its bounds lands inside the range, not on the bound: with bounds 0 and
        // 10, 12 becomes 6.18 and -1 becomes 3.82.
        if (v > element.upper[j]) v = element.lower[j] + 0.618f * range;
        else if (v < element.lower[j]) v = element.lower[j] + 0.382f * range;
        element.value[j] = v;
    });
    if (estimate == 0) return;
    EstimateStartValues();
    i = 0;
    // The second walk must visit the parameters in the same order as the first, since only the
    // running index ties a coordinate to its parameter.
    ForEachFreeParam([&](std::size_t, CircuitElement& element, std::size_t j) {
        if (i < point.size()) point[i++] = element.value[j];
    });
}

void CCircuitModel::SortVertices()
{
    const std::int32_t n = std::clamp(m_freeParamCount, 0, static_cast<std::int32_t>(kSimplexCoordinates));
    std::array<bool, kSimplexPoints> placed{};
    for (std::int32_t position = 0; position <= n; ++position) {
        std::int32_t pick = -1;
        for (std::int32_t v = 0; v <= n; ++v) {
            const float error = m_vertexError[Slot(v)];
            // Written as a negation so that NaN is skipped along with errors of -1 or less.
            if (placed[Slot(v)] || !(error > -1.0f)) continue;
            // Picks the largest error left, so errors 3, 7, 1 give the order 1, 0, 2: worst first,
            // best last. On a tie the lower index comes first.
            if (pick < 0 || error > m_vertexError[Slot(pick)]) pick = v;
        }
        // A point without a usable error goes last among the rest.
        if (pick < 0) pick = static_cast<std::int32_t>(std::find(placed.begin(), placed.begin() + n + 1, false) - placed.begin());
        placed[Slot(pick)] = true;
        m_vertexOrder[Slot(position)] = pick;
    }
    m_worstVertex = m_vertexOrder[0];
    m_secondWorstVertex = m_vertexOrder[Slot(std::min(n, 1))];
    m_bestVertex = m_vertexOrder[Slot(n)];
}

float CCircuitModel::SimplexTrial(const SimplexPoint& centroid, const SimplexPoint& from, float t, SimplexPoint& trial)
{
    const auto n = Slot(std::clamp(m_freeParamCount, 0, static_cast<std::int32_t>(kSimplexCoordinates)));
    // With centroid 4 and starting value 2, t = 1 gives 6, t = 2 gives 8, t = 0.5 gives 5 and t =
    // -0.5 gives 3.
    for (std::size_t i = 0; i < n; ++i) trial[i] = centroid[i] + t * (centroid[i] - from[i]);
    ApplyPoint(1, std::span<float>(trial.data(), n));
    return EvaluateWindow();
}

void CCircuitModel::SimplexStep()
{
    const std::int32_t n = std::clamp(m_freeParamCount, 1, static_cast<std::int32_t>(kSimplexCoordinates));
    // For n = 6 the passes cover positions 0 to 4 of the ranking, so the two best points are not
    // reflected.
    const std::int32_t lastPass = n > 3 ? n - 2 : 1;
    const float worst = m_vertexError[Slot(m_worstVertex)];
    const float secondWorst = m_vertexError[Slot(m_secondWorstVertex)];
    const float best = m_vertexError[Slot(m_bestVertex)];
    SimplexPoint centroid{};
    SimplexPoint trial{};
    for (std::int32_t pass = 0; pass <= lastPass; ++pass) {
        const SimplexPoint& x = m_simplex[Slot(m_vertexOrder[Slot(pass)])];
        centroid.fill(0.0f);
        for (std::int32_t v = 0; v <= n; ++v) {
            if (v == m_vertexOrder[Slot(pass)]) continue;
            for (std::size_t i = 0; i < Slot(n); ++i) centroid[i] += m_simplex[Slot(v)][i];
        }
        for (std::size_t i = 0; i < Slot(n); ++i) centroid[i] /= static_cast<float>(n);

        if (g_circuitFitStop != 0) return;
        float e = SimplexTrial(centroid, x, 1.0f, trial);
        float t = 1.0f;
        // With errors 9 worst, 7 second worst and 2 best, a reflection at 10 is pulled back
        // inside, at 8 shortened, at 1 doubled, and at 5 kept as it is.
        if (e > worst) t = -0.5f;
        else if (e > secondWorst) t = 0.5f;
        else if (e < best) t = 2.0f;
        if (t != 1.0f) {
            // The second trial overwrites the first, so the reflection is saved in case it was the
            // better one.
            const SimplexPoint reflection = trial;
            const float reflectionError = e;
            if (g_circuitFitStop != 0) return;
            e = SimplexTrial(centroid, x, t, trial);
            if (reflectionError < e) {
                trial = reflection;
                e = reflectionError;
            }
        }
        if (e < worst) {
            const auto replaced = Slot(m_vertexOrder[Slot(pass)]);
            m_simplex[replaced] = trial;
            m_vertexError[replaced] = e;
            return;
        }
        if (pass < lastPass) continue;
        for (std::int32_t position = 1; position < n; ++position) {
            const auto candidate = Slot(m_vertexOrder[Slot(position)]);
            if (m_vertexError[candidate] > e) {
                m_simplex[candidate] = trial;
                m_vertexError[candidate] = e;
                return;
            }
        }
        SimplexPoint& moved = m_simplex[Slot(m_worstVertex)];
        const SimplexPoint& target = m_simplex[Slot(m_bestVertex)];
        // When no trial was accepted, the worst point goes 0.618 of the way to the best: from 10
        // towards 0 it stops at 3.82.
        for (std::size_t i = 0; i < Slot(n); ++i) moved[i] = 0.382f * moved[i] + 0.618f * target[i];
    }
}
