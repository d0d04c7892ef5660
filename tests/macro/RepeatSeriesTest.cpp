// Series of runs on the virtual clock, with a paint that stands in for the run (it takes a few
// points and ends at once): the Repetitive Runs command with its files, prompts, average and
// report, and the multiplexer's channel series on an in-memory instrument.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/SettingsGlobals.h"
#include "files/DocFile.h"
#include "link/ModelCatalog.h"
#include "macro/Mrun.h"
#include "macro/MrunPrm3.h"
#include "macro/SeriesFiles.h"
#include "macro/SeriesGlobals.h"
#include "platform/MessagePump.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/SeriesTemplates.h"
#include "res/TimedPromptTemplates.h"
#include "run/RunGlobals.h"
#include "setup/MrunPrm1.h"
#include "tests/macro/MacroTestSupport.h"
#include "tests/setup/InstrumentLine.h"
#include "tests/setup/PromptScript.h"
#include "view/ViewHooks.h"

namespace {

namespace fs = std::filesystem;
using plat::HeadlessDialogScript;
using plat::MessageResult;
using Frame = InstrumentLine::Frame;

// The paint writes this many points and SavedY reads this many back, so the header's count, the
// arrays and the comparisons agree as long as they share this constant.
constexpr std::int32_t kPoints = 5;

// The fixture replaces the view hook with a paint that counts its runs in m_runs. A test picks the
// run to stop or to fail by number before it starts the series, then checks the document, the
// files and the boxes afterwards.
class RepeatSeries : public MacroDocument {
protected:
    RepeatSeries()
    {
        m_doc->m_modelNumber = 100;
        m_doc->m_params.pointCount = kPoints;
        // A window to sweep, so that the saved runs are files File Open (and every reader) shows.
        m_doc->m_params.highE = 1.0f;
        m_doc->m_params.initPolarity = 1.0f;
        // The view's paint: the requested run is carried out when the series lets messages through.
        g_viewHooks.updateAllViews = [this](CIzDoc& doc) {
            // The hook only queues the work. The series gets its update call back before any point
            // exists, and the run happens once the message pump dispatches this closure, which
            // holds the document by reference and must not outlive it.
            plat::Pump().Post([this, &doc] {
                // More than one paint can be queued for a single request. The first marks the run
                // as started, so a later one finds the mark and returns, and m_runs counts runs
                // and not paints.
                if (doc.m_running == 0 || doc.m_runStarted != 0) {
                    return;
                }
                doc.m_runStarted = 1;
                ++m_runs;
                EXPECT_TRUE(CIzDoc::IsMacroRefused()) << "no macro beside a series";
                // The count was raised just above, so runs are numbered from 1 and the default 0
                // in m_stoppedRun and m_failingRun matches no run.
                if (m_runs == m_stoppedRun) {
                    doc.OnStopRun();  // Stop while the run is going
                }
                // This comes before the failure branch, so a failed run goes through it just as a
                // completed or stopped one does.
                doc.EndRunHold();
                // A failing run returns before it touches the arrays, the header or m_dataSaved.
                // Whatever the run before it left there stays present, which the failure case
                // below relies on.
                if (m_runs == m_failingRun) {
                    doc.m_runFailed = 1;
                    return;
                }
                // Points taken: the header describes them and no file holds them yet.
                for (std::int32_t k = 0; k < kPoints; ++k) {
                    doc.m_xRaw[static_cast<std::size_t>(k)] = 0.1f * static_cast<float>(k);
                    doc.m_yRaw[static_cast<std::size_t>(k)] = RunValue(m_runs, k);
                }
                doc.m_params.pointCount = kPoints;
                // The copy follows the setting of the count, so m_dataParams describes the five
                // points just written. A stopped run gets here too and therefore leaves its points
                // present and unsaved.
                doc.CopyParamsToHeader();
                doc.m_dataSaved = 0;
            });
        };
    }

    // The run number is squared so that an average cannot pass for the middle run: for runs 1 to 3
    // the leading terms average 14/3 = 4.67e-6, while run 2 has 4e-6. The division by 3 fills the
    // float's digits, so a loss of precision in a saved file shows in an exact comparison.
    static float RunValue(int run, std::int32_t k)
    {
        return 1e-6f * static_cast<float>(run * run) + 1e-7f * static_cast<float>(k) / 3.0f;
    }

