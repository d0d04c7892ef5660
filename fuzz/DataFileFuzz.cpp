// A data file of any content, opened as the File Open command opens it and painted once.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FreshProcess process;
    const std::filesystem::path path = fuzz::WriteInput(data, size, ".bin");
    fuzz::OpenAndPaint(path);
    std::filesystem::remove(path);
    return 0;
}
