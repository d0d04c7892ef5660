#include "platform/qt/QtDialogForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QScrollBar>
#include <QTextDocument>
#include <QFontMetrics>
#include <QTreeWidget>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

#include "platform/DialogDrawingOrder.h"
#include "platform/qt/QPainterDrawContext.h"
#include "platform/qt/QtLeaderLabel.h"

namespace plat {

namespace {

// The form area of a dialog fits a 1366 x 768 screen with the caption, the button row and a
// panel; the width is capped likewise.
constexpr int kMaxFormHeight = 560;
constexpr int kFormMargin = 8;
// A form whose columns would be wider than a 1280 x 1024 screen takes columns just as much taller
// as it needs to fit.
constexpr int kMaxFormWidth = 1200;
constexpr int kMaxTallFormHeight = 860;
constexpr int kTallerStep = 20;
constexpr int kMaxDialogWidth = 1300;
// The caption's room beyond its text: the close box and the frame's margins.
constexpr int kCaptionAllowance = 120;
constexpr int kRowSpacing = 6;
// A form is laid out at its minimum size, where a line edit would shrink to a few pixels: every
// one keeps room for a number such as "-0.00001".
constexpr char kWidestNumber[] = "-0.00001";

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Static texts without a buddy show "&" as it is typed; the access-key marks come off.
QString WithoutAccessKeys(const std::string& text)
{
    QString result;
    const QString source = FromUtf8(text);
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source[i] == '&') {
            if (i + 1 < source.size() && source[i + 1] == '&')
                result += '&';
            else
                continue;
            ++i;
            continue;
        }
        result += source[i];
    }
    return result;
}

// The width of a line edit that shows the text whole.
int WidthFor(const QLineEdit& line, const QString& text)
{
    const QMargins margins = line.textMargins();
    return line.fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() +
           2 * line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
}

bool IsStandardButton(const DialogControl& control)
{
    return control.IsPushButton() && (control.id == kIdOk || control.id == kIdCancel || control.id == kIdHelp);
}

// A list or a text that only shows grows to show its content whole, as far as a small screen has
// room: the longest entry or line across, and the rows down to the height of the form.
constexpr int kMaxContentWidth = 1000;
constexpr int kMaxListRows = 16;

void FitListToContent(QListWidget& list)
{
    const int frame = 2 * list.frameWidth();
    const int scrollBar = list.verticalScrollBar()->sizeHint().width();
    list.setMinimumWidth(std::min(list.sizeHintForColumn(0) + frame + scrollBar, kMaxContentWidth));
    const int rows = std::min(list.count(), kMaxListRows);
    if (rows > 0)
        list.setMinimumHeight(std::min(rows * list.sizeHintForRow(0) + frame, kMaxFormHeight / 2));
}

// A text of several lines opens with room to read or write a page of it: so many columns and
// lines at least.
constexpr int kPageColumns = 72;
constexpr int kPageLines = 16;

int TextFrame(const QPlainTextEdit& edit)
{
    return 2 * edit.frameWidth() + 2 * static_cast<int>(edit.document()->documentMargin());
}

void FitTextToPage(QPlainTextEdit& edit)
{
    const QFontMetrics metrics(edit.font());
    const int scrollBar = edit.verticalScrollBar()->sizeHint().width();
    edit.setMinimumWidth(kPageColumns * metrics.averageCharWidth() + TextFrame(edit) + scrollBar);
    edit.setMinimumHeight(kPageLines * metrics.lineSpacing() + TextFrame(edit));
}

void FitTextToContent(QPlainTextEdit& edit)
{
    const QFontMetrics metrics(edit.font());
    const QStringList lines = edit.toPlainText().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int frame = TextFrame(edit);
    const int scrollBar = edit.verticalScrollBar()->sizeHint().width();
    const int page = kPageColumns * metrics.averageCharWidth();
    edit.setMinimumWidth(std::min(std::max(widest, page) + frame + scrollBar, kMaxContentWidth));
    const int height = static_cast<int>(lines.size()) * metrics.lineSpacing() + frame;
    edit.setMinimumHeight(std::min(height, kMaxFormHeight - 2 * metrics.lineSpacing()));
}

// A plain text without a colon: a heading over a table's column.
bool IsHeading(const DialogControl& control)
{
    return control.kind == ControlKind::Label && control.id == kIdStatic && !control.label.empty() &&
           control.label.back() != ':';
}

// A text ending in a colon: the caption that begins a table's row.
bool IsRowCaption(const DialogControl& control)
{
    return control.kind == ControlKind::Label && control.id == kIdStatic && !control.label.empty() &&
           control.label.back() == ':';
}

