#include "platform/qt/QtMainWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/CommandRouter.h"
#include "platform/CommandUi.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtMainWindowWidget.h"
#include "platform/qt/QtViewWidget.h"

namespace plat {

namespace {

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
    QString text = menuText.section('\t', 0, 0);
    text.remove('&');
    return text;
}

QKeySequence SequenceOf(const KeyChord& chord)
{
    static constexpr Qt::Key kSpecialKeys[] = {
        Qt::Key_Backspace, Qt::Key_Tab,  Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space,    Qt::Key_Insert,
        Qt::Key_Delete,    Qt::Key_Home, Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left,
        Qt::Key_Up,        Qt::Key_Right, Qt::Key_Down,
    };
    const int index = static_cast<int>(chord.key);
    int key = 0;
    if (chord.key <= Key::Z)
        key = Qt::Key_A + index;
    else if (chord.key <= Key::F12)
        key = Qt::Key_F1 + (index - static_cast<int>(Key::F1));
    else
        key = kSpecialKeys[index - static_cast<int>(Key::Backspace)];
    int modifiers = 0;
    modifiers |= chord.ctrl ? static_cast<int>(Qt::ControlModifier) : 0;
    modifiers |= chord.shift ? static_cast<int>(Qt::ShiftModifier) : 0;
    modifiers |= chord.alt ? static_cast<int>(Qt::AltModifier) : 0;
    return QKeySequence(key | modifiers);
}

MenuItem ItemOf(const QAction& action)
{
    if (action.isSeparator())
        return MenuSeparator();
    if (const QMenu* popup = action.menu()) {
        std::vector<MenuItem> items;
        for (QAction* child : popup->actions())
            items.push_back(ItemOf(*child));
        return MenuPopup(action.text().toStdString(), std::move(items));
    }
    return MenuCommand(static_cast<CommandId>(action.data().toInt()), action.text().toStdString());
}

}  // namespace

struct QtMainWindow::Impl {
    Impl(QtMainWindow& owner, const CommandTable& table, CommandRouter& commandRouter)
        : self(owner), commands(table), router(commandRouter)
    {
        mdi = new QMdiArea(&widget);
        mdi->setViewMode(QMdiArea::TabbedView);
        mdi->setTabsClosable(true);
        mdi->setTabsMovable(true);
        mdi->setDocumentMode(true);
        widget.setCentralWidget(mdi);
        widget.statusBar()->showMessage(QString());
        QObject::connect(mdi, &QMdiArea::subWindowActivated, &widget, [this](QMdiSubWindow*) {
            if (onActivated)
                onActivated(self.ActiveDocumentWindow());
        });
        widget.onChildClose = [this](QObject* watched) { return ChildClosing(watched); };
    }

    QAction* ActionFor(CommandId command, const QString& text)
    {
        const auto found = actions.find(command);
        if (found != actions.end())
            return found->second;
        auto* action = new QAction(text, &widget);
        action->setData(static_cast<int>(command));
        action->setStatusTip(QString::fromStdString(commands.StatusPrompt(command)));
        action->setToolTip(ToolTipText(commands, command, text));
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
                QMenu* popup = menu.addMenu(MenuText(item.text));
                AddItems(*popup, item.items);
                QObject::connect(popup, &QMenu::aboutToShow, &widget, [this, popup] { UpdateMenu(*popup); });
                break;
            }
            }
        }
    }

    void UpdateMenu(QMenu& menu)
    {
        for (QAction* action : menu.actions()) {
            if (action->data().isValid() && !action->isSeparator() && action->menu() == nullptr)
                Apply(*action, router.QueryState(static_cast<CommandId>(action->data().toInt())));
        }
    }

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
        QTimer::singleShot(0, &widget, [this, window] { Remove(*window); });
        return true;
    }

    void Remove(QtDocumentWindow& window)
    {
        const auto owned = std::find_if(documents.begin(), documents.end(),
                                        [&window](const auto& document) { return document.get() == &window; });
        if (owned == documents.end())
            return;
        QMdiSubWindow* sub = nullptr;
        for (const auto& [candidate, document] : subWindows) {
            if (document == &window)
                sub = candidate;
        }
        std::unique_ptr<QtDocumentWindow> removed = std::move(*owned);
        documents.erase(owned);
        if (sub != nullptr) {
            subWindows.erase(sub);
            sub->removeEventFilter(&widget);
            sub->hide();
            sub->deleteLater();
        }
        if (onClosed)
            onClosed(*removed);
        removed.reset();
        if (onActivated)
            onActivated(self.ActiveDocumentWindow());
    }

    QtMainWindow& self;
    const CommandTable& commands;
    CommandRouter& router;
    QtMainWindowWidget widget;
    QMdiArea* mdi = nullptr;
    int menuId = 0;
    std::map<CommandId, QAction*> actions;
    std::map<int, QToolBar*> toolBars;
    std::map<int, QLabel*> statusPanes;
    std::vector<std::unique_ptr<QtDocumentWindow>> documents;
    std::map<QMdiSubWindow*, QtDocumentWindow*> subWindows;
    std::vector<QAction*> recentActions;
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
    m_impl->widget.update();
}

void QtMainWindow::Update()
{
    m_impl->widget.repaint();
}

