#pragma once

#include <map>

#include "platform/DialogBackend.h"

namespace plat {

class QtDialogForm;

// Shows dialogs as Qt forms: modal ones run their own event loop (nested dialogs nest their
// loops), modeless ones stay open beside the main window until the program closes them.
class QtDialogBackend : public DialogBackend {
public:
    QtDialogBackend() = default;
    ~QtDialogBackend() override;
    QtDialogBackend(const QtDialogBackend&) = delete;
    QtDialogBackend& operator=(const QtDialogBackend&) = delete;

    int RunModal(Dialog& dialog) override;
    void ShowModeless(Dialog& dialog) override;
    void CloseModeless(Dialog& dialog) override;
    void ControlChanged(Dialog& dialog, std::size_t controlIndex) override;
    void CaptionChanged(Dialog& dialog) override;
    void FocusChanged(Dialog& dialog) override;
    void EndRequested(Dialog& dialog) override;
    void StartTimer(Dialog& dialog, unsigned timerId, unsigned milliseconds) override;
    void StopTimer(Dialog& dialog, unsigned timerId) override;
    std::unique_ptr<ControlDrawing> DrawOnControl(Dialog& dialog, std::size_t controlIndex) override;

    // The form of a dialog while it is shown, else null.
    QtDialogForm* FormOf(const Dialog& dialog) const;
    // The most recently opened form still shown (the one the user is working in), else null.
    QtDialogForm* TopForm() const;

private:
    std::map<const Dialog*, QtDialogForm*> m_forms;
    std::map<const Dialog*, unsigned long long> m_openOrder;
    unsigned long long m_opened = 0;
};

}  // namespace plat
