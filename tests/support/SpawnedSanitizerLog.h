#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The sanitizer reports of a program a test starts. The program runs with the test's own sanitizer
// options (the suite's, suppression file included) and writes any report to a file beside
// `prefix` rather than to the test's standard error: it may end by a path that skips the
// sanitizer's exit code (std::_Exit, a kill), so the test fails on the file instead.
//
// The UndefinedBehaviorSanitizer runtime that this compiler links beside AddressSanitizer's writes
// its reports to standard error whatever log_path says (it hands the path to the other runtime),
// so the program's standard error goes to a file beside `prefix` as well (ErrorOutput), and a
// report found there is one of Reports().
class SpawnedSanitizerLog {
public:
    explicit SpawnedSanitizerLog(std::filesystem::path prefix);
    ~SpawnedSanitizerLog();
    SpawnedSanitizerLog(const SpawnedSanitizerLog&) = delete;
    SpawnedSanitizerLog& operator=(const SpawnedSanitizerLog&) = delete;

    // Entries for the program's environment: each sanitizer's options with the log path added.
    std::vector<std::string> Environment() const;

    // The descriptor the program's standard error is to be a copy of (closed on exec: the program
    // gets it only as its standard error); -1 when the file could not be made.
    int ErrorOutput() const { return m_errorOutput; }

    // All that the programs started with this log wrote to their standard error so far.
    std::string ErrorText() const;

    // Every report written so far, each after its file's name; empty when there is none.
    std::string Reports() const;

private:
    std::filesystem::path ErrorOutputPath() const;

    std::filesystem::path m_prefix;
    int m_errorOutput = -1;
};
