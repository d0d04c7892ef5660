#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sim/SimConstants.h"
#include "sim/SimMatrix.h"

// Points of the expanding space grid; point N + 1 holds the bulk, so N stays at most 148.
inline constexpr int kCvGridPoints = 150;
inline constexpr int kCvMaxGridCount = kCvGridPoints - 2;
// Electron-transfer steps a mechanism may hold.
inline constexpr int kCvMaxElectronSteps = 9;

using CvReactionRows = std::array<std::array<std::int32_t, 5>, kSimMaxLines + 1>;
using CvLineValues = std::array<double, kSimMaxLines + 1>;
using CvSpeciesValues = std::array<double, kSimMaxSpecies + 1>;

// Where the sweep stands: the present potential, direction (0 negative-going, 1 positive-going),
// finished segments and the index of the point being computed.
struct CvSweepPosition {
    double potential = 0.0;
    std::int32_t direction = 0;
    std::int32_t segment = 0;
    std::int32_t point = 0;
};

// What the point budget gives a sweep: the first segment's span, the last point index the data
// arrays take and how often the profiles are redrawn.
struct CvSweepPlan {
    double firstSpan = 0.0;
    std::int32_t direction = 0;
    std::int32_t lastPoint = 0;
    std::int32_t refreshInterval = 1;
};

// The current of one point: the dimensionless sum of the electron-transfer fluxes and the
// faradaic current in amperes (the charging current is the caller's).
struct CvCurrent {
    double dimensionless = 0.0;
    double amperes = 0.0;
};

// The model of a CV simulation and the step code both simulators run: the reaction table, the
// potential sweep and point budget, Butler-Volmer rates, the implicit diffusive step on the
// expanding grid (blocks eliminated from the far end) and the implicit step of surface-confined
// species. The simulation engine draws and polls around it; the fitting engine runs it alone.
// All tables are 1-based (entry 0 unused); concentrations are normalised by m_totalConc.
// A sweep: fill the set-up and model values, BuildReactionTable, PlanSweep, PrepareDiffusion or
// PrepareSurface; then per point AdvancePotential, m_potential, (diffusive: m_activeCount from
// ActiveCountAt) and SolveDiffusivePoint or SolveSurfacePoint, plus ChargingCurrent.
class CvSolverState {
public:
    CvSolverState();

    // The reaction rows from the compact lines; a letter missing from the species list (compared
    // case-sensitively) gives n + 1.
    void BuildReactionTable();
    // Do the counts and the reaction table stay inside the tables (9 species, 13 lines, 9
    // electron transfers, every species index from 1 to 9)? Stored set-ups can disagree with them,
    // and a letter missing from a list of 9 species would index a tenth.
    bool MechanismFitsTables() const;
    // BuildReactionTable, then MechanismFitsTables; a mechanism that does not fit is refused with
    // a box "Error" (false).
    bool TakeMechanism();

    // Step, point budget, time constants and the segments that fit in maxPoints points.
    CvSweepPlan PlanSweep(std::int32_t maxPoints);
    // One potential step, turning at the window's ends; true when a segment was completed.
    bool AdvancePotential(CvSweepPosition& position) const;
    // The capacitive current of the scan direction, amperes.
    double ChargingCurrent(std::int32_t direction) const;

    // ---- Diffusive system ----
    // Model diffusion coefficients, the grid, its size for the whole sweep, the bulk values and
    // the coupling coefficients.
    void PrepareDiffusion(double firstSpan);
    // The same for a sweep of `steps` steps of m_stepE (the fit's experimental points).
    void PrepareDiffusionSteps(double steps);
    // Grid points reached by diffusion after `point` steps.
    std::int32_t ActiveCountAt(std::int32_t point) const;
    // The implicit step of one point at m_potential: repeated passes for second-order mechanisms.
    CvCurrent SolveDiffusivePoint(int maxPasses = 10);
    void BuildDiffusionStep();
    void SolveDiffusionStep();
    void EliminateBlocks();
    void EliminateRightSide();
    void SolveFromSurface();
    CvCurrent DiffusiveCurrent() const;

