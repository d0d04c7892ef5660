/*
 * Drives the running Qt program as a person at the screen would, by sending keys and clicks to its
 * widgets and reading back what they show. An input method looks its target up afresh at the
 * moment of the call and answers false or nothing when the target is missing, so a caller can ask
 * again later. Timed sessions build on this: a timer tries the next step, waits until it is ready,
 * and queues the following look before acting, so the script goes on inside modal loops. Most
 * events go straight to a widget; typed chords and clicks in modal windows enter where window
 * system input does, so shortcuts and modality take part.
 */
#include "platform/qt/QtUserInput.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWhatsThis>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <deque>
#include <iterator>
#include <memory>
#include <utility>

#include "platform/qt/QtDialogBackend.h"
#include "platform/qt/QtDialogForm.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtImageConversion.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtMainWindow.h"

// The toolkit's entry for keys that come from the window system, the one its own test tools use.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

// And its entry for the mouse: the toolkit routes the event as one from the window system,
// to the widget that holds the mouse, if any.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace plat {

namespace {

// Sends the key straight to the widget, past the toolkit's shortcut matching, so the window need
// not be active; TypeKeys is the way for chords that must reach a shortcut. Key code 0 together
// with a text stands for a typed character. Both events are delivered before this returns.
void SendKey(QWidget* target, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Clicks at a point in the target's own coordinates. The events are handled within the call, so a
// click that opens a modal loop returns when that loop has ended.
void SendClick(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, modifiers);
    QApplication::sendEvent(target, &press);
    // A release reports the buttons still down after it, hence none, while the press above counts
    // its own button as held.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, modifiers);
    QApplication::sendEvent(target, &release);
}

// The window of `target`, made the active window as the user's click or the window manager
// would; null when it is not shown.
QWindow* ActivatedWindowOf(QWidget* target)
{
    QWidget* top = target != nullptr ? target->window() : nullptr;
    QWindow* window = top != nullptr ? top->windowHandle() : nullptr;
    if (window == nullptr || !top->isVisible())
        return nullptr;
    // activateWindow is a request that the window system may grant later. Setting the active
    // window in the toolkit as well makes it count at once, so the keys sent next find its focus
    // widget.
    if (QApplication::activeWindow() != top) {
        top->activateWindow();
        QApplication::setActiveWindow(top);
    }
    return window;
}

// Sees which command entry the toolkit hands a typed key to as its shortcut, before the entry
// runs its command (which may open a modal loop that the typing only returns from later). A key
// that two entries claim is handed to neither: the toolkit marks it ambiguous.
// Which command's entry the toolkit handed the last typed chord to.
std::optional<CommandId> g_lastShortcut;

// Sees which entry a typed chord reaches while the chord is typed. It belongs to no window: a
// window's layout must never meet an object it does not manage.
class ShortcutWitness : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* action = qobject_cast<QAction*>(watched);
        // The command's number travels in the entry's data, so an entry without data is passed
        // over.
        if (event->type() == QEvent::Shortcut && action != nullptr && action->data().isValid() &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous())
            g_lastShortcut = static_cast<CommandId>(action->data().toInt());
        // The event is left to go on to its entry; filtering it out here would keep the command
        // from running.
        return false;
    }
};

// The keys of a chord as the window system hands them to the window of `target`, made the
// active window first.
bool TypeKeys(QWidget* target, const KeyChord& chord)
{
    // Gives false before any key is sent when there is no shown window. The recorded shortcut then
    // still belongs to an earlier chord, so ShortcutCommand should be asked after a true result.
    QWindow* window = ActivatedWindowOf(target);
    if (window == nullptr)
        return false;
    ShortcutWitness witness;
    // Cleared first, so that a chord that reaches no entry leaves null and not the command of the
    // chord before.
    g_lastShortcut.reset();
    // Installed on the application object, the filter sees events for all objects of its thread,
    // so the entry need not be known beforehand.
    qApp->installEventFilter(&witness);
    static constexpr std::pair<Qt::KeyboardModifier, Qt::Key> kModifierKeys[] = {
        {Qt::ControlModifier, Qt::Key_Control}, {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::AltModifier, Qt::Key_Alt}};
    const Qt::KeyboardModifiers modifiers = QtModifiersOf(chord);
    Qt::KeyboardModifiers down;
    // Modifiers go down one at a time and come up in the reverse order, each event carrying the
    // state after it. Ctrl+Shift+S gives Control down (Ctrl), Shift down (Ctrl, Shift), S down and
    // up (both), Shift up (Ctrl), Control up (none).
    for (const auto& [modifier, key] : kModifierKeys) {
        if (modifiers.testFlag(modifier)) {
            down |= modifier;
            qt_handleKeyEvent(window, QEvent::KeyPress, key, down);
        }
    }
    // With Shift held the keyboard gives Tab as Backtab.
    const int key = chord.key == Key::Tab && chord.shift ? Qt::Key_Backtab : QtKeyOf(chord.key);
    // Other keys carry no text, so a chord inserts nothing into an edit field merely by being
    // typed.
    const QString text = chord.key == Key::Enter ? QStringLiteral("\r") : QString();
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
    for (auto up = std::rbegin(kModifierKeys); up != std::rend(kModifierKeys); ++up) {
        if (modifiers.testFlag(up->first)) {
            down &= ~Qt::KeyboardModifiers(up->first);
            qt_handleKeyEvent(window, QEvent::KeyRelease, up->second, down);
        }
    }
    qApp->removeEventFilter(&witness);
    return true;
}

// Takes null, so the result of a failed lookup or cast can be passed in directly. Visibility and
// enabling include the parents: a button on a hidden page or in a disabled group is not usable.
bool Usable(const QWidget* widget)
{
    return widget != nullptr && widget->isVisible() && widget->isEnabled();
}

// Gives each step a turn of the event loop of its own. The timer's function shares ownership of
// the queue, which therefore lives on after the caller has returned.
void RunNext(std::shared_ptr<std::deque<std::function<void()>>> steps)
{
    if (steps->empty())
        return;
    QTimer::singleShot(0, qApp, [steps] {
        // The step leaves the queue before it runs, because the next turn may come inside this
        // step's modal loop and must find the following step at the front.
        const std::function<void()> step = std::move(steps->front());
        steps->pop_front();
        // The next step is queued first: this one may open a modal loop that only it ends.
        RunNext(steps);
        step();
    });
}

// A closed popup leaves the popup stack; the bound only guards against one that refuses.
void CloseMenus()
{
    for (int open = 0; open < 16 && QApplication::activePopupWidget() != nullptr; ++open)
        QApplication::activePopupWidget()->close();
}

