// The run holds the instrument from its request to its end and gives it back on every road out:
// an exception out of the run (a menu run, a series' run, a macro's run), a Stop in a series, a
// run refused at its port (whose box shows with nothing held). Each time the next run works at
// once, against the simulated instrument.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/RequestedRun.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/CommandUi.h"
#include "platform/MessagePump.h"
#include "platform/RecordingDrawContext.h"
#include "platform/SerialPort.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/SeriesTemplates.h"
#include "run/RunGlobals.h"
#include "tests/TestEnvironment.h"
#include "tests/app/FrameTestSupport.h"
#include "tests/run/DocumentRun.h"

namespace {

constexpr int kPort = 5;

struct RunBroke {};

// A drawing context whose first change of state, at the start of the run, throws.
class BreakingContext : public plat::RecordingDrawContext {
public:
    using RecordingDrawContext::RecordingDrawContext;

protected:
    void BeforeStateChange() override
    {
        RecordingDrawContext::BeforeStateChange();
        if (m_armed) {
            m_armed = false;
            throw RunBroke{};
        }
    }

private:
    bool m_armed = true;
};

// What the user saw of the program when a box came up.
struct BoxSeen {
    std::string text;
    bool instrumentHeld;
    bool pauseOffered;
    bool stopOffered;
    bool runOrLoopGoing;  // what refuses the program's close
};

// Answers every box with OK, noting what the document's run controls and the instrument's rule
// said at that moment.
class BoxWitness : public plat::HeadlessUi {
public:
    explicit BoxWitness(CIzDoc& doc) : m_doc(doc) { plat::InstallUi(this); }
    ~BoxWitness() override { plat::InstallUi(&TestUi()); }
    BoxWitness(const BoxWitness&) = delete;
    BoxWitness& operator=(const BoxWitness&) = delete;

    plat::MessageResult ShowMessage(const plat::MessageRequest& request) override
    {
        m_seen.push_back({request.text, IsInstrumentHeld(), Offered(kIdPauseResume), Offered(kIdStopRun),
                          g_running != 0 || plat::Pump().IsInLongLoop()});
        return plat::MessageResult::Ok;
    }
    const std::vector<BoxSeen>& Seen() const { return m_seen; }

private:
    bool Offered(plat::CommandId command)
    {
        plat::CommandUi ui(command);
        m_doc.OnUpdateCommand(ui);
        return ui.Enabled().value_or(true);
    }

    CIzDoc& m_doc;
    std::vector<BoxSeen> m_seen;
};

class RunHold : public DocumentRunFixture {
protected:
    void SetUp() override
    {
        DocumentRunFixture::SetUp();
        g_overrideWarning = 0;
        g_comPort = kPort;
        SetShortCyclicSweep();
    }
    void TearDown() override
    {
        g_viewHooks.updateAllViews = nullptr;
        g_hComPort->Close();
        DocumentRunFixture::TearDown();
    }

    // The instrument behind COM kPort; the port is left as it was.
    std::unique_ptr<SimInstrumentProcess> StartInstrument()
    {
        auto instrument = std::make_unique<SimInstrumentProcess>(
            kPort, std::vector<std::string>{"--cell=resistor", "--resistance=10000", "--time-scale=50"});
        EXPECT_TRUE(instrument->Started());
        m_clock.SetScale(instrument->TimeScale());
        plat::InstallClock(&m_clock);
        return instrument;
    }

    // The instrument, its port opened as the program's port.
    std::unique_ptr<SimInstrumentProcess> ConnectInstrument()
    {
        auto instrument = StartInstrument();
        OpenInstrumentPort(*instrument, m_clock);
        return instrument;
    }

    // Nothing holds the instrument and nothing of the run is left going.
    void ExpectAllGivenBack()
    {
        EXPECT_FALSE(IsInstrumentHeld());
        EXPECT_EQ(g_running, 0);
        EXPECT_EQ(m_doc->m_running, 0);
        EXPECT_FALSE(plat::Pump().IsInLongLoop());
        EXPECT_EQ(g_macroExecuting, 0);
        plat::CommandUi stop(kIdStopRun);
        m_doc->OnUpdateCommand(stop);
        EXPECT_FALSE(stop.Enabled().value_or(true)) << "Stop is greyed";
    }

    // The user's next Run, painted on an ordinary context: it runs and takes its points.
    void ExpectTheNextRunWorks()
    {
        plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
        PaintRequestedRuns(dc);
        m_doc->OnRunExperiment();
        ASSERT_EQ(m_doc->m_running, 1) << "the next Run is granted";
        plat::Pump().PumpPending();  // the message loop's paint runs it
        EXPECT_EQ(m_doc->m_runStarted, 1);
        EXPECT_EQ(m_doc->m_runFailed, 0);
        EXPECT_EQ(m_doc->m_params.pointCount, 200);
        ExpectAllGivenBack();
    }

