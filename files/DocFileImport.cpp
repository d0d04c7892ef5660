// The text import: a listing written by this program, in the current or the old layout, read back
// into the members that the binary reader fills.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "app/FileExists.h"
#include "app/TechName.h"
#include "files/DocFile.h"
#include "files/LoadScratch.h"
#include "files/ListingDate.h"
#include "files/TextImportTables.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "setup/MWu.h"
#include "setup/ParamZoA.h"

namespace T = TextImportTables;

namespace {

// Turns a text listing back into the fields, texts and point arrays of CDocFile. ParseText looks
// at the first line and takes the old or the current route; both read the date, the title, the
// parameter lines and then the rows, and finish by deriving the fields that the listing does not
// give directly. The stages share m_line and the file position, so they must run in the order of
// the listing. A refusal goes through RefuseText and leaves m_textImported at 0, while
// FinishTextImport sets it to 1.
constexpr int kNotProperText = 9;
constexpr const char* kNoParameterValue = "the parameter line ends before its value.";
constexpr int kNonValidTechnique = 5;
// A number of the data rows is copied into a buffer of this many characters before conversion.
constexpr std::size_t kMaxNumberChars = 257;
// Said after the reason a text was refused: what an importable file holds.
constexpr std::string_view kListingNeeded =
    "A text file to import is a listing that this program wrote: its date line, the technique's title, the "
    "header and parameter lines, the column heading and then one data row a line.";

// The capitals must follow in the same order as the first twelve, because MonthIn folds the index
// by 12.
constexpr std::array<std::string_view, 24> kOldMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug",
                                                          "Sep", "Oct", "Nov", "Dec", "JAN", "FEB", "MAR", "APR",
                                                          "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Returns 1 to 12 for the first name of the table that occurs anywhere in the line, or 0 for none.
// Case matters. "JUL" has index 18 in the old table, and 18 % 12 + 1 gives 7.
template <std::size_t Count>
int MonthIn(std::string_view line, const std::array<std::string_view, Count>& names)
{
    for (std::size_t i = 0; i < Count; ++i)
        if (line.find(names[i]) != std::string_view::npos) return static_cast<int>(i % 12) + 1;
    return 0;
}

// Classes of the characters a row is made of, looked up once per character.
enum CharClass : unsigned char { kDigit = 1, kNumberChar = 2, kWordChar = 4, kPlainRowChar = 8 };

// Built at compile time. A character can have several classes: '.' and 'e' count as part of a
// number, of a word and of a plain row. Characters not added here have none, so they make a row
// not plain.
constexpr std::array<unsigned char, 256> kCharClasses = [] {
    std::array<unsigned char, 256> classes{};
    const auto add = [&classes](std::string_view chars, unsigned char mask) {
        for (const char c : chars) classes[static_cast<unsigned char>(c)] |= mask;
    };
    constexpr std::string_view kDigits = "0123456789";
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    add(kDigits, kDigit | kNumberChar | kWordChar | kPlainRowChar);
    add(".eE+-", kNumberChar | kPlainRowChar);
    add(kLetters, kWordChar);
    add("#.", kWordChar);
    add(", \t\r", kPlainRowChar);
    return classes;
}();

// The cast matters where char is signed: a byte above 127 would otherwise give a negative index.
bool HasClass(char c, unsigned char mask) { return (kCharClasses[static_cast<unsigned char>(c)] & mask) != 0; }
bool IsDigit(char c) { return HasClass(c, kDigit); }
bool IsNumberChar(char c) { return HasClass(c, kNumberChar); }
bool Contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

// Lines keep the carriage return of a CR LF file; a file with bare line feeds has none to drop.
std::string_view WithoutReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// At most maxChars characters from column, without the carriage return.
std::string TextFrom(std::string_view line, std::size_t column, std::size_t maxChars)
{
    line = WithoutReturn(line);
    // A column past the end means an empty text; substr would throw for it.
    if (column >= line.size()) return {};
    return std::string(line.substr(column, maxChars));
}

// The number has to stand in the first column: a line that begins with a space or a '.' is not
// taken as a row.
bool IsRowStart(std::string_view line) { return !line.empty() && (IsDigit(line[0]) || line[0] == '-' || line[0] == '+'); }

// A line of numbers and separators only: it holds no heading, no "Summary" and no word for a value
// that is not a finite number, so those searches are left out for it.
bool IsPlainRow(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return HasClass(c, kPlainRowChar); });
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only the line is folded, so the searched text must be given in lower case.
bool ContainsNoCase(std::string_view line, std::string_view text)
{
    return std::search(line.begin(), line.end(), text.begin(), text.end(),
                       [](char a, char b) { return Lower(a) == b; }) != line.end();
}

// '#' and '.' belong to a word, which keeps "1.#INF" whole, while "-nan(ind)" splits into "nan"
// and "ind".
bool IsWordChar(char c) { return HasClass(c, kWordChar); }

bool EqualsNoCase(std::string_view word, std::string_view lower)
{
    return word.size() == lower.size() &&
           std::equal(word.begin(), word.end(), lower.begin(), [](char a, char b) { return Lower(a) == b; });
}

