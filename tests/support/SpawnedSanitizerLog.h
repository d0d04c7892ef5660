#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The sanitizer reports of a program a test starts. The program runs with the test's own sanitizer
// options (the suite's, suppression file included) and writes any report to a file beside
// `prefix` rather than to the test's standard error: it may end by a path that skips the
// sanitizer's exit code (std::_Exit, a kill), so the test fails on the file instead.
class SpawnedSanitizerLog {
public:
    explicit SpawnedSanitizerLog(std::filesystem::path prefix);

    // Entries for the program's environment: each sanitizer's options with the log path added.
    std::vector<std::string> Environment() const;

    // Every report written so far, each after its file's name; empty when there is none.
    std::string Reports() const;

private:
    std::filesystem::path m_prefix;
};
