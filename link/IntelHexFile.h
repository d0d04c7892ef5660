#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// A firmware image in Intel hex text, read whole and checked before any byte of it goes to the
// instrument. The image travels unchanged (the boot loader interprets it), so the checks only
// decide whether it may be sent: the file's size and bytes, then every record's digits, length,
// address and checksum, and a single end-of-file record at the end.
class IntelHexFile {
public:
    static constexpr std::size_t kMinimumBytes = 50;
    static constexpr std::size_t kMaximumBytes = 196608;
    // Bytes above this are never part of a hex text.
    static constexpr std::uint8_t kHighestByte = 128;

    enum class Status {
        Ok,
        NotFound,    // the file does not exist
        CannotOpen,  // it exists but cannot be read
        NotProper,   // too short or too long, a byte above kHighestByte, or no ':' first
        BadRecord,   // a record is malformed; FaultText() names the line and the fault
    };

    // Reads and checks the file; the image is kept only when the status is Ok.
    Status Load(const std::filesystem::path& path);
    // Checks bytes already in memory, as Load does after reading.
    Status Check(std::vector<std::uint8_t> bytes);

    // The image to send; empty unless the status is Ok.
    std::span<const std::uint8_t> Bytes() const { return m_bytes; }
    // What is wrong, for NotProper and BadRecord ("Line 3: the checksum is wrong."); may be empty.
    const std::string& FaultText() const { return m_faultText; }

private:
    Status Fail(Status status, std::string faultText);
    Status CheckRecords();

    std::vector<std::uint8_t> m_bytes;
    std::string m_faultText;
};
