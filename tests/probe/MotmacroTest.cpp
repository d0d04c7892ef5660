// Stage scripts: the line syntax, the check, the runner against the simulated stage in virtual
// time, and the script files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "link/ModelCatalog.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/CodePage.h"
#include "platform/MessagePump.h"
#include "platform/ReplacingFile.h"
#include "probe/MotorMacroFile.h"
#include "probe/MotorMacroLine.h"
#include "probe/Motmacro.h"
#include "probe/PositionerState.h"
#include "res/ProbeTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/probe/ProbePanelFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/StageLine.h"

namespace {

namespace fs = std::filesystem;
using plat::HeadlessDialogScript;

// Box that closes a run. It also follows a stop, a failed link and a refused nested loop, but not
// a script that fails the check, which shows its error box alone.
constexpr const char* kEnds = "Macro command ends.";

// Each row pins one reading rule of Parse. The comment goes first, from the first '#' or ';' on,
// so "a#b;c:5" leaves "a" and no value. Blanks and the trailing "\r" fall away, and letter case is
// kept in the command.
TEST(MotorMacroLine, TheLineSyntaxInItsFiveSteps)
{
    struct Case {
        const char* line;
        const char* command;
        float value;
    };
    // When a line holds both separators, ':' splits it and '=' is dropped, hence "x=1:2" gives
    // command "x1" with value 2. A '=' with nothing before it does not split, so "=5" is a command
    // named "5". The number is read as far as it makes sense: "12abc" is 12, "1e" is 1, "abc" is
    // 0.
    const Case cases[] = {
        {"speed = 500 # fast", "speed", 500.0f},
        {"SPEED:500", "SPEED", 500.0f},
        {"x:1e3", "x", 1000.0f},
        {"x:+5", "x", 5.0f},
        {"x:12abc", "x", 12.0f},
        {"x : -2.5E-1 ; back", "x", -0.25f},
        {"x:1e", "x", 1.0f},
        {"Delay=0.5=7", "Delay", 0.57f},  // the second '=' falls away
        {"=5", "5", 0.0f},
        {"x=1:2", "x1", 2.0f},
        {"xgoto:abc", "xgoto", 0.0f},
        {"  xreset\r", "xreset", 0.0f},
        {"# only a comment: 5", "", 0.0f},
        {"a#b;c:5", "a", 0.0f},
    };
    for (const Case& c : cases) {
        const MotorMacroLine parsed = MotorMacro::Parse(c.line, false);
        EXPECT_EQ(parsed.command, c.command) << c.line;
        EXPECT_FLOAT_EQ(parsed.value, c.value) << c.line;
    }
    // Only the runner keeps '_' in a parameter.
    EXPECT_EQ(MotorMacro::Parse("x:1_5", false).parameter, "15");
    // The flag is what keeps the '_'. Without it the same line yields "15", a different number, so
    // the two modes are not interchangeable.
    EXPECT_EQ(MotorMacro::Parse("x:1_5", true).parameter, "1_5");
    // Parse keeps the case as typed, so command names have to be compared through Is, which
    // ignores it.
    EXPECT_TRUE(MotorMacro::Is("XGoTo", "xgoto"));
}

// The dialog over the simulated stage of the stage-only panels, in virtual time.
class MacroOnStage : public testing::Test {
protected:
    void SetUp() override { Start(StageLine::DefaultOptions()); }
    // Replaces the line that SetUp made, for tests that need other stage options. Call it before
    // the script runs.
    void Start(SimStage::Options options)
    {
        // Assigning alone would construct the new line while the old one still exists. The reset
        // keeps two lines from being alive together.
        line.reset();
        line = std::make_unique<StageLine>(std::move(options), ModelCatalog::kStageModel);
    }

