/*
 * Keeps the items of each menu the bar has used and stores them per menu in the settings, together
 * with the resource's items at the time of saving. On loading, that second list is compared with
 * the present resource: stored items are taken only if the two agree, otherwise the menu is
 * rebuilt from the resource. Entries in m_menus are made on first use through StateOf, and saving
 * covers only entries that exist. One m_pane serves both menus.
 */
#include "app/MFCMenuBarZOV.h"

#include "app/MFCToolBarZOV.h"
#include "app/SettingsStoreZOV.h"
#include "res/MenuTable.h"

namespace {

constexpr int kFrameMenuKey = 0;

// Order counts, and submenus are compared recursively, so a single changed text at any depth makes
// two menus differ.
bool SameItems(const std::vector<plat::MenuItem>& a, const std::vector<plat::MenuItem>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].command != b[i].command || a[i].text != b[i].text ||
            !SameItems(a[i].items, b[i].items)) {
            return false;
        }
    }
    return true;
}

}  // namespace

CMFCMenuBarZOV::CMFCMenuBarZOV(const plat::CommandTable& commands) : m_commands(commands)
{
    m_pane.id = kControlMenuBar;
}

// With the frame's menu at 128, 128 becomes 0 and 884 stays 884. ResourceOf is the inverse, and
// the key is also part of the section name in the settings.
int CMFCMenuBarZOV::StateKey(int menuResourceId)
{
    return menuResourceId == kMenuMainFrame ? kFrameMenuKey : menuResourceId;
}

int CMFCMenuBarZOV::ResourceOf(int stateKey)
{
    return stateKey == kFrameMenuKey ? kMenuMainFrame : stateKey;
}

// Creates the entry from the resource on first use; a menu the command table doesn't know gets an
// empty list. References into a std::map survive later insertions, so the result stays valid when
// other menus are added.
CMFCMenuBarZOV::MenuState& CMFCMenuBarZOV::StateOf(int menuResourceId)
{
    const int key = StateKey(menuResourceId);
    auto found = m_menus.find(key);
    if (found == m_menus.end()) {
        const plat::Menu* menu = m_commands.FindMenu(menuResourceId);
        found = m_menus.emplace(key, MenuState{menu != nullptr ? menu->items : std::vector<plat::MenuItem>{}, false})
                    .first;
    }
    return found->second;
}

void CMFCMenuBarZOV::SetCurrentMenu(int menuResourceId)
{
    // Called for its side effect: without the entry, SaveState would skip this menu.
    StateOf(menuResourceId);
    m_currentMenu = menuResourceId;
}

const std::vector<plat::MenuItem>& CMFCMenuBarZOV::Items(int menuResourceId)
{
    return StateOf(menuResourceId).items;
}

bool CMFCMenuBarZOV::WasReset(int menuResourceId) const
{
    const auto found = m_menus.find(StateKey(menuResourceId));
    return found != m_menus.end() && found->second.reset;
}

void CMFCMenuBarZOV::SaveMenu(const std::string& profile, int controlId, int stateKey, const MenuState& state) const
{
    const std::string section = CMFCToolBarZOV::SectionName(profile, controlId, stateKey);
    CSettingsStore_ZOV store;
    if (store.CreateKey(section)) {
        store.Write("Name", std::string());
        // The original list is written only after the items. If writing the items failed and the
        // original were still renewed, LoadMenu could take older items for up-to-date ones.
        const bool buttonsWritten = store.Write("Buttons", BarArchive::EncodeMenu(state.items));
        const plat::Menu* original = m_commands.FindMenu(ResourceOf(stateKey));
        if (buttonsWritten && original != nullptr && !original->items.empty()) {
            store.Write("OriginalItems_MenuBar", BarArchive::EncodeMenu(original->items));
        }
        // What a reset of the menu bar restores: the menu of the resource.
        if (original != nullptr && !original->items.empty()) {
            store.Write("OrigResetItems_MenuBar", BarArchive::EncodeMenu(original->items));
        }
    }
    m_pane.Save(section);
}

bool CMFCMenuBarZOV::SaveState(const std::string& profile, int controlId, int) const
{
    const int id = controlId < 0 ? kControlMenuBar : controlId;
    // The keys are tried as stored in m_menus, so the frame's menu is looked up under 0, not its
    // resource id.
    for (const int key : {kMenuDocument, kFrameMenuKey}) {
        if (const auto found = m_menus.find(key); found != m_menus.end()) {
            SaveMenu(profile, id, key, found->second);
        }
    }
    return true;
}

bool CMFCMenuBarZOV::LoadMenu(const std::string& profile, int controlId, int stateKey)
{
    const std::string section = CMFCToolBarZOV::SectionName(profile, controlId, stateKey);
    MenuState& state = StateOf(ResourceOf(stateKey));
    const plat::Menu* resource = m_commands.FindMenu(ResourceOf(stateKey));
    const std::vector<plat::MenuItem> resourceItems = resource != nullptr ? resource->items : std::vector<plat::MenuItem>{};
    CSettingsStore_ZOV store;
    store.Open(section);
    BarArchive::Bytes buttons;
    BarArchive::Bytes original;
    const bool found = store.Read("Buttons", buttons);
    const auto items = found ? BarArchive::DecodeMenu(buttons) : std::nullopt;
    const auto storedOriginal =
        store.Read("OriginalItems_MenuBar", original) ? BarArchive::DecodeMenu(original) : std::nullopt;
    // A missing, damaged or outdated menu (the program's menu changed since) comes from the resource.
    if (!items || !storedOriginal || !SameItems(*storedOriginal, resourceItems)) {
        // The stored pane is not loaded on this path, so m_pane stays as it was.
        state.items = resourceItems;
        state.reset = true;
        return false;
    }
    state.items = *items;
    state.reset = false;
    m_pane.Load(section);
    return true;
}

bool CMFCMenuBarZOV::LoadState(const std::string& profile, int controlId, int)
{
    const int id = controlId < 0 ? kControlMenuBar : controlId;
    // Both menus are loaded whichever is current, the frame's last, as both load into the same
    // m_pane. The result is that of the current menu; before any SetCurrentMenu, m_currentMenu is
    // 0, which equals the frame's key, so the frame's result is returned.
    const bool documentLoaded = LoadMenu(profile, id, kMenuDocument);
    const bool frameLoaded = LoadMenu(profile, id, kFrameMenuKey);
    return StateKey(m_currentMenu) == kFrameMenuKey ? frameLoaded : documentLoaded;
}