// A word of the line that a C library prints for a value that is not a finite number: "nan",
// "inf", "infinity", "-nan(ind)", "1.#INF", "-1.#IND", "1.#QNAN".
bool HasNotFiniteWord(std::string_view line)
{
    for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && !IsWordChar(line[i])) ++i;
        std::size_t end = i;
        while (end < line.size() && IsWordChar(line[end])) ++end;
        const std::string_view word = line.substr(i, end - i);
        // Names are compared as whole words, so "Information" does not count as "inf". A '#'
        // anywhere in a word is enough.
        if (EqualsNoCase(word, "nan") || EqualsNoCase(word, "inf") || EqualsNoCase(word, "infinity") ||
            word.find('#') != std::string_view::npos)
            return true;
        i = end;
    }
    return false;
}

bool IsSplitLikeARow(std::string_view line)
{
    return line.find(',') != std::string_view::npos || line.find('\t') != std::string_view::npos;
}

// A line split like a row whose parts hold no number and name no unit (a column heading does).
bool IsRowOfNoNumbers(std::string_view line)
{
    return IsSplitLikeARow(line) && std::none_of(line.begin(), line.end(), IsDigit) &&
           line.find('/') == std::string_view::npos;
}

// A number of a row that overflows a float is not finite; one that underflows is zero. Decided
// on the number's value as a double, so a value just beyond the largest float is not finite.
bool IsFiniteNumber(std::string_view number)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves the value alone when it is out of range, so the sign of the exponent
    // decides: "1e-400" is a tiny number and finite, "1e400" is not.
    if (error == std::errc::result_out_of_range) return ContainsNoCase(number, "e-");
    return std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

// A number of a row as a float (0 when its leading part forms none), or nothing when it is not
// finite. Converted once; only a value at the largest float or out of its range is looked at again.
std::optional<float> RowNumber(std::string_view number)
{
    // from_chars does not accept a leading plus sign.
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A run such as "-" or "e+" is made of number characters but forms no number.
    if (error == std::errc::invalid_argument) return 0.0f;
    // The strict comparison sends the largest float on to the check by double. "3.4028235e38"
    // rounds to that float but lies just above it, so it ends up as not finite.
    if (error == std::errc() && std::fabs(value) < std::numeric_limits<float>::max()) return value;
    if (!IsFiniteNumber(number)) return std::nullopt;
    // Out of the float's range yet finite as a double means too small: "1e-50" becomes 0.
    return error == std::errc() ? value : 0.0f;
}

// The outcome of splitting one row. ReadTextRows skips a NotFinite row with a notice, but TooFew
// or TooLong refuses the whole listing.
struct RowRead {
    enum class Kind { Numbers, NotFinite, TooFew, TooLong } kind = Kind::Numbers;
    int numbers = 0;  // numbers found before a refusal
};

// The first `count` numbers of a data row; refused when the row has fewer or one is too long.
RowRead SplitRow(std::string_view line, bool plain, int count, std::array<float, 4>& values)
{
    using Kind = RowRead::Kind;
    // Without this search "1.#INF, 2" would pass as the numbers 1 and 2, because the letters would
    // be stepped over like separators.
    if (!plain && HasNotFiniteWord(line)) return {Kind::NotFinite};
    std::size_t i = 0;
    for (int k = 0; k < count; ++k) {
        // Separators are skipped only before the second and later numbers, so the first must stand
        // at column 0. Empty cells are not counted: "1,,2" holds two numbers.
        if (k > 0)
            while (i < line.size() && !IsNumberChar(line[i])) ++i;
        std::size_t end = i;
        while (end < line.size() && IsNumberChar(line[end])) ++end;
        // k is the count of numbers already read, which RowRefusal puts in its message.
        if (end == i) return {Kind::TooFew, k};
        if (end - i > kMaxNumberChars) return {Kind::TooLong, k};
        const std::optional<float> number = RowNumber(line.substr(i, end - i));
        if (!number) return {Kind::NotFinite};
        values[static_cast<std::size_t>(k)] = *number;
        i = end;
    }
    return {Kind::Numbers, count};
}

// The number of a plain row from `at`, as SplitRow reads it: from_chars reads it where it lies, and
// the rest of its characters are stepped over. `end` is left after them.
std::optional<float> PlainRowNumber(std::string_view line, std::size_t at, std::size_t& end)
{
    const char* first = line.data() + at;
    const char* last = line.data() + line.size();
    float value = 0.0f;
    const auto [parsed, error] = std::from_chars(first, last, value);
    // The run can go on after the number: in "1.2.3" the conversion stops after "1.2", and ".3"
    // must be passed over or it would be read as the next column.
    const char* runEnd = parsed;
    while (runEnd < last && IsNumberChar(*runEnd)) ++runEnd;
    end = static_cast<std::size_t>(runEnd - line.data());
    if (error == std::errc() && std::fabs(value) < std::numeric_limits<float>::max()) return value;
    // The cases that the direct conversion does not settle, such as a leading plus sign or a value
    // out of range, are converted again by the full rules.
    return RowNumber(line.substr(at, end - at));
}

// Tells whether the line holds nothing but numbers and separators from this position on. The
// position may be the end of the line, which counts as plain.
bool PlainFrom(std::string_view line, std::size_t at)
{
    return std::all_of(line.begin() + static_cast<std::ptrdiff_t>(at), line.end(),
                       [](char c) { return HasClass(c, kPlainRowChar); });
}

