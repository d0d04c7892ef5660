/*
 * Carries out the program's requests for message boxes, file, colour and font choosers, help, the
 * pointer and the clipboard with Qt's widgets. A dialog function translates the request into Qt's
 * terms, runs the dialog modally and translates the answer back, with an empty optional when the
 * user cancels a chooser. Both file choosers share the helpers above them: FilterStrings builds
 * the filter list, Configure fills in the dialog, and RunFileDialog runs it and looks the chosen
 * filter up in the same list. The only state kept between calls is whether a pointer override is
 * in force.
 */
#include "platform/qt/QtUiServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

#include <array>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/HelpPages.h"
#include "platform/LoopDepthGuard.h"
#include "platform/RgbImage.h"
#include "platform/qt/QtImageConversion.h"
#include "platform/qt/QtWidgetHolder.h"

namespace plat {

namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    MessageResult result;
};

// The order matters to ShowMessage: the request's default button is an index into this list, and
// the last entry answers for the close box. The list is never empty, since a value outside the
// enumeration falls through to a single Ok.
std::vector<ButtonChoice> ButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return {{QMessageBox::Ok, MessageResult::Ok}};
    case MessageButtons::OkCancel:
        return {{QMessageBox::Ok, MessageResult::Ok}, {QMessageBox::Cancel, MessageResult::Cancel}};
    case MessageButtons::YesNo:
        return {{QMessageBox::Yes, MessageResult::Yes}, {QMessageBox::No, MessageResult::No}};
    case MessageButtons::YesNoCancel:
        return {{QMessageBox::Yes, MessageResult::Yes},
                {QMessageBox::No, MessageResult::No},
                {QMessageBox::Cancel, MessageResult::Cancel}};
    case MessageButtons::RetryCancel:
        return {{QMessageBox::Retry, MessageResult::Retry}, {QMessageBox::Cancel, MessageResult::Cancel}};
    case MessageButtons::AbortRetryIgnore:
        return {{QMessageBox::Abort, MessageResult::Abort},
                {QMessageBox::Retry, MessageResult::Retry},
                {QMessageBox::Ignore, MessageResult::Ignore}};
    }
    return {{QMessageBox::Ok, MessageResult::Ok}};
}

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// "Data Files (*.bin)" stays as it is; a label without its patterns gets them added. The chooser
// keeps its filters with blanks simplified and reports the chosen one so; ours are kept the same way,
// or the chosen filter would not be found among them.
QStringList FilterStrings(const std::vector<FileFilter>& filters)
{
    // One string for each filter, in the same order, so that an index into this list is also an
    // index into the request's filters.
    QStringList strings;
    for (const FileFilter& filter : filters) {
        QString text = QString::fromStdString(filter.label);
        // An opening parenthesis is taken as the sign that the patterns are there. Otherwise the
        // label "Data Files" with the patterns *.bin and *.dat becomes "Data Files (*.bin *.dat)".
        if (!text.contains('(')) {
            QStringList patterns;
            for (const std::string& pattern : filter.patterns)
                patterns << QString::fromStdString(pattern);
            text += QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")");
        }
        strings << text.simplified();
    }
    return strings;
}

// A file dialog with everything the request sets; the caller runs it.
void Configure(QFileDialog& dialog, const FileDialogRequest& request, const QStringList& filters)
{
    // Empty fields are passed over, which leaves Qt's own defaults in place.
    if (!request.title.empty())
        dialog.setWindowTitle(QString::fromStdString(request.title));
    if (!request.folder.empty())
        dialog.setDirectory(QString::fromStdString(request.folder.string()));
    if (!request.fileName.empty())
        dialog.selectFile(QString::fromStdString(request.fileName));
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!filters.isEmpty()) {
        // The filters must be set before one of them can be selected. An index out of range
        // selects none, and the dialog keeps its own choice.
        dialog.setNameFilters(filters);
        if (request.filterIndex >= 0 && request.filterIndex < filters.size())
            dialog.selectNameFilter(filters[request.filterIndex]);
    }
}

// The request's extra check box, in the bottom row of the dialog's own layout (the native dialogs
// take no added controls); null when the request has none.
QCheckBox* AddCheckBox(QFileDialog& dialog, const FileDialogRequest& request)
{
    if (request.checkBoxLabel.empty())
        return nullptr;
    // Needed before the layout is asked for: only the dialog drawn by Qt has a grid that can take
    // the box.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The dialog is the parent and deletes the box, so the returned pointer is good only as long
    // as the dialog lives.
    auto* box = new QCheckBox(QString::fromStdString(request.checkBoxLabel), &dialog);
    box->setChecked(request.checkBoxChecked);
    // rowCount is one past the last row: in a grid of 4 rows and 3 columns the box goes to row 4
    // and spans columns 0 to 2.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount(), Qt::AlignRight);
    return box;
}

