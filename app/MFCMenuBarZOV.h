#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/BarPaneState.h"
#include "platform/CommandTable.h"

// The customisable menu bar: the menu of the document template (884) while a document is open,
// the frame's own (kept under menu id 0) otherwise. Each menu it has shown keeps its items, and
// both are saved to and loaded from the profile in a section of their own.
class CMFCMenuBarZOV {
public:
    explicit CMFCMenuBarZOV(const plat::CommandTable& commands);

    // Shows a menu resource of the command table (884, or 128 for the frame's menu).
    void SetCurrentMenu(int menuResourceId);
    int CurrentMenu() const { return m_currentMenu; }
    // The items of a menu as the bar holds them; the resource's items until a load changed them.
    const std::vector<plat::MenuItem>& Items(int menuResourceId);
    // True once a load found the menu missing or changed and rebuilt it from its resource.
    bool WasReset(int menuResourceId) const;
    BarPaneState& Pane() { return m_pane; }
    const BarPaneState& Pane() const { return m_pane; }

    bool SaveState(const std::string& profile, int controlId = -1, int menuId = -1) const;
    bool LoadState(const std::string& profile, int controlId = -1, int menuId = -1);
    bool CanBeRestored() const { return true; }
    // A menu bar built from a menu has no tool-bar resource to go back to: nothing changes.
    bool RestoreOriginalstate() { return false; }

private:
    struct MenuState {
        std::vector<plat::MenuItem> items;
        bool reset = false;
    };
    // The frame's menu is kept under 0; the document menu under its resource id.
    static int StateKey(int menuResourceId);
    static int ResourceOf(int stateKey);
    MenuState& StateOf(int menuResourceId);
    void SaveMenu(const std::string& profile, int controlId, int stateKey, const MenuState& state) const;
    bool LoadMenu(const std::string& profile, int controlId, int stateKey);

    const plat::CommandTable& m_commands;
    std::map<int, MenuState> m_menus;  // menus the bar has shown, by state key
    int m_currentMenu = 0;
    BarPaneState m_pane;
};
