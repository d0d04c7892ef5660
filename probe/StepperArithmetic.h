#pragma once

#include <cstdint>

// The arithmetic of the stepper controller behind the instrument: distances and speeds go out as
// counts of 1/1000 um (per second), each rounded in the precision the controller's host software
// has always used, and positions come back as a table address and a period count.
namespace StepperArithmetic {

// 0.001 in single precision, the unit of every count.
inline constexpr float kUnit = 0.001f;
// Address word of a reply without position data, and of a controller that did not answer.
inline constexpr int kNoPosition = 65535;
inline constexpr int kNoAnswer = 65534;

// Count of a move speed (um/s): trunc(single(|v| / k + k)), doubled in single on stage type 2.
std::int32_t MoveSpeedCount(double speedUm, std::int32_t stageType);
// Count of a move distance (um): trunc(|d| / k + k) in double, doubled on stage type 2.
std::int32_t MoveDistanceCount(double distanceUm, std::int32_t stageType);
// Count of a homing or boundary-search value: trunc(single(value / k)), doubled in single on
// stage type 2.
std::int32_t SearchCount(float value, std::int32_t stageType);
// The controller's step at speed count S is m counts (S halved m - 1 times to fit 15 bits); true
// when that step is longer than a move of D counts, which is then not made.
bool StepLongerThanMove(std::int32_t speedCount, std::int32_t distanceCount);
// Position in um of address A and period count C (above 32767 taken as negative), for a table
// period in nm; halved on stage type 2.
double PositionUm(int address, int periodCount, double periodNm, std::int32_t stageType);

}  // namespace StepperArithmetic
