/*
 * Gives a selection of global settings, hooks and file locations values unlike their defaults,
 * then checks that one ResetGlobalState call restores them all.
 */
#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "app/DocHooks.h"
#include "app/GlobalState.h"
#include "app/ProgramFiles.h"
#include "app/SettingsGlobals.h"

namespace {

TEST(GlobalState, ResetPutsTheDocumentCoreBackToItsStartUpValues)
{
    g_maxPoints = 7;
    g_stopRequest = 1;
    g_modelExt = 3;
    g_macroText = "run";
    g_curveColors[0] = 0;
    g_plotFonts[6].SetFace(u"X");
    g_textPointInterval = 9;
    g_docHooks.runMacro = [](CIzDoc&) {};
    g_programFiles = ProgramFiles("/a", "izlab", "/a");

    ResetGlobalState();

    // The start-up values are written out, so changing a default means changing it here too.
    EXPECT_EQ(g_maxPoints, 256000);
    EXPECT_EQ(g_stopRequest, 0);
    EXPECT_EQ(g_modelExt, 4);
    EXPECT_EQ(g_macroText, "");
    EXPECT_EQ(g_curveColors[0], MakeColorRef(255, 0, 0));
    EXPECT_EQ(g_plotFonts[6].Face(), u"Courier New");
    EXPECT_EQ(g_plotFonts[6].weight, 700);
    EXPECT_EQ(g_textPointInterval, 1);
    EXPECT_FALSE(g_docHooks.runMacro);
    EXPECT_FALSE(g_programFiles.HasFiles());
    // This value and the next were not altered above; they just pin defaults.
    EXPECT_EQ(g_plotOptions[9], 1);
    EXPECT_EQ(g_customColors[15], MakeColorRef(255, 255, 255));
}

}  // namespace
