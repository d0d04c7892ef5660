/*
 * Shows a prompt between two runs and counts the seconds spent waiting. Opening it records a start
 * tick and starts a timer, and each timer call derives the elapsed time from that tick, so late or
 * lost timer calls cause no drift.
 */
#include "macro/MrunPrm2.h"

#include "platform/Clock.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "res/SeriesTemplates.h"
#include "res/TimedPromptTemplates.h"

namespace {

constexpr std::uint32_t kSecondMs = 1000;

}  // namespace

CMrunPrm2::CMrunPrm2() : CMrunPrm2(MrunPrm2Template())
{
}

CMrunPrm2::CMrunPrm2(const plat::DialogTemplate& dialogTemplate) : plat::Dialog(dialogTemplate)
{
}

bool CMrunPrm2::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    // The count and start are reset at each opening, so a reused object counts from 0 again.
    m_counted = 0;
    m_start = plat::CurrentClock().TickCount();
    SetTimer(kTimerId, kTimerPeriodMs);
    return true;
}

void CMrunPrm2::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Text(kIdcRunBaseName, m_baseName);
    exchange.Integer(kIdcRunNext, m_nextRun);
    exchange.Integer(kIdcRunElapsed, m_elapsed);
    exchange.Integer(kIdcRunTotal, m_totalRuns);
}

void CMrunPrm2::OnTimer(unsigned timerId)
{
    if (timerId != kTimerId) {
        return;
    }
    // Unsigned difference: a wrap of the tick count is harmless.
    const auto seconds = static_cast<std::int32_t>((plat::CurrentClock().TickCount() - m_start) / kSecondMs);
    // The timer fires about five times a second, so the text is rewritten only when the whole
    // second changes: 2400 ms and 2600 ms both give 2.
    if (seconds - m_counted >= 1) {
        m_counted = seconds;
        m_elapsed = seconds;
        SetText(kIdcRunElapsed, plat::Format("%d", m_elapsed));
    }
}
