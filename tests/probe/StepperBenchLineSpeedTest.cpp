// The waveform download against the simulated instrument on a pseudo-terminal: the driver judges
// the line speed from its own side of the terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "link/ComPort.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "probe/StepperBenchPanels.h"
#include "res/StepperBenchTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/SimInstrument.h"

namespace {

// Checks, from the log of a simulated instrument, that the waveform table goes out at the fast
// line speed and that the port drops back afterwards. The port globals are set before the link
// opens, and the message answer and dialog script are queued before DoModal, which runs the whole
// download. The log is judged only after a wait has seen its closing lines.
constexpr int kPort = 6;

TEST(StepperBenchLine, TheTableGoesOutAt115200BaudAndThePortReturnsTo19200)
{
    SimInstrumentProcess instrument(kPort, {"--model=960", "--log-line-speed"});
    ASSERT_TRUE(instrument.Started());
    linktest::IsolatePorts();
    g_comPort = kPort;
    g_comFast = 0;
    CComPort link;
    ASSERT_EQ(link.Open(), 1);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddStepper, plat::HeadlessDialogScript()
                                          .Click(kIdcBenchStageType[1])
                                          .Click(kIdcBenchGenerate)
                                          .PressCancel());
    CStepper panel;
    panel.DoModal();
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Waveform table generated successfully.");

    // The instrument logs on its own side, so its last line may come after DoModal returns. The
    // search for 19200 starts at the table line, so an earlier 19200 does not count.
    ASSERT_TRUE(instrument.WaitForLog([](const std::vector<std::string>& log) {
        const auto table = std::find(log.begin(), log.end(), "table 10002");
        return table != log.end() && std::find(table, log.end(), "line speed 19200") != log.end();
    }));
    const std::vector<std::string> log = instrument.LogLines();
    const auto fast = std::find(log.begin(), log.end(), "line speed 115200");
    const auto frame = std::find(log.begin(), log.end(), "frame 130 1 20004");
    // A missing frame equals end() and would pass this comparison, hence the check after it.
    EXPECT_LT(fast, frame);
    EXPECT_NE(frame, log.end());
}

}  // namespace
