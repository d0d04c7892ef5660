/*
 * Checks the translation between a technique id with its two flags and the short and long names,
 * in both directions. GetNames is run for every id below TechId::Count under all four flag
 * combinations and compared with a table indexed by id. FromShortName is run on a list of texts
 * that covers spellings, flag variants and unknown words. The two directions are not exact
 * inverses: some produced names are not accepted back, and one name belongs to two ids. Results
 * are left in the CTechName object itself, so each test sets the members first, calls the method
 * and then reads the members.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/TechName.h"
#include "app/TechniqueIds.h"

namespace {

// One row of expected texts for a technique id. In each variant the short and long pointers are
// either both set or both null, and a null pair means that GetNames falls back to the plain names
// when that flag is set.
struct ExpectedNames {
    const char* plainShort;
    const char* plainLong;
    const char* polarShort;  // nullptr: no polarographic variant
    const char* polarLong;
    const char* stripShort;  // nullptr: no stripping variant
    const char* stripLong;
};

// The position in the array is the technique id, so row 6 is DPV and row 22 is DNPV. Rows must
// stay in id order, and a new technique needs its row here as well as a larger array size, because
// the loop below indexes up to TechId::Count - 1 without a bounds check. "CP" stands twice on
// purpose of the ids, at 15 and at 43.
const std::array<ExpectedNames, 45> kExpected = {{
    {"CV", "Cyclic Voltammetry", nullptr, nullptr, "CSV", "Cyclic Stripping Voltammetry"},
    {"LSV", "Linear Sweep Voltammetry", nullptr, nullptr, "LSSV", "Linear Sweep Stripping Voltammetry"},
    {"SCV", "Staircase Voltammetry", "SCP", "Sampled Current Polarography", "SCSV", "Staircase Stripping Voltammetry"},
    {"TAFEL", "Tafel Plot", nullptr, nullptr, nullptr, nullptr},
    {"CA", "Chronoamperometry", nullptr, nullptr, nullptr, nullptr},
    {"CC", "Chronocoulometry", nullptr, nullptr, nullptr, nullptr},
    {"DPV", "Differential Pulse Voltammetry", "DPP", "Differential Pulse Polarography", "DPSV",
     "Differential Pulse Stripping Voltammetry"},
    {"NPV", "Normal Pulse Voltammetry", "NPP", "Normal Pulse Polarography", "NPSV", "Normal Pulse Stripping Voltammetry"},
    {"SWV", "Square Wave Voltammetry", nullptr, nullptr, "SWSV", "Square Wave Stripping Voltammetry"},
    {"ACV", "A.C. Voltammetry", "ACP", "A.C. Polarography", "ACSV", "A.C. Stripping Voltammetry"},
    {"SHACV", "2nd Harmonic A.C. Voltammetry", "SHACP", "2nd Harmonic A.C. Polarography", "SHACSV",
     "2nd Harmonic A.C. Stripping Voltammetry"},
    {"i-t", "Amperometric i-t Curve", nullptr, nullptr, nullptr, nullptr},
    {"BE", "Bulk Electrolysis with Coulometry", nullptr, nullptr, nullptr, nullptr},
    {"HMV", "Hydrodynamic Modulation Voltammetry", nullptr, nullptr, nullptr, nullptr},
    {"IMP", "A.C. Impedance", nullptr, nullptr, nullptr, nullptr},
    {"CP", "Chronopotentiometry", nullptr, nullptr, nullptr, nullptr},
    {"PSA", "Potentiometric Stripping Analysis", nullptr, nullptr, nullptr, nullptr},
    {"IMPT", "Impedance - Time", nullptr, nullptr, nullptr, nullptr},
    {"DPA", "Differential Pulse Amperometry", nullptr, nullptr, nullptr, nullptr},
    {"TPA", "Triple Pulse Amperometry", nullptr, nullptr, nullptr, nullptr},
    {"DDPA", "Double Differential Pulse Amperometry", nullptr, nullptr, nullptr, nullptr},
    {"CPCR", "Chronopotentiometry with Current Ramp", nullptr, nullptr, nullptr, nullptr},
    {"DNPV", "Differential Normal Pulse Voltammetry", "DNPP", "Differential Normal Pulse Polarography", "DNPSV",
     "Differential Normal Pulse Stripping Voltammetry"},
    {"SECM", "Scanning Electrochemical Microscope", nullptr, nullptr, nullptr, nullptr},
    {"PAC", "Probe Approach Curve", nullptr, nullptr, nullptr, nullptr},
    {"PSC", "Probe Scan Curve", nullptr, nullptr, nullptr, nullptr},
    {"OCPT", "Open Circuit Potential - Time", nullptr, nullptr, nullptr, nullptr},
    {"SSF", "Sweep-Step Functions", nullptr, nullptr, nullptr, nullptr},
    {"IMPE", "Impedance - Potential", nullptr, nullptr, nullptr, nullptr},
    {"STEP", "Multi-Potential Steps", nullptr, nullptr, nullptr, nullptr},
    {"QCM", "Quartz Crystal Microbalance", nullptr, nullptr, nullptr, nullptr},
    {"SSTEP", "Special Step Functions", nullptr, nullptr, nullptr, nullptr},
    {"ISTEP", "Multi-Current Steps", nullptr, nullptr, nullptr, nullptr},
    {"IPAD", "Integrated Pulse Amperometric Detection", nullptr, nullptr, nullptr, nullptr},
    {"SPC", "Surface Patterned Conditioning", nullptr, nullptr, nullptr, nullptr},
    {"SWG", "Square Wave Generator", nullptr, nullptr, nullptr, nullptr},
    {"SONIC", "CP with Sonic", nullptr, nullptr, nullptr, nullptr},
    {"ECN", "Electrochemical Noise Measurement", nullptr, nullptr, nullptr, nullptr},
    {"SMPL", "Sampling Scheme", nullptr, nullptr, nullptr, nullptr},
    {"SISECM", "Surface Interrogration SECM", nullptr, nullptr, nullptr, nullptr},
    {"LVDT", "Linear Variable Differential Transformer", nullptr, nullptr, nullptr, nullptr},
    {"FTACV", "FT A.C. Voltammetry", nullptr, nullptr, nullptr, nullptr},
    {"ZCCC", "Z Probe Constant Current Control", nullptr, nullptr, nullptr, nullptr},
    {"CP", "Chronopotentiometry", nullptr, nullptr, nullptr, nullptr},
    {"ACTB", "AC Amperometry", nullptr, nullptr, nullptr, nullptr},
}};

// Sets the id and both flags, looks up the names and hands the filled object back. The check on
// the result is an EXPECT because the ASSERT macros can only be used in functions returning void;
// a failed lookup is therefore reported with its id and the caller still goes on to compare the
// names.
CTechName Named(std::int32_t id, std::int32_t polarographic, std::int32_t stripping)
{
    CTechName name;
    name.m_technique = id;
    name.m_polarographic = polarographic;
    name.m_stripping = stripping;
    EXPECT_EQ(name.GetNames(), 1) << "id " << id;
    return name;
}

TEST(TechName, EveryIdAndFlagVariantHasItsNames)
{
    for (std::int32_t id = 0; id < TechId::Count; ++id) {
        const ExpectedNames& expected = kExpected[static_cast<std::size_t>(id)];
        const CTechName plain = Named(id, 0, 0);
        EXPECT_EQ(plain.m_shortName, expected.plainShort);
        EXPECT_EQ(plain.m_longName, expected.plainLong);

        // With only the polarographic flag, id 6 must give "DPP", while id 0 has no such variant
        // and must still give "CV".
        const CTechName polar = Named(id, 1, 0);
        EXPECT_EQ(polar.m_shortName, expected.polarShort ? expected.polarShort : expected.plainShort) << id;
        EXPECT_EQ(polar.m_longName, expected.polarLong ? expected.polarLong : expected.plainLong) << id;

        // The stripping flag has its own set of variants. Id 8 has no polarographic name but does
        // become "SWSV", and id 3 stays "TAFEL".
        const CTechName strip = Named(id, 0, 1);
        EXPECT_EQ(strip.m_shortName, expected.stripShort ? expected.stripShort : expected.plainShort) << id;
        EXPECT_EQ(strip.m_longName, expected.stripLong ? expected.stripLong : expected.plainLong) << id;

        // The polarographic flag wins over the stripping flag where it has a variant.
        const CTechName both = Named(id, 1, 1);
        // The order of the two tests is the precedence. Id 6 with both flags gives "DPP", id 0 has
        // no polarographic text and so gives "CSV", and id 4 has neither and gives "CA".
        const char* bothShort = expected.polarShort   ? expected.polarShort
                                : expected.stripShort ? expected.stripShort
                                                      : expected.plainShort;
        EXPECT_EQ(both.m_shortName, bothShort) << id;
    }
}

TEST(TechName, IdOutsideTheTableLeavesTheNames)
{
    // 45 is the first id past the last row, 100 lies well beyond it, and -1 checks the lower bound
    // of the signed id.
    for (std::int32_t id : {45, 100, -1}) {
        CTechName name;
        name.m_technique = id;
        EXPECT_EQ(name.GetNames(), 0);
        EXPECT_EQ(name.m_shortName, "");
        EXPECT_EQ(name.m_longName, "");
    }
    // The loop above starts from empty names, which cannot tell untouched from cleared. Here the
    // object already holds "DPV", so the name surviving the failed lookup shows that GetNames does
    // not write on failure.
    CTechName named = Named(TechId::DPV, 0, 0);
    named.m_technique = 45;
    named.GetNames();
    EXPECT_EQ(named.m_shortName, "DPV");
}

TEST(TechName, StringTableHoldsTheTwoUnnamedTexts)
{
    EXPECT_EQ(CTechName::LongNameForStringId(CTechName::kGalvanostaticChargeDischargeStringId),
              "Galvanostatic Charge-Discharge");
    EXPECT_EQ(CTechName::LongNameForStringId(CTechName::kPotentiostaticItStringId), "Potentiostatic i-t");
    // An id without a text yields an empty string.
    EXPECT_EQ(CTechName::LongNameForStringId(33999), "");
}

// An input text with the state expected after the search. In rows with result 0 the technique is
// the 99 set beforehand, and the two flag columns are not compared, since the test expects 0 for
// both flags then.
struct ShortNameCase {
    const char* text;
    int result;
    std::int32_t technique;
    std::int32_t polarographic;
    std::int32_t stripping;
};

TEST(TechName, FromShortNameFollowsTheKeywordTable)
{
    // The rows show that case is ignored, that the whole text must match and that a variant's name
    // sets its flag. "DpSv" gives id 6 with stripping, "cp" and "cpcr" give 15 and 21, while "cv "
    // with its trailing space and "dpv2" are refused. The keywords also differ from the names in
    // the table above: "ichrg" and "ECHRG" are accepted for 43 and 11, yet "csv" is not.
    const ShortNameCase cases[] = {
        {"cv", 1, 0, 0, 0},       {"CV", 1, 0, 0, 0},        {"DPSV", 1, 6, 0, 1},    {"dpsv", 1, 6, 0, 1},
        {"DpSv", 1, 6, 0, 1},     {"dpp", 1, 6, 1, 0},       {"lssv", 1, 1, 0, 1},    {"SCP", 1, 2, 1, 0},
        {"dnpsv", 1, 22, 0, 1},   {"shacp", 1, 10, 1, 0},    {"i-t", 1, 11, 0, 0},    {"I-T", 1, 11, 0, 0},
        {"impt", 1, 17, 0, 0},    {"impe", 1, 28, 0, 0},     {"cp", 1, 15, 0, 0},     {"cpcr", 1, 21, 0, 0},
        {"step", 1, 29, 0, 0},    {"sstep", 1, 31, 0, 0},    {"istep", 1, 32, 0, 0},  {"secm", 1, 23, 0, 0},
        {"sisecm", 1, 39, 0, 0},  {"ichrg", 1, 43, 0, 0},    {"ECHRG", 1, 11, 0, 0},  {"actb", 1, 44, 0, 0},
        {"zccc", 1, 42, 0, 0},    {"ocpt", 1, 26, 0, 0},     {"swsv", 1, 8, 0, 1},    {"acsv", 1, 9, 0, 1},
        // Names that GetNames produces but the keyword table does not know.
        {"SPC", 0, 99, 1, 1},     {"lvdt", 0, 99, 1, 1},     {"FTACV", 0, 99, 1, 1},  {"csv", 0, 99, 1, 1},
        {"", 0, 99, 1, 1},        {"cv ", 0, 99, 1, 1},      {"dpv2", 0, 99, 1, 1},
    };
    for (const ShortNameCase& c : cases) {
        CTechName name;
        // The starting values differ from what a search leaves behind: 99 is no valid id and both
        // flags are 1, so an unchanged id and a cleared flag can each be seen.
        name.m_technique = 99;
        name.m_polarographic = 1;
        name.m_stripping = 1;
        name.m_shortName = c.text;
        EXPECT_EQ(name.FromShortName(), c.result) << c.text;
        EXPECT_EQ(name.m_technique, c.technique) << c.text;
        // Both flags are cleared before the search, whatever it finds.
        EXPECT_EQ(name.m_polarographic, c.result ? c.polarographic : 0) << c.text;
        EXPECT_EQ(name.m_stripping, c.result ? c.stripping : 0) << c.text;
    }
}

// Two ids share the short name "CP", so a conversion to text and back cannot keep CPWA and ends at
// TechId::CP. Code that needs to keep the difference must carry the id, not the name.
TEST(TechName, ChronopotentiometryOfSeriesWaMapsBackToId15)
{
    CTechName name = Named(TechId::CPWA, 0, 0);
    // An ASSERT, because the reverse search below means nothing unless it starts from "CP".
    ASSERT_EQ(name.m_shortName, "CP");
    EXPECT_EQ(name.FromShortName(), 1);
    EXPECT_EQ(name.m_technique, TechId::CP);
}

}  // namespace
