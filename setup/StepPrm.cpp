/*
 * Estimates the progress of a running step sequence from elapsed time alone, without asking the
 * instrument. Opening the dialog records the start tick and sets a timer; each tick turns the
 * elapsed time into steps done and time left. The dialog closes itself once no step remains.
 */
#include "setup/StepPrm.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/Format.h"
#include "res/TimedPromptTemplates.h"

CStepPrm::CStepPrm() : plat::Dialog(StepPrmTemplate())
{
}

float CStepPrm::TotalSeconds() const
{
    // An odd total has one more odd step: 5 steps are 3 of m_time1 and 2 of m_time2.
    const std::int32_t oddSteps = (m_total + 1) / 2;
    const std::int32_t evenSteps = m_total / 2;
    return m_duration + static_cast<float>(oddSteps) * m_time1 + static_cast<float>(evenSteps) * m_time2;
}

std::int32_t CStepPrm::StepsDone(std::uint32_t elapsedMs) const
{
    const float time1Ms = m_time1 * 1000.0f;
    const float cycleMs = time1Ms + m_time2 * 1000.0f;
    // The hold is taken off first, and clipping at 0 keeps the count at 0 while it lasts. With a
    // hold of 1 s and steps of 0.1 s and 0.2 s, 1750 ms leaves 750 ms: two cycles of 300 ms give 4
    // steps, and the remaining 150 ms exceed 100 ms, so 5 are done.
    const float stepping = std::max(static_cast<float>(elapsedMs) - m_duration * 1000.0f, 0.0f);
    const float cycles = std::trunc(stepping / cycleMs);
    const std::int32_t done = 2 * static_cast<std::int32_t>(cycles);
    return stepping - cycles * cycleMs > time1Ms ? done + 1 : done;
}

bool CStepPrm::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    m_start = plat::CurrentClock().TickCount();
    SetTimer(kTimerId, kTimerPeriodMs);
    SetText(kIdcPromptTotal, "0");
    SetText(kIdcPromptRemaining, plat::Format("%d", m_total));
    SetText(kIdcPromptTimeLeft, plat::Format("%.1f", static_cast<double>(TotalSeconds())));
    return true;
}

void CStepPrm::OnTimer(unsigned timerId)
{
    if (timerId != kTimerId) {
        return;
    }
    // Unsigned subtraction gives the right span even if the tick count wraps to 0 while the prompt
    // is open.
    m_elapsedMs = plat::CurrentClock().TickCount() - m_start;
    const std::int32_t done = StepsDone(m_elapsedMs);
    const std::int32_t remaining = m_total - done;
    const float left = TotalSeconds() - static_cast<float>(m_elapsedMs) / 1000.0f;
    SetText(kIdcPromptTimeLeft, plat::Format("%.1f", static_cast<double>(left)));
    if (remaining != m_remaining) {
        m_remaining = remaining;
        SetText(kIdcPromptTotal, plat::Format("%d", done));
        SetText(kIdcPromptRemaining, plat::Format("%d", remaining));
    }
    // A late tick can count past m_total and make this negative, hence the test below 1 and not
    // for 0.
    if (remaining < 1) {
        EndDialog(plat::kIdOk);  // after this tick's boxes
    }
}