// How often a waiting user looks at the screen again, and how long Escape keeps being pressed
// after a session ended early (a cancelled dialog may ask something on its way out).
constexpr int kLookAgainMs = 10;
constexpr int kEscapeAgainMs = 50;
// The first round comes at once and up to 99 more follow 50 ms apart, so Escape is kept up for
// about 5 seconds at the longest.
constexpr int kEscapeRounds = 100;

// The state of one RunSteps call. The queued timers share ownership of it, so it lives as long as
// a look is pending or running.
struct Session {
    std::vector<QtUserInput::Step> steps;
    // Index of the first step not yet begun; it moves on before the step acts.
    std::size_t next = 0;
    std::chrono::milliseconds patience{0};
    // Restarted when a step begins, so the patience counts for each wait by itself. The time the
    // step takes to act is part of the wait for its successor.
    std::chrono::steady_clock::time_point waitingSince;
    // May be empty. It gets null after success and the reason as text after a failure.
    std::function<void(const std::optional<std::string>&)> finished;
    // Set once. It stops looks that are still queued and keeps the finish from being reported
    // twice.
    bool ended = false;
};

// Escape in every dialog and message box shown and in an open menu, again a little later while
// any were found.
void PressEscapeEverywhere(int roundsLeft)
{
    // Noted before the menus are closed, since afterwards there is nothing left to tell that one
    // was open.
    bool found = QApplication::activePopupWidget() != nullptr;
    CloseMenus();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
            SendKey(dialog, Qt::Key_Escape);
            found = true;
        }
    }
    // A round that finds nothing ends the series, so a screen that is already clear costs a single
    // round. Waiting between rounds lets the dialogs' own loops return and follow-up questions
    // appear.
    if (found && roundsLeft > 1)
        QTimer::singleShot(kEscapeAgainMs, qApp, [roundsLeft] { PressEscapeEverywhere(roundsLeft - 1); });
}

// The texts of the message boxes and the captions of the dialogs shown, each in brackets.
std::string ModalWindowsShown()
{
    std::string shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog == nullptr || !dialog->isVisible())
            continue;
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        // A visible dialog counts whether it is modal or not. A box asking "Save changes?" and a
        // dialog titled "Options" give " [Save changes?] [Options]", with the leading blank.
        shown += " [" + (box != nullptr ? box->text() : dialog->windowTitle()).toStdString() + "]";
    }
    return shown;
}

// The single way out of a session, for success (null) and failure alike. Calls after the first do
// nothing, which nested steps rely on: several of them can find the session complete.
void EndSession(Session& session, std::optional<std::string> failure)
{
    if (session.ended)
        return;
    // Set before Escape is pressed and the caller is told, because either may run code that comes
    // back to this session.
    session.ended = true;
    if (failure) {
        // Read before Escape is pressed, which would clear away the very windows that explain the
        // failure.
        const std::string shown = ModalWindowsShown();
        if (!shown.empty())
            *failure += "; on the screen:" + shown;
        PressEscapeEverywhere(kEscapeRounds);
    }
    if (session.finished)
        session.finished(failure);
}

// The two functions call one another: a look tries a step, and a try queues the next look.
void LookAgain(const std::shared_ptr<Session>& session);

// One look at the session: it does nothing when the session is over, waits when the step is not
// ready, and otherwise runs exactly one step.
void TryNextStep(const std::shared_ptr<Session>& session)
{
    if (session->ended || session->next >= session->steps.size())
        return;
    const QtUserInput::Step& waiting = session->steps[session->next];
    // A step without a condition is ready at once. With a patience of 2000 ms the condition is
    // asked about every 10 ms, and the first look that comes later than 2000 ms and still finds it
    // false ends the session.
    if (waiting.ready && !waiting.ready()) {
        if (std::chrono::steady_clock::now() - session->waitingSince > session->patience)
            EndSession(*session, "waited in vain before: " + waiting.what);
        else
            LookAgain(session);
        return;
    }
    const QtUserInput::Step step = waiting;
    // Moved on before the step acts. When step 0 opens a modal dialog, the queued look runs inside
    // that dialog's loop and must take step 1, say the click on OK, and not step 0 again.
    ++session->next;
    session->waitingSince = std::chrono::steady_clock::now();
    // The next look is queued first: this step may open a modal loop that only a later step ends.
    LookAgain(session);
    // A step without an action merely waits for its condition. An action that opened a modal loop
    // gives its result after later steps have run, so its failure can also come late.
    if (step.act && !step.act()) {
        EndSession(*session, "could not: " + step.what);
        return;
    }
    // With nested loops the last step gets here first and ends the session while earlier actions
    // are still on the stack. Those find the same count when they return, and their call has no
    // effect.
    if (session->next == session->steps.size())
        EndSession(*session, std::nullopt);
}

// Queues nothing once all steps have begun; the step that is running then ends the session itself.
void LookAgain(const std::shared_ptr<Session>& session)
{
    if (session->next < session->steps.size())
        QTimer::singleShot(kLookAgainMs, qApp, [session] { TryNextStep(session); });
}

// The menu bar entry whose menu holds the command, and the command's entry in it; null when
// the command is in none of the menus.
std::pair<QAction*, QAction*> MenuEntryOf(const QMenuBar& bar, CommandId command)
{
    for (QAction* popupEntry : bar.actions()) {
        const QMenu* popup = popupEntry->menu();
        if (popup == nullptr)
            continue;
        for (QAction* entry : popup->actions()) {
            // Entries that open a submenu are skipped and not searched, so a command inside a
            // submenu is not found. The check for valid data matters because empty data reads as 0
            // and would match a command numbered 0.
            if (!entry->isSeparator() && entry->menu() == nullptr && entry->data().isValid() &&
                entry->data().toInt() == static_cast<int>(command))
                return {popupEntry, entry};
        }
    }
    return {nullptr, nullptr};
}

// Takes the pixels from the screen's view of the window, whereas QWidget::grab would paint the
// widget anew. The picture is empty when there is no screen or the platform hands none out.
RgbImage GrabShown(QWidget* widget)
{
    QWidget* top = widget->window();
    QScreen* screen = top->screen();
    if (screen == nullptr)
        return {};
    // The grab is relative to the window, so the widget's offset inside it is needed; for the
    // window itself that is (0, 0).
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    const QPixmap shot = screen->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height());
    return shot.isNull() ? RgbImage() : ToRgbImage(shot.toImage());
}

