// Series of runs through the document, the view's paint hand-off and the run engine against the
// simulated instrument in real (scaled) time: repetitive runs with their average and report, the
// external trigger, and the multiplexer's channel series.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/SettingsGlobals.h"
#include "files/DocFile.h"
#include "macro/MrunPrm3.h"
#include "platform/MessagePump.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/SeriesTemplates.h"
#include "res/TimedPromptTemplates.h"
#include "tests/run/DocumentRun.h"

namespace {

namespace fs = std::filesystem;
using plat::HeadlessDialogScript;

// Connect gives this port number to each simulator it builds, so a simulator has to be gone before
// the next one is made.
constexpr int kPort = 10;
constexpr double kFaraday = 96485.332;
// The gas constant times 298.15 K, in J/mol. Divided by kFaraday it gives 25.69 mV, and the
// expected peak offset of 28.5 mV is 1.109 times that.
constexpr double kRT = 8.314462618 * 298.15;

// Lets the installed clock run until the prompt has ended (its timer reads the link).
void UntilTheTriggerCame(plat::Dialog& dialog)
{
    // The bound of 2000 passes of 50 ms, 100 s on the installed clock, keeps a trigger that never
    // comes from hanging the test. Each pass has to pump after it sleeps, because the prompt's
    // timer only gets its turn through the message pump.
    for (int wait = 0; wait < 2000 && !dialog.IsEnded(); ++wait) {
        plat::CurrentClock().Sleep(50);
        plat::Pump().PumpPending();
    }
}

// Each test connects its own simulator, sets the document's series options, scripts the dialogs
// and then calls the document's command. The scripts have to be queued before the command, since
// the dialogs open and are answered inside that call.
class SeriesSim : public DocumentRunFixture {
protected:
    void SetUp() override
    {
        DocumentRunFixture::SetUp();
        PaintRequestedRuns(m_dc);
        // A short cyclic sweep over the couple at 0 V: 0.3 V down to -0.3 V and back.
        SetCyclicSweep(0.1f, 0.001f, 3);
        ExperimentParams& p = m_doc->m_params;
        p.initE = 0.3f;
        p.highE = 0.3f;
        p.lowE = -0.3f;
        p.finalE = 0.3f;
        fs::create_directories(Folder());
        // The series builds its file names on this base: cv1.bin for the first run or for channel
        // 1, cv0.bin for the average and cvRep.txt for the report. The folder is created first
        // because the files are written straight into it.
        m_doc->m_repeatBase = (Folder() / "cv").string();
    }
    void TearDown() override
    {
        // The port is closed while the simulator and the clock still exist, since both are members
        // and outlive TearDown. The pointer is null when no port was opened.
        if (g_hComPort != nullptr) {
            g_hComPort->Close();
        }
        DocumentRunFixture::TearDown();
    }

    fs::path Folder() const { return m_folder.Path() / "data.v2"; }

    void Connect(std::vector<std::string> options)
    {
        // Assigning the new process directly would construct it while the old one was still alive,
        // and both use kPort. The reset ends the old one first.
        m_instrument.reset();
        m_instrument = std::make_unique<SimInstrumentProcess>(kPort, std::move(options));
        OpenInstrumentPort(*m_instrument, m_clock);
    }

    // Reads a saved file back through the document's own file class, returns a copy of its Y
    // values and puts the header's point count in points. A failed read is only an EXPECT, because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    std::vector<float> SavedY(const std::string& name, std::int32_t& points) const
    {
        CDocFile file;
        file.m_reading = 1;
        file.m_signature = g_fileSignature;
        file.m_filePath = (Folder() / name).string();
        EXPECT_EQ(file.ReadFile(), 1) << name;
        points = file.m_fields.pointCount;
        return std::vector<float>(file.m_yData.data(), file.m_yData.data() + file.m_yData.size());
    }

