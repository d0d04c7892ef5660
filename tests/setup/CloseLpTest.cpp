// "Closed Loop Controller": against the positioner of the simulated instrument of series Yi, and,
// for the waits, against an in-memory line that keeps the virtual time of each frame.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/HardwareTestTemplates.h"
#include "setup/CloseLp.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/setup/InstrumentLine.h"
#include "tests/setup/RecordingUi.h"
#include "tests/setup/InstrumentOnPort.h"

namespace {

using plat::HeadlessDialogScript;

// Runs the modal dialog from scripted clicks and typed text, then compares what it sent with what
// it kept. Start launches the simulated instrument, whose log shows the frames received; Run plays
// a script to its end; the tests then read the boxes collected by ui and the fields left in
// dialog. The waiting test skips Start and uses an in-memory line instead, since it measures
// virtual time between frames.
constexpr int kPort = 9;
constexpr const char* kAbsent = "Closed loop controller does not exist.";

// The value goes out low byte first: 25000 is 61A8h, so function 1 with flag 1 ends in "01 00 01
// 00 A8 61 00 00 00 00".
std::string ControllerFrame(int function, int flag, int value)
{
    char line[80];
    std::snprintf(line, sizeof line, "frame 5A 00 05 00 %02X 00 %02X 00 %02X %02X 00 00 00 00", function, flag,
                  value & 0xff, (value >> 8) & 0xff);
    return line;
}

class ClosedLoop : public InstrumentOnPort {
protected:
    ClosedLoop() : InstrumentOnPort(kPort) {}

    void Start(std::vector<std::string> options = {})
    {
        options.push_back("--model=" + std::to_string(ModelCatalog::kModelYi));
        StartInstrument(std::move(options));
    }

    void Run(HeadlessDialogScript script)
    {
        // Cancel is appended here to end the modal loop, so scripts passed in must leave the
        // dialog open.
        TestDialogs().Script(kIddCloseLp, std::move(script.PressCancel()));
        dialog.DoModal();
        // The streamed front() is evaluated only when the check fails, so an empty list is never
        // dereferenced.
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    RecordingUi ui;
    CCloseLp dialog;
};

// Tracked positions span the converter: 50 reads 800000h (0 V), 0 reads 0 (-2 V), 100 reads
// FFFFFFh, just under +2 V.
TEST_F(ClosedLoop, TrackedPositionsReadBackAcrossTheConvertersSpan)
{
    Start({"--log-states"});
    Run(HeadlessDialogScript()
            .SetText(kIdcLoopTrackX, "50")
            .SetText(kIdcLoopTrackY, "0")
            .SetText(kIdcLoopTrackZ, "100")
            .Click(kIdcLoopTrack)
            .Click(kIdcLoopRead)
            .ExpectText(kIdcLoopReadX, "0")
            .ExpectText(kIdcLoopReadY, "-2"));
    EXPECT_TRUE(ui.boxes.empty());
    // Positions are sent as 500 steps per unit: 50 becomes 25000 and 100 becomes 50000.
    EXPECT_TRUE(instrument->WaitForLine(ControllerFrame(1, 1, 25000)));
    EXPECT_TRUE(instrument->WaitForLine(ControllerFrame(3, 1, 50000)));
    EXPECT_TRUE(instrument->WaitForLine("state controller-tracking 1"));
    EXPECT_FLOAT_EQ(dialog.readX, 0.0f);
    EXPECT_FLOAT_EQ(dialog.readY, -2.0f);
    // FFFFFFh reads about 1.9999998, so close to 2 that EXPECT_FLOAT_EQ would accept 2 itself; the
    // strict bound tells them apart.
    EXPECT_LT(dialog.readZ, 2.0f);
    EXPECT_GT(dialog.readZ, 1.9999f);
}

TEST_F(ClosedLoop, DacsGoOutAsCodesAndTheFourthIsOnlyTaken)
{
    Start({"--log-states"});
    Run(HeadlessDialogScript()
            .SetText(kIdcLoopDacX, "10")
            .SetText(kIdcLoopDacX + 1, "2.5")
            .SetText(kIdcLoopDacX + 3, "7")
            .Click(kIdcLoopSetDacs)
            .Click(kIdcLoopStop));
    // Stop is clicked last, so waiting for its frame first means the DAC frames before it have
    // been sent too.
    EXPECT_TRUE(instrument->WaitForLine(ControllerFrame(11, 0, 0)));
    EXPECT_TRUE(instrument->WaitForLine(ControllerFrame(4, 1, 65535)));
    // Full scale 10 is code 65535; 2.5 gives 16383.75, cut to 16383.
    EXPECT_TRUE(instrument->WaitForLine(ControllerFrame(5, 1, 16383)));
    EXPECT_FLOAT_EQ(dialog.dacU, 7.0f);
}

// A wrong presence byte: the box, nothing sent after the query, and the next button asks again.
TEST_F(ClosedLoop, AnAbsentControllerIsAskedForByEveryButton)
{
    Start({"--presence-byte=7"});
    Run(HeadlessDialogScript().Click(kIdcLoopStop).Click(kIdcLoopRead));
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kAbsent, kAbsent}));
    const std::string query = ControllerFrame(0, 0, 0);
    // The log belongs to another process and may lag. Once the second query is there, a stop frame
    // sent after the first would be there as well, which makes the zero count below meaningful.
    EXPECT_TRUE(instrument->WaitForLog(
        [&query](const std::vector<std::string>& lines) { return SimInstrumentProcess::Count(lines, query) == 2; }));
    EXPECT_EQ(SimInstrumentProcess::Count(instrument->LogLines(), ControllerFrame(11, 0, 0)), 0);
}

TEST_F(ClosedLoop, AReadingThatDoesNotComeIsALinkFailure)
{
    Start({"--silent-after=2"});  // answers the presence query, then takes the first read and falls silent
    Run(HeadlessDialogScript().Click(kIdcLoopRead));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Link failed."});
}

// "2.5" Hz: 1200 ms after the data rate, and 100 ms and 1200 ms after the gain, in virtual time.
TEST_F(ClosedLoop, TheSlowestRateWaitsAfterTheRateAndAgainAfterTheGain)
{
    InstrumentLine line;
    line.ReplyAfter(90, 6, {2});
    Run(HeadlessDialogScript().Choose(kIdcLoopDataRate, 15).Click(kIdcLoopSetConverter));
    std::vector<InstrumentLine::Frame> functions;
    for (const InstrumentLine::Frame& frame : line.Frames()) {
        functions.push_back(frame);
    }
    // An assertion that ends the test, because the indexing below needs all four frames.
    ASSERT_EQ(functions.size(), 4u);
    EXPECT_EQ(functions[1].words, (std::vector<int>{5, 12, 1, 3, 0, 0}));
    EXPECT_EQ(functions[2].words, (std::vector<int>{5, 13, 1, 4, 0, 0}));
    EXPECT_EQ(functions[3].words, (std::vector<int>{5, 14, 1, 0, 0, 0}));
    // Virtual milliseconds from frame k to the next one; k + 1 must stay below the frame count.
    const auto gap = [&functions](std::size_t k) { return functions[k + 1].atMs - functions[k].atMs; };
    EXPECT_GE(gap(1), 1200u);
    EXPECT_LT(gap(1), 1250u);
    // 100 ms plus 1200 ms; the 50 ms margin above is too small to hide another 100 ms wait.
    EXPECT_GE(gap(2), 1300u);
    EXPECT_LT(gap(2), 1350u);
}

}  // namespace
