#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace plat {

// Writes a file whole or not at all: the bytes go to a temporary file beside the target, which is
// flushed, synced, closed (checked) and then renamed over the target. A reader or a crash sees the
// earlier file or the new one, never half of one; a failure leaves the earlier file as it was and
// no temporary behind. A target that is a link stays one (its destination is replaced), and a
// replaced file keeps its permissions.
class ReplacingFile {
public:
    explicit ReplacingFile(std::filesystem::path target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The stream to write to, or none when the temporary file cannot be created (Error() says why).
    std::FILE* Open();
    // Puts the written bytes in place of the target; false with Error() set when any step failed.
    bool Commit();

    // The system's error number of the step that failed, 0 while none has.
    int Error() const { return error_; }
    // The failure came after the file was opened: while writing, syncing or renaming it.
    bool FailedAfterOpening() const { return opened_ && error_ != 0; }

private:
    void Discard();

    std::filesystem::path target_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
    bool opened_ = false;
    int error_ = 0;
};

// One line that says why a file operation failed, for a message box ("The disk is full.").
std::string FileErrorReason(int error);

}  // namespace plat
