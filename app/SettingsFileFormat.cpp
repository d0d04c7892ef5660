#include "app/SettingsFileFormat.h"

#include <optional>

namespace SettingsFileFormat {

namespace {

// Walks the file without interpreting it.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::optional<std::int32_t> ReadInt32()
    {
        if (Remaining() < 4) {
            return std::nullopt;
        }
        const std::uint32_t value = static_cast<std::uint32_t>(m_bytes[m_position]) |
                                    (static_cast<std::uint32_t>(m_bytes[m_position + 1]) << 8) |
                                    (static_cast<std::uint32_t>(m_bytes[m_position + 2]) << 16) |
                                    (static_cast<std::uint32_t>(m_bytes[m_position + 3]) << 24);
        m_position += 4;
        return static_cast<std::int32_t>(value);
    }

    bool Skip(std::size_t size)
    {
        if (Remaining() < size) {
            return false;
        }
        m_position += size;
        return true;
    }

    void MoveTo(std::size_t position) { m_position = position; }

private:
    std::size_t Remaining() const { return m_bytes.size() - m_position; }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

bool FontRecordsFit(Cursor& cursor)
{
    for (std::size_t font = 0; font < kFontCount; ++font) {
        if (!cursor.Skip(kFontHeadSize)) {
            return false;
        }
        const std::optional<std::int32_t> faceBytes = cursor.ReadInt32();
        if (!faceBytes || *faceBytes < 0 || *faceBytes > kMaxFaceBytes ||
            !cursor.Skip(static_cast<std::size_t>(*faceBytes))) {
            return false;
        }
    }
    return true;
}

bool StringsFit(Cursor& cursor)
{
    for (std::size_t text = 0; text < kStringCount; ++text) {
        const std::optional<std::int32_t> byteCount = cursor.ReadInt32();
        if (!byteCount || *byteCount > kMaxStringBytes) {
            return false;
        }
        if (*byteCount > 0 && !cursor.Skip(static_cast<std::size_t>(*byteCount))) {
            return false;
        }
    }
    return true;
}

}  // namespace

Shape Check(std::span<const std::uint8_t> bytes)
{
    Cursor cursor(bytes);
    const std::optional<std::int32_t> signature = cursor.ReadInt32();
    const std::optional<std::int32_t> version = cursor.ReadInt32();
    if (!signature || !version) {
        return Shape::Damaged;
    }
    if (*signature != kSignature || *version != kVersion) {
        return Shape::OtherFormat;
    }
    if (bytes.size() < kFixedSize) {
        return Shape::Damaged;
    }
    cursor.MoveTo(kFixedSize);
    if (!FontRecordsFit(cursor) || !cursor.Skip(kSpeciesBytes + kReactionBytes) || !StringsFit(cursor)) {
        return Shape::Damaged;
    }
    return Shape::Whole;
}

}  // namespace SettingsFileFormat
