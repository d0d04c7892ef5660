#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/Dialog.h"
#include "platform/DialogField.h"

// The members of the option dialogs of the Control menu; each dialog binds the ones it shows.
struct ControlOptionMembers {
    // Preconditioning.
    std::int32_t m_enable = 0;
    std::array<float, 3> m_potential{};  // V
    std::array<float, 3> m_time{};       // s
    std::int32_t m_electrode2 = 0;
    std::int32_t m_electrode2Allowed = 0;
    std::int32_t m_stirOn = 0;
    std::int32_t m_purgeOn = 0;
    // Rotating disk electrode.
    std::int32_t m_duringDeposition = 0;
    std::int32_t m_duringQuiet = 0;
    std::int32_t m_duringRun = 0;
    std::int32_t m_betweenRuns = 0;
    float m_rate = 0.0f;  // rpm
    // Stripping mode.
    std::int32_t m_purgeDuringDep = 0;
    std::int32_t m_stirDuringDep = 0;
    std::int32_t m_strippingOn = 0;
    float m_depositionE = 0.0f;     // V
    float m_depositionTime = 0.0f;  // s
    std::int32_t m_depositionSource = 0;  // 0 initial E, 1 deposition E
    std::int32_t m_quietSource = 0;       // 0 initial E, 1 quiet E
    float m_quietE = 0.0f;                // V
    // Other controls.
    std::int32_t m_fanDuringRun = 0;
    std::int32_t m_fanBetweenRuns = 0;
    std::int32_t m_dischargeProtection = 0;  // 0 off at high sensitivity, 1 on at all times
};

// One option dialog class as data: its template, its exchange in order, and whether it has the
// Electrode 2 box that m_electrode2Allowed enables and radio groups that start with none checked.
struct ControlOptionRow {
    const plat::DialogTemplate& (*dialogTemplate)();
    std::span<const plat::DialogField<ControlOptionMembers>> fields;
    bool electrode2Box;
    bool radiosStartUnset;
};

// The engine of the option dialogs (preconditioning, rotating disk electrode, stripping mode,
// other controls): nothing but their exchange; the opener fills the members and stores them
// after OK.
class ControlOptionDialog : public plat::Dialog, public ControlOptionMembers {
protected:
    explicit ControlOptionDialog(const ControlOptionRow& row);

    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;

private:
    const ControlOptionRow& m_row;
};
