#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "tests/instrument/AnalogFrontEnd.h"

// The instrument's calibration memory as command 112 reads it: the DAC block at 0 (six words),
// the sensitivity block at 16 (four words, factor x 50000) and the ADC block at 32 (five sums of
// 20000 samples), the eight-DAC block of series Ze at 244 (24 words); every other location, and
// all of an erased memory, reads as bytes of 255.
// A filled memory describes this instrument's own front end, as its factory calibration found it:
// mid-scale DAC codes, and the offsets, gains and scale errors of its analog model, so that a
// calibrated program reads the simulated currents exactly.
//
// Kept in a file, the memory outlives the instrument: a file that exists gives the memory at the
// start (its first bytes; what it lacks reads erased), and every store writes the whole memory
// back.
class CalibrationMemory {
public:
    static CalibrationMemory Filled(const AnalogErrors& errors);
    static CalibrationMemory Erased();

    // Takes the memory from `file` when it exists; from then on every store writes it there.
    void KeepIn(const std::filesystem::path& file);

    // Appends `count` bytes from `address` on.
    void Read(std::uint32_t address, std::uint32_t count, std::vector<std::uint8_t>& out) const;
    // Keeps the bytes from `address` on; what lies past the memory is dropped.
    void Store(std::uint32_t address, std::span<const std::uint8_t> bytes);

private:
    static constexpr std::size_t kSize = 512;
    static constexpr std::uint8_t kErased = 255;

    CalibrationMemory() { m_bytes.fill(kErased); }
    void Write(std::size_t address, std::uint64_t value, int bytes);
    void Save() const;

    std::array<std::uint8_t, kSize> m_bytes{};
    std::filesystem::path m_file;
};
