#pragma once

// Physical constants and limits of the mechanism's kinetics.
inline constexpr int kSimMaxLines = 13;
inline constexpr int kSimMaxSpecies = 9;
inline constexpr double kSimFaraday = 96485.3;      // C/mol
inline constexpr double kSimGasConstant = 8.31451;  // J/(mol K)
inline constexpr double kSimZeroCelsius = 273.15;   // K
inline constexpr float kSimPotentialLimit = 10.0f;  // V, either sign
inline constexpr double kSimInfiniteConstant = 1e20;
inline constexpr float kSimSmallestDiffusion = 1e-20f;  // cm2/s
// Marks in the second left slot of a reaction row: the line gains ("+ e") or gives up ("- e") an
// electron.
inline constexpr int kSimElectronGained = 99;
inline constexpr int kSimElectronGivenUp = -99;
// The drawing delay after each simulated point, microseconds (the dialog field's range).
inline constexpr int kSimMaxDelayUs = 2000000000;
