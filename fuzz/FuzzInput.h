#pragma once

// The fuzz input taken piece by piece: the choices a target makes from its first bytes, then the
// rest as a file or as the instrument's replies.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : m_rest(data, size) {}

    // The next byte; 0 once the input is used up.
    std::uint8_t Byte()
    {
        if (m_rest.empty()) return 0;
        const std::uint8_t byte = m_rest[0];
        m_rest = m_rest.subspan(1);
        return byte;
    }
    // The next two bytes, low first.
    int Word() { return Byte() | Byte() << 8; }
    // Up to `count` bytes.
    std::span<const std::uint8_t> Take(std::size_t count)
    {
        const std::span<const std::uint8_t> taken = m_rest.first(std::min(count, m_rest.size()));
        m_rest = m_rest.subspan(taken.size());
        return taken;
    }
    std::span<const std::uint8_t> Rest() const { return m_rest; }

private:
    std::span<const std::uint8_t> m_rest;
};

inline std::string Text(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace fuzz
