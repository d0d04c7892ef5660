/*
 * Holds a tool bar's buttons as a list of command ids with optional text or drop-down menu, and
 * moves that list between the resource, the settings and a reset. SetButtons is the common way in
 * and makes plain buttons, so text and menus appear only once ApplyButtonStyles has run, as
 * OnReset does last. The static parameter methods store the options shared by the bars,
 * g_toolBarOptions, in a section of their own.
 */
#include "app/MFCToolBarZOV.h"

#include <algorithm>
#include <iterator>

#include "app/FrameGlobals.h"
#include "app/SettingsStoreZOV.h"
#include "app/ToolBarZOV.h"
#include "platform/Format.h"
#include "res/CommandIds.h"
#include "res/MenuTable.h"

namespace {

constexpr const char* kParametersSection = "MFCToolBarParameters";

constexpr plat::CommandId kTextOnlyCommands[] = {
    kIdSetupHardwareTest, kIdRunStatus, kIdMacroCommand, kIdOpenCircuitPotential, kIdPreconditioning,
    kIdSimMechanism, kIdCvSimulate, kIdDataInformation, kIdSignalAveraging,
    kIdBackgroundSubtraction, kIdFileTextFormat, kIdStepFunctions, kIdControlOther, kIdCvFitting, kIdViewCustomize,
};

bool IsTextOnly(plat::CommandId command)
{
    return std::find(std::begin(kTextOnlyCommands), std::end(kTextOnlyCommands), command) !=
           std::end(kTextOnlyCommands);
}

// 0 means no drop-down menu; ApplyButtonStyles relies on that.
int DropDownMenuOf(plat::CommandId command)
{
    if (command == kIdCircuitRank) {
        return kMenuRankPopup;
    }
    return command == kIdCircuitMove ? kMenuMovePopup : 0;
}

}  // namespace

CMFCToolBarZOV::CMFCToolBarZOV(int controlId, int resourceId, std::string name, const plat::CommandTable& commands)
    : m_controlId(controlId), m_resourceId(resourceId), m_name(std::move(name)), m_commands(commands)
{
    m_pane.id = controlId;
    LoadResource();
}

// A resource the command table doesn't know empties the bar.
void CMFCToolBarZOV::LoadResource()
{
    const plat::ToolBarLayout* layout = m_commands.FindToolBar(m_resourceId);
    SetButtons(layout != nullptr ? layout->buttons : std::vector<plat::CommandId>{});
}

std::vector<plat::CommandId> CMFCToolBarZOV::ButtonIds() const
{
    std::vector<plat::CommandId> ids;
    std::transform(m_buttons.begin(), m_buttons.end(), std::back_inserter(ids),
                   [](const ToolBarButton& button) { return button.command; });
    return ids;
}

void CMFCToolBarZOV::SetButtons(const std::vector<plat::CommandId>& commands)
{
    m_buttons.clear();
    for (const plat::CommandId command : commands) {
        m_buttons.push_back(ToolBarButton{command, false, {}, 0});
    }
}

// A negative menuId leaves the menu part out. The control id is written in decimal and the menu id
// in hexadecimal right behind it: control 5 gives "MFCToolBar-5", with menu 884 (hex 374)
// "MFCToolBar-5374". The menu bar uses the same names, and a changed format would no longer find
// settings already saved.
std::string CMFCToolBarZOV::SectionName(const std::string& profile, int controlId, int menuId)
{
    return menuId < 0 ? plat::Format("%sMFCToolBar-%d", profile.c_str(), controlId)
                      : plat::Format("%sMFCToolBar-%d%x", profile.c_str(), controlId, static_cast<unsigned>(menuId));
}

// A negative controlId stands for the bar's own. The result reports the saving of the pane, not
// the writes before it.
bool CMFCToolBarZOV::SaveState(const std::string& profile, int controlId, int menuId) const
{
    const std::string section = SectionName(profile, controlId < 0 ? m_controlId : controlId, menuId);
    CSettingsStore_ZOV store;
    if (store.CreateKey(section)) {
        store.Write("Name", m_name);
        store.Write("Buttons", BarArchive::EncodeButtons(ButtonIds()));
        if (!m_resetItems.empty()) {
            store.Write("OrigResetItems", BarArchive::EncodeButtons(m_resetItems));
        }
    }
    return m_pane.Save(section);
}

