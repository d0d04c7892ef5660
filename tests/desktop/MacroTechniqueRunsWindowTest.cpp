// Runs that a macro asks for in the real window against the simulated instrument, each started by
// the view's paint: three techniques in a row, each line "tech:" to another technique, its
// parameters, "run" and "save:"; every file holds its own run. And two documents of different
// techniques repainted in one pass both draw. The screenshots (kept by CI) show the end states.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/DocFile.h"
#include "res/CommandIds.h"
#include "tests/CvDataFiles.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

namespace fs = std::filesystem;

class MacroTechniqueRunsWindowTest : public ProgramWindowFixture {
protected:
    // Control > Macro Command with this text, Run Macro, and the macro ended with no box waiting.
    std::vector<Step> MacroRun(const std::string& text)
    {
        return Joined({MacroStarted(text), {MacroEnded()}});
    }

    // The document in front as its view last painted it, with its curve, and no repaint waiting:
    // the paints have come to rest.
    Step FrontDrawn(const std::string& title, plat::RgbImage& shown)
    {
        return {"see " + title + " in front, drawn, with no repaint waiting", [this, title, &shown] {
                    if (plat::Pump().PostedCount() != 0 || DocumentWindow() == nullptr ||
                        DocumentWindow()->Title() != title)
                        return false;
                    shown = plat::QtUserInput::ShownPicture(*DocumentWindow());
                    return shown == DocumentWindow()->Picture() && TraceOf(shown).columns > 100;
                },
                {}};
    }
};

TEST_F(MacroTechniqueRunsWindowTest, EachRunEndsBeforeTheNextLineAndItsFileHoldsItsPoints)
{
    struct Expected {
        const char* name;
        std::int32_t technique;
        std::int32_t points;
    };
    const std::vector<Expected> expected = {
        {"m1", TechId::LSV, 600},
        {"m2", TechId::CV, 1200},
        {"m3", TechId::DPV, 100},
    };
    const std::string folder = Folder().string() + "/";
    const std::string text = "tech: lsv\nei: 0.3\nef: -0.3\nv: 0.1\nqt: 0\nsens: 1e-4\nrun\nsave: " + folder +
                             "m1\n"
                             "tech: cv\nei: 0.3\neh: 0.3\nel: -0.3\nv: 0.1\nqt: 0\nrun\nsave: " + folder +
                             "m2\n"
                             "tech: dpv\nei: -0.2\nef: 0.2\nqt: 0\nrun\nsave: " + folder + "m3";
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    plat::RgbImage shown;
    const std::optional<std::string> failure = Perform(Joined({{WindowReady()}, MacroRun(text), {PlotShown(shown)}}));
    const fs::path shot = SaveScreenshot("izlab-macro-three-techniques.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_params.technique, TechId::DPV);
    for (const Expected& run : expected) {
        SCOPED_TRACE(run.name);
        const fs::path path = folder + run.name + ".bin";
        // (A file that is not there would be said in a box that waits for an answer.)
        ASSERT_TRUE(fs::exists(path)) << path << " written";
        CDocFile file;
        ASSERT_TRUE(ReadSaved(path, file)) << path;
        EXPECT_EQ(file.m_fields.technique, run.technique);
        EXPECT_EQ(file.m_fields.pointCount, run.points);
    }
}

// Both windows asked to repaint at once (each paint posted before either runs); then Ctrl+Tab
// brings the other document to the front.
TEST_F(MacroTechniqueRunsWindowTest, TwoDocumentsOfDifferentTechniquesRepaintedInOnePassBothDraw)
{
    const fs::path cv = WriteNamedCv(Folder() / "cv.bin", 1e-5f);
    const fs::path lsv = WriteNamedCv(Folder() / "lsv.bin", 1e-5f, [](ExperimentParams& header) {
        header.technique = TechId::LSV;
        header.initE = 0.0f;
        header.finalE = 0.999f;
    });
    StartProgram({"--cell=resistor"});
    plat::RgbImage lsvShown;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        DropDataFile(cv, 1000),
        DropDataFile(lsv, 1000),
        {
            {"repaint both documents in one pass", {}, [this] {
                 for (plat::QtDocumentWindow* window : MainWindow().DocumentWindows())
                     window->Invalidate();
                 return true;
             }},
            FrontDrawn("lsv.bin", lsvShown),
        },
    }));
    fs::path shot = SaveScreenshot("izlab-two-techniques-lsv.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_params.technique, TechId::LSV);

    plat::RgbImage cvShown;
    failure = Perform({
        {"type Ctrl+Tab", {}, [this] {
             return plat::QtUserInput::TypeKeyChord(MainWindow(), {plat::Key::Tab, true, false, false});
         }},
        FrontDrawn("cv.bin", cvShown),
    });
    shot = SaveScreenshot("izlab-two-techniques-cv.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(Document()->m_params.technique, TechId::CV);
}

}  // namespace