// A colour swatch: a label that the dialog paints, not a text.
bool IsSwatch(const DialogControl& control)
{
    return control.kind == ControlKind::Label && control.id != kIdStatic && control.label.empty();
}

// A caption, a group box or a check box begins the rows that belong together.
bool StartsGroupOfRows(const DialogControl& control)
{
    return (control.kind == ControlKind::Label && control.id == kIdStatic && !control.label.empty()) ||
           control.kind == ControlKind::GroupBox || control.kind == ControlKind::CheckBox ||
           control.kind == ControlKind::ThreeStateCheckBox;
}

bool HasFieldLabel(const DialogControl& control)
{
    switch (control.kind) {
    case ControlKind::Edit:
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList:
    case ControlKind::ListBox:
    case ControlKind::Tree:
    case ControlKind::ProgressBar:
    case ControlKind::ScrollBar:
        return !control.label.empty();
    default:
        return false;
    }
}

Qt::CheckState CheckStateOf(int check)
{
    return check == 1 ? Qt::Checked : check == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

ScrollAction ScrollActionOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollAction::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollAction::LineDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollAction::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollAction::PageDown;
    case QAbstractSlider::SliderToMinimum:
        return ScrollAction::Top;
    case QAbstractSlider::SliderToMaximum:
        return ScrollAction::Bottom;
    case QAbstractSlider::SliderMove:
        return ScrollAction::ThumbTrack;
    default:
        return ScrollAction::EndScroll;
    }
}

template <class Items>
bool SameTexts(const Items& items, const QStringList& shown)
{
    if (static_cast<qsizetype>(items.size()) != shown.size())
        return false;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (FromUtf8(items[static_cast<std::size_t>(i)].text) != shown[i])
            return false;
    }
    return true;
}

QStringList ItemTexts(const std::vector<ListItem>& items)
{
    QStringList texts;
    for (const ListItem& item : items)
        texts << FromUtf8(item.text);
    return texts;
}

}  // namespace

QtDialogForm::QtDialogForm(Dialog& dialog, QWidget* parent) : QDialog(parent), m_dialog(&dialog)
{
    // A dialog has a caption and a close box, and keeps the size its form needs.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setWindowTitle(FromUtf8(dialog.Caption()));
    Build();
    SyncAll();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusMovedTo(now); });
}

QtDialogForm::~QtDialogForm()
{
    // Closing a nested form moves the focus while QDialog's destructor runs; this part of the
    // object is gone by then.
    disconnect(qApp, nullptr, this, nullptr);
}

void QtDialogForm::Detach()
{
    m_dialog = nullptr;
    m_timers.clear();
}

QWidget* QtDialogForm::WidgetOf(int controlId) const
{
    if (m_dialog == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if (m_dialog->ControlAt(i).id == controlId)
            return m_widgets[i];
    }
    return nullptr;
}

QWidget* QtDialogForm::LabelOf(int controlId) const
{
    if (m_dialog == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        if (m_dialog->ControlAt(i).id == controlId)
            return m_labels[i];
    }
    return nullptr;
}

int QtDialogForm::ControlIdOf(const QWidget* widget) const
{
    if (m_dialog == nullptr)
        return 0;
    for (; widget != nullptr && widget != this; widget = widget->parentWidget()) {
        const auto found = std::find(m_widgets.begin(), m_widgets.end(), widget);
        if (found != m_widgets.end())
            return m_dialog->ControlAt(static_cast<std::size_t>(found - m_widgets.begin())).id;
    }
    return 0;
}

