#pragma once

#include <cstdint>

#include "platform/Dialog.h"

// Control > Run Status: what happens around a run (open circuit potential as Init E, smoothing,
// abort levels, external trigger, purge, stir and the mercury drop between runs). The command
// fills the members, runs the dialog and reads them back; the dialog only edits them.
class CRunStaZo : public plat::Dialog {
public:
    CRunStaZo();

    std::int32_t m_ocpAsInitE = 0;
    float m_currentAbove = 0.0f;
    float m_chargeAbove = 0.0f;
    std::int32_t m_abortMode = -1;
    float m_quietAbortLevel = 0.0f;
    float m_currentBelow = 0.0f;
    std::int32_t m_abortQuietMode = 0;
    float m_changeLevel = 0.0f;
    std::int32_t m_smoothAfterRun = 0;
    std::int32_t m_purgeBetweenRuns = 0;
    std::int32_t m_externalTrigger = 0;
    std::int32_t m_stirBetweenRuns = 0;
    std::int32_t m_stirLineLevel = -1;
    std::int32_t m_knock = 0;
    std::int32_t m_runAfterOk = 0;
    // A three-state box shows its member only while enabled, else it stays indeterminate at 0.
    std::int32_t m_externalTriggerEnabled = 0;
    std::int32_t m_purgeEnabled = 0;
    std::int32_t m_stirEnabled = 0;
    std::int32_t m_knockEnabled = 0;
    // Carried through the dialog without a control.
    std::int32_t m_technique = 0;
    std::int32_t m_quietCurrentDisplay = 0;
    std::int32_t m_checkConnection = 0;
    std::int32_t m_irCompNextRun = 0;
    std::int32_t m_irCompMode = 1;
    std::int32_t m_irCompStateA = 0;
    std::int32_t m_smdeDrops = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    struct ThreeStateBox {
        int controlId;
        std::int32_t CRunStaZo::*member;
        std::int32_t CRunStaZo::*enabled;
    };
    static const ThreeStateBox kThreeStateBoxes[4];
    void ShowThreeState(const ThreeStateBox& box);
};
