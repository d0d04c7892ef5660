#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include "platform/SerialPort.h"
#include "tests/support/ThreadHold.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using plat::SerialOpenStatus;
using plat::SerialPort;

// A pseudo-terminal pair: the port under test opens the terminal side, the test plays the
// instrument on the controlling side.
class SerialPortTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::openpty(&instrument_, &terminal_, nullptr, nullptr, nullptr), 0);
        terminalPath_ = ::ttyname(terminal_);
    }
    void TearDown() override
    {
        ::close(instrument_);
        ::close(terminal_);
    }

    void InstrumentSends(const Bytes& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(instrument_, bytes.data() + done, bytes.size() - done);
            ASSERT_GT(n, 0);
            done += static_cast<std::size_t>(n);
        }
    }

    // Sends what the line takes of `bytes` without waiting; how many bytes that was.
    std::size_t InstrumentSendsWhatFits(const Bytes& bytes)
    {
        const int flags = ::fcntl(instrument_, F_GETFL);
        ::fcntl(instrument_, F_SETFL, flags | O_NONBLOCK);
        std::size_t done = 0;
        for (ssize_t n = 1; n > 0 && done < bytes.size(); done += n > 0 ? static_cast<std::size_t>(n) : 0)
            n = ::write(instrument_, bytes.data() + done, bytes.size() - done);
        ::fcntl(instrument_, F_SETFL, flags);
        return done;
    }

    Bytes InstrumentReceives(std::size_t count)
    {
        Bytes bytes;
        pollfd readable{instrument_, POLLIN, 0};
        while (bytes.size() < count && ::poll(&readable, 1, 5000) > 0) {
            std::uint8_t chunk[256];
            const ssize_t n = ::read(instrument_, chunk, std::min(sizeof chunk, count - bytes.size()));
            if (n <= 0)
                break;
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        return bytes;
    }

    // With the port's reader held: fills the terminal's line buffer and the kernel's queue
    // behind it.
    void FillTheLine(const SerialPort& port)
    {
        ASSERT_GT(InstrumentSendsWhatFits(Bytes(4500, 0x5A)), 4095u);
        ASSERT_TRUE(WaitFor([&] { return port.BytesArrived() >= port.BytesWaiting() + 4095; }));
    }

    // Waits (up to a generous limit) until the reader thread has moved the bytes into the ring.
    static bool WaitFor(const std::function<bool()>& condition)
    {
        const auto limit = std::chrono::steady_clock::now() + 10s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    speed_t SpeedSeenByInstrument() const
    {
        termios settings{};
        ::tcgetattr(instrument_, &settings);
        return cfgetospeed(&settings);
    }

    int instrument_ = -1;
    int terminal_ = -1;
    std::string terminalPath_;
};

TEST_F(SerialPortTest, BytesTravelBothWays)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 19200), SerialOpenStatus::Ok);
    const Bytes command{0x55, 0x00, 0xFF, 0x0A, 0x0D, 0x11, 0x13, 0x1B};  // binary, flow-control bytes included
    EXPECT_EQ(port.Write(command, 1000), command.size());
    EXPECT_EQ(InstrumentReceives(command.size()), command);

    const Bytes reply{0x13, 0x11, 0x0D, 0x00, 0x7F, 0x80};
    InstrumentSends(reply);
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == reply.size(); }));
    Bytes got(16);
    got.resize(port.Read(got, 0));
    EXPECT_EQ(got, reply);
    EXPECT_EQ(port.BytesWaiting(), 0u);
}

TEST_F(SerialPortTest, ReadTakesOnlyWhatFitsAndLeavesTheRestWaiting)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok);
    Bytes stream(300);
    std::iota(stream.begin(), stream.end(), std::uint8_t{0});
    InstrumentSends(stream);
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 300; }));
    Bytes first(100);
    EXPECT_EQ(port.Read(first, 1000), 100u);
    EXPECT_EQ(port.BytesWaiting(), 200u);
    EXPECT_EQ(first, Bytes(stream.begin(), stream.begin() + 100));
}