// The toolkit's file or colour chooser on the screen, if any, once the window system shows it
// and has given it the keyboard. Typed into before then, the file chooser's name field has no
// focus, and the chooser keeps the folders it selected while the path was typed: a folder then
// comes first among the chosen files and Open goes into it instead of closing.
template <class Chooser>
Chooser* ShownChooser()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<Chooser*>(widget);
        if (dialog != nullptr && dialog->isVisible() && dialog->windowHandle() != nullptr &&
            dialog->windowHandle()->isExposed() && dialog->isActiveWindow())
            return dialog;
    }
    return nullptr;
}

QFileDialog* ShownFileDialog()
{
    return ShownChooser<QFileDialog>();
}

// Selects the whole text of the field and types the new one over it.
void ReplaceText(QLineEdit* field, const std::string& text)
{
    // The field must be usable and the new text not empty: the selected old text gives way when
    // the first character arrives. Each character is a key of its own, so the field's validators
    // and completers see it as typing.
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    for (const QChar character : QString::fromStdString(text))
        SendKey(field, 0, QString(character));
}

// The chooser's accepting button: Open, Save or OK.
bool ClickAcceptButton(QWidget& dialog)
{
    // Searches the dialog's first button box. If several buttons have the accepting role, the last
    // one is taken. True means that the click was delivered, not that the dialog closed: it may
    // refuse the input or ask something first.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QPushButton* accept = nullptr;
    for (QAbstractButton* button : buttons != nullptr ? buttons->buttons() : QList<QAbstractButton*>()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            accept = qobject_cast<QPushButton*>(button);
    }
    if (!Usable(accept))
        return false;
    SendClick(accept, accept->rect().center());
    return true;
}

// Visible is enough here; unlike ShownChooser this does not ask that the window be exposed and
// active.
QPrintPreviewDialog* ShownPrintPreview()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(widget); preview != nullptr && preview->isVisible())
            return preview;
    }
    return nullptr;
}

QMessageBox* ShownMessageBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            return box;
    }
    return nullptr;
}

}  // namespace

QtUserInput::QtUserInput(const QtDialogBackend& dialogs) : m_dialogs(dialogs) {}

// Returns before the first step runs. The steps have no conditions and report nothing, so this
// suits sequences in which each step can count on the one before; RunSteps is for those that must
// wait.
void QtUserInput::RunLater(std::vector<std::function<void()>> steps)
{
    RunNext(std::make_shared<std::deque<std::function<void()>>>(steps.begin(), steps.end()));
}

// Returns at once and works from timers, so the event loop must be running for anything to happen.
// The patience holds for each step separately and not for the whole list.
void QtUserInput::RunSteps(std::vector<Step> steps, std::chrono::milliseconds patience,
                           std::function<void(const std::optional<std::string>&)> finished)
{
    auto session = std::make_shared<Session>();
    session->steps = std::move(steps);
    session->patience = patience;
    session->waitingSince = std::chrono::steady_clock::now();
    session->finished = std::move(finished);
    // An empty list is finished here, before the call returns: LookAgain would queue nothing for
    // it and the caller would not be told.
    if (session->steps.empty()) {
        EndSession(*session, std::nullopt);
        return;
    }
    LookAgain(session);
}

// Null stands both for no dialog and for a form without an owner.
std::optional<int> QtUserInput::TopDialogId() const
{
    QtDialogForm* form = m_dialogs.TopForm();
    if (form == nullptr || form->Owner() == nullptr)
        return std::nullopt;
    return form->Owner()->Id();
}

// Replaces the whole text of a field in the top dialog by typing. It works for line edits,
// multi-line edits and editable combo boxes, and gives false for other kinds and for hidden or
// disabled ones.
bool QtUserInput::Type(int controlId, std::string_view text) const
{
    QtDialogForm* form = m_dialogs.TopForm();
    QWidget* widget = form != nullptr ? form->WidgetOf(controlId) : nullptr;
    if (!Usable(widget))
        return false;
    QWidget* target = widget;
    // The keys belong to the edit line inside the combo box. A combo box that can only be picked
    // from has none, which leads to the false below.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        target = combo->lineEdit();
    if (target == nullptr)
        return false;
    target->setFocus(Qt::MouseFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(target))
        line->selectAll();
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
        edit->selectAll();
    else
        return false;
    const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // With no characters to type, nothing would replace the selected old text, so the Delete key
    // removes it.
    if (typed.isEmpty())
        SendKey(target, Qt::Key_Delete);
    // A line feed is the Enter key, which starts a new line in a multi-line edit.
    for (const QChar character : typed) {
        // "12" followed by a line feed and "3" is sent as the keys 1, 2, Enter and 3.
        if (character == QLatin1Char('\n'))
            SendKey(target, Qt::Key_Return, QStringLiteral("\r"));
        else
            SendKey(target, 0, QString(character));
    }
    return true;
}

// Accepts the button kinds: push buttons, check boxes and radio buttons. True means that the click
// was delivered; what it changed has to be read from the control.
bool QtUserInput::Click(int controlId) const
{
    QtDialogForm* form = m_dialogs.TopForm();
    QWidget* widget = form != nullptr ? form->WidgetOf(controlId) : nullptr;
    if (!Usable(widget) || qobject_cast<QAbstractButton*>(widget) == nullptr)
        return false;
    // The field that had the focus loses it here, so what it does on being left happens before the
    // button's action.
    widget->setFocus(Qt::MouseFocusReason);
    // Check boxes and radio buttons take clicks on their mark and text only, at the left.
    const bool markAtLeft = qobject_cast<QPushButton*>(widget) == nullptr;
    // A check box of 200 by 20 is clicked at (6, 10). One just 8 wide is clicked at (4, 10), so
    // the point stays inside narrow controls.
    const QPoint at = markAtLeft ? QPoint(std::min(6, widget->width() / 2), widget->height() / 2) : widget->rect().center();
    SendClick(widget, at);
    return true;
}

// Picks a row by its index from 0 in a combo box or a list of the top dialog. A list row is really
// clicked, while a combo box has its signal sent without opening the drop-down.
bool QtUserInput::Choose(int controlId, int index) const
{
    QtDialogForm* form = m_dialogs.TopForm();
    QWidget* widget = form != nullptr ? form->WidgetOf(controlId) : nullptr;
    if (!Usable(widget))
        return false;
    widget->setFocus(Qt::MouseFocusReason);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Refused here because setting an index of -1 would clear the choice instead of failing.
        if (index < 0 || index >= combo->count())
            return false;
        // What the drop-down does when the user picks a row.
        combo->setCurrentIndex(index);
        // Setting the index does not send this signal by itself. Sending it also covers the case
        // where the user picks the row that was already current.
        emit combo->activated(index);
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // The list gives null for an index out of range, so no separate check is needed.
        QListWidgetItem* item = list->item(index);
        if (item == nullptr)
            return false;
        // Row rectangles are relative to the visible part of the list. Without scrolling, the
        // click for a row further down would land outside the viewport, which is the widget that
        // takes the list's mouse events.
        list->scrollToItem(item);
        SendClick(list->viewport(), list->visualItemRect(item).center());
        return true;
    }
    return false;
}

