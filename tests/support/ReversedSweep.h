#pragma once

// A sweep the user reversed, checked by the program's own rule from its own record: the generator
// turns two iterations after the one that sent the reverse byte, later by the points that had
// reached the input when the byte was out (g_reverseSent); the instrument's first point in the new
// direction follows that vertex, so every stored potential is the one the instrument applied. On a
// resistor the current shows the applied potential, which tells a vertex turned the wrong way.
//
// The one turn the program cannot match is the link's own limit: a point the instrument made while
// the byte was on its way, or one made just before that had not yet gone out of it, could not
// have reached the input when the byte was out, and the instrument then turns after the program.
// The instrument's log (kept with --log-point-times) tells when each point was made and left it
// and when the line refused its bytes, by the clock the port notes the byte's write by. So a late
// turn passes only when the first point the program did not count was made after the byte was
// written, or went out as soon as it was made and after the byte was written; a point made before
// the byte and held in the instrument by a full line (a line backed up beyond what the program
// can count) fails. Such runs are counted and printed, and their potentials are checked against
// the program's rule and their currents against the instrument's turn.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/SweepGenerator.h"
#include "link/ModelCatalog.h"
#include "run/RunGlobals.h"
#include "tests/support/SimInstrument.h"

namespace reversed_sweep {

// The instrument's log of a reversed run and when the program's reverse byte was written.
struct Reversal {
    std::vector<std::string> log;
    std::optional<std::chrono::steady_clock::time_point> byteWritten;
};

inline Reversal Observe(const SimInstrumentProcess& instrument, std::vector<std::string> log)
{
    const InstrumentPacedPort* port = instrument.PacedPort();
    EXPECT_NE(port, nullptr) << "the program's port is not the instrument's paced one";
    return {std::move(log), port != nullptr ? port->LastWritten(ModelCatalog::kReverse) : std::nullopt};
}

// The reversals this test program checked, and those at the link's limit; printed at its end.
struct Tally {
    int reversals = 0;
    int atLinkLimit = 0;
};
inline Tally g_tally;

class TallyPrinter : public testing::Environment {
public:
    void TearDown() override
    {
        if (g_tally.reversals > 0) {
            std::printf("Reverse Scan: %d reversals checked, %d at the link's limit (the instrument's late point "
                        "was made while the reverse byte was on its way or went out as soon as made)\n",
                        g_tally.reversals, g_tally.atLinkLimit);
        }
    }
};
inline testing::Environment* const kTallyPrinter = testing::AddGlobalTestEnvironment(new TallyPrinter);

inline long long Microseconds(std::chrono::steady_clock::duration d)
{
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
}

// The time from the reverse byte's write to `time` (positive: after it).
inline std::optional<std::chrono::steady_clock::duration>
AfterTheByte(const Reversal& reversal, const std::optional<std::chrono::steady_clock::time_point>& time)
{
    if (!time || !reversal.byteWritten)
        return std::nullopt;
    return *time - *reversal.byteWritten;
}

inline std::string Relative(const std::optional<std::chrono::steady_clock::duration>& time)
{
    if (!time)
        return "at no known time";
    const long long us = Microseconds(*time);
    return std::to_string(us < 0 ? -us : us) + " us " + (us < 0 ? "before" : "after") + " the reverse byte was written";
}

// Why the instrument's late turn is not the link's limit, judged by point `late`, the first it
// made before the byte and the program did not count; empty when it is the link's limit.
inline std::string NotTheLinksLimit(const Reversal& reversal, std::int64_t late)
{
    const auto made = SimInstrumentProcess::PointMadeAt(reversal.log, late);
    const auto left = SimInstrumentProcess::PointLeftAt(reversal.log, late);
    const auto madeAfter = AfterTheByte(reversal, made);
    const auto leftAfter = AfterTheByte(reversal, left);
    const std::string when = "point " + std::to_string(late) + " was made " + Relative(madeAfter) + " and left " +
                             Relative(leftAfter);
    if (!madeAfter || !leftAfter)
        return when;
    if (*madeAfter > std::chrono::steady_clock::duration::zero())
        return {};
    if (SimInstrumentProcess::LineFullBetween(reversal.log, *made, *left))
        return when + ", held in the instrument by a full line, and the program did not count it";
    if (*leftAfter <= std::chrono::steady_clock::duration::zero())
        return when + ", and the program did not count it";
    return {};
}

// The program's vertex (its last point in the old direction) by its rule from its record, checked
// against the instrument's turn in its log; -1 when no reverse byte went out. The instrument may
// turn later only at the link's limit (NotTheLinksLimit); it never turns earlier.
inline std::int32_t AgreedVertex(const Reversal& reversal)
{
    const ReverseSent sent = g_reverseSent;
    EXPECT_GE(sent.iteration, 0) << "no reverse byte went out";
    EXPECT_GE(sent.pointsWaiting, 0);
    if (sent.iteration < 0)
        return -1;
    ++g_tally.reversals;
    const std::int32_t vertex = sent.iteration + sent.pointsWaiting + 2;
    const std::int64_t turn = SimInstrumentProcess::InstrumentTurn(reversal.log);
    const std::string where = "the instrument turned after point " + std::to_string(turn - 1) + ", the program after " +
                              std::to_string(vertex) + " (the byte went out in iteration " +
                              std::to_string(sent.iteration) + " with " + std::to_string(sent.pointsWaiting) +
                              " points in)";
    if (turn < 0) {
        ADD_FAILURE() << "the instrument logged no reversal; the program turned after point " << vertex;
    } else if (turn <= vertex) {
        // The points the program counted from the instrument's turn on were made after the byte came.
        const auto made = SimInstrumentProcess::PointMadeAt(reversal.log, turn - 3);
        ADD_FAILURE() << "the program turned late: " << where << "; point " << turn - 3 << " was made "
                      << Relative(AfterTheByte(reversal, made));
    } else if (turn > vertex + 1) {
        const std::int64_t late = vertex - 2;
        const std::string failure = NotTheLinksLimit(reversal, late);
        if (!failure.empty()) {
            ADD_FAILURE() << where << ": " << failure;
        } else {
            ++g_tally.atLinkLimit;
            std::printf("At the link's limit: %s; point %lld was made %s\n", where.c_str(), static_cast<long long>(late),
                        Relative(AfterTheByte(reversal, SimInstrumentProcess::PointMadeAt(reversal.log, late))).c_str());
        }
    }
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

// The potentials of a sweep point by point: one step a point from Init E, turning where a step
// would pass High E or Low E, and reversed before each point of `reversedAt`, the first in the new
// direction, once for each time it is listed.
inline std::vector<double> SweepPotentials(const Sweep& sweep, std::size_t count,
                                           const std::vector<std::int64_t>& reversedAt)
{
    std::vector<double> potentials;
    double e = sweep.initE;
    std::int32_t direction = sweep.upward;
    for (std::size_t k = 0; k < count; ++k) {
        if (std::count(reversedAt.begin(), reversedAt.end(), static_cast<std::int64_t>(k)) % 2 == 1)
            direction = 1 - direction;
        sweep::Advance(e, direction, sweep.step, sweep.lowE, sweep.highE);
        potentials.push_back(e);
    }
    return potentials;
}

// The instrument's DAC sets Init E to within one of its codes (5 V over 32768 codes); every point
// of the sweep shares that offset.
inline constexpr double kDacCodeVolts = 5.0 / 32768.0;

inline std::string Joined(const std::vector<std::int64_t>& points)
{
    std::string text;
    for (const std::int64_t point : points)
        text += (text.empty() ? "" : ", ") + std::to_string(point);
    return text;
}

// Every point's current shows the potential the instrument applied there, reversed before each of
// `instrumentTurns` (the first points of its new directions), within a tenth of a step once the
// DAC's offset of Init E is taken off, and every stored potential is the program's, reversed before
// each of `programTurns`.
inline void ExpectAppliedPotentialsOfTurns(std::span<const float> x, std::span<const float> y, const Sweep& sweep,
                                           const ResistorReading& reading,
                                           const std::vector<std::int64_t>& programTurns,
                                           const std::vector<std::int64_t>& instrumentTurns)
{
    const std::vector<double> applied = SweepPotentials(sweep, x.size(), instrumentTurns);
    const std::vector<double> labels = SweepPotentials(sweep, x.size(), programTurns);
    const std::string turns =
        "(the instrument turned before points " + Joined(instrumentTurns) + ", the program before " + Joined(programTurns) + ")";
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
    // Up to the program's first turn the potentials cannot differ yet: what they show there is the DAC's.
    const std::int64_t firstTurn = programTurns.empty() ? static_cast<std::int64_t>(x.size()) : programTurns.front();
    std::vector<double> early(offsets.begin(), offsets.begin() + std::min<std::ptrdiff_t>(offsets.size(), firstTurn));
    ASSERT_FALSE(early.empty());
    std::nth_element(early.begin(), early.begin() + early.size() / 2, early.end());
    const double dacOffset = early[early.size() / 2];
    ASSERT_LE(std::fabs(dacOffset), kDacCodeVolts + sweep.step / 10.0);
    for (std::size_t k = 0; k < x.size(); ++k) {
        ASSERT_NEAR(offsets[k], dacOffset, sweep.step / 10.0)
            << "the current of point " << k << " of " << x.size() << " reads " << shown[k] - dacOffset << " V, not "
            << expected[k] << " V on the way to " << applied[k] << " V " << turns;
        ASSERT_NEAR(x[k], labels[k], 1e-6) << "point " << k << " of " << x.size() << " is labelled " << x[k] << " V "
                                           << turns;
    }
}

// The same for one reversal: the program's, after its `vertex`, and the instrument's, in its log.
inline void ExpectAppliedPotentials(std::span<const float> x, std::span<const float> y, const Sweep& sweep,
                                    const ResistorReading& reading, std::int32_t vertex, const Reversal& reversal)
{
    ExpectAppliedPotentialsOfTurns(x, y, sweep, reading, {vertex + 1},
                                   {SimInstrumentProcess::InstrumentTurn(reversal.log)});
}

}  // namespace reversed_sweep
