#include "tests/support/SpawnedSanitizerLog.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

constexpr std::array<std::string_view, 4> kOptionVariables{"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS",
                                                           "TSAN_OPTIONS"};

}  // namespace

SpawnedSanitizerLog::SpawnedSanitizerLog(std::filesystem::path prefix) : m_prefix(std::move(prefix)) {}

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

std::string SpawnedSanitizerLog::Reports() const
{
    // The sanitizer names each file after the prefix and the id of the process that wrote it.
    const std::string stem = m_prefix.filename().string() + ".";
    std::string reports;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_prefix.parent_path(), error)) {
        if (!entry.path().filename().string().starts_with(stem)) {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        reports += entry.path().string() + ":\n" +
                   std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return reports;
}
