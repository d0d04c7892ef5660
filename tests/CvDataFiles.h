#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "files/DocFile.h"

// A cyclic voltammogram rising from 0 V to 0.5 V and back, 1000 points, with one oxidation peak
// of the given height at 0.25 V on the forward sweep, in a file object ready to be written.
inline void FillCv(CDocFile& file, float scanRate, float peakHeight)
{
    file.m_reading = 0;
    file.m_signature = g_fileSignature;
    ExperimentParams& d = file.m_fields;
    d.technique = 0;
    d.pointCount = 1000;
    d.initE = 0.0f;
    d.highE = 0.5f;
    d.lowE = -0.5f;
    d.initPolarity = 1.0f;
    d.segments = 2.0f;
    d.segmentFrom = 1;
    d.segmentTo = 2;
    d.scanRate = scanRate;
    d.sampleIntervalUsed = 0.001f;
    d.sensitivity = 1e-4f;
    d.electrodeOn[0] = 1;
    file.m_text[1] = "Cyclic Voltammetry";
    for (int i = 0; i < 1000; ++i) {
        const float e = i <= 500 ? 0.001f * static_cast<float>(i) : 1.0f - 0.001f * static_cast<float>(i);
        const float u = (e - 0.25f) / 0.03f;
        file.m_yData[static_cast<std::size_t>(i)] = i <= 500 ? -peakHeight * std::exp(-0.5f * u * u) : 0.0f;
    }
}

// That voltammogram written with the replot lists it names.
inline std::filesystem::path WriteCv(const std::filesystem::path& path, float scanRate, float peakHeight,
                                     const std::vector<std::string>& overlays = {},
                                     const std::vector<std::string>& parallels = {})
{
    CDocFile file;
    FillCv(file, scanRate, peakHeight);
    file.m_overlayFiles = overlays;
    file.m_parallelFiles = parallels;
    EXPECT_EQ(file.WriteFile(path.string()), 1);
    return path;
}

// That voltammogram at 0.1 V/s with a header line and a reference electrode that name the file,
// its header fields changed by `adjust` first.
inline std::filesystem::path WriteNamedCv(const std::filesystem::path& path, float peakHeight,
                                          const std::function<void(ExperimentParams&)>& adjust = {})
{
    CDocFile file;
    FillCv(file, 0.1f, peakHeight);
    if (adjust) adjust(file.m_fields);
    const std::string name = path.filename().string();
    file.m_text[0] = "CV";
    file.m_text[2] = "Header of " + name;
    file.m_refElectrode = "Ref of " + name;
    EXPECT_EQ(file.WriteFile(path.string()), 1);
    return path;
}
