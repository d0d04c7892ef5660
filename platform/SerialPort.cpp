#include "platform/SerialPort.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace plat {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The most a terminal's line buffer holds in raw mode: beyond it the kernel holds bytes back.
constexpr int kLineBufferBytes = 4095;

speed_t SpeedCode(int baud)
{
    switch (baud) {
    case 9600: return B9600;
    case 19200: return B19200;
    case 115200: return B115200;
    default: return B0;
    }
}

SerialOpenStatus StatusForOpenError(int error)
{
    switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case ENOTDIR: return SerialOpenStatus::NoDevice;
    case EBUSY: return SerialOpenStatus::InUse;
    default: return SerialOpenStatus::OpenFailed;
    }
}

void RawEightNoneOne(termios& settings, speed_t speed)
{
    cfmakeraw(&settings);
    settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS | HUPCL);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    cfsetispeed(&settings, speed);
    cfsetospeed(&settings, speed);
}

bool SameLineSettings(const termios& a, const termios& b)
{
    const tcflag_t mask = CSIZE | PARENB | CSTOPB | CRTSCTS | CLOCAL | CREAD;
    return (a.c_cflag & mask) == (b.c_cflag & mask) && cfgetospeed(&a) == cfgetospeed(&b) &&
           (a.c_iflag & (IXON | IXOFF)) == (b.c_iflag & (IXON | IXOFF));
}

int RemainingMs(SteadyClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

std::optional<std::int64_t> SerialPort::DriverOverruns(int fd)
{
    serial_icounter_struct counts{};
    if (::ioctl(fd, TIOCGICOUNT, &counts) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(counts.overrun) + static_cast<std::int64_t>(counts.buf_overrun);
}

std::size_t SerialPort::InputQueueBytes()
{
    constexpr std::size_t kSmallest = 4096;
    const char* text = std::getenv("IZLAB_INPUT_QUEUE_BYTES");
    if (text == nullptr || *text == '\0')
        return kInputQueueBytes;
    char* end = nullptr;
    errno = 0;
    const unsigned long long bytes = std::strtoull(text, &end, 10);
    const bool number = errno == 0 && *end == '\0' && text[0] != '-';
    return number && bytes >= kSmallest && bytes <= kInputQueueBytes ? static_cast<std::size_t>(bytes)
                                                                    : kInputQueueBytes;
}

SerialPort::SerialPort(PortMap map, OverrunCounter overruns) : map_(std::move(map)), overruns_(std::move(overruns)) {}

SerialPort::~SerialPort()
{
    Close();
}

SerialOpenStatus SerialPort::Open(int portNumber, int baud)
{
    remembered_.reset();
    Close();
    const std::optional<std::filesystem::path> device = map_.DevicePath(portNumber);
    if (!device)
        return SerialOpenStatus::NoDevice;
    const SerialOpenStatus status = OpenDevice(*device, baud);
    if (IsOpened(status) && !map_.NamedDevice(portNumber))
        remembered_ = RememberedDevice{portNumber, map_.StableName(*device)};
    return status;
}

SerialOpenStatus SerialPort::Reopen(int portNumber, int baud)
{
    if (!remembered_ || remembered_->portNumber != portNumber || map_.NamedDevice(portNumber))
        return Open(portNumber, baud);
    return OpenDevice(remembered_->stableName, baud);
}

SerialOpenStatus SerialPort::OpenPath(const std::filesystem::path& device, int baud)
{
    remembered_.reset();
    return OpenDevice(device, baud);
}

SerialOpenStatus SerialPort::OpenDevice(const std::filesystem::path& device, int baud)
{
    Close();
    if (!IsSupportedBaud(baud))
        return SerialOpenStatus::SpeedRefused;
    fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return StatusForOpenError(errno);
    devicePath_ = device;
    if (!::isatty(fd_)) {
        Close();
        return SerialOpenStatus::OpenFailed;
    }
    // TIOCEXCL does not stop root, so an advisory lock guards the port as well.
    ::ioctl(fd_, TIOCEXCL);
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        Close();
        return busy ? SerialOpenStatus::InUse : SerialOpenStatus::OpenFailed;
    }
    const SerialOpenStatus status = Configure(baud);
    if (!IsOpened(status) || !StartReader()) {
        Close();
        return IsOpened(status) ? SerialOpenStatus::OpenFailed : status;
    }
    return status;
}

SerialOpenStatus SerialPort::Configure(int baud)
{
    termios settings{};
    if (::tcgetattr(fd_, &settings) != 0)
        return SerialOpenStatus::OpenFailed;
    RawEightNoneOne(settings, SpeedCode(baud));
    bool refused = ::tcsetattr(fd_, TCSANOW, &settings) != 0;
    termios applied{};
    refused = refused || ::tcgetattr(fd_, &applied) != 0 || !SameLineSettings(settings, applied);
    // The instrument must not see DTR or RTS; a pseudo-terminal has no modem lines to drop.
    int lines = TIOCM_DTR | TIOCM_RTS;
    if (::ioctl(fd_, TIOCMBIC, &lines) != 0 && errno != ENOTTY && errno != EINVAL)
        refused = true;
    ::tcflush(fd_, TCIOFLUSH);
    std::lock_guard lock(mutex_);
    ring_.Clear();
    ForgetLineFillLocked();
    CountOverrunsFromNowLocked();
    bytesReceived_ = 0;
    lastArrival_ = SteadyClock::now();
    longestGapMs_.reset();
    armed_.reset();
    armedSent_ = false;
    lastArmedSent_.reset();
    return refused ? SerialOpenStatus::SettingsRefused : SerialOpenStatus::Ok;
}

bool SerialPort::StartReader()
{
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0)
        return false;
    reader_ = std::thread([this] { ReaderLoop(); });
    return true;
}

