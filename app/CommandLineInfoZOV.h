#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The parsed command line: a data file to open, and the program's own "runmacro:" switch.
class CCommandLineInfoZOV {
public:
    enum class ShellCommand { FileNew, FileOpen };

    // One argument; a switch arrives without its leading '-' or '/'.
    void ParseParam(std::string_view text, bool isSwitch, bool isLast);

    std::string m_fileName;
    ShellCommand m_shellCommand = ShellCommand::FileNew;
    std::int32_t m_hasMacro = 0;
    std::string m_macroPath;
};

// Every argument after the program name in turn: one beginning with '-' or '/' is a switch.
void ParseCommandLine(const std::vector<std::string>& arguments, CCommandLineInfoZOV& info);
