#pragma once

#include "platform/UiServices.h"

namespace plat {

// The desktop services as real Qt boxes and dialogs.
class QtUiServices : public UiServices {
public:
    MessageResult ShowMessage(const MessageRequest& request) override;
    void Beep(BeepKind kind) override;
    std::optional<FileDialogResult> ChooseOpenFiles(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> ChooseSaveFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColour(Rgb initial, std::array<Rgb, 16>& customColours, const Window* owner) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial, const Window* owner) override;
    // Opens the topic's page of the help file with the desktop's viewer when the file exists;
    // otherwise says so.
    void RequestHelp(const std::filesystem::path& helpFile, int topic) override;
    void SetCursor(CursorShape shape) override;
    bool CopyImageToClipboard(const RgbImage& image) override;

private:
    bool m_cursorOverridden = false;
};

}  // namespace plat
