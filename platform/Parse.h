#pragma once

#include <optional>
#include <string_view>

namespace plat {

// Reads a real the way scanf "%lf" does: leading blanks skipped, trailing text ignored
// (" 2.5 V" is 2.5). Empty text, a leading letter, NaN, infinities and overflow are refused.
// Never depends on the locale.
std::optional<double> ParseReal(std::string_view text);

// Reads the leading integer the way scanf "%d" does ("2.5" is 2); refuses what does not fit an int.
std::optional<int> ParseInt(std::string_view text);

}  // namespace plat
