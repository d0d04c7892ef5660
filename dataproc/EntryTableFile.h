#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/BinaryExchange.h"

// The file image of a table of concentrations and peak heights: the calibration file (".cal",
// id 100) and the standard addition file (".sa", id 101) share this layout.
struct EntryTableFile {
    static constexpr int kEntries = 10;
    static constexpr int kTexts = 6;  // X title, X unit, Y title, Y unit, header, note
    using Entry = std::array<float, 2>;  // concentration, peak height

    // The one routine that moves every field of the file, in the file's order; `texts` in the
    // order above, the note's record five more times.
    void Transfer(plat::BinaryExchange& io, std::array<std::string, kTexts>& texts);

    std::int32_t m_fileId = 0;
    std::int32_t m_version = 1;
    std::int32_t m_reservedA = 0;
    std::int32_t m_reservedB = 0;
    std::array<Entry, kEntries> m_entries{};
    float m_reservedC = 0.0f;
};
