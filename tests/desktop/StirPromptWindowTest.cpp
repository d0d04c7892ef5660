// An immediate stir from the real window against the simulated instrument, as a user does it:
// Control > Cell, a stir time of 2 s, "&Stir"; the Stir Prompt counts down while the stirrer runs
// and closes itself, and the stirrer is off afterwards. The screenshot of the prompt is kept by CI.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "res/CellDialogTemplates.h"
#include "res/CommandIds.h"
#include "res/TimedPromptTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

// The last change of the stirrer in the instrument's log: "1" running, "0" stopped, "" none yet.
std::string StirrerState(const std::vector<std::string>& log)
{
    std::string state;
    for (const std::string& line : log) {
        if (line.rfind("state stirrer ", 0) == 0) {
            state = line.substr(14, 1);
        }
    }
    return state;
}

using StirPromptWindowTest = ProgramWindowFixture;

TEST_F(StirPromptWindowTest, TheStirPromptCountsDownWhileTheStirrerRunsAndClosesItself)
{
    StartProgram({"--log-states"});
    std::filesystem::path shot;
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdCell, "Control > Cell"),
        DialogShown(kIddCellZa, "Cell Control"),
        {"look at the Cell Control dialog", {},
         [this] { return plat::SavePngFile(User().ShownDialogPicture(), ScreenshotFolder() / "izlab-cell-control.png"); }},
        Type(kIdcStirTime, "2"),
        Click(kIdcStirNow, "Stir"),
        DialogShown(kIddStirPrm, "Stir Prompt"),
        {"see the stirrer running while the prompt counts",
         [this] {
             return StirrerState(Instrument().LogLines()) == "1" && User().ShownText(kIdcPromptTotal) == "2";
         },
         [this, &shot] {
             shot = ScreenshotFolder() / "izlab-stir-prompt.png";
             return plat::SavePngFile(User().ShownDialogPicture(), shot);
         }},
        {"see the prompt close by itself and the stirrer stop",
         [this] {
             return User().TopDialogId() == kIddCellZa && StirrerState(Instrument().LogLines()) == "0";
         },
         {}},
        Click(plat::kIdCancel, "Cancel in Cell Control"),
        WindowReady(),
    });
    ASSERT_FALSE(failure) << *failure;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
