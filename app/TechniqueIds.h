/*
 * Fixes the integer that stands for each technique, and the test for whether an integer is one of
 * them. The constants are plain int32 values, not an enum, so an id can be stored in a field,
 * compared or read from a file without a cast; the compiler then accepts any other integer too,
 * and IsValid is the guard to call first.
 */
#pragma once

#include <cstdint>

// Technique ids: one integer selects the technique everywhere (parameters, run engine, plots, files,
// macros). The polarographic and stripping variants are flags beside the id, not ids of their own.
namespace TechId {

// The ids run from 0 to 44 with no gap and no repeat. IsValid looks at the two ends alone, so a
// number skipped in between would still pass as an id.
inline constexpr std::int32_t CV = 0;
inline constexpr std::int32_t LSV = 1;
inline constexpr std::int32_t SCV = 2;
inline constexpr std::int32_t TAFEL = 3;
inline constexpr std::int32_t CA = 4;
inline constexpr std::int32_t CC = 5;
inline constexpr std::int32_t DPV = 6;
inline constexpr std::int32_t NPV = 7;
inline constexpr std::int32_t SWV = 8;
inline constexpr std::int32_t ACV = 9;
inline constexpr std::int32_t SHACV = 10;
inline constexpr std::int32_t IT = 11;  // "i-t"
inline constexpr std::int32_t BE = 12;
inline constexpr std::int32_t HMV = 13;
inline constexpr std::int32_t IMP = 14;
inline constexpr std::int32_t CP = 15;
inline constexpr std::int32_t PSA = 16;
inline constexpr std::int32_t IMPT = 17;
inline constexpr std::int32_t DPA = 18;
inline constexpr std::int32_t TPA = 19;
inline constexpr std::int32_t DDPA = 20;
inline constexpr std::int32_t CPCR = 21;
inline constexpr std::int32_t DNPV = 22;
inline constexpr std::int32_t SECM = 23;
inline constexpr std::int32_t PAC = 24;
inline constexpr std::int32_t PSC = 25;
inline constexpr std::int32_t OCPT = 26;
inline constexpr std::int32_t SSF = 27;
inline constexpr std::int32_t IMPE = 28;
inline constexpr std::int32_t STEP = 29;
inline constexpr std::int32_t QCM = 30;
inline constexpr std::int32_t SSTEP = 31;
inline constexpr std::int32_t ISTEP = 32;
inline constexpr std::int32_t IPAD = 33;
inline constexpr std::int32_t SPC = 34;
inline constexpr std::int32_t SWG = 35;
inline constexpr std::int32_t SONIC = 36;
inline constexpr std::int32_t ECN = 37;
inline constexpr std::int32_t SMPL = 38;
inline constexpr std::int32_t SISECM = 39;
inline constexpr std::int32_t LVDT = 40;
inline constexpr std::int32_t FTACV = 41;
inline constexpr std::int32_t ZCCC = 42;
inline constexpr std::int32_t CPWA = 43;  // chronopotentiometry of series Wa, named "CP" as well
inline constexpr std::int32_t ACTB = 44;

// One above the highest id and kept by hand: a new id 45 needs 46 here, or IsValid refuses it.
inline constexpr std::int32_t Count = 45;

inline constexpr bool IsValid(std::int32_t id)
{
    // 0 and 44 pass; -1 and 45 fail.
    return id >= 0 && id < Count;
}

}  // namespace TechId
