// Every writer of the program on a full disk, in a read-only folder and in a folder that is not
// there: the earlier file stays as it was, no temporary file is left and the message says why.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/DocGlobals.h"
#include "circuit/CircuitModel.h"
#include "dataproc/AnalysisReportFile.h"
#include "dataproc/TimeDep.h"
#include "files/DocFile.h"
#include "files/ListData.h"
#include "macro/Macro.h"
#include "macro/MplxrZe.h"
#include "platform/ReplacingFile.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "plot/XYPlot.h"
#include "res/MacroDialogTemplate.h"
#include "res/SeriesTemplates.h"
#include "sim/SimDlg.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;

// The control of CSimDlg that takes the mechanism text in the table below.
constexpr int kMechanismBox = 349;
// Written before a save and compared afterwards, so any partial overwrite shows.
constexpr const char* kEarlier = "the earlier file";

// Queues the answer for the next save-file dialog. It has to be called before the handler that
// opens the dialog, because the answer is taken while that handler runs.
void Choose(const fs::path& path)
{
    plat::FileDialogResult result;
    result.paths = {path};
    TestUi().QueueSaveFile(result);
}

// One way of saving a file. The function gets the full path and must cause exactly one message box
// when the save fails, since SaveAndMessage checks for that. Writers that ask for a file name
// receive the path through Choose, and the others take it directly.
struct Writer {
    const char* name;
    const char* fileName;
    std::function<void(const fs::path&)> save;
};

// The table is built on the first call and kept for the whole run, so the returned reference stays
// valid. A writer added here is covered by all three failure tests.
const std::vector<Writer>& Writers()
{
    static const std::vector<Writer> writers = {
        {"macro file", "m.mcr",
         [](const fs::path& path) {
             CMacro dialog;
             dialog.Create();
             dialog.SetText(kIdcMacroEditor, "Tech=CV\nRun");
             Choose(path);
             dialog.OnSave();
         }},
        {"channel set", "set.mpl",
         [](const fs::path& path) {
             CMplxrZe dialog;
             dialog.m_number = 1;
             Choose(path);
             // DoModal does not return until the dialog ends, so the script is set beforehand and
             // presses Cancel after the save has failed.
             TestDialogs().Script(kIddMplxrZe, plat::HeadlessDialogScript().Click(kIdcMplSave).PressCancel());
             dialog.DoModal();
         }},
        {"mechanism file", "m.sim",
         [](const fs::path& path) {
             CSimDlg dialog;
             dialog.Initialise();
             dialog.SetText(kMechanismBox, "A + e = B");
             Choose(path);
             dialog.OnSave();
         }},
        {"analysis settings", "t.td",
         [](const fs::path& path) {
             CTimeDep dialog;
             dialog.Initialise();
             Choose(path);
             dialog.OnSave();
         }},
        {"analysis report", "r.txt",
         [](const fs::path& path) {
             AnalysisReportFile report;
             // In the missing folder the report already fails here, and nothing may be written
             // after that.
             if (!report.CreateAt(path)) return;
             report.WriteLine(std::string(5000, 'x') + "\n");
             report.Close();
         }},
        {"X-Y file", "p.xy",
         [](const fs::path& path) {
             CXYPlot dialog;
             dialog.m_signature = g_fileSignature;
             dialog.m_workText = "1,2\n3,4";
             // WriteXYFile saves the parsed points, so the text has to be parsed first.
             dialog.ParseData();
             dialog.WriteXYFile(path.string());
         }},
        {"data file", "d.bin",
         [](const fs::path& path) {
             CDocFile file;
             file.m_reading = 0;
             file.m_signature = g_fileSignature;
             file.m_fields.pointCount = 10;
             file.WriteFile(path.string());
         }},
        {"text listing", "l.txt",
         [](const fs::path& path) {
             CListData listing;
             listing.m_sectMemo = listing.m_sectParameters = 1;
             // Directs the listing to the output path rather than to a dialog.
             listing.m_toDialog = 0;
             listing.m_outputPath = path.string();
             listing.WriteTextFile();
         }},
        {"circuit file", "c.imp",
         [](const fs::path& path) {
             auto model = std::make_unique<CCircuitModel>();
             model->m_fileName = path.string();
             model->WriteFile();
         }},
    };
    return writers;
}

// Reads in binary so that the bytes are compared as stored. A file that cannot be opened gives an
// empty string, which differs from the earlier text and so fails the check.
std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Counts the entries directly inside the folder, subfolders included. With the error code, a
// folder that cannot be opened gives the end iterator and so a count of 0 instead of an exception.
std::size_t FilesIn(const fs::path& folder)
{
    std::error_code ignored;
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder, ignored), fs::directory_iterator()));
}

// The one box the save showed.
std::string SaveAndMessage(const Writer& writer, const fs::path& path)
{
    // Clears the boxes of the previous writer, so that the count of one below belongs to this
    // save. The reset must come before the save, which may queue a file name of its own.
    TestUi().Reset();
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    writer.save(path);
    EXPECT_EQ(TestUi().Messages().size(), 1u) << "one box says the save failed";
    // An empty text is returned when no box appeared, so the caller's search fails normally rather
    // than reading the back of an empty list.
    return TestUi().Messages().empty() ? std::string() : TestUi().Messages().back().text;
}

TEST(WriterFailure, AFullDiskKeepsTheEarlierFileAndSaysSo)
{
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        const apptest::TempFolder folder;
        const fs::path path = folder.Path() / writer.fileName;
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the limit applies.
        std::ofstream(path) << kEarlier;
        std::string message;
        {
            // The braces keep the limit to the save alone. Going past a file size limit is
            // reported as EFBIG, which is why the message is compared with that reason.
            const FileSizeLimit fullDisk(0);
            message = SaveAndMessage(writer, path);
        }
        EXPECT_NE(message.find(plat::FileErrorReason(EFBIG)), std::string::npos) << message;
        EXPECT_EQ(Contents(path), kEarlier);
        // One entry means that only the earlier file is there and no temporary file was left
        // beside it.
        EXPECT_EQ(FilesIn(folder.Path()), 1u);
    }
}

TEST(WriterFailure, AMissingFolderIsNamedAsTheReason)
{
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        const apptest::TempFolder folder;
        const std::string message = SaveAndMessage(writer, folder.Path() / "missing" / writer.fileName);
        EXPECT_NE(message.find("The folder does not exist."), std::string::npos) << message;
        // Zero entries also shows that the save did not create the missing folder.
        EXPECT_EQ(FilesIn(folder.Path()), 0u);
    }
}

TEST(WriterFailure, AReadOnlyFolderKeepsTheEarlierFileAndSaysSo)
{
    // The superuser may write despite the missing permission bits, so the save would succeed and
    // the test would prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.name);
        const apptest::TempFolder folder;
        const fs::path path = folder.Path() / writer.fileName;
        std::ofstream(path) << kEarlier;
        fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        const std::string message = SaveAndMessage(writer, path);
        // Write permission is given back before the checks, because removing the file when the
        // temporary folder is cleaned up needs it on the folder.
        fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_NE(message.find("Permission denied."), std::string::npos) << message;
        EXPECT_EQ(Contents(path), kEarlier);
        EXPECT_EQ(FilesIn(folder.Path()), 1u);
    }
}

}  // namespace
