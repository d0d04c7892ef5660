// Two repetitive runs from the real window against the simulated instrument, as a user does it:
// Setup > Parameters for a short sweep, Control > Repetitive Runs, the number of runs and a base
// name in a folder whose name holds a dot, "Repetitive Run"; both files land in that folder. The
// screenshots of the dialog and of the window afterwards are kept by CI.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "res/CommandIds.h"
#include "res/SeriesTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

namespace fs = std::filesystem;

using RepetitiveRunsWindowTest = ProgramWindowFixture;

TEST_F(RepetitiveRunsWindowTest, TwoRunsAreSavedUnderTheBaseNameInADottedFolder)
{
    StartProgram({"--cell=resistor", "--resistance=10000", "--time-scale=50"});
    const fs::path folder = Folder() / "runs.2024";
    fs::create_directories(folder);
    const std::string base = (folder / "test").string();
    plat::RgbImage shown;
    const std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        SetCvParameters("0.2", "0.2", "-0.2", "1"),
        {
            Menu(kIdRepetitiveRuns, "Control > Repetitive Runs"),
            DialogShown(kIddMrun, "Repetitive Runs"),
            Type(kIdcRunCount, "2"),
            Type(kIdcSeriesBaseName, base + ".bin"),
            {"look at the Repetitive Runs dialog", {},
             [this] {
                 return plat::SavePngFile(User().ShownDialogPicture(),
                                          ScreenshotFolder() / "izlab-repetitive-runs.png");
             }},
            Click(kIdcRepetitiveRun, "Repetitive Run"),
            {"see both runs saved and the series ended",
             [this, base] {
                 const CIzDoc* doc = Document();
                 return doc != nullptr && doc->m_repeatRunIndex == 0 && doc->m_running == 0 && NothingModalShown() &&
                        fs::exists(base + "1.bin") && fs::exists(base + "2.bin");
             },
             {}},
            PlotShown(shown),
            {"see the document titled with the last file's name",
             [this] { return DocumentWindow()->Title() == "test2.bin"; },
             {}},
        },
    }));
    const fs::path shot = SaveScreenshot("izlab-repetitive-runs-done.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_FALSE(fs::exists(base + "3.bin"));
    EXPECT_FALSE(fs::exists(Folder() / "runs1.bin")) << "the dot of the folder cuts nothing";
    EXPECT_EQ(Document()->m_titleText, base + "2.bin");
}

}  // namespace
