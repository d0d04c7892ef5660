// Stop pressed during the second run of a macro loop, in the real window against the simulated
// instrument: the macro ends, and the points the stopped run measured stay in the document and on
// the screen, as they do when a single run is stopped. While a run measures, Control > Run has
// nothing to do and is not offered.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "res/CommandIds.h"
#include "res/MacroDialogTemplate.h"
#include "run/RunGlobals.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

class MacroStopWindowTest : public ProgramWindowFixture {
protected:
    // The live curve of the running scan has crossed an eighth of the view.
    bool ScanUnderWay()
    {
        const CIzDoc* doc = Document();
        if (doc == nullptr || doc->m_running == 0)
            return false;
        const plat::RgbImage live = DocumentWindow()->Picture();
        return TraceOf(live).columns > live.Width() / 8;
    }
};

TEST_F(MacroStopWindowTest, StopDuringTheSecondRunOfALoopKeepsItsPoints)
{
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=5"});
    plat::RgbImage shown;
    std::int32_t firstRunPoints = 0;
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdMacroCommand, "Control > Macro Command"),
        DialogShown(kIddMacroCommand, "Macro Command"),
        Type(kIdcMacroEditor, "tech: cv\nei: 0.5\neh: 0.5\nel: -0.5\nv: 0.1\nqt: 0\nfor: 3\nrun\nnext"),
        Click(kIdcMacroRun, "Run Macro"),
        {"see the second run measure",
         [this, &firstRunPoints] {
             firstRunPoints = Document() != nullptr ? Document()->m_params.pointCount : 0;
             return firstRunPoints > 0 && ScanUnderWay();
         },
         {}},
        {"find Control > Run not offered while the scan runs", [this] { return ScanUnderWay(); },
         [this] { return !plat::QtUserInput::ChooseMenuCommand(MainWindow(), kIdRunExperiment); }},
        {"choose Control > Stop Run during the second run", [this] { return ScanUnderWay(); },
         [this] { return plat::QtUserInput::ChooseMenuCommand(MainWindow(), kIdStopRun); }},
        {"see the macro end with the stopped run's points on the screen",
         [this, &shown] {
             const CIzDoc* doc = Document();
             if (doc == nullptr || g_macroExecuting != 0 || doc->m_running != 0 || doc->m_plotReady == 0 ||
                 plat::Pump().PostedCount() != 0 || !NothingModalShown())
                 return false;
             shown = plat::QtUserInput::ShownPicture(*DocumentWindow());
             return shown == DocumentWindow()->Picture();
         },
         {}},
    });
    const std::filesystem::path shot = SaveScreenshot("izlab-macro-stopped-loop.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    const CIzDoc& doc = *Document();
    EXPECT_EQ(firstRunPoints, 2000);
    EXPECT_GT(doc.m_params.pointCount, 0) << shot;
    EXPECT_LT(doc.m_params.pointCount, 2000) << shot;
    EXPECT_EQ(doc.m_dataParams.pointCount, doc.m_params.pointCount) << shot;
    EXPECT_GT(TraceOf(shown).columns, shown.Width() / 10) << shot;
}

}  // namespace
