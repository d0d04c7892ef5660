// The Data File Channel Assignment dialog through a headless script.
#include <gtest/gtest.h>

#include "files/Chan.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/ChannelAssignTemplate.h"
#include "tests/TestEnvironment.h"

// The script is registered before DoModal, which runs it: the button of index 0 must start
// checked, and the button four ids further on is clicked. Button ids run on from the first, so id
// offset and channel index are the same number.
TEST(ChannelAssignDialog, ChoosingChannelFiveGivesIndexFour)
{
    CChan dialog;
    EXPECT_EQ(dialog.m_channel, 0);
    TestDialogs().Script(kIddChannelAssign,
                         plat::HeadlessDialogScript().ExpectCheck(kIdcChannelAssignFirst, 1).Click(kIdcChannelAssignFirst + 4).PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_channel, 4);
}

// Index 6 set beforehand must show as the checked button. The click on index 1 is then discarded
// by Cancel, so the member still holds 6.
TEST(ChannelAssignDialog, CancelKeepsThePreviousChannel)
{
    CChan dialog;
    dialog.m_channel = 6;
    TestDialogs().Script(kIddChannelAssign, plat::HeadlessDialogScript()
                                                .ExpectCheck(kIdcChannelAssignFirst + 6, 1)
                                                .Click(kIdcChannelAssignFirst + 1)
                                                .PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    EXPECT_EQ(dialog.m_channel, 6);
}
