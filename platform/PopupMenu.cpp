/*
 * Copies a menu tree and edits the copy. The constructor takes the children of the given pop-up,
 * not the pop-up itself, and searches go through Locate, which yields the list holding a command
 * and its index there, so one insert or erase works at any depth. Pointers from Find and FindItem
 * lead into these vectors, so do not keep them across InsertBefore or Delete.
 */
#include "platform/PopupMenu.h"

#include <algorithm>
#include <utility>

namespace plat {

namespace {

PopupMenuItem Copied(const MenuItem& item)
{
    // Both pictures start empty; the nested items are filled in by recursion below.
    PopupMenuItem copy{item.kind, item.text, item.command, {}, {}, {}};
    for (const MenuItem& inner : item.items) {
        copy.items.push_back(Copied(inner));
    }
    return copy;
}

bool IsCommand(const PopupMenuItem& item, CommandId command)
{
    // The kind is tested too, because an inserted separator has command 0 and must not be found by
    // a search for 0.
    return item.kind == MenuItem::Kind::Command && item.command == command;
}

// The list that holds the command, and its place there.
template <typename List>
auto Locate(List& items, CommandId command) -> std::pair<List*, std::size_t>
{
    // Depth first, in menu order: a nested pop-up is searched before the items after it. If a
    // command occurs twice, only the first is found.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (IsCommand(items[i], command)) {
            return {&items, i};
        }
        if (items[i].kind == MenuItem::Kind::Popup) {
            if (auto inner = Locate(items[i].items, command); inner.first != nullptr) {
                return inner;
            }
        }
    }
    return {nullptr, 0};
}

}  // namespace

PopupMenu::PopupMenu(const MenuItem& popup)
{
    for (const MenuItem& item : popup.items) {
        m_items.push_back(Copied(item));
    }
}

bool PopupMenu::InsertBefore(CommandId before, CommandId command, const std::string& text)
{
    const auto [list, at] = Locate(m_items, before);
    if (list == nullptr) {
        return false;
    }
    PopupMenuItem item;
    item.kind = command == 0 ? MenuItem::Kind::Separator : MenuItem::Kind::Command;
    item.command = command;
    item.text = text;
    // The new item takes the found index: with `before` at 2, it lands at 2 and `before` moves to
    // 3.
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    return true;
}

bool PopupMenu::Delete(CommandId command)
{
    const auto [list, at] = Locate(m_items, command);
    if (list == nullptr) {
        return false;
    }
    // A nested pop-up stays in its parent even when its last command is erased.
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

PopupMenuItem* PopupMenu::FindItem(CommandId command)
{
    const auto [list, at] = Locate(m_items, command);
    return list != nullptr ? &(*list)[at] : nullptr;
}

const PopupMenuItem* PopupMenu::Find(CommandId command) const
{
    const auto [list, at] = Locate(m_items, command);
    return list != nullptr ? &(*list)[at] : nullptr;
}

bool PopupMenu::SetText(CommandId command, const std::string& text)
{
    PopupMenuItem* item = FindItem(command);
    if (item != nullptr) {
        item->text = text;
    }
    return item != nullptr;
}

bool PopupMenu::SetIcon(CommandId command, const MenuBitmap& bitmap)
{
    PopupMenuItem* item = FindItem(command);
    if (item != nullptr) {
        item->icon = bitmap;
    }
    return item != nullptr;
}

bool PopupMenu::SetCheckIcon(CommandId command, const MenuBitmap& bitmap)
{
    PopupMenuItem* item = FindItem(command);
    if (item != nullptr) {
        item->checkIcon = bitmap;
    }
    return item != nullptr;
}

std::string PopupMenu::TextAt(std::size_t position) const
{
    // Separators and nested pop-ups count as positions too.
    return position < m_items.size() ? m_items[position].text : std::string();
}

}  // namespace plat
