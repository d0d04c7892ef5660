// Setup > Hardware Test and Setup > System in the real window, as a user does them: the self test
// of the simulated instrument lists its results with the verdict; System Setup moves the link to a
// second instrument on another pseudo-terminal; the Hardware Test bench panel, which no menu
// opens, sets DAC1 and reads the converters. The screenshots are kept by CI.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "link/ComPort.h"
#include "platform/MessagePump.h"
#include "setup/HardwareTestDialog.h"
#include "setup/TestZoCOnLink.h"
#include "link/LinkGlobals.h"
#include "res/CommandIds.h"
#include "res/HardwareTestTemplates.h"
#include "res/SystemSetupTemplates.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

using HardwareSetupWindowTest = ProgramWindowFixture;

TEST_F(HardwareSetupWindowTest, HardwareTestListsTheResultsWithTheVerdict)
{
    StartProgram({"--firmware-version=1234", "--firmware-date=080307"});
    std::filesystem::path shot;
    std::string listed;
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdSetupHardwareTest, "Setup > Hardware Test"),
        DialogShown(kIddSelftest, "Hardware Test Results"),
        {"see the verdict at the end of the list",
         [this, &listed] {
             listed = User().ShownText(kIdcSelftestResults);
             // The edit box shows each CR LF as a line break.
             std::erase(listed, '\r');
             return EndsWith(listed, "Analog circuitry test OK.\n");
         },
         [this, &shot] {
             shot = ScreenshotFolder() / "izlab-hardware-test.png";
             return plat::SavePngFile(User().ShownDialogPicture(), shot);
         }},
        PressEnter("close the results"),
        WindowReady(),
    });
    ASSERT_FALSE(failure) << *failure << "; listed: " << listed << "; see "
                          << SaveScreenshot("izlab-hardware-test-failed.png");
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(listed.rfind("Digital circuitry test results:\n    ROM version: 12.34\n"
                           "    ROM revision date: 7-Mar-2008\n",
                           0),
              0u)
        << listed;
}

TEST_F(HardwareSetupWindowTest, SystemSetupMovesTheLinkToAnotherPort)
{
    constexpr int kOtherPort = 9;
    StartProgram({});
    SimInstrumentProcess other(kOtherPort);
    ASSERT_TRUE(other.Started());
    std::filesystem::path shot;
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdSetupSystem, "Setup > System"),
        DialogShown(kIddSystem2, "System Setup"),
        Click(kIdcAutoDetectCom, "Automatically detect Com port, to choose the port by hand"),
        Click(kIdcCom1 + kOtherPort - 1, "Com 9"),
        {"keep a picture of the dialog", {},
         [this, &shot] {
             shot = ScreenshotFolder() / "izlab-system-setup.png";
             return plat::SavePngFile(User().ShownDialogPicture(), shot);
         }},
        // The first port open after a document window was made does nothing, so Set Com Port
        // leaves the dialog open here; OK opens the port.
        Click(kIdcSetComPort, "Set Com Port"),
        DialogShown(kIddSystem2, "System Setup, still open"),
        Click(plat::kIdOk, "OK in System Setup"),
        {"see the port change confirmed",
         [] { return plat::QtUserInput::MessageBoxText() == std::optional<std::string>("Serial port change successful."); },
         [] { return plat::QtUserInput::AnswerMessageBox(); }},
        WindowReady(),
    });
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-system-setup-failed.png");
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(g_comPort, kOtherPort);
    CComPort link;
    link.m_modelNumber = Document()->m_modelNumber;
    EXPECT_EQ(link.Handshake(), 1);
    EXPECT_TRUE(other.WaitForLog([](const std::vector<std::string>& lines) {
        return SimInstrumentProcess::Count(lines, "sync") > 0;
    }));
}

TEST_F(HardwareSetupWindowTest, TheBenchPanelSetsDac1AndReadsTheConverters)
{
    StartProgram({});
    CTestZoC test = TestZoCOnLink();
    std::filesystem::path shot;
    const std::optional<std::string> failure = Perform({
        WindowReady(),
        {"open the Hardware Test panel", {},
         [&test] {
             plat::Pump().Post([&test] {
                 HardwareTestDialog panel(test);
                 panel.DoModal();
             });
             return true;
         }},
        DialogShown(kIddHardwareTest, "Hardware Test"),
        Type(kIdcBenchModel, "100"),
        Type(kIdcBenchDac1, "1"),
        Click(kIdcBenchSetDacs, "Set of the DACs"),
        Click(kIdcBenchReadAdc, "Read"),
        // E1 at 1 V: the potential input reads it through its divider, corrected back to E1.
        {"see the potential read back", [this] { return User().ShownText(kIdcBenchE).rfind("-1.000", 0) == 0; },
         [this, &shot] {
             shot = ScreenshotFolder() / "izlab-hardware-test-panel.png";
             return plat::SavePngFile(User().ShownDialogPicture(), shot);
         }},
        Click(plat::kIdOk, "OK in the panel"),
        WindowReady(),
    });
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-hardware-test-panel-failed.png");
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(Instrument().WaitForLine("frame 03 00 01 00 66 66"));
}

}  // namespace
