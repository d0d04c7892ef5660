// Setup > Technique over a voltammogram that was run and never saved, in the real window against
// the simulated instrument: the change asks first, with the override warning off; Cancel keeps the
// run drawn as it was, OK drops it and the view is drawn blank as soon as the command ends. Points
// retrieved from the run journal and dropped so leave nothing to save: the document is titled
// Empty and closes without a question. The screenshots (kept by CI) show the end states.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

class TechniqueChangeWindowTest : public ProgramWindowFixture {
protected:
    // Setup > Technique, linear sweep voltammetry picked, OK: the fixture's steps up to the
    // parameters dialog, which here comes only after the question.
    std::vector<Step> LsvPicked()
    {
        std::vector<Step> steps = ChooseLsv();
        steps.pop_back();
        return steps;
    }

    // The technique changed to linear sweep voltammetry over data, OK on the question: the data go,
    // and the view is painted once the new parameters are accepted.
    std::vector<Step> DataDroppedForLsv(plat::RgbImage& dropped)
    {
        return Joined({
            LsvPicked(),
            {
                DataLossAsked("OK"),
                DialogShown(kIddLsvZoA, "of linear sweep voltammetry"),
                PressEnter("accept the parameters"),
                WindowReady(),
                Painted(dropped, false),
            },
        });
    }
};

TEST_F(TechniqueChangeWindowTest, AnUnsavedRunIsDroppedOnlyAfterAskingAndTheViewShowsAtOnceWhatIsLeft)
{
    ASSERT_EQ(g_overrideWarning, 0) << "the setting's default: the change asks whatever it says";
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    plat::RgbImage ran;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        SetCvParameters("0.3", "0.3", "-0.3", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"), RunEnded(), PlotShown(ran)},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-technique-change-failed.png");
    const std::int32_t runPoints = Document()->m_dataParams.pointCount;
    ASSERT_EQ(runPoints, 1200);

    // Cancel: the run stays, drawn as it was, under its technique.
    plat::RgbImage kept;
    failure = Perform(Joined({LsvPicked(), {DataLossAsked("Cancel"), WindowReady(), Painted(kept, true)}}));
    std::filesystem::path shot = SaveScreenshot("izlab-technique-change-cancelled.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_params.technique, TechId::CV);
    EXPECT_EQ(Document()->m_dataParams.pointCount, runPoints);
    EXPECT_TRUE(kept == ran) << "the run drawn as before; see " << shot;

    // OK: the run goes, and once the new parameters are accepted the view shows that.
    plat::RgbImage dropped;
    failure = Perform(DataDroppedForLsv(dropped));
    shot = SaveScreenshot("izlab-technique-change-dropped.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_params.technique, TechId::LSV);
    EXPECT_EQ(Document()->m_dataParams.pointCount, 0);
}

TEST_F(TechniqueChangeWindowTest, RetrievedDataDroppedLeaveAnEmptyDocumentThatClosesWithoutAQuestion)
{
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        RetrieveDataSwitchedOn(),
        SetCvParameters("0.3", "0.3", "-0.3", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"), RunEnded(), Menu(kIdFileNew, "File > New"),
         {"see the new document hold the retrieved run",
          [this] {
              return MainWindow().DocumentWindows().size() == 2 && DocumentWindow()->Title() == "Retrieved Data Unsaved" &&
                     Document()->m_dataParams.pointCount == 1200;
          },
          {}}},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-technique-change-retrieve-failed.png");

    plat::RgbImage dropped;
    failure = Perform(Joined({
        DataDroppedForLsv(dropped),
        {{"see the document titled Empty", [this] { return DocumentWindow()->Title() == CIzDoc::kEmptyTitle; }, {}}},
    }));
    const std::filesystem::path shot = SaveScreenshot("izlab-technique-change-retrieved-dropped.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_dataParams.pointCount, 0);

    // File > Close: a question would be about points that are gone; Cancel keeps the document.
    std::optional<std::string> asked;
    failure = Perform({
        Menu(kIdFileClose, "File > Close"),
        {"see the document close, or a question",
         [this, &asked] {
             asked = plat::QtUserInput::MessageBoxText();
             if (asked)
                 return plat::QtUserInput::ClickMessageBoxButton("Cancel");
             return MainWindow().DocumentWindows().size() == 1;
         },
         {}},
    });
    ASSERT_FALSE(failure) << *failure;
    EXPECT_EQ(asked, std::nullopt);
    EXPECT_EQ(MainWindow().DocumentWindows().size(), 1u);
}

}  // namespace
