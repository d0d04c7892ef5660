// The live plot of a run started right after Setup > Technique, as the user sees it: the curve
// on the screen grows while the run goes on, also after the window changed its size (as a window
// manager does when it places a window late); and the axis titles of a running document shown
// again after another tab was in front.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "res/CommandIds.h"
#include "run/RunGlobals.h"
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

// The running document's tab is left for another and taken again during the run, the main window
// made smaller and as large again meanwhile (as a window manager may do), so that the running
// document draws its live plot anew: it shows the axis titles as before ("Current / 1e-5A", not
// with the unit twice), pixel for pixel.
TEST_F(LivePlotWindowTest, AxisTitlesStayTheSameAfterSwitchingTabsDuringARun)
{
    // Slow enough that the run outlasts the tab switches; it is stopped afterwards.
    StartProgram({"--cell=couple", "--e0=0"});
    std::vector<plat::QtDocumentWindow*> windows;
    plat::RgbImage before;
    plat::RgbImage after;
    int paintsBefore = 0;
    plat::WindowSize size;
    std::filesystem::path shot;
    const auto titlesShown = [this](plat::RgbImage& picture) {
        picture = plat::QtUserInput::ShownPicture(*DocumentWindow());
        return PixelsOf(picture, g_fontColors[1]) > 0 && TraceOf(picture).columns > 10;
    };
    const plat::KeyChord ctrlTab{plat::Key::Tab, true, false, false};
    const std::optional<std::string> failure = Perform(Joined({
        {WindowReady(), Menu(kIdFileNew, "File > New"),
         {"see the second document in front", {}, [this, &windows] {
              windows = MainWindow().DocumentWindows();
              return windows.size() == 2 && DocumentWindow() == windows.back();
          }}},
        SetCvParameters("0.5", "0.5", "-0.5", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"),
         {"see the curve grow under its titles",
          [this, &before, titlesShown] { return Document()->m_running != 0 && titlesShown(before); }, {}},
         {"type Ctrl+Tab", {}, [this, ctrlTab, &windows, &paintsBefore] {
              paintsBefore = windows.back()->PaintCount();
              return plat::QtUserInput::TypeKeyChord(MainWindow(), ctrlTab);
          }},
         {"see the first document in front, then make the window smaller",
          [this, &windows] { return DocumentWindow() == windows.front(); },
          [this, &size] {
              size = MainWindow().OuterSize();
              MainWindow().Resize({size.width - 60, size.height - 40});
              return true;
          }},
         {"make the window as large again", [] { return plat::Pump().PostedCount() == 0; },
          [this, &size] {
              MainWindow().Resize(size);
              return true;
          }},
         {"type Ctrl+Tab again", [] { return plat::Pump().PostedCount() == 0; },
          [this, ctrlTab] { return plat::QtUserInput::TypeKeyChord(MainWindow(), ctrlTab); }},
         {"see the running document drawn anew in front",
          [this, &windows, &after, &before, &paintsBefore, titlesShown] {
              return DocumentWindow() == windows.back() && windows.back()->PaintCount() > paintsBefore &&
                     g_runRedrawRequest == 0 && plat::Pump().PostedCount() == 0 && Document()->m_running != 0 &&
                     titlesShown(after) && after.Width() == before.Width() && after.Height() == before.Height();
          },
          [this, &shot] {
              shot = SaveScreenshot("izlab-titles-after-tab-switch.png");
              return true;
          }},
         // The run goes on inside the program's loop: it is stopped within the same session.
         Menu(kIdStopRun, "Control > Stop Run"),
         {"see the run stopped", [this] { return Document()->m_running == 0 && NothingModalShown(); }, {}}},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    // The titles' pixels: the same text in the same places.
    const auto titlePixels = [](const plat::RgbImage& picture) {
        std::vector<std::pair<int, int>> at;
        const ColorRef colour = g_fontColors[1];
        const plat::Rgb title{RedOf(colour), GreenOf(colour), BlueOf(colour)};
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.Pixel(x, y) == title)
                    at.emplace_back(x, y);
            }
        }
        return at;
    };
    EXPECT_TRUE(titlePixels(after) == titlePixels(before)) << "the axis titles changed; see " << shot;
}

}  // namespace
