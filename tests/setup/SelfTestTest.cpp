/*
 * Runs the instrument's self test on a bench whose readings the tests can bend, and checks what
 * the user gets to see. A test first sets the bench and queues the dialog scripts, then calls
 * RunSelfTest or OnRepetitiveTest; the script of the results dialog copies its lines into `shown`,
 * while message boxes and beeps end up in `ui`. One test fills CSelftest by hand and asks it for
 * its lines without a bench run. The last ones cover repeated runs with the prompt between them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/HardwareTestTemplates.h"
#include "res/TimedPromptTemplates.h"
#include "setup/Selftest.h"
#include "setup/TestZoC.h"
#include "tests/TestEnvironment.h"
#include "tests/setup/AnalogBench.h"
#include "tests/setup/PromptScript.h"
#include "tests/setup/RecordingUi.h"

namespace {

using plat::HeadlessDialogScript;

// Cuts the text at each CR LF, so an empty line gives an empty string: "a\r\n\r\n" becomes {"a",
// ""}. Text after the last CR LF is left out of the result and fails the check at the end, because
// `start` then stops short of the size.
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

class SelfTest : public testing::Test {
protected:
    void SetUp() override { bench.StoreCalibration({50000, 50000, 50000, 50000}); }

    CTestZoC Make()
    {
        CTestZoC test(bench, [](std::int32_t) { return true; });
        test.modelNumber = 160;
        test.twoChannel = 1;
        return test;
    }

    // Expects the results dialog `times` times, keeping the listed lines of each.
    void ExpectResults(int times = 1)
    {
        HeadlessDialogScript script;
        // The lines are copied while the dialog is open, before OK closes it. The step captures
        // the fixture, so it has to run within the same test.
        script.RunAs<CSelftest>([this](CSelftest& dialog) {
            shown.push_back(SplitCrLf(dialog.Text(kIdcSelftestResults)));
        }).PressOk();
        for (int i = 0; i < times; ++i) {
            TestDialogs().Script(kIddSelftest, script);
        }
    }

    std::vector<std::string> Texts() const { return ui.Texts(); }

    AnalogBench bench;
    RecordingUi ui;
    std::vector<std::vector<std::string>> shown;
};

TEST_F(SelfTest, HealthyInstrumentGivesTheSummaryAndOneBeep)
{
    // 0x04D2 is 1234 in decimal, and the dialog shows it with two decimals as 12.34.
    bench.romVersion = 0x04D2;
    ExpectResults();
    CTestZoC test = Make();
    test.RunSelfTest();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (std::vector<std::string>{"Digital circuitry test results:", "    ROM version: 12.34",
                                                  "    ROM revision date: 7-Mar-2008", "", "Potential offset test OK.",
                                                  "", "Channel 1 offset test OK.", "", "Channel 2 offset test OK.", "",
                                                  "Sensitivity test OK.", "", "Analog circuitry test OK."}));
    EXPECT_EQ(ui.beeps.size(), 1u);
    EXPECT_TRUE(ui.boxes.empty());
}

struct FaultCase {
    const char* name;
    void (*inject)(AnalogBench&);
    const char* finding;  // nullptr: the instrument passes
};

TEST_F(SelfTest, InjectedFaultsAreJudgedPerScale)
{
    // Index i of the bench arrays is the scale 1e-(i+2) A/V: 5 is 1e-7 and 2 is 1e-4. The cases
    // come in pairs that show the limits depend on the scale: an offset of 0.015 passes on 1e-7
    // but fails on 1e-4, and a ratio of 1.5 passes on 1e-3 while 1.1 fails on 1e-5.
    const FaultCase cases[] = {
        {"offset on 1e-7", [](AnalogBench& b) { b.scaleOffset1[5] = 0.015; }, nullptr},
        {"offset on 1e-4", [](AnalogBench& b) { b.scaleOffset1[2] = 0.015; }, "i1 offset (1e-4A/V) = 0.0150"},
        {"ratio 1.5 on 1e-3", [](AnalogBench& b) { b.scaleGain1[1] = 1.5; }, nullptr},
        {"ratio 1.05 on 1e-5", [](AnalogBench& b) { b.scaleGain1[3] = 1.05; }, nullptr},
        {"ratio 1.1 on 1e-5", [](AnalogBench& b) { b.scaleGain1[3] = 1.1; }, "Sensitivity (1e-5A/V) error = 1.25%"},
        {"channel 2 offset", [](AnalogBench& b) { b.scaleOffset2[1] = -0.02; }, "i2 offset (1e-3A/V) = -0.0200"},
    };
    for (const FaultCase& c : cases) {
        // gtest builds the fixture once for the whole test, not once per case. Calibration,
        // faults, captured lines and beeps are therefore put back by hand, or a fault and its
        // results would leak into the next case.
        SetUp();
        bench.scaleOffset1 = {};
        bench.scaleOffset2 = {};
        bench.scaleGain1 = {1, 1, 1, 1, 1, 1, 1, 1};
        c.inject(bench);
        shown.clear();
        ui.beeps.clear();
        ExpectResults();
        CTestZoC test = Make();
        test.RunSelfTest();
        // This has to be an ASSERT, since the next line reads shown[0].
        ASSERT_EQ(shown.size(), 1u) << c.name;
        const std::vector<std::string>& lines = shown[0];
        if (c.finding == nullptr) {
            EXPECT_EQ(lines.back(), "Analog circuitry test OK.") << c.name;
            EXPECT_EQ(ui.beeps.size(), 1u) << c.name;
        } else {
            // The finding must match a whole line, not a part of one. A failed test is also told
            // by a second beep.
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.finding), lines.end()) << c.name;
            EXPECT_EQ(lines.back(), "Analog circuitry test error! See details above.") << c.name;
            EXPECT_EQ(ui.beeps.size(), 2u) << c.name;
        }
    }
}

TEST_F(SelfTest, UnknownMonthShowsNoAbbreviation)
{
    // Read in pairs these are year 08, month 13 and day 07. No month 13 exists, so the name drops
    // out together with its hyphen and "7-2008" is left.
    bench.dateDigits = {0, 8, 1, 3, 0, 7};
    ExpectResults();
    CTestZoC test = Make();
    test.RunSelfTest();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0][2], "    ROM revision date: 7-2008");
}

TEST_F(SelfTest, DetailedListMarksWhatIsOutOfRange)
{
    // The arrays here start one scale later than those of the bench: index 4 is 1e-7 A/V and index
    // 2 is 1e-5 A/V.
    CSelftest results;
    results.detailed = 1;
    results.eOffset = -0.02f;
    results.offsets1[4] = 0.03f;     // 1e-7 A/V: 0.0075 after dividing by 4
    results.ratios = {1, 1, 1, 1, 1, 1};
    results.ratios[2] = 1.1f;        // 1e-5 A/V: error 1.25
    const std::vector<std::string> lines = results.ResultLines();
    EXPECT_EQ(lines[4], "    E1 offset (V) = -0.0200    Out of range!");
    EXPECT_EQ(lines[6], "Channel 1 Offset:");
    // Range 0 comes right after its heading, so Range 4 is at 7 + 4 = 11, and in the sensitivity
    // list below Range 2 is at 15 + 2 = 17. A value within range still ends in four spaces, which
    // the comparison includes.
    EXPECT_EQ(lines[11], "    Range 4 (V) = 0.0075    ");
    EXPECT_EQ(lines[14], "Channel 1 Sensitivity Scale:");
    EXPECT_EQ(lines[17], "    Range 2 error = 1.25%    Out of range!");
    EXPECT_EQ(lines.back(), "Analog circuitry test error! See details above.");
    EXPECT_EQ(results.analogOk, 0);
}

TEST_F(SelfTest, SilentInformationReplyIsALinkFailure)
{
    bench.romVersion = 0;
    CTestZoC test = Make();
    test.sampleCount = 20000;
    bench.silent = false;
    // The instrument falls silent once the readers have loaded the coefficients.
    test.ReadDacCalibration();
    bench.silent = true;
    test.RunSelfTest();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Link failed."});
    EXPECT_TRUE(shown.empty());
}

TEST_F(SelfTest, RepetitiveTestRunsBackToBack)
{
    CTestZoC test = Make();
    test.repeatTimes = 3;
    test.repeatDelay = 0;
    test.OnRepetitiveTest();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Hardware test 3 times successful."});
    // Code 62 reaches the bench once per self test, so its count proves that three real runs took
    // place. With a delay of 0 no prompt is scripted between them.
    EXPECT_EQ(std::count(bench.codes.begin(), bench.codes.end(), 62), 3);
}

TEST_F(SelfTest, FailureInTheSecondRunShowsThatRunsResults)
{
    // The prompt comes up between two runs, which makes it the place to break the instrument: run
    // 1 has passed, and run 2 meets the offset of 0.05. OK starts the next run without waiting out
    // the 5 s. The third run does not take place.
    TestDialogs().Script(kIddMrunPrm1, HeadlessDialogScript()
                                           .ExpectText(kIdcRunNext, "2")
                                           .ExpectText(kIdcRunTotal, "3")
                                           .Run([this](plat::Dialog&) { bench.scaleOffset1[1] = 0.05; })
                                           .PressOk());
    ExpectResults();
    CTestZoC test = Make();
    test.repeatTimes = 3;
    test.repeatDelay = 5;
    test.OnRepetitiveTest();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Hardware test 1 times successful, the number 2 test failed."});
}

TEST_F(SelfTest, RunPromptCountsDownAndEndRunStops)
{
    // The first prompt is left alone for its 2 s, ten ticks of 200 ms, and runs out by itself,
    // which starts run 2. The second is cancelled after 1 s, when it shows 1 s remaining. Two of
    // the five runs are done by then, and the message counts those two as successful.
    HeadlessDialogScript runsOut;
    runsOut.ExpectText(kIdcRunRemaining, "2").ExpectText(kIdcRunInterval, "2");
    WaitTicks(runsOut, 2000);
    TestDialogs().Script(kIddMrunPrm1, runsOut);
    HeadlessDialogScript ended;
    WaitTicks(ended, 1000).ExpectText(kIdcRunRemaining, "1").PressCancel();
    TestDialogs().Script(kIddMrunPrm1, ended);
    CTestZoC test = Make();
    test.repeatTimes = 5;
    test.repeatDelay = 2;
    test.OnRepetitiveTest();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Hardware test 2 times successful."});
}

}  // namespace
