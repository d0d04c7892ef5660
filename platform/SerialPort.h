#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/types.h>

#include "platform/ByteRing.h"
#include "platform/PortMap.h"
#include "platform/SerialDevice.h"

namespace plat {

// The real serial port: a POSIX terminal device in raw mode, 8N1, no flow control, modem lines
// ignored (CLOCAL), DTR and RTS dropped. The port is held exclusively: TIOCEXCL keeps other
// programs out and an flock also stops root and ourselves from opening it twice.
//
// One reader thread moves received bytes into a ring of kInputQueueBytes, standing in for the
// driver's input queue that the instrument streams into while the program draws, and notes when
// they came. Besides, it writes the one armed byte when its input count is reached: a stop must go
// out when the instrument's output reaches the run's end, not when the program next looks.
// Bytes lost on the way (the ring full, or an overrun the driver counts) end what the ring takes
// until the next purge.
// Time-outs here are real time: the line is real I/O, not the program's clock.
class SerialPort : public SerialDevice {
public:
    // The driver's count of received bytes it lost on the open device, in the UART and in its own
    // buffer; none when it keeps no such count.
    using OverrunCounter = std::function<std::optional<std::int64_t>(int fd)>;
    // The count from the serial driver (TIOCGICOUNT); a pseudo-terminal keeps none.
    static std::optional<std::int64_t> DriverOverruns(int fd);

    explicit SerialPort(PortMap map = PortMap(), OverrunCounter overruns = &DriverOverruns);
    // The input queue's size: kInputQueueBytes, or a smaller one from IZLAB_INPUT_QUEUE_BYTES (at
    // least 4,096), with which a test can show a spawned program losing input.
    static std::size_t InputQueueBytes();
    ~SerialPort() override;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // A port from the default map is remembered by the device's stable name (PortMap::StableName)
    // for Reopen; one the user named is not, as its name already stays with it.
    SerialOpenStatus Open(int portNumber, int baud) override;
    // The remembered device of that port number, when the user has not named the port since;
    // otherwise as Open. A device that is gone stays remembered for the next try.
    SerialOpenStatus Reopen(int portNumber, int baud) override;
    // Opens a device by path (tests give a pseudo-terminal); no port is remembered for Reopen.
    SerialOpenStatus OpenPath(const std::filesystem::path& device, int baud);
    void Close() override;
    bool IsOpen() const override { return fd_ >= 0; }
    bool SetSpeed(int baud) override;

    std::size_t Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs) override;
    std::size_t Read(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs) override;
    std::size_t BytesWaiting() const override;
    // The ring's fill and the terminal's line buffer (FIONREAD; at most 4,095 bytes).
    std::size_t BytesArrived() const override;
    // Reads the kernel's queues for the port empty into the ring: the line buffer and the bytes
    // behind it that the line buffer had no room for.
    void TakeInArrived() override;
    // Everything the kernel holds is taken in first; the count ends just before the byte is
    // written. Should the line not take the byte at once, the bytes that come before it does are
    // told apart (arrivedWhileWaiting).
    NotedWrite WriteNotingInput(std::uint8_t byte, std::uint32_t timeoutMs) override;
    // Every read of the port first asks the line buffer's fill (FIONREAD). A take-in reads the
    // line empty whether or not the sender is still held back, so only the reader, which reads
    // as bytes come, finds room; what a take-in saw full stands until the next take-in.
    bool LineBackedUp() const override;
    // The ring overflowed, or the driver counted an overrun (on ports that count them; a
    // pseudo-terminal does not).
    bool InputLost() const override;
    void Purge() override;
    bool HungUp() const override;
    Arrivals InputArrivals() const override;
    void RestartArrivalGaps() override;
    void ArmByteAfterInput(std::uint8_t byte, std::uint64_t count) override;
    bool DisarmByte() override;
    // The reader's lock is held while the byte is written, so the armed byte cannot slip ahead.
    AheadOfArmed WriteAheadOfArmedByte(std::uint8_t byte, std::uint32_t timeoutMs) override;
    // Where the byte armed last went out, in bytes received since the opening: the count it was
    // due at, and the count when the reader wrote it (past the due one by the rest of the bytes
    // it took in with it). None until it went out.
    struct ArmedByteSent {
        std::uint64_t dueAt = 0;
        std::uint64_t sentAt = 0;
    };
    std::optional<ArmedByteSent> LastArmedByteSent() const;
    // A ring of another size from now on, empty (tests that show a loss keep it small).
    void ResizeInputQueue(std::size_t bytes);

    const std::filesystem::path& DevicePath() const { return devicePath_; }
    PortMap& Map() { return map_; }

private:
    // The device opened from the default map for a port number, for Reopen.
    struct RememberedDevice {
        int portNumber = 0;
        std::filesystem::path stableName;
    };

    // Opens the device, keeping what is remembered for Reopen.
    SerialOpenStatus OpenDevice(const std::filesystem::path& device, int baud);
    SerialOpenStatus Configure(int baud);
    bool StartReader();
    void ReaderLoop();
    // Who reads the device: the reader as bytes come, or a take-in for the program.
    enum class ReadBy { Reader, TakeIn };
    // Moves what the device has into the ring; the read's result (errno is kept on failure).
    ssize_t ReadIntoRing();
    // The same with the lock held by the caller; the bytes moved, or the failed read's result.
    ssize_t ReadIntoRingLocked(ReadBy by);
    // TakeInArrived with the lock held; true when bytes were moved (a waiting read is to be woken).
    bool TakeInLocked();
    // Received bytes not yet read: the ring's and the line buffer's; the lock is held.
    std::size_t BytesArrivedLocked() const;
    // Marks the line gone and wakes a waiting read.
    void NoteHangUp();
    // Takes the driver's overrun count as the one with no loss; the lock is held.
    void CountOverrunsFromNowLocked();
    // Notes before a read whether the line buffer is full; the lock is held.
    void NoteLineFillLocked(ReadBy by);
    // A purge or opening looks at the line afresh; the lock is held.
    void ForgetLineFillLocked();
    // Notes `count` bytes received and writes the armed byte once its count is reached; the lock
    // is held.
    void NoteArrivalLocked(std::size_t count);
    void SendArmedByteIfDueLocked();

    PortMap map_;
    OverrunCounter overruns_;
    std::filesystem::path devicePath_;
    std::optional<RememberedDevice> remembered_;
    int fd_ = -1;
    int wakeFd_ = -1;  // eventfd that tells the reader to stop
    std::thread reader_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    ByteRing ring_{InputQueueBytes()};
    bool hungUp_ = false;
    // The driver's overrun count at the last purge; none when the device keeps no such count.
    std::optional<std::int64_t> overrunsAtPurge_;
    bool lineBackedUp_ = false;  // seen full, and the reader found no room since
    bool takeInSawFull_ = false;  // the last take-in saw the line full
    std::uint64_t bytesReceived_ = 0;  // since the port was opened
    std::chrono::steady_clock::time_point lastArrival_;  // or the opening
    std::optional<std::uint64_t> longestGapMs_;  // since RestartArrivalGaps or the opening
    struct ArmedByte {
        std::uint8_t byte = 0;
        std::uint64_t atReceived = 0;  // bytesReceived_ when it is due
    };
    std::optional<ArmedByte> armed_;
    bool armedSent_ = false;
    std::optional<ArmedByteSent> lastArmedSent_;
};

}  // namespace plat
