/*
 * Defines nine Run Status dialogs purely as data for RunStatusDialog. For each one a field table
 * lists the controls, members and limits in exchange order, a box table picks the checks that a
 * rule can switch off, and a descriptor joins both to a dialog template. The constructors at the
 * end only hand over their descriptor. Several dialogs share a box table, so a change to one rule
 * or box row can reach dialogs other than the one being edited.
 */
#include "run/RunStatusOtherSeries.h"

#include "res/ElectrodeBlockControls.h"
#include "res/OtherRunStatusTemplates.h"
#include "res/RunStatusTemplate.h"

namespace {

using M = RunStatusMembers;
using Field = plat::DialogField<M>;

// ---- Three-state rules ----
bool TriggerEnabled(const M& m) { return m.m_externalTriggerEnabled != 0; }
// The flag rules are functions, though they only read one member, because the box table stores a
// function pointer; that lets them stand beside the rules that look at the technique or the iR
// state.
bool PurgeEnabled(const M& m) { return m.m_purgeEnabled != 0; }
bool StirEnabled(const M& m) { return m.m_stirEnabled != 0; }
bool KnockEnabled(const M& m) { return m.m_knockEnabled != 0; }
// Techniques 12 and 14 are not smoothed after the run; some series refuse only 12.
bool SmoothingBesides12And14(const M& m) { return m.m_technique != 12 && m.m_technique != 14; }
// The two smoothing rules differ only for technique 14: this one allows it,
// SmoothingBesides12And14 refuses it. Both refuse 12 and both allow, say, 13.
bool SmoothingBesides12(const M& m) { return m.m_technique != 12; }
// With the member defaults, mode 1 and state 0, the rule refuses, so the box opens indeterminate
// unless the caller fills in something else. Mode 0 allows it whatever the state is, and mode 1
// with state 1 allows it too.
bool IrCompShown(const M& m) { return m.m_irCompMode == 0 || m.m_irCompStateA != 0; }

// Only kWa uses this table. Smoothing has no row, so in that dialog it is an ordinary check that
// keeps its value even for technique 12.
const RunStatusThreeState kBetweenRunBoxes[] = {
    {kIdcExternalTrigger, &M::m_externalTrigger, TriggerEnabled},
    {kIdcPurgeBetweenRuns, &M::m_purgeBetweenRuns, PurgeEnabled},
    {kIdcStirBetweenRuns, &M::m_stirBetweenRuns, StirEnabled},
    {kIdcKnock, &M::m_knock, KnockEnabled},
};
// Used by kKia alone. Each box also has a Check row in the field table: the exchange moves its
// value, and the rule then overrides the result on saving.
const RunStatusThreeState kKiaBoxes[] = {
    {kIdcExternalTrigger, &M::m_externalTrigger, TriggerEnabled},
    {kIdcPurgeBetweenRuns, &M::m_purgeBetweenRuns, PurgeEnabled},
    {kIdcStirBetweenRuns, &M::m_stirBetweenRuns, StirEnabled},
    {kIdcSmoothAfterRun, &M::m_smoothAfterRun, SmoothingBesides12And14},
    {kIdcIrCompNextRun, &M::m_irCompNextRun, IrCompShown},
};
// Shared by kKib, kZaB and kZaC. It matches kKiaBoxes except for the smoothing rule, so technique
// 14 keeps its smoothing choice in these three dialogs.
const RunStatusThreeState kKibBoxes[] = {
    {kIdcExternalTrigger, &M::m_externalTrigger, TriggerEnabled},
    {kIdcPurgeBetweenRuns, &M::m_purgeBetweenRuns, PurgeEnabled},
    {kIdcStirBetweenRuns, &M::m_stirBetweenRuns, StirEnabled},
    {kIdcSmoothAfterRun, &M::m_smoothAfterRun, SmoothingBesides12},
    {kIdcIrCompNextRun, &M::m_irCompNextRun, IrCompShown},
};
// Shared by kKo, kKu, kZa and kZaA, whose field tables have no iR compensation row. Adding that
// box here would make the engine set a control and clear m_irCompNextRun in all four.
const RunStatusThreeState kKuBoxes[] = {
    {kIdcExternalTrigger, &M::m_externalTrigger, TriggerEnabled},
    {kIdcPurgeBetweenRuns, &M::m_purgeBetweenRuns, PurgeEnabled},
    {kIdcStirBetweenRuns, &M::m_stirBetweenRuns, StirEnabled},
    {kIdcSmoothAfterRun, &M::m_smoothAfterRun, SmoothingBesides12And14},
};

// ---- CRunStaWa ----
const Field kWaFields[] = {
    Field::Check<&M::m_ocpAsInitE>(kIdcOcpAsInitE),
    Field::Real<&M::m_currentAbove>(kIdcAbortCurrentAbove, 0, 3),
    Field::Real<&M::m_chargeAbove>(kIdcAbortChargeAbove, 0, 1e8),
    Field::Radio<&M::m_abortMode>(kIdcAbortModeFirst),
    Field::Real<&M::m_currentBelow>(kIdcAbortCurrentBelow, 0, 3),
    Field::Check<&M::m_smoothAfterRun>(kIdcSmoothAfterRun),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcPurgeBetweenRuns),
    Field::Check<&M::m_externalTrigger>(kIdcExternalTrigger),
    Field::Check<&M::m_stirBetweenRuns>(kIdcStirBetweenRuns),
    Field::Radio<&M::m_stirLineLevel>(kIdcStirActiveHigh),
    Field::Check<&M::m_knock>(kIdcKnock),
};
// The channel boxes are not exchanged: their flags are the handlers' (a running channel's stays 0).
const ChannelGroup<M> kWaChannels{kIdcChannelBoxFirst, kIdcAllChannels, &M::m_applyToChannel, &M::m_applyToAll,
                                  &M::m_currentChannel};
