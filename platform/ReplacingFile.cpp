#include "platform/ReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace fs = std::filesystem;

namespace {

// Far more files than runs can end within one second.
constexpr int kMostNumberedNames = 10000;

// "name.ext" for 1, "name_2.ext" for 2, and so on.
fs::path NumberedName(const fs::path& first, int n)
{
    if (n == 1) return first;
    return first.parent_path() / (first.stem().string() + "_" + std::to_string(n) + first.extension().string());
}

// Moves `from` to `to` unless a file has that name (errno EEXIST). A file system that cannot move
// that way gets a hard link, which fails the same way, and `from` is then let go.
bool MoveWithoutReplacing(const std::string& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

ReplacingFile::ReplacingFile(fs::path target, Placing placing) : target_(std::move(target)), placing_(placing)
{
    std::error_code error;
    // A link under a free name's first choice only makes that name taken.
    if (placing_ == Placing::Replace && fs::is_symlink(target_, error)) {
        const fs::path resolved = fs::canonical(target_, error);
        if (!error) target_ = resolved;
    }
    temporary_ = target_.string() + "." + std::to_string(::getpid()) + ".tmp";
}

ReplacingFile::~ReplacingFile()
{
    Discard();
}

std::FILE* ReplacingFile::Open()
{
    Discard();
    error_ = 0;
    const int descriptor = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error_ = errno;
        return nullptr;
    }
    struct stat existing {};
    if (placing_ == Placing::Replace && ::stat(target_.c_str(), &existing) == 0) {
        ::fchmod(descriptor, existing.st_mode & 07777);
    }
    stream_ = ::fdopen(descriptor, "wb");
    if (stream_ == nullptr) {
        error_ = errno;
        ::close(descriptor);
        ::unlink(temporary_.c_str());
        return nullptr;
    }
    opened_ = true;
    return stream_;
}

bool ReplacingFile::Commit()
{
    if (stream_ == nullptr) return false;
    // A failed write left its error number: nothing has run since that sets one.
    bool ok = std::ferror(stream_) == 0 && std::fflush(stream_) == 0 && ::fsync(::fileno(stream_)) == 0;
    int error = errno;
    // A full disk may show only when the last buffer is written at close.
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (ok && !closed) {
        ok = false;
        error = errno;
    }
    if (ok && !PlaceTemporary()) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        error_ = error != 0 ? error : EIO;
        ::unlink(temporary_.c_str());
    }
    return ok;
}

bool ReplacingFile::PlaceTemporary()
{
    return placing_ == Placing::Replace ? ::rename(temporary_.c_str(), target_.c_str()) == 0 : PlaceUnderFreeName();
}

bool ReplacingFile::PlaceUnderFreeName()
{
    const fs::path first = target_;
    for (int n = 1; n <= kMostNumberedNames; ++n) {
        const fs::path name = NumberedName(first, n);
        if (MoveWithoutReplacing(temporary_, name)) {
            target_ = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

void ReplacingFile::Discard()
{
    if (stream_ == nullptr) return;
    std::fclose(stream_);
    stream_ = nullptr;
    ::unlink(temporary_.c_str());
}

std::string FileErrorReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "The disk is full.";
    case EACCES:
    case EPERM: return "Permission denied.";
    case EROFS: return "The disk is read-only.";
    case ENOENT:
    case ENOTDIR: return "The folder does not exist.";
    default: return std::generic_category().message(error) + ".";
    }
}

}  // namespace plat
