#include "platform/qt/QtDialogBackend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/LoopDepthGuard.h"
#include "platform/qt/QtDialogForm.h"

namespace plat {

namespace {

// Forgets a form when the modal run leaves, by any path.
class FormRegistration {
public:
    FormRegistration(std::map<const Dialog*, QtDialogForm*>& forms, std::map<const Dialog*, unsigned long long>& order,
                     unsigned long long sequence, const Dialog& dialog, QtDialogForm& form)
        : m_forms(forms), m_order(order), m_dialog(dialog)
    {
        m_forms[&dialog] = &form;
        m_order[&dialog] = sequence;
    }
    ~FormRegistration()
    {
        m_forms.erase(&m_dialog);
        m_order.erase(&m_dialog);
    }
    FormRegistration(const FormRegistration&) = delete;
    FormRegistration& operator=(const FormRegistration&) = delete;

private:
    std::map<const Dialog*, QtDialogForm*>& m_forms;
    std::map<const Dialog*, unsigned long long>& m_order;
    const Dialog& m_dialog;
};

// F1 in a dialog presses its Help button, as a click would. The key reaches the form when the
// field that has the focus does not take it.
class HelpKey : public QObject {
public:
    HelpKey(QtDialogForm& form, QAbstractButton& help) : QObject(&form), m_help(help) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) {
            return QObject::eventFilter(watched, event);
        }
        if (m_help.isEnabled() && m_help.isVisible()) {
            m_help.click();
        }
        return true;
    }

private:
    QAbstractButton& m_help;
};

void BindF1ToHelp(QtDialogForm& form)
{
    if (auto* help = qobject_cast<QAbstractButton*>(form.WidgetOf(kIdHelp))) {
        form.installEventFilter(new HelpKey(form, *help));
    }
}

}  // namespace

QtDialogBackend::~QtDialogBackend()
{
    for (auto& [dialog, form] : m_forms) {
        form->Detach();
        form->deleteLater();
    }
}

QtDialogForm* QtDialogBackend::FormOf(const Dialog& dialog) const
{
    const auto found = m_forms.find(&dialog);
    return found != m_forms.end() ? found->second : nullptr;
}

QtDialogForm* QtDialogBackend::TopForm() const
{
    QtDialogForm* top = nullptr;
    unsigned long long latest = 0;
    for (const auto& [dialog, form] : m_forms) {
        const unsigned long long opened = m_openOrder.at(dialog);
        if (form->isVisible() && (top == nullptr || opened > latest)) {
            top = form;
            latest = opened;
        }
    }
    return top;
}

int QtDialogBackend::RunModal(Dialog& dialog)
{
    QtDialogForm form(dialog, QApplication::activeWindow());
    const FormRegistration registration(m_forms, m_openOrder, ++m_opened, dialog, form);
    form.setModal(true);
    BindF1ToHelp(form);
    dialog.Initialise();
    if (!dialog.IsEnded()) {
        form.SyncFocus();
        // The idle pass waits until the dialog is answered, as it does for any loop.
        const LoopDepthGuard modalLoop;
        form.exec();
    }
    form.Detach();
    return dialog.Result();
}

void QtDialogBackend::ShowModeless(Dialog& dialog)
{
    auto* form = new QtDialogForm(dialog, QApplication::activeWindow());
    m_forms[&dialog] = form;
    m_openOrder[&dialog] = ++m_opened;
    form->setModal(false);
    BindF1ToHelp(*form);
    form->show();
    dialog.Initialise();
    form->SyncFocus();
}

void QtDialogBackend::CloseModeless(Dialog& dialog)
{
    QtDialogForm* form = FormOf(dialog);
    if (form == nullptr)
        return;
    m_forms.erase(&dialog);
    m_openOrder.erase(&dialog);
    form->Detach();
    form->hide();
    // Possibly called from one of the form's own handlers: delete it once they have returned.
    form->deleteLater();
}

void QtDialogBackend::ControlChanged(Dialog& dialog, std::size_t controlIndex)
{
    if (QtDialogForm* form = FormOf(dialog))
        form->SyncControl(controlIndex);
}

void QtDialogBackend::CaptionChanged(Dialog& dialog)
{
    if (QtDialogForm* form = FormOf(dialog))
        form->SyncCaption();
}

void QtDialogBackend::FocusChanged(Dialog& dialog)
{
    if (QtDialogForm* form = FormOf(dialog))
        form->SyncFocus();
}

void QtDialogBackend::EndRequested(Dialog& dialog)
{
    if (QtDialogForm* form = FormOf(dialog))
        form->Finish(dialog.Result());
}

void QtDialogBackend::StartTimer(Dialog& dialog, unsigned timerId, unsigned milliseconds)
{
    if (QtDialogForm* form = FormOf(dialog))
        form->StartTimer(timerId, milliseconds);
}

void QtDialogBackend::StopTimer(Dialog& dialog, unsigned timerId)
{
    if (QtDialogForm* form = FormOf(dialog))
        form->StopTimer(timerId);
}

std::unique_ptr<ControlDrawing> QtDialogBackend::DrawOnControl(Dialog& dialog, std::size_t controlIndex)
{
    QtDialogForm* form = FormOf(dialog);
    if (form == nullptr)
        return nullptr;
    return form->DrawOnControl(controlIndex);
}

}  // namespace plat
