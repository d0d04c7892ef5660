#include "macro/SeriesPrompts.h"

#include "macro/MrunPrm2.h"
#include "macro/MrunPrm3.h"
#include "setup/MrunPrm1.h"

namespace series {

bool CountDown(const std::string& base, std::int32_t nextRun, std::int32_t seconds, std::int32_t totalRuns)
{
    CMrunPrm1 prompt;
    prompt.m_baseName = base;
    prompt.m_nextRun = nextRun;
    prompt.SetCount(seconds);
    prompt.m_totalRuns = totalRuns;
    return prompt.DoModal() == plat::kIdOk;
}

bool WaitForUser(const std::string& base, std::int32_t nextRun, std::int32_t totalRuns)
{
    CMrunPrm2 prompt;
    prompt.m_baseName = base;
    prompt.m_nextRun = nextRun;
    prompt.m_totalRuns = totalRuns;
    return prompt.DoModal() == plat::kIdOk;
}

bool WaitForTrigger(std::int32_t model, const std::string& base, std::int32_t nextRun, std::int32_t totalRuns)
{
    CMrunPrm3 prompt;
    prompt.m_modelNumber = model;
    prompt.m_baseName = base;
    prompt.m_nextRun = nextRun;
    prompt.m_totalRuns = totalRuns;
    prompt.SendCommand(CMrunPrm3::kTriggerCommand);
    return prompt.DoModal() == plat::kIdOk;
}

}  // namespace series
