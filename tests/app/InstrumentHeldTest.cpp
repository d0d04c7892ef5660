// The commands that talk to the instrument, given in one document while something else holds the
// instrument (another document's run, its series between runs, its macro between lines, the
// unattended start, the cell's handshake retries): greyed, and refused with one box when reached
// anyway (a direct command, as a macro or another window sends it), nothing written to the line
// and nothing read from it. Run Status still opens and keeps its options, but its Run and its OK
// (which sets the purge and stir outputs) are refused the same way. The commands that only look at
// or work up data stay as they were, and a fit holds nothing, nor does a simulation: one run to its
// end in another document leaves the instrument held as it was.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "link/CellCmd.h"
#include "link/ModelCatalog.h"
#include "platform/CommandUi.h"
#include "platform/MessagePump.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/PacFitTemplate.h"
#include "res/RunStatusTemplate.h"
#include "res/SeriesTemplates.h"
#include "run/RunGlobals.h"
#include "sim/SimHooks.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/setup/InstrumentLine.h"
#include "tests/sim/EnteredMechanism.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace {

using During = std::function<void()>;

// The view's paint of `doc`'s requested run: the run starts and ends at once, then `afterRun`.
void PaintEndingEachRun(std::function<void(CIzDoc&)> afterRun)
{
    g_viewHooks.updateAllViews = [afterRun](CIzDoc& doc) {
        plat::Pump().Post([afterRun, &doc] {
            if (doc.m_running == 0 || doc.m_runStarted != 0) {
                return;
            }
            doc.m_runStarted = 1;
            doc.EndRunHold();
            afterRun(doc);
        }, &doc);
    };
}

struct Holder {
    const char* name;
    // Takes the instrument through the holder document's own command and calls `during` while it
    // holds it.
    std::function<void(CIzDoc& holder, InstrumentLine& line, const During& during)> hold;
};

const Holder kHolders[] = {
    {"a run",
     [](CIzDoc& doc, InstrumentLine&, const During& during) {
         doc.OnRunExperiment();  // requested: no view has taken it yet
         ASSERT_EQ(doc.m_running, 1);
         during();
         doc.EndRunHold();  // withdrawn
     }},
    {"a series between its runs",
     [](CIzDoc& doc, InstrumentLine&, const During& during) {
         doc.m_repeatBase.clear();
         doc.m_repeatOptions = {0, 0, 2};
         TestUi().QueueMessageResult(plat::MessageResult::Yes);  // no base name: runs without files
         TestDialogs().Script(kIddMrun, plat::HeadlessDialogScript().Click(kIdcRepetitiveRun));
         bool tried = false;
         PaintEndingEachRun([&during, &tried](CIzDoc&) {
             if (!tried) {
                 tried = true;
                 plat::Pump().Post(during);  // pumped as the series asks for its second run
             }
         });
         doc.OnRepetitiveRuns();
     }},
    {"a macro between its lines",
     [](CIzDoc& doc, InstrumentLine&, const During& during) {
         g_macroText = "qt:0\nqt:1\n";
         plat::Pump().Post(during);
         doc.RunMacro();
     }},
    {"the unattended start",
     [](CIzDoc& doc, InstrumentLine&, const During& during) {
         doc.m_modelNumber = ModelCatalog::kModelJa;
         ASSERT_TRUE(doc.IsUnattendedSequenceDue());
         plat::Pump().Post(during);  // pumped before the first line of its (missing) macro file
         PaintEndingEachRun([](CIzDoc& d) { d.m_runFailed = 1; });
         doc.RunUnattendedSequence();
     }},
    {"the cell's handshake retries",
     [](CIzDoc&, InstrumentLine& line, const During& during) {
         line.answering = false;
         plat::Pump().Post(during);  // pumped in the pause before the first retry
         CCellCmd cell;
         cell.PurgeOn();
         line.answering = true;
     }},
};

struct HeldCommand {
    plat::CommandId command;
    bool offered;             // enabled in the menus while the instrument is held
    int runStatusButton = 0;  // the Run Status dialog's button pressed
};

