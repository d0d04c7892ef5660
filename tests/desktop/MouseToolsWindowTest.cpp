// The mouse tools in the real window with real mouse events: a cyclic voltammogram zoomed by a
// dragged box and stretched by a drag along its X axis; Manual Results on a differential pulse file
// measures the peak under a dragged baseline. Screenshots are kept by CI.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"
#include "view/IzView.h"

namespace {

class MouseToolsWindowTest : public ProgramWindowFixture {
protected:
    // The drag, and the view's ranges as the release left them, before the repaint.
    Step DragLogical(plat::Point from, plat::Point to, std::string what)
    {
        return {std::move(what), {}, [this, from, to] {
                    plat::QtUserInput::DragInView(*DocumentWindow(), DeviceOf(from.x, from.y), DeviceOf(to.x, to.y));
                    const CIzView& view = *View();
                    released = {view.m_xMin, view.m_xMax, view.m_yMin, view.m_yMax};
                    underRelease = view.LogicalToDataX(view.DeviceToLogical(DeviceOf(to.x, to.y)).x);
                    return true;
                }};
    }

    // The data value under a logical point, as its pixel shows it.
    float DataXAt(int x, int y) { return View()->LogicalToDataX(View()->DeviceToLogical(DeviceOf(x, y)).x); }
    float DataYAt(int x, int y) { return View()->LogicalToDataY(View()->DeviceToLogical(DeviceOf(x, y)).y); }

    std::array<float, 4> released{};
    float underRelease = 0.0f;

    Step Repainted(const plat::RgbImage& before, std::string what)
    {
        return {std::move(what), [this, &before] {
                    return plat::Pump().PostedCount() == 0 && DocumentWindow()->Picture() != before &&
                           plat::QtUserInput::ShownPicture(*DocumentWindow()) == DocumentWindow()->Picture();
                },
                {}};
    }
};

TEST_F(MouseToolsWindowTest, ZoomBoxAndAxisDragOnACyclicVoltammogram)
{
    StartProgram({"--cell=couple", "--e0=0", "--time-scale=50"});
    plat::RgbImage plot;
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        SetCvParameters("0.5", "0.5", "-0.5", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"), RunEnded(), PlotShown(plot),
         Menu(kIdZoomIn, "Graphics > Zoom In")},
    }));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-zoom-failed.png");

    CIzView& view = *View();
    const float x1 = DataXAt(4000, 8000);
    const float x2 = DataXAt(7000, 3500);
    const float y1 = DataYAt(7000, 3500);
    const float y2 = DataYAt(4000, 8000);
    failure = Perform({
        DragLogical({4000, 8000}, {7000, 3500}, "drag a box over the middle of the plot"),
        Repainted(plot, "see the zoomed plot"),
    });
    const std::filesystem::path zoomed = SaveScreenshot("izlab-zoom-box.png");
    ASSERT_FALSE(failure) << *failure << "; see " << zoomed;
    EXPECT_EQ(Document()->m_zoomed, 1);
    EXPECT_EQ(released, (std::array<float, 4>{std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)}));
    // The axes are drawn over the box (their ends on whole ticks around it).
    const float tolerance = 0.2f * (released[1] - released[0]);
    EXPECT_NEAR(view.m_xMin, released[0], tolerance) << zoomed;
    EXPECT_NEAR(view.m_xMax, released[1], tolerance) << zoomed;

    plat::RgbImage unzoomed;
    failure = Perform({
        Menu(kIdZoomIn, "Graphics > Zoom In, off"),
        PlotShown(unzoomed),
    });
    ASSERT_FALSE(failure) << *failure;
    ASSERT_EQ(Document()->m_zoomed, 0);
    const float grabbed = DataXAt(3000, 1800);
    const std::array<float, 2> before{view.m_xMin, view.m_xMax};
    failure = Perform({
        {"rest on the X axis strip", {}, [this] {
             plat::QtUserInput::MoveInView(*DocumentWindow(), DeviceOf(3000, 1800));
             return View()->m_onXAxis == 1;
         }},
        DragLogical({3000, 1800}, {4500, 1800}, "drag the X axis to the right"),
        Repainted(unzoomed, "see the stretched axis"),
    });
    const std::filesystem::path stretched = SaveScreenshot("izlab-axis-drag.png");
    ASSERT_FALSE(failure) << *failure << "; see " << stretched;
    EXPECT_EQ(Document()->m_zoomed, 1);
    EXPECT_NE((std::array<float, 2>{released[0], released[1]}), before);
    EXPECT_NEAR(underRelease, grabbed, 1e-5f) << stretched;
}

// A differential pulse voltammogram with a Gaussian peak of 1 uA at -0.2 V, as the text listing
// writes one.
std::filesystem::path WriteDpvFile(const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / "peak.txt";
    std::ofstream file(path);
    file << "Sept. 15, 2024   10:20:30\nDifferential Pulse Polarography\nFile: PEAK.BIN\nData Source:  Experiment\n"
            "Header: peak\nNote: \n\nInit E (V) = -0.5\nFinal E (V) = 0.1\nIncr E (V) = 0.002\n"
            "Amplitude (V) = 0.05\nPulse Width (sec) = 0.05\nSample Width (sec) = 0.0167\nPulse Period (sec) = 0.5\n"
            "Quiet Time (sec) = 2\nSensitivity (A/V) = 1e-6\n\nPotential/V, Current/A\n\n";
    for (int i = 0; i <= 300; ++i) {
        const double e = -0.5 + 0.002 * i;
        const double current = 1e-6 * std::exp(-(e + 0.2) * (e + 0.2) / (2 * 0.03 * 0.03));
        file << e << "\t" << current << "\n";
    }
    return path;
}

TEST_F(MouseToolsWindowTest, ManualResultsMeasureThePeakOfAPulseVoltammogram)
{
    StartProgram({"--cell=resistor"}, {WriteDpvFile(Folder()).string()});
    plat::RgbImage plot;
    std::optional<std::string> failure = Perform({
        WindowReady(),
        PlotShown(plot),
        Menu(kIdManualResults, "Graphics > Manual Results"),
    });
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-manual-results-failed.png");
    ASSERT_EQ(Document()->m_dataParams.technique, 6);
    CIzView& view = *View();
    failure = Perform({
        {"let the plot settle", [] { return plat::Pump().PostedCount() == 0; }, {}},
        DragLogical({view.DataToLogicalX(-0.35f), view.DataToLogicalY(0.0f)},
                    {view.DataToLogicalX(-0.05f), view.DataToLogicalY(0.0f)}, "drag the baseline under the peak"),
        {"see the results written beside the plot", [this] { return View()->m_panelLine > 0.0f; }, {}},
    });
    const std::filesystem::path shot = SaveScreenshot("izlab-manual-results.png");
    ASSERT_FALSE(failure) << *failure << "; see " << shot;
    EXPECT_NEAR(view.m_peakPotential, -0.2f, 0.0021f) << shot;
    EXPECT_NEAR(view.m_peakCurrent, 1e-6f, 2e-8f);
    EXPECT_EQ(view.m_pickCount, 2);
}

}  // namespace