// Clicks a list row with Ctrl held. In a list with extended selection this adds the row to those
// chosen, or takes it out when it was chosen before; Choose drops the others there.
bool QtUserInput::ChooseAlso(int controlId, int index) const
{
    QtDialogForm* form = m_dialogs.TopForm();
    auto* list = form != nullptr ? qobject_cast<QListWidget*>(form->WidgetOf(controlId)) : nullptr;
    QListWidgetItem* item = Usable(list) ? list->item(index) : nullptr;
    if (item == nullptr)
        return false;
    list->setFocus(Qt::MouseFocusReason);
    list->scrollToItem(item);
    SendClick(list->viewport(), list->visualItemRect(item).center(), Qt::LeftButton, Qt::ControlModifier);
    return true;
}

// Inserts at the cursor, replacing just what is selected, where Type replaces the whole text.
// Combo boxes are refused even when they can be edited.
bool QtUserInput::Paste(int controlId, std::string_view text) const
{
    QtDialogForm* form = m_dialogs.TopForm();
    QWidget* widget = form != nullptr ? form->WidgetOf(controlId) : nullptr;
    if (!Usable(widget) || (qobject_cast<QLineEdit*>(widget) == nullptr && qobject_cast<QPlainTextEdit*>(widget) == nullptr))
        return false;
    // The text stays on the clipboard afterwards, in place of what was there.
    QApplication::clipboard()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    widget->setFocus(Qt::MouseFocusReason);
    SendKey(widget, Qt::Key_V, {}, Qt::ControlModifier);
    return true;
}

bool QtUserInput::PressEnter() const
{
    QtDialogForm* form = m_dialogs.TopForm();
    if (form == nullptr)
        return false;
    // The form's own focus widget: the window need not be the active one.
    QWidget* focused = form->focusWidget() != nullptr ? form->focusWidget() : form;
    SendKey(focused, Qt::Key_Return, QStringLiteral("\r"));
    return true;
}

bool QtUserInput::PressHelpKey() const
{
    QtDialogForm* form = m_dialogs.TopForm();
    if (form == nullptr)
        return false;
    // A key that the focus widget does not take travels up through its parents, so the form can
    // answer F1 for any control in it.
    SendKey(form->focusWidget() != nullptr ? form->focusWidget() : form, Qt::Key_F1);
    return true;
}

std::optional<WindowSize> QtUserInput::TopDialogSize() const
{
    const QtDialogForm* form = m_dialogs.TopForm();
    if (form == nullptr)
        return std::nullopt;
    // The size of the form's inner area, without the frame and title bar that the window manager
    // adds.
    return WindowSize{form->width(), form->height()};
}

bool QtUserInput::TopDialogCaptionFits() const
{
    const QtDialogForm* form = m_dialogs.TopForm();
    // The caption's text and the close box beside it.
    const int closeBox = form != nullptr ? form->style()->pixelMetric(QStyle::PM_TitleBarButtonSize) : 0;
    // An estimate from the form's own font, since the window manager draws the real title bar. A
    // caption 180 wide with a close box of 20 fits a form 200 wide but not one of 199. Without a
    // dialog the answer is false.
    return form != nullptr && form->fontMetrics().horizontalAdvance(form->windowTitle()) + closeBox <= form->width();
}

RgbImage QtUserInput::TopDialogPicture() const
{
    QtDialogForm* form = m_dialogs.TopForm();
    // Pixels from the screen, so the dialog has to be really on view; DialogPicture paints it
    // instead.
    return form != nullptr ? GrabShown(form) : RgbImage();
}

RgbImage QtUserInput::DialogPicture(const Dialog& dialog) const
{
    QtDialogForm* form = m_dialogs.FormOf(dialog);
    // The form is painted into a picture, so it may be covered by another window or not be the top
    // one.
    return form != nullptr ? ToRgbImage(form->grab().toImage()) : RgbImage();
}

namespace {

// The dialog must be an ancestor of the widget, as mapTo requires. Right and bottom lie just past
// the widget: one at (10, 20) of size 100 by 30 gives 10, 20, 110, 50.
Rect FrameIn(const QWidget* widget, const QWidget* dialog)
{
    const QPoint topLeft = widget->mapTo(dialog, QPoint(0, 0));
    return Rect{topLeft.x(), topLeft.y(), topLeft.x() + widget->width(), topLeft.y() + widget->height()};
}

// Compares the smallest size the toolkit asks for with the size the widget got, in both
// directions. Kinds other than buttons, group boxes and labels are not measured and count as
// fitting.
bool HasRoomForItsText(const QWidget* widget)
{
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr ||
        qobject_cast<const QGroupBox*>(widget) != nullptr || qobject_cast<const QLabel*>(widget) != nullptr)
        return widget->minimumSizeHint().width() <= widget->width() &&
               widget->minimumSizeHint().height() <= widget->height();
    return true;
}

// The text as it was set, with any ampersand that marks an access key still in it. Other kinds of
// widget give an empty string.
std::string CaptionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().toStdString();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title().toStdString();
    return {};
}

}  // namespace

// Goes by the dialog's own list of controls and keeps its order. A control for which the form has
// no widget is left out, so the result can be shorter than that list.
std::vector<QtUserInput::ShownControl> QtUserInput::TopDialogControls() const
{
    std::vector<ShownControl> controls;
    const QtDialogForm* form = m_dialogs.TopForm();
    if (form == nullptr || form->Owner() == nullptr)
        return controls;
    const Dialog& dialog = *form->Owner();
    for (std::size_t i = 0; i < dialog.ControlCount(); ++i) {
        const int id = dialog.ControlAt(i).id;
        const QWidget* widget = form->WidgetOf(id);
        if (widget == nullptr)
            continue;
        ShownControl shown;
        shown.id = id;
        shown.frame = FrameIn(widget, form);
        // Asks whether the control would show if the form did, so the answer does not depend on
        // the form being on the screen at the moment.
        shown.shown = widget->isVisibleTo(form);
        shown.textFits = HasRoomForItsText(widget);
        shown.labelText = CaptionOf(widget);
        // A separate label, where there is one, takes precedence over the control's own caption
        // set just above. The label's frame and fit are filled in just for this case.
        if (const QWidget* label = form->LabelOf(id)) {
            shown.labelFrame = FrameIn(label, form);
            shown.labelFits = HasRoomForItsText(label);
            shown.labelText = CaptionOf(label);
        }
        // Climbs from the control towards the form and stops at the first group box, so with
        // nested boxes the innermost one is reported.
        for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != form;
             parent = parent->parentWidget()) {
            if (qobject_cast<const QGroupBox*>(parent) != nullptr) {
                shown.groupBoxId = form->ControlIdOf(parent);
                break;
            }
        }
        controls.push_back(shown);
    }
    return controls;
}

