#pragma once

#include "probe/StepperStage.h"

// "SECM Probe Control" of a probe on a three-axis stepper stage alone. Also the stage driver of
// the motor macro language, which runs its operations on objects whose window is never shown.
class CProbeZaC : public CStepperStage {
public:
    CProbeZaC();

protected:
    bool OnInitDialog() override;
};