TEST_F(SerialPortTest, ReadWaitsForAByteThatArrivesLater)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 19200), SerialOpenStatus::Ok);
    std::thread late([&] {
        std::this_thread::sleep_for(30ms);
        InstrumentSends({0x42});
    });
    std::uint8_t byte = 0;
    EXPECT_EQ(port.Read(std::span(&byte, 1), 10'000), 1u);
    EXPECT_EQ(byte, 0x42);
    late.join();
}

TEST_F(SerialPortTest, SilenceEndsInATimeOut)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 19200), SerialOpenStatus::Ok);
    std::uint8_t byte = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port.Read(std::span(&byte, 1), 50), 0u);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
    EXPECT_EQ(port.Read(std::span(&byte, 1), 0), 0u);
}

TEST_F(SerialPortTest, LineIsRawEightNoneOneAtTheChosenSpeed)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 19200), SerialOpenStatus::Ok);
    termios settings{};
    ASSERT_EQ(::tcgetattr(instrument_, &settings), 0);
    EXPECT_EQ(cfgetospeed(&settings), B19200);
    EXPECT_EQ(settings.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(settings.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_NE(settings.c_cflag & CLOCAL, 0u);
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(settings.c_oflag & OPOST, 0u);
}

TEST_F(SerialPortTest, SpeedChangesInPlace)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 19200), SerialOpenStatus::Ok);
    for (const auto& [baud, code] : {std::pair{115200, B115200}, std::pair{9600, B9600}, std::pair{19200, B19200}}) {
        EXPECT_TRUE(port.SetSpeed(baud)) << baud;
        EXPECT_EQ(SpeedSeenByInstrument(), code) << baud;
    }
    EXPECT_FALSE(port.SetSpeed(57600));
    EXPECT_EQ(SpeedSeenByInstrument(), B19200);
    // Still the same open line.
    InstrumentSends({7});
    std::uint8_t byte = 0;
    EXPECT_EQ(port.Read(std::span(&byte, 1), 5000), 1u);
}

TEST_F(SerialPortTest, ThePortIsHeldExclusively)
{
    SerialPort first;
    SerialPort second;
    ASSERT_EQ(first.OpenPath(terminalPath_, 19200), SerialOpenStatus::Ok);
    EXPECT_EQ(second.OpenPath(terminalPath_, 19200), SerialOpenStatus::InUse);
    EXPECT_FALSE(second.IsOpen());
    first.Close();
    EXPECT_EQ(second.OpenPath(terminalPath_, 19200), SerialOpenStatus::Ok);
}

TEST_F(SerialPortTest, PurgeDiscardsWaitingInput)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 19200), SerialOpenStatus::Ok);
    InstrumentSends(Bytes(10, 0xAA));
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 10; }));
    port.Purge();
    EXPECT_EQ(port.BytesWaiting(), 0u);
    InstrumentSends({1, 2});
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 2; }));
    Bytes got(4);
    got.resize(port.Read(got, 0));
    EXPECT_EQ(got, (Bytes{1, 2}));
}

// A command written just before a purge must still reach the instrument.
TEST_F(SerialPortTest, PurgeKeepsWrittenOutput)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 19200), SerialOpenStatus::Ok);
    const Bytes command{0x29, 0x00};
    ASSERT_EQ(port.Write(command, 1000), command.size());
    port.Purge();
    EXPECT_EQ(InstrumentReceives(command.size()), command);
}

// A purge can empty input that the reader had just been told about; the reader must take the
// empty read as "nothing there" and keep listening.
TEST_F(SerialPortTest, PurgesDuringAStreamNeverSilenceThePort)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok);
    std::atomic<bool> streaming{true};
    std::thread instrument([&] {
        const Bytes burst(64, 0x55);
        pollfd writable{instrument_, POLLOUT, 0};
        while (streaming) {
            // A deaf port stops draining the line; never block on it.
            if (::poll(&writable, 1, 10) > 0)
                [[maybe_unused]] const ssize_t n = ::write(instrument_, burst.data(), burst.size());
            std::this_thread::sleep_for(100us);
        }
    });
    for (int purge = 0; purge < 1000; ++purge) {
        port.Purge();
        std::this_thread::sleep_for(1ms);
    }
    streaming = false;
    instrument.join();
    ASSERT_TRUE(WaitFor([&] {
        const std::size_t before = port.BytesWaiting();
        std::this_thread::sleep_for(20ms);
        return port.BytesWaiting() == before;
    }));
    port.Purge();
    Bytes after(300);
    std::iota(after.begin(), after.end(), std::uint8_t{0});
    InstrumentSends(after);
    Bytes got;
    std::array<std::uint8_t, 512> chunk{};
    while (got.size() < after.size()) {
        const std::size_t n = port.Read(chunk, 2000);
        if (n == 0)
            break;
        got.insert(got.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
    }
    EXPECT_EQ(got, after);
}

