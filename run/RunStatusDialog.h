#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/Dialog.h"
#include "platform/DialogField.h"
#include "techdlg/ChannelGroup.h"

// Members of the Run Status dialogs of the other instrument series: every setting any of them
// shows, each class exchanging those its template has. The command that opens such a dialog
// fills them, runs it and reads them back; the dialog only edits them.
struct RunStatusMembers {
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
    std::int32_t m_checkConnection = 0;
    std::int32_t m_irCompNextRun = 0;
    std::int32_t m_smdeDrops = 0;
    std::int32_t m_quietCurrentDisplay = 0;
    std::int32_t m_e2OffDuringQuietTime = 0;
    std::int32_t m_highResAdcUsage = -1;
    std::int32_t m_triggerAfterQuietTime = -1;
    std::int32_t m_currentBias = -1;
    float m_biasCurrent = 0.0f;
    std::int32_t m_e2On = 0;
    float m_e2Potential = 0.0f;
    std::array<std::int32_t, 8> m_applyToChannel{};
    std::int32_t m_applyToAll = 0;
    std::int32_t m_currentChannel = 0;
    std::int32_t m_runAfterOk = 0;
    // A three-state box shows its member only while enabled, else it stays indeterminate at 0.
    std::int32_t m_externalTriggerEnabled = 0;
    std::int32_t m_purgeEnabled = 0;
    std::int32_t m_stirEnabled = 0;
    std::int32_t m_knockEnabled = 0;
    // The technique of the run (smoothing is refused for some) and the iR compensation state (its
    // box shows the member only while the mode word is 0 or the state is set).
    std::int32_t m_technique = 0;
    std::int32_t m_irCompMode = 1;
    std::int32_t m_irCompStateA = 0;
};

// A box that shows its member while its rule allows it, else shows indeterminate with the member 0;
// a click flips the member when allowed.
struct RunStatusThreeState {
    int controlId;
    std::int32_t RunStatusMembers::*member;
    bool (*allowed)(const RunStatusMembers&);
};

struct RunStatusDescriptor {
    const plat::DialogTemplate& dialogTemplate;
    std::span<const plat::DialogField<RunStatusMembers>> fields;  // exchange order
    std::span<const RunStatusThreeState> threeStateBoxes;
    const ChannelGroup<RunStatusMembers>* channels = nullptr;
};

// The engine of those dialogs: exchange by the table, the three-state rules, the channel group
// where the series has one, and "&Run", which ends like OK with m_runAfterOk set.
class RunStatusDialog : public plat::Dialog, public RunStatusMembers {
public:
    explicit RunStatusDialog(const RunStatusDescriptor& descriptor);

    const RunStatusDescriptor& Descriptor() const { return m_descriptor; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void ShowThreeState(const RunStatusThreeState& box);

    const RunStatusDescriptor& m_descriptor;
};
