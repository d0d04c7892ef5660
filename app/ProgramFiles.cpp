#include "app/ProgramFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

ProgramFiles g_programFiles;

namespace {

constexpr std::string_view kProgramFolderName = "izlab";

bool IsWritableFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

// <xdgHome>/izlab, or ~/<homeRelative>/izlab; relative settings are ignored as the XDG rules say.
std::filesystem::path XdgFolder(const std::optional<std::string>& xdgHome, const std::optional<std::string>& home,
                                const std::filesystem::path& homeRelative)
{
    if (xdgHome && std::filesystem::path(*xdgHome).is_absolute()) {
        return std::filesystem::path(*xdgHome) / kProgramFolderName;
    }
    if (home && !home->empty()) {
        return std::filesystem::path(*home) / homeRelative / kProgramFolderName;
    }
    return std::filesystem::temp_directory_path() / kProgramFolderName;
}

}  // namespace

ProgramFiles::ProgramFiles(std::filesystem::path executableFolder, std::string baseName, std::filesystem::path dataFolder)
    : m_executableFolder(std::move(executableFolder)), m_baseName(std::move(baseName)), m_dataFolder(std::move(dataFolder))
{
}

ProgramFiles ProgramFiles::ForExecutable(const std::filesystem::path& executable,
                                         const std::optional<std::string>& xdgConfigHome,
                                         const std::optional<std::string>& home)
{
    const std::filesystem::path folder = executable.parent_path();
    // The stem of the file name: a dot in a folder name never cuts the base name.
    std::string baseName = executable.filename().stem().string();
    if (baseName.empty()) {
        baseName = std::string(kProgramFolderName);
    }
    std::filesystem::path dataFolder = folder;
    if (!IsWritableFolder(folder)) {
        dataFolder = XdgFolder(xdgConfigHome, home, ".config");
        std::error_code ignored;  // a folder that cannot be made shows later as files that cannot be written
        std::filesystem::create_directories(dataFolder, ignored);
    }
    return ProgramFiles(folder, std::move(baseName), std::move(dataFolder));
}

ProgramFiles ProgramFiles::ForExecutable(const std::filesystem::path& executable)
{
    return ForExecutable(executable, Environment("XDG_CONFIG_HOME"), Environment("HOME"));
}

std::filesystem::path ProgramFiles::UserDataFolder(const std::optional<std::string>& xdgDataHome,
                                                   const std::optional<std::string>& home)
{
    return XdgFolder(xdgDataHome, home, std::filesystem::path(".local") / "share");
}

std::filesystem::path ProgramFiles::UserDataFolder()
{
    return UserDataFolder(Environment("XDG_DATA_HOME"), Environment("HOME"));
}

std::filesystem::path ProgramFiles::RunningExecutable()
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path(error) / kProgramFolderName;
    }
    return executable;
}

std::filesystem::path ProgramFiles::DataFile(std::string_view extension) const
{
    if (!HasFiles()) {
        return {};
    }
    return m_dataFolder / (m_baseName + std::string(extension));
}

std::filesystem::path ProgramFiles::DataFileNamed(std::string_view fileName) const
{
    if (!HasFiles()) {
        return {};
    }
    return m_dataFolder / std::string(fileName);
}

std::filesystem::path ProgramFiles::ExecutableSibling(std::string_view extension) const
{
    if (!HasFiles()) {
        return {};
    }
    return m_executableFolder / (m_baseName + std::string(extension));
}
