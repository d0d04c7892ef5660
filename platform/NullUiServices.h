#pragma once

#include "platform/UiServices.h"

namespace plat {

// Stands in while no backend is installed: every question gets its most cautious answer (Cancel,
// No, nothing chosen) and is written to stderr, so nothing is decided silently.
class NullUiServices : public UiServices {
public:
    MessageResult ShowMessage(const MessageRequest& request) override;
    void Beep(BeepKind kind) override;
    std::optional<FileDialogResult> ChooseOpenFiles(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> ChooseSaveFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColour(Rgb initial, std::array<Rgb, 16>& customColours, const Window* owner) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial, const Window* owner) override;
    void RequestHelp(const std::filesystem::path& helpFile, int topic) override;
    void SetCursor(CursorShape shape) override;
    bool CopyImageToClipboard(const RgbImage& image) override;

    // The answer a user who backs out of the box would give.
    static MessageResult CautiousAnswer(MessageButtons buttons);
};

}  // namespace plat
