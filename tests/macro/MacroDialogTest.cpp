/*
 * Works the macro dialog through its buttons, first on its own for saving and reading files, then
 * as the modal dialog a document opens. File choices, message answers and dialog scripts are
 * queued before the action, because the action runs to its end in one call. The file tests compare
 * raw bytes on disk and the editor's text. The modal tests look at what the dialog leaves in the
 * globals for the macro text, the run-on-OK box and the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "macro/Macro.h"
#include "macro/MacroHooks.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/MacroDialogTemplate.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/macro/MacroTestSupport.h"

using plat::HeadlessDialogScript;
using plat::MessageResult;

namespace {

// Reads the raw bytes, so line ends and the count stay visible. A file that cannot be opened gives
// an empty string.
std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Builds the .mcr layout: a four-byte count, lowest byte first, then the text. Counted(9, ...)
// starts with 09 00 00 00. The count is not checked against the text, so tests can build files
// that contradict themselves. Going through an unsigned value turns -1 into four FF bytes.
std::string Counted(std::int32_t count, const std::string& text)
{
    const auto n = static_cast<std::uint32_t>(count);
    return std::string{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                       static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)} +
           text;
}

class MacroFileCommands : public testing::Test {
protected:
    MacroFileCommands() { m_dialog.Create(); }

    // Save with the name the user typed and the filter chosen; the message shown, or "".
    std::string Save(const std::string& name, int filter, const std::string& text)
    {
        m_dialog.SetText(kIdcMacroEditor, text);
        // The name is joined to the test's folder as it stands, so it may lack an extension or
        // contain a subfolder, as "missing/abc.mcr" does.
        TestUi().QueueSaveFile(plat::FileDialogResult{{m_folder.Path() / name}, filter});
        return Answered([this] { m_dialog.OnSave(); });
    }
    std::string Read(const std::string& name)
    {
        TestUi().QueueOpenFiles(plat::FileDialogResult{{m_folder.Path() / name}, 0});
        return Answered([this] { m_dialog.OnRead(); });
    }
    // Runs an action that may open one box and returns that box's text, or "" if the message list
    // did not grow. File choices must already be queued. After a silent action the UI is reset,
    // since the queued answer was not used.
    template <class Action>
    std::string Answered(Action action)
    {
        const std::size_t before = TestUi().Messages().size();
        TestUi().QueueMessageResult(MessageResult::Ok);
        action();
        if (TestUi().Messages().size() == before) {
            TestUi().Reset();
            return {};
        }
        return TestUi().Messages().back().text;
    }
    std::filesystem::path Path(const std::string& name) const { return m_folder.Path() / name; }

    CMacro m_dialog;
    apptest::TempFolder m_folder;
};

TEST_F(MacroFileCommands, SaveWritesCountedOrPlainWindows1252Text)
{
    // The editor holds UTF-8, where the accented letter takes two bytes, and the file gets one,
    // 0xE9. The count is of written bytes: 4 for the word, 2 for the line end and 3 for "run" make
    // 9.
    EXPECT_EQ(Save("caf.mcr", 0, "caf\xc3\xa9\r\nrun"), "");
    EXPECT_EQ(Bytes(Path("caf.mcr")), Counted(9, "caf\xe9\r\nrun"));
    // A typed extension outranks the filter, in either letter case: filter 1 still writes a
    // counted file here, while the bare name "plain" below becomes plain.txt.
    EXPECT_EQ(Save("abc.MCR", 1, "x"), "");
    EXPECT_EQ(Bytes(Path("abc.MCR")), Counted(1, "x"));
    EXPECT_EQ(Save("plain", 1, "x"), "");
    EXPECT_EQ(Bytes(Path("plain.txt")), "x");
    // Saving again under the full name replaces the file, and the shorter text leaves no old bytes
    // behind.
    EXPECT_EQ(Save("caf.mcr", 0, "y"), "");
    EXPECT_EQ(Bytes(Path("caf.mcr")), Counted(1, "y"));
}

TEST_F(MacroFileCommands, SaveRefusesOtherExtensionsAndATypedNameThatExists)
{
    WriteFile(Path("abc.mcr"), "old");
    // The bare name is completed to abc.mcr, which exists, so it is refused. The full name would
    // have replaced the file, as in the test above.
    EXPECT_EQ(Save("abc", 0, "new"), "File exists, please select from list directory.");
    EXPECT_EQ(Bytes(Path("abc.mcr")), "old");
    EXPECT_EQ(Save("abc.dat", 0, "new"), "File must have the extension .mcr or .txt");
    EXPECT_FALSE(std::filesystem::exists(Path("abc.dat")));
    EXPECT_EQ(Save("missing/abc.mcr", 0, "new"), "Can not open file for write.\nThe folder does not exist.");
}

TEST_F(MacroFileCommands, ReadTakesTheCountedBytesOrTheFirstPlainOnes)
{
    // The count decides: 3 of the 6 bytes are taken and the rest is ignored.
    WriteFile(Path("short.mcr"), Counted(3, "abcdef"));
    EXPECT_EQ(Read("short.mcr"), "");
    EXPECT_EQ(m_dialog.Text(kIdcMacroEditor), "abc");
    WriteFile(Path("long.txt"), std::string(300000, 'x'));
    EXPECT_EQ(Read("long.txt"), "");
    // Plain text is cut at 262143 bytes, one less than 256 * 1024.
    EXPECT_EQ(m_dialog.Text(kIdcMacroEditor).size(), 262143u);
    // The explicit length of 9 is needed, as a string built from the literal alone would stop at
    // the zero byte. The reader does stop there, and turns 0xE9 back into two UTF-8 bytes.
    WriteFile(Path("nul.txt"), std::string("caf\xe9\0tail", 9));
    EXPECT_EQ(Read("nul.txt"), "");
    EXPECT_EQ(m_dialog.Text(kIdcMacroEditor), "caf\xc3\xa9");
    WriteFile(Path("notes.dat"), "run");
    EXPECT_EQ(Read("notes.dat"), "Not a macro file.");
    EXPECT_EQ(m_dialog.Text(kIdcMacroEditor), "caf\xc3\xa9");
}

// A ".mcr" file whose count the bytes after it do not hold is refused whole, with the reason: a
// plain text saved under that name would otherwise lose its first four characters as a count.
TEST_F(MacroFileCommands, ReadRefusesAnMcrFileWithoutItsCount)
{
    const std::string refused = "Not a macro file.\nA .mcr file begins with the length of its text; a macro written "
                                "as plain text is read from a .txt file.";
    // Gives the editor a known text, so each refusal below can be shown to leave it alone.
    WriteFile(Path("kept.txt"), "run");
    ASSERT_EQ(Read("kept.txt"), "");
    // In plain.mcr the characters "# CV" read as a count of 1447239715, far more than the bytes
    // that follow. The others have a negative count, a count of 5 over 3 bytes, and a file too
    // short to hold a count.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"plain.mcr", "# CV at three rates\nrun\n"},
        {"negative.mcr", Counted(-1, "run")},
        {"beyond.mcr", Counted(5, "run")},
        {"cut.mcr", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Path(c.name), c.bytes);
        EXPECT_EQ(Read(c.name), refused);
        EXPECT_EQ(m_dialog.Text(kIdcMacroEditor), "run");
    }
    // A count equal to the bytes left is the largest one accepted.
    WriteFile(Path("exact.mcr"), Counted(3, "run"));
    EXPECT_EQ(Read("exact.mcr"), "");
}

// Nothing is expected of the text or message; the reader only has to return. Lengths run from 0 to
// 63, so some files are shorter than the count, and every third one gets a random count in front,
// which may be negative.
TEST_F(MacroFileCommands, ReaderSurvivesRandomFiles)
{
    std::mt19937 random(45);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(random() % 64, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random() % 256);
        }
        if (round % 3 == 0) {
            bytes = Counted(static_cast<std::int32_t>(random()), bytes);
        }
        WriteFile(Path("fuzz.mcr"), bytes);
        Read("fuzz.mcr");
        TestUi().Reset();
    }
}

// The editor through Control > Macro Command on a document.
class MacroCommandDialog : public MacroDocument {
protected:
    MacroCommandDialog() { InstallMacroHooks(); }
};

// The Test button leaves the dialog open after its message, so the script has to cancel it.
TEST_F(MacroCommandDialog, EmptyEditorPassesTest)
{
    TestUi().QueueMessageResult(MessageResult::Ok);
    TestDialogs().Script(kIddMacroCommand, HeadlessDialogScript().ExpectCaption("Macro Command").Click(kIdcMacroTest).PressCancel());
    m_doc->OnControlMacroCommand();
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Macro test succeeded.");
}

// With the box ticked, OK checks first and a failed check keeps the dialog open. The Cancel that
// follows discards both the edited text and the tick.
TEST_F(MacroCommandDialog, RunOnOkChecksFirstAndTheBoxSurvivesOnlyOk)
{
    g_macroText = "kept";
    TestUi().QueueMessageResult(MessageResult::Ok);
    TestDialogs().Script(kIddMacroCommand, HeadlessDialogScript()
                                               .ExpectText(kIdcMacroEditor, "kept")
                                               .SetText(kIdcMacroEditor, "xyz")
                                               .Click(kIdcMacroRunOnOk)
                                               .PressOk()
                                               .Run([](plat::Dialog& d) { EXPECT_FALSE(d.IsEnded()); })
                                               .PressCancel());
    m_doc->OnControlMacroCommand();
    EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{"Macro Error: Error in line 1: xyz\nInvalid command."}));
    EXPECT_EQ(g_macroText, "kept");
    EXPECT_EQ(g_runOnOk, 0);

    // The box starts clear because the tick was discarded, so OK accepts the same faulty text
    // unchecked. It is stored with a line feed added.
    TestDialogs().Script(kIddMacroCommand, HeadlessDialogScript().SetText(kIdcMacroEditor, "xyz").PressOk());
    m_doc->OnControlMacroCommand();
    EXPECT_EQ(g_macroText, "xyz\n");
    EXPECT_EQ(m_doc->m_macroTestMode, 0);
}

TEST_F(MacroCommandDialog, RunMacroRunsTheCheckedTextAndKeepsTheFolder)
{
    TraceToLog();
    const std::string folder = m_folder.Path().string();
    // The script needs no OK after Run: that button closes the dialog, keeps the tick and the
    // folder, and runs the text.
    TestDialogs().Script(kIddMacroCommand, HeadlessDialogScript()
                                               .SetText(kIdcMacroEditor, "folder: " + folder + "\r\ndisp:one")
                                               .Click(kIdcMacroRunOnOk)
                                               .Click(kIdcMacroRun));
    m_doc->OnControlMacroCommand();
    EXPECT_EQ(TraceLines(), (std::vector<std::string>{"one"}));
    EXPECT_EQ(g_fileFolder, folder);
    EXPECT_EQ(g_runOnOk, 1);
}

TEST_F(MacroCommandDialog, RunOnOkIsKeptInTheProfile)
{
    apptest::FakeHost host;
    CIzApp app(host, m_folder.Path() / "izlab");
    ASSERT_TRUE(app.InitInstance({}));
    g_runOnOk = 1;
    CMacro::SaveSettings();
    // Cleared so that the 1 expected below can only come from the stored settings.
    g_runOnOk = 0;
    CMacro::LoadSettings();
    EXPECT_EQ(g_runOnOk, 1);
}

}  // namespace
