#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/HelpPages.h"
#include "platform/UiServices.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "tests/app/AppTestSupport.h"
#include "tests/qt/QtTestApp.h"

namespace {

// The search path of the test program, swapped for a folder with no program in it.
class NoProgramsOnPath {
public:
    explicit NoProgramsOnPath(const std::filesystem::path& empty)
    {
        if (const char* path = std::getenv("PATH"))
            m_saved = path;
        setenv("PATH", empty.c_str(), 1);
    }
    ~NoProgramsOnPath()
    {
        if (m_saved)
            setenv("PATH", m_saved->c_str(), 1);
        else
            unsetenv("PATH");
    }
    NoProgramsOnPath(const NoProgramsOnPath&) = delete;
    NoProgramsOnPath& operator=(const NoProgramsOnPath&) = delete;

private:
    std::optional<std::string> m_saved;
};

// The help page is there but the desktop has no program to show it: a box says so, naming the
// page, instead of nothing happening.
TEST(HelpRequest, APageTheDesktopCannotShowIsReportedInABox)
{
    apptest::TempFolder folder;
    const std::filesystem::path helpFile = folder.Path() / "izlab.html";
    const std::filesystem::path page = plat::HelpTopicPage(helpFile, 7);
    std::filesystem::create_directories(page.parent_path());
    std::ofstream(helpFile) << "<html></html>";
    std::ofstream(page) << "<html></html>";
    std::filesystem::create_directories(folder.Path() / "bin");

    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    std::optional<std::string> shown;
    plat::QtUserInput::RunLater({[&shown] {
        shown = plat::QtUserInput::MessageBoxText();
        if (shown)
            plat::QtUserInput::AnswerMessageBox();
    }});
    {
        const NoProgramsOnPath noPrograms(folder.Path() / "bin");
        plat::Ui().RequestHelp(helpFile, 7);
    }
    plat::QtApplication::ProcessEvents();
    application.UninstallBackends();
    EXPECT_EQ(shown, plat::UnopenedHelpPageText(page));
}

}  // namespace