// Returns false only when no button list is stored, and then leaves buttons and pane untouched. A
// list that can't be decoded still counts as loaded, after the fallback to the resource.
bool CMFCToolBarZOV::LoadState(const std::string& profile, int controlId, int menuId)
{
    const std::string section = SectionName(profile, controlId < 0 ? m_controlId : controlId, menuId);
    CSettingsStore_ZOV store;
    store.Open(section);
    BarArchive::Bytes bytes;
    if (!store.Read("Buttons", bytes)) {
        return false;
    }
    if (const auto buttons = BarArchive::DecodeButtons(bytes)) {
        SetButtons(*buttons);
    } else {
        // A damaged list must not leave the bar empty: back to the resource.
        m_buttons.clear();
        RestoreOriginalState();
    }
    BarArchive::Bytes resetBytes;
    if (store.Read("OrigResetItems", resetBytes)) {
        const auto resetItems = BarArchive::DecodeButtons(resetBytes);
        // A damaged or empty list keeps the present m_resetItems; from a usable one the zero
        // entries are dropped, so 7, 0, 9 becomes 7, 9.
        if (resetItems && !resetItems->empty()) {
            m_resetItems.clear();
            std::copy_if(resetItems->begin(), resetItems->end(), std::back_inserter(m_resetItems),
                         [](plat::CommandId command) { return command != 0; });
        }
    }
    m_pane.Load(section);
    return true;
}

// Rebuilds the bar from its resource, takes out the commands a reset removes, and adds the basic
// ones among the rest to g_basicCommands. The additions collect in a copy, so the global list
// doesn't change while the loop runs.
void CMFCToolBarZOV::OnReset()
{
    LoadResource();
    std::vector<std::uint16_t> basic = g_basicCommands;
    for (auto button = m_buttons.rbegin(); button != m_buttons.rend();) {
        const plat::CommandId command = button->command;
        if (CToolBarZOV::IsResetRemoved(command)) {
            // A reverse iterator's base lies one past its element, hence std::next before the
            // erase. The erase returns the element after the gap, and wrapped again that means the
            // one before it: with A, B, C and B erased, the loop goes on at A.
            button = decltype(button)(m_buttons.erase(std::next(button).base()));
            continue;
        }
        if (CToolBarZOV::IsBasicCommand(command)) {
            basic.push_back(command);
        }
        ++button;
    }
    g_basicCommands = std::move(basic);
    ApplyButtonStyles();
}

// Only sets styles and never clears them, so it counts on the plain buttons SetButtons makes.
void CMFCToolBarZOV::ApplyButtonStyles()
{
    for (auto button = m_buttons.rbegin(); button != m_buttons.rend(); ++button) {
        if (IsTextOnly(button->command)) {
            button->textOnly = true;
            button->text = TextOnlyLabel(m_commands.Prompt(button->command));
        } else if (const int menu = DropDownMenuOf(button->command); menu != 0) {
            button->dropDownMenu = menu;
        }
    }
}

// Unlike OnReset, this neither filters the buttons nor styles them. With no such resource it
// returns false before touching the list.
bool CMFCToolBarZOV::RestoreOriginalState()
{
    if (m_commands.FindToolBar(m_resourceId) == nullptr) {
        return false;
    }
    LoadResource();
    return true;
}

// Splits at the last newline and takes the shorter part, the second on a tie: "Show run
// status\nStatus" gives "Status". Without a newline the whole prompt is the label.
std::string CMFCToolBarZOV::TextOnlyLabel(const std::string& prompt)
{
    const std::size_t newline = prompt.rfind('\n');
    if (newline == std::string::npos) {
        return prompt;
    }
    std::string before = prompt.substr(0, newline);
    std::string after = prompt.substr(newline + 1);
    return before.size() < after.size() ? before : after;
}

bool CMFCToolBarZOV::SaveParameters(const std::string& profile)
{
    CSettingsStore_ZOV store;
    if (!store.CreateKey(profile + kParametersSection)) {
        return false;
    }
    // The chain stops at the first write that fails, leaving the entries after it unwritten.
    return store.Write("Tooltips", g_toolBarOptions.tooltips) &&
           store.Write("ShortcutKeys", g_toolBarOptions.shortcutKeys) &&
           store.Write("LargeIcons", g_toolBarOptions.largeIcons) &&
           store.Write("CommandsUsage", BarArchive::EncodeUsage(g_toolBarOptions.commandsUsage));
}

bool CMFCToolBarZOV::LoadParameters(const std::string& profile)
{
    CSettingsStore_ZOV store;
    store.Open(profile + kParametersSection);
    BarArchive::Bytes usage;
    // The first three values are read straight into the global options, so if "LargeIcons" is
    // missing, tooltips and shortcutKeys may already have changed although the result is false.
    const bool all = store.Read("Tooltips", g_toolBarOptions.tooltips) &&
                     store.Read("ShortcutKeys", g_toolBarOptions.shortcutKeys) &&
                     store.Read("LargeIcons", g_toolBarOptions.largeIcons) && store.Read("CommandsUsage", usage);
    if (all) {
        // The usage data goes through a buffer: if it can't be decoded, the present commandsUsage
        // stays and the result is still true.
        if (auto decoded = BarArchive::DecodeUsage(usage)) {
            g_toolBarOptions.commandsUsage = std::move(*decoded);
        }
    }
    // The window layer applies g_toolBarOptions.largeIcons to all bars as it now stands.
    return all;
}
