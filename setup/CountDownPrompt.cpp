/*
 * Counts a number down from timer ticks and closes the dialog when it is used up. The elapsed time
 * is always worked out from m_start, not by adding up ticks, so late or uneven ticks do not build
 * up an error. Derived prompts can change the unit length and how units are taken off.
 */
#include "setup/CountDownPrompt.h"

#include "platform/Clock.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "res/TimedPromptTemplates.h"

namespace {

constexpr std::uint32_t kSecondMs = 1000;

}  // namespace

CountDownPrompt::CountDownPrompt(const CountDownRow& row) : plat::Dialog(row.dialogTemplate()), m_row(row)
{
}

void CountDownPrompt::SetCount(std::int32_t count)
{
    m_total = count;
    m_remaining = count;
}

bool CountDownPrompt::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    m_paused = 0;
    m_counted = 0;
    m_start = plat::CurrentClock().TickCount();
    SetTimer(kTimerId, m_row.timerPeriodMs);
    return true;
}

void CountDownPrompt::DoDataExchange(plat::DataExchange& exchange)
{
    if (m_row.rangeChecked) {
        exchange.Integer(m_row.totalBox, m_total, 0, kMaximumCount);
        exchange.Integer(m_row.remainingBox, m_remaining, 0, kMaximumCount);
    } else {
        exchange.Integer(m_row.totalBox, m_total);
        exchange.Integer(m_row.remainingBox, m_remaining);
    }
}

bool CountDownPrompt::OnCommand(int id, plat::Notification notification)
{
    if (id != kIdcPauseResume || notification != plat::Notification::Clicked) {
        return false;
    }
    OnPauseResume();
    return true;
}

void CountDownPrompt::OnPauseResume()
{
    m_paused = m_paused == 0 ? 1 : 0;
    // Resuming starts a new measurement, so the time spent paused is not counted.
    if (m_paused == 0) {
        m_start = plat::CurrentClock().TickCount();
        m_counted = 0;
    }
}

void CountDownPrompt::OnTimer(unsigned timerId)
{
    if (timerId != kTimerId || m_paused != 0) {
        return;
    }
    const std::uint32_t elapsed = plat::CurrentClock().TickCount() - m_start;
    const std::uint32_t units = elapsed / UnitMilliseconds();
    // After 3400 ms with 1000 ms units, units is 3; if 2 were already counted, one is fresh.
    const std::int32_t fresh = static_cast<std::int32_t>(units) - m_counted;
    if (fresh <= 0) {
        return;
    }
    CountUnits(fresh);
    m_counted = static_cast<std::int32_t>(units);
    SetText(m_row.remainingBox, plat::Format("%d", m_remaining));
    // A late tick can take off several units at once and pass zero, hence not a test for equality.
    if (m_remaining <= 0) {
        EndDialog(plat::kIdOk);
    }
}

std::uint32_t CountDownPrompt::UnitMilliseconds() const
{
    return kSecondMs;
}

void CountDownPrompt::CountUnits(std::int32_t units)
{
    m_remaining -= units;
}
