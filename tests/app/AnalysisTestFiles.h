#pragma once

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <utility>

#include "app/DocGlobals.h"
#include "app/TechniqueIds.h"
#include "files/DocFile.h"

namespace analysistest {

struct RunTime {
    int year = 2026;
    int month = 5;
    int day = 14;
    int hour = 10;
    int minute = 0;
    int second = 0;
};

// A differential pulse file of 251 points from -0.5 V in 4 mV steps whose Gaussian peaks (position
// in V, signed height in A, width 0.02 V) lie on a flat baseline; written by the data-file writer.
// Initial polarity 1 has the peak search look for minima.
inline bool WritePeakFile(const std::filesystem::path& path, std::initializer_list<std::pair<float, float>> peaks,
                          RunTime run = {}, std::int32_t technique = TechId::DPV, float baseline = 0.0f,
                          float initPolarity = 0.0f)
{
    CDocFile file;
    file.m_reading = 0;
    file.m_signature = g_fileSignature;
    ExperimentParams& d = file.m_fields;
    d.technique = technique;
    d.pointCount = 251;
    d.initE = -0.5f;
    d.finalE = 0.5f;
    d.highE = 0.5f;
    d.lowE = -0.5f;
    d.incrE = 0.004f;
    d.sampleIntervalUsed = 0.004f;
    d.peakWidth = 0.2f;
    d.segmentFrom = 1;
    d.initPolarity = initPolarity;
    d.segments = 1.0f;
    d.sensitivity = 1e-6f;
    d.electrodeOn[0] = 1;
    d.runYear = run.year;
    d.runMonth = run.month;
    d.runDay = run.day;
    d.runHour = run.hour;
    d.runMinute = run.minute;
    d.runSecond = run.second;
    for (int i = 0; i < d.pointCount; ++i) {
        const float e = d.initE + d.incrE * static_cast<float>(i);
        float y = baseline;
        for (const auto& [position, height] : peaks) {
            const float u = (e - position) / 0.02f;
            y += height * std::exp(-0.5f * u * u);
        }
        file.m_xData[static_cast<std::size_t>(i)] = e;
        file.m_yData[static_cast<std::size_t>(i)] = y;
    }
    return file.StoreFile(path.string()) == 1;
}

}  // namespace analysistest
