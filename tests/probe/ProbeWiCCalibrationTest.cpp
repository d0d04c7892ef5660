// Piezo calibration against the simulated boundary, the FLASH write, and ".pz" files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/BinaryExchange.h"
#include "platform/MessagePump.h"
#include "platform/ReplacingFile.h"
#include "platform/VirtualClock.h"
#include "probe/PiezoCalibration.h"
#include "probe/PositionerState.h"
#include "tests/probe/ProbePanelFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

using plat::HeadlessDialogScript;

// Drives the probe panel with scripted clicks and checks what reaches the simulated stage, its
// FLASH and the ".pz" files. Panel tests build the line first, run a script that ends in Cancel,
// then read the stage's frames, the message boxes and the panel's members. Where a calibration can
// end in several ways, its last frames are compared with one fixed end step. File tests use frames
// 90 and 111 to tell a load from a refusal. Tests that loop over cases build a new stage and panel
// for each. The last test feeds random and damaged bytes straight to the file reader.
class ProbeCalibration : public ProbePanel {
protected:
    // X's boundary 100 um ahead of the tip at the start.
    static SimStage::Options WithBoundary()
    {
        SimStage::Options options = StageLine::DefaultOptions();
        // Element 0 is X. The position is absolute, so a boundary 100 um ahead at 25100 means that
        // the tip starts at 25000 um. The entry is optional: clearing it takes the boundary away.
        options.contactUm[0] = 25100.0;
        return options;
    }

    // The frames from the end step on: 0 V out, range 3, search end, the back-off, 0.5 V drive.
    std::vector<std::vector<int>> EndStep() const
    {
        const auto& frames = line->stage.Transcript();
        std::vector<std::vector<int>> tail;
        // Goes back at most five frames. The min keeps the iterator inside the transcript when
        // fewer were sent; the shorter tail then fails the comparison.
        for (auto frame = frames.end() - std::min<std::ptrdiff_t>(5, std::ssize(frames)); frame != frames.end(); ++frame) {
            const std::vector<int>& w = frame->words;
            if (frame->code == 133) {
                // The axis, the distance and the flags; the speed depends on where the calibration ended.
                tail.push_back({133, w[0], w[1] | w[2] << 16, w[5]});
            } else if (frame->code == 90) {
                // Request code, parameter count and first parameter: {90, 4, 1, 3276} is request 4
                // with one drive word. Further words would not take part in the comparison.
                tail.push_back({90, w[0], w[1], w[2]});
            } else {
                // Other commands are kept whole with their code in front, so command 4 with the
                // word 32768 becomes {4, 32768} and command 1 without words becomes {1}.
                std::vector<int> codeAndWords{frame->code};
                codeAndWords.insert(codeAndWords.end(), w.begin(), w.end());
                tail.push_back(codeAndWords);
            }
        }
        return tail;
    }

    static std::vector<std::vector<int>> ExpectedEndStep()
    {
        // The drive word counts 65535 for 10 V: 0.5 / 10 x 65535 = 3276.75, cut to 3276. The
        // back-off distance is the two 16-bit words joined, 3391 | 3 << 16 = 199999.
        return {{4, 32768}, {0, 3}, {1}, {133, 1, 199999, 14}, {90, 4, 1, 3276}};
    }
};

