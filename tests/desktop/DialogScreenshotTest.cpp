// Every dialog of the program opened in the real window; its picture as the screen shows it
// goes to the screenshots folder (dialogs/<template id>.png), which CI keeps.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Dialog.h"
#include "res/DialogTemplateList.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

using DialogScreenshotTest = ProgramWindowFixture;

TEST_F(DialogScreenshotTest, EveryDialogTemplateIsShownAndPhotographed)
{
    StartProgram({"--cell=resistor"});
    ASSERT_FALSE(Perform({WindowReady()}));
    const std::filesystem::path folder = ScreenshotFolder() / "dialogs";
    std::filesystem::create_directories(folder);
    for (const plat::DialogTemplate* shown : AllDialogTemplates()) {
        plat::Dialog dialog(*shown);
        dialog.Create();
        plat::RgbImage picture;
        const std::optional<std::string> failure = Perform({
            {"see the dialog " + shown->caption, [this, &picture, id = shown->id] {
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
        dialog.DestroyWindow();
    }
}

}  // namespace
