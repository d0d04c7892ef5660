#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

// The kept form of line slot `slot` (from 0) of a table of 8-character slots, up to its first zero.
std::u16string SlotText(std::span<const char16_t> slots, int slot);
// The kept forms of the slots from the first up to the first empty one (at most 14).
std::vector<std::u16string> SlotTexts(std::span<const char16_t> slots);
// A kept form as the dialogs show it: every character followed by a blank ("A + e = B ").
std::string SpacedReaction(const std::u16string& form);
// Does the kept form describe an electron transfer?
bool HasElectron(const std::u16string& form);
// Is `line` among entries 1 to `count` of a list of determined lines (entry 0 unused)?
bool IsListedLine(std::span<const int> lines, int count, int line);
enum class LetterCase { Ignored, Exact };
// Do two letters name the same species under `rule`?
bool SameSpecies(char16_t a, char16_t b, LetterCase rule);
// The index (1..count) of `letter` among the species letters [1..count] of `letters` (entry 0
// unused), compared under `rule`; 0 when it is not among them.
int SpeciesIndexOf(std::span<const char16_t> letters, int count, char16_t letter, LetterCase rule);
// The species of one reaction row from a kept form: [1], [2] the left side (or the electron mark
// +99 "+ e", -99 "- e" in [2]), [3], [4] the right side; `speciesOf` maps a letter to its index.
// Forms of no known shape leave the row empty.
void FillReactionRow(const std::u16string& form, const std::function<int(char16_t)>& speciesOf,
                     std::array<int, 5>& row);
