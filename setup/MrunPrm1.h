#pragma once

#include <cstdint>
#include <string>

#include "setup/CountDownPrompt.h"

// "Repetitive Run Prompt": the wait between two runs of a series, counted down once a second from
// the interval (m_total) in m_remaining. "&Next Run" and a used-up count end it with OK, "&End
// Run" with Cancel.
class CMrunPrm1 : public CountDownPrompt {
public:
    CMrunPrm1();

    std::string m_baseName;
    std::int32_t m_nextRun = 0;
    std::int32_t m_totalRuns = 0;

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
};