void SerialPort::Close()
{
    if (reader_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
        reader_.join();
    }
    if (wakeFd_ >= 0) {
        ::close(wakeFd_);
        wakeFd_ = -1;
    }
    if (fd_ >= 0) {
        ::ioctl(fd_, TIOCNXCL);  // the device may outlive us in another open (a pseudo-terminal)
        ::close(fd_);            // releases the lock too
        fd_ = -1;
    }
    devicePath_.clear();
    std::lock_guard lock(mutex_);
    ring_.Clear();
    overrunsAtPurge_.reset();
    ForgetLineFillLocked();
    hungUp_ = false;
    armed_.reset();
}

void SerialPort::ReaderLoop()
{
    std::array<pollfd, 2> watched{pollfd{fd_, POLLIN, 0}, pollfd{wakeFd_, POLLIN, 0}};
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[1].revents != 0)
            return;
        const short events = watched[0].revents;
        if ((events & POLLIN) != 0) {
            const ssize_t count = ReadIntoRing();
            if (count > 0)
                continue;
            if (count < 0 && errno != EAGAIN && errno != EINTR) {
                NoteHangUp();
                return;
            }
            // A read of nothing is not an end: raw mode without a minimum count returns 0 when a
            // purge, or TakeInArrived, emptied the input that poll() had just reported. Only a
            // hang-up ends.
        }
        if ((events & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            NoteHangUp();  // the device went away (adapter unplugged)
            return;
        }
    }
}

void SerialPort::NoteHangUp()
{
    {
        std::lock_guard lock(mutex_);
        hungUp_ = true;
    }
    arrived_.notify_all();
}

bool SerialPort::HungUp() const
{
    std::lock_guard lock(mutex_);
    return hungUp_;
}

ssize_t SerialPort::ReadIntoRing()
{
    ssize_t count = 0;
    {
        // Read and store under the lock, so that a purge never lets older bytes through.
        std::lock_guard lock(mutex_);
        count = ReadIntoRingLocked(ReadBy::Reader);
    }
    if (count > 0)
        arrived_.notify_all();
    return count;
}

ssize_t SerialPort::ReadIntoRingLocked(ReadBy by)
{
    std::array<std::uint8_t, 4096> chunk{};
    NoteLineFillLocked(by);
    const ssize_t count = ::read(fd_, chunk.data(), chunk.size());
    // The driver counts a loss before it hands on the bytes after it: what came in earlier reads
    // preceded the loss, while this read's bytes may follow it and are not kept. A device gone
    // gives no count; its hang-up says what happened.
    if (const std::optional<std::int64_t> overruns = overrunsAtPurge_ ? overruns_(fd_) : std::nullopt;
        overruns && *overruns != *overrunsAtPurge_)
        ring_.MarkLost();
    if (count > 0) {
        ring_.Push(std::span<const std::uint8_t>(chunk.data(), static_cast<std::size_t>(count)));
        NoteArrivalLocked(static_cast<std::size_t>(count));
    }
    return count;
}

