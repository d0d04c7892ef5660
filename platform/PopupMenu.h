#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandTable.h"

namespace plat {

// A picture of a menu item: the program's bitmap resource id (0 for none) and the file of its
// bundled picture.
struct MenuBitmap {
    int id = 0;
    std::string file;
    bool operator==(const MenuBitmap&) const = default;
};

// One entry of a pop-up menu built at run time: a command, a separator or a nested pop-up. A
// command may show a picture in its unchecked and in its checked state.
struct PopupMenuItem {
    MenuItem::Kind kind = MenuItem::Kind::Separator;
    std::string text;
    CommandId command = 0;
    MenuBitmap icon;
    MenuBitmap checkIcon;
    std::vector<PopupMenuItem> items;
};

// A pop-up menu copied from a menu resource and changed before it is shown. Commands are found in
// nested pop-ups too; an operation on a command the menu does not hold changes nothing.
class PopupMenu {
public:
    PopupMenu() = default;
    explicit PopupMenu(const MenuItem& popup);

    const std::vector<PopupMenuItem>& Items() const { return m_items; }
    // Inserts a command (or a separator with command 0) before the item of `before`.
    bool InsertBefore(CommandId before, CommandId command, const std::string& text);
    bool Delete(CommandId command);
    bool SetText(CommandId command, const std::string& text);
    bool SetIcon(CommandId command, const MenuBitmap& bitmap);
    bool SetCheckIcon(CommandId command, const MenuBitmap& bitmap);
    const PopupMenuItem* Find(CommandId command) const;
    // The text of the top-level item at `position`; empty past the end.
    std::string TextAt(std::size_t position) const;

private:
    PopupMenuItem* FindItem(CommandId command);

    std::vector<PopupMenuItem> m_items;
};

}  // namespace plat