// Follows one result, 86.37 um, into the edit box (rounded to 86.4), the panel's member and the
// FLASH record, then checks the searches that led to it.
TEST_F(ProbeCalibration, TheStepperTravelBetweenTheSearchesIsTheFullRange)
{
    Start(WithBoundary());
    Run(HeadlessDialogScript().Click(kIdcCalibrate[0]).ExpectText(kIdcFullRange[0], "86.4").PressCancel());
    EXPECT_FLOAT_EQ(panel.m_fullRange[0], 86.37f);
    const auto& record = line->stage.Flash(0);
    // The range is stored in hundredths of a um, low byte first: 189 + 33 x 256 = 8637, which is
    // 86.37 um.
    EXPECT_EQ(record[6], 189);
    EXPECT_EQ(record[7], 33);
    // Both end readings take three bytes, low byte first. The high one below is 5999979 and not
    // 6000000 because 9.5 V would need the code 62258.25: 5000000 x 62258 / 62258.25 = 4999979.9,
    // cut and added to the low reading.
    EXPECT_EQ((record[0] | record[1] << 8 | record[2] << 16), 1000000);
    // 9.5 V goes out as the code 62258, a little under 9.5 V.
    EXPECT_EQ((record[3] | record[4] << 8 | record[5] << 16), 5999979);
    EXPECT_EQ(panel.m_piezoCalibrated[0], 1);
    const auto searches = line->FramesOf(79);
    // An ASSERT, because the lines below index the list and must not run when a search is absent.
    ASSERT_EQ(searches.size(), 3u);
    // Values above 16 bits travel as two words, low word first: 5000000 goes out as 19264 and 76,
    // and 99999 as 34463 and 1.
    EXPECT_EQ(searches[0].words, (std::vector<int>{1, 5000000 & 0xFFFF, 5000000 >> 16, 99999 & 0xFFFF, 99999 >> 16, 15}));
    EXPECT_EQ(searches[1].words, (std::vector<int>{1, 199999 & 0xFFFF, 199999 >> 16, 20000, 0, 15}));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(panel.m_pumpMessages, 1);
    EXPECT_EQ(panel.m_moving, 0);
    EXPECT_FLOAT_EQ(panel.m_speed, 200.0f);
}

// Each case changes one option of the stage, so the calibration leaves by another path while the
// expected end step stays the same. A new way out of the calibration after the first back-off can
// be covered by one more row.
TEST_F(ProbeCalibration, EveryPathAfterTheFirstBackOffRunsTheEndStep)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough as long as the lambdas in the table capture nothing;
        // a capturing lambda would not convert to it.
        void (*change)(SimStage::Options&);
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"boundary found", [](SimStage::Options&) {}, {}},
        {"no boundary", [](SimStage::Options& o) { o.contactUm[0].reset(); },
         {"Travel exceeds 5 mm but not hit the boundary."}},
        {"motor silent", [](SimStage::Options& o) { o.motorSilentOnSearch = true; },
         {"Stepper motor does not respond.\nPlease check if the stepper motor is powered and connected "
          "properly.\nIf so, you may need to reset the motor. "}},
        {"no status", [](SimStage::Options& o) { o.searchSilent = true; }, {"No response for 60 seconds."}},
        {"second echo missing", [](SimStage::Options& o) { o.flashFault = 2; }, {"Error 2."}},
    };
    for (const Case& c : cases) {
        // The boundary has to be set before the change is applied, because the "no boundary" case
        // clears it again.
        SimStage::Options options = WithBoundary();
        c.change(options);
        Restart(options);
        ui.boxes.clear();
        // The fixture's own panel would carry flags and ranges from one case into the next, so
        // each case opens a new one.
        CProbeWiC fresh;
        TestDialogs().Script(kIddProbeWiC, HeadlessDialogScript().Click(kIdcCalibrate[0]).PressCancel());
        // Virtual time in nanoseconds, taken before the dialog opens. The 60 seconds checked below
        // pass on the test clock without a real wait.
        const std::uint64_t before = TestClock().ElapsedNanoseconds();
        fresh.DoModal();
        EXPECT_EQ(ui.Texts(), c.texts) << c.what;
        EXPECT_EQ(EndStep(), ExpectedEndStep()) << c.what;
        EXPECT_EQ(fresh.m_piezoCalibrated[0], 1) << c.what;  // the start-up's, kept when the write failed
        if (std::string(c.what) == "no status") {
            EXPECT_GE(TestClock().ElapsedNanoseconds() - before, 60'000'000'000ull);
        }
        if (std::string(c.what) == "second echo missing") {
            EXPECT_EQ(ui.boxes[0].caption, "Information");
            EXPECT_EQ(ui.boxes[0].icon, plat::MessageIcon::None);
            // The write failed at its second echo, and X's record must still be the one the stage
            // started with.
            EXPECT_EQ(line->stage.Flash(0), StageLine::kGoodRecord);
        }
    }
}