// The count of bytes arrived takes in what the terminal's line buffer holds for the port while the
// reader is held off, as it shows them (the kernel moves them there a little after they came).
TEST_F(SerialPortTest, BytesArrivedCountsTheLineBufferWhileTheReaderIsHeldOff)
{
    SerialPort port;
    const pid_t reader =
        ThreadHold::ThreadStartedBy([&] { ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok); });
    ASSERT_NE(reader, 0) << "opening the port starts its reader";
    ThreadHold held(reader);
    ASSERT_TRUE(held.Held());
    const Bytes stream(2000, 0x5A);
    InstrumentSends(stream);
    EXPECT_TRUE(WaitFor([&] { return port.BytesArrived() == stream.size(); })) << port.BytesArrived();
    EXPECT_EQ(port.BytesWaiting(), 0u) << "the reader took bytes while held";
}

// Taking in what arrived moves every byte the kernel holds for the port while the reader is held
// off into the ring, in order, far beyond the terminal's line buffer (4,095 bytes, all that the
// kernel's own count of its input queue shows), so that the count of bytes arrived holds them all;
// once read, they are no longer counted.
TEST_F(SerialPortTest, TakeInArrivedTakesInAllTheKernelHoldsWhileTheReaderIsHeldOff)
{
    SerialPort port;
    const pid_t reader =
        ThreadHold::ThreadStartedBy([&] { ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok); });
    ASSERT_NE(reader, 0) << "opening the port starts its reader";
    // 1,500 points of 3 bytes, then all that the pseudo-terminal holds unread.
    for (const std::size_t offered : {std::size_t{4500}, std::size_t{1} << 16}) {
        SCOPED_TRACE(std::to_string(offered) + " bytes offered");
        Bytes stream(offered);
        std::iota(stream.begin(), stream.end(), std::uint8_t{7});
        {
            ThreadHold held(reader);
            ASSERT_TRUE(held.Held());
            stream.resize(InstrumentSendsWhatFits(stream));
            ASSERT_GT(stream.size(), 4095u);
            EXPECT_EQ(port.BytesWaiting(), 0u) << "the reader took bytes while held";
            port.TakeInArrived();
            EXPECT_EQ(port.BytesArrived(), stream.size());
            EXPECT_EQ(port.BytesWaiting(), stream.size());
        }
        port.TakeInArrived();
        EXPECT_EQ(port.BytesArrived(), stream.size()) << "nothing came twice";
        Bytes got(stream.size() + 1);
        got.resize(port.Read(got, 0));
        EXPECT_EQ(got, stream);
        EXPECT_EQ(port.BytesArrived(), 0u);
    }
    InstrumentSends(Bytes(300, 0x5A));
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 300; }));
    Bytes first(100);
    ASSERT_EQ(port.Read(first, 0), first.size());
    port.TakeInArrived();
    EXPECT_EQ(port.BytesArrived(), 200u);
    port.Close();
    port.TakeInArrived();
    EXPECT_EQ(port.BytesArrived(), 0u);
}

// The terminal's line buffer is seen full only once the reader fell a whole line buffer behind (the
// kernel then holds bytes back, and a sender may wait behind them); a purge, or opening the port
// again, looks afresh.
TEST_F(SerialPortTest, TheLineIsSeenFullOnlyWhenTheReaderFellALineBufferBehind)
{
    SerialPort port;
    const pid_t reader =
        ThreadHold::ThreadStartedBy([&] { ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok); });
    ASSERT_NE(reader, 0) << "opening the port starts its reader";
    const Bytes lessThanALineBuffer(3000, 0x5A);
    InstrumentSends(lessThanALineBuffer);
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == lessThanALineBuffer.size(); }));
    EXPECT_FALSE(port.LineBackedUp());
    for (const bool purge : {true, false}) {
        SCOPED_TRACE(purge ? "then purged" : "then opened again");
        {
            ThreadHold held(reader);
            ASSERT_TRUE(held.Held());
            FillTheLine(port);
            EXPECT_FALSE(port.LineBackedUp()) << "seen only by a read";
            port.TakeInArrived();
            EXPECT_TRUE(port.LineBackedUp());
        }
        if (purge) {
            port.Purge();
        } else {
            port.Close();
            EXPECT_FALSE(port.LineBackedUp());
            ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok);
        }
        EXPECT_FALSE(port.LineBackedUp());
    }
}

