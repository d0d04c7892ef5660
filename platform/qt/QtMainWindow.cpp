/*
 * Builds the application's main window on Qt from a command table: menus, tool bars, status panes,
 * keys and tabbed document windows. Menus, bars and keys share one action per command, found by
 * its number, and triggering it runs the router and then refreshes the states. Recent files and
 * open windows have reusable actions of their own, placed before an anchor command that is looked
 * up again at each placement, so the anchors may be set before or after the menu. A document the
 * user closes passes a close check first and is taken apart later from the event loop, while the
 * program can remove one directly.
 */
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtPumpBackend.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/CommandRouter.h"
#include "platform/CommandUi.h"
#include "platform/LoopDepthGuard.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtMainWindowWidget.h"
#include "platform/qt/QtViewWidget.h"

namespace plat {

namespace {

constexpr int kToolBarIconSize = 24;
constexpr int kLargeToolBarIconSize = 32;

// The theme's icon of the name, else the bundled picture.
QIcon IconOf(const CommandIcon& icon)
{
    // The ":/" prefix names Qt's resource system, so the bundled picture comes from the program
    // itself and needs no file on disk.
    const QIcon bundled(QStringLiteral(":/icons/") + QString::fromStdString(icon.bundledFile));
    return icon.themeName.empty() ? bundled : QIcon::fromTheme(QString::fromStdString(icon.themeName), bundled);
}

// The numbers the window entries of the Window menu carry, one per place in the list.
constexpr int kFirstWindowEntry = 0xFF00;

// The text goes through unchanged because Qt menus read the same marks: '&' before the access key,
// and a tab before the key name at the right edge.
QString MenuText(const std::string& text)
{
    return QString::fromStdString(text);
}

// The tool tip of a button: the table's, else the menu text without access key and key name.
QString ToolTipText(const CommandTable& commands, CommandId command, const QString& menuText)
{
    const std::string tip = commands.ToolTip(command);
    if (!tip.empty())
        return QString::fromStdString(tip);
    // With no tip in the table, "&Open...\tCtrl+O" is cut at the tab to "&Open..." and then loses
    // its '&', which leaves "Open...".
    QString text = menuText.section('\t', 0, 0);
    text.remove('&');
    return text;
}

// Reads a live action back into the form of the command table, going down into popups. Separators
// and popups are told apart first because they carry no command number and would otherwise come
// out as command 0. Hidden children are left out, so the placeholder of the recent files does not
// appear while files are listed.
MenuItem ItemOf(const QAction& action)
{
    if (action.isSeparator())
        return MenuSeparator();
    if (const QMenu* popup = action.menu()) {
        std::vector<MenuItem> items;
        for (QAction* child : popup->actions()) {
            if (child->isVisible())
                items.push_back(ItemOf(*child));
        }
        return MenuPopup(action.text().toStdString(), std::move(items));
    }
    return MenuCommand(static_cast<CommandId>(action.data().toInt()), action.text().toStdString());
}

}  // namespace

// The state behind the window. Actions, bars, labels and menus are held by plain pointer and
// belong to Qt's object tree under the widget, while the document windows are owned here.
struct QtMainWindow::Impl {
    Impl(QtMainWindow& owner, const CommandTable& table, CommandRouter& commandRouter)
        : self(owner), commands(table), router(commandRouter)
    {
        // The area is a child of the widget and is deleted with it; the pointer kept here owns
        // nothing.
        mdi = new QMdiArea(&widget);
        mdi->setViewMode(QMdiArea::TabbedView);
        // Tabs close by a middle click or the Close command, through the document's close checks.
        mdi->setTabsClosable(false);
        mdi->setTabsMovable(true);
        mdi->setDocumentMode(true);
        widget.setCentralWidget(mdi);
        widget.statusBar()->showMessage(QString());
        // The area makes its tab bar when it is switched to tabbed view, so this lookup has to
        // follow setViewMode. The filter on it is what brings middle clicks to TabMiddleClicked.
        if (auto* tabs = mdi->findChild<QTabBar*>())
            tabs->installEventFilter(&widget);
        // The signal also comes with null when no window is active, hence the check. The
        // activation handler runs before the window entries are placed because it may call
        // SetMenu, which builds new popups.
        QObject::connect(mdi, &QMdiArea::subWindowActivated, &widget, [this](QMdiSubWindow* sub) {
            // The area shows a window that takes the place of a closed one in its normal state.
            if (sub != nullptr && !sub->isMaximized())
                sub->showMaximized();
            if (onActivated)
                onActivated(self.ActiveDocumentWindow());
            // The menus as they are once the activation rebuilt them.
            PlaceWindowEntries();
        });
        widget.onChildClose = [this](QObject* watched) { return ChildClosing(watched); };
        widget.onMiddleClick = [this](QObject* watched, QPoint at) { TabMiddleClicked(watched, at); };
        // When a box closes, the focus may be nowhere for a moment: the area then drops its
        // active window and, active again, finds none to bring back.
        widget.onWindowActivated = [this] { ActivateLastUsed(nullptr); };
        AddDocumentStepKeys();
    }

    // The window's own keys for the next and previous document, taken before the area sees them:
    // the area's Ctrl+Tab goes back to the window used last instead of on to the next tab.
    void AddDocumentStepKeys()
    {
        // One pass makes the forward step and one the backward step; the third field of the chord
        // is set only for the backward one, which gives the two actions different keys. Neither
        // goes into the map of command actions, so state refreshes and shortcut lookups pass them
        // by.
        for (const bool forward : {true, false}) {
            auto* action = new QAction(&widget);
            action->setShortcut(QtSequenceOf({Key::Tab, true, !forward, false}));
            action->setShortcutContext(Qt::WindowShortcut);
            QObject::connect(action, &QAction::triggered, &widget,
                             [this, forward] { self.ActivateNextDocumentWindow(forward); });
            widget.addAction(action);
        }
    }

