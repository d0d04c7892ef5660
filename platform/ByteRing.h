#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace plat {

// Fixed-capacity byte FIFO standing for a serial driver's input queue. A byte that finds it full
// is lost, and the input has a gap there: the queue keeps every byte that came before, in order,
// and takes nothing more until Clear, so that no byte from after the gap is ever read as if it
// followed the ones before. Not synchronised: the owner locks. The memory of a large queue is
// only touched as input fills it.
class ByteRing {
public:
    explicit ByteRing(std::size_t capacity);

    std::size_t Capacity() const { return capacity_; }
    std::size_t Size() const { return size_; }
    std::size_t Free() const { return capacity_ - size_; }
    // Input was lost: the queue overflowed, or MarkLost said so.
    bool Lost() const { return lost_; }

    // Appends what fits and returns how many bytes were taken; a byte not taken is lost.
    std::size_t Push(std::span<const std::uint8_t> bytes);
    // Input was lost before the bytes still to come (the driver lost some): keeps what it holds
    // and takes nothing more.
    void MarkLost() { lost_ = true; }
    // Moves up to buffer.size() bytes out, oldest first; returns the count.
    std::size_t Pop(std::span<std::uint8_t> buffer);
    // Empties the queue and starts afresh, with no loss.
    void Clear();

private:
    std::size_t capacity_;
    std::unique_ptr<std::uint8_t[]> storage_;
    std::size_t head_ = 0;  // index of the oldest byte
    std::size_t size_ = 0;
    bool lost_ = false;
};

}  // namespace plat
