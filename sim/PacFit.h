#pragma once

#include <cstdint>

#include "platform/Dialog.h"

// "Probe Approach Curve Simulation and Fitting": the tip, the current far from the substrate and
// the kind of substrate of a theoretical approach curve. The caller fills the members, runs the
// dialog and takes them back after OK.
class CPacFit : public plat::Dialog {
public:
    CPacFit();

    std::int32_t m_dimensionless = 1;
    float m_tipRadius = 5.0f;         // micrometres
    float m_rg = 5.0f;                // RG ratio of the tip
    float m_currentInf = 1e-9f;       // A, at infinite distance
    std::int32_t m_substrate = 0;     // 0 insulator, 1 conductor

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
};
