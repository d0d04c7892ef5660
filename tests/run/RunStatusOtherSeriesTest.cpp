/*
 * Drives the run status dialogs of nine series through scripted sessions without a screen and
 * checks what they leave in their members. A table row for each series holds a factory, the
 * resource id, the controls to look for and the upper bounds of the levels, and the parameterised
 * tests run once per row. Tests that open a dialog register a script under its id before DoModal,
 * since the call returns only when the dialog has closed. Where a refusal is expected, the answer
 * to its message box is queued first as well. The remaining tests set members beforehand and
 * follow the three-state boxes and the channel boxes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "macro/ChannelRunFlags.h"
#include "platform/Format.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/ElectrodeBlockControls.h"
#include "res/OtherRunStatusTemplates.h"
#include "res/RunStatusTemplate.h"
#include "run/RunStatusOtherSeries.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::HeadlessDialogScript;

// The check value of a three-state box that is neither clear nor set, the same as
// BST_INDETERMINATE in Win32.
constexpr int kIndeterminate = 2;
// Zero can mark a missing field because the real bounds in the table are all positive.
constexpr int kNone = 0;

// Gives every dialog class a function of the same type, so that the table can hold a plain pointer
// to it. Each call builds a new dialog, and the caller owns it.
template <class D>
std::unique_ptr<RunStatusDialog> Make()
{
    return std::make_unique<D>();
}

// What each series' dialog is: its resource, caption, the controls that set it apart, and the
// upper bounds of its current levels (kNone: no such field).
struct SeriesCase {
    // Becomes the last part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::unique_ptr<RunStatusDialog> (*make)();
    // Also the key under which the scripts for this dialog are registered.
    int id;
    const char* caption;
    std::vector<int> present;
    // Controls that other series have and this one must not. An id in neither list is not checked
    // by the table.
    std::vector<int> absent;
    float currentAboveMax;
    float currentBelowMax;
    float quietLevelMax;
};

// The bounds for current above and current below are separate: Za takes 2 for the first but only
// 0.01 for the second. ZaB and ZaC differ in the controls 521 and 522 and in a current bound of 2
// against 10. The caption of Za is written without a space and is compared that way.
const SeriesCase kSeries[] = {
    {"Wa", Make<CRunStaWa>, 885, "Run Status", {1744, 1751, 1752, 1632, 211, 205},
     {206, 1245, 1179, 208, 506, 372, 334}, 3, 3, kNone},
    {"Kia", Make<CRunStaKia>, 230, "Run Status", {506, 372, 334, 211, 1198, 1215, 206},
     {1632, 1214, 207, 1744}, 2, 2, 0.25f},
    {"Kib", Make<CRunStaKib>, 231, "Run Status", {506, 372, 334, 1214, 211, 1198, 207}, {1632, 1215, 1109}, 2, 2,
     0.25f},
    {"Ko", Make<CRunStaKo>, 232, "Run Status", {506, 334, 211, 1198, 1215}, {372, 1632, 1214}, 2, 2, 0.25f},
    {"Ku", Make<CRunStaKu>, 233, "Run Status", {539, 363, 322, 329, 334, 1204, 201, 208},
     {506, 372, 211, 1214, 1632}, 0.01f, 0.01f, 0.01f},
    {"Za", Make<CRunStaZa>, 440, "RunStatus", {334, 1214}, {506, 372, 211, 1632}, 2, 0.01f, 0.01f},
    {"ZaA", Make<CRunStaZaA>, 424, "Run Status", {334, 211, 1198}, {506, 372, 1214, 1632}, 0.01f, 0.01f, 2},
    {"ZaB", Make<CRunStaZaB>, 670, "Run Status", {506, 372, 1214, 207, 1109, 1110, 1215, 1106, 1107, 1108, 1410},
     {521, 522, 1632}, 2, 2, 0.25f},
    {"ZaC", Make<CRunStaZaC>, 758, "Run Status", {506, 372, 1214, 207, 1109, 1215, 1410, 521, 522}, {1632}, 10, 10,
     0.25f},
};

class RunStatusSeries : public testing::TestWithParam<SeriesCase> {};

// Names each instance after its series, so a failure reads as
// RunStatusSeries.HasItsResourceCaptionAndControls/Kia and not as a bare index.
INSTANTIATE_TEST_SUITE_P(Series, RunStatusSeries, testing::ValuesIn(kSeries),
                         [](const testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });

TEST_P(RunStatusSeries, HasItsResourceCaptionAndControls)
{
    const SeriesCase& c = GetParam();
    const std::unique_ptr<RunStatusDialog> dialog = c.make();
    EXPECT_EQ(dialog->Id(), c.id);
    EXPECT_EQ(dialog->Template().caption, c.caption);
    for (const int id : c.present) {
        EXPECT_TRUE(dialog->HasControl(id)) << id;
    }
    for (const int id : c.absent) {
        EXPECT_FALSE(dialog->HasControl(id)) << id;
    }
    // Common to all the series, so they are listed here once and not in each row.
    for (const int id : {plat::kIdOk, plat::kIdCancel, plat::kIdHelp, kIdcRunNow, kIdcAbortCurrentAbove,
                         kIdcAbortCurrentBelow, kIdcAbortChargeAbove, kIdcOcpAsInitE}) {
        EXPECT_TRUE(dialog->HasControl(id)) << id;
    }
}

// Each level accepts its upper bound and refuses the next value above it with the range prompt.
TEST_P(RunStatusSeries, LevelsAcceptTheirBoundsAndRefuseJustAbove)
{
    const SeriesCase& c = GetParam();
    struct Level {
        int id;
        float maximum;
        // A pointer to member lets one loop read back a different field for each level.
        float RunStatusMembers::*member;
    };
    std::vector<Level> levels{{kIdcAbortCurrentAbove, c.currentAboveMax, &RunStatusMembers::m_currentAbove},
                              {kIdcAbortCurrentBelow, c.currentBelowMax, &RunStatusMembers::m_currentBelow}};
    // Wa has no quiet level, so only its two current levels are tried.
    if (c.quietLevelMax != kNone) {
        levels.push_back({kIdcQuietAbortLevel, c.quietLevelMax, &RunStatusMembers::m_quietAbortLevel});
    }
    for (const Level& level : levels) {
        const std::unique_ptr<RunStatusDialog> dialog = c.make();
        // Six significant digits hide the float error of a bound such as 0.01f, so this text
        // matches the number in the prompt. The refused value is a tenth larger: 3 gives 3.3 and
        // 0.01 gives 0.011.
        const std::string bound = plat::Format("%g", static_cast<double>(level.maximum));
        const std::string above = plat::Format("%g", static_cast<double>(level.maximum) * 1.1);
        // Messages add up over the passes of this loop, so each pass checks for exactly one more
        // than before.
        const std::size_t shownBefore = TestUi().Messages().size();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        // The first OK is refused and must leave the dialog open with the focus on the faulty
        // field. The second, with the bound itself, closes it.
        TestDialogs().Script(c.id, HeadlessDialogScript()
                                       .SetText(level.id, above)
                                       .PressOk()
                                       .ExpectFocus(level.id)
                                       .SetText(level.id, bound)
                                       .PressOk());
        EXPECT_EQ(dialog->DoModal(), plat::kIdOk);
        // Exact comparison works because the short text of each bound reads back as the same
        // float.
        EXPECT_EQ((*dialog).*level.member, level.maximum) << level.id;
        ASSERT_EQ(TestUi().Messages().size(), shownBefore + 1);
        EXPECT_EQ(TestUi().Messages().back().text, "Enter a number between 0 and " + bound + ".");
        EXPECT_EQ(TestUi().Messages().back().icon, plat::MessageIcon::Warning);
    }
}

TEST_P(RunStatusSeries, RunEndsLikeOkWithTheRunMarked)
{
    const SeriesCase& c = GetParam();
    const std::unique_ptr<RunStatusDialog> dialog = c.make();
    // No OK is pressed: Run Now has to close the dialog by itself. The return value is the same as
    // for OK, so only m_runAfterOk tells the caller to start a run.
    TestDialogs().Script(c.id, HeadlessDialogScript().Click(kIdcRunNow));
    EXPECT_EQ(dialog->DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog->m_runAfterOk, 1);
}

// Run Now with a refused field keeps the dialog open; a plain OK afterwards must not start a run.
TEST_P(RunStatusSeries, OkAfterARefusedRunNowDoesNotRun)
{
    const SeriesCase& c = GetParam();
    const std::unique_ptr<RunStatusDialog> dialog = c.make();
    const std::string above = plat::Format("%g", static_cast<double>(c.currentAboveMax) * 1.1);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // The focus check after Run Now shows that the dialog is still open. Zero is inside the range,
    // so the OK that follows is accepted.
    TestDialogs().Script(c.id, HeadlessDialogScript()
                                   .SetText(kIdcAbortCurrentAbove, above)
                                   .Click(kIdcRunNow)
                                   .ExpectFocus(kIdcAbortCurrentAbove)
                                   .SetText(kIdcAbortCurrentAbove, "0")
                                   .PressOk());
    EXPECT_EQ(dialog->DoModal(), plat::kIdOk);
    // The mark from the refused Run Now must not outlast it.
    EXPECT_EQ(dialog->m_runAfterOk, 0);
}

// Smoothing is refused for some techniques: its box shows indeterminate and the setting stays off.
TEST(RunStatusThreeStateTest, SmoothingIsRefusedForTheTechniquesItsSeriesNames)
{
    struct Case {
        std::unique_ptr<RunStatusDialog> (*make)();
        int technique;
        bool refused;
    };
    // The refused techniques differ between series: Kia refuses both 12 and 14, while Kib refuses
    // 12 but accepts 14.
    const Case cases[] = {
        {Make<CRunStaKia>, 12, true}, {Make<CRunStaKia>, 14, true},  {Make<CRunStaKia>, 0, false},
        {Make<CRunStaKib>, 12, true}, {Make<CRunStaKib>, 14, false}, {Make<CRunStaKo>, 14, true},
        {Make<CRunStaKu>, 12, true},  {Make<CRunStaZa>, 14, true},   {Make<CRunStaZaA>, 12, true},
        {Make<CRunStaZaB>, 12, true}, {Make<CRunStaZaB>, 14, false}, {Make<CRunStaZaC>, 14, false},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<RunStatusDialog> dialog = c.make();
        // Set before DoModal, because the first script step already checks the state the box opens
        // with.
        dialog->m_technique = c.technique;
        dialog->m_smoothAfterRun = 1;
        // An allowed box goes 1, 0, 1 over the two clicks, and the check in between proves that a
        // click works. A refused box stays indeterminate throughout.
        TestDialogs().Script(dialog->Id(), HeadlessDialogScript()
                                               .ExpectCheck(kIdcSmoothAfterRun, c.refused ? kIndeterminate : 1)
                                               .Click(kIdcSmoothAfterRun)
                                               .ExpectCheck(kIdcSmoothAfterRun, c.refused ? kIndeterminate : 0)
                                               .Click(kIdcSmoothAfterRun)
                                               .PressOk());
        dialog->DoModal();
        // The setting started at 1, so a 0 for a refused technique shows that the dialog cleared
        // it.
        EXPECT_EQ(dialog->m_smoothAfterRun, c.refused ? 0 : 1) << dialog->Id() << " technique " << c.technique;
    }
}

TEST(RunStatusThreeStateTest, IrBoxShowsItsSettingOnlyWhenTheModeIsClearOrTheStateSet)
{
    struct Case {
        int mode;
        int state;
        bool shown;
    };
    // Only mode 1 with state 0 hides the setting. The box is then indeterminate, and OK turns the
    // stored 1 into 0; in the other three cases the 1 is shown and kept.
    for (const Case c : {Case{1, 0, false}, Case{0, 0, true}, Case{1, 1, true}, Case{0, 1, true}}) {
        CRunStaKia dialog;
        dialog.m_irCompMode = c.mode;
        dialog.m_irCompStateA = c.state;
        dialog.m_irCompNextRun = 1;
        TestDialogs().Script(dialog.Id(), HeadlessDialogScript()
                                              .ExpectCheck(kIdcIrCompNextRun, c.shown ? 1 : kIndeterminate)
                                              .PressOk());
        dialog.DoModal();
        EXPECT_EQ(dialog.m_irCompNextRun, c.shown ? 1 : 0) << c.mode << " " << c.state;
    }
    // A new dialog starts with the mode set, so a caller that wants the box regardless of the
    // state has to clear it.
    EXPECT_EQ(CRunStaKia().m_irCompMode, 1);
}

TEST(RunStatusThreeStateTest, BetweenRunBoxesFollowTheirEnableFlags)
{
    CRunStaWa dialog;
    // Only purging is enabled. The stir setting is 1 as well, but without its enable flag the box
    // opens indeterminate.
    dialog.m_purgeEnabled = 1;
    dialog.m_purgeBetweenRuns = 1;
    dialog.m_stirBetweenRuns = 1;
    TestDialogs().Script(dialog.Id(), HeadlessDialogScript()
                                          .ExpectCheck(kIdcPurgeBetweenRuns, 1)
                                          .ExpectCheck(kIdcStirBetweenRuns, kIndeterminate)
                                          .Click(kIdcPurgeBetweenRuns)
                                          .Click(kIdcStirBetweenRuns)
                                          .ExpectCheck(kIdcPurgeBetweenRuns, 0)
                                          .ExpectCheck(kIdcStirBetweenRuns, kIndeterminate)
                                          .PressOk());
    dialog.DoModal();
    // Both end at 0 for different reasons: the click cleared purging, while stirring was dropped
    // because it is not enabled.
    EXPECT_EQ(dialog.m_purgeBetweenRuns, 0);
    EXPECT_EQ(dialog.m_stirBetweenRuns, 0);
}

// The channel boxes of the eight-channel series: the shared group, kept by its handlers.
TEST(RunStatusChannelsTest, ChannelBoxesKeepTheEditedChannelAndLeaveARunningOneAtZero)
{
    // Index 6 is the box 1750, counting from 1744. The flag is set before the dialog opens, since
    // the script expects that box to be indeterminate from the start.
    g_channelRunning[6] = 1;
    CRunStaWa dialog;
    dialog.m_currentChannel = 1;
    HeadlessDialogScript script;
    // Box 1745 belongs to the channel being edited, index 1. It opens checked, and a click cannot
    // clear it.
    script.ExpectCheck(1745, 1).ExpectCheck(1750, kIndeterminate).Click(1745).ExpectCheck(1745, 1);
    // A click on the running channel has no effect, and choosing all channels must pass it over
    // too.
    script.Click(1750).ExpectCheck(1750, kIndeterminate).Click(kIdcAllChannels);
    for (int channel = 0; channel < 8; ++channel) {
        script.ExpectCheck(kIdcChannelBoxFirst + channel, channel == 6 ? kIndeterminate : 1);
    }
    // PressOk returns the script for chaining; it is moved into the registry because it is not
    // used again here.
    TestDialogs().Script(dialog.Id(), std::move(script.PressOk()));
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_applyToChannel, (std::array<std::int32_t, 8>{1, 1, 1, 1, 1, 1, 0, 1}));
    EXPECT_EQ(dialog.m_applyToAll, 1) << "every channel is running or chosen";
}

}  // namespace