// The only descriptor with a channel group; the others leave the pointer null, which makes the
// engine skip its channel steps. The field table has no quiet-time or change-level rows, so those
// members come back as the caller set them. Its charge limit of 1e8 is also far above the 100000
// used by the other dialogs.
const RunStatusDescriptor kWa{RunStaWaTemplate(), kWaFields, kBetweenRunBoxes, &kWaChannels};

// ---- CRunStaKia, CRunStaKib, CRunStaKo ----
const Field kKiaFields[] = {
    Field::Check<&M::m_ocpAsInitE>(kIdcOcpAsInitE),
    Field::Real<&M::m_currentAbove>(kIdcAbortCurrentAbove, 0, 2),
    Field::Real<&M::m_chargeAbove>(kIdcAbortChargeAbove, 0, 100000),
    Field::Radio<&M::m_abortMode>(kIdcAbortModeFirst),
    Field::Real<&M::m_quietAbortLevel>(kIdcQuietAbortLevel, 0, 0.25),
    Field::Real<&M::m_currentBelow>(kIdcAbortCurrentBelow, 0, 2),
    Field::Radio<&M::m_abortQuietMode>(kIdcQuietAbortModeFirst),
    Field::Real<&M::m_changeLevel>(kIdcAbortChangeLevel, 0, 1),
    Field::Check<&M::m_smoothAfterRun>(kIdcSmoothAfterRun),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcPurgeBetweenRuns),
    Field::Check<&M::m_externalTrigger>(kIdcExternalTrigger),
    Field::Check<&M::m_stirBetweenRuns>(kIdcStirBetweenRuns),
    Field::Check<&M::m_checkConnection>(kIdcCheckConnection),
    Field::Check<&M::m_irCompNextRun>(kIdcIrCompNextRun),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Radio<&M::m_quietCurrentDisplay>(kIdcQuietDisplayNo),
};
// Example of the smoothing rule here: with technique 12 and m_smoothAfterRun at 1, opening the
// dialog shows the box indeterminate and sets the member to 0, a click leaves it there, and saving
// writes 0 again.
const RunStatusDescriptor kKia{RunStaKiaTemplate(), kKiaFields, kKiaBoxes};

