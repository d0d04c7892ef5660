/*
 * Moves bytes through a circular buffer in at most two copies per call, one up to the end of
 * storage and one from its start; the write position is derived from head and size.
 */
#include "platform/ByteRing.h"

#include <algorithm>
#include <cstring>

namespace plat {

// A capacity of at least 1 keeps the modulo operations below from dividing by zero.
ByteRing::ByteRing(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1)), storage_(std::make_unique_for_overwrite<std::uint8_t[]>(capacity_))
{
}

std::size_t ByteRing::Push(std::span<const std::uint8_t> bytes)
{
    const std::size_t taken = lost_ ? 0 : std::min(bytes.size(), Free());
    lost_ = lost_ || taken < bytes.size();
    std::size_t tail = (head_ + size_) % capacity_;
    std::size_t done = 0;
    while (done < taken) {
        // With capacity 8, head 6 and size 1, pushing 3 bytes writes one at index 7 and two from
        // index 0.
        const std::size_t chunk = std::min(taken - done, capacity_ - tail);
        std::memcpy(storage_.get() + tail, bytes.data() + done, chunk);
        done += chunk;
        tail = (tail + chunk) % capacity_;
    }
    size_ += taken;
    return taken;
}

std::size_t ByteRing::Pop(std::span<std::uint8_t> buffer)
{
    const std::size_t count = std::min(buffer.size(), size_);
    std::size_t done = 0;
    while (done < count) {
        const std::size_t chunk = std::min(count - done, capacity_ - head_);
        std::memcpy(buffer.data() + done, storage_.get() + head_, chunk);
        done += chunk;
        head_ = (head_ + chunk) % capacity_;
    }
    size_ -= count;
    if (size_ == 0)
        head_ = 0;
    return count;
}

void ByteRing::Clear()
{
    head_ = 0;
    size_ = 0;
    lost_ = false;
}

}  // namespace plat
