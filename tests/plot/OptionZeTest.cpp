// The eight-channel Graph Options dialog: its data list by technique, the channel group's boxes and
// what OK reads back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "plot/OptionZe.h"
#include "res/GraphOptionsTemplates.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::HeadlessDialogScript;

// A dialog whose shared members hold values its checks accept.
void FillAcceptable(COptionZe& dialog, int technique)
{
    dialog.technique = technique;
    dialog.segmentFrom = 1;
    dialog.segmentTo = 2;
    dialog.xScale = dialog.yScale = 1.0f;
    dialog.phase = 30.0f;
}

int RunDialog(COptionZe& dialog, HeadlessDialogScript script)
{
    TestDialogs().Script(kIddOptionZe, std::move(script));
    const int result = dialog.DoModal();
    EXPECT_TRUE(TestDialogs().UnconsumedScripts().empty());
    return result;
}

std::vector<std::string> DataList(plat::Dialog& dialog)
{
    std::vector<std::string> items;
    for (int i = 0; i < dialog.ItemCount(kIdcDataList); ++i) items.push_back(dialog.ItemText(kIdcDataList, i));
    return items;
}

TEST(OptionZe, DataListFollowsTheTechnique)
{
    struct Case {
        int technique;
        std::size_t count;
        std::string first;
    };
    const Case cases[] = {
        {0, 0, ""},           {4, 2, "Current - time"},  {5, 2, "Charge - time"},   {8, 7, "Difference"},
        {9, 5, "Absolute Current"}, {10, 3, "Absolute Current"}, {11, 2, "Current - time"},
        {12, 3, "Charge - time"},  {16, 3, "Potential - time"}, {26, 3, "Potential - time"},
        {18, 4, "Difference"}, {20, 10, "Difference 1"}, {27, 15, "Segment 1:  Sweep"}, {41, 16, "Original"},
        {14, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.technique);
        COptionZe dialog;
        FillAcceptable(dialog, c.technique);
        std::vector<std::string> shown;
        RunDialog(dialog, HeadlessDialogScript().Run([&shown](plat::Dialog& d) { shown = DataList(d); }).PressCancel());
        ASSERT_EQ(shown.size(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(shown.front(), c.first);
        }
    }
}

TEST(OptionZe, OpeningWithNoChannelTurnsAllEightOnAndTheGroupsFollowTheChannels)
{
    COptionZe none;
    FillAcceptable(none, 27);
    ASSERT_EQ(RunDialog(none, HeadlessDialogScript()
                            .ExpectCheck(kIdcChannel1, 1)
                            .ExpectCheck(kIdcChannel1 + 7, 1)
                            .ExpectCheck(kIdcAllChannels, 1)
                            .ExpectCheck(kIdcChannels1To4, 1)
                            .ExpectCheck(kIdcChannels5To8, 1)
                            .PressOk()),
              1);
    EXPECT_EQ(none.channelOn, (std::array<std::int32_t, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(none.allChannels, 1);

    COptionZe firstFour;
    FillAcceptable(firstFour, 27);
    firstFour.channelOn = {1, 1, 1, 1, 0, 1, 0, 0};
    firstFour.allChannels = 1;
    RunDialog(firstFour, HeadlessDialogScript()
                       .ExpectCheck(kIdcChannels1To4, 1)
                       .ExpectCheck(kIdcChannels5To8, 0)
                       .ExpectCheck(kIdcAllChannels, 0)
                       .ExpectCheck(kIdcChannel1 + 5, 1)
                       .PressCancel());
}

TEST(OptionZe, GroupBoxesTurnTheirChannelsAndAllChFollows)
{
    COptionZe dialog;
    FillAcceptable(dialog, 4);
    ASSERT_EQ(RunDialog(dialog, HeadlessDialogScript()
                              .SetText(kIdcHeader, "typed before the clicks")
                              .Click(kIdcAllChannels)  // all off
                              .ExpectCheck(kIdcChannel1 + 3, 0)
                              .ExpectCheck(kIdcChannels5To8, 0)
                              .Click(kIdcChannels1To4)  // 1-4 on, 5-8 still off
                              .ExpectCheck(kIdcChannel1, 1)
                              .ExpectCheck(kIdcChannel1 + 4, 0)
                              .ExpectCheck(kIdcAllChannels, 0)
                              .Click(kIdcChannels5To8)  // now all eight on
                              .ExpectCheck(kIdcAllChannels, 1)
                              .Click(kIdcChannel1 + 6)  // one channel off by hand
                              .Click(kIdcChannels1To4)  // 1-4 off: All CH goes off
                              .ExpectCheck(kIdcAllChannels, 0)
                              .ExpectCheck(kIdcChannel1 + 6, 0)
                              .ExpectText(kIdcHeader, "typed before the clicks")
                              .Click(kIdcChannelsOverlay)
                              .Click(kIdcSaveSelectedChannels)
                              .Choose(kIdcDataList, 1)
                              .PressOk()),
              1);
    EXPECT_EQ(dialog.channelOn, (std::array<std::int32_t, 8>{0, 0, 0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(dialog.channels1To4, 0);
    EXPECT_EQ(dialog.channels5To8, 1);
    EXPECT_EQ(dialog.allChannels, 0);
    EXPECT_EQ(dialog.channelsOverlay, 1);
    EXPECT_EQ(dialog.saveSelectedChannels, 1);
    EXPECT_EQ(dialog.graphData, 1);
    EXPECT_EQ(dialog.header, "typed before the clicks");
}

TEST(OptionZe, HasNoRunFreezeAndChecksItsRanges)
{
    COptionZe dialog;
    FillAcceptable(dialog, 4);
    EXPECT_FALSE(dialog.Template().controls.empty());
    for (const plat::ControlTemplate& control : dialog.Template().controls) EXPECT_NE(control.id, kIdcYFreezeDuringRun);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    ASSERT_EQ(RunDialog(dialog, HeadlessDialogScript()
                              .SetText(kIdcSegmentTo, "1000")
                              .PressOk()
                              .SetText(kIdcSegmentTo, "3")
                              .SetText(kIdcEightChannelPhase, "400")
                              .PressOk()
                              .SetText(kIdcEightChannelPhase, "-90")
                              .PressOk()),
              1);
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter an integer between 1 and 999.");
    EXPECT_EQ(TestUi().Messages()[1].text, "Enter a number between -360 and 360.");
    EXPECT_EQ(dialog.segmentTo, 3);
    EXPECT_FLOAT_EQ(dialog.phase, -90.0f);
}

}  // namespace