void QtDialogForm::Build()
{
    auto* outer = new QVBoxLayout(this);
    // Close margins: the tallest forms still fit a small screen with the button row.
    outer->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);

    // A group box's rows, laid out in columns of their own once all are known, so that a group of
    // many boxes still fits a small screen.
    std::map<std::size_t, std::pair<QGroupBox*, std::vector<FormRow>>> groups;
    std::vector<FormRow> topRows;
    const std::size_t count = m_dialog->ControlCount();
    const std::vector<std::size_t> order = DrawingOrder(m_dialog->Template());
    const std::vector<std::optional<std::size_t>> enclosing = EnclosingGroupBoxes(m_dialog->Template(), order);
    m_widgets.assign(count, nullptr);
    m_labels.assign(count, nullptr);
    for (const std::size_t i : order) {
        const DialogControl& control = m_dialog->ControlAt(i);
        QWidget* widget = CreateWidget(i);
        m_widgets[i] = widget;
        Connect(i, widget);
        if (IsStandardButton(control)) {
            buttonRow->addWidget(widget);
            continue;
        }
        if (control.kind == ControlKind::GroupBox)
            groups[i].first = static_cast<QGroupBox*>(widget);
        QWidget* label = nullptr;
        if (HasFieldLabel(control)) {
            auto* leader = new QtLeaderLabel(FromUtf8(control.label), this);
            leader->setBuddy(widget);
            m_labels[i] = leader;
            label = leader;
        }
        const FormRow row{label, widget, StartsGroupOfRows(control), i};
        if (enclosing[i].has_value() && groups.contains(*enclosing[i]))
            groups[*enclosing[i]].second.push_back(row);
        else
            topRows.push_back(row);
    }
    for (auto& [id, group] : groups) {
        auto* inside = new QVBoxLayout(group.first);
        if (QGridLayout* grid = TakePlacedGrid(group.second))
            inside->addLayout(grid);
        auto* columnsInside = new QHBoxLayout;
        inside->addLayout(columnsInside);
        LayOutInColumns(*columnsInside, group.second, kMaxFormHeight);
    }
    if (QGridLayout* grid = TakePlacedGrid(topRows))
        outer->insertLayout(0, grid);
    ensurePolished();
    auto* table = new QGridLayout;
    const std::size_t inTable = LayOutTable(*table, topRows);
    if (inTable > 0) {
        outer->insertLayout(0, table);
        topRows.erase(topRows.begin(), topRows.begin() + static_cast<std::ptrdiff_t>(inTable));
    } else {
        delete table;
    }
    for (int height = kMaxFormHeight;; height += kTallerStep) {
        LayOutInColumns(*columns, topRows, height);
        if (columns->minimumSize().width() <= kMaxFormWidth || height >= kMaxTallFormHeight)
            break;
        while (QLayoutItem* column = columns->takeAt(0))
            delete column;
    }
    outer->addLayout(buttonRow);
    // The whole caption shows: the dialog is at least as wide as its text and the close box. No
    // row is squeezed either, where a window would otherwise be kept to two thirds of the screen.
    const int captionWidth = fontMetrics().horizontalAdvance(windowTitle()) + kCaptionAllowance;
    outer->addStrut(std::min(captionWidth, kMaxDialogWidth));
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    // Tab order follows the template, buttons of the bottom row included.
    QWidget* previous = nullptr;
    for (QWidget* widget : m_widgets) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous != nullptr)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

// Texts, edits and lists that carry their place (a table's heads, row captions and cells) make a
// grid of their own, rows by their top edge and columns by their left edge, whatever their template order; the
// tab order stays the template's. None: no grid.
QGridLayout* QtDialogForm::TakePlacedGrid(std::vector<FormRow>& rows)
{
    const std::vector<ControlTemplate>& controls = m_dialog->Template().controls;
    const auto placed = [&controls](const FormRow& row) {
        const ControlTemplate& control = controls[row.index];
        const bool cellKind = control.kind == ControlKind::Label || control.kind == ControlKind::Edit ||
                              control.kind == ControlKind::ComboDropDown || control.kind == ControlKind::ComboDropList;
        return cellKind && control.geometry.has_value();
    };
    std::vector<FormRow> cells;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(cells), placed);
    if (cells.empty())
        return nullptr;
    rows.erase(std::remove_if(rows.begin(), rows.end(), placed), rows.end());
    std::set<int> lefts;
    std::set<int> tops;
    for (const FormRow& cell : cells) {
        lefts.insert(controls[cell.index].geometry->x);
        tops.insert(controls[cell.index].geometry->y);
    }
    auto* grid = new QGridLayout;
    for (const FormRow& cell : cells) {
        const DialogRect& place = *controls[cell.index].geometry;
        const int row = static_cast<int>(std::distance(tops.begin(), tops.find(place.y)));
        const int column = static_cast<int>(std::distance(lefts.begin(), lefts.find(place.x)));
        grid->addWidget(cell.field, row, column);
        if (auto* line = qobject_cast<QLineEdit*>(cell.field))
            m_fitToText.insert(line);
    }
    return grid;
}

