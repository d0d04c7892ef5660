/*
 * Finds the help topic for a technique's equations in a fixed table and has the main frame show
 * it. ShowForTechnique reads m_technique at the time of the call, so the caller sets that first.
 */
#include "app/EquationHelp.h"

#include <algorithm>
#include <initializer_list>

#include "app/HelpTopic.h"
#include "app/MainFrame.h"
#include "res/CommandIds.h"

namespace {

struct TopicRow {
    std::initializer_list<std::int32_t> techniques;
    int contextId;
};

// Techniques that share a topic share a row: 17 is found in the row of 14, 17 and 28 and gives
// 139312. An id belongs in one row only, since the search stops at the first match.
const TopicRow kTopics[] = {
    {{0, 1}, 139266},      {{2}, 139270},  {{3}, 139272},  {{4}, 139280},  {{5}, 139282},
    {{6}, 139284},         {{7}, 139286},  {{8}, 139288},  {{9}, 139296},  {{10}, 139298},
    {{11}, 139300},        {{12}, 139304}, {{13}, 139314}, {{14, 17, 28}, 139312},
    {{15, 21, 32, 43}, 139302}, {{16}, 139316},
};

}  // namespace

int CEquationHelp::ContextIdForTechnique(std::int32_t technique)
{
    for (const TopicRow& row : kTopics) {
        if (std::find(row.techniques.begin(), row.techniques.end(), technique) != row.techniques.end()) {
            return row.contextId;
        }
    }
    // Reached by an id in no row, such as 18 or a negative one.
    return kCommandHelpBase + kIdEquations;
}

void CEquationHelp::ShowForTechnique()
{
    ShowTopic(ContextIdForTechnique(m_technique));
}

void CEquationHelp::ShowTopic(int contextId)
{
    // Without a main frame the request is dropped silently.
    if (CMainFrame* frame = TheMainFrame()) {
        frame->ShowHelpContext(contextId);
    }
}