    // The folder name has a dot of its own. Cutting the whole path at its first dot would leave a
    // name ending in "run" and send the files elsewhere.
    std::string Base() const { return (m_folder.Path() / "run.2024" / "test").string(); }
    fs::path File(const std::string& name) const { return m_folder.Path() / "run.2024" / name; }

    // Control > Repetitive Runs with "Repetitive Run" pressed on the stored settings.
    void StartSeries(std::int32_t runs, std::int32_t prompt, std::int32_t interval = 0)
    {
        fs::create_directories(m_folder.Path() / "run.2024");
        // The stored order differs from the parameter order: prompt, interval, runs.
        // StartSeries(2, 0, 5) stores {0, 5, 2}.
        m_doc->m_repeatOptions = {prompt, interval, runs};
        // The ending ".old" gives the series something to cut from the base name. A name already
        // stored is kept, so a second series in one test starts from the name the first one left,
        // and m_emptyBase lets a test keep the name empty.
        if (m_doc->m_repeatBase.empty() && !m_emptyBase) {
            m_doc->m_repeatBase = Base() + ".old";
        }
        // The script has to be queued before the command, because the dialog is modal and plays it
        // while OnRepetitiveRuns is still on the stack.
        TestDialogs().Script(kIddMrun, HeadlessDialogScript().Click(kIdcRepetitiveRun));
        m_doc->OnRepetitiveRuns();
    }

    std::vector<float> SavedY(const fs::path& path) const
    {
        CDocFile file;
        file.m_reading = 1;
        file.m_signature = g_fileSignature;
        file.m_filePath = path.string();
        // EXPECT is used because the fatal ASSERT macros of GoogleTest need a function that
        // returns void. The path in the message tells which file could not be read.
        EXPECT_EQ(file.ReadFile(), 1) << path;
        return std::vector<float>(file.m_yData.data(), file.m_yData.data() + kPoints);
    }

