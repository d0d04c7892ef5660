#pragma once

#include <array>
#include <span>
#include <string_view>

// Fixed entries of the technique dialogs' lists; a combo index is the position in its list, so
// index 0 is always the least sensitive setting. A sensitivity entry is a digit, ".e-" and a
// three-digit exponent in amperes per volt.
using SensitivityList = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 2> g_polarityNames{"Negative", "Positive"};

// The sensitivity scale of the series ZoA: one decade a step from 1e-2 A/V.
inline constexpr std::array<std::string_view, 8> g_sensDecadeFrom1e2To1e9{
    "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007", "1.e-008", "1.e-009"};
inline constexpr std::array<std::string_view, 9> g_sensDecadeFrom1e2To1e10{
    "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007", "1.e-008", "1.e-009", "1.e-010"};

// "Scales during Run": how many current scales a run shows.
inline constexpr std::array<std::string_view, 3> g_scalesDuringRunNames{"1", "2", "3"};

// ---- The scales of the other series ----
// Decade lists step one decade an entry. The "125" ladders follow every 1 of a decade with the 5
// and the 2 of the next one.

inline constexpr std::array<std::string_view, 34> g_sens125From1e1To1e12{
    "1.e-001", "5.e-002", "2.e-002", "1.e-002", "5.e-003", "2.e-003", "1.e-003", "5.e-004", "2.e-004",
    "1.e-004", "5.e-005", "2.e-005", "1.e-005", "5.e-006", "2.e-006", "1.e-006", "5.e-007", "2.e-007",
    "1.e-007", "5.e-008", "2.e-008", "1.e-008", "5.e-009", "2.e-009", "1.e-009", "5.e-010", "2.e-010",
    "1.e-010", "5.e-011", "2.e-011", "1.e-011", "5.e-012", "2.e-012", "1.e-012"};
inline constexpr std::array<std::string_view, 28> g_sens125From1e1To1e10{
    "1.e-001", "5.e-002", "2.e-002", "1.e-002", "5.e-003", "2.e-003", "1.e-003", "5.e-004", "2.e-004", "1.e-004",
    "5.e-005", "2.e-005", "1.e-005", "5.e-006", "2.e-006", "1.e-006", "5.e-007", "2.e-007", "1.e-007", "5.e-008",
    "2.e-008", "1.e-008", "5.e-009", "2.e-009", "1.e-009", "5.e-010", "2.e-010", "1.e-010"};
inline constexpr std::array<std::string_view, 23> g_sens125From1e3To5e11{
    "1.e-003", "5.e-004", "2.e-004", "1.e-004", "5.e-005", "2.e-005", "1.e-005", "5.e-006",
    "2.e-006", "1.e-006", "5.e-007", "2.e-007", "1.e-007", "5.e-008", "2.e-008", "1.e-008",
    "5.e-009", "2.e-009", "1.e-009", "5.e-010", "2.e-010", "1.e-010", "5.e-011"};
// Begins 2e-1, 1e-1, 4e-2, 1e-2 before the ladder takes over.
inline constexpr std::array<std::string_view, 34> g_sens125From2e1To1e12{
    "2.e-001", "1.e-001", "4.e-002", "1.e-002", "5.e-003", "2.e-003", "1.e-003", "5.e-004", "2.e-004",
    "1.e-004", "5.e-005", "2.e-005", "1.e-005", "5.e-006", "2.e-006", "1.e-006", "5.e-007", "2.e-007",
    "1.e-007", "5.e-008", "2.e-008", "1.e-008", "5.e-009", "2.e-009", "1.e-009", "5.e-010", "2.e-010",
    "1.e-010", "5.e-011", "2.e-011", "1.e-011", "5.e-012", "2.e-012", "1.e-012"};
inline constexpr std::array<std::string_view, 12> g_sensDecadeFrom1e1To1e12{
    "1.e-001", "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006",
    "1.e-007", "1.e-008", "1.e-009", "1.e-010", "1.e-011", "1.e-012"};
inline constexpr std::array<std::string_view, 7> g_sensDecadeFrom1e1To1e7{
    "1.e-001", "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007"};
inline constexpr std::array<std::string_view, 7> g_sensDecadeFrom1e3To1e9{
    "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007", "1.e-008", "1.e-009"};
