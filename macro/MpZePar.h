#pragma once

#include <array>
#include <cstdint>

#include "platform/Dialog.h"
#include "res/SeriesTemplates.h"

// "Experimental Parameters for Multiplexer": the settings of the eight electrodes of one group
// (electrode j is element j - 1). The caller fills the arrays and takes them back after OK;
// electrode 1 has no "Scan" box, so m_scan[0] is neither shown nor changed.
class CMpZePar : public plat::Dialog {
public:
    CMpZePar();

    std::array<std::int32_t, kMuxGroups> m_on{};
    std::array<std::int32_t, kMuxGroups> m_scan{};
    std::array<std::int32_t, kMuxGroups> m_sensitivity{};  // 0..6 for 1.e-003 .. 1.e-009 A/V, -1 none
    std::array<float, kMuxGroups> m_potential{};           // V

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
};
