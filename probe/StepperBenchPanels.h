#pragma once

#include "probe/StepperBench.h"

// "8.5V Stepper Motor Control": the bench panel of the 8.5 V motor.
class CStepper : public CStepperBench {
public:
    CStepper();
};

// "5.6V Stepper Motor Control": the bench panel of the 5.6 V motor.
class CStepper2 : public CStepperBench {
public:
    CStepper2();
};
