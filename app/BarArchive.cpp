/*
 * Turns bar buttons, rectangles, words, use counts and menu trees into byte strings and back.
 * Integers go out through PutInt and come back through a Reader, which moves forward past what it
 * has taken. The flat decoders settle the whole length first and then read without testing each
 * value. A menu's length is known only as it is read, so its decoder tests every read and finally
 * asks that nothing is left over.
 */
#include "app/BarArchive.h"

#include <cstddef>
#include <string>

namespace BarArchive {

namespace {

// Menus nest a few levels; a deeper stored tree is damaged.
constexpr int kMaxMenuDepth = 8;

// Appends the low `size` bytes of the value, lowest first: 0x1234 with size 2 gives 34 12. Higher
// bits are dropped.
void PutInt(Bytes& out, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Reads forward through a vector it only refers to, so the bytes must outlive the reader.
// m_position never passes the size, which keeps the subtractions below from wrapping round.
class Reader {
public:
    explicit Reader(const Bytes& bytes) : m_bytes(bytes) {}

    std::optional<std::uint64_t> Take(int size)
    {
        // A read that does not fit gives nothing and leaves the position where it was.
        if (m_bytes.size() - m_position < static_cast<std::size_t>(size)) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            value |= static_cast<std::uint64_t>(m_bytes[m_position++]) << (8 * i);
        }
        return value;
    }
    std::optional<std::string> TakeText(std::size_t length)
    {
        // The length is compared with what is left instead of being added to the position, so a
        // huge length cannot overflow the sum.
        if (m_bytes.size() - m_position < length) {
            return std::nullopt;
        }
        std::string text(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position),
                         m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position + length));
        m_position += length;
        return text;
    }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }
    bool AtEnd() const { return m_position == m_bytes.size(); }

private:
    const Bytes& m_bytes;
    std::size_t m_position = 0;
};

// Writes the tree depth first: a popup's children follow its text at once, so no offsets are
// stored and the reader must recurse in the same order. Children of an item that is not a popup
// are not written.
void PutMenuItems(Bytes& out, const std::vector<plat::MenuItem>& items)
{
    PutInt(out, items.size(), 4);
    for (const plat::MenuItem& item : items) {
        PutInt(out, static_cast<std::uint8_t>(item.kind), 1);
        PutInt(out, item.command, 2);
        PutInt(out, item.text.size(), 2);
        out.insert(out.end(), item.text.begin(), item.text.end());
        if (item.kind == plat::MenuItem::Kind::Popup) {
            PutMenuItems(out, item.items);
        }
    }
}

