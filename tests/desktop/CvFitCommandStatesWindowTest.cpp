// A CV fit of an opened voltammogram in the real window, as a user meets it: Stop is live on the
// tool bar from the fit's first moment, while the commands that would start runs beside the fit
// are grey there and in the menus, and the tool bar's Stop ends the fit; a fit abandoned at its
// mechanism, after the window grew behind its dialog, leaves the plot drawn whole at the new size.
// The program runs as under its own event loop: the test never pumps its queue. Screenshots (kept
// by CI) show the parameter dialog, the tool bar during the fit and the plot after each fit.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "res/CommandIds.h"
#include "res/SimDialogTemplates.h"
#include "tests/CvDataFiles.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

// Fields of the Digital Simulation dialog and of the CV Fitting Parameter dialog.
constexpr int kMechanismText = 349;
constexpr int kFitLowE = 1549;
constexpr int kFitHighE = 1550;

class CvFitCommandStatesWindowTest : public ProgramWindowFixture {
protected:
    bool Fitting()
    {
        const CIzDoc* doc = Document();
        return doc != nullptr && doc->m_cvFit.m_fitRunning != 0;
    }

    // The tool bar as the user sees it: Stop live or grey, and the buttons that start runs
    // (Run Experiment, Macro Command) the other way round.
    bool ToolBarShowsAFit(bool fitting)
    {
        const auto enabled = [this](plat::CommandId command) {
            return plat::QtUserInput::ToolBarButtonEnabled(MainWindow(), command);
        };
        return enabled(kIdStopRun) == fitting && enabled(kIdRunExperiment) == !fitting &&
               enabled(kIdMacroCommand) == !fitting;
    }

    Step Photograph(std::string name)
    {
        return {"photograph " + name, {},
                [this, name] { return plat::SavePngFile(User().ShownDialogPicture(), ScreenshotFolder() / name); }};
    }