// The rows and limits of kKiaFields, with the E2 quiet-time check added before the drop count.
const Field kKibFields[] = {
    Field::Check<&M::m_ocpAsInitE>(kIdcOcpAsInitE),
    Field::Real<&M::m_currentAbove>(kIdcAbortCurrentAbove, 0, 2),
    Field::Real<&M::m_chargeAbove>(kIdcAbortChargeAbove, 0, 100000),
    Field::Radio<&M::m_abortMode>(kIdcAbortModeFirst),
    Field::Real<&M::m_quietAbortLevel>(kIdcQuietAbortLevel, 0, 0.25),
    Field::Real<&M::m_currentBelow>(kIdcAbortCurrentBelow, 0, 2),
    Field::Radio<&M::m_abortQuietMode>(kIdcQuietAbortModeFirst),
    Field::Real<&M::m_changeLevel>(kIdcAbortChangeLevel, 0, 1),
    Field::Check<&M::m_smoothAfterRun>(kIdcSmoothAfterRun),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcPurgeBetweenRuns),
    Field::Check<&M::m_externalTrigger>(kIdcExternalTrigger),
    Field::Check<&M::m_stirBetweenRuns>(kIdcStirBetweenRuns),
    Field::Check<&M::m_checkConnection>(kIdcCheckConnection),
    Field::Check<&M::m_irCompNextRun>(kIdcIrCompNextRun),
    Field::Check<&M::m_e2OffDuringQuietTime>(kIdcE2OffDuringQuietTime),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Radio<&M::m_quietCurrentDisplay>(kIdcQuietDisplayNo),
};
// The added E2 check has no row in kKibBoxes, so it is always open to the user, unlike the
// smoothing and iR compensation boxes.
const RunStatusDescriptor kKib{RunStaKibTemplate(), kKibFields, kKibBoxes};

// The rows and limits of kKiaFields without iR compensation, so m_irCompNextRun passes through
// this dialog unchanged.
const Field kKoFields[] = {
    Field::Check<&M::m_ocpAsInitE>(kIdcOcpAsInitE),
    Field::Real<&M::m_currentAbove>(kIdcAbortCurrentAbove, 0, 2),
    Field::Real<&M::m_chargeAbove>(kIdcAbortChargeAbove, 0, 100000),
    Field::Radio<&M::m_abortMode>(kIdcAbortModeFirst),
    Field::Real<&M::m_quietAbortLevel>(kIdcQuietAbortLevel, 0, 0.25),
    Field::Real<&M::m_currentBelow>(kIdcAbortCurrentBelow, 0, 2),
    Field::Radio<&M::m_abortQuietMode>(kIdcQuietAbortModeFirst),
    Field::Real<&M::m_changeLevel>(kIdcAbortChangeLevel, 0, 1),
    Field::Check<&M::m_smoothAfterRun>(kIdcSmoothAfterRun),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcPurgeBetweenRuns),
    Field::Check<&M::m_externalTrigger>(kIdcExternalTrigger),
    Field::Check<&M::m_stirBetweenRuns>(kIdcStirBetweenRuns),
    Field::Check<&M::m_checkConnection>(kIdcCheckConnection),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Radio<&M::m_quietCurrentDisplay>(kIdcQuietDisplayNo),
};
// Takes kKuBoxes rather than kKiaBoxes because of the missing iR row: the iR rule would otherwise
// clear a member this dialog does not edit.
const RunStatusDescriptor kKo{RunStaKoTemplate(), kKoFields, kKuBoxes};

// ---- CRunStaKu, CRunStaZa, CRunStaZaA ----
const Field kKuFields[] = {
    Field::Check<&M::m_ocpAsInitE>(kIdcOcpAsInitE),
    Field::Real<&M::m_currentAbove>(kIdcAbortCurrentAbove, 0, 0.01),
    Field::Real<&M::m_chargeAbove>(kIdcAbortChargeAbove, 0, 100000),
    Field::Radio<&M::m_abortMode>(kIdcAbortModeFirst),
    Field::Real<&M::m_quietAbortLevel>(kIdcQuietAbortLevel, 0, 0.01),
    Field::Real<&M::m_currentBelow>(kIdcAbortCurrentBelow, 0, 0.01),
    Field::Radio<&M::m_abortQuietMode>(kIdcQuietAbortModeFirst),
    Field::Real<&M::m_changeLevel>(kIdcAbortChangeLevel, 0, 1),
    Field::Check<&M::m_smoothAfterRun>(kIdcSmoothAfterRun),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcPurgeBetweenRuns),
    Field::Check<&M::m_externalTrigger>(kIdcExternalTrigger),
    Field::Check<&M::m_stirBetweenRuns>(kIdcStirBetweenRuns),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
};
// All three abort currents stop at 0.01 here, against 2 and 0.25 in kKiaFields. The connection
// check and the quiet-time display choice have no rows, so their members keep the caller's values.
const RunStatusDescriptor kKu{RunStaKuTemplate(), kKuFields, kKuBoxes};

