#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DialogTemplate.h"

namespace plat {

// Handle of a tree item; kTreeRoot stands for the invisible root (and for "no item").
using TreeItem = int;
inline constexpr TreeItem kTreeRoot = 0;

struct ListItem {
    std::string text;
    std::intptr_t data = 0;
    bool selected = false;  // multi-select list boxes only
};

struct TreeNode {
    std::string text;
    std::intptr_t data = 0;
    TreeItem parent = kTreeRoot;
    bool expanded = false;
    bool removed = false;  // handles stay valid; a deleted item keeps its slot
};

// The live state of one control of a running dialog. Backends read it to render the form; only
// the dialog changes it.
struct DialogControl {
    ControlKind kind = ControlKind::Label;
    int id = kIdStatic;
    unsigned style = kStyleNone;
    int groupBox = 0;
    std::string label;   // caption of labels and buttons, field label of edits and lists
    std::string text;    // content of an edit or of the text part of a drop-down combo
    int check = 0;       // check boxes and radio buttons: 0, 1, or 2 (indeterminate)
    int selection = -1;  // combo or single-select list box; -1 for none
    std::vector<ListItem> items;
    std::vector<TreeNode> treeNodes;  // handle h is treeNodes[h - 1]
    TreeItem treeSelection = kTreeRoot;
    bool enabled = true;
    bool visible = true;
    int textLimit = 0;       // edits: most characters the user may type; 0 for no limit
    int selectionStart = 0;  // edits: selected characters [start, end)
    int selectionEnd = 0;
    int rangeMin = 0;        // progress and scroll bars
    int rangeMax = 100;
    int position = 0;

    explicit DialogControl(const ControlTemplate& source);

    bool IsEditable() const;    // edit or drop-down combo
    bool IsList() const;        // combo box or list box
    bool IsCombo() const;
    bool IsCheckable() const;   // check boxes and radio buttons
    bool IsPushButton() const;
    bool TakesFocus() const;    // reachable by Tab
    bool IsLive(TreeItem item) const;
};

// Text lengths count characters (code points) of the UTF-8 text, as a user sees them.
int CharacterCount(std::string_view utf8);
std::string FirstCharacters(std::string_view utf8, int count);

}  // namespace plat
