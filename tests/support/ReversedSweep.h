#pragma once

// A sweep the user reversed, checked by the program's own rule from its own record: the generator
// turns two iterations after the one that sent the reverse byte, later by the whole points that
// were then already waiting (g_reverseSent); the instrument's first point in the new direction
// follows that vertex, so every stored potential is the one the instrument applied. On a resistor
// the current shows the applied potential, which tells a vertex turned the wrong way.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/SweepGenerator.h"
#include "run/RunGlobals.h"
#include "tests/support/SimInstrument.h"

namespace reversed_sweep {

// The program's vertex (its last point in the old direction) by its rule from its record, checked
// against the instrument's turn in its log; -1 when no reverse byte went out.
inline std::int32_t AgreedVertex(const std::vector<std::string>& instrumentLog)
{
    const ReverseSent sent = g_reverseSent;
    EXPECT_GE(sent.iteration, 0) << "no reverse byte went out";
    EXPECT_GE(sent.pointsWaiting, 0);
    if (sent.iteration < 0)
        return -1;
    const std::int32_t vertex = sent.iteration + sent.pointsWaiting + 2;
    // A point the instrument had written but the input had not yet taken in when the byte went out
    // cannot be counted by the program: the instrument then turns one point after its vertex.
    const std::int64_t turn = SimInstrumentProcess::InstrumentTurn(instrumentLog);
    EXPECT_TRUE(turn == vertex + 1 || turn == vertex + 2)
        << "the instrument turned after point " << turn - 1 << "; the byte went out in iteration "
        << sent.iteration << " with " << sent.pointsWaiting << " points waiting";
    return vertex;
}

// Each potential one step from the one before, the direction turning after each point of
// `vertices`.
inline void ExpectSteps(std::span<const float> x, float firstStep, std::initializer_list<std::int32_t> vertices)
{
    float step = firstStep;
    for (std::size_t k = 1; k < x.size(); ++k) {
        if (std::find(vertices.begin(), vertices.end(), static_cast<std::int32_t>(k - 1)) != vertices.end())
            step = -step;
        ASSERT_NEAR(x[k] - x[k - 1], step, 1e-6f) << "point " << k << " of " << x.size();
    }
}

// A cyclic sweep as the run was given it.
struct Sweep {
    double initE = 0.0;
    double highE = 0.0;
    double lowE = 0.0;
    double step = 0.001;     // V a point, on the generator's grid
    std::int32_t upward = 1;  // the first direction: 1 towards High E
};

// How a resistor's current shows the potential: applied = sign x current x ohms (sign -1 when
// cathodic currents count positive), averaged over the last `readingSpan` volts of the point's move:
// the whole step when the point's readings are summed, its last millivolt when one reading stands
// for the point.
struct ResistorReading {
    double ohms = 10000.0;
    double sign = -1.0;
    double readingSpan = 0.001;
};

// The potentials the instrument applied, point by point: one step a point from Init E, turning
// where a step would pass High E or Low E, and reversed before `instrumentTurn`, the point its log
// gives as its first in the new direction.
inline std::vector<double> AppliedPotentials(const Sweep& sweep, std::size_t count, std::int64_t instrumentTurn)
{
    std::vector<double> applied;
    double e = sweep.initE;
    std::int32_t direction = sweep.upward;
    for (std::size_t k = 0; k < count; ++k) {
        if (static_cast<std::int64_t>(k) == instrumentTurn)
            direction = 1 - direction;
        sweep::Advance(e, direction, sweep.step, sweep.lowE, sweep.highE);
        applied.push_back(e);
    }
    return applied;
}

// The instrument's DAC sets Init E to within one of its codes (5 V over 32768 codes); every point
// of the sweep shares that offset.
inline constexpr double kDacCodeVolts = 5.0 / 32768.0;

// Every point's current shows the potential the instrument applied there, within a tenth of a step
// once the DAC's offset of Init E is taken off, and every stored potential is that one. Only when
// the instrument turned one point after the program's `vertex` (a point still on the line when the
// byte went out) do the stored potentials hold up to that vertex alone.
inline void ExpectAppliedPotentials(std::span<const float> x, std::span<const float> y, const Sweep& sweep,
                                    const ResistorReading& reading, std::int32_t vertex,
                                    const std::vector<std::string>& instrumentLog)
{
    const std::int64_t turn = SimInstrumentProcess::InstrumentTurn(instrumentLog);
    const std::vector<double> applied = AppliedPotentials(sweep, x.size(), turn);
    std::vector<double> shown;     // the potential the current reads
    std::vector<double> expected;  // the mean over the reading's part of the move to the applied one
    std::vector<double> offsets;
    for (std::size_t k = 0; k < x.size(); ++k) {
        const double before = k == 0 ? sweep.initE : applied[k - 1];
        const double moved = applied[k] > before ? 1.0 : -1.0;
        shown.push_back(reading.sign * static_cast<double>(y[k]) * reading.ohms);
        expected.push_back(applied[k] - moved * reading.readingSpan / 2.0);
        offsets.push_back(shown[k] - expected[k]);
    }
    // Up to the program's vertex the potentials cannot differ yet: what they show there is the DAC's.
    std::vector<double> early(offsets.begin(), offsets.begin() + std::min<std::ptrdiff_t>(offsets.size(), vertex + 1));
    ASSERT_FALSE(early.empty());
    std::nth_element(early.begin(), early.begin() + early.size() / 2, early.end());
    const double dacOffset = early[early.size() / 2];
    ASSERT_LE(std::fabs(dacOffset), kDacCodeVolts + sweep.step / 10.0);
    const std::size_t labelled = turn == vertex + 1 ? x.size() : std::min<std::size_t>(x.size(), vertex + 1);
    for (std::size_t k = 0; k < x.size(); ++k) {
        ASSERT_NEAR(offsets[k], dacOffset, sweep.step / 10.0)
            << "the current of point " << k << " of " << x.size() << " reads " << shown[k] - dacOffset << " V, not "
            << expected[k] << " V on the way to " << applied[k] << " V (the instrument turned after point "
            << turn - 1 << ", the program after " << vertex << ")";
        if (k < labelled) {
            ASSERT_NEAR(x[k], applied[k], 1e-6) << "point " << k << " of " << x.size() << " is labelled "
                                                << x[k] << " V; the instrument turned after point " << turn - 1;
        }
    }
}

}  // namespace reversed_sweep