// A full line stays backed up until the port's reader, reading as bytes come, finds room in it: a
// stall it has caught up with is over. A take-in reads the line empty either way, so what one saw
// stands until the next take-in, whatever the reader finds meanwhile.
TEST_F(SerialPortTest, AFullLineIsBackedUpUntilTheReaderFindsRoomInIt)
{
    SerialPort port;
    const pid_t reader =
        ThreadHold::ThreadStartedBy([&] { ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok); });
    ASSERT_NE(reader, 0);
    const auto readerTakesABytePast = [&] {
        const std::size_t waiting = port.BytesWaiting();
        InstrumentSends(Bytes(1, 0x01));
        ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == waiting + 1; }));
    };
    for (const bool takenInAgain : {false, true}) {
        SCOPED_TRACE(takenInAgain ? "taken in again while held" : "taken in once");
        port.Purge();
        {
            ThreadHold held(reader);
            ASSERT_TRUE(held.Held());
            FillTheLine(port);
            port.TakeInArrived();
            if (takenInAgain) {
                port.TakeInArrived();
                EXPECT_TRUE(port.LineBackedUp()) << "the reader has found no room since";
            }
        }
        readerTakesABytePast();
        EXPECT_EQ(port.LineBackedUp(), !takenInAgain) << "after the reader found room";
        port.TakeInArrived();
        EXPECT_FALSE(port.LineBackedUp()) << "after a take-in that found room";
    }
}

// The reader times the gaps between arrivals as the bytes come, while nothing reads them: the
// longest since a restart, the first counted from the last arrival before it.
TEST_F(SerialPortTest, TheLongestGapBetweenArrivalsIsTimedAsTheBytesCome)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok);
    using Steady = std::chrono::steady_clock;
    const auto arrived = [&](std::uint64_t bytes) { return WaitFor([&] { return port.InputArrivals().bytes == bytes; }); };
    Steady::time_point sentBefore = Steady::now();
    InstrumentSends(Bytes(1, 0x01));
    ASSERT_TRUE(arrived(1));
    Steady::time_point seenBefore = Steady::now();
    port.RestartArrivalGaps();
    EXPECT_FALSE(port.InputArrivals().longestGapMs) << "before a byte came";
    // Three more bytes at least 50 ms apart, none read: each gap lies between the span from the
    // byte before seen to this one sent and the span from the byte before sent to this one seen.
    std::chrono::milliseconds atLeast{0};
    std::chrono::milliseconds atMost{0};
    for (std::uint64_t k = 2; k <= 4; ++k) {
        std::this_thread::sleep_for(50ms);
        const Steady::time_point sent = Steady::now();
        InstrumentSends(Bytes(1, 0x02));
        ASSERT_TRUE(arrived(k));
        const Steady::time_point seen = Steady::now();
        atLeast = std::max(atLeast, std::chrono::floor<std::chrono::milliseconds>(sent - seenBefore));
        atMost = std::max(atMost, std::chrono::ceil<std::chrono::milliseconds>(seen - sentBefore));
        sentBefore = sent;
        seenBefore = seen;
    }
    ASSERT_TRUE(port.InputArrivals().longestGapMs);
    EXPECT_GE(*port.InputArrivals().longestGapMs, static_cast<std::uint64_t>(atLeast.count()));
    EXPECT_LE(*port.InputArrivals().longestGapMs, static_cast<std::uint64_t>(atMost.count()));
    EXPECT_EQ(port.BytesWaiting(), 4u);

    std::this_thread::sleep_for(300ms);
    port.RestartArrivalGaps();
    InstrumentSends(Bytes(1, 0x03));
    ASSERT_TRUE(arrived(5));
    ASSERT_TRUE(port.InputArrivals().longestGapMs);
    EXPECT_GE(*port.InputArrivals().longestGapMs, 300u);
}