    PauseScaledClock m_clock;
};

struct BrokenRunCase {
    const char* name;
    std::function<void(CIzDoc&)> start;  // starts the run that the paint breaks
};

TEST_F(RunHold, AnExceptionOutOfARunGivesTheInstrumentBackAndTheNextRunWorks)
{
    const BrokenRunCase cases[] = {
        {"the menu's run",
         [](CIzDoc& doc) {
             doc.OnRunExperiment();
             plat::Pump().PumpPending();
         }},
        {"a series' run",
         [](CIzDoc& doc) {
             doc.m_repeatBase.clear();
             doc.m_repeatOptions = {0, 0, 2};
             TestUi().QueueMessageResult(plat::MessageResult::Yes);  // no base name: runs without files
             TestDialogs().Script(kIddMrun, plat::HeadlessDialogScript().Click(kIdcRepetitiveRun));
             doc.OnRepetitiveRuns();
         }},
        {"a macro's run",
         [](CIzDoc& doc) {
             g_macroText = "run\nrun\n";
             doc.RunMacro();
         }},
    };
    const auto instrument = ConnectInstrument();
    for (const BrokenRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        BreakingContext breaking(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
        PaintRequestedRuns(breaking);
        EXPECT_THROW(c.start(*m_doc), RunBroke);
        ExpectAllGivenBack();
        ExpectTheNextRunWorks();
    }
}

// Stop in the first run of a series: the series ends, and with it its hold.
TEST_F(RunHold, ASeriesStoppedInARunGivesItsHoldBack)
{
    const auto instrument = ConnectInstrument();
    m_doc->m_params.quietTime = 1.0f;  // the run pumps the Stop in its quiet time
    plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
    int runs = 0;
    PaintRequestedRuns(dc, [&runs](CIzDoc& doc) {
        ++runs;
        plat::Pump().Post([&doc] { doc.OnStopRun(); });
    });
    m_doc->m_repeatBase.clear();
    m_doc->m_repeatOptions = {0, 0, 3};
    TestUi().QueueMessageResult(plat::MessageResult::Yes);  // no base name: runs without files
    TestDialogs().Script(kIddMrun, plat::HeadlessDialogScript().Click(kIdcRepetitiveRun));
    m_doc->OnRepetitiveRuns();
    EXPECT_EQ(runs, 1) << "the Stop ended the series";
    ExpectAllGivenBack();
    m_doc->m_params.quietTime = 0.0f;
    ExpectTheNextRunWorks();
}

struct PortRefusalCase {
    const char* name;
    const char* box;
    std::function<void()> refuse;     // makes the port refuse to open
    std::function<void()> openAgain;  // lets it open again
};

// A Run refused at its port: its box comes with the instrument free and Pause / Stop greyed, and
// once answered, closing the program and the next Run work at once.
TEST_F(RunHold, ARunRefusedAtThePortShowsItsBoxWithNothingHeld)
{
    std::unique_ptr<SimInstrumentProcess> instrument;
    plat::SerialPort otherProgram;
    const PortRefusalCase cases[] = {
        {"no device behind the port",
         "Can not open COM 5.\n\nMake sure the instrument is connected and powered on.\n\n"
         "To change COM ports, use the Setup > System command.",
         [] {}, [this, &instrument] { instrument = StartInstrument(); }},
        {"another program holds the port", "Can not open the specified com port. It may be in use.",
         [&instrument, &otherProgram] {
             g_hComPort->Close();
             EXPECT_EQ(otherProgram.OpenPath(instrument->DevicePath(), 19200), plat::SerialOpenStatus::Ok);
         },
         [&otherProgram] { otherProgram.Close(); }},
    };
    for (const PortRefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.refuse();
        // The port could not be opened before either, as in a second copy of the program.
        CComPort opener;
        opener.m_showErrors = 0;
        ASSERT_EQ(opener.Open(), 0);
        plat::RecordingDrawContext dc(plat::DeviceCaps{640, 480, 169, 127, 96, 96, false});
        PaintRequestedRuns(dc);
        {
            const BoxWitness witness(*m_doc);
            m_doc->OnRunExperiment();
            PumpUntilRequestedRunEnds(*m_doc);
            EXPECT_EQ(m_doc->m_runFailed, 1);
            ASSERT_EQ(witness.Seen().size(), 1u);
            const BoxSeen& seen = witness.Seen()[0];
            EXPECT_EQ(seen.text, c.box);
            EXPECT_FALSE(seen.instrumentHeld);
            EXPECT_FALSE(seen.pauseOffered);
            EXPECT_FALSE(seen.stopOffered);
            EXPECT_FALSE(seen.runOrLoopGoing) << "answered, the box leaves nothing that refuses the close";
        }
        ExpectAllGivenBack();
        apptest::FakeFrameHost host;
        CMainFrame frame(host);
        frame.OnCreate();
        EXPECT_TRUE(frame.OnClose()) << "the program closes";
        c.openAgain();
        ExpectTheNextRunWorks();
    }
}

}  // namespace
