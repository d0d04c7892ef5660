#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace plat {

enum class SerialOpenStatus {
    Ok,
    NoDevice,         // no device path for that port number, or the device does not exist
    OpenFailed,       // the device exists but could not be opened (permissions, not a terminal)
    InUse,            // another program (or another of our handles) holds the port
    SpeedRefused,     // the speed is not one of ours or the driver refused it; the port stays closed
    SettingsRefused,  // opened, but the driver did not take every line setting; the port works
};

// Open succeeded in the sense that the port can be used.
inline bool IsOpened(SerialOpenStatus status)
{
    return status == SerialOpenStatus::Ok || status == SerialOpenStatus::SettingsRefused;
}

// The serial line to the instrument: 8 data bits, no parity, 1 stop bit, no flow control.
// SerialPort is the real one; FakeSerialDevice serves unit tests; a pseudo-terminal with the
// simulated instrument sits behind a SerialPort. All calls come from the UI thread.
class SerialDevice {
public:
    // The input queue holds what the line brings in 12 minutes at its fastest (115200 baud, about
    // 11.5 KB/s), so a program held that long by a dialog or a long computation loses nothing.
    static constexpr std::size_t kInputQueueBytes = 8 * 1024 * 1024;

    // What has reached the port from the line: the bytes received since it was opened (purges
    // and a full input queue do not take them back) and the real time since the last of them
    // came, or since the port was opened when none has. The port notes them as they come,
    // whatever the program is doing meanwhile. longestGapMs: the longest real time between two
    // arrivals since RestartArrivalGaps (the first gap counted from the last arrival before it);
    // none until a byte came after it.
    struct Arrivals {
        std::uint64_t bytes = 0;
        std::uint64_t msSinceLast = 0;
        std::optional<std::uint64_t> longestGapMs;
    };

    virtual ~SerialDevice() = default;

    // Opens port "COM<portNumber>" (1..12) at `baud` (9600, 19200 or 115200), closing whatever
    // this object had open first, and purges both directions.
    virtual SerialOpenStatus Open(int portNumber, int baud) = 0;
    // Opens port "COM<portNumber>" again, as Open does, after its line went away or an open of it
    // failed: on the device this object last opened for that number where it can tell that
    // device, never on one that took the number since. A device that cannot tell opens as Open.
    virtual SerialOpenStatus Reopen(int portNumber, int baud) { return Open(portNumber, baud); }
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Changes the speed in place, without closing the port.
    virtual bool SetSpeed(int baud) = 0;

    // Writes the bytes, waiting at most `timeoutMs` for the line to take them; returns how many
    // were taken.
    virtual std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) = 0;
    // Waits at most `timeoutMs` for input, then copies as many waiting bytes as fit; returns the
    // count, 0 on time-out. A time-out of 0 only takes what is already waiting.
    virtual std::size_t Read(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs) = 0;
    // Received bytes not yet read (the driver input count).
    virtual std::size_t BytesWaiting() const = 0;
    // Every received byte not yet read at this moment, without waiting for any: those waiting and
    // those the operating system holds ready for the port. A device with no queue behind its own
    // counts those waiting.
    virtual std::size_t BytesArrived() const { return BytesWaiting(); }
    // Takes into the input queue every byte the operating system holds for the port, however many
    // and wherever it keeps them. A device with no queue behind its own has nothing to take in.
    virtual void TakeInArrived() {}
    // The operating system's line buffer for the port was seen full, and the port's reader has
    // not found room in it since: the sender may be held back behind it now, or lose bytes. A
    // purge looks afresh. A device with no queue behind its own never fills one.
    virtual bool LineBackedUp() const { return false; }
    // What the input held when a byte went out through WriteNotingInput.
    struct NotedWrite {
        bool written = false;
        // Bytes received and not yet read, counted up to the moment the byte went out, those the
        // operating system held for the port included.
        std::size_t unreadBefore = 0;
        // Bytes that came while the line would not take the byte: before it or after it, none can
        // tell.
        std::size_t arrivedWhileWaiting = 0;
    };
    // Writes `byte` and notes what had been received up to the moment it went out, in one step no
    // read or arrival can come between: the count for a byte whose effect depends on what the
    // other side had sent when it came. Nothing is written once the armed byte went out (and was
    // not disarmed since), so that nothing follows that byte on the line. A byte written disarms
    // the armed one in the same step: what the byte makes the other side do may move the armed
    // byte's time, so it waits until the caller arms it again. Waits at most `timeoutMs` for the
    // line to take the byte.
    virtual NotedWrite WriteNotingInput(std::uint8_t byte, std::uint32_t timeoutMs) = 0;
    // Received input was lost since the last purge: the input queue overflowed, or the driver
    // reports bytes it lost (an overrun). The queue keeps every byte received before the loss, in
    // order, and takes nothing after it until Purge: reads bring the intact bytes, then none, at
    // once.
    virtual bool InputLost() const = 0;
    // Discards unread input; bytes already written still go out.
    virtual void Purge() = 0;
    // The line went away (the adapter was pulled, the far end closed): no byte will come again
    // until the port is opened anew. A device that cannot tell says never.
    virtual bool HungUp() const { return false; }
    virtual Arrivals InputArrivals() const = 0;
    // Forgets the gaps between arrivals so far (InputArrivals().longestGapMs).
    virtual void RestartArrivalGaps() = 0;
    // Writes `byte` as soon as `count` bytes beyond those read so far have been received (at once
    // if they have), from the side that receives them, so that it goes out on time however long
    // the program is held: a stop due when the instrument has sent a known amount. One byte is
    // armed at a time; Purge and Close drop it.
    virtual void ArmByteAfterInput(std::uint8_t byte, std::uint64_t count) = 0;
    // Drops the armed byte; true when it went out.
    virtual bool DisarmByte() = 0;
    // What came of a byte written ahead of the armed one.
    enum class AheadOfArmed {
        Written,
        ArmedWentFirst,  // the armed byte had gone out (and was not disarmed since): nothing written
        NotTaken,        // the line did not take the byte in time
    };
    // Writes `byte` unless the armed byte went out, so that nothing follows that byte on the line.
    // Waits at most `timeoutMs` for the line to take the byte.
    virtual AheadOfArmed WriteAheadOfArmedByte(std::uint8_t byte, std::uint32_t timeoutMs) = 0;
};

// The speeds the instrument family uses.
inline bool IsSupportedBaud(int baud)
{
    return baud == 9600 || baud == 19200 || baud == 115200;
}

}  // namespace plat
