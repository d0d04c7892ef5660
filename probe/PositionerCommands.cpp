/*
 * Holds, for each positioner panel, the command codes that are followed by a word count and data
 * words, and looks a code up in such a table. The link takes one table when it is built and
 * consults it for every command it sends.
 */
#include "probe/PositionerCommands.h"

namespace PositionerCommands {

namespace {

// The same code may differ between panels: 73 takes one word here but three in the actuator and
// test tables. An entry with 0 words is not the same as no entry, since the link still sends a
// count word of 0 for it.
constexpr CommandCount kClickCounterStage[] = {
    {0, 1},  {1, 0},  {3, 1},  {4, 1},  {6, 2},  {7, 2},  {8, 1},  {14, 0}, {15, 0}, {49, 1}, {50, 1},
    {51, 1}, {52, 1}, {63, 2}, {70, 12}, {71, 12}, {72, 12}, {73, 1}, {74, 1}, {75, 1}, {76, 5}, {77, 5},
    {78, 5}, {91, 1}, {92, 1}, {93, 1}, {94, 1}, {99, 0},
};
constexpr CommandCount kStepperStage[] = {{131, 6}, {133, 6}, {134, 1}};
constexpr CommandCount kStepperPiezoStage[] = {
    {0, 1}, {1, 0}, {2, 0}, {4, 1}, {79, 6}, {90, 5}, {111, 2}, {112, 2}, {131, 6}, {133, 6}, {134, 1}, {137, 0},
};
constexpr CommandCount kStepperActuatorPiezo[] = {
    {0, 1},  {1, 0},  {2, 0},  {3, 1},  {42, 2}, {43, 0}, {63, 1},
    {64, 1}, {65, 1}, {73, 3}, {79, 4}, {90, 5}, {111, 2}, {112, 2},
};
constexpr CommandCount kMotorPiezoTest[] = {{63, 1}, {64, 1}, {65, 1}, {73, 3}, {90, 5}};
constexpr CommandCount kStepperBench[] = {
    {130, 1}, {131, 6}, {133, 6}, {132, 9}, {134, 1}, {135, 1}, {136, 1}, {140, 8},
};
constexpr CommandCount kZaberTest[] = {{73, 3}};

}  // namespace

std::span<const CommandCount> ClickCounterStage() { return kClickCounterStage; }
std::span<const CommandCount> StepperStage() { return kStepperStage; }
std::span<const CommandCount> StepperPiezoStage() { return kStepperPiezoStage; }
std::span<const CommandCount> StepperActuatorPiezo() { return kStepperActuatorPiezo; }
std::span<const CommandCount> MotorPiezoTest() { return kMotorPiezoTest; }
std::span<const CommandCount> StepperBench() { return kStepperBench; }
std::span<const CommandCount> ZaberTest() { return kZaberTest; }

// Searches in order, so the first entry would win if a code were listed twice. Callers must tell
// an empty result from a count of 0.
std::optional<int> WordCount(std::span<const CommandCount> table, int code)
{
    for (const CommandCount& entry : table) {
        if (entry.code == code) {
            return entry.words;
        }
    }
    return std::nullopt;
}

}  // namespace PositionerCommands