// The ring overflows: it keeps the bytes before the gap in order and takes none that come after
// it, even once read empty, so a read finds nothing more; a purge starts afresh.
TEST_F(SerialPortTest, AnOverflowKeepsTheBytesBeforeTheGapAndNoneAfterItUntilAPurge)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok);
    const std::size_t capacity = plat::SerialDevice::kInputQueueBytes;
    Bytes stream(capacity + 1000);
    for (std::size_t i = 0; i < stream.size(); ++i)
        stream[i] = static_cast<std::uint8_t>(i * 7);
    EXPECT_FALSE(port.InputLost());
    InstrumentSends(stream);
    // Once the line holds nothing more, the reader has seen every byte.
    ASSERT_TRUE(WaitFor([&] { return port.InputLost() && port.BytesArrived() == capacity; }));
    Bytes got(capacity + 1);
    got.resize(port.Read(got, 0));
    EXPECT_EQ(got, Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(capacity)));
    InstrumentSends(Bytes(300, 0x5A));
    port.TakeInArrived();  // the bytes after the gap have passed the ring, whichever thread read them
    EXPECT_EQ(port.BytesWaiting(), 0u) << "a byte from after the gap was taken";
    Bytes after(300);
    EXPECT_EQ(port.Read(after, 10000), 0u);
    EXPECT_TRUE(port.InputLost());

    port.Purge();
    EXPECT_FALSE(port.InputLost());
    const Bytes fresh{1, 2, 3};
    InstrumentSends(fresh);
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == fresh.size(); }));
    got.resize(port.Read(got, 0));
    EXPECT_EQ(got, fresh);
}

// A driver that counts the bytes it lost (a pseudo-terminal keeps no count, so the test gives the
// port one): the bytes read before the count grew are kept, those of the read that saw it grow
// and all later ones are not, until a purge takes the count afresh.
TEST_F(SerialPortTest, AnOverrunTheDriverCountsKeepsTheBytesReadBeforeIt)
{
    std::atomic<std::int64_t> overruns{5};
    SerialPort port(plat::PortMap(), [&overruns](int) { return std::optional<std::int64_t>(overruns.load()); });
    ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok);
    const Bytes before{1, 2, 3};
    InstrumentSends(before);
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == before.size(); }));
    EXPECT_FALSE(port.InputLost());
    overruns = 6;
    InstrumentSends(Bytes{4, 5});
    port.TakeInArrived();
    EXPECT_TRUE(port.InputLost());
    Bytes got(8);
    got.resize(port.Read(got, 10000));
    EXPECT_EQ(got, before);

    port.Purge();
    EXPECT_FALSE(port.InputLost());
    InstrumentSends(Bytes{7});
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 1; }));
    EXPECT_FALSE(port.InputLost());
}

// A byte armed on a count goes out from the port's own reader as soon as the bytes received beyond
// those read reach the count, with no call from the program (which may be held): bytes waiting
// unread count towards it. It goes out once; a purge drops a byte not yet sent. The port counts
// every byte received, read or not.
TEST_F(SerialPortTest, AnArmedByteGoesOutWhenTheInputReachesItsCount)
{
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok);
    const auto nothingForTheInstrument = [this] {
        pollfd readable{instrument_, POLLIN, 0};
        return ::poll(&readable, 1, 0) == 0;
    };
    InstrumentSends(Bytes(10, 0x01));
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 10; }));
    Bytes first(4);
    ASSERT_EQ(port.Read(first, 0), 4u);
    port.ArmByteAfterInput(0x1B, 20);  // due once 24 bytes have come
    InstrumentSends(Bytes(13, 0x02));
    // The reader sends the byte as it takes in the bytes that make its count, so once they wait
    // here the byte would be on its way.
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 19; }));
    EXPECT_TRUE(nothingForTheInstrument()) << "sent before its count";
    InstrumentSends(Bytes(1, 0x03));
    EXPECT_EQ(InstrumentReceives(1), Bytes{0x1B});
    EXPECT_EQ(port.InputArrivals().bytes, 24u);
    EXPECT_TRUE(port.DisarmByte());
    EXPECT_FALSE(port.DisarmByte()) << "told once";
    InstrumentSends(Bytes(30, 0x04));
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 50; }));
    EXPECT_TRUE(nothingForTheInstrument()) << "sent twice";

    port.Purge();
    port.ArmByteAfterInput(0x1B, 5);
    port.Purge();
    InstrumentSends(Bytes(10, 0x05));
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 10; }));
    EXPECT_TRUE(nothingForTheInstrument()) << "sent after a purge";
    EXPECT_FALSE(port.DisarmByte());
    EXPECT_EQ(port.InputArrivals().bytes, 64u);
}

