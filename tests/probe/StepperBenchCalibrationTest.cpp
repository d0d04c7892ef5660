// The DACs, the calibration block and the waveform download of the stepper-motor driver's bench
// panels against the simulated driver.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <tuple>

#include "app/DocGlobals.h"
#include "probe/PositionerState.h"
#include "probe/StepperDriver.h"
#include "tests/probe/StepperBenchFixture.h"

namespace {

using plat::HeadlessDialogScript;

constexpr const char* kSaved = "DAC gain and offset coefficients saved successfully.";
constexpr const char* kGenerated = "Waveform table generated successfully.";
// Appears both after a block the driver does not confirm and after a refused speed change; the box
// next to it tells the two cases apart.
constexpr const char* kPortInUse = "Can not open the specified com port. It may be in use.";

// A calibration block of gains 1, offsets 0 and auxiliary coefficients 1.
std::vector<int> NeutralBlock()
{
    // Three words per DAC, in the order gain, offset, auxiliary: DAC n, counted from 0, has them
    // at 3n, 3n + 1 and 3n + 2. Gains and auxiliary coefficients are scaled so that 32768 is 1.0.
    std::vector<int> block;
    for (int k = 0; k < 8; ++k) {
        block.insert(block.end(), {32768, 0, 32768});
    }
    return block;
}

class StepperBenchCalibration : public StepperBenchPanel {
protected:
    // Lets one loop or case table drive both panels through their common base; false opens
    // CStepper, true CStepper2.
    CStepperBench& OpenKind(bool second, SimStage::Options options = StageLine::DefaultOptions())
    {
        return second ? Open<CStepper2>(std::move(options)) : Open<CStepper>(std::move(options));
    }
};

// All eight words go out together, including those of DACs the script never touches, such as
// words[6]. Full scale is the top word: 5 V gives 65535, and 2.5 V gives 32767.5, cut to 32767.
TEST_F(StepperBenchCalibration, SetSendsTheEightDacWords)
{
    Open();
    HeadlessDialogScript script;
    script.SetText(kIdcBenchDac[0], "2.5").SetText(kIdcBenchDac[1], "5").SetText(kIdcBenchDac[2], "0");
    Run(script.Click(kIdcBenchSetDacs).PressCancel());
    const std::vector<int> words = WordsOf(140);
    ASSERT_EQ(words.size(), 8u);
    EXPECT_EQ(words[0], 32767);
    EXPECT_EQ(words[1], 65535);
    EXPECT_EQ(words[2], 0);
    EXPECT_EQ(words[6], 44236);  // 3.375 V
    EXPECT_TRUE(ui.boxes.empty());
}

// The typed values sit exactly on the limits, so a comparison that refuses equality, or one upset
// by the rounding of 0.9 and 1.1, fails here.
TEST_F(StepperBenchCalibration, WriteStoresGainsAndOffsetsUpToTheirBoundsInclusive)
{
    Open();
    HeadlessDialogScript script;
    script.SetText(kIdcBenchOffset[1], "-0.05")
        .SetText(kIdcBenchOffset[2], "0.05")
        .SetText(kIdcBenchOffset[3], "0.1")
        .SetText(kIdcBenchOffset[4], "-0.1")
        .SetText(kIdcBenchGain[0], "0.9")
        .SetText(kIdcBenchGain[1], "1.1");
    Run(script.Click(kIdcBenchWriteCalibration).PressCancel());
    ASSERT_TRUE(line->stage.Calibration().has_value());
    const std::vector<int>& block = *line->stage.Calibration();
    ASSERT_EQ(block.size(), 24u);
    // Gains are multiplied by 32768 and cut: 0.9 gives 29491.2, stored as 29491.
    EXPECT_EQ(block[0], 29491);  // 0.9
    EXPECT_EQ(block[3], 36044);  // 1.1
    EXPECT_EQ(block[6], 32768);
    EXPECT_EQ(block[1], 0);
    // Offsets are in units of 5 V / 65536, with negative ones wrapped to 16 bits before the cut:
    // -0.05 V is 65536 - 655.36 = 64880.64, stored as 64880, while +0.05 V is 655.
    EXPECT_EQ(block[4], 64880);
    EXPECT_EQ(block[7], 655);
    EXPECT_EQ(block[10], 1310);
    EXPECT_EQ(block[13], 64225);
    EXPECT_EQ(block[2], 32768);  // the auxiliary coefficient as last read
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kSaved});
    EXPECT_EQ(ui.boxes[0].caption, "Information");
    EXPECT_EQ(line->FramesOf(136).size(), 1u);
    // The announced length is in bytes: 24 words of two bytes.
    EXPECT_EQ(WordsOf(136), std::vector<int>{48});
}

