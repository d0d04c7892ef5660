/*
 * Gives both stepper panels one set of control ids and declares the accessors for their templates.
 * The ids have gaps and jumps, so related ones are kept in arrays or, for some radio groups, named
 * by the first radio. Being inline, the constants can be included in many source files without
 * duplicate definitions.
 */
#pragma once

#include <array>

#include "platform/DialogTemplate.h"

// The bench panels of the stage's stepper-motor driver ("8.5V Stepper Motor Control" and
// "5.6V Stepper Motor Control"): one layout, the calibration buttons labelled per panel.
inline constexpr int kIddStepper = 702;
inline constexpr int kIddStepper2 = 822;

// Moves.
inline constexpr int kIdcBenchTravel = 1019;
inline constexpr int kIdcBenchFrequency = 157;
inline constexpr int kIdcBenchIncrement = 1463;
inline constexpr int kIdcBenchSpeed = 1464;
inline constexpr int kIdcBenchControlMode = 201;  // radios "Use Increment", "Use Speed" (202)
inline constexpr int kIdcBenchPosition = 1453;
// The template adds 1 and 2 to this id for Y and Z, so the three must stay consecutive.
inline constexpr int kIdcBenchMotor = 203;  // radios X (203), Y (204), Z (205)
inline constexpr int kIdcBenchMove = 1025;
inline constexpr int kIdcBenchReadPosition = 380;
inline constexpr int kIdcBenchStop = 1376;
inline constexpr int kIdcBenchHome = 1348;
inline constexpr int kIdcBenchCycleSpeed = 1602;
inline constexpr int kIdcBenchCycles = 465;
inline constexpr int kIdcBenchCycle = 1600;
inline constexpr int kIdcBenchStopCycle = 1601;
inline constexpr std::array<int, 3> kIdcBenchStageType{212, 213, 214};
// DACs, calibration and waveform.
inline constexpr std::array<int, 8> kIdcBenchDac{1493, 1494, 1495, 1496, 1497, 1498, 1499, 1500};
inline constexpr std::array<int, 8> kIdcBenchGain{1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508};
// Shares its index with kIdcBenchGain. The offsets are consecutive only from the second entry on,
// so use the array and not 1509 plus an index; 1510, for one, is the Read button.
inline constexpr std::array<int, 8> kIdcBenchOffset{1509, 351, 352, 353, 354, 355, 356, 357};
inline constexpr int kIdcBenchSetDacs = 459;
inline constexpr int kIdcBenchReadCalibration = 1510;
inline constexpr int kIdcBenchWriteCalibration = 1511;
inline constexpr int kIdcBenchAmplitude = 154;
inline constexpr int kIdcBenchWaveform = 1520;
inline constexpr int kIdcBenchGenerate = 1465;
inline constexpr int kIdcBenchDac78Select = 206;  // radios DAC7, DAC8 (207)
inline constexpr int kIdcBenchDac78High = 1543;
inline constexpr int kIdcBenchDac78Low = 1537;
inline constexpr int kIdcBenchDac78OffsetPoint = 1544;
inline constexpr int kIdcBenchDac78Operating = 1547;
inline constexpr int kIdcBenchDac78HighReading = 1540;
inline constexpr int kIdcBenchDac78LowReading = 1542;
inline constexpr int kIdcBenchDac78OffsetReading = 1541;
inline constexpr int kIdcBenchDac78WriteGain = 1545;
inline constexpr int kIdcBenchDac78WriteOffset = 1546;
// Adding an index works for DAC1 to DAC4 only: 208 + 4 is 212, the first stage type radio, not
// DAC5.
inline constexpr int kIdcBenchDacSelect = 208;  // radios DAC1 to DAC6: 208..211, 1198, 1215
inline constexpr int kIdcBenchDacHigh = 1548;
inline constexpr int kIdcBenchDacLow = 1549;
inline constexpr int kIdcBenchDacMid = 1555;
inline constexpr int kIdcBenchDacMidAgain = 1558;
inline constexpr int kIdcBenchDacHighReading = 1550;
inline constexpr int kIdcBenchDacLowReading = 1554;
inline constexpr int kIdcBenchDacMidReading = 1553;
inline constexpr int kIdcBenchDacWriteGain = 1556;
inline constexpr int kIdcBenchDacWriteOffset = 1557;
inline constexpr int kIdcBenchAmp1 = 1563;
inline constexpr int kIdcBenchAmp2 = 1564;
inline constexpr int kIdcBenchAdjustOffset = 1565;

const plat::DialogTemplate& StepperTemplate();
const plat::DialogTemplate& Stepper2Template();
