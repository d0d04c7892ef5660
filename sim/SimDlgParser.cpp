// The mechanism parser: text to species table, kept forms and reaction table.
#include <algorithm>
#include <array>
#include <string>

#include "platform/DialogControl.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "sim/MechanismText.h"
#include "sim/SimDlg.h"
#include "sim/SimMessages.h"

namespace {

// Compares ASCII ranges directly, so neither the locale nor bytes of multi-byte characters can add
// letters.
bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsKept(char c)
{
    return IsLetter(c) || c == '+' || c == '-' || c == '=';
}

bool IsOperator(char c)
{
    return c == '+' || c == '-' || c == '=';
}

// Both cases mean the electron, so no species can be called e or E.
bool IsElectron(char c)
{
    return c == 'e' || c == 'E';
}

// Species on both sides of the "=": the first left species (and the second, for "X+Y=...")
// against every kept character right of the sign.
bool SameSpeciesOnBothSides(const std::string& s)
{
    // The comparison ignores letter case: "A=B+a" counts as A on both sides. An "=" at any place
    // other than index 1 or 3 is left to PositionalCheck.
    const auto appearsFrom = [&s](char c, std::size_t from) {
        for (std::size_t k = from; k < s.size(); ++k) {
            if (SameSpecies(static_cast<char16_t>(c), static_cast<char16_t>(s[k]), LetterCase::Ignored)) {
                return true;
            }
        }
        return false;
    };
    if (s.size() > 1 && s[1] == '=') {
        return appearsFrom(s[0], 2);
    }
    if (s.size() > 3 && s[3] == '=') {
        return appearsFrom(s[0], 4) || appearsFrom(s[2], 4);
    }
    return false;
}

// The positional checks of a kept form with one "=": 0 when the form is accepted, else the
// message code of the first rule that applies.
int PositionalCheck(const std::string& s)
{
    // Needs a non-empty form with exactly one "=", which ParseLine ensures beforehand. Species and
    // operators must alternate, so only lengths 3, 5 and 7 can pass, as in "A=B", "A+e=B" and
    // "A+B=C+D". The order of the rules decides which message a form with several errors gets.
    const std::size_t n = s.size();
    if (IsOperator(s[0])) return kSimMsgSyntax;
    if (n == 1) return kSimMsgIncomplete;
    if (!IsOperator(s[1])) return kSimMsgOneLetter;
    if (n == 2) return kSimMsgIncomplete;
    if (IsOperator(s[2])) return kSimMsgSyntax;
    if (n == 3) return 0;
    if (s[3] == '+' && (s[1] == '+' || s[1] == '-')) return kSimMsgOrder;
    if (s[3] != '+' && s[3] != '=') return kSimMsgOneLetter;
    if (n == 4) return kSimMsgIncomplete;
    if (IsOperator(s[4])) return kSimMsgSyntax;
    if (n == 5) return 0;
    if (s[5] != '+') return kSimMsgOneLetter;
    if (IsElectron(s[2])) return kSimMsgSyntax;
    // Here the "=" must be at index 1, since a sign there was refused above; this is a form such
    // as "A=B+C+D", with three species on the right.
    if (s[3] == '+') return kSimMsgOrder;
    if (n == 6) return kSimMsgIncomplete;
    if (IsOperator(s[6])) return kSimMsgSyntax;
    if (n == 7) return 0;
    if (s[7] == '+' || s[7] == '-') return kSimMsgOrder;
    if (s[7] == '=') return kSimMsgSyntax;
    return kSimMsgOneLetter;
}

}  // namespace

// Splits m_text at line feeds and parses each line, eating the text as it goes. m_lineNo and
// m_line follow the current line, so an error message can name it. Returns 1 only when every line
// and the checks over the whole mechanism pass.
int CSimDlg::ParseMechanism()
{
    m_lineNo = 0;
    m_electronCount = 0;
    m_speciesCount = 0;
    m_species.fill(0);
    m_lineSlots.fill(0);
    // One closing line break is dropped, so "A+e=B" with and without it counts as one line.
    if (!m_text.empty() && m_text.back() == '\n') {
        m_text.pop_back();
    }
    if (!m_text.empty() && m_text.back() == '\r') {
        m_text.pop_back();
    }
    for (;;) {
        const std::size_t lineFeed = m_text.find('\n');
        ++m_lineNo;
        if (lineFeed == std::string::npos) {
            break;
        }
        m_line = m_text.substr(0, lineFeed);
        m_text.erase(0, lineFeed + 1);
        // Must precede ParseLine, which computes the slot position from m_lineNo.
        if (m_lineNo > kSimMaxLines) {
            ShowEditError(kSimMsgTooManyLines);
            return 0;
        }
        if (ParseLine() == 0) {
            return 0;
        }
    }
    m_lineCount = m_lineNo;
    m_line = m_text;
    if (m_line.empty()) {
        // The counter had already included the empty remainder, so it is taken back.
        --m_lineCount;
    } else {
        if (m_lineNo > kSimMaxLines) {
            ShowEditError(kSimMsgTooManyLines);
            return 0;
        }
        if (ParseLine() == 0) {
            return 0;
        }
    }
    if (m_electronCount == 0) {
        ShowEditError(kSimMsgNoElectron);
        return 0;
    }
    // RegisterSpecies counts on beyond the table, so the excess shows up here, before the reaction
    // table is built.
    if (m_speciesCount > kSimMaxSpecies) {
        ShowEditError(kSimMsgTooManySpecies);
        return 0;
    }
    // RepeatedPairs compares rows of this table, so it has to be rebuilt from the new slots first.
    BuildReactionTable();
    if (RepeatedPairs()) {
        ShowEditError(kSimMsgRepeatedPair);
        return 0;
    }
    return 1;
}

