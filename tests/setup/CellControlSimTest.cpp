// Control > Cell and Control > Open Circuit Potential against the simulated instrument: the real
// serial code on a pseudo-terminal, checked on the frames after each handshake and on the
// instrument's log of its accessory and switch states. The prompts run on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/MessagePump.h"
#include "platform/Parse.h"
#include "platform/SerialPort.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CellDialogTemplates.h"
#include "res/TimedPromptTemplates.h"
#include "setup/CalibrationGlobals.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/setup/DocumentOnSimInstrument.h"
#include "tests/setup/PromptScript.h"
#include "tests/support/SimInstrument.h"

namespace {

using plat::HeadlessDialogScript;

constexpr int kPort = 4;

// rfind with position 0 compares at the start only and does not search the rest of the line.
bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The instrument's state changes without their times ("state stirrer 1").
std::vector<std::string> States(const std::vector<std::string>& log)
{
    std::vector<std::string> states;
    for (const std::string& line : log) {
        if (StartsWith(line, "state ")) {
            // Cuts the line at " at "; a line without it is kept whole, since substr takes npos as
            // the rest of the text.
            states.push_back(line.substr(0, line.find(" at ")));
        }
    }
    return states;
}

// The frames the instrument took, but the calibration reads (command 112).
std::vector<std::string> Frames(const std::vector<std::string>& log)
{
    std::vector<std::string> frames;
    for (const std::string& line : log) {
        // Words are logged low byte first in hexadecimal, so 70 00 is command 112. The 6 skipped
        // below is the length of "frame ".
        if (StartsWith(line, "frame ") && !StartsWith(line, "frame 70 00")) {
            frames.push_back(line.substr(6));
        }
    }
    return frames;
}

class CellControlSim : public DocumentOnSimInstrument {
protected:
    CellControlSim() : DocumentOnSimInstrument(kPort) {}

