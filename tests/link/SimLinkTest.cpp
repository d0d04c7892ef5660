// The link against the simulated instrument on a pseudo-terminal: the real serial port code,
// real bytes on a real line.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <pty.h>
#include <unistd.h>

#include "link/CellCmd.h"
#include "link/ComPort.h"
#include "link/ModelCatalog.h"
#include "platform/PortMap.h"
#include "platform/VirtualClock.h"
#include "tests/TestEnvironment.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/SimInstrument.h"

namespace {

constexpr int kPort = 3;

class SimLink : public testing::Test {
protected:
    void SetUp() override
    {
        linktest::IsolatePorts();
        g_comPort = kPort;
    }

    // Opens COM3 with a fresh link object.
    static CComPort OpenLink()
    {
        CComPort link;
        EXPECT_EQ(link.Open(), 1);
        return link;
    }
};

TEST_F(SimLink, HandshakeWithTheInstrument)
{
    SimInstrumentProcess instrument(kPort);
    ASSERT_TRUE(instrument.Started());
    CComPort link = OpenLink();
    EXPECT_EQ(link.Handshake(), 1);
    EXPECT_EQ(g_linkOk, 1);
    EXPECT_TRUE(instrument.WaitForLine("model 30 ack"));
}

TEST_F(SimLink, StirOnAtLevelOneSendsItsFrameAfterTheHandshake)
{
    SimInstrumentProcess instrument(kPort);
    ASSERT_TRUE(instrument.Started());
    OpenLink();
    CCellCmd command;
    command.m_stirLineLevel = 1;
    command.StirOn();
    EXPECT_EQ(command.m_linkOk, 1);
    ASSERT_TRUE(instrument.WaitForLine("frame 21 00 01 00 01 00"));
    const std::vector<std::string> log = instrument.LogLines();
    EXPECT_EQ(log, (std::vector<std::string>{"sync", "model 30 ack", "frame 21 00 01 00 01 00"}));
}

// The instrument's side of a pseudo-terminal played by the test: stray bytes, the echo and the
// acknowledge wait on the line before the handshake starts, so that its 110 ms windows never
// depend on how soon another process is scheduled.
TEST_F(SimLink, StrayBytesBeforeTheEchoAreDropped)
{
    int instrument = -1;
    int terminal = -1;
    ASSERT_EQ(::openpty(&instrument, &terminal, nullptr, nullptr, nullptr), 0);
    ::setenv(plat::PortMap::EnvironmentVariable(kPort).c_str(), ::ttyname(terminal), 1);
    CComPort link = OpenLink();
    const std::vector<std::uint8_t> replies{0x00, 0x41, 0xFF, 0x13, 0x06, 0x7E, ModelCatalog::kSyncByte,
                                            ModelCatalog::kAcknowledgeByte};
    ASSERT_EQ(::write(instrument, replies.data(), replies.size()), static_cast<ssize_t>(replies.size()));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (g_hComPort->BytesWaiting() < replies.size() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(link.Handshake(), 1);
    EXPECT_EQ(g_hComPort->BytesWaiting(), 0u);
    // The two bytes may come out of the terminal in separate reads.
    std::uint8_t sent[2] = {};
    std::size_t got = 0;
    while (got < sizeof sent && std::chrono::steady_clock::now() < limit) {
        const ssize_t n = ::read(instrument, sent + got, sizeof sent - got);
        got += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    EXPECT_EQ(got, sizeof sent);
    EXPECT_EQ(sent[0], ModelCatalog::kSyncByte);
    EXPECT_EQ(sent[1], ModelCatalog::HandshakeCode(link.m_modelNumber));
    g_hComPort->Close();
    ::unsetenv(plat::PortMap::EnvironmentVariable(kPort).c_str());
    ::close(terminal);
    ::close(instrument);
}

struct DeadCase {
    const char* name;
    std::vector<std::string> options;
    const char* refusal;  // the log line of each refused attempt, or nullptr when it never echoes
};

// A silent instrument, one that never acknowledges and one of another model: eleven handshakes,
// then no frame and the link flag down, within the time-outs of the virtual clock.
TEST_F(SimLink, ADeadInstrumentGetsElevenHandshakesAndNoFrame)
{
    const DeadCase cases[] = {
        {"silent", {"--silent"}, nullptr},
        {"no acknowledge", {"--no-ack"}, "model 30 refused"},
        {"other model", {"--model=300"}, "model 30 refused"},
    };
    for (const DeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimInstrumentProcess instrument(kPort, c.options);
        ASSERT_TRUE(instrument.Started());
        OpenLink();
        const std::uint64_t before = TestClock().ElapsedNanoseconds();
        CCellCmd command;
        command.m_stirLineLevel = 1;
        command.StirOn();
        EXPECT_EQ(command.m_linkOk, 0);
        EXPECT_EQ(g_linkOk, 0);
        const std::uint64_t elapsedMs = (TestClock().ElapsedNanoseconds() - before) / 1000000;
        EXPECT_GE(elapsedMs, 10u * 200u + 11u * 110u);
        EXPECT_LE(elapsedMs, 10u * 200u + 11u * 220u + 2u * 55u + 100u);
        ASSERT_TRUE(instrument.WaitForLog([](const std::vector<std::string>& lines) {
            return SimInstrumentProcess::Count(lines, "sync") == 11;
        }));
        const std::vector<std::string> log = instrument.LogLines();
        if (c.refusal != nullptr) {
            EXPECT_EQ(SimInstrumentProcess::Count(log, c.refusal), 11);
        }
        for (const std::string& line : log) {
            EXPECT_NE(line.rfind("frame", 0), 0u) << line;
        }
    }
}

TEST_F(SimLink, TheVersionReplyComesBack)
{
    SimInstrumentProcess instrument(kPort, {"--version=7"});
    ASSERT_TRUE(instrument.Started());
    OpenLink();
    CCellCmd command;
    EXPECT_EQ(command.QueryVersion(), 9);
}

// Sends one frame after a handshake: the command word, then the count and words when given.
void SendFrame(CComPort& link, int code, const std::vector<int>& words, bool counted = true)
{
    ASSERT_EQ(link.Handshake(), 1);
    const auto word = [&link](int value) {
        link.WriteByte(value & 0xff);
        link.WriteByte((value >> 8) & 0xff);
    };
    word(code);
    if (counted) {
        word(static_cast<int>(words.size()));
    }
    for (const int value : words) {
        word(value);
    }
}

TEST_F(SimLink, InformationAndPotentialReplies)
{
    SimInstrumentProcess instrument(kPort, {"--info=ZOV100A TEST", "--model=123"});
    ASSERT_TRUE(instrument.Started());
    CComPort link = OpenLink();
    link.m_modelNumber = 123;
    SendFrame(link, 62, {});
    std::string text;
    for (int i = 0; i < 16; ++i) {
        text += static_cast<char>(link.ReadByteTimed(1000));
    }
    EXPECT_EQ(text, "ZOV100A TEST    ");
    const int swapped = static_cast<int>(link.ReadTimedLE16(1000));
    EXPECT_EQ(((swapped & 0xff) << 8) | (swapped >> 8), 123);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NE(link.ReadByteTimed(1000), 65535);
    }

    // With the cell off, current channel 1 reads E1 through the internal 1 Mohm: 1 V on
    // 1e-6 A/V as 20000 summed samples.
    SendFrame(link, 3, {39321});
    SendFrame(link, 0, {4});
    SendFrame(link, 7, {20000});
    const double code = link.ReadTimedLE32(1000) / 20000.0;
    EXPECT_NEAR((code - 32768.0) * 2.5 / 32768.0, 1.0, 1e-4);
}

// Command 112 reads the calibration memory: this front end's coefficients, or bytes of 255 when
// it is erased. Command 9 reads the potential input, which sees the cell at open circuit while
// switch word 92 connects it there, and floats at 0 V with the reference electrode off the cell.
TEST_F(SimLink, CalibrationMemoryAndOpenCircuitReplies)
{
    struct Case {
        std::vector<std::string> options;
        std::vector<int> dacWords;  // the first two bytes of the DAC block
        double restVolts;
    };
    const Case cases[] = {
        {{"--cell=couple", "--rest-potential=0.25"}, {0x00, 0x80}, 0.25},
        {{"--cell=couple", "--rest-potential=0.25", "--erased-calibration", "--open-reference"}, {0xFF, 0xFF}, 0.0},
        {{"--cell=resistor", "--rest-potential=0.25"}, {0x00, 0x80}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.back());
        SimInstrumentProcess instrument(kPort, c.options);
        ASSERT_TRUE(instrument.Started());
        CComPort link = OpenLink();
        SendFrame(link, 112, {0, 2});
        for (const int expected : c.dacWords) {
            EXPECT_EQ(link.ReadByteTimed(1000), expected);
        }
        SendFrame(link, 92, {1});
        SendFrame(link, 9, {1, 20000});
        const double code = link.ReadTimedLE32(1000) / 20000.0;
        EXPECT_NEAR((code - 32768.0) * 2.5 / 32768.0, c.restVolts, 1e-4);
    }
}

// A run command starts only with a parameter block of its exact length; one word more or less is
// a frame the instrument does not take.
TEST_F(SimLink, RunBlocksOfTheWrongLengthAreRefused)
{
    struct BlockCase {
        int code;
        int words;
    };
    const BlockCase cases[] = {{13, 30}, {16, 30}, {19, 34}, {20, 30}, {22, 30}, {26, 30}, {29, 30},
                               {69, 54}, {72, 35}, {81, 145}, {82, 145}, {85, 145}};
    SimInstrumentProcess instrument(kPort);
    ASSERT_TRUE(instrument.Started());
    CComPort link = OpenLink();
    for (const BlockCase& c : cases) {
        for (const int delta : {-1, 1}) {
            SendFrame(link, c.code, std::vector<int>(static_cast<std::size_t>(c.words + delta), 0));
            const std::string refused = "run refused " + std::to_string(c.code);
            ASSERT_TRUE(instrument.WaitForLog([&refused](const std::vector<std::string>& lines) {
                return !lines.empty() && lines.back() == refused;
            })) << c.code << " with " << c.words + delta << " words";
        }
    }
}

TEST_F(SimLink, TheBootLoaderEchoesItsProbesAndReportsReady)
{
    SimInstrumentProcess instrument(kPort);
    ASSERT_TRUE(instrument.Started());
    CComPort link = OpenLink();
    SendFrame(link, 110, {});
    for (const std::uint8_t probe : ModelCatalog::kBootProbeBytes) {
        link.WriteByte(probe);
        EXPECT_EQ(link.ReadByteTimed(1000), probe);
    }
    EXPECT_EQ(link.ReadByteTimed(1000), ModelCatalog::kBootReadyByte);
}

}  // namespace
