#pragma once

#include <string>
#include <string_view>

namespace plat {

// 8-bit strings in files use Windows-1252; inside the program text is UTF-8.
// Characters without a Windows-1252 form become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);
// Does this text survive the trip through its 8-bit form unchanged?
bool SurvivesCp1252(std::string_view utf8);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace plat
