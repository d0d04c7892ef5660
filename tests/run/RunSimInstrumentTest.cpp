// The run engine's link layer against the simulated instrument on a pseudo-terminal: a stop while
// a reader waits, then the resynchronisation before the next command.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DocGlobals.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/MessagePump.h"
#include "platform/RecordingDrawContext.h"
#include "run/RunEngine.h"
#include "run/RunWordBlock.h"
#include "tests/TestEnvironment.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/SimInstrument.h"

namespace {

constexpr int kPort = 5;

class RunSimInstrumentTest : public testing::Test {
protected:
    RunSimInstrumentTest() : dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false})
    {
        linktest::IsolatePorts();
        g_comPort = kPort;
        engine.m_modelNumber = 100;
        engine.m_link.m_modelNumber = 100;
    }
    ~RunSimInstrumentTest() override { ResetLinkGlobals(); }

    // Stop pressed while the engine waits for a reading the instrument never sends. The virtual
    // clock lets no real time pass, so the test waits until both ESC bytes have arrived before the
    // next command purges the line.
    void StopWhileReading(SimInstrumentProcess& instrument)
    {
        plat::Pump().SetTimer(this, 1, 20, [this] {
            g_stopRequest = 1;
            plat::Pump().KillTimer(this, 1);
        });
        EXPECT_EQ(engine.ReadWaitLE16(dc), 0.0f);
        EXPECT_EQ(engine.m_word.I(RunSlot::kResyncNeeded), 1);
        EXPECT_TRUE(instrument.WaitForLog([](const std::vector<std::string>& lines) {
            return SimInstrumentProcess::Count(lines, "control 1B") == 2;
        }));
    }

    CRunEngine engine;
    plat::RecordingDrawContext dc;
};

TEST_F(RunSimInstrumentTest, AfterAStopTheNextCommandResynchronises)
{
    SimInstrumentProcess instrument(kPort);
    ASSERT_TRUE(instrument.Started());
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);

    engine.SetE1(1.0f);
    StopWhileReading(instrument);
    engine.CellOff();
    EXPECT_FALSE(engine.LinkLost());
    ASSERT_TRUE(instrument.WaitForLine("frame 01 00 00 00"));
    EXPECT_EQ(instrument.LogLines(),
              (std::vector<std::string>{"sync", "model 30 ack", "frame 03 00 01 00 99 99", "control 1B", "control 1B",
                                        "sync", "model 30 ack", "frame 01 00 00 00"}));
}

TEST_F(RunSimInstrumentTest, ASilentInstrumentGetsTheResynchronisationThenTheLinkIsLost)
{
    SimInstrumentProcess instrument(kPort, {"--silent"});
    ASSERT_TRUE(instrument.Started());
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);
    engine.m_word.SetI(RunSlot::kLinkOk, 1);

    StopWhileReading(instrument);
    engine.CellOff();
    EXPECT_TRUE(engine.LinkLost());
    EXPECT_EQ(engine.m_word.I(RunSlot::kLinkOk), 0);
    ASSERT_TRUE(instrument.WaitForLog([](const std::vector<std::string>& lines) {
        return SimInstrumentProcess::Count(lines, "control 1B") == 2 + 100 * 4;
    }));
    const std::vector<std::string> log = instrument.LogLines();
    EXPECT_EQ(SimInstrumentProcess::Count(log, "sync"), 100);
    for (const std::string& line : log) {
        EXPECT_NE(line.rfind("frame", 0), 0u) << line;
    }
}

}  // namespace
