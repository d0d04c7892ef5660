#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "app/DocGlobals.h"
#include "app/TechniqueIds.h"
#include "files/DocFile.h"

// A sweep-step data file: a sweep of 50 points from 0 V at 1 mV a point, whose stored scan rate
// is `sweepRate`, then a step of 50 points of 10 ms; with `twoChannels` a second current channel,
// shown in plot kind `plotKind`. The reader builds X from the set-up.
inline std::filesystem::path WriteSweepStep(const std::filesystem::path& path, float sweepRate, bool twoChannels,
                                            std::int32_t plotKind = 0)
{
    constexpr std::int32_t kPoints = 100;
    CDocFile file;
    file.m_reading = 0;
    file.m_signature = g_fileSignature;
    ExperimentParams& d = file.m_fields;
    d.technique = TechId::SSF;
    d.pointCount = kPoints;
    d.dualChannelData = twoChannels ? 1 : 0;
    d.plotKind = plotKind;
    d.sampleInterval = d.sampleIntervalUsed = 0.001f;
    d.runTime = 0.01f;
    d.stepInitE[0] = 0.0f;
    d.stepFinalE[0] = 0.05f;
    d.stepRate[0] = sweepRate;
    d.levelE[0] = 0.1f;
    d.levelT[0] = 0.5f;
    d.segmentFlags = {50, kPoints, kPoints, kPoints, kPoints, kPoints, kPoints, kPoints, kPoints, kPoints, kPoints, kPoints};
    d.sensitivity = 1e-4f;
    d.electrodeOn[0] = 1;
    file.m_text[1] = "Sweep-Step Functions";
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPoints); ++i) {
        file.m_yData[i] = 1e-6f * static_cast<float>(i);
        file.m_yData[kPoints + i] = -1e-6f * static_cast<float>(i);
    }
    EXPECT_EQ(file.WriteFile(path.string()), 1);
    return path;
}
