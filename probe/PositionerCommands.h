#pragma once

#include <cstdint>
#include <optional>
#include <span>

// Which command codes of a positioner panel carry a word count, and how many data words follow
// it. A code that a panel's table lacks goes out as the command word alone.
struct CommandCount {
    int code;
    int words;
};

namespace PositionerCommands {

std::span<const CommandCount> ClickCounterStage();
std::span<const CommandCount> StepperStage();
std::span<const CommandCount> StepperPiezoStage();
std::span<const CommandCount> StepperActuatorPiezo();
std::span<const CommandCount> MotorPiezoTest();
std::span<const CommandCount> StepperBench();
std::span<const CommandCount> ZaberTest();

// The word count of `code` in `table`, none when the table does not list it.
std::optional<int> WordCount(std::span<const CommandCount> table, int code);

}  // namespace PositionerCommands