// Headings over rows alike: a form that begins with three or more headings, followed by rows that
// each begin with a caption and hold as many cells as there are headings (the caption's column
// may go without one), shows them as a table, each heading over its column; how many rows it took.
std::size_t QtDialogForm::LayOutTable(QGridLayout& table, const std::vector<FormRow>& rows)
{
    std::size_t headings = 0;
    while (headings < rows.size() && rows[headings].label == nullptr &&
           IsHeading(m_dialog->ControlAt(rows[headings].index)))
        ++headings;
    constexpr std::size_t kFewestHeadings = 3;
    if (headings < kFewestHeadings)
        return 0;
    std::vector<std::vector<std::vector<QWidget*>>> tableRows;
    std::size_t taken = headings;
    for (std::size_t next = headings; next < rows.size();) {
        std::vector<std::vector<QWidget*>> cells = TableCells(rows, next);
        const bool fits = cells.size() == headings || cells.size() == headings + 1;
        if (!fits || (!tableRows.empty() && cells.size() != tableRows.front().size()))
            break;
        tableRows.push_back(std::move(cells));
        taken = next;
    }
    constexpr std::size_t kFewestRows = 2;
    if (tableRows.size() < kFewestRows)
        return 0;
    const int firstHeadedColumn = static_cast<int>(tableRows.front().size() - headings);
    for (std::size_t column = 0; column < headings; ++column)
        table.addWidget(rows[column].field, 0, firstHeadedColumn + static_cast<int>(column));
    for (std::size_t row = 0; row < tableRows.size(); ++row) {
        for (std::size_t column = 0; column < tableRows[row].size(); ++column) {
            const std::vector<QWidget*>& widgets = tableRows[row][column];
            auto* cell = new QHBoxLayout;
            for (QWidget* widget : widgets) {
                cell->addWidget(widget);
                if (auto* line = qobject_cast<QLineEdit*>(widget))
                    m_fitToText.insert(line);
            }
            // A swatch, which has no text to size it, is as wide as the button beside it.
            if (auto* button = qobject_cast<QPushButton*>(widgets.back()); widgets.size() == 2 && button != nullptr) {
                button->setText(FromUtf8(m_dialog->Control(ControlIdOf(button)).label));
                widgets.front()->setMinimumWidth(button->sizeHint().width());
            }
            table.addLayout(cell, static_cast<int>(row) + 1, static_cast<int>(column));
        }
    }
    return taken;
}

// The cells of the table row that begins at `next` (its caption, then each field in a cell of its
// own, a swatch with the button that changes it in one), and `next` moved past them; none when
// the rows there make no table row.
std::vector<std::vector<QWidget*>> QtDialogForm::TableCells(const std::vector<FormRow>& rows, std::size_t& next) const
{
    if (!IsRowCaption(m_dialog->ControlAt(rows[next].index)))
        return {};
    std::vector<std::vector<QWidget*>> cells{{rows[next].field}};
    std::size_t at = next + 1;
    for (; at < rows.size() && !rows[at].startsGroup; ++at) {
        if (rows[at].label != nullptr)
            return {};
        const bool swatchWithButton = IsSwatch(m_dialog->ControlAt(rows[at].index)) && at + 1 < rows.size() &&
                                      !rows[at + 1].startsGroup &&
                                      m_dialog->ControlAt(rows[at + 1].index).IsPushButton();
        if (swatchWithButton) {
            cells.push_back({rows[at].field, rows[at + 1].field});
            ++at;
        } else {
            cells.push_back({rows[at].field});
        }
    }
    next = at;
    return cells;
}

// The rows go down one column until it would make the dialog taller than a small screen, then
// on in the next column; a new column starts only with a row that begins a group of rows, so that
// a caption stays with its fields (rows without any such beginning break anywhere). A field
// without a label of its own stands in one line beside the text, radio button or check box
// before it.
void QtDialogForm::LayOutInColumns(QHBoxLayout& columns, const std::vector<FormRow>& rows, int maxHeight)
{
    const std::vector<FormLine> lines = Lines(rows);
    int total = 0;
    for (const FormLine& line : lines)
        total += LineHeight(line);
    const int columnCount = std::max(1, (total + maxHeight - 1) / maxHeight);
    const int perColumn = total / columnCount + 1;
    const bool grouped = std::any_of(rows.begin(), rows.end(), [](const FormRow& row) { return row.startsGroup; });
    // The height of the group that each line begins (its own height for a line inside a group).
    std::vector<int> groupHeight(lines.size(), 0);
    for (std::size_t i = lines.size(); i-- > 0;) {
        const bool last = i + 1 == lines.size();
        groupHeight[i] = LineHeight(lines[i]) + (last || lines[i + 1].front().startsGroup ? 0 : groupHeight[i + 1]);
    }
    QFormLayout* column = nullptr;
    int filled = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FormLine& line = lines[i];
        const bool startsGroup = line.front().startsGroup;
        const bool mayBreak = !grouped || startsGroup;
        const int needed = startsGroup ? groupHeight[i] : LineHeight(line);
        if (column == nullptr || (mayBreak && filled + needed > perColumn && filled > 0)) {
            column = new QFormLayout;
            column->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
            columns.addLayout(column, 1);
            filled = 0;
        }
        AddLine(*column, line);
        filled += LineHeight(line);
    }
}

