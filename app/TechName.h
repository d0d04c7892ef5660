#pragma once

#include <cstdint>
#include <string>

// Maps a technique id with its polarographic and stripping flags to the short and long names, and a
// short name typed in a macro or read from a text file back to the id and flags.
class CTechName {
public:
    std::int32_t m_polarographic = 0;
    std::int32_t m_stripping = 0;
    std::int32_t m_technique = 0;
    std::string m_shortName;
    std::string m_longName;

    // Sets both names from m_technique and the flags; an id outside 0..44 leaves them unchanged and
    // gives 0.
    int GetNames();

    // Clears both flags, then looks m_shortName up (any letter case); on a match sets m_technique and
    // the flag of the variant and gives 1, else gives 0 with m_technique unchanged.
    int FromShortName();

    // String-table ids of the two texts that no technique id names.
    static constexpr int kGalvanostaticChargeDischargeStringId = 34058;
    static constexpr int kPotentiostaticItStringId = 34059;
    // The string-table text of a technique name id (34000..34060), or empty when there is none.
    static std::string LongNameForStringId(int stringId);
};
