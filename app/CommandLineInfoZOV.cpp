#include "app/CommandLineInfoZOV.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr std::string_view kMacroSwitch = "runmacro:";

bool IsFileName(const std::string& text)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(text, error)) return true;
    return error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory;
}

}  // namespace

void CCommandLineInfoZOV::ParseParam(std::string_view text, bool isSwitch, bool isLast)
{
    if (isSwitch && text.substr(0, kMacroSwitch.size()) == kMacroSwitch) {
        m_macroPath = std::string(text.substr(kMacroSwitch.size()));
        m_hasMacro = 1;
    }
    // The first plain argument names the data file; switches nobody knows are ignored.
    if (!isSwitch && m_fileName.empty()) {
        m_fileName = std::string(text);
    }
    if (isLast && !m_fileName.empty()) {
        m_shellCommand = ShellCommand::FileOpen;
    }
}

void ParseCommandLine(const std::vector<std::string>& arguments, CCommandLineInfoZOV& info)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view text = arguments[i];
        // A leading '/' also starts an absolute path here: an existing file is a file, not a switch,
        // and so is a name the system cannot look up (too long), which then fails to open.
        const bool isSwitch = !text.empty() && (text.front() == '-' || (text.front() == '/' && !IsFileName(arguments[i])));
        if (isSwitch) {
            text.remove_prefix(1);
        }
        info.ParseParam(text, isSwitch, i + 1 == arguments.size());
    }
}
