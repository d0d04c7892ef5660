#include "setup/DropPrm.h"

#include <algorithm>

#include "link/CellCmd.h"
#include "link/ModelCatalog.h"
#include "platform/Saturate.h"
#include "res/TimedPromptTemplates.h"

namespace {

constexpr CountDownRow kDropPrm{&DropPrmTemplate, 100, false};

// Clears the sending flag however the drop command ends.
class SendingScope {
public:
    explicit SendingScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~SendingScope() { m_flag = false; }
    SendingScope(const SendingScope&) = delete;
    SendingScope& operator=(const SendingScope&) = delete;

private:
    bool& m_flag;
};

}  // namespace

CDropPrm::CDropPrm() : CountDownPrompt(kDropPrm), m_model(ModelCatalog::kModelWu)
{
}

void CDropPrm::OnTimer(unsigned timerId)
{
    if (m_sendingDrop) {
        return;
    }
    const SendingScope sending(m_sendingDrop);
    CountDownPrompt::OnTimer(timerId);
}

std::uint32_t CDropPrm::UnitMilliseconds() const
{
    // An interval below a millisecond would divide by zero; callers never hand one in.
    return static_cast<std::uint32_t>(std::max(plat::SaturateToInt(m_interval * 1000.0f), 1));
}

void CDropPrm::CountUnits(std::int32_t /*units*/)
{
    CCellCmd command;
    command.m_modelNumber = m_model;
    command.CollectDrop();
    m_remaining -= 1;
}
