// File > Print Multiple Files on the Qt printer with PDF files as paper: one landscape page per file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/ViewCommandTarget.h"
#include "platform/PrintServices.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessPrinting.h"
#include "platform/headless/HeadlessUi.h"
#include "platform/qt/QtPrintServices.h"
#include "platform/qt/QtPrinting.h"
#include "res/CommandIds.h"
#include "tests/CvDataFiles.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/FrameTestSupport.h"
#include "tests/qt/QtTestApp.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace {

namespace fs = std::filesystem;

// The Qt printer, each job on a PDF file of its own: "page-1.pdf", "page-2.pdf", ...
class PdfPerJob : public plat::PrintServices {
public:
    // Puts this object in place as the printing services in force, so that the command under test
    // reaches it without being told. The destructor hands printing back to TestPrinting(), so the
    // replacement lasts just as long as the object's scope.
    explicit PdfPerJob(fs::path folder) : m_folder(std::move(folder)) { plat::InstallPrinting(this); }
    ~PdfPerJob() override { plat::InstallPrinting(&TestPrinting()); }
    // Copying is ruled out because the installed pointer names one object, and the destructor of a
    // copy would end the installation while the original is still in use.
    PdfPerJob(const PdfPerJob&) = delete;
    PdfPerJob& operator=(const PdfPerJob&) = delete;

    bool PrintSetup(const plat::Window* owner) override { return m_qt.PrintSetup(owner); }
    // The next job's file is the printer chosen: no print dialog comes.
    bool ChoosePrinter(bool askUser, const plat::Window* owner) override
    {
        // The number is taken before the new entry is in the list: an empty list gives page-1.pdf,
        // one entry gives page-2.pdf. The path is recorded before the Qt services answer, so
        // Files() counts the requests for a printer, whatever their result.
        m_files.push_back(m_folder / ("page-" + std::to_string(m_files.size() + 1) + ".pdf"));
        plat::QtPrinting::UsePdfFile(m_files.back());
        return m_qt.ChoosePrinter(askUser, owner);
    }
    bool Print(const std::string& jobName, const plat::PrintRender& render) override
    {
        return m_qt.Print(jobName, render);
    }
    bool Preview(const plat::PrintRender& render, const std::function<void()>& opened,
                 const plat::Window* owner) override
    {
        return m_qt.Preview(render, opened, owner);
    }

    const std::vector<fs::path>& Files() const { return m_files; }

private:
    plat::QtPrintServices m_qt;
    fs::path m_folder;
    std::vector<fs::path> m_files;
};

std::string ReadText(const fs::path& path)
{
    // Binary mode keeps the bytes of the PDF as they are. A file that can't be opened gives an
    // empty string, which the caller then sees as a PDF without a page.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PrintMultipleFilesPdf, ThreeFilesGiveThreeLandscapePages)
{
    TestQtApp();
    TestClock().SetNanosecondsPerTickRead(100000);
    apptest::TempFolder folder;
    // Declared after the folder its PDFs go to, so it is destroyed first and printing is handed
    // back before the folder object goes.
    PdfPerJob printer(folder.Path());
    plat::QtPrinting::SetLandscapeDefault();

    auto doc = std::make_unique<CIzDoc>();
    CIzView view(*doc);
    view.OnSize(800, 600);
    g_paintTechnique = doc->m_params.technique;
    apptest::RoutingFrameHost host;
    CMainFrame frame(host);
    frame.OnCreate();
    DocCommandTarget docTarget(*doc);
    ViewCommandTarget viewTarget(view, &host.window);
    host.router.SetActiveView(&viewTarget);
    host.router.SetActiveDocument(&docTarget);

    std::vector<fs::path> files;
    for (const char* name : {"a.bin", "b.bin", "c.bin"}) {
        // The argument is worked out before push_back grows the list, so the three files get 1e-6,
        // 2e-6 and 3e-6 and hold different data.
        files.push_back(WriteNamedCv(folder.Path() / name, 1e-6f * static_cast<float>(files.size() + 1)));
    }
    // Both answers must be queued before Execute, because the file dialog and the message come up
    // while the command runs.
    TestUi().QueueOpenFiles(plat::FileDialogResult{files});
    TestUi().QueueMessageResult(plat::MessageResult::Ok);  // no present data: "No data available."
    ASSERT_TRUE(host.router.Execute(kIdFilePrintMultiple));

    ASSERT_EQ(printer.Files().size(), 3u);
    const std::regex mediaBox(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    for (const fs::path& pdf : printer.Files()) {
        SCOPED_TRACE(pdf.filename().string());
        const std::string content = ReadText(pdf);
        std::smatch match;
        ASSERT_TRUE(std::regex_search(content, match, mediaBox)) << "no page in the PDF";
        // Counts the matches in the whole file by walking the iterator to its end: a job that put
        // two pages into one PDF would give 2.
        EXPECT_EQ(std::distance(std::sregex_iterator(content.begin(), content.end(), mediaBox), std::sregex_iterator()),
                  1);
        // The two groups are the right and upper edges of a box that starts at 0 0, thus width and
        // height. A box of 842 by 595 passes, one of 595 by 842 doesn't.
        EXPECT_GT(std::stod(match[1]), std::stod(match[2])) << "landscape";
        EXPECT_GT(content.size(), 4000u) << "the page holds the plot";
    }
    EXPECT_EQ(view.m_landscape, 1);
    EXPECT_EQ(doc->m_printMultiple, 0);
}

}  // namespace
