/*
 * Stands between the program and the installed UiServices and decides for each request whether to
 * pass it on, answer it itself or write it to a console. Construction puts the object in front of
 * the services found at that moment and destruction puts those back, so nested objects have to end
 * in reverse order of construction. The static methods work through g_front, the innermost live
 * object, and the choosers ask MayShowDialog before they forward.
 */
#include "platform/UnattendedUi.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/NullUiServices.h"

namespace plat {

namespace {

UnattendedUi* g_front = nullptr;

const char* AnswerName(MessageResult result)
{
    switch (result) {
    case MessageResult::Ok: return "OK";
    case MessageResult::Cancel: return "Cancel";
    case MessageResult::Yes: return "Yes";
    case MessageResult::No: return "No";
    case MessageResult::Retry: return "Retry";
    case MessageResult::Abort: return "Abort";
    case MessageResult::Ignore: return "Ignore";
    }
    return "";
}

bool HasErrorInCaption(const std::string& caption)
{
    std::string folded = caption;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded.find("error") != std::string::npos;
}

}  // namespace

// Ui() is read before InstallUi(this); read afterwards, m_behind could be this object and
// forwarding would never end. m_restored may be null, which lets the destructor bring back the
// state with nothing installed.
UnattendedUi::UnattendedUi(Attendance attendance, std::ostream& console, std::function<void()> endAfterError)
    : m_attendance(attendance),
      m_console(console),
      m_endAfterError(std::move(endAfterError)),
      m_behind(&Ui()),
      m_restored(InstalledUi()),
      m_outer(g_front)
{
    g_front = this;
    InstallUi(this);
}

UnattendedUi::~UnattendedUi()
{
    InstallUi(m_restored);
    g_front = m_outer;
}

Attendance UnattendedUi::Current()
{
    return g_front != nullptr ? g_front->m_attendance : Attendance::Present;
}

void UnattendedUi::Note(const std::string& text)
{
    // An attendance other than Present implies that g_front is not null.
    if (Current() != Attendance::Present) {
        g_front->Write("", text);
    }
}

bool UnattendedUi::MayShowDialog(const std::string& caption)
{
    if (Current() != Attendance::Absent) {
        return true;
    }
    g_front->Write(caption, "not shown: nobody is there to answer it; cancelled.");
    return false;
}

bool UnattendedUi::ReportsError(const MessageRequest& request)
{
    // A question does not count as an error report, whatever its icon: YesNo with an Error icon
    // gives false, while an OK box without an icon captioned "Read Error" gives true.
    return request.buttons == MessageButtons::Ok &&
           (request.icon == MessageIcon::Error || request.icon == MessageIcon::Warning ||
            HasErrorInCaption(request.caption));
}

// The order of the tests matters: questions are settled before Looking is examined, so under
// Looking a YesNo box is answered on the console while an OK box is still shown.
MessageResult UnattendedUi::ShowMessage(const MessageRequest& request)
{
    if (m_attendance == Attendance::Present) {
        return m_behind->ShowMessage(request);
    }
    if (request.buttons != MessageButtons::Ok) {
        const MessageResult answer = NullUiServices::CautiousAnswer(request.buttons);
        Write(request.caption, request.text + "\n(answered " + AnswerName(answer) + ", which keeps the data)");
        return answer;
    }
    if (m_attendance == Attendance::Looking) {
        return m_behind->ShowMessage(request);
    }
    Write(request.caption, request.text);
    // The text is already written and flushed here, so it is out before m_endAfterError can end
    // the program.
    if (ReportsError(request)) {
        m_endAfterError();
    }
    return MessageResult::Ok;
}

void UnattendedUi::Beep(BeepKind kind)
{
    m_behind->Beep(kind);
}

std::optional<FileDialogResult> UnattendedUi::ChooseOpenFiles(const FileDialogRequest& request)
{
    if (!MayShowDialog(request.title)) {
        return std::nullopt;
    }
    return m_behind->ChooseOpenFiles(request);
}

std::optional<FileDialogResult> UnattendedUi::ChooseSaveFile(const FileDialogRequest& request)
{
    if (!MayShowDialog(request.title)) {
        return std::nullopt;
    }
    return m_behind->ChooseSaveFile(request);
}

std::optional<Rgb> UnattendedUi::ChooseColour(Rgb initial, std::array<Rgb, 16>& customColours, const Window* owner)
{
    // The call carries no title, so a fixed caption names the chooser on the console.
    if (!MayShowDialog("Color")) {
        return std::nullopt;
    }
    return m_behind->ChooseColour(initial, customColours, owner);
}

std::optional<FontChoice> UnattendedUi::ChooseFont(const FontChoice& initial, const Window* owner)
{
    if (!MayShowDialog("Font")) {
        return std::nullopt;
    }
    return m_behind->ChooseFont(initial, owner);
}

void UnattendedUi::RequestHelp(const std::filesystem::path& helpFile, int topic)
{
    m_behind->RequestHelp(helpFile, topic);
}

void UnattendedUi::SetCursor(CursorShape shape)
{
    m_behind->SetCursor(shape);
}

bool UnattendedUi::CopyImageToClipboard(const RgbImage& image)
{
    return m_behind->CopyImageToClipboard(image);
}

void UnattendedUi::Write(const std::string& caption, const std::string& text)
{
    m_console << (caption.empty() ? text : caption + ": " + text) << std::endl;
}

}  // namespace plat
