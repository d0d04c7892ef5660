/*
 * Binds the repetitive run prompt's base name, next run and total to their controls, then leaves
 * the remaining exchange to CountDownPrompt.
 */
#include "setup/MrunPrm1.h"

#include "platform/DataExchange.h"

namespace {

constexpr CountDownRow kMrunPrm1{&MrunPrm1Template, 200, false, kIdcRunInterval, kIdcRunRemaining};

}  // namespace

CMrunPrm1::CMrunPrm1() : CountDownPrompt(kMrunPrm1)
{
}

void CMrunPrm1::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Text(kIdcRunBaseName, m_baseName);
    exchange.Integer(kIdcRunNext, m_nextRun);
    exchange.Integer(kIdcRunTotal, m_totalRuns);
    CountDownPrompt::DoDataExchange(exchange);
}
