/*
 * Checks the handshake, byte reads and writes, opening and reopening of CComPort against a
 * scripted serial device on a virtual clock, so time-outs are exact and take no real time. A test
 * scripts the exchanges or queues input first, then calls the link and compares its result with
 * the device's transcript, the elapsed virtual time and the boxes shown. The link reaches its
 * device through the global g_hComPort and reports through g_linkOk, so the tests set the globals
 * they depend on before the call. The reopen tests bring their own device, which can hang up while
 * it is open.
 */
#include <gtest/gtest.h>

#include <array>

#include "link/CellCmd.h"
#include "link/ComPort.h"
#include "link/LinkHold.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/link/LinkTestSupport.h"

namespace {

using linktest::Bytes;
using linktest::FakeLine;

// The transcript holds what the link sent: the sync byte, then 0x30, the model code for the link's
// default model. ScriptFinished() adds that no scripted reply was left over.
TEST(ComPortHandshake, SendsSyncAndModelCodeAndSetsTheLinkFlag)
{
    FakeLine line;
    line.ScriptHandshake();
    CComPort link;
    EXPECT_EQ(link.Handshake(), 1);
    EXPECT_EQ(g_linkOk, 1);
    EXPECT_EQ(line.device.Transcript(), Bytes({ModelCatalog::kSyncByte, 0x30}));
    EXPECT_TRUE(line.device.ScriptFinished());
}

TEST(ComPortHandshake, DropsStaleBytesAndTakesAStaleEchoAsTheEcho)
{
    FakeLine line;
    // The sync exchange below scripts no reply, so the sync byte queued here is the one echo the
    // handshake can find. It has to pass over 0x01 and 0x02 to reach it, and later over 0x44 to
    // reach the acknowledge.
    line.device.QueueInput({0x01, 0x02, ModelCatalog::kSyncByte});
    line.device.ExpectExchange({ModelCatalog::kSyncByte}, {});
    line.device.ExpectExchange({0x30}, {0x44, ModelCatalog::kAcknowledgeByte});
    CComPort link;
    EXPECT_EQ(link.Handshake(), 1);
}

TEST(ComPortHandshake, EchoWithoutAcknowledgeFailsAfterBothWindows)
{
    FakeLine line;
    // The sync byte is echoed, but no exchange is scripted for the model code, so the handshake
    // gets halfway and then waits in vain.
    line.device.ExpectExchange({ModelCatalog::kSyncByte}, {ModelCatalog::kSyncByte});
    // Starts at 1 so that the 0 checked below must have been written by the failed handshake.
    g_linkOk = 1;
    CComPort link;
    const std::uint64_t before = TestClock().ElapsedNanoseconds();
    EXPECT_EQ(link.Handshake(), 0);
    EXPECT_EQ(g_linkOk, 0);
    // The scripted echo costs no virtual time, so the whole 110 ms belongs to the wait for the
    // acknowledge.
    EXPECT_EQ((TestClock().ElapsedNanoseconds() - before) / 1000000, 110u) << "only the acknowledge window ran out";
}

TEST(ComPortHandshake, SilenceFailsWithinOneWindowAndAnUnknownModelSendsTheDefaultCode)
{
    FakeLine line;
    CComPort link;
    // No catalog entry answers to 4242, but the first handshake fails on the missing echo before a
    // model code matters. The fallback to the default code shows in the second one.
    link.m_modelNumber = 4242;
    EXPECT_EQ(link.Handshake(), 0);
    EXPECT_EQ(TestClock().ElapsedNanoseconds() / 1000000, 110u);

    // The failed attempt already sent a sync byte. Left in the transcript, it would stand ahead of
    // the two bytes compared below.
    line.device.ClearTranscript();
    line.ScriptHandshake(ModelCatalog::kDefaultModelCode);
    EXPECT_EQ(link.Handshake(), 1);
    EXPECT_EQ(line.device.Transcript(), Bytes({ModelCatalog::kSyncByte, ModelCatalog::kDefaultModelCode}));
}

TEST(ComPortRead, TimedReadReportsExpiryAndClearsItOnTheNextByte)
{
    FakeLine line;
    CComPort link;
    // The time-out value lies outside the byte range 0 to 255, so no byte received can be mistaken
    // for it.
    EXPECT_EQ(link.ReadByteTimed(200), 65535);
    EXPECT_EQ(link.m_timedOut, 1);
    EXPECT_EQ(TestClock().ElapsedNanoseconds() / 1000000, 200u);
    line.device.QueueInput({255});
    EXPECT_EQ(link.ReadByteTimed(200), 255) << "a real 255 is not a time-out";
    EXPECT_EQ(link.m_timedOut, 0);
}

// Here the caller gives no limit: ReadByte stops by itself after kReadByteLimitMs, and on expiry
// it clears g_linkOk as well as setting m_timedOut.
TEST(ComPortRead, ReadByteIsBoundedAndEndsTheLink)
{
    FakeLine line;
    g_linkOk = 1;
    CComPort link;
    EXPECT_EQ(link.ReadByte(), 65535);
    EXPECT_EQ(link.m_timedOut, 1);
    EXPECT_EQ(g_linkOk, 0);
    EXPECT_EQ(TestClock().ElapsedNanoseconds() / 1000000, CComPort::kReadByteLimitMs);
}

// An empty queue gives -1 here, not the 65535 of the waiting reads, and the clock must not move at
// all.
TEST(ComPortRead, AvailableByteDoesNotWait)
{
    FakeLine line;
    CComPort link;
    EXPECT_EQ(link.ReadAvailableByte(), -1);
    line.device.QueueInput({7});
    EXPECT_EQ(link.ReadAvailableByte(), 7);
    EXPECT_EQ(TestClock().ElapsedNanoseconds(), 0u);
}

// Pairs the bytes, lowest first, with the member function that reads that many of them, so one
// loop can run readers of different widths.
struct LittleEndianCase {
    std::vector<std::uint8_t> bytes;
    float (CComPort::*reader)();
    float expected;
};

TEST(ComPortRead, LittleEndianReadersRoundOnceToFloat)
{
    // The first byte weighs least: 0x34, 0x12 is 0x1234, or 4660. Three bytes of 0xff still fit a
    // float's 24-bit significand exactly. The 32-bit row is 16777217, which a float cannot hold,
    // and it rounds to 16777216. In the last two rows a lone 1 in the fifth or sixth byte stands
    // for 2^32 or 2^40.
    const LittleEndianCase cases[] = {
        {{0x34, 0x12}, &CComPort::ReadLE16, 4660.0f},
        {{0xff, 0xff, 0xff}, &CComPort::ReadLE24, 16777215.0f},
        {{0x01, 0x00, 0x00, 0x01}, &CComPort::ReadLE32, 16777216.0f},
        {{0x00, 0x00, 0x00, 0x00, 0x01}, &CComPort::ReadLE40, 4294967296.0f},
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, &CComPort::ReadLE48, 1099511627776.0f},
    };
    for (const LittleEndianCase& c : cases) {
        // A new line for each row keeps bytes that one reader left behind from reaching the next.
        FakeLine line;
        line.device.QueueInput(c.bytes);
        CComPort link;
        EXPECT_EQ((link.*c.reader)(), c.expected) << c.bytes.size() << " bytes";
        EXPECT_EQ(link.m_timedOut, 0);
    }
}