// The values lie just past each limit, on low and high DACs. The check comes before any contact
// with the driver, so a refused value leaves not even a handshake behind.
TEST_F(StepperBenchCalibration, WriteRefusesAGainOrOffsetOutsideItsBoundsAndSendsNothing)
{
    const std::tuple<int, const char*, const char*> cases[] = {
        {kIdcBenchGain[1], "0.899", "Gain should not be greater than 1.1 or smaller than 0.9."},
        {kIdcBenchGain[7], "1.1001", "Gain should not be greater than 1.1 or smaller than 0.9."},
        {kIdcBenchOffset[0], "0.1001", "Offset should not be grater than 0.1V."},
        {kIdcBenchOffset[7], "-0.1001", "Offset should not be grater than 0.1V."},
    };
    for (const auto& [id, text, message] : cases) {
        Open();
        HeadlessDialogScript script;
        Run(script.SetText(id, text).Click(kIdcBenchWriteCalibration).PressCancel());
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{message}) << text;
        EXPECT_EQ(line->stage.Handshakes(), 0) << text;
    }
}

// The two failures are reported differently. A fault in the guard exchange gives its number alone,
// with no icon and no beep; a block that is sent but not confirmed gives error 6 followed by a
// second box.
TEST_F(StepperBenchCalibration, ABrokenGuardExchangeOrAnUnconfirmedBlockIsReported)
{
    SimStage::Options noEcho = StageLine::DefaultOptions();
    noEcho.flashFault = 3;
    SimStage::Options refused = StageLine::DefaultOptions();
    refused.blockStatus = 0;
    Open(noEcho);
    HeadlessDialogScript script;
    Run(script.Click(kIdcBenchWriteCalibration).PressCancel());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Error 3."});
    EXPECT_EQ(ui.boxes[0].icon, plat::MessageIcon::None);
    EXPECT_TRUE(ui.beeps.empty());
    Open(refused);
    HeadlessDialogScript again;
    Run(again.Click(kIdcBenchWriteCalibration).PressCancel());
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Error 6.", kPortInUse}));
}

// Words up to 32768 read as positive offsets and larger ones as negative: 32768 is +2.5 V, while
// 32769 is (32769 - 65536) * 5 / 65536 = -2.49992 V. The gain shows 0.899994 and not 0.9 because
// the cut made when storing cannot be undone.
TEST_F(StepperBenchCalibration, ReadShowsTheStoredBlockAndKeepsTheAuxiliaryCoefficients)
{
    SimStage::Options options = StageLine::DefaultOptions();
    std::vector<int> block = NeutralBlock();
    block[0] = 29491;
    block[1] = 32768;
    block[4] = 32769;
    block[5] = 36044;
    options.calibration = block;
    Open(options);
    HeadlessDialogScript script;
    script.Click(kIdcBenchReadCalibration)
        .ExpectText(kIdcBenchGain[0], "0.899994")
        .ExpectText(kIdcBenchOffset[0], "2.50000")
        .ExpectText(kIdcBenchOffset[1], "-2.49992")
        .ExpectText(kIdcBenchGain[1], "1.000000");
    Run(script.PressCancel());
    // Auxiliary coefficients have no check on screen here, so the member is tested; a later write
    // sends them back as last read.
    EXPECT_FLOAT_EQ(panel->m_auxGain[1], 36044.0f / 32768.0f);
    EXPECT_TRUE(ui.boxes.empty());
}

// The typed 1.05 must survive in the box, and must not slip into m_gain either: a failed read
// neither overwrites the edit nor takes it over.
TEST_F(StepperBenchCalibration, ReadWithoutAStoredBlockChangesNothing)
{
    Open();
    HeadlessDialogScript script;
    script.SetText(kIdcBenchGain[1], "1.05").Click(kIdcBenchReadCalibration).ExpectText(kIdcBenchGain[1], "1.05");
    Run(script.PressCancel());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"No DAC calibration data is stored."});
    EXPECT_EQ(panel->m_gain[1], 1.0f);
}

