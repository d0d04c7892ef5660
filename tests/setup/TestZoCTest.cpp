/*
 * Checks how CTestZoC turns calibration-memory replies into the global coefficients, and which
 * bytes it sends for its commands. A test scripts the expected request frames with their replies,
 * runs a reader, then compares the transcript, the coefficients, the link flag and the message
 * boxes. The readers first request the head of a block, where 0xFF bytes mean that nothing is
 * stored, and only then the whole block. Words and sums travel low byte first, so the helpers
 * build requests and replies in that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/FakeSerialDevice.h"
#include "setup/CalibrationGlobals.h"
#include "setup/TestZoC.h"
#include "tests/setup/RecordingUi.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first: 32868 is 0x8064 and becomes 0x64, 0x80. Higher bits are dropped, so a word must
// lie in 0..65535 to arrive unchanged.
void AppendWord(Bytes& bytes, int word)
{
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
}

void AppendLong(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

// The frame of a calibration-memory read: command 112, two data words.
Bytes ReadFrame(int address, int count)
{
    Bytes frame;
    // The count is in bytes: the six DAC words are read with 12, the five ADC sums with 20.
    for (const int word : {112, 2, address, count}) {
        AppendWord(frame, word);
    }
    return frame;
}

Bytes Words(std::initializer_list<int> words)
{
    Bytes bytes;
    for (const int word : words) {
        AppendWord(bytes, word);
    }
    return bytes;
}

// The 32-bit sum of 20000 samples that reads as `volts`.
std::uint32_t SumFor(double volts)
{
    // Zero volts is 32768 counts, so 0.01 V is 32899.072 counts a sample and a sum of 657981440.
    // Even 2.5 V gives 1310720000, which fits in 32 bits.
    return static_cast<std::uint32_t>(std::llround((32768.0 + volts * 32768.0 / 2.5) * 20000.0));
}

Bytes Sums(std::initializer_list<double> volts)
{
    Bytes bytes;
    for (const double v : volts) {
        AppendLong(bytes, SumFor(v));
    }
    return bytes;
}

class CalibrationReaders : public testing::Test {
protected:
    void SetUp() override { device.Open(1, 19200); }

    CTestZoC Make()
    {
        // The callback plays the handshake and keeps a pointer to the fixture, so a later change
        // of `instrumentAnswers` also affects objects already made.
        return CTestZoC(device, [this](std::int32_t model) {
            handshakeModels.push_back(model);
            return instrumentAnswers;
        });
    }

    // The bytes written: the handshakes belong to the link, so only frames show here.
    Bytes Frames(std::initializer_list<Bytes> frames)
    {
        Bytes all;
        for (const Bytes& frame : frames) {
            all.insert(all.end(), frame.begin(), frame.end());
        }
        return all;
    }

    plat::FakeSerialDevice device;
    RecordingUi ui;
    bool instrumentAnswers = true;
    std::vector<std::int32_t> handshakeModels;
};

// The block holds an offset word and a gain word for each of three outputs. An offset is (word -
// 32768) x 5 / 32768, so 32868 gives about 0.0153 V; a gain is word / 32768, so 36044 gives about
// 1.1. The third offset stays 0 although its word is 1234. Two reads need two handshakes.
TEST_F(CalibrationReaders, DacBlockGivesOffsetsAndGains)
{
    device.ExpectExchange(ReadFrame(0, 2), Words({32868}));
    device.ExpectExchange(ReadFrame(0, 12), Words({32868, 32768, 32668, 36044, 1234, 16384}));
    CTestZoC test = Make();
    test.modelNumber = 700;
    test.ReadDacCalibration();

    EXPECT_EQ(test.linkOk, 1);
    EXPECT_EQ(device.Transcript(), Frames({ReadFrame(0, 2), ReadFrame(0, 12)}));
    EXPECT_TRUE(device.ScriptErrors().empty());
    EXPECT_EQ(handshakeModels, (std::vector<std::int32_t>{700, 700}));
    EXPECT_FLOAT_EQ(g_dacOffset[0], 100.0f * 5.0f / 32768.0f);
    EXPECT_FLOAT_EQ(g_dacGain[0], 1.0f);
    EXPECT_FLOAT_EQ(g_dacOffset[1], -100.0f * 5.0f / 32768.0f);
    EXPECT_FLOAT_EQ(g_dacGain[1], 36044.0f / 32768.0f);
    EXPECT_EQ(g_dacOffset[2], 0.0f);
    EXPECT_FLOAT_EQ(g_dacGain[2], 0.5f);
    EXPECT_TRUE(ui.boxes.empty());
}

// The reader stops after the first request, so the 0.25 set beforehand survives. The link still
// counts as good, because the instrument did answer.
TEST_F(CalibrationReaders, ErasedDacBlockIsReportedAndChangesNothing)
{
    g_dacOffset[0] = 0.25f;
    device.ExpectExchange(ReadFrame(0, 2), {0xFF, 0xFF});
    CTestZoC test = Make();
    test.ReadDacCalibration();

    EXPECT_EQ(device.Transcript(), ReadFrame(0, 2));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, "Information");
    EXPECT_EQ(ui.boxes[0].text, "No DAC calibration data is stored. \nPlease check with the vendor.");
    EXPECT_EQ(g_dacOffset[0], 0.25f);
    EXPECT_EQ(g_dacGain[0], 1.0f);
    EXPECT_EQ(test.linkOk, 1);
}

// The first three sums are offsets. The last two give gains once the offset is taken off: (2.05 -
// 0.01) / 2 = 1.02 and (1.27 - 0.29) / 1 = 0.98. Channel 2 has its own offset but shares the gain
// of the third input.
TEST_F(CalibrationReaders, AdcBlockOfTwoChannelInstrument)
{
    device.ExpectExchange(ReadFrame(32, 4), Sums({0.01}));
    device.ExpectExchange(ReadFrame(32, 20), Sums({0.01, -0.02, 0.29, 0.01 + 2.04, 0.29 + 0.98}));
    CTestZoC test = Make();
    test.twoChannel = 1;
    test.ReadAdcCalibration();

    EXPECT_EQ(device.Transcript(), Frames({ReadFrame(32, 4), ReadFrame(32, 20)}));
    EXPECT_EQ(test.sampleCount, 20000);
    EXPECT_NEAR(g_adcOffset[0], 0.01, 1e-5);
    EXPECT_NEAR(g_adcOffset[1], -0.02, 1e-5);
    EXPECT_NEAR(g_adcOffset[2], 0.29, 1e-5);
    EXPECT_NEAR(g_calibGain[0], 1.02, 1e-5);
    EXPECT_NEAR(g_calibGain[2], 0.98, 1e-5);
    EXPECT_EQ(g_calibGain[1], g_calibGain[2]);
}

// An offset of 0.31 V is refused, while 0.29 V passes in the test above. The first gain fails
// whether the offset is taken off or already replaced by 0: 2.4 / 2 = 1.2 or 2.71 / 2 = 1.355. A
// refused offset becomes 0, a refused gain 1.
TEST_F(CalibrationReaders, AdcOutOfRangeValuesAreReplaced)
{
    device.ExpectExchange(ReadFrame(32, 4), Sums({0.31}));
    device.ExpectExchange(ReadFrame(32, 20), Sums({0.31, 0.05, -0.31, 0.31 + 2.4, -0.31 + 0.5}));
    CTestZoC test = Make();
    test.ReadAdcCalibration();

    EXPECT_EQ(g_adcOffset[0], 0.0f);
    // A one-channel instrument: no channel-2 offset, but its gain follows the potential input.
    EXPECT_EQ(g_adcOffset[1], 0.0f);
    EXPECT_EQ(g_adcOffset[2], 0.0f);
    EXPECT_EQ(g_calibGain[0], 1.0f);
    EXPECT_EQ(g_calibGain[1], 1.0f);
    EXPECT_EQ(g_calibGain[2], 1.0f);
}

TEST_F(CalibrationReaders, OneChannelGainTwoFollowsThePotentialInput)
{
    device.ExpectExchange(ReadFrame(32, 4), Sums({0.0}));
    device.ExpectExchange(ReadFrame(32, 20), Sums({0.0, 0.1, 0.0, 2.0, 0.95}));
    CTestZoC test = Make();
    test.ReadAdcCalibration();
    EXPECT_EQ(g_adcOffset[1], 0.0f);
    EXPECT_NEAR(g_calibGain[1], 0.95, 1e-5);
}

// Clearing the transcript in each pass lets its length tell whether anything followed the first
// request. The OK pass shows the question and the link failure, the Cancel pass the question
// alone, hence three boxes.
TEST_F(CalibrationReaders, ErasedAdcBlockOffersTheCalibration)
{
    for (const auto answer : {plat::MessageResult::Ok, plat::MessageResult::Cancel}) {
        device.ClearTranscript();
        device.ExpectExchange(ReadFrame(32, 4), {0xFF, 0xFF, 0xFF, 0xFF});
        ui.answers.push_back(answer);
        CTestZoC test = Make();
        test.ReadAdcCalibration();
        // OK starts the calibration, which here meets a silent instrument at its first reading.
        const bool calibrated = device.Transcript().size() > ReadFrame(32, 4).size();
        EXPECT_EQ(calibrated, answer == plat::MessageResult::Ok);
        EXPECT_EQ(g_adcOffset[0], 0.0f);
    }
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[1].text, "Link failed.");
    EXPECT_EQ(ui.boxes[0].caption, "Error");
    EXPECT_EQ(ui.boxes[0].text, "No ADC calibration data is stored. \nDo you want to calibrate now?");
    EXPECT_EQ(ui.boxes[0].icon, plat::MessageIcon::Question);
    EXPECT_EQ(ui.boxes[0].buttons, plat::MessageButtons::OkCancel);
}

// Each factor is word / 50000, so 52500 gives 1.05. The words fill factors 0, 2, 1, 3 in that
// order: channel 1 comes first and is what the first request reads.
TEST_F(CalibrationReaders, SensitivityFactorsOfTwoChannels)
{
    device.ExpectExchange(ReadFrame(16, 4), Words({52500, 50400}));
    device.ExpectExchange(ReadFrame(16, 8), Words({52500, 50400, 52000, 50200}));
    CTestZoC test = Make();
    test.twoChannel = 1;
    test.ReadSensitivityCalibration();
    EXPECT_EQ(device.Transcript(), Frames({ReadFrame(16, 4), ReadFrame(16, 8)}));
    EXPECT_FLOAT_EQ(g_sensFactor[0], 1.05f);
    EXPECT_FLOAT_EQ(g_sensFactor[2], 1.008f);
    EXPECT_FLOAT_EQ(g_sensFactor[1], 1.04f);
    EXPECT_FLOAT_EQ(g_sensFactor[3], 1.004f);
}

// The range check covers all four factors even with one channel. The 0.8 from 40000 / 50000 never
// reaches factors 1 and 3, so their initial values are checked instead.
TEST_F(CalibrationReaders, SensitivityOfOneChannelDropsChannelTwoWordsButChecksThem)
{
    device.ExpectExchange(ReadFrame(16, 4), Words({57000, 49000}));
    device.ExpectExchange(ReadFrame(16, 8), Words({57000, 49000, 40000, 40000}));
    CTestZoC test = Make();
    test.ReadSensitivityCalibration();
    EXPECT_FLOAT_EQ(g_sensFactor[0], 1.05f);   // 1.14 is out of range
    EXPECT_FLOAT_EQ(g_sensFactor[2], 1.008f);  // 0.98 is out of range
    EXPECT_FLOAT_EQ(g_sensFactor[1], 1.04f);   // initial value, in range
    EXPECT_FLOAT_EQ(g_sensFactor[3], 1.004f);  // initial 1.05 is out of range
}

TEST_F(CalibrationReaders, ErasedSensitivityBlockOffersTheCalibration)
{
    device.ExpectExchange(ReadFrame(16, 4), {0xFF, 0xFF, 0xFF, 0xFF});
    CTestZoC test = Make();
    test.ReadSensitivityCalibration();
    ASSERT_GE(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, "No sensitivity calibration data is stored. \nDo you want to calibrate now?");
    EXPECT_EQ(ui.boxes[1].caption, "Info");  // the sensitivity calibration's question
    EXPECT_FLOAT_EQ(g_sensFactor[0], 1.08f);
}

// The handshake comes before any traffic, so its failure leaves each reader with nothing written
// and the initial coefficients in place.
TEST_F(CalibrationReaders, NoHandshakeSendsNothingAndShowsNothing)
{
    instrumentAnswers = false;
    CTestZoC test = Make();
    test.ReadDacCalibration();
    test.ReadAdcCalibration();
    test.ReadSensitivityCalibration();
    EXPECT_EQ(test.linkOk, 0);
    EXPECT_TRUE(device.Transcript().empty());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(g_dacGain[0], 1.0f);
    EXPECT_EQ(g_sensFactor[0], 1.08f);
}

TEST_F(CalibrationReaders, SilentInstrumentEndsAsALinkFailure)
{
    // Answers the first read, then falls silent in the middle of the block.
    device.ExpectExchange(ReadFrame(32, 4), Sums({0.01}));
    // Only 8 of the 20 bytes arrive. Coefficients change only after a complete block, so the 0.01
    // V already received is not stored as an offset.
    device.ExpectExchange(ReadFrame(32, 20), Sums({0.01, 0.02}));
    CTestZoC test = Make();
    test.ReadAdcCalibration();
    EXPECT_EQ(test.linkOk, 0);
    EXPECT_EQ(g_adcOffset[0], 0.0f);
    EXPECT_EQ(g_calibGain[0], 1.0f);
    EXPECT_TRUE(ui.boxes.empty());

    CTestZoC silent = Make();
    silent.ReadDacCalibration();
    EXPECT_EQ(silent.linkOk, 0);
}

// The codes fall as the voltage rises: 5 V is 0, 0 V is 32768, and -5 V would be 65536, one too
// many for a 16-bit word, so it stops at 65535. With true the calibration is applied: 0.01 V less
// the 0.01 V offset gives 32768. The last code is cut, not rounded: 5242.98 becomes 5242.
TEST_F(CalibrationReaders, DacSettersClampAndFrame)
{
    CTestZoC test = Make();
    test.SetE1(5.0f, false);
    EXPECT_EQ(test.e1Code, 0);
    test.SetE1(-5.0f, false);
    EXPECT_EQ(test.e1Code, 65535);
    g_dacOffset[1] = 0.01f;
    g_dacGain[1] = 1.0f;
    test.SetE2(0.01f, true);
    EXPECT_EQ(test.e2Code, 32768);
    test.SetRdeVoltage(1.0f, false);
    EXPECT_EQ(test.rdeCode, 5242);  // 1 / (5/32768 x 1.25) + 0.1
    Bytes expected;
    for (const int word : {3, 1, 0, 3, 1, 65535, 4, 1, 32768, 8, 1, 5242}) {
        AppendWord(expected, word);
    }
    EXPECT_EQ(device.Transcript(), expected);
}

TEST_F(CalibrationReaders, CommandFramesCarryTheirDataWords)
{
    CTestZoC test = Make();
    test.SetSensitivities(3, 5);
    test.filterWord1 = 2;
    test.filterWord2 = 4;
    test.SendCommand(6);
    test.adcInput = 1;
    test.sampleCount = 20000;
    test.SendCommand(9);
    test.CellOffAfterReset();
    test.SendCommand(55);  // not in the table: the code word alone
    Bytes expected;
    // Each frame is a code, the number of data words, then the data: 0,1,3 and 5,1,5 set the
    // sensitivities, and the call after a reset sends 41,0 and 1,0.
    for (const int word : {0, 1, 3, 5, 1, 5, 6, 2, 2, 4, 9, 2, 1, 20000, 41, 0, 1, 0, 55}) {
        AppendWord(expected, word);
    }
    EXPECT_EQ(device.Transcript(), expected);
}

// Unlike the block readers, this call reports a failed handshake itself, with one box and one
// beep.
TEST_F(CalibrationReaders, ZeroPotentialsReportsADeadLink)
{
    instrumentAnswers = false;
    CTestZoC test = Make();
    test.ZeroPotentials();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, "Error");
    EXPECT_EQ(ui.boxes[0].text, "Link failed.");
    EXPECT_EQ(ui.beeps.size(), 1u);
}

TEST_F(CalibrationReaders, TwoChannelModels)
{
    CTestZoC test = Make();
    test.SetChannelCountFromModel();
    EXPECT_EQ(test.twoChannel, 1);
    test.modelNumber = 100;
    test.SetChannelCountFromModel();
    EXPECT_EQ(test.twoChannel, 0);
}

}  // namespace