TEST(ComPortRead, AReadingCutShortGives65535AndKeepsTheTimeOut)
{
    FakeLine line;
    // Two of the four bytes arrive and the third runs into the 50 ms limit. The result is 65535,
    // not the 0x2010 that the two bytes would make, so callers must look at m_timedOut to tell a
    // cut reading from a real 65535.
    line.device.QueueInput({0x10, 0x20});
    CComPort link;
    EXPECT_EQ(link.ReadTimedLE32(50), 65535.0f);
    EXPECT_EQ(link.m_timedOut, 1);
    EXPECT_EQ(line.device.BytesWaiting(), 0u) << "the bytes read before are dropped";
}

TEST(ComPortRead, ReadAvailableTakesTheWholeQueue)
{
    FakeLine line;
    line.device.QueueInput({1, 2, 3});
    CComPort link;
    std::array<std::uint8_t, 8> buffer{};
    // A start value other than 0 or 3 shows that ReadAvailable sets the count and does not add to
    // it.
    std::uint32_t count = 99;
    link.ReadAvailable(buffer, count);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(buffer[2], 3);
    EXPECT_EQ(link.WaitForInput(), 0) << "bounded when nothing comes";
}

TEST(ComPortWrite, AByteTheLineRefusesIsDroppedAfterItsWindow)
{
    FakeLine line;
    line.device.SetWritesBlocked(true);
    CComPort link;
    // The argument is wider than a byte and only its low eight bits go out: 0x1ff is sent as 0xff.
    link.WriteByte(0x1ff);
    EXPECT_TRUE(line.device.Transcript().empty());
    EXPECT_EQ(TestClock().ElapsedNanoseconds() / 1000000, 110u);
    // The refused byte is not kept for later. Once the line takes writes again, the transcript
    // holds the second byte alone.
    line.device.SetWritesBlocked(false);
    link.WriteByte(0x1ff);
    EXPECT_EQ(line.device.Transcript(), Bytes({0xff}));
}

