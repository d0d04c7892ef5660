// A text file of any content, read line by line as the text import reads it.

#include "files/DocFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".txt", [](const std::filesystem::path& path) {
        CDocFile file;
        if (!file.OpenForReading(path.string())) {
            return;
        }
        file.m_endOfText = 0;
        while (file.m_endOfText == 0) {
            file.ReadLine();
        }
        file.CloseFile();
    });
}
