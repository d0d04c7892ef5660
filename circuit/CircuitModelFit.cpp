// Fitting the free element values to the measured spectrum: the data, the window, the error and
// the driver that runs the stages.
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/FrameGlobals.h"
#include "circuit/CircuitModel.h"
#include "circuit/ElementTypeTable.h"
#include "platform/Clock.h"
#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/LoopDepthGuard.h"
#include "platform/MessagePump.h"
#include "platform/UiServices.h"

namespace {

// Deliberately not the simulation's 2 pi: the fit keeps its own single-precision constant.
constexpr float kTwoPiForFit = 6.283185f;
// PrepareFitData multiplies this by the number of points: 50 points give a tolerance of 5e-11 on
// the summed error.
constexpr float kTolerancePerPoint = 1e-12f;
constexpr float kNegligiblePart = 1e-20f;
// A stage that has not run keeps this huge error, so it loses to a recorded stage with an ordinary
// one.
constexpr float kUnsetStageError = 1e20f;
constexpr plat::Point kErrorTextAt{1000, 9500};
constexpr plat::Point kTimeTextAt{3500, 9500};
constexpr plat::Rgb kRunningColour{0, 0, 255};
constexpr plat::Rgb kFinalColour{255, 0, 0};
constexpr std::int32_t kKickFromStage = 9;
constexpr std::int32_t kLastAlternatingStage = 13;

std::size_t Slot(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

}  // namespace

CCircuitModel::StageRecords::StageRecords()
{
    error.fill(kUnsetStageError);
    for (auto& set : values) {
        for (auto& slot : set) slot.fill(1.0f);
    }
}

// Must run before SetFitWindow, which relies on m_pointCount. Returns 0 for fewer than two points
// or more than the arrays hold, and m_pointCount is overwritten even then.
std::int32_t CCircuitModel::PrepareFitData()
{
    m_pointCount = m_dataCount;
    if (m_pointCount < 2 || m_pointCount > kMaxFitPoints) return 0;
    for (std::size_t i = 0; i < Slot(m_pointCount); ++i) {
        m_omega[i] = m_dataFreq[i] * kTwoPiForFit;
        m_sqrtOmega[i] = sqrtf(m_omega[i]);
        m_measZRe[i] = m_dataZre[i];
        m_measZIm[i] = m_dataZim[i];
        // The weight is the squared magnitude of the measured impedance, which makes the error
        // relative: 3 + 4j weighs 25.
        m_weight[i] = m_measZRe[i] * m_measZRe[i] + m_measZIm[i] * m_measZIm[i];
    }
    m_fitTolerance = kTolerancePerPoint * static_cast<float>(m_pointCount);
    return 1;
}

// Finds the half-open index range [m_fitFirst, m_fitLast) for the chosen frequency limits. The
// three window fields are written even when the result is 0, and Fit tests m_fitPointCount itself.
std::int32_t CCircuitModel::SetFitWindow()
{
    const std::int32_t n = std::clamp(m_pointCount, 0, kMaxFitPoints);
    if (n < 2) return 0;
    auto f = [this](std::int32_t k) { return m_dataFreq[Slot(k)]; };
    // The last k (0 <= k <= n - 2) whose pair meets the condition; a range outside the data meets
    // it nowhere, and the bound then falls back to the start of the data.
    auto lastPair = [n](auto condition) {
        for (std::int32_t k = n - 2; k >= 0; --k) {
            if (condition(k)) return k;
        }
        return -1;
    };
    const float low = m_lowFreq;
    const float high = m_highFreq;
    std::int32_t first = 0;
    std::int32_t last = n;
    // The data may run downwards or upwards in frequency; comparing the middle point with the
    // first decides which, so the frequencies are taken to be ordered.
    if (f(n / 2) < f(0)) {
        // When no pair matches, lastPair gives -1: the start is then held at 0, while the end
        // becomes 0 and, with more than two points, leaves an empty window.
        if (f(0) > high) first = std::max(lastPair([&](std::int32_t k) { return f(k) >= high && f(k + 1) >= high; }), 0);
        if (f(n - 1) < low) last = lastPair([&](std::int32_t k) { return f(k) >= low && f(k + 1) >= low; }) + 1;
    } else {
        if (f(0) < low) first = std::max(lastPair([&](std::int32_t k) { return f(k) <= low && f(k + 1) < low; }), 0);
        if (f(n - 1) > high) last = lastPair([&](std::int32_t k) { return f(k) <= high && f(k + 1) <= high; }) + 1;
    }
    // A limit close to the edge of the data snaps to it. With 10 points, a first of 1 becomes 0
    // and a last of 8 or 9 becomes 10.
    if (first <= 1) first = 0;
    if (last >= n - 2) last = n;
    m_fitFirst = first;
    m_fitLast = last;
    m_fitPointCount = last - first;
    return m_fitPointCount > 0 ? 1 : 0;
}

// Sums |calculated - measured|^2 / |measured|^2 over the window, without dividing by the number of
// points. Measured 3 + 4j against calculated 3 + 5j adds 1/25 = 0.04. It reads the calculated
// arrays as they stand, so they must already match the element values; EvaluateWindow does both
// steps.
float CCircuitModel::FitError() const
{
    const std::int32_t first = std::max(m_fitFirst, 0);
    const std::int32_t last = std::min(m_fitLast, static_cast<std::int32_t>(kMaxGridPoints));
    float sum = 0.0f;
    for (std::size_t i = Slot(first); i < Slot(std::max(last, first)); ++i) {
        const float re = std::fabs(m_calcZRe[i]) < kNegligiblePart ? 0.0f : m_calcZRe[i];
        const float im = std::fabs(m_calcZIm[i]) < kNegligiblePart ? 0.0f : m_calcZIm[i];
        // One measured point of zero magnitude makes the whole error unusable, since dividing by
        // its weight is impossible.
        if (m_weight[i] <= 0.0f) return kUnusableError;
        const float dRe = re - m_measZRe[i];
        const float dIm = im - m_measZIm[i];
        const float term = (dRe * dRe + dIm * dIm) / m_weight[i];
        if (term > 0.0f) sum += term;
    }
    return sum < 0.0f ? kUnusableError : sum;
}

// Replaces paramCount and the bounds but leaves the values and the fixed marks alone. Fixed
// parameters lose their one-point range here, so RestoreFixedValues has to follow where that range
// matters. An unknown type is left unchanged.
void CCircuitModel::SetDefaultBounds(std::int32_t element)
{
    CircuitElement& target = m_elements[Slot(element)];
    if (target.type < 1 || target.type > static_cast<std::int32_t>(ElementTypeTable().size())) return;
    const ElementTypeDefaults& row = ElementTypeTable()[Slot(target.type - 1)];
    target.paramCount = row.paramCount;
    for (std::size_t j = 0; j < Slot(row.paramCount); ++j) {
        target.lower[j] = row.lower[j];
        target.upper[j] = row.upper[j];
    }
}

// An element takes part in the fit only with a link on both sides and no short across it.
bool CCircuitModel::IsConnected(std::int32_t element) const
{
    const CircuitElement& e = m_elements[Slot(element)];
    return e.leftCount > 0 && e.rightCount > 0 && m_shorted[Slot(element)] == 0;
}

// Recalculates the window from the current element values and then measures the error. Callers
// also use it for its side effect of bringing the calculated arrays back in step after values
// change.
float CCircuitModel::EvaluateWindow()
{
    // The point m_fitLast lies beyond the data when the window reaches their end.
    EvaluatePoints(m_fitFirst, std::min(m_fitLast, m_pointCount - 1));
    ++m_fitEvaluations;
    return FitError();
}

// Collects the free values in the order ForEachFreeParam visits them. The result counts the stored
// values, so it cannot exceed the size of the point.
std::int32_t CCircuitModel::ReadFreeParams(SimplexPoint& point)
{
    std::size_t count = 0;
    ForEachFreeParam([&](std::size_t, CircuitElement& element, std::size_t j) {
        if (count < point.size()) point[count++] = element.value[j];
    });
    return static_cast<std::int32_t>(count);
}

// Readies the elements for a stage: unconnected ones are frozen at their present values, connected
// ones get the default bounds, and with clamp set their values are brought back into range.
void CCircuitModel::PrepareStage(std::int32_t stage, bool clamp)
{
    const bool even = stage % 2 == 0;
    for (std::int32_t k = 3; k <= std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1); ++k) {
        CircuitElement& element = m_elements[Slot(k)];
        if (!IsConnected(k)) {
            element.freeCount = 0;
            for (std::size_t j = 0; j < kParamSlots; ++j) {
                element.fixed[j] = 1;
                // The saved value is set along with the bounds, so a later RestoreFixedValues
                // keeps the present value and does not bring back an older one.
                element.lower[j] = element.upper[j] = m_savedValues[Slot(k)][j] = element.value[j];
            }
            continue;
        }
        SetDefaultBounds(k);
        if (!clamp) continue;
        for (std::size_t j = 0; j < Slot(std::min(element.paramCount, static_cast<std::int32_t>(kParamSlots))); ++j) {
            float& v = element.value[j];
            // Even stages put a stray value on the bound it crossed, odd ones move it to a
            // fraction of the upper bound. With bounds 10 and 1000, a value of 5 becomes 10 on an
            // even stage and 146 on an odd one; 2000 becomes 1000 or 618.
            if (v > element.upper[j]) v = even ? element.upper[j] : 0.618f * element.upper[j];
            else if (v < element.lower[j]) v = even ? element.lower[j] : 0.146f * element.upper[j];
        }
    }
}

