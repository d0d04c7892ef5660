#include "platform/ReplacingFile.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace fs = std::filesystem;

ReplacingFile::ReplacingFile(fs::path target) : target_(std::move(target))
{
    std::error_code error;
    if (fs::is_symlink(target_, error)) {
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
    if (::stat(target_.c_str(), &existing) == 0) ::fchmod(descriptor, existing.st_mode & 07777);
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
    if (ok && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        error_ = error != 0 ? error : EIO;
        ::unlink(temporary_.c_str());
    }
    return ok;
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
