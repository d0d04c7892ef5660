// A cyclic voltammogram written as a macro in Control > Macro Command, tested and run from the
// editor against the simulated instrument; the screenshot of the window (kept by CI) shows it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "res/CommandIds.h"
#include "res/MacroDialogTemplate.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

using MacroCommandWindowTest = ProgramWindowFixture;

TEST_F(MacroCommandWindowTest, ACvMacroTestedAndRunFromTheEditorDrawsItsVoltammogram)
{
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    plat::RgbImage shown;
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdMacroCommand, "Control > Macro Command"),
        DialogShown(kIddMacroCommand, "Macro Command"),
        Type(kIdcMacroEditor, "tech: cv\nei: 0.5\neh: 0.5\nel: -0.5\nv: 0.1\nqt: 0\nrun"),
        Click(kIdcMacroTest, "Test"),
        {"see Macro test succeeded.",
         [] { return plat::QtUserInput::MessageBoxText() == std::optional<std::string>("Macro test succeeded."); },
         [] { return plat::QtUserInput::AnswerMessageBox(); }},
        DialogShown(kIddMacroCommand, "Macro Command again"),
        Click(kIdcMacroRun, "Run Macro"),
        RunEnded(),
        PlotShown(shown),
    });
    const std::filesystem::path shot = SaveScreenshot("izlab-macro-cv-run.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_params.pointCount, 2000);
    const Trace trace = TraceOf(shown);
    EXPECT_GT(trace.columns, shown.Width() / 2) << shot;
}

}  // namespace
