// A command line of any content (one argument a line), parsed as at start-up, with the data
// file it names opened and painted as the start-up opens it.

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLineInfoZOV.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FreshProcess process;
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> arguments;
    for (std::string line; std::getline(text, line);) arguments.push_back(line);
    CCommandLineInfoZOV info;
    ParseCommandLine(arguments, info);
    // Only a plain file is opened: a device named on the line (a terminal, a pipe) would wait.
    std::error_code error;
    if (info.m_shellCommand == CCommandLineInfoZOV::ShellCommand::FileOpen &&
        std::filesystem::is_regular_file(info.m_fileName, error)) {
        fuzz::OpenAndPaint(info.m_fileName);
    }
    return 0;
}
