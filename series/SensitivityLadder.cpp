/*
 * Converts between list indexes and sensitivity values; going from value to index rewrites both,
 * so the pair agrees once a rung is taken.
 */
#include "series/SensitivityLadder.h"

#include "app/TechniqueIds.h"

namespace series {

void IndexToValue(std::span<const float> values, std::int32_t index, float& value)
{
    if (index >= 0 && static_cast<std::size_t>(index) < values.size()) {
        value = values[static_cast<std::size_t>(index)];
    }
}

void SnapToLadder(const Ladder& ladder, float& value, std::int32_t& index)
{
    // On an empty ladder, size() - 1 below would wrap around.
    if (ladder.rungs.empty()) {
        return;
    }
    const double v = static_cast<double>(value);
    const std::size_t tested = ladder.lastRungTakesRest ? ladder.rungs.size() - 1 : ladder.rungs.size();
    std::size_t rung = 0;
    // The negated test makes NaN walk past each tested rung. On a 1-2-5 ladder 0.03 fails 0.05001,
    // exceeds 0.02001 and becomes 0.05, index 1.
    while (rung < tested && !(v > ladder.rungs[rung].boundary)) {
        ++rung;
    }
    if (rung < ladder.rungs.size()) {
        value = ladder.rungs[rung].value;
        index = static_cast<std::int32_t>(rung);
    }
}

void SensitivityToIndex(const ChannelScale& scale, std::int32_t technique, float& value, std::int32_t& index)
{
    const bool chargeIndex = scale.chargeFrom >= 0 && index >= scale.chargeFrom &&
                             static_cast<std::size_t>(index) < scale.values.size();
    if (technique == TechId::CC && chargeIndex) {
        value = scale.values[static_cast<std::size_t>(index)];
        return;
    }
    // lastRungTakesRest stays false here, so too small a value keeps its old index.
    SnapToLadder({scale.ladder}, value, index);
}

}  // namespace series