    // With none active, or the active one gone (null: none went), the window used last comes to
    // the front, filling its tab.
    void ActivateLastUsed(const QMdiSubWindow* gone)
    {
        // Another window that is already current stays in front; only a missing one, or the one
        // about to go, is replaced.
        if (mdi->currentSubWindow() != nullptr && mdi->currentSubWindow() != gone)
            return;
        // The history ends with the window activated last, so it is read backwards. After A, B and
        // C were activated in turn and C is going, the loop skips C and brings up B. Windows no
        // longer in the map are being taken apart and are skipped as well.
        const QList<QMdiSubWindow*> history = mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto used = history.rbegin(); used != history.rend(); ++used) {
            if (*used != gone && subWindows.count(*used) != 0) {
                mdi->setActiveSubWindow(*used);
                (*used)->showMaximized();
                return;
            }
        }
    }

    // Translates a click on the tab bar into a window by using the tab's index in the area's list,
    // which keeps tab order. A click beside the tabs gives -1 and does nothing. The window is
    // closed rather than removed, so its close event still reaches ChildClosing, where the
    // document can refuse.
    void TabMiddleClicked(QObject* watched, QPoint at)
    {
        auto* tabs = qobject_cast<QTabBar*>(watched);
        const int index = tabs != nullptr ? tabs->tabAt(at) : -1;
        const QList<QMdiSubWindow*> subs = mdi->subWindowList(QMdiArea::CreationOrder);
        if (index >= 0 && index < subs.size())
            subs[index]->close();
    }

    // Returns the command's one action, making it on first use. The text counts only then: a later
    // call gets the existing action with whatever text it has, which is why MenuAction sets the
    // text again.
    QAction* ActionFor(CommandId command, const QString& text)
    {
        const auto found = actions.find(command);
        if (found != actions.end())
            return found->second;
        auto* action = new QAction(text, &widget);
        action->setData(static_cast<int>(command));
        action->setStatusTip(QString::fromStdString(commands.StatusPrompt(command)));
        // What the context-help mode shows for a clicked button or menu item.
        action->setWhatsThis(action->statusTip());
        action->setToolTip(ToolTipText(commands, command, text));
        // The states are read again right after the command because it may have changed them for
        // other commands too. The handler still uses the window at that point, so the window has
        // to outlive the command.
        QObject::connect(action, &QAction::triggered, &widget, [this, command] {
            router.ExecuteFromUser(command);
            self.RefreshCommandStates();
        });
        actions[command] = action;
        return action;
    }

    // A tool bar or a key may have made the command's action first: the menu shows its own text.
    QAction* MenuAction(const MenuItem& item)
    {
        QAction* action = ActionFor(item.command, MenuText(item.text));
        action->setText(MenuText(item.text));
        return action;
    }

    // Fills a menu from table items. It and AddPopup call each other, so a nested popup at any
    // depth is also recorded in the list of shown menus and gets its states updated when it opens.
    void AddItems(QMenu& menu, const std::vector<MenuItem>& items)
    {
        for (const MenuItem& item : items) {
            switch (item.kind) {
            case MenuItem::Kind::Separator:
                menu.addSeparator();
                break;
            case MenuItem::Kind::Command:
                menu.addAction(MenuAction(item));
                break;
            case MenuItem::Kind::Popup: {
                AddPopup(menu.addMenu(MenuText(item.text)), item.items);
                break;
            }
            }
        }
    }

    void AddPopup(QMenu* popup, const std::vector<MenuItem>& items)
    {
        // Recorded before the items are added, so an outer popup stands before its inner ones.
        // MenuHolding and PlaceWindowEntries find menus through this list alone.
        shownMenus.push_back(popup);
        AddItems(*popup, items);
        QObject::connect(popup, &QMenu::aboutToShow, &widget, [this, popup] { UpdateMenu(*popup); });
        // A command chosen from the menu may start a long loop before the pointer moves again.
        QObject::connect(popup, &QMenu::aboutToHide, &widget,
                         [this] { widget.statusBar()->showMessage(widget.idleText); });
    }

    // Runs just before a popup appears, so the window list, check marks and enabled states are
    // current when it is seen. Separators and nested popups carry no data and are skipped.
    void UpdateMenu(QMenu& menu)
    {
        PlaceWindowEntries(menu);
        for (QAction* action : menu.actions()) {
            if (!action->data().isValid())
                continue;
            const auto command = static_cast<CommandId>(action->data().toInt());
            // The number alone is not enough to tell a command's action. With the recent-file
            // anchor at 100, the first file's entry also carries 100, but the map holds the
            // anchor's action under that number, so the comparison leaves the file entry as it is.
            const auto found = actions.find(command);
            // Recent-file entries carry numbers of their own and are always enabled.
            if (found != actions.end() && found->second == action)
                Apply(*action, router.QueryState(command));
        }
    }

    // The popup of the menu bar as shown that holds the action, if any.
    QMenu* MenuHolding(const QAction& action) const
    {
        // An action can be attached to tool bars and to the window itself as well as to menus, so
        // the cast sorts those out. Menus replaced by SetMenu may still hold it until they are
        // deleted; they are no longer in the list and so are not returned.
        for (QObject* object : action.associatedObjects()) {
            auto* menu = qobject_cast<QMenu*>(object);
            if (menu != nullptr && shownMenus.contains(menu))
                return menu;
        }
        return nullptr;
    }

    void PlaceWindowEntries()
    {
        for (QMenu* menu : shownMenus)
            PlaceWindowEntries(*menu);
    }