// Finds a label by its exact text, ampersands included, at any depth in the form. The first match
// counts.
std::optional<Rect> QtUserInput::TopDialogTextFrame(const std::string& text) const
{
    const QtDialogForm* form = m_dialogs.TopForm();
    for (const QLabel* label : form != nullptr ? form->findChildren<QLabel*>() : QList<QLabel*>()) {
        if (label->text().toStdString() == text)
            return FrameIn(label, form);
    }
    return std::nullopt;
}

std::vector<int> QtUserInput::TopDialogTabOrder() const
{
    std::vector<int> order;
    QtDialogForm* form = m_dialogs.TopForm();
    if (form == nullptr)
        return order;
    // The focus chain is a ring that holds the form itself, so the walk starts behind the form and
    // ends on meeting it again.
    for (QWidget* widget = form->nextInFocusChain(); widget != nullptr && widget != form;
         widget = widget->nextInFocusChain()) {
        // Disabled controls stay in the list: just those that are hidden or do not take the Tab
        // key are skipped.
        if ((widget->focusPolicy() & Qt::TabFocus) == 0 || !widget->isVisibleTo(form))
            continue;
        const int id = form->ControlIdOf(widget);
        // An id of 0 is taken as no control. A control made of several widgets can come up more
        // than once in the chain; its first place counts.
        if (id != 0 && std::find(order.begin(), order.end(), id) == order.end())
            order.push_back(id);
    }
    return order;
}

// Reads disabled and hidden controls too, unlike Type. An empty result can mean an empty field, a
// missing control or a kind that is not handled.
std::string QtUserInput::ShownText(int controlId) const
{
    QtDialogForm* form = m_dialogs.TopForm();
    QWidget* widget = form != nullptr ? form->WidgetOf(controlId) : nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text().toStdString();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        return edit->toPlainText().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().toStdString();
    return {};
}

bool QtUserInput::HasFocusWithWholeTextSelected(int controlId) const
{
    QtDialogForm* form = m_dialogs.TopForm();
    QWidget* widget = form != nullptr ? form->WidgetOf(controlId) : nullptr;
    auto* line = qobject_cast<QLineEdit*>(widget);
    // For a combo box the inner edit line holds the focus and the selection. It is null when the
    // combo box is not editable, and the answer is then false.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        line = combo->lineEdit();
    // A line can only have come from a form, so the form is not null once the first test has
    // passed.
    if (line == nullptr || form->focusWidget() != line)
        return false;
    // An empty field counts as wholly selected, because both texts are then empty.
    return line->selectedText() == line->text();
}

// Takes the user's way through the menu bar, so a command that is greyed out cannot be chosen.
// When the command opens a modal dialog, the call returns after that dialog has closed.
bool QtUserInput::ChooseMenuCommand(const QtMainWindow& window, CommandId command)
{
    auto* main = qobject_cast<QMainWindow*>(window.Widget());
    QMenuBar* bar = main != nullptr ? main->menuBar() : nullptr;
    if (!Usable(bar))
        return false;
    const auto [popupEntry, entry] = MenuEntryOf(*bar, command);
    if (popupEntry == nullptr || !popupEntry->isEnabled())
        return false;
    // The menu opens from the bar; its entries are brought up to date as it shows.
    SendClick(bar, bar->actionGeometry(popupEntry).center());
    QMenu* menu = popupEntry->menu();
    // The entry is tested after the menu has opened, since its state may be stale before then. On
    // failure the menu is closed again, so that no open popup catches the next input.
    if (!menu->isVisible() || !entry->isEnabled()) {
        CloseMenus();
        return false;
    }
    SendClick(menu, menu->actionGeometry(entry).center());
    return true;
}

namespace {

// Works on the popup in front, which is the submenu when one is open. The first match is clicked
// whether it is enabled or not, so true tells that it was found and not that it did something.
bool ClickOpenMenuEntry(const std::function<bool(const QAction&)>& wanted)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return false;
    for (QAction* entry : menu->actions()) {
        if (!entry->isSeparator() && wanted(*entry)) {
            SendClick(menu, menu->actionGeometry(entry).center());
            return true;
        }
    }
    return false;
}

}  // namespace

bool QtUserInput::MenuOpen()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
}

std::vector<QtUserInput::MenuEntry> QtUserInput::OpenMenuEntries()
{
    std::vector<MenuEntry> entries;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return entries;
    for (const QAction* entry : menu->actions()) {
        QString shown = entry->text();
        // Drops the marks for access keys, so "E&xit" is listed as "Exit".
        shown.remove('&');
        entries.push_back(
            {entry->isSeparator() ? std::string("-") : shown.toStdString(), !entry->icon().isNull(), entry->isChecked()});
    }
    return entries;
}

RgbImage QtUserInput::OpenMenuPicture()
{
    // Takes any popup, also one that is not a menu, such as the list of a combo box.
    QWidget* menu = QApplication::activePopupWidget();
    return menu == nullptr ? RgbImage() : GrabShown(menu);
}

bool QtUserInput::ChooseOpenMenuEntry(CommandId command)
{
    return ClickOpenMenuEntry([command](const QAction& entry) { return entry.data().toInt() == static_cast<int>(command); });
}

bool QtUserInput::ChooseOpenMenuEntry(const std::string& text)
{
    return ClickOpenMenuEntry([&text](const QAction& entry) {
        QString shown = entry.text();
        shown.remove('&');
        return shown.toStdString() == text;
    });
}

