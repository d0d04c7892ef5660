#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GlobalState.h"
#include "platform/Clock.h"
#include "platform/DialogBackend.h"
#include "platform/PrintServices.h"
#include "platform/UiServices.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessPrinting.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"

namespace {

std::unique_ptr<plat::HeadlessUi> g_testUi;
std::unique_ptr<plat::HeadlessDialogBackend> g_testDialogs;
std::unique_ptr<plat::HeadlessPrinting> g_testPrinting;
std::unique_ptr<plat::VirtualClock> g_testClock;

void ReportProblems(const std::vector<std::string>& problems)
{
    for (const std::string& problem : problems) {
        ADD_FAILURE() << problem;
    }
}

// Every test starts from the process state of a fresh program with the headless desktop, the
// headless dialogs and a virtual clock installed, and fails if it left a scripted answer unused
// or asked the user something it did not script (even when the code swallowed the exception).
class FreshProcessState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        ResetGlobalState();
        g_testUi = std::make_unique<plat::HeadlessUi>();
        g_testDialogs = std::make_unique<plat::HeadlessDialogBackend>();
        g_testClock = std::make_unique<plat::VirtualClock>();
        g_testPrinting = std::make_unique<plat::HeadlessPrinting>();
        plat::InstallUi(g_testUi.get());
        plat::InstallDialogBackend(g_testDialogs.get());
        plat::InstallPrinting(g_testPrinting.get());
        plat::InstallClock(g_testClock.get());
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // Listeners appended after the printer see the end first, so a failure added here still
        // belongs to the test that just ran.
        ReportProblems(g_testUi->Failures());
        ReportProblems(g_testUi->UnconsumedScripts());
        ReportProblems(g_testDialogs->Failures());
        ReportProblems(g_testDialogs->UnconsumedScripts());
        ReportProblems(g_testPrinting->Failures());
        ReportProblems(g_testPrinting->UnconsumedScripts());
        ResetGlobalState();
    }
};

}  // namespace

plat::HeadlessUi& TestUi()
{
    return *g_testUi;
}

plat::HeadlessDialogBackend& TestDialogs()
{
    return *g_testDialogs;
}

plat::HeadlessPrinting& TestPrinting()
{
    return *g_testPrinting;
}

plat::VirtualClock& TestClock()
{
    return *g_testClock;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return RUN_ALL_TESTS();
}
