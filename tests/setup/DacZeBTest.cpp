// "DAC Calibration" of the eight DACs, headless against the simulated instrument of series Ze.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/HardwareTestTemplates.h"
#include "setup/CalibrationGlobals.h"
#include "setup/DacZeB.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/setup/RecordingUi.h"
#include "tests/setup/InstrumentOnPort.h"

namespace {

using plat::HeadlessDialogScript;

// Types voltmeter readings for eight DACs into the calibration dialog and follows them into gains
// and offsets, into the instrument's memory and back. Type fills the 24 fields and Run plays the
// script; tests that need the instrument call Start first, while those that only compute do
// without it. The coefficients are globals, so they are reset wherever a result must not come from
// an earlier step. The memory file outlives a single instrument process and lets a test inspect or
// prepare the stored block.
constexpr int kPort = 8;
constexpr const char* kNotStored = "DAC calibration data is not stored. Please calibrate and save.";

// The defaults describe a healthy DAC: the span from -9.95 to 10.05 is 20 V, so the gain is 20 /
// 20 = 1, and the offset is the 0.01 V read at zero.
struct Readings {
    std::string plus10 = "10.05";
    std::string minus10 = "-9.95";
    std::string zero = "0.01";
};

class DacCalibration : public InstrumentOnPort {
protected:
    DacCalibration() : InstrumentOnPort(kPort) {}

    void SetUp() override
    {
        InstrumentOnPort::SetUp();
        ResetCalibrationGlobals();
    }

    void Start(std::vector<std::string> options = {})
    {
        // The list needs one element type, so the plain literals are wrapped in std::string to
        // match the concatenated ones.
        for (std::string option : {"--model=" + std::to_string(ModelCatalog::kModelZe), std::string("--log-states"),
                                   std::string("--erased-calibration"), "--calibration-file=" + memoryFile.string()}) {
            options.push_back(option);
        }
        StartInstrument(std::move(options));
    }

    // The 24 readings typed in, DAC 1 with its own where given.
    static HeadlessDialogScript& Type(HeadlessDialogScript& script, const Readings& all, const Readings& first)
    {
        for (std::size_t k = 0; k < CDacZeB::kDacs; ++k) {
            // Only DAC 1 can differ, which lets a test put one bad or distinctive reading among
            // seven ordinary ones.
            const Readings& r = k == 0 ? first : all;
            const int offset = static_cast<int>(k);
            // The +10 V ids come from a table, while the other two groups are counted up from
            // their first id.
            script.SetText(kIdcDacPlus10[k], r.plus10)
                .SetText(kIdcDacMinus10First + offset, r.minus10)
                .SetText(kIdcDacZeroFirst + offset, r.zero);
        }
        return script;
    }

    void Run(HeadlessDialogScript script)
    {
        // Run adds the closing Cancel itself. The same dialog object can be run again, as the
        // write and read test does.
        TestDialogs().Script(kIddDacZeB, std::move(script.PressCancel()));
        dialog.DoModal();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    std::vector<std::uint8_t> StoredBlock() const
    {
        std::ifstream file(memoryFile, std::ios::binary);
        const std::vector<std::uint8_t> memory(std::istreambuf_iterator<char>(file), {});
        // The block is 48 bytes from offset 244: 24 words of two bytes. A missing or shorter file
        // gives an empty vector, so the comparison fails instead of reading past the end.
        return memory.size() >= 292 ? std::vector<std::uint8_t>(memory.begin() + 244, memory.begin() + 292)
                                    : std::vector<std::uint8_t>{};
    }

    // Must stay above memoryFile, whose initializer uses it; members are initialized in order of
    // declaration.
    apptest::TempFolder folder;
    std::filesystem::path memoryFile = folder.Path() / "memory.bin";
    RecordingUi ui;
    CDacZeB dialog;
};

TEST_F(DacCalibration, ReadingsOfAHealthyDacGiveUnitGainAndTheirOffset)
{
    HeadlessDialogScript script;
    Type(script, Readings{}, Readings{}).Click(kIdcDacCalibrate).ExpectText(kIdcDacGainFirst, "1")
        .ExpectText(kIdcDacOffsetFirst, "0.01");
    Run(script);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_FLOAT_EQ(g_dacGain[7], 1.0f);
    EXPECT_FLOAT_EQ(g_dacOffset[0], 0.01f);
}

TEST_F(DacCalibration, EachCheckShowsItsBoxBeforeAnythingIsComputed)
{
    struct Case {
        Readings first;
        const char* text;
    };
    // The last case passes both full-scale checks, each reading being less than 0.1 V off, but the
    // span is only 19.8002 V and the gain 20 / 19.8002 is about 1.0101.
    const Case cases[] = {
        {{"10.2", "-9.95", "0"}, "DAC +10V out of range."},
        {{"10", "-9.8", "0"}, "DAC -10V out of range."},
        {{"10", "-10", "0.03"}, "DAC 0V out of range."},  // within the field's range of 0.1
        {{"9.9001", "-9.9001", "0"}, "DAC gain out of range."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui.boxes.clear();
        ResetCalibrationGlobals();
        HeadlessDialogScript script;
        Type(script, Readings{}, c.first).Click(kIdcDacCalibrate);
        Run(script);
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{c.text});
        EXPECT_FLOAT_EQ(g_dacGain[1], 1.0f) << "no coefficient taken";
    }
}

TEST_F(DacCalibration, RawLevelsGoToAllEightDacs)
{
    Start();
    Run(HeadlessDialogScript().Click(kIdcDacRawPlus10).Click(kIdcDacRawMinus10).Click(kIdcDacRawZero));
    // Raw +10 V, -10 V and 0 V in the order clicked; one log line carries the codes of all eight
    // DACs.
    for (const char* codes : {"65535", "1", "32768"}) {
        std::string line = "state dac-codes";
        for (int k = 0; k < 8; ++k) {
            line += std::string(" ") + codes;
        }
        EXPECT_TRUE(instrument->WaitForLine(line)) << line;
    }
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DacCalibration, CalibratedLevelsNeedACalibration)
{
    // No instrument is started: the lack of a calibration is reported, not a link failure.
    Run(HeadlessDialogScript().Click(kIdcDacPlus9));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kNotStored});
}

