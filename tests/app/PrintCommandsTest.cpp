#include <gtest/gtest.h>

#include <memory>

#include "app/DocCommandTarget.h"
#include "app/MainFrame.h"
#include "app/ViewCommandTarget.h"
#include "platform/CommandRouter.h"
#include "platform/headless/HeadlessPrinting.h"
#include "res/CommandIds.h"
#include "tests/app/FrameTestSupport.h"
#include "tests/view/IzViewTestKit.h"

namespace {

// File > Print and Print Preview as the menu sends them: to the view ahead of its document, with
// the main frame's bar layout behind the view's refresh.
class PrintCommands : public ViewTest {
protected:
    PrintCommands() : frame(host), docTarget(*doc), viewTarget(*view, &host.window)
    {
        frame.OnCreate();
        router.SetActiveView(&viewTarget);
        router.SetActiveDocument(&docTarget);
        SetCv();
    }

    apptest::FakeFrameHost host;
    CMainFrame frame;
    DocCommandTarget docTarget;
    ViewCommandTarget viewTarget;
    plat::CommandRouter router;
};

TEST_F(PrintCommands, PrintGoesToTheViewAndPrintsOnePage)
{
    for (const plat::CommandId command : {kIdFilePrint, kIdFilePrintDirect}) {
        EXPECT_TRUE(router.QueryState(command).Enabled().value_or(false));
        EXPECT_TRUE(router.Execute(command));
    }
    ASSERT_EQ(TestPrinting().Jobs().size(), 2u);
    EXPECT_FALSE(TestPrinting().Jobs()[1].pages[0]->Ops().empty());
    EXPECT_TRUE(TestPrinting().Dialogs().empty());
}

TEST_F(PrintCommands, PreviewIsRefusedWhileRunningAndRefreshesTheFrameAfterwards)
{
    doc->m_running = 1;
    EXPECT_FALSE(router.ExecuteFromUser(kIdFilePrintPreview));
    doc->m_running = 0;
    host.quickCustomize = false;
    EXPECT_TRUE(router.ExecuteFromUser(kIdFilePrintPreview));
    ASSERT_EQ(TestPrinting().Jobs().size(), 1u);
    EXPECT_TRUE(TestPrinting().Jobs()[0].preview);
    EXPECT_TRUE(host.quickCustomize) << "the frame laid its bars out while the preview was open";
    EXPECT_EQ(g_barRefreshPending, 1);
    Paint();
    EXPECT_EQ(g_barRefreshPending, 0);
}

}  // namespace