    // ---- Surface-confined system ----
    void PrepareSurface();
    CvCurrent SolveSurfacePoint();
    void BuildSurfaceStep();

    // ---- Set-up ----
    std::int32_t m_system = 0;
    std::int32_t m_speciesCount = 2;
    std::int32_t m_reactionCount = 1;
    std::int32_t m_gridCount = 49;
    std::int32_t m_activeCount = 49;
    std::int32_t m_etCount = 1;
    CvReactionRows m_reactions{};
    std::array<std::int32_t, kCvMaxElectronSteps + 1> m_etLeft{};
    std::array<std::int32_t, kCvMaxElectronSteps + 1> m_etRight{};
    float m_initE = 0.0f;
    float m_finalE = 0.0f;
    float m_highE = 0.0f;
    float m_lowE = 0.0f;
    float m_segments = 2.0f;
    float m_sweepSegments = 2.0f;
    float m_initPolarity = 0.0f;
    float m_scanRate = 0.1f;
    float m_stepE = 0.001f;
    float m_sampleInterval = 0.001f;
    std::array<char16_t, kSimMaxSpecies + 2> m_speciesLetters{};   // [1..9]
    std::array<char16_t, 8 * (kSimMaxLines + 1)> m_lineSlots{};    // line j at 8 (j - 1)

    // ---- Model values ----
    SimVector m_surfRhs{};
    SimVector m_theta{};
    CvLineValues m_k0{};
    CvLineValues m_e0{};
    CvLineValues m_alpha{};
    CvSpeciesValues m_conc{};
    CvSpeciesValues m_diff{};
    std::array<double, kCvGridPoints> m_gridX{};
    double m_tempK = 298.0;
    double m_invStep = 100.0;
    double m_expBeta1 = 0.0;
    double m_expBetaHalf = 0.0;
    double m_tempC = 25.0;
    double m_area = 1.0;
    double m_capacitance = 0.0;  // microfarad
    double m_potential = 0.0;
    double m_tau = 0.0;
    std::array<double, kCvMaxElectronSteps + 1> m_kf{};
    std::array<double, kCvMaxElectronSteps + 1> m_kb{};
    std::int32_t m_nonlinear = 0;
    std::array<std::int32_t, kCvMaxElectronSteps + 1> m_etSign{};
    double m_totalConc = 0.0;
    double m_kfSurf = 0.0;
    double m_kbSurf = 0.0;
    CvSpeciesValues m_modelD{};
    SimMatrix m_surfMatrix{};
    SimMatrix m_boundary1{};
    SimMatrix m_boundary2{};

    // ---- Work buffers, one entry per grid point ----
    std::vector<SimMatrix> m_block;
    std::vector<SimMatrix> m_blockMod;
    std::vector<SimMatrix> m_blockInv;
    std::vector<SimVector> m_coefA;
    std::vector<SimVector> m_coefB;
    std::vector<SimVector> m_rhsMod;
    std::vector<SimVector> m_concPrev;
    std::vector<SimVector> m_concNow;
    std::vector<SimVector> m_rhs;
    std::vector<SimVector> m_concIter;

private:
    int SpeciesCount() const;
    int LineCount() const;
    double FaradayOverRT() const;
    // Forward and backward rates of an electron-transfer line at m_potential, times `scale`,
    // in the direction the line is written; its sign (0 "+ e", 1 "- e").
    void ElectronTransferRates(int line, double scale, double& kf, double& kb, std::int32_t& sign) const;
    // Records electron-transfer step p; false when the steps exceed their tables.
    bool RegisterElectronStep(int species, int line, double kf, double kb, std::int32_t sign);
    // The terms of chemical line `line` for species i into one block and right-hand side,
    // linearised around the amounts c (second-order terms scaled by g).
    void AddChemicalTerms(int i, int line, double kfT, double kbT, double g, const SimVector& c, SimMatrix& block,
                          double& rhs);
    bool IsElectronLine(int line) const;
    void DiffusionBlocks(double dt);
    void DiffusionBoundary(double dt);
    bool ClampAndCompare();
};
