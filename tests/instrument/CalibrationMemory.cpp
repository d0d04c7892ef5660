/*
 * Builds a 512-byte image of calibration constants from a set of analog errors, serves it by
 * address and can mirror it to a file. Filled starts from an erased image and writes each value
 * low byte first, while Read and Store work on raw bytes and accept addresses past the end. Once
 * KeepIn has named a file, each Store rewrites that file in full.
 */
#include "tests/instrument/CalibrationMemory.h"

#include <fstream>

#include "tests/instrument/FrontEnd.h"

namespace {

constexpr std::size_t kDacBlock = 0;
constexpr std::size_t kSensitivityBlock = 16;
constexpr std::size_t kAdcBlock = 32;
constexpr std::uint64_t kCalibrationSamples = 20000;
constexpr std::uint16_t kMidScale = 32768;
constexpr double kSensitivityWordScale = 50000.0;

// The sum of 20000 converter samples of a voltage.
std::uint64_t Sum(double volts)
{
    // The result fits the four bytes it is stored in: the largest code, 65535, gives
    // 1,310,700,000, and 0 V gives 32768 x 20000 = 655,360,000.
    return kCalibrationSamples * FrontEnd::AdcCode(volts);
}

}  // namespace

CalibrationMemory CalibrationMemory::Erased()
{
    return CalibrationMemory();
}

CalibrationMemory CalibrationMemory::Filled(const AnalogErrors& errors)
{
    CalibrationMemory memory;
    // E1 and E2 offset and full-scale codes, the rotator's offset (always 0) and full scale.
    const std::uint16_t dac[] = {kMidScale, kMidScale, kMidScale, kMidScale, 0, kMidScale};
    for (std::size_t k = 0; k < 6; ++k) {
        memory.Write(kDacBlock + 2 * k, dac[k], 2);
    }
    // Channel 1 and channel 2 alike: the 1e-2 A/V range, then the 1e-3 A/V range.
    const double factors[] = {errors.scaleErrors[0], errors.scaleErrors[1], errors.scaleErrors[0],
                              errors.scaleErrors[1]};
    for (std::size_t k = 0; k < 4; ++k) {
        // Adding 0.5 makes the truncating cast round to nearest, so a factor of 1.05 becomes
        // 52500. Factors must stay below about 1.31 to fit the two-byte word.
        memory.Write(kSensitivityBlock + 2 * k, static_cast<std::uint64_t>(factors[k] * kSensitivityWordScale + 0.5), 2);
    }
    // Offsets of current channels 1 and 2 and of the potential input; the full-scale readings of
    // channel 1 (2 V) and of the potential input (1 V).
    const auto& offset = errors.offsets;
    const double adc[] = {offset[0], offset[1], offset[2], offset[0] + 2.0 * errors.gains[0],
                          offset[2] + errors.gains[2]};
    for (std::size_t k = 0; k < 5; ++k) {
        memory.Write(kAdcBlock + 4 * k, Sum(adc[k]), 4);
    }
    return memory;
}

void CalibrationMemory::KeepIn(const std::filesystem::path& file)
{
    m_file = file;
    std::ifstream stored(file, std::ios::binary);
    // A missing file leaves the contents as they are; the next Store tries to create it.
    if (!stored) {
        return;
    }
    // A short file overwrites just its own length, so the rest must be erased first or earlier
    // contents would show through.
    m_bytes.fill(kErased);
    stored.read(reinterpret_cast<char*>(m_bytes.data()), static_cast<std::streamsize>(m_bytes.size()));
}

void CalibrationMemory::Save() const
{
    if (m_file.empty()) {
        return;
    }
    std::ofstream stored(m_file, std::ios::binary | std::ios::trunc);
    stored.write(reinterpret_cast<const char*>(m_bytes.data()), static_cast<std::streamsize>(m_bytes.size()));
}

void CalibrationMemory::Write(std::size_t address, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        // at() throws for an address outside the memory, whereas Read and Store check the range
        // themselves.
        m_bytes.at(address + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void CalibrationMemory::Read(std::uint32_t address, std::uint32_t count, std::vector<std::uint8_t>& out) const
{
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::size_t at = static_cast<std::size_t>(address) + k;
        out.push_back(at < kSize ? m_bytes[at] : kErased);
    }
}

void CalibrationMemory::Store(std::uint32_t address, std::span<const std::uint8_t> bytes)
{
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const std::size_t at = static_cast<std::size_t>(address) + k;
        if (at < kSize) {
            m_bytes[at] = bytes[k];
        }
    }
    Save();
}