// One row sets what the device answers to an open on a given port, and what Open() must return and
// show for it.
struct OpenCase {
    const char* name;
    plat::SerialOpenStatus status;
    std::int32_t port;
    std::int32_t result;
    const char* message;  // nullptr: no box
};

TEST(ComPortOpen, ReportsEachSetupFailureWithItsBox)
{
    // Refused settings still count as an open port, so that row has both a box and the result 1.
    // In the last row the device would accept, so the refusal comes from the port number 13
    // itself.
    const OpenCase cases[] = {
        {"ok", plat::SerialOpenStatus::Ok, 3, 1, nullptr},
        {"no device", plat::SerialOpenStatus::NoDevice, 3, 0, "Can not open com port."},
        {"in use", plat::SerialOpenStatus::InUse, 3, 0, "Can not open the specified com port. It may be in use."},
        {"speed", plat::SerialOpenStatus::SpeedRefused, 3, 0, "Can not open the specified com port. It may be in use."},
        {"settings", plat::SerialOpenStatus::SettingsRefused, 3, 1,
         "SetCommState function failed. The system may still work."},
        {"port 13", plat::SerialOpenStatus::Ok, 13, 0, "Can not open com port."},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages add up over the rows, and the count of one below holds only from an empty list.
        TestUi().Reset();
        FakeLine line;
        line.device.SetOpenResult(c.status);
        g_comPort = c.port;
        if (c.message != nullptr) {
            // The box is answered inside Open(), so its answer has to be queued before the call.
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        CComPort link;
        EXPECT_EQ(link.Open(), c.result);
        EXPECT_EQ(g_linkOk, c.result);
        if (c.message != nullptr) {
            ASSERT_EQ(TestUi().Messages().size(), 1u);
            EXPECT_EQ(TestUi().Messages()[0].text, c.message);
            EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
            EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
        } else {
            EXPECT_TRUE(TestUi().Messages().empty());
        }
    }
}

// The speed is read from g_comFast at each Open(), and opening an open port again applies the new
// one: 115200 for 1, 19200 for 0. With m_showErrors at 0 a failure still returns 0 but shows no
// box.
TEST(ComPortOpen, OpensAtTheConfiguredSpeedAndStaysSilentWhenAsked)
{
    FakeLine line;
    g_comPort = 4;
    g_comFast = 1;
    CComPort link;
    ASSERT_EQ(link.Open(), 1);
    EXPECT_EQ(line.device.OpenedPort(), 4);
    EXPECT_EQ(line.device.Baud(), 115200);
    g_comFast = 0;
    ASSERT_EQ(link.Open(), 1);
    EXPECT_EQ(line.device.Baud(), 19200);

    line.device.SetOpenResult(plat::SerialOpenStatus::NoDevice);
    link.m_showErrors = 0;
    EXPECT_EQ(link.Open(), 0);
    EXPECT_TRUE(TestUi().Messages().empty());
}

// A line that goes away, as a pulled cable or an instrument switched off does; opening the port
// again brings it back.
class HangingUpDevice : public plat::FakeSerialDevice {
public:
    // Sets the flag alone. The base device stays open, so IsOpen() and HungUp() can both be true,
    // as on a real port whose line has dropped.
    void HangUp() { m_hungUp = true; }
    plat::SerialOpenStatus Open(int portNumber, int baud) override
    {
        // The flag falls even when the base class then refuses to open. After a failed reopen
        // HungUp() is false, so a further attempt cannot depend on it.
        m_hungUp = false;
        return FakeSerialDevice::Open(portNumber, baud);
    }
    bool HungUp() const override { return m_hungUp; }

private:
    bool m_hungUp = false;
};

// Puts a HangingUpDevice behind the global port pointer and opens it on COM 3, so that a test
// starts with a port that was open before its line went away.
class ComPortReopen : public testing::Test {
protected:
    static constexpr std::int32_t kPort = 3;

    ComPortReopen()
    {
        g_hComPort = &device;
        g_comPort = kPort;
        // This open is counted too, which is why the tests compare OpenCount() with a value taken
        // beforehand and not with a fixed number.
        device.Open(kPort, 19200);
    }
    // The global must stop pointing at the device before this fixture, which owns it, is
    // destroyed.
    ~ComPortReopen() override { g_hComPort = &RealComPort(); }

    // Queues one good handshake, the echo of the sync byte and then the acknowledge of 0x30. A
    // script serves one handshake, so call it again before the next.
    void ScriptHandshake()
    {
        device.ExpectExchange({ModelCatalog::kSyncByte}, {ModelCatalog::kSyncByte});
        device.ExpectExchange({0x30}, {ModelCatalog::kAcknowledgeByte});
    }

    HangingUpDevice device;
};

TEST_F(ComPortReopen, AHungUpLineIsOpenedAgainBeforeTheHandshake)
{
    device.HangUp();
    ScriptHandshake();
    const int opens = device.OpenCount();
    CComPort link;
    EXPECT_EQ(link.Handshake(), 1);
    EXPECT_EQ(device.OpenCount(), opens + 1);
    EXPECT_EQ(device.OpenedPort(), kPort);
    EXPECT_EQ(device.Transcript(), Bytes({ModelCatalog::kSyncByte, 0x30}));
    EXPECT_TRUE(TestUi().Messages().empty());

    ScriptHandshake();
    EXPECT_EQ(link.Handshake(), 1);
    EXPECT_EQ(device.OpenCount(), opens + 1) << "a line that stayed up is not opened again";
}

struct ReopenFailureCase {
    const char* name;
    plat::SerialOpenStatus status;
    const char* message;
};

// The port cannot be opened again: one box says why, through the command's retries, and nothing
// is sent; the next command opens the port again, and links once it opens.
TEST_F(ComPortReopen, APortThatCannotBeOpenedAgainSaysWhyOnceAndIsOpenedByTheNextCommand)
{
    const char* const missing = "Can not open COM 3.\n\nMake sure the instrument is connected and powered on.\n\n"
                                "To change COM ports, use the Setup > System command.";
    const ReopenFailureCase cases[] = {
        {"no device", plat::SerialOpenStatus::NoDevice, missing},
        {"not a terminal", plat::SerialOpenStatus::OpenFailed, missing},
        {"another program", plat::SerialOpenStatus::InUse, "Can not open the specified com port. It may be in use."},
    };
    // The rows share one device. Each ends with a successful reopen, which gives the next row an
    // open line to hang up.
    for (const ReopenFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        device.HangUp();
        // Removes the handshake bytes of the row before, so that an empty transcript means this
        // command sent nothing.
        device.ClearTranscript();
        device.SetOpenResult(c.status);
        const int opens = device.OpenCount();
        g_linkOk = 1;
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        CCellCmd command;
        command.StirOn();
        EXPECT_EQ(command.m_linkOk, 0);
        EXPECT_EQ(g_linkOk, 0);
        // The command may try the port several times, so only a lower bound is checked, while the
        // box count below must be exactly one.
        EXPECT_GT(device.OpenCount(), opens);
        EXPECT_TRUE(device.Transcript().empty());
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, c.message);
        EXPECT_EQ(TestUi().Messages()[0].caption, "Error");

        device.SetOpenResult(plat::SerialOpenStatus::Ok);
        ScriptHandshake();
        const int failedOpens = device.OpenCount();
        // A new object stands for the next command: a single open is enough, and the box count
        // stays at the one from the failed command.
        CComPort link;
        EXPECT_EQ(link.Handshake(), 1);
        EXPECT_EQ(device.OpenCount(), failedOpens + 1);
        EXPECT_EQ(TestUi().Messages().size(), 1u);
    }
}

