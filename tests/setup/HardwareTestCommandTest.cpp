#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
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
    g_linkSetUpDone = 1;
    auto doc = std::make_unique<CIzDoc>();
    doc->m_modelNumber = 100;
    SimInstrumentProcess instrument(kPort, {"--model=100"});
    ASSERT_TRUE(instrument.Started());
    g_comPort = kPort;
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);

    std::string listed;
    TestDialogs().Script(kIddSelftest, plat::HeadlessDialogScript()
                                           .ExpectCaption("Hardware Test Results")
                                           .RunAs<CSelftest>([&listed](CSelftest& dialog) {
                                               listed = dialog.Text(kIdcSelftestResults);
                                           })
                                           .PressOk());
    doc->OnSetupHardwareTest();
    EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    // The simulated instrument answers the information query with its model number as version.
    EXPECT_EQ(listed.rfind("Digital circuitry test results:\r\n    ROM version: 1.00\r\n", 0), 0u) << listed;
    ResetLinkGlobals();
}

}  // namespace
