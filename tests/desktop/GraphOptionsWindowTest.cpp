// Graph Options in the real window, as a user does it after a cyclic voltammogram: Y Invert and
// a header set in the form, OK; the plot is drawn again with them (the screenshot, kept by CI,
// shows the inverted axis and the header). Then Copy to Clipboard leaves the view's picture there,
// and Color and Legend turns the first curve green. During a run, Copy to Clipboard takes the main
// window's drawing area.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/qt/QtImageCanvas.h"
#include "res/CommandIds.h"
#include "res/GraphOptionsTemplates.h"
#include "res/StyleDialogTemplates.h"
#include "res/TechniqueDialogTemplatesZoA.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

constexpr int kInitE = 134;
constexpr int kHighE = 149;
constexpr int kLowE = 150;
constexpr int kScanRate = 137;
constexpr int kQuietTime = 139;

using GraphOptionsWindowTest = ProgramWindowFixture;

TEST_F(GraphOptionsWindowTest, YInvertAndAHeaderSetInTheFormAreDrawn)
{
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    plat::RgbImage before;
    std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdSetupParameters, "Setup > Parameters"),
        DialogShown(kIddCvZoA, "of cyclic voltammetry"),
        Type(kInitE, "0.5"),
        Type(kHighE, "0.5"),
        Type(kLowE, "-0.5"),
        Type(kScanRate, "0.1"),
        Type(kQuietTime, "0"),
        PressEnter("confirm the parameters"),
        Menu(kIdRunExperiment, "Control > Run Experiment"),
        RunEnded(),
        PlotShown(before),
    });
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-graph-options-failed.png");

    plat::RgbImage after;
    failure = Perform({
        Menu(kIdGraphOptions, "Graphics > Graph Options"),
        DialogShown(kIddOptionCV, "Graph Options"),
        Click(kIdcYInvert, "Y Invert"),
        Type(kIdcHeader, "Inverted current"),
        Click(plat::kIdOk, "OK"),
        {"see the plot drawn again", [this, &before] { return DocumentWindow()->Picture() != before; }, {}},
        PlotShown(after),
    });
    const std::filesystem::path shot = SaveScreenshot("izlab-graph-options.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_axisOptions[1], 1);
    EXPECT_EQ(Document()->m_dataText[2], "Inverted current");
    EXPECT_NE(after, before) << shot;

    failure = Perform({
        Menu(kIdCopyToClipboard, "Graphics > Copy to Clipboard"),
        {"see the view's picture on the clipboard",
         [this] {
             const plat::Size copied = plat::ClipboardPictureSize();
             return copied.cx == DocumentWindow()->ClientSize().width &&
                    copied.cy == DocumentWindow()->ClientSize().height;
         },
         {}},
    });
    ASSERT_FALSE(failure) << *failure;

    plat::RgbImage green;
    failure = Perform({
        Menu(kIdColorAndLegend, "Graphics > Color and Legend"),
        DialogShown(kIddColor, "Color and Legend"),
        Click(kCurveRows[0].change, "Change of the first curve"),
        {"pick green in the colour chooser", [] { return plat::QtUserInput::ColorDialogShown(); },
         [] { return plat::QtUserInput::AnswerColorDialog("#00a000"); }},
        DialogShown(kIddColor, "Color and Legend again"),
        Click(plat::kIdOk, "OK"),
        PlotShown(green),
    });
    const std::filesystem::path greenShot = SaveScreenshot("izlab-green-curve.png");
    ASSERT_FALSE(failure) << *failure << "; see " << greenShot;
    EXPECT_EQ(g_curveColors[0], 0x00a000u) << greenShot;  // 0x00bbggrr
}

TEST_F(GraphOptionsWindowTest, CopyDuringARunTakesTheDrawingArea)
{
    // Slow enough that the copy comes while the curve still grows.
    StartProgram({"--cell=couple", "--e0=0"});
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        SetCvParameters("0.5", "0.5", "-0.5", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"),
         {"see the curve grow during the run",
          [this] {
              return Document()->m_running != 0 &&
                     TraceOf(plat::QtUserInput::ShownPicture(*DocumentWindow())).columns > 10;
          },
          {}},
         Menu(kIdCopyToClipboard, "Graphics > Copy to Clipboard"),
         {"see a picture of the drawing area on the clipboard",
          [] {
              const plat::Size copied = plat::ClipboardPictureSize();
              return copied.cx > 0 && copied.cy > 0 && copied.cx == g_plotWidth && copied.cy == g_plotHeight;
          },
          {}},
         Menu(kIdStopRun, "Control > Stop Run"),
         {"see the run stopped", [this] { return Document()->m_running == 0; }, {}}},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-copy-during-run-failed.png");
    EXPECT_GT(g_plotWidth, DocumentWindow()->ClientSize().width / 2);
}

}  // namespace
