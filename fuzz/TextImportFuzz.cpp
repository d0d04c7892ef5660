// A text file of any content, read line by line as the text import reads it.

#include "files/DocFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FreshProcess process;
    const std::filesystem::path path = fuzz::WriteInput(data, size, ".txt");
    CDocFile file;
    if (file.OpenForReading(path.string())) {
        file.m_endOfText = 0;
        while (file.m_endOfText == 0) {
            file.ReadLine();
        }
        file.CloseFile();
    }
    std::filesystem::remove(path);
    return 0;
}
