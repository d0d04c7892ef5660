#pragma once

#include <cstdint>
#include <functional>
#include <string>

// How a start that runs a macro with nobody there ends (a "-runmacro:" macro with its
// "forcequit"). An error ends it at once, but an error raised inside a run waits until the run has
// ended the way every run ends: its points stored, and saved automatically when the user asked for
// that. On the way out the points of every document that no file or run journal holds go to a new
// automatic-save file, named on the standard error; the status is
// CIzDoc::kUnattendedFailureStatus.
class UnattendedEnd {
public:
    // The end that a box reporting an error calls with nobody there.
    static void AfterError();
    // Runs a run's acquisition: an error raised inside it waits for AfterRun.
    static std::int32_t HoldingErrors(const std::function<std::int32_t()>& run);
    // The run has stored its points: the end that an error inside it held comes now.
    static void AfterRun();
    // Keeps the points, then ends the program; `why` is on its last line.
    [[noreturn]] static void Now(const std::string& why);
};
