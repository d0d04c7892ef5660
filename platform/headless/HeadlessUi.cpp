/*
 * Answers each request that needs a reply from a queue of its own kind and logs every request in a
 * list. The request is logged first, then the next answer is taken; an empty queue leads to
 * FailUnscripted, which records the failure and throws. Beeps, cursors, help requests and
 * clipboard pictures need no answer and are only logged. Since the queues are separate, the order
 * between different kinds of answers is not checked.
 */
#include "platform/headless/HeadlessUi.h"

#include <utility>

#include "platform/headless/UnscriptedRequest.h"

namespace plat {

namespace {

// The next scripted answer, or nothing when the script is empty.
template <typename Answer>
std::optional<Answer> TakeNext(std::deque<Answer>& script)
{
    if (script.empty()) {
        return std::nullopt;
    }
    // Moved out before the pop, which destroys the element in the queue.
    Answer next = std::move(script.front());
    script.pop_front();
    return next;
}

// Adds nothing for an empty queue. Two unused colours give "2 scripted colour answer(s) never
// asked for".
template <typename Answer>
void ReportLeftOver(const std::deque<Answer>& script, const char* kind, std::vector<std::string>& out)
{
    if (!script.empty()) {
        out.push_back(std::to_string(script.size()) + " scripted " + kind + " never asked for");
    }
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

}  // namespace

void HeadlessUi::QueueMessageResult(MessageResult result)
{
    m_messageScript.push_back(result);
}

void HeadlessUi::QueueOpenFiles(std::optional<FileDialogResult> result)
{
    m_openScript.push_back(std::move(result));
}

void HeadlessUi::QueueSaveFile(std::optional<FileDialogResult> result)
{
    m_saveScript.push_back(std::move(result));
}

void HeadlessUi::QueueColour(std::optional<Rgb> result)
{
    m_colourScript.push_back(result);
}

void HeadlessUi::QueueFont(std::optional<FontChoice> result)
{
    m_fontScript.push_back(std::move(result));
}

MessageResult HeadlessUi::ShowMessage(const MessageRequest& request)
{
    // Logging comes first so that a message without a scripted answer still shows up in
    // Messages().
    m_messages.push_back(request);
    const auto answer = TakeNext(m_messageScript);
    if (!answer) {
        FailUnscripted("message box: caption " + Quoted(request.caption) + ", text " + Quoted(request.text));
    }
    // Reached only with an answer, because FailUnscripted does not return.
    return *answer;
}

void HeadlessUi::Beep(BeepKind kind)
{
    m_beeps.push_back(kind);
}

std::optional<FileDialogResult> HeadlessUi::ChooseOpenFiles(const FileDialogRequest& request)
{
    m_openRequests.push_back(request);
    // Two optionals are nested here: the outer one is empty when nothing was queued, the inner one
    // when the user cancels. Only the outer one is tested, so a cancel is returned to the caller
    // as a normal answer.
    auto answer = TakeNext(m_openScript);
    if (!answer) {
        FailUnscripted("file open dialog: title " + Quoted(request.title));
    }
    return std::move(*answer);
}

std::optional<FileDialogResult> HeadlessUi::ChooseSaveFile(const FileDialogRequest& request)
{
    m_saveRequests.push_back(request);
    auto answer = TakeNext(m_saveScript);
    if (!answer) {
        FailUnscripted("file save dialog: title " + Quoted(request.title));
    }
    return std::move(*answer);
}

std::optional<Rgb> HeadlessUi::ChooseColour(Rgb initial, std::array<Rgb, 16>& customColours, const Window* owner)
{
    // The custom colours are copied as they were at the call, and the caller's array is left
    // unchanged. The owner is kept as a bare pointer, which does not keep the window alive.
    m_colourRequests.push_back(ColourRequest{initial, customColours, owner});
    const auto answer = TakeNext(m_colourScript);
    if (!answer) {
        FailUnscripted("colour chooser");
    }
    return *answer;
}

std::optional<FontChoice> HeadlessUi::ChooseFont(const FontChoice& initial, const Window* owner)
{
    m_fontRequests.push_back(FontRequest{initial, owner});
    auto answer = TakeNext(m_fontScript);
    if (!answer) {
        FailUnscripted("font chooser: initial face " + Quoted(initial.faceName));
    }
    return std::move(*answer);
}

void HeadlessUi::RequestHelp(const std::filesystem::path& helpFile, int topic)
{
    m_helpRequests.push_back(HelpRequest{helpFile, topic});
}

void HeadlessUi::SetCursor(CursorShape shape)
{
    m_cursors.push_back(shape);
}

bool HeadlessUi::CopyImageToClipboard(const RgbImage& image)
{
    m_clipboardImages.push_back(image);
    // Copying cannot be scripted to fail; it reports success each time.
    return true;
}

const std::vector<RgbImage>& HeadlessUi::ClipboardImages() const
{
    return m_clipboardImages;
}

const std::vector<MessageRequest>& HeadlessUi::Messages() const
{
    return m_messages;
}

const std::vector<BeepKind>& HeadlessUi::Beeps() const
{
    return m_beeps;
}

const std::vector<FileDialogRequest>& HeadlessUi::OpenFileRequests() const
{
    return m_openRequests;
}

const std::vector<FileDialogRequest>& HeadlessUi::SaveFileRequests() const
{
    return m_saveRequests;
}

const std::vector<HeadlessUi::ColourRequest>& HeadlessUi::ColourRequests() const
{
    return m_colourRequests;
}

const std::vector<HeadlessUi::FontRequest>& HeadlessUi::FontRequests() const
{
    return m_fontRequests;
}

const std::vector<HeadlessUi::HelpRequest>& HeadlessUi::HelpRequests() const
{
    return m_helpRequests;
}

const std::vector<CursorShape>& HeadlessUi::Cursors() const
{
    return m_cursors;
}

const std::vector<std::string>& HeadlessUi::Failures() const
{
    return m_failures;
}

// Gives the leftovers in a fixed order of kinds, not in the order they were queued. An empty
// result means that every queued answer was used.
std::vector<std::string> HeadlessUi::UnconsumedScripts() const
{
    std::vector<std::string> leftOver;
    ReportLeftOver(m_messageScript, "message box answer(s)", leftOver);
    ReportLeftOver(m_openScript, "file open answer(s)", leftOver);
    ReportLeftOver(m_saveScript, "file save answer(s)", leftOver);
    ReportLeftOver(m_colourScript, "colour answer(s)", leftOver);
    ReportLeftOver(m_fontScript, "font answer(s)", leftOver);
    return leftOver;
}

// Assigns a fresh object over this one, so members added later are reset as well, without a list
// to maintain here.
void HeadlessUi::Reset()
{
    *this = HeadlessUi();
}

void HeadlessUi::FailUnscripted(const std::string& description)
{
    const UnscriptedRequest failure(description);
    // Stores the exception's own text before throwing, so the log and the exception carry the same
    // wording.
    m_failures.push_back(failure.what());
    throw failure;
}

}  // namespace plat
