#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/SettingsGlobals.h"
#include "sim/CvSolverState.h"

namespace plat {
class DrawContext;
}
class CSimDlg;
class CSimCvFit_K;

// Points of a measured voltammogram the fit takes.
inline constexpr int kCvFitMaxPoints = 130000;
// Entries of the parameter vector: three per reaction line and the capacitance (1-based).
inline constexpr int kCvFitMaxParams = 3 * kSimMaxLines + 1;

using CvFitVector = std::array<double, kCvFitMaxParams + 3>;
using CvFitLineFloats = std::array<float, kSimMaxLines + 1>;
using CvFitLineFlags = std::array<std::int32_t, kSimMaxLines + 1>;

// CV fitting: a simplex search (Nelder-Mead with restarts) over the kinetic values of a
// mechanism and the double-layer capacitance, minimising the difference between the
// peak-normalised measured and simulated voltammograms inside a potential window. The document
// holds one engine for its whole life; its point arrays are allocated with it, nothing during a
// search. The solvers are the simulation's step code (CvSolverState) run without drawing.
// Methods by topic: CvFitEngine.cpp (state and simplex), CvFitEnginePrepare.cpp (preparation,
// peaks, guesses), CvFitEngineError.cpp (fit error and solvers), CvFitEngineDisplay.cpp (drawing).
class CCvFitEngine : public CvSolverState {
public:
    CCvFitEngine();
    ~CCvFitEngine();
    CCvFitEngine(const CCvFitEngine&) = delete;
    CCvFitEngine& operator=(const CCvFitEngine&) = delete;

    // ---- Simplex search ----
    // Mode 0: the initial guesses; 1 (start of a fit) and 2 (restart): a fresh simplex.
    void StartSimplex(int mode);
    void RankVertices();
    // The vertex replaced; np + 1 after moving the worst vertex towards the best; 100 on Stop.
    int SimplexStep(plat::DrawContext& dc);
    // The best error; the best vector ends in m_best with its curve in m_simCurrent.
    double RunSimplex(plat::DrawContext& dc);
    // Stall iterations before a restart: 10 per reaction, at least 30.
    int StallLimit() const;
    // Step sizes of restart `restart`: entry `index` of the step table, its last entry beyond.
    static double StepSize(int index);

    // ---- Preparation ----
    // False (after the box) when the mechanism does not fit the tables.
    [[nodiscard]] bool Prepare();
    void BuildPotentialAxis();
    void FindPeaks();
    void EstimateFromPeaks();
    // The capacitance estimate cut to two significant digits (microfarad).
    static double TruncateToTwoDigits(double estimate);
    int ApplyEquilibrium(CvFitVector& vector);

    // ---- Fit error ----
    // full: the vector has all np entries; otherwise the n free coordinates. Clamps in place.
    double FitError(CvFitVector& vector, bool full);
    void SimulateDiffusive();
    void SimulateSurface();
    void NormaliseCurve(bool simulated);
    double Residual();
    // Is the point inside the fitting window? How many stride points are?
    bool InWindow(std::size_t point) const;
    int PointsInWindow() const;
    // m_invStep for the sample interval and the present stride.
    void SetTimeStep();

    // ---- One fit and its parameter dialog ----
    // Prepares, asks for the start values and searches: 1 with a result, 0 when nothing was fitted.
    int Fit(plat::DrawContext& dc);
    // -1 on Cancel; 1 with free parameters; 3 when everything is fixed (evaluated once).
    int EditFitParameters();
    // Skip choices of N points at sample interval dE: the dialog offers 0..m - 1.
    static int SkipChoices(std::int32_t pointCount, float sampleInterval);
    // The free map and vertex 0 from the dialog values; returns n.
    int BuildFreeParameters();
    // Is reaction r one whose second value the equilibrium computation derives?
    bool IsDerivedReaction(int r) const;

    // ---- Display ----
    int PollStop(plat::DrawContext& dc);
    void DrawElapsedTime(plat::DrawContext& dc, bool refresh);
    void DrawFitSummary(plat::DrawContext& dc, int iteration);
    void DrawFitWindowMarks(plat::DrawContext& dc);
    void EraseFitWindowMarks(plat::DrawContext& dc);
    void DrawCurves(plat::DrawContext& dc);
    static std::string CompactExponent(std::string text);
    static std::string TrimTrailingZeros(std::string text);

    // ---- Parameter vector and simplex ----
    std::int32_t m_paramCount = 2;
    std::int32_t m_freeKineticCount = 2;
    std::int32_t m_freeCount = 2;
    std::array<std::int32_t, kCvFitMaxParams + 1> m_freeMap{};
    CvFitVector m_x{};
    CvFitVector m_best{};
    double m_currentError = 1.2e20;
    double m_bestError = 1.2e20;
    double m_targetError = 1e-7;
    std::array<CvFitVector, kCvFitMaxParams + 1> m_vertices{};
    std::array<double, kCvFitMaxParams + 1> m_vertexError{};
    std::array<std::int32_t, kCvFitMaxParams + 1> m_order{};
    std::int32_t m_worst = 0;
    std::int32_t m_secondWorst = 0;
    std::int32_t m_bestVertex = 0;

