#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the program's own files live. They are named after the executable (its file name without
// the extension) and sit beside it; when that folder is not writable, the profile, settings file,
// run journal and scratch files go to $XDG_CONFIG_HOME/izlab/ (or ~/.config/izlab/) instead. Help
// files are only read, so they are always looked for beside the executable.
class ProgramFiles {
public:
    // No files at all: documents and the profile keep everything in memory.
    ProgramFiles() = default;
    ProgramFiles(std::filesystem::path executableFolder, std::string baseName, std::filesystem::path dataFolder);

    // Resolves the folders for an executable; the two environment values are those of
    // XDG_CONFIG_HOME and HOME (unset: nullopt).
    static ProgramFiles ForExecutable(const std::filesystem::path& executable,
                                      const std::optional<std::string>& xdgConfigHome,
                                      const std::optional<std::string>& home);
    // The same with the process environment.
    static ProgramFiles ForExecutable(const std::filesystem::path& executable);
    // The user's data folder: $XDG_DATA_HOME/izlab, or ~/.local/share/izlab (the two values as
    // above, of XDG_DATA_HOME and HOME).
    static std::filesystem::path UserDataFolder(const std::optional<std::string>& xdgDataHome,
                                                const std::optional<std::string>& home);
    static std::filesystem::path UserDataFolder();
    // The running executable (/proc/self/exe).
    static std::filesystem::path RunningExecutable();

    bool HasFiles() const { return !m_baseName.empty(); }
    const std::filesystem::path& ExecutableFolder() const { return m_executableFolder; }
    const std::string& BaseName() const { return m_baseName; }
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }

    // DataFolder()/<base name><extension>, e.g. ".ini", ".cfg", ".tmp"; empty without files.
    std::filesystem::path DataFile(std::string_view extension) const;
    // DataFolder()/<file name>, e.g. "secm.cfg"; empty without files.
    std::filesystem::path DataFileNamed(std::string_view fileName) const;
    // ExecutableFolder()/<base name><extension>, for the help files; empty without files.
    std::filesystem::path ExecutableSibling(std::string_view extension) const;

private:
    std::filesystem::path m_executableFolder;
    std::string m_baseName;
    std::filesystem::path m_dataFolder;
};

// The program files of this process; empty (no files) until start-up or a test names them.
extern ProgramFiles g_programFiles;