    // Types the script, runs it, and closes the dialog.
    void RunScript(const std::string& text, HeadlessDialogScript during = {})
    {
        // The caller's steps stay in front of the standard ones. Steps that wait for the pump must
        // be queued before the click on Run, because that click comes back when the script is
        // over.
        HeadlessDialogScript script = std::move(during);
        script.SetText(kIdcMotorScript, text).Click(kIdcScriptRun).PressCancel();
        Run(std::move(script));
    }
    void Run(HeadlessDialogScript script)
    {
        // The steps are registered under the template id before DoModal, which plays them and
        // returns once the dialog is closed.
        TestDialogs().Script(kIddMotmacro, std::move(script));
        macro.DoModal();
        // The streamed part is evaluated only when the expectation fails, so front() is not
        // reached on an empty list.
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    // Signed-looking step counts of the moves sent to one axis, in sending order. Axes count from
    // 1 here, as in the frame, while PositionUm and the globals count from 0.
    std::vector<int> MoveCounts(int axis) const
    {
        std::vector<int> counts;
        for (const auto& frame : line->FramesOf(133)) {
            if (frame.words[0] == axis) {
                // The count travels as two 16-bit words, low word first: 34463 and 1 make 34463 +
                // 65536 = 99999.
                counts.push_back(frame.words[1] | frame.words[2] << 16);
            }
        }
        return counts;
    }

    // Declared first, so it is built before the line and the dialog and destroyed after both.
    PanelUi ui;
    std::unique_ptr<StageLine> line;
    CMotmacro macro;
};

// Checks the parsed values end to end, in the frames and in the stage's position.
TEST_F(MacroOnStage, ValuesReachTheStageAsTheSyntaxReadsThem)
{
    RunScript("x:1e3\r\nx:+5\r\nx:12abc");
    // One micrometre is about 1000 counts. 1e3 arrives as 999999, one count short of a million,
    // while 5 and 12 come out exact.
    EXPECT_EQ(MoveCounts(1), (std::vector<int>{999999, 5000, 12000}));
    // From 25000 the three moves add 1000 + 5 + 12 = 1017 um. The tolerance takes in the missing
    // count, which is worth 0.001 um.
    EXPECT_NEAR(line->stage.PositionUm(0), 26017.0, 0.005);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kEnds});
}

// Reads the status twice: from the pump while the script is under way, and again after the dialog
// has closed.
TEST_F(MacroOnStage, TheStatusLineShowsTheRunningLineWithoutItsComment)
{
    std::string during;
    HeadlessDialogScript script;
    script.RunWhenPumped([&during](plat::Dialog& d) { during = d.Text(kIdcScriptStatus); });
    RunScript("speed:500\r\nx:100 # last line, no break", std::move(script));
    // The comment is cut off but the blank before '#' stays. Blanks then pad the text to a length
    // of 37.
    EXPECT_EQ(during, "Line 2: x:100 " + std::string(23, ' '));
    // At the end the fields are overwritten with blanks of a fixed length, so comparing them with
    // an empty string would fail.
    EXPECT_EQ(macro.Text(kIdcScriptStatus), std::string(30, ' '));
    EXPECT_EQ(macro.Text(kIdcLoopsLeft), std::string(9, ' '));
}

TEST_F(MacroOnStage, TheCheckStopsAtTheFirstBadLineAndRunsNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"x:5\r\nDelay:0", "Error in line 2: Delay:0\nParameter range between 0.100000 and 360000.000000."},
        {"abc:1", "Error in line 1: abc:1\nInvalid command."},
        {"speed:0.5", "Error in line 1: speed:0.5\nParameter range between 1.000000 and 3000000.000000."},
        {"xgoto:-1", "Error in line 1: xgoto:-1\nParameter range between 0.000000 and 50000000.000000."},
        {"for:100000", "Error in line 1: for:100000\nParameter range between 1.000000 and 99999.000000."},
    };
    for (const auto& [script, text] : cases) {
        ui.boxes.clear();
        RunScript(script);
        // Exactly one box: the check stops at its first error, and the closing message does not
        // appear. ASSERT also protects the boxes[0] reads below.
        ASSERT_EQ(ui.boxes.size(), 1u) << script;
        EXPECT_EQ(ui.boxes[0].text, text);
        EXPECT_EQ(ui.boxes[0].caption, "Macro Error");
        EXPECT_EQ(ui.boxes[0].icon, plat::MessageIcon::Warning);
    }
    // Has to stand before the next script, which passes the check and contains an xgoto.
    EXPECT_TRUE(line->FramesOf(133).empty());
    // Lines that pass and do nothing; the bounds themselves pass.
    ui.boxes.clear();
    // Touches the lower bounds of Delay and xgoto and the upper bounds of speed and for. The loop
    // has no "next", so its 99999 passes are not run before "end".
    RunScript("\r\n# note\r\n\\x\r\n/y\r\n-z\r\nbeep\r\nDelay:0.1\r\nxgoto:0\r\nspeed:3000000\r\nfor:99999\r\nend");
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kEnds});
}

