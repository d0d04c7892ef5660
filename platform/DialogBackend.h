#pragma once

#include <cstddef>
#include <memory>

#include "platform/ControlDrawing.h"
#include "platform/DrawTypes.h"

namespace plat {

class Dialog;

// Shows dialogs to the user. The Qt backend renders any template as a form; the headless backend
// runs the script a test registered for the dialog's id.
class DialogBackend {
public:
    virtual ~DialogBackend() = default;

    // Runs the dialog modally: shows it, calls dialog.Initialise(), then passes the user's actions to
    // the dialog's User* operations until dialog.IsEnded(); returns dialog.Result(). May be entered
    // again from a handler for a nested dialog.
    virtual int RunModal(Dialog& dialog) = 0;

    // Shows a modeless dialog, calls dialog.Initialise() and returns at once; CloseModeless takes
    // the window away again (its timers with it).
    virtual void ShowModeless(Dialog& dialog) = 0;
    virtual void CloseModeless(Dialog& dialog) = 0;

    // The program changed the state of the control at this index (text, label, check, selection,
    // entries, enabling, visibility, limit, range or position) while the dialog is shown.
    virtual void ControlChanged(Dialog& dialog, std::size_t controlIndex) = 0;
    // The program changed the caption.
    virtual void CaptionChanged(Dialog& dialog) = 0;
    // The program moved the focus or changed the selection inside the focused edit.
    virtual void FocusChanged(Dialog& dialog) = 0;
    // EndDialog was called on a modal dialog; the backend closes it once the running handler returns.
    virtual void EndRequested(Dialog& dialog) = 0;

    // Window timers: after StartTimer the backend calls dialog.TimerElapsed(timerId) every
    // `milliseconds` until StopTimer or the end of the dialog. Starting a running timer again
    // restarts it with the new period.
    virtual void StartTimer(Dialog& dialog, unsigned timerId, unsigned milliseconds) = 0;
    virtual void StopTimer(Dialog& dialog, unsigned timerId) = 0;

    // A drawing context on the control at this index while the dialog is shown.
    virtual std::unique_ptr<ControlDrawing> DrawOnControl(Dialog& dialog, std::size_t controlIndex) = 0;
};

// The installed backend; the caller keeps it alive. Without one, DoModal throws std::logic_error.
DialogBackend& CurrentDialogBackend();
void InstallDialogBackend(DialogBackend* backend);

}  // namespace plat
