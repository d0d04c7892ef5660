// A firmware file of any content, checked as the download checks it before sending a byte.

#include <vector>

#include "fuzz/FuzzSupport.h"
#include "link/IntelHexFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    IntelHexFile file;
    if (file.Check(std::vector<std::uint8_t>(data, data + size)) == IntelHexFile::Status::Ok && file.Bytes().empty()) {
        __builtin_trap();  // a file passed as good must have an image to send
    }
    return 0;
}
