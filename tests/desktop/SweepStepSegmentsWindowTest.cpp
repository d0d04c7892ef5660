// A sweep-step run from the real window against the simulated instrument, saved with File > Save
// As: each segment that holds points is plotted on its own, and the screenshot of each (kept by CI)
// shows that segment's curve.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

class SweepStepSegmentsWindowTest : public ProgramWindowFixture {
protected:
    // Sweeps of 300, 300, 200 and 100 points at 1 mV a point and steps of 50 and 30 points of
    // 10 ms, put into the document's set-up as the sweep-step dialog leaves it.
    Step SetSweepStep()
    {
        return {"set up sweep-step functions", [this] { return NothingModalShown(); }, [this] {
                    ExperimentParams& p = Document()->m_params;
                    p.technique = TechId::SSF;
                    p.sampleInterval = 0.001f;
                    p.runTime = 0.01f;
                    p.quietTime = 0.0f;
                    p.stepInitE = {0.0f, 0.5f, -0.1f, 0.2f, 0.0f, 0.0f};
                    p.stepFinalE = {0.3f, 0.2f, -0.3f, 0.1f, 0.0f, 0.0f};
                    p.stepRate = {0.3f, 1.0f, 0.1f, 0.5001f, 0.1f, 0.1f};
                    p.levelE = {0.4f, -0.1f, 0.0f, 0.0f, 0.0f, 0.0f};
                    p.levelT = {0.5f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f};
                    return true;
                }};
    }

    Step ActiveTitled(std::string title)
    {
        return {"see the document titled " + title,
                [this, title] { return NothingModalShown() && DocumentWindow()->Title() == title; }, {}};
    }

    // Plot kind `kind` of the present data, through Graphics > Present Data Plot.
    std::vector<Step> ShowSegment(std::int32_t kind, plat::RgbImage& shown)
    {
        return {
            {"pick segment " + std::to_string(kind + 1), [this] { return NothingModalShown(); },
             [this, kind] {
                 Document()->m_params.plotKind = kind;
                 return true;
             }},
            Menu(kIdPresentDataPlot, "Graphics > Present Data Plot"),
            PlotShown(shown),
        };
    }
};

TEST_F(SweepStepSegmentsWindowTest, EachSegmentOfASavedRunIsPlotted)
{
    StartProgram({"--cell=resistor", "--resistance=100000", "--time-scale=20"});
    const std::string path = (Folder() / "sweep-step.bin").string();
    std::optional<std::string> failure = Perform({
        WindowReady(),
        SetSweepStep(),
        Menu(kIdRunExperiment, "Control > Run Experiment"),
        RunEnded(),
        Menu(kIdFileSaveAs, "File > Save As"),
        ChooseFile(path),
        ActiveTitled("sweep-step.bin"),
        {"see the saved run", [this] { return Document()->m_params.pointCount == 980; }, {}},
    });
    ASSERT_FALSE(failure) << *failure;
    // With an instrument model selected, File Open refuses a technique its chooser does not offer,
    // and this family's models offer no sweep-step functions: the saved document itself is plotted
    // segment by segment (the reopened file's table is checked without a model in the app tests).
    const CIzDoc* saved = Document();
    EXPECT_EQ(saved->m_params.technique, TechId::SSF);

    // The segments that hold points: the sweeps 1, 3, 5 and 7 and the steps 2 and 4.
    const std::array<std::pair<std::int32_t, std::int32_t>, 6> segments = {
        {{0, 300}, {1, 50}, {2, 300}, {3, 30}, {4, 200}, {6, 100}}};
    for (const auto& [kind, points] : segments) {
        SCOPED_TRACE(kind);
        plat::RgbImage shown;
        failure = Perform(ShowSegment(kind, shown));
        const std::filesystem::path shot =
            SaveScreenshot("izlab-sweep-step-segment-" + std::to_string(kind + 1) + ".png");
        ASSERT_FALSE(failure) << *failure << "; see " << shot;
        EXPECT_EQ(Document(), saved);
        EXPECT_EQ(saved->m_dataParams.displayTo - saved->m_dataParams.displayFrom, points) << shot;
        EXPECT_GT(TraceOf(shown).columns, shown.Width() / 2) << shot;
    }
}

}  // namespace