// The rows in lines: each with the fields that stand beside it.
std::vector<QtDialogForm::FormLine> QtDialogForm::Lines(const std::vector<FormRow>& rows) const
{
    const auto isField = [this](const FormRow& row) {
        const DialogControl& control = m_dialog->ControlAt(row.index);
        const bool singleLine = control.kind == ControlKind::Edit && (control.style & kMultiLine) == 0;
        return row.label == nullptr && (singleLine || control.IsCombo());
    };
    const auto takesFieldBeside = [this](const FormRow& row) {
        const DialogControl& control = m_dialog->ControlAt(row.index);
        return row.label == nullptr &&
               (control.IsCheckable() || (control.kind == ControlKind::Label && !control.label.empty()));
    };
    std::vector<FormLine> lines;
    for (const FormRow& row : rows) {
        if (!lines.empty() && isField(row) && takesFieldBeside(lines.back().front()))
            lines.back().push_back(row);
        else
            lines.push_back({row});
    }
    return lines;
}

int QtDialogForm::LineHeight(const FormLine& line)
{
    int height = 0;
    for (const FormRow& row : line)
        height = std::max(height, RowHeight(row));
    return height;
}

int QtDialogForm::RowHeight(const FormRow& row)
{
    const int field = row.field->sizeHint().height();
    const int label = row.label != nullptr ? row.label->sizeHint().height() : 0;
    return std::max(field, label) + kRowSpacing;
}

void QtDialogForm::AddLine(QFormLayout& layout, const FormLine& line)
{
    const FormRow& row = line.front();
    if (line.size() > 1) {
        auto* beside = new QHBoxLayout;
        for (std::size_t i = 1; i < line.size(); ++i)
            beside->addWidget(line[i].field);
        layout.addRow(row.field, beside);
    } else if (row.label != nullptr) {
        layout.addRow(row.label, row.field);
    } else {
        layout.addRow(row.field);
    }
}

QLineEdit* QtDialogForm::NumberWideLineEdit()
{
    auto* line = new QLineEdit(this);
    line->setMinimumWidth(WidthFor(*line, QLatin1String(kWidestNumber)));
    return line;
}

// Wide enough for its whole text (a face name such as "Liberation Sans Narrow"), within reason.
void QtDialogForm::FitLineToText(QLineEdit& line) const
{
    constexpr int kWidestFit = 320;
    line.setMinimumWidth(std::clamp(WidthFor(line, line.text()), WidthFor(line, QLatin1String(kWidestNumber)), kWidestFit));
}

QWidget* QtDialogForm::CreateWidget(std::size_t index)
{
    const DialogControl& control = m_dialog->ControlAt(index);
    switch (control.kind) {
    case ControlKind::Label:
        return new QLabel(this);
    case ControlKind::Edit:
        if ((control.style & kMultiLine) != 0) {
            auto* edit = new QPlainTextEdit(this);
            edit->installEventFilter(this);
            FitTextToPage(*edit);
            return edit;
        }
        if ((control.style & kReadOnly) != 0) {
            // A reading grows to show its whole value, such as a stage position of "-12000.000".
            QLineEdit* line = NumberWideLineEdit();
            m_fitToText.insert(line);
            return line;
        }
        return NumberWideLineEdit();
    case ControlKind::CheckBox:
    case ControlKind::ThreeStateCheckBox:
        return new QCheckBox(this);
    case ControlKind::RadioButton: {
        // Exclusivity is the dialog's, so that a group can have no button checked.
        auto* radio = new QRadioButton(this);
        radio->setAutoExclusive(false);
        return radio;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(this);
        // Enter is the dialog's to route, never Qt's auto-default button.
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefaultButton);
        return button;
    }
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList: {
        auto* combo = new QComboBox(this);
        combo->setEditable(control.kind == ControlKind::ComboDropDown);
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(this);
        list->setSelectionMode((control.style & kMultiSelect) != 0 ? QAbstractItemView::ExtendedSelection
                                                                   : QAbstractItemView::SingleSelection);
        return list;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(this);
    case ControlKind::Tree: {
        auto* tree = new QTreeWidget(this);
        tree->setHeaderHidden(true);
        return tree;
    }
    case ControlKind::ProgressBar:
        return new QProgressBar(this);
    case ControlKind::ScrollBar:
        return new QScrollBar((control.style & kVertical) != 0 ? Qt::Vertical : Qt::Horizontal, this);
    }
    return new QLabel(this);
}

