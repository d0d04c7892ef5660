// Control > Cell on an in-memory instrument: the frames after each handshake, the prompts on the
// virtual clock, the options kept by the document and the settings file.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "platform/CommandUi.h"
#include "res/CellDialogTemplates.h"
#include "res/CommandIds.h"
#include "res/TimedPromptTemplates.h"
#include "setup/CalibrationGlobals.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/setup/DocumentOnLine.h"
#include "tests/setup/PromptScript.h"

namespace {

using plat::HeadlessDialogScript;
using Frame = InstrumentLine::Frame;

// Frames of the auxiliary command object: the code, the word count and the data words.
Frame StirOn(int level) { return {33, {1, level}}; }
Frame StirOff(int level) { return {34, {1, level}}; }
// The purge and drop frames carry a word count of 0 and no data, while a stir frame carries one
// word, the level of the stir line.
const Frame kPurgeOn{31, {0}};
const Frame kPurgeOff{32, {0}};
const Frame kDrop{35, {0}};

// Each test sets up what the dialog will meet (options, prompt scripts, message answers), opens
// Control > Cell through OpenCell, then compares the frames and messages left behind. Prompts and
// message boxes come up while the cell dialog is still running, so their scripts and answers must
// be registered before OpenCell is called.
class CellControl : public DocumentOnLine {
protected:
    // Opens Control > Cell with this script.
    void OpenCell(HeadlessDialogScript script)
    {
        TestDialogs().Script(kIddCellZa, std::move(script));
        doc->OnControlCell();
        // The streamed text is evaluated only when the expectation fails, so front() is not
        // reached on an empty list.
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }
};

// Each case presses the stir button once and checks two things: the order of the frames, and that
// the virtual clock moved far enough between switching on and switching off.
TEST_F(CellControl, StirSwitchesOnRunsItsPromptAndSwitchesOff)
{
    struct Case {
        const char* name;
        int levelRadio;
        int level;
        bool together;
        bool endButton;
    };
    const Case cases[] = {
        {"active high, counted down", kIdcStirLineHigh, 1, false, false},
        {"active low, counted down", kIdcStirLineLow, 0, false, false},
        {"with purge, ended by its button", kIdcStirLineHigh, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the old line before the new one is built. Plain assignment of the new pointer
        // would construct the second line while the first still existed and destroy the first one
        // last.
        line.reset();
        line = std::make_unique<InstrumentLine>();
        // With the option at 0, the first two cases send stir frames alone, and the single click
        // in the third case turns it on.
        g_stirPurgeTogether = 0;
        HeadlessDialogScript prompt;
        prompt.ExpectText(kIdcPromptTotal, "2");
        if (c.endButton) {
            WaitTicks(prompt, 1000).PressCancel();
        } else {
            // No button is pressed here: the prompt has to end by itself once its 2 seconds are
            // counted down.
            WaitTicks(prompt, 2000);
        }
        TestDialogs().Script(kIddStirPrm, prompt);
        HeadlessDialogScript cell;
        cell.SetText(kIdcStirTime, "2").Click(c.levelRadio);
        if (c.together) {
            cell.Click(kIdcStirPurgeTogether);
        }
        // Leaving with Cancel keeps the between-runs frames, which OK sends, out of the list
        // compared below.
        OpenCell(cell.Click(kIdcStirNow).PressCancel());
        std::vector<Frame> expected{StirOn(c.level)};
        if (c.together) {
            expected.push_back(kPurgeOn);
        }
        // Stir leads in both directions when its own button starts the pair: 33, 31, then 34, 32.
        expected.push_back(StirOff(c.level));
        if (c.together) {
            expected.push_back(kPurgeOff);
        }
        const std::vector<Frame> frames = line->Frames();
        ASSERT_EQ(frames, expected);
        // Picks the last "on" frame and the stir-off frame. Without purge the list is on, off, so
        // the indexes are 0 and 1; with purge it is stir on, purge on, stir off, purge off, so
        // they are 1 and 2.
        const std::uint64_t offAfterMs = frames[c.together ? 2 : 1].atMs - frames[c.together ? 1 : 0].atMs;
        EXPECT_GE(offAfterMs, c.endButton ? 1000u : 2000u);
        TestDialogs().Reset();
    }
}

// The mirror of the stir case: the button pressed decides which output leads, so purge comes first
// both on and off. The level of 0 must show up in both stir frames.
TEST_F(CellControl, PurgeWithStirTogetherSwitchesPurgeFirst)
{
    g_stirPurgeTogether = 1;
    g_stirLineLevel = 0;
    TestDialogs().Script(kIddPurgePrm, WaitTicks(HeadlessDialogScript().ExpectText(kIdcPromptRemaining, "1"), 1000));
    OpenCell(HeadlessDialogScript().SetText(kIdcPurgeTime, "1").Click(kIdcPurgeNow).PressCancel());
    EXPECT_EQ(line->Frames(), (std::vector<Frame>{kPurgeOn, StirOn(0), kPurgeOff, StirOff(0)}));
}

// Frames are recorded only for answered handshakes, so a silent line leaves the frame list empty
// while the handshake count still shows the tries. Both commands fail, yet one message is shown.
TEST_F(CellControl, ASilentInstrumentGivesLinkFailedAndNoPrompt)
{
    line->answering = false;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    OpenCell(HeadlessDialogScript().SetText(kIdcStirTime, "5").Click(kIdcStirNow).PressCancel());
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
    EXPECT_EQ(TestUi().Messages()[0].text, "Link Failed.");
    EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
    EXPECT_EQ(line->Handshakes(), 22);  // stir on, then purge on (together), eleven tries each
    EXPECT_TRUE(line->Frames().empty());
}

// The E1 box is ticked so that a cell-on time of zero is the only thing left to stop that button;
// without the tick, the missing potential would be reported instead.
TEST_F(CellControl, ATimeOfZeroDoesNothing)
{
    OpenCell(HeadlessDialogScript()
                 .SetText(kIdcStirTime, "0")
                 .SetText(kIdcPurgeTime, "0")
                 .SetText(kIdcCellOnTime, "0")
                 .Click(kIdcCellE1On)
                 .Click(kIdcStirNow)
                 .Click(kIdcPurgeNow)
                 .Click(kIdcCellOnNow)
                 .PressCancel());
    EXPECT_EQ(line->Handshakes(), 0);
}

// Zero volts with zero offset and unit gain gives 32768 + 0.1, cut to 32768. Only E1 is ticked, so
// the frames with codes 4 and 94, which belong to E2, are absent and the list has seven entries.
TEST_F(CellControl, CellOnAtZeroVoltsSendsTheMidScaleCodeAroundItsPrompt)
{
    g_adcOffset[0] = 1e-6f;  // calibration loaded: zero DAC offsets and unit gains
    TestDialogs().Script(kIddCleanPrm, WaitTicks(HeadlessDialogScript().ExpectText(kIdcPromptTotal, "3"), 3000));
    OpenCell(HeadlessDialogScript()
                 .SetText(kIdcCellE1, "0")
                 .Click(kIdcCellE1On)
                 .SetText(kIdcCellOnTime, "3")
                 .Click(kIdcCellOnNow)
                 .PressCancel());
    const std::vector<Frame> frames = line->Frames();
    const std::vector<Frame> expected{{1, {0}},  {5, {1, 0}},     {93, {1, 1}}, {92, {1, 1}},
                                      {3, {1, 32768}}, {91, {1, 1}}, {1, {0}}};
    ASSERT_EQ(frames, expected);
    // Frames 5 and 6 stand on either side of the prompt, so their distance in time must cover its
    // 3 seconds.
    EXPECT_GE(frames[6].atMs - frames[5].atMs, 3000u);
}

// Offset and gain are chosen so that ignoring either one changes a code. For E1, 1.01 /
// 0.0001525879 / 1.01 is about 6553.6, and 32768 + 6553.6 + 0.1 is cut to 39321. For E2, 3.02 /
// 0.0001525879 / 0.99 is about 19991.8, and 32768 - 19991.8 + 0.1 is cut to 12776.
TEST_F(CellControl, CellOnCodesFollowTheCalibration)
{
    g_adcOffset[0] = 1e-6f;
    g_dacOffset = {0.01f, -0.02f};
    g_dacGain = {1.01f, 0.99f};
    TestDialogs().Script(kIddCleanPrm, HeadlessDialogScript().PressCancel());
    OpenCell(HeadlessDialogScript()
                 .SetText(kIdcCellE1, "1")
                 .SetText(kIdcCellE2, "-3")
                 .Click(kIdcCellE1On)
                 .Click(kIdcCellE2On)
                 .SetText(kIdcCellOnTime, "1")
                 .Click(kIdcCellOnNow)
                 .PressCancel());
    // 32768 - (-1 - 0.01) / 0.0001525879 / 1.01 + 0.1 and 32768 - (3 + 0.02) / 0.0001525879 / 0.99 + 0.1.
    const std::vector<Frame> frames = line->Frames();
    // Two more frames than with E1 alone: the second potential adds its code frame and the 94 that
    // follows it. The size is asserted first because the lines below index up to 7.
    ASSERT_EQ(frames.size(), 9u);
    EXPECT_EQ(frames[4], (Frame{3, {1, 39321}}));
    EXPECT_EQ(frames[5], (Frame{91, {1, 1}}));
    EXPECT_EQ(frames[6], (Frame{4, {1, 12776}}));
    EXPECT_EQ(frames[7], (Frame{94, {1, 1}}));
}

// The first click meets no ticked box. The second has E1 ticked but 3.3 lies above 3.276, so the
// range message appears and the focus moves to that field. Each refusal needs its own queued
// answer, and both happen before the line is used.
TEST_F(CellControl, CellOnRefusesWithoutAPotentialAndOutsideTheRange)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    OpenCell(HeadlessDialogScript()
                 .SetText(kIdcCellOnTime, "3")
                 .Click(kIdcCellOnNow)
                 .SetText(kIdcCellE1, "3.3")
                 .Click(kIdcCellE1On)
                 .Click(kIdcCellOnNow)
                 .ExpectFocus(kIdcCellE1)
                 .PressCancel());
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
    EXPECT_EQ(TestUi().Messages()[0].text, "No potential is enabled.");
    EXPECT_EQ(TestUi().Messages()[1].text, "Enter a number between -3.276 and 3.276.");
    EXPECT_EQ(line->Handshakes(), 0);
}

// The single drop goes out at once and leaves none to count, so no script is registered for the
// drop prompt.
TEST_F(CellControl, CollectOfOneDropSendsItAndShowsNoPrompt)
{
    OpenCell(HeadlessDialogScript().SetText(kIdcDropCount, "1").Click(kIdcCollectNow).PressCancel());
    EXPECT_EQ(line->Frames(), std::vector<Frame>{kDrop});
    EXPECT_TRUE(TestUi().Messages().empty());
}

// The first drop is sent before the prompt opens, which is why the prompt starts with 4 remaining
// out of 5.
TEST_F(CellControl, CollectOfFiveDropsSendsOneAtOnceAndFourMoreOneIntervalApart)
{
    HeadlessDialogScript prompt;
    prompt.ExpectText(kIdcPromptTotal, "5").ExpectText(kIdcPromptRemaining, "4");
    prompt.Run(&UntilEnded);
    TestDialogs().Script(kIddDropPrm, prompt);
    OpenCell(HeadlessDialogScript()
                 .SetText(kIdcDropCount, "5")
                 .SetText(kIdcDropInterval, "1")
                 .Click(kIdcCollectNow)
                 .PressCancel());
    const std::vector<Frame> frames = line->Frames();
    ASSERT_EQ(frames, std::vector<Frame>(5, kDrop));
    // Starts at 2 to compare only drops sent from within the prompt; the gap after the drop sent
    // at once is not measured.
    for (std::size_t k = 2; k < frames.size(); ++k) {
        const std::uint64_t gap = frames[k].atMs - frames[k - 1].atMs;
        EXPECT_GE(gap, 1000u) << k;
        EXPECT_LE(gap, 1110u) << k;  // a tick every 100 ms, and the drop's own 110 ms
    }
}

// Purge starts at 1 and stir at 0, so the result of 1 for both shows that the together option
// carries the purge setting over to stir. The clicks on the two other boxes flip them: cell on
// goes from 0 to 1, return to the initial potential from 1 to 0.
TEST_F(CellControl, OkWithTogetherSetsBothBetweenRunsOptionsAndSavesThem)
{
    g_stirBetweenRuns = 0;
    g_purgeBetweenRuns = 1;
    g_stirPurgeTogether = 1;
    g_stirLineLevel = 1;
    g_cellOnBetweenRuns = 0;
    g_returnToInitE = 1;
    OpenCell(HeadlessDialogScript().Click(kIdcStirLineLow).Click(kIdcCellOnBetweenRuns).Click(kIdcReturnToInitE).PressOk());
    EXPECT_EQ(g_stirBetweenRuns, 1);
    EXPECT_EQ(g_purgeBetweenRuns, 1);
    EXPECT_EQ(line->Frames(), (std::vector<Frame>{StirOn(0), kPurgeOn}));
    const std::vector<std::uint8_t> bytes = apptest::ReadBytes(folder.Path() / "izlab.cfg");
    // Asserted before the reads below, the last of which needs bytes 216 to 219.
    ASSERT_GE(bytes.size(), 224u);
    EXPECT_EQ(apptest::Int32At(bytes, 172), 1);  // purge between runs
    EXPECT_EQ(apptest::Int32At(bytes, 176), 1);  // stir between runs
    EXPECT_EQ(apptest::Int32At(bytes, 180), 1);  // stir and purge together
    EXPECT_EQ(apptest::Int32At(bytes, 184), 0);  // stir line active low
    EXPECT_EQ(apptest::Int32At(bytes, 212), 1);  // cell on between runs
    EXPECT_EQ(apptest::Int32At(bytes, 216), 0);  // return to the initial potential
}

// Both boxes have to be cleared: with the together option on, a purge box left ticked switches
// stir on as well. Accepting with both off still sends frames, so the outputs are really switched
// off.
TEST_F(CellControl, OkWithBothOffSendsStirOffAndPurgeOff)
{
    g_stirBetweenRuns = 1;
    g_purgeBetweenRuns = 1;
    OpenCell(HeadlessDialogScript().Click(kIdcCellStirBetweenRuns).Click(kIdcCellPurgeBetweenRuns).PressOk());
    EXPECT_EQ(g_stirBetweenRuns, 0);
    EXPECT_EQ(g_purgeBetweenRuns, 0);
    EXPECT_EQ(line->Frames(), (std::vector<Frame>{StirOff(1), kPurgeOff}));
}

// The edited time and the flipped box live in the dialog until OK, so Cancel leaves the document
// and the options alone and sends no between-runs frames.
TEST_F(CellControl, CancelKeepsEverything)
{
    doc->m_stirTime = 7;
    OpenCell(HeadlessDialogScript().SetText(kIdcStirTime, "9").Click(kIdcCellStirBetweenRuns).PressCancel());
    EXPECT_EQ(doc->m_stirTime, 7);
    EXPECT_EQ(g_stirBetweenRuns, 1);
    EXPECT_EQ(line->Handshakes(), 0);
}

// The first visit checks the starting values and accepts changes into the document; the second
// shows which of them come back. E2 and both ticks are entered as well, so their return to 0 is a
// real reset.
TEST_F(CellControl, ReopeningClearsBothOnBoxesAndE2ButKeepsE1AndTheTimes)
{
    OpenCell(HeadlessDialogScript()
                 .ExpectText(kIdcStirTime, "10")
                 .ExpectText(kIdcPurgeTime, "240")
                 .ExpectText(kIdcDropCount, "50")
                 .SetText(kIdcCellE1, "0.5")
                 .SetText(kIdcCellE2, "1")
                 .Click(kIdcCellE1On)
                 .Click(kIdcCellE2On)
                 .SetText(kIdcStirTime, "12")
                 .SetText(kIdcSmdeDrops, "3")
                 .PressOk());
    // 0.5 has an exact binary form, so comparing the float for equality is sound here.
    EXPECT_EQ(doc->m_cellOnE1, 0.5f);
    EXPECT_EQ(doc->m_stirTime, 12);
    EXPECT_EQ(doc->m_smdeDrops, 3);
    OpenCell(HeadlessDialogScript()
                 .ExpectText(kIdcCellE1, "0.5")
                 .ExpectCheck(kIdcCellE1On, 0)
                 .ExpectCheck(kIdcCellE2On, 0)
                 .ExpectText(kIdcCellE2, "0")
                 .ExpectText(kIdcStirTime, "12")
                 .ExpectCheck(kIdcStirLineHigh, 1)
                 .PressCancel());
}

TEST_F(CellControl, TheFirstRefusedFieldInExchangeOrderGetsTheMessage)
{
    // 330 (E2) comes before 324 (purge time) and 334 (drops) in the exchange.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // The fields are filled in the reverse of the exchange order, so the message about E2 shows
    // that the exchange order decides, not the order of typing. The exchange stops at the first
    // refusal: one message for three bad values, and the dialog stays open until Cancel.
    OpenCell(HeadlessDialogScript()
                 .SetText(kIdcSmdeDrops, "21")
                 .SetText(kIdcPurgeTime, "40000")
                 .SetText(kIdcCellE2, "4")
                 .PressOk()
                 .ExpectFocus(kIdcCellE2)
                 .PressCancel());
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between -3.276 and 3.276.");
}

// OnUpdate returns true even during a run: the command is still handled, only disabled. The menu
// path is then followed to its end for the cell command, which must open one dialog.
TEST_F(CellControl, TheControlMenuServesBothCommandsUnlessARunIsGoing)
{
    DocCommandTarget target(*doc);
    for (const plat::CommandId command : {kIdCell, kIdOpenCircuitPotential}) {
        EXPECT_TRUE(target.HandlesCommand(command));
        for (const std::int32_t running : {0, 1}) {
            doc->m_running = running;
            plat::CommandUi ui(command);
            EXPECT_TRUE(target.OnUpdate(command, ui));
            EXPECT_EQ(ui.Enabled(), running == 0) << command;
        }
    }
    // The loop ends with the run flag at 1, which would keep the dialog from opening.
    doc->m_running = 0;
    TestDialogs().Script(kIddCellZa, HeadlessDialogScript().PressCancel());
    EXPECT_TRUE(target.OnCommand(kIdCell));
    EXPECT_EQ(TestDialogs().Runs().size(), 1u);
}

TEST_F(CellControl, CommandsDoNothingWhileARunIsGoing)
{
    doc->m_running = 1;
    doc->OnControlCell();
    g_commandsLocked = 1;
    // Clearing the run flag leaves the command lock as the one thing that can stop the second
    // call.
    doc->m_running = 0;
    doc->OnControlCell();
    EXPECT_TRUE(TestDialogs().Runs().empty());
}

}  // namespace
