// Every dialog of the program opened in the real window; its picture as the screen shows it
// goes to the screenshots folder (dialogs/<template id>.png, the file choosers dialogs/<class>.png),
// which CI keeps.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dataproc/OverrideFileDialog.h"
#include "platform/Dialog.h"
#include "platform/qt/QtImageCanvas.h"
#include "res/DialogTemplateList.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

using DialogScreenshotTest = ProgramWindowFixture;

// Creates each template as a bare dialog, without the command or class that normally opens it, and
// runs one short session per dialog to wait for it and take its picture.
TEST_F(DialogScreenshotTest, EveryDialogTemplateIsShownAndPhotographed)
{
    StartProgram({"--cell=resistor"});
    // Perform returns the failure text, so an empty result means the window is ready.
    ASSERT_FALSE(Perform({WindowReady()}));
    const std::filesystem::path folder = ScreenshotFolder() / "dialogs";
    std::filesystem::create_directories(folder);
    for (const plat::DialogTemplate* shown : AllDialogTemplates()) {
        plat::Dialog dialog(*shown);
        // Create returns while the dialog stays open, unlike DoModal, so the session below can run
        // from this same loop.
        dialog.Create();
        plat::RgbImage picture;
        const std::optional<std::string> failure = Perform({
            {"see the dialog " + shown->caption, [this, &picture, id = shown->id] {
                 // Until this dialog is on top, a picture could show another one. The picture is
                 // taken inside the condition, so an empty one is simply tried again.
                 if (User().TopDialogId() != id)
                     return false;
                 picture = User().TopDialogPicture();
                 return picture.Width() > 0 && picture.Height() > 0;
             },
             {}},
        });
        ASSERT_FALSE(failure) << *failure;
        const std::filesystem::path path = folder / (std::to_string(shown->id) + ".png");
        EXPECT_TRUE(plat::SavePngFile(picture, path)) << path;
        // Closed before the next template is created, so dialogs don't pile up over one another.
        dialog.DestroyWindow();
    }
}

// The choosers of data files with their added "Override" box, opened as their classes open them
// (no command opens the last two); each picture goes to dialogs/<class>.png.
TEST_F(DialogScreenshotTest, EveryFileChooserWithOverrideIsShownAndPhotographed)
{
    StartProgram({"--cell=resistor"});
    ASSERT_FALSE(Perform({WindowReady()}));
    const std::filesystem::path folder = ScreenshotFolder() / "dialogs";
    std::filesystem::create_directories(folder);
    const std::filesystem::path chosen = Folder() / "chosen.bin";
    // The temporary stream is closed at the end of this statement, so the file is on disk before a
    // chooser looks for it.
    std::ofstream(chosen) << "data";
    CCmdlgck background;
    CCmdlgck2 averaged;
    CBkgndSub otherBackground;
    const std::pair<OverrideFileDialog*, const char*> choosers[] = {
        {&background, "CCmdlgck"}, {&averaged, "CCmdlgck2"}, {&otherBackground, "CBkgndSub"}};
    for (const auto& [chooser, name] : choosers) {
        // Set before DoModal so that the box comes up ticked, which the second step waits for.
        chooser->m_override = 1;
        int answer = 0;
        const std::filesystem::path path = folder / (std::string(name) + ".png");
        const std::optional<std::string> failure = Perform({
            {std::string("open ") + name, {}, [&answer, chooser] {
                 // Blocks until the chooser closes. The later steps run while this call is still
                 // waiting, and ChooseFile is what lets it return and fill in the answer.
                 answer = chooser->DoModal();
                 return true;
             }},
            {std::string("see the chooser of ") + name + " with its ticked Override box",
             [] { return plat::QtUserInput::FileDialogCheckBox("Override") == true; },
             [&path] { return plat::SavePngFile(plat::QtUserInput::ShownFileDialogPicture(), path); }},
            ChooseFile(chosen.string()),
        });
        ASSERT_FALSE(failure) << *failure;
        EXPECT_EQ(answer, plat::kIdOk) << name;
        // Compares the whole list, so an extra path fails as well as a wrong one.
        EXPECT_EQ(chooser->m_paths, std::vector<std::filesystem::path>{chosen}) << name;
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}

}  // namespace
