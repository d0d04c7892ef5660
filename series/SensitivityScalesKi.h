#pragma once

#include <array>

#include "series/SensitivityLadder.h"

// The current scale that series Ki, KiA and KiB share: 1, 2 and 5 in every decade from 0.1 down
// to 1e-12 A/V (indexes 0..33), and its snap-up ladder: a value goes up to the next rung unless it
// lies within 0.1 % above the lower one.
namespace series::ki {

inline constexpr std::array<float, 34> kOneTwoFiveValues = {
    0.1f,   0.05f,  0.02f,  0.01f,   0.005f,  0.002f,  0.001f,  5e-4f,   2e-4f,   1e-4f,   5e-5f,   2e-5f,
    1e-5f,  5e-6f,  2e-6f,  1e-6f,   5e-7f,   2e-7f,   1e-7f,   5e-8f,   2e-8f,   1e-8f,   5e-9f,   2e-9f,
    1e-9f,  5e-10f, 2e-10f, 1e-10f,  5e-11f,  2e-11f,  1e-11f,  5e-12f,  2e-12f,  1e-12f,
};

inline constexpr std::array<Rung, 34> kOneTwoFiveLadder{{
    {0.1f, 0.05001},     {0.05f, 0.02001},    {0.02f, 0.01001},    {0.01f, 0.005001},   {0.005f, 0.002001},
    {0.002f, 0.001001},  {0.001f, 5.001e-4},  {5e-4f, 2.001e-4},   {2e-4f, 1.001e-4},   {1e-4f, 5.001e-5},
    {5e-5f, 2.001e-5},   {2e-5f, 1.001e-5},   {1e-5f, 5.001e-6},   {5e-6f, 2.001e-6},   {2e-6f, 1.001e-6},
    {1e-6f, 5.001e-7},   {5e-7f, 2.001e-7},   {2e-7f, 1.001e-7},   {1e-7f, 5.001e-8},   {5e-8f, 2.001e-8},
    {2e-8f, 1.001e-8},   {1e-8f, 5.001e-9},   {5e-9f, 2.001e-9},   {2e-9f, 1.001e-9},   {1e-9f, 5.001e-10},
    {5e-10f, 2.001e-10}, {2e-10f, 1.001e-10}, {1e-10f, 5.001e-11}, {5e-11f, 2.001e-11}, {2e-11f, 1.001e-11},
    {1e-11f, 5.001e-12}, {5e-12f, 2.001e-12}, {2e-12f, 1.001e-12}, {1e-12f, 5.001e-13},
}};

}  // namespace series::ki
