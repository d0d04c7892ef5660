// Control > Reverse Scan during a cyclic voltammogram, in the real window against the simulated
// instrument scanning at half speed: the sweep turns where the instrument turned it and the run ends
// as a normal run, with every point and the segment count given, whether the falling or the rising
// sweep was reversed. The screenshots of both end states are kept by CI.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

class ReverseScanWindowTest : public ProgramWindowFixture {
protected:
    static constexpr float kStep = 0.001f;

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

    // A cyclic voltammogram from 0.3 V down to -0.3 V and back at 0.1 V/s, a point per millivolt,
    // reversed once `turnDue` holds for the live curve; the screenshot's path. The run must end
    // with the data plotted and nothing to answer.
    std::filesystem::path RunReversed(const std::string& when, std::function<bool(const Trace&, int width)> turnDue,
                                      const std::string& screenshot)
    {
        // The instrument takes 20 ms a reading, twice the scan rate's time (40 ms in an address
        // sanitizer build, 80 ms under the slower thread sanitizer), so that a busy machine does
        // not leave the program a reading behind when it sends the reverse byte.
#if defined(__SANITIZE_ADDRESS__)
        StartProgram({"--cell=couple", "--e0=0", "--time-scale=0.25"});
#elif defined(__SANITIZE_THREAD__)
        StartProgram({"--cell=couple", "--e0=0", "--time-scale=0.125"});
#else
        StartProgram({"--cell=couple", "--e0=0", "--time-scale=0.5"});
#endif
        plat::RgbImage shown;
        const std::optional<std::string> failure = Perform(Joined({
            {WindowReady()},
            SetCvParameters("0.3", "0.3", "-0.3", "0.1"),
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

    // The instrument's log once the program has stopped it (ESC twice); it took one reverse byte.
    std::vector<std::string> LogAfterTheEnd()
    {
        std::vector<std::string> log;
        EXPECT_TRUE(Instrument().WaitForLog([&log](const std::vector<std::string>& lines) {
            log = lines;
            return SimInstrumentProcess::Count(lines, "control 1B") >= 2;
        }));
        EXPECT_EQ(SimInstrumentProcess::Count(log, "control 12"), 1);
        return log;
    }

    // Two segments, results marked, no failure: the reversed run ended as a normal one.
    void ExpectEndedAsANormalRun()
    {
        const CIzDoc& doc = *Document();
        EXPECT_EQ(doc.m_params.segments, 2.0f);
        EXPECT_EQ(doc.m_params.resultsValid, 1);
        EXPECT_EQ(doc.m_runFailed, 0);
    }

    // The first point the instrument made in the reversed direction; -1 when it did not reverse.
    static std::int32_t InstrumentTurn(const std::vector<std::string>& log)
    {
        const std::string prefix = "reverse at point ";
        for (const std::string& line : log) {
            if (line.starts_with(prefix))
                return std::stoi(line.substr(prefix.size()));
        }
        return -1;
    }

    float X(std::int32_t k) { return Document()->m_xRaw[static_cast<std::size_t>(k)]; }

    // Each point one millivolt from the one before, the direction turning only after the points
    // in `vertices`.
    void ExpectMillivoltSteps(const std::vector<std::int32_t>& vertices, float firstStep)
    {
        float step = firstStep;
        for (std::int32_t k = 1; k < Document()->m_params.pointCount; ++k) {
            if (std::find(vertices.begin(), vertices.end(), k - 1) != vertices.end())
                step = -step;
            ASSERT_NEAR(X(k) - X(k - 1), step, 1e-6f) << "point " << k;
        }
    }
};

TEST_F(ReverseScanWindowTest, AFallingSweepReversedTurnsWhereTheInstrumentTurnedAndEndsAtHighE)
{
    const std::filesystem::path shot = RunReversed(
        "the falling sweep a third of the way across", [](const Trace& trace, int width) { return trace.columns > width / 3; },
        "izlab-reverse-falling-sweep.png");
    ASSERT_FALSE(HasFailure());
    const CIzDoc& doc = *Document();
    const std::vector<std::string> log = LogAfterTheEnd();
    // The program's generator turns two points after the byte, with the instrument: its vertex
    // is the instrument's last point before the turn, so every potential after it is the one the
    // instrument applied. A program that fell a reading behind (a loaded machine) turns one point
    // early, which the two-reading rule allows; under the thread sanitizer a paint can take
    // longer than several readings, however slowly the instrument runs.
    const std::int32_t turn = InstrumentTurn(log);
    const std::int32_t n = doc.m_params.pointCount;
    ASSERT_GT(turn, 100);
    const std::int32_t vertex = n / 2 - 1;
    EXPECT_EQ(n % 2, 0) << "the second segment as long as the first; " << shot;
#if defined(__SANITIZE_THREAD__)
    constexpr int kReadingsBehind = 3;
#else
    constexpr int kReadingsBehind = 1;
#endif
    EXPECT_LE(vertex, turn) << shot;
    EXPECT_GE(vertex, turn - 1 - kReadingsBehind) << shot;
    EXPECT_NEAR(X(0), 0.3f - kStep, 1e-6f);
    EXPECT_NEAR(X(n - 1), 0.3f, 1e-6f) << "back at High E, where the second segment ends";
    ExpectMillivoltSteps({vertex}, -kStep);
    ExpectEndedAsANormalRun();
}

TEST_F(ReverseScanWindowTest, ARisingSweepReversedEndsAtTheTurnAsItsSecondSegmentEnds)
{
    const std::filesystem::path shot = RunReversed(
        "the rising sweep a third of the way back",
        [](const Trace& trace, int) { return trace.twoBranchColumns > trace.columns / 3; },
        "izlab-reverse-rising-sweep.png");
    ASSERT_FALSE(HasFailure());
    const CIzDoc& doc = *Document();
    const std::vector<std::string> log = LogAfterTheEnd();
    // Reversing the last segment starts a third, which the run does not take: it ends with the
    // second segment, two points after the byte, before the instrument's turn.
    const std::int32_t turn = InstrumentTurn(log);
    const std::int32_t n = doc.m_params.pointCount;
    EXPECT_GE(turn, n + 1) << "no point stored from the reversed sweep; " << shot;
    ASSERT_GT(n, 800);
    EXPECT_NEAR(X(599), -0.3f, 1e-6f);
    ExpectMillivoltSteps({599}, -kStep);
    ExpectEndedAsANormalRun();
}

}  // namespace
