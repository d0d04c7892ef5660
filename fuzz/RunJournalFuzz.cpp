// A run journal of any content, retrieved as File > Retrieve reads it and as the multi-electrode
// reader reads it, each into a fresh document that is painted afterwards.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FreshProcess process;
    const std::filesystem::path journal = fuzz::ProgramFile(".tmp");
    fuzz::WriteInputTo(journal, data, size);
    for (const auto retrieve : {&CIzDoc::OnFileRetrieve, &CIzDoc::RetrieveMultiElectrode}) {
        CIzDoc doc;
        fuzz::UseSmallDataArrays(doc);
        (doc.*retrieve)();
        if (doc.m_params.pointCount < 0 || doc.m_params.pointCount > g_maxPoints) {
            __builtin_trap();  // a count the arrays cannot hold
        }
        doc.m_plotReady = 1;
        fuzz::PaintOnce(doc);
    }
    std::filesystem::remove(journal);
    return 0;
}