// No radio is clicked, so the buttons act on the preselected DACs: index 6 for the 7/8 group and
// index 0 for the other. Each of the four buttons stores the block by itself, hence four messages.
TEST_F(StepperBenchCalibration, TheDefaultReadingsGiveUnitGainsAndZeroOffsetsInBothPanels)
{
    for (const bool second : {false, true}) {
        OpenKind(second);
        HeadlessDialogScript script;
        script.Click(kIdcBenchDac78WriteGain)
            .Click(kIdcBenchDac78WriteOffset)
            .Click(kIdcBenchDacWriteGain)
            .Click(kIdcBenchDacWriteOffset);
        Run(script.PressCancel());
        EXPECT_EQ(panel->m_gain[6], 1.0f) << second;
        EXPECT_EQ(panel->m_offset[6], 0.0f) << second;
        EXPECT_EQ(panel->m_gain[0], 1.0f) << second;
        EXPECT_EQ(panel->m_offset[0], 0.0f) << second;
        EXPECT_EQ(Count(kSaved), 4) << second;
    }
}

// The same button stands for different voltages in the two panels: High on DAC8 is 3.75 V in the
// first and 4.4 V in the second. The word follows from the voltage, for example 3.75 / 5 * 65535 =
// 49151.25, cut to 49151.
TEST_F(StepperBenchCalibration, TheSetPointButtonsPutEachPanelsValuesOnTheChosenDac)
{
    struct Case {
        bool second;
        int button;
        // The ids do not form one run: 208 and 211 select DAC1 and DAC4, but 1215 selects DAC6, so
        // an index cannot be had by subtracting 208.
        int select;  // radio to click first
        std::size_t dac;
        int word;
    };
    const Case cases[] = {
        {false, kIdcBenchDac78High, kIdcBenchDac78Select + 1, 7, 49151},  // 3.75 V
        {false, kIdcBenchDac78Operating, kIdcBenchDac78Select, 6, 44236},  // 3.375 V
        {true, kIdcBenchDac78High, kIdcBenchDac78Select + 1, 7, 57670},   // 4.4 V
        {true, kIdcBenchDac78Low, kIdcBenchDac78Select + 1, 7, 18349},    // 1.4 V
        {false, kIdcBenchDacLow, 211, 3, 6553},                           // 0.5 V on DAC4
        {true, kIdcBenchDacHigh, 1215, 5, 37355},                         // 2.85 V on DAC6
        {true, kIdcBenchDacMidAgain, 208, 0, 19660},                      // 1.5 V on DAC1
    };
    for (const Case& c : cases) {
        OpenKind(c.second);
        HeadlessDialogScript script;
        // The radio has to be clicked first, since the set-point button acts on whichever DAC is
        // selected at that moment.
        Run(script.Click(c.select).Click(c.button).PressCancel());
        const std::vector<int> words = WordsOf(140);
        ASSERT_EQ(words.size(), 8u) << c.button;
        EXPECT_EQ(words[c.dac], c.word) << c.second << " " << c.button;
    }
}

// Radio 209 selects DAC2. The change is (4.2 - 4.3) / 2 = -0.05 V, so a higher first amplitude
// lowers the offset. The stored word 64880 is that offset wrapped to 16 bits.
TEST_F(StepperBenchCalibration, AdjustOffsetMovesTheOffsetByHalfThePhaseDifferenceThenSetsTheDacs)
{
    Open();
    HeadlessDialogScript script;
    script.Click(209).SetText(kIdcBenchAmp1, "4.3").SetText(kIdcBenchAmp2, "4.2").Click(kIdcBenchAdjustOffset);
    Run(script.PressCancel());
    EXPECT_NEAR(panel->m_offset[1], -0.05f, 1e-6);
    ASSERT_TRUE(line->stage.Calibration().has_value());
    EXPECT_EQ((*line->stage.Calibration())[4], 64880);
    // The DAC words must follow the calibration block, not precede it.
    EXPECT_EQ(line->stage.Transcript().back().code, 140);
}

