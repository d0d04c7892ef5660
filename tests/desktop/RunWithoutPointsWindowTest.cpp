// Runs that store no point, in the real window against the simulated instrument: a run whose
// link fails at its start, and macro runs stopped during a deposition, a quiet time and a
// preconditioning step. The data shown before are drawn again at once, in place of the run's empty
// frame and status lines, and stay plottable and savable under their own title. The screenshots
// of the end states are kept by CI.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "files/DocFile.h"
#include "res/CommandIds.h"
#include "run/RunGlobals.h"
#include "tests/CvDataFiles.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kFilePoints = 1000;

class RunWithoutPointsWindowTest : public ProgramWindowFixture {
protected:
    // The present data's curve on the screen as the view last painted it, with no run, macro,
    // repaint or box waiting.
    Step DataDrawn(plat::RgbImage& shown)
    {
        return {"see the file's curve in the window", [this, &shown] {
                    const CIzDoc* doc = Document();
                    if (doc == nullptr || doc->m_running != 0 || g_macroExecuting != 0 || doc->m_plotReady == 0 ||
                        !NothingModalShown() || plat::Pump().PostedCount() != 0)
                        return false;
                    shown = plat::QtUserInput::ShownPicture(*DocumentWindow());
                    return shown == DocumentWindow()->Picture() && TraceOf(shown).columns > 100;
                },
                {}};
    }

    // The file's data are still the present data: Present Data Plot draws them, and File > Save
    // As writes them whole under a new name.
    std::vector<Step> PlottedAndSaved(plat::RgbImage& replotted, const fs::path& copy)
    {
        return {
            Menu(kIdPresentDataPlot, "Graphics > Present Data Plot"),
            DataDrawn(replotted),
            Menu(kIdFileSaveAs, "File > Save As"),
            ChooseFile(copy.string()),
            {"see the copy written", [this, copy] { return fs::exists(copy) && NothingModalShown(); }, {}},
        };
    }

    static constexpr ColorRef kWhite = 0xFFFFFF;

    static std::size_t Area(const plat::RgbImage& picture)
    {
        return static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height());
    }

    static Step Refused(const std::string& refusal)
    {
        return {"see the box \"" + refusal + "\" and answer it",
                [refusal] { return plat::QtUserInput::MessageBoxText() == refusal; },
                [] { return plat::QtUserInput::AnswerMessageBox(); }};
    }

    // The run's stage before its scan draws its status line; then Control > Stop Run.
    Step StoppedInItsStage(const std::string& stage)
    {
        return {"see the " + stage + " under way with its status line, and choose Stop Run",
                [this] {
                    const CIzDoc* doc = Document();
                    return doc != nullptr && doc->m_running != 0 && g_scanInProgress == 0 &&
                           StatusLineShown(DocumentWindow()->Picture());
                },
                [this] { return plat::QtUserInput::ChooseMenuCommand(MainWindow(), kIdStopRun); }};
    }

    // The run's status line, drawn in black at the foot of the view.
    static bool StatusLineShown(const plat::RgbImage& live)
    {
        int black = 0;
        for (int y = live.Height() * 19 / 20; y < live.Height(); ++y) {
            for (int x = 0; x < live.Width() / 3; ++x)
                black += live.Pixel(x, y) == plat::Rgb{0, 0, 0} ? 1 : 0;
        }
        return black > 20;
    }

    static void ExpectTheFileData(const fs::path& path)
    {
        CDocFile file;
        ASSERT_TRUE(ReadSaved(path, file)) << path;
        EXPECT_EQ(file.m_fields.technique, 0);
        EXPECT_EQ(file.m_fields.pointCount, kFilePoints);
        EXPECT_NEAR(file.m_yData[250], -1e-5f, 1e-9f) << "the peak of the file";
    }
};

TEST_F(RunWithoutPointsWindowTest, ALinkThatFailsAtTheStartLeavesTheDataDrawnAndSavable)
{
    const fs::path data = WriteCv(Folder() / "cv1.bin", 0.1f, 1e-5f);
    // The silent instrument on the program's port: it opens, and the handshake fails.
    g_comPort = kPort;
    StartProgram({"--cell=couple", "--e0=0", "--silent"});
    plat::RgbImage before;
    plat::RgbImage after;
    plat::RgbImage replotted;
    std::optional<std::string> said;
    const std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        DropDataFile(data, kFilePoints),
        {
            DataDrawn(before),
            Menu(kIdRunExperiment, "Control > Run Experiment"),
            {"see why the run did not start",
             [&said] {
                 said = plat::QtUserInput::MessageBoxText();
                 return said.has_value();
             },
             [] { return plat::QtUserInput::AnswerMessageBox(); }},
            DataDrawn(after),
            {"see the tab still titled cv1.bin", [this] { return DocumentWindow()->Title() == "cv1.bin"; }, {}},
        },
        PlottedAndSaved(replotted, Folder() / "copy.bin"),
    }));
    const fs::path shot = SaveScreenshot("izlab-run-link-failed.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(said, "Link failed.");
    EXPECT_EQ(Document()->m_runFailed, 1);
    EXPECT_TRUE(after == before) << "the data drawn as before the run; see " << shot;
    EXPECT_TRUE(replotted == before) << shot;
    ExpectTheFileData(Folder() / "copy.bin");
}

