#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/DialogBackend.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessDialogScript.h"

namespace plat {

// Runs dialogs from scripts that tests register per dialog id, first in first out, nested dialogs
// included. A dialog without a script, a step a user could not do and an expectation that does not
// hold are recorded as failures and thrown (UnscriptedRequest, DialogScriptFailure), so the test
// fails with the dialog's id in the message even if the code under test swallows the exception.
// Timers go through the message pump, so Wait steps and the code's own pumping fire them.
// Modeless dialogs need no script: they open at once and the test drives them directly.
class HeadlessDialogBackend : public DialogBackend {
public:
    struct Run {
        int dialogId = 0;
        std::string caption;
        int result = 0;       // set when the dialog ended
        bool ended = false;
        bool modeless = false;  // shown by Create; the test drives it directly
    };

    void Script(int dialogId, HeadlessDialogScript script);
    // From now on a dialog without a script is not a failure: it opens and is closed at once, as a
    // user closes it (Escape, else its end is forced), its timers going with it. For fuzz runs,
    // where no one can foresee which dialogs an input opens.
    void CloseUnscripted() { m_closeUnscripted = true; }

    int RunModal(Dialog& dialog) override;
    void ShowModeless(Dialog& dialog) override;
    void CloseModeless(Dialog& dialog) override;
    void ControlChanged(Dialog& dialog, std::size_t controlIndex) override;
    void CaptionChanged(Dialog& dialog) override;
    void FocusChanged(Dialog& dialog) override;
    void EndRequested(Dialog& dialog) override;
    void StartTimer(Dialog& dialog, unsigned timerId, unsigned milliseconds) override;
    void StopTimer(Dialog& dialog, unsigned timerId) override;
    // Records what is drawn, one recording per dialog id and control id, kept until Reset.
    std::unique_ptr<ControlDrawing> DrawOnControl(Dialog& dialog, std::size_t controlIndex) override;

    // Everything drawn on a control of a dialog of that id so far, or null.
    const RecordingDrawContext* ControlRecording(int dialogId, int controlId) const;
    // The client size every recorded control has.
    static constexpr Size kControlSize{40, 16};

    // Every dialog run so far, in the order they opened.
    const std::vector<Run>& Runs() const { return m_runs; }
    const std::vector<std::string>& Failures() const { return m_failures; }
    // Scripts registered but never run, one description per dialog id.
    std::vector<std::string> UnconsumedScripts() const;
    // Forgets scripts, runs and failures.
    void Reset();

private:
    // The next script of the dialog, none when an unscripted dialog is to be closed at once.
    std::optional<HeadlessDialogScript> TakeScript(const Dialog& dialog);
    void RunSteps(Dialog& dialog, const HeadlessDialogScript& script);
    static void CloseAtOnce(Dialog& dialog);
    [[noreturn]] void Fail(const Dialog& dialog, const std::string& description);

    std::map<int, std::deque<HeadlessDialogScript>> m_scripts;
    std::vector<Run> m_runs;
    std::vector<std::string> m_failures;
    std::map<const Dialog*, std::size_t> m_openModeless;  // dialog -> index in m_runs
    std::map<std::pair<int, int>, std::unique_ptr<RecordingDrawContext>> m_controlRecordings;
    bool m_closeUnscripted = false;
};

}  // namespace plat
