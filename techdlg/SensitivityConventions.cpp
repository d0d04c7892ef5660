/*
 * Looks a selector value up in a convention's choices; the first match wins.
 */
#include "techdlg/SensitivityConventions.h"

SensitivityList ConventionList(const SensitivityConvention& convention, int value, SensitivityComboRole role)
{
    for (const SelectorChoice& choice : convention.choices) {
        if (choice.value == value) {
            return role == SensitivityComboRole::Second && !choice.second.empty() ? choice.second : choice.main;
        }
    }
    // kLadderRange comes here for value 1 and gets its 2e-1 ladder; kSeriesKo gets an empty list
    // for 0.
    return convention.otherValues;
}
