// The link held by one port: every other user, through a port of its own or straight on the
// device, is refused at once; the holder's bytes stay whole and its stream gets nothing foreign.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/DocGlobals.h"
#include "link/CellCmd.h"
#include "link/ComPort.h"
#include "link/FirmwareDownload.h"
#include "link/LinkHold.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessUi.h"
#include "run/RunEngine.h"
#include "run/RunWordBlock.h"
#include "setup/CalibrationGlobals.h"
#include "setup/TestZoCOnLink.h"
#include "tests/TestEnvironment.h"
#include "tests/link/LinkTestSupport.h"

namespace {

using linktest::FakeLine;

// The values are all different, so a byte that is lost, repeated or out of order shows up in a
// comparison.
const std::vector<std::uint8_t> kHolderBytes = {0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87};

// A second user of the link; true when it saw its refusal (the error its caller reports).
// `ownPauseMs`: the pause the user keeps whatever the link did; it waits for nothing else.
struct ForeignUser {
    std::string name;
    // Operations without a result to check simply return true. For them the proof lies in the
    // test's later look at the transcript and the holder's input.
    std::function<bool(CComPort& other)> use;
    std::uint64_t ownPauseMs = 0;
};

std::vector<ForeignUser> ForeignUsers()
{
    // The entries that ignore their argument drive a higher-level user of the link, which finds
    // its own way to the device. They show that the refusal does not depend on going through the
    // port passed in.
    return {
        {"ReadByte", [](CComPort& other) { return other.ReadByte() == CComPort::kTimedOutValue && other.m_timedOut == 1; }},
        {"ReadByteTimed",
         [](CComPort& other) { return other.ReadByteTimed(500) == CComPort::kTimedOutValue && other.m_timedOut == 1; }},
        {"ReadLE32", [](CComPort& other) { return other.ReadLE32() == 65535.0f && other.m_timedOut == 1; }},
        {"ReadAvailableByte", [](CComPort& other) { return other.ReadAvailableByte() == -1; }},
        {"ReadAvailable",
         [](CComPort& other) {
             std::array<std::uint8_t, 16> buffer{};
             // Starts at a value no empty read would give, so the call has to set the count to
             // zero itself.
             std::uint32_t count = 99;
             other.ReadAvailable(buffer, count);
             return count == 0;
         }},
        {"WaitForInput", [](CComPort& other) { return other.WaitForInput() == 0 && other.BytesWaiting() == 0; }},
        {"LineHungUp", [](CComPort& other) { return other.LineHungUp(); }},
        {"WriteByte",
         [](CComPort& other) {
             other.WriteByte(0x55);
             return true;
         }},
        {"Handshake", [](CComPort& other) { return other.Handshake() == 0; }},
        {"Purge",
         [](CComPort& other) {
             // The holder must still be able to read its eight queued bytes afterwards, which a
             // purge that went through would have thrown away.
             other.Purge();
             return true;
         }},
        {"ArmByteAfterInput",
         [](CComPort& other) {
             other.ArmByteAfterInput(ModelCatalog::kEscape, 0);
             // DisarmByte returning false means that no byte was armed, so none can go out later
             // when the holder's input arrives.
             return !other.DisarmByte();
         }},
        {"Open",
         [](CComPort& other) {
             // Keeps the refusal free of a message box, for which no answer is queued here. The
             // box has a test of its own below.
             other.m_showErrors = 0;
             return other.Open() == 0;
         }},
        {"cell command", [](CComPort&) {
             CCellCmd command;
             command.StirOn();
             return command.m_linkOk == 0;
         }, 2 * 55},
        {"open circuit potential", [](CComPort&) {
             // The non-zero offset is only in place for this one measurement; the old value is put
             // back before the result is judged, so later tests are not affected.
             const float calibrated = std::exchange(g_adcOffset[0], 0.001f);  // straight to the command
             CRunEngine engine;
             engine.MeasureOpenCircuitPotential();
             g_adcOffset[0] = calibrated;
             return engine.m_word.I(RunSlot::kLinkOk) == 0;
         }, 3},
        {"hardware test", [](CComPort&) {
             CTestZoC test = TestZoCOnLink();
             test.ReadDacCalibration();
             return test.linkOk == 0;
         }},
        {"firmware download", [](CComPort&) {
             CFirmwareDownload download(ModelCatalog::kModelWu);
             const bool written = download.WriteByte(0x5A);
             // All three ways to the device must fail: the write, the speed change and the probe.
             // The && stops at the first one that gets through.
             return !written && !download.SetBaudRate(CFirmwareDownload::kFastBaud) &&
                    download.ProbeBootLoader() != CFirmwareDownload::kBootLoaderReady;
         }},
    };
}

class LinkHoldTest : public testing::Test {
protected:
    LinkHoldTest()
    {
        // Goes straight to the device, not through a port, so it works whoever holds the link.
        line.device.QueueInput(kHolderBytes);
        g_linkOk = 1;
    }

