/*
 * Carries one voltammetry simulation from the input checks to the stored curve. Run refuses a
 * potential window that is too narrow or a mechanism that TakeMechanism rejects, sets up the
 * display, then enters the routine of the chosen system, which plans the sweep, prepares its
 * solver and calls the shared Sweep loop. Each pass moves the potential, polls for Stop, takes a
 * reverse request, solves one point into m_x and m_y and shows it. m_pointCount tells a replot how
 * many points to read, so it rises only after the new point is drawn.
 */
#include "sim/CvSimEngine.h"

#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "view/ViewGlobals.h"

namespace {

constexpr float kSmallestWindow = 0.01f;  // V

bool WindowTooSmall(float a, float b)
{
    return std::fabs(a - b) < kSmallestWindow;
}

}  // namespace

// At least one slot is allocated, so a zero or negative maxPoints neither leaves slot 0 missing
// nor becomes a huge size in the cast.
CCvSimEngine::CCvSimEngine(std::int32_t maxPoints)
    : m_x(static_cast<std::size_t>(std::max(1, maxPoints))), m_y(static_cast<std::size_t>(std::max(1, maxPoints))),
      m_maxPoints(std::max(1, maxPoints))
{
    m_dimensionless = 1;
    m_plotWidth = 640;
    m_plotHeight = 480;
}

int CCvSimEngine::Run(plat::DrawContext& dc)
{
    m_plotWidth = g_plotWidth;
    m_plotHeight = g_plotHeight;
    m_pointCount = 0;
    if (m_technique == 0 && WindowTooSmall(m_highE, m_lowE)) {
        ShowWindowError(2);
        return 0;
    }
    if (m_technique == 1 && WindowTooSmall(m_finalE, m_initE)) {
        ShowWindowError(1);
        return 0;
    }
    if (!TakeMechanism()) {
        return 0;
    }
    m_delayUs = std::clamp(m_delayUs, 0, kSimMaxDelayUs);
    SetUpDisplay(dc);
    m_tempK = m_tempC + kSimZeroCelsius;
    if (m_system == 0) {
        SimulateDiffusive(dc);
    } else if (m_system == 1) {
        SimulateSurface(dc);
    }
    // Pairs with CreateTools in SetUpDisplay; the refusals above return before those tools are
    // made.
    ReleaseTools(dc);
    return 1;
}

void CCvSimEngine::ShowWindowError(int code)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    const char* text = code == 1 ? "Init E and Final E should be at least 0.010V apart."
                                 : "High E and Low E should be at least 0.010V apart.";
    plat::ShowMessage("Error", text, plat::MessageIcon::Error, plat::MessageButtons::Ok);
}

void CCvSimEngine::SimulateDiffusive(plat::DrawContext& dc)
{
    const CvSweepPlan plan = PlanSweep(m_maxPoints);
    PrepareDiffusion(plan.firstSpan);
    Sweep(dc, plan);
}

void CCvSimEngine::SimulateSurface(plat::DrawContext& dc)
{
    const CvSweepPlan plan = PlanSweep(m_maxPoints);
    PrepareSurface();
    Sweep(dc, plan);
}

// The sweep ends when the asked segments are done, or at Stop with the segments so far. A turn and
// a Reverse Scan in the same step count two segments, so the end is "reached", not "equal".
void CCvSimEngine::Sweep(plat::DrawContext& dc, const CvSweepPlan& plan)
{
    CvSweepPosition position;
    position.potential = m_initE;
    position.direction = plan.direction;
    m_pointCount = 0;
    // Starting at 1 makes the first point draw the profiles; after that ShowPoint reloads the
    // countdown with the plan's interval.
    std::int32_t refreshCountdown = 1;
    const std::int32_t segmentsAsked = plat::SaturateToInt(m_sweepSegments);
    for (;;) {
        if (m_system == 0) {
            m_activeCount = ActiveCountAt(position.point);
        }
        AdvancePotential(position);
        if (PollStop() != 0) {
            // position.segment counts from zero, so a Stop in segment index 1 of 4 lowers
            // m_segments from 4 to 2.
            if (m_segments > static_cast<float>(position.segment)) {
                m_segments = static_cast<float>(position.segment + 1);
            }
            return;
        }
        TakeReverseRequest(position);
        if (position.segment >= segmentsAsked) {
            return;
        }
        const auto h = static_cast<std::size_t>(position.point);
        m_potential = position.potential;
        m_x[h] = static_cast<float>(position.potential);
        const CvCurrent current = m_system == 0 ? SolveDiffusivePoint() : SolveSurfacePoint();
        // The charging current is added to the amperes value only; the dimensionless result is
        // stored without it.
        const double value =
            m_dimensionless != 0 ? current.dimensionless : current.amperes + ChargingCurrent(position.direction);
        m_y[h] = static_cast<float>(m_cathodicPositive == 0 ? -value : value);
        ShowPoint(dc, position, refreshCountdown, plan.refreshInterval);
        // At plan.lastPoint the index stops rising, and later steps overwrite that slot.
        if (position.point < plan.lastPoint) {
            ++position.point;
            m_pointCount = position.point;
        }
        Delay(static_cast<float>(m_delayUs) / 1000.0f);
        if (g_repaintDuringRun != 0) {
            Redraw(dc);
        }
    }
}

bool CCvSimEngine::TakeReverseRequest(CvSweepPosition& position)
{
    if (g_reverseRequest == 0) {
        return false;
    }
    g_reverseRequest = 0;
    m_reversed = 1;
    ++position.segment;
    // Direction is 0 or 1, so the subtraction swaps the two.
    position.direction = 1 - position.direction;
    return true;
}
