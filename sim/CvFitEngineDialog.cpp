// One fit: preparation, guesses, the CV Fitting Parameter dialog and the search.

#include <algorithm>
#include <cmath>

#include "app/DocGlobals.h"
#include "platform/Clock.h"
#include "platform/DrawContext.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "sim/CvFitEngine.h"
#include "sim/SimCvFitK.h"

namespace {

// Runs one fit from preparation to result. The engine is prepared and drawn, the dialog is filled
// from it, shown and read back, and a simplex search follows when something was left free.
// Parameter vectors count from 1: reaction r holds slots 3r-2, 3r-1 and 3r, and the capacitance
// follows the last reaction. The skip, window and target error taken from the dialog also go into
// globals, from which the next opening is filled.
constexpr int kMaxDerived = 12;
// The fit error of a failed simulation or of an empty window is far above this.
constexpr double kNoResultError = 1e20;

}  // namespace

// Returns 1 when the search or the single evaluation gave a result, or when the start values
// already fit. Returns 0 when preparation fails, the dialog is cancelled or no simulation could be
// compared with the data.
int CCvFitEngine::Fit(plat::DrawContext& dc)
{
    if (!Prepare()) {
        return 0;
    }
    DrawCurves(dc);
    StartSimplex(0);
    // Prepare sets m_derivedCount to 100, so a count still above 12 after StartSimplex(0) ends the
    // fit before the dialog opens.
    if (m_derivedCount > kMaxDerived) {
        return 0;
    }
    m_stride = 1;
    // FitError writes the clamped values back into m_best and leaves the matching curve in
    // m_simCurrent.
    m_currentError = m_bestError = FitError(m_best, true);
    dc.SetBackgroundMode(plat::BackgroundMode::Opaque);
    // These are the edges DrawCurves has just marked. They are kept before the dialog can change
    // them, because EraseFitWindowMarks must retrace the old marks.
    m_prevWindowLow = m_windowLowShown;
    m_prevWindowHigh = m_windowHighShown;
    const int choice = EditFitParameters();
    if (choice < 1) {
        return 0;
    }
    // EditFitParameters has already evaluated the set-up values over the whole range, so the
    // search is left out.
    if (m_startFits != 0) {
        return 1;
    }
    // Choice 3 means nothing was free: m_bestError already holds the error of the single
    // evaluation.
    if (choice == 1) {
        // The old marks go first; erased after the summary, their white lines could cut through
        // the new marks and curves.
        EraseFitWindowMarks(dc);
        m_bestError = FitError(m_best, true);
        // This fit's clock starts here: the first summary shows its own time, not the clock's
        // count since an earlier fit or since the clock began.
        m_startTick = plat::CurrentClock().TickCount();
        DrawFitSummary(dc, 1);
        StartSimplex(1);
        m_bestError = RunSimplex(dc);
    }
    dc.SelectPen({plat::PenStyle::Solid, 1, {0, 0, 0}});
    dc.SetTextColour({0, 0, 0});
    // An error that no simulation reached is no result: the start values are not passed off as one.
    if (!(m_bestError < kNoResultError)) {
        // The negated comparison also leads here for NaN. A failed evaluation gives 1e30, and the
        // 1e20f to which DrawFitSummary caps the error is not below the limit either.
        plat::ShowMessage("CV Fitting", "No simulated curve could be compared with the data; nothing was fitted.",
                          plat::MessageIcon::Warning);
        return 0;
    }
    return 1;
}

// Values the dialog cannot show are replaced by the present best vector first.
void CCvFitEngine::RepairFitValues()
{
    const int reactions = std::clamp(m_reactionCount, 0, kSimMaxLines);
    for (int r = 1; r <= reactions; ++r) {
        const auto j = static_cast<std::size_t>(r);
        const auto entry = [this, r](int k) { return static_cast<float>(m_best[static_cast<std::size_t>(3 * r - 2 + k)]); };
        // Both values at zero count as not set yet. A zero in just one of them is kept.
        if (m_fitK0[j] == 0.0f && m_fitE0[j] == 0.0f) {
            m_fitK0[j] = entry(0);
            m_fitE0[j] = entry(1);
        }
        m_fitK0[j] = m_fitK0[j] < 0.0f ? entry(0) : m_fitK0[j];
        m_fitE0[j] = m_fitE0[j] < -10.0f || m_fitE0[j] > 10.0f ? entry(1) : m_fitE0[j];
        // Alpha is kept from 0.3 up to, but not including, 0.7.
        m_fitAlpha[j] = m_fitAlpha[j] < 0.3f || m_fitAlpha[j] >= 0.7f ? entry(2) : m_fitAlpha[j];
        // The fix flags are cleared before each opening, so holding a value must be chosen again
        // for every fit.
        m_fixK0[j] = m_fixE0[j] = m_fixAlpha[j] = 0;
    }
    m_fitCapacitance = m_fitCapacitance < 1e-12f ? 1.0f : m_fitCapacitance;
    m_fixCapacitance = 0;
}