// A data row of numbers and separators only, read in one pass: what SplitRow gives for it, or
// nothing when the line is not such a row (it then takes the rules of the other lines).
std::optional<RowRead> ReadPlainRow(std::string_view line, int count, std::array<float, 4>& values)
{
    using Kind = RowRead::Kind;
    if (!IsRowStart(line)) return std::nullopt;
    std::size_t i = 0;
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            // Any other character between the numbers hands the line back. Values already written
            // do no harm, since a successful SplitRow writes them all again.
            for (; i < line.size() && !IsNumberChar(line[i]); ++i)
                if (!HasClass(line[i], kPlainRowChar)) return std::nullopt;
        }
        if (i == line.size()) return RowRead{Kind::TooFew, k};
        std::size_t end = i;
        const std::optional<float> number = PlainRowNumber(line, i, end);
        if (end - i > kMaxNumberChars || !number) {
            // The rest of the line is checked before a fault is reported, because SplitRow looks
            // for a word such as "nan" first and would answer NotFinite even for an overlong
            // number.
            if (!PlainFrom(line, end)) return std::nullopt;
            return end - i > kMaxNumberChars ? RowRead{Kind::TooLong, k} : RowRead{Kind::NotFinite};
        }
        values[static_cast<std::size_t>(k)] = *number;
        i = end;
    }
    // Columns beyond the wanted ones count too: with two columns, "1, 2, nan" is left to SplitRow,
    // which finds it not finite.
    if (!PlainFrom(line, i)) return std::nullopt;
    return RowRead{Kind::Numbers, count};
}

std::string Counted(int count, const char* noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Meant for the two refusing kinds; whatever is not TooLong is worded as too few, such as "it
// holds 1 number where each data row of this listing holds 2."
std::string RowRefusal(const RowRead& read, int columns)
{
    if (read.kind == RowRead::Kind::TooLong)
        return "it holds a number longer than " + std::to_string(kMaxNumberChars) + " characters.";
    return "it holds " + Counted(read.numbers, "number") + " where each data row of this listing holds " +
           std::to_string(columns) + ".";
}

// The old layout's first three lines: the date, the time and the label.
std::string OldHeadRefusal(std::int32_t line)
{
    switch (line) {
    case 1: return "it holds no date, such as \"Date: 07-JUL-98\".";
    case 2: return "it holds no time, such as \"Time: 09:07:03\".";
    default: return "it holds no label line (\"Label: \" and the label).";
    }
}

// Asks a fresh chooser, so the import accepts just the techniques that the chooser offers.
bool TechniqueOffered(std::int32_t technique)
{
    CMWu chooser;
    chooser.m_technique = technique;
    return chooser.IsTechniqueOffered() != 0;
}

// The scan range of a sweep from its initial and final potentials.
void RangeFromSweep(ExperimentParams& p)
{
    // From -0.2 to 0.6 the range is -0.2 to 0.6 with polarity 1. Equal potentials count as
    // falling, with polarity 0.
    const bool rising = p.initE < p.finalE;
    p.highE = rising ? p.finalE : p.initE;
    p.lowE = rising ? p.initE : p.finalE;
    p.initPolarity = rising ? 1.0f : 0.0f;
}

using HeaderApply = void (*)(CDocFile& file, std::string_view line);

// Pairs a text looked for anywhere in a header line with what to do when it is found. The action
// is a plain function pointer, so the lambdas in the table cannot capture anything.
struct HeaderRule {
    std::string_view text;
    HeaderApply apply;
};

#define FLAG(field) [](CDocFile& f, std::string_view) { f.m_fields.field = 1; }

// First match wins, so a header text that names a processing step sets only that step's flag.
constexpr std::array kHeaderRules{
    HeaderRule{"File:",
               [](CDocFile& f, std::string_view line) {
                   f.m_fileTitle = TextFrom(line, 6, 100);
                   // Replaces the path that ReadTextFile set with the name given inside the
                   // listing.
                   f.m_filePath = f.m_fileTitle;
               }},
    HeaderRule{"Data Source:  Experiment", FLAG(srcExperiment)},
    HeaderRule{"Data Source:  Int Dummy",
               [](CDocFile& f, std::string_view) { f.m_fields.srcExperiment = f.m_fields.srcInternalDummy = 1; }},
    HeaderRule{"Data Source:  Simulation", FLAG(srcSimulation)},
    HeaderRule{"Data Source:  Exp_Fit",
               [](CDocFile& f, std::string_view) { f.m_fields.srcExperiment = f.m_fields.srcFitted = 1; }},
    HeaderRule{"Data Source:  Sim_Fit",
               [](CDocFile& f, std::string_view) { f.m_fields.srcSimulation = f.m_fields.srcFitted = 1; }},
    HeaderRule{"Instrument Model:",
               [](CDocFile& f, std::string_view line) {
                   const std::string model = TextFrom(line, 22, 6);
                   // Stays 0 when the model holds none of the letters below; otherwise 'A' gives 1
                   // and 'E' gives 5. With several letters the last one in the alphabet wins.
                   f.m_fields.runResultB = 0;
                   constexpr std::string_view kEditions = "ABCDE";
                   for (std::size_t e = 0; e < kEditions.size(); ++e)
                       if (model.find(kEditions[e]) != std::string::npos)
                           f.m_fields.runResultB = static_cast<std::int32_t>(e) + 1;
                   f.m_fields.runResultA = T::LenientInt(model);
               }},
    HeaderRule{"Smoothing", FLAG(procSmoothed)},
    HeaderRule{"1st Derivative", FLAG(procDeriv1)},
    HeaderRule{"2nd Derivative", FLAG(procDeriv2)},
    HeaderRule{"3rd Derivative", FLAG(procDeriv3)},
    HeaderRule{"4th Derivative", FLAG(procDeriv4)},
    HeaderRule{"5th Derivative", FLAG(procDeriv5)},
    HeaderRule{"Integration", FLAG(procIntegrated)},
    HeaderRule{"Semi-Derivative", FLAG(procSemiDerivative)},
    HeaderRule{"Semi-Integral", FLAG(procSemiIntegral)},
    HeaderRule{"Interpolation", FLAG(procInterpolated)},
    HeaderRule{"Baseline", FLAG(procBaseline)},
    HeaderRule{"Data Point Removing", FLAG(procPointsRemoved)},
    HeaderRule{"Data Point Modifying", FLAG(procPointsModified)},
    HeaderRule{"Background Subtraction", FLAG(procBackgroundSub)},
    HeaderRule{"Signal Averaging", FLAG(procAveraged)},
    HeaderRule{"Fourier Spectra", FLAG(procFourier)},
    HeaderRule{"X Math Operation", FLAG(procXMath)},
    HeaderRule{"Y Math Operation", FLAG(procYMath)},
    HeaderRule{"Ref. Electrode: ",
               [](CDocFile& f, std::string_view line) { f.m_refElectrode = TextFrom(line, 16, 30); }},
    HeaderRule{"Header:", [](CDocFile& f, std::string_view line) { f.m_text[2] = TextFrom(line, 8, 200); }},
    HeaderRule{"Note:", [](CDocFile& f, std::string_view line) { f.m_text[3] = TextFrom(line, 6, 200); }},
};

#undef FLAG

}  // namespace