void QtDialogForm::Connect(std::size_t index, QWidget* widget)
{
    const DialogControl& control = m_dialog->ControlAt(index);
    const int id = control.id;
    // Every handler runs the user's action on the dialog, then puts the widget back in step.
    auto act = [this, index](auto&& action) {
        if (m_syncing || m_dialog == nullptr || m_finished)
            return;
        action(*m_dialog);
        if (m_dialog != nullptr)
            SyncControl(index);
        AfterUserAction();
    };
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [act, id] { act([id](Dialog& d) { d.UserClick(id); }); });
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        connect(line, &QLineEdit::textEdited, this,
                [act, id](const QString& text) { act([id, &text](Dialog& d) { d.UserEditText(id, text.toStdString()); }); });
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(edit, &QPlainTextEdit::textChanged, this, [act, id, edit] {
            act([id, edit](Dialog& d) { d.UserEditText(id, edit->toPlainText().toStdString()); });
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        connect(combo, &QComboBox::activated, this, [act, id](int row) { act([id, row](Dialog& d) { d.UserChoose(id, row); }); });
        if (combo->lineEdit() != nullptr) {
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, [act, id](const QString& text) {
                act([id, &text](Dialog& d) { d.UserEditText(id, text.toStdString()); });
            });
        }
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const bool multi = (control.style & kMultiSelect) != 0;
        connect(list, &QListWidget::itemSelectionChanged, this, [act, id, list, multi] {
            act([id, list, multi](Dialog& d) {
                std::vector<int> rows;
                for (const QModelIndex& selected : list->selectionModel()->selectedRows())
                    rows.push_back(selected.row());
                std::sort(rows.begin(), rows.end());
                if (multi)
                    d.UserSelectItems(id, rows);
                else if (!rows.empty())
                    d.UserChoose(id, rows.front());
            });
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [act, id, list](QListWidgetItem* item) {
            const int row = list->row(item);
            act([id, row](Dialog& d) { d.UserDoubleClick(id, row); });
        });
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        connect(tree, &QTreeWidget::currentItemChanged, this, [act, id](QTreeWidgetItem* item) {
            if (item != nullptr) {
                const int handle = item->data(0, Qt::UserRole).toInt();
                act([id, handle](Dialog& d) { d.UserSelectTreeItem(id, handle); });
            }
        });
        connect(tree, &QTreeWidget::itemDoubleClicked, this, [act, id](QTreeWidgetItem* item) {
            const int handle = item->data(0, Qt::UserRole).toInt();
            act([id, handle](Dialog& d) { d.UserDoubleClick(id, handle); });
        });
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        // Every action ends with an end-scroll, as a dialog expects: a line, page or end step
        // followed by it, a drag by the thumb position and then it. Handlers that act on the
        // position the bar reached do so at the end-scroll.
        const auto endScroll = [this, act, id] {
            QMetaObject::invokeMethod(
                this, [act, id] { act([id](Dialog& d) { d.UserScroll(id, ScrollAction::EndScroll, 0); }); },
                Qt::QueuedConnection);
        };
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, act, id, bar, index, endScroll](int action) {
            const int position = bar->sliderPosition();
            act([id, action, position](Dialog& d) { d.UserScroll(id, ScrollActionOf(action), position); });
            // The bar moves only where the handler puts it, after Qt has moved it itself.
            QMetaObject::invokeMethod(this, [this, index] { if (m_dialog != nullptr) SyncControl(index); }, Qt::QueuedConnection);
            if (action != QAbstractSlider::SliderMove) {
                endScroll();
            }
        });
        connect(bar, &QAbstractSlider::sliderReleased, this, [act, id, bar, endScroll] {
            const int position = bar->sliderPosition();
            act([id, position](Dialog& d) { d.UserScroll(id, ScrollAction::ThumbPosition, position); });
            endScroll();
        });
    }
}

void QtDialogForm::AfterUserAction()
{
    if (m_dialog != nullptr && m_dialog->IsEnded() && !m_finished)
        Finish(m_dialog->Result());
}

void QtDialogForm::FocusMovedTo(QWidget* widget)
{
    if (m_syncing || m_dialog == nullptr || m_finished || widget == nullptr)
        return;
    const int id = ControlIdOf(widget);
    if (id != 0 && id != m_dialog->FocusId())
        m_dialog->UserFocus(id);
}