// Takes the virtual clock on both sides of the click on Run, which returns after the script has
// finished.
TEST_F(MacroOnStage, ADelayWaitsItsTimeInVirtualTime)
{
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    HeadlessDialogScript script;
    script.SetText(kIdcMotorScript, "Delay:0.5")
        .Run([&start](plat::Dialog&) { start = TestClock().ElapsedNanoseconds(); })
        .Click(kIdcScriptRun)
        .Run([&end](plat::Dialog&) { end = TestClock().ElapsedNanoseconds(); })
        .PressCancel();
    Run(std::move(script));
    // The delay may not come back early, and may overrun by less than 110 ms. No real time passes
    // for it, so a slow machine does not upset the bounds.
    EXPECT_GE(end - start, 500'000'000u);
    EXPECT_LT(end - start, 610'000'000u);
}

// The loop counter is sampled at the moment a move frame reaches the stage, which ties every shown
// value to one move.
TEST_F(MacroOnStage, ALoopRunsItsBlockAndCountsDown)
{
    std::vector<std::string> shown;
    line->stage.onFrame = [this, &shown](const SimStage::ParsedFrame& frame) {
        if (frame.code == 133) {
            shown.push_back(macro.Text(kIdcLoopsLeft));
        }
    };
    RunScript("for:2\r\nx:10\r\nnext\r\ny:10");
    // The counter shows the passes left including the running one: 2 in the first, 1 in the
    // second, and 0 by the time the y line after the loop runs.
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_EQ(MoveCounts(1).size(), 2u);
    EXPECT_EQ(MoveCounts(2).size(), 1u);
}

// Nesting is not found by the check but by the runner when it meets the second "for". The x move
// before it has therefore already been made, while the y move inside it has not.
TEST_F(MacroOnStage, ANestedLoopEndsTheScript)
{
    RunScript("for:2\r\nx:10\r\nfor:2\r\ny:10\r\nnext\r\nnext");
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{
                              "Only one layer of For...Next loop is allowed.\nMacro command is terminated.", kEnds}));
    EXPECT_EQ(MoveCounts(1).size(), 1u);
    EXPECT_TRUE(MoveCounts(2).empty());
}

// One 131 and one 133 frame, both for axis 1, make up the reset of a single axis.
TEST_F(MacroOnStage, AResetOfXHomesAndCentresOnlyX)
{
    RunScript("xreset");
    ASSERT_EQ(line->FramesOf(131).size(), 1u);
    EXPECT_EQ(line->FramesOf(131)[0].words[0], 1);
    ASSERT_EQ(line->FramesOf(133).size(), 1u);
    EXPECT_EQ(line->FramesOf(133)[0].words[0], 1);
    EXPECT_TRUE(line->FramesOf(137).empty());
    // Centring ends 0.002 um short of 25000, and the tolerance is tight enough to tell the two
    // apart. The same figure is stored as the zero of X, while Y stays at its starting 25000.
    EXPECT_NEAR(line->stage.PositionUm(0), 24999.998, 1e-6);
    EXPECT_NEAR(g_stageZero[0], 24999.998, 1e-6);
    EXPECT_NEAR(line->stage.PositionUm(1), 25000.0, 1e-9);
    EXPECT_EQ(ui.boxes.size(), 2u);  // the reset's confirmation and the end
}

