// The commands that talk to the instrument, given in one document while a run, a series or a macro
// of another document holds the instrument: greyed, and refused with one box when reached anyway
// (a direct command, as a macro or another window sends it), nothing written to the line and
// nothing read from it. The commands that only look at or work up data stay as they were, and a
// fit holds nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "link/ModelCatalog.h"
#include "platform/CommandUi.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "run/RunGlobals.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/setup/InstrumentLine.h"

namespace {

struct Holder {
    const char* name;
    std::function<void(CIzDoc&)> hold;
};

const Holder kHolders[] = {
    {"a run",
     [](CIzDoc& doc) {
         doc.m_running = 1;
         g_running = 1;
     }},
    {"a series between its runs", [](CIzDoc& doc) { doc.m_repeatRunIndex = 1; }},
    {"a macro between its lines",
     [](CIzDoc& doc) {
         doc.m_macroRunning = 1;
         g_macroExecuting = 1;
     }},
};

// Each command that writes to or reads from the instrument's line.
constexpr plat::CommandId kInstrumentCommands[] = {
    kIdOpenCircuitPotential, kIdCell, kIdStepFunctions, kIdSetupHardwareTest, kIdFileUpdateProgram,
    kIdSetupSystem, kIdRotatingDisk,
};

// Commands that only look at or work up data, and the set-up of the next run.
constexpr plat::CommandId kDataCommands[] = {
    kIdGraphOptions, kIdSmooth, kIdFileSaveAs, kIdDataListing, kIdPreconditioning, kIdFilterSetting,
    kIdStrippingMode, kIdRunStatus, kIdSetupParameters, kIdSetupTechnique,
};

class InstrumentHeld : public testing::Test {
protected:
    InstrumentHeld()
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
        holder = MakeDocument();
        front = MakeDocument();
        // Bytes of the holder's run, waiting to be read.
        line->QueueInput({0x12, 0x34, 0x56, 0x78});
    }

    static std::unique_ptr<CIzDoc> MakeDocument()
    {
        auto doc = apptest::PlottedCvDocument();
        doc->m_modelNumber = ModelCatalog::kRotatingDiskModels[0];
        return doc;
    }

    bool EnabledInFront(plat::CommandId command)
    {
        plat::CommandUi ui(command);
        EXPECT_TRUE(front->OnUpdateCommand(ui)) << command;
        return ui.Enabled().value_or(true);
    }

    apptest::TempFolder folder;
    std::unique_ptr<InstrumentLine> line = std::make_unique<InstrumentLine>();
    std::unique_ptr<CIzDoc> holder;
    std::unique_ptr<CIzDoc> front;
};

TEST_F(InstrumentHeld, TheInstrumentsCommandsAreFreeWhenNothingHoldsIt)
{
    for (const plat::CommandId command : kInstrumentCommands) {
        EXPECT_TRUE(EnabledInFront(command)) << command;
    }
}

TEST_F(InstrumentHeld, AnotherDocumentsHoldGreysTheInstrumentsCommandsAndRefusesThemWithOneBox)
{
    DocCommandTarget target(*front);
    for (const Holder& h : kHolders) {
        SCOPED_TRACE(h.name);
        h.hold(*holder);
        for (const plat::CommandId command : kInstrumentCommands) {
            SCOPED_TRACE(command);
            EXPECT_FALSE(EnabledInFront(command));
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
            const std::size_t boxesBefore = TestUi().Messages().size();
            EXPECT_TRUE(target.OnCommand(command));
            ASSERT_EQ(TestUi().Messages().size(), boxesBefore + 1);
            EXPECT_EQ(TestUi().Messages().back().text, kInstrumentHeld);
        }
        EXPECT_FALSE(EnabledInFront(kIdSecmProbe));
        for (const plat::CommandId command : kDataCommands) {
            EXPECT_TRUE(EnabledInFront(command)) << command;
        }
        g_running = 0;
        g_macroExecuting = 0;
        holder = MakeDocument();
    }
    EXPECT_TRUE(TestDialogs().Runs().empty()) << "no command opened its dialog";
    EXPECT_EQ(line->Handshakes(), 0);
    EXPECT_TRUE(line->Transcript().empty()) << "nothing written";
    EXPECT_EQ(line->BytesWaiting(), 4u) << "the run's bytes were not read away";
}

TEST_F(InstrumentHeld, AFitHoldsNothing)
{
    holder->m_cvFit.m_fitRunning = 1;
    g_cvFitActive = 1;
    for (const plat::CommandId command : kInstrumentCommands) {
        EXPECT_TRUE(EnabledInFront(command)) << command;
    }
    EXPECT_FALSE(IsInstrumentHeld());
}

}  // namespace