    std::vector<std::string> ReportLines() const
    {
        // Binary mode keeps the carriage return, and getline removes only the line feed, so each
        // line of a CR LF report still ends in '\r'. If the report does not exist the result is
        // empty.
        std::ifstream report(File("testRep.txt"), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(report, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    int m_runs = 0;
    int m_failingRun = 0;
    int m_stoppedRun = 0;
    // Clock reading in nanoseconds, taken from inside the count-down dialog, so that the time
    // before the prompt opened is not part of the measured wait.
    std::uint64_t m_countDownStart = 0;
    bool m_emptyBase = false;
};

TEST_F(RepeatSeries, TheDialogShowsAndStoresTheSettingsAndPlainOkRunsNothing)
{
    // Prompt 1, interval 7 and 4 runs. The script changes the prompt and the runs but not the
    // interval, so the 7 must come back unchanged in the stored {2, 7, 12}.
    m_doc->m_repeatOptions = {1, 7, 4};
    TestDialogs().Script(kIddMrun, HeadlessDialogScript()
                                       .ExpectItems(kIdcRunPeakShape, {"Default", "Gausian", "Diffusive", "Sygmoidal"})
                                       .ExpectItems(kIdcRunDataType, {"Original", "Semi-derivative", "derivative"})
                                       .ExpectSelection(kIdcRunPeakShape, 0)
                                       .ExpectCheck(kIdcPromptNone + 1, 1)
                                       .ExpectText(kIdcRunCount, "4")
                                       .SetText(kIdcRunCount, "0")
                                       .Click(kIdcRepetitiveRun)  // refused: runs are 1..999999
                                       .SetText(kIdcRunCount, "12")
                                       .Click(kIdcPromptTrigger)
                                       .Click(kIdcRunAverage)
                                       .Click(kIdcRunReport)
                                       .Choose(kIdcRunPeakShape, 3)
                                       .Choose(kIdcRunDataType, 2)
                                       .SetText(kIdcSeriesBaseName, "/data/b")
                                       .PressOk());
    // The answer is for the range message that the count "0" raises. It is queued ahead because
    // that box opens while the dialog's script is playing; the dialog stays open after it and the
    // script goes on.
    TestUi().QueueMessageResult(MessageResult::Ok);
    m_doc->OnRepetitiveRuns();
    EXPECT_EQ(m_doc->m_repeatOptions, (std::array<std::int32_t, 3>{2, 7, 12}));
    EXPECT_EQ(m_doc->m_repeatAverage, 1);
    EXPECT_EQ(m_doc->m_repeatReport, 1);
    EXPECT_EQ(m_doc->m_repeatBase, "/data/b");
    EXPECT_EQ(g_repeatPeakShape, 3);
    EXPECT_EQ(g_repeatDataType, 2);
    EXPECT_EQ(m_runs, 0) << "the refused Repetitive Run does not run at the later plain OK";
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter an integer between 1 and 999999.");

    // The twin without the external trigger.
    CMrunZo zo;
    EXPECT_FALSE(zo.HasControl(kIdcPromptTrigger));
    EXPECT_TRUE(zo.HasControl(kIdcPromptNone + 1));
}

TEST_F(RepeatSeries, ThreeRunsAreSavedWithTheirTextCopiesAndTheirFloatAverage)
{
    g_saveTextAsWell = 1;
    m_doc->m_repeatAverage = 1;
    m_doc->m_repeatReport = 1;
    StartSeries(3, 0);
    EXPECT_EQ(m_runs, 3);
    // The base name is cut in its file name only: the folder "run.2024" stays.
    EXPECT_EQ(m_doc->m_repeatBase, Base());
    // Numbers 1 to 3 are the runs and 0 is the average. Each has a text copy because
    // g_saveTextAsWell is set.
    for (const char* name : {"test1", "test2", "test3", "test0"}) {
        EXPECT_TRUE(fs::exists(File(std::string(name) + ".bin"))) << name;
        EXPECT_TRUE(fs::exists(File(std::string(name) + ".txt"))) << name;
    }
    EXPECT_EQ(SavedY(File("test2.bin"))[1], RunValue(2, 1));
    const std::vector<float> average = SavedY(File("test0.bin"));
    for (std::int32_t k = 0; k < kPoints; ++k) {
        // The sum is formed in float and in run order, then divided once. The comparison is exact,
        // so another order or a double accumulator could differ in the last bit and fail here.
        const float sum = RunValue(1, k) + RunValue(2, k) + RunValue(3, k);
        EXPECT_EQ(average[static_cast<std::size_t>(k)], sum / 3.0f) << k;
    }
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t n = 0; n < 3; ++n) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: the line begins with the full path of its run's file and a tab.
        EXPECT_EQ(lines[n].rfind(Base() + std::to_string(n + 1) + ".bin\t", 0), 0u) << lines[n];
        EXPECT_EQ(lines[n].back(), '\r');
    }
    EXPECT_EQ(m_doc->m_autoSaveBase, Base() + "Rep.txt");
    // With text copies on, the title ends as the average's .txt name; the series tests that do not
    // turn them on expect a .bin name.
    EXPECT_EQ(m_doc->m_titleText, Base() + "0.txt");
    EXPECT_EQ(m_doc->m_repeatRunIndex, 0);
    // One beep belongs to the whole series, not one to each of its three runs.
    EXPECT_EQ(TestUi().Beeps().size(), 1u);
}

TEST_F(RepeatSeries, ExistingFilesAreCountedAndNoStopsTheSeriesBeforeItsFirstRun)
{
    fs::create_directories(m_folder.Path() / "run.2024");
    // Only number 0, the average's name, exists beforehand. It is enough to raise the question,
    // with a count of 1, although this test does not ask for an average.
    std::ofstream(File("test0.bin")) << "x";
    TestUi().QueueMessageResult(MessageResult::No);
    StartSeries(2, 0);
    EXPECT_EQ(m_runs, 0) << "the refused Repetitive Run does not run at the later plain OK";
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "1 files will be overridden. Do you still want to continue?");
    EXPECT_EQ(TestUi().Messages()[0].caption, "Warning");
}

TEST_F(RepeatSeries, WithoutABaseNameTheRunsGoOnWithoutFiles)
{
    m_emptyBase = true;
    m_doc->m_repeatAverage = 1;
    m_doc->m_repeatReport = 1;
    TestUi().QueueMessageResult(MessageResult::Yes);
    StartSeries(2, 0);
    EXPECT_EQ(m_runs, 2);
    EXPECT_EQ(TestUi().Messages()[0].text,
              "No file base name is given. Data will not be saved. Do you still want to continue?");
    // Average and report are both switched on, yet neither leaves a file, since their names too
    // are built from the base name.
    EXPECT_TRUE(fs::is_empty(m_folder.Path() / "run.2024"));
    // No file holds the last run: closing asks.
    EXPECT_EQ(m_doc->m_titleText, "Run Unsaved");
    EXPECT_EQ(m_doc->m_dataSaved, 0);
}

TEST_F(RepeatSeries, TheCountDownBetweenRunsStartsTheNextRunWhenItHasRunOut)
{
    // Two runs have one gap, so one script is enough. It presses no button: UntilEnded lets the
    // virtual clock run until the prompt closes by itself.
    TestDialogs().Script(kIddMrunPrm1, HeadlessDialogScript()
                                           .ExpectText(kIdcRunNext, "2")
                                           .ExpectText(kIdcRunRemaining, "5")
                                           .ExpectText(kIdcRunTotal, "2")
                                           .Run([this](plat::Dialog&) {
                                               m_countDownStart = TestClock().ElapsedNanoseconds();
                                           })
                                           .Run(UntilEnded));
    StartSeries(2, 0, 5);
    EXPECT_EQ(m_runs, 2);
    // Nanoseconds become milliseconds. The interval of 5 s is the lower bound, and the 400 ms
    // above it leave room for the prompt to notice that its time is over.
    const std::uint64_t waited = (TestClock().ElapsedNanoseconds() - m_countDownStart) / 1000000;
    EXPECT_GE(waited, 5000u);
    EXPECT_LT(waited, 5400u);
}

TEST(RepeatPrompts, PausingTheCountDownKeepsTheRemainingTime)
{
    CMrunPrm1 prompt;
    prompt.SetCount(5);
    HeadlessDialogScript script;
    // The steps add up to 15 s: 2 s take the count from 5 to 3, a pause of 10 s leaves it at 3, 2
    // s more bring it to 1, and the last second ends the prompt.
    WaitTicks(script, 2000).ExpectText(kIdcRunRemaining, "3").Click(kIdcPauseResume);
    WaitTicks(script, 10000).ExpectText(kIdcRunRemaining, "3").Click(kIdcPauseResume);
    WaitTicks(script, 2000).ExpectText(kIdcRunRemaining, "1").Run(UntilEnded);
    TestDialogs().Script(kIddMrunPrm1, script);
    const std::uint64_t start = TestClock().ElapsedNanoseconds();
    // The dialog reports OK although the script never presses it, so a count that has run out
    // looks to the caller like a confirmed prompt.
    EXPECT_EQ(prompt.DoModal(), plat::kIdOk);
    const std::uint64_t waited = (TestClock().ElapsedNanoseconds() - start) / 1000000;
    EXPECT_GE(waited, 15000u);
    EXPECT_LT(waited, 15400u);
}

TEST_F(RepeatSeries, TheManualPromptComesBetweenRunsOnly)
{
    // Three runs have two gaps, so the prompt announces run 2 and then run 3 and is not shown
    // before run 1.
    for (const char* next : {"2", "3"}) {
        // After 1200 ms the elapsed field reads "1": it shows whole seconds and drops the rest.
        TestDialogs().Script(kIddMrunPrm2, WaitTicks(HeadlessDialogScript().ExpectText(kIdcRunNext, next), 1200)
                                               .ExpectText(kIdcRunElapsed, "1")
                                               .ExpectText(kIdcRunTotal, "3")
                                               .PressOk());
    }
    StartSeries(3, 1);
    EXPECT_EQ(m_runs, 3);
}

TEST_F(RepeatSeries, TheExternalTriggerStartsEachRunAndEndRunSendsEscapeOnce)
{
    InstrumentLine line;
    line.ReplyAfter(CMrunPrm3::kTriggerCommand, 1, {0});
    // Unlike the manual prompt, this one also comes before run 1. The first is ended by the
    // instrument's reply and the second by Cancel, so just one of the three runs takes place.
    TestDialogs().Script(kIddMrunPrm3, HeadlessDialogScript().ExpectText(kIdcRunNext, "1").Run(UntilEnded));
    TestDialogs().Script(kIddMrunPrm3, HeadlessDialogScript().ExpectText(kIdcRunNext, "2").PressCancel());
    m_doc->m_repeatReport = 1;
    StartSeries(3, 2);
    EXPECT_EQ(m_runs, 1);
    ASSERT_GE(line.Frames().size(), 2u);
    EXPECT_EQ(line.Frames()[0], (Frame{101, {0}}));
    // The prompt that the trigger ended must not send an escape; only the cancelled one does. The
    // next check places that byte at the very end of the traffic.
    EXPECT_EQ(std::count(line.Transcript().begin(), line.Transcript().end(), ModelCatalog::kEscape), 1);
    EXPECT_EQ(line.Transcript().back(), ModelCatalog::kEscape);
    EXPECT_TRUE(fs::exists(File("test1.bin")));
    EXPECT_EQ(ReportLines().size(), 1u);
    // A normal end: the header is the last run's and the title its file.
    EXPECT_EQ(m_doc->m_dataParams.pointCount, kPoints);
    EXPECT_EQ(m_doc->m_titleText, Base() + "1.bin");
}

// Stop during run 2 of 5, or a failed run 2: run 1 is saved, run 2 is not, no average. The present
// points are the stopped run's, unsaved, or after a failure run 1's, titled with its file.
TEST_F(RepeatSeries, AStoppedOrFailedRunEndsTheSeriesWithoutSavingIt)
{
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stop" : "failure");
        // Files left by the first pass would count as existing ones in the second and raise the
        // override question, for which no answer is queued.
        fs::remove_all(m_folder.Path() / "run.2024");
        m_runs = 0;
        (stop ? m_stoppedRun : m_failingRun) = 2;
        m_doc->m_repeatAverage = 1;
        m_doc->m_repeatReport = 1;
        StartSeries(5, 0);
        EXPECT_EQ(m_runs, 2);
        EXPECT_TRUE(fs::exists(File("test1.bin")));
        EXPECT_FALSE(fs::exists(File("test2.bin")));
        EXPECT_FALSE(fs::exists(File("test0.bin")));
        EXPECT_EQ(ReportLines().size(), 1u);
        // The sums of the average never lived in the present points.
        EXPECT_EQ(m_doc->m_yRaw[1], RunValue(stop ? 2 : 1, 1));
        EXPECT_EQ(m_doc->m_dataParams.pointCount, kPoints);
        EXPECT_EQ(m_doc->m_titleText, stop ? std::string("Run Unsaved") : Base() + "1.bin");
        // A stopped run cleared the flag when it took its points. A failed run returned earlier,
        // so the flag set by saving run 1 still holds.
        EXPECT_EQ(m_doc->m_dataSaved, stop ? 0 : 1);
        EXPECT_EQ(m_doc->m_repeatRunIndex, 0);
        m_stoppedRun = 0;
        m_failingRun = 0;
    }
    EXPECT_EQ(TestUi().Beeps().size(), 2u);
}