    // Members are destroyed in reverse order, so the simulator goes before the clock that was
    // handed over with it in Connect.
    PauseScaledClock m_clock;
    plat::RecordingDrawContext m_dc{plat::DeviceCaps{640, 480, 169, 127, 96, 96, false}};
    std::unique_ptr<SimInstrumentProcess> m_instrument;
};

// Follows one series through all its outputs: the run files, the average, the text copies and the
// report. The average is checked bit for bit, and the report against the theory of a reversible
// couple.
TEST_F(SeriesSim, ThreeCyclicRunsGiveTheirFilesTheirFloatMeanAndAReportOfTheReversiblePeaks)
{
    Connect({"--cell=couple", "--e0=0", "--time-scale=50"});
    g_saveTextAsWell = 1;
    m_doc->m_repeatAverage = 1;
    m_doc->m_repeatReport = 1;
    // The last value is the number of runs, here three.
    m_doc->m_repeatOptions = {0, 0, 3};
    TestDialogs().Script(kIddMrun, HeadlessDialogScript().Click(kIdcRepetitiveRun));
    m_doc->OnRepetitiveRuns();

    std::vector<std::vector<float>> runs;
    std::int32_t points = 0;
    for (const char* name : {"cv1.bin", "cv2.bin", "cv3.bin"}) {
        runs.push_back(SavedY(name, points));
        // The sweep covers 0.6 V down and 0.6 V back, and 1.2 V in steps of 0.001 V makes 1200
        // points.
        ASSERT_EQ(points, 1200) << name;
    }
    const std::vector<float> average = SavedY("cv0.bin", points);
    // The comparison is exact, so the expected mean is formed in float, adding the runs in file
    // order and dividing once. Summing in double or in another order could differ in the last bit.
    for (std::size_t k = 0; k < average.size(); ++k) {
        const float mean = (runs[0][k] + runs[1][k] + runs[2][k]) / 3.0f;
        ASSERT_EQ(average[k], mean) << k;
    }
    for (const char* name : {"cv0.txt", "cv1.txt", "cv2.txt", "cv3.txt"}) {
        EXPECT_TRUE(fs::exists(Folder() / name)) << name;
    }

    // Binary mode keeps the carriage returns: getline removes only the line feed, and the check of
    // line.back() below relies on the '\r' that stays.
    std::ifstream report(Folder() / "cvRep.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(report, line);) {
        lines.push_back(line);
    }
    // One line for each run; the average in cv0.bin gets none.
    ASSERT_EQ(lines.size(), 3u);
    // The Randles-Sevcik peak current for one electron at 25 °C, where 0.1 is the scan rate in V/s
    // given in SetUp. It comes to about 1.9e-5 A, so the 3 % tolerance below is about 0.57
    // microamperes.
    const double randlesSevcik = 0.4463 * kFaraday * 0.0707 * 1e-6 * std::sqrt(kFaraday * 0.1 * 1e-5 / kRT);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        SCOPED_TRACE(line);
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // line begins with the run file's full path and a tab.
        EXPECT_EQ(line.rfind((Folder() / ("cv" + std::to_string(n + 1) + ".bin")).string() + "\t", 0), 0u);
        EXPECT_EQ(line.back(), '\r');
        // find returns the first match, so a line that lists several peaks is judged by its first
        // one. Both labels are 9 characters long, hence the + 9 below, and stod stops by itself at
        // the end of the number.
        const std::size_t ep = line.find("Ep (V) = ");
        const std::size_t ip = line.find("ip (A) = ");
        ASSERT_NE(ep, std::string::npos);
        ASSERT_NE(ip, std::string::npos);
        // The first sweep's reduction peak: 28.5 mV past the half-wave potential.
        EXPECT_NEAR(std::stod(line.substr(ep + 9)), -0.0285, 0.002);
        // The magnitude is compared, so the check does not depend on the sign given to a reduction
        // current.
        EXPECT_NEAR(std::fabs(std::stod(line.substr(ip + 9))), randlesSevcik, 0.03 * randlesSevcik);
        EXPECT_LT(ip, line.find("Ah (C) = "));
    }
    // A finished series leaves the run index at 0, the same value that an abandoned one leaves in
    // the last test.
    EXPECT_EQ(m_doc->m_repeatRunIndex, 0);
    EXPECT_EQ(m_doc->m_runFailed, 0);
}

