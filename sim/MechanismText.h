#pragma once

#include <span>
#include <string>

// The kept form of line slot `slot` (from 0) of a table of 8-character slots, up to its first zero.
std::u16string SlotText(std::span<const char16_t> slots, int slot);
// A kept form as the dialogs show it: every character followed by a blank ("A + e = B ").
std::string SpacedReaction(const std::u16string& form);
// Does the kept form describe an electron transfer?
bool HasElectron(const std::u16string& form);
