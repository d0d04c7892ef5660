/*
 * Plays the user's part for dialogs in tests by running queued scripts against the dialog objects,
 * without windows. RunModal takes the next script for the dialog's id, logs a run, initialises the
 * dialog and performs the steps until the dialog has ended. Failures are stored in m_failures
 * before they are thrown. Modeless dialogs are only logged between ShowModeless and CloseModeless,
 * and drawing on controls goes to recordings keyed by dialog and control id.
 */
#include "platform/headless/HeadlessDialogBackend.h"

#include <stdexcept>
#include <utility>

#include "platform/Dialog.h"
#include "platform/MessagePump.h"
#include "platform/headless/UnscriptedRequest.h"

namespace plat {

namespace {

std::string Describe(const Dialog& dialog)
{
    return "dialog " + std::to_string(dialog.Id()) + " \"" + dialog.Caption() + "\"";
}

// Takes the dialog's timers off the pump when the run ends, also by an exception.
class TimerScope {
public:
    explicit TimerScope(const Dialog& dialog) : m_dialog(dialog) {}
    ~TimerScope() { Pump().Forget(&m_dialog); }
    TimerScope(const TimerScope&) = delete;
    TimerScope& operator=(const TimerScope&) = delete;

private:
    const Dialog& m_dialog;
};

}  // namespace

void HeadlessDialogBackend::Script(int dialogId, HeadlessDialogScript script)
{
    m_scripts[dialogId].push_back(std::move(script));
}

std::optional<HeadlessDialogScript> HeadlessDialogBackend::TakeScript(const Dialog& dialog)
{
    auto queue = m_scripts.find(dialog.Id());
    if (queue == m_scripts.end() || queue->second.empty()) {
        if (m_closeUnscripted) {
            return std::nullopt;
        }
        const std::string description = Describe(dialog);
        // Recorded before the throw, so the failure stays visible even if the calling code catches
        // the exception.
        m_failures.push_back("unscripted " + description);
        throw UnscriptedRequest(description);
    }
    HeadlessDialogScript script = std::move(queue->second.front());
    queue->second.pop_front();
    if (queue->second.empty()) {
        // UnconsumedScripts reports each queue in the map without testing for emptiness, so a
        // used-up queue has to go.
        m_scripts.erase(queue);
    }
    return script;
}

int HeadlessDialogBackend::RunModal(Dialog& dialog)
{
    // Taken before the run is logged: an unscripted dialog that throws here leaves no entry in
    // m_runs.
    const std::optional<HeadlessDialogScript> script = TakeScript(dialog);
    // An index, not a reference, because nested dialogs append to m_runs and may move its
    // elements.
    const std::size_t runIndex = m_runs.size();
    m_runs.push_back(Run{dialog.Id(), dialog.Caption()});
    // Created before Initialise, so that timers started there are removed even when Initialise or
    // a step throws.
    TimerScope timers(dialog);
    dialog.Initialise();
    if (script) {
        RunSteps(dialog, *script);
    } else {
        CloseAtOnce(dialog);
    }
    m_runs[runIndex].result = dialog.Result();
    m_runs[runIndex].ended = true;
    return dialog.Result();
}

// Initialise may already have ended the dialog, and the dialog may stay open after UserClose; the
// second test then forces the end with kIdCancel.
void HeadlessDialogBackend::CloseAtOnce(Dialog& dialog)
{
    if (!dialog.IsEnded()) {
        dialog.UserClose();
    }
    if (!dialog.IsEnded()) {
        dialog.EndDialog(kIdCancel);
    }
}

void HeadlessDialogBackend::ShowModeless(Dialog& dialog)
{
    // The size before push_back is the index the new run will get.
    m_openModeless[&dialog] = m_runs.size();
    m_runs.push_back(Run{dialog.Id(), dialog.Caption(), 0, false, true});
    dialog.Initialise();
}

void HeadlessDialogBackend::CloseModeless(Dialog& dialog)
{
    Pump().Forget(&dialog);
    const auto open = m_openModeless.find(&dialog);
    // After Reset the dialog is no longer listed, so only its timers are dropped and no stale
    // index into m_runs is used.
    if (open != m_openModeless.end()) {
        m_runs[open->second].ended = true;
        m_runs[open->second].result = dialog.Result();
        m_openModeless.erase(open);
    }
}

// The script and the dialog must finish together: a step left over after the dialog ended is a
// failure, and so is a dialog still open after the last step. Steps are numbered from 1 in the
// messages.
void HeadlessDialogBackend::RunSteps(Dialog& dialog, const HeadlessDialogScript& script)
{
    const std::vector<HeadlessDialogScript::Step>& steps = script.Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string where = "step " + std::to_string(i + 1) + " (" + steps[i].description + ")";
        if (dialog.IsEnded()) {
            Fail(dialog, "ended before " + where);
        }
        try {
            steps[i].action(dialog);
        } catch (const DialogScriptFailure& failure) {
            // When a step opens a nested dialog that fails, its message is already the last one
            // recorded. Passing the same exception on keeps the outer dialog from recording it
            // again under its own name.
            if (!m_failures.empty() && m_failures.back() == failure.what()) {
                throw;  // a nested dialog's failure, already recorded
            }
            Fail(dialog, where + ": " + failure.what());
        } catch (const std::invalid_argument& misuse) {
            // Turned into a DialogScriptFailure, so the message names the dialog and the step.
            Fail(dialog, where + ": " + misuse.what());
        }
    }
    if (!dialog.IsEnded()) {
        Fail(dialog, "still open after the last step of its script");
    }
}