// Macro runs that store no point: one whose parameters are refused and ones stopped during the
// stages before the scan. Each leaves the file's data drawn as before, titled and savable as
// before.
TEST_F(RunWithoutPointsWindowTest, AMacroRunRefusedOrStoppedBeforeItsScanLeavesTheFileDataDrawnAndSavable)
{
    struct Case {
        const char* name;
        const char* macro;
        const char* refusal;  // the box that refuses the run; none when the run is stopped
    };
    const Case cases[] = {
        {"refused", "ei: 0.3\neh: 0.3\nel: 0.295\nrun", "High E and Low E should be at least 0.010V apart."},
        {"deposition", "ei: 0\neh: 0.5\nel: -0.5\nsmodeon\ndept: 10\nqt: 0\nrun", nullptr},
        {"quiet-time", "smodeoff\nqt: 10\nrun", nullptr},
        {"preconditioning", "pcon\npce1: 0.1\npct1: 10\nqt: 0\nrun", nullptr},
    };
    const fs::path data = WriteCv(Folder() / "cv1.bin", 0.1f, 1e-5f);
    StartProgram({"--cell=couple", "--e0=0"});
    plat::RgbImage before;
    std::optional<std::string> failure =
        Perform(Joined({{WindowReady()}, DropDataFile(data, kFilePoints), {DataDrawn(before)}}));
    ASSERT_FALSE(failure) << *failure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::RgbImage after;
        failure = Perform(Joined({
            MacroStarted(c.macro),
            {
                c.refusal != nullptr ? Refused(c.refusal) : StoppedInItsStage(c.name),
                DataDrawn(after),
                {"see the tab still titled cv1.bin", [this] { return DocumentWindow()->Title() == "cv1.bin"; }, {}},
            },
        }));
        const fs::path shot = SaveScreenshot(std::string("izlab-macro-run-") + c.name + ".png");
        ASSERT_FALSE(failure) << *failure << "; see " << shot;
        EXPECT_TRUE(after == before) << "the data drawn as before the macro, no status line left; see " << shot;
    }
    plat::RgbImage replotted;
    failure = Perform(PlottedAndSaved(replotted, Folder() / "copy.bin"));
    ASSERT_FALSE(failure) << *failure;
    EXPECT_TRUE(replotted == before);
    ExpectTheFileData(Folder() / "copy.bin");
}

// A macro that chooses another technique gives the document that technique's defaults, which
// hold no points: a run of it stopped during its deposition leaves a clean view, neither the
// frame of the new technique nor the deposition's status line, under the title the change gave
// (the file's points are gone: "Empty").
TEST_F(RunWithoutPointsWindowTest, AStoppedRunOfAnotherTechniqueLeavesNoFrameOrStatusLine)
{
    const fs::path data = WriteCv(Folder() / "cv1.bin", 0.1f, 1e-5f);
    StartProgram({"--cell=couple", "--e0=0"});
    plat::RgbImage after;
    const std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        DropDataFile(data, kFilePoints),
        MacroStarted("tech: dpv\nei: -0.2\nef: 0.2\nsmodeon\ndept: 10\nqt: 0\nrun"),
        {
            StoppedInItsStage("deposition"),
            {"see the view painted again after the run", [this, &after] {
                 const CIzDoc* doc = Document();
                 if (doc == nullptr || doc->m_running != 0 || g_macroExecuting != 0 || !NothingModalShown() ||
                     plat::Pump().PostedCount() != 0)
                     return false;
                 after = plat::QtUserInput::ShownPicture(*DocumentWindow());
                 return after == DocumentWindow()->Picture() && PixelsOf(after, kWhite) == Area(after);
             },
             {}},
            {"see the tab titled Empty", [this] { return DocumentWindow()->Title() == CIzDoc::kEmptyTitle; }, {}},
        },
    }));
    const fs::path shot = SaveScreenshot("izlab-macro-run-another-technique.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    // The stopped run ended inside the macro, whose end clears the failure as every macro's does.
    EXPECT_EQ(Document()->m_runFailed, 0);
    EXPECT_EQ(Document()->m_dataParams.pointCount, 0);
}

}  // namespace
