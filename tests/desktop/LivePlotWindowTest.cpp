// The live plot of a run started right after Setup > Technique, as the user sees it: the curve
// on the screen grows while the run goes on.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/TechniqueIds.h"
#include "platform/DialogTemplate.h"
#include "res/CommandIds.h"
#include "res/TechniqueChooserTemplate.h"
#include "res/TechniqueDialogTemplatesZoA.h"
#include "setup/MWu.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

// Fields of the linear sweep voltammetry dialog.
constexpr int kInitE = 134;
constexpr int kFinalE = 135;
constexpr int kScanRate = 137;
constexpr int kQuietTime = 139;

class LivePlotWindowTest : public ProgramWindowFixture {
protected:
    // The columns of the curve on the screen, looked at every time the user waits, until the run
    // has ended.
    Step WatchRun(std::vector<int>& columnsSeen)
    {
        return {"watch the run to its end", [this, &columnsSeen] {
                    CIzDoc* doc = Document();
                    if (doc == nullptr)
                        return false;
                    if (doc->m_running != 0) {
                        columnsSeen.push_back(TraceOf(plat::QtUserInput::ShownPicture(*DocumentWindow())).columns);
                        return false;
                    }
                    return NothingModalShown();
                },
                {}};
    }
};

TEST_F(LivePlotWindowTest, TheCurveGrowsDuringARunStartedRightAfterATechniqueChange)
{
    // A sweep of 1 V at 0.1 V/s, ten times faster than real time: about a second on the screen.
    StartProgram({"--cell=resistor", "--resistance=10000", "--time-scale=10"});
    std::vector<int> columnsSeen;
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdSetupTechnique, "Setup > Technique"),
        DialogShown(kIddTechniqueChooser, "Electrochemical Techniques"),
        Choose(kIdcChooserList, CMWu::RowOfTechnique(TechId::LSV)),
        Click(plat::kIdOk, "OK in the chooser"),
        DialogShown(kIddLsvZoA, "of linear sweep voltammetry"),
        Type(kInitE, "0.5"),
        Type(kFinalE, "-0.5"),
        Type(kScanRate, "0.1"),
        Type(kQuietTime, "0"),
        PressEnter("confirm the parameters"),
        Menu(kIdRunExperiment, "Control > Run Experiment"),
        WatchRun(columnsSeen),
    });
    const std::filesystem::path shot = SaveScreenshot("izlab-live-plot.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    ASSERT_GE(columnsSeen.size(), 4u) << "the run ended before the user could look twice";
    // Somewhere in the middle of the run the curve is partly drawn, and it grows.
    int growths = 0;
    for (std::size_t look = 1; look < columnsSeen.size(); ++look)
        growths += columnsSeen[look] > columnsSeen[look - 1] ? 1 : 0;
    EXPECT_GE(growths, 2) << "the plot on the screen stayed still during the run; see " << shot;
    EXPECT_GT(columnsSeen[columnsSeen.size() / 2], 0) << shot;
}

}  // namespace
