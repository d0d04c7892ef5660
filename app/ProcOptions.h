#pragma once

#include <cstddef>

// Indexes of CIzDoc::m_procOptions: the "Override Present Data" choice of each processing command.
// Indexes 12 and 13 are not used.
namespace ProcOption {

inline constexpr std::size_t Smooth = 0;
inline constexpr std::size_t Derivatives = 1;
inline constexpr std::size_t Integration = 2;
inline constexpr std::size_t SemiintegSemideriv = 3;
inline constexpr std::size_t MathOperation = 4;
inline constexpr std::size_t Interpolation = 5;
inline constexpr std::size_t LinearBaseline = 6;
inline constexpr std::size_t PointRemoving = 7;
inline constexpr std::size_t PointModifying = 8;
inline constexpr std::size_t BackgroundSubtraction = 9;
inline constexpr std::size_t SignalAveraging = 10;
inline constexpr std::size_t FourierSpectrum = 11;

}  // namespace ProcOption
