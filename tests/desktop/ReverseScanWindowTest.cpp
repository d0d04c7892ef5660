// Control > Reverse Scan during a cyclic voltammogram, in the real window against the simulated
// instrument at its real speed: the sweep turns where the program's rule puts the turn, which is
// where the instrument turned, however far the program had fallen behind the readings, every
// potential stored is the one applied (the cell is a resistor, whose current shows it; at the
// link's limit, which is counted and printed, the program's rule holds instead), and the run
// ends as a normal run with every point and the segment count given, whether the falling or the
// rising sweep was reversed. The screenshots of both end states are kept by CI.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/DocGlobals.h"
#include "res/CommandIds.h"
#include "tests/desktop/DesktopTestEnvironment.h"
#include "tests/desktop/ProgramWindowFixture.h"
#include "tests/support/ReversedSweep.h"

namespace {

class ReverseScanWindowTest : public ProgramWindowFixture {
protected:
    static constexpr float kStep = 0.001f;
    static constexpr float kHighE = 0.3f;
    static constexpr float kLowE = -0.3f;
    // 0.3 V over the resistor reads 0.3 V on the default scale of 1e-5 A/V.
    static constexpr double kOhms = 100000.0;

    // The instrument with the resistor. The thread sanitizer slows the program several times over:
    // the instrument then runs as much slower, with the same checks; every other build meets it at
    // its real speed.
    static std::vector<std::string> ResistorInstrument()
    {
        std::vector<std::string> options{"--cell=resistor", "--resistance=" + std::to_string(kOhms),
                                         "--log-point-times"};
#if defined(__SANITIZE_THREAD__)
        options.push_back("--time-scale=" + std::to_string(1.0 / kBuildSlowdown));
#endif
        return options;
    }

    // The live curve of the running scan, as the view shows it now, meets `seen`.
    Step ScanShows(std::string what, std::function<bool(const Trace&, int width)> seen)
    {
        return {"see " + what, [this, seen] {
                    const CIzDoc* doc = Document();
                    if (doc == nullptr || doc->m_running == 0 || g_scanInProgress == 0)
                        return false;
                    const plat::RgbImage live = DocumentWindow()->Picture();
                    return seen(TraceOf(live), live.Width());
                },
                {}};
    }

    // A cyclic voltammogram from Init E down to -0.3 V and up to 0.3 V at 0.1 V/s, a point per
    // millivolt (10 ms a reading), reversed once `turnDue` holds for the live curve; the
    // screenshot's path. The run must end with the data plotted and nothing to answer.
    std::filesystem::path RunReversed(float initE, const std::string& when,
                                      std::function<bool(const Trace&, int width)> turnDue, const std::string& screenshot)
    {
        m_initE = initE;
        StartProgram(ResistorInstrument());
        plat::RgbImage shown;
        const std::optional<std::string> failure = Perform(Joined({
            {WindowReady()},
            SetCvParameters(std::to_string(initE), std::to_string(kHighE), std::to_string(kLowE), "0.1"),
            {
                Menu(kIdRunExperiment, "Control > Run Experiment"),
                ScanShows(when, std::move(turnDue)),
                {"choose Control > Reverse Scan", {},
                 [this] { return plat::QtUserInput::ChooseMenuCommand(MainWindow(), kIdReverseScan); }},
                RunEnded(),
                PlotShown(shown),
            },
        }));
        const std::filesystem::path shot = SaveScreenshot(screenshot);
        EXPECT_FALSE(failure) << *failure << "; see " << shot;
        return shot;
    }

    // What the reversed run left to check it by, once the program has stopped the instrument (ESC
    // twice); it took one reverse byte.
    reversed_sweep::Reversal TheReversal()
    {
        std::vector<std::string> log;
        EXPECT_TRUE(Instrument().WaitForLog([&log](const std::vector<std::string>& lines) {
            log = lines;
            return SimInstrumentProcess::Count(lines, "control 1B") >= 2;
        }));
        EXPECT_EQ(SimInstrumentProcess::Count(log, "control 12"), 1);
        return reversed_sweep::Observe(Instrument(), std::move(log));
    }

