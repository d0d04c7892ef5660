// The "Hardware Test" bench panel, headless against the simulated instrument: what each button
// sends, what the readings show, the instrument information and the range checks.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/HardwareTestTemplates.h"
#include "setup/CalibrationGlobals.h"
#include "setup/HardwareTestDialog.h"
#include "setup/TestZoCOnLink.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/setup/RecordingUi.h"
#include "tests/setup/InstrumentOnPort.h"
#include "tests/support/SimFrameLine.h"

namespace {

using plat::HeadlessDialogScript;

constexpr int kPort = 7;
constexpr int kMissingPortIndex = 10;  // COM 11: no device behind it

class HardwareTestPanel : public InstrumentOnPort {
protected:
    HardwareTestPanel() : InstrumentOnPort(kPort) {}

    // The instrument, a two-channel model unless the options say otherwise, on the program's port.
    void Start(std::vector<std::string> options)
    {
        options.insert(options.begin(), "--model=160");
        StartInstrument(std::move(options));
    }

    // Runs the panel with the script, then OK.
    void Run(HeadlessDialogScript script)
    {
        HardwareTestDialog dialog(test);
        TestDialogs().Script(kIddHardwareTest, std::move(script.PressOk()));
        dialog.DoModal();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    bool Logged(const std::string& line) const { return instrument->WaitForLine(line); }

    std::vector<std::string> Frames() const
    {
        std::vector<std::string> frames;
        for (const std::string& line : instrument->LogLines()) {
            if (line.rfind("frame", 0) == 0) {
                frames.push_back(line);
            }
        }
        return frames;
    }

    apptest::TempFolder folder;
    CTestZoC test = TestZoCOnLink();
    RecordingUi ui;
};

TEST_F(HardwareTestPanel, SetDacsSendsTheSettersCodesUncalibratedAndCalibrated)
{
    // A DAC block whose E1 offset is 655 codes and whose E1 gain is 1.1.
    const std::filesystem::path memory = folder.Path() / "memory.bin";
    std::ofstream(memory, std::ios::binary).write("\x8F\x82\xCC\x8C\x00\x80\x00\x80\x00\x00\x00\x80", 12);
    Start({"--calibration-file=" + memory.string()});
    Run(HeadlessDialogScript()
            .SetText(kIdcBenchDac1, "1")
            .SetText(kIdcBenchDac2, "-0.5")
            .SetText(kIdcBenchRde, "2")
            .Click(kIdcBenchCalibrated)
            .ExpectCheck(kIdcBenchCalibrated, 0)
            .Click(kIdcBenchSetDacs)
            .Click(kIdcBenchCalibrated)
            .Click(kIdcBenchSetDacs));
    // 32768 - 1 V / step + 0.1; 32768 + 0.5 V / step + 0.1; the rotator's 2 V over its own step.
    EXPECT_TRUE(Logged(FrameLine(3, {26214})));
    EXPECT_TRUE(Logged(FrameLine(4, {36044})));
    EXPECT_TRUE(Logged(FrameLine(8, {10485})));
    // Calibrated: (1 V - 655 steps) / step / 1.1.
    EXPECT_EQ(test.e1Code, 27405);
    EXPECT_TRUE(Logged(FrameLine(3, {27405})));
}

TEST_F(HardwareTestPanel, SensSetSendsChannelTwoOnlyOnATwoChannelModel)
{
    struct Case {
        const char* model;
        bool channel2;
    };
    for (const Case c : {Case{"100", false}, Case{"160", true}}) {
        SCOPED_TRACE(c.model);
        Start({std::string("--model=") + c.model});
        Run(HeadlessDialogScript()
                .SetText(kIdcBenchModel, c.model)
                .Choose(kIdcBenchSens1, 2)
                .Choose(kIdcBenchSens2, 3)
                .Click(kIdcBenchSetSens)
                .Click(kIdcBenchCellOff));
        ASSERT_TRUE(Logged(FrameLine(1, {})));
        const std::vector<std::string> frames = Frames();
        EXPECT_EQ(frames.front(), FrameLine(0, {2}));
        EXPECT_EQ(frames.size(), c.channel2 ? 3u : 2u);
        if (c.channel2) {
            EXPECT_EQ(frames[1], FrameLine(5, {3}));
        }
        instrument.reset();
    }
}

TEST_F(HardwareTestPanel, FiltersAndCellOnSendTheirFrames)
{
    Start({});
    Run(HeadlessDialogScript()
            .Choose(kIdcBenchFilter1, 3)
            .Choose(kIdcBenchFilter2, 5)
            .Click(kIdcBenchSetFilters)
            .Click(kIdcBenchCellOn));
    EXPECT_TRUE(Logged(FrameLine(6, {3, 5})));
    EXPECT_TRUE(Logged(FrameLine(2, {})));
    EXPECT_TRUE(Logged(FrameLine(94, {1})));  // the second working electrode of a two-channel model
}

// Channel 1 reads a constant 1.25 V, 16384 converter steps: an offset that the stored calibration
// replaces by 0, and with it the gain it distorts by 1.0. The corrected reading is divided by the
// sensitivity factor on 1e-2 A/V only.
TEST_F(HardwareTestPanel, ReadingsApplyTheSensitivityFactorOnlyWhereOneExists)
{
    Start({"--adc-offsets=1.25,0,0"});
    Run(HeadlessDialogScript()
            .Choose(kIdcBenchSens1, 2)
            .Click(kIdcBenchSetSens)
            .Click(kIdcBenchReadAdc)
            .ExpectText(kIdcBenchI1, "1.25000V")
            .ExpectText(kIdcBenchI2, "0.00000V")
            .ExpectText(kIdcBenchE, "0.00000V")
            .Choose(kIdcBenchSens1, 0)
            .Click(kIdcBenchSetSens)
            .Click(kIdcBenchReadAdc)
            .ExpectText(kIdcBenchI1, "1.19048V")
            .Click(kIdcBenchAdcVolts)
            .Click(kIdcBenchReadAdc)
            .ExpectText(kIdcBenchI1, "C000H")
            .ExpectText(kIdcBenchI2, "8000H")
            .ExpectText(kIdcBenchE, "8000H"));
    EXPECT_FLOAT_EQ(g_sensFactor[0], 1.05f);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(HardwareTestPanel, FindModelShowsTheInstrumentInformation)
{
    Start({"--info=ZOV160B SERIAL 7", "--firmware-version=1234", "--firmware-date=080307"});
    Run(HeadlessDialogScript().Click(kIdcBenchFindModel));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, "Inform");
    EXPECT_EQ(ui.boxes[0].text, "Model No.: 160 \nSerial No.: ZOV160B SERIAL 7\nHardware Version: 55\n"
                                "Firmware Version: 12.34\nRevised Date: 03/07/2008");
    EXPECT_FLOAT_EQ(g_hardwareVersion, 55.0f);
}

TEST_F(HardwareTestPanel, SetComPortOnAMissingPortShowsOnlyTheLinksError)
{
    Start({});
    Run(HeadlessDialogScript().Choose(kIdcBenchComPort, kMissingPortIndex).Click(kIdcBenchSetComPort));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Can not open com port."});
    EXPECT_EQ(g_linkOk, 0);
    EXPECT_EQ(g_comPort, kMissingPortIndex + 1);
}

TEST_F(HardwareTestPanel, AValueOutOfItsRangeSendsNothing)
{
    Start({});
    Run(HeadlessDialogScript()
            .SetText(kIdcBenchDac1, "6")
            .Click(kIdcBenchSetDacs)
            .ExpectFocus(kIdcBenchDac1)
            .SetText(kIdcBenchDac1, "0"));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Enter a number between -5 and 5."});
    EXPECT_TRUE(Frames().empty());
}

}  // namespace