// A byte written ahead of the armed one goes out while the armed byte has not; once that went
// out nothing is written ahead of it, and the port keeps where it went out, disarmed or not. On a
// line that takes nothing (the far end gone) the byte is not written, and the port says so.
TEST_F(SerialPortTest, AByteAheadOfTheArmedOneGoesOutOnlyBeforeItAndOnlyWhenTheLineTakesIt)
{
    using Outcome = SerialPort::AheadOfArmed;
    SerialPort port;
    ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok);
    InstrumentSends(Bytes(3, 0x01));
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 3; }));
    Bytes first(3);
    ASSERT_EQ(port.Read(first, 0), 3u);
    port.ArmByteAfterInput(0x1B, 4);  // due once 7 bytes have come
    EXPECT_EQ(port.WriteAheadOfArmedByte(0x13, 1000), Outcome::Written);
    EXPECT_EQ(InstrumentReceives(1), Bytes{0x13});
    EXPECT_FALSE(port.LastArmedByteSent());
    InstrumentSends(Bytes(4, 0x02));
    EXPECT_EQ(InstrumentReceives(1), Bytes{0x1B});
    EXPECT_EQ(port.WriteAheadOfArmedByte(0x11, 1000), Outcome::ArmedWentFirst);
    EXPECT_TRUE(port.DisarmByte());
    const std::optional<SerialPort::ArmedByteSent> sent = port.LastArmedByteSent();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->dueAt, 7u);
    EXPECT_EQ(sent->sentAt, 7u);
    pollfd readable{instrument_, POLLIN, 0};
    EXPECT_EQ(::poll(&readable, 1, 0), 0) << "written after the armed byte";

    ::close(instrument_);
    instrument_ = -1;
    EXPECT_EQ(port.WriteAheadOfArmedByte(0x13, 100), Outcome::NotTaken);
}

// A noted write counts every byte received and not yet read up to the moment the byte goes out,
// those the kernel holds for a held reader beyond the terminal's line buffer too, and none after.
// Bytes that came while the line would not take the byte are told apart: nothing shows whether they
// came before it. Once the armed byte went out, nothing follows it.
TEST_F(SerialPortTest, ANotedWriteCountsTheInputReceivedWhenTheByteWentOut)
{
    SerialPort port;
    const pid_t reader =
        ThreadHold::ThreadStartedBy([&] { ASSERT_EQ(port.OpenPath(terminalPath_, 115200), SerialOpenStatus::Ok); });
    ASSERT_NE(reader, 0);
    InstrumentSends(Bytes(10, 0x01));
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 10; }));
    Bytes first(4);
    ASSERT_EQ(port.Read(first, 0), 4u);
    std::size_t held = 0;
    {
        ThreadHold hold(reader);
        ASSERT_TRUE(hold.Held());
        held = InstrumentSendsWhatFits(Bytes(6000, 0x02));
        ASSERT_GT(held, 4095u);
        const SerialPort::NotedWrite noted = port.WriteNotingInput(0x7E, 100);
        EXPECT_TRUE(noted.written);
        EXPECT_EQ(noted.unreadBefore, 6 + held);
        EXPECT_EQ(noted.arrivedWhileWaiting, 0u);
        EXPECT_EQ(InstrumentReceives(1), Bytes{0x7E});
        InstrumentSends(Bytes(5, 0x03));
    }
    ASSERT_TRUE(WaitFor([&] { return port.BytesWaiting() == 11 + held; })) << "the bytes after the write came";

    // The line's output is suspended until 8 bytes have come while the port waits to write.
    const std::size_t unread = port.BytesWaiting();
    ASSERT_EQ(::tcflow(terminal_, TCOOFF), 0);
    const pid_t writer = static_cast<pid_t>(::gettid());
    std::thread instrument([&] {
        EXPECT_TRUE(WaitFor([&] { return ThreadHold::Polling(writer); })) << "the write never waited";
        InstrumentSends(Bytes(8, 0x05));
        ::tcflow(terminal_, TCOON);
    });
    const SerialPort::NotedWrite waited = port.WriteNotingInput(0x7E, 10000);
    instrument.join();
    EXPECT_TRUE(waited.written);
    EXPECT_EQ(waited.unreadBefore, unread);
    EXPECT_EQ(waited.arrivedWhileWaiting, 8u);
    EXPECT_EQ(InstrumentReceives(1), Bytes{0x7E});

    port.ArmByteAfterInput(0x1B, 0);
    const SerialPort::NotedWrite afterTheStop = port.WriteNotingInput(0x7E, 100);
    EXPECT_FALSE(afterTheStop.written);
    EXPECT_EQ(InstrumentReceives(1), Bytes{0x1B});
    pollfd readable{instrument_, POLLIN, 0};
    EXPECT_EQ(::poll(&readable, 1, 0), 0) << "the byte went out after the armed one";
    EXPECT_TRUE(port.LastArmedByteSent());
}

