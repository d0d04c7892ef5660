/*
 * Shows a Run Status dialog and edits settings held in public members. DoDataExchange ties
 * controls to members with their limits, while four of the check boxes also go through
 * ShowThreeState, on opening and on a click, because a separate flag decides whether each may be
 * used. The run button closes through OnOK, so m_runAfterOk is what tells the two endings apart.
 */
#include "run/RunStaZo.h"

#include "platform/DataExchange.h"
#include "res/RunStatusTemplate.h"

// OnInitDialog and OnCommand both walk this table, so a row here gives a box its opening state and
// its click handling together.
const CRunStaZo::ThreeStateBox CRunStaZo::kThreeStateBoxes[4] = {
    {kIdcExternalTrigger, &CRunStaZo::m_externalTrigger, &CRunStaZo::m_externalTriggerEnabled},
    {kIdcPurgeBetweenRuns, &CRunStaZo::m_purgeBetweenRuns, &CRunStaZo::m_purgeEnabled},
    {kIdcStirBetweenRuns, &CRunStaZo::m_stirBetweenRuns, &CRunStaZo::m_stirEnabled},
    {kIdcKnock, &CRunStaZo::m_knock, &CRunStaZo::m_knockEnabled},
};

namespace {

constexpr int kIndeterminate = 2;

}  // namespace

CRunStaZo::CRunStaZo() : plat::Dialog(RunStatusTemplate())
{
}

void CRunStaZo::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Check(kIdcOcpAsInitE, m_ocpAsInitE);
    exchange.Real(kIdcAbortCurrentAbove, m_currentAbove, 0.0f, 0.02f);
    exchange.Real(kIdcAbortChargeAbove, m_chargeAbove, 0.0f, 100000.0f);
    exchange.Radio(kIdcAbortModeFirst, m_abortMode);
    exchange.Real(kIdcQuietAbortLevel, m_quietAbortLevel, 0.0f, 0.01f);
    exchange.Real(kIdcAbortCurrentBelow, m_currentBelow, 0.0f, 0.02f);
    exchange.Radio(kIdcQuietAbortModeFirst, m_abortQuietMode);
    exchange.Real(kIdcAbortChangeLevel, m_changeLevel, 0.0f, 1.0f);
    exchange.Check(kIdcSmoothAfterRun, m_smoothAfterRun);
    exchange.Check(kIdcPurgeBetweenRuns, m_purgeBetweenRuns);
    exchange.Check(kIdcExternalTrigger, m_externalTrigger);
    exchange.Check(kIdcStirBetweenRuns, m_stirBetweenRuns);
    exchange.Radio(kIdcStirActiveHigh, m_stirLineLevel);
    exchange.Check(kIdcKnock, m_knock);
}

bool CRunStaZo::OnInitDialog()
{
    // ShowThreeState comes after the base call so that its check states are the last ones set.
    plat::Dialog::OnInitDialog();
    for (const ThreeStateBox& box : kThreeStateBoxes) {
        ShowThreeState(box);
    }
    return true;
}

void CRunStaZo::ShowThreeState(const ThreeStateBox& box)
{
    if (this->*box.enabled != 0) {
        SetCheck(box.controlId, this->*box.member);
    } else {
        SetCheck(box.controlId, kIndeterminate);
        // Clearing the member drops a setting the caller passed in: 1 with the flag at 0 becomes
        // 0.
        this->*box.member = 0;
    }
}

bool CRunStaZo::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    if (id == kIdcRunNow) {
        m_runAfterOk = 1;
        OnOK();
        if (!IsEnded()) {
            m_runAfterOk = 0;  // a refused field keeps the dialog open: a later OK must not run
        }
        return true;
    }
    for (const ThreeStateBox& box : kThreeStateBoxes) {
        if (box.controlId == id) {
            // The box alternates between clear and checked; the automatic third state never shows.
            if (this->*box.enabled != 0) {
                // The flip needs a member of 0 or 1; a 2 would become -1.
                this->*box.member = 1 - this->*box.member;
            }
            ShowThreeState(box);
            return true;
        }
    }
    return false;
}
