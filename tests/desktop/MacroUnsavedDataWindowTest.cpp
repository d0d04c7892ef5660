// Macros over a run the user has not saved, in the real window against the simulated instrument:
// a "tech" line that would drop the run, or a "run" that would override it, asks first; Cancel ends
// the macro with the run drawn and savable, OK goes on. A macro's own runs are dropped without a
// question, so a macro that runs, changes technique and runs again never waits on a box. The
// screenshots (kept by CI) show the end states.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "files/DocFile.h"
#include "res/CommandIds.h"
#include "res/DataProcTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDataLost = "Present data will be lost if a different technique is selected!";
constexpr const char* kDataOverridden = "Present data will be overridden!";
constexpr const char* kDpvRun = "tech: dpv\nei: -0.2\nef: 0.2\nqt: 0\nrun";
constexpr const char* kLsvRun = "tech: lsv\nei: 0.3\nef: -0.3\nv: 0.1\nqt: 0\nsens: 1e-4\nrun";
constexpr const char* kCvRun = "tech: cv\nei: 0.3\neh: 0.3\nel: -0.3\nv: 0.1\nqt: 0\nrun";
constexpr std::int32_t kDpvPoints = 100;
constexpr std::size_t kLsvPoints = 600;

class MacroUnsavedDataWindowTest : public ProgramWindowFixture {
protected:
    void TearDown() override
    {
        ProgramWindowFixture::TearDown();
        g_overrideWarning = 0;
    }

    // A voltammogram of an earlier macro, smoothed by the user: never saved, drawn as `shown`.
    std::vector<Step> SmoothedDpv(plat::RgbImage& shown)
    {
        return Joined({
            MacroStarted(kDpvRun),
            {
                MacroEnded(),
                Menu(kIdSmooth, "DataProc > Smooth"),
                DialogShown(kIddSmooth, "Smoothing"),
                Choose(kIdcLeastSquarePoints, 2),
                PressEnter("smooth"),
                {"see the document titled Smooth Unsaved",
                 [this] { return DocumentWindow()->Title() == "Smooth Unsaved" && NothingModalShown(); },
                 {}},
                PlotShown(shown),
            },
        });
    }

    // What the document held and its view showed when the box came.
    struct WhenAsked {
        std::int32_t points = -1;
        plat::RgbImage shown;
    };

    Step Asked(std::string question, std::string button, WhenAsked& state)
    {
        return {"see the box \"" + question + "\" and click " + button,
                [this, question, &state] {
                    if (plat::QtUserInput::MessageBoxText() != question)
                        return false;
                    state.points = Document()->m_dataParams.pointCount;
                    // The view's own picture: the box may stand over the window on the screen.
                    state.shown = DocumentWindow()->Picture();
                    return true;
                },
                [button] { return plat::QtUserInput::ClickMessageBoxButton(button); }};
    }

    std::vector<Step> SavedAs(const fs::path& copy)
    {
        return {
            Menu(kIdFileSaveAs, "File > Save As"),
            ChooseFile(copy.string()),
            {"see the copy written", [this, copy] { return fs::exists(copy) && NothingModalShown(); }, {}},
        };
    }

    // What a saved file holds: its technique and its currents.
    struct Saved {
        std::int32_t technique = -1;
        std::vector<float> y;
    };

    static Saved Read(const fs::path& path)
    {
        CDocFile file;
        EXPECT_TRUE(ReadSaved(path, file)) << path;
        const auto points = static_cast<std::size_t>(std::max(0, file.m_fields.pointCount));
        return {file.m_fields.technique, std::vector<float>(file.m_yData.begin(), file.m_yData.begin() + points)};
    }
};

