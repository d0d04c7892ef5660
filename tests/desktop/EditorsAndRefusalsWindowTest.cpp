// What the real window does with a user's keys and a refused command: Enter in the multi-line
// editors starts a new line, and a semilog plot that finds nothing in its window says so and leaves
// the present data drawn. The dialogs whose rows come in groups are photographed (kept by CI).

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "res/CommandIds.h"
#include "res/DataProcTemplates.h"
#include "res/ListingTemplates.h"
#include "res/MacroDialogTemplate.h"
#include "res/PlotDialogTemplates.h"
#include "res/StyleDialogTemplates.h"
#include "tests/CvDataFiles.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

class EditorsAndRefusalsWindowTest : public ProgramWindowFixture {
protected:
    // The present data's curve on the screen, as the view last painted it, nothing modal shown.
    Step DataDrawn(plat::RgbImage& shown)
    {
        return {"see the data's curve in the window", [this, &shown] {
                    const CIzDoc* doc = Document();
                    if (doc == nullptr || doc->m_plotReady == 0 || !NothingModalShown() || plat::Pump().PostedCount() != 0)
                        return false;
                    shown = plat::QtUserInput::ShownPicture(*DocumentWindow());
                    return shown == DocumentWindow()->Picture() && TraceOf(shown).columns > 100;
                },
                {}};
    }
};

TEST_F(EditorsAndRefusalsWindowTest, EnterInAMultiLineEditorStartsANewLine)
{
    StartProgram({"--cell=resistor"});
    std::string pairs;
    std::string macro;
    std::string pairsByKeyboard;
    std::string macroByKeyboard;
    // The rest of the lines typed on the keyboard at the cursor, Enter first: each key through the
    // window system, the dialog's shortcuts and default button before the editor.
    const auto keyboardLines = [this](int editor, std::string typed, std::string& shown) {
        return Step{"type Enter and the next line on the keyboard", {}, [this, editor, typed, &shown] {
                        const bool done = User().TypeOnKeyboardInDialog(typed);
                        shown = User().ShownText(editor);
                        return done;
                    }};
    };
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdXyPlot, "Graphics > X-Y Plot"),
        DialogShown(kIddXYPlot, "X-Y Plot"),
        Type(kIdcPlotFrom, "1, 2.0\n2, 4.1"),
        {"read the pairs", {}, [this, &pairs] {
             pairs = User().ShownText(kIdcPlotFrom);
             return true;
         }},
        Type(kIdcPlotFrom, "1, 2.0"),
        keyboardLines(kIdcPlotFrom, "\n2, 4.1", pairsByKeyboard),
        DialogShown(kIddXYPlot, "X-Y Plot still open"),
        Click(kIdcXYPlot, "Plot"),
        {"see the two pairs plotted", [this] { return Document()->m_analysisPlot != 0 && NothingModalShown(); }, {}},
        Menu(kIdMacroCommand, "Control > Macro Command"),
        DialogShown(kIddMacroCommand, "Macro Command"),
        Type(kIdcMacroEditor, "tech: cv\nrun"),
        {"read the macro", {}, [this, &macro] {
             macro = User().ShownText(kIdcMacroEditor);
             return true;
         }},
        Type(kIdcMacroEditor, "tech: cv"),
        keyboardLines(kIdcMacroEditor, "\nrun", macroByKeyboard),
        DialogShown(kIddMacroCommand, "Macro Command still open"),
        Click(plat::kIdCancel, "Cancel"),
        WindowReady(),
    });
    ASSERT_FALSE(failure) << *failure;
    EXPECT_EQ(pairs, "1, 2.0\n2, 4.1");
    EXPECT_EQ(macro, "tech: cv\nrun");
    EXPECT_EQ(pairsByKeyboard, "1, 2.0\n2, 4.1");
    EXPECT_EQ(macroByKeyboard, "tech: cv\nrun");
    // The pairs stayed two points, not one joined line.
    EXPECT_EQ(Document()->m_dataParams.pointCount, 2);
}

