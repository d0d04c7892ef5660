/*
 * Translates between a technique id with its polarographic and stripping flags and the technique's
 * short and long names. GetNames goes from id and flags to a row of kTechniqueNames, picks a
 * variant there and looks up its long name by string id. FromShortName goes the other way through
 * a separate keyword table and sets the id and flags but not the long name, so GetNames has to
 * follow when that is wanted. The tables are constant; results are left in the object's members,
 * and both methods return 1 for success and 0 for failure.
 */
#include "app/TechName.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "app/TechniqueIds.h"

namespace {

// Entries are found by comparing ids, not by position, so their order does not matter, but each id
// used in kTechniqueNames needs an entry or its long name comes out empty.
struct NameStringEntry {
    int stringId;
    std::string_view text;
};

// The string table of technique long names.
constexpr std::array kNameStrings = {
    NameStringEntry{34000, "Cyclic Voltammetry"},
    NameStringEntry{34001, "Linear Sweep Voltammetry"},
    NameStringEntry{34002, "Cyclic Stripping Voltammetry"},
    NameStringEntry{34003, "Linear Sweep Stripping Voltammetry"},
    NameStringEntry{34004, "Sampled Current Polarography"},
    NameStringEntry{34005, "Staircase Stripping Voltammetry"},
    NameStringEntry{34006, "Staircase Voltammetry"},
    NameStringEntry{34007, "Tafel Plot"},
    NameStringEntry{34008, "Chronoamperometry"},
    NameStringEntry{34009, "Chronocoulometry"},
    NameStringEntry{34010, "Differential Pulse Polarography"},
    NameStringEntry{34011, "Differential Pulse Stripping Voltammetry"},
    NameStringEntry{34012, "Differential Pulse Voltammetry"},
    NameStringEntry{34013, "Normal Pulse Polarography"},
    NameStringEntry{34014, "Normal Pulse Stripping Voltammetry"},
    NameStringEntry{34015, "Normal Pulse Voltammetry"},
    NameStringEntry{34016, "Differential Normal Pulse Polarography"},
    NameStringEntry{34017, "Differential Normal Pulse Stripping Voltammetry"},
    NameStringEntry{34018, "Differential Normal Pulse Voltammetry"},
    NameStringEntry{34019, "Square Wave Stripping Voltammetry"},
    NameStringEntry{34020, "Square Wave Voltammetry"},
    NameStringEntry{34021, "A.C. Polarography"},
    NameStringEntry{34022, "A.C. Stripping Voltammetry"},
    NameStringEntry{34023, "A.C. Voltammetry"},
    NameStringEntry{34024, "2nd Harmonic A.C. Polarography"},
    NameStringEntry{34025, "2nd Harmonic A.C. Stripping Voltammetry"},
    NameStringEntry{34026, "2nd Harmonic A.C. Voltammetry"},
    NameStringEntry{34027, "Amperometric i-t Curve"},
    NameStringEntry{34028, "Quartz Crystal Microbalance"},
    NameStringEntry{34029, "Bulk Electrolysis with Coulometry"},
    NameStringEntry{34030, "Hydrodynamic Modulation Voltammetry"},
    NameStringEntry{34031, "Sweep-Step Functions"},
    NameStringEntry{34032, "Multi-Potential Steps"},
    NameStringEntry{34033, "Special Step Functions"},
    NameStringEntry{34034, "CP with Sonic"},
    NameStringEntry{34035, "Square Wave Generator"},
    NameStringEntry{34036, "A.C. Impedance"},
    NameStringEntry{34037, "Impedance - Time"},
    NameStringEntry{34038, "Impedance - Potential"},
    NameStringEntry{34039, "Chronopotentiometry"},
    NameStringEntry{34040, "Multi-Current Steps"},
    NameStringEntry{34041, "Chronopotentiometry with Current Ramp"},
    NameStringEntry{34042, "Potentiometric Stripping Analysis"},
    NameStringEntry{34043, "Electrochemical Noise Measurement"},
    NameStringEntry{34044, "Open Circuit Potential - Time"},
    NameStringEntry{34045, "Differential Pulse Amperometry"},
    NameStringEntry{34046, "Double Differential Pulse Amperometry"},
    NameStringEntry{34047, "Triple Pulse Amperometry"},
    NameStringEntry{34048, "Integrated Pulse Amperometric Detection"},
    NameStringEntry{34049, "Probe Scan Curve"},
    NameStringEntry{34050, "Probe Approach Curve"},
    NameStringEntry{34051, "Scanning Electrochemical Microscope"},
    NameStringEntry{34052, "Surface Patterned Conditioning"},
    NameStringEntry{34053, "Sampling Scheme"},
    NameStringEntry{34054, "Surface Interrogration SECM"},
    NameStringEntry{34055, "Linear Variable Differential Transformer"},
    NameStringEntry{34056, "FT A.C. Voltammetry"},
    NameStringEntry{34057, "Z Probe Constant Current Control"},
    NameStringEntry{34058, "Galvanostatic Charge-Discharge"},
    NameStringEntry{34059, "Potentiostatic i-t"},
    NameStringEntry{34060, "AC Amperometry"},
};

// One name pair of a technique. The string id of an empty variant stays 0, which matches no entry
// of kNameStrings.
struct NameVariant {
    std::string_view shortName;  // empty: the technique has no such variant
    int stringId = 0;
};

// The plain variant must be filled in for every technique, because ChooseVariant falls back to it
// without checking. The other two may be left as {}.
struct TechniqueNames {
    NameVariant plain;
    NameVariant polarographic;
    NameVariant stripping;
};

// Indexed by technique id.
constexpr std::array<TechniqueNames, TechId::Count> kTechniqueNames = {{
    {{"CV", 34000}, {}, {"CSV", 34002}},
    {{"LSV", 34001}, {}, {"LSSV", 34003}},
    {{"SCV", 34006}, {"SCP", 34004}, {"SCSV", 34005}},
    {{"TAFEL", 34007}, {}, {}},
    {{"CA", 34008}, {}, {}},
    {{"CC", 34009}, {}, {}},
    {{"DPV", 34012}, {"DPP", 34010}, {"DPSV", 34011}},
    {{"NPV", 34015}, {"NPP", 34013}, {"NPSV", 34014}},
    {{"SWV", 34020}, {}, {"SWSV", 34019}},
    {{"ACV", 34023}, {"ACP", 34021}, {"ACSV", 34022}},
    {{"SHACV", 34026}, {"SHACP", 34024}, {"SHACSV", 34025}},
    {{"i-t", 34027}, {}, {}},
    {{"BE", 34029}, {}, {}},
    {{"HMV", 34030}, {}, {}},
    {{"IMP", 34036}, {}, {}},
    {{"CP", 34039}, {}, {}},
    {{"PSA", 34042}, {}, {}},
    {{"IMPT", 34037}, {}, {}},
    {{"DPA", 34045}, {}, {}},
    {{"TPA", 34047}, {}, {}},
    {{"DDPA", 34046}, {}, {}},
    {{"CPCR", 34041}, {}, {}},
    {{"DNPV", 34018}, {"DNPP", 34016}, {"DNPSV", 34017}},
    {{"SECM", 34051}, {}, {}},
    {{"PAC", 34050}, {}, {}},
    {{"PSC", 34049}, {}, {}},
    {{"OCPT", 34044}, {}, {}},
    {{"SSF", 34031}, {}, {}},
    {{"IMPE", 34038}, {}, {}},
    {{"STEP", 34032}, {}, {}},
    {{"QCM", 34028}, {}, {}},
    {{"SSTEP", 34033}, {}, {}},
    {{"ISTEP", 34040}, {}, {}},
    {{"IPAD", 34048}, {}, {}},
    {{"SPC", 34052}, {}, {}},
    {{"SWG", 34035}, {}, {}},
    {{"SONIC", 34034}, {}, {}},
    {{"ECN", 34043}, {}, {}},
    {{"SMPL", 34053}, {}, {}},
    {{"SISECM", 34054}, {}, {}},
    {{"LVDT", 34055}, {}, {}},
    {{"FTACV", 34056}, {}, {}},
    {{"ZCCC", 34057}, {}, {}},
    {{"CP", 34039}, {}, {}},
    {{"ACTB", 34060}, {}, {}},
}};

// Says which flag a keyword stands for. As a keyword has just one variant, FromShortName can set
// at most one of the two flags, whereas GetNames also copes with both being set.
enum class Variant { Plain, Polarographic, Stripping };

// Maps a typed name to an id and variant. Keywords need not be names that GetNames produces:
// "echrg" selects TechId::IT, whose own short name is "i-t". Two rows of kTechniqueNames are
// called "CP", and that name reads back as TechId::CP in either case.
struct ShortNameKeyword {
    std::string_view keyword;
    std::int32_t technique;
    Variant variant;
};

// Tried in this order; the first match wins ("cp" before "cpcr" and "step" before "sstep" do not
// clash because the whole name is compared).
constexpr std::array kShortNameKeywords = {
    ShortNameKeyword{"cv", TechId::CV, Variant::Plain},
    ShortNameKeyword{"lsv", TechId::LSV, Variant::Plain},
    ShortNameKeyword{"lssv", TechId::LSV, Variant::Stripping},
    ShortNameKeyword{"scv", TechId::SCV, Variant::Plain},
    ShortNameKeyword{"scp", TechId::SCV, Variant::Polarographic},
    ShortNameKeyword{"scsv", TechId::SCV, Variant::Stripping},
    ShortNameKeyword{"tafel", TechId::TAFEL, Variant::Plain},
    ShortNameKeyword{"ca", TechId::CA, Variant::Plain},
    ShortNameKeyword{"cc", TechId::CC, Variant::Plain},
    ShortNameKeyword{"dpv", TechId::DPV, Variant::Plain},
    ShortNameKeyword{"dpp", TechId::DPV, Variant::Polarographic},
    ShortNameKeyword{"dpsv", TechId::DPV, Variant::Stripping},
    ShortNameKeyword{"npv", TechId::NPV, Variant::Plain},
    ShortNameKeyword{"npp", TechId::NPV, Variant::Polarographic},
    ShortNameKeyword{"npsv", TechId::NPV, Variant::Stripping},
    ShortNameKeyword{"dnpv", TechId::DNPV, Variant::Plain},
    ShortNameKeyword{"dnpp", TechId::DNPV, Variant::Polarographic},
    ShortNameKeyword{"dnpsv", TechId::DNPV, Variant::Stripping},
    ShortNameKeyword{"swv", TechId::SWV, Variant::Plain},
    ShortNameKeyword{"swsv", TechId::SWV, Variant::Stripping},
    ShortNameKeyword{"acv", TechId::ACV, Variant::Plain},
    ShortNameKeyword{"acp", TechId::ACV, Variant::Polarographic},
    ShortNameKeyword{"acsv", TechId::ACV, Variant::Stripping},
    ShortNameKeyword{"shacv", TechId::SHACV, Variant::Plain},
    ShortNameKeyword{"shacp", TechId::SHACV, Variant::Polarographic},
    ShortNameKeyword{"shacsv", TechId::SHACV, Variant::Stripping},
    ShortNameKeyword{"i-t", TechId::IT, Variant::Plain},
    ShortNameKeyword{"be", TechId::BE, Variant::Plain},
    ShortNameKeyword{"hmv", TechId::HMV, Variant::Plain},
    ShortNameKeyword{"imp", TechId::IMP, Variant::Plain},
    ShortNameKeyword{"impt", TechId::IMPT, Variant::Plain},
    ShortNameKeyword{"impe", TechId::IMPE, Variant::Plain},
    ShortNameKeyword{"cp", TechId::CP, Variant::Plain},
    ShortNameKeyword{"istep", TechId::ISTEP, Variant::Plain},
    ShortNameKeyword{"cpcr", TechId::CPCR, Variant::Plain},
    ShortNameKeyword{"psa", TechId::PSA, Variant::Plain},
    ShortNameKeyword{"ssf", TechId::SSF, Variant::Plain},
    ShortNameKeyword{"step", TechId::STEP, Variant::Plain},
    ShortNameKeyword{"sstep", TechId::SSTEP, Variant::Plain},
    ShortNameKeyword{"sonic", TechId::SONIC, Variant::Plain},
    ShortNameKeyword{"swg", TechId::SWG, Variant::Plain},
    ShortNameKeyword{"ecn", TechId::ECN, Variant::Plain},
    ShortNameKeyword{"ocpt", TechId::OCPT, Variant::Plain},
    ShortNameKeyword{"dpa", TechId::DPA, Variant::Plain},
    ShortNameKeyword{"ddpa", TechId::DDPA, Variant::Plain},
    ShortNameKeyword{"tpa", TechId::TPA, Variant::Plain},
    ShortNameKeyword{"ipad", TechId::IPAD, Variant::Plain},
    ShortNameKeyword{"psc", TechId::PSC, Variant::Plain},
    ShortNameKeyword{"pac", TechId::PAC, Variant::Plain},
    ShortNameKeyword{"sisecm", TechId::SISECM, Variant::Plain},
    ShortNameKeyword{"secm", TechId::SECM, Variant::Plain},
    ShortNameKeyword{"qcm", TechId::QCM, Variant::Plain},
    ShortNameKeyword{"smpl", TechId::SMPL, Variant::Plain},
    ShortNameKeyword{"zccc", TechId::ZCCC, Variant::Plain},
    ShortNameKeyword{"ichrg", TechId::CPWA, Variant::Plain},
    ShortNameKeyword{"echrg", TechId::IT, Variant::Plain},
    ShortNameKeyword{"actb", TechId::ACTB, Variant::Plain},
};

// Lowers only the first argument, so the keyword has to be in lower case already; one with a
// capital letter would never match. "DPsv" equals "dpsv", but "dps" does not.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerKeyword)
{
    // The length test must come first: std::equal takes no end for the second range and would read
    // past a shorter keyword.
    return text.size() == lowerKeyword.size() &&
           std::equal(text.begin(), text.end(), lowerKeyword.begin(), [](char a, char b) {
               // The cast matters because std::tolower is undefined for negative values other than
               // EOF, which a plain char above 127 can be.
               return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
           });
}

// Picks the variant for the flags, where any non-zero value counts as set. Polarographic wins when
// both are set and the technique has it: DPV gives "DPP", while SWV, which has no polarographic
// name, gives "SWSV". The result refers into names, so names must outlive it; a temporary must not
// be passed.
const NameVariant& ChooseVariant(const TechniqueNames& names, std::int32_t polarographic, std::int32_t stripping)
{
    if (polarographic != 0 && !names.polarographic.shortName.empty()) {
        return names.polarographic;
    }
    // Also reached when the polarographic flag is set but the technique has no such name.
    if (stripping != 0 && !names.stripping.shortName.empty()) {
        return names.stripping;
    }
    // A flag the technique does not support is ignored rather than treated as an error, so TAFEL
    // with the stripping flag is still "TAFEL".
    return names.plain;
}

}  // namespace

