#pragma once

#include <cstdint>
#include <span>

namespace plat {
class DrawContext;
}

class CRunEngine;

// The acquisition loop of a technique: returns 1 when it went through (also after a stop).
using AcquireLoop = std::int32_t (CRunEngine::*)(plat::DrawContext& dc);

// When a technique runs its two-channel loop instead of its one-channel loop.
enum class DualWhen { Never, E2OnScanOrOffset, E2OnOrScan, I2On, Always };

// One row of the run's dispatch table (RunAcquisitionTable.cpp).
struct AcquisitionEntry {
    // Technique id, or kPulseOnlyModelRow: the row every run of the pulse-only model class takes.
    std::int32_t technique = 0;
    AcquireLoop loop = nullptr;
    DualWhen dualWhen = DualWhen::Never;
    AcquireLoop dualLoop = nullptr;
};
inline constexpr std::int32_t kPulseOnlyModelRow = -1;

std::span<const AcquisitionEntry> AcquisitionTable();
