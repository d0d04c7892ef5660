#pragma once

#include <filesystem>

// Folders and programs the tests reach by absolute path. They are compiled into one source file
// only, so that every other test source compiles the same in any checkout and a clone in another
// folder reuses the compiler cache.
namespace test_paths {

// tests/fixtures: the small data files the tests read.
std::filesystem::path Fixtures();
// fuzz/regressions: inputs that once failed a fuzz target.
std::filesystem::path FuzzRegressions();
// The simulated instrument's program.
const char* SimInstrumentProgram();
// A program that does on request what the address or undefined-behaviour sanitizer reports.
const char* SanitizerChildProgram();

}  // namespace test_paths
