#pragma once

#include <cstdint>

#include "platform/Dialog.h"

// Semilog Plot: the potential window of the wave and the fit switch.
class CSemilog : public plat::Dialog {
public:
    CSemilog();

    std::int32_t m_linearFit = 0;
    float m_eFrom = 0.0f;  // V
    float m_eTo = 0.0f;    // V

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
};
