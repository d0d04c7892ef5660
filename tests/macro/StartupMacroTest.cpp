// The command-line start: "-runmacro:FILE" reads the file in its format, runs it on the new
// document, and reports a file it cannot use.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/DocHooks.h"
#include "app/IzApp.h"
#include "macro/MacroHooks.h"
#include "run/RunGlobals.h"
#include "tests/macro/MacroTestSupport.h"

namespace {

std::string EscapedForRegex(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        if (std::string_view(".[]{}()*+?^$|\\").find(c) != std::string_view::npos) {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

using Lines = std::vector<std::string>;
using plat::MessageResult;

class StartupMacro : public MacroDocument {
protected:
    StartupMacro()
    {
        InstallMacroHooks();
        TraceToLog();
    }

    // Starts the application with the switch for this file; its document.
    CIzDoc& Start(const std::filesystem::path& macro)
    {
        m_app = std::make_unique<CIzApp>(m_host, m_folder.Path() / "izlab");
        EXPECT_TRUE(m_app->InitInstance({"-runmacro:" + macro.string()}));
        return *m_host.documents.back();
    }

    std::filesystem::path Counted(const std::string& name, const std::string& text, std::int32_t count) const
    {
        std::vector<std::uint8_t> bytes(4);
        apptest::PutInt32At(bytes, 0, count);
        bytes.insert(bytes.end(), text.begin(), text.end());
        const std::filesystem::path path = m_folder.Path() / name;
        apptest::WriteBytes(path, bytes);
        return path;
    }

    std::filesystem::path Plain(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path path = m_folder.Path() / name;
        apptest::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
        return path;
    }

    apptest::FakeHost m_host;
    std::unique_ptr<CIzApp> m_app;
};

TEST_F(StartupMacro, CountedFileRunsItsTextOnTheNewDocument)
{
    const std::string text = "tech:dpp\r\nnote:caf\xe9\r\ndisp:one\r\ndisp:two";
    CIzDoc& doc = Start(Counted("run.MCR", text + "\r\ndisp:beyond the count", static_cast<std::int32_t>(text.size())));
    EXPECT_EQ(TraceLines(), (Lines{"one", "two"}));
    EXPECT_EQ(doc.m_params.technique, 6);
    EXPECT_EQ(doc.m_params.polarographicMode, 1);
    EXPECT_EQ(doc.m_paramText[3], "caf\xc3\xa9");
    EXPECT_EQ(g_macroText, "tech:dpp\r\nnote:caf\xc3\xa9\r\ndisp:one\r\ndisp:two\n");
}

TEST_F(StartupMacro, PlainTextEndsAtANul)
{
    Start(Plain("run.txt", std::string("disp:one\ndisp:two\0disp:three", 27)));
    EXPECT_EQ(TraceLines(), (Lines{"one", "two"}));
}

// The program was started to run the file and nobody may be there: a file that cannot be read
// ends the program, its reason and its path on the standard error, without a box.
TEST_F(StartupMacro, AFileThatCannotBeReadEndsTheProgram)
{
    const std::string notAMacro = "Macro Error: Not a macro file.\nA .mcr file begins with the length of its text; a "
                                  "macro written as plain text is read from a .txt file.";
    const std::string cannotOpen = "Error: Can not open file for read.";
    std::filesystem::create_directory(m_folder.Path() / "folder.mcr");
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {m_folder.Path() / "absent.mcr", cannotOpen},
        {m_folder.Path() / "folder.mcr", cannotOpen},
        {Counted("negative.mcr", "disp:one\n", -1), notAMacro},
        {Counted("long.mcr", "disp:one\n", 1000), notAMacro},
        {Plain("plain.mcr", "disp:one\ndisp:two\n"), notAMacro},
    };
    for (const auto& [path, reason] : cases) {
        EXPECT_EXIT(Start(path), testing::ExitedWithCode(CIzDoc::kUnattendedFailureStatus),
                    EscapedForRegex(reason + "\nizlab: the macro file " + path.string() + " cannot be read"))
            << path;
    }
}

// Without "forcequit" somebody may look: the check's refusal is shown, and nothing runs.
TEST_F(StartupMacro, ARefusedLineIsShownAndNothingRuns)
{
    TestUi().QueueMessageResult(MessageResult::Ok);
    Start(Plain("run.txt", "disp:one\nrnu\ndisp:two"));
    EXPECT_EQ(ErrorTexts(), Lines{"Macro Error: Error in line 2: rnu\nInvalid command."});
    EXPECT_TRUE(TraceLines().empty());
}

// Nobody may be there to answer a box at a command-line start: a run that no view takes (the
// fixture's document has none) ends the macro without one.
TEST_F(StartupMacro, ARunThatNoViewTakesEndsTheMacroWithoutABox)
{
    CIzDoc& doc = Start(Plain("run.txt", "tech: cv\nrun\ndisp: after"));
    EXPECT_TRUE(ErrorTexts().empty());
    EXPECT_TRUE(TraceLines().empty()) << "no line after the run";
    EXPECT_EQ(doc.m_running, 0);
    EXPECT_EQ(g_running, 0);
    EXPECT_EQ(g_macroExecuting, 0);
}

}  // namespace
