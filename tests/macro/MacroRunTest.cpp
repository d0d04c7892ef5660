// Macros that run experiments, through the document and the run hooks against the simulated
// instrument in real (scaled) time: the paint hand-off as the view does it, a Stop during a run,
// and the open-circuit options at the next run.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/RunHold.h"
#include "platform/MessagePump.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/TimedPromptTemplates.h"
#include "run/RunGlobals.h"
#include "tests/macro/MacroTestSupport.h"
#include "tests/run/DocumentRun.h"
#include "tests/setup/PromptScript.h"

namespace {

constexpr int kPort = 11;

class MacroRun : public DocumentRunFixture {
protected:
    void SetUp() override
    {
        DocumentRunFixture::SetUp();
        PaintRequestedRuns(m_dc, [this](CIzDoc&) {
            ++m_runs;
            if (m_onRun) {
                m_onRun(m_runs);
            }
        });
    }

    void RunMacroAgainst(const std::string& text, std::vector<std::string> options)
    {
        m_instrument.reset();  // one instrument on the port at a time
        m_instrument = std::make_unique<SimInstrumentProcess>(kPort, std::move(options));
        ASSERT_TRUE(m_instrument->Started());
        plat::InstallClock(&m_clock);
        g_comPort = kPort;
        CComPort opener;
        ASSERT_EQ(opener.Open(), 1);
        g_macroText = text + "\n";
        m_doc->RunMacro();
        g_hComPort->Close();
        plat::InstallClock(&TestClock());
    }

    std::string Macro(const std::string& body) const { return InFolder("tech:cv\n" + kCvParameters + body); }

    std::string InFolder(const std::string& body) const { return "folder:" + m_folder.Path().string() + "\n" + body; }

    inline static const std::string kCvParameters = "ei:0.2\neh:0.2\nel:-0.2\nv:1\nsi:0.001\nqt:0\nsens:1e-4\n";

    // The view's paint, which passes over a due run the first `passedOver` times (as a paint that
    // only notes a changed technique does), each time asking for the next paint; `onPassOver` sees
    // each such paint.
    void PaintPassingOver(int passedOver, std::function<void()> onPassOver = {})
    {
        g_viewHooks.updateAllViews = [this, passedOver, onPassOver](CIzDoc& doc) {
            plat::Pump().Post([this, &doc, passedOver, onPassOver] {
                if (doc.m_running == 0 || doc.m_runStarted != 0) {
                    return;
                }
                if (m_passedOver++ < passedOver) {
                    if (onPassOver) {
                        onPassOver();
                    }
                    g_viewHooks.updateAllViews(doc);
                    return;
                }
                m_passedOver = 0;
                doc.m_runStarted = 1;
                ++m_runs;
                g_viewHooks.runExperiment(doc, m_dc);
            });
        };
    }

    int m_passedOver = 0;
    plat::RealClock m_clock;
    plat::RecordingDrawContext m_dc{plat::DeviceCaps{640, 480, 169, 127, 96, 96, false}};
    std::unique_ptr<SimInstrumentProcess> m_instrument;
    std::function<void(int)> m_onRun;
    int m_runs = 0;
};

TEST_F(MacroRun, StopDuringTheSecondRunEndsTheMacroWithTheFirstFileSaved)
{
    // The stop request reaches the second run through the messages it pumps.
    m_onRun = [this](int run) {
        if (run == 2) {
            plat::Pump().Post([this] { m_doc->OnStopRun(); });
        }
    };
    RunMacroAgainst(Macro("for:3\nrun\nsave:cv\nnext"), {"--cell=resistor", "--resistance=10000", "--time-scale=20"});
    EXPECT_EQ(m_runs, 2);
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "cv_1.bin"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "cv_2.bin"));
    EXPECT_EQ(m_doc->m_stopBatch, 0);
    EXPECT_EQ(g_stopRequest, 0);
    EXPECT_EQ(g_macroExecuting, 0);
}

TEST_F(MacroRun, OpenCircuitOffsetsApplyAtTheNextRun)
{
    RunMacroAgainst(Macro("eh:0.5\nel:-0.5\neioei:0.1\neioef:-0.2\nrun"),
                    {"--cell=couple", "--rest-potential=-0.25", "--time-scale=20"});
    EXPECT_EQ(m_runs, 1);
    EXPECT_EQ(m_doc->m_runFailed, 0);
    EXPECT_NEAR(m_doc->m_params.initE, -0.15f, 1e-6f);
    // The final potential is the measured potential plus the offset, not rounded.
    EXPECT_NEAR(m_doc->m_params.finalE, -0.45f, 1e-4f);
}

TEST_F(MacroRun, RunNormalisesTheParametersFirst)
{
    // Potentials are rounded to 1 mV before the run starts.
    RunMacroAgainst(Macro("ei:0.1234\nrun\ntsave:cv"), {"--cell=resistor", "--time-scale=20"});
    EXPECT_EQ(m_runs, 1);
    EXPECT_FLOAT_EQ(m_doc->m_params.initE, 0.123f);
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "cv.txt"));
}

// Paints that pass over the due run come first: the run still ends before the next line, so
// every "save" writes its own run.
TEST_F(MacroRun, EachRunEndsBeforeTheNextLineWhateverThePaintsDoFirst)
{
    PaintPassingOver(3);
    RunMacroAgainst(Macro("for:3\nrun\nsave:cv\nnext"), {"--cell=resistor", "--resistance=10000", "--time-scale=20"});
    EXPECT_EQ(m_runs, 3);
    for (const char* name : {"cv_1.bin", "cv_2.bin", "cv_3.bin"}) {
        EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / name)) << name;
    }
}

