// A CV fit in the real window, as a user meets it: while the fit runs, its measured curve lies
// where the plot of the data drew it (inside the plot box, not over the Y axis's labels and title),
// Run Experiment is not offered, and Control > Stop Run stops the fit; the screenshot (kept by CI)
// shows the live fit.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "res/CommandIds.h"
#include "res/SimDialogTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

// Fields of the Digital Simulation dialog and its sub-dialogs.
constexpr int kMechanismText = 349;
constexpr int kExpParamButton = 379;
constexpr int kConcButton = 382;
constexpr int kKineticsButton = 383;
constexpr int kInitE = 134;
constexpr int kHighE = 149;
constexpr int kLowE = 150;
constexpr int kFirstRowValue = 349;

class CvFitWindowTest : public ProgramWindowFixture {
protected:
    // The measured curve's red pixels: how many, how many left of the plot box (over the Y axis's
    // labels and title), and the column of the topmost one (the oxidation peak).
    struct RedPixels {
        std::size_t leftOfBox = 0;
        std::size_t all = 0;
        int peakColumn = -1;
    };

    static RedPixels RedOf(const plat::RgbImage& picture)
    {
        const plat::Rgb red{255, 0, 0};
        // The plot box starts a fifth of the way across; its labels end before 16 %.
        const int boxLeft = picture.Width() * 15 / 100;
        RedPixels counted;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.Pixel(x, y) != red)
                    continue;
                ++counted.all;
                counted.leftOfBox += x < boxLeft ? 1 : 0;
                counted.peakColumn = counted.peakColumn < 0 ? x : counted.peakColumn;
            }
        }
        return counted;
    }

    bool Fitting() const
    {
        const CIzDoc* doc = m_fitted;
        return doc != nullptr && doc->m_cvFit.m_fitRunning != 0;
    }

    CIzDoc* m_fitted = nullptr;
};

TEST_F(CvFitWindowTest, ARunningFitStaysInItsBoxAndStopRunStopsIt)
{
    StartProgram({"--cell=couple"});
    plat::RgbImage plotted;
    std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdSimMechanism, "Sim > Mechanism"),
        DialogShown(kIddSimDlg, "Digital Simulation"),
        Type(kMechanismText, "A + e = B"),
        Click(kExpParamButton, "Exp Param"),
        DialogShown(kIddCvSim, "of the simulated sweep"),
        Type(kInitE, "0.4"),
        Type(kHighE, "0.4"),
        Type(kLowE, "-0.4"),
        PressEnter("confirm the sweep"),
        DialogShown(kIddSimDlg, "Digital Simulation again"),
        Click(kConcButton, "Conc"),
        DialogShown(kIddSimC0, "of the concentrations"),
        Type(kFirstRowValue, "0.001"),
        PressEnter("confirm the concentrations"),
        DialogShown(kIddSimDlg, "Digital Simulation again"),
        Click(kKineticsButton, "Kinetics"),
        DialogShown(kIddSimK, "of the kinetics"),
        Type(kFirstRowValue, "0.01"),
        PressEnter("confirm the kinetics"),
        DialogShown(kIddSimDlg, "Digital Simulation again"),
        Click(plat::kIdOk, "OK"),
        WindowReady(),
        Menu(kIdCvSimulate, "Sim > CV Simulate"),
        {"see the simulated voltammogram", [this] {
             const CIzDoc* doc = Document();
             return doc != nullptr && doc->m_simRunning == 0 && doc->m_titleText == "Sim Unsaved" && NothingModalShown();
         }, {}},
        PlotShown(plotted),
    });
    ASSERT_FALSE(failure) << *failure;

    plat::RgbImage live;
    RedPixels red;
    failure = Perform({
        Menu(kIdCvFitting, "Sim > CV Fitting"),
        DialogShown(kIddSimDlg, "Digital Simulation with the mechanism"),
        Click(kKineticsButton, "Kinetics"),
        DialogShown(kIddSimK, "of the kinetics"),
        Type(kFirstRowValue, "0.0005"),
        PressEnter("start the fit far from the data's rate constant"),
        DialogShown(kIddSimDlg, "Digital Simulation again"),
        Click(plat::kIdOk, "OK"),
        DialogShown(kIddSimCvFitK, "of the fit's starting values"),
        Click(plat::kIdOk, "OK to start the fit"),
        {"see the live fit draw its curves", [this, &live, &red] {
             m_fitted = Document();
             if (!Fitting() || !NothingModalShown())
                 return false;
             // The view's own picture: what the fit drew, whatever lies over the window.
             live = DocumentWindow()->Picture();
             red = RedOf(live);
             return red.all > 200;
         },
         [this, &live] { return plat::SavePngFile(live, ScreenshotFolder() / "izlab-cv-fit-live.png"); }},
        {"find Run Experiment not offered during the fit", [this] { return Fitting(); },
         [this] { return !plat::QtUserInput::ChooseMenuCommand(MainWindow(), kIdRunExperiment); }},
        {"choose Control > Stop Run during the fit", [this] { return Fitting() && NothingModalShown(); },
         [this] { return plat::QtUserInput::ChooseMenuCommand(MainWindow(), kIdStopRun); }},
        {"see the fit stop", [this] { return !Fitting() && g_cvFitActive == 0 && NothingModalShown(); }, {}},
    });
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-cv-fit-stopped.png");
    EXPECT_EQ(red.leftOfBox, 0u) << "of " << red.all << " red pixels, over the Y axis's labels and title";
    // The potential axis is the plot's: the live peak stands where the plot of the data drew it.
    const int plottedPeak = RedOf(plotted).peakColumn;
    EXPECT_NEAR(red.peakColumn, plottedPeak, 3) << "the measured peak's column, live and plotted";
}

}  // namespace
