// The macro checker: the line parser, the per-line test by the keyword table, the pairing of the
// loops and the structure of the subroutines, and their messages.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "app/TechName.h"
#include "macro/Macro.h"
#include "macro/MacroCheckRules.h"
#include "macro/MacroLine.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "setup/MWu.h"

namespace {

// These codes belong to a line of the macro, which ShowMacroError quotes. The gaps in the
// numbering are the codes about the macro's file.
constexpr std::int32_t kParameterRange = 1;
constexpr std::int32_t kPolarity = 2;
constexpr std::int32_t kInvalidCommand = 3;
constexpr std::int32_t kNoFileName = 4;
constexpr std::int32_t kFileExists = 5;
constexpr std::int32_t kInvalidTechnique = 6;
constexpr std::int32_t kDirection = 10;
constexpr std::int32_t kSecmMode = 11;
constexpr std::int32_t kInvalidFolder = 12;
constexpr std::int32_t kMissingParameter = 13;
constexpr std::int32_t kUnwantedParameter = 14;

// The reason of a message, after the line it quotes.
std::string ErrorReason(std::int32_t code, float minimum, float maximum, const CMacro& macro)
{
    // Only code 1 uses the two limits. Codes 5 and 12 print m_fileName and m_folder, so a check
    // must store these before it reports.
    switch (code) {
    case 1:
        return plat::Format("Parameter range between %f and %f.", static_cast<double>(minimum),
                            static_cast<double>(maximum));
    case 2: return "Parameter should be <p> or <n>.";
    case 3: return "Invalid command.";
    case 4: return "Filename has to be provided.";
    case 5: return plat::Format("File %s already exists.", macro.m_fileName.c_str());
    case 6: return "Invalid technique for this model.";
    case 7: return "Not a macro file.";
    case 8: return "File must have the extension .mcr or .txt";
    case 9: return "File exists, please select from list directory.";
    case 10: return "Parameter should be <x>, <y> or <z>.";
    case 11: return "Parameter should be <i> or <E>.";
    case 12: return plat::Format("File folder %s invalid.", macro.m_folder.c_str());
    case 13: return "The command should have a parameter but not found.";
    case 14: return "The command should not have a parameter.";
    case 15:
        return "Not a macro file.\nA .mcr file begins with the length of its text; a macro written as plain "
               "text is read from a .txt file.";
    default: return {};
    }
}

// Codes 7 to 9 and 15 concern the file of the macro, not a line of it.
bool QuotesLine(std::int32_t code)
{
    return (code < 7 || code > 9) && code != 15;
}

// Creates the file only when no file of that name exists, and removes it at once: a check never
// opens, truncates or deletes a file it did not create. True when the file could be created.
bool ProbeCreate(const std::filesystem::path& path)
{
    // Mode "wx" makes the open fail when the name exists, so testing and creating are one step and
    // no other program can slip a file in between.
    std::FILE* file = std::fopen(path.c_str(), "wx");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return true;
}

// A name in the folder that no file has, for the probe of the folder's writability.
std::filesystem::path UniqueProbeName(const std::filesystem::path& folder)
{
    // The process number keeps two running programs apart, and the serial number keeps the probes
    // of one program apart. For a folder that does not exist the loop ends at once, and the probe
    // itself then fails.
    static unsigned serial = 0;
    std::error_code ignored;
    std::filesystem::path probe;
    do {
        probe = folder / plat::Format(".izlab-probe-%i-%u.tmp", static_cast<int>(getpid()), serial++);
    } while (std::filesystem::exists(probe, ignored));
    return probe;
}

float CheckedValue(std::string_view filtered)
{
    // Text without a leading number counts as 0, so callers that need a real number must also look
    // at m_parameterHasDigit.
    const double value = LeadingMacroDecimal(filtered).value_or(0.0);
    // Converting a double beyond the range of float is undefined, so such a value becomes an
    // infinity of the same sign. 1e39, for example, turns into +infinity, which CheckRange refuses
    // against a finite limit.
    if (std::fabs(value) > static_cast<double>(FLT_MAX)) {
        return std::copysign(HUGE_VALF, static_cast<float>(value > 0 ? 1 : -1));
    }
    return static_cast<float>(value);
}

bool HasDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void CMacro::StartLines()
{
    // The added LF ends the last line: "a\nb" is read as "a", "b" and an empty remainder. Each
    // check calls this first, because reading uses up m_restText.
    m_restText = MacroText(MacroTextToCheck() + "\n");
    m_lineNumber = 0;
}

bool CMacro::NextLine()
{
    // Counting before the line is taken makes the first line number 1, the number shown in
    // messages.
    ++m_lineNumber;
    return m_restText.TakeLine(m_line);
}

void CMacro::ParseLine()
{
    // m_line is replaced by the line that SplitMacroText hands back, and messages quote this one.
    // The digit flag describes the parameter before filtering; CheckLine works it out again where
    // it filters.
    MacroLineParts parts = SplitMacroText(m_line);
    m_line = std::move(parts.line);
    m_command = std::move(parts.command);
    m_parameter = std::move(parts.parameter);
    m_hasParameter = parts.hasParameter ? 1 : 0;
    m_parameterHasDigit = HasDigit(m_parameter) ? 1 : 0;
}

void CMacro::ParseSpareLine()
{
    // The spare line has its own fields, so m_line, m_command and m_parameter keep the values of
    // the line being checked.
    MacroLineParts parts = SplitMacroText(m_spareLine);
    m_spareLine = std::move(parts.line);
    m_spareCommand = std::move(parts.command);
    m_spareParameter = std::move(parts.parameter);
}

std::int32_t CMacro::LoopCode()
{
    // Gives an opening line a positive code and its closing line the same number negated: "fora"
    // to "forj" are 1 to 10, "for" is 11, and other commands are 0. So "forc" is 3 and "nextc" is
    // -3, and a matching pair adds up to 0, which CheckLoops relies on.
    ParseLine();
    static constexpr std::string_view kLetters = "abcdefghij";
    for (std::size_t k = 0; k < kLetters.size(); ++k) {
        const std::string letter(1, kLetters[k]);
        if (MacroKeywordEquals(m_command, "for" + letter)) {
            return static_cast<std::int32_t>(k + 1);
        }
        if (MacroKeywordEquals(m_command, "next" + letter)) {
            return -static_cast<std::int32_t>(k + 1);
        }
    }
    if (MacroKeywordEquals(m_command, "for")) {
        return 11;
    }
    return MacroKeywordEquals(m_command, "next") ? -11 : 0;
}

std::int32_t CMacro::CheckMacro()
{
    // Lines are checked in their order because some act on later ones: a folder line sets m_folder
    // and an override line sets m_fileOverride for the file names that follow. The remainder after
    // the last LF is checked too.
    StartLines();
    bool more = true;
    while (more) {
        more = NextLine();
        if (CheckLine() == 0) {
            return 0;
        }
    }
    return 1;
}

std::int32_t CMacro::CheckLine()
{
    ParseLine();
    const MacroCheckRow* row = FindMacroCheckRow(m_command);
    // Rules with a raw check see the parameter as it was written. For the others, and for unknown
    // commands, the digit flag and m_value must come from the filtered text; after a raw rule
    // m_value still holds an older line's number.
    if (row == nullptr || !IsRawCheck(row->rule)) {
        m_parameter = FilterMacroParameter(m_parameter, false);
        m_parameterHasDigit = HasDigit(m_parameter) ? 1 : 0;
        m_value = CheckedValue(m_parameter);
    }
    if (row == nullptr) {
        // A blank line passes here. This test must also come before front(), which is undefined on
        // an empty string.
        if (m_command.empty()) {
            return CheckNoParameter();
        }
        // A command starting with one of these characters marks a remark, which passes whatever
        // its parameter holds.
        if (m_command.front() == '\\' || m_command.front() == '/' || m_command.front() == ';' ||
            m_command.front() == '-') {
            return 1;
        }
        ShowMacroError(kInvalidCommand);
        return 0;
    }
    switch (row->rule) {
    // Only the keyword is accepted here; names and pairing are left to CheckSubroutines, which
    // sees the whole text.
    case MacroCheckRule::Accept:
    case MacroCheckRule::Subroutine:
        return 1;
    case MacroCheckRule::NoParameter:
        return CheckNoParameter();
    case MacroCheckRule::Folder:
        return CheckFolder();
    case MacroCheckRule::SaveBinary:
        return CheckFileName(".bin");
    case MacroCheckRule::SaveText:
        return CheckFileName(".txt");
    case MacroCheckRule::FileName:
        return CheckFileName("");
    case MacroCheckRule::FileOverride:
        // Existing files are accepted by CheckFileName from this line on.
        m_fileOverride = 1;
        return CheckNoParameter();
    case MacroCheckRule::Range:
        return CheckRange(row->minimum, row->maximum);
    case MacroCheckRule::Polarity:
        return CheckWords({"p", "n"}, kPolarity);
    case MacroCheckRule::Direction:
        return CheckWords({"x", "y", "z"}, kDirection);
    case MacroCheckRule::SecmMode:
        return CheckWords({"i", "e", "ci", "imp"}, kSecmMode);
    case MacroCheckRule::Technique:
        return CheckTechnique();
    }
    // Reached only by a rule without a case. Leaving out a default lets the compiler warn when a
    // new rule is added to the enumeration but not here.
    return 1;
}

std::int32_t CMacro::CheckRange(float minimum, float maximum)
{
    // This comes before the range test because a missing number reads as 0. With limits of -1 and
    // 1, a command without its number would otherwise pass.
    if (m_hasParameter == 0 || m_parameterHasDigit == 0) {
        ShowMacroError(kMissingParameter);
        return 0;
    }
    // Both limits belong to the range.
    if (minimum <= m_value && m_value <= maximum) {
        return 1;
    }
    ShowMacroError(kParameterRange, minimum, maximum);
    return 0;
}

std::int32_t CMacro::CheckNoParameter()
{
    // Only digits count as a parameter here: a word without digits after the command passes, while
    // "2" is refused.
    if (m_parameterHasDigit != 0) {
        ShowMacroError(kUnwantedParameter);
        return 0;
    }
    return 1;
}

std::int32_t CMacro::CheckWords(std::initializer_list<std::string_view> words, std::int32_t error)
{
    // The parameter has to match one of the words; the caller's error code picks the message that
    // lists the choices.
    const bool known = std::any_of(words.begin(), words.end(),
                                   [this](std::string_view word) { return MacroKeywordEquals(m_parameter, word); });
    if (!known) {
        ShowMacroError(error);
        return 0;
    }
    return 1;
}

std::int32_t CMacro::CheckTechnique()
{
    CTechName name;
    name.m_shortName = m_parameter;
    // The name must be known and its technique must also be offered for the model; both failures
    // give the same message.
    if (name.FromShortName() != 0) {
        CMWu chooser;
        chooser.m_technique = name.m_technique;
        if (chooser.IsTechniqueOffered() != 0) {
            return 1;
        }
    }
    ShowMacroError(kInvalidTechnique);
    return 0;
}

std::int32_t CMacro::CheckFolder()
{
    // The folder is taken before the probe, so that a refused folder still replaces it.
    m_folder = MacroFolderName(m_parameter);
    // Creating a file shows that the folder exists and can be written to. An empty folder means
    // the current directory. An accepted folder stays in m_folder for the file lines after it.
    if (ProbeCreate(UniqueProbeName(m_folder))) {
        return 1;
    }
    ShowMacroError(kInvalidFolder);
    return 0;
}

std::int32_t CMacro::CheckFileName(std::string_view extension)
{
    // The extension is cut and the rule's own one added, so "data" in a binary save is tested as
    // "data.bin" in m_folder. An absolute path in the parameter replaces the folder, as the path
    // operator / does.
    const std::string name = CutMacroFileExtension(m_parameter);
    if (name.empty()) {
        m_fileName.clear();
        ShowMacroError(kNoFileName);
        return 0;
    }
    const std::filesystem::path full = std::filesystem::path(m_folder) / (name + std::string(extension));
    // The full name is stored before the tests because the message for an existing file prints it.
    m_fileName = full.string();
    std::error_code status;
    // A link with a missing target counts as existing. Otherwise it would fail in ProbeCreate and
    // be reported as an invalid folder.
    if (std::filesystem::exists(std::filesystem::symlink_status(full, status))) {
        if (m_fileOverride != 0) {
            return 1;
        }
        ShowMacroError(kFileExists);
        return 0;
    }
    // A new name is tried by creating it, which also finds a missing folder or a name the file
    // system rejects. The probe file is gone afterwards, so checking again does not find it.
    if (ProbeCreate(full)) {
        return 1;
    }
    ShowMacroError(kInvalidFolder);
    return 0;
}

std::int32_t CMacro::CheckLoops()
{
    StartLines();
    // The codes keep the order of the lines, and other commands leave no entry.
    std::vector<std::int32_t> codes;
    bool more = true;
    while (more) {
        more = NextLine();
        const std::int32_t code = LoopCode();
        // The remainder after the last LF counts only when it opens a loop.
        if (code > 0 || (code < 0 && more)) {
            codes.push_back(code);
        }
    }
    if (codes.empty()) {
        return 1;
    }
    if (codes.size() % 2 != 0) {
        ShowPairingError("For...Next loop are not paired.");
        return 0;
    }
    // Two openings without a closing, such as 1 and 1, have an even count but the sum 2. The loop
    // below is then skipped and the codes left over cause the message.
    std::int32_t sum = 0;
    for (const std::int32_t code : codes) {
        sum += code;
    }
    while (sum == 0 && !codes.empty()) {
        // The first closing code must stand directly after its own opening; that innermost pair is
        // removed and the search starts again. 1 2 -2 -1 shrinks to 1 -1 and then to nothing,
        // while the crossed 1 2 -1 -2 stops at once because 2 stands before -1. Each round removes
        // two codes, so the loop ends.
        const auto close = std::find_if(codes.begin(), codes.end(), [](std::int32_t code) { return code < 0; });
        // The test for begin() must come before close - 1 is read, since a closing code can stand
        // first.
        if (close == codes.end() || close == codes.begin() || *(close - 1) != -*close) {
            break;
        }
        codes.erase(close - 1, close + 1);
    }
    if (!codes.empty()) {
        ShowPairingError("For...Next loop are not paired properly.");
        return 0;
    }
    return 1;
}

std::int32_t CMacro::CheckSubroutines()
{
    // Two passes are needed: the first collects the names and checks the pairing, the second looks
    // up the calls, so a call may stand above its subroutine.
    std::vector<std::string> names;
    // Stays at 0 or 1 in a valid macro. A "sub" inside another makes it 2, and a "ret" without a
    // "sub" makes it -1; both are refused.
    std::int32_t depth = 0;
    StartLines();
    while (NextLine()) {
        ParseLine();
        if (MacroKeywordEquals(m_command, "sub")) {
            if (m_parameter.empty()) {
                ShowPairingError("Subroutine without a name.");
                return 0;
            }
            if (++depth > 1) {
                ShowPairingError("sub and ret are not paired.");
                return 0;
            }
            // The name is kept unfiltered, and the comparisons below are exact, so names that
            // differ in letter case are different subroutines.
            names.push_back(m_parameter);
        } else if (MacroKeywordEquals(m_command, "ret") && --depth < 0) {
            ShowPairingError("sub and ret are not paired.");
            return 0;
        }
    }
    // A last "sub" without its "ret" is only noticed once all lines are read.
    if (depth != 0) {
        ShowPairingError("sub and ret are not paired.");
        return 0;
    }
    // Sorting puts equal names side by side, where adjacent_find sees them.
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        ShowPairingError("Different subroutine can not have same name.");
        return 0;
    }
    // The first pass has used up m_restText, so the text is taken again.
    StartLines();
    while (NextLine()) {
        ParseLine();
        if (!MacroKeywordEquals(m_command, "call")) {
            continue;
        }
        if (m_parameter.empty()) {
            ShowPairingError("Call without a subroutine name.");
            return 0;
        }
        if (std::find(names.begin(), names.end(), m_parameter) == names.end()) {
            ShowPairingError("Called subroutine does not exist.");
            return 0;
        }
    }
    return 1;
}

std::int32_t CMacro::CheckAll()
{
    // The && stops at the first failure, so the user gets one message for each attempt.
    return CheckMacro() != 0 && CheckLoops() != 0 && CheckSubroutines() != 0 ? 1 : 0;
}

void CMacro::ShowMacroError(std::int32_t code, float minimum, float maximum)
{
    // The message takes m_lineNumber and m_line from the line read last, so a check must report
    // before it calls NextLine again.
    plat::Ui().Beep(plat::BeepKind::Default);
    const std::string reason = ErrorReason(code, minimum, maximum, *this);
    const std::string text =
        QuotesLine(code) ? plat::Format("Error in line %i: %s\n", m_lineNumber, m_line.c_str()) + reason : reason;
    plat::ShowMessage("Macro Error", text, plat::MessageIcon::Warning);
}

void CMacro::ShowPairingError(const std::string& text)
{
    // No line is quoted, because CheckLoops finds its errors after reading the whole text, when
    // m_line is no longer the faulty one.
    plat::ShowMessage("Macro Error", text, plat::MessageIcon::Warning);
}
