#include "platform/BinaryExchange.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/CodePage.h"

namespace plat {

namespace {

// Long fields are read piece by piece, so a corrupt count cannot make us allocate more than the
// file actually holds.
constexpr std::size_t kReadChunk = 65536;

std::size_t LargestCount(BinaryExchange::CountWidth countWidth)
{
    return countWidth == BinaryExchange::CountWidth::Bits16 ? 0xFFFFu : 0x7FFFFFFFu;
}

}  // namespace

BinaryExchange::BinaryExchange(std::FILE* file, Direction direction) : file_(file), direction_(direction)
{
    if (file_ == nullptr) failed_ = true;
}

BinaryExchange::BinaryExchange(std::vector<std::uint8_t> bytes)
    : direction_(Direction::Load), buffer_(std::move(bytes))
{
}

BinaryExchange::BinaryExchange() : direction_(Direction::Store) {}

bool BinaryExchange::ReadRaw(void* data, std::size_t size)
{
    if (failed_) return false;
    if (size == 0) return true;
    if (file_ != nullptr) {
        if (std::fread(data, 1, size, file_) != size) failed_ = true;
    } else if (buffer_.size() - readPosition_ < size) {
        failed_ = true;
    } else {
        std::memcpy(data, buffer_.data() + readPosition_, size);
        readPosition_ += size;
    }
    return !failed_;
}

void BinaryExchange::WriteRaw(const void* data, std::size_t size)
{
    if (failed_ || size == 0) return;
    if (file_ != nullptr) {
        if (std::fwrite(data, 1, size, file_) != size) failed_ = true;
    } else {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        buffer_.insert(buffer_.end(), bytes, bytes + size);
    }
}

bool BinaryExchange::ReadChunked(std::vector<std::uint8_t>& bytes, std::size_t size)
{
    bytes.clear();
    while (bytes.size() < size && !failed_) {
        const std::size_t piece = std::min(kReadChunk, size - bytes.size());
        const std::size_t start = bytes.size();
        bytes.resize(start + piece);
        ReadRaw(bytes.data() + start, piece);
    }
    return !failed_;
}

template <typename T>
void BinaryExchange::ExchangeLittleEndian(T& value)
{
    using Bits = std::make_unsigned_t<T>;
    std::uint8_t bytes[sizeof(T)];
    if (IsLoading()) {
        if (!ReadRaw(bytes, sizeof(T))) return;
        Bits bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) bits = static_cast<Bits>(bits | (Bits{bytes[i]} << (8 * i)));
        value = static_cast<T>(bits);
    } else {
        const auto bits = static_cast<Bits>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        WriteRaw(bytes, sizeof(T));
    }
}

void BinaryExchange::Exchange(std::int8_t& value) { ExchangeLittleEndian(value); }
void BinaryExchange::Exchange(std::uint8_t& value) { ExchangeLittleEndian(value); }
void BinaryExchange::Exchange(std::int16_t& value) { ExchangeLittleEndian(value); }
void BinaryExchange::Exchange(std::uint16_t& value) { ExchangeLittleEndian(value); }
void BinaryExchange::Exchange(std::int32_t& value) { ExchangeLittleEndian(value); }
void BinaryExchange::Exchange(std::uint32_t& value) { ExchangeLittleEndian(value); }
void BinaryExchange::Exchange(std::int64_t& value) { ExchangeLittleEndian(value); }
void BinaryExchange::Exchange(std::uint64_t& value) { ExchangeLittleEndian(value); }

void BinaryExchange::Exchange(float& value)
{
    auto bits = std::bit_cast<std::uint32_t>(value);
    ExchangeLittleEndian(bits);
    if (IsLoading() && !failed_) value = std::bit_cast<float>(bits);
}

void BinaryExchange::Exchange(double& value)
{
    auto bits = std::bit_cast<std::uint64_t>(value);
    ExchangeLittleEndian(bits);
    if (IsLoading() && !failed_) value = std::bit_cast<double>(bits);
}