void SerialPort::NoteArrivalLocked(std::size_t count)
{
    const SteadyClock::time_point now = SteadyClock::now();
    const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastArrival_).count();
    longestGapMs_ = std::max(longestGapMs_.value_or(0), static_cast<std::uint64_t>(std::max<std::int64_t>(0, gap)));
    bytesReceived_ += count;
    lastArrival_ = now;
    SendArmedByteIfDueLocked();
}

void SerialPort::SendArmedByteIfDueLocked()
{
    if (!armed_ || bytesReceived_ < armed_->atReceived || fd_ < 0)
        return;
    // One byte into a line that takes it at once; should the output be full, the next arrival
    // tries again, and the program sends the byte itself when it finds it never went.
    if (::write(fd_, &armed_->byte, 1) == 1) {
        lastArmedSent_ = ArmedByteSent{armed_->atReceived, bytesReceived_};
        armed_.reset();
        armedSent_ = true;
    }
}

SerialDevice::Arrivals SerialPort::InputArrivals() const
{
    std::lock_guard lock(mutex_);
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - lastArrival_);
    return {bytesReceived_, static_cast<std::uint64_t>(std::max<std::int64_t>(0, since.count())), longestGapMs_};
}

void SerialPort::RestartArrivalGaps()
{
    std::lock_guard lock(mutex_);
    longestGapMs_.reset();
}

void SerialPort::ArmByteAfterInput(std::uint8_t byte, std::uint64_t count)
{
    std::lock_guard lock(mutex_);
    // The bytes waiting were received and not yet read: they count towards the byte's time.
    armed_ = ArmedByte{byte, bytesReceived_ - ring_.Size() + count};
    armedSent_ = false;
    lastArmedSent_.reset();
    SendArmedByteIfDueLocked();
}

bool SerialPort::DisarmByte()
{
    std::lock_guard lock(mutex_);
    armed_.reset();
    return std::exchange(armedSent_, false);
}

SerialDevice::AheadOfArmed SerialPort::WriteAheadOfArmedByte(std::uint8_t byte, std::uint32_t timeoutMs)
{
    std::lock_guard lock(mutex_);
    if (armedSent_)
        return AheadOfArmed::ArmedWentFirst;
    return Write(std::span<const std::uint8_t>(&byte, 1), timeoutMs) == 1 ? AheadOfArmed::Written
                                                                          : AheadOfArmed::NotTaken;
}

std::optional<SerialPort::ArmedByteSent> SerialPort::LastArmedByteSent() const
{
    std::lock_guard lock(mutex_);
    return lastArmedSent_;
}

void SerialPort::ResizeInputQueue(std::size_t bytes)
{
    std::lock_guard lock(mutex_);
    ring_ = ByteRing(bytes);
}

bool SerialPort::SetSpeed(int baud)
{
    if (fd_ < 0 || !IsSupportedBaud(baud))
        return false;
    termios settings{};
    if (::tcgetattr(fd_, &settings) != 0)
        return false;
    cfsetispeed(&settings, SpeedCode(baud));
    cfsetospeed(&settings, SpeedCode(baud));
    if (::tcsetattr(fd_, TCSANOW, &settings) != 0)
        return false;
    termios applied{};
    return ::tcgetattr(fd_, &applied) == 0 && cfgetospeed(&applied) == SpeedCode(baud);
}

std::size_t SerialPort::Write(std::span<const std::uint8_t> bytes, std::uint32_t timeoutMs)
{
    if (fd_ < 0)
        return 0;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EAGAIN)
            break;
        const int waitMs = RemainingMs(deadline);
        pollfd writable{fd_, POLLOUT, 0};
        if (waitMs == 0 || ::poll(&writable, 1, waitMs) <= 0)
            break;
    }
    return done;
}

