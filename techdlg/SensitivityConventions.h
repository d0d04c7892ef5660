#pragma once

#include <array>
#include <span>
#include <string_view>

#include "techdlg/SensitivityLists.h"

// How a technique dialog turns its list selector (the value its opener writes) into the lists of
// its sensitivity combos. The selector tells the dialog which current ranges the opener's series
// offers.

// One value a convention names: the list of the main sensitivity combo and, where it differs, the
// list of a second electrode's combo.
struct SelectorChoice {
    int value;
    SensitivityList main;
    SensitivityList second = {};  // empty: the main list
};

struct SensitivityConvention {
    std::string_view name;
    int defaultValue;
    std::span<const SelectorChoice> choices;
    // The lists of every value that no choice names; empty: such a value leaves the combos empty.
    SensitivityList otherValues = {};
};

enum class SensitivityComboRole { Main, Second };

// The list a combo of the given role receives for a selector value; empty when the convention
// names none for it.
SensitivityList ConventionList(const SensitivityConvention& convention, int value, SensitivityComboRole role);

inline constexpr std::array<SelectorChoice, 3> kDecadeRangeChoices{{
    {0, SensDecade3to12},
    {1, SensDecade1to12},
    // The second electrode keeps its decades from 1e-1 when the main combo starts at 2e-1.
    {2, SensDecade2e1to12, SensDecade1to12},
}};
inline constexpr std::array<SelectorChoice, 3> kDecadeRangeTo1e9Choices{{
    {0, SensDecade3to9},
    {1, SensDecade1to9},
    {2, SensDecade2e1to9},
}};
inline constexpr std::array<SelectorChoice, 1> kLadderRangeChoices{{{0, SensLadder1to12}}};
inline constexpr std::array<SelectorChoice, 2> kSeriesKoChoices{{{1, SensDecade1to12}, {2, SensLadder1to12}}};
inline constexpr std::array<SelectorChoice, 2> kSeriesKoImpedanceChoices{
    {{1, SensAutoDecade1to7}, {2, SensAutoLadder1to12}}};
inline constexpr std::array<SelectorChoice, 2> kStepsChoices{{{0, SensLadder1to12}, {1, SensDecade1to12}}};

inline constexpr SensitivityConvention kDecadeRange{"decade range", 1, kDecadeRangeChoices};
inline constexpr SensitivityConvention kDecadeRangeTo1e9{"decade range to 1e-9", 1, kDecadeRangeTo1e9Choices};
inline constexpr SensitivityConvention kLadderRange{"ladder range", 0, kLadderRangeChoices, SensLadder2e1to12};
inline constexpr SensitivityConvention kSeriesKo{"series Ko", 1, kSeriesKoChoices};
inline constexpr SensitivityConvention kSeriesKoImpedance{"series Ko, impedance", 1, kSeriesKoImpedanceChoices};
inline constexpr SensitivityConvention kSteps{"steps", 0, kStepsChoices};

// The sweep and A.C. dialogs call three of them by other names: the same objects.
inline constexpr const SensitivityConvention& kThreeWayChoice = kDecadeRange;
inline constexpr const SensitivityConvention& kTwoWayChoice = kSeriesKo;
inline constexpr const SensitivityConvention& kFlagChoice = kLadderRange;

inline constexpr std::array<const SensitivityConvention*, 6> kSensitivityConventions{
    &kDecadeRange, &kDecadeRangeTo1e9, &kLadderRange, &kSeriesKo, &kSeriesKoImpedance, &kSteps};
