// The live plot of a run started right after Setup > Technique, as the user sees it: the curve
// on the screen grows while the run goes on, also after the window changed its size (as a window
// manager does when it places a window late).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

class LivePlotWindowTest : public ProgramWindowFixture {
protected:
    // The columns of the curve on the screen, looked at every time the user waits, until the run
    // has ended; once the curve shows, the main window is made a little smaller.
    Step WatchRun(std::vector<int>& columnsSeen, std::size_t& looksBeforeResize)
    {
        return {"watch the run to its end", [this, &columnsSeen, &looksBeforeResize] {
                    CIzDoc* doc = Document();
                    if (doc == nullptr)
                        return false;
                    if (doc->m_running == 0)
                        return NothingModalShown();
                    columnsSeen.push_back(TraceOf(plat::QtUserInput::ShownPicture(*DocumentWindow())).columns);
                    if (looksBeforeResize == 0 && columnsSeen.back() > 0) {
                        looksBeforeResize = columnsSeen.size();
                        const plat::WindowSize size = MainWindow().OuterSize();
                        MainWindow().Resize({size.width - 60, size.height - 40});
                    }
                    return false;
                },
                {}};
    }
};

TEST_F(LivePlotWindowTest, TheCurveGrowsDuringARunStartedRightAfterATechniqueChange)
{
    // A sweep of 1 V at 0.1 V/s, ten times faster than real time: about a second on the screen.
    StartProgram({"--cell=resistor", "--resistance=10000", "--time-scale=10"});
    std::vector<int> columnsSeen;
    std::size_t looksBeforeResize = 0;
    const std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        ChooseLsv(),
        {
            Type(kInitE, "0.5"),
            Type(kFinalE, "-0.5"),
            Type(kScanRate, "0.1"),
            Type(kQuietTime, "0"),
            PressEnter("confirm the parameters"),
            Menu(kIdRunExperiment, "Control > Run Experiment"),
            // The run starts from the program's loop after the click: look once it has begun.
            {"see the run start",
             [this] {
                 const CIzDoc* doc = Document();
                 return doc != nullptr && (doc->m_running != 0 || doc->m_params.pointCount > 0);
             },
             {}},
            WatchRun(columnsSeen, looksBeforeResize),
        },
    }));
    const std::filesystem::path shot = SaveScreenshot("izlab-live-plot.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    ASSERT_GT(looksBeforeResize, 0u) << "the curve never showed in " << columnsSeen.size() << " looks during the run; see " << shot;
    ASSERT_GE(columnsSeen.size(), looksBeforeResize + 4) << "the run ended right after the resize";
    // The curve grows before the resize and after it.
    const auto growths = [&columnsSeen](std::size_t from, std::size_t to) {
        int grew = 0;
        for (std::size_t look = from + 1; look < to; ++look)
            grew += columnsSeen[look] > columnsSeen[look - 1] ? 1 : 0;
        return grew;
    };
    EXPECT_GE(growths(looksBeforeResize + 1, columnsSeen.size()), 2)
        << "the plot on the screen stayed still after the resize; see " << shot;
}

}  // namespace
