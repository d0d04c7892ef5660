#pragma once

#include <cstdarg>
#include <filesystem>

// Developer trace. Lines go to the debug console (standard error) and the log file once
// OpenDebugConsole has opened them; until then a trace only formats its text.
// Returns the number of characters of the line (at most 299).
int DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
int DebugTraceV(const char* format, va_list args);

// Opens the console (width and height are kept for a console window; standard error has none)
// and, with a non-empty path, a log file emptied now and completed after every line.
void OpenDebugConsole(int width, int height, const std::filesystem::path& logPath);

void ResetDebugTrace();
