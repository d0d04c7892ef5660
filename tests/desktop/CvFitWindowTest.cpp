// A CV fit in the real window, as a user meets it: while the fit runs, its measured curve lies
// where the plot of the data drew it, on the plot's own scale (inside the plot box, not over the
// Y axis's labels and title), the fitting window's labels stand whole above the plot box, Run
// Experiment is not offered, and Control > Stop Run stops the fit; after it the labels stand at
// their potentials. The screenshots (kept by CI) show the live and the stopped fit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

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

    // Device pixels of every 20th point of the data as the plot of the data places them.
    std::vector<plat::Point> DataPixels()
    {
        const CIzDoc& doc = *Document();
        const CIzView& view = *View();
        std::vector<plat::Point> pixels;
        for (std::int32_t i = 0; i < doc.m_dataParams.pointCount; i += 20) {
            const auto k = static_cast<std::size_t>(i);
            pixels.push_back(DeviceOf(view.DataToLogicalX(doc.m_xDisp[k]), view.DataToLogicalY(doc.m_yDisp[k])));
        }
        return pixels;
    }

    // The places among `pixels` where the live fit drew no curve (measured in red, or the fit's
    // own curve over it) within two pixels.
    std::size_t Missed(const plat::RgbImage& picture, const std::vector<plat::Point>& pixels)
    {
        const plat::Rgb red{255, 0, 0};
        const ColorRef colour = Document()->m_cvFit.m_textColour;
        const plat::Rgb fitted{::RedOf(colour), ::GreenOf(colour), ::BlueOf(colour)};
        std::size_t missed = 0;
        for (const plat::Point& p : pixels) {
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy) {
                for (int dx = -2; dx <= 2 && !found; ++dx) {
                    const int x = p.x + dx;
                    const int y = p.y + dy;
                    if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height())
                        continue;
                    found = picture.Pixel(x, y) == red || picture.Pixel(x, y) == fitted;
                }
            }
            missed += found ? 0 : 1;
        }
        return missed;
    }

    // The columns and the topmost row of the window-label colour above the plot box.
    struct Labels {
        std::vector<int> columns;
        int topRow = -1;
    };

    Labels LabelsOf(const plat::RgbImage& picture)
    {
        const plat::Rgb colour{127, 127, 255};
        const int boxTop = DeviceOf(0, 9500).y;
        Labels labels;
        for (int y = 0; y < std::min(boxTop, picture.Height()); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (picture.Pixel(x, y) != colour)
                    continue;
                labels.topRow = labels.topRow < 0 ? y : labels.topRow;
                labels.columns.push_back(x);
            }
        }
        return labels;
    }

    // Some label pixel within `reach` columns of x.
    static bool LabelNear(const Labels& labels, int x, int reach)
    {
        return std::any_of(labels.columns.begin(), labels.columns.end(),
                           [x, reach](int column) { return std::abs(column - x) <= reach; });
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

    const std::vector<plat::Point> dataPixels = DataPixels();
    ASSERT_GT(dataPixels.size(), 10u);
    plat::RgbImage live;
    plat::RgbImage stopped;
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
        {"see the stopped fit's result drawn",
         [this, &stopped] {
             const CIzDoc* doc = Document();
             if (doc == nullptr || !doc->HasFitResults() || plat::Pump().PostedCount() != 0)
                 return false;
             stopped = plat::QtUserInput::ShownPicture(*DocumentWindow());
             return stopped == DocumentWindow()->Picture();
         },
         {}},
    });
    const std::filesystem::path shot = SaveScreenshot("izlab-cv-fit-stopped.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_EQ(red.leftOfBox, 0u) << "of " << red.all << " red pixels, over the Y axis's labels and title";
    // Both axes are the plot's: the live data lie where the plot of the data drew them.
    EXPECT_EQ(Missed(live, dataPixels), 0u) << "of " << dataPixels.size() << " data points, drawn elsewhere live";
    const int plottedPeak = RedOf(plotted).peakColumn;
    EXPECT_NEAR(red.peakColumn, plottedPeak, 3) << "the measured peak's column, live and plotted";
    // The window's labels stand whole in the view, live and after the stop at their potentials.
    const Labels liveLabels = LabelsOf(live);
    EXPECT_FALSE(liveLabels.columns.empty()) << "no window label above the plot box";
    EXPECT_GE(liveLabels.topRow, 1) << "a window label cut at the top of the view";
    const CCvFitEngine& fit = Document()->m_cvFit;
    const Labels stoppedLabels = LabelsOf(stopped);
    for (const float edge : {fit.m_windowLowShown, fit.m_windowHighShown}) {
        const int x = DeviceOf(View()->DataToLogicalX(edge), 0).x;
        EXPECT_TRUE(LabelNear(liveLabels, x, 8)) << "no live label at " << edge << " V, column " << x;
        EXPECT_TRUE(LabelNear(stoppedLabels, x, 8)) << "no label at " << edge << " V after the stop, column " << x
                                                    << "; see " << shot;
    }
}

}  // namespace