// Puts fixed parameters back to their saved values and narrows their bounds to that point, which
// undoes what SetDefaultBounds did to them.
void CCircuitModel::RestoreFixedValues()
{
    for (std::int32_t k = 3; k <= std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1); ++k) {
        CircuitElement& element = m_elements[Slot(k)];
        for (std::size_t j = 0; j < Slot(std::clamp(element.paramCount, 0, static_cast<std::int32_t>(kParamSlots))); ++j) {
            if (element.fixed[j] == 0) continue;
            element.value[j] = element.lower[j] = element.upper[j] = m_savedValues[Slot(k)][j];
        }
    }
}

// Measures the starting error, runs the stages unless that error is already within the tolerance,
// and shows the result. PrepareFitData and SetFitWindow must have supplied the data and window.
void CCircuitModel::Fit(plat::DrawContext& dc)
{
    plat::LoopDepthGuard longLoop;
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    m_fitEvaluations = 0;
    // A window without a point has no error to show; the commands refuse such data beforehand.
    if (m_fitPointCount > 0) {
        RedrawCircuit(dc);
        m_fitError = EvaluateWindow();
        m_bestShownError = m_fitError;
        ShowRunningError(dc);
        if (!WithinTolerance(m_fitError)) RunStages(dc);
        // Brings the calculated arrays in step with the values the stages settled on, whichever
        // way RunStages returned.
        EvaluateWindow();
        // From here m_fitError is a root mean square per point and no longer the plain sum used
        // during the search: a sum of 0.04 over 4 points shows as 0.1.
        m_fitError = sqrtf(FitError() / static_cast<float>(m_fitPointCount));
        DrawFitText(kErrorTextAt, kFinalColour, plat::Format("Error = %10.4g         ", static_cast<double>(m_fitError)), dc);
    }
    g_circuitFitRunning = 0;
    SignalBeep();
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
}

