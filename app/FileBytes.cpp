#include "app/FileBytes.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/ReplacingFile.h"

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
    plat::ReplacingFile file(path);
    std::FILE* stream = file.Open();
    return stream != nullptr && WriteAll(stream, bytes) && file.Commit();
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
