/*
 * Runs scripted dialogs against a group of eight channel boxes and an "All" box, checking what the
 * clicks leave ticked and which flags the dialog hands back. ExpectBoxes queues state checks
 * between clicks; RunChannels then sets the edited channel, registers the script under the
 * dialog's id and opens the dialog. The two shapes let the same typed tests run over both sets of
 * member names. The run flags are global, so the tests that set them also reset them.
 */
#include <gtest/gtest.h>

#include <array>

#include "macro/ChannelRunFlags.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/ElectrodeBlockControls.h"
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/ItDialogs.h"
#include "techdlg/OcptDialogs.h"
#include "techdlg/StepFunctionDialogs.h"
#include "tests/TestEnvironment.h"
#include "tests/support/BlockFixtures.h"

namespace {

using plat::HeadlessDialogScript;

// Third box state beside 0 (clear) and 1 (ticked). A running channel both shows it and reads it
// back into its flag.
constexpr int kIndeterminate = 2;

// The group under either member names: the flags, "All" and the edited channel.
struct ApplyToShape {
    using Dialog = ApplyToChannelFixture;
    static std::array<int, 8>& Flags(Dialog& d) { return d.m_applyToChannel; }
    static int& Current(Dialog& d) { return d.m_currentChannelIndex; }
};
struct ChannelOnShape {
    using Dialog = ChannelOnFixture;
    static std::array<int, 8>& Flags(Dialog& d) { return d.m_channelOn; }
    static int& Current(Dialog& d) { return d.m_currentChannel; }
};

// Opens the dialog on that channel, runs the script and presses OK; the flags read back.
template <class Shape>
std::array<int, 8> RunChannels(int current, HeadlessDialogScript script)
{
    // The edited channel must be set and the script registered before DoModal, which returns once
    // the script has pressed OK.
    typename Shape::Dialog dialog;
    Shape::Current(dialog) = current;
    TestDialogs().Script(dialog.Id(), std::move(script.PressOk()));
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    return Shape::Flags(dialog);
}

template <class Shape>
class ChannelGroupTest : public testing::Test {};

using Shapes = testing::Types<ApplyToShape, ChannelOnShape>;
TYPED_TEST_SUITE(ChannelGroupTest, Shapes);

// Nothing is checked at the call: the eight checks join the script and describe the boxes after
// the clicks queued so far. Index 0 is box 1744, so 1746 is channel 2.
HeadlessDialogScript& ExpectBoxes(HeadlessDialogScript& script, const std::array<int, 8>& states)
{
    for (int channel = 0; channel < 8; ++channel) {
        script.ExpectCheck(kIdcChannelBoxFirst + channel, states[static_cast<std::size_t>(channel)]);
    }
    return script;
}

// With channel 2 edited, its own click changes nothing, the first "All" ticks the rest and the
// second leaves only channel 2. The last click adds channel 0.
TYPED_TEST(ChannelGroupTest, TheEditedChannelCannotBeClearedAndAllTogglesTheOthers)
{
    HeadlessDialogScript script;
    ExpectBoxes(script, {0, 0, 1, 0, 0, 0, 0, 0});
    script.Click(1746);
    ExpectBoxes(script, {0, 0, 1, 0, 0, 0, 0, 0});
    script.Click(kIdcAllChannels);
    ExpectBoxes(script, {1, 1, 1, 1, 1, 1, 1, 1});
    script.Click(kIdcAllChannels);
    ExpectBoxes(script, {0, 0, 1, 0, 0, 0, 0, 0});
    script.Click(1744);
    EXPECT_EQ(RunChannels<TypeParam>(2, script), (std::array<int, 8>{1, 0, 1, 0, 0, 0, 0, 0}));
}

TYPED_TEST(ChannelGroupTest, AnEditedChannelOutsideTheEightNamesNone)
{
    // -1 and 8 lie just outside the valid indices 0 to 7. No box opens ticked, and the second
    // "All" click has no edited channel to keep.
    for (const int current : {9, -1, 8}) {
        HeadlessDialogScript script;
        ExpectBoxes(script, {0, 0, 0, 0, 0, 0, 0, 0});
        script.Click(kIdcAllChannels).Click(kIdcAllChannels);
        ExpectBoxes(script, {0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(RunChannels<TypeParam>(current, script), (std::array<int, 8>{})) << current;
    }
}

// Ticking every free channel by hand counts as "All": the next click on it clears them.
TYPED_TEST(ChannelGroupTest, EveryChannelTickedByHandMakesTheNextAllClickClearThem)
{
    HeadlessDialogScript script;
    // Starts at 1 because channel 0 is the edited one and is already ticked when the dialog opens.
    for (int channel = 1; channel < 8; ++channel) {
        script.Click(kIdcChannelBoxFirst + channel);
    }
    script.Click(kIdcAllChannels);
    ExpectBoxes(script, {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(RunChannels<TypeParam>(0, script), (std::array<int, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
}

// Where the group excludes channels with a run in progress.
TEST(ChannelGroupRuns, ARunningChannelShowsIndeterminateAndCannotBeChosen)
{
    g_channelUnavailable[4] = 1;
    HeadlessDialogScript script;
    ExpectBoxes(script, {1, 0, 0, 0, kIndeterminate, 0, 0, 0});
    script.Click(1748);
    ExpectBoxes(script, {1, 0, 0, 0, kIndeterminate, 0, 0, 0});
    // "All" ticks the seven other boxes and passes over channel 4, which keeps its third state.
    script.Click(kIdcAllChannels);
    ExpectBoxes(script, {1, 1, 1, 1, kIndeterminate, 1, 1, 1});
    const std::array<int, 8> flags = RunChannels<ApplyToShape>(0, script);
    EXPECT_EQ(flags[4], kIndeterminate) << "the box reads back as it shows";
    EXPECT_EQ(g_channelRunning[4], 1) << "the dialog only reads the run flags";
    ResetChannelRunFlags();
}

TEST(ChannelGroupRuns, WhereRunsAreIgnoredARunningChannelIsChosenLikeAnyOther)
{
    g_channelRunning[4] = 1;
    HeadlessDialogScript script;
    ExpectBoxes(script, {1, 0, 0, 0, 0, 0, 0, 0});
    script.Click(1748);
    ExpectBoxes(script, {1, 0, 0, 0, 1, 0, 0, 0});
    script.Click(kIdcAllChannels);
    ExpectBoxes(script, {1, 1, 1, 1, 1, 1, 1, 1});
    script.Click(kIdcAllChannels);
    ExpectBoxes(script, {1, 0, 0, 0, 0, 0, 0, 0});
    // The second "All" click also cleared running channel 4, so this click ticks it again and it
    // comes back as a plain 1.
    script.Click(1748);
    EXPECT_EQ(RunChannels<ChannelOnShape>(0, script), (std::array<int, 8>{1, 0, 0, 0, 1, 0, 0, 0}));
    ResetChannelRunFlags();
}

// The step and time-base dialogs of the eight-channel instrument carry the group that ignores runs.
template <class Dialog>
class WaChannelBlockTest : public testing::Test {
protected:
    // Resets the global flags even when a test body ends early, so that no run carries over into
    // the next dialog type.
    void TearDown() override { ResetChannelRunFlags(); }
};

using WaDialogs = testing::Types<CCpWa, CCpcsWa, CItWa, COcptWa, CStepWa>;
TYPED_TEST_SUITE(WaChannelBlockTest, WaDialogs);

TYPED_TEST(WaChannelBlockTest, ARunningChannelIsShownAndChosenLikeAnyOther)
{
    g_channelRunning.fill(1);
    HeadlessDialogScript script;
    ExpectBoxes(script, {0, 0, 1, 0, 0, 0, 0, 0});
    script.Click(1748).Click(1746);
    ExpectBoxes(script, {0, 0, 1, 0, 1, 0, 0, 0});
    script.Click(kIdcAllChannels);
    ExpectBoxes(script, {1, 1, 1, 1, 1, 1, 1, 1});
    script.Click(kIdcAllChannels);
    ExpectBoxes(script, {0, 0, 1, 0, 0, 0, 0, 0});
    script.Click(1751);
    ExpectBoxes(script, {0, 0, 1, 0, 0, 0, 0, 1});
    TypeParam dialog;
    dialog.m_currentChannel = 2;
    // The script ends in Cancel, yet channel 7, ticked last, is expected in m_channelOn: the flags
    // follow the clicks and do not wait for OK.
    TestDialogs().Script(dialog.Id(), std::move(script.PressCancel()));
    dialog.DoModal();
    EXPECT_EQ(dialog.m_channelOn, (std::array<int, 8>{0, 0, 1, 0, 0, 0, 0, 1}));
}

}  // namespace
