#include "tests/support/SpawnedSanitizerLog.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<std::string_view, 4> kOptionVariables{"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS",
                                                           "TSAN_OPTIONS"};

// What every UndefinedBehaviorSanitizer report says: "FILE:LINE:COLUMN: runtime error: ...".
constexpr std::string_view kUndefinedBehaviourMark = "runtime error:";

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

SpawnedSanitizerLog::SpawnedSanitizerLog(std::filesystem::path prefix) : m_prefix(std::move(prefix))
{
    m_errorOutput = ::open(ErrorOutputPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
}

SpawnedSanitizerLog::~SpawnedSanitizerLog()
{
    if (m_errorOutput >= 0)
        ::close(m_errorOutput);
}

std::filesystem::path SpawnedSanitizerLog::ErrorOutputPath() const
{
    // Not named as the sanitizer's own files are ("<prefix>.<process id>"), which are reports whole.
    return m_prefix.string() + "-stderr";
}

std::vector<std::string> SpawnedSanitizerLog::Environment() const
{
    std::vector<std::string> entries;
    for (const std::string_view variable : kOptionVariables) {
        const std::string name(variable);
        const char* options = std::getenv(name.c_str());
        std::string entry = name + "=";
        if (options != nullptr && *options != '\0') {
            entry += std::string(options) + " ";
        }
        entries.push_back(entry + "log_path=" + m_prefix.string());
    }
    return entries;
}

std::string SpawnedSanitizerLog::ErrorText() const
{
    return FileText(ErrorOutputPath());
}

std::string SpawnedSanitizerLog::Reports() const
{
    // The sanitizer names each file after the prefix and the id of the process that wrote it.
    const std::string stem = m_prefix.filename().string() + ".";
    std::string reports;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_prefix.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(stem))
            reports += entry.path().string() + ":\n" + FileText(entry.path());
    }
    // The program's standard error holds other words too; it counts only with a report in it.
    const std::string errorOutput = ErrorText();
    if (errorOutput.find(kUndefinedBehaviourMark) != std::string::npos)
        reports += ErrorOutputPath().string() + ":\n" + errorOutput;
    return reports;
}