// The filters must be the list given to Configure, and the check box, if any, must belong to this
// dialog.
std::optional<FileDialogResult> RunFileDialog(QFileDialog& dialog, const QStringList& filters,
                                              const QCheckBox* checkBox = nullptr)
{
    int answer = QDialog::Rejected;
    {
        // No idle pass behind a modal window.
        const LoopDepthGuard modalLoop;
        answer = dialog.exec();
    }
    if (answer != QDialog::Accepted)
        return std::nullopt;
    FileDialogResult result;
    for (const QString& file : dialog.selectedFiles())
        result.paths.emplace_back(file.toStdString());
    // indexOf gives -1 when the name is not in the list, as when there are no filters, and the
    // maximum turns that into 0. The second of three filters gives 1.
    result.filterIndex = std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter().simplified())));
    result.checkBoxChecked = checkBox != nullptr && checkBox->isChecked();
    if (result.paths.empty())
        return std::nullopt;
    return result;
}

}  // namespace

MessageResult QtUiServices::ShowMessage(const MessageRequest& request)
{
    // Made without buttons, since they are added one by one below to keep the pointer of each
    // beside its result.
    QMessageBox box(IconOf(request.icon), QString::fromStdString(request.caption), QString::fromStdString(request.text),
                    QMessageBox::NoButton, OwnerWidget(request.owner));
    const std::vector<ButtonChoice> choices = ButtonsOf(request.buttons);
    std::vector<std::pair<QAbstractButton*, MessageResult>> added;
    for (const ButtonChoice& choice : choices)
        added.emplace_back(box.addButton(choice.button), choice.result);
    // A negative index counts as 0. One past the end, such as 2 for a Yes and No box, sets no
    // default and leaves the choice to Qt.
    const std::size_t defaultIndex = static_cast<std::size_t>(std::max(0, request.defaultButton));
    if (defaultIndex < added.size())
        box.setDefaultButton(static_cast<QPushButton*>(added[defaultIndex].first));
    // The close box answers like the last button: Cancel where there is one.
    box.setEscapeButton(added.back().first);
    {
        // The guard covers just the modal loop, as in RunFileDialog.
        const LoopDepthGuard modalLoop;
        box.exec();
    }
    // The clicked button is found by its pointer, so the order in which the platform lays out the
    // buttons does not matter.
    for (const auto& [button, result] : added) {
        if (box.clickedButton() == button)
            return result;
    }
    return added.back().second;
}

// Qt has a single alert sound, so the kind makes no difference.
void QtUiServices::Beep(BeepKind)
{
    QApplication::beep();
}

std::optional<FileDialogResult> QtUiServices::ChooseOpenFiles(const FileDialogRequest& request)
{
    const QStringList filters = FilterStrings(request.filters);
    QFileDialog dialog(OwnerWidget(request.owner));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFiles allows several paths in the result, ExistingFile just one; neither accepts a
    // name that does not exist.
    dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    Configure(dialog, request, filters);
    const QCheckBox* checkBox = AddCheckBox(dialog, request);
    return RunFileDialog(dialog, filters, checkBox);
}

std::optional<FileDialogResult> QtUiServices::ChooseSaveFile(const FileDialogRequest& request)
{
    const QStringList filters = FilterStrings(request.filters);
    QFileDialog dialog(OwnerWidget(request.owner));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the reverse of the request's flag: asking for the prompt switches the option
    // off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.promptOverwrite);
    Configure(dialog, request, filters);
    return RunFileDialog(dialog, filters);
}

