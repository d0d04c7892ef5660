// A text listing opened with File > Open in the real window, then File > Import Text File declined
// at the override warning; the screenshot (kept by CI) shows the listing's curve.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/DocGlobals.h"
#include "res/CommandIds.h"
#include "res/ListingTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using TextFileWindowTest = ProgramWindowFixture;

// The listing is copied into the test's folder and opened through the menu, then an import is
// started and declined. The checks after the decline compare the same document object and the same
// values as those after the opening, so a document that was replaced or cleared shows up as a
// difference.
TEST_F(TextFileWindowTest, OpenedListingIsDrawnAndADeclinedImportKeepsIt)
{
    const std::filesystem::path path = Folder() / "sweep.txt";
    std::filesystem::copy_file(test_paths::Fixtures() / "text" / "lsv.txt", path);
    StartProgram({"--cell=resistor"});
    plat::RgbImage shown;
    std::filesystem::path shot;
    std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdFileOpen, "File > Open"),
        ChooseFile(path.string()),
        {"see the document sweep.txt in front",
         [this] { return DocumentWindow() != nullptr && DocumentWindow()->Title() == "sweep.txt"; }, {}},
        PlotShown(shown),
    });
    // Taken before the assertion, so that a failed sequence leaves a picture too and the failure
    // message can name it.
    shot = SaveScreenshot("izlab-open-text-file.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    // This reference is used again after the declined import: the comparison of Document() with
    // its address shows that the object itself stayed, not merely one with the same title.
    const CIzDoc& opened = *Document();
    // The empty document the program started with gave way to the file.
    EXPECT_EQ(MainWindow().DocumentWindows().size(), 1u);
    EXPECT_EQ(opened.m_dataParams.technique, TechId::LSV);
    EXPECT_EQ(opened.m_dataParams.pointCount, 5);
    EXPECT_EQ(opened.m_dataSaved, 0);

    g_overrideWarning = 1;
    bool chooserShown = false;
    failure = Perform({
        Menu(kIdFileImportText, "File > Import Text File"),
        {"see the override warning and decline it",
         [] {
             // No message box may be up yet, so the optional is tested before its text. Only the
             // beginning of the text is compared.
             const std::optional<std::string> text = plat::QtUserInput::MessageBoxText();
             return text && text->starts_with("Present data will be lost.");
         },
         [] { return plat::QtUserInput::DeclineMessageBox(); }},
        {"see the window without the warning",
         [this, &chooserShown] {
             // Once a file chooser has been seen the flag stays set, even if the chooser is gone
             // when the condition is evaluated again. A declined import must not get as far as
             // choosing a file.
             chooserShown = chooserShown || plat::QtUserInput::FileDialogTitle().has_value();
             return NothingModalShown();
         },
         {}},
    });
    ASSERT_FALSE(failure) << *failure;
    EXPECT_FALSE(chooserShown);
    EXPECT_EQ(Document(), &opened);
    EXPECT_EQ(DocumentWindow()->Title(), "sweep.txt");
    EXPECT_EQ(opened.m_dataParams.technique, TechId::LSV);
    EXPECT_EQ(opened.m_dataParams.pointCount, 5);
    EXPECT_FLOAT_EQ(opened.m_yDisp[4], 4e-6f);
    EXPECT_EQ(opened.m_dataSaved, 0);
}

// A choice made in File > Text File Format stays when another document is made (which reads the
// settings file), and in the next session.
TEST_F(TextFileWindowTest, TextFormatChoicesStayForTheNextDocument)
{
    StartProgram({"--cell=resistor"});
    // The steps returned leave the dialog open, so the caller has to end with OK or Cancel. The
    // inner lambda holds its own copy of figures, because the steps run after this call has
    // returned.
    const auto formatShows = [this](std::string figures) {
        return std::vector<Step>{
            Menu(kIdFileTextFormat, "File > Text File Format"),
            DialogShown(kIddTextFormat, "Text File Format"),
            {"see " + figures + " significant figures",
             [this, figures] { return User().ShownText(kIdcTextSigFigures) == figures; }, {}},
        };
    };
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        formatShows("4"),
        {Type(kIdcTextSigFigures, "6"), Click(plat::kIdOk, "OK"), Menu(kIdFileNew, "File > New"),
         {"see the second document", [this] { return MainWindow().DocumentWindows().size() == 2; }, {}}},
        formatShows("6"),
        {Click(plat::kIdCancel, "Cancel")},
    }));
    ASSERT_FALSE(failure) << *failure;
    EXPECT_EQ(g_textSigFigures, 6);

    // The new session has to show 6 without anything being typed again; Cancel then closes the
    // dialog without accepting anything.
    RestartProgram();
    failure = Perform(Joined({{WindowReady()}, formatShows("6"), {Click(plat::kIdCancel, "Cancel")}}));
    ASSERT_FALSE(failure) << *failure;
}

}  // namespace
