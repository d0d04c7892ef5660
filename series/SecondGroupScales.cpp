/*
 * Finds the index of a second group sensitivity, keeping a chronocoulometry charge range or else
 * snapping the value to the ladder.
 */
#include "series/SecondGroupScales.h"

#include "app/TechniqueIds.h"

namespace series::second {

void SensitivityToIndex(const ChannelScale& scale, std::int32_t technique, float& value, std::int32_t& index)
{
    // With 34 currents and 10 charges in the table, indexes 34 to 43 pass.
    const bool chargeIndex = scale.chargeFrom >= 0 && index >= scale.chargeFrom &&
                             static_cast<std::size_t>(index) < scale.values.size();
    if (technique == TechId::CC && chargeIndex) {
        value = scale.values[static_cast<std::size_t>(index)];
        return;
    }
    SnapToLadder({scale.ladder}, value, index);
}

}  // namespace series::second
