// The graph's context menu and double clicks in the real window: a right click on the plot of a
// cyclic voltammogram shows the default menu with its pictures, Insert Text from it puts the typed
// annotation at the click, and a double click on the Y axis opens Axis Options. Screenshots are
// kept by CI.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/RgbImage.h"
#include "res/CommandIds.h"
#include "res/StyleDialogTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"
#include "view/IzView.h"

namespace {

// The menu's entries and picture are kept in the fixture so that steps can store them while the
// menu is open and the test can check them after it has closed. The second menu overwrites the
// entries of the first.
class ContextMenuWindowTest : public ProgramWindowFixture {
protected:
    std::vector<plat::QtUserInput::MenuEntry> entries;
    plat::RgbImage menuPicture;
};

TEST_F(ContextMenuWindowTest, RightClickInsertTextAndAxisDoubleClick)
{
    // The session needs a finished voltammogram first, because the annotation is stored in data
    // coordinates and the later double click needs a drawn axis.
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    plat::RgbImage plot;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        SetCvParameters("0.5", "0.5", "-0.5", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"), RunEnded(), PlotShown(plot)},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-context-menu-failed.png");

    // The click is chosen in the view's logical units and converted to device pixels. The same
    // 5000 and 6000 are expected back from the stored annotation below.
    const plat::Point click = DeviceOf(5000, 6000);
    failure = Perform({
        {"right-click inside the plot", {}, [this, click] {
             // The pointer is moved to the spot before the button is used, as with a real mouse.
             // The final true in the click asks for the right button.
             plat::QtUserInput::MoveInView(*DocumentWindow(), click);
             plat::QtUserInput::ClickInView(*DocumentWindow(), click, true);
             return true;
         }},
        {"choose Insert Text from the menu", [] { return plat::QtUserInput::MenuOpen(); }, [this] {
             // Entries and picture are read before the choice, since choosing an entry closes the
             // menu.
             entries = plat::QtUserInput::OpenMenuEntries();
             menuPicture = plat::QtUserInput::OpenMenuPicture();
             return plat::QtUserInput::ChooseOpenMenuEntry(kIdInsertText);
         }},
        DialogShown(kIddInstext, "Insert Text"),
        Type(kIdcNoteText, "peak a"),
        Click(plat::kIdOk, "OK"),
        {"see the annotation", [this] { return NothingModalShown() && plat::Pump().PostedCount() == 0; }, {}},
    });
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-context-menu-failed.png");
    // An empty picture ends the test here, before it could be saved as a screenshot.
    ASSERT_FALSE(menuPicture.Empty());
    EXPECT_TRUE(plat::SavePngFile(menuPicture, ScreenshotFolder() / "izlab-context-menu.png"));
    SaveScreenshot("izlab-insert-text-annotation.png");

    std::vector<std::string> texts;
    for (const auto& entry : entries) {
        texts.push_back(entry.text);
    }
    // Separators appear as "-" and count as entries, which puts Graph Options at index 2 and
    // Insert Text at index 3. The tab in the last text divides the label from its shortcut key.
    EXPECT_EQ(texts, (std::vector<std::string>{"File", "-", "Graph Options...", "Insert Text...", "-", "Help\tF1"}));
    // Fatal on purpose: the checks below index the list, and the comparison above lets the test go
    // on after a mismatch.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_TRUE(entries[2].picture) << "Graph Options shows its picture";
    EXPECT_FALSE(entries[3].picture);
    CIzDoc& doc = *Document();
    ASSERT_EQ(doc.m_annotationCount, 1);
    EXPECT_EQ(doc.m_annotationText[0], "peak a");
    // The annotation is stored in data units, so it is converted back before comparing. The click
    // was rounded to whole pixels, hence the margin: 4970 to 5030 passes for X.
    EXPECT_NEAR(View()->DataToLogicalX(doc.m_annotationX[0]), 5000, 30);
    EXPECT_NEAR(View()->DataToLogicalY(doc.m_annotationY[0]), 6000, 30);

    failure = Perform({
        {"double-click the Y axis", {}, [this] {
             // A point on the Y axis, halfway up in logical units. The Axis Options dialog in the
             // next step proves that the double click hit the axis.
             const plat::Point axis = DeviceOf(1700, 5000);
             plat::QtUserInput::MoveInView(*DocumentWindow(), axis);
             plat::QtUserInput::PointerInView(*DocumentWindow(), plat::MouseAction::DoubleClick, axis);
             return true;
         }},
        DialogShown(kIddOptionX, "Axis Options"),
        {"look at Axis Options", {}, [this] {
             SaveScreenshot("izlab-axis-options-from-double-click.png");
             return true;
         }},
        Click(plat::kIdCancel, "Cancel"),
    });
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-axis-double-click-failed.png");

    // With Zoom In on, its exit item shows checked, and choosing it goes to the document.
    const plat::Point corner = DeviceOf(9800, 9800);
    // Zoom mode must be on before the right click, because the exit entry looked for below belongs
    // to that mode. The click goes to a corner beside the plot.
    failure = Perform({
        Menu(kIdZoomIn, "Graphics > Zoom In"),
        {"right-click beside the plot", [this] { return NothingModalShown(); }, [this, corner] {
             plat::QtUserInput::MoveInView(*DocumentWindow(), corner);
             plat::QtUserInput::ClickInView(*DocumentWindow(), corner, true);
             return true;
         }},
        {"choose Exit Zoom Mode", [] { return plat::QtUserInput::MenuOpen(); }, [this] {
             entries = plat::QtUserInput::OpenMenuEntries();
             // The exit entry carries the same command as the Zoom In menu item, so sending it a
             // second time turns the mode off again. The zero in m_zoomMode at the end confirms
             // this.
             return plat::QtUserInput::ChooseOpenMenuEntry(kIdZoomIn);
         }},
        {"see the menu closed", [this] { return NothingModalShown() && !plat::QtUserInput::MenuOpen(); }, {}},
    });
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-exit-zoom-failed.png");
    // The entry is found by its text, so the test does not depend on its place in the menu. The
    // fatal check that follows keeps the end iterator from being dereferenced when it is absent.
    const auto exitZoom = std::find_if(entries.begin(), entries.end(),
                                       [](const auto& entry) { return entry.text == "Exit Zoom Mode"; });
    ASSERT_NE(exitZoom, entries.end());
    EXPECT_TRUE(exitZoom->checked);
    EXPECT_TRUE(exitZoom->picture);
    EXPECT_EQ(Document()->m_zoomMode, 0);
}

}  // namespace
