// Graph Options in the real window, as a user does it after a cyclic voltammogram: Y Invert and
// a header set in the form, OK; the plot is drawn again with them (the screenshot, kept by CI,
// shows the inverted axis and the header). Then Copy to Clipboard leaves the view's picture there.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/qt/QtImageCanvas.h"
#include "res/CommandIds.h"
#include "res/GraphOptionsTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

using GraphOptionsWindowTest = ProgramWindowFixture;

TEST_F(GraphOptionsWindowTest, YInvertAndAHeaderSetInTheFormAreDrawn)
{
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    plat::RgbImage before;
    std::optional<std::string> failure = Perform(CyclicVoltammogramRun());
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-cv-run-failed.png");
    failure = Perform({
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
}

}  // namespace