    // Two segments, results marked, no failure: the reversed run ended as a normal one.
    void ExpectEndedAsANormalRun()
    {
        const CIzDoc& doc = *Document();
        EXPECT_EQ(doc.m_params.segments, 2.0f);
        EXPECT_EQ(doc.m_params.resultsValid, 1);
        EXPECT_EQ(doc.m_runFailed, 0);
    }

    std::span<const float> StoredPotentials()
    {
        return {Document()->m_xRaw.data(), static_cast<std::size_t>(Document()->m_params.pointCount)};
    }

    // Every stored potential is the one the instrument applied, as the resistor's current shows it.
    void ExpectAppliedPotentials(std::int32_t vertex, const reversed_sweep::Reversal& reversal)
    {
        const std::span<const float> currents{Document()->m_yRaw.data(), StoredPotentials().size()};
        const reversed_sweep::Sweep sweep{m_initE, kHighE, kLowE, kStep, 0};
        const reversed_sweep::ResistorReading reading{kOhms, g_cathodicPositive != 0 ? -1.0 : 1.0, kStep};
        reversed_sweep::ExpectAppliedPotentials(StoredPotentials(), currents, sweep, reading, vertex, reversal);
    }

    float m_initE = 0.0f;
};

TEST_F(ReverseScanWindowTest, AFallingSweepReversedTurnsWhereTheInstrumentTurnedAndEndsAtHighE)
{
    const std::filesystem::path shot = RunReversed(
        kHighE, "the falling sweep a third of the way across",
        [](const Trace& trace, int width) { return trace.columns > width / 3; }, "izlab-reverse-falling-sweep.png");
    ASSERT_FALSE(HasFailure());
    const reversed_sweep::Reversal reversal = TheReversal();
    const std::int32_t vertex = reversed_sweep::AgreedVertex(reversal);
    ASSERT_GT(vertex, 100) << shot;
    // The second segment climbs from the vertex back to High E, as long as the first.
    const std::span<const float> x = StoredPotentials();
    ASSERT_EQ(x.size(), 2 * static_cast<std::size_t>(vertex) + 2) << shot;
    EXPECT_NEAR(x.front(), kHighE - kStep, 1e-6f);
    EXPECT_NEAR(x.back(), kHighE, 1e-6f) << "back at High E, where the second segment ends";
    reversed_sweep::ExpectSteps(x, -kStep, {vertex});
    ExpectAppliedPotentials(vertex, reversal);
    ExpectEndedAsANormalRun();
}

TEST_F(ReverseScanWindowTest, ARisingSweepReversedEndsAtTheTurnAsItsSecondSegmentEnds)
{
    // From 0 V the falling sweep covers half the potential axis; the rising one covers more once
    // it has passed 0 V.
    const std::filesystem::path shot = RunReversed(
        0.0f, "the rising sweep past 0 V", [](const Trace& trace, int width) { return trace.columns > width / 2; },
        "izlab-reverse-rising-sweep.png");
    ASSERT_FALSE(HasFailure());
    // Reversing the last segment starts a third, which the run does not take: it ends in the
    // iteration of the turn, before it reads the vertex, so no point of the reversed sweep is kept.
    const reversed_sweep::Reversal reversal = TheReversal();
    const std::int32_t vertex = reversed_sweep::AgreedVertex(reversal);
    const std::span<const float> x = StoredPotentials();
    ASSERT_GT(x.size(), 600u) << shot;
    EXPECT_EQ(x.size(), static_cast<std::size_t>(vertex)) << shot;
    EXPECT_NEAR(x[299], kLowE, 1e-6f);
    reversed_sweep::ExpectSteps(x, -kStep, {299});
    ExpectAppliedPotentials(vertex, reversal);
    ExpectEndedAsANormalRun();
}

}  // namespace
