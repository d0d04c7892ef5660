// "forcequit" ends the process at once when its parameter is the confirmation word of the
// profile, and does nothing otherwise. The matching case runs in a child process.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/IzApp.h"
#include "tests/macro/MacroTestSupport.h"

namespace {

class ForceQuit : public MacroDocument {
protected:
    void StartWithProfile(const std::string& profile)
    {
        // The profile must be on disk before InitInstance runs, since each test's confirmation
        // word comes from it.
        apptest::WriteBytes(m_folder.Path() / "izlab.ini", std::vector<std::uint8_t>(profile.begin(), profile.end()));
        m_app = std::make_unique<CIzApp>(m_host, m_folder.Path() / "izlab");
        ASSERT_TRUE(m_app->InitInstance({}));
        TraceToLog();
    }
    std::vector<std::uint8_t> Files() const
    {
        // Both files are joined into one byte string, so a single comparison notices a change in
        // either.
        std::vector<std::uint8_t> bytes = apptest::ReadBytes(m_folder.Path() / "izlab.ini");
        const std::vector<std::uint8_t> settings = apptest::ReadBytes(m_folder.Path() / "izlab.cfg");
        bytes.insert(bytes.end(), settings.begin(), settings.end());
        return bytes;
    }

    // Declared before m_app, so the host is destroyed after the application that was built on it.
    apptest::FakeHost m_host;
    std::unique_ptr<CIzApp> m_app;
};

TEST_F(ForceQuit, TheWordInAnyCaseEndsTheProcessWithoutWritingItsFiles)
{
    StartWithProfile("[CMacro]\nForceQuitWord=closeshop\n");
    const std::vector<std::uint8_t> before = Files();
    CIzDoc& doc = *m_host.documents.back();
    // The macro text is set and run in the child only. If forcequit returned, exit code 3 would
    // fail the expected 0.
    EXPECT_EXIT(
        {
            g_macroText = "ei:0.3\nforcequit:CloseShop\n";
            doc.RunMacro();
            std::exit(3);
        },
        testing::ExitedWithCode(0), "");
    // The child works on the same folder, so anything it had saved before ending would show here.
    EXPECT_EQ(Files(), before);
}

TEST_F(ForceQuit, AnotherWordOrNoWordLetsTheMacroGoOn)
{
    StartWithProfile("[CMacro]\nForceQuitWord=closeshop\n");
    // The first parameter is the word plus one letter, so a prefix match would end the test
    // process; the traced "on" proves that both lines were passed over.
    RunText("forcequit:closeshops\nforcequit:\ndisp:on");
    EXPECT_EQ(TraceLines(), std::vector<std::string>{"on"});
}

TEST_F(ForceQuit, WithoutTheKeyNothingMatches)
{
    StartWithProfile("[CMacro]\nRunOnOK=0\n");
    // Neither a missing parameter nor the other tests' word may match when the profile names none.
    RunText("forcequit\nforcequit:closeshop\ndisp:on");
    EXPECT_EQ(TraceLines(), std::vector<std::string>{"on"});
}

}  // namespace
