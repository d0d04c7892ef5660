// A Repetitive Runs series of three cyclic voltammograms stopped during its first run, in the real
// window against the simulated instrument, in a new document and over an opened file of another
// scan rate: the stopped run's points are the present data under their own header, as after a
// single run, no series file is written for them, and a save reopens them as they were taken. The
// screenshots (kept by CI) show the stopped run and its reopened file.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

namespace fs = std::filesystem;

struct StoppedSeriesCase {
    const char* name;
    bool overOpenedFile;  // a file taken at 0.4 V/s on another day is open in the document
};

void PrintTo(const StoppedSeriesCase& c, std::ostream* out)
{
    *out << c.name;
}

class StoppedSeriesWindowTest : public ProgramWindowFixture, public testing::WithParamInterface<StoppedSeriesCase> {
protected:
    // Stop once the first run's curve has grown over a third of the view.
    std::vector<Step> StoppedInItsFirstRun()
    {
        return {
            {"see the first run's curve grow",
             [this] {
                 const CIzDoc* doc = Document();
                 if (doc == nullptr || doc->m_running == 0 || doc->m_repeatRunIndex == 0)
                     return false;
                 const plat::RgbImage growing = plat::QtUserInput::ShownPicture(*DocumentWindow());
                 return TraceOf(growing).columns > growing.Width() / 3;
             },
             {}},
            Menu(kIdStopRun, "Control > Stop Run"),
            SeriesEnded(),
        };
    }
};

TEST_P(StoppedSeriesWindowTest, TheStoppedRunIsShownSavedAndReopenedAsItWasTaken)
{
    // Slow enough that Stop comes while the first run still sweeps.
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=2"});
    const fs::path base = Folder() / "cv";
    const fs::path saved = Folder() / "stopped.bin";
    ExperimentParams taken;
    plat::RgbImage shown;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        GetParam().overOpenedFile ? FileOfAnotherRateOpened() : std::vector<Step>{},
        SetCvParameters("0.5", "0.5", "-0.5", "0.1"),
        SeriesOfRuns(3, base.string()),
        StoppedInItsFirstRun(),
        {Painted(shown, true), TitledRunUnsaved(taken)},
    }));
    fs::path shot = SaveScreenshot(std::string("izlab-stopped-series-") + GetParam().name + ".png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    const CIzDoc& stopped = *Document();
    ASSERT_GT(taken.pointCount, 0);
    EXPECT_LT(taken.pointCount, 2000) << "stopped before the run's end";
    EXPECT_EQ(stopped.m_dataParams.pointCount, taken.pointCount);
    EXPECT_EQ(stopped.m_dataParams.scanRate, 0.1f);
    EXPECT_EQ(stopped.m_dataSaved, 0);
    EXPECT_FALSE(fs::exists(Folder() / "cv1.bin")) << "no series file for the stopped run";

    failure = Perform(Joined({SaveWithCtrlS(saved), ReopenedBeside(saved, stopped), {Painted(shown, true)}}));
    shot = SaveScreenshot(std::string("izlab-stopped-series-reopened-") + GetParam().name + ".png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    const ExperimentParams& reopened = Document()->m_dataParams;
    EXPECT_EQ(reopened.pointCount, taken.pointCount);
    EXPECT_EQ(reopened.scanRate, 0.1f);
    EXPECT_EQ(reopened.highE, 0.5f);
    EXPECT_EQ(reopened.lowE, -0.5f);
    EXPECT_EQ((std::vector{reopened.runYear, reopened.runMonth, reopened.runDay, reopened.runHour, reopened.runMinute,
                           reopened.runSecond}),
              (std::vector{taken.runYear, taken.runMonth, taken.runDay, taken.runHour, taken.runMinute,
                           taken.runSecond}));
}

INSTANTIATE_TEST_SUITE_P(Documents, StoppedSeriesWindowTest,
                         testing::Values(StoppedSeriesCase{"new-document", false},
                                         StoppedSeriesCase{"over-opened-file", true}),
                         [](const testing::TestParamInfo<StoppedSeriesCase>& info) {
                             return std::string(info.param.overOpenedFile ? "OverAnOpenedFile" : "InANewDocument");
                         });

}  // namespace