void QtDialogForm::SyncAll()
{
    if (m_dialog == nullptr)
        return;
    for (std::size_t i = 0; i < m_widgets.size(); ++i)
        SyncControl(i);
}

void QtDialogForm::SyncCaption()
{
    if (m_dialog != nullptr)
        setWindowTitle(FromUtf8(m_dialog->Caption()));
}

void QtDialogForm::SyncControl(std::size_t index)
{
    if (m_dialog == nullptr || index >= m_widgets.size())
        return;
    const DialogControl& control = m_dialog->ControlAt(index);
    QWidget* widget = m_widgets[index];
    const bool wasSyncing = m_syncing;
    m_syncing = true;
    widget->setEnabled(control.enabled);
    widget->setVisible(control.visible);
    if (QWidget* label = m_labels[index]) {
        label->setEnabled(control.enabled);
        label->setVisible(control.visible);
        static_cast<QLabel*>(label)->setText(FromUtf8(control.label));
    }
    switch (control.kind) {
    case ControlKind::Label:
        static_cast<QLabel*>(widget)->setText(WithoutAccessKeys(control.label));
        break;
    case ControlKind::GroupBox:
        static_cast<QGroupBox*>(widget)->setTitle(FromUtf8(control.label));
        break;
    case ControlKind::Edit:
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            if (line->text() != FromUtf8(control.text))
                line->setText(FromUtf8(control.text));
            line->setMaxLength(control.textLimit > 0 ? control.textLimit : 32767);
            line->setReadOnly((control.style & kReadOnly) != 0);
            if (m_fitToText.contains(line))
                FitLineToText(*line);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            if (edit->toPlainText() != FromUtf8(control.text))
                edit->setPlainText(FromUtf8(control.text));
            edit->setReadOnly((control.style & kReadOnly) != 0);
            if ((control.style & kReadOnly) != 0)
                FitTextToContent(*edit);
        }
        break;
    case ControlKind::CheckBox:
    case ControlKind::ThreeStateCheckBox: {
        auto* box = static_cast<QCheckBox*>(widget);
        box->setText(FromUtf8(control.label));
        box->setTristate(control.kind == ControlKind::ThreeStateCheckBox);
        box->setCheckState(CheckStateOf(control.check));
        break;
    }
    case ControlKind::RadioButton: {
        auto* radio = static_cast<QRadioButton*>(widget);
        radio->setText(FromUtf8(control.label));
        radio->setChecked(control.check == 1);
        break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultButton:
        static_cast<QPushButton*>(widget)->setText(FromUtf8(control.label));
        break;
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList: {
        auto* combo = static_cast<QComboBox*>(widget);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        if (!SameTexts(control.items, shown)) {
            combo->clear();
            combo->addItems(ItemTexts(control.items));
        }
        combo->setCurrentIndex(control.selection);
        if (combo->lineEdit() != nullptr) {
            if (combo->lineEdit()->text() != FromUtf8(control.text))
                combo->lineEdit()->setText(FromUtf8(control.text));
            combo->lineEdit()->setMaxLength(control.textLimit > 0 ? control.textLimit : 32767);
        }
        break;
    }
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(widget);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        if (!SameTexts(control.items, shown)) {
            list->clear();
            list->addItems(ItemTexts(control.items));
        }
        FitListToContent(*list);
        const bool multi = (control.style & kMultiSelect) != 0;
        for (int i = 0; i < list->count(); ++i) {
            const bool selected = multi ? control.items[static_cast<std::size_t>(i)].selected : i == control.selection;
            list->item(i)->setSelected(selected);
        }
        if (!multi && control.selection >= 0)
            list->setCurrentRow(control.selection, QItemSelectionModel::NoUpdate);
        break;
    }
    case ControlKind::Tree: {
        auto* tree = static_cast<QTreeWidget*>(widget);
        tree->clear();
        std::map<TreeItem, QTreeWidgetItem*> items;
        for (std::size_t i = 0; i < control.treeNodes.size(); ++i) {
            const TreeNode& node = control.treeNodes[i];
            if (node.removed)
                continue;
            const TreeItem handle = static_cast<TreeItem>(i + 1);
            QTreeWidgetItem* item = node.parent == kTreeRoot ? new QTreeWidgetItem(tree)
                                                             : new QTreeWidgetItem(items.at(node.parent));
            item->setText(0, FromUtf8(node.text));
            item->setData(0, Qt::UserRole, handle);
            items[handle] = item;
        }
        for (const auto& [handle, item] : items)
            item->setExpanded(control.treeNodes[static_cast<std::size_t>(handle - 1)].expanded);
        const auto selected = items.find(control.treeSelection);
        tree->setCurrentItem(selected != items.end() ? selected->second : nullptr);
        break;
    }
    case ControlKind::ProgressBar: {
        auto* bar = static_cast<QProgressBar*>(widget);
        bar->setRange(control.rangeMin, control.rangeMax);
        bar->setValue(control.position);
        break;
    }
    case ControlKind::ScrollBar: {
        auto* bar = static_cast<QScrollBar*>(widget);
        bar->setRange(control.rangeMin, control.rangeMax);
        bar->setValue(control.position);
        bar->setSliderPosition(control.position);
        break;
    }
    }
    m_syncing = wasSyncing;
}

