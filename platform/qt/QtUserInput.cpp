#include "platform/qt/QtUserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

#include "platform/qt/QtDialogBackend.h"
#include "platform/qt/QtDialogForm.h"
#include "platform/qt/QtDocumentWindow.h"

namespace plat {

namespace {

void SendKey(QWidget* target, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void SendClick(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

bool Usable(const QWidget* widget)
{
    return widget != nullptr && widget->isVisible() && widget->isEnabled();
}

void RunNext(std::shared_ptr<std::deque<std::function<void()>>> steps)
{
    if (steps->empty())
        return;
    QTimer::singleShot(0, qApp, [steps] {
        const std::function<void()> step = std::move(steps->front());
        steps->pop_front();
        // The next step is queued first: this one may open a modal loop that only it ends.
        RunNext(steps);
        step();
    });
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

void QtUserInput::RunLater(std::vector<std::function<void()>> steps)
{
    RunNext(std::make_shared<std::deque<std::function<void()>>>(steps.begin(), steps.end()));
}

std::optional<int> QtUserInput::TopDialogId() const
{
    QtDialogForm* form = m_dialogs.TopForm();
    if (form == nullptr || form->Owner() == nullptr)
        return std::nullopt;
    return form->Owner()->Id();
}

bool QtUserInput::Type(int controlId, std::string_view text) const
{
    QtDialogForm* form = m_dialogs.TopForm();
    QWidget* widget = form != nullptr ? form->WidgetOf(controlId) : nullptr;
    if (!Usable(widget))
        return false;
    QWidget* target = widget;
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
    if (typed.isEmpty())
        SendKey(target, Qt::Key_Delete);
    for (const QChar character : typed)
        SendKey(target, 0, QString(character));
    return true;
}

bool QtUserInput::Click(int controlId) const
{
    QtDialogForm* form = m_dialogs.TopForm();
    QWidget* widget = form != nullptr ? form->WidgetOf(controlId) : nullptr;
    if (!Usable(widget) || qobject_cast<QAbstractButton*>(widget) == nullptr)
        return false;
    widget->setFocus(Qt::MouseFocusReason);
    // Check boxes and radio buttons take clicks on their mark and text only, at the left.
    const bool markAtLeft = qobject_cast<QPushButton*>(widget) == nullptr;
    const QPoint at = markAtLeft ? QPoint(std::min(6, widget->width() / 2), widget->height() / 2) : widget->rect().center();
    SendClick(widget, at);
    return true;
}

bool QtUserInput::Choose(int controlId, int index) const
{
    QtDialogForm* form = m_dialogs.TopForm();
    QWidget* widget = form != nullptr ? form->WidgetOf(controlId) : nullptr;
    if (!Usable(widget))
        return false;
    widget->setFocus(Qt::MouseFocusReason);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (index < 0 || index >= combo->count())
            return false;
        // What the drop-down does when the user picks a row.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        QListWidgetItem* item = list->item(index);
        if (item == nullptr)
            return false;
        list->scrollToItem(item);
        SendClick(list->viewport(), list->visualItemRect(item).center());
        return true;
    }
    return false;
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
    return {};
}

bool QtUserInput::HasFocusWithWholeTextSelected(int controlId) const
{
    QtDialogForm* form = m_dialogs.TopForm();
    QWidget* widget = form != nullptr ? form->WidgetOf(controlId) : nullptr;
    auto* line = qobject_cast<QLineEdit*>(widget);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        line = combo->lineEdit();
    if (line == nullptr || form->focusWidget() != line)
        return false;
    return line->selectedText() == line->text();
}

void QtUserInput::ClickInView(const QtDocumentWindow& window, Point at, bool rightButton)
{
    SendClick(window.Widget(), QPoint(at.x, at.y), rightButton ? Qt::RightButton : Qt::LeftButton);
}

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

void QtUserInput::CloseDocument(const QtDocumentWindow& window)
{
    QWidget* frame = window.Widget();
    while (frame != nullptr && qobject_cast<QMdiSubWindow*>(frame) == nullptr)
        frame = frame->parentWidget();
    if (frame != nullptr)
        frame->close();
}

std::optional<std::string> QtUserInput::MessageBoxText()
{
    if (QMessageBox* box = ShownMessageBox())
        return box->text().toStdString();
    return std::nullopt;
}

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

}  // namespace plat
