/*
 * Formats trace lines, cuts them to a fixed length and passes them to standard error and a log
 * file. Two file-wide variables decide where a line goes: OpenDebugConsole sets them and
 * ResetDebugTrace clears them.
 */
#include "app/DebugTrace.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/Format.h"

namespace {

constexpr std::size_t kMaxLineLength = 299;

bool g_debugConsoleOpen = false;
std::filesystem::path g_debugLogPath;

}  // namespace

int DebugTrace(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = DebugTraceV(format, args);
    va_end(args);
    return length;
}

int DebugTraceV(const char* format, va_list args)
{
    std::string line = plat::FormatV(format, args);
    // The cut takes the end of the text, so an overlong line also loses its closing newline.
    if (line.size() > kMaxLineLength) {
        line.resize(kMaxLineLength);
    }
    if (g_debugConsoleOpen) {
        std::fputs(line.c_str(), stderr);
    }
    if (!g_debugLogPath.empty()) {
        // Opened and closed per line so that the log is complete whenever the program stops.
        std::ofstream log(g_debugLogPath, std::ios::binary | std::ios::app);
        log << line;
    }
    return static_cast<int>(line.size());
}

void OpenDebugConsole(int /*width*/, int /*height*/, const std::filesystem::path& logPath)
{
    g_debugConsoleOpen = true;
    g_debugLogPath = logPath;
    if (!logPath.empty()) {
        // Opening with trunc is enough to empty the file; the stream closes at the end of this
        // block.
        std::ofstream emptied(logPath, std::ios::binary | std::ios::trunc);
    }
}

void ResetDebugTrace()
{
    g_debugConsoleOpen = false;
    g_debugLogPath.clear();
}
