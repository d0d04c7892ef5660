// Overlay and parallel plots in the real window: a cyclic voltammogram whose file names two files
// to overlay and three to lay out in parallel, replotted from the Graphics menu; the screenshots
// (kept by CI) show the overlay with its legend of file names and the grid of four plots.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "res/CommandIds.h"
#include "tests/CvDataFiles.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

namespace fs = std::filesystem;

class OverlayAndParallelWindowTest : public ProgramWindowFixture {
protected:
    // The display mode is drawn and on the screen, with curves in the colours of styles 0 to `last`.
    Step DisplayShown(std::int32_t mode, std::size_t last, plat::RgbImage& shown)
    {
        return {"see display mode " + std::to_string(mode), [this, mode, last, &shown] {
                    const CIzDoc* doc = Document();
                    if (doc == nullptr || doc->m_displayMode != mode || !NothingModalShown() || plat::Pump().PostedCount() != 0)
                        return false;
                    shown = plat::QtUserInput::ShownPicture(*DocumentWindow());
                    if (!(shown == DocumentWindow()->Picture()))
                        return false;
                    for (std::size_t style = 0; style <= last; ++style) {
                        if (PixelsOf(shown, g_curveColors[style]) < 50)
                            return false;
                    }
                    return true;
                },
                {}};
    }
};

TEST_F(OverlayAndParallelWindowTest, TwoFilesOverlaidThenThreeInParallel)
{
    const fs::path a = WriteCv(Folder() / "first.bin", 0.1f, 1e-5f);
    const fs::path b = WriteCv(Folder() / "second.bin", 0.1f, 2e-5f);
    const fs::path c = WriteCv(Folder() / "third.bin", 0.1f, 3e-5f);
    const fs::path present =
        WriteCv(Folder() / "present.bin", 0.1f, 4e-5f, {a.string(), b.string()}, {a.string(), b.string(), c.string()});
    StartProgram({"--cell=resistor"});

    plat::RgbImage shown;
    fs::path shot;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        DropDataFile(present, 1000),
        {
            WindowReady(),
            Menu(kIdReplotOverlay, "Graphics > Replot Overlay"),
            DisplayShown(1, 2, shown),
        },
    }));
    shot = SaveScreenshot("izlab-overlay-plot.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_overlayFileList, (std::vector<fs::path>{a, b}));
    EXPECT_EQ(Document()->m_dataParams.pointCount, 1000);

    failure = Perform({
        Menu(kIdReplotParallel, "Graphics > Replot Parallel"),
        DisplayShown(2, 0, shown),
    });
    shot = SaveScreenshot("izlab-parallel-plot.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_parallelFileList, (std::vector<fs::path>{a, b, c}));
    EXPECT_EQ(Document()->m_fileListCount, 3);
}

}  // namespace
