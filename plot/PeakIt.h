#pragma once

#include <cstdint>

#include "platform/Dialog.h"

// Peak Definition of time-based (amperometric) data: what the results report, the half-peak
// width window, the current threshold and the polarity of the peaks.
class CPeakIt : public plat::Dialog {
public:
    CPeakIt();

    std::int32_t m_reportArea = 0;
    std::int32_t m_reportRetention = 0;
    std::int32_t m_reportCurrent = 0;
    float m_minHalfWidth = 0.0f;  // s
    float m_maxHalfWidth = 0.0f;  // s
    std::int32_t m_reportHalfWidth = 0;
    std::int32_t m_thresholdIndex = 0;  // into the peak threshold table; -1 none
    std::int32_t m_polarity = 0;        // 0 Reduction, 1 Oxidation

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;
};
