// A text file of any content, imported as a listing, then opened as a document, taken over as
// its data and painted once.

#include "files/DocFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".txt", [](const std::filesystem::path& path) {
        CDocFile file;
        file.ReadTextFile(path.string());
        CIzDoc doc;
        fuzz::UseSmallDataArrays(doc);
        if (doc.OnOpenDocument(path.string())) {
            doc.m_plotReady = 1;
            fuzz::PaintOnce(doc);
        }
    });
}
