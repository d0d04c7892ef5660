#include "app/FileBytes.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <system_error>

namespace FileBytes {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool WriteAll(std::FILE* file, const std::vector<std::uint8_t>& bytes)
{
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::size_t maxSize)
{
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> chunk(65536);
    while (bytes.size() < maxSize) {
        const std::size_t wanted = std::min(chunk.size(), maxSize - bytes.size());
        const std::size_t got = std::fread(chunk.data(), 1, wanted, file.get());
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
        if (got < wanted) {
            break;
        }
    }
    return bytes;
}

bool WriteReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::filesystem::path temporary = path;
    temporary += ".new";
    {
        FilePtr file(std::fopen(temporary.c_str(), "wb"));
        if (!file) {
            return false;
        }
        const bool written = WriteAll(file.get(), bytes);
        const bool closed = std::fclose(file.release()) == 0;
        if (!written || !closed) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool OverwriteExisting(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    FilePtr file(std::fopen(path.c_str(), "r+b"));
    if (!file) {
        return false;
    }
    const bool written = WriteAll(file.get(), bytes);
    return std::fclose(file.release()) == 0 && written;
}

}  // namespace FileBytes