// Alternates simplex and coordinate stages, recording the error and values of each, and refines
// whenever a stage reaches a new lowest error. It ends on tolerance, on a stop request or after
// kFitStages stages, and then settles on the best recorded or refined values.
void CCircuitModel::RunStages(plat::DrawContext& dc)
{
    const std::int32_t lastSlot = std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1);
    for (std::int32_t k = 3; k <= lastSlot; ++k) {
        if (IsConnected(k)) continue;
        CircuitElement& element = m_elements[Slot(k)];
        element.freeCount = 0;
        for (std::size_t j = 0; j < kParamSlots; ++j) {
            element.fixed[j] = 1;
            // Here the saved value overwrites the current one, the opposite direction to
            // PrepareStage.
            element.value[j] = element.lower[j] = element.upper[j] = m_savedValues[Slot(k)][j];
        }
    }
    m_fitStartTick = plat::CurrentClock().TickCount();
    m_freeParamCount = ReadFreeParams(m_simplex[0]);
    m_bestParams = m_simplex[0];
    // With nothing to vary, this returns before the running flag is raised or an undo step is
    // made.
    if (m_freeParamCount == 0) return;

    g_circuitFitRunning = 1;
    g_circuitFitStop = 0;
    PushUndo();
    auto records = std::make_unique<StageRecords>();
    records->error[0] = m_fitError;
    m_bestShownError = m_fitError;
    for (std::int32_t k = 0; k <= lastSlot; ++k) {
        CircuitElement& element = m_elements[Slot(k)];
        // A count of zero makes the loops over parameters pass over the slot; this covers slots 0
        // to 2 and elements with more than four parameters.
        if (k < 3 || element.paramCount > 4) element.paramCount = 0;
        // These saved values are what RestoreFixedValues returns to while the stages run.
        m_savedValues[Slot(k)] = element.value;
        records->values[0][Slot(k)] = element.value;
    }

    RefinedValues refined;
    float lowestStageError = records->error[0];
    bool simplexKind = true;
    std::int32_t s = 1;
    for (; s <= kFitStages; ++s) {
        // Tells whether the stage before this one improved on its predecessor. Stages 1 and 2 have
        // too little history and count as improving.
        const bool lowered = s < 3 || records->error[Slot(s - 2)] > records->error[Slot(s - 1)];
        // The kind of search is kept while it improves. After a stall, stage 6 would use the
        // simplex and stage 7 the coordinate search; beyond stage 13 a stall gives the coordinate
        // search.
        if (!lowered) simplexKind = s <= kLastAlternatingStage && s % 3 == 0;
        if (s >= kKickFromStage && !lowered) {
            // An error exactly equal to an earlier one means the search has returned to the same
            // place, so the values are moved. At stage 9, the error of stage 8 is looked up among
            // stages 1 to 7.
            const auto earlier = records->error.begin() + 1;
            if (std::find(earlier, earlier + (s - 2), records->error[Slot(s - 1)]) != earlier + (s - 2)) KickFreeParams(s);
        }
        if (simplexKind) SimplexStage(s, dc);
        else CoordinateStage(s, dc);
        if (WithinTolerance(m_bestShownError)) return;
        const float error = FitError();
        records->error[Slot(s)] = error;
        if (m_bestShownError > 0.0f && m_bestShownError > error) {
            m_bestShownError = error;
            if (WithinTolerance(m_bestShownError)) return;
        }
        for (std::int32_t k = 3; k <= lastSlot; ++k) records->values[Slot(s)][Slot(k)] = m_elements[Slot(k)].value;
        // Tested after the stage is recorded, so the values of an interrupted stage can still be
        // chosen below.
        if (g_circuitFitStop != 0) break;
        // A stage that lowered the error is refined at once, and refined values within the
        // tolerance end the fit; otherwise the next stage starts from this stage's own values.
        if (error < lowestStageError) {
            lowestStageError = error;
            if (RefineAndRemember(refined, dc)) return;
            if (g_circuitFitStop != 0) break;
        }
    }
    // A loop that runs to its end leaves s one past the last stage, while a break leaves it on the
    // stage just recorded.
    s = std::min(s, kFitStages);
    const float last = records->error[Slot(s)];
    if (last > m_fitTolerance && last > 0.0f) ChooseBestStage(*records);
    RefineAndRemember(refined, dc);
    // RefineAndRemember puts the unrefined values back when it misses the tolerance, so the best
    // refinement is compared with them here and taken only if it is lower.
    if (refined.error < EvaluateWindow()) TakeRefinedValues(refined);
}