// Stop reaches a running calibration: the search is given up, nothing goes to the FLASH, and the
// end step still puts the outputs back and backs the stage off.
TEST_F(ProbeCalibration, StopDuringTheFirstSearchEndsTheCalibration)
{
    Start(WithBoundary());
    // The hook sits on the stage that Start has just built. A later Restart would build another
    // stage without it.
    line->stage.onFrame = [this](const SimStage::ParsedFrame& frame) {
        if (frame.code == 79) {
            // The click is posted and not called directly: it then runs when the calibration next
            // handles messages, as a user's click would, and not from inside the stage's handling
            // of the frame.
            plat::Pump().Post([this] { panel.UserClick(kIdcStop); });
        }
    };
    Run(HeadlessDialogScript().Click(kIdcCalibrate[0]).PressCancel());
    EXPECT_EQ(line->FramesOf(79).size(), 1u);
    // The hook posts one click per search frame, so a single search means a single Stop, and one
    // escape has to answer it.
    EXPECT_EQ(line->stage.Escapes(), 1);
    // 111 is the FLASH write; a completed load sends three of them, one per axis.
    EXPECT_TRUE(line->FramesOf(111).empty());
    EXPECT_EQ(EndStep(), ExpectedEndStep());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(panel.m_moving, 0);
    EXPECT_EQ(panel.m_positionValid, 1);  // the end step's back-off read it again
}

// A stage that never sends its end byte: the first back-off is given up after its expected time
// and a margin, and the calibration ends there.
TEST_F(ProbeCalibration, ASilentStageEndsTheCalibrationAtItsFirstBackOff)
{
    SimStage::Options options = WithBoundary();
    options.moveEndSilent = true;
    Start(options);
    const std::uint64_t before = TestClock().ElapsedNanoseconds();
    Run(HeadlessDialogScript().Click(kIdcCalibrate[0]).PressCancel());
    // This bound is well below the 60 seconds that a silent search is given, so the wait has to
    // end by the time limit of the move itself.
    EXPECT_LT(TestClock().ElapsedNanoseconds() - before, 20'000'000'000ull);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Stepper motor does not respond.\nPlease check if the stepper "
                                                   "motor is powered and connected properly.\nIf so, you may need "
                                                   "to reset the motor. "});
    // No search was started, and the one 133 is the first back-off. The end step would have sent a
    // second 133, so this also shows that it did not run.
    EXPECT_TRUE(line->FramesOf(79).empty());
    EXPECT_EQ(line->FramesOf(133).size(), 1u);
    EXPECT_EQ(panel.m_positionValid, 0);
    EXPECT_EQ(panel.m_moving, 0);
}

