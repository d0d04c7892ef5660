// Retrieve in the real window: with "Save retrieve data during run" ticked in System Setup, a
// CV stopped half-way and then File > New shows the stopped run's points in the new document,
// titled "Retrieved Data Unsaved"; the screenshot (kept by CI) shows the retrieved curve.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

using RetrieveWindowTest = ProgramWindowFixture;

TEST_F(RetrieveWindowTest, ANewDocumentShowsTheStoppedRunsRetrievedData)
{
    // Slow enough that Stop comes while the curve still grows, past the couple's peak at 0 V.
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=2"});
    std::int32_t stoppedPoints = 0;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        RetrieveDataSwitchedOn(),
        SetCvParameters("0.5", "0.5", "-0.5", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"),
         {"see the curve grow past the peak during the run",
          [this] {
              const plat::RgbImage growing = plat::QtUserInput::ShownPicture(*DocumentWindow());
              return Document()->m_running != 0 && TraceOf(growing).columns > growing.Width() * 45 / 100;
          },
          {}},
         Menu(kIdStopRun, "Control > Stop Run"),
         {"see the run stopped with data", [this, &stoppedPoints] {
              stoppedPoints = Document()->m_params.pointCount;
              return Document()->m_running == 0 && stoppedPoints > 0 && NothingModalShown();
          },
          {}},
         Menu(kIdFileNew, "File > New"),
         {"see a second document", [this] { return MainWindow().DocumentWindows().size() == 2; }, {}}},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-retrieve-failed.png");
    ASSERT_EQ(g_saveRetrieveData, 1);

    plat::RgbImage shown;
    failure = Perform({
        {"see the new document hold the stopped run's points",
         [this, stoppedPoints] { return Document()->m_params.pointCount == stoppedPoints; }, {}},
        PlotShown(shown),
    });
    const std::filesystem::path shot = SaveScreenshot("izlab-retrieved-data.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(DocumentWindow()->Title(), "Retrieved Data Unsaved");
}

}  // namespace
