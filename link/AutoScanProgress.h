#pragma once

#include <cstdint>

#include "platform/Dialog.h"

// The small modeless window "Connecting to instrument..." that shows the detection scan's
// progress. The scan does not pump messages, so the window cannot be closed while it runs.
class CAutoScanProgress : public plat::Dialog {
public:
    CAutoScanProgress();

    // Creates and shows the window, without a parent.
    void Show();
    // Range 1..total, bar at position.
    void SetProgress(std::int16_t position, std::int16_t total);

protected:
    // Closing is greyed out: a close request does nothing.
    void OnCancel() override;
};
