// A channel journal of any content, as the journals of channels 1 and 2 of the eight-channel
// instrument, read into the channel sets of a fresh document; channel 1 is painted afterwards.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FreshProcess process;
    const std::filesystem::path journals[] = {fuzz::ProgramFile("_1.tmp"), fuzz::ProgramFile("_2.tmp")};
    for (const std::filesystem::path& journal : journals) {
        fuzz::WriteInputTo(journal, data, size);
    }
    CIzDoc doc;
    fuzz::UseSmallDataArrays(doc);
    doc.RetrieveAllChannels();
    for (const ExperimentParams& setup : doc.m_channelParams.setups) {
        if (setup.pointCount < 0 || setup.extraPointCount < 0 ||
            setup.pointCount + setup.extraPointCount > g_maxPoints) {
            __builtin_trap();  // counts the channel's arrays cannot hold
        }
    }
    doc.m_plotReady = 1;
    fuzz::PaintOnce(doc);
    for (const std::filesystem::path& journal : journals) std::filesystem::remove(journal);
    return 0;
}