    // The open document windows, numbered, the active one checked, before the window-list
    // entry of the menu that holds it.
    void PlaceWindowEntries(QMenu& menu)
    {
        // A menu without the anchor is left untouched, so calling this for each popup changes only
        // the one that holds the window list.
        const auto anchor = actions.find(windowListAnchor);
        if (anchor == actions.end() || !menu.actions().contains(anchor->second))
            return;
        // The entries are taken out first and put back in order below, which keeps repeated calls
        // from changing their order. Removing an action from a menu does not delete it, since the
        // entries belong to the window.
        for (QAction* entry : windowEntries)
            menu.removeAction(entry);
        const QList<QMdiSubWindow*> subs = mdi->subWindowList(QMdiArea::CreationOrder);
        // Slot 0 is the separator and slot n stands for window n. Three open windows need four
        // actions, and their entries carry 0xFF00 to 0xFF02. The list does not shrink when windows
        // close; the surplus actions are just not inserted.
        while (windowEntries.size() < static_cast<std::size_t>(subs.size()) + 1) {
            auto* entry = new QAction(&widget);
            if (windowEntries.empty()) {
                entry->setSeparator(true);
            } else {
                const int number = static_cast<int>(windowEntries.size());
                entry->setData(kFirstWindowEntry + number - 1);
                entry->setCheckable(true);
                // The entry remembers its place, not its window, and looks the window up when
                // chosen. That lets it be reused for another window, and a place past the end of
                // the list does nothing.
                QObject::connect(entry, &QAction::triggered, &widget, [this, number] {
                    const QList<QMdiSubWindow*> shown = mdi->subWindowList(QMdiArea::CreationOrder);
                    if (number <= shown.size())
                        mdi->setActiveSubWindow(shown[number - 1]);
                });
            }
            windowEntries.push_back(entry);
        }
        if (subs.isEmpty())
            return;
        // Each insertion goes directly before the anchor, so the calls build up in reading order:
        // separator, window 1, window 2, then the anchor. With no window open the separator stays
        // out too.
        menu.insertAction(anchor->second, windowEntries[0]);
        for (int index = 0; index < subs.size(); ++index) {
            QAction* entry = windowEntries[static_cast<std::size_t>(index) + 1];
            QString title = subs[index]->windowTitle();
            // Doubling '&' makes the menu show it instead of taking it for an access key. The
            // title is filled in after the number, so a percent sign in it is not read as a
            // placeholder.
            title.replace('&', QStringLiteral("&&"));
            entry->setText(QStringLiteral("&%1 %2").arg(index + 1).arg(title));
            entry->setChecked(subs[index] == mdi->activeSubWindow());
            menu.insertAction(anchor->second, entry);
        }
    }

    // The recent files stand in the place of their entry in the command table, which shows only
    // while the list is empty.
    void PlaceRecentFiles()
    {
        const auto anchor = actions.find(recentAnchor);
        if (anchor == actions.end())
            return;
        // This is null when the current menu does not show the anchor; the entries are then only
        // taken out of the menus that still hold them.
        QMenu* menu = MenuHolding(*anchor->second);
        for (QAction* action : recentActions) {
            // The list of holders is returned by value, so taking the action out of a menu inside
            // the loop does not disturb the walk.
            for (QObject* object : action->associatedObjects()) {
                if (auto* holder = qobject_cast<QMenu*>(object))
                    holder->removeAction(action);
            }
            if (menu != nullptr && action->isVisible())
                menu->insertAction(anchor->second, action);
        }
        // With no entries at all none_of is true, so the placeholder also shows before the first
        // list arrives. Hidden, it stays in its menu and keeps marking the place for the entries.
        anchor->second->setVisible(std::none_of(recentActions.begin(), recentActions.end(),
                                                [](const QAction* action) { return action->isVisible(); }));
    }

    // Carries a queried state over to an action. A command whose state says nothing about being
    // enabled is enabled, while an unset check, radio or text leaves the action as it was. Any
    // nonzero check value shows as checked, since an action knows only on and off, and a radio
    // state given as well is applied last and decides. Setting the check does not emit triggered,
    // so no command runs from here.
    static void Apply(QAction& action, const CommandUi& state)
    {
        action.setEnabled(state.Enabled().value_or(true));
        if (const std::optional<int> check = state.Check()) {
            action.setCheckable(true);
            action.setChecked(*check != 0);
        }
        if (const std::optional<bool> radio = state.Radio()) {
            action.setCheckable(true);
            action.setChecked(*radio);
        }
        if (const std::optional<std::string> text = state.Text())
            action.setText(QString::fromStdString(*text));
    }

