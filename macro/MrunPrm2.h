#pragma once

#include <cstdint>
#include <string>

#include "platform/Dialog.h"

// "Run Prompt": waits for the user before the next run of a series and shows the seconds waited.
// "&Ready" ends it with OK, "&End Run" with Cancel.
class CMrunPrm2 : public plat::Dialog {
public:
    static constexpr unsigned kTimerId = 2;
    static constexpr unsigned kTimerPeriodMs = 200;

    CMrunPrm2();

    std::string m_baseName;
    std::int32_t m_nextRun = 0;
    std::int32_t m_elapsed = 0;  // whole seconds shown
    std::int32_t m_totalRuns = 0;
    std::int32_t m_counted = 0;
    std::uint32_t m_start = 0;  // tick count at opening

protected:
    explicit CMrunPrm2(const plat::DialogTemplate& dialogTemplate);

    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    void OnTimer(unsigned timerId) override;
};
