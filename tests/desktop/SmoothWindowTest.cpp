// A noisy cyclic voltammogram dropped on the real window from a file manager, smoothed with
// DataProc > Smooth and "Override Present Data" as a user does it; the screenshots before and
// after (kept by CI) show the noise gone.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "app/TechniqueIds.h"
#include "files/DocFile.h"
#include "res/CommandIds.h"
#include "res/DataProcTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

using SmoothWindowTest = ProgramWindowFixture;

// 0.5 V down to -0.5 V and back at 1 mV a point: a reversible-looking wave with noise.
std::filesystem::path WriteNoisyCv(const std::filesystem::path& folder)
{
    CDocFile file;
    ExperimentParams& p = file.m_fields;
    p.technique = TechId::CV;
    p.initE = 0.5f;
    p.highE = 0.5f;
    p.lowE = -0.5f;
    p.initPolarity = 0.0f;
    p.scanRate = 0.1f;
    p.sampleIntervalUsed = 0.001f;
    p.segments = 2.0f;
    p.segmentFrom = 1;
    p.segmentTo = 2;
    p.pointCount = 2000;
    p.sensitivity = 1e-5f;
    file.m_text[0] = "CV";
    file.m_text[1] = "Cyclic Voltammetry";
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 2e-7f);
    for (int i = 0; i < 2000; ++i) {
        const float e = i < 1000 ? 0.5f - 0.001f * static_cast<float>(i) : -0.5f + 0.001f * static_cast<float>(i - 1000);
        const float wave = 5e-6f / (1.0f + std::exp((e - 0.0f) / 0.0257f));
        const float current = (i < 1000 ? wave : wave - 3e-6f) + noise(random);
        file.m_xData[static_cast<std::size_t>(i)] = e;
        file.m_yData[static_cast<std::size_t>(i)] = current;
    }
    const std::filesystem::path path = folder / "noisy-cv.bin";
    file.m_reading = 0;
    file.m_signature = g_fileSignature;
    EXPECT_EQ(file.WriteFile(path.string()), 1);
    return path;
}

TEST_F(SmoothWindowTest, SmoothWithOverrideTakesTheNoiseOffTheOpenedVoltammogram)
{
    const std::filesystem::path data = WriteNoisyCv(Folder());
    StartProgram({"--cell=resistor"});
    plat::RgbImage before;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        DropDataFile(data, 2000),
        {
            PlotShown(before),
        },
    }));
    const std::filesystem::path beforeShot = SaveScreenshot("izlab-smooth-before.png");
    ASSERT_FALSE(failure) << *failure << "; see " << beforeShot;

    plat::RgbImage after;
    failure = Perform({
        Menu(kIdSmooth, "DataProc > Smooth"),
        DialogShown(kIddSmooth, "Smoothing"),
        Choose(kIdcLeastSquarePoints, 10),  // 25 points
        PressEnter("smooth"),
        {"see the document titled Smooth Unsaved",
         [this] { return DocumentWindow()->Title() == "Smooth Unsaved" && NothingModalShown(); },
         {}},
        PlotShown(after),
    });
    const std::filesystem::path afterShot = SaveScreenshot("izlab-smooth-after.png");
    ASSERT_FALSE(failure) << *failure << "; see " << afterShot;

    const CIzDoc* doc = Document();
    EXPECT_EQ(doc->m_params.procSmoothed, 1);
    EXPECT_EQ(doc->m_smoothPoints, 25);
    EXPECT_EQ(doc->m_dataSaved, 0);
    // A noisy line fills more pixels of the curve's colour than a smooth one.
    EXPECT_LT(PixelsOf(after, g_curveColors[0]), PixelsOf(before, g_curveColors[0]) * 3 / 4) << beforeShot << " " << afterShot;
}

}  // namespace