TEST_F(StepperBenchCalibration, TheSineTableGoesOutAt115200BaudAndThePortReturnsTo19200)
{
    // Set before Open: with 0 the panel itself raises the speed for the download and lowers it
    // afterwards.
    g_comFast = 0;
    Open();
    HeadlessDialogScript script;
    Run(script.Click(kIdcBenchGenerate).PressCancel());
    // 16000 points and two further words make 16002 words, announced as 32004 bytes.
    EXPECT_EQ(WordsOf(130), std::vector<int>{32004});
    const std::vector<int>& table = line->stage.Table();
    ASSERT_EQ(table.size(), 16002u);
    EXPECT_EQ(table[0], 32768);
    // The points swing 4.7 V peak to peak around 2.5 V. A quarter of the way in is the top, 4.85 /
    // 5 * 65536 = 63569.9, and at three quarters the bottom, 0.15 V, gives 1966.
    EXPECT_EQ(table[4000], 63569);
    EXPECT_EQ(table[12000], 1966);
    EXPECT_EQ(table[16000], 44236);
    EXPECT_EQ(table[16001], 22937);
    // One line at the table's own frequency; the first harmonics all far below it.
    const auto bin = [&table](int k) {
        std::complex<double> sum;
        for (int i = 0; i < 16000; ++i) {
            sum += static_cast<double>(table[static_cast<std::size_t>(i)] - 32768) *
                   std::polar(1.0, -2.0 * std::numbers::pi * k * i / 16000.0);
        }
        return std::abs(sum);
    };
    const double line1 = bin(1);
    for (const int k : {0, 2, 3, 4, 5, 6, 7, 8, 4000}) {
        // Cutting to whole words shifts a point by less than one count, so it can add at most
        // 16000 to a bin. The limit is about 24600, as line1 is near 30802 * 8000.
        EXPECT_LT(bin(k), 1e-4 * line1) << k;
    }
    // Word for word the table the driver's arithmetic gives (its spectrum is checked there in full).
    const std::vector<int> computed = StepperDriver::WaveformTable(StepperDriver::Waveform::Sine, 16000, 4.7f, 5.0f, 0.02f);
    // With three iterators std::equal reads as many words from the table as computed holds, so the
    // size assertion above has to stay ahead of it.
    EXPECT_TRUE(std::equal(computed.begin(), computed.end(), table.begin()));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kGenerated});
    EXPECT_EQ(ui.beeps.size(), 1u);
    EXPECT_EQ(line->Baud(), 19200);
}

TEST_F(StepperBenchCalibration, TheTriangleTableIsLinearBetweenItsCorners)
{
    Open();
    HeadlessDialogScript script;
    Run(script.SetText(kIdcBenchWaveform, "2").Click(kIdcBenchGenerate).PressCancel());
    const std::vector<int>& table = line->stage.Table();
    ASSERT_EQ(table.size(), 16002u);
    // Rising to the corner at q = 4000, falling to 3q, rising again.
    for (const std::size_t i : {std::size_t{1000}, std::size_t{3999}, std::size_t{8000}, std::size_t{15000}}) {
        // Share of the amplitude, from -1 to 1: point 1000 is at 0.25, giving 32768 + 7700 =
        // 40468, point 8000 is back at 0 and point 15000 is at -0.25. The index is unsigned, so
        // each subtraction must stay behind the comparison that keeps it from going below zero.
        const double share = i < 4000 ? i / 4000.0 : i < 12000 ? 1.0 - (i - 4000) / 4000.0 : -1.0 + (i - 12000) / 4000.0;
        EXPECT_NEAR(table[i], 32768 + share * 2.35 * 65536 / 5, 2.0) << i;
    }
}

// At the largest amplitude the sine's peak and the triangle's top reach 5 V, one past the last word.
TEST_F(StepperBenchCalibration, AFullScalePointGoesOutAsTheTopWordNotWrappedToZero)
{
    for (const char* shape : {"0", "2"}) {
        Open();
        HeadlessDialogScript script;
        Run(script.SetText(kIdcBenchAmplitude, "5").SetText(kIdcBenchWaveform, shape).Click(kIdcBenchGenerate).PressCancel());
        const std::vector<int>& table = line->stage.Table();
        ASSERT_EQ(table.size(), 16002u) << shape;
        // The range stops at 16000 to keep the two trailing words out of the maximum.
        EXPECT_EQ(*std::max_element(table.begin(), table.begin() + 16000), 65535) << shape;
        EXPECT_EQ(table[4000], 65535) << shape;
        // The maximum alone would miss a point wrapped to 0 beside a correct one. Within 50 points
        // of the peak even the triangle stays above 65100, so a wrapped value is the only way
        // below 64000.
        EXPECT_GT(*std::min_element(table.begin() + 3950, table.begin() + 4050), 64000) << shape;
    }
}

