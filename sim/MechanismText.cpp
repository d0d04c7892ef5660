/*
 * Turns the kept forms of a mechanism, stored in slots of eight characters, into texts, yes-or-no
 * answers and rows of species indices. SlotText cuts one form out of the table and SlotTexts
 * repeats that until a slot is empty. Nothing is kept between calls.
 */
#include "sim/MechanismText.h"

#include <algorithm>
#include <utility>

#include "platform/CodePage.h"
#include "sim/SimConstants.h"

namespace {

constexpr std::size_t kSlotLength = 8;
constexpr int kMaxSlots = 14;

char16_t UpperAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

}  // namespace

std::u16string SlotText(std::span<const char16_t> slots, int slot)
{
    const std::size_t start = static_cast<std::size_t>(slot) * kSlotLength;
    if (slot < 0 || start + kSlotLength > slots.size()) {
        return {};
    }
    const auto begin = slots.begin() + static_cast<std::ptrdiff_t>(start);
    // A form that fills all eight characters has no zero; the search then stops at the slot's end
    // instead of running into the next one.
    return std::u16string(begin, std::find(begin, begin + kSlotLength, u'\0'));
}

std::vector<std::u16string> SlotTexts(std::span<const char16_t> slots)
{
    std::vector<std::u16string> forms;
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        std::u16string form = SlotText(slots, slot);
        if (form.empty()) {
            break;
        }
        forms.push_back(std::move(form));
    }
    return forms;
}

std::string SpacedReaction(const std::u16string& form)
{
    std::u16string spaced;
    for (const char16_t c : form) {
        spaced.push_back(c);
        spaced.push_back(u' ');
    }
    return plat::Utf16ToUtf8(spaced);
}

bool HasElectron(const std::u16string& form)
{
    return form.find_first_of(u"eE") != std::u16string::npos;
}

bool IsListedLine(std::span<const int> lines, int count, int line)
{
    if (lines.empty()) {
        return false;
    }
    // Entry 0 is left out, so 14 entries hold at most 13 lines; a negative or too large count is
    // pulled into that range.
    const std::size_t listed = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(lines.size()) - 1));
    const auto first = lines.begin() + 1;
    const auto end = first + static_cast<std::ptrdiff_t>(listed);
    return std::find(first, end, line) != end;
}

bool SameSpecies(char16_t a, char16_t b, LetterCase rule)
{
    return rule == LetterCase::Exact ? a == b : UpperAscii(a) == UpperAscii(b);
}

int SpeciesIndexOf(std::span<const char16_t> letters, int count, char16_t letter, LetterCase rule)
{
    if (letters.empty()) {
        return 0;
    }
    const int known = std::clamp(count, 0, static_cast<int>(letters.size()) - 1);
    for (int p = 1; p <= known; ++p) {
        if (SameSpecies(letters[static_cast<std::size_t>(p)], letter, rule)) {
            return p;
        }
    }
    return 0;
}

void FillReactionRow(const std::u16string& form, const std::function<int(char16_t)>& speciesOf,
                     std::array<int, 5>& row)
{
    row.fill(0);
    const std::size_t length = form.size();
    std::u16string s = form;
    // Padding lets the fixed positions below be read in a short form; the original length is kept
    // apart because it decides the shape.
    s.resize(kSlotLength, u'\0');
    const auto at = [&](std::size_t i) { return speciesOf(s[i]); };
    if (s.find_first_of(u"eE") < length) {
        // "A+e=B" has its letters at 0 and 4 and its sign at 1: with A as 1 and B as 2 the row
        // becomes 0, 1, 99, 2, 0.
        row[1] = at(0);
        row[2] = s[1] == u'-' ? kSimElectronGivenUp : kSimElectronGained;
        row[3] = at(4);
        return;
    }
    const std::size_t equals = s.find(u'=');
    // The place of '=' tells how many species stand on the left: "A=B+C" has it at 1 with length
    // 5, "A+D=C+B" at 3 with length 7.
    if (equals == 1 && (length == 3 || length == 5)) {
        row[1] = at(0);
        row[3] = at(2);
        row[4] = length == 5 ? at(4) : 0;
    } else if (equals == 3 && (length == 5 || length == 7)) {
        row[1] = at(0);
        row[2] = at(2);
        row[3] = at(4);
        row[4] = length == 7 ? at(6) : 0;
    }
}