    // Answers whether a close may go on. Objects that are not known document windows are let
    // through; a known one is asked through CanClose, and a refusal leaves everything in place.
    bool ChildClosing(QObject* watched)
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        const auto found = subWindows.find(sub);
        if (found == subWindows.end())
            return true;
        if (!found->second->CanClose())
            return false;
        // Taken apart after the close event has been handled.
        QtDocumentWindow* window = found->second;
        // A zero timer runs Remove once control is back in the event loop, outside the handling of
        // the close event. The widget is the timer's context, so the call is dropped if the widget
        // is destroyed first.
        QTimer::singleShot(0, &widget, [this, window] { Remove(*window); });
        return true;
    }

    // Takes a document window apart: out of the lists, out of the area, then the handlers, with
    // the object itself destroyed between the closed and the activation handler. It does nothing
    // for a window the list no longer owns.
    void Remove(QtDocumentWindow& window)
    {
        const auto owned = std::find_if(documents.begin(), documents.end(),
                                        [&window](const auto& document) { return document.get() == &window; });
        if (owned == documents.end())
            return;
        QMdiSubWindow* sub = nullptr;
        // The map leads from Qt's window to the document, so the other direction needs a search.
        for (const auto& [candidate, document] : subWindows) {
            if (document == &window)
                sub = candidate;
        }
        // Ownership moves to a local, so the closed handler gets a live object that
        // DocumentWindows no longer lists.
        std::unique_ptr<QtDocumentWindow> removed = std::move(*owned);
        documents.erase(owned);
        if (sub != nullptr) {
            // The map entry goes before the window is hidden and removed, because both steps can
            // raise activation signals. A lookup made from them then finds no document for the
            // window that is going.
            subWindows.erase(sub);
            sub->removeEventFilter(&widget);
            sub->hide();
            // Its tab goes at once; the window itself once its events are done.
            mdi->removeSubWindow(sub);
            sub->deleteLater();
            ActivateLastUsed(sub);
        }
        if (onClosed)
            onClosed(*removed);
        removed.reset();
        // Reported once the document is destroyed, with the window now in front or null when none
        // is left, so a handler can switch back to a menu for no document.
        if (onActivated)
            onActivated(self.ActiveDocumentWindow());
        PlaceWindowEntries();
    }

    QtMainWindow& self;
    const CommandTable& commands;
    CommandRouter& router;
    // Declared before the containers below it and therefore destroyed after them; the Qt objects
    // they point to go with the widget.
    QtMainWindowWidget widget;
    QMdiArea* mdi = nullptr;
    int menuId = 0;
    // Grows as menus, bars and keys ask for commands and loses no entry, so an action keeps its
    // keys and state when the menu changes.
    std::map<CommandId, QAction*> actions;
    std::map<int, QToolBar*> toolBars;
    int iconSize = kToolBarIconSize;
    std::map<int, QLabel*> statusPanes;
    // The owning list, in the order the windows were opened.
    std::vector<std::unique_ptr<QtDocumentWindow>> documents;
    // Finds the document behind one of Qt's windows; a window missing here is treated as no
    // document window.
    std::map<QMdiSubWindow*, QtDocumentWindow*> subWindows;
    // Every popup of the menu bar as shown; the actions belong to the window and outlive them.
    QList<QMenu*> shownMenus;
    // One action per recent file ever listed, reused; hidden ones list nothing.
    std::vector<QAction*> recentActions;
    // The separator and one entry per open document window, reused.
    std::vector<QAction*> windowEntries;
    CommandId windowListAnchor = 0;
    std::vector<std::filesystem::path> recentFiles;
    CommandId recentAnchor = 0;
    std::function<void(const std::filesystem::path&)> openRecent;
    std::function<void(QtDocumentWindow*)> onActivated;
    std::function<void(QtDocumentWindow&)> onClosed;
};

QtMainWindow::QtMainWindow(const CommandTable& commands, CommandRouter& router)
    : m_impl(std::make_unique<Impl>(*this, commands, router))
{
    m_impl->widget.resize(1024, 768);
}

QtMainWindow::~QtMainWindow()
{
    // The area and the menus hear of their windows going while the members their handlers use
    // go first.
    QObject::disconnect(m_impl->mdi, nullptr, &m_impl->widget, nullptr);
    for (QMenu* popup : m_impl->shownMenus)
        QObject::disconnect(popup, nullptr, &m_impl->widget, nullptr);
    // With the handlers and the map emptied before the documents are destroyed, nothing calls back
    // into the owner and ActiveDocumentWindow finds no half-destroyed document.
    m_impl->onActivated = nullptr;
    m_impl->onClosed = nullptr;
    m_impl->subWindows.clear();
    m_impl->documents.clear();
}

std::string QtMainWindow::Title() const
{
    return m_impl->widget.windowTitle().toStdString();
}

void QtMainWindow::SetTitle(const std::string& title)
{
    m_impl->widget.setWindowTitle(QString::fromStdString(title));
}

void QtMainWindow::Invalidate()
{
    // This only schedules a paint, and several calls may be merged into one; Update paints before
    // it returns.
    m_impl->widget.update();
}

void QtMainWindow::Update()
{
    m_impl->widget.repaint();
}

WindowSize QtMainWindow::ClientSize() const
{
    // The size is that of the document area, without menu, tool bars and status bar.
    return {m_impl->mdi->width(), m_impl->mdi->height()};
}

const Window* QtMainWindow::Owner() const
{
    return nullptr;
}

QWidget* QtMainWindow::Widget() const
{
    return &m_impl->widget;
}

void QtMainWindow::SetStatusText(int pane, const std::string& text)
{
    // Pane 0 and below mean the message line. Its text is also kept as the idle text, which comes
    // back when a menu closes; ShowStatusMessage leaves the idle text alone, so its message is a
    // passing one.
    if (pane <= 0) {
        m_impl->widget.idleText = QString::fromStdString(text);
        m_impl->widget.statusBar()->showMessage(m_impl->widget.idleText);
        return;
    }
    // The reference points into the map, so the label made below is stored under its number right
    // away. StatusText relies on this: a pane found in the map has a label.
    QLabel*& label = m_impl->statusPanes[pane];
    if (label == nullptr) {
        label = new QLabel(&m_impl->widget);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Panes keep the order of their numbers.
        int position = 0;
        for (const auto& [number, existing] : m_impl->statusPanes) {
            if (number < pane && existing != nullptr)
                ++position;
        }
        m_impl->widget.statusBar()->insertPermanentWidget(position, label);
    }
    label->setText(QString::fromStdString(text));
}

void QtMainWindow::ShowStatusMessage(const std::string& text)
{
    m_impl->widget.statusBar()->showMessage(QString::fromStdString(text));
}

std::string QtMainWindow::StatusText(int pane) const
{
    // Gives the message on show at this moment, which can be a menu prompt rather than the idle
    // text.
    if (pane <= 0)
        return m_impl->widget.statusBar()->currentMessage().toStdString();
    const auto found = m_impl->statusPanes.find(pane);
    return found != m_impl->statusPanes.end() ? found->second->text().toStdString() : std::string();
}