// Limits belong to the single field, not to the dialog: 0.5 is within range for the upper abort
// current, which goes to 2, but outside it for the lower and quiet-time currents, which stop at
// 0.01.
const Field kZaFields[] = {
    Field::Check<&M::m_ocpAsInitE>(kIdcOcpAsInitE),
    Field::Real<&M::m_currentAbove>(kIdcAbortCurrentAbove, 0, 2),
    Field::Real<&M::m_chargeAbove>(kIdcAbortChargeAbove, 0, 100000),
    Field::Radio<&M::m_abortMode>(kIdcAbortModeFirst),
    Field::Real<&M::m_quietAbortLevel>(kIdcQuietAbortLevel, 0, 0.01),
    Field::Real<&M::m_currentBelow>(kIdcAbortCurrentBelow, 0, 0.01),
    Field::Radio<&M::m_abortQuietMode>(kIdcQuietAbortModeFirst),
    Field::Real<&M::m_changeLevel>(kIdcAbortChangeLevel, 0, 1),
    Field::Check<&M::m_smoothAfterRun>(kIdcSmoothAfterRun),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcPurgeBetweenRuns),
    Field::Check<&M::m_externalTrigger>(kIdcExternalTrigger),
    Field::Check<&M::m_stirBetweenRuns>(kIdcStirBetweenRuns),
    Field::Check<&M::m_e2OffDuringQuietTime>(kIdcE2OffDuringQuietTime),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
};
// Differs from kKu in the upper current limit and the E2 quiet-time check; the rules are the same.
const RunStatusDescriptor kZa{RunStaZaTemplate(), kZaFields, kKuBoxes};

// Here it is the quiet-time level that reaches 2, while the upper and lower abort currents stop at
// 0.01. The E2 check of kZaFields is absent and a high-resolution ADC choice closes the table.
const Field kZaAFields[] = {
    Field::Check<&M::m_ocpAsInitE>(kIdcOcpAsInitE),
    Field::Real<&M::m_currentAbove>(kIdcAbortCurrentAbove, 0, 0.01),
    Field::Real<&M::m_chargeAbove>(kIdcAbortChargeAbove, 0, 100000),
    Field::Radio<&M::m_abortMode>(kIdcAbortModeFirst),
    Field::Real<&M::m_quietAbortLevel>(kIdcQuietAbortLevel, 0, 2),
    Field::Real<&M::m_currentBelow>(kIdcAbortCurrentBelow, 0, 0.01),
    Field::Radio<&M::m_abortQuietMode>(kIdcQuietAbortModeFirst),
    Field::Real<&M::m_changeLevel>(kIdcAbortChangeLevel, 0, 1),
    Field::Check<&M::m_smoothAfterRun>(kIdcSmoothAfterRun),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcPurgeBetweenRuns),
    Field::Check<&M::m_externalTrigger>(kIdcExternalTrigger),
    Field::Check<&M::m_stirBetweenRuns>(kIdcStirBetweenRuns),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Radio<&M::m_highResAdcUsage>(kIdcHighResAdcDisable),
};
// The ADC choice is exchanged without a rule, since kKuBoxes covers only trigger, purge, stir and
// smoothing.
const RunStatusDescriptor kZaA{RunStaZaATemplate(), kZaAFields, kKuBoxes};

// ---- CRunStaZaB, CRunStaZaC ----
const Field kZaBFields[] = {
    Field::Check<&M::m_ocpAsInitE>(kIdcOcpAsInitE),
    Field::Real<&M::m_currentAbove>(kIdcAbortCurrentAbove, 0, 2),
    Field::Real<&M::m_chargeAbove>(kIdcAbortChargeAbove, 0, 100000),
    Field::Radio<&M::m_abortMode>(kIdcAbortModeFirst),
    Field::Real<&M::m_quietAbortLevel>(kIdcQuietAbortLevel, 0, 0.25),
    Field::Real<&M::m_currentBelow>(kIdcAbortCurrentBelow, 0, 2),
    Field::Radio<&M::m_abortQuietMode>(kIdcQuietAbortModeFirst),
    Field::Real<&M::m_changeLevel>(kIdcAbortChangeLevel, 0, 1),
    Field::Check<&M::m_smoothAfterRun>(kIdcSmoothAfterRun),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcPurgeBetweenRuns),
    Field::Check<&M::m_externalTrigger>(kIdcExternalTrigger),
    Field::Check<&M::m_stirBetweenRuns>(kIdcStirBetweenRuns),
    Field::Check<&M::m_checkConnection>(kIdcCheckConnection),
    Field::Check<&M::m_irCompNextRun>(kIdcIrCompNextRun),
    Field::Check<&M::m_e2OffDuringQuietTime>(kIdcE2OffDuringQuietTime),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Radio<&M::m_quietCurrentDisplay>(kIdcQuietDisplayNo),
    Field::Radio<&M::m_triggerAfterQuietTime>(kIdcTriggerBeforeQuietTime),
    Field::Radio<&M::m_currentBias>(kIdcCurrentBiasNo),
    Field::Real<&M::m_biasCurrent>(kIdcBiasCurrent, -1, 1),
};
// The fields are those of kKibFields followed by the trigger order, the bias choice and the bias
// current. The bias current is signed, -1 to 1, whereas the abort levels start at 0. It is
// exchanged whatever the bias choice is, so a caller must look at m_currentBias as well.
const RunStatusDescriptor kZaB{RunStaZaBTemplate(), kZaBFields, kKibBoxes};

