#include "plot/Clock.h"

#include "platform/Clock.h"
#include "plot/DataInfo.h"
#include "res/InfoDialogTemplates.h"

CClock::CClock() : plat::Dialog(ClockTemplate())
{
}

bool CClock::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    const plat::LocalDateTime now = plat::CurrentClock().LocalTime();
    SetText(kIdcInfoDate, DayMonthYearText(now.day, now.month, now.year));
    ShowTime();
    SetTimer(kTimerId, kTimerPeriod);
    return true;
}

void CClock::OnTimer(unsigned timerId)
{
    if (timerId == kTimerId) {
        ShowTime();
    }
}

void CClock::ShowTime()
{
    const plat::LocalDateTime now = plat::CurrentClock().LocalTime();
    SetText(kIdcInfoTime, ClockText(now.hour, now.minute, now.second));
}
