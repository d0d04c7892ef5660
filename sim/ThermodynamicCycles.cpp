/*
 * Finds the closed reaction cycles of a mechanism and uses them to tell which equilibrium
 * constants are free and which follow from the others. The constructor lists where each species
 * occurs and searches for cycles once; both public calculations then reuse m_cycles. Each
 * calculation clears m_ratios, settles the free lines in ascending order and, after each, sweeps
 * the cycle and line rules until nothing new is found. In m_ratios a 0 means unknown, and the
 * rules rely on that.
 */
#include "sim/ThermodynamicCycles.h"

#include <algorithm>
#include <cmath>

namespace {

int LineOf(int entry)
{
    return entry / 10;
}

int PositionOf(int entry)
{
    return entry % 10;
}

bool Contains(const std::vector<int>& entries, int entry)
{
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// A listed cycle with as many entries, all of them in it, is the same cycle walked another way.
bool IsKnownCycle(const std::vector<std::vector<int>>& cycles, const std::vector<int>& path)
{
    // Checking one direction is enough: a path never holds an entry twice, so with equal sizes
    // containment means the same set.
    return std::any_of(cycles.begin(), cycles.end(), [&path](const std::vector<int>& cycle) {
        return cycle.size() == path.size() &&
               std::all_of(path.begin(), path.end(), [&cycle](int entry) { return Contains(cycle, entry); });
    });
}

}  // namespace

// Both counts are clamped because they index fixed arrays. The species table is kept by reference
// and must outlive this object.
ThermodynamicCycles::ThermodynamicCycles(const SimReactionRows& species, int lineCount, int speciesCount)
    : m_species(species), m_lineCount(std::clamp(lineCount, 0, kSimMaxLines)),
      m_speciesCount(std::clamp(speciesCount, 0, kSimMaxSpecies))
{
    for (int line = 1; line <= m_lineCount; ++line) {
        const auto& row = m_species[line];
        for (int position = 1; position <= 4; ++position) {
            const int s = row[position];
            // A species written twice on one side, as in A + A, is listed once, at its first
            // position; otherwise the walk would follow the same route twice.
            const bool secondOfPair = (position == 2 && row[1] == s) || (position == 4 && row[3] == s);
            if (s > 0 && s <= m_speciesCount && !secondOfPair) {
                m_occurrences[s].push_back(line * 10 + position);
            }
        }
    }
    FindCycles();
}

// An empty place or a number outside the species range gives 0, so the result can index
// m_occurrences.
int ThermodynamicCycles::SpeciesAt(int entry) const
{
    const int s = m_species[LineOf(entry)][PositionOf(entry)];
    return s >= 0 && s <= m_speciesCount ? s : 0;
}

void ThermodynamicCycles::FindCycles()
{
    for (int species = 1; species <= m_speciesCount; ++species) {
        // A cycle enters and leaves each species at different places, so one occurrence cannot be
        // part of a cycle.
        if (m_occurrences[species].size() < 2) {
            continue;
        }
        std::vector<std::vector<int>> closedPaths;
        for (const int start : m_occurrences[species]) {
            WalkFrom(species, start, closedPaths);
        }
        // The same cycle turns up again from its other species and in the other direction, so only
        // new ones are kept. The walks from all starts of a species share one closedPaths list and
        // its limit.
        for (const std::vector<int>& path : closedPaths) {
            if (m_cycles.size() < kMaxCycles && !IsKnownCycle(m_cycles, path)) {
                m_cycles.push_back(path);
            }
        }
    }
}

// Depth-first walk from one place of `species` across lines and through the other places of
// each species met, recording every path that comes back to `species` after at least two lines.
void ThermodynamicCycles::WalkFrom(int species, int start, std::vector<std::vector<int>>& closedPaths)
{
    std::vector<int> path;
    // An explicit stack takes the place of recursion. With lines A = B, B = C and A = C, the start
    // 11 gives the path 11, 13, 21, 23, 33, 31, which closes on A.
    std::vector<std::pair<int, std::size_t>> branches;  // entry to take next, path length to cut to
    const auto record = [&closedPaths, &path] {
        if (closedPaths.size() < kMaxCycles) {
            closedPaths.push_back(path);
        }
    };
    int next = start;
    for (std::size_t step = 0; step < kMaxWalkSteps; ++step) {
        const int m = next;
        // Each entry is used once per path, and the next pair must lie on another line than the
        // last; this also rejects branches that would turn straight back.
        if (!Contains(path, m) && (path.empty() || LineOf(path.back()) != LineOf(m))) {
            path.push_back(m);
            // The opposite side starts at position 3 for places 1 and 2, and at position 1 for
            // places 3 and 4.
            const int farFirst = LineOf(m) * 10 + (PositionOf(m) <= 2 ? 3 : 1);
            const int farSecond = farFirst + 1;
            bool goBack = false;
            if (SpeciesAt(farSecond) == species) {
                goBack = Contains(path, farSecond);
                if (!goBack) {
                    path.push_back(farSecond);
                    // Fewer than four entries means only one line was crossed, which is no cycle.
                    goBack = path.size() < 4;
                    if (!goBack) {
                        record();
                        // Takes the closing entry off again so that the first far place can
                        // complete the same pair.
                        path.pop_back();
                    }
                }
            }
            if (!goBack && !Contains(path, farFirst)) {
                path.push_back(farFirst);
                const int met = SpeciesAt(farFirst);
                if (met == species) {
                    if (path.size() >= 4) {
                        record();
                    }
                } else if (met != 0 && m_occurrences[met].size() >= 2) {
                    const std::vector<int>& places = m_occurrences[met];
                    // The stack returns the last entry first, so pushing in reverse visits the
                    // places in ascending order.
                    for (auto place = places.rbegin(); place != places.rend(); ++place) {
                        if (*place != farFirst) {
                            branches.emplace_back(*place, path.size());
                        }
                    }
                }
            }
        }
        if (branches.empty()) {
            return;
        }
        next = branches.back().first;
        // This only ever shortens the path: the branch's prefix is still in place, and what later
        // branches added is cut off.
        path.resize(branches.back().second);
        branches.pop_back();
    }
}

void ThermodynamicCycles::ResetRatios()
{
    for (int line = 0; line <= kSimMaxLines; ++line) {
        m_ratios[line] = Ratios{};
        // With one species on each side, both second places are empty and count as 1, so their
        // ratio is 1 from the start and K equals P13.
        if (line >= 1 && line <= m_lineCount && m_species[line][2] == 0 && m_species[line][4] == 0) {
            m_ratios[line][2][4] = 1.0;
            m_ratios[line][4][2] = 1.0;
        }
    }
}

// Both directions are stored together, so a cycle can read the pair whichever way it crosses the
// line.
void ThermodynamicCycles::SetRatio(int line, int from, int to, double value)
{
    m_ratios[line][from][to] = value;
    m_ratios[line][to][from] = 1.0 / value;
}

// K = P13 P24 = P14 P23: a known K and one ratio of a product give the other.
void ThermodynamicCycles::CompleteLine(int line)
{
    // Runs after K has been set. For a line A = B with K = 6, P24 is already 1, so P13 becomes 6.
    // A line with two species on a side and no known ratio gains nothing yet.
    Ratios& p = m_ratios[line];
    const double k = p[0][0];
    if (p[1][3] > 0 && p[2][4] == 0) {
        SetRatio(line, 2, 4, k / p[1][3]);
    }
    if (p[2][3] > 0 && p[1][4] == 0) {
        SetRatio(line, 1, 4, k / p[2][3]);
    }
    if (p[1][3] == 0 && p[2][4] > 0) {
        SetRatio(line, 1, 3, k / p[2][4]);
    }
    if (p[2][3] == 0 && p[1][4] > 0) {
        SetRatio(line, 2, 3, k / p[1][4]);
    }
}

// Around a cycle the ratios multiply to 1: a missing one is the inverse of the product of the others.
bool ThermodynamicCycles::ApplyCycleRule()
{
    struct Complement {
        int from, to;     // the ratio just found
        int cFrom, cTo;   // the other ratio of its product with K
        bool timesD;      // K x D, else K / D
    };
    // The ratio found is 1 / D. When it is P13, the complement P24 is K x D; when it is P31, P13
    // is D and P24 is K / D. With K = 6 and D = 2, a found P13 of 0.5 gives P24 = 12, and their
    // product is 6 again.
    static constexpr Complement kComplements[] = {
        {1, 3, 2, 4, true},  {1, 4, 2, 3, true},  {2, 3, 1, 4, true},  {2, 4, 1, 3, true},
        {3, 1, 2, 4, false}, {3, 2, 1, 4, false}, {4, 1, 2, 3, false}, {4, 2, 1, 3, false},
    };
    bool applied = false;
    for (const std::vector<int>& cycle : m_cycles) {
        const std::size_t pairs = cycle.size() / 2;
        const auto ratio = [&](std::size_t pair) -> double& {
            const int a = cycle[2 * pair];
            const int b = cycle[2 * pair + 1];
            return m_ratios[LineOf(a)][PositionOf(a)][PositionOf(b)];
        };
        for (std::size_t pair = 0; pair < pairs; ++pair) {
            if (ratio(pair) != 0) {
                continue;
            }
            double d = 1.0;
            for (std::size_t other = 0; other < pairs; ++other) {
                if (other != pair) {
                    d *= ratio(other);
                }
            }
            // Another unknown ratio makes D zero, so a cycle is used only when exactly one is
            // missing. The test also drops NaN and infinite products.
            if (!(d > 0) || !std::isfinite(d)) {
                continue;
            }
            const int line = LineOf(cycle[2 * pair]);
            const int from = PositionOf(cycle[2 * pair]);
            const int to = PositionOf(cycle[2 * pair + 1]);
            SetRatio(line, from, to, 1.0 / d);
            applied = true;
            const double k = m_ratios[line][0][0];
            // Without K the complement must wait; the line rule may find K later.
            if (k > 0) {
                for (const Complement& c : kComplements) {
                    if (c.from == from && c.to == to) {
                        SetRatio(line, c.cFrom, c.cTo, c.timesD ? k * d : k / d);
                    }
                }
            }
        }
    }
    return applied;
}

// Fills in K only where it is still 0, so a given constant is never replaced. If both products are
// known, the second one stands.
void ThermodynamicCycles::ApplyLineRule()
{
    for (int line = 1; line <= m_lineCount; ++line) {
        Ratios& p = m_ratios[line];
        if (p[0][0] != 0) {
            continue;
        }
        if (p[1][3] > 0 && p[2][4] > 0) {
            p[0][0] = p[1][3] * p[2][4];
        }
        if (p[2][3] > 0 && p[1][4] > 0) {
            p[0][0] = p[2][3] * p[1][4];
        }
    }
}

void ThermodynamicCycles::Sweep()
{
    bool applied = true;
    // The line rule follows the cycle rule so that a K it finds is ready for the next sweep. The
    // loop ends after the first sweep in which no cycle gave a ratio.
    for (std::size_t sweep = 0; applied && sweep < kMaxSweeps; ++sweep) {
        applied = ApplyCycleRule();
        ApplyLineRule();
    }
}

// K must be stored first, because CompleteLine divides it by the known ratios and the sweep then
// spreads the results through the cycles.
void ThermodynamicCycles::Settle(int line, double constant)
{
    m_ratios[line][0][0] = constant;
    CompleteLine(line);
    Sweep();
}

std::vector<int> ThermodynamicCycles::DetermineDependentLines()
{
    ResetRatios();
    std::vector<int> dependent;
    for (int line = 1; line <= m_lineCount; ++line) {
        if (m_ratios[line][0][0] != 0) {
            dependent.push_back(line);
        } else {
            Settle(line, 2.0 * line);  // any positive stand-in: only what becomes known counts
        }
    }
    return dependent;
}

std::array<double, kSimMaxLines + 1> ThermodynamicCycles::DeriveConstants(
    const std::array<double, kSimMaxLines + 1>& given, const std::vector<int>& dependentLines)
{
    ResetRatios();
    for (int line = 1; line <= m_lineCount; ++line) {
        if (!Contains(dependentLines, line)) {
            Settle(line, given[line]);
        }
    }
    // Starts as a copy so that entry 0 and the entries beyond the line count keep the caller's
    // values.
    std::array<double, kSimMaxLines + 1> constants = given;
    for (int line = 1; line <= m_lineCount; ++line) {
        constants[line] = m_ratios[line][0][0];
    }
    return constants;
}
