#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "sim/SimDlg.h"

// The closed cycles of reactions in a mechanism and the equilibrium constants they fix.
// An entry names one place of the reaction table: line x 10 + position (1 to 4). A cycle is a list
// of entries read as consecutive pairs, each pair two places on opposite sides of one line, each
// next pair starting at another place of the species the previous pair ended on.
//
// Partial constants P[k][i][j] hold the ratio of the equilibrium concentration at position j of
// line k to that at position i (an empty position counts as 1); P[k][0][0] is the line's constant
// K; 0 marks a ratio not found yet.
class ThermodynamicCycles {
public:
    // The search ends early beyond these bounds, so that mechanisms whose bimolecular lines close
    // very many cycles still finish at once; the canned mechanisms stay far below them.
    static constexpr std::size_t kMaxCycles = 64;
    static constexpr std::size_t kMaxWalkSteps = 20000;
    // Each sweep that applies the cycle rule finds a ratio; constants that overflow could undo
    // one, so the sweeps are bounded as well.
    static constexpr std::size_t kMaxSweeps = 1000;

    // species: the reaction table with the electron marks removed (rows 1 to lineCount).
    ThermodynamicCycles(const SimReactionRows& species, int lineCount, int speciesCount);

    const std::vector<std::vector<int>>& Cycles() const { return m_cycles; }

    // The lines whose constants the lines before them fix, ascending.
    std::vector<int> DetermineDependentLines();
    // The constants of all lines: those of the free lines as given, the others derived from them
    // (0 where a cycle cannot be closed).
    std::array<double, kSimMaxLines + 1> DeriveConstants(const std::array<double, kSimMaxLines + 1>& given,
                                                         const std::vector<int>& dependentLines);

private:
    using Ratios = std::array<std::array<double, 5>, 5>;

    int SpeciesAt(int entry) const;
    void FindCycles();
    void WalkFrom(int species, int start, std::vector<std::vector<int>>& closedPaths);
    void ResetRatios();
    void SetRatio(int line, int from, int to, double value);
    void CompleteLine(int line);
    bool ApplyCycleRule();
    void ApplyLineRule();
    void Sweep();
    void Settle(int line, double constant);

    const SimReactionRows& m_species;
    int m_lineCount;
    int m_speciesCount;
    std::array<std::vector<int>, kSimMaxSpecies + 1> m_occurrences;
    std::vector<std::vector<int>> m_cycles;
    std::array<Ratios, kSimMaxLines + 1> m_ratios{};
};