    // ---- Search control ----
    std::int32_t m_maxIterations = 200000;
    std::int32_t m_restartCount = 0;
    std::int32_t m_stallCount = 0;
    std::int32_t m_collapseCount = 0;
    std::int32_t m_stopRequested = 1;
    std::int32_t m_fitRequested = 0;
    std::int32_t m_fitRunning = 0;
    std::uint32_t m_startTick = 0;
    std::uint32_t m_elapsedMs = 0;
    std::int32_t m_stride = 1;
    std::int32_t m_evaluations = 0;

    // ---- Mechanism ----
    std::array<std::int32_t, kSimMaxLines + 1> m_reactionKind{};
    std::int32_t m_derivedCount = 0;
    std::array<std::int32_t, kSimMaxLines + 1> m_derivedReactions{};
    double m_currentScale = 1.0;
    std::array<double, kSimMaxSpecies + 1> m_startConc{};

    // ---- Dialog values and guesses ----
    CvFitLineFloats m_fitK0{};
    CvFitLineFloats m_fitE0{};
    CvFitLineFloats m_fitAlpha{};
    float m_fitCapacitance = 1.0f;
    CvFitLineFlags m_fixK0{};
    CvFitLineFlags m_fixE0{};
    CvFitLineFlags m_fixAlpha{};
    std::int32_t m_fixCapacitance = 0;
    CvFitLineFloats m_guessK0{};
    CvFitLineFloats m_guessE0{};
    CvFitLineFloats m_estimate{};
    CvFitLineFloats m_simK0{};
    CvFitLineFloats m_simE0{};
    CvFitLineFloats m_simAlpha{};
    float m_simCapacitance = 1.0f;
    double m_capacitanceEstimate = 1.0;
    std::int32_t m_startFits = 0;
    std::int32_t m_firstFit = 1;

    // ---- Experiment ----
    std::int32_t m_pointCount = 0;
    std::vector<double> m_potentialAxis;
    std::vector<float> m_sweepSign;
    std::vector<float> m_expCurrent;
    std::vector<float> m_expNormalised;
    std::vector<float> m_simCurrent;
    float m_expDivisor = 1.0f;
    std::int32_t m_maxIndex = 0;
    std::int32_t m_minIndex = 0;
    std::int32_t m_cathodicPeakCount = 0;
    std::int32_t m_anodicPeakCount = 0;
    std::array<std::int32_t, kSimMaxLines + 1> m_cathodicPeaks{};
    std::array<std::int32_t, kSimMaxLines + 1> m_anodicPeaks{};

    // ---- Fitting window ----
    float m_windowLow = 0.0f;
    float m_windowHigh = 0.0f;
    float m_windowLowShown = 0.0f;
    float m_windowHighShown = 0.0f;
    float m_prevWindowLow = 0.0f;
    float m_prevWindowHigh = 0.0f;

    // ---- Flags ----
    std::int32_t m_dimensionless = 1;
    std::int32_t m_negateCurrent = 0;
    std::int32_t m_titleShown = 0;

    // ---- Display ----
    float m_leftEdgeE = 0.0f;
    float m_rightEdgeE = 0.0f;
    float m_yOrigin = 0.0f;
    float m_xScale = 1.0f;
    float m_yScale = 1.0f;
    std::int32_t m_clientWidth = 640;
    std::int32_t m_clientHeight = 480;
    std::vector<std::int32_t> m_screenX;
    std::vector<std::int32_t> m_screenExpY;
    std::vector<std::int32_t> m_screenSimY;
    ColorRef m_textColour = MakeColorRef(0, 63, 63);
    // Results the view's panel reads while no fit has run.
    int baselinesOff = 0;

private:
    // The entry of free coordinate q's reaction (1-based) and what it is (0 first, 1 second, 2 alpha).
    static int ReactionOf(int entry) { return (entry + 2) / 3; }
    static int KindOf(int entry) { return (entry + 2) % 3; }
    bool IsElectronLine(int line) const;
    int ParamCount() const;
    void FreshSimplex();
    void InitialGuesses();
    // Moves the whole simplex's best free coordinates into `target` at their entries.
    void TakeBestVertex(CvFitVector& target) const;
    void ClampVector(CvFitVector& w) const;
    void FinishSearch(plat::DrawContext& dc);
    void FindPeaksOneReaction(const std::vector<int>& lows, const std::vector<int>& highs);
    void FindPeaksSegments(const std::vector<int>& lows, const std::vector<int>& highs);
    std::vector<int> TurningPoints(float edge) const;
    void ExpandPeakList(std::array<std::int32_t, kSimMaxLines + 1>& list, std::int32_t count) const;
    double RunSolvers();
    void RepairFitValues();
    void FillFitDialog(CSimCvFit_K& dialog, int skipChoices) const;
    void TakeFitDialog(const CSimCvFit_K& dialog, int skipChoices);
    bool EnoughPointsInWindow(int freeCount) const;
    bool WindowEdgeShown(float e, bool lowEdge) const;
    void DrawWindowMark(plat::DrawContext& dc, float e, ColorRef colour);
    void DrawWindowLabels(plat::DrawContext& dc, float low, float high, ColorRef colour);
    void DrawCurve(plat::DrawContext& dc, bool simulated, ColorRef colour, bool erase);
    int ScreenXOf(float e) const;

    std::unique_ptr<CSimDlg> m_equilibrium;
};