TEST_F(RepeatSeries, ARunThatDoesNotStartEndsTheSeriesUnsaved)
{
    g_overrideWarning = 1;
    m_doc->m_dataSaved = 0;
    // The new folder has no files to override, so this one answer reaches the question about the
    // present data. Cancel there keeps the paint from ever running.
    TestUi().QueueMessageResult(MessageResult::Cancel);  // "Present data will be overridden!"
    StartSeries(2, 0);
    EXPECT_EQ(m_runs, 0);
    EXPECT_FALSE(fs::exists(File("test1.bin")));
    EXPECT_EQ(m_doc->m_repeatRunIndex, 0);
}

TEST_F(RepeatSeries, NoSeriesStartsWhileAMacroRuns)
{
    g_macroExecuting = 1;
    m_doc->OnRepetitiveRuns();
    m_doc->OnMultiplexer();
    // The flag is global, so it is put back before the check and cannot leak into a later test.
    // With it set, both commands return before they open a dialog, which is why no script is
    // queued.
    g_macroExecuting = 0;
    EXPECT_TRUE(TestDialogs().Runs().empty());
}

class MultiplexerSeries : public RepeatSeries {
protected:
    // Channels are given as numbers from 1, while g_muxChannels counts from 0: channel 64 sets
    // entry 63. The flags are not cleared here, so channels from an earlier call in the same test
    // stay selected.
    void RunChannels(std::vector<int> channels)
    {
        fs::create_directories(m_folder.Path() / "run.2024");
        for (const int k : channels) {
            g_muxChannels[static_cast<std::size_t>(k - 1)] = 1;
        }
        m_doc->m_repeatBase = Base();
        TestDialogs().Script(kIddMplexer, HeadlessDialogScript().Click(kIdcRunMultiplexer));
        m_doc->OnMultiplexer();
    }
    InstrumentLine line;
};