// Opens the menu and rests the pointer on the command without choosing it. The entry may be
// disabled, since hovering needs no more than that it is there.
bool QtUserInput::PointAtMenuCommand(const QtMainWindow& window, CommandId command)
{
    auto* main = qobject_cast<QMainWindow*>(window.Widget());
    QMenuBar* bar = main != nullptr ? main->menuBar() : nullptr;
    if (!Usable(bar))
        return false;
    const auto [popupEntry, entry] = MenuEntryOf(*bar, command);
    if (popupEntry == nullptr)
        return false;
    SendClick(bar, bar->actionGeometry(popupEntry).center());
    QMenu* menu = popupEntry->menu();
    const QPoint at = menu->actionGeometry(entry).center();
    // A move with no button held is what makes a menu highlight the entry under it.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(menu->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(menu, &move);
    // Escape leaves the menu without choosing; CloseMenus then takes away any popup still open, so
    // the next input meets the window.
    SendKey(menu, Qt::Key_Escape);
    CloseMenus();
    return true;
}

// Hidden tool bars are searched as well, and the first button found for the command decides.
bool QtUserInput::ButtonShowsPicture(const QtMainWindow& window, CommandId command)
{
    for (const QToolBar* bar : window.Widget()->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (action->data().toInt() != static_cast<int>(command))
                continue;
            const auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            // The button must be set to show its icon alone, and the icon must yield a picture at
            // the bar's size; an icon without an image gives a null one.
            return button != nullptr && button->toolButtonStyle() == Qt::ToolButtonIconOnly &&
                   !action->icon().pixmap(bar->iconSize()).isNull();
        }
    }
    return false;
}

namespace {

// The button of a shown tool bar that carries the command, and its action; nulls when none.
std::pair<QToolButton*, QAction*> ToolBarButtonOf(const QtMainWindow& window, CommandId command)
{
    for (QToolBar* bar : window.Widget()->findChildren<QToolBar*>()) {
        // Hidden bars are passed over, so a command that also sits on a shown bar is found there.
        // The button can still be hidden, when the bar is too narrow for it.
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            if (action->data().toInt() == static_cast<int>(command))
                return {qobject_cast<QToolButton*>(bar->widgetForAction(action)), action};
        }
    }
    return {nullptr, nullptr};
}

}  // namespace

// Meant to be asked repeatedly, for instance as the condition of a step: when the button is hidden
// behind the arrow, the call opens the rest of the bar and answers false, and a later call finds
// the button visible.
bool QtUserInput::ToolBarButtonShown(const QtMainWindow& window, CommandId command)
{
    const auto [button, action] = ToolBarButtonOf(window, command);
    if (button == nullptr || button->isVisible())
        return button != nullptr;
    // A bar too wide for the window keeps its last buttons behind its extension arrow.
    auto* more = button->parentWidget()->findChild<QToolButton*>("qt_toolbar_ext_button");
    // The arrow stays checked while the bar is extended. Clicking it again then would fold the bar
    // up, so a second call leaves it alone.
    if (Usable(more) && !more->isChecked())
        SendClick(more, more->rect().center());
    return false;
}

// The button has to be visible already; for a bar that may be too narrow, ToolBarButtonShown must
// have answered true first.
bool QtUserInput::ClickToolBarButton(const QtMainWindow& window, CommandId command)
{
    const auto [button, action] = ToolBarButtonOf(window, command);
    if (!Usable(button) || !action->isEnabled())
        return false;
    SendClick(button, button->rect().center());
    return true;
}

// Null means that no shown bar has the command. A button behind the extension arrow is still
// reported, since its visibility is not asked.
std::optional<bool> QtUserInput::ToolBarButtonEnabled(const QtMainWindow& window, CommandId command)
{
    const auto [button, action] = ToolBarButtonOf(window, command);
    if (button == nullptr)
        return std::nullopt;
    return button->isEnabled();
}

