#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "platform/UiServices.h"

namespace plat {

// Who is there to answer the boxes while a macro named on the command line runs.
enum class Attendance {
    Present,  // a person answers every box
    Looking,  // a person may look: errors and notes are shown, questions never wait
    Absent,   // nobody: no box or modal dialog is shown, and an error ends the program
};

// Stands in front of the installed services from its construction to its end. A question takes
// the answer that keeps the user's data (the cautious one: Cancel, No, Abort) and says so on the
// console; with nobody there, every box goes to the console with its caption, the choosers and
// the modal dialogs that wait for a person are cancelled, and a box that reports an error calls
// `endAfterError`: it ends the program, or returns when the work in progress (a run) is to end
// first, and the box then counts as answered OK.
class UnattendedUi : public UiServices {
public:
    UnattendedUi(Attendance attendance, std::ostream& console, std::function<void()> endAfterError);
    ~UnattendedUi() override;
    UnattendedUi(const UnattendedUi&) = delete;
    UnattendedUi& operator=(const UnattendedUi&) = delete;

    MessageResult ShowMessage(const MessageRequest& request) override;
    void Beep(BeepKind kind) override;
    std::optional<FileDialogResult> ChooseOpenFiles(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> ChooseSaveFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColour(Rgb initial, std::array<Rgb, 16>& customColours, const Window* owner) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial, const Window* owner) override;
    void RequestHelp(const std::filesystem::path& helpFile, int topic) override;
    void SetCursor(CursorShape shape) override;
    bool CopyImageToClipboard(const RgbImage& image) override;

    // Who is there now: Present unless an UnattendedUi stands in front.
    static Attendance Current();
    // A note that a status line would show goes to the console too while one stands in front.
    static void Note(const std::string& text);
    // The modal-dialog entry asks before showing a dialog that waits for a person: false with
    // nobody there, after saying so on the console.
    static bool MayShowDialog(const std::string& caption);

    // A box with one button that reports a failure: an error or warning icon, or "error" in its
    // caption.
    static bool ReportsError(const MessageRequest& request);

private:
    void Write(const std::string& caption, const std::string& text);

    Attendance m_attendance;
    std::ostream& m_console;
    std::function<void()> m_endAfterError;
    UiServices* m_behind;    // answers what is passed on
    UiServices* m_restored;  // installed again at the end
    UnattendedUi* m_outer;
};

}  // namespace plat
