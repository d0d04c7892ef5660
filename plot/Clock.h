#pragma once

#include "platform/Dialog.h"

// View > Clock: today's date, read once, and the time, read again twice a second.
class CClock : public plat::Dialog {
public:
    static constexpr unsigned kTimerId = 2;
    static constexpr unsigned kTimerPeriod = 500;

    CClock();

protected:
    bool OnInitDialog() override;
    void OnTimer(unsigned timerId) override;

private:
    void ShowTime();
};