// Tries a refinement from the current values and keeps it in refined if it is the best so far.
// Returns true, with the best values taken over, once the tolerance is met; otherwise the elements
// are left as they were found.
bool CCircuitModel::RefineAndRemember(RefinedValues& refined, plat::DrawContext& dc)
{
    SlotValues before{};
    for (std::size_t k = 0; k < kElementSlots; ++k) before[k] = m_elements[k].value;
    const float error = RefineFreeValues(dc);
    if (error < refined.error) {
        refined.error = error;
        for (std::size_t k = 0; k < kElementSlots; ++k) refined.values[k] = m_elements[k].value;
    }
    if (WithinTolerance(error)) {
        TakeRefinedValues(refined);
        return true;
    }
    for (std::size_t k = 0; k < kElementSlots; ++k) m_elements[k].value = before[k];
    // The calculated arrays still belong to the refined trial, so they are recalculated for the
    // restored values.
    EvaluateWindow();
    return false;
}

// The refined values lie within the default bounds, which the elements take again.
void CCircuitModel::TakeRefinedValues(const RefinedValues& refined)
{
    const std::int32_t lastSlot = std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1);
    for (std::int32_t k = 3; k <= lastSlot; ++k) {
        m_elements[Slot(k)].value = refined.values[Slot(k)];
        if (IsConnected(k)) SetDefaultBounds(k);
    }
    // Has to come after SetDefaultBounds, which has just widened the bounds of the fixed
    // parameters too.
    RestoreFixedValues();
    m_fitError = m_bestShownError = refined.error;
}