TEST_F(SeriesSim, TheInstrumentsTriggerStartsARunAndEndRunSendsEscapeOnce)
{
    Connect({"--cell=resistor", "--resistance=10000", "--time-scale=50", "--trigger-after=0.05"});
    // Two runs, each with a prompt that waits for the trigger. The first prompt is ended by the
    // instrument, the second by Cancel, so only cv1.bin may appear.
    m_doc->m_repeatOptions = {2, 0, 2};
    TestDialogs().Script(kIddMrun, HeadlessDialogScript().Click(kIdcRepetitiveRun));
    // The two scripts for the same dialog are used in the order they are queued, and the expected
    // run number, 1 and then 2, confirms which prompt each one answers.
    TestDialogs().Script(kIddMrunPrm3, HeadlessDialogScript().ExpectText(kIdcRunNext, "1").Run(UntilTheTriggerCame));
    TestDialogs().Script(kIddMrunPrm3, HeadlessDialogScript().ExpectText(kIdcRunNext, "2").PressCancel());
    m_doc->OnRepetitiveRuns();
    EXPECT_TRUE(fs::exists(Folder() / "cv1.bin"));
    EXPECT_FALSE(fs::exists(Folder() / "cv2.bin"));
    // After the second wait for the trigger: the ESC of "&End Run" (the run's own stop sends two
    // before it).
    const auto escapesAfterLastWait = [](const std::vector<std::string>& log) {
        // The search runs from the end of the log, so it stops at the last wait frame. Counting
        // from rbegin to that point takes in just the entries logged after it, which leaves out
        // the escapes of the first run.
        const auto wait = std::find(log.rbegin(), log.rend(), "frame 65 00 00 00");
        return std::count(log.rbegin(), wait, "control 1B");
    };
    // The simulator is a separate process and its log lags behind the document, so the test waits
    // until both wait frames and at least one escape have been logged.
    ASSERT_TRUE(m_instrument->WaitForLog([&](const std::vector<std::string>& log) {
        return SimInstrumentProcess::Count(log, "frame 65 00 00 00") == 2 && escapesAfterLastWait(log) > 0;
    }));
    // The wait above is satisfied by the first escape. This pause gives a surplus second one time
    // to reach the log, so that the count of exactly one means something.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::vector<std::string> log = m_instrument->LogLines();
    EXPECT_EQ(SimInstrumentProcess::Count(log, "trigger"), 1);
    EXPECT_EQ(escapesAfterLastWait(log), 1);
    EXPECT_EQ(m_doc->m_dataParams.pointCount, m_doc->m_params.pointCount) << "the header is rebuilt";
}

TEST_F(SeriesSim, TheMultiplexerSeriesSwitchesEachChannelBeforeItsRun)
{
    Connect({"--cell=resistor", "--resistance=10000", "--time-scale=50"});
    m_doc->m_params.lowE = 0.2f;  // a short sweep: 0.3 V to 0.2 V and back
    // Channels are numbered from 1 and the array from 0, so channel 64 is element 63.
    for (const std::size_t k : {3u, 17u, 64u}) {
        g_muxChannels[k - 1] = 1;
    }
    TestDialogs().Script(kIddMplexer, HeadlessDialogScript().Click(kIdcRunMultiplexer));
    m_doc->OnMultiplexer();
    // In a multiplexer series the number in the file name is the channel, not the position in the
    // series: the second run is cv17.bin.
    for (const char* name : {"cv3.bin", "cv17.bin", "cv64.bin"}) {
        EXPECT_TRUE(fs::exists(Folder() / name)) << name;
    }
    const std::vector<std::string> log = m_instrument->LogLines();
    std::vector<std::string> switches;
    // Keeps the frames of six bytes: "frame " is 6 characters and six hex pairs with five spaces
    // are 17, which makes 23. The four-byte trigger frame "frame 65 00 00 00" has only 17 and
    // drops out.
    std::copy_if(log.begin(), log.end(), std::back_inserter(switches),
                 [](const std::string& line) { return line.rfind("frame 6", 0) == 0 && line.size() == 23; });
    // One 6C frame opens the series, then one 6D frame follows for each channel in ascending
    // order. The last byte is the channel in hexadecimal: 03, 11 and 40 are 3, 17 and 64.
    EXPECT_EQ(switches, (std::vector<std::string>{"frame 6C 00 01 00 00 00", "frame 6D 00 01 00 50 03",
                                                  "frame 6D 00 01 00 72 11", "frame 6D 00 01 00 07 40"}));
}

// (A multiplexer that answers nothing is the in-memory tests' case: its time-out is real time here.)
TEST_F(SeriesSim, AMultiplexerThatAnswersZeroEndsTheSeries)
{
    Connect({"--cell=resistor", "--time-scale=50", "--multiplexer=none"});
    // Channels 3 and 5. The series ends at the first of them, so not even cv3.bin is written.
    g_muxChannels[2] = 1;
    g_muxChannels[4] = 1;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);  // the dialog's own check of its "S&et"
    // Answers the second box, the one that says no multiplexer was found. One result is queued for
    // each expected box.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddMplexer, HeadlessDialogScript().Click(kIdcRunMultiplexer));
    m_doc->OnMultiplexer();
    // Stops the test here if a box is missing, since the next line reads the second message.
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_EQ(TestUi().Messages()[1].text, "No multiplexer found.");
    EXPECT_FALSE(fs::exists(Folder() / "cv3.bin"));
    EXPECT_EQ(m_doc->m_repeatRunIndex, 0);
}

}  // namespace