// Mixes relative moves with an absolute one. Three times 100 um leads from 25000 to 25300, and the
// goto then ends at 1000 wherever it started.
TEST_F(MacroOnStage, AScriptLeavesTheStageWhereItSays)
{
    RunScript("speed:500\r\nfor:3\r\nx:100\r\nnext\r\nxgoto:1000");
    EXPECT_NEAR(line->stage.PositionUm(0), 1000.0, 0.01);
    EXPECT_NEAR(g_stagePosition[0], 1000.0, 0.01);
    const auto moves = line->FramesOf(133);
    ASSERT_EQ(moves.size(), 4u);
    // Words 1 and 2 are the distance, 99999 counts. Words 3 and 4 are the rate, split the same
    // way: 3391 + 3 × 65536 = 199999 counts per second, which makes the move last half a second.
    for (int k = 0; k < 3; ++k) {
        // 100 um at 500 um/s would take less than half a second: it goes at 200 um/s.
        EXPECT_EQ(moves[k].words, (std::vector<int>{1, 34463, 1, 3391, 3, 15}));
    }
    // The goto runs backwards, from 25300 to 1000, and carries 14 where the forward moves carry
    // 15.
    EXPECT_EQ(moves[3].words[5], 14);
    // The goto reads X first.
    ASSERT_EQ(line->FramesOf(134).size(), 1u);
    // An absolute target has to be turned into a distance, so the position must be known before
    // the move is sent. The relative moves do without a read, hence the single 134 frame.
    EXPECT_LT(line->FramesOf(134)[0].at, moves[3].at);
}

// Stop Macro reaches the window-less stage panel that runs the line: the move is given up, the
// axis read back, and nothing more moves.
TEST_F(MacroOnStage, StopMacroEndsTheRunningMoveAndTheScript)
{
    // The click is posted rather than made inside the callback, so it arrives through the message
    // pump, as a user's click would, while the move is being waited for.
    line->stage.onFrame = [this](const SimStage::ParsedFrame& frame) {
        if (frame.code == 133) {
            plat::Pump().Post([this] { macro.UserClick(kIdcScriptStop); });
        }
    };
    RunScript("x:1000\r\nx:1000\r\nxreset");
    EXPECT_EQ(line->FramesOf(133).size(), 1u);
    EXPECT_TRUE(line->FramesOf(131).empty());
    EXPECT_EQ(line->stage.Escapes(), 1);
    // The move had begun but covered less than 100 of its 1000 um, so it was cut short and not run
    // to its end.
    EXPECT_GT(line->stage.PositionUm(0), 25000.0);
    EXPECT_LT(line->stage.PositionUm(0), 25100.0);
    ASSERT_EQ(line->FramesOf(134).size(), 1u);
    // The program's position comes from the read-back after the stop. Taking the commanded 26000
    // instead would leave it far from the real place.
    EXPECT_NEAR(g_stagePosition[0], line->stage.PositionUm(0), 0.002);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kEnds});
}

// The check does not need the stage, so the script starts and fails as it runs.
TEST_F(MacroOnStage, ASilentInstrumentEndsTheScriptAtItsFirstStageCommand)
{
    SimStage::Options silent = StageLine::DefaultOptions();
    silent.noHandshake = true;
    Start(silent);
    RunScript("speed:100\r\nx:10\r\ny:10");
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Link failed.", kEnds}));
    // An unanswered attempt is counted too. Had another line tried the link again, this would be 2
    // and a second "Link failed." would show.
    EXPECT_EQ(line->stage.Handshakes(), 1);
}

// Clicks five buttons while the move is under way. Save, Run, OK and Cancel are refused with one
// message apiece, which gives the four equal texts. Read gets through to its file request.
TEST_F(MacroOnStage, WhileAScriptRunsOnlyStopAndReadAct)
{
    HeadlessDialogScript script;
    script.RunWhenPumped([](plat::Dialog& d) {
        for (const int id : {kIdcScriptSave, kIdcScriptRun, plat::kIdOk, plat::kIdCancel, kIdcScriptRead}) {
            d.UserClick(id);
        }
    });
    RunScript("x:1000", std::move(script));
    const std::string running = "Macro command is running. Please wait or stop macro command.";
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{running, running, running, running, kEnds}));
    EXPECT_EQ(ui.openRequests.size(), 1u);
    EXPECT_TRUE(ui.saveRequests.empty());
    EXPECT_EQ(line->FramesOf(133).size(), 1u);
}

