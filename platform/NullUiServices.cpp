/*
 * Answers user-interface requests without showing anything or waiting for anyone. Apart from the
 * cursor change, a call writes one line to stderr through Report; those that owe an answer then
 * return that of a user who declined. Message boxes take theirs from CautiousAnswer, the choosers
 * return an empty optional and the clipboard copy returns false. No state is kept, so calls may
 * come in any order.
 */
#include "platform/NullUiServices.h"

#include <iostream>

namespace plat {

namespace {

void Report(const std::string& what)
{
    std::cerr << "izlab: no user interface installed: " << what << '\n';
}

}  // namespace

MessageResult NullUiServices::CautiousAnswer(MessageButtons buttons)
{
    // The answer has to be a button the box offers: YesNo has no Cancel, so it gives No.
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageResult::Ok;
    case MessageButtons::YesNo:
        return MessageResult::No;
    case MessageButtons::AbortRetryIgnore:
        return MessageResult::Abort;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel:
        break;
    }
    // Reached by the three button sets that include Cancel.
    return MessageResult::Cancel;
}

MessageResult NullUiServices::ShowMessage(const MessageRequest& request)
{
    Report("message box \"" + request.caption + "\": " + request.text);
    return CautiousAnswer(request.buttons);
}

void NullUiServices::Beep(BeepKind)
{
    Report("beep");
}

std::optional<FileDialogResult> NullUiServices::ChooseOpenFiles(const FileDialogRequest& request)
{
    Report("file open dialog \"" + request.title + "\" cancelled");
    return std::nullopt;
}

std::optional<FileDialogResult> NullUiServices::ChooseSaveFile(const FileDialogRequest& request)
{
    Report("file save dialog \"" + request.title + "\" cancelled");
    return std::nullopt;
}

bool NullUiServices::CopyImageToClipboard(const RgbImage&)
{
    Report("clipboard copy refused");
    return false;
}

std::optional<Rgb> NullUiServices::ChooseColour(Rgb, std::array<Rgb, 16>&, const Window*)
{
    // The caller's array of custom colours is left untouched.
    Report("colour chooser cancelled");
    return std::nullopt;
}

std::optional<FontChoice> NullUiServices::ChooseFont(const FontChoice&, const Window*)
{
    Report("font chooser cancelled");
    return std::nullopt;
}

void NullUiServices::RequestHelp(const std::filesystem::path& helpFile, int topic)
{
    Report("help topic " + std::to_string(topic) + " of " + helpFile.string());
}

void NullUiServices::SetCursor(CursorShape)
{
    // Not reported: every long operation changes the cursor, and nothing is decided by it.
}

}  // namespace plat
