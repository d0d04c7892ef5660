#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The program's INI profile: sections of key=value lines. Reads UTF-8 and UTF-16LE files (with
// or without a byte-order mark; UTF-16LE is told by its mark or by zero bytes at odd positions)
// and writes in the encoding it read, or the one it was told to use for a new file (UTF-16LE text
// that would not show as such without a mark gets one). Sections and
// keys are found without regard to case. Every write goes to disk at once through a temporary
// file and a rename, so a crash never leaves half a profile. A damaged file reads as whatever
// lines parse. Names and values that hold a line break (and keys that hold '=') are refused,
// because they would change the file's structure.
class IniProfile {
public:
    enum class Encoding { Utf8, Utf16Le };

    IniProfile() = default;
    explicit IniProfile(std::filesystem::path path, Encoding newFileEncoding = Encoding::Utf8);

    const std::filesystem::path& Path() const { return path_; }
    bool Exists() const;

    // The leading integer of the value ("12abc" is 12); the default when the key is absent or
    // its value does not start with an integer.
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const;
    // Binary values are stored as hexadecimal text; an absent, empty or malformed value gives none
    // (an odd last digit is ignored).
    std::optional<std::vector<std::uint8_t>> GetBinary(const std::string& section, const std::string& key) const;
    std::vector<std::string> Keys(const std::string& section) const;
    std::vector<std::string> Sections() const;

    bool WriteInt(const std::string& section, const std::string& key, int value);
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    bool WriteBinary(const std::string& section, const std::string& key, const std::vector<std::uint8_t>& value);
    bool DeleteKey(const std::string& section, const std::string& key);
    bool DeleteSection(const std::string& section);

private:
    // A line that is not a key (a comment, junk) is kept as it was, so a rewrite loses nothing.
    struct Entry { std::string key; std::string value; bool isKey = true; };
    struct Section { std::string name; std::vector<Entry> entries; };
    struct FileStamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        bool operator==(const FileStamp&) const = default;
    };

    FileStamp CurrentStamp() const;
    // Reads the file again when it changed on disk since we last read or wrote it (another
    // instance of the program may have written it), as the system's profile functions do.
    void Refresh() const;
    void Load() const;
    void Parse(std::string text) const;
    bool Save() const;
    std::string Serialize() const;
    const Section* FindSection(const std::string& name) const;
    Section& SectionFor(const std::string& name);
    const Entry* FindEntry(const std::string& section, const std::string& key) const;
    bool SetValue(const std::string& section, const std::string& key, const std::string& value);

    std::filesystem::path path_;
    Encoding newFileEncoding_ = Encoding::Utf8;
    // What was read, and what every write puts back.
    mutable Encoding encoding_ = Encoding::Utf8;
    mutable bool byteOrderMark_ = false;
    mutable std::vector<std::string> preamble_;  // lines before the first section
    mutable std::vector<Section> sections_;
    mutable FileStamp stamp_;
    // A file that exists but cannot be read is never overwritten.
    mutable bool unreadable_ = false;
};

}  // namespace plat
