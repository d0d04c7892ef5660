#pragma once

// The simulated actuator stage (tests/instrument/SimActuatorStage) on an in-memory line, in the
// virtual time of the test.

#include <cstdint>

#include "link/ModelCatalog.h"
#include "tests/instrument/SimActuatorStage.h"
#include "tests/support/SimulatedStageLine.h"

class ActuatorStageLine : public SimulatedStageLine<SimActuatorStage> {
public:
    // The stage answers the handshake of the panel of `model`.
    explicit ActuatorStageLine(SimActuatorStage::Options options = DefaultOptions(),
                               std::int32_t model = ModelCatalog::kStageModel)
        : SimulatedStageLine(std::move(options), model)
    {
    }

    // 25 mm actuators at their reset positions, the controller answering 90, FLASH erased.
    static SimActuatorStage::Options DefaultOptions() { return {}; }
};
