#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// The program's INI profile: sections of key=value lines. Reads UTF-8 and UTF-16LE files (with
// or without a byte-order mark) and writes in the encoding it read, or the one it was told to use
// for a new file. Every write goes to disk at once through a temporary file and a rename, so a
// crash never leaves half a profile. A damaged file reads as whatever lines parse.
class IniProfile {
public:
    enum class Encoding { Utf8, Utf16Le };

    IniProfile() = default;
    explicit IniProfile(std::filesystem::path path, Encoding newFileEncoding = Encoding::Utf8);

    const std::filesystem::path& Path() const { return path_; }
    bool Exists() const;

    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) const;
    // Binary values are stored as hexadecimal text.
    std::optional<std::vector<std::uint8_t>> GetBinary(const std::string& section, const std::string& key) const;
    std::vector<std::string> Keys(const std::string& section) const;
    std::vector<std::string> Sections() const;

    bool WriteInt(const std::string& section, const std::string& key, int value);
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);
    bool WriteBinary(const std::string& section, const std::string& key, const std::vector<std::uint8_t>& value);
    bool DeleteKey(const std::string& section, const std::string& key);
    bool DeleteSection(const std::string& section);

private:
    struct Entry { std::string key; std::string value; };
    struct Section { std::string name; std::vector<Entry> entries; };

    void Load();
    bool Save() const;
    const Section* FindSection(const std::string& name) const;
    Section& SectionFor(const std::string& name);

    std::filesystem::path path_;
    Encoding encoding_ = Encoding::Utf8;
    std::vector<Section> sections_;
};

}  // namespace plat
