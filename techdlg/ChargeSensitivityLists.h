/*
 * Provides the sensitivity names for charge measurements and the table that maps an opener's list
 * choice to one of them. A selected position is meaningful only with the list it was taken from.
 */
#pragma once

#include <array>
#include <string_view>

#include "techdlg/SensitivityConventions.h"

// The chronocoulometry ranges: current ranges in A/V followed by charge ranges in C/V. The dialogs
// hand back only the position; what it means is the opener's business.

inline constexpr std::array<std::string_view, 14> SensChargeDecade3to12{
    "1.e-003", "1.e-004", "1.e-005", "1.e-006",   "1.e-007",   "1.e-008",   "1.e-009",
    "1.e-010", "1.e-011", "1.e-012", "1.e-6 C/V", "1.e-7 C/V", "1.e-8 C/V", "1.e-9 C/V"};
// Twelve current ranges come first, so charge starts at position 12; in the list above it starts
// at 10. Position 10 is therefore "1.e-011" here and "1.e-6 C/V" there.
inline constexpr std::array<std::string_view, 16> SensChargeDecade1to12{
    "1.e-001", "1.e-002", "1.e-003", "1.e-004", "1.e-005",   "1.e-006",   "1.e-007",   "1.e-008",
    "1.e-009", "1.e-010", "1.e-011", "1.e-012", "1.e-6 C/V", "1.e-7 C/V", "1.e-8 C/V", "1.e-9 C/V"};
// Same positions as SensChargeDecade3to12, with the current unit written out.
inline constexpr std::array<std::string_view, 14> SensChargeDecadeAV3to12{
    "1.e-3 A/V",  "1.e-4 A/V",  "1.e-5 A/V", "1.e-6 A/V", "1.e-7 A/V", "1.e-8 A/V", "1.e-9 A/V",
    "1.e-10 A/V", "1.e-11 A/V", "1.e-12 A/V", "1.e-6 C/V", "1.e-7 C/V", "1.e-8 C/V", "1.e-9 C/V"};
// Steps of 1, 5, 2 give 11 x 3 + 1 = 34 current ranges and 3 x 3 + 1 = 10 charge ranges. Charge
// starts at position 34.
inline constexpr std::array<std::string_view, 44> SensChargeLadder1to12{
    "1.e-1 A/V",  "5.e-2 A/V",  "2.e-2 A/V",  "1.e-2 A/V",  "5.e-3 A/V",  "2.e-3 A/V",  "1.e-3 A/V",
    "5.e-4 A/V",  "2.e-4 A/V",  "1.e-4 A/V",  "5.e-5 A/V",  "2.e-5 A/V",  "1.e-5 A/V",  "5.e-6 A/V",
    "2.e-6 A/V",  "1.e-6 A/V",  "5.e-7 A/V",  "2.e-7 A/V",  "1.e-7 A/V",  "5.e-8 A/V",  "2.e-8 A/V",
    "1.e-8 A/V",  "5.e-9 A/V",  "2.e-9 A/V",  "1.e-9 A/V",  "5.e-10 A/V", "2.e-10 A/V", "1.e-10 A/V",
    "5.e-11 A/V", "2.e-11 A/V", "1.e-11 A/V", "5.e-12 A/V", "2.e-12 A/V", "1.e-12 A/V", "1.e-6 C/V",
    "5.e-7 C/V",  "2.e-7 C/V",  "1.e-7 C/V",  "5.e-8 C/V",  "2.e-8 C/V",  "1.e-8 C/V",  "5.e-9 C/V",
    "2.e-9 C/V",  "1.e-9 C/V"};

// Only the values 0 to 3 have an entry.
inline constexpr std::array<SelectorChoice, 4> kChargeRangeChoices{{
    {0, SensChargeDecade3to12},
    {1, SensChargeDecade1to12},
    {2, SensDecade2e1to12},
    {3, SensDecade1to12},
}};
inline constexpr SensitivityConvention kChargeRange{"charge", 1, kChargeRangeChoices};