// Returns 1 after a complete import and 0 after a refusal, whose message has then been shown.
// Fields set before a refusal are not put back here.
int CDocFile::ReadTextFile(const std::string& path)
{
    m_filePath = path;
    if (FileExists(path) == 0) {
        ShowError(8);
        return 0;
    }
    if (!OpenForReading(path)) {
        plat::ShowMessage("Error", "Can not open file for read.", plat::MessageIcon::None);
        return 0;
    }
    // The path serves as title until a "File:" header line replaces both members.
    m_fileTitle = path;
    m_filePath = path;
    ParseText();
    CloseFile();
    return m_textImported;
}

void CDocFile::ParseText()
{
    // Reset before the first ReadLine, which counts lines up and sets the end flag but does not
    // clear either.
    m_lineNumber = 0;
    m_importNotice.Clear();
    m_fields.pointCount = 0;
    m_textImported = 0;
    m_endOfText = 0;
    ReadLine();
    // The old layout puts "Date:" before its date, while the current one starts with the date
    // itself.
    if (Contains(m_line, "Date:")) ParseOldText();
    else ParseTextHeader();
}

void CDocFile::RefuseText(int code, const std::string& reason)
{
    // Without a reason the code's own message is shown. With one, the message names the line last
    // read, so the refusal must come before any further ReadLine.
    if (reason.empty()) {
        ShowError(code);
    } else {
        plat::Ui().Beep(plat::BeepKind::Default);
        plat::ShowMessage("Error",
                          ErrorText(code) + "\nLine " + std::to_string(m_lineNumber) + ": " + reason + "\n" +
                              std::string(kListingNeeded),
                          plat::MessageIcon::Warning);
    }
    m_textImported = 0;
}

// Reads day, year and time by their distance from the last digit of the day. In "Sept. 5, 2026
// 09:07:03" the day is at column 6, so the year is at 9, the hour at 16, the minute at 19 and the
// second at 22.
bool CDocFile::ReadTextDate()
{
    ExperimentParams& p = m_fields;
    const std::string_view line = m_line;
    p.runMonth = MonthIn(line, listing_date::kMonthNames);
    // A line without a month name passes only when it starts with the text that stands for no
    // month; runMonth then stays 0.
    if (p.runMonth == 0 && !line.starts_with(listing_date::kNoMonth)) return false;
    std::size_t last = 10;
    bool dayFound = false;
    p.runDay = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(10, line.size()) && !dayFound; ++i) {
        if (!IsDigit(line[i])) continue;
        // A day of two digits moves the anchor to its second digit, so "15" shifts the later
        // columns by one.
        const bool twoDigits = i + 1 < line.size() && IsDigit(line[i + 1]);
        last = twoDigits ? i + 1 : i;
        p.runDay = T::LenientInt(line.substr(i, last - i + 1));
        dayFound = true;
    }
    // With no day in the first ten characters the anchor is column 10, or 11 when a digit stands
    // there.
    if (!dayFound && line.size() > 11 && IsDigit(line[11])) last = 11;
    const int at = static_cast<int>(last);
    const auto year = T::IntAt(line, at + 3, 4);
    const auto hour = T::IntAt(line, at + 10, 2);
    const auto minute = T::IntAt(line, at + 13, 2);
    const auto second = T::IntAt(line, at + 16, 2);
    if (!year || !hour || !minute || !second) return false;
    p.runYear = *year;
    p.runHour = *hour;
    p.runMinute = *minute;
    p.runSecond = *second;
    return true;
}