void QtMainWindow::SetMenu(int menuResourceId)
{
    // An unknown number keeps the current menu, and the number already shown returns early, so
    // switching between documents with the same menu rebuilds nothing.
    const Menu* menu = m_impl->commands.FindMenu(menuResourceId);
    if (menu == nullptr)
        return;
    if (menuResourceId == m_impl->menuId)
        return;
    QMenuBar* bar = m_impl->widget.menuBar();
    // The old menus go once their events are done; the actions they showed belong to the window.
    for (QMenu* popup : m_impl->shownMenus)
        popup->deleteLater();
    m_impl->shownMenus.clear();
    bar->clear();
    for (const MenuItem& item : menu->items) {
        if (item.kind == MenuItem::Kind::Popup)
            m_impl->AddPopup(bar->addMenu(MenuText(item.text)), item.items);
        else if (item.kind == MenuItem::Kind::Command)
            bar->addAction(m_impl->MenuAction(item));
    }
    // This has to follow the loop, because the anchors are searched for in the popups it has just
    // recorded.
    m_impl->PlaceRecentFiles();
    m_impl->PlaceWindowEntries();
    m_impl->menuId = menuResourceId;
}

int QtMainWindow::MenuId() const
{
    return m_impl->menuId;
}

void QtMainWindow::AddToolBar(int toolBarResourceId, const std::string& title)
{
    const ToolBarLayout* layout = m_impl->commands.FindToolBar(toolBarResourceId);
    if (layout == nullptr || m_impl->toolBars.count(toolBarResourceId) != 0)
        return;
    QToolBar* bar = m_impl->widget.addToolBar(QString::fromStdString(title));
    // QMainWindow recognises its bars by object name when it saves and restores their layout, so
    // the name is built from the bar's own number.
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(toolBarResourceId));
    bar->setMovable(true);
    bar->setFloatable(true);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(m_impl->iconSize, m_impl->iconSize));
    // The bar has to be in the map before the next call, which looks it up there and would
    // otherwise leave it empty.
    m_impl->toolBars[toolBarResourceId] = bar;
    SetToolBarButtons(toolBarResourceId, layout->buttons);
}

// A separator comes out as 0, the same form SetToolBarButtons takes, so the result can be stored
// and handed back.
std::vector<CommandId> QtMainWindow::ToolBarButtons(int toolBarResourceId) const
{
    std::vector<CommandId> buttons;
    const auto found = m_impl->toolBars.find(toolBarResourceId);
    if (found == m_impl->toolBars.end())
        return buttons;
    for (const QAction* action : found->second->actions())
        buttons.push_back(action->isSeparator() ? 0 : static_cast<CommandId>(action->data().toInt()));
    return buttons;
}

void QtMainWindow::SetToolBarButtons(int toolBarResourceId, const std::vector<CommandId>& buttons)
{
    const auto found = m_impl->toolBars.find(toolBarResourceId);
    if (found == m_impl->toolBars.end())
        return;
    QToolBar* bar = found->second;
    // The separators belong to the bar; the command actions to the window.
    bar->clear();
    for (CommandId command : buttons) {
        if (command == 0) {
            bar->addSeparator();
            continue;
        }
        // An existing action keeps the text its menu gave it; the tool tip steps in for a new or
        // nameless one.
        QString text = m_impl->actions.count(command) != 0 ? m_impl->actions[command]->text() : QString();
        if (text.isEmpty())
            text = QString::fromStdString(m_impl->commands.ToolTip(command));
        QAction* action = m_impl->ActionFor(command, text);
        // The button shows its picture, or the short name where it has none, whatever text a
        // menu gives the command; the tool tip names it.
        action->setIconText(ToolTipText(m_impl->commands, command, text));
        if (const CommandIcon* icon = m_impl->commands.Icon(command))
            action->setIcon(IconOf(*icon));
        bar->addAction(action);
    }
}

QtMainWindow::DockSide QtMainWindow::ToolBarSide(int toolBarResourceId) const
{
    const auto found = m_impl->toolBars.find(toolBarResourceId);
    if (found == m_impl->toolBars.end())
        return DockSide::Top;
    switch (m_impl->widget.toolBarArea(found->second)) {
    case Qt::BottomToolBarArea:
        return DockSide::Bottom;
    case Qt::LeftToolBarArea:
        return DockSide::Left;
    case Qt::RightToolBarArea:
        return DockSide::Right;
    default:
        return DockSide::Top;
    }
}

void QtMainWindow::SetToolBarSide(int toolBarResourceId, DockSide side)
{
    static constexpr std::pair<DockSide, Qt::ToolBarArea> kAreas[] = {
        {DockSide::Top, Qt::TopToolBarArea},
        {DockSide::Bottom, Qt::BottomToolBarArea},
        {DockSide::Left, Qt::LeftToolBarArea},
        {DockSide::Right, Qt::RightToolBarArea},
    };
    const auto found = m_impl->toolBars.find(toolBarResourceId);
    if (found == m_impl->toolBars.end())
        return;
    for (const auto& [ours, area] : kAreas) {
        if (ours == side && m_impl->widget.toolBarArea(found->second) != area) {
            // Adding a bar to another area can change whether it shows, so that is noted and put
            // back. A bar already on the wanted side is not added again, which would move it to
            // the end of its row.
            const bool shown = !found->second->isHidden();
            m_impl->widget.addToolBar(area, found->second);
            found->second->setVisible(shown);
        }
    }
}

bool QtMainWindow::IsToolBarFloating(int toolBarResourceId) const
{
    const auto found = m_impl->toolBars.find(toolBarResourceId);
    return found != m_impl->toolBars.end() && found->second->isFloating();
}