// Copies the engine's state into the dialog without changing the engine. The values come from one
// of three sources: the simulation set-up when it already fits, the estimates of Prepare on a
// first fit, or what the last dialog left. skipChoices must be at least 1 for the clamp of the
// skip index to have a valid range.
void CCvFitEngine::FillFitDialog(CSimCvFit_K& dialog, int skipChoices) const
{
    const int reactions = std::clamp(m_reactionCount, 0, kSimMaxLines);
    dialog.m_rowCount = reactions;
    dialog.m_speciesCount = m_speciesCount;
    std::copy_n(m_speciesLetters.begin(), std::min(m_speciesLetters.size(), dialog.m_species.size()),
                dialog.m_species.begin());
    std::copy_n(m_lineSlots.begin(), std::min(m_lineSlots.size(), dialog.m_lineSlots.size()), dialog.m_lineSlots.begin());
    dialog.m_dependentCount = std::clamp(m_derivedCount, 0, kSimMaxLines);
    for (int k = 1; k <= dialog.m_dependentCount; ++k) {
        dialog.m_dependentLines[static_cast<std::size_t>(k)] = m_derivedReactions[static_cast<std::size_t>(k)];
    }
    dialog.m_skipChoices = skipChoices;
    dialog.m_minE = m_lowE;
    dialog.m_maxE = m_highE;
    dialog.m_skipIndex = std::clamp(g_cvFitSkip, 0, skipChoices - 1);
    dialog.m_dimensionless = m_dimensionless;
    for (int r = 1; r <= reactions; ++r) {
        const auto j = static_cast<std::size_t>(r);
        const bool setUp = m_startFits != 0;
        dialog.m_valueA[j] = setUp ? m_simK0[j] : m_fitK0[j];
        dialog.m_valueB[j] = setUp ? m_simE0[j] : m_fitE0[j];
        dialog.m_valueC[j] = setUp ? m_simAlpha[j] : m_fitAlpha[j];
        dialog.m_fixA[j] = setUp ? 0 : m_fixK0[j];
        dialog.m_fixB[j] = setUp ? 0 : m_fixE0[j];
        dialog.m_fixC[j] = setUp ? 0 : m_fixAlpha[j];
    }
    if (m_startFits != 0) {
        dialog.m_capacitance = m_simCapacitance;
        dialog.m_targetError = m_firstFit != 0 ? 1e-7f : g_cvFitTargetError;
        dialog.m_fitLowE = m_lowE;
        dialog.m_fitHighE = m_highE;
        dialog.m_skipIndex = 0;
    } else if (m_firstFit != 0) {
        dialog.m_capacitance = static_cast<float>(m_capacitanceEstimate);
        dialog.m_targetError = 1e-7f;
        dialog.m_fitLowE = m_windowLowShown;
        dialog.m_fitHighE = m_windowHighShown;
    } else {
        dialog.m_capacitance = m_fitCapacitance;
        dialog.m_targetError = g_cvFitTargetError;
        // No window was confirmed yet (the first opening was cancelled): the proposed one again.
        const bool remembered = g_cvFitLow < g_cvFitHigh;
        dialog.m_fitLowE = remembered ? g_cvFitLow : m_windowLowShown;
        dialog.m_fitHighE = remembered ? g_cvFitHigh : m_windowHighShown;
    }
    // This comes after the three cases because it overrides the capacitance each of them has set.
    if (m_dimensionless != 0) {
        dialog.m_capacitance = 0.0f;
        dialog.m_fixCapacitance = 1;
    }
}

