#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// Standard command ids that every dialog understands.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdHelp = 57670;
// Id of labels that no code addresses; several controls of a template may share it.
inline constexpr int kIdStatic = -1;

enum class ControlKind {
    Label,               // static text
    Edit,
    CheckBox,            // two states, toggled by a click
    ThreeStateCheckBox,  // 0 clear, 1 checked, 2 indeterminate; a click cycles 0 -> 1 -> 2 -> 0
    RadioButton,
    PushButton,
    DefaultButton,       // the push button that Enter presses
    ComboDropDown,       // list with an editable text
    ComboDropList,       // list only
    ListBox,
    GroupBox,
    Tree,
    ProgressBar,
    ScrollBar,
};

// Style flags of a control, combined with |.
enum ControlStyle : unsigned {
    kStyleNone = 0,
    kGroupStart = 1u << 0,   // starts a group (radio groups run to the next group start)
    kHidden = 1u << 1,       // initially hidden
    kDisabled = 1u << 2,     // initially disabled
    kReadOnly = 1u << 3,     // edit: the user cannot change the text
    kMultiLine = 1u << 4,    // edit: several lines
    kWantReturn = 1u << 5,   // multi-line edit: Enter starts a new line instead of pressing the default button
    kSorted = 1u << 6,       // combo or list box: entries kept in alphabetical order
    kMultiSelect = 1u << 7,  // list box: extended multiple selection
    kVertical = 1u << 8,     // scroll bar: vertical instead of horizontal
};

// Position and size in dialog units; absent geometry lets the backend lay the form out.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One control of a template. An edit, combo or list box carries its field label (shown before it,
// with a dotted leader); for labels, buttons, check boxes, radio buttons and group boxes it is the
// control's own text. "&" marks the access key.
// Tables write {kind, id, label} and add the rest as needed.
struct ControlTemplate {
    ControlTemplate(ControlKind kind, int id, std::string label, unsigned style = kStyleNone, int groupBox = 0,
                    std::vector<std::string> items = {}, std::optional<DialogRect> geometry = std::nullopt)
        : kind(kind), id(id), label(std::move(label)), style(style), groupBox(groupBox), items(std::move(items)),
          geometry(geometry)
    {
    }

    ControlKind kind;
    int id;
    std::string label;
    unsigned style;
    int groupBox;                      // id of the enclosing group box, 0 for none
    std::vector<std::string> items;    // initial entries of a combo or list box
    std::optional<DialogRect> geometry;
};

// A dialog resource: controls in tab order.
struct DialogTemplate {
    DialogTemplate(int id, std::string caption, std::vector<ControlTemplate> controls, int width = 0, int height = 0)
        : id(id), caption(std::move(caption)), controls(std::move(controls)), width(width), height(height)
    {
    }

    int id;
    std::string caption;
    std::vector<ControlTemplate> controls;
    int width;   // dialog units; 0 lets the backend size the form
    int height;
};

}  // namespace plat
