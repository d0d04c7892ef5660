#pragma once

#include <cstdint>

#include "platform/Dialog.h"

// Peak Definition of voltammetric data: what the results report, the peak search range and the
// peak shape.
class CPeakGE : public plat::Dialog {
public:
    CPeakGE();

    std::int32_t m_reportArea = 0;
    std::int32_t m_reportPotential = 0;
    std::int32_t m_reportHalfPeak = 0;
    std::int32_t m_reportCurrent = 0;
    float m_searchRange = 0.0f;  // V
    std::int32_t m_peakShape = 0;  // 0 Gaussian, 1 Diffusive, 2 Sigmoidal

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;
};
