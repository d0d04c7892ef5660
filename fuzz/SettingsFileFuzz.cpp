// A settings file of any content, read as a new document reads it, then a data set painted with
// the colours, fonts, scales and options it set.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".cfg", fuzz::PaintWithSettings);
}
