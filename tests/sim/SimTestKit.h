#pragma once

#include <string>

#include "platform/headless/HeadlessUi.h"
#include "sim/SimDlg.h"
#include "tests/TestEnvironment.h"

// What a parse, check or computation showed the user: the number of "Edit Error" boxes and the
// text of the last one.
struct ShownMessages {
    std::size_t count = 0;
    std::string lastText;
};

// Runs `action` with `answers` boxes scripted and reports the boxes it showed; the boxes all carry
// the "Edit Error" caption and the warning icon, after a default beep each.
template <class Action>
ShownMessages WithMessages(std::size_t answers, Action&& action)
{
    for (std::size_t i = 0; i < answers; ++i) {
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
    }
    const std::size_t before = TestUi().Messages().size();
    action();
    ShownMessages shown;
    shown.count = TestUi().Messages().size() - before;
    if (shown.count > 0) {
        shown.lastText = TestUi().Messages().back().text;
    }
    return shown;
}

// Parses `text` into `dialog`; 1 when accepted.
inline int ParseText(CSimDlg& dialog, const std::string& text)
{
    dialog.m_text = text;
    return dialog.ParseMechanism();
}

// A dialog holding a parsed mechanism with the given initial concentrations of species 1, 2, ...
// and the reaction table built.
inline void SetUpMechanism(CSimDlg& dialog, const std::string& text, std::initializer_list<float> concentrations)
{
    ParseText(dialog, text);
    int p = 1;
    for (const float c : concentrations) {
        dialog.m_conc[p++] = c;
    }
    dialog.BuildReactionTable();
}
