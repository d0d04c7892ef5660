#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/RgbImage.h"
#include "platform/UiServices.h"

namespace plat {

// The scripted desktop of tests and batch runs. A test queues the user's answers per kind of
// request; every request is logged for assertions. A message box, file dialog, colour or font
// chooser with no answer queued is recorded as a failure and throws UnscriptedRequest, so the
// current test fails with the caption and text in its message even if the code swallows it.
class HeadlessUi : public UiServices {
public:
    struct FontRequest {
        FontChoice initial;
        const Window* owner = nullptr;
    };
    struct ColourRequest {
        Rgb initial;
        std::array<Rgb, 16> customColours{};
        const Window* owner = nullptr;
    };
    struct HelpRequest {
        std::filesystem::path helpFile;
        int topic = 0;
    };

    // Scripts, answered first in first out. nullopt stands for the user cancelling.
    void QueueMessageResult(MessageResult result);
    void QueueOpenFiles(std::optional<FileDialogResult> result);
    void QueueSaveFile(std::optional<FileDialogResult> result);
    void QueueColour(std::optional<Rgb> result);
    void QueueFont(std::optional<FontChoice> result);

    MessageResult ShowMessage(const MessageRequest& request) override;
    void Beep(BeepKind kind) override;
    std::optional<FileDialogResult> ChooseOpenFiles(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> ChooseSaveFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColour(Rgb initial, std::array<Rgb, 16>& customColours, const Window* owner) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial, const Window* owner) override;
    void RequestHelp(const std::filesystem::path& helpFile, int topic) override;
    void SetCursor(CursorShape shape) override;
    // Keeps the picture as the clipboard's content.
    bool CopyImageToClipboard(const RgbImage& image) override;

    const std::vector<MessageRequest>& Messages() const;
    const std::vector<BeepKind>& Beeps() const;
    const std::vector<FileDialogRequest>& OpenFileRequests() const;
    const std::vector<FileDialogRequest>& SaveFileRequests() const;
    const std::vector<ColourRequest>& ColourRequests() const;
    const std::vector<FontRequest>& FontRequests() const;
    const std::vector<HelpRequest>& HelpRequests() const;
    const std::vector<CursorShape>& Cursors() const;
    // Every picture put on the clipboard, the last one being its content.
    const std::vector<RgbImage>& ClipboardImages() const;

    // Unscripted requests so far, one description each.
    const std::vector<std::string>& Failures() const;
    // Answers queued but never asked for, one description per kind.
    std::vector<std::string> UnconsumedScripts() const;

    // Forgets scripts, logs and failures.
    void Reset();

private:
    [[noreturn]] void FailUnscripted(const std::string& description);

    std::deque<MessageResult> m_messageScript;
    std::deque<std::optional<FileDialogResult>> m_openScript;
    std::deque<std::optional<FileDialogResult>> m_saveScript;
    std::deque<std::optional<Rgb>> m_colourScript;
    std::deque<std::optional<FontChoice>> m_fontScript;

    std::vector<MessageRequest> m_messages;
    std::vector<BeepKind> m_beeps;
    std::vector<FileDialogRequest> m_openRequests;
    std::vector<FileDialogRequest> m_saveRequests;
    std::vector<ColourRequest> m_colourRequests;
    std::vector<FontRequest> m_fontRequests;
    std::vector<HelpRequest> m_helpRequests;
    std::vector<CursorShape> m_cursors;
    std::vector<RgbImage> m_clipboardImages;
    std::vector<std::string> m_failures;
};

}  // namespace plat