// Flattens the filters into one string for comparison, as label|patterns| for each filter.
// Patterns of one filter are joined without a separator.
std::string Described(const std::vector<plat::FileFilter>& filters)
{
    std::string text;
    for (const plat::FileFilter& filter : filters) {
        text += filter.label + "|";
        for (const std::string& pattern : filter.patterns) {
            text += pattern;
        }
        text += "|";
    }
    return text;
}

// The dialog with no stage behind it: these tests save and read scripts and do not run them.
class MacroFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder.
        folder = fs::temp_directory_path() / ("izlab-mcr-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Bytes(const fs::path& path)
    {
        // Binary mode, so that "\r\n" and the count bytes are compared exactly as stored.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    void Run(HeadlessDialogScript script)
    {
        TestDialogs().Script(kIddMotmacro, std::move(script));
        macro.DoModal();
        EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    }

    PanelUi ui;
    CMotmacro macro;
    fs::path folder;
};

// Covers the stored format and the way back. The edit text is emptied between Save and Read, so
// the expected text can only have come from the file.
TEST_F(MacroFiles, AScriptSavedWithoutExtensionReadsBackUnchanged)
{
    const std::string text = "x:10 # 10 \xC2\xB5m\r\nnext";
    ui.saves = {folder / "scan"};
    ui.opens = {folder / "scan.mcr"};
    Run(HeadlessDialogScript()
            .SetText(kIdcMotorScript, text)
            .Click(kIdcScriptSave)
            .SetText(kIdcMotorScript, "")
            .Click(kIdcScriptRead)
            .ExpectText(kIdcMotorScript, text)
            .PressCancel());
    const std::string bytes = Bytes(folder / "scan.mcr");
    // The text has 19 bytes in UTF-8, but the micro sign takes a single byte in the file's code
    // page, which leaves 18. The four bytes in front hold that count, lowest byte first: 0x12 =
    // 18.
    ASSERT_EQ(bytes.size(), 4u + 18u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x12\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(4), "x:10 # 10 \xB5m\r\nnext");
    ASSERT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_EQ(Described(ui.saveRequests[0].filters), "Macro Files (*.mcr) |*.mcr|");
    EXPECT_EQ(Described(ui.openRequests[0].filters), "Macro Files (*.mcr) |*.mcr|Text Files (*.txt)|*.txt|");
}

// Three saves, two refusals. "old" becomes "old.mcr", which exists, and is refused, whereas
// "old.mcr" given in full is accepted and written over.
TEST_F(MacroFiles, SaveRefusesOtherExtensionsAndNamesThatExistWithTheirExtensionAdded)
{
    Write(folder / "old.mcr", std::string("\x02\x00\x00\x00zzzzzz", 10));
    ui.saves = {folder / "new.txt", folder / "old", folder / "old.mcr"};
    Run(HeadlessDialogScript()
            .SetText(kIdcMotorScript, "x:1")
            .Click(kIdcScriptSave)
            .Click(kIdcScriptSave)
            .Click(kIdcScriptSave)
            .PressCancel());
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"File must have a .mcr extension.",
                                                    "File exists, please select from list directory."}));
    EXPECT_FALSE(fs::exists(folder / "new.txt"));
    // Written over from the start, not cut: the count tells where the text ends.
    EXPECT_EQ(Bytes(folder / "old.mcr"), std::string("\x03\x00\x00\x00x:1zzz", 10));
    // With true, Read goes by the leading count of 3 and leaves the old "zzz" behind it alone.
    EXPECT_EQ(MotorMacroFile::Read(folder / "old.mcr", true), "x:1");
}

