#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/CommandTable.h"

// A rectangle of a bar's remembered position.
struct BarRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const BarRect&) const = default;
};

// Byte layouts of the bar values kept in the profile. All little-endian; every decoder checks
// the length it is given against the counts it reads and refuses a short or long value.
namespace BarArchive {

using Bytes = std::vector<std::uint8_t>;

// A 32-bit count, then one 16-bit command id per button (0 a separator).
Bytes EncodeButtons(const std::vector<plat::CommandId>& buttons);
std::optional<std::vector<plat::CommandId>> DecodeButtons(const Bytes& bytes);

// Four signed 32-bit integers: left, top, right, bottom.
Bytes EncodeRect(const BarRect& rect);
std::optional<BarRect> DecodeRect(const Bytes& bytes);

Bytes EncodeWord(std::uint32_t word);
std::optional<std::uint32_t> DecodeWord(const Bytes& bytes);

// A 32-bit count, then per command its 16-bit id and 32-bit use count.
Bytes EncodeUsage(const std::map<plat::CommandId, std::uint32_t>& usage);
std::optional<std::map<plat::CommandId, std::uint32_t>> DecodeUsage(const Bytes& bytes);

// A menu tree, item by item: kind byte, 16-bit command, 16-bit text length and the UTF-8 text,
// then for a popup a 32-bit child count and the children.
Bytes EncodeMenu(const std::vector<plat::MenuItem>& items);
std::optional<std::vector<plat::MenuItem>> DecodeMenu(const Bytes& bytes);

}  // namespace BarArchive
