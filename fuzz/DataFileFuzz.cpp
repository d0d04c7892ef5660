// A data file of any content, opened as the File Open command opens it and painted once.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".bin", fuzz::OpenAndPaint);
}