// On a full disk the earlier script stays whole, a new one is not left behind, and the message
// says why.
TEST_F(MacroFiles, AFailedSaveKeepsTheEarlierFileAndSaysWhy)
{
    // The count 8 is the length of the text: 3 + 2 + 3 bytes.
    const std::string earlier = std::string("\x08\x00\x00\x00", 4) + "y:5\r\nz:6";
    Write(folder / "old.mcr", earlier);
    ui.saves = {folder / "old.mcr", folder / "new.mcr"};
    {
        // The block keeps the limit object alive for the dialog run alone. The earlier file was
        // written before it, and a script of 300 bytes cannot fit into 16.
        const FileSizeLimit fullDisk(16);
        Run(HeadlessDialogScript()
                .SetText(kIdcMotorScript, std::string(300, 'x'))
                .Click(kIdcScriptSave)
                .Click(kIdcScriptSave)
                .PressCancel());
    }
    const std::string failed = "Can not open file for write.\n" + plat::FileErrorReason(EFBIG);
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{failed, failed}));
    EXPECT_EQ(Bytes(folder / "old.mcr"), earlier);
    // Lists the whole folder instead of asking for new.mcr, so a leftover working file under
    // another name would be noticed as well.
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        left.push_back(entry.path().filename());
    }
    EXPECT_EQ(left, std::vector<fs::path>{"old.mcr"});
}

// The extension decides before the file is opened, and its case does not matter: plain.TXT is
// taken, while other.dat is refused although it exists.
TEST_F(MacroFiles, ReadTakesMacroAndTextFilesOnly)
{
    Write(folder / "plain.TXT", "y:5\r\n");
    Write(folder / "other.dat", "y:5");
    ui.opens = {folder / "other.dat", folder / "plain.TXT", folder / "missing.mcr"};
    Run(HeadlessDialogScript()
            .Click(kIdcScriptRead)
            .Click(kIdcScriptRead)
            .ExpectText(kIdcMotorScript, "y:5\r\n")
            .Click(kIdcScriptRead)
            .PressCancel());
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{"Not a macro file.", "Can not open file for read."}));
}

// The count in a file is not relied on: the result is bounded by the count, by the bytes present
// and by 4095, whichever is smallest. The second case has a count of 0x2710 = 10000 over 5000
// bytes and yields 4095.
TEST_F(MacroFiles, ReaderTakesAtMostWhatIsThereAndNeverMore)
{
    const std::string body(5000, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {std::string("\xFF\xFF\xFF\xFF", 4) + "abc", "abc"},            // count beyond the file
        {std::string("\x10\x27\x00\x00", 4) + body, body.substr(0, 4095)},  // count beyond 4095
        {std::string("\x05\x00", 2), ""},                               // no whole count
        {std::string("\x02\x00\x00\x00", 4) + "abcdef", "ab"},
    };
    for (const auto& [bytes, text] : cases) {
        Write(folder / "f.mcr", bytes);
        // Read returns an optional, and an empty one does not equal "". The file without a whole
        // count must therefore read as an empty script, not as a failure.
        EXPECT_EQ(MotorMacroFile::Read(folder / "f.mcr", true), text);
    }
    Write(folder / "f.txt", body);
    // With false there is no count to go by, but the limit of 4095 holds just the same.
    EXPECT_EQ(MotorMacroFile::Read(folder / "f.txt", false)->size(), 4095u);

    // The fixed seed gives the same files on every run, so a failing round can be repeated.
    std::mt19937 random(60);
    for (int round = 0; round < 300; ++round) {
        std::string bytes(random() % 64, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random());
        }
        Write(folder / "r.mcr", bytes);
        // Even rounds read the bytes as a counted file, odd rounds as plain text. Lengths from 0
        // to 63 include files too short for a count.
        const std::optional<std::string> read = MotorMacroFile::Read(folder / "r.mcr", round % 2 == 0);
        ASSERT_TRUE(read.has_value());
        // Read returns UTF-8, in which one stored byte can take two or three. Converting back
        // first makes the lengths comparable.
        EXPECT_LE(plat::Utf8ToCp1252(*read).size(), bytes.size());
    }
}

}  // namespace
