#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The instrument's calibration memory as command 112 reads it: the DAC block at 0 (six words),
// the sensitivity block at 16 (four words, factor x 50000) and the ADC block at 32 (five sums of
// 20000 samples); every other location, and all of an erased memory, reads as bytes of 255.
// A filled memory describes this instrument's own front end: no offsets, unit gains and the
// range factors FrontEnd uses, so that a calibrated program reads the simulated currents exactly.
class CalibrationMemory {
public:
    static CalibrationMemory Filled();
    static CalibrationMemory Erased();

    // Appends `count` bytes from `address` on.
    void Read(std::uint32_t address, std::uint32_t count, std::vector<std::uint8_t>& out) const;
    // Keeps the bytes from `address` on; what lies past the memory is dropped.
    void Store(std::uint32_t address, std::span<const std::uint8_t> bytes);

private:
    static constexpr std::size_t kSize = 64;
    static constexpr std::uint8_t kErased = 255;

    CalibrationMemory() { m_bytes.fill(kErased); }
    void Write(std::size_t address, std::uint64_t value, int bytes);

    std::array<std::uint8_t, kSize> m_bytes{};
};