void QtUserInput::DropFiles(const QtMainWindow& window, const std::vector<std::filesystem::path>& files)
{
    // The data lives on this stack frame. That is enough because both events are handled before
    // the function returns.
    QMimeData data;
    QList<QUrl> urls;
    for (const std::filesystem::path& file : files)
        urls << QUrl::fromLocalFile(QString::fromStdString(file.string()));
    data.setUrls(urls);
    QWidget* target = window.Widget();
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // As in a real drag, a window that does not accept the files on entry gets no drop.
    if (!enter.isAccepted())
        return;
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

bool QtUserInput::IsOnScreen(const QtMainWindow& window)
{
    const QWidget* widget = window.Widget();
    // Visible means that the program has shown the window. Exposed means that the window system
    // really has it up, which can come later.
    return widget->isVisible() && widget->windowHandle() != nullptr && widget->windowHandle()->isExposed();
}

RgbImage QtUserInput::ShownPicture(const QtMainWindow& window)
{
    return GrabShown(window.Widget());
}

RgbImage QtUserInput::ShownPicture(const QtDocumentWindow& window)
{
    return GrabShown(window.Widget());
}

RgbImage QtUserInput::ShownDialogPicture() const
{
    QtDialogForm* form = m_dialogs.TopForm();
    return form == nullptr ? RgbImage() : ToRgbImage(form->grab().toImage());
}

// The point is in the coordinates of the view's widget. The click goes to that widget itself,
// whatever may lie over it on the screen.
void QtUserInput::ClickInView(const QtDocumentWindow& window, Point at, bool rightButton)
{
    SendClick(window.Widget(), QPoint(at.x, at.y), rightButton ? Qt::RightButton : Qt::LeftButton);
}

namespace {

// The button is the one whose change caused the event, none for a move; held are those down once
// it has happened.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

void QtUserInput::PointerInView(const QtDocumentWindow& window, MouseAction action, Point at)
{
    static constexpr std::pair<MouseAction, QEvent::Type> kTypes[] = {
        {MouseAction::Press, QEvent::MouseButtonPress},
        {MouseAction::Move, QEvent::MouseMove},
        {MouseAction::Release, QEvent::MouseButtonRelease},
        {MouseAction::DoubleClick, QEvent::MouseButtonDblClick},
    };
    for (const auto& [ours, type] : kTypes) {
        if (ours != action)
            continue;
        const Qt::MouseButton button = action == MouseAction::Move ? Qt::NoButton : Qt::LeftButton;
        // A press or double click holds the left button, a release holds none. A move also holds
        // none, so it is plain hovering; DragInView sends moves with the button down.
        const Qt::MouseButtons held = action == MouseAction::Release ? Qt::NoButton : Qt::MouseButtons(button);
        SendMouse(window.Widget(), type, QPoint(at.x, at.y), button, held);
    }
}

void QtUserInput::MoveInView(const QtDocumentWindow& window, Point at)
{
    SendMouse(window.Widget(), QEvent::MouseMove, QPoint(at.x, at.y), Qt::NoButton, Qt::NoButton);
}

// A hover to the start comes first, so the view knows where the pointer is before the button goes
// down there.
void QtUserInput::DragInView(const QtDocumentWindow& window, Point from, Point to, int moves)
{
    QWidget* target = window.Widget();
    SendMouse(target, QEvent::MouseMove, QPoint(from.x, from.y), Qt::NoButton, Qt::NoButton);
    SendMouse(target, QEvent::MouseButtonPress, QPoint(from.x, from.y), Qt::LeftButton, Qt::LeftButton);
    // At least one move is sent, which also keeps the division below from meeting zero.
    const int steps = std::max(moves, 1);
    for (int k = 1; k <= steps; ++k) {
        // Whole-number steps along the line, multiplied before dividing to keep precision. From
        // (0, 0) to (10, 4) in 4 moves gives (2, 1), (5, 2), (7, 3), (10, 4); the last is the
        // exact end point.
        const QPoint at(from.x + (to.x - from.x) * k / steps, from.y + (to.y - from.y) * k / steps);
        SendMouse(target, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    SendMouse(target, QEvent::MouseButtonRelease, QPoint(to.x, to.y), Qt::LeftButton, Qt::NoButton);
}

// Sends the key to the view without making its window active. A key that is not in the table sends
// nothing, and no error is reported.
void QtUserInput::PressKeyInView(const QtDocumentWindow& window, Key key)
{
    static constexpr std::pair<Key, Qt::Key> kKeys[] = {
        {Key::Escape, Qt::Key_Escape}, {Key::Up, Qt::Key_Up},     {Key::Left, Qt::Key_Left},
        {Key::Right, Qt::Key_Right},   {Key::Down, Qt::Key_Down}, {Key::Delete, Qt::Key_Delete},
        {Key::Enter, Qt::Key_Return},  {Key::Space, Qt::Key_Space},
    };
    for (const auto& [ours, qt] : kKeys) {
        if (ours == key)
            SendKey(window.Widget(), qt);
    }
}

// True tells that the keys were handed over, not that a command ran; ShortcutCommand then tells
// which entry they reached.
bool QtUserInput::TypeKeyChord(const QtMainWindow& window, const KeyChord& chord)
{
    return TypeKeys(window.Widget(), chord);
}

// The record is shared by all windows, so a chord typed in a dialog replaces it too. Null means
// that no entry with a command took the chord, or that several claimed it.
std::optional<CommandId> QtUserInput::ShortcutCommand(const QtMainWindow&)
{
    return g_lastShortcut;
}

bool QtUserInput::ClickButtonInModalWindow(const std::string& text)
{
    // The modal window in front, of whatever kind, so this also reaches dialogs that are not the
    // program's own forms.
    QWidget* front = QApplication::activeModalWidget();
    QWindow* window = front != nullptr ? front->windowHandle() : nullptr;
    if (window == nullptr)
        return false;
    for (QAbstractButton* button : front->findChildren<QAbstractButton*>()) {
        if (!Usable(button) || button->text().remove(QLatin1Char('&')).toStdString() != text)
            continue;
        const QPointF local(button->mapTo(front, button->rect().center()));
        const QPointF global(front->mapToGlobal(local));
        // The toolkit wants the time as an int. Keeping 30 bits leaves it non-negative and at most
        // 1073741823, so the 1 added for the release cannot overflow.
        const auto now = static_cast<int>(QDateTime::currentMSecsSinceEpoch() & 0x3fffffff);
        // Enters as window system input: the toolkit picks the receiving widget by position and
        // keeps the rules of modality, which an event sent straight to the button would pass by.
        qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, now);
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, now + 1);
        return true;
    }
    return false;
}

bool QtUserInput::ModalWindowShown()
{
    return QApplication::activeModalWidget() != nullptr;
}

bool QtUserInput::TypeKeyChordInDialog(const KeyChord& chord) const
{
    // With no dialog the form is null, which TypeKeys answers with false.
    return TypeKeys(m_dialogs.TopForm(), chord);
}

// Types into whatever has the focus in the dialog, without selecting the old text first. A key
// that moves the focus therefore decides where the following characters go; Type addresses one
// control instead.
bool QtUserInput::TypeOnKeyboardInDialog(std::string_view text) const
{
    QWindow* window = ActivatedWindowOf(m_dialogs.TopForm());
    if (window == nullptr)
        return false;
    for (const QChar character : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
        const bool enter = character == QLatin1Char('\n');
        // A printable key's code is its upper-case character.
        const int key = enter ? Qt::Key_Return : static_cast<int>(character.toUpper().unicode());
        // The letter a goes out as key code 65 with the text "a". The text keeps the case, so no
        // Shift is sent for capitals.
        const QString typed = enter ? QStringLiteral("\r") : QString(character);
        qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, typed);
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, typed);
    }
    return true;
}

// Climbs from the view to the frame that holds it and closes that, as the user's click on its
// close box would. A view outside such a frame is left alone.
void QtUserInput::CloseDocument(const QtDocumentWindow& window)
{
    QWidget* frame = window.Widget();
    while (frame != nullptr && qobject_cast<QMdiSubWindow*>(frame) == nullptr)
        frame = frame->parentWidget();
    if (frame != nullptr)
        frame->close();
}

void QtUserInput::CloseMainWindow(const QtMainWindow& window)
{
    QPointer<QWidget> main = window.Widget();
    // Closing waits for the event loop, so the caller returns first even when the window asks a
    // question on its way out. The guarded pointer covers a window that is gone by then.
    QTimer::singleShot(0, main, [main] {
        if (main)
            main->close();
    });
}

// Only the events are sent; no other window really becomes active. The application leaves before
// the window and comes back after it, so the two pairs are nested.
void QtUserInput::FocusLeavesTheProgramAndComesBack(const QtMainWindow& window)
{
    QEvent applicationLeft(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &applicationLeft);
    QEvent windowLeft(QEvent::WindowDeactivate);
    QApplication::sendEvent(window.Widget(), &windowLeft);
    QEvent windowBack(QEvent::WindowActivate);
    QApplication::sendEvent(window.Widget(), &windowBack);
    QEvent applicationBack(QEvent::ApplicationActivate);
    QApplication::sendEvent(qApp, &applicationBack);
}

bool QtUserInput::HelpPointerShown()
{
    return QWhatsThis::inWhatsThisMode();
}

void QtUserInput::LeaveHelpPointer()
{
    QWhatsThis::leaveWhatsThisMode();
}

