#pragma once

#include <string>

namespace plat {

// Appends the text that Format("%.*f", precision, value) (conversion 'f') or "%.*e" ('e') gives,
// without reading a format: for callers that write many numbers. Defined beside Format.
void AppendReal(std::string& out, double value, char conversion, int precision);

}  // namespace plat