// Mirrors PutMenuItems; one bad read at any level gives up the whole tree. The outermost list has
// depth 0, so lists at depths 0 to 8 are accepted and one at depth 9 is refused, which bounds the
// recursion whatever the bytes say.
std::optional<std::vector<plat::MenuItem>> TakeMenuItems(Reader& reader, int depth)
{
    const auto count = reader.Take(4);
    // Each item takes at least five bytes: a count beyond that is damage.
    if (!count || depth > kMaxMenuDepth || *count > reader.Remaining() / 5) {
        return std::nullopt;
    }
    std::vector<plat::MenuItem> items;
    for (std::uint64_t i = 0; i < *count; ++i) {
        const auto kind = reader.Take(1);
        const auto command = reader.Take(2);
        const auto length = reader.Take(2);
        // The kind is compared while still a number, so that a byte above Popup is never cast to
        // the enumeration.
        if (!kind || !command || !length || *kind > static_cast<std::uint64_t>(plat::MenuItem::Kind::Popup)) {
            return std::nullopt;
        }
        auto text = reader.TakeText(*length);
        if (!text) {
            return std::nullopt;
        }
        plat::MenuItem item{static_cast<plat::MenuItem::Kind>(*kind), std::move(*text),
                            static_cast<plat::CommandId>(*command), {}};
        if (item.kind == plat::MenuItem::Kind::Popup) {
            auto children = TakeMenuItems(reader, depth + 1);
            if (!children) {
                return std::nullopt;
            }
            item.items = std::move(*children);
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

Bytes EncodeButtons(const std::vector<plat::CommandId>& buttons)
{
    Bytes out;
    PutInt(out, buttons.size(), 4);
    for (const plat::CommandId command : buttons) {
        PutInt(out, command, 2);
    }
    return out;
}

std::optional<std::vector<plat::CommandId>> DecodeButtons(const Bytes& bytes)
{
    Reader reader(bytes);
    const auto count = reader.Take(4);
    // A count of 3 needs exactly 6 more bytes. The 32-bit count is held in 64 bits, so doubling it
    // cannot overflow, and after this test no Take in the loop can come back empty.
    if (!count || *count * 2 != reader.Remaining()) {
        return std::nullopt;
    }
    std::vector<plat::CommandId> buttons;
    for (std::uint64_t i = 0; i < *count; ++i) {
        buttons.push_back(static_cast<plat::CommandId>(*reader.Take(2)));
    }
    return buttons;
}

Bytes EncodeRect(const BarRect& rect)
{
    Bytes out;
    for (const std::int32_t value : {rect.left, rect.top, rect.right, rect.bottom}) {
        PutInt(out, static_cast<std::uint32_t>(value), 4);
    }
    return out;
}

std::optional<BarRect> DecodeRect(const Bytes& bytes)
{
    if (bytes.size() != 16) {
        return std::nullopt;
    }
    Reader reader(bytes);
    // Going through the unsigned type restores negative coordinates: FF FF FF FF becomes -1. The
    // length test above makes the unchecked dereference valid.
    const auto next = [&reader] { return static_cast<std::int32_t>(static_cast<std::uint32_t>(*reader.Take(4))); };
    BarRect rect;
    rect.left = next();
    rect.top = next();
    rect.right = next();
    rect.bottom = next();
    return rect;
}

Bytes EncodeWord(std::uint32_t word)
{
    Bytes out;
    PutInt(out, word, 4);
    return out;
}

std::optional<std::uint32_t> DecodeWord(const Bytes& bytes)
{
    if (bytes.size() != 4) {
        return std::nullopt;
    }
    Reader reader(bytes);
    return static_cast<std::uint32_t>(*reader.Take(4));
}

Bytes EncodeUsage(const std::map<plat::CommandId, std::uint32_t>& usage)
{
    Bytes out;
    PutInt(out, usage.size(), 4);
    for (const auto& [command, count] : usage) {
        PutInt(out, command, 2);
        PutInt(out, count, 4);
    }
    return out;
}

std::optional<std::map<plat::CommandId, std::uint32_t>> DecodeUsage(const Bytes& bytes)
{
    Reader reader(bytes);
    const auto count = reader.Take(4);
    // Two bytes of id and four of count make 6 per entry, so 2 entries need exactly 12 more bytes.
    if (!count || *count * 6 != reader.Remaining()) {
        return std::nullopt;
    }
    std::map<plat::CommandId, std::uint32_t> usage;
    for (std::uint64_t i = 0; i < *count; ++i) {
        const auto command = static_cast<plat::CommandId>(*reader.Take(2));
        // When an id is stored twice, the later count wins.
        usage[command] = static_cast<std::uint32_t>(*reader.Take(4));
    }
    return usage;
}

// An empty menu becomes four zero bytes, which decode to an empty list and not to the missing
// value that marks damage.
Bytes EncodeMenu(const std::vector<plat::MenuItem>& items)
{
    Bytes out;
    PutMenuItems(out, items);
    return out;
}

std::optional<std::vector<plat::MenuItem>> DecodeMenu(const Bytes& bytes)
{
    Reader reader(bytes);
    auto items = TakeMenuItems(reader, 0);
    if (!items || !reader.AtEnd()) {
        return std::nullopt;
    }
    return items;
}

}  // namespace BarArchive
