#pragma once

#include <QDialog>
#include <QTimer>

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/Dialog.h"
#include "platform/DialogBackend.h"

class QWidget;
class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;

namespace plat {

// A dialog template rendered as a form. The widgets show the dialog's control state; a user's
// action becomes the matching Dialog::User* call, after which the widgets are synchronised
// from the state again, so Qt's own toggling never disagrees with the dialog. Signals that
// programmatic changes also emit are ignored while the form synchronises itself.
class QtDialogForm : public QDialog {
public:
    QtDialogForm(Dialog& dialog, QWidget* parent);
    ~QtDialogForm() override;

    Dialog* Owner() const { return m_dialog; }
    // The dialog is going away: no more calls into it.
    void Detach();

    void SyncControl(std::size_t index);
    void SyncAll();
    void SyncCaption();
    void SyncFocus();
    void StartTimer(unsigned timerId, unsigned milliseconds);
    void StopTimer(unsigned timerId);
    // Ends the form's modal loop with the dialog's result.
    void Finish(int result);

    // The widget that shows a control, or null (for tests and input automation).
    QWidget* WidgetOf(int controlId) const;
    // The field label shown before a control, or null.
    QWidget* LabelOf(int controlId) const;
    // Draws into a picture of the control's size that the control shows once the drawing ends.
    std::unique_ptr<ControlDrawing> DrawOnControl(std::size_t index);
    int ControlIdOf(const QWidget* widget) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void enterEvent(QEnterEvent* event) override;

private:
    // A row of the form: the field with its label, if any.
    struct FormRow {
        QWidget* label = nullptr;
        QWidget* field = nullptr;
        bool startsGroup = false;  // a caption, a group box or a check box: columns break only here
        std::size_t index = 0;     // the control's
    };
    // A row with the fields drawn beside it.
    using FormLine = std::vector<FormRow>;

    void Build();
    std::size_t LayOutTable(QGridLayout& table, const std::vector<FormRow>& rows);
    QGridLayout* TakePlacedGrid(std::vector<FormRow>& rows);
    std::vector<std::vector<QWidget*>> TableCells(const std::vector<FormRow>& rows, std::size_t& next) const;
    void FitLineToText(QLineEdit& line) const;
    void LayOutInColumns(QHBoxLayout& columns, const std::vector<FormRow>& rows, int maxHeight);
    std::vector<FormLine> Lines(const std::vector<FormRow>& rows) const;
    static int LineHeight(const FormLine& line);
    static int RowHeight(const FormRow& row);
    static void AddLine(QFormLayout& layout, const FormLine& line);
    QLineEdit* NumberWideLineEdit();
    QWidget* CreateWidget(std::size_t index);
    void Connect(std::size_t index, QWidget* widget);
    void AfterUserAction();
    void FocusMovedTo(QWidget* widget);

    Dialog* m_dialog;
    std::vector<QWidget*> m_widgets;  // per control index; the field's own widget
    std::vector<QWidget*> m_labels;   // field labels with their leaders, or null
    std::set<const QWidget*> m_fitToText;  // readings and a table's fields: as wide as what they show
    std::map<unsigned, std::unique_ptr<QTimer>> m_timers;
    bool m_syncing = false;
    bool m_finished = false;
};

}  // namespace plat
