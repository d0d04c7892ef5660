#pragma once

#include <array>
#include <string_view>

// Fixed entries of the technique dialogs' lists; a combo index is the position in its list, so
// index 0 is always the least sensitive setting.
inline constexpr std::array<std::string_view, 2> g_polarityNames{"Negative", "Positive"};

// The sensitivity scale of the series ZoA: one decade a step from 1e-2 A/V.
inline constexpr std::array<std::string_view, 8> g_sensDecadeFrom1e2To1e9{
    "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007", "1.e-008", "1.e-009"};
inline constexpr std::array<std::string_view, 9> g_sensDecadeFrom1e2To1e10{
    "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007", "1.e-008", "1.e-009", "1.e-010"};

// "Scales during Run": how many current scales a run shows.
inline constexpr std::array<std::string_view, 3> g_scalesDuringRunNames{"1", "2", "3"};
inline constexpr std::array<std::string_view, 7> g_sensDecadeFrom1e3To1e9{
    "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007", "1.e-008", "1.e-009"};