// Every case starts from a smoothed voltammogram; Cancel leaves it as it was, OK lets the macro
// run its sweep and save it.
TEST_F(MacroUnsavedDataWindowTest, AMacroAsksOnceBeforeAnUnsavedRunGoesAndCancelEndsIt)
{
    const struct {
        const char* name;
        std::int32_t overrideWarning;
        const char* lines;  // the macro, before its "save:"
        const char* question;
        const char* button;
    } cases[] = {
        {"technique-cancelled", 0, kLsvRun, kDataLost, "Cancel"},
        {"technique-cancelled-warned", 1, kLsvRun, kDataLost, "Cancel"},
        {"run-cancelled-warned", 1, "run", kDataOverridden, "Cancel"},
        // The run that follows has no points left to override: no second box.
        {"technique-accepted", 0, kLsvRun, kDataLost, "OK"},
        {"technique-accepted-warned", 1, kLsvRun, kDataLost, "OK"},
    };
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    std::optional<std::string> failure = Perform({WindowReady()});
    ASSERT_FALSE(failure) << *failure;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_overrideWarning = 0;
        plat::RgbImage smoothed;
        failure = Perform(SmoothedDpv(smoothed));
        ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot(std::string("izlab-unsaved-") + c.name + ".png");
        const std::vector<float> smoothedY(Document()->m_yRaw.begin(), Document()->m_yRaw.begin() + kDpvPoints);
        ASSERT_EQ(Document()->m_dataParams.pointCount, kDpvPoints);

        g_overrideWarning = c.overrideWarning;
        const fs::path saved = Folder() / (std::string(c.name) + ".bin");
        WhenAsked asked;
        plat::RgbImage after;
        failure = Perform(Joined({
            MacroStarted(std::string(c.lines) + "\nsave: " + saved.string()),
            {Asked(c.question, c.button, asked), MacroEnded(), Painted(after, true)},
        }));
        const fs::path shot = SaveScreenshot(std::string("izlab-macro-over-unsaved-") + c.name + ".png");
        ASSERT_FALSE(failure) << *failure << "; see " << shot;
        EXPECT_EQ(asked.points, kDpvPoints) << "asked before anything was dropped";
        EXPECT_TRUE(asked.shown == smoothed) << "the voltammogram still drawn when asked; see " << shot;

        if (std::string(c.button) == "OK") {
            const Saved sweep = Read(saved);
            EXPECT_EQ(sweep.technique, TechId::LSV);
            EXPECT_EQ(sweep.y.size(), kLsvPoints);
            continue;
        }
        EXPECT_FALSE(fs::exists(saved)) << "no line after the Cancel ran";
        EXPECT_EQ(Document()->m_params.technique, TechId::DPV);
        EXPECT_EQ(DocumentWindow()->Title(), "Smooth Unsaved");
        EXPECT_TRUE(after == smoothed) << "the voltammogram drawn as before; see " << shot;
        const fs::path copy = Folder() / (std::string(c.name) + "-copy.bin");
        failure = Perform(SavedAs(copy));
        ASSERT_FALSE(failure) << *failure;
        const Saved kept = Read(copy);
        EXPECT_EQ(kept.technique, TechId::DPV);
        EXPECT_EQ(kept.y, smoothedY) << "the smoothed points";
    }
}

// With the override warning on: the first run has nothing to override, the "tech" line drops the
// macro's own run, and the second run then has nothing to override either.
TEST_F(MacroUnsavedDataWindowTest, AMacroThatRunsChangesTechniqueAndRunsAgainAsksNothing)
{
    g_overrideWarning = 1;
    const fs::path saved = Folder() / "lsv.bin";
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    std::vector<std::string> boxes;
    plat::RgbImage shown;
    const std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        MacroStarted(std::string(kCvRun) + "\n" + kLsvRun + "\nsave: " + saved.string()),
        {
            {"see the macro end, noting and answering any box on the way",
             [this, &boxes] {
                 if (const std::optional<std::string> text = plat::QtUserInput::MessageBoxText()) {
                     boxes.push_back(*text);
                     plat::QtUserInput::AnswerMessageBox();
                     return false;
                 }
                 return MacroOver();
             },
             {}},
            PlotShown(shown),
        },
    }));
    const fs::path shot = SaveScreenshot("izlab-macro-runs-twice-unasked.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(boxes, std::vector<std::string>{}) << "no box on the way";
    const Saved sweep = Read(saved);
    EXPECT_EQ(sweep.technique, TechId::LSV);
    EXPECT_EQ(sweep.y.size(), kLsvPoints);
}

}  // namespace
