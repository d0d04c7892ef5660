/*
 * Drives the macro dialog's full text check and the rule table behind it, with a headless UI that
 * records each message box. The fixture puts a text in the editor, queues an answer, runs the
 * check and turns the recorded box back into a string, where "" means accepted. The later tests
 * compare the rule table with the table of executed keywords, probe real files in a temporary
 * folder, and feed in random texts. Messages gather in the shared TestUi(), so a test either
 * counts from an earlier size or resets it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "macro/Macro.h"
#include "macro/MacroCheckRules.h"
#include "macro/MacroKeyword.h"
#include "platform/headless/HeadlessUi.h"
#include "res/MacroDialogTemplate.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

using plat::MessageResult;

namespace {

// Checks a text as the dialog's full check does; the message shown, or "" when it passed.
class MacroChecker : public testing::Test {
protected:
    // One dialog serves the whole test, so a folder or a file override set by one Check call is
    // still in force in the next.
    MacroChecker() { m_macro.Create(); }

    // Ties the two outcomes together: result 1 goes with no box, result 0 with exactly one warning
    // box captioned "Macro Error". A caller therefore needs to compare only the returned text.
    std::string Check(const std::string& text)
    {
        m_macro.SetText(kIdcMacroEditor, text);
        // A failed check leaves its message in the list, so a new box shows as growth of the list,
        // not as a list that is not empty.
        const std::size_t before = TestUi().Messages().size();
        // Queued beforehand because the box opens and is answered inside CheckAll.
        TestUi().QueueMessageResult(MessageResult::Ok);
        const std::int32_t result = m_macro.CheckAll();
        const auto& messages = TestUi().Messages();
        EXPECT_LE(messages.size(), before + 1);
        if (messages.size() == before) {
            EXPECT_EQ(result, 1);
            // No box used the queued answer, so the UI is reset before the next check queues
            // another.
            TestUi().Reset();
            return {};
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(messages.back().caption, "Macro Error");
        EXPECT_EQ(messages.back().icon, plat::MessageIcon::Warning);
        return messages.back().text;
    }

    std::string Folder() const { return m_folder.Path().string(); }

    CMacro m_macro;
    apptest::TempFolder m_folder;
};

// The line may hold several macro lines joined by \n. The message is compared in full, including
// the line number and the quoted line.
struct LineCase {
    const char* line;
    const char* message;  // "" when accepted
};

class MacroLineCheck : public MacroChecker, public testing::WithParamInterface<LineCase> {};

TEST_P(MacroLineCheck, GivesItsMessage)
{
    EXPECT_EQ(Check(GetParam().line), GetParam().message);
}

// The quoted line loses its comment and carriage return but keeps the blank before '#', hence "cl:
// 1e15 " with a trailing space. Limits are printed as stored: 1e14 as a float reads
// 100000000376832, and the lower limit of "sens" prints as 0.000000 though 1e-13 lies below it.
// What counts as a parameter is a number: "ei: abc" lacks one, "efon: now" has none to object to,
// and "mbox: add 5 ml" is refused for its 5 while "mbox: add sample" passes.
INSTANTIATE_TEST_SUITE_P(
    Lines, MacroLineCheck,
    testing::Values(
        LineCase{"", ""}, LineCase{"   # only a comment", ""}, LineCase{"ei: 0.5", ""}, LineCase{"EI = 0.5", ""},
        LineCase{"ei", "Error in line 1: ei\nThe command should have a parameter but not found."},
        LineCase{"ei: abc", "Error in line 1: ei: abc\nThe command should have a parameter but not found."},
        LineCase{"ei: 11", "Error in line 1: ei: 11\nParameter range between -10.000000 and 10.000000."},
        LineCase{"ei: 1,5", "Error in line 1: ei: 1,5\nParameter range between -10.000000 and 10.000000."},
        LineCase{"sens: 1e-13", "Error in line 1: sens: 1e-13\nParameter range between 0.000000 and 0.100000."},
        LineCase{"efon: 1", "Error in line 1: efon: 1\nThe command should not have a parameter."},
        LineCase{"efon: now", ""}, LineCase{"// text", ""}, LineCase{"\\ text", ""}, LineCase{"-- text", ""},
        LineCase{"xyz", "Error in line 1: xyz\nInvalid command."},
        LineCase{"save:a=b", "Error in line 1: save:a=b\nInvalid command."},
        LineCase{"note: x\ncl: 1e15 # big\r",
                 "Error in line 2: cl: 1e15 \nParameter range between 1.000000 and 100000000376832.000000."},
        LineCase{"mbox: add 5 ml", "Error in line 1: mbox: add 5 ml\nThe command should not have a parameter."},
        LineCase{"mbox: add sample", ""},
        LineCase{"delay: 0.5", "Error in line 1: delay: 0.5\nParameter range between 1.000000 and 1000000.000000."},
        LineCase{"wait: 0", ""}, LineCase{"tech: CV", ""}, LineCase{"tech: ocpt", ""},
        LineCase{"tech: swv", "Error in line 1: tech: swv\nInvalid technique for this model."},
        LineCase{"tech: nothing", "Error in line 1: tech: nothing\nInvalid technique for this model."},
        LineCase{"pn: P", ""}, LineCase{"pn: 1", "Error in line 1: pn: 1\nParameter should be <p> or <n>."},
        LineCase{"dir: x1", "Error in line 1: dir: x1\nParameter should be <x>, <y> or <z>."},
        LineCase{"secmmode: e", ""}, LineCase{"secmmode: ci", ""},
        LineCase{"secmmode: q", "Error in line 1: secmmode: q\nParameter should be <i> or <E>."},
        LineCase{"mch: 64", ""}, LineCase{"mch: 65", "Error in line 1: mch: 65\nParameter range between 1.000000 and 64.000000."},
        LineCase{"mch", "Error in line 1: mch\nThe command should have a parameter but not found."},
        LineCase{"for: 0\nnext", "Error in line 1: for: 0\nParameter range between 1.000000 and 99999.000000."},
        LineCase{"for: 99999\nnext", ""}, LineCase{"pcon2", "Error in line 1: pcon2\nInvalid command."},
        LineCase{"o1ph: 65535", ""}, LineCase{"wlin1: 0", ""}, LineCase{"o5l", ""},
        LineCase{": 5", "Error in line 1: : 5\nThe command should not have a parameter."}, LineCase{"= now", ""},
        LineCase{"tsave", "Error in line 1: tsave\nFilename has to be provided."},
        // Lines longer than any buffer are checked whole.
        LineCase{"note: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                 ""}));

// Pairing is judged over the whole text, so these messages carry no line number. Loops must close
// innermost first: fora, forb, nextb, nexta passes, while nexta before nextb does not. A lone
// "next" is unpaired, but "for" closed by "nexta" is improperly paired because the letters differ.
// Subroutines may not nest, and their names are case-sensitive, so "call: a" does not find "sub:
// A".
INSTANTIATE_TEST_SUITE_P(
    Pairing, MacroLineCheck,
    testing::Values(LineCase{"fora: 3\nforb: 2\nnextb\nnexta", ""},
                    LineCase{"fora: 3\nforb: 2\nnexta\nnextb", "For...Next loop are not paired properly."},
                    LineCase{"next", "For...Next loop are not paired."},
                    LineCase{"for: 2\nnexta", "For...Next loop are not paired properly."},
                    LineCase{"fora: 2\nfora: 2\nnexta\nnexta", ""},
                    LineCase{"sub: A\nret\ncall: a", "Called subroutine does not exist."},
                    LineCase{"sub: A\nret\ncall: A", ""},
                    LineCase{"sub: A\nsub: B\nret\nret", "sub and ret are not paired."},
                    LineCase{"ret\nsub: A\nret", "sub and ret are not paired."},
                    LineCase{"sub: A\nret\nsub: A\nret", "Different subroutine can not have same name."},
                    LineCase{"sub:\nret", "Subroutine without a name."},
                    LineCase{"sub: A\nret\ncall", "Call without a subroutine name."}));

// The 300 loops are all open at once before the first "next". The 1200 subroutines have distinct
// names, since a repeated name would be refused, and each is called right after its body.
TEST_F(MacroChecker, PairsMoreLoopsAndSubroutinesThanAnyFixedList)
{
    std::string text;
    for (int k = 0; k < 300; ++k) {
        text += "for: 2\n";
    }
    for (int k = 0; k < 300; ++k) {
        text += "next\n";
    }
    for (int k = 0; k < 1200; ++k) {
        text += "sub: s" + std::to_string(k) + "\nret\ncall: s" + std::to_string(k) + "\n";
    }
    EXPECT_EQ(Check(text), "");
}

// Guards the rule table against drifting from the keywords that are executed. Adding a keyword
// means updating the counts here and, if only one table gets it, the expected differences below.
TEST_F(MacroChecker, EachKeywordHasOneRuleAndTheSetsDifferByTheCheckedOutputs)
{
    std::set<std::string> checked;
    int ranges = 0;
    int noParameter = 0;
    for (const MacroCheckRow& row : MacroCheckRows()) {
        // insert() reports false for a name already present, so a keyword with two rules fails
        // here and is named.
        EXPECT_TRUE(checked.insert(std::string(row.name)).second) << row.name;
        ranges += row.rule == MacroCheckRule::Range ? 1 : 0;
        // FileOverride rows are counted with the plain no-parameter ones. With 260 ranges and 178
        // of these, 13 of the 451 keywords follow some other rule.
        noParameter += row.rule == MacroCheckRule::NoParameter || row.rule == MacroCheckRule::FileOverride ? 1 : 0;
    }
    EXPECT_EQ(checked.size(), 451u);
    EXPECT_EQ(ranges, 260);
    EXPECT_EQ(noParameter, 178);

    std::set<std::string> executed;
    for (const MacroKeyword& row : MacroKeywords()) {
        executed.insert(std::string(row.name));
    }
    std::vector<std::string> onlyChecked;
    // set_difference needs both inputs sorted, which std::set iteration provides.
    std::set_difference(checked.begin(), checked.end(), executed.begin(), executed.end(),
                        std::back_inserter(onlyChecked));
    std::vector<std::string> onlyExecuted;
    std::set_difference(executed.begin(), executed.end(), checked.begin(), checked.end(),
                        std::back_inserter(onlyExecuted));
    // Builds 5 stems times 4 endings, 20 names, plus 6 wait keywords: the 26 that the check knows
    // and the executed table lacks.
    std::vector<std::string> outputs;
    for (const char* stem : {"o1", "o2", "o3", "o4", "o5"}) {
        for (const char* end : {"h", "l", "ph", "pl"}) {
            outputs.push_back(std::string(stem) + end);
        }
    }
    for (const char* wait : {"wlin1", "whin1", "wlin2", "whin2", "wlin3", "whin3"}) {
        outputs.push_back(wait);
    }
    // onlyChecked comes out in sorted order, while the wait names above are not listed that way,
    // so the vectors would differ without this sort.
    std::sort(outputs.begin(), outputs.end());
    EXPECT_EQ(onlyChecked, outputs);
    // These two are executed but have no rule, which is why the line case "pcon2" above expects
    // "Invalid command."
    EXPECT_EQ(onlyExecuted, (std::vector<std::string>{"pcoff2", "pcon2"}));
}

// The folder and file probes: nothing existing is touched and nothing is left behind.
class MacroProbe : public MacroChecker {
protected:
    // Each file gets its own content, so an overwritten, emptied or swapped file would show up in
    // Contents().
    MacroProbe()
    {
        Write("a.bin", "keep a");
        Write("run1.bin", "keep run1");
    }
    void Write(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a check looks for the file. Binary mode keeps them unchanged.
        std::ofstream(m_folder.Path() / name, std::ios::binary) << bytes;
    }
    // Takes a snapshot of names and bytes, so comparing two of them reveals new, missing and
    // altered files alike. It is sorted because directory iteration has no fixed order.
    std::vector<std::pair<std::string, std::string>> Contents() const
    {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path())) {
            std::ifstream file(entry.path(), std::ios::binary);
            files.emplace_back(entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(file), {}));
        }
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(MacroProbe, ExistingFilesAreRefusedUnlessOverriddenAndNeverTouched)
{
    const auto before = Contents();
    // The typed extension is replaced before the probe: "run1.dat" becomes run1.bin, which the
    // constructor has written.
    EXPECT_EQ(Check("folder: " + Folder() + "/\nsave: run1.dat"),
              "Error in line 2: save: run1.dat\nFile " + Folder() + "/run1.bin already exists.");
    // The folder is stored without its trailing slash, so joining a name adds just one.
    EXPECT_EQ(m_macro.m_folder, Folder());
    // "tsave: run1" passes although run1.bin exists, because a listing is probed under its own
    // extension, .txt.
    EXPECT_EQ(Check("folder: " + Folder() + "\nsave: run2\ntsave: run1\nfile: data\nsave: .x"), "");
    EXPECT_EQ(Check("fileoverride\nsave: run1"), "");
    // The override stays for the rest of the dialog.
    EXPECT_EQ(Check("save: run1"), "");
    EXPECT_EQ(Contents(), before);
}

TEST_F(MacroProbe, UnwritableFolderIsQuoted)
{
    // Permission bits do not stop the superuser, so the folder would be writable and the expected
    // message would not come.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes everywhere";
    }
    const std::filesystem::path locked = m_folder.Path() / "locked";
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(Check("folder: " + locked.string()),
              "Error in line 1: folder: " + locked.string() + "\nFile folder " + locked.string() + " invalid.");
    // This text has no folder line. It fails because the dialog still holds the locked folder from
    // the check before.
    EXPECT_EQ(Check("save: x"), "Error in line 1: save: x\nFile folder " + locked.string() + " invalid.");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

// The command line's macro is checked without the editor: the text read from its file.
TEST(MacroCheckWithoutEditor, ChecksTheTextReadFromTheFile)
{
    // Each pair is a macro text and the message expected for it, "" for a text that passes.
    const std::pair<const char*, const char*> cases[] = {
        {"ei: 0.5\nrun", ""},
        {"ei: 0.5\nrnu", "Error in line 2: rnu\nInvalid command."},
        {"eh:20", "Error in line 1: eh:20\nParameter range between -10.000000 and 10.000000."},
        {"for:2\nrun", "For...Next loop are not paired."},
        {"call:a", "Called subroutine does not exist."},
    };
    for (const auto& [text, message] : cases) {
        // Resetting at the start of each round drops the previous case's message and any unused
        // answer, so the list holds only what this case shows.
        TestUi().Reset();
        TestUi().QueueMessageResult(MessageResult::Ok);
        // Create() is not called, so there is no editor to read and the check has to work from
        // m_text.
        CMacro hidden;
        hidden.m_text = text;
        EXPECT_EQ(hidden.CheckAll(), *message == '\0' ? 1 : 0) << text;
        const std::string shown = TestUi().Messages().empty() ? "" : TestUi().Messages().back().text;
        EXPECT_EQ(shown, message) << text;
    }
}

// Only the first line is split: "next" after the line break is ignored, as is all from ';' on.
// Blanks around the parts are trimmed and '=' separates them, but the command keeps its capitals.
// m_hasParameter is 0 here even with "0.5" found, so 0 does not mean that the parameter is
// missing.
TEST_F(MacroChecker, SpareLineIsSplitLikeAnyLine)
{
    m_macro.m_spareLine = "  EI = 0.5 ; comment\r\nnext";
    m_macro.ParseSpareLine();
    EXPECT_EQ(m_macro.m_spareCommand, "EI");
    EXPECT_EQ(m_macro.m_spareParameter, "0.5");
    EXPECT_EQ(m_macro.m_hasParameter, 0);
}

// The returned message is ignored on purpose, as the expectations inside Check do the testing: at
// most one box, and a result that agrees with it.
TEST_F(MacroChecker, RandomTextsGiveOneResultAndAtMostOneMessage)
{
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(45);
    // Besides letters and digits it holds separators, comment marks, line ends and a lone 0xE9
    // byte, which is not valid UTF-8.
    const std::string alphabet = "abcdefinorstxv0123456789.:=#;-_/\\ \r\n\t\xe9";
    std::vector<std::string> words;
    for (const MacroCheckRow& row : MacroCheckRows()) {
        words.emplace_back(row.name);
    }
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 200);
        for (int k = 0; k < length; ++k) {
            // About one step in eight inserts a whole keyword. Single characters would seldom form
            // one, and nearly all texts would end at "Invalid command."
            if (random() % 8 == 0) {
                text += words[random() % words.size()];
            } else {
                text += alphabet[random() % alphabet.size()];
            }
        }
        // Keep the probes inside the test's folder.
        m_macro.m_folder = Folder();
        // A folder line would replace the folder set above during the check, so such a text is
        // dropped before anything is queued.
        if (text.find("folder") != std::string::npos) {
            continue;
        }
        Check(text);
        TestUi().Reset();
    }
}

}  // namespace
