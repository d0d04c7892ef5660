/*
 * Runs the document's hardware test command from an opened port to the text in its result dialog.
 * The simulated instrument has to be running before the port is opened, and the dialog script
 * queued before the command, which runs the dialog modally.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/HardwareTestTemplates.h"
#include "setup/Selftest.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/SimInstrument.h"

namespace {

constexpr int kPort = 5;

// Setup > Hardware Test through the document against the simulated instrument on its port.
TEST(HardwareTestCommand, ShowsTheResultsOfTheInstrument)
{
    apptest::QuickCalibration();
    apptest::TempFolder folder;
    apptest::UseProgramFolder(folder);
    linktest::IsolatePorts();
    // Marks the link as already set up before the document and the port are used.
    g_linkSetUpDone = 1;
    auto doc = std::make_unique<CIzDoc>();
    doc->m_modelNumber = 100;
    // The report formats these options: 1234 appears as ROM version 12.34 and 080307, year first,
    // as 7-Mar-2008.
    SimInstrumentProcess instrument(kPort, {"--model=100", "--firmware-version=1234", "--firmware-date=080307"});
    ASSERT_TRUE(instrument.Started());
    g_comPort = kPort;
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);

    std::string listed;
    TestDialogs().Script(kIddSelftest, plat::HeadlessDialogScript()
                                           .ExpectCaption("Hardware Test Results")
                                           .RunAs<CSelftest>([&listed](CSelftest& dialog) {
                                               // Copied while the dialog is open; the comparison
                                               // happens after it has closed.
                                               listed = dialog.Text(kIdcSelftestResults);
                                           })
                                           .PressOk());
    doc->OnSetupHardwareTest();
    EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    // A healthy front end: every offset and ratio within its tolerance.
    EXPECT_EQ(listed, "Digital circuitry test results:\r\n    ROM version: 12.34\r\n"
                      "    ROM revision date: 7-Mar-2008\r\n\r\nPotential offset test OK.\r\n\r\n"
                      "Channel 1 offset test OK.\r\n\r\nSensitivity test OK.\r\n\r\n"
                      "Analog circuitry test OK.\r\n");
    EXPECT_EQ(TestUi().Beeps().size(), 1u);
    // The link state is global, so it is reset for the tests that follow.
    ResetLinkGlobals();
}

}  // namespace