// Expects the title in m_line. When it returns false the refusal has already been shown, so the
// caller just returns.
bool CDocFile::TakeTextTitle(std::span<const TextImportTables::TechniqueTitle> titles)
{
    m_text[1] = std::string(WithoutReturn(m_line));
    const T::TechniqueTitle* title = T::FindTitle(titles, m_text[1]);
    if (!title) {
        RefuseText(kNotProperText, "it is not the title of a technique, such as \"Cyclic Voltammetry\".");
        return false;
    }
    ExperimentParams& p = m_fields;
    p.technique = title->technique;
    // The mode flags are written for each title, zero included, so those of an earlier file do not
    // stay.
    p.polarographicMode = title->flag == T::TitleFlag::Polarographic ? 1 : 0;
    p.strippingMode =
        title->flag == T::TitleFlag::Stripping || title->flag == T::TitleFlag::OSquareWaveStripping ? 1 : 0;
    m_oSquareWave =
        title->flag == T::TitleFlag::OSquareWave || title->flag == T::TitleFlag::OSquareWaveStripping ? 1 : 0;
    if (!TechniqueOffered(p.technique)) {
        RefuseText(kNonValidTechnique);
        // The refused technique is already in the fields and is taken out again.
        p.pointCount = 0;
        p.technique = 0;
        return false;
    }
    // The names shown come from the technique and its modes; the long one replaces the title as it
    // was written in the listing.
    CTechName names;
    names.m_technique = p.technique;
    names.m_polarographic = p.polarographicMode;
    names.m_stripping = p.strippingMode;
    names.GetNames();
    m_text[0] = names.m_shortName;
    m_text[1] = names.m_longName;
    return true;
}

void CDocFile::ReadTextHeaderLines()
{
    // A line shorter than two characters ends the header: an empty one, or one with just its
    // carriage return. Lines that match no rule are passed over.
    for (ReadLine(); m_line.size() >= 2 && m_endOfText == 0; ReadLine()) {
        const auto rule = std::find_if(kHeaderRules.begin(), kHeaderRules.end(),
                                       [&](const HeaderRule& r) { return Contains(m_line, r.text); });
        if (rule != kHeaderRules.end()) rule->apply(*this, m_line);
    }
}

// Reads until a line has no known label and returns true with that line still in m_line, or at the
// end of the text. False means that a labelled line ended before its value.
bool CDocFile::ReadParameterLines(std::span<const TextImportTables::ParamLabel> first,
                                  std::span<const TextImportTables::ParamLabel> common)
{
    T::LabelState state{m_fields};
    while (m_endOfText == 0) {
        ReadLine();
        if (m_line.size() < 2) continue;
        // The technique's own labels are tried first, so they take precedence over common ones
        // that match the same line.
        const T::ParamLabel* label = T::FindLabel(first, m_line);
        if (!label) label = T::FindLabel(common, m_line);
        if (!label) return true;
        float value = 0.0f;
        // A negative column marks a label without a number to read; its action gets 0 and the line
        // itself.
        if (label->column >= 0) {
            const std::optional<float> read = T::FloatAt(m_line, label->column);
            if (!read) return false;
            // Brings the listed value to the unit of the field: 50 with a divisor of 1000 becomes
            // 0.05.
            value = *read / label->divisor;
        }
        label->apply(state, value, m_line);
    }
    return true;
}

void CDocFile::ParseTextHeader()
{
    if (!ReadTextDate())
        return RefuseText(kNotProperText, "it holds no date and time, such as \"Sept. 5, 2026   09:07:03\".");
    ReadLine();
    if (!TakeTextTitle(T::CurrentTitles())) return;
    ReadTextHeaderLines();
    if (!ReadParameterLines({}, T::CurrentLabels())) return RefuseText(kNotProperText, kNoParameterValue);
    // The line that ended the parameters, normally the column heading, is dropped here, since
    // ReadTextRows starts by reading the next one.
    ParseTextData();
}

// Counts the X column too. The result is 2 to 4, which fits the four values of a row, and is at
// least 3 for dual channel data, as MoveSecondChannel needs.
int CDocFile::TextColumnCount() const
{
    const ExperimentParams& p = m_fields;
    const bool dual = p.dualChannelData != 0;
    switch (p.technique) {
    case 8:
    case 18:
    case 9:
    case 10:
    case 14:
    case 17:
    case 28: return dual ? 3 : 4;
    case 23: return dual || p.secmMode == 3 ? 4 : 3;
    default: return dual ? 3 : 2;
    }
}

