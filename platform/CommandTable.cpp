/*
 * Stores the command resources in maps keyed by command or resource number and looks them up
 * again. Setting or adding under a number already present replaces the earlier entry. Lookups that
 * return pointers point into the maps, so they stay usable while other entries are added, but the
 * contents change when the same number is added again. Missing entries give null, an empty string
 * or no value.
 */
#include "platform/CommandTable.h"

#include <utility>

namespace plat {

namespace {

// Part `index` of a prompt, the parts separated by newlines.
std::string PromptPart(const std::string& prompt, std::size_t index)
{
    // Each pass moves begin behind one more newline. For "Open a file\nOpen", index 0 gives "Open
    // a file" and index 1 gives "Open"; index 2 runs out of newlines and gives an empty string.
    std::size_t begin = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t newline = prompt.find('\n', begin);
        if (newline == std::string::npos) {
            return {};
        }
        begin = newline + 1;
    }
    const std::size_t end = prompt.find('\n', begin);
    return prompt.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// Searches depth first in menu order, so when a command appears twice the earlier item is
// returned, even if it lies deeper inside a popup.
const MenuItem* FindIn(const std::vector<MenuItem>& items, CommandId command)
{
    for (const MenuItem& item : items) {
        // The kind is tested too because separators and popups also carry a command number, 0,
        // which must not match.
        if (item.kind == MenuItem::Kind::Command && item.command == command) {
            return &item;
        }
        if (item.kind == MenuItem::Kind::Popup) {
            if (const MenuItem* found = FindIn(item.items, command)) {
                return found;
            }
        }
    }
    return nullptr;
}

template <typename Resource>
const Resource* FindResource(const std::map<int, Resource>& resources, int resourceId)
{
    const auto found = resources.find(resourceId);
    return found == resources.end() ? nullptr : &found->second;
}

}  // namespace

MenuItem MenuCommand(CommandId command, std::string text)
{
    return MenuItem{MenuItem::Kind::Command, std::move(text), command, {}};
}

MenuItem MenuSeparator()
{
    // The defaults of MenuItem already describe a separator.
    return MenuItem{};
}

MenuItem MenuPopup(std::string text, std::vector<MenuItem> items)
{
    return MenuItem{MenuItem::Kind::Popup, std::move(text), 0, std::move(items)};
}

void CommandTable::SetIcon(CommandId command, CommandIcon icon)
{
    m_icons[command] = std::move(icon);
}

const CommandIcon* CommandTable::Icon(CommandId command) const
{
    const auto found = m_icons.find(command);
    return found != m_icons.end() ? &found->second : nullptr;
}

void CommandTable::SetPrompt(CommandId command, std::string prompt)
{
    m_prompts[command] = std::move(prompt);
}

std::string CommandTable::Prompt(CommandId command) const
{
    const auto found = m_prompts.find(command);
    return found == m_prompts.end() ? std::string() : found->second;
}

std::string CommandTable::StatusPrompt(CommandId command) const
{
    return PromptPart(Prompt(command), 0);
}

std::string CommandTable::ToolTip(CommandId command) const
{
    return PromptPart(Prompt(command), 1);
}

void CommandTable::AddMenu(Menu menu)
{
    // The number is read out before the move, since the menu must not be relied on afterwards.
    const int id = menu.resourceId;
    m_menus[id] = std::move(menu);
}

const Menu* CommandTable::FindMenu(int resourceId) const
{
    return FindResource(m_menus, resourceId);
}

const MenuItem* CommandTable::FindMenuItem(int menuResourceId, CommandId command) const
{
    const Menu* menu = FindMenu(menuResourceId);
    return menu == nullptr ? nullptr : FindIn(menu->items, command);
}

void CommandTable::AddToolBar(ToolBarLayout toolBar)
{
    const int id = toolBar.resourceId;
    m_toolBars[id] = std::move(toolBar);
}

const ToolBarLayout* CommandTable::FindToolBar(int resourceId) const
{
    return FindResource(m_toolBars, resourceId);
}

void CommandTable::AddAccelerators(AcceleratorTable table)
{
    const int id = table.resourceId;
    m_accelerators[id] = std::move(table);
}

const AcceleratorTable* CommandTable::FindAccelerators(int resourceId) const
{
    return FindResource(m_accelerators, resourceId);
}

std::optional<CommandId> CommandTable::CommandForKey(int acceleratorResourceId, const KeyChord& chord) const
{
    const AcceleratorTable* table = FindAccelerators(acceleratorResourceId);
    if (table == nullptr) {
        return std::nullopt;
    }
    for (const Accelerator& entry : table->entries) {
        // The whole chord must match, modifiers included, so Ctrl+S does not answer for
        // Ctrl+Shift+S. With duplicate chords the first entry wins.
        if (entry.chord == chord) {
            return entry.command;
        }
    }
    return std::nullopt;
}

}  // namespace plat