void HeadlessDialogBackend::Fail(const Dialog& dialog, const std::string& description)
{
    const std::string message = Describe(dialog) + " " + description;
    m_failures.push_back(message);
    throw DialogScriptFailure(message);
}

void HeadlessDialogBackend::ControlChanged(Dialog&, std::size_t)
{
    // The dialog holds the state the script looks at; there is no window to update.
}

void HeadlessDialogBackend::CaptionChanged(Dialog&)
{
}

void HeadlessDialogBackend::FocusChanged(Dialog&)
{
}

void HeadlessDialogBackend::EndRequested(Dialog&)
{
    // The step that ended the dialog returns; RunSteps sees IsEnded().
}

void HeadlessDialogBackend::StartTimer(Dialog& dialog, unsigned timerId, unsigned milliseconds)
{
    // The callback holds the dialog by reference, so its timers must be off the pump before the
    // dialog is destroyed; TimerScope and CloseModeless see to that.
    Pump().SetTimer(&dialog, timerId, milliseconds, [&dialog, timerId] { dialog.TimerElapsed(timerId); });
}

void HeadlessDialogBackend::StopTimer(Dialog& dialog, unsigned timerId)
{
    Pump().KillTimer(&dialog, timerId);
}

std::vector<std::string> HeadlessDialogBackend::UnconsumedScripts() const
{
    std::vector<std::string> leftOver;
    for (const auto& [dialogId, queue] : m_scripts) {
        leftOver.push_back(std::to_string(queue.size()) + " script(s) of dialog " + std::to_string(dialogId) +
                           " never run");
    }
    return leftOver;
}

// The choice made by CloseUnscripted stays in force. Pointers obtained from ControlRecording and
// drawings from DrawOnControl must not be used afterwards, since their recordings are destroyed
// here.
void HeadlessDialogBackend::Reset()
{
    m_scripts.clear();
    m_runs.clear();
    m_failures.clear();
    m_openModeless.clear();
    m_controlRecordings.clear();
}

namespace {

class RecordedControlDrawing : public ControlDrawing {
public:
    explicit RecordedControlDrawing(RecordingDrawContext& context) : m_context(context) {}
    DrawContext& Context() override { return m_context; }
    Size ClientSize() const override { return HeadlessDialogBackend::kControlSize; }

private:
    RecordingDrawContext& m_context;
};

}  // namespace

std::unique_ptr<ControlDrawing> HeadlessDialogBackend::DrawOnControl(Dialog& dialog, std::size_t controlIndex)
{
    // The key holds ids rather than the dialog object, so a second dialog with the same id adds to
    // the same recording. The lookup creates an empty slot on first use, which is filled below.
    std::unique_ptr<RecordingDrawContext>& recording =
        m_controlRecordings[{dialog.Id(), dialog.ControlAt(controlIndex).id}];
    if (!recording) {
        DeviceCaps caps;
        caps.widthPixels = kControlSize.cx;
        caps.heightPixels = kControlSize.cy;
        recording = std::make_unique<RecordingDrawContext>(caps);
    }
    return std::make_unique<RecordedControlDrawing>(*recording);
}

const RecordingDrawContext* HeadlessDialogBackend::ControlRecording(int dialogId, int controlId) const
{
    const auto found = m_controlRecordings.find({dialogId, controlId});
    return found == m_controlRecordings.end() ? nullptr : found->second.get();
}

}  // namespace plat
