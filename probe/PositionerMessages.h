#pragma once

#include <string_view>

// The numbered error boxes that the stepper and piezo panels share, and the limit box of the
// stage panels. The numbering is common; a few codes read differently per panel.
enum class PositionerPanel { StepperStage, StepperPiezo, StepperActuator, MotorPiezoTest, ClickCounter, ZaberTest,
                             StepperBench };

// The text of `code` in `panel`; empty for a code without one. The common numbering serves only
// the four panels that share it.
std::string_view ProbeErrorText(PositionerPanel panel, int code);
// Beep, then the text in a box titled "Error" with the warning icon and OK.
void ShowProbeError(PositionerPanel panel, int code);
// Beep, then "Forward limit hit." (1), "Reverse limit hit." (2) or "Zero position reached." (3)
// in a box titled "Info" with the warning icon and OK.
void ShowLimitMessage(int code);