TEST_F(SerialPortTest, OpeningByPortNumberFollowsTheEnvironment)
{
    ::setenv("IZLAB_COM3", terminalPath_.c_str(), 1);
    SerialPort port;
    EXPECT_EQ(port.Open(3, 115200), SerialOpenStatus::Ok);
    EXPECT_EQ(port.DevicePath(), terminalPath_);
    EXPECT_EQ(SpeedSeenByInstrument(), B115200);
    ::unsetenv("IZLAB_COM3");
}

// A reopen keeps to the device the number led to; a first open takes what the number leads to now.
TEST(SerialPortOpenTest, AFirstOpenMapsTheNumberAfreshWhereAReopenKeepsTheDevice)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("izlab-serial-devices-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::array<int, 2> instruments{-1, -1};
    std::array<int, 2> terminals{-1, -1};
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(::openpty(&instruments[i], &terminals[i], nullptr, nullptr, nullptr), 0);
        std::filesystem::create_symlink(::ttyname(terminals[i]), folder / ("ttyUSB" + std::to_string(i)));
    }
    SerialPort port{plat::PortMap(folder)};
    EXPECT_EQ(port.Open(1, 19200), SerialOpenStatus::Ok);
    EXPECT_EQ(port.DevicePath(), folder / "ttyUSB0");

    std::filesystem::remove(folder / "ttyUSB0");
    EXPECT_EQ(port.Reopen(1, 19200), SerialOpenStatus::NoDevice);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Open(1, 19200), SerialOpenStatus::Ok);
    EXPECT_EQ(port.DevicePath(), folder / "ttyUSB1");

    port.Close();
    for (std::size_t i = 0; i < 2; ++i) {
        ::close(instruments[i]);
        ::close(terminals[i]);
    }
    std::filesystem::remove_all(folder);
}

TEST(SerialPortOpenTest, RefusalsSayWhy)
{
    const std::filesystem::path plainFile = std::filesystem::temp_directory_path() / "izlab-not-a-tty";
    std::ofstream(plainFile).put('x');
    SerialPort port(plat::PortMap("/nonexistent-izlab-folder"));
    EXPECT_EQ(port.OpenPath("/nonexistent-izlab-folder/ttyUSB0", 19200), SerialOpenStatus::NoDevice);
    EXPECT_EQ(port.OpenPath(plainFile, 19200), SerialOpenStatus::OpenFailed);
    EXPECT_EQ(port.OpenPath("/dev/null", 38400), SerialOpenStatus::SpeedRefused);
    EXPECT_EQ(port.Open(5, 19200), SerialOpenStatus::NoDevice);
    EXPECT_FALSE(port.IsOpen());
    std::uint8_t byte = 0;
    EXPECT_EQ(port.Write(std::span(&byte, 1), 10), 0u);
    EXPECT_EQ(port.Read(std::span(&byte, 1), 10), 0u);
    std::filesystem::remove(plainFile);
}

}  // namespace
