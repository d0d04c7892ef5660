#pragma once

#include <cstdarg>
#include <string>

namespace plat {

// printf-style formatting with the program's own number texts, independent of the locale:
// %e and %g print at least three exponent digits ("1.500e-005"); reals are taken to 17
// significant digits and rounded half up from there ("%.0f" of 0.5 is "1", later digits print
// as zeros); %s takes UTF-8 text, its width and precision counting characters; infinities and
// NaN print as "1.#INF", "-1.#INF", "1.#QNAN"; %n is ignored.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* format, va_list args);

}  // namespace plat
