#pragma once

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
