// A CV simulation from the real window, as a user does it: Sim > Mechanism, "A + e = B" with its
// window, concentration and rate constant, OK, then Sim > CV Simulate; the screenshots (kept by
// CI) show the voltammogram growing beside the concentration profiles and the finished curve.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "res/CommandIds.h"
#include "res/SimDialogTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

// Fields of the Digital Simulation dialog and its sub-dialogs.
constexpr int kMechanismText = 349;
constexpr int kDelay = 354;
constexpr int kExpParamButton = 379;
constexpr int kConcButton = 382;
constexpr int kKineticsButton = 383;
constexpr int kInitE = 134;
constexpr int kHighE = 149;
constexpr int kLowE = 150;
constexpr int kFirstRowValue = 349;

using CvSimulationWindowTest = ProgramWindowFixture;

TEST_F(CvSimulationWindowTest, SimulatedVoltammogramGrowsBesideTheProfiles)
{
    StartProgram({"--cell=couple"});
    std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdSimMechanism, "Sim > Mechanism"),
        DialogShown(kIddSimDlg, "Digital Simulation"),
        Type(kMechanismText, "A + e = B"),
        Type(kDelay, "2000"),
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
        Type(kFirstRowValue, "10"),
        PressEnter("confirm the kinetics"),
        DialogShown(kIddSimDlg, "Digital Simulation again"),
        Click(plat::kIdOk, "OK"),
        WindowReady(),
    });
    ASSERT_FALSE(failure) << *failure;
    CIzDoc* const doc = Document();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_simOptions2[2], 2);
    EXPECT_FLOAT_EQ(doc->m_simValues[3 + 1], 10.0f);

    plat::RgbImage shown;
    bool grewWhileRunning = false;
    failure = Perform({
        Menu(kIdCvSimulate, "Sim > CV Simulate"),
        {"see the voltammogram grow while the simulation runs",
         [this, &grewWhileRunning] {
             const CIzDoc* running = Document();
             if (running == nullptr || running->m_simRunning == 0) {
                 return false;
             }
             const plat::RgbImage live = plat::QtUserInput::ShownPicture(*DocumentWindow());
             grewWhileRunning = TraceOf(live).columns > live.Width() / 4;
             return grewWhileRunning;
         },
         {}},
        {"keep the live display", [this] {
             SaveScreenshot("izlab-cv-simulation-live.png");
             return true;
         }, {}},
        {"see the simulation end", [this] {
             const CIzDoc* finished = Document();
             return finished != nullptr && finished->m_simRunning == 0 && finished->m_titleText == "Sim Unsaved";
         }, {}},
        PlotShown(shown),
    });
    const std::filesystem::path shot = SaveScreenshot("izlab-cv-simulation.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_TRUE(grewWhileRunning);
    EXPECT_EQ(doc->m_params.srcSimulation, 1);
    EXPECT_EQ(doc->m_params.pointCount, 1600);
    EXPECT_EQ(DocumentWindow()->Title(), "Sim Unsaved");
}

}  // namespace
