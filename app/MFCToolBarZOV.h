#pragma once

#include <string>
#include <vector>

#include "app/BarPaneState.h"
#include "platform/CommandTable.h"

// One button of a customisable tool bar as the window layer shows it.
struct ToolBarButton {
    plat::CommandId command = 0;  // 0: a separator
    bool textOnly = false;        // drawn as its text, without an image
    std::string text;
    int dropDownMenu = 0;         // menu resource of a drop-down button, 0 for none
    bool operator==(const ToolBarButton&) const = default;
};

// A customisable tool bar: its buttons, the buttons a reset restores, its pane state, the keeping
// of all that in the profile, and how a reset and the button styles treat certain commands.
class CMFCToolBarZOV {
public:
    // The bar loads its buttons from the tool-bar resource of the command table.
    CMFCToolBarZOV(int controlId, int resourceId, std::string name, const plat::CommandTable& commands);

    int ControlId() const { return m_controlId; }
    const std::string& Name() const { return m_name; }
    const std::vector<ToolBarButton>& Buttons() const { return m_buttons; }
    std::vector<plat::CommandId> ButtonIds() const;
    void SetButtons(const std::vector<plat::CommandId>& commands);
    // The buttons a reset restores beyond the resource; empty unless customisation left some.
    std::vector<plat::CommandId>& ResetItems() { return m_resetItems; }
    BarPaneState& Pane() { return m_pane; }
    const BarPaneState& Pane() const { return m_pane; }

    // A floating copy of the bar has no close button.
    bool CanBeClosed() const { return false; }

    // Profile name p; control id -1: the bar's own; menu id -1: none.
    bool SaveState(const std::string& profile, int controlId = -1, int menuId = -1) const;
    bool LoadState(const std::string& profile, int controlId = -1, int menuId = -1);
    // Reloads the bar from its resource, then takes off the buttons a reset removes and lists the
    // basic commands.
    void OnReset();
    // Text-only and drop-down buttons.
    void ApplyButtonStyles();
    // Reloads the buttons of the bar's resource; false when it has none.
    bool RestoreOriginalState();

    // The tool-bar options of all bars (g_toolBarOptions).
    static bool SaveParameters(const std::string& profile);
    static bool LoadParameters(const std::string& profile);

    // "%sMFCToolBar-%d" or, with a menu id, "%sMFCToolBar-%d%x".
    static std::string SectionName(const std::string& profile, int controlId, int menuId);
    // The label of a text-only button: the shorter part of its prompt around the last newline
    // (the part after it when both are as long), or the whole prompt without a newline.
    static std::string TextOnlyLabel(const std::string& prompt);

private:
    void LoadResource();

    int m_controlId;
    int m_resourceId;
    std::string m_name;
    const plat::CommandTable& m_commands;
    std::vector<ToolBarButton> m_buttons;
    std::vector<plat::CommandId> m_resetItems;
    BarPaneState m_pane;
};
