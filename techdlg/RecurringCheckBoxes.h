#pragma once

#include <array>
#include <string_view>

// Plain check boxes that many technique dialogs carry under the same member name: no handler, no
// enabling, only exchanged. The label texts differ per class; the control id is one of the two
// given (the second 0 when there is one).
struct RecurringCheckBox {
    std::string_view member;
    int id;
    int otherId;
};

inline constexpr std::array<RecurringCheckBox, 7> kRecurringCheckBoxes{{
    {"m_auxRecording", 1062, 0},
    {"m_externalTrigger", 450, 451},
    {"m_qcmOn", 1113, 0},
    {"m_highResAdc", 1111, 0},
    {"m_autoSens", 523, 524},
    {"m_independentCell", 1449, 0},
    {"m_biasDcCurrent", 1549, 0},
}};

// The recurring box a member names, if it is one of them.
constexpr const RecurringCheckBox* FindRecurringCheckBox(std::string_view member)
{
    for (const RecurringCheckBox& box : kRecurringCheckBoxes) {
        if (box.member == member) {
            return &box;
        }
    }
    return nullptr;
}