// Divides each free value by 6 * stage to start the search elsewhere: at stage 9 the divisor is
// 54, so 540 becomes 10 unless the lower bound is higher.
void CCircuitModel::KickFreeParams(std::int32_t stage)
{
    const float divisor = 6.0f * static_cast<float>(stage);
    ForEachFreeParam([&](std::size_t, CircuitElement& element, std::size_t j) {
        if (element.freeCount <= 0) return;
        // The inner max keeps the upper limit from falling below the lower one, which std::clamp
        // does not allow.
        element.value[j] = std::clamp(element.value[j] / divisor, element.lower[j], std::max(element.lower[j], element.upper[j]));
    });
}

// Loads the recorded values with the lowest error, starting from record 0, the state before the
// first stage. A stage with a negative parameter is passed over however low its error is.
void CCircuitModel::ChooseBestStage(const StageRecords& records)
{
    const std::int32_t lastSlot = std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1);
    auto hasNegative = [&](std::size_t stage) {
        for (std::int32_t k = 3; k <= lastSlot; ++k) {
            const auto& values = records.values[stage][Slot(k)];
            const auto count = Slot(std::clamp(m_elements[Slot(k)].paramCount, 0, static_cast<std::int32_t>(kParamSlots)));
            if (std::any_of(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count), [](float v) { return v < 0.0f; }))
                return true;
        }
        return false;
    };
    std::size_t chosen = 0;
    m_fitError = records.error[0];
    for (std::size_t t = 1; t <= Slot(kFitStages); ++t) {
        if (records.error[t] < m_fitError && !hasNegative(t)) {
            chosen = t;
            m_fitError = m_bestShownError = records.error[t];
        }
    }
    for (std::int32_t k = 3; k <= lastSlot; ++k) m_elements[Slot(k)].value = records.values[chosen][Slot(k)];
}

// Shows the best sum as a root mean square per point; the max avoids a division by zero for an
// empty window.
void CCircuitModel::ShowRunningError(plat::DrawContext& dc)
{
    const float shown = sqrtf(m_bestShownError / static_cast<float>(std::max(m_fitPointCount, 1)));
    DrawFitText(kErrorTextAt, kRunningColour, plat::Format("Error = %10.4g     ", static_cast<double>(shown)), dc);
}

// Counts from m_fitStartTick, which RunStages sets; 2500 ms shows as 2.5 sec.
void CCircuitModel::ShowElapsedTime(plat::DrawContext& dc)
{
    m_fitElapsedMs = plat::CurrentClock().TickCount() - m_fitStartTick;
    const double seconds = static_cast<double>(m_fitElapsedMs) / 1000.0;
    DrawFitText(kTimeTextAt, kFinalColour, plat::Format("Time = %.1f sec     ", seconds), dc);
}

void CCircuitModel::RedrawCircuit(plat::DrawContext& dc)
{
    DrawElements(dc);
    DrawWires(dc);
}

// Pending messages are handled from inside the caller's loop, so other handlers may run before
// this returns.
void CCircuitModel::LetInterfaceRun(plat::DrawContext& dc)
{
    dc.Present();
    plat::Pump().PumpPending(1);
}