// Stores the rows and returns an empty string, or the reason why the listing is refused. Beyond
// the rows it notes segment ends and the start of hold points, which depend on how many rows are
// stored at that moment.
std::string CDocFile::ReadTextRows(int columns, bool stopAtSummary)
{
    const std::size_t n = static_cast<std::size_t>(m_maxPoints);
    // With three or four columns the Y array is shared by up to three planes: for 60000 points
    // that leaves 20000 rows, otherwise 60000.
    const std::size_t capacity = columns >= 3 ? n / 3 : n;
    // Start of each column's plane in the Y array; entry 0 stands for X and is only a filler. For
    // 60000 points the Y columns start at 0, 20000 and 40000.
    const std::array<std::size_t, 4> offsets{0, 0, n / 3, 2 * n / 3};
    std::int64_t rows = 0;
    std::size_t stored = 0;
    std::int32_t segment = 0;
    std::int32_t holdStart = -1;
    // Rows go into arrays an earlier load left where there are any: their pages are in memory already.
    const std::vector<DataArray*> kept = load_scratch::TakeIntoFresh({&m_xData, &m_yData});
    while (true) {
        ReadLine();
        // Noted before the line is used, so a last row without a line feed is still taken.
        const bool last = m_endOfText != 0;
        if (last && m_line.empty()) break;
        std::array<float, 4> values{};
        const std::optional<RowRead> plainRow = ReadPlainRow(m_line, columns, values);
        const bool plain = plainRow || IsPlainRow(m_line);
        // A listing can carry a summary after its rows, whose numbers must not be read as points.
        if (!plain && stopAtSummary && Contains(m_line, "Summary")) break;
        if (!plain && m_fields.technique == 27 && Contains(m_line, "Segment")) {
            RecordSegmentEnd(segment, static_cast<std::int32_t>(stored), m_line);
        } else if (!plain && holdStart < 0 && Contains(m_line, "Hold Time/sec, Current/A")) {
            holdStart = static_cast<std::int32_t>(stored);
        } else if (IsRowStart(m_line)) {
            const RowRead read = plainRow ? *plainRow : SplitRow(m_line, plain, columns, values);
            if (read.kind == RowRead::Kind::TooFew || read.kind == RowRead::Kind::TooLong)
                return RowRefusal(read, columns);
            if (read.kind == RowRead::Kind::NotFinite) {
                m_importNotice.NotFinite(m_lineNumber);
            } else {
                // Rows beyond the capacity are not stored but still counted, so the warning below
                // can tell how many there were.
                if (stored < capacity) {
                    m_xData[stored] = values[0];
                    for (int k = 1; k < columns; ++k)
                        m_yData[offsets[static_cast<std::size_t>(k)] + stored] = values[static_cast<std::size_t>(k)];
                    ++stored;
                    m_importNotice.RowTaken(m_lineNumber);
                }
                ++rows;
            }
        } else if (!plain && IsSplitLikeARow(m_line) && HasNotFiniteWord(m_line)) {
            // A row whose first value is a word such as "nan" does not start like a row and is
            // noted here instead.
            m_importNotice.NotFinite(m_lineNumber);
        } else if (IsRowOfNoNumbers(m_line)) {
            m_importNotice.NoNumbers(m_lineNumber);
        }
        if (last) break;
    }
    for (DataArray* array : kept) {
        std::vector<std::size_t> starts{0};
        // X has one filled stretch, from 0, while Y has one for each Y column. What an earlier
        // load left outside them has to go.
        if (array == &m_yData) starts.assign(offsets.begin() + 1, offsets.begin() + columns);
        load_scratch::ClearOutside(*array, starts, stored);
    }
    m_fields.pointCount = static_cast<std::int32_t>(stored);
    // Needs pointCount to be set, because it splits that count.
    if (holdStart >= 0) SplitHoldPoints(holdStart);
    // No further heading closes the last segment, so it ends at the final count.
    if (m_fields.technique == 27) m_fields.segmentFlags[static_cast<std::size_t>(segment)] = m_fields.pointCount;
    // The warning counts points over all planes: 25000 rows of three columns are reported as
    // 75000, comparable with m_maxPoints.
    if (static_cast<std::size_t>(rows) > stored) WarnTruncation(rows * (columns >= 3 ? 3 : 1), 1);
    return {};
}

// A "Segment" line of a sweep-step listing: the segment before it ends at the rows read so far.
void CDocFile::RecordSegmentEnd(std::int32_t& segment, std::int32_t rowsSoFar, std::string_view line)
{
    // The clamp keeps the indexes inside the segment table, and a heading without a number counts
    // as 1. "Segment 3" stores the rows so far as the end of the second segment, at index 1.
    const std::int32_t next = std::clamp(T::IntAt(line, 8, 10).value_or(1), 1, 12);
    if (next >= 2) m_fields.segmentFlags[static_cast<std::size_t>(next - 2)] = rowsSoFar;
    segment = next - 1;
}

// Rows after the hold-time heading of a charge-discharge listing are its extra points.
void CDocFile::SplitHoldPoints(std::int32_t holdStart)
{
    ExperimentParams& p = m_fields;
    const bool holds = (p.technique == 15 && (p.levelT[2] > 0.0f || p.levelT[3] > 0.0f)) ||
                       (p.technique == 43 && (p.highEHoldTime > 0.0f || p.lowEHoldTime > 0.0f));
    if (!holds) return;
    // Taken before pointCount changes: with 1000 rows and the heading after 900, the extra points
    // are 100 and pointCount becomes 900.
    p.extraPointCount = p.pointCount - holdStart;
    p.pointCount = holdStart;
    p.displayTo = p.pointCount;
    p.plotOptionD = 1;
}

// Must run before the technique is completed: sampleInterval keeps the interval that the listing
// gave, while the next step may replace sampleIntervalUsed with the step found in the rows.
void CDocFile::CompleteTextSegments()
{
    ExperimentParams& p = m_fields;
    p.sweepSegments = p.segments;
    p.sampleInterval = p.sampleIntervalUsed;
    p.segmentFrom = 1;
    p.segmentTo = static_cast<std::int32_t>(p.segments);
}

// The step keeps its sign, so a falling sweep gives a negative one. The check is on the size of
// the arrays, not on the points read.
float CDocFile::FirstXStep() const { return m_maxPoints >= 2 ? m_xData[1] - m_xData[0] : 0.0f; }

void CDocFile::CompleteTextTechnique()
{
    ExperimentParams& p = m_fields;
    switch (p.technique) {
    case 0:
    case 1:
        p.peakShape = 1;
        p.plotKind = 1;
        break;
    case 2:
        p.plotKind = 1;
        p.peakShape = p.polarographicMode != 0 ? 2 : 1;
        p.sampleIntervalUsed = FirstXStep();
        break;
    case 3:
        p.peakShape = 1;
        p.plotKind = 1;
        break;
    case 4:
    case 5:
        // Points for each segment, rounded down: 1000 points in 4 segments give 250. The check
        // keeps the divisor from being 0.
        if (p.segments >= 1.0f) p.segmentCount = p.pointCount / static_cast<std::int32_t>(p.segments);
        break;
    case 6:
        p.peakShape = 0;
        p.sampleIntervalUsed = FirstXStep();
        break;
    case 7:
        p.peakShape = 2;
        p.sampleIntervalUsed = FirstXStep();
        break;
    case 13: p.peakShape = 2; break;
    case 22: p.sampleIntervalUsed = FirstXStep(); break;
    case 26: p.peakShape = 0; break;
    default: break;
    }
    // Technique 0 keeps the range and polarity it already has.
    if (p.technique != 0) RangeFromSweep(p);
}