// Scans the table from the start and returns a copy of the first match. An unknown id, 0 included,
// gives an empty string, so the caller has to test for that if it matters.
std::string CTechName::LongNameForStringId(int stringId)
{
    for (const NameStringEntry& entry : kNameStrings) {
        if (entry.stringId == stringId) {
            return std::string(entry.text);
        }
    }
    return {};
}

// Fills both names from the id and flags, which stay as they are. With DPV and the stripping flag
// alone the short name becomes "DPSV", and its string id 34011 leads to "Differential Pulse
// Stripping Voltammetry".
int CTechName::GetNames()
{
    // Must precede the indexing below, where a negative id cast to std::size_t would become a huge
    // index. On failure the names keep their earlier contents.
    if (!TechId::IsValid(m_technique)) {
        return 0;
    }
    // The reference stays valid because it points into the constant table, not into a local copy.
    const NameVariant& chosen = ChooseVariant(kTechniqueNames[static_cast<std::size_t>(m_technique)],
                                              m_polarographic, m_stripping);
    m_shortName = std::string(chosen.shortName);
    m_longName = LongNameForStringId(chosen.stringId);
    return 1;
}

// Sets the id and flags from m_shortName, ignoring case but not surrounding blanks. "ACSV" gives
// TechId::ACV with only the stripping flag set. The spelling in m_shortName is left as typed.
int CTechName::FromShortName()
{
    // Cleared before the search, so an unknown name leaves both flags at 0 while m_technique keeps
    // its earlier value.
    m_polarographic = 0;
    m_stripping = 0;
    for (const ShortNameKeyword& entry : kShortNameKeywords) {
        if (EqualsIgnoringCase(m_shortName, entry.keyword)) {
            m_technique = entry.technique;
            // Both flags are written from the matched row, so a plain keyword leaves both at 0.
            m_polarographic = entry.variant == Variant::Polarographic ? 1 : 0;
            m_stripping = entry.variant == Variant::Stripping ? 1 : 0;
            return 1;
        }
    }
    // No keyword matched, which is also the outcome for an empty short name, since no keyword is
    // empty.
    return 0;
}
