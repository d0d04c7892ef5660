// How a Repetitive Runs series leaves its data in the real window, against the simulated
// instrument: the instrument lost during run 2 over an opened file of another scan rate leaves
// run 2's own points, which a save reopens as they were taken; a series without a base name
// leaves its last run unsaved, so File > Close asks. The screenshots (kept by CI) show both.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPointsBeforeCut = 437;
constexpr const char* kCloseQuestion = "Present data has not been saved! Close without saving?!";

class SeriesEndsWindowTest : public ProgramWindowFixture {
protected:
    // The box that reports the lost instrument and the points kept, answered with OK.
    static Step LinkLossReported()
    {
        return {"see the box that says the link failed and the points were kept, and click OK",
                [] {
                    const std::optional<std::string> text = plat::QtUserInput::MessageBoxText();
                    return text && text->starts_with("Link failed") && text->find("points taken before were kept") !=
                                                                             std::string::npos;
                },
                [] { return plat::QtUserInput::ClickMessageBoxButton("OK"); }};
    }
};

TEST_F(SeriesEndsWindowTest, TheInstrumentLostInRunTwoLeavesRunTwosOwnPointsUnderTheirHeader)
{
    // Run 1 takes its 1000 points; the instrument falls silent during run 2.
    StartProgram({"--cell=couple", "--e0=0.25", "--time-scale=20", "--cut-after=" + std::to_string(kPointsBeforeCut),
                  "--cut-in-scan=2"});
    const fs::path base = Folder() / "cv";
    const fs::path saved = Folder() / "cut.bin";
    ExperimentParams taken;
    plat::RgbImage shown;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        FileOfAnotherRateOpened(),
        SetCvParameters("0.5", "0.5", "0.0", "0.1"),
        SeriesOfRuns(3, base.string()),
        {LinkLossReported(), SeriesEnded(), Painted(shown, true), TitledRunUnsaved(taken)},
    }));
    fs::path shot = SaveScreenshot("izlab-series-link-lost.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    const CIzDoc& cut = *Document();
    // The instrument drops what it had not yet sent when it falls silent.
    EXPECT_GT(taken.pointCount, kPointsBeforeCut / 2);
    EXPECT_LE(taken.pointCount, kPointsBeforeCut);
    EXPECT_EQ(cut.m_dataParams.pointCount, taken.pointCount);
    EXPECT_EQ(cut.m_dataParams.scanRate, 0.1f);
    EXPECT_EQ(cut.m_dataSaved, 0);
    EXPECT_TRUE(fs::exists(Folder() / "cv1.bin"));
    EXPECT_FALSE(fs::exists(Folder() / "cv2.bin")) << "the cut run is no member of the series";
    EXPECT_FALSE(fs::exists(Folder() / "cv3.bin")) << "the series ends at the lost link";

    failure = Perform(Joined({SaveWithCtrlS(saved), ReopenedBeside(saved, cut), {Painted(shown, true)}}));
    shot = SaveScreenshot("izlab-series-link-lost-reopened.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    const ExperimentParams& reopened = Document()->m_dataParams;
    EXPECT_EQ(reopened.pointCount, taken.pointCount);
    EXPECT_EQ(reopened.scanRate, 0.1f);
    EXPECT_EQ((std::vector{reopened.runYear, reopened.runMonth, reopened.runDay, reopened.runHour, reopened.runMinute,
                           reopened.runSecond}),
              (std::vector{taken.runYear, taken.runMonth, taken.runDay, taken.runHour, taken.runMinute,
                           taken.runSecond}));
}

TEST_F(SeriesEndsWindowTest, ASeriesWithoutABaseNameLeavesItsLastRunUnsavedAndCloseAsks)
{
    StartProgram({"--cell=couple", "--e0=0.25", "--time-scale=20"});
    plat::RgbImage shown;
    ExperimentParams taken;
    const CIzDoc* unsaved = nullptr;
    const std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        SetCvParameters("0.5", "0.5", "0.3", "0.1"),
        SeriesOfRuns(2, ""),
        {SeriesEnded(), Painted(shown, true), TitledRunUnsaved(taken),
         {"note the document", {},
          [this, &unsaved] {
              unsaved = Document();
              return true;
          }},
         Menu(kIdFileClose, "File > Close"),
         {"see File > Close ask whether to close without saving, and click No",
          [] { return plat::QtUserInput::MessageBoxText() == std::optional<std::string>(kCloseQuestion); },
          [] { return plat::QtUserInput::ClickMessageBoxButton("No"); }},
         {"see the document still open",
          [this, &unsaved] { return NothingModalShown() && Document() == unsaved; }, {}}},
    }));
    const fs::path shot = SaveScreenshot("izlab-series-without-base-name-kept-open.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(unsaved->m_dataSaved, 0);
    EXPECT_EQ(unsaved->m_dataParams.pointCount, taken.pointCount);
}

}  // namespace