TEST_F(MultiplexerSeries, EachSelectedChannelIsSwitchedAndRunAfterAPause)
{
    line.ReplyAfter(108, 2, {1});
    line.ReplyAfter(109, 2, {1});
    RunChannels({3, 17, 64});
    EXPECT_EQ(m_runs, 3);
    // The high byte of each expected word is the channel: 3 is 0x03, 17 is 0x11, 64 is 0x40. The
    // low byte fits groups of eight: its low digit is (channel - 1) / 8 and its high digit 7 -
    // (channel - 1) % 8. For 17 that gives 2 and 7, so 0x72.
    const std::vector<Frame> expected{{108, {1, 0}}, {109, {1, 0x0350}}, {109, {1, 0x1172}}, {109, {1, 0x4007}}};
    EXPECT_EQ(line.Frames(), expected);
    // Frame 0 is the relay command and frame 1 the first channel, so the gaps measured are those
    // from one channel switch to the next.
    for (std::size_t k = 2; k < line.Frames().size(); ++k) {
        EXPECT_GE(line.Frames()[k].atMs - line.Frames()[k - 1].atMs, 500u);
    }
    for (const char* name : {"test3.bin", "test17.bin", "test64.bin"}) {
        EXPECT_TRUE(fs::exists(File(name))) << name;
    }
    // The run count ends as 64 although three channels ran. Channels take the place of run numbers
    // here, which is also why the files are numbered 3, 17 and 64.
    EXPECT_EQ(m_doc->m_repeatOptions[2], 64);
    EXPECT_EQ(m_doc->m_repeatRunIndex, 0);
    EXPECT_EQ(m_doc->m_titleText, Base() + "64.bin");
}

