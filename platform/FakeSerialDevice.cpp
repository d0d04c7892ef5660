/*
 * Keeps a serial line in memory: Write records bytes in the transcript and compares them with the
 * scripted requests, and Read takes what is waiting in the input queue. Queued input and scripted
 * replies both pass through Receive, which counts them, times the gap since the last arrival and
 * then sends the armed byte if its count is reached. A successful Open restarts the counts, the
 * timing and the armed byte, so a test opens the line before it queues or arms anything.
 */
#include "platform/FakeSerialDevice.h"

#include <algorithm>
#include <utility>

#include "platform/Clock.h"

namespace plat {

namespace {

std::string HexBytes(std::span<const std::uint8_t> bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        if (!text.empty())
            text += ' ';
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return text;
}

}  // namespace

void FakeSerialDevice::QueueInput(std::span<const std::uint8_t> bytes)
{
    Receive(bytes);
}

void FakeSerialDevice::QueueInput(std::initializer_list<std::uint8_t> bytes)
{
    Receive(std::span<const std::uint8_t>(bytes.begin(), bytes.size()));
}

void FakeSerialDevice::Receive(std::span<const std::uint8_t> bytes)
{
    input_.Push(bytes);
    // An empty reply is no arrival: the gap and the last arrival time stay as they were.
    if (bytes.empty())
        return;
    const std::uint32_t now = CurrentClock().TickCount();
    // The subtraction is in unsigned 32 bits, so a tick counter that wraps still gives the right
    // gap: 0x10 - 0xFFFFFFF0 is 32.
    longestGapMs_ = std::max<std::uint64_t>(longestGapMs_.value_or(0), now - lastArrivalTick_);
    bytesReceived_ += bytes.size();
    lastArrivalTick_ = now;
    SendArmedByteIfDue();
}

void FakeSerialDevice::SendArmedByteIfDue()
{
    // A byte that is due while the line is closed or blocked stays armed, and is looked at again
    // at the next arrival.
    if (!armed_ || bytesReceived_ < armed_->second || !open_ || writesBlocked_)
        return;
    // Goes to the transcript only, so an armed byte takes no part in matching the exchanges.
    transcript_.push_back(armed_->first);
    armed_.reset();
    armedSent_ = true;
}

SerialDevice::Arrivals FakeSerialDevice::InputArrivals() const
{
    return {bytesReceived_, CurrentClock().TickCount() - lastArrivalTick_, longestGapMs_};
}

SerialDevice::NotedWrite FakeSerialDevice::WriteNotingInput(std::uint8_t byte, std::uint32_t timeoutMs)
{
    NotedWrite noted;
    // Taken before the write, because the write may complete an exchange and add its reply to the
    // queue.
    noted.unreadBefore = input_.Size();
    noted.written = !armedSent_ && Write(std::span<const std::uint8_t>(&byte, 1), timeoutMs) == 1;
    if (noted.written) {
        armed_.reset();
    }
    return noted;
}

void FakeSerialDevice::ArmByteAfterInput(std::uint8_t byte, std::uint64_t count)
{
    // Received less unread is what has already left the queue, and count runs on from there. With
    // 10 received, 4 unread and a count of 6 the byte waits for 12, two more bytes; a count of 4
    // or less sends it at once.
    armed_ = std::make_pair(byte, bytesReceived_ - input_.Size() + count);
    armedSent_ = false;
    SendArmedByteIfDue();
}

bool FakeSerialDevice::DisarmByte()
{
    armed_.reset();
    // Tells whether the armed byte went out and clears the mark, which would otherwise keep
    // WriteNotingInput from writing.
    return std::exchange(armedSent_, false);
}

SerialDevice::AheadOfArmed FakeSerialDevice::WriteAheadOfArmedByte(std::uint8_t byte, std::uint32_t timeoutMs)
{
    if (armedSent_)
        return AheadOfArmed::ArmedWentFirst;
    return Write(std::span<const std::uint8_t>(&byte, 1), timeoutMs) == 1 ? AheadOfArmed::Written
                                                                          : AheadOfArmed::NotTaken;
}

void FakeSerialDevice::ExpectExchange(std::vector<std::uint8_t> request, std::vector<std::uint8_t> reply)
{
    exchanges_.push_back({std::move(request), std::move(reply)});
}

SerialOpenStatus FakeSerialDevice::Open(int portNumber, int baud)
{
    ++openCount_;
    // A refused opening leaves the line closed, even if it was open before, and still counts as an
    // attempt.
    open_ = false;
    if (!IsSupportedBaud(baud))
        return SerialOpenStatus::SpeedRefused;
    if (!IsOpened(openResult_))
        return openResult_;
    open_ = true;
    openedPort_ = portNumber;
    baud_ = baud;
    input_.Clear();
    lineBackedUp_ = false;
    pendingWrite_.clear();
    bytesReceived_ = 0;
    // The first gap is measured from the opening.
    lastArrivalTick_ = CurrentClock().TickCount();
    longestGapMs_.reset();
    armed_.reset();
    armedSent_ = false;
    return openResult_;
}

bool FakeSerialDevice::SetSpeed(int baud)
{
    if (!open_ || !IsSupportedBaud(baud))
        return false;
    baud_ = baud;
    return true;
}

std::size_t FakeSerialDevice::Write(std::span<const std::uint8_t> bytes, std::uint32_t)
{
    if (!open_ || writesBlocked_)
        return 0;
    transcript_.insert(transcript_.end(), bytes.begin(), bytes.end());
    if (!exchanges_.empty()) {
        pendingWrite_.insert(pendingWrite_.end(), bytes.begin(), bytes.end());
        MatchExchanges();
    }
    return bytes.size();
}

// One write may complete several exchanges: with requests 01 02 and 03 scripted, writing 01 02 03
// delivers both replies in order.
void FakeSerialDevice::MatchExchanges()
{
    while (!exchanges_.empty()) {
        const Exchange& next = exchanges_.front();
        const std::size_t compared = std::min(pendingWrite_.size(), next.request.size());
        if (!std::equal(pendingWrite_.begin(), pendingWrite_.begin() + static_cast<std::ptrdiff_t>(compared),
                        next.request.begin())) {
            scriptErrors_.push_back("expected " + HexBytes(next.request) + ", written " + HexBytes(pendingWrite_));
            // The exchange stays at the front, so the next write is compared with the same request
            // from its start.
            pendingWrite_.clear();
            return;
        }
        if (pendingWrite_.size() < next.request.size())
            return;
        // Must come before pop_front, since next refers to the front element.
        Receive(next.reply);
        pendingWrite_.erase(pendingWrite_.begin(), pendingWrite_.begin() + static_cast<std::ptrdiff_t>(next.request.size()));
        exchanges_.pop_front();
    }
    pendingWrite_.clear();
}

std::size_t FakeSerialDevice::Read(std::span<std::uint8_t> buffer, std::uint32_t)
{
    if (!open_)
        return 0;
    return input_.Pop(buffer);
}

void FakeSerialDevice::Purge()
{
    // The received count and armedSent_ are kept, so DisarmByte still reports a byte that went out
    // before the purge.
    ++purgeCount_;
    input_.Clear();
    lineBackedUp_ = false;
    armed_.reset();
}

}  // namespace plat
