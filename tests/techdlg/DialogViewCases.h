#pragma once

#include <vector>

// What a technique dialog shows, control by control, when the router opens it on the set that
// DistinctSet() builds: the control's label and its text, list selection or check state.
enum class Shown { Text, Selection, Check };

struct ControlView {
    int id;
    const char* label;
    Shown kind;
    const char* value;
};

struct DialogViewCase {
    int technique;
    int twoChannels;
    int dialogId;
    const char* caption;
    std::vector<ControlView> controls;
};

extern const std::vector<DialogViewCase> kDialogViewCases;