void BinaryExchange::ExchangeBytes(void* data, std::size_t size)
{
    if (IsLoading()) {
        std::vector<std::uint8_t> bytes;
        if (ReadChunked(bytes, size) && size > 0) std::memcpy(data, bytes.data(), size);
    } else {
        WriteRaw(data, size);
    }
}

void BinaryExchange::ExchangeBytesInPlace(void* data, std::size_t size)
{
    if (IsLoading())
        ReadRaw(data, size);
    else
        WriteRaw(data, size);
}

bool BinaryExchange::ExchangeCount(std::size_t& count, std::size_t maxCount, CountWidth countWidth)
{
    if (countWidth == CountWidth::Bits16) {
        auto stored = static_cast<std::uint16_t>(count);
        Exchange(stored);
        count = stored;
    } else {
        auto stored = static_cast<std::int32_t>(count);
        Exchange(stored);
        if (stored < 0) Fail();
        count = stored < 0 ? 0 : static_cast<std::size_t>(stored);
    }
    if (!failed_ && count > maxCount) Fail();
    return !failed_;
}

void BinaryExchange::ExchangeString8(std::string& utf8, std::size_t maxLength, CountWidth countWidth)
{
    const std::size_t maxBytes = std::min(maxLength, LargestCount(countWidth));
    if (IsLoading()) {
        std::size_t count = 0;
        std::vector<std::uint8_t> bytes;
        if (!ExchangeCount(count, maxBytes, countWidth) || !ReadChunked(bytes, count)) return;
        utf8 = Cp1252ToUtf8(std::string(bytes.begin(), bytes.end()));
    } else {
        std::string stored = Utf8ToCp1252(utf8);
        if (stored.size() > maxBytes) stored.resize(maxBytes);
        std::size_t count = stored.size();
        ExchangeCount(count, maxBytes, countWidth);
        WriteRaw(stored.data(), stored.size());
    }
}

void BinaryExchange::ExchangeString16(std::string& utf8, std::size_t maxLength, CountWidth countWidth)
{
    const std::size_t maxBytes = std::min(maxLength, LargestCount(countWidth) / 2) * 2;
    if (IsLoading()) {
        std::size_t count = 0;
        std::vector<std::uint8_t> bytes;
        if (!ExchangeCount(count, maxBytes, countWidth)) return;
        if (count % 2 != 0) {
            Fail();
            return;
        }
        if (!ReadChunked(bytes, count)) return;
        std::u16string units(count / 2, u'\0');
        for (std::size_t i = 0; i < units.size(); ++i) {
            units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        }
        utf8 = Utf16ToUtf8(units);
    } else {
        std::u16string units = Utf8ToUtf16(utf8);
        if (units.size() * 2 > maxBytes) {
            units.resize(maxBytes / 2);
            // Never leave half of a surrogate pair at the cut.
            if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
        }
        std::size_t count = units.size() * 2;
        ExchangeCount(count, maxBytes, countWidth);
        std::vector<std::uint8_t> bytes;
        bytes.reserve(count);
        for (const char16_t unit : units) {
            bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
        }
        WriteRaw(bytes.data(), bytes.size());
    }
}

void BinaryExchange::ExchangeFixedString8(std::string& utf8, std::size_t fieldSize)
{
    if (IsLoading()) {
        std::vector<std::uint8_t> bytes;
        if (!ReadChunked(bytes, fieldSize)) return;
        const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
        utf8 = Cp1252ToUtf8(std::string(bytes.begin(), end));
    } else {
        std::string stored = Utf8ToCp1252(utf8);
        const std::size_t room = fieldSize == 0 ? 0 : fieldSize - 1;
        if (stored.size() > room) stored.resize(room);
        stored.resize(fieldSize, '\0');
        WriteRaw(stored.data(), stored.size());
    }
}

void BinaryExchange::Skip(std::size_t size)
{
    if (IsLoading()) {
        std::vector<std::uint8_t> ignored;
        ReadChunked(ignored, size);
    } else {
        const std::vector<std::uint8_t> zeros(size, 0);
        WriteRaw(zeros.data(), zeros.size());
    }
}

}  // namespace plat
