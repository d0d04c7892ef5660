#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// Menus, tool bars, accelerators and status-bar prompts share one numbering of commands.
using CommandId = std::uint16_t;

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Backspace, Tab, Enter, Escape, Space, Insert, Delete, Home, End, PageUp, PageDown,
    Left, Up, Right, Down,
};

struct KeyChord {
    Key key = Key::A;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool operator==(const KeyChord&) const = default;
};

struct Accelerator {
    KeyChord chord;
    CommandId command = 0;
};

struct AcceleratorTable {
    int resourceId = 0;
    std::vector<Accelerator> entries;
};

// One entry of a menu: a command, a separator, or a popup with entries of its own. The text
// carries "&" before the mnemonic and "\t" before the key name shown at the right.
struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Separator;
    std::string text;
    CommandId command = 0;
    std::vector<MenuItem> items;
};

MenuItem MenuCommand(CommandId command, std::string text);
MenuItem MenuSeparator();
MenuItem MenuPopup(std::string text, std::vector<MenuItem> items);

// A menu bar: its top-level popups.
struct Menu {
    int resourceId = 0;
    std::vector<MenuItem> items;
};

// Buttons in order; command 0 marks a separator.
// The picture of a command's button: the desktop theme's icon of that name when the theme has
// one, else the program's own picture (a file name of its bundled icons).
struct CommandIcon {
    std::string themeName;
    std::string bundledFile;
};

struct ToolBarLayout {
    int resourceId = 0;
    std::vector<CommandId> buttons;
};

// The program's command vocabulary; the application fills it, the frames build their bars from it.
class CommandTable {
public:
    // "status-bar prompt\ntool tip"; a prompt without a newline has no tool tip.
    void SetPrompt(CommandId command, std::string prompt);
    std::string Prompt(CommandId command) const;
    // The text before the first newline.
    std::string StatusPrompt(CommandId command) const;
    // The text after the first newline up to the next one; empty when there is none.
    std::string ToolTip(CommandId command) const;

    void SetIcon(CommandId command, CommandIcon icon);
    // The command's icon, if it has one.
    const CommandIcon* Icon(CommandId command) const;

    void AddMenu(Menu menu);
    const Menu* FindMenu(int resourceId) const;
    // The item of `command` anywhere in the menu's popups, or null.
    const MenuItem* FindMenuItem(int menuResourceId, CommandId command) const;

    void AddToolBar(ToolBarLayout toolBar);
    const ToolBarLayout* FindToolBar(int resourceId) const;

    void AddAccelerators(AcceleratorTable table);
    const AcceleratorTable* FindAccelerators(int resourceId) const;
    std::optional<CommandId> CommandForKey(int acceleratorResourceId, const KeyChord& chord) const;

private:
    std::map<CommandId, std::string> m_prompts;
    std::map<CommandId, CommandIcon> m_icons;
    std::map<int, Menu> m_menus;
    std::map<int, ToolBarLayout> m_toolBars;
    std::map<int, AcceleratorTable> m_accelerators;
};

}  // namespace plat
