// Any text through the number readers that dialogs, macros and settings use.

#include <cmath>
#include <string_view>

#include "platform/Parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<double> real = plat::ParseReal(text); real && !std::isfinite(*real)) {
        __builtin_trap();  // infinities and NaN are refused
    }
    plat::ParseInt(text);
    return 0;
}
