// A settings file of any content, read as a new document reads it, then a data set painted with
// the colours, fonts, scales and options it set.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FreshProcess process;
    const std::filesystem::path path = fuzz::WriteInput(data, size, ".cfg");
    fuzz::PaintWithSettings(path);
    std::filesystem::remove(path);
    return 0;
}