class ProbeFiles : public ProbePanel {
protected:
    // The position requests that a load sends before each FLASH write.
    static std::vector<SimStage::ParsedFrame> Requests15(const StageLine& stageLine)
    {
        std::vector<SimStage::ParsedFrame> found;
        for (const SimStage::ParsedFrame& frame : stageLine.FramesOf(90)) {
            // Codes from 15 up count as position requests of a load. Lower codes, such as the
            // drives 4 to 6 or the start-up readings 7 to 9, are left out.
            if (frame.words[0] >= 15) {
                found.push_back(frame);
            }
        }
        return found;
    }

    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Tests within one process share the name, which works because they run one after another
        // and each clears the folder first.
        folder = fs::temp_directory_path() / ("izlab-pz-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::vector<std::uint8_t> Bytes(const fs::path& path)
    {
        // A file that is missing or can't be opened gives an empty vector and no error, so a
        // comparison with expected bytes fails by itself.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes)
    {
        // Replaces an existing file. The stream closes at the end of the function, so the bytes
        // are written out before a panel opens the file. The folder has to exist already.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> GoodFile(int rangeWord)
    {
        // The eight header bytes are followed by three records of eight, 32 bytes in all, so
        // record a starts at 8 + 8 x a.
        std::vector<std::uint8_t> bytes{112, 0, 0, 0, 122, 0, 0, 0};
        for (int a = 0; a < 3; ++a) {
            // The same record for each axis: the low reading 0x0F4240 = 1000000, the high reading
            // 0x5B8D80 = 6000000, then the range in hundredths of a um. A rangeWord of 10000
            // therefore stands for 100 um.
            bytes.insert(bytes.end(), {0x40, 0x42, 0x0F, 0x80, 0x8D, 0x5B, static_cast<std::uint8_t>(rangeWord & 0xFF),
                                       static_cast<std::uint8_t>(rangeWord >> 8)});
        }
        return bytes;
    }

    fs::path folder;
};

// The name is given without an extension and the file has to appear as "scan1.pz".
TEST_F(ProbeFiles, SaveWritesTheThirtyTwoBytesWithTheFullRangesEntered)
{
    Start();
    ui.saves = {folder / "scan1"};
    HeadlessDialogScript script;
    // The later SetText replaces the "100" that EnterFullRanges put in for Z, so the three axes
    // don't all hold the same range.
    Run(EnterFullRanges(script).SetText(kIdcFullRange[2], "86.37").Click(kIdcSaveCalibration).PressCancel());
    std::vector<std::uint8_t> expected = GoodFile(10000);
    // The range word of the third record is at 8 + 2 x 8 + 6 = 30, low byte first: 189 + 33 x 256
    // = 8637 for 86.37 um.
    expected[30] = 189;
    expected[31] = 33;
    EXPECT_EQ(Bytes(folder / "scan1.pz"), expected);
    ASSERT_EQ(ui.saveRequests.size(), 1u);
    ASSERT_EQ(ui.saveRequests[0].filters.size(), 1u);
    EXPECT_EQ(ui.saveRequests[0].filters[0].label, "Piezo Files (*.pz) ");
    EXPECT_EQ(ui.saveRequests[0].filters[0].patterns, std::vector<std::string>{"*.pz"});
}

// "taken" turns into "taken.pz", which is there already, and is refused. The check concerns names
// given without the extension: AFailedSaveKeepsTheEarlierFileAndSaysWhy picks "old.pz" by its full
// name and gets as far as writing.
TEST_F(ProbeFiles, SaveNamesAreCheckedForTheirExtension)
{
    Write(folder / "taken.pz", {1, 2, 3});
    const std::pair<const char*, const char*> cases[] = {
        {"taken", "File exists, please select from list directory."},
        {"notes.txt", "File must have a .pz extension."},
    };
    for (const auto& [name, text] : cases) {
        Restart();
        ui.boxes.clear();
        ui.saves = {folder / name};
        CProbeWiC fresh;
        HeadlessDialogScript script;
        // Without valid full ranges the click would stop at the range message and the file name
        // would not be looked at.
        TestDialogs().Script(kIddProbeWiC, EnterFullRanges(script).Click(kIdcSaveCalibration).PressCancel());
        fresh.DoModal();
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{text}) << name;
    }
    EXPECT_EQ(Bytes(folder / "taken.pz"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(folder / "notes.txt"));
}

// The extension in capitals is accepted. The range word 20000 would be 200 um, yet the panel takes
// 85.0 um, while the FLASH gets the word just as the file has it.
TEST_F(ProbeFiles, LoadTakesTheRecordsAndWritesThemToTheFlashUnchanged)
{
    Write(folder / "wide.PZ", GoodFile(20000));
    SimStage::Options options = StageLine::DefaultOptions();
    // All axes start out erased, so the records found in the FLASH afterwards can only come from
    // the file. The opening reports missing calibration data, which is why only the last message
    // is compared below.
    options.flash = {SimStage::kErasedRecord, SimStage::kErasedRecord, SimStage::kErasedRecord};
    Start(options);
    ui.opens = {folder / "wide.PZ"};
    // Values other than zero, so that the check below can see the load reset them.
    g_piezoZero = {1.0f, 2.0f, 3.0f};
    Run(HeadlessDialogScript().Click(kIdcLoadCalibration).ExpectText(kIdcFullRange[1], "85.0").PressCancel());
    EXPECT_EQ(panel.m_fullRange, (std::array<float, 3>{85.0f, 85.0f, 85.0f}));
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(line->stage.Flash(a)[6], 20000 & 0xFF);
        EXPECT_EQ(line->stage.Flash(a)[7], 20000 >> 8);
    }
    EXPECT_EQ(ui.Texts().back(), "Load from disk and save to FLASH successful.");
    EXPECT_EQ(g_piezoZero, (std::array<float, 3>{}));
    EXPECT_EQ(ui.openRequests[0].filters[0].label, "Piezso Files (*.pz) ");
}

// A load waits 50 ms before the position request of each axis; X's shows it.
TEST_F(ProbeFiles, EachAxisOfALoadWaitsFiftyMillisecondsBeforeItsPositionRequest)
{
    Write(folder / "cal.pz", GoodFile(10000));
    Start();
    ui.opens = {folder / "cal.pz"};
    double clickedAt = 0.0;
    // The script step runs just before the click and notes the time in seconds, the unit of a
    // frame's "at". Taking it before Run would count the opening of the dialog too.
    Run(HeadlessDialogScript()
            .Run([&clickedAt](plat::Dialog&) { clickedAt = static_cast<double>(TestClock().ElapsedNanoseconds()) / 1e9; })
            .Click(kIdcLoadCalibration)
            .PressCancel());
    const std::vector<SimStage::ParsedFrame> requests = Requests15(*line);
    ASSERT_EQ(requests.size(), 3u);
    // Before X's request only the wait takes time.
    EXPECT_NEAR(requests[0].at - clickedAt, 0.050, 0.005);
}

// Three files, each with one thing wrong: the first header byte, the length, and the extension of
// otherwise good contents. They share one message, and neither a FLASH write nor a position
// request may go out.
TEST_F(ProbeFiles, FilesThatAreNotPiezoFilesSendNothing)
{
    std::vector<std::uint8_t> wrongMagic = GoodFile(10000);
    wrongMagic[0] = 113;
    Write(folder / "magic.pz", wrongMagic);
    const std::vector<std::uint8_t> good = GoodFile(10000);
    // Twenty bytes hold the header, the first record and half of the second, so a reader that took
    // records one at a time would already have changed X.
    Write(folder / "short.pz", std::vector<std::uint8_t>(good.begin(), good.begin() + 20));
    Write(folder / "other.txt", GoodFile(10000));
    for (const char* name : {"magic.pz", "short.pz", "other.txt"}) {
        Restart();
        ui.boxes.clear();
        ui.opens = {folder / name};
        CProbeWiC fresh;
        TestDialogs().Script(kIddProbeWiC, HeadlessDialogScript().Click(kIdcLoadCalibration).PressCancel());
        fresh.DoModal();
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Not a piezo file."}) << name;
        EXPECT_TRUE(line->FramesOf(111).empty()) << name;
        EXPECT_TRUE(Requests15(*line).empty()) << name;
    }
}

// The controller's loop gain comes from the span of a record; a record whose high reading is not
// above its low one, or whose span is too narrow for the 16-bit gain word, would drive the piezo
// with a wrapped gain: the whole file is refused and nothing is sent.
TEST_F(ProbeFiles, RecordsWhoseSpanTheGainCannotUseAreRefusedWhole)
{
    struct Case {
        std::int32_t low;
        std::int32_t high;
        bool accepted;
    };
    // The gain word falls as the span grows. A span of 58000 gives 65979, more than the 65535 that
    // 16 bits hold; 60000 gives 63779, which fits. The limit lies between these two rows.
    const Case cases[] = {
        {6000000, 1000000, false},  // reversed
        {1000000, 1000000, false},  // no span
        {1000000, 1058000, false},  // gain word 65979
        {1000000, 1060000, true},   // gain word 63779
        {1000000, 6000000, true},   // gain word 765
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = GoodFile(10000);
        const PiezoRecord y = PiezoRecord::Make(c.low, c.high, 10000);
        // Offset 16 is the second record, Y's. X and Z stay good, so a refusal shows that one bad
        // record is enough to turn down the whole file.
        std::copy(y.bytes.begin(), y.bytes.end(), bytes.begin() + 16);
        Write(folder / "cal.pz", bytes);
        Restart();
        ui.boxes.clear();
        ui.opens = {folder / "cal.pz"};
        CProbeWiC fresh;
        TestDialogs().Script(kIddProbeWiC, HeadlessDialogScript().Click(kIdcLoadCalibration).PressCancel());
        fresh.DoModal();
        if (c.accepted) {
            EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Load from disk and save to FLASH successful."}) << c.high;
            // One write per axis, and Y's record arrives byte for byte as it was in the file.
            EXPECT_EQ(line->FramesOf(111).size(), 3u) << c.high;
            EXPECT_EQ(line->stage.Flash(1), y.bytes) << c.high;
        } else {
            EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Not a piezo file."}) << c.high;
            EXPECT_TRUE(line->FramesOf(111).empty()) << c.high;
            EXPECT_TRUE(Requests15(*line).empty()) << c.high;
            // The records stay those the opening read from the FLASH.
            EXPECT_EQ(fresh.m_calibrationRecord[0].bytes, StageLine::kGoodRecord) << c.high;
        }
    }
}

// On a full disk the earlier file stays whole, no temporary is left, and the message says why.
TEST_F(ProbeFiles, AFailedSaveKeepsTheEarlierFileAndSaysWhy)
{
    // The range word 12345 differs from the 10000 that the save would write, so an overwritten
    // file can't pass for the earlier one.
    const std::vector<std::uint8_t> earlier = GoodFile(12345);
    Write(folder / "old.pz", earlier);
    Start();
    ui.saves = {folder / "old.pz"};
    {
        // A save needs 32 bytes and fails at this limit of 16. The limit lasts only for the block,
        // and the earlier file was written before it.
        const FileSizeLimit fullDisk(16);
        HeadlessDialogScript script;
        Run(EnterFullRanges(script).Click(kIdcSaveCalibration).PressCancel());
    }
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Can not open file for write.\n" + plat::FileErrorReason(EFBIG)});
    EXPECT_EQ(Bytes(folder / "old.pz"), earlier);
    // Exactly one entry in the folder: "old.pz" itself, with no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// The load stops at the first axis: X has taken its 120 um from the word 12000, Y still has the 0
// from the opening, and the failure is reported once.
TEST_F(ProbeFiles, WithTheLinkDownOnlyXIsTakenFromTheFile)
{
    Write(folder / "cal.pz", GoodFile(12000));
    Start();
    ui.opens = {folder / "cal.pz"};
    Run(HeadlessDialogScript()
            .Run([](plat::Dialog&) { g_piezoPosition = {10.0f, 20.0f, 30.0f}; })
            .RunAs<CProbeWiC>([this](CProbeWiC&) {
                SimStage::Options down = StageLine::DefaultOptions();
                down.noHandshake = true;
                // The stage is exchanged only once the dialog is open. The opening thus has a
                // working link, and the load is the first to meet the one without a handshake.
                line->stage = SimStage(down);
            })
            .Click(kIdcLoadCalibration)
            .PressCancel());
    EXPECT_FLOAT_EQ(panel.m_fullRange[0], 120.0f);
    EXPECT_FLOAT_EQ(panel.m_fullRange[1], 0.0f);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Link failed."});
    EXPECT_EQ(g_piezoPosition, (std::array<float, 3>{10.0f, 20.0f, 30.0f}));
}

// Random and damaged files: either a clean load or a refusal, never a half-read record.
TEST(PiezoFileReader, RandomAndMutatedFilesLoadWholeOrNotAtAll)
{
    // A fixed seed: the standard defines this generator's output, so a round number in a failure
    // message leads to the same bytes on each run.
    std::mt19937 random(59);
    std::vector<std::uint8_t> good{112, 0, 0, 0, 122, 0, 0, 0};
    for (int k = 0; k < 24; ++k) {
        // The record bytes are all different, so a record read from a wrong offset shows up.
        good.push_back(static_cast<std::uint8_t>(k * 7));
    }
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint8_t> bytes;
        if (round % 2 == 0) {
            // Lengths from 0 to 64, on both sides of the 32 bytes that a file needs.
            bytes.resize(random() % 65);
            for (std::uint8_t& byte : bytes) {
                byte = static_cast<std::uint8_t>(random());
            }
        } else {
            bytes = good;
            // Flips one bit, in the header about one time in four. The new length of 0 to 39 then
            // cuts the file or pads it with zeros. About 150 of the 1000 mutated rounds remain
            // loadable, so both outcomes are tested.
            bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            bytes.resize(random() % 40);
        }
        std::array<PiezoRecord, 3> records{};
        const std::array<PiezoRecord, 3> before = records;
        plat::BinaryExchange exchange(bytes);
        const bool loaded = PiezoCalibration::ExchangeFile(exchange, records);
        // What the reader has to accept: an intact header and at least 32 bytes. Extra bytes at
        // the end do no harm, and the readings are not judged here, so the refusal of bad spans is
        // not this function's work.
        const bool wellFormed = bytes.size() >= 32 && bytes[0] == 112 && bytes[1] == 0 && bytes[2] == 0 &&
                                bytes[3] == 0 && bytes[4] == 122 && bytes[5] == 0 && bytes[6] == 0 && bytes[7] == 0;
        EXPECT_EQ(loaded, wellFormed) << round;
        for (int a = 0; a < 3; ++a) {
            if (loaded) {
                EXPECT_TRUE(std::equal(records[a].bytes.begin(), records[a].bytes.end(), bytes.begin() + 8 + 8 * a));
            } else {
                // A refusal must leave the caller's records untouched, including those that lie
                // before the point where the data ran out.
                EXPECT_EQ(records[a].bytes, before[a].bytes);
            }
        }
    }
}

}  // namespace