// Three downloads in turn: refused after the switch, accepted on a port already fast, and refused
// on a slow port that the panel takes for fast.
TEST_F(StepperBenchCalibration, AFailedTableLeavesThePortFastAndAFastPortIsNeverTouched)
{
    SimStage::Options refused = StageLine::DefaultOptions();
    refused.blockStatus = 0;
    Open(refused);
    HeadlessDialogScript script;
    Run(script.Click(kIdcBenchGenerate).PressCancel());
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Error 6.", kPortInUse}));
    EXPECT_EQ(line->Baud(), 115200);

    // With 1 the panel leaves the speed alone in both directions, so the test has to raise the
    // line itself after Open. The flag stays 1 for the last part, where nobody raises the line.
    g_comFast = 1;
    Open();
    line->SetSpeed(115200);
    HeadlessDialogScript fast;
    Run(fast.Click(kIdcBenchGenerate).PressCancel());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kGenerated});
    EXPECT_EQ(line->Baud(), 115200);

    // The driver takes no table at 19200 baud.
    Open();
    HeadlessDialogScript slow;
    Run(slow.Click(kIdcBenchGenerate).PressCancel());
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Error 6.", kPortInUse}));
}

TEST_F(StepperBenchCalibration, APortThatRefusesTheSpeedGivesErrorsEightAndSix)
{
    Open();
    // The port is closed after the panel has opened, so the first thing to fail is the speed
    // change. Both boxes come up in this order, and no frame follows.
    line->Close();
    HeadlessDialogScript script;
    Run(script.Click(kIdcBenchGenerate).PressCancel());
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kPortInUse, "Can not change baud rate to 115200."}));
    EXPECT_TRUE(line->stage.Transcript().empty());
}

// The increment is checked only after the port has been switched, so the refused attempt sends no
// table but leaves the line at 115200. The second click starts from that fast port and still has
// to bring it back to 19200.
TEST_F(StepperBenchCalibration, TheFiveVoltPanelTakesOnlyItsFixedIncrementAfterTheSwitch)
{
    Open<CStepper2>();
    HeadlessDialogScript script;
    script.Click(kIdcBenchGenerate)
        .Run([this](plat::Dialog&) {
            EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Improper adjusting factor."});
            EXPECT_EQ(line->Baud(), 115200);
            EXPECT_TRUE(line->FramesOf(130).empty());
        })
        .SetText(kIdcBenchIncrement, "0.014")
        .Click(kIdcBenchGenerate);
    Run(script.PressCancel());
    const std::vector<int>& table = line->stage.Table();
    ASSERT_EQ(table.size(), 16002u);
    const std::vector<int> computed =
        StepperDriver::WaveformTable(StepperDriver::Waveform::CorrectedSine, 16000, 2.8f, 3.0f, 0.014f);
    EXPECT_TRUE(std::equal(computed.begin(), computed.end(), table.begin()));
    EXPECT_EQ(table[16000], 28835);
    EXPECT_EQ(table[16001], 18350);
    EXPECT_EQ(ui.Texts().back(), kGenerated);
    EXPECT_EQ(line->Baud(), 19200);
}

// The length follows the stage type, at one point per nanometre: 10000 points and the two trailing
// words make 10002 words, or 20004 bytes. Clicking the radio is enough; nothing has to be applied
// before generating.
TEST_F(StepperBenchCalibration, AStageTypeOfTenThousandNanometresGivesTheNextTableItsLength)
{
    Open();
    HeadlessDialogScript script;
    Run(script.Click(kIdcBenchStageType[1]).Click(kIdcBenchGenerate).PressCancel());
    EXPECT_EQ(WordsOf(130), std::vector<int>{20004});
    EXPECT_EQ(line->stage.Table().size(), 10002u);
}

}  // namespace