// The counterpart of FillFitDialog. The stride must be set before SetTimeStep, which divides by
// it, and the window before EnoughPointsInWindow counts its points.
void CCvFitEngine::TakeFitDialog(const CSimCvFit_K& dialog, int skipChoices)
{
    m_targetError = g_cvFitTargetError = dialog.m_targetError;
    const int skip = std::clamp(dialog.m_skipIndex, 0, skipChoices - 1);
    g_cvFitSkip = skip;
    // The list index starts at 0 and the stride at 1: index 2 gives stride 3, which uses points 0,
    // 3, 6 and so on.
    m_stride = skip + 1;
    SetTimeStep();
    // The edges may be entered in either order; the smaller one becomes the low edge.
    const float low = std::min(dialog.m_fitLowE, dialog.m_fitHighE);
    const float high = std::max(dialog.m_fitLowE, dialog.m_fitHighE);
    m_windowLow = m_windowLowShown = g_cvFitLow = low;
    m_windowHigh = m_windowHighShown = g_cvFitHigh = high;
    const int derived = std::clamp(m_derivedCount, 0, kSimMaxLines);
    for (int k = 1; k <= derived; ++k) {
        m_derivedReactions[static_cast<std::size_t>(k)] = dialog.m_dependentLines[static_cast<std::size_t>(k)];
    }
    for (int r = 1; r <= std::clamp(m_reactionCount, 0, kSimMaxLines); ++r) {
        const auto j = static_cast<std::size_t>(r);
        m_fitK0[j] = dialog.m_valueA[j];
        m_fitE0[j] = dialog.m_valueB[j];
        m_fitAlpha[j] = dialog.m_valueC[j];
        m_fixK0[j] = dialog.m_fixA[j];
        m_fixE0[j] = dialog.m_fixB[j];
        m_fixAlpha[j] = dialog.m_fixC[j];
    }
    m_fixCapacitance = dialog.m_fixCapacitance;
    if (m_dimensionless != 0) {
        m_fitCapacitance = 0.0f;
        m_fixCapacitance = 1;
    } else if (m_startFits != 0) {
        m_fitCapacitance = dialog.m_capacitance;
    } else {
        // The sign is dropped and the range enforced: -20 becomes 20, and 0 becomes 1e-6.
        m_fitCapacitance = std::clamp(std::fabs(dialog.m_capacitance), 1e-6f, 1e6f);
    }
}

// A window with fewer measured points than free parameters determines nothing: refused.
bool CCvFitEngine::EnoughPointsInWindow(int freeCount) const
{
    // Counts with the stride and window in force, so TakeFitDialog must have run.
    const int points = PointsInWindow();
    if (points >= freeCount) {
        return true;
    }
    plat::ShowMessage("CV Fitting",
                      plat::Format("The fitting window from %.3f V to %.3f V holds %d data points at this skip; fitting "
                                   "%d parameters needs at least %d. Widen the window or lower the skip.",
                                   static_cast<double>(m_windowLow), static_cast<double>(m_windowHigh), points,
                                   freeCount, freeCount),
                      plat::MessageIcon::Warning);
    return false;
}

// Returns -1 when the dialog is cancelled or the window holds too few points, 1 when a search
// should follow, and 3 when there was nothing to search and m_best was evaluated once.
int CCvFitEngine::EditFitParameters()
{
    RepairFitValues();
    const int skipChoices = SkipChoices(m_pointCount, m_sampleInterval);
    CSimCvFit_K dialog;
    FillFitDialog(dialog, skipChoices);
    if (dialog.DoModal() != plat::kIdOk) {
        return -1;
    }
    TakeFitDialog(dialog, skipChoices);
    int n = BuildFreeParameters();
    if (m_startFits != 0) {
        const int reactions = std::clamp(m_reactionCount, 0, kSimMaxLines);
        for (int r = 1; r <= reactions; ++r) {
            const auto j = static_cast<std::size_t>(r);
            m_x[static_cast<std::size_t>(3 * r - 2)] = m_simK0[j];
            m_x[static_cast<std::size_t>(3 * r - 1)] = m_simE0[j];
            m_x[static_cast<std::size_t>(3 * r)] = m_simAlpha[j];
        }
        m_x[static_cast<std::size_t>(ParamCount())] = m_simCapacitance;
        // Setting n to 0 sends the set-up values down the path that evaluates once, whatever the
        // dialog left free.
        n = 0;
    }
    if (n > 0 && !EnoughPointsInWindow(n)) {
        return -1;
    }
    if (n > 0) {
        // The order matters: FitError brings m_x into range in place, so m_best and the guesses
        // below take the clamped values.
        m_currentError = FitError(m_x, true);
        m_best = m_x;
        m_bestError = FitError(m_best, true);
        for (int r = 1; r <= std::clamp(m_reactionCount, 0, kSimMaxLines); ++r) {
            const auto j = static_cast<std::size_t>(r);
            m_guessK0[j] = static_cast<float>(m_x[static_cast<std::size_t>(3 * r - 2)]);
            m_guessE0[j] = static_cast<float>(m_x[static_cast<std::size_t>(3 * r - 1)]);
            m_fitAlpha[j] = static_cast<float>(m_x[static_cast<std::size_t>(3 * r)]);
        }
        return 1;
    }
    // With nothing to search, speed does not matter: each point is used and the window opens to
    // the full potential range. The edges shown on the plot keep the dialog's values.
    m_stride = 1;
    SetTimeStep();
    m_windowLow = m_lowE;
    m_windowHigh = m_highE;
    m_bestError = FitError(m_x, true);
    m_best = m_x;
    return 3;
}
