#include "app/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "platform/ReplacingFile.h"
#include "platform/UiServices.h"

namespace FileBytes {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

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
    return Replace(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())) == 0;
}

int Replace(const std::filesystem::path& path, std::string_view bytes)
{
    plat::ReplacingFile file(path);
    std::FILE* stream = file.Open();
    if (stream == nullptr) return file.Error();
    errno = 0;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    const int writeError = errno != 0 ? errno : EIO;
    if (file.Commit()) return 0;
    return written ? file.Error() : writeError;
}

int ReplaceStart(const std::filesystem::path& path, std::string_view bytes)
{
    std::string whole(bytes);
    std::ifstream existing(path, std::ios::binary);
    if (existing.seekg(static_cast<std::streamoff>(bytes.size()))) {
        whole.append(std::istreambuf_iterator<char>(existing), std::istreambuf_iterator<char>());
    }
    return Replace(path, whole);
}

void ShowWriteFailure(const std::string& text, int error)
{
    plat::ShowMessage("Error", text + "\n" + plat::FileErrorReason(error), plat::MessageIcon::None);
}

bool OverwriteExisting(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) &&
           ReplaceStart(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}) == 0;
}

}  // namespace FileBytes
