#pragma once

#include <cstdarg>
#include <string>

namespace plat {

// printf-style formatting that reproduces the original run time, independent of the locale:
// %e and %g print at least three exponent digits ("1.500e-005"), %s takes UTF-8 text,
// infinities and NaN print as "1.#INF", "-1.#INF", "1.#QNAN"; %n is ignored.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* format, va_list args);

}  // namespace plat