    // The user's steps while only the toolkit's event loop runs, as under QApplication::exec: the
    // program's own queue is pumped when the toolkit wakes it, never by the test.
    std::optional<std::string> PerformAsTheProgramRuns(std::vector<Step> steps)
    {
        auto outcome = std::make_shared<std::optional<std::optional<std::string>>>();
        plat::QtUserInput::RunSteps(std::move(steps), kPatience,
                                    [outcome](const std::optional<std::string>& failure) { *outcome = failure; });
        while (!outcome->has_value()) {
            plat::QtApplication::ProcessEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return **outcome;
    }

    // The data's plot on the screen as the view last painted it, nothing waiting to be drawn.
    Step PlotAsPainted(plat::RgbImage& shown)
    {
        return {"see the plot as the view painted it", [this, &shown] {
                    const CIzDoc* doc = Document();
                    if (doc == nullptr || g_cvFitActive != 0 || doc->m_plotReady == 0 || !NothingModalShown() ||
                        plat::Pump().PostedCount() != 0)
                        return false;
                    shown = plat::QtUserInput::ShownPicture(*DocumentWindow());
                    return shown == DocumentWindow()->Picture() && TraceOf(shown).columns > 100;
                },
                {}};
    }
};

TEST_F(CvFitCommandStatesWindowTest, StopIsLiveOnTheToolBarForTheWholeFitAndEndsIt)
{
    const std::filesystem::path data = WriteNamedCv(Folder() / "cv.bin", 1e-5f);
    StartProgram({"--cell=resistor"});
    bool repetitiveRunsOffered = true;
    plat::RgbImage stopped;
    const std::optional<std::string> failure = PerformAsTheProgramRuns(Joined({
        {WindowReady()},
        DropDataFile(data, 1000),
        {WindowReady(),
         {"see the tool bar of a document at rest", [this] { return ToolBarShowsAFit(false); }, {}},
         Menu(kIdCvFitting, "Sim > CV Fitting"),
         DialogShown(kIddSimDlg, "Digital Simulation"),
         {"see Stop live on the tool bar as the fit's mechanism is asked for",
          [this] { return ToolBarShowsAFit(true); }, {}},
         Type(kMechanismText, "A + e = B"),
         Click(plat::kIdOk, "OK"),
         DialogShown(kIddSimCvFitK, "CV Fitting Parameter"),
         Photograph("izlab-cv-fit-parameter.png"),
         Type(kFitLowE, "0.1"),
         Type(kFitHighE, "0.4"),
         Click(plat::kIdOk, "OK to start the fit"),
         {"see the search run with Stop live on the tool bar",
          [this] { return Fitting() && NothingModalShown() && ToolBarShowsAFit(true); },
          [this] { return plat::SavePngFile(plat::QtUserInput::ShownPicture(MainWindow()),
                                            ScreenshotFolder() / "izlab-cv-fit-tool-bar.png"); }},
         {"look for Control > Repetitive Runs during the fit", [this] { return Fitting() && NothingModalShown(); },
          [this, &repetitiveRunsOffered] {
              repetitiveRunsOffered = plat::QtUserInput::ChooseMenuCommand(MainWindow(), kIdRepetitiveRuns);
              return !repetitiveRunsOffered;
          }},
         {"click Stop on the tool bar", [this] { return Fitting() && NothingModalShown(); },
          [this] { return plat::QtUserInput::ClickToolBarButton(MainWindow(), kIdStopRun); }},
         {"see the fit end and Stop grey again",
          [this] { return !Fitting() && g_cvFitActive == 0 && NothingModalShown() && ToolBarShowsAFit(false); },
          {}},
         PlotAsPainted(stopped)},
    }));
    const std::filesystem::path shot = SaveScreenshot("izlab-cv-fit-stopped-from-tool-bar.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_FALSE(repetitiveRunsOffered);
    EXPECT_TRUE(Document()->HasFitResults()) << "the stopped fit keeps its best values";
}

// A fit abandoned because the mechanism has no electron transfer, after the user made the window
// larger with the fit's mechanism dialog open: the box says why, and afterwards the plot is drawn
// whole at the new size, parameter panel and results included, as a fresh paint draws it.
TEST_F(CvFitCommandStatesWindowTest, AFitAbandonedAtItsMechanismLeavesThePlotWhole)
{
    const std::filesystem::path data = WriteNamedCv(Folder() / "cv.bin", 1e-5f);
    StartProgram({"--cell=resistor"});
    plat::RgbImage before;
    plat::RgbImage after;
    plat::RgbImage fresh;
    plat::WindowSize viewBefore;
    plat::WindowSize larger;
    int paintsBefore = 0;
    std::optional<std::string> said;
    const std::optional<std::string> failure = PerformAsTheProgramRuns(Joined({
        {WindowReady()},
        DropDataFile(data, 1000),
        {PlotAsPainted(before),
         Menu(kIdCvFitting, "Sim > CV Fitting"),
         DialogShown(kIddSimDlg, "Digital Simulation"),
         {"make the window larger", {},
          [this, &viewBefore, &larger, &paintsBefore] {
              viewBefore = DocumentWindow()->ClientSize();
              paintsBefore = DocumentWindow()->PaintCount();
              const plat::WindowSize outer = MainWindow().OuterSize();
              larger = {outer.width + 120, outer.height + 80};
              MainWindow().Resize(larger);
              return true;
          }},
         {"see the view grow and repaint behind the dialog",
          [this, &viewBefore, &larger, &paintsBefore] {
              const plat::WindowSize now = DocumentWindow()->ClientSize();
              return MainWindow().OuterSize() == larger && now.width > viewBefore.width &&
                     now.height > viewBefore.height && DocumentWindow()->PaintCount() > paintsBefore;
          },
          {}},
         Click(plat::kIdOk, "OK on the empty mechanism"),
         {"see why nothing is fitted",
          [&said] {
              said = plat::QtUserInput::MessageBoxText();
              return said.has_value();
          },
          [] { return plat::QtUserInput::AnswerMessageBox(); }},
         PlotAsPainted(after),
         Menu(kIdPresentDataPlot, "Graphics > Present Data Plot"),
         PlotAsPainted(fresh)},
    }));
    const std::filesystem::path shot = SaveScreenshot("izlab-cv-fit-abandoned.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(said, "At least one electron transfer is required.");
    EXPECT_FALSE(Document()->HasFitResults());
    EXPECT_GT(after.Width(), before.Width());
    EXPECT_TRUE(after == fresh) << "the plot, its parameter panel and results as a fresh paint draws them; see "
                                << shot;
}

}  // namespace
