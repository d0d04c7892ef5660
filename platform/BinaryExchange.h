#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

// One routine per record format serves both directions: the same sequence of Exchange calls
// reads the record when the exchange is loading and writes it when storing. Fields are
// little-endian. A short read sets Failed() and leaves the field untouched; once failed, every
// later call does nothing, so a record is either read whole or reported as broken.
class BinaryExchange {
public:
    enum class Direction { Load, Store };

    // Works on an open file it does not own.
    BinaryExchange(std::FILE* file, Direction direction);
    // Works on a memory buffer: loads from bytes, or stores into Bytes().
    explicit BinaryExchange(std::vector<std::uint8_t> bytes);
    BinaryExchange();  // stores into memory

    bool IsLoading() const { return direction_ == Direction::Load; }
    bool IsStoring() const { return direction_ == Direction::Store; }
    bool Failed() const { return failed_; }
    const std::vector<std::uint8_t>& Bytes() const { return buffer_; }

    void Exchange(std::int8_t& value);
    void Exchange(std::uint8_t& value);
    void Exchange(std::int16_t& value);
    void Exchange(std::uint16_t& value);
    void Exchange(std::int32_t& value);
    void Exchange(std::uint32_t& value);
    void Exchange(std::int64_t& value);
    void Exchange(std::uint64_t& value);
    void Exchange(float& value);
    void Exchange(double& value);
    void ExchangeBytes(void* data, std::size_t size);
    // As ExchangeBytes, but a load reads straight into data without a buffer, so a short read
    // leaves it partly overwritten: for large blocks whose destination a failed load discards.
    void ExchangeBytesInPlace(void* data, std::size_t size);
    template <typename T, std::size_t N>
    void ExchangeArray(T (&values)[N])
    {
        for (auto& value : values) Exchange(value);
    }

    // Width of the byte count in front of a counted string.
    enum class CountWidth { Bits16, Bits32 };

    // Counted strings: a little-endian byte count then the characters, no terminator. The 8-bit
    // form is Windows-1252 on disk and UTF-8 in memory; the wide form is UTF-16LE and its count is
    // in bytes (2 per unit). maxLength counts stored characters (bytes or UTF-16 units): a loaded
    // count above it, negative or odd for the wide form fails; a longer text is stored cut to it.
    void ExchangeString8(std::string& utf8, std::size_t maxLength = 65535,
                         CountWidth countWidth = CountWidth::Bits32);
    void ExchangeString16(std::string& utf8, std::size_t maxLength = 65535,
                          CountWidth countWidth = CountWidth::Bits32);
    // Fixed-size 8-bit field padded with zero bytes (a C char array on disk): loads up to the
    // first zero byte; stores at most fieldSize - 1 bytes so the field keeps its terminator.
    void ExchangeFixedString8(std::string& utf8, std::size_t fieldSize);

    // Skips size bytes when loading, writes size zero bytes when storing.
    void Skip(std::size_t size);
    void Fail() { failed_ = true; }

private:
    bool ReadRaw(void* data, std::size_t size);
    void WriteRaw(const void* data, std::size_t size);
    template <typename T> void ExchangeLittleEndian(T& value);
    bool ExchangeCount(std::size_t& count, std::size_t maxCount, CountWidth countWidth);
    bool ReadChunked(std::vector<std::uint8_t>& bytes, std::size_t size);

    std::FILE* file_ = nullptr;
    Direction direction_;
    std::vector<std::uint8_t> buffer_;
    std::size_t readPosition_ = 0;
    bool failed_ = false;
};

}  // namespace plat
