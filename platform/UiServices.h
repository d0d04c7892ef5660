#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class RgbImage;
class Window;

enum class MessageIcon { None, Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageResult { Ok, Cancel, Yes, No, Retry, Abort, Ignore };
enum class BeepKind { Default, Error, Warning, Information, Question };

struct MessageRequest {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    int defaultButton = 0;  // 0 = first button, 1 = second, 2 = third
    const Window* owner = nullptr;
};

// One filter of a file dialog: "Data Files (*.bin)" with patterns {"*.bin"}.
struct FileFilter {
    std::string label;
    std::vector<std::string> patterns;
};

struct FileDialogRequest {
    std::string title;
    std::filesystem::path folder;
    std::string fileName;           // initial name
    std::string defaultExtension;   // without the dot; added when the user typed none
    std::vector<FileFilter> filters;
    int filterIndex = 0;            // initially chosen filter, 0-based
    bool multiSelect = false;       // open only
    bool promptOverwrite = true;    // save only
    const Window* owner = nullptr;
    // An extra check box in the dialog when the label is not empty, checked at first per checkBoxChecked.
    std::string checkBoxLabel;
    bool checkBoxChecked = false;
};

struct FileDialogResult {
    std::vector<std::filesystem::path> paths;  // one unless multiSelect
    int filterIndex = 0;                       // the filter chosen when the dialog closed
    bool checkBoxChecked = false;              // the extra check box as the dialog closed
};

struct Rgb {
    unsigned char r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct FontChoice {
    std::string faceName;
    int pointSizeTenths = 100;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    Rgb colour;
};

// UpArrow: a tool waits for a pick; SizeWE and SizeNS: an axis can be stretched; Blank: no cursor
// at all (the snapping read-out marks the point itself). The program's own cursors: Hand (a
// pointing hand), ClosedHand (a grabbing hand) and Busy (an arrow with an hourglass).
enum class CursorShape { Arrow, Wait, Cross, SizeAll, Hand, IBeam, UpArrow, SizeWE, SizeNS, Blank, ClosedHand, Busy };

// What the system code asks of the user's desktop. The Qt backend shows real dialogs; the
// headless backend answers from a script queue and logs every request.
class UiServices {
public:
    virtual ~UiServices() = default;
    virtual MessageResult ShowMessage(const MessageRequest& request) = 0;
    virtual void Beep(BeepKind kind) = 0;
    virtual std::optional<FileDialogResult> ChooseOpenFiles(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogResult> ChooseSaveFile(const FileDialogRequest& request) = 0;
    // The chooser opens with its custom-colour part shown; the user edits the 16 custom colours in
    // place.
    virtual std::optional<Rgb> ChooseColour(Rgb initial, std::array<Rgb, 16>& customColours, const Window* owner) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial, const Window* owner) = 0;
    // Help for a topic id (0 = contents) from the help file at the given path; a missing file is
    // reported with MissingHelpFileText, a page the desktop cannot show with UnopenedHelpPageText.
    virtual void RequestHelp(const std::filesystem::path& helpFile, int topic) = 0;
    virtual void SetCursor(CursorShape shape) = 0;
    // Puts the picture on the clipboard in place of what it held; false when it cannot.
    virtual bool CopyImageToClipboard(const RgbImage& image) = 0;
};

// The installed services; the caller keeps them alive. Tests install the headless backend.
UiServices& Ui();
void InstallUi(UiServices* services);
// The services installed, or nullptr when none is.
UiServices* InstalledUi();

// The one message for a help file that is not there (caption "Help").
std::string MissingHelpFileText(const std::filesystem::path& helpFile);
// The message for a help page that the desktop could not open (caption "Help").
std::string UnopenedHelpPageText(const std::filesystem::path& page);

// A filter text "label|patterns|label|patterns||" as the file dialogs of the original texts give
// it; patterns of one filter are separated by ';'.
std::vector<FileFilter> ParseFileFilters(const std::string& text);

// Convenience for the common box with one OK button.
MessageResult ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok, const Window* owner = nullptr);

}  // namespace plat
