#pragma once

// The simulated inchworm stage (tests/instrument/SimInchworm) on an in-memory line, in the
// virtual time of the test.

#include "tests/instrument/SimInchworm.h"
#include "tests/support/SimulatedStageLine.h"

class InchwormLine : public SimulatedStageLine<SimInchworm> {
public:
    explicit InchwormLine(SimInchworm::Options options = {})
        : SimulatedStageLine(std::move(options), ModelCatalog::kStageModel)
    {
    }
};
