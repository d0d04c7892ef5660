// DataProc > Background Subtraction in the real window: the file chooser carries its "Override"
// check box (its screenshot is kept by CI), and the chosen background file is subtracted.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/TechniqueIds.h"
#include "files/DocFile.h"
#include "platform/qt/QtImageCanvas.h"
#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

using BackgroundSubtractionWindowTest = ProgramWindowFixture;

// A linear sweep of 400 points from -0.2 V in 1 mV steps whose current is `offset` plus a wave.
std::filesystem::path WriteSweep(const std::filesystem::path& path, float offset, float wave)
{
    // The parameters must agree with the samples written below: 400 points in 0.001 steps from
    // -0.2 end at -0.2 + 0.399 = 0.199, which is finalE. Change the count, the step and the final
    // potential together.
    CDocFile file;
    ExperimentParams& p = file.m_fields;
    p.technique = TechId::LSV;
    p.initE = -0.2f;
    p.finalE = 0.199f;
    p.highE = 0.2f;
    p.lowE = -0.2f;
    p.initPolarity = 1.0f;
    p.scanRate = 0.1f;
    p.sampleIntervalUsed = 0.001f;
    p.segments = 1.0f;
    p.segmentFrom = 1;
    p.segmentTo = 1;
    p.pointCount = 400;
    p.sensitivity = 1e-5f;
    file.m_text[0] = "LSV";
    file.m_text[1] = "Linear Sweep Voltammetry";
    for (int i = 0; i < 400; ++i) {
        const float e = -0.2f + 0.001f * static_cast<float>(i);
        file.m_xData[static_cast<std::size_t>(i)] = e;
        // The wave rises linearly from zero and stays just below its full height. With offset 2e-6
        // and wave 4e-6, point 200 holds 2e-6 + 4e-6 * 200 / 400 = 4e-6.
        file.m_yData[static_cast<std::size_t>(i)] = offset + wave * static_cast<float>(i) / 400.0f;
    }
    file.m_reading = 0;
    file.m_signature = g_fileSignature;
    // A failed write is recorded but does not stop the test here, and the path is returned either
    // way.
    EXPECT_EQ(file.WriteFile(path.string()), 1);
    return path;
}

TEST_F(BackgroundSubtractionWindowTest, TheFileChooserOffersOverrideAndTheBackgroundIsSubtracted)
{
    // Both files share the offset 2e-6 and the same potentials, and the blank has no wave.
    // Subtracting it must leave the wave alone.
    const std::filesystem::path data = WriteSweep(Folder() / "sample.bin", 2e-6f, 4e-6f);
    const std::filesystem::path background = WriteSweep(Folder() / "blank.bin", 2e-6f, 0.0f);
    StartProgram({"--cell=resistor"});
    plat::RgbImage before;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        DropDataFile(data, 400),
        {PlotShown(before)},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-background-failed.png");

    const std::filesystem::path dialogShot = ScreenshotFolder() / "izlab-background-subtraction-dialog.png";
    // The order matters: the title and the box are checked and the picture is taken while the
    // chooser is still open, because choosing the file closes it. The Override box is left ticked,
    // as the raw data are expected to change.
    failure = Perform({
        Menu(kIdBackgroundSubtraction, "DataProc > Background Subtraction"),
        {"see the file chooser titled Background Subtraction with its ticked Override box",
         [] {
             return plat::QtUserInput::FileDialogTitle() == "Background Subtraction" &&
                    plat::QtUserInput::FileDialogCheckBox("Override") == true;
         },
         {}},
        {"keep a picture of the chooser", {},
         [&dialogShot] { return plat::SavePngFile(plat::QtUserInput::ShownFileDialogPicture(), dialogShot); }},
        ChooseFile(background.string()),
        {"see the document titled BkgndSub Unsaved",
         [this] { return DocumentWindow()->Title() == "BkgndSub Unsaved" && NothingModalShown(); },
         {}},
    });
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-background-failed.png");
    EXPECT_TRUE(std::filesystem::exists(dialogShot));
    const CIzDoc& doc = *Document();
    // Shows that the document records the subtraction, besides the changed values checked next.
    EXPECT_EQ(doc.m_params.procBackgroundSub, 1);
    EXPECT_NEAR(doc.m_yRaw[0], 0.0f, 1e-12f) << "the offset is gone from the raw data too";
    // Point 200 was 4e-6 in the sample and 2e-6 in the blank, so 2e-6 remains. The tolerance
    // leaves room for float rounding.
    EXPECT_NEAR(doc.m_yRaw[200], 2e-6f, 1e-11f);
}

}  // namespace