namespace {

// The two pictures go in as the off and on states of one icon, and Qt picks by the item's check
// mark. With no file named the icon stays null and the item has no picture.
QIcon MenuIcon(const PopupMenuItem& item)
{
    QIcon icon;
    if (!item.icon.file.empty())
        icon.addFile(QStringLiteral(":/icons/") + QString::fromStdString(item.icon.file), QSize(), QIcon::Normal, QIcon::Off);
    if (!item.checkIcon.file.empty())
        icon.addFile(QStringLiteral(":/icons/") + QString::fromStdString(item.checkIcon.file), QSize(), QIcon::Normal,
                     QIcon::On);
    return icon;
}

// Builds a context menu with actions of its own instead of the shared ones. States are queried
// once, while building, since the menu is shown straight away. Nothing is connected to the
// actions; TrackPopupMenu runs the chosen one.
void AddPopupItems(QMenu& menu, const std::vector<PopupMenuItem>& items, const CommandRouter& router)
{
    for (const PopupMenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu.addSeparator();
            break;
        case MenuItem::Kind::Popup:
            AddPopupItems(*menu.addMenu(MenuText(item.text)), item.items, router);
            break;
        case MenuItem::Kind::Command: {
            QAction* action = menu.addAction(MenuIcon(item), MenuText(item.text));
            action->setData(static_cast<int>(item.command));
            QtMainWindow::ApplyState(*action, router.QueryState(item.command));
            break;
        }
        }
    }
}

}  // namespace

// Opens Impl::Apply to code outside the class, such as AddPopupItems above.
void QtMainWindow::ApplyState(QAction& action, const CommandUi& state)
{
    Impl::Apply(action, state);
}

void QtMainWindow::TrackPopupMenu(const PopupMenu& menu, Point screen)
{
    QMenu shown(&m_impl->widget);
    AddPopupItems(shown, menu.Items(), m_impl->router);
    QAction* chosen = nullptr;
    {
        // The exec call runs an event loop of its own until the menu closes. The guard's scope
        // covers just that call and has ended before the chosen command runs. A dismissed menu
        // gives null.
        const LoopDepthGuard modalLoop;
        chosen = shown.exec(QPoint(screen.x, screen.y));
    }
    if (chosen == nullptr || !chosen->data().isValid())
        return;
    m_impl->router.ExecuteFromUser(static_cast<CommandId>(chosen->data().toInt()));
    RefreshCommandStates();
}

// Offers the bar's buttons as checkable entries. The click toggles its entry before exec returns,
// so the check marks read afterwards already describe the new bar, and one opening of the menu
// changes one button.
void QtMainWindow::ChooseToolBarButtons(int toolBarResourceId, const std::function<std::vector<CommandId>()>& reset)
{
    const ToolBarLayout* layout = m_impl->commands.FindToolBar(toolBarResourceId);
    const auto found = m_impl->toolBars.find(toolBarResourceId);
    if (layout == nullptr || found == m_impl->toolBars.end())
        return;
    const std::vector<CommandId> shown = ToolBarButtons(toolBarResourceId);
    QMenu menu(&m_impl->widget);
    for (CommandId command : layout->buttons) {
        if (command == 0)
            continue;
        // AddToolBar has already made an action for each button in the layout, so a button now off
        // the bar still has its picture and name here.
        QAction* button = m_impl->ActionFor(command, QString());
        QAction* entry = menu.addAction(button->icon(), button->iconText());
        entry->setData(static_cast<int>(command));
        entry->setCheckable(true);
        entry->setChecked(std::find(shown.begin(), shown.end(), command) != shown.end());
    }
    menu.addSeparator();
    QAction* resetEntry = menu.addAction(QStringLiteral("&Reset Toolbar"));
    QAction* chosen = nullptr;
    {
        const LoopDepthGuard modalLoop;
        chosen = menu.exec(found->second->mapToGlobal(QPoint(0, found->second->height())));
    }
    if (chosen == nullptr)
        return;
    if (chosen == resetEntry) {
        SetToolBarButtons(toolBarResourceId, reset());
        return;
    }
    // The resource's order, with the separators that still stand between shown buttons.
    std::vector<CommandId> buttons;
    // Tells whether a button has been added since the last separator. For the layout A 0 B 0 C
    // with B switched off, the first 0 is kept and the second dropped, giving A 0 C. With C off as
    // well, the 0 left at the end is removed after the loop.
    bool buttonSinceSeparator = false;
    for (CommandId command : layout->buttons) {
        if (command == 0) {
            if (buttonSinceSeparator)
                buttons.push_back(0);
            buttonSinceSeparator = false;
            continue;
        }
        const QAction* entry = nullptr;
        // The separator and the reset entry carry no data and read as 0, which cannot match
        // because command 0 was handled above.
        for (const QAction* candidate : menu.actions()) {
            if (candidate->data().toInt() == static_cast<int>(command))
                entry = candidate;
        }
        if (entry != nullptr && entry->isChecked()) {
            buttons.push_back(command);
            buttonSinceSeparator = true;
        }
    }
    if (!buttons.empty() && buttons.back() == 0)
        buttons.pop_back();
    SetToolBarButtons(toolBarResourceId, buttons);
}

void QtMainWindow::SetLargeIcons(bool large)
{
    // The size is remembered as well as applied, so a bar added later starts with it.
    m_impl->iconSize = large ? kLargeToolBarIconSize : kToolBarIconSize;
    for (const auto& [id, bar] : m_impl->toolBars)
        bar->setIconSize(QSize(m_impl->iconSize, m_impl->iconSize));
}

void QtMainWindow::ShowToolBar(int toolBarResourceId, bool shown)
{
    const auto found = m_impl->toolBars.find(toolBarResourceId);
    if (found != m_impl->toolBars.end())
        found->second->setVisible(shown);
}

