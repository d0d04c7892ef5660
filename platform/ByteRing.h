#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace plat {

// Fixed-capacity byte FIFO. When full it keeps the oldest bytes and counts the ones it had to
// drop, as a serial driver's input queue does. Not synchronised: the owner locks.
class ByteRing {
public:
    explicit ByteRing(std::size_t capacity);

    std::size_t Capacity() const { return storage_.size(); }
    std::size_t Size() const { return size_; }
    std::size_t Free() const { return storage_.size() - size_; }
    std::size_t Dropped() const { return dropped_; }

    // Appends what fits and returns how many bytes were taken; the rest count as dropped.
    std::size_t Push(std::span<const std::uint8_t> bytes);
    // Moves up to buffer.size() bytes out, oldest first; returns the count.
    std::size_t Pop(std::span<std::uint8_t> buffer);
    // Empties the queue and starts the drop count afresh.
    void Clear();

private:
    std::vector<std::uint8_t> storage_;
    std::size_t head_ = 0;  // index of the oldest byte
    std::size_t size_ = 0;
    std::size_t dropped_ = 0;
};

}  // namespace plat