std::optional<std::string> QtUserInput::FileDialogTitle()
{
    // A title also tells that the chooser is ready for typing, because ShownFileDialog waits for
    // the keyboard to be there.
    if (QFileDialog* dialog = ShownFileDialog())
        return dialog->windowTitle().toStdString();
    return std::nullopt;
}

// The path must not be empty. True means that the accepting button was clicked; the chooser can
// stay open, for example to ask about replacing a file.
bool QtUserInput::AnswerFileDialog(const std::string& path)
{
    QFileDialog* dialog = ShownFileDialog();
    // The toolkit's own chooser gives its name field this object name, so a chooser drawn by the
    // platform cannot be answered this way.
    auto* name = dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!Usable(name))
        return false;
    ReplaceText(name, path);
    // The completion list that typing opened closes first, then the chooser's Open or Save button.
    CloseMenus();
    return ClickAcceptButton(*dialog);
}

std::optional<std::string> QtUserInput::FileDialogFileName()
{
    QFileDialog* dialog = ShownFileDialog();
    auto* name = dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!Usable(name))
        return std::nullopt;
    return name->text().toStdString();
}

bool QtUserInput::CloseFileDialog()
{
    QFileDialog* dialog = ShownFileDialog();
    if (dialog == nullptr)
        return false;
    // Escape rejects the chooser, so its caller gets no file.
    SendKey(dialog, Qt::Key_Escape);
    return true;
}

bool QtUserInput::ChooseFileType(int index)
{
    QFileDialog* dialog = ShownFileDialog();
    auto* types = dialog != nullptr ? dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")) : nullptr;
    if (!Usable(types) || index < 0 || index >= types->count())
        return false;
    // What the drop-down does when the user picks a row.
    types->setCurrentIndex(index);
    // The chooser applies the new filter on this signal; changing the row alone would leave the
    // old files listed.
    emit types->activated(index);
    return true;
}

// Null means that no chooser is ready or that it shows no such box. The label must match exactly,
// with any access key mark in it.
std::optional<bool> QtUserInput::FileDialogCheckBox(const std::string& label)
{
    QFileDialog* dialog = ShownFileDialog();
    for (QCheckBox* box : dialog != nullptr ? dialog->findChildren<QCheckBox*>() : QList<QCheckBox*>()) {
        if (box->isVisible() && box->text().toStdString() == label)
            return box->isChecked();
    }
    return std::nullopt;
}

RgbImage QtUserInput::ShownFileDialogPicture()
{
    QFileDialog* dialog = ShownFileDialog();
    return dialog == nullptr ? RgbImage() : GrabShown(dialog);
}

bool QtUserInput::ColorDialogShown()
{
    return ShownChooser<QColorDialog>() != nullptr;
}

bool QtUserInput::AnswerColorDialog(const std::string& htmlColour)
{
    QColorDialog* dialog = ShownChooser<QColorDialog>();
    QLineEdit* html = nullptr;
    for (QLineEdit* edit : dialog != nullptr ? dialog->findChildren<QLineEdit*>() : QList<QLineEdit*>()) {
        // The field for the HTML notation is known by its content, such as "#ff8000", since the
        // other edit fields hold plain numbers.
        if (edit->text().startsWith(QLatin1Char('#')))
            html = edit;
    }
    if (!Usable(html))
        return false;
    ReplaceText(html, htmlColour);
    return ClickAcceptButton(*dialog);
}

bool QtUserInput::MiddleClickTab(const QtMainWindow& window, int index)
{
    // The first tab bar anywhere in the window is taken; TabLabels looks it up the same way, so
    // its positions serve as the index here.
    auto* tabs = window.Widget()->findChild<QTabBar*>();
    if (tabs == nullptr || index < 0 || index >= tabs->count())
        return false;
    SendClick(tabs, tabs->tabRect(index).center(), Qt::MiddleButton);
    return true;
}

std::vector<std::string> QtUserInput::TabLabels(const QtMainWindow& window)
{
    std::vector<std::string> labels;
    if (const auto* tabs = window.Widget()->findChild<QTabBar*>()) {
        for (int index = 0; index < tabs->count(); ++index)
            labels.push_back(tabs->tabText(index).toStdString());
    }
    return labels;
}

// Looks for the frame around the view as CloseDocument does. A view that is in no frame gives
// false.
bool QtUserInput::FillsItsTab(const QtDocumentWindow& window)
{
    QWidget* frame = window.Widget();
    while (frame != nullptr && qobject_cast<QMdiSubWindow*>(frame) == nullptr)
        frame = frame->parentWidget();
    return frame != nullptr && frame->isMaximized() && !frame->isMinimized();
}

std::optional<std::string> QtUserInput::MessageBoxText()
{
    if (QMessageBox* box = ShownMessageBox())
        return box->text().toStdString();
    return std::nullopt;
}

// Presses the default button, the one Enter would take, or the first in the box's list when none
// is the default. True means that the click was sent.
bool QtUserInput::AnswerMessageBox()
{
    QMessageBox* box = ShownMessageBox();
    if (box == nullptr)
        return false;
    QAbstractButton* button = box->defaultButton();
    if (button == nullptr && !box->buttons().isEmpty())
        button = box->buttons().front();
    if (button == nullptr)
        return false;
    SendClick(button, button->rect().center());
    return true;
}

// Clicks the button set as the answer to Escape. A box without one gives false and stays open.
bool QtUserInput::DeclineMessageBox()
{
    QMessageBox* box = ShownMessageBox();
    if (box == nullptr || box->escapeButton() == nullptr)
        return false;
    QAbstractButton* button = box->escapeButton();
    SendClick(button, button->rect().center());
    return true;
}

bool QtUserInput::ClickMessageBoxButton(const std::string& text)
{
    QMessageBox* box = ShownMessageBox();
    for (QAbstractButton* button : box != nullptr ? box->buttons() : QList<QAbstractButton*>()) {
        // The access key mark is left out of the comparison, so "Yes" finds a button labelled
        // "&Yes".
        if (button->text().remove(QLatin1Char('&')).toStdString() == text) {
            SendClick(button, button->rect().center());
            return true;
        }
    }
    return false;
}

bool QtUserInput::PrintPreviewShown()
{
    return ShownPrintPreview() != nullptr;
}

bool QtUserInput::ClosePrintPreview()
{
    QPrintPreviewDialog* preview = ShownPrintPreview();
    if (preview == nullptr)
        return false;
    // Sent straight to the preview, which closes on it as a dialog does on Escape, without
    // printing.
    SendKey(preview, Qt::Key_Escape);
    return true;
}

}  // namespace plat