// Either series stopped during its first run: no file holds that run, whose points are the present
// data as after a single run, under a header from the set-up they were taken with.
TEST_F(MultiplexerSeries, ARunStoppedAfterTakingPointsEndsEitherSeriesAsASingleRunEnds)
{
    struct Case {
        const char* name;
        // A callable lets one loop start either series and hold both to the same checks.
        std::function<void()> start;
        const char* unwritten;
    };
    const Case cases[] = {
        {"repetitive runs", [this] { StartSeries(3, 0); }, "test1.bin"},
        {"multiplexer", [this] { RunChannels({3, 5}); }, "test3.bin"},
    };
    line.ReplyAfter(108, 2, {1});
    line.ReplyAfter(109, 2, {1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_runs = 0;
        m_stoppedRun = 1;
        // The header, title and flag get values the run cannot produce. Five points and a highE of
        // 1 can then only come from the copy of the set-up made when the points were taken.
        m_doc->m_dataParams.pointCount = 0;
        m_doc->m_dataParams.highE = 0.0f;
        m_doc->m_titleText = "Old data";
        m_doc->m_dataSaved = 1;
        c.start();
        EXPECT_EQ(m_runs, 1);
        EXPECT_FALSE(fs::exists(File(c.unwritten)));
        EXPECT_EQ(m_doc->m_dataParams.pointCount, kPoints);
        EXPECT_EQ(m_doc->m_dataParams.highE, 1.0f);
        EXPECT_EQ(m_doc->m_titleText, "Run Unsaved");
        EXPECT_EQ(m_doc->m_dataSaved, 0);
        EXPECT_EQ(m_doc->m_repeatRunIndex, 0);
    }
}

TEST_F(MultiplexerSeries, NoAnswerOrAnswerZeroEndsTheSeriesAtItsFirstChannel)
{
    // The first pass answers the channel command with a zero, the second with an empty reply. Both
    // must lead to the same message and to no run.
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent);
        line.ReplyAfter(108, 2, {1});
        line.ReplyAfter(109, 2, silent ? std::vector<std::uint8_t>{} : std::vector<std::uint8_t>{0});
        TestUi().QueueMessageResult(MessageResult::Ok);
        RunChannels({3, 5});
        EXPECT_EQ(m_runs, 0);
        EXPECT_EQ(TestUi().Messages().back().text, "No multiplexer found.");
        EXPECT_EQ(m_doc->m_repeatRunIndex, 0);
    }
}

