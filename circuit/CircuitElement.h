#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace plat {
class BinaryExchange;
}

// One element of the equivalent circuit. The same 276 little-endian bytes are the element record
// of the circuit file and of the data file, so the layout, padding included, is fixed.
//
// End references name element ends: -i the left end of element i, +i its right end. A link list
// holds, at positions 1 to its count, the ends wired directly to the end that owns it.
struct CircuitElement {
    static constexpr std::size_t kLabelSize = 12;
    static constexpr std::size_t kParamSlots = 5;
    static constexpr std::size_t kLinkSlots = 20;  // position 0 unused: at most 19 links

    std::array<char, kLabelSize> label{};  // NUL-terminated Windows-1252, at most 11 bytes used
    std::int32_t type = 0;                 // 1..10 elements, 90 left terminal, 89 right terminal
    std::int32_t x = 0;                    // left end; the right end lies at x + 400
    std::int32_t y = 0;
    std::int32_t paramCount = 0;
    std::array<float, kParamSlots> value{};
    std::int32_t freeCount = 0;
    std::array<std::uint8_t, kParamSlots> fixed{};
    std::array<std::uint8_t, 3> padding{};
    std::array<float, kParamSlots> lower{};
    std::array<float, kParamSlots> upper{};
    float zRe = 0.0f;
    float zIm = 0.0f;
    std::int32_t leftCount = 0;
    std::array<std::int32_t, kLinkSlots> leftLinks{};
    std::int32_t rightCount = 0;
    std::array<std::int32_t, kLinkSlots> rightLinks{};
};

static_assert(offsetof(CircuitElement, label) == 0);
static_assert(offsetof(CircuitElement, type) == 12);
static_assert(offsetof(CircuitElement, x) == 16);
static_assert(offsetof(CircuitElement, y) == 20);
static_assert(offsetof(CircuitElement, paramCount) == 24);
static_assert(offsetof(CircuitElement, value) == 28);
static_assert(offsetof(CircuitElement, freeCount) == 48);
static_assert(offsetof(CircuitElement, fixed) == 52);
static_assert(offsetof(CircuitElement, padding) == 57);
static_assert(offsetof(CircuitElement, lower) == 60);
static_assert(offsetof(CircuitElement, upper) == 80);
static_assert(offsetof(CircuitElement, zRe) == 100);
static_assert(offsetof(CircuitElement, zIm) == 104);
static_assert(offsetof(CircuitElement, leftCount) == 108);
static_assert(offsetof(CircuitElement, leftLinks) == 112);
static_assert(offsetof(CircuitElement, rightCount) == 192);
static_assert(offsetof(CircuitElement, rightLinks) == 196);
static_assert(sizeof(CircuitElement) == 276);

// Reads or writes one element record field by field; the padding is written as zeros.
void ExchangeCircuitElement(plat::BinaryExchange& io, CircuitElement& element);