// Each command that writes to or reads from the instrument's line, or starts what does.
const HeldCommand kHeldCommands[] = {
    {kIdOpenCircuitPotential, false},
    {kIdCell, false},
    {kIdStepFunctions, false},
    {kIdSetupHardwareTest, false},
    {kIdFileUpdateProgram, false},
    {kIdSetupSystem, false},
    {kIdRotatingDisk, false},
    {kIdRunExperiment, false},
    {kIdMacroCommand, false},
    {kIdRepetitiveRuns, false},
    // The options of the next run stay editable; only what would reach the instrument waits.
    {kIdRunStatus, true, kIdcRunNow},
    {kIdRunStatus, true, plat::kIdOk},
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
        doc->m_dataSaved = 1;
        return doc;
    }

    bool EnabledInFront(plat::CommandId command)
    {
        plat::CommandUi ui(command);
        EXPECT_TRUE(front->OnUpdateCommand(ui)) << command;
        return ui.Enabled().value_or(true);
    }

    // The user tries each command of the front document; each is refused with the one box.
    void TryTheHeldCommandsInFront()
    {
        ++tries;
        const std::size_t written = line->Transcript().size();
        const std::size_t waiting = line->BytesWaiting();
        const std::size_t dialogs = TestDialogs().Runs().size();
        DocCommandTarget target(*front);
        for (const HeldCommand& c : kHeldCommands) {
            SCOPED_TRACE(testing::Message() << "command " << c.command << ", button " << c.runStatusButton);
            EXPECT_EQ(EnabledInFront(c.command), c.offered);
            if (c.runStatusButton != 0) {
                TestDialogs().Script(kIddRunStatus, plat::HeadlessDialogScript().Click(c.runStatusButton));
            }
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
            const std::size_t boxesBefore = TestUi().Messages().size();
            EXPECT_TRUE(target.OnCommand(c.command));
            ASSERT_EQ(TestUi().Messages().size(), boxesBefore + 1);
            EXPECT_EQ(TestUi().Messages().back().text, kInstrumentHeld);
        }
        for (const plat::CommandId command : kDataCommands) {
            EXPECT_TRUE(EnabledInFront(command)) << command;
        }
        EXPECT_EQ(front->m_running, 0);
        EXPECT_EQ(TestDialogs().Runs().size(), dialogs + 2) << "no command but Run Status opened its dialog";
        EXPECT_EQ(line->Transcript().size(), written) << "nothing written";
        EXPECT_EQ(line->BytesWaiting(), waiting) << "nothing read";
    }

    // Each holder in turn holds the instrument while `during` runs once, then gives it back.
    void WhileEachHolderHolds(const During& during)
    {
        for (const Holder& h : kHolders) {
            SCOPED_TRACE(h.name);
            tries = 0;
            h.hold(*holder, *line, during);
            EXPECT_EQ(tries, 1) << "the commands were tried while it held the instrument";
            EXPECT_FALSE(IsInstrumentHeld()) << "given back";
            g_viewHooks.updateAllViews = nullptr;
            plat::Pump().Forget(holder.get());  // a paint posted for its last run stays unpumped
            holder = MakeDocument();
        }
    }

    apptest::TempFolder folder;
    std::unique_ptr<InstrumentLine> line = std::make_unique<InstrumentLine>();
    std::unique_ptr<CIzDoc> holder;
    std::unique_ptr<CIzDoc> front;
    int tries = 0;
};

TEST_F(InstrumentHeld, TheInstrumentsCommandsAreFreeWhenNothingHoldsIt)
{
    for (const HeldCommand& c : kHeldCommands) {
        EXPECT_TRUE(EnabledInFront(c.command)) << c.command;
    }
    EXPECT_FALSE(IsInstrumentHeld());
}

TEST_F(InstrumentHeld, AnotherHoldGreysTheInstrumentsCommandsAndRefusesThemWithOneBox)
{
    WhileEachHolderHolds([this] { TryTheHeldCommandsInFront(); });
}

// Sim > CV Simulate in a document of its own, run by its view's paint to its end: A + e = B, 1 mM
// A, 0.4 V to -0.4 V and back at 0.1 V/s.
void SimulateCvToItsEnd()
{
    CIzDoc doc;
    ASSERT_NO_FATAL_FAILURE(SetUpFastCouple(doc, 2.0f));
    CIzView view(doc);
    view.OnSize(800, 600);
    g_paintTechnique = doc.m_params.technique;
    DocCommandTarget(doc).OnCommand(kIdCvSimulate);
    plat::RecordingDrawContext dc(plat::DeviceCaps{800, 600});
    view.OnDraw(dc);
    EXPECT_EQ(doc.m_simRunning, 0);
    EXPECT_EQ(doc.m_params.srcSimulation, 1);
    EXPECT_EQ(doc.m_params.pointCount, 1600) << "the simulation ran to its end";
    plat::Pump().Forget(&doc);
}

// Sim > CV Simulate on a probe approach curve in a document of its own: computed at once.
void SimulateApproachCurveToItsEnd()
{
    CIzDoc doc;
    doc.m_params.technique = TechId::PAC;
    doc.m_params.secmParam = 5.0f;
    TestDialogs().Script(kIddPacFit, plat::HeadlessDialogScript().Click(kIdcPacConductor).PressOk());
    DocCommandTarget(doc).OnCommand(kIdCvSimulate);
    EXPECT_EQ(doc.m_params.srcSimulation, 1);
    EXPECT_GT(doc.m_params.pointCount, 0) << "the curve was computed";
}

TEST_F(InstrumentHeld, SimulationsInAnotherDocumentLeaveTheInstrumentHeld)
{
    InstallSimHooks();
    WhileEachHolderHolds([this] {
        const std::int32_t going = g_running;
        SimulateCvToItsEnd();
        SimulateApproachCurveToItsEnd();
        EXPECT_EQ(g_running, going) << "the simulations' marks ended with them";
        EXPECT_TRUE(IsInstrumentHeld());
        TryTheHeldCommandsInFront();
    });
}

TEST_F(InstrumentHeld, TheUnattendedStartWaitsForAFreeInstrument)
{
    front->m_modelNumber = ModelCatalog::kModelJa;
    EXPECT_TRUE(front->IsUnattendedSequenceDue());
    holder->OnRunExperiment();
    EXPECT_FALSE(front->IsUnattendedSequenceDue()) << "another document's run is requested";
    holder->EndRunHold();
    EXPECT_TRUE(front->IsUnattendedSequenceDue());
}

TEST_F(InstrumentHeld, AFitHoldsNothing)
{
    holder->m_cvFit.m_fitRunning = 1;
    g_cvFitActive = 1;
    for (const plat::CommandId command : {kIdOpenCircuitPotential, kIdCell, kIdStepFunctions, kIdSetupHardwareTest,
                                          kIdFileUpdateProgram, kIdSetupSystem, kIdRotatingDisk}) {
        EXPECT_TRUE(EnabledInFront(command)) << command;
    }
    EXPECT_FALSE(IsInstrumentHeld());
}

}  // namespace
