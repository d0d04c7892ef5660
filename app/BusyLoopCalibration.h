#pragma once

// Measures this machine's busy-wait loops per millisecond into g_loopsPerMs, once per process
// (g_loopsCalibrated). Only the firmware download paces itself by them, so the download runs it
// before the instrument enters program mode, where a pause would leave the boot loader silent,
// and a start of the program does not spend the measurement's 110 ms.
void CalibrateBusyLoopOnce();