TEST_F(DacCalibration, WriteStoresTheReadingsAndReadRestoresTheCoefficients)
{
    Start();
    HeadlessDialogScript script;
    Type(script, Readings{"10", "-10", "0"}, Readings{"10.05", "-10", "-0.01"}).Click(kIdcDacWrite);
    Run(script);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"DAC gain and offset coefficients saved successfully."});
    // |+10V| / 10 x 32768 + 0.5, |-10V| likewise, 0V / 10 x 32768 + 32768.5, each truncated.
    std::vector<std::uint8_t> expected;
    // Low byte first: 32932 is 80A4h and is stored as A4 80.
    const auto word = [&expected](int value) {
        expected.push_back(static_cast<std::uint8_t>(value & 0xFF));
        expected.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    // 10.05 / 10 x 32768 + 0.5 is 32932.34, cut to 32932. The words lie in groups of eight: +10 V,
    // then -10 V, then 0 V.
    word(32932);  // 10.05 V
    for (int k = 1; k < 8; ++k) word(32768);
    for (int k = 0; k < 8; ++k) word(32768);
    // -0.01 / 10 x 32768 + 32768.5 is 35.768 below 32771.5, that is 32735.73, cut to 32735.
    word(32735);  // -0.01 V
    for (int k = 1; k < 8; ++k) word(32768);
    EXPECT_EQ(StoredBlock(), expected);

    // Forgets the computed coefficients, so those checked below can only have come from the
    // instrument.
    ResetCalibrationGlobals();
    ui.boxes.clear();
    Run(HeadlessDialogScript().Click(kIdcDacRead).ExpectText(kIdcDacPlus10[0], "10.05").Click(kIdcDacPlus9));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_NEAR(g_dacGain[0], 20.0 / 20.05, 1e-4);
    // A stored step is about 0.0003 V, so the value comes back rounded: 32735 reads as -0.01007 V,
    // hence the tolerance.
    EXPECT_NEAR(g_dacOffset[0], -0.01f, 1e-4);
    EXPECT_FLOAT_EQ(g_dacGain[1], 1.0f);
    // The calibrated level was clicked last, so a line of DAC codes has to end the log.
    EXPECT_TRUE(instrument->WaitForLog([](const std::vector<std::string>& lines) {
        return !lines.empty() && lines.back().rfind("state dac-codes", 0) == 0;
    }));
}

// The numbered box of each broken step of the write; only a missing confirmation is followed by
// the empty error box. The coefficients just computed stay.
TEST_F(DacCalibration, BrokenWritesShowTheirNumberedBox)
{
    for (const int fault : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(fault);
        ui.boxes.clear();
        ResetCalibrationGlobals();
        Start({"--calibration-fault=" + std::to_string(fault)});
        HeadlessDialogScript script;
        Type(script, Readings{}, Readings{"10", "-9.95", "0"}).Click(kIdcDacWrite);
        Run(script);
        std::vector<std::string> expected{"Error " + std::to_string(fault) + "."};
        // Fault 6 is the missing confirmation, the one case with a second box.
        if (fault == 6) {
            expected.push_back("");
        }
        EXPECT_EQ(ui.Texts(), expected);
        // 20 / (10 + 9.95): the coefficients were taken before the write broke off.
        EXPECT_NEAR(g_dacGain[0], 20.0 / 19.95, 1e-5);
        // Ends this process before the next round starts another on the same port.
        instrument.reset();
    }
}

// A block whose +10 V and -10 V words are 0 would make every gain infinite.
TEST_F(DacCalibration, AStoredBlockOfZeroFullScaleWordsIsRefused)
{
    std::vector<char> memory(512, '\xFF');
    // Zeroes 32 bytes, the sixteen full-scale words; the eight words for 0 V keep FFFFh.
    std::fill(memory.begin() + 244, memory.begin() + 276, '\0');
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Start launches the instrument on it.
    std::ofstream(memoryFile, std::ios::binary).write(memory.data(), static_cast<std::streamsize>(memory.size()));
    Start();
    Run(HeadlessDialogScript().Click(kIdcDacRead));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kNotStored});
    EXPECT_FLOAT_EQ(g_dacGain[0], 1.0f);
    EXPECT_FLOAT_EQ(g_dacOffset[0], 0.0f);
}

TEST_F(DacCalibration, AnErasedBlockIsReportedAndAMissingReplyIsALinkFailure)
{
    Start();
    Run(HeadlessDialogScript().Click(kIdcDacRead));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kNotStored});
    // The first process must be gone before the second one uses the port.
    instrument.reset();
    ui.boxes.clear();
    // The instrument takes the read request and never answers it, which must give the link box and
    // not the one for missing data.
    Start({"--silent-after=1"});
    Run(HeadlessDialogScript().Click(kIdcDacRead));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Link failed."});
}

}  // namespace