// The several handshakes of one command each try the port again, but only the first says why.
TEST_F(ComPortReopen, OneObjectSaysOnceThatThePortCannotBeOpened)
{
    device.HangUp();
    device.SetOpenResult(plat::SerialOpenStatus::NoDevice);
    const int opens = device.OpenCount();
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    CComPort link;
    EXPECT_EQ(link.Handshake(), 0);
    EXPECT_EQ(link.Handshake(), 0);
    // Two handshakes make two attempts, but the second shows no box: the object remembers that it
    // has already reported.
    EXPECT_EQ(device.OpenCount(), opens + 2);
    EXPECT_EQ(TestUi().Messages().size(), 1u);
}

// The run holds the link: the line a refused port sees hung up is the run's, and is left to it.
TEST_F(ComPortReopen, AHungUpLineHeldByAnotherPortIsNotOpenedAgain)
{
    const CComPort runLink;
    // Declared after runLink, so the hold is released before the port object it was made from is
    // destroyed.
    const CLinkHold hold(runLink);
    device.HangUp();
    const int opens = device.OpenCount();
    CComPort other;
    EXPECT_EQ(other.Handshake(), 0);
    EXPECT_EQ(device.OpenCount(), opens);
    // HangUp() leaves the base device open, so this shows that the refused port did not close it
    // either.
    EXPECT_TRUE(device.IsOpen());
    EXPECT_TRUE(TestUi().Messages().empty());
}

}  // namespace
