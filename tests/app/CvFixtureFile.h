#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/DocGlobals.h"
#include "files/DocFile.h"

namespace apptest {

// A cyclic voltammogram of 100 points from 0.5 V down, written by the data-file writer: its current
// rises by `slope` per point, and its header line and reference electrode name the file.
inline bool WriteCvFixture(const std::filesystem::path& path, float slope,
                           const std::function<void(ExperimentParams&)>& adjust = {})
{
    CDocFile file;
    file.m_reading = 0;
    file.m_signature = g_fileSignature;
    ExperimentParams& d = file.m_fields;
    d.technique = 0;
    d.pointCount = 100;
    d.initE = 0.5f;
    d.highE = 0.5f;
    d.lowE = 0.0f;
    d.sampleIntervalUsed = 0.005f;
    d.segments = 1.0f;
    d.segmentFrom = 1;
    d.segmentTo = 1;
    d.sensIndex = 9;
    d.electrodeArea = 0.07f;
    if (adjust) adjust(d);
    for (int i = 0; i < d.pointCount; ++i) {
        file.m_xData[static_cast<std::size_t>(i)] = 0.5f - 0.005f * static_cast<float>(i);
        file.m_yData[static_cast<std::size_t>(i)] = slope * static_cast<float>(i);
    }
    const std::string name = path.filename().string();
    file.m_text[0] = "CV";
    file.m_text[2] = "Header of " + name;
    file.m_refElectrode = "Ref of " + name;
    return file.StoreFile(path.string()) == 1;
}

}  // namespace apptest
