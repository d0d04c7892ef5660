#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandTable.h"
#include "platform/DrawTypes.h"
#include "platform/PopupMenu.h"
#include "platform/Frame.h"
#include "platform/qt/QtWidgetHolder.h"

class QAction;
class QKeySequence;

namespace plat {

class CommandRouter;
class CommandUi;
class QtDocumentWindow;

// The main window: menus, dockable tool bars and the status bar built from the command table,
// documents as maximised tabs of an MDI area, the recent-file list and dropped files. Commands
// go through the router; update handlers run when a menu opens and at every RefreshCommandStates
// (the program calls it when idle). Status pane 0 shows the fly-by prompts.
class QtMainWindow : public Frame, public QtWidgetHolder {
public:
    QtMainWindow(const CommandTable& commands, CommandRouter& router);
    ~QtMainWindow() override;
    QtMainWindow(const QtMainWindow&) = delete;
    QtMainWindow& operator=(const QtMainWindow&) = delete;

    // Window.
    std::string Title() const override;
    void SetTitle(const std::string& title) override;
    void Invalidate() override;
    void Update() override;
    WindowSize ClientSize() const override;
    const Window* Owner() const override;
    QWidget* Widget() const override;

    // Frame.
    void SetStatusText(int pane, const std::string& text) override;
    // A message in the first pane until the next prompt, when the pane's own text comes back.
    void ShowStatusMessage(const std::string& text);
    std::string StatusText(int pane) const override;
    void SetMenu(int menuResourceId) override;
    int MenuId() const override;
    void ShowToolBar(int toolBarResourceId, bool shown) override;
    bool IsToolBarShown(int toolBarResourceId) const override;
    void RefreshCommandStates() override;
    WindowSize OuterSize() const override;
    void Resize(WindowSize size) override;
    void ShowMaximized() override;
    bool IsMinimized() const override;
    void RestoreMinimized() override;

    void Show();
    // As the close box: the close handler decides.
    void Close();
    // A tool bar from the command table, docked at the top; hidden ones can be shown later.
    void AddToolBar(int toolBarResourceId, const std::string& title);
    // The side of the window a tool bar is docked at.
    enum class DockSide { Top, Bottom, Left, Right };
    // The buttons a tool bar shows, in order (0: a separator), and their setting anew.
    std::vector<CommandId> ToolBarButtons(int toolBarResourceId) const;
    void SetToolBarButtons(int toolBarResourceId, const std::vector<CommandId>& buttons);
    DockSide ToolBarSide(int toolBarResourceId) const;
    void SetToolBarSide(int toolBarResourceId, DockSide side);
    bool IsToolBarFloating(int toolBarResourceId) const;
    // A menu under the tool bar lists the buttons of its resource, checked where shown: choosing
    // one shows or hides it; "Reset Toolbar" shows the buttons `reset` returns.
    void ChooseToolBarButtons(int toolBarResourceId, const std::function<std::vector<CommandId>()>& reset);
    // A pop-up menu at a screen point, tracking the right button: the update handlers decide the
    // items' states, the chosen command goes through the router.
    void TrackPopupMenu(const PopupMenu& menu, Point screen);
    // An update handler's decision on an action of a menu.
    static void ApplyState(QAction& action, const CommandUi& state);
    // Large (32-pixel) or normal (24-pixel) pictures on every tool bar.
    void SetLargeIcons(bool large);
    // The keys of an accelerator table run their commands anywhere in the window.
    void SetAccelerators(int acceleratorResourceId);
    // A new document window, opened maximised as a tab; it lives until CloseDocumentWindow.
    QtDocumentWindow& AddDocumentWindow(const std::string& title);
    void CloseDocumentWindow(QtDocumentWindow& window);
    QtDocumentWindow* ActiveDocumentWindow() const;
    void ActivateDocumentWindow(QtDocumentWindow& window);
    // The document of the next (or previous) tab comes to the front, from the last to the first
    // and back; Ctrl+Tab and Ctrl+Shift+Tab do the same.
    void ActivateNextDocumentWindow(bool forward);
    std::vector<QtDocumentWindow*> DocumentWindows() const;
    // Runs when the active document window changes (null when the last one closed).
    void SetActivationHandler(std::function<void(QtDocumentWindow*)> handler);
    // Runs when the user closed a document window, just before the window object goes away.
    void SetClosedHandler(std::function<void(QtDocumentWindow&)> handler);
    // The recent files, shown in the first menu before the command `beforeCommand`.
    void SetRecentFiles(const std::vector<std::filesystem::path>& files, CommandId beforeCommand,
                        std::function<void(const std::filesystem::path&)> open);
    // The open document windows are listed, when the menu opens, before the command's entry.
    void SetWindowListBefore(CommandId command);
    void SetDropHandler(std::function<void(const std::vector<std::filesystem::path>&)> handler);
    // The close box: false keeps the window open.
    void SetCloseHandler(std::function<bool()> handler);
    // The menu bar as shown: popups, commands (with the texts shown) and separators.
    std::vector<MenuItem> MenuBarItems() const;
    // The command whose shortcut the key is, or none.
    std::optional<CommandId> CommandForShortcut(const KeyChord& chord) const;
    std::optional<CommandId> CommandForShortcutSequence(const QKeySequence& sequence) const;
    // The pointer becomes the help pointer; the next click on a button or menu item shows its
    // help instead of running it.
    void EnterContextHelpMode();
    // The window as it is on the screen; false when the file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& path) const;
    // The client area between the tool bar and the status bar put on the clipboard as a picture;
    // false when no picture could be made.
    bool CopyClientAreaToClipboard() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace plat