// The rows of kZaBFields in the same order, with the upper and lower abort currents raised from 2
// to 10 and the quiet-time level left at 0.25. The E2 switch and its potential, -10 to 10, follow
// at the end.
const Field kZaCFields[] = {
    Field::Check<&M::m_ocpAsInitE>(kIdcOcpAsInitE),
    Field::Real<&M::m_currentAbove>(kIdcAbortCurrentAbove, 0, 10),
    Field::Real<&M::m_chargeAbove>(kIdcAbortChargeAbove, 0, 100000),
    Field::Radio<&M::m_abortMode>(kIdcAbortModeFirst),
    Field::Real<&M::m_quietAbortLevel>(kIdcQuietAbortLevel, 0, 0.25),
    Field::Real<&M::m_currentBelow>(kIdcAbortCurrentBelow, 0, 10),
    Field::Radio<&M::m_abortQuietMode>(kIdcQuietAbortModeFirst),
    Field::Real<&M::m_changeLevel>(kIdcAbortChangeLevel, 0, 1),
    Field::Check<&M::m_smoothAfterRun>(kIdcSmoothAfterRun),
    Field::Check<&M::m_purgeBetweenRuns>(kIdcPurgeBetweenRuns),
    Field::Check<&M::m_externalTrigger>(kIdcExternalTrigger),
    Field::Check<&M::m_stirBetweenRuns>(kIdcStirBetweenRuns),
    Field::Check<&M::m_checkConnection>(kIdcCheckConnection),
    Field::Check<&M::m_irCompNextRun>(kIdcIrCompNextRun),
    Field::Check<&M::m_e2OffDuringQuietTime>(kIdcE2OffDuringQuietTime),
    Field::Integer<&M::m_smdeDrops>(kIdcSmdeDrops, 0, 20),
    Field::Radio<&M::m_quietCurrentDisplay>(kIdcQuietDisplayNo),
    Field::Radio<&M::m_triggerAfterQuietTime>(kIdcTriggerBeforeQuietTime),
    Field::Radio<&M::m_currentBias>(kIdcCurrentBiasNo),
    Field::Real<&M::m_biasCurrent>(kIdcBiasCurrent, -1, 1),
    Field::Check<&M::m_e2On>(kIdcRunStatusE2On),
    Field::Real<&M::m_e2Potential>(kIdcRunStatusE2Potential, -10, 10),
};
// The E2 potential is exchanged even when m_e2On is 0, because no rule links the two.
const RunStatusDescriptor kZaC{RunStaZaCTemplate(), kZaCFields, kKibBoxes};

}  // namespace

// The base keeps a reference to the descriptor, which holds here because kWa and its siblings have
// static storage; a descriptor built inside a constructor would be gone before the dialog ran. The
// settings start at their RunStatusMembers defaults until the caller fills them.
CRunStaWa::CRunStaWa() : RunStatusDialog(kWa) {}
CRunStaKia::CRunStaKia() : RunStatusDialog(kKia) {}
CRunStaKib::CRunStaKib() : RunStatusDialog(kKib) {}
CRunStaKo::CRunStaKo() : RunStatusDialog(kKo) {}
CRunStaKu::CRunStaKu() : RunStatusDialog(kKu) {}
CRunStaZa::CRunStaZa() : RunStatusDialog(kZa) {}
CRunStaZaA::CRunStaZaA() : RunStatusDialog(kZaA) {}
CRunStaZaB::CRunStaZaB() : RunStatusDialog(kZaB) {}
// A further dialog needs a field table, a descriptor and a constructor like these, and no engine
// change. Any box named in its box table should also have a Check row, or clicks would change a
// member that the exchange never loads or saves.
CRunStaZaC::CRunStaZaC() : RunStatusDialog(kZaC) {}
