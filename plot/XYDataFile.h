#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class BinaryExchange;
}

// The X-Y data file ("*.xy"): a signature, a version, the points and seven texts. One routine reads
// or writes the whole file by the exchange's direction, so both share one field order. Counts and
// text lengths are w bytes wide: 4 from version 13, 2 below. Every count read is bounded before
// use; a file that breaks a bound or ends early is refused whole.
struct XYDataFile {
    static constexpr std::int32_t kVersion = 100;
    static constexpr std::size_t kEditorText = 0;  // texts: data editor, X title, X unit, Y title, Y unit, header, note
    static constexpr std::size_t kTextCount = 7;
    static constexpr std::size_t kMaxTextBytes = 4095;
    static constexpr std::size_t kMaxShortTextBytes = 256;  // what the writer keeps of every text but the editor's

    std::uint16_t signature = 0;
    std::uint16_t version = kVersion;
    std::vector<float> x;
    std::vector<float> y;
    std::array<std::string, kTextCount> texts;
    std::int16_t linearFit = 0;

    // Loads or stores the file; a load refuses more than maxPoints points. False when refused.
    bool Transfer(plat::BinaryExchange& io, std::size_t maxPoints);
};