void QtDialogForm::SyncFocus()
{
    if (m_dialog == nullptr || m_dialog->FocusId() == 0)
        return;
    QWidget* widget = WidgetOf(m_dialog->FocusId());
    if (widget == nullptr)
        return;
    const bool wasSyncing = m_syncing;
    m_syncing = true;
    widget->setFocus(Qt::OtherFocusReason);
    const DialogControl& control = m_dialog->Control(m_dialog->FocusId());
    QLineEdit* line = qobject_cast<QLineEdit*>(widget);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        line = combo->lineEdit();
    if (line != nullptr)
        line->setSelection(control.selectionStart, control.selectionEnd - control.selectionStart);
    m_syncing = wasSyncing;
}

void QtDialogForm::StartTimer(unsigned timerId, unsigned milliseconds)
{
    auto& timer = m_timers[timerId];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        connect(timer.get(), &QTimer::timeout, this, [this, timerId] {
            if (m_dialog != nullptr && !m_finished) {
                m_dialog->TimerElapsed(timerId);
                AfterUserAction();
            }
        });
    }
    timer->start(static_cast<int>(milliseconds));
}

void QtDialogForm::StopTimer(unsigned timerId)
{
    m_timers.erase(timerId);
}

void QtDialogForm::Finish(int result)
{
    m_finished = true;
    m_timers.clear();
    QDialog::done(result);
}

void QtDialogForm::keyPressEvent(QKeyEvent* event)
{
    if (m_dialog == nullptr || m_finished) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_dialog->UserPressEnter();
        AfterUserAction();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool QtDialogForm::eventFilter(QObject* watched, QEvent* event)
{
    // A multi-line edit keeps Enter only when its template asks for new lines.
    if (event->type() == QEvent::KeyPress && m_dialog != nullptr) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int id = ControlIdOf(qobject_cast<QWidget*>(watched));
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && id != 0 &&
            (m_dialog->Control(id).style & kWantReturn) == 0) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void QtDialogForm::reject()
{
    if (m_dialog != nullptr && !m_finished) {
        m_dialog->UserClose();
        AfterUserAction();
    }
}

void QtDialogForm::enterEvent(QEnterEvent* event)
{
    QDialog::enterEvent(event);
    if (m_dialog != nullptr && !m_finished) {
        m_dialog->UserMouseMove();
        AfterUserAction();
    }
}

namespace {

// A clear picture of the label's size (cleared before the painter holds it); the label shows it
// when the drawing ends.
QPixmap ClearPicture(const QLabel& label)
{
    QPixmap picture(label.size().expandedTo(QSize(24, 12)));
    picture.fill(Qt::transparent);
    return picture;
}

class LabelDrawing : public ControlDrawing {
public:
    explicit LabelDrawing(QLabel& label)
        : m_label(label), m_picture(ClearPicture(label)), m_painter(&m_picture),
          m_context(m_painter, QPainterDrawContext::CapsOf(m_picture, false))
    {
    }
    ~LabelDrawing() override
    {
        m_context.Flush();
        m_painter.end();
        m_label.setPixmap(m_picture);
    }
    LabelDrawing(const LabelDrawing&) = delete;
    LabelDrawing& operator=(const LabelDrawing&) = delete;

    DrawContext& Context() override { return m_context; }
    Size ClientSize() const override { return {m_picture.width(), m_picture.height()}; }

private:
    QLabel& m_label;
    QPixmap m_picture;
    QPainter m_painter;
    QPainterDrawContext m_context;
};

}  // namespace

std::unique_ptr<ControlDrawing> QtDialogForm::DrawOnControl(std::size_t index)
{
    auto* label = index < m_widgets.size() ? qobject_cast<QLabel*>(m_widgets[index]) : nullptr;
    if (label == nullptr)
        return nullptr;
    return std::make_unique<LabelDrawing>(*label);
}

}  // namespace plat
