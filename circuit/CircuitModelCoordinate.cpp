// Fitting stage of the coordinate search: one free parameter at a time, with steps that grow after
// a success and turn back and shrink after a failure.
#include <algorithm>
#include <cmath>

#include "app/FrameGlobals.h"
#include "circuit/CircuitModel.h"

namespace {

// Factor on the step after a successful trial, so a direction that pays off is followed faster on
// the next visit.
constexpr float kGrowth = 2.717f;
// The negative sign turns the search round and the size below 1 shortens the step.
constexpr float kReversal = -0.618f;
// Starting value larger than a usable fit error, so the first improvement is accepted as the best.
constexpr float kNoError = 1e20f;
constexpr std::int32_t kStartLevel = 2;
// The stage gives up once the level passes this value. Every third stall in a row raises it by
// one.
constexpr std::int32_t kTopLevel = 14;

std::size_t Slot(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

}  // namespace

// Working memory of one stage run, created by CoordinateStage and passed by reference through its
// helpers. Steps and best values are indexed by element and parameter like the model's own values.
struct CCircuitModel::CoordinateState {
    std::int32_t stage = 0;
    std::int32_t iterations = 0;
    // Signed: the sign is the direction of the next trial. It survives from one iteration to the
    // next.
    std::array<std::array<float, kParamSlots>, kElementSlots> step{};
    float bestError = kNoError;
    std::array<std::array<float, kParamSlots>, kElementSlots> bestValues{};
    float lastError = kNoError;
    // Error of the latest trial, which LineSearch reports when a stop request interrupts it.
    float lastTrialError = kNoError;
    std::int32_t level = kStartLevel;
    std::int32_t stalls = 0;
    std::int32_t tryLimit = 1;
};

// Evaluates the starting point, sets the first steps, then runs iterations until one returns false
// or the count is used up. Every way out goes through EndCoordinateStage, which puts back the best
// values.
void CCircuitModel::CoordinateStage(std::int32_t stage, plat::DrawContext& dc)
{
    CoordinateState state;
    state.stage = stage;
    // Saved before anything changes, so that an exit without an improvement has valid values to
    // return to.
    for (std::size_t k = 0; k < kElementSlots; ++k) state.bestValues[k] = m_elements[k].value;
    m_fitError = EvaluateWindow();
    if (WithinTolerance(m_fitError)) return EndCoordinateStage(state);
    PrepareStage(stage, true);
    if (stage == 1) {
        EstimateStartValues();
        m_fitError = EvaluateWindow();
        if (WithinTolerance(m_fitError)) return EndCoordinateStage(state);
    }
    // Each parameter is set back by its first step, so the first trial lands on the intended
    // value. A value of 100 inside its limits gets step 61.8 and starts at 38.2. One at an upper
    // limit of 100 aims for 61.8, with step 38.2 from 23.6. One at the lower limit gets a negative
    // step and approaches 38.2 from 61.8.
    ForEachFreeParam([&](std::size_t k, CircuitElement& element, std::size_t j) {
        float& v = element.value[j];
        float& step = state.step[k][j];
        if (v >= element.upper[j]) {
            v = 0.618f * element.upper[j];
            step = 0.618f * v;
        } else if (v <= element.lower[j]) {
            v = 0.382f * element.upper[j];
            step = -0.618f * v;
        } else {
            step = 0.618f * v;
        }
        v -= step;
    });
    // Stage 1 runs 12 rounds per element number, stage 2 runs 24, and later stages are capped at
    // 30.
    state.iterations = std::min(12 * stage, 30) * m_elementCount;
    for (std::int32_t it = 0; it < state.iterations; ++it) {
        if (!CoordinateIteration(state, it, dc)) break;
    }
    EndCoordinateStage(state);
}

// One round over all free parameters. Returns false when the stage must end: tolerance reached, a
// stop request, or the level used up.
bool CCircuitModel::CoordinateIteration(CoordinateState& state, std::int32_t it, plat::DrawContext& dc)
{
    m_fitError = EvaluateWindow();
    if (WithinTolerance(m_fitError) || g_circuitFitStop != 0) return false;
    // Stages 3 and 4 take fresh start values at the beginning and halfway through, and the error
    // must then be computed anew, as the parameters have changed.
    if ((state.stage == 3 || state.stage == 4) && (it == 0 || it == state.iterations / 2)) {
        EstimateStartValues();
        if (state.stalls == 2) EstimateStartValues();
        m_fitError = EvaluateWindow();
        if (WithinTolerance(m_fitError)) return false;
    }
    if (!StallTest(state, it)) return false;
    // Cycles through 1..5, so rounds alternate between short and more persistent searches. Round 7
    // gives 3.
    state.tryLimit = it % 5 + 1;
    const std::int32_t lastSlot = std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1);
    for (std::int32_t k = 3; k <= lastSlot; ++k) {
        CircuitElement& element = m_elements[Slot(k)];
        if (element.freeCount == 0) continue;
        for (std::int32_t j = 0; j < std::clamp(element.paramCount, 0, static_cast<std::int32_t>(kParamSlots)); ++j) {
            // Fixed parameters are rewritten from the saved values, which undoes any change made
            // to them by an estimate.
            if (element.fixed[Slot(j)] != 0) element.value[Slot(j)] = m_savedValues[Slot(k)][Slot(j)];
            else if (!LineSearch(state, k, j, dc)) return false;
        }
    }
    ShowElapsedTime(dc);
    // The circuit is redrawn only when the error beats the one last shown.
    if (m_fitError < m_bestShownError) {
        m_bestShownError = m_fitError;
        RedrawCircuit(dc);
    }
    ShowRunningError(dc);
    return true;
}

