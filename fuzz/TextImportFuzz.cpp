// A text file of any content, imported as a listing.

#include "files/DocFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".txt", [](const std::filesystem::path& path) {
        CDocFile file;
        file.ReadTextFile(path.string());
    });
}
