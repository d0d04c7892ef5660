#pragma once

#include <gtest/gtest.h>

#include <array>

#include "platform/Dialog.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "tests/TestEnvironment.h"

// The four buttons of the electrode-2 mode group ("Off", "Constant E", "Scan", "Diff Scan", ids
// 201 to 204): the flags a click leaves and which of the potential (522) and differential (1257)
// edits it enables.
namespace electrodemode {

struct ModeClick {
    int button;
    int on, scan, offsetScan;
    bool potentialEnabled, differentialEnabled;
};

inline constexpr std::array<ModeClick, 4> kModeClicks{{
    {201, 0, 0, 0, false, false},
    {202, 1, 0, 0, true, false},
    {203, 0, 1, 0, false, false},
    {204, 0, 0, 1, false, true},
}};

// Opens the dialog with all three flags set, clicks the button and checks the group, the enabling
// and the flags handed back after OK.
template <class Dialog>
void ClickAndCheck(Dialog& dialog, int templateId, const ModeClick& c)
{
    dialog.m_e2On = 1;
    dialog.m_e2Scan = 1;
    dialog.m_e2OffsetScan = 1;
    TestDialogs().Script(templateId, plat::HeadlessDialogScript()
                                         .Click(c.button)
                                         .ExpectCheck(c.button, 1)
                                         .ExpectEnabled(522, c.potentialEnabled)
                                         .ExpectEnabled(1257, c.differentialEnabled)
                                         .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_e2On, c.on);
    EXPECT_EQ(dialog.m_e2Scan, c.scan);
    EXPECT_EQ(dialog.m_e2OffsetScan, c.offsetScan);
    EXPECT_EQ(dialog.m_e2Mode, c.button - 201);
}

}  // namespace electrodemode