std::size_t SerialPort::Read(std::span<std::uint8_t> buffer, std::uint32_t timeoutMs)
{
    if (fd_ < 0 || buffer.empty())
        return 0;
    std::unique_lock lock(mutex_);
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    // Once input is lost and the bytes before the loss are read, nothing more will come.
    arrived_.wait_until(lock, deadline, [this] { return ring_.Size() > 0 || hungUp_ || ring_.Lost(); });
    return ring_.Pop(buffer);
}

std::size_t SerialPort::BytesWaiting() const
{
    std::lock_guard lock(mutex_);
    return ring_.Size();
}

std::size_t SerialPort::BytesArrived() const
{
    // Under the lock the reader cannot move bytes from the kernel's queue into the ring between
    // the two counts.
    std::lock_guard lock(mutex_);
    return BytesArrivedLocked();
}

std::size_t SerialPort::BytesArrivedLocked() const
{
    int queued = 0;
    if (fd_ < 0 || ::ioctl(fd_, FIONREAD, &queued) != 0 || queued < 0)
        queued = 0;
    return ring_.Size() + static_cast<std::size_t>(queued);
}

void SerialPort::TakeInArrived()
{
    bool moved = false;
    {
        std::lock_guard lock(mutex_);
        moved = TakeInLocked();
    }
    if (moved)
        arrived_.notify_all();
}

bool SerialPort::TakeInLocked()
{
    // A read that finds the line buffer empty first waits until the kernel has moved into it what
    // it held back for want of room, so reading until nothing comes takes in everything the kernel
    // holds, however far beyond the line buffer.
    takeInSawFull_ = false;
    bool moved = false;
    while (fd_ >= 0 && ReadIntoRingLocked(ReadBy::TakeIn) > 0)
        moved = true;
    return moved;
}

SerialDevice::NotedWrite SerialPort::WriteNotingInput(std::uint8_t byte, std::uint32_t timeoutMs)
{
    NotedWrite noted;
    bool moved = false;
    {
        // Under the lock the reader reads nothing, so the bytes counted are those received before
        // the byte went out, whenever this thread runs on. What reaches the line buffer while the
        // byte is written counts as after it: a thread held just after its write would otherwise
        // count points the other side sent in answer to the byte.
        std::lock_guard lock(mutex_);
        moved = TakeInLocked();
        noted.unreadBefore = BytesArrivedLocked();
        // The take-in may have sent the armed byte: nothing follows it.
        noted.written = !armedSent_ && fd_ >= 0 && ::write(fd_, &byte, 1) == 1;
        if (!noted.written && !armedSent_) {
            const std::uint64_t before = bytesReceived_ + (noted.unreadBefore - ring_.Size());
            noted.written = Write(std::span<const std::uint8_t>(&byte, 1), timeoutMs) == 1;
            moved = TakeInLocked() || moved;
            noted.arrivedWhileWaiting = static_cast<std::size_t>(bytesReceived_ - before);
        }
        if (noted.written)
            armed_.reset();
    }
    if (moved)
        arrived_.notify_all();
    return noted;
}

void SerialPort::NoteLineFillLocked(ReadBy by)
{
    int queued = 0;
    if (::ioctl(fd_, FIONREAD, &queued) != 0)
        return;
    const bool full = queued >= kLineBufferBytes;
    if (full && by == ReadBy::TakeIn)
        takeInSawFull_ = true;
    if (full || by == ReadBy::Reader)
        lineBackedUp_ = full;
}

void SerialPort::ForgetLineFillLocked()
{
    lineBackedUp_ = false;
    takeInSawFull_ = false;
}

bool SerialPort::LineBackedUp() const
{
    std::lock_guard lock(mutex_);
    return lineBackedUp_ || takeInSawFull_;
}

bool SerialPort::InputLost() const
{
    std::lock_guard lock(mutex_);
    return ring_.Lost();
}

void SerialPort::CountOverrunsFromNowLocked()
{
    overrunsAtPurge_ = fd_ >= 0 ? overruns_(fd_) : std::nullopt;
}

void SerialPort::Purge()
{
    std::lock_guard lock(mutex_);
    // Output already written is a command the instrument must still get; only input is dropped.
    if (fd_ >= 0)
        ::tcflush(fd_, TCIFLUSH);
    ring_.Clear();
    ForgetLineFillLocked();
    CountOverrunsFromNowLocked();
    armed_.reset();
}

}  // namespace plat
