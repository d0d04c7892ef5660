/*
 * Edits a sequence of steps and runs it on the instrument. kStepFields ties the controls to the
 * members, and UpdateData(true) brings the edits into them before a handler uses them. Run copies
 * the members into a CCellCmd, starts the sequence there, and lets a CStepPrm count the steps by
 * its own clock until it closes. The members therefore hold the parameters for the command, the
 * prompt and the opener alike.
 */
#include "setup/Step.h"

#include <algorithm>
#include <cmath>

#include "link/CellCmd.h"
#include "platform/DialogField.h"
#include "platform/UiServices.h"
#include "res/ControlDialogTemplates.h"
#include "setup/CellDialog.h"
#include "setup/StepPrm.h"

namespace {

using Field = plat::DialogField<CStep>;

const Field kStepFields[] = {
    Field::Real<&CStep::m_startE>(kIdcStepStartE, -10, 10),
    Field::Real<&CStep::m_duration>(kIdcStepDuration, 0, 100000),
    Field::Real<&CStep::m_e1>(kIdcStepE1, -10, 10),
    Field::Real<&CStep::m_t1>(kIdcStepT1, 0.0001, 100000),
    Field::Real<&CStep::m_e2>(kIdcStepE2, -10, 10),
    Field::Real<&CStep::m_t2>(kIdcStepT2, 0.0001, 100000),
    Field::Integer<&CStep::m_segments>(kIdcStepSegments, 1, 2147483647),
    Field::Check<&CStep::m_galvanostatic>(kIdcStepGalvanostatic),
};

// ShowError counts these from 1, so message 3 is the entry at index 2; keep the order when adding
// texts.
const char* const kErrorMessages[] = {
    "Potential window should be less than 6.552 V.",
    "Potential window should be less than 13.1 V.",
    "Current 1 should be less than 2A.",
    "Current 2 should be less than 2A.",
};

}  // namespace

CStep::CStep() : plat::Dialog(StepTemplate())
{
}

// With a start of 0, e1 of 0.5 and e2 of -0.3 the window is 0.5 - (-0.3) = 0.8.
float CStep::PotentialWindow() const
{
    const float low = std::min({m_startE, m_e1, m_e2});
    const float high = std::max({m_startE, m_e1, m_e2});
    return high - low;
}

void CStep::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields(exchange, *this, kStepFields);
}

bool CStep::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    if (id == kIdcStepGalvanostatic) {
        OnGalvanostaticMode();
        return true;
    }
    if (id == kIdcStepRun) {
        OnRun();
        return true;
    }
    return false;
}

void CStep::ShowError(int number)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", kErrorMessages[number - 1], plat::MessageIcon::Error);
}

// The sign does not matter: -2.5 is refused like 2.5, while exactly 2 passes. Only the first
// current over the limit is reported.
bool CStep::CurrentsAllowed()
{
    if (m_galvanostatic == 0) {
        return true;
    }
    if (std::fabs(m_e1) > kMaximumCurrent) {
        ShowError(3);
        return false;
    }
    if (std::fabs(m_e2) > kMaximumCurrent) {
        ShowError(4);
        return false;
    }
    return true;
}

void CStep::OnGalvanostaticMode()
{
    // Without permission the check mark is taken back and the member cleared with it, so that both
    // agree; the other fields are not read.
    if (m_galvanostatAllowed == 0) {
        SetCheck(kIdcStepGalvanostatic, 0);
        m_galvanostatic = 0;
        return;
    }
    // UpdateData refreshes m_galvanostatic from the box first, since CurrentsAllowed decides by
    // the member. The result is not needed here because OnOK tests again.
    if (UpdateData(true)) {
        CurrentsAllowed();
    }
}

void CStep::OnOK()
{
    if (UpdateData(true) && CurrentsAllowed()) {
        EndDialog(plat::kIdOk);
    }
}

void CStep::OnRun()
{
    if (!UpdateData(true) || m_segments == 0) {
        return;
    }
    const float window = PotentialWindow();
    if (m_windowLimit < 7.0f && window > m_windowLimit) {
        ShowError(1);
    } else if (m_windowLimit >= 7.0f && m_windowLimit <= 14.0f && window > m_windowLimit) {
        ShowError(2);
    }
    CStepPrm prompt;
    CCellCmd command;
    command.m_modelNumber = m_model;
    command.m_stepStartValue = m_startE;
    command.m_stepDuration = m_duration;
    command.m_stepValue1 = m_e1;
    command.m_stepTime1 = m_t1;
    command.m_stepValue2 = m_e2;
    command.m_stepTime2 = m_t2;
    command.m_stepSegments = static_cast<float>(m_segments);
    command.m_stepGalvanostatic = m_galvanostatic;
    prompt.m_total = m_segments;
    // Equal to m_total, so the prompt's first ticks leave the counts alone until a step is done.
    prompt.m_remaining = m_segments;
    prompt.m_duration = m_duration;
    prompt.m_time1 = m_t1;
    prompt.m_time2 = m_t2;
    command.StartStepFunctions();
    // Leaving before DoModal matters: the prompt counts by time alone and would show progress with
    // no instrument running.
    if (command.m_linkOk == 0) {
        ShowLinkFailed();
        return;
    }
    prompt.DoModal();
    // Runs whichever way the prompt ended, by the count or by Stop.
    command.StopAndZero();
}
