/*
 * Accepts or rejects a hex image without changing it. Load reads the file and hands the bytes to
 * Check, which tests size, byte range and first character before CheckRecords walks the lines and
 * gives each record to CheckRecord. The record helpers return a fault text or nothing, and the
 * walk puts the line number in front of it. Each rejection leaves through Fail, which drops the
 * stored bytes.
 */
#include "link/IntelHexFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <system_error>

#include "app/FileBytes.h"
#include "platform/Format.h"

namespace {

constexpr std::uint8_t kRecordMark = ':';
// Byte count, two address bytes, type and checksum.
constexpr std::size_t kRecordFrameBytes = 5;
constexpr std::uint32_t kAddressSpan = 0x10000;
constexpr std::uint8_t kDataRecord = 0x00;
constexpr std::uint8_t kEndOfFileRecord = 0x01;

// Data bytes each non-data record type must hold (types 01 to 05); their address field is 0000.
constexpr std::array<std::uint8_t, 5> kFixedRecordLength{0, 2, 4, 2, 4};

std::optional<std::uint8_t> DigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint8_t>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint8_t>(c - 'a' + 10);
    }
    return std::nullopt;
}

// The record's bytes from the digits after ':', or a fault.
std::optional<std::string> DecodeDigits(std::string_view digits, std::vector<std::uint8_t>& record)
{
    // Once this has passed, the DigitValue results below can be dereferenced without a check.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return DigitValue(c).has_value(); })) {
        return "a character is not a hex digit (0-9, A-F, a-f).";
    }
    // Ten digits give at least the five frame bytes, so record[0] here and record[1] to record[3]
    // in CheckRecord exist.
    if (digits.size() < 2 * kRecordFrameBytes) {
        return "the record is too short.";
    }
    record.clear();
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        record.push_back(static_cast<std::uint8_t>(*DigitValue(digits[i]) * 16 + *DigitValue(digits[i + 1])));
    }
    // An odd digit count fails here too: the loop leaves out the last digit, but the right side is
    // always even. A count byte of 10 hex needs 2 x (5 + 16) = 42 digits.
    if (digits.size() != 2 * (kRecordFrameBytes + record[0])) {
        return "the record's length does not match its byte count.";
    }
    return std::nullopt;
}

// The fault of one record, or none; `endOfFile` is set for the end-of-file record.
std::optional<std::string> CheckRecord(std::string_view digits, bool& endOfFile)
{
    std::vector<std::uint8_t> record;
    if (std::optional<std::string> fault = DecodeDigits(digits, record)) {
        return fault;
    }
    // The checksum byte brings the sum of the record's bytes to 0 modulo 256: for 00000001FF, 01 +
    // FF = 100 hex, whose low byte is 0.
    std::uint8_t sum = 0;
    for (const std::uint8_t byte : record) {
        sum = static_cast<std::uint8_t>(sum + byte);
    }
    if (sum != 0) {
        return "the checksum is wrong.";
    }
    const std::uint32_t count = record[0];
    const std::uint32_t address = record[1] * 256u + record[2];
    const std::uint8_t type = record[3];
    if (type == kDataRecord) {
        // A record of 16 bytes at FFF0 ends exactly at 10000 hex and passes; 17 bytes there would
        // not.
        if (address + count > kAddressSpan) {
            return "the data run past the end of the 64 KiB address range.";
        }
        return std::nullopt;
    }
    // Type 00 has returned above, so type - 1 is a valid index once types over 05 are out.
    if (type > kFixedRecordLength.size()) {
        return plat::Format("the record type %02X is unknown.", type);
    }
    if (count != kFixedRecordLength[type - 1]) {
        return plat::Format("a record of type %02X must hold %d data bytes.", type, kFixedRecordLength[type - 1]);
    }
    if (address != 0) {
        return plat::Format("a record of type %02X must have the address 0000.", type);
    }
    endOfFile = type == kEndOfFileRecord;
    return std::nullopt;
}

bool IsLineEnd(std::uint8_t byte)
{
    return byte == '\r' || byte == '\n';
}

}  // namespace

IntelHexFile::Status IntelHexFile::Fail(Status status, std::string faultText)
{
    // This also drops an image kept from an earlier load, so a failed Load cannot leave the old
    // one to be sent.
    m_bytes.clear();
    m_faultText = std::move(faultText);
    return status;
}

IntelHexFile::Status IntelHexFile::Load(const std::filesystem::path& path)
{
    // The error_code overloads report instead of throwing; a path whose state cannot be determined
    // makes exists return false and so counts as NotFound.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return Fail(Status::NotFound, {});
    }
    if (std::filesystem::is_directory(path, error)) {
        return Fail(Status::CannotOpen, {});
    }
    // One byte beyond the limit tells a file that is too long.
    std::optional<std::vector<std::uint8_t>> bytes = FileBytes::Read(path, kMaximumBytes + 1);
    if (!bytes) {
        return Fail(Status::CannotOpen, {});
    }
    return Check(std::move(*bytes));
}

IntelHexFile::Status IntelHexFile::Check(std::vector<std::uint8_t> bytes)
{
    m_bytes = std::move(bytes);
    m_faultText.clear();
    if (m_bytes.size() < kMinimumBytes) {
        return Fail(Status::NotProper, {});
    }
    // A longer image would reach the instrument cut short.
    if (m_bytes.size() > kMaximumBytes) {
        return Fail(Status::NotProper,
                    plat::Format("The file is longer than %d bytes.", static_cast<int>(kMaximumBytes)));
    }
    // The size check above makes front() valid. A file that opens with a blank line is refused
    // here, although CheckRecords skips blank lines further on.
    if (std::any_of(m_bytes.begin(), m_bytes.end(), [](std::uint8_t byte) { return byte > kHighestByte; }) ||
        m_bytes.front() != kRecordMark) {
        return Fail(Status::NotProper, {});
    }
    return CheckRecords();
}

IntelHexFile::Status IntelHexFile::CheckRecords()
{
    const std::size_t size = m_bytes.size();
    std::size_t position = 0;
    int line = 1;
    bool ended = false;
    while (position < size) {
        const std::uint8_t byte = m_bytes[position];
        if (IsLineEnd(byte)) {
            // CR LF, a lone LF or a lone CR each end one line.
            ++position;
            // CR LF must count once, or the line numbers in the fault texts would run double.
            if (byte == '\r' && position < size && m_bytes[position] == '\n') {
                ++position;
            }
            ++line;
            continue;
        }
        // Only line ends may follow the end-of-file record, so a second such record is refused as
        // well.
        if (ended) {
            return Fail(Status::BadRecord, plat::Format("Line %d: text follows the end-of-file record.", line));
        }
        if (byte != kRecordMark) {
            return Fail(Status::BadRecord, plat::Format("Line %d: a record must begin with ':'.", line));
        }
        std::size_t end = position + 1;
        // A ':' further along the line does not start a new record; it stays among the digits and
        // fails as a non-hex character.
        while (end < size && !IsLineEnd(m_bytes[end])) {
            ++end;
        }
        const std::string_view digits(reinterpret_cast<const char*>(m_bytes.data()) + position + 1, end - position - 1);
        if (const std::optional<std::string> fault = CheckRecord(digits, ended)) {
            return Fail(Status::BadRecord, plat::Format("Line %d: %s", line, fault->c_str()));
        }
        position = end;
    }
    if (!ended) {
        return Fail(Status::BadRecord, "The file has no end-of-file record.");
    }
    return Status::Ok;
}