std::optional<Rgb> QtUiServices::ChooseColour(Rgb initial, std::array<Rgb, 16>& customColours, const Window* owner)
{
    const auto toRgb = [](const QColor& colour) {
        return Rgb{static_cast<unsigned char>(colour.red()), static_cast<unsigned char>(colour.green()),
                   static_cast<unsigned char>(colour.blue())};
    };
    // Qt keeps the custom colours for the whole application, so the caller's 16 are loaded before
    // the dialog opens and read back after it.
    for (int i = 0; i < 16; ++i) {
        const Rgb& custom = customColours[static_cast<std::size_t>(i)];
        QColorDialog::setCustomColor(i, QColor(custom.r, custom.g, custom.b));
    }
    const QColor chosen = QColorDialog::getColor(QColor(initial.r, initial.g, initial.b), OwnerWidget(owner));
    // Read back before the cancel check, so custom colours edited in a cancelled dialog still
    // reach the caller.
    for (int i = 0; i < 16; ++i)
        customColours[static_cast<std::size_t>(i)] = toRgb(QColorDialog::customColor(i));
    // Qt reports a cancelled dialog as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return toRgb(chosen);
}

std::optional<FontChoice> QtUiServices::ChooseFont(const FontChoice& initial, const Window* owner)
{
    QFont font(QString::fromStdString(initial.faceName));
    // Sizes are held in tenths of a point: 105 becomes 10.5 here, and the rounding below turns
    // 10.5 back into 105.
    font.setPointSizeF(initial.pointSizeTenths / 10.0);
    // The weight is kept within 100 to 900, so 0 becomes 100.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(initial.weight, 100, 900)));
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    font.setStrikeOut(initial.strikeOut);
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, font, OwnerWidget(owner));
    if (!accepted)
        return std::nullopt;
    // Starting from the initial choice keeps any field that the dialog does not set.
    FontChoice result = initial;
    result.faceName = chosen.family().toStdString();
    result.pointSizeTenths = static_cast<int>(std::lround(chosen.pointSizeF() * 10.0));
    result.weight = static_cast<int>(chosen.weight());
    result.italic = chosen.italic();
    result.underline = chosen.underline();
    result.strikeOut = chosen.strikeOut();
    return result;
}

void QtUiServices::RequestHelp(const std::filesystem::path& helpFile, int topic)
{
    // With an error code, exists reports a failed check as false instead of throwing, so an
    // unreadable path counts as missing.
    std::error_code error;
    // Assumes the file is missing; the text is replaced below when a page was found but could not
    // be opened.
    std::string problem = MissingHelpFileText(helpFile);
    if (!helpFile.empty() && std::filesystem::exists(helpFile, error)) {
        // The topic's page of the HTML help; a help file without pages (the old help) as a whole.
        const std::filesystem::path page = HelpTopicPage(helpFile, topic);
        const std::filesystem::path shown = std::filesystem::exists(page, error) ? page : helpFile;
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(shown.string()))))
            return;
        problem = UnopenedHelpPageText(shown);
    }
    // Reached only when nothing was opened, with the text that fits the reason.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Help"), QString::fromStdString(problem), QMessageBox::Ok,
                    QApplication::activeWindow());
    const LoopDepthGuard modalLoop;
    box.exec();
}

void QtUiServices::SetCursor(CursorShape shape)
{
    static constexpr std::array<std::pair<CursorShape, Qt::CursorShape>, 12> kShapes{{
        {CursorShape::Arrow, Qt::ArrowCursor},
        {CursorShape::Wait, Qt::WaitCursor},
        {CursorShape::Cross, Qt::CrossCursor},
        {CursorShape::SizeAll, Qt::SizeAllCursor},
        {CursorShape::Hand, Qt::PointingHandCursor},
        {CursorShape::IBeam, Qt::IBeamCursor},
        {CursorShape::UpArrow, Qt::UpArrowCursor},
        {CursorShape::SizeWE, Qt::SizeHorCursor},
        {CursorShape::SizeNS, Qt::SizeVerCursor},
        {CursorShape::Blank, Qt::BlankCursor},
        {CursorShape::ClosedHand, Qt::ClosedHandCursor},
        {CursorShape::Busy, Qt::BusyCursor},
    }};
    // Qt stacks override cursors, so the previous one is taken off before another is set and at
    // most one of ours is on the stack. Wait followed by Hand leaves just Hand.
    if (m_cursorOverridden) {
        QApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
    // The arrow means no override, which lets each widget show its own pointer again. A shape that
    // is not in the table ends the same way.
    if (shape == CursorShape::Arrow)
        return;
    for (const auto& [ours, qt] : kShapes) {
        if (ours == shape) {
            QApplication::setOverrideCursor(QCursor(qt));
            m_cursorOverridden = true;
        }
    }
}

bool QtUiServices::CopyImageToClipboard(const RgbImage& image)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;
    clipboard->setImage(ToQImage(image));
    return true;
}

}  // namespace plat
