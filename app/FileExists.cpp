#include "app/FileExists.h"

#include <system_error>

int FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error) && !error ? 1 : 0;
}