WindowSize QtMainWindow::ClientSize() const
{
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
    if (pane <= 0) {
        m_impl->widget.statusBar()->showMessage(QString::fromStdString(text));
        return;
    }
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

std::string QtMainWindow::StatusText(int pane) const
{
    if (pane <= 0)
        return m_impl->widget.statusBar()->currentMessage().toStdString();
    const auto found = m_impl->statusPanes.find(pane);
    return found != m_impl->statusPanes.end() ? found->second->text().toStdString() : std::string();
}

void QtMainWindow::SetMenu(int menuResourceId)
{
    const Menu* menu = m_impl->commands.FindMenu(menuResourceId);
    if (menu == nullptr)
        return;
    if (menuResourceId == m_impl->menuId)
        return;
    QMenuBar* bar = m_impl->widget.menuBar();
    // The recent-file entries live in the old menus; the menus go once their events are done.
    for (QAction* action : m_impl->recentActions)
        delete action;
    m_impl->recentActions.clear();
    for (QAction* action : bar->actions()) {
        if (QMenu* popup = action->menu())
            popup->deleteLater();
    }
    bar->clear();
    for (const MenuItem& item : menu->items) {
        if (item.kind == MenuItem::Kind::Popup) {
            QMenu* popup = bar->addMenu(MenuText(item.text));
            m_impl->AddItems(*popup, item.items);
            QObject::connect(popup, &QMenu::aboutToShow, &m_impl->widget, [this, popup] { m_impl->UpdateMenu(*popup); });
        } else if (item.kind == MenuItem::Kind::Command) {
            bar->addAction(m_impl->MenuAction(item));
        }
    }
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
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(toolBarResourceId));
    bar->setMovable(true);
    bar->setFloatable(true);
    for (CommandId command : layout->buttons) {
        if (command == 0) {
            bar->addSeparator();
            continue;
        }
        QString text = m_impl->actions.count(command) != 0 ? m_impl->actions[command]->text() : QString();
        if (text.isEmpty())
            text = QString::fromStdString(m_impl->commands.ToolTip(command));
        QAction* action = m_impl->ActionFor(command, text);
        // The button shows the short name, whatever text a menu gives the command.
        action->setIconText(ToolTipText(m_impl->commands, command, text));
        bar->addAction(action);
    }
    m_impl->toolBars[toolBarResourceId] = bar;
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
    return found != m_impl->toolBars.end() && !found->second->isHidden();
}

void QtMainWindow::RefreshCommandStates()
{
    for (const auto& [command, action] : m_impl->actions)
        Impl::Apply(*action, m_impl->router.QueryState(command));
}

WindowSize QtMainWindow::OuterSize() const
{
    const QRect frame = m_impl->widget.frameGeometry();
    return {frame.width(), frame.height()};
}

void QtMainWindow::Resize(WindowSize size)
{
    const QRect frame = m_impl->widget.frameGeometry();
    const QRect inner = m_impl->widget.geometry();
    m_impl->widget.resize(std::max(1, size.width - (frame.width() - inner.width())),
                          std::max(1, size.height - (frame.height() - inner.height())));
}

void QtMainWindow::ShowMaximized()
{
    m_impl->widget.showMaximized();
}

bool QtMainWindow::IsMinimized() const
{
    return m_impl->widget.isMinimized();
}

void QtMainWindow::RestoreMinimized()
{
    if (m_impl->widget.isMinimized()) {
        m_impl->widget.setWindowState(m_impl->widget.windowState() & ~Qt::WindowMinimized);
    }
}

void QtMainWindow::Show()
{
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
    std::map<CommandId, QList<QKeySequence>> keys;
    for (const Accelerator& entry : table->entries)
        keys[entry.command].append(SequenceOf(entry.chord));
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
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->installEventFilter(&m_impl->widget);
    auto window = std::make_unique<QtDocumentWindow>(this, view, sub);
    QtDocumentWindow& added = *window;
    m_impl->subWindows[sub] = &added;
    m_impl->documents.push_back(std::move(window));
    added.SetTitle(title);
    sub->showMaximized();
    m_impl->mdi->setActiveSubWindow(sub);
    return added;
}

void QtMainWindow::CloseDocumentWindow(QtDocumentWindow& window)
{
    m_impl->Remove(window);
}

QtDocumentWindow* QtMainWindow::ActiveDocumentWindow() const
{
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
    const QKeySequence sequence = SequenceOf(chord);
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
    m_impl->onClosed = std::move(handler);
}

void QtMainWindow::SetRecentFiles(const std::vector<std::filesystem::path>& files, CommandId beforeCommand,
                                  std::function<void(const std::filesystem::path&)> open)
{
    // Deleting an action takes it out of its menu.
    for (QAction* action : m_impl->recentActions)
        delete action;
    m_impl->recentActions.clear();
    const auto anchor = m_impl->actions.find(beforeCommand);
    if (anchor == m_impl->actions.end() || files.empty())
        return;
    QMenu* menu = nullptr;
    for (QObject* object : anchor->second->associatedObjects()) {
        if ((menu = qobject_cast<QMenu*>(object)) != nullptr)
            break;
    }
    if (menu == nullptr)
        return;
    auto shared = std::make_shared<std::function<void(const std::filesystem::path&)>>(std::move(open));
    int number = 1;
    for (const std::filesystem::path& file : files) {
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(number++).arg(QString::fromStdString(file.string())),
                                   &m_impl->widget);
        QObject::connect(action, &QAction::triggered, &m_impl->widget, [shared, file] { (*shared)(file); });
        menu->insertAction(anchor->second, action);
        m_impl->recentActions.push_back(action);
    }
    m_impl->recentActions.push_back(menu->insertSeparator(anchor->second));
}

void QtMainWindow::SetDropHandler(std::function<void(const std::vector<std::filesystem::path>&)> handler)
{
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

bool QtMainWindow::SaveScreenshot(const std::filesystem::path& path) const
{
    return m_impl->widget.grab().save(QString::fromStdString(path.string()), "PNG");
}

bool QtMainWindow::CopyClientAreaToClipboard() const
{
    const QPixmap picture = m_impl->mdi->grab();
    if (picture.isNull())
        return false;
    QGuiApplication::clipboard()->setPixmap(picture);
    return true;
}

}  // namespace plat
