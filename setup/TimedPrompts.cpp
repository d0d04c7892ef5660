/*
 * Gives each timed prompt its dialog template, period and count-holding flag as a constant row,
 * which the constructor passes to CountDownPrompt; the counting itself is left to that base class.
 */
#include "setup/TimedPrompts.h"

#include "res/TimedPromptTemplates.h"

namespace {

// Five periods make up one counted second.
constexpr std::uint32_t kSecondsPeriodMs = 200;

// Cell on, purge and delay hold their counts to 0..32767; stir does not.
constexpr CountDownRow kCleanPrm{&CleanPrmTemplate, kSecondsPeriodMs, true};
constexpr CountDownRow kPurgePrm{&PurgePrmTemplate, kSecondsPeriodMs, true};
constexpr CountDownRow kStirPrm{&StirPrmTemplate, kSecondsPeriodMs, false};
constexpr CountDownRow kDelayPrm{&DelayPrmTemplate, kSecondsPeriodMs, true};

}  // namespace

CCleanPrm::CCleanPrm() : CountDownPrompt(kCleanPrm)
{
}

CPurgePrm::CPurgePrm() : CountDownPrompt(kPurgePrm)
{
}

CStirPrm::CStirPrm() : CountDownPrompt(kStirPrm)
{
}

CDelayPrm::CDelayPrm() : CountDownPrompt(kDelayPrm)
{
}
