#pragma once

#include <cstdint>

#include "platform/Dialog.h"

// Control > Step Functions: edits a free-running sequence of potential (or current) steps and
// starts it on the instrument with "&Run" while the Step Prompt counts the steps; the dialog stays
// open after a Run. The opener fills the members and copies them back after OK.
class CStep : public plat::Dialog {
public:
    static constexpr float kMaximumCurrent = 2.0f;  // A, galvanostatic mode

    CStep();

    // The span of the start value and the two step values.
    float PotentialWindow() const;

    float m_startE = 0.0f;     // V
    float m_duration = 0.0f;   // s
    float m_e1 = 0.0f;         // V or A
    float m_t1 = 0.1f;         // s
    float m_e2 = 0.0f;         // V or A
    float m_t2 = 0.1f;         // s
    std::int32_t m_segments = 2;
    std::int32_t m_galvanostatic = 0;
    std::int32_t m_galvanostatAllowed = 0;
    std::int32_t m_model = 0;
    float m_windowLimit = 6.552f;  // V

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnOK() override;

private:
    void OnGalvanostaticMode();
    void OnRun();
    // Messages 3 and 4 for a current above the limit in galvanostatic mode; false when shown.
    bool CurrentsAllowed();
    // Beep, message `number` in a box "Error", focus back to the dialog.
    void ShowError(int number);
};