// Moves the second Y plane from a third of the array to right behind the first, and repeats X for
// it. With 500 points and a third of 20000, Y from 20000 to 20499 goes to 500 to 999. The forward
// copy works because pointCount is at most a third, which rows of three or more columns ensure.
void CDocFile::MoveSecondChannel()
{
    const std::size_t n = static_cast<std::size_t>(m_fields.pointCount);
    const std::size_t third = static_cast<std::size_t>(m_maxPoints) / 3;
    for (std::size_t i = 0; i < n; ++i) {
        m_xData[n + i] = m_xData[i];
        m_yData[n + i] = m_yData[third + i];
    }
}

void CDocFile::ParseTextData()
{
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    const std::string refusal = ReadTextRows(TextColumnCount(), true);
    // Put back before a refusal can open its message.
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    if (!refusal.empty()) return RefuseText(kNotProperText, refusal);
    CompleteTextSegments();
    CompleteTextTechnique();
    // Needs the step and range that the two calls above have set, and must come before the second
    // channel is moved, because that plane is placed by pointCount.
    CutRowsBeyondTheRange();
    if (m_fields.dualChannelData != 0) MoveSecondChannel();
    FinishTextImport();
}

// A sweep shows the points that its range and segments imply; rows past them are cut here, where
// they can be said, rather than kept out of sight.
void CDocFile::CutRowsBeyondTheRange()
{
    ExperimentParams& p = m_fields;
    if (p.technique != 0 && p.technique != 1 && p.technique != 2) return;
    // FirstXStep is negative for a falling sweep, and only the size of the step matters here.
    const float step = std::fabs(p.sampleIntervalUsed);
    const float window = p.highE - p.lowE;
    // Written as negations so that a value that is not a number also leaves the rows alone.
    if (!(step > 0.0f) || !(window > 0.0f)) return;
    // Steps from the initial potential to the first turning point, which is the low end for a
    // falling start and the high end for a rising one. This first sweep can be shorter than the
    // full window.
    const float firstSweep = p.initPolarity == 0.0f ? (p.initE - p.lowE) / step : (p.highE - p.initE) / step;
    const std::int32_t segments = std::max(p.segmentTo, 1);
    // Steps of the sweep, and the point it starts from.
    const double steps = static_cast<double>(segments - 1) * window / step + firstSweep;
    // Rounded because the float divisions may land just beside a whole number. From 0.6 down to
    // -0.2 in steps of 0.001, two segments make 800 + 800 steps, hence 1601 points.
    const std::int32_t implied = plat::SaturateOffset(1, std::round(steps));
    // Rows are cut but not added: a listing with as many points as implied, or fewer, stays as it
    // is.
    if (implied < 2 || implied >= p.pointCount) return;
    m_importNotice.CutAfter(implied);
    p.pointCount = implied;
}

void CDocFile::FinishTextImport()
{
    CParamZoA::SnapSensitivities(m_fields);
    // Set at the end of the import, because ReadTextFile returns this value as its result.
    m_textImported = 1;
    m_importNotice.Show();
}

// Reads three lines at fixed columns and leaves the label line in m_line. In "Date: 07-JUL-98" the
// day is at column 6 and the year at 13; in "Time: 09:07:03" the parts are at 6, 9 and 12.
bool CDocFile::ReadOldTextHead()
{
    ExperimentParams& p = m_fields;
    p.runMonth = MonthIn(m_line, kOldMonthNames);
    if (p.runMonth == 0) return false;
    // A year or day the line is too short to hold reads as 0, whatever ends the line.
    const std::int32_t year = T::IntAt(m_line, 13, 4).value_or(0);
    // Short years are completed: 98 becomes 1998 and 5 becomes 2005, while 1998 stays as it is.
    p.runYear = year < 1990 ? year + (year > 90 ? 1900 : 2000) : year;
    p.runDay = T::IntAt(m_line, 6, 2).value_or(0);
    ReadLine();
    const auto hour = T::IntAt(m_line, 6, 2);
    const auto minute = T::IntAt(m_line, 9, 2);
    const auto second = T::IntAt(m_line, 12, 2);
    if (!Contains(m_line, "Time:") || !hour || !minute || !second) return false;
    p.runHour = *hour;
    p.runMinute = *minute;
    p.runSecond = *second;
    ReadLine();
    if (!Contains(m_line, "Label:")) return false;
    // The old label goes to the slot that "Header:" fills in the current layout.
    m_text[2] = TextFrom(m_line, 7, 200);
    return true;
}

