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
    // Where the committed bytes go when a file already has the target's name.
    enum class Placing {
        Replace,
        // Never over a file, also not over one another writer puts there at the same moment: the
        // target's name when free, else the first free of "name_2.ext", "name_3.ext", ...
        UnderFreeName,
    };

    explicit ReplacingFile(std::filesystem::path target, Placing placing = Placing::Replace);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The stream to write to, or none when the temporary file cannot be created (Error() says why).
    std::FILE* Open();
    // Puts the written bytes in place of the target; false with Error() set when any step failed.
    bool Commit();

    // The file the bytes went to once committed (under a free name, the name taken).
    const std::filesystem::path& Target() const { return target_; }
    // The system's error number of the step that failed, 0 while none has.
    int Error() const { return error_; }
    // The failure came after the file was opened: while writing, syncing or renaming it.
    bool FailedAfterOpening() const { return opened_ && error_ != 0; }

private:
    void Discard();
    bool PlaceTemporary();
    bool PlaceUnderFreeName();

    std::filesystem::path target_;
    Placing placing_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
    bool opened_ = false;
    int error_ = 0;
};

// One line that says why a file operation failed, for a message box ("The disk is full.").
std::string FileErrorReason(int error);

}  // namespace plat
