// A settings file of any content, read as a new document reads it, then a data set painted with
// the colours, fonts, scales and options it set.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FreshProcess process;
    const std::filesystem::path path = fuzz::WriteInput(data, size, ".cfg");
    CIzDoc doc;
    doc.m_settingsPath = path;
    doc.ReadSettingsFile();
    ExperimentParams& p = doc.m_params;
    p.technique = 0;
    p.pointCount = 5;
    p.segmentCount = 5;
    p.segments = 1.0f;
    p.segmentFrom = 1;
    p.segmentTo = 1;
    for (std::size_t i = 0; i < 5; ++i) {
        doc.m_xRaw[i] = 0.1f * static_cast<float>(i);
        doc.m_yRaw[i] = 1e-6f * static_cast<float>(i * i);
    }
    doc.CopyParamsToHeader();
    doc.PreparePlotData();
    doc.m_plotReady = 1;
    fuzz::PaintOnce(doc);
    std::filesystem::remove(path);
    return 0;
}