void CDocFile::ParseOldText()
{
    if (!ReadOldTextHead()) return RefuseText(kNotProperText, OldHeadRefusal(m_lineNumber));
    ReadLine();
    if (!TakeTextTitle(T::OldTitles())) return;
    ExperimentParams& p = m_fields;
    // Cleared ahead of the parameter lines, so it stays 0 when they give none; RearrangeOldPlanes
    // then scales X by the period.
    if (p.technique == 19) p.incrE = 0.0f;
    // Two lines after the title are read and dropped; ReadParameterLines starts with the one after
    // them.
    ReadLine();
    ReadLine();
    if (!ReadParameterLines(T::OldTechniqueLabels(p.technique), T::OldLabels()))
        return RefuseText(kNotProperText, kNoParameterValue);
    if (p.technique == 18) {
        p.levelE[1] = p.initE;
        p.levelE[2] = p.finalE;
        p.levelT[1] = p.pulseWidth;
        // The rest of the period after the pulse: a period of 0.2 with a width of 0.05 leaves
        // 0.15.
        p.levelT[2] = p.pulsePeriod - p.pulseWidth;
    } else if (p.technique == 19) {
        p.runTime = (p.levelT[0] + p.levelT[1] + p.levelT[2]) * p.segments;
    }
    while (m_endOfText == 0 && !Contains(m_line, "##")) ReadLine();
    // m_line now holds the line with "##", unless the text has ended; the rows are read from the
    // line after it.
    ParseOldTextData();
}

void CDocFile::CompleteOldTechnique()
{
    ExperimentParams& p = m_fields;
    switch (p.technique) {
    case 0:
    case 1:
        p.peakShape = 1;
        p.plotKind = 1;
        break;
    case 2:
        p.plotKind = 1;
        p.peakShape = p.polarographicMode != 0 ? 2 : 1;
        p.sampleIntervalUsed = p.incrE;
        break;
    case 3:
        p.peakShape = 1;
        p.plotKind = 0;
        break;
    case 4:
    case 5:
        if (p.segments >= 1.0f) p.segmentCount = p.pointCount / static_cast<std::int32_t>(p.segments);
        break;
    case 7:
    case 13: p.peakShape = 2; break;
    case 9:
    // Adds one and drops the fraction, so 25.4 becomes 26.
    case 10: p.pulsePeriod = static_cast<float>(static_cast<std::int64_t>(p.pulsePeriod + 1.0f)); break;
    default: p.peakShape = 0; break;
    }
    // For these techniques the listed X is in millivolts and is brought to volts, 250 to 0.25.
    // This comes before FirstXStep, so that the step is in volts as well.
    const bool millivolts = (p.technique >= 0 && p.technique <= 10) || p.technique == 13;
    if (millivolts)
        for (std::size_t i = 0; i < static_cast<std::size_t>(p.pointCount); ++i) m_xData[i] /= 1000.0f;
    constexpr std::array kStepped{2, 6, 7, 8, 9, 13, 22};
    if (std::find(kStepped.begin(), kStepped.end(), p.technique) != kStepped.end())
        p.sampleIntervalUsed = FirstXStep();
    // Techniques 0 and 4 keep the range and polarity they already have.
    if (p.technique != 0 && p.technique != 4) RangeFromSweep(p);
}

void CDocFile::ParseOldTextData()
{
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    // Technique 14 lists a second Y column, which lands a third of the way into the Y array. The
    // word "Summary" does not end the rows in this layout.
    const std::string refusal = ReadTextRows(m_fields.technique == 14 ? 3 : 2, false);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    if (!refusal.empty()) return RefuseText(kNotProperText, refusal);
    CompleteTextSegments();
    CompleteOldTechnique();
    CutRowsBeyondTheRange();
    RearrangeOldPlanes();
    FinishTextImport();
}

// Repeats the first n points as three blocks, kept inside the arrays.
void CDocFile::RepeatAsThreeBlocks()
{
    // A listing of two columns can fill the whole array, so the count is limited to what fits
    // three times: with room for 60000, 25000 points are cut to 20000. pointCount then stands for
    // one block.
    const std::size_t n = std::min(static_cast<std::size_t>(m_fields.pointCount), static_cast<std::size_t>(m_maxPoints) / 3);
    m_fields.pointCount = static_cast<std::int32_t>(n);
    for (std::size_t block = 1; block < 3; ++block)
        for (std::size_t i = 0; i < n; ++i) {
            m_xData[block * n + i] = m_xData[i];
            m_yData[block * n + i] = m_yData[i];
        }
}

void CDocFile::RearrangeOldPlanes()
{
    ExperimentParams& p = m_fields;
    const std::size_t n = static_cast<std::size_t>(p.pointCount);
    switch (p.technique) {
    case 3:
        // The listed values are base 10 logarithms: -6 becomes 0.000001.
        for (std::size_t i = 0; i < n; ++i) m_yData[i] = std::pow(10.0f, m_yData[i]);
        break;
    case 8:
        // The rows then already hold the three blocks one after another, so only the count
        // changes: 900 rows are 300 points.
        if (m_oSquareWave != 0) p.pointCount /= 3;
        else RepeatAsThreeBlocks();
        break;
    case 9:
    case 10: RepeatAsThreeBlocks(); break;
    case 14: MoveSecondChannel(); break;
    case 19: {
        // The rows form three equal parts, of which the last is kept: of 900 rows, 600 to 899 move
        // to the front.
        const std::size_t third = n / 3;
        const float period = p.levelT[0] + p.levelT[1] + p.levelT[2];
        for (std::size_t i = 0; i < third; ++i) {
            // With an increment of 0 the listed X is multiplied by the length of one period;
            // otherwise it is taken as it stands.
            m_xData[i] = m_xData[2 * third + i] * (p.incrE == 0.0f ? period : 1.0f);
            m_yData[i] = m_yData[2 * third + i];
        }
        p.pointCount = static_cast<std::int32_t>(third);
        break;
    }
    default: break;
    }
}
