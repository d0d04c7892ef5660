#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/LogFontRecord.h"
#include "app/SettingsGlobals.h"
#include "platform/DrawContext.h"
#include "sim/CvSolverState.h"
#include "view/DrawGraph.h"

// The CV simulator: a short-lived object the document builds for one simulation, fills, runs on
// the view's drawing context and reads back. It sweeps the potential through the solver state,
// draws the voltammogram (and the concentration profiles) as it goes, writes a status line and
// obeys Stop, Pause, Reverse Scan and the view's repaint requests between points.
// Methods by topic: CvSimEngine.cpp (run and sweep), CvSimEngineDisplay.cpp (display and run
// control).
class CCvSimEngine : public CDrawGraph, public CvSolverState {
public:
    explicit CCvSimEngine(std::int32_t maxPoints);

    // 0 when the potential window or the mechanism is refused (message shown), otherwise 1, also
    // after Stop. The caller then reads m_x, m_y, m_pointCount, m_segments, m_stepE, m_reversed.
    int Run(plat::DrawContext& dc);
    void SimulateDiffusive(plat::DrawContext& dc);
    void SimulateSurface(plat::DrawContext& dc);
    // Beep and the message of code 1 (Init E / Final E) or 2 (High E / Low E).
    void ShowWindowError(int code);

    // ---- Display and run control ----
    void SetUpDisplay(plat::DrawContext& dc);
    void LayoutCvPanel(plat::DrawContext& dc);
    void LayoutProfilePanel(plat::DrawContext& dc);
    void Redraw(plat::DrawContext& dc);
    void AutoscaleCurrent(plat::DrawContext& dc, float current);
    int PollStop();
    int WaitWhilePaused();
    void PumpMessages();
    int IsPotentialAxisReversed() const;
    int IsCurrentAxisReversed() const;
    void Delay(float milliseconds);
    // The status line of a point; the surface solver's text has a comma after the segment.
    static std::string StatusText(std::int32_t system, std::int32_t segment, double potential, float value);

    // ---- Display settings ----
    std::int32_t m_cathodicPositive = 1;
    std::int32_t m_potentialAxisLeft = 0;
    std::int32_t m_currentAxisUp = 1;
    std::int32_t m_axisReverseX = 0;
    std::int32_t m_axisReverseY = 0;
    std::int32_t m_axisOptionA = 0;
    std::int32_t m_axisOptionB = 0;
    std::int32_t m_plotWidth = 640;
    std::int32_t m_plotHeight = 480;
    std::int32_t m_textLineY = 0;
    std::array<ColorRef, 3> m_colors{};  // background, grid, axis
    std::array<ColorRef, kCurveCount> m_speciesColors{};
    std::array<ColorRef, kFontColorCount> m_fontColors{};
    std::array<LogFontRecord, 3> m_fonts{};  // labels, titles, status text
    plat::TextMetrics m_textMetrics{};

    // ---- Set-up and results ----
    // The technique (0 CV, 1 LSV) and the dimensionless-current switch are the plotting
    // engine's m_technique and m_dimensionless: the axis titles follow them.
    std::int32_t m_showProfiles = 1;
    std::int32_t m_reversed = 0;
    std::int32_t m_pointCount = 0;
    std::int32_t m_delayUs = 0;
    std::array<float, 4> m_cvRange{-0.1f, 0.1f, -1e-6f, 1e-6f};
    std::array<float, 4> m_profileRange{0.0f, 1.0f, 0.0f, 1.0f};
    float m_currentSpan = 2e-15f;
    float m_currentScale = 1e-15f;
    float m_concRange = 1.0f;
    float m_distRange = 1.0f;
    std::string m_text;
    std::vector<float> m_x;
    std::vector<float> m_y;

private:
    // The sweep both systems share; the solver of the system computes each point.
    void Sweep(plat::DrawContext& dc, const CvSweepPlan& plan);
    bool TakeReverseRequest(CvSweepPosition& position);
    void ShowPoint(plat::DrawContext& dc, const CvSweepPosition& position, std::int32_t& refreshCountdown,
                   std::int32_t refreshInterval);
    void DrawProfiles(plat::DrawContext& dc);
    void DrawProfileFrame(plat::DrawContext& dc);
    void DrawLegend(plat::DrawContext& dc);
    void SelectPanel(plat::DrawContext& dc, std::int32_t left, const std::array<float, 4>& range);
    void DrawCvAxes(plat::DrawContext& dc);
    void ReplotStored(plat::DrawContext& dc);
    void PlotFolded(plat::DrawContext& dc, float x, float y);
    void WholeArea(plat::DrawContext& dc);
    void ConfigureGraph();
    void KeepRange(std::array<float, 4>& range) const;

    std::int32_t m_maxPoints = 0;
    plat::FontSpec m_textFont{};
};