    std::vector<std::uint8_t> HolderReadsAll()
    {
        std::vector<std::uint8_t> bytes;
        // Ends at the first timeout, so a byte taken by someone else makes the result shorter and
        // the comparison fails instead of waiting for each missing byte.
        for (std::size_t k = 0; k < kHolderBytes.size(); ++k) {
            const std::int32_t byte = holder.ReadByteTimed(100);
            if (holder.m_timedOut != 0) {
                break;
            }
            bytes.push_back(static_cast<std::uint8_t>(byte));
        }
        return bytes;
    }

    // Declared before the holder, so the line is there when the port is made and is still there
    // when it is destroyed.
    FakeLine line;
    CComPort holder;
};

TEST_F(LinkHoldTest, EveryOtherUserIsRefusedAtOnceAndTheHoldersBytesStayWhole)
{
    for (const ForeignUser& user : ForeignUsers()) {
        SCOPED_TRACE(user.name);
        // Leftover input is dropped before the eight bytes are queued again, so each user meets
        // the same state whatever the one before did.
        line.device.Purge();
        line.device.QueueInput(kHolderBytes);
        line.device.ClearTranscript();
        // Lives for one turn of the loop, so the link is released and taken anew for each user.
        const CLinkHold hold(holder);
        const std::uint64_t ticksBefore = TestClock().ElapsedNanoseconds();
        CComPort other;
        EXPECT_TRUE(user.use(other)) << "the caller sees its refusal";
        // The virtual clock may move only by the user's own pause, for example 2 * 55 = 110 ms for
        // the cell command. A single read timeout on the held link would break the equality.
        EXPECT_EQ(TestClock().ElapsedNanoseconds() - ticksBefore, user.ownPauseMs * 1000000) << "nothing waited for";
        EXPECT_TRUE(line.device.Transcript().empty()) << "nothing put into the holder's stream";
        EXPECT_TRUE(line.device.IsOpen());
        EXPECT_EQ(g_linkOk, 1) << "the holder's link is not taken for lost";
        // Comes last because it uses up the input that the checks before it leave alone.
        EXPECT_EQ(HolderReadsAll(), kHolderBytes) << "nothing read away";
    }
}

TEST_F(LinkHoldTest, TheHolderReadsAndWritesAndTheLinkIsFreeAgainOnceReleased)
{
    CComPort other;
    {
        const CLinkHold hold(holder);
        const CLinkHold again(holder);  // held already by the same port: still the holder's
        holder.WriteByte(0x42);
        EXPECT_EQ(holder.ReadByte(), kHolderBytes[0]);
        // Asking for a held link neither waits nor fails loudly. The object exists without holding
        // anything, and the holder's next read shows that its end of the bargain is untouched.
        const CLinkHold refused(other);  // the link is not free: the other port gets nothing
        EXPECT_EQ(other.ReadByteTimed(10), CComPort::kTimedOutValue);
        EXPECT_EQ(holder.ReadByte(), kHolderBytes[1]);
    }
    other.WriteByte(0x43);
    // The holder took the first two bytes and the refused read took none, so the third is next
    // once the block has released the link.
    EXPECT_EQ(other.ReadByte(), kHolderBytes[2]);
    EXPECT_EQ(line.device.Transcript(), linktest::Bytes({0x42, 0x43}));
}

TEST_F(LinkHoldTest, AForeignPortOpenIsRefusedWithTheInUseBox)
{
    const CLinkHold hold(holder);
    CComPort other;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(other.Open(), 0);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Can not open the specified com port. It may be in use.");
    // The one open counted is that of the fixture's own line; a refused Open must turn back before
    // it touches the device.
    EXPECT_EQ(line.device.OpenCount(), 1) << "the holder's port was neither closed nor opened anew";
    EXPECT_TRUE(line.device.IsOpen());
}

}  // namespace
