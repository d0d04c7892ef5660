#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class CDocFile;

// The files an overlay or parallel display has read, each kept with the size and modification
// time it had when read, so that a repaint reads again only a file that changed since.
class OverlayFileCache {
public:
    // What a kept file must still match: the file on disk as it stands and how it was read.
    struct Key {
        std::filesystem::path path;
        bool xyFile = false;       // read as an X-Y file rather than a data file
        std::int32_t capacity = 0; // points per array of the read
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        bool valid = false;        // false when the file's size or time could not be read

        bool operator==(const Key&) const = default;
    };

    // The key of `path` as it stands now; taken before a read, so that a change during the read
    // makes the kept copy stale at once.
    static Key KeyOf(const std::filesystem::path& path, bool xyFile, std::int32_t capacity);

    // The file kept under `key`, or null.
    std::shared_ptr<const CDocFile> Find(const Key& key);
    // Keeps `file`, just read, under `key`, in place of what its path held; not at all when the
    // key is not valid or the file alone is over the budget. The oldest-used files leave while
    // more than kKeptFiles or kKeptBytes (of the files on disk) are kept.
    void Keep(const Key& key, std::shared_ptr<const CDocFile> file);

    static constexpr std::size_t kKeptFiles = 32;
    static constexpr std::uintmax_t kKeptBytes = std::uintmax_t{512} << 20;

private:
    struct Entry {
        Key key;
        std::shared_ptr<const CDocFile> file;
    };
    std::vector<Entry> m_entries;  // the most recently used last
};