TEST_F(EditorsAndRefusalsWindowTest, ASemilogPlotWithoutAWaveSaysSoAndKeepsTheDataDrawn)
{
    const std::filesystem::path data = WriteCv(Folder() / "cv.bin", 0.1f, 1e-5f);
    StartProgram({"--cell=resistor"});
    plat::RgbImage before;
    plat::RgbImage after;
    std::optional<std::string> said;
    const std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        DropDataFile(data, 1000),
        {DataDrawn(before),
         Menu(kIdSemilogPlot, "Graphics > Semilog Plot"),
         DialogShown(kIddSemilogPlot, "Semilog Plot"),
         Type(kIdcPlotFrom, "0.1"),
         Type(kIdcPlotTo, "-0.1"),
         Click(plat::kIdOk, "OK"),
         {"see why there is no plot",
          [&said] {
              said = plat::QtUserInput::MessageBoxText();
              return said.has_value();
          },
          [] { return plat::QtUserInput::AnswerMessageBox(); }},
         DataDrawn(after)},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-semilog-refused.png");
    EXPECT_EQ(said, "Sygmoidal wave is not found in the given potential window.");
    EXPECT_EQ(Document()->m_semilogPlot, 0);
    EXPECT_TRUE(after == before) << "the present data as they were drawn";
}

// Color and Legend, Font, Baseline Fitting, the technique chooser's tree and a Data List of 1,200
// rows as the screen shows them: each curve's or text's controls in one column, each group box
// around its own controls.
TEST_F(EditorsAndRefusalsWindowTest, DialogsOfGroupedRowsArePhotographed)
{
    const std::filesystem::path data = WriteCv(Folder() / "cv.bin", 0.1f, 1e-5f);
    // A voltammogram of 1,200 rows (0 to 0.6 V and back) for the Data List.
    const std::filesystem::path rows = Folder() / "rows.bin";
    {
        CDocFile file;
        FillCv(file, 0.1f, 1e-5f);
        file.m_fields.pointCount = 1200;
        file.m_fields.highE = 0.6f;
        for (std::size_t i = 1000; i < 1200; ++i)
            file.m_yData[i] = 0.0f;
        ASSERT_EQ(file.WriteFile(rows.string()), 1);
    }
    StartProgram({"--cell=resistor"});
    const auto photograph = [this](int dialogId, std::string name) {
        return Step{"photograph " + name, [this, dialogId] { return User().TopDialogId() == dialogId; },
                    [this, name] {
                        return plat::SavePngFile(User().ShownDialogPicture(), ScreenshotFolder() / name);
                    }};
    };
    const std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        DropDataFile(data, 1000),
        {WindowReady(), Menu(kIdColorAndLegend, "Graphics > Color and Legend"),
         photograph(kIddColor, "izlab-color-and-legend.png"), Click(plat::kIdCancel, "Cancel"), WindowReady(),
         Menu(kIdFont, "Graphics > Font"), photograph(kIddFontDlg, "izlab-font.png"),
         Click(plat::kIdCancel, "Cancel"), WindowReady(), Menu(kIdBaselineFitting, "DataProc > Baseline Fitting"),
         photograph(kIddBaseCorr, "izlab-baseline-fitting.png"), Click(plat::kIdCancel, "Cancel"), WindowReady(),
         Menu(kIdSetupTechnique, "Setup > Technique"), DialogShown(kIddTechniqueChooser, "Electrochemical Techniques"),
         Click(kIdcViewAsTree, "View as tree"), photograph(kIddTechniqueChooser, "izlab-technique-chooser-tree.png"),
         Click(plat::kIdCancel, "Cancel"), WindowReady()},
        DropDataFile(rows, 1200),
        {WindowReady(), Menu(kIdDataListing, "View > Data Listing"),
         photograph(kIddDataList, "izlab-data-list-1200-rows.png"), Click(plat::kIdOk, "OK"), WindowReady()},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-grouped-dialogs-failed.png");
}

}  // namespace