bool QtMainWindow::IsToolBarShown(int toolBarResourceId) const
{
    const auto found = m_impl->toolBars.find(toolBarResourceId);
    // Asks for the bar's own state; isVisible would also be false while the main window itself is
    // not visible.
    return found != m_impl->toolBars.end() && !found->second->isHidden();
}

void QtMainWindow::RefreshCommandStates()
{
    // Only the shared command actions are refreshed, not the recent-file and window entries.
    // Visibility is left alone, so a hidden recent-file placeholder stays hidden.
    for (const auto& [command, action] : m_impl->actions)
        Impl::Apply(*action, m_impl->router.QueryState(command));
}

WindowSize QtMainWindow::OuterSize() const
{
    const QRect frame = m_impl->widget.frameGeometry();
    return {frame.width(), frame.height()};
}

// Takes the outer size, as OuterSize returns it, while Qt resizes the inside. If the frame adds 8
// by 38, a wish for 1000 by 700 becomes 992 by 662. The result is kept at 1 or more for sizes
// smaller than the frame.
void QtMainWindow::Resize(WindowSize size)
{
    const QRect frame = m_impl->widget.frameGeometry();
    const QRect inner = m_impl->widget.geometry();
    m_impl->widget.resize(std::max(1, size.width - (frame.width() - inner.width())),
                          std::max(1, size.height - (frame.height() - inner.height())));
}

void QtMainWindow::ShowMaximized()
{
    // The object lives to the end of the method and so spans the events that showing the window
    // sends.
    const QtPumpBackend::ToolkitDispatch dispatch;
    m_impl->widget.showMaximized();
}

bool QtMainWindow::IsMinimized() const
{
    return m_impl->widget.isMinimized();
}

void QtMainWindow::RestoreMinimized()
{
    if (m_impl->widget.isMinimized()) {
        // Only the minimized flag is cleared, so a window that was maximized before comes back
        // maximized.
        m_impl->widget.setWindowState(m_impl->widget.windowState() & ~Qt::WindowMinimized);
    }
}

void QtMainWindow::Show()
{
    const QtPumpBackend::ToolkitDispatch dispatch;
    m_impl->widget.show();
}

void QtMainWindow::Close()
{
    m_impl->widget.close();
}

void QtMainWindow::SetAccelerators(int acceleratorResourceId)
{
    const AcceleratorTable* table = m_impl->commands.FindAccelerators(acceleratorResourceId);
    if (table == nullptr)
        return;
    // The keys are gathered per command first because setShortcuts replaces the whole list;
    // setting them one by one would leave only the last key of a command that has several.
    std::map<CommandId, QList<QKeySequence>> keys;
    for (const Accelerator& entry : table->entries)
        keys[entry.command].append(QtSequenceOf(entry.chord));
    for (const auto& [command, sequences] : keys) {
        const auto known = m_impl->actions.find(command);
        QAction* action = known != m_impl->actions.end()
                              ? known->second
                              : m_impl->ActionFor(command, QString::fromStdString(m_impl->commands.ToolTip(command)));
        action->setShortcuts(sequences);
        action->setShortcutContext(Qt::WindowShortcut);
        // An action in no menu or bar needs the window itself to see its keys.
        m_impl->widget.addAction(action);
    }
}

QtDocumentWindow& QtMainWindow::AddDocumentWindow(const std::string& title)
{
    auto* view = new QtViewWidget;
    QMdiSubWindow* sub = m_impl->mdi->addSubWindow(view);
    // Remove deletes this window itself. If Qt deleted it on closing, the queued Remove would
    // still be using its pointer.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->installEventFilter(&m_impl->widget);
    // The area's own window menu gives Close the keys Ctrl+W and Ctrl+F4: a key that two entries
    // claim is handed to neither, so the window's own keys are taken out of that menu.
    if (QMenu* own = sub->systemMenu()) {
        for (QAction* entry : own->actions()) {
            QList<QKeySequence> kept;
            // Keys are compared with the command actions as they stand now, so SetAccelerators has
            // to come before a document window is added for its keys to be taken out here.
            for (const QKeySequence& key : entry->shortcuts()) {
                if (!CommandForShortcutSequence(key))
                    kept.append(key);
            }
            entry->setShortcuts(kept);
        }
    }
    auto window = std::make_unique<QtDocumentWindow>(this, view, sub);
    QtDocumentWindow& added = *window;
    // The window is registered and titled before it is shown and activated: activation looks the
    // document up in this map, and the window entries show the title.
    m_impl->subWindows[sub] = &added;
    m_impl->documents.push_back(std::move(window));
    added.SetTitle(title);
    sub->showMaximized();
    m_impl->mdi->setActiveSubWindow(sub);
    m_impl->PlaceWindowEntries();
    return added;
}

void QtMainWindow::CloseDocumentWindow(QtDocumentWindow& window)
{
    // Removes the window at once, without asking CanClose. The reference is no longer valid after
    // the call.
    m_impl->Remove(window);
}

QtDocumentWindow* QtMainWindow::ActiveDocumentWindow() const
{
    // The current window stays set while the application is in the background, when
    // activeSubWindow would give null.
    QMdiSubWindow* sub = m_impl->mdi->currentSubWindow();
    const auto found = m_impl->subWindows.find(sub);
    return found != m_impl->subWindows.end() ? found->second : nullptr;
}

void QtMainWindow::ActivateDocumentWindow(QtDocumentWindow& window)
{
    for (const auto& [sub, document] : m_impl->subWindows) {
        if (document == &window)
            m_impl->mdi->setActiveSubWindow(sub);
    }
    m_impl->PlaceWindowEntries();
}