inline constexpr std::array<std::string_view, 10> g_sensDecadeFrom1e3To1e12{
    "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007", "1.e-008", "1.e-009", "1.e-010", "1.e-011", "1.e-012"};
inline constexpr std::array<std::string_view, 10> g_sensDecadeFrom2e1To1e10{
    "2.e-001", "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007", "1.e-008", "1.e-009", "1.e-010"};
inline constexpr std::array<std::string_view, 12> g_sensDecadeFrom2e1To1e12{
    "2.e-001", "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006",
    "1.e-007", "1.e-008", "1.e-009", "1.e-010", "1.e-011", "1.e-012"};

// The pulse, step and time-base dialogs name the same scales differently; the names refer to the
// same objects.
inline constexpr const auto& SensLadder1to12 = g_sens125From1e1To1e12;
inline constexpr const auto& SensLadder1to10 = g_sens125From1e1To1e10;
inline constexpr const auto& SensLadder3to5e11 = g_sens125From1e3To5e11;
inline constexpr const auto& SensLadder2e1to12 = g_sens125From2e1To1e12;
inline constexpr const auto& SensDecade1to12 = g_sensDecadeFrom1e1To1e12;
inline constexpr const auto& SensDecade1to7 = g_sensDecadeFrom1e1To1e7;
inline constexpr const auto& SensDecade3to9 = g_sensDecadeFrom1e3To1e9;
inline constexpr const auto& SensDecade3to12 = g_sensDecadeFrom1e3To1e12;
inline constexpr const auto& SensDecade2e1to10 = g_sensDecadeFrom2e1To1e10;
inline constexpr const auto& SensDecade2e1to12 = g_sensDecadeFrom2e1To1e12;

inline constexpr std::array<std::string_view, 9> SensDecade1to9{
    "1.e-001", "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007", "1.e-008", "1.e-009"};
inline constexpr std::array<std::string_view, 13> SensDecade0to12{
    "1.e-000", "1.e-001", "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006",
    "1.e-007", "1.e-008", "1.e-009", "1.e-010", "1.e-011", "1.e-012"};
inline constexpr std::array<std::string_view, 9> SensDecade2e1to9{
    "2.e-001", "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007", "1.e-008", "1.e-009"};

// "Automatic" first, then a scale. The first one stops at 5e-10, short of the ladder's last two steps.
inline constexpr std::array<std::string_view, 27> SensAutoLadder1to10{
    "Automatic", "1.e-001", "5.e-002", "2.e-002", "1.e-002", "5.e-003", "2.e-003", "1.e-003", "5.e-004",
    "2.e-004",   "1.e-004", "5.e-005", "2.e-005", "1.e-005", "5.e-006", "2.e-006", "1.e-006", "5.e-007",
    "2.e-007",   "1.e-007", "5.e-008", "2.e-008", "1.e-008", "5.e-009", "2.e-009", "1.e-009", "5.e-010"};
inline constexpr std::array<std::string_view, 8> SensAutoDecade1to7{
    "Automatic", "1.e-001", "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007"};
inline constexpr std::array<std::string_view, 13> SensAutoDecade1to12{
    "Automatic", "1.e-001", "1.e-002", "1.e-003", "1.e-004", "1.e-005", "1.e-006",
    "1.e-007",   "1.e-008", "1.e-009", "1.e-010", "1.e-011", "1.e-012"};
inline constexpr std::array<std::string_view, 14> SensAutoDecade0to12{
    "Automatic", "1.e-000", "1.e-001", "1.e-002", "1.e-003", "1.e-004", "1.e-005",
    "1.e-006",   "1.e-007", "1.e-008", "1.e-009", "1.e-010", "1.e-011", "1.e-012"};
inline constexpr std::array<std::string_view, 35> SensAutoLadder1to12{
    "Automatic", "1.e-001", "5.e-002", "2.e-002", "1.e-002", "5.e-003", "2.e-003", "1.e-003", "5.e-004",
    "2.e-004",   "1.e-004", "5.e-005", "2.e-005", "1.e-005", "5.e-006", "2.e-006", "1.e-006", "5.e-007",
    "2.e-007",   "1.e-007", "5.e-008", "2.e-008", "1.e-008", "5.e-009", "2.e-009", "1.e-009", "5.e-010",
    "2.e-010",   "1.e-010", "5.e-011", "2.e-011", "1.e-011", "5.e-012", "2.e-012", "1.e-012"};
