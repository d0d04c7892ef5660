#pragma once

// Small Intel hex texts made in the test, and a scratch folder to put them in.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace hextest {

// One record ":CCAAAATT<data>SS" with its checksum; `checksumError` is added to the right sum.
inline std::string Record(std::uint8_t type, std::uint16_t address, const std::vector<std::uint8_t>& data,
                          int checksumError = 0)
{
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(data.size()), static_cast<std::uint8_t>(address >> 8),
                                    static_cast<std::uint8_t>(address & 0xff), type};
    bytes.insert(bytes.end(), data.begin(), data.end());
    std::uint8_t sum = 0;
    for (const std::uint8_t byte : bytes) {
        sum = static_cast<std::uint8_t>(sum + byte);
    }
    bytes.push_back(static_cast<std::uint8_t>(0x100 - sum + checksumError));
    std::string text = ":";
    for (const std::uint8_t byte : bytes) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", byte);
        text += digits;
    }
    return text;
}

inline std::string EndRecord()
{
    return Record(0x01, 0, {});
}

// `records` data records of 16 bytes from address 0, then the end record; CR LF line ends.
inline std::string Image(int records)
{
    std::string text;
    for (int i = 0; i < records; ++i) {
        std::vector<std::uint8_t> data;
        for (int k = 0; k < 16; ++k) {
            data.push_back(static_cast<std::uint8_t>(i * 16 + k * 7));
        }
        text += Record(0x00, static_cast<std::uint16_t>(i * 16), data) + "\r\n";
    }
    return text + EndRecord() + "\r\n";
}

inline std::vector<std::uint8_t> BytesOf(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// A folder of its own, removed with its files at the end.
class ScratchFolder {
public:
    ScratchFolder()
    {
        m_path = std::filesystem::temp_directory_path() /
                 ("izlab-hex-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count));
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path Write(const std::string& name, const std::string& content) const
    {
        const std::filesystem::path path = m_path / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    const std::filesystem::path& Path() const { return m_path; }

private:
    static inline int s_count = 0;
    std::filesystem::path m_path;
};

}  // namespace hextest