void QtMainWindow::ActivateNextDocumentWindow(bool forward)
{
    // The area keeps its windows in the order of their tabs, also after a tab was moved.
    const QList<QMdiSubWindow*> tabs = m_impl->mdi->subWindowList(QMdiArea::CreationOrder);
    const qsizetype count = tabs.size();
    if (count == 0)
        return;
    // With no current window indexOf gives -1, which is raised to 0. Going back adds count - 1
    // instead of subtracting 1, because % of a negative number is negative: with three tabs, back
    // from 0 gives 2, and forward from 2 gives 0.
    const qsizetype at = std::max<qsizetype>(tabs.indexOf(m_impl->mdi->currentSubWindow()), 0);
    m_impl->mdi->setActiveSubWindow(tabs[(at + (forward ? 1 : count - 1)) % count]);
    m_impl->PlaceWindowEntries();
}

std::vector<MenuItem> QtMainWindow::MenuBarItems() const
{
    std::vector<MenuItem> items;
    for (QAction* action : m_impl->widget.menuBar()->actions())
        items.push_back(ItemOf(*action));
    return items;
}

std::optional<CommandId> QtMainWindow::CommandForShortcut(const KeyChord& chord) const
{
    return CommandForShortcutSequence(QtSequenceOf(chord));
}

std::optional<CommandId> QtMainWindow::CommandForShortcutSequence(const QKeySequence& sequence) const
{
    // The map runs by command number, so when two commands share a key the lower number is
    // returned. Disabled commands are found too.
    for (const auto& [command, action] : m_impl->actions) {
        if (action->shortcuts().contains(sequence))
            return command;
    }
    return std::nullopt;
}

std::vector<QtDocumentWindow*> QtMainWindow::DocumentWindows() const
{
    std::vector<QtDocumentWindow*> windows;
    for (const auto& document : m_impl->documents)
        windows.push_back(document.get());
    return windows;
}

void QtMainWindow::SetActivationHandler(std::function<void(QtDocumentWindow*)> handler)
{
    m_impl->onActivated = std::move(handler);
}

void QtMainWindow::SetClosedHandler(std::function<void(QtDocumentWindow&)> handler)
{
    // The handler gets the window while it still exists, but it is destroyed as soon as the
    // handler returns, so the reference must not be kept.
    m_impl->onClosed = std::move(handler);
}

void QtMainWindow::SetRecentFiles(const std::vector<std::filesystem::path>& files, CommandId beforeCommand,
                                  std::function<void(const std::filesystem::path&)> open)
{
    m_impl->recentAnchor = beforeCommand;
    m_impl->openRecent = std::move(open);
    m_impl->recentFiles = files;
    // Actions are only ever added, up to the longest list so far. When five exist and three files
    // come in, the loop further down hides the last two.
    while (m_impl->recentActions.size() < files.size()) {
        const std::size_t index = m_impl->recentActions.size();
        auto* action = new QAction(&m_impl->widget);
        // The entries take the numbers that follow the table's entry, one per place in the list.
        action->setData(static_cast<int>(beforeCommand + index));
        action->setStatusTip(QString::fromStdString(m_impl->commands.StatusPrompt(beforeCommand)));
        // The action keeps its place in the list, not a path. The path is copied for the call
        // because opening a file may lead back to SetRecentFiles, which replaces the list while
        // the callee is still using its argument.
        QObject::connect(action, &QAction::triggered, &m_impl->widget, [impl = m_impl.get(), index] {
            // The list may have changed since the menu showed.
            if (index < impl->recentFiles.size() && impl->openRecent)
                impl->openRecent(std::filesystem::path(impl->recentFiles[index]));
        });
        m_impl->recentActions.push_back(action);
    }
    for (std::size_t index = 0; index < m_impl->recentActions.size(); ++index) {
        QAction* action = m_impl->recentActions[index];
        const bool listed = index < files.size();
        // PlaceRecentFiles decides by this flag what to insert and whether to show the
        // placeholder, so it has to be set before that call.
        action->setVisible(listed);
        if (listed) {
            // A '&' in a file name is shown, not taken as an access key.
            QString name = QString::fromStdString(files[index].string());
            name.replace('&', QStringLiteral("&&"));
            action->setText(QStringLiteral("&%1 %2").arg(index + 1).arg(name));
        }
    }
    m_impl->PlaceRecentFiles();
}

void QtMainWindow::SetWindowListBefore(CommandId command)
{
    // Stores only the number; the entries appear with the next placement, at the latest when the
    // menu that holds the command opens.
    m_impl->windowListAnchor = command;
}

void QtMainWindow::SetDropHandler(std::function<void(const std::vector<std::filesystem::path>&)> handler)
{
    // The handler is called without a check for an empty function, unlike the activation and
    // closed handlers, so it has to be a callable one.
    m_impl->widget.onDrop = [handler = std::move(handler)](const QStringList& files) {
        std::vector<std::filesystem::path> paths;
        for (const QString& file : files)
            paths.emplace_back(file.toStdString());
        handler(paths);
    };
}

void QtMainWindow::SetCloseHandler(std::function<bool()> handler)
{
    m_impl->widget.onClose = std::move(handler);
}

void QtMainWindow::EnterContextHelpMode()
{
    // In this mode a click on a button or menu item shows the status prompt that ActionFor stored
    // as its help text.
    QWhatsThis::enterWhatsThisMode();
}

bool QtMainWindow::SaveScreenshot(const std::filesystem::path& path) const
{
    // The window is drawn into a picture rather than read from the screen, so windows in front of
    // it do not show. The format is PNG whatever the file's extension, and a failed write gives
    // false.
    return m_impl->widget.grab().save(QString::fromStdString(path.string()), "PNG");
}

bool QtMainWindow::CopyClientAreaToClipboard() const
{
    // Takes the document area alone, without menu and bars. An empty area gives a null picture,
    // and the clipboard then keeps what it had.
    const QPixmap picture = m_impl->mdi->grab();
    if (picture.isNull())
        return false;
    QGuiApplication::clipboard()->setPixmap(picture);
    return true;
}

}  // namespace plat
