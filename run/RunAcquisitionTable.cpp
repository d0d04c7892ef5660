// Which acquisition loop runs each technique. The loops are added here as they are built; a
// technique without a row cannot be run (the run refuses it before it talks to the instrument).

#include "run/RunAcquisitionTable.h"

#include <array>

#include "run/RunEngine.h"

namespace {

constexpr std::array<AcquisitionEntry, 0> kAcquisitionRows{};

}  // namespace

std::span<const AcquisitionEntry> AcquisitionTable()
{
    return kAcquisitionRows;
}
