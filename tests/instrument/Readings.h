#pragma once

#include <cstdint>
#include <vector>

// How the simulated instrument writes the readings of a current: the converter code of the
// current on a range, times the samples summed, little-endian in the reading's width. A second
// working electrode reads as a collector: a share of the generator's current, opposite in sign.
namespace Readings {

inline constexpr double kCollectionEfficiency = 0.5;

void AppendCurrent(std::vector<std::uint8_t>& out, double amperes, int range, std::uint64_t samples, int bytes);
void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes);
// The current the collector electrode sees while the generator carries `amperes`.
double CollectorCurrent(double amperes);

}  // namespace Readings
