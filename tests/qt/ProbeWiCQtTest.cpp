// "SECM Probe Control" in the real window against the simulated stage on a pseudo-terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/RgbImage.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDialogBackend.h"
#include "platform/qt/QtImageCanvas.h"
#include "platform/qt/QtUserInput.h"
#include "probe/PositionerState.h"
#include "probe/ProbeWiC.h"
#include "res/ProbeTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/SimInstrument.h"

namespace {

constexpr int kPort = 7;

std::filesystem::path ScreenshotFolder()
{
    // The link gives the path of the running test program; the first parent_path drops the file
    // name, the second its folder. A program at /build/bin/tests thus writes to
    // /build/screenshots. Without /proc, read_symlink throws.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
}

TEST(ProbeWiCQt, AMoveOfXChangesTheReadOutsToTheStagesPosition)
{
    linktest::IsolatePorts();
    SimInstrumentProcess instrument(kPort, {"--model=" + std::to_string(ModelCatalog::kStepperPiezoModel),
                                            "--stage-start=25000,24000,23000", "--piezo-records=1000000,6000000,10000"});
    ASSERT_TRUE(instrument.Started());
    g_comPort = kPort;
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);

    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    std::string before;
    std::string after;
    plat::RgbImage picture;
    // The steps work on the panel while DoModal holds this function, so they are handed to
    // RunLater before it. They capture the locals above by reference and leave what they read
    // there for the checks at the end.
    const std::vector<std::function<void()>> steps{
        [&] {
            EXPECT_EQ(user.TopDialogId(), kIddProbeWiC);
            before = user.ShownText(kIdcStageAbsolute[0]);
            for (const int id : kIdcFullRange) {
                EXPECT_TRUE(user.Type(id, "100"));
            }
            EXPECT_TRUE(user.Type(kIdcStageTravel[0], "100"));
        },
        [&] { EXPECT_TRUE(user.Click(kIdcStageMove[0])); },
        [&] {
            // The new position is read and the picture taken before the cancel, since that click
            // closes the dialog and lets DoModal return.
            after = user.ShownText(kIdcStageAbsolute[0]);
            picture = user.TopDialogPicture();
            EXPECT_TRUE(user.Click(plat::kIdCancel));
        },
    };
    plat::QtUserInput::RunLater(steps);
    CProbeWiC panel;
    panel.DoModal();
    plat::QtApplication::ProcessEvents();
    // The backends and the link globals are put back before the checks below, so an ASSERT that
    // leaves the test early can't skip it.
    application.UninstallBackends();
    ResetLinkGlobals();

    EXPECT_EQ(before, "25000.000");
    // A travel of 100 from 25000 ends 0.001 short of 25100, and the global position must agree
    // with the text shown.
    EXPECT_EQ(after, "25099.999");
    EXPECT_NEAR(g_stagePosition[0], 25099.999, 1e-9);
    ASSERT_FALSE(picture.Empty());
    std::filesystem::create_directories(ScreenshotFolder());
    EXPECT_TRUE(plat::SavePngFile(picture, ScreenshotFolder() / "izlab-probe-control.png"));
}

}  // namespace
