#pragma once

#include <filesystem>

// 1 when a status query on the path succeeds, else 0.
int FileExists(const std::filesystem::path& path);
