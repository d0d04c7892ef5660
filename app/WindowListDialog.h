#pragma once

#include <cstdint>
#include <vector>

#include "app/WindowListHost.h"
#include "platform/Dialog.h"

// The Window List dialog: activate, close, minimise or arrange the open document windows. Its
// Save button never saves; it asks for Save As.
class CMFCWindowsManagerDialogZOV : public plat::Dialog {
public:
    CMFCWindowsManagerDialogZOV(WindowListHost& windows, bool showHelp);

    void FillWindowList();
    void SelectActive();
    void UpdateButtons();
    bool IsArrangeAllowed() const { return m_arrangeAllowed; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void OnActivate();
    void OnSave();
    void OnCloseWindows();
    void OnMinimize();
    void ArrangeWindows(WindowListHost::Arrangement arrangement);
    std::intptr_t HandleAt(int index) const;
    std::vector<std::intptr_t> SelectedHandles() const;

    WindowListHost& m_windows;
    bool m_showHelp;
    bool m_arrangeAllowed = true;
    std::vector<std::intptr_t> m_closeDisabled;
    std::vector<std::intptr_t> m_saveDisabled;
};
