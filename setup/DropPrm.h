#pragma once

#include <cstdint>

#include "setup/CountDownPrompt.h"

// Drop Collection Prompt: dispenses one mercury drop per interval through the auxiliary command
// object until the remaining count is used up. The caller sends the first drop itself and hands
// in the total and the drops still to come. At most one drop goes out per tick: periods that a
// late tick skipped are not made up, and a tick that arrives while a drop is being sent (the
// command's handshake retries pump messages) is ignored, so the handler never nests.
class CDropPrm : public CountDownPrompt {
public:
    CDropPrm();

    std::int32_t m_model;        // model number of the drop command
    float m_interval = 0.0f;     // s between drops; callers keep it at 0.5 s or more

protected:
    void OnTimer(unsigned timerId) override;
    std::uint32_t UnitMilliseconds() const override;
    void CountUnits(std::int32_t units) override;

private:
    bool m_sendingDrop = false;
};