// False when the stage is to end: the level ran out, or a re-seeded start is already good enough.
bool CCircuitModel::StallTest(CoordinateState& state, std::int32_t it)
{
    // Besides an unchanged error, every second round past the level counts as a stall, even while
    // the fit improves. At level 2 these are rounds 4, 6, 8 and so on.
    const bool stalled = m_fitError == state.lastError || (it > state.level && (it - state.level) % 2 == 0);
    if (!stalled) {
        state.lastError = m_fitError;
        state.stalls = 0;
        return true;
    }
    ++state.stalls;
    if (state.stalls % 3 == 0) ++state.level;
    if (state.level > kTopLevel) return false;
    // Reseeding moves the parameters, so the old error no longer belongs to them and is evaluated
    // again.
    ReseedSteps(state);
    m_fitError = EvaluateWindow();
    return !WithinTolerance(m_fitError);
}

// Gives every free parameter a new start and step that depend on the level. Elements without free
// parameters get zero steps, and fixed parameters return to their saved values.
void CCircuitModel::ReseedSteps(CoordinateState& state)
{
    const float level = static_cast<float>(state.level);
    const float span = powf(0.618f, level);
    const std::int32_t lastSlot = std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1);
    for (std::int32_t k = 3; k <= lastSlot; ++k) {
        CircuitElement& element = m_elements[Slot(k)];
        auto& steps = state.step[Slot(k)];
        if (element.freeCount == 0) {
            steps.fill(0.0f);
            continue;
        }
        for (std::size_t j = 0; j < Slot(std::clamp(element.paramCount, 0, static_cast<std::int32_t>(kParamSlots))); ++j) {
            float& v = element.value[j];
            if (element.fixed[j] != 0) {
                steps[j] = 0.0f;
                v = m_savedValues[Slot(k)][j];
                continue;
            }
            // The distance from a limit shrinks as the level rises: at level 2 it is 0.382 of the
            // range. A value inside the limits is divided instead, so 100 becomes 100 / 5.434 =
            // 18.4, with step 11.4 and start 7.0.
            const float d = (element.upper[j] - element.lower[j]) * span;
            if (v >= element.upper[j]) v -= d;
            else if (v <= element.lower[j]) v = d;
            else v /= level * kGrowth;
            steps[j] = 0.618f * v;
            v -= steps[j];
        }
    }
}

// False when the stage is to end (a stop request or an error within the tolerance).
bool CCircuitModel::LineSearch(CoordinateState& state, std::int32_t k, std::int32_t j, plat::DrawContext& dc)
{
    CircuitElement& element = m_elements[Slot(k)];
    float& v = element.value[Slot(j)];
    float& step = state.step[Slot(k)][Slot(j)];
    const float lower = element.lower[Slot(j)];
    const float upper = element.upper[Slot(j)];
    const float start = v;
    for (std::int32_t tries = 0;; ++tries) {
        // Gives the interface a chance to run before each trial, which is why the stop flag is
        // read directly afterwards.
        LetInterfaceRun(dc);
        if (g_circuitFitStop != 0) {
            m_fitError = state.lastTrialError;
            return false;
        }
        const float previous = v;
        v = std::min(std::max(v + step, lower), upper);
        const float e = EvaluateWindow();
        state.lastTrialError = e;
        if (WithinTolerance(e)) {
            m_fitError = e;
            return false;
        }
        if (e < m_fitError) {
            m_fitError = e;
            // The current error can rise again after a reseed, so the best error of the whole
            // stage is tracked separately, with a copy of all parameters.
            if (e < state.bestError) {
                state.bestError = e;
                for (std::size_t slot = 0; slot < kElementSlots; ++slot) state.bestValues[slot] = m_elements[slot].value;
            }
            step *= kGrowth;
            return true;
        }
        // A failed trial at a limit ends the search. The next step points back into the range,
        // upwards from the lower limit and downwards from the upper one, at 0.618 of its length.
        if (v <= lower || v >= upper) {
            const bool atLower = v <= lower;
            v = previous;
            if (atLower ? v <= lower : v >= upper) v = start;
            step = (atLower ? 0.618f : -0.618f) * std::fabs(step);
            return true;
        }
        v = previous;
        // Failures alternate around the old value with shrinking steps: 10, then -6.18, then 3.82.
        // With a limit of 1 this makes three trials.
        step *= kReversal;
        if (tries > state.tryLimit) return true;
    }
}

// If the tolerance was not met, the best parameters replace the current ones, since the last trial
// may be worse. Otherwise the current values stay.
void CCircuitModel::EndCoordinateStage(CoordinateState& state)
{
    if (m_fitError > m_fitTolerance) {
        m_fitError = state.bestError;
        const std::int32_t lastSlot = std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1);
        for (std::int32_t k = 3; k <= lastSlot; ++k) {
            CircuitElement& element = m_elements[Slot(k)];
            const auto count = std::clamp(element.paramCount, 0, static_cast<std::int32_t>(kParamSlots));
            std::copy_n(state.bestValues[Slot(k)].begin(), count, element.value.begin());
        }
    }
    RestoreFixedValues();
    // The result is discarded; the call evaluates the model once more with the final values. The
    // error is then reset, so later code must not read the stage's result from it.
    EvaluateWindow();
    m_fitError = 1e20f;
}