    // Scripts the dialog first and then calls the handler, which returns when the script has
    // closed the dialog. Prompts that open from inside it need their scripts registered before
    // this call. A script has to end with a closing button.
    void OpenCell(HeadlessDialogScript script)
    {
        TestDialogs().Script(kIddCellZa, std::move(script));
        doc->OnControlCell();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    // Waits until the instrument has logged this state change, then returns all of them.
    std::vector<std::string> StatesAfter(const std::string& last) const
    {
        // The instrument writes its log on its own, so the test has to wait for it. The wait ends
        // when the given change is the latest one, so last must be the final change expected; the
        // check for an empty list has to come before back().
        EXPECT_TRUE(instrument->WaitForLog(
            [&last](const std::vector<std::string>& lines) { return !States(lines).empty() && States(lines).back() == last; }))
            << last;
        return States(instrument->LogLines());
    }

};

TEST_F(CellControlSim, StirAtLevelOneRunsThePromptBetweenStirOnAndStirOff)
{
    Start();
    g_stirPurgeTogether = 0;
    TestDialogs().Script(kIddStirPrm, HeadlessDialogScript().ExpectText(kIdcPromptRemaining, "2").Run(&UntilEnded));
    OpenCell(HeadlessDialogScript().SetText(kIdcStirTime, "2").Click(kIdcStirNow).PressCancel());
    EXPECT_EQ(StatesAfter("state stirrer 0"), (std::vector<std::string>{"state stirrer 1", "state stirrer 0"}));
    // Read as words, these are command 33 with one word, 1, then command 34 with one word, 1:
    // switching off is a command of its own and not a zero sent to the first.
    EXPECT_EQ(Frames(instrument->LogLines()), (std::vector<std::string>{"21 00 01 00 01 00", "22 00 01 00 01 00"}));
}

TEST_F(CellControlSim, StirWithPurgeTogetherEndedByItsButtonStillSwitchesBothOff)
{
    Start();
    g_stirPurgeTogether = 1;
    // The button comes after two short waits, long before the 30 asked for, so the switching off
    // cannot come from the time running out.
    TestDialogs().Script(kIddStirPrm, HeadlessDialogScript().Wait(200).Wait(200).Click(plat::kIdCancel));
    OpenCell(HeadlessDialogScript().SetText(kIdcStirTime, "30").Click(kIdcStirNow).PressCancel());
    EXPECT_EQ(StatesAfter("state purge 0"),
              (std::vector<std::string>{"state stirrer 1", "state purge 1", "state stirrer 0", "state purge 0"}));
}

TEST_F(CellControlSim, CellOnAtZeroVoltsReadsTheCalibrationAndHoldsTheMidScaleCode)
{
    Start();
    ASSERT_EQ(g_adcOffset[0], 0.0f);  // no calibration loaded: the dialog reads it first
    TestDialogs().Script(kIddCleanPrm, HeadlessDialogScript().Run(&UntilEnded));
    OpenCell(HeadlessDialogScript()
                 .SetText(kIdcCellE1, "0")
                 .Click(kIdcCellE1On)
                 .SetText(kIdcCellOnTime, "1")
                 .Click(kIdcCellOnNow)
                 .PressCancel());
    // The wait counts frames rather than states, because the last frame, command 1, logs no state
    // change.
    ASSERT_TRUE(instrument->WaitForLog([](const std::vector<std::string>& lines) { return Frames(lines).size() == 7; }));
    const std::vector<std::string> log = instrument->LogLines();
    // The potential goes out before the cell is connected: 03 00 01 00 00 80 is command 3 with the
    // word 0x8000 = 32768, which is 0 V, and 5B, command 91, follows it. In the other order the
    // cell would first see whatever potential the DAC held.
    EXPECT_EQ(Frames(log), (std::vector<std::string>{"01 00 00 00", "05 00 01 00 00 00", "5D 00 01 00 01 00",
                                                     "5C 00 01 00 01 00", "03 00 01 00 00 80", "5B 00 01 00 01 00",
                                                     "01 00 00 00"}));
    EXPECT_EQ(States(log), (std::vector<std::string>{"state switch93 1", "state switch92 1", "state switch91 1"}));
    // Gain 1 and offset 0 are what a mid-scale calibration gives; with them 0 V is exactly code
    // 32768.
    EXPECT_EQ(g_dacGain[0], 1.0f);
    EXPECT_EQ(g_dacOffset[0], 0.0f);
}

TEST_F(CellControlSim, CollectDispensesOneDropOrOneAtOnceAndTheRestOnePerInterval)
{
    Start();
    // A single drop needs no prompt, so none is scripted.
    OpenCell(HeadlessDialogScript().SetText(kIdcDropCount, "1").Click(kIdcCollectNow).PressCancel());
    EXPECT_EQ(StatesAfter("state drops 1"), std::vector<std::string>{"state drops 1"});
    HeadlessDialogScript prompt;
    // Checked as the prompt's first step, before the clock moves on: the first of the five drops
    // is out at once. The instrument goes on counting from the drop before, so it is number 2.
    prompt.Run([this](plat::Dialog&) { EXPECT_EQ(StatesAfter("state drops 2").size(), 2u); });
    // Brackets the interval: after 900 ms the count is still 4, and 100 ms later it is 3.
    prompt.Wait(900).ExpectText(kIdcPromptRemaining, "4").Wait(100).ExpectText(kIdcPromptRemaining, "3");
    prompt.Run(&UntilEnded);
    TestDialogs().Script(kIddDropPrm, prompt);
    OpenCell(HeadlessDialogScript().SetText(kIdcDropCount, "5").Click(kIdcCollectNow).PressCancel());
    const std::vector<std::string> states = StatesAfter("state drops 6");
    // One drop from the first collection and five from the second, with no state logged twice.
    EXPECT_EQ(states.size(), 6u);
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST_F(CellControlSim, AnInstrumentThatFallsSilentMidCollectionNeverNestsTheDropHandler)
{
    // The instrument answers the two drops and then no more, so each later attempt runs into its
    // time-outs while the prompt's timer keeps ticking.
    Start({"--silent-after=2"});
    int deepestLoop = 0;
    const int probe = 0;
    // A probe timer that notes how deep the message loops are nested. A drop handler entered again
    // from inside its own wait would raise the depth to 2. It holds a reference to a local, so it
    // has to be killed before the test returns.
    plat::Pump().SetTimer(&probe, 1, 10, [&deepestLoop] { deepestLoop = std::max(deepestLoop, plat::Pump().LoopDepth()); });
    HeadlessDialogScript prompt;
    // The second drop comes after one interval; from 2 s on every tick that finds a new period
    // spends one silent attempt of 3.3 s and takes one drop off the count.
    prompt.Run([](plat::Dialog& dialog) {
        // Ten drops less two answered and three failed attempts leaves 5. The limit of 100 ticks
        // ends the loop if the count never gets there, and the ExpectText below then reports it.
        for (int tick = 0; tick < 100 && dialog.Text(kIdcPromptRemaining) != "5"; ++tick) {
            TestClock().Sleep(100);
            plat::Pump().PumpPending();
        }
    });
    prompt.ExpectText(kIdcPromptRemaining, "5").PressCancel();
    TestDialogs().Script(kIddDropPrm, prompt);
    OpenCell(HeadlessDialogScript().SetText(kIdcDropCount, "10").Click(kIdcCollectNow).PressCancel());
    plat::Pump().KillTimer(&probe, 1);
    EXPECT_EQ(deepestLoop, 1);
    EXPECT_EQ(TestDialogs().Runs().back().result, plat::kIdCancel);
    // Two drops answered, then three attempts of eleven handshakes each, one after the other.
    ASSERT_TRUE(instrument->WaitForLog(
        [](const std::vector<std::string>& lines) { return SimInstrumentProcess::Count(lines, "sync") >= 35; }));
    // Read again after the wait, which is satisfied by 35 or more handshakes; the equality below
    // then catches any beyond the 2 + 3 x 11 = 35 logged by now.
    const std::vector<std::string> log = instrument->LogLines();
    EXPECT_EQ(States(log), (std::vector<std::string>{"state drops 1", "state drops 2"}));
    EXPECT_EQ(SimInstrumentProcess::Count(log, "sync"), 2 + 3 * 11);
}

TEST_F(CellControlSim, OkSendsTheBetweenRunsStates)
{
    Start();
    // Stirring is off by itself, yet the stirrer is expected to go on, because with
    // g_stirPurgeTogether set it follows the purge.
    g_stirBetweenRuns = 0;
    g_purgeBetweenRuns = 1;
    g_stirPurgeTogether = 1;
    OpenCell(HeadlessDialogScript().PressOk());
    EXPECT_EQ(StatesAfter("state purge 1"), (std::vector<std::string>{"state stirrer 1", "state purge 1"}));
    g_stirPurgeTogether = 0;
    // With the coupling cleared, the two clicks are expected to switch both off, so the second
    // dialog has to open with both boxes set, stirring included.
    OpenCell(HeadlessDialogScript().Click(kIdcCellStirBetweenRuns).Click(kIdcCellPurgeBetweenRuns).PressOk());
    // The log runs on through the test, so the first two states are those of the first OK.
    EXPECT_EQ(StatesAfter("state purge 0"),
              (std::vector<std::string>{"state stirrer 1", "state purge 1", "state stirrer 0", "state purge 0"}));
}

// ---- Open circuit potential ----

TEST_F(CellControlSim, TheOpenCircuitPotentialOfACoupleIsItsNernstPotential)
{
    // C_ox / C_red = 10 at 25 degrees: E = E0' + 59.16 mV.
    Start({"--cell=couple", "--e0=0.1", "--concentration=1e-6", "--reduced=1e-7"});
    // The text is copied while the dialog is open; it cannot be read from the dialog after OK.
    std::string shown;
    TestDialogs().Script(kIddOpenCirE, HeadlessDialogScript()
                                           .Run([&shown](plat::Dialog& d) { shown = d.Text(kIdcOpenCircuitValue); })
                                           .PressOk());
    doc->OnControlOpenCircuitPotential();
    ASSERT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    const std::optional<double> volts = plat::ParseReal(shown);
    // An assertion rather than an expectation, since the next line dereferences the optional.
    ASSERT_TRUE(volts.has_value()) << shown;
    EXPECT_NEAR(*volts, 0.1 + 0.05916, 0.0005);
}

TEST_F(CellControlSim, ASilentInstrumentGivesTheLinkFailureWithinTheTimeOuts)
{
    Start({"--silent"});
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    const std::uint64_t before = TestClock().ElapsedNanoseconds();
    doc->OnControlOpenCircuitPotential();
    // Nanoseconds to milliseconds: the whole attempt must take less than 10 s of virtual time.
    EXPECT_LT((TestClock().ElapsedNanoseconds() - before) / 1000000, 10000u);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, CIzDoc::ErrorText(12, ""));
    // The value dialog must not open after a failed measurement, as it would show a potential that
    // was not measured.
    EXPECT_TRUE(TestDialogs().Runs().empty());
}

// Another program holds the instrument's port: opening it and Open Circuit Potential say that
// the port may be in use, not that the link failed, and nothing reaches the instrument; once the
// port is free, the next measurement opens it again.
TEST_F(CellControlSim, APortAnotherProgramHoldsIsSaidToBeInUse)
{
    Start();
    // The program's own handle has to go first, so that the other one can open the device.
    g_hComPort->Close();
    plat::SerialPort otherProgram;
    ASSERT_EQ(otherProgram.OpenPath(instrument->DevicePath(), 19200), plat::SerialOpenStatus::Ok);
    g_linkOk = 0;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(doc->OpenComPort(), 0);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    doc->OnControlOpenCircuitPotential();
    std::vector<std::string> said;
    for (const plat::MessageRequest& message : TestUi().Messages()) {
        said.push_back(message.text);
    }
    // The two paths word their message differently, "Cannot" from opening the port and "Can not"
    // from the measurement, so the exact texts also show which path spoke.
    EXPECT_EQ(said, (std::vector<std::string>{"Cannot open the specified com port. It may be in use.",
                                              "Can not open the specified com port. It may be in use."}));
    EXPECT_TRUE(TestDialogs().Runs().empty());
    EXPECT_EQ(SimInstrumentProcess::Count(instrument->LogLines(), "sync"), 0);

    otherProgram.Close();
    // Clears the two messages above, so that the final check sees only what the retry says.
    TestUi().Reset();
    TestDialogs().Script(kIddOpenCirE, HeadlessDialogScript().PressOk());
    doc->OnControlOpenCircuitPotential();
    EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    EXPECT_EQ(TestDialogs().Runs().size(), 1u);
    EXPECT_TRUE(TestUi().Messages().empty());
}

}  // namespace
