#pragma once

#include <cstdint>
#include <string>

// The prompts before a run of a series, each shown modally; true when the series goes on, false
// when the user ended it there ("&End Run").
namespace series {

// The prompt before each run: m_repeatOptions[0].
enum Prompt : std::int32_t { kPromptNone = 0, kPromptManual = 1, kPromptTrigger = 2 };

// The count-down of `seconds` before run `nextRun` of `totalRuns`.
bool CountDown(const std::string& base, std::int32_t nextRun, std::int32_t seconds, std::int32_t totalRuns);

// The manual "Run Prompt".
bool WaitForUser(const std::string& base, std::int32_t nextRun, std::int32_t totalRuns);

// Asks the instrument of `model` for its external trigger (command 101) and waits for it.
bool WaitForTrigger(std::int32_t model, const std::string& base, std::int32_t nextRun, std::int32_t totalRuns);

}  // namespace series