// Returns the 1-based index. The first spelling of a letter is the one kept, since "a" finds an
// earlier "A". A letter beyond the table is counted but not stored.
int CSimDlg::RegisterSpecies(char letter)
{
    if (const int known = SpeciesIndexOf(m_species, m_speciesCount, static_cast<char16_t>(letter), LetterCase::Ignored);
        known != 0) {
        return known;
    }
    ++m_speciesCount;
    if (m_speciesCount < static_cast<int>(m_species.size())) {
        m_species[m_speciesCount] = static_cast<char16_t>(letter);
    }
    return m_speciesCount;
}

// Reduces the line to letters and operators, so blanks, digits and carriage returns vanish: "A + e
// = B" becomes "A+e=B". The form is stored in the line's slot, then checked as a whole.
int CSimDlg::ParseLine()
{
    std::string kept;
    int equalsSigns = 0;
    int signs = 0;
    int electrons = 0;
    for (const char c : m_line) {
        if (!IsKept(c)) {
            continue;
        }
        const std::size_t position = kept.size();
        kept.push_back(c);
        if (c == '=') {
            ++equalsSigns;
        } else if (c == '+' || c == '-') {
            ++signs;
        } else if (IsElectron(c)) {
            // The position counts kept characters only: in "A + e = B" the electron is at 2, right
            // after the first species and its sign.
            if (position != 2) {
                ShowEditError(kSimMsgSyntax);
                return 0;
            }
            ++electrons;
            ++m_electronCount;
        } else {
            RegisterSpecies(c);
        }
    }
    // The strict comparison leaves at least one zero after the form, where LineSlot finds its end.
    if (kept.size() < kSimSlotLength) {
        const auto slot = m_lineSlots.begin() + (m_lineNo - 1) * kSimSlotLength;
        std::fill(slot, slot + kSimSlotLength, u'\0');
        std::copy(kept.begin(), kept.end(), slot);
    }
    // Only an empty first line has its own message; a later one has no "=" and fails the next test
    // as a syntax error.
    if (kept.empty() && m_lineNo == 1) {
        ShowEditError(kSimMsgEmptyLine);
        return 0;
    }
    // With an electron, its own sign is the only one allowed, so "A+e=B+C" is refused.
    if (equalsSigns != 1 || (electrons > 0 && signs > 1)) {
        ShowEditError(kSimMsgSyntax);
        return 0;
    }
    if (SameSpeciesOnBothSides(kept)) {
        ShowEditError(kSimMsgBothSides);
        return 0;
    }
    if (const int code = PositionalCheck(kept); code != 0) {
        ShowEditError(code);
        return 0;
    }
    return 1;
}

std::u16string CSimDlg::LineSlot(int line) const
{
    const auto slot = m_lineSlots.begin() + (line - 1) * kSimSlotLength;
    const auto end = std::find(slot, slot + kSimSlotLength, u'\0');
    return std::u16string(slot, end);
}

int CSimDlg::SpeciesIndex(char16_t letter) const
{
    // The limit keeps the search inside the table even when more species were counted.
    return SpeciesIndexOf(m_species, std::min(m_speciesCount, kSimMaxSpecies), letter, LetterCase::Ignored);
}

void CSimDlg::BuildReactionTable()
{
    // Clears all rows first, so none from a longer earlier mechanism remains. The table comes from
    // the slots alone, which is why a record read from a file needs no new parsing for it.
    for (auto& row : m_reactions) {
        row.fill(0);
    }
    const int lines = std::clamp(m_lineCount, 0, kSimMaxLines);
    for (int k = 1; k <= lines; ++k) {
        const std::u16string s = LineSlot(k);
        if (s.empty()) {
            break;
        }
        FillReactionRow(s, [this](char16_t letter) { return SpeciesIndex(letter); }, m_reactions[k]);
    }
}

// Looks for two species that stand together on one side in more than one line, in either order:
// "A+B=C" and "D=B+A" clash. m_lineNo is set to the later line for the message.
bool CSimDlg::RepeatedPairs()
{
    const auto samePair = [](int a, int b, int c, int d) { return (a == c && b == d) || (a == d && b == c); };
    const auto matchesLater = [&](int i, int a, int b) {
        for (int j = i + 1; j <= m_lineCount; ++j) {
            const auto& later = m_reactions[j];
            if (samePair(a, b, later[1], later[2]) || samePair(a, b, later[3], later[4])) {
                m_lineNo = j;
                return true;
            }
        }
        return false;
    };
    for (int i = 1; i <= m_lineCount; ++i) {
        const auto& row = m_reactions[i];
        // An electron mark does not make a pair, so "A+e=B" and "A+e=C" may stand together.
        const bool secondLeftSpecies = row[2] != 0 && row[2] != kSimElectronGained && row[2] != kSimElectronGivenUp;
        if (secondLeftSpecies && matchesLater(i, row[1], row[2])) {
            return true;
        }
        if (row[4] != 0 && matchesLater(i, row[3], row[4])) {
            return true;
        }
    }
    return false;
}

// The text is built from m_lineNo and m_line, so callers set the line number before calling.
int CSimDlg::ShowEditError(int code)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    const std::string text = SimEditErrorText(code, m_lineNo, m_line);
    return static_cast<int>(plat::ShowMessage("Edit Error", text, plat::MessageIcon::Warning));
}
