#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The two forms of a string in the data file: the 8-bit code-page text when it survives the trip
// through the code page, else a zero UTF-16 unit followed by the text in UTF-16LE.
namespace DocFileText {

using Encoded = std::vector<std::uint8_t>;

// The stored bytes of a text (empty for an empty text); longer texts are cut to the limits.
Encoded EncodeDual(const std::string& utf8, std::size_t maxAnsiBytes, std::size_t maxUtf16Units);
// The text of stored bytes: code-page text up to its first zero byte, or UTF-16LE from byte 2 up to
// its first zero unit when the first byte is zero.
std::string DecodeDual(const Encoded& bytes);

}  // namespace DocFileText