TEST_F(MultiplexerSeries, CommonConnectionGoesOutWithItsIndexInBothBytes)
{
    line.ReplyAfter(108, 2, {1});
    // Each Set button sends its command at once, while the dialog is still open. Cancel therefore
    // cannot take the two frames back; it only keeps the relay choice from being stored.
    TestDialogs().Script(kIddMplexer, HeadlessDialogScript()
                                          .Click(kIdcRelayIndividual + 1)
                                          .Click(kIdcRelaySet)
                                          .SetText(kIdcImmediateNumber, "9")
                                          .Click(kIdcImmediateSet)
                                          .PressCancel());
    TestUi().QueueMessageResult(MessageResult::Ok);  // 109 has no reply here
    m_doc->OnMultiplexer();
    // Relay index 1 gives 0x0101. Channel 9 gives 0x0971: 9 in the high byte, then 7 for the first
    // place in its group and 1 for the second group of eight.
    EXPECT_EQ(line.Frames(), (std::vector<Frame>{{108, {1, 0x0101}}, {109, {1, 0x0971}}}));
    EXPECT_EQ(TestUi().Messages().back().text, "No multiplexer found.");
    EXPECT_EQ(m_doc->m_muxRelay, 0) << "Cancel stores nothing";
}

}  // namespace

namespace {

TEST(SeriesBaseName, OnlyTheFileNameIsCutBeforeItsFirstDot)
{
    // A dot that opens the file name is no cut, as it would leave an empty name, so ".abc" stays
    // whole with or without a folder. With several dots the first one counts: "test.a.b" becomes
    // "test".
    const std::pair<const char*, const char*> cases[] = {
        {"/data/test.old", "/data/test"},
        {"/data/run.2024/test", "/data/run.2024/test"},
        {"/data/run.2024/test.a.b", "/data/run.2024/test"},
        {".abc", ".abc"},
        {"/data/.abc", "/data/.abc"},
        {"C:\\data\\test.old", "C:\\data\\test"},
        {"", ""},
    };
    for (const auto& [base, cut] : cases) {
        EXPECT_EQ(series::CutBaseName(base), cut) << base;
    }
    EXPECT_EQ(series::FolderOfBaseName("/data/run.2024/test"), "/data/run.2024");
    // A bare file name has no folder, and the result is empty rather than a dot or a separator.
    EXPECT_EQ(series::FolderOfBaseName("test"), "");
}

TEST(SeriesBaseName, BrowseTakesTheChosenFileAsBaseNameAndItsFolder)
{
    plat::FileDialogResult chosen;
    chosen.paths = {"/data/run.2024/test.bin"};
    TestUi().QueueSaveFile(chosen);
    // Answers are used in the order queued: the first Browse gets the file, the second an empty
    // optional, which is how a cancelled file dialog reports itself.
    TestUi().QueueSaveFile(std::nullopt);
    CMrun dialog;
    dialog.m_runs = 1;
    dialog.m_folder = "/start";
    TestDialogs().Script(kIddMrun, HeadlessDialogScript()
                                       .Click(kIdcSeriesBrowse)
                                       .ExpectText(kIdcSeriesBaseName, "/data/run.2024/test")
                                       .Click(kIdcSeriesBrowse)  // Cancel changes nothing
                                       .ExpectText(kIdcSeriesBaseName, "/data/run.2024/test")
                                       .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_baseName, "/data/run.2024/test");
    EXPECT_EQ(dialog.m_folder, "/data/run.2024");
    ASSERT_EQ(TestUi().SaveFileRequests().size(), 2u);
    EXPECT_EQ(TestUi().SaveFileRequests()[0].folder, "/start");
    // The second request already opens in the folder chosen by the first, so Browse updates the
    // folder at once and does not wait for OK.
    EXPECT_EQ(TestUi().SaveFileRequests()[1].folder, "/data/run.2024");
    EXPECT_EQ(TestUi().SaveFileRequests()[0].filters[0].patterns, std::vector<std::string>{"*.bin"});
}

}  // namespace
