#include <gtest/gtest.h>

#include <vector>

#include "platform/FakeSerialDevice.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using plat::FakeSerialDevice;
using plat::SerialOpenStatus;

Bytes ReadAll(plat::SerialDevice& device)
{
    Bytes bytes(64);
    bytes.resize(device.Read(bytes, 0));
    return bytes;
}

TEST(SerialPortFakeTest, ScriptedExchangesAnswerWhenTheRequestIsComplete)
{
    FakeSerialDevice fake;
    ASSERT_EQ(fake.Open(4, 115200), SerialOpenStatus::Ok);
    fake.ExpectExchange({0x5A}, {0x5A});
    fake.ExpectExchange({0x21, 0x03, 0x00}, {0x06, 0x01});
    fake.Write(Bytes{0x5A}, 110);
    EXPECT_EQ(ReadAll(fake), (Bytes{0x5A}));
    fake.Write(Bytes{0x21, 0x03}, 110);
    EXPECT_EQ(fake.BytesWaiting(), 0u);  // the request is not complete yet
    fake.Write(Bytes{0x00}, 110);
    EXPECT_EQ(ReadAll(fake), (Bytes{0x06, 0x01}));
    EXPECT_TRUE(fake.ScriptFinished());
    EXPECT_TRUE(fake.ScriptErrors().empty());
    EXPECT_EQ(fake.Transcript(), (Bytes{0x5A, 0x21, 0x03, 0x00}));
    EXPECT_EQ(fake.OpenedPort(), 4);
}

TEST(SerialPortFakeTest, AnUnexpectedWriteIsReportedAndAnswersNothing)
{
    FakeSerialDevice fake;
    fake.Open(1, 19200);
    fake.ExpectExchange({0x01, 0x02}, {0xFF});
    fake.Write(Bytes{0x01, 0x07}, 110);
    EXPECT_EQ(fake.BytesWaiting(), 0u);
    ASSERT_EQ(fake.ScriptErrors().size(), 1u);
    EXPECT_EQ(fake.ScriptErrors()[0], "expected 01 02, written 01 07");
    EXPECT_FALSE(fake.ScriptFinished());
}

TEST(SerialPortFakeTest, OpenPurgeSpeedAndClosedLine)
{
    FakeSerialDevice fake;
    fake.SetOpenResult(SerialOpenStatus::InUse);
    EXPECT_EQ(fake.Open(2, 19200), SerialOpenStatus::InUse);
    EXPECT_FALSE(fake.IsOpen());
    EXPECT_EQ(fake.Write(Bytes{1}, 110), 0u);

    fake.SetOpenResult(SerialOpenStatus::Ok);
    EXPECT_EQ(fake.Open(2, 57600), SerialOpenStatus::SpeedRefused);
    ASSERT_EQ(fake.Open(2, 19200), SerialOpenStatus::Ok);
    EXPECT_TRUE(fake.SetSpeed(115200));
    EXPECT_FALSE(fake.SetSpeed(4800));
    EXPECT_EQ(fake.Baud(), 115200);

    fake.QueueInput({1, 2, 3});
    fake.Purge();
    EXPECT_EQ(fake.BytesWaiting(), 0u);
    EXPECT_EQ(fake.PurgeCount(), 1);

    fake.SetWritesBlocked(true);
    EXPECT_EQ(fake.Write(Bytes{1}, 110), 0u);
    fake.Close();
    fake.QueueInput({9});
    EXPECT_EQ(ReadAll(fake), Bytes{});
    EXPECT_EQ(fake.OpenCount(), 3);
}

// Input lost by a full queue or in the driver (an overrun the test reports): what came before is
// read, nothing queued after it, until a purge.
TEST(SerialPortFakeTest, InputIsLostLikeOnTheRealOne)
{
    FakeSerialDevice fake;
    fake.Open(1, 19200);
    fake.QueueInput(Bytes(plat::SerialDevice::kInputQueueBytes + 5, 0x33));
    EXPECT_EQ(fake.BytesWaiting(), plat::SerialDevice::kInputQueueBytes);
    EXPECT_TRUE(fake.InputLost());
    fake.Purge();
    EXPECT_FALSE(fake.InputLost());
    fake.QueueInput({1, 2});
    fake.ReportOverrun();
    fake.QueueInput({3});
    EXPECT_TRUE(fake.InputLost());
    EXPECT_EQ(ReadAll(fake), (Bytes{1, 2}));
}

}  // namespace