// With the override warning on, a "run" asks only over points never saved, and Cancel ends the
// macro there; a "tech" line drops the macro's own run without a question, so the next run has
// nothing to override.
TEST_F(MacroRun, TheOverrideQuestionComesOnlyOverPointsAndItsCancelEndsTheMacro)
{
    g_overrideWarning = 1;
    const struct {
        const char* name;
        std::int32_t points;  // held, never saved, when the macro starts
        std::string body;
        std::optional<plat::MessageResult> answer;  // none: no question
        int runs;
    } cases[] = {
        {"no points", 0, kCvParameters + "run\nsave:a", std::nullopt, 1},
        {"cancelled", 5, kCvParameters + "run\nsave:a", plat::MessageResult::Cancel, 0},
        {"accepted", 5, kCvParameters + "run\nsave:a", plat::MessageResult::Ok, 1},
        {"its own run", 0, kCvParameters + "run\ntech:cv\n" + kCvParameters + "run\nsave:a", std::nullopt, 2},
        {"its own run again", 0, kCvParameters + "run\nrun\nsave:a", std::nullopt, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc->m_dataSaved = 0;
        m_doc->m_params.pointCount = c.points;
        m_doc->m_dataParams.pointCount = c.points;
        const std::size_t before = TestUi().Messages().size();
        const int runsBefore = m_runs;
        if (c.answer) {
            TestUi().QueueMessageResult(*c.answer);
        }
        RunMacroAgainst(InFolder(c.body), {"--cell=resistor", "--time-scale=20"});
        const auto& messages = TestUi().Messages();
        ASSERT_EQ(messages.size(), before + (c.answer ? 1 : 0));
        if (c.answer) {
            EXPECT_EQ(messages.back().text, "Present data will be overridden!");
        }
        EXPECT_EQ(m_runs - runsBefore, c.runs);
        EXPECT_EQ(std::filesystem::exists(m_folder.Path() / "a.bin"), c.runs > 0) << "the save after the run";
        EXPECT_EQ(m_doc->m_dataParams.pointCount, c.runs > 0 ? 800 : c.points);
        EXPECT_EQ(g_macroExecuting, 0);
        std::filesystem::remove(m_folder.Path() / "a.bin");
    }
}

// A Stop before any paint took the run, a document without a view, another run going and a set-up
// the run refuses: the run does not take place, and the macro ends before its "save".
TEST_F(MacroRun, ARunThatNeverStartsIsWithdrawnAndEndsTheMacro)
{
    std::optional<CRunHold> otherRun;  // another document's run
    const struct {
        const char* what;
        std::function<void()> paintsFor;
        std::string technique;  // the macro's technique line
        const char* message;    // what the user is told; none after a Stop
    } cases[] = {
        {"Stop first", [this] { PaintPassingOver(1, [this] { m_doc->OnStopRun(); }); }, "tech:cv\n", nullptr},
        {"no view", [] { g_viewHooks.updateAllViews = nullptr; }, "tech:cv\n",
         "The run did not start: no view took it."},
        {"another run going", [&otherRun] { otherRun.emplace(); }, "tech:cv\n",
         "The macro's run was refused: another run or command is in progress."},
        // A set-up no command of this family makes (a technique file may): chronopotentiometry on
        // the internal dummy cell.
        {"refused set-up",
         [this] {
             m_doc->m_params.technique = TechId::CP;
             m_doc->m_internalDummyCell = 1;
         },
         "", "Can not run CP with internal dummy cell. Please use external dummy cell."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.paintsFor();
        const std::size_t before = TestUi().Messages().size();
        if (c.message != nullptr) {
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        RunMacroAgainst(InFolder(c.technique + kCvParameters + "run\nsave:never"), {"--cell=resistor", "--time-scale=20"});
        otherRun.reset();
        m_doc->m_internalDummyCell = 0;
        const auto& messages = TestUi().Messages();
        ASSERT_EQ(messages.size(), before + (c.message != nullptr ? 1 : 0));
        if (c.message != nullptr) {
            EXPECT_EQ(messages.back().text, c.message);
        }
        EXPECT_EQ(m_runs, 0);
        EXPECT_EQ(m_doc->m_running, 0);
        EXPECT_EQ(g_running, 0);
        EXPECT_EQ(g_macroExecuting, 0);
        EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "never.bin"));
    }
}

// The macro's own points go without a question only while nothing else has changed them: once the
// user has smoothed them during a "delay", they are the user's, and "tech" asks first.
TEST_F(MacroRun, TheMacrosOwnPointsAreTheUsersOnceTheUserChangesThem)
{
    for (const bool smoothed : {false, true}) {
        SCOPED_TRACE(smoothed ? "smoothed during the delay" : "untouched");
        TestDialogs().Script(kIddDelayPrm, plat::HeadlessDialogScript()
                                               .Run([this, smoothed](plat::Dialog&) {
                                                   if (smoothed) {
                                                       m_doc->m_procOptions[0] = 1;  // the result overrides the data
                                                       m_doc->SmoothPresentData();
                                                   }
                                               })
                                               .Run(UntilEnded));
        const std::size_t before = TestUi().Messages().size();
        if (smoothed) {
            TestUi().QueueMessageResult(plat::MessageResult::Cancel);
        }
        RunMacroAgainst(Macro("run\ndelay:1\ntech:lsv"), {"--cell=resistor", "--time-scale=20"});
        ASSERT_EQ(TestUi().Messages().size(), before + (smoothed ? 1 : 0));
        if (smoothed) {
            EXPECT_EQ(TestUi().Messages().back().text, CIzDoc::kTechniqueChangeLoss);
        }
        EXPECT_EQ(m_doc->m_params.technique, smoothed ? TechId::CV : TechId::LSV);
        EXPECT_EQ(m_doc->m_dataParams.pointCount, smoothed ? 800 : 0);
    }
}

}  // namespace
