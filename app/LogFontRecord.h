#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A font as the plot settings keep it: the fields of the classic logical-font record with a
// UTF-16 face name of at most 31 characters and a terminating zero.
struct LogFontRecord {
    static constexpr std::size_t kFaceCapacity = 32;

    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::array<char16_t, kFaceCapacity> faceName{};

    // The face up to its terminating zero.
    constexpr std::u16string_view Face() const
    {
        std::size_t length = 0;
        while (length < kFaceCapacity && faceName[length] != 0) {
            ++length;
        }
        return {faceName.data(), length};
    }

    // Sets the face, cut to 31 characters, and zero-fills the rest of the buffer.
    constexpr void SetFace(std::u16string_view face)
    {
        faceName.fill(0);
        const std::size_t length = face.size() < kFaceCapacity - 1 ? face.size() : kFaceCapacity - 1;
        for (std::size_t i = 0; i < length; ++i) {
            faceName[i] = face[i];
        }
    }

    bool operator==(const LogFontRecord&) const = default;
};
