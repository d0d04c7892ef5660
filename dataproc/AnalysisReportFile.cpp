/*
 * Writes a report to a replacement file and to memory side by side. Create opens the target,
 * WriteLine adds a line to both copies, and Close commits the file and hands back the text. The
 * first write error is kept in m_writeError: it stops further file output, while the text goes on
 * growing, and Close reports it.
 */
#include "dataproc/AnalysisReportFile.h"

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "app/DocGlobals.h"
#include "dataproc/AnalysisSettingsFile.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/ReplacingFile.h"
#include "platform/UiServices.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kValueWidth = 16;

bool AskYesNo(const std::string& text)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    return plat::ShowMessage("Warning", text, plat::MessageIcon::Warning, plat::MessageButtons::YesNo, AnalysisBoxOwner()) ==
           plat::MessageResult::Yes;
}

void ShowFailure(const std::string& text, int error)
{
    plat::ShowMessage("Error", text + "\n" + plat::FileErrorReason(error) + "\nThe file on disk was not changed.",
                      plat::MessageIcon::None,
                      plat::MessageButtons::Ok, AnalysisBoxOwner());
}

}  // namespace

fs::path AnalysisReportFile::PathFor(const std::string& reportName)
{
    // The ending is appended, not substituted, so a dot in the name survives: "run.1" gives
    // "run.1.txt".
    const fs::path name = reportName.empty() ? fs::path("temp.txt") : fs::path(reportName + ".txt");
    return name.has_parent_path() ? name : fs::path(g_fileFolder) / name;
}

bool AnalysisReportFile::ConfirmUnnamed(const std::string& reportName)
{
    return !reportName.empty() ||
           AskYesNo("Report name is not given, Report will not be saved.\nDo you still want to continue?");
}

bool AnalysisReportFile::ConfirmReplace(const std::string& reportName)
{
    // The scratch file "temp.txt" of an unnamed report is not kept, so it is not asked about.
    if (reportName.empty()) return true;
    const std::ifstream existing(PathFor(reportName));
    return !existing.is_open() || AskYesNo("Report name exists, Do you want to override?");
}

std::string AnalysisReportFile::FormatValue(float value)
{
    std::string text = plat::Format("%.4e", static_cast<double>(value));
    // 1.5 gives "1.5000e+00", 10 characters, and gets 6 spaces; a text of 16 or more is never cut.
    if (text.size() < kValueWidth) text.append(kValueWidth - text.size(), ' ');
    return text;
}

bool AnalysisReportFile::Create(const std::string& reportName)
{
    return CreateAt(PathFor(reportName));
}

bool AnalysisReportFile::CreateAt(const std::filesystem::path& path)
{
    m_reportText.clear();
    m_path = path;
    m_writeError = 0;
    m_target.emplace(path);
    m_file = m_target->Open();
    if (m_file == nullptr) {
        ShowFailure("Can not open file for write.", m_target->Error());
        // The error has to be read before this reset. With m_target empty, Close skips the commit
        // and does not report the failure again.
        m_target.reset();
        return false;
    }
    return true;
}

void AnalysisReportFile::WriteLine(const std::string& line)
{
    // Added before the file is looked at, so the viewer gets the whole report even when the disk
    // fails.
    m_reportText += line;
    if (m_file == nullptr || m_writeError != 0) return;
    std::string bytes;
    for (const char c : plat::Utf8ToCp1252(line)) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    // fwrite need not set errno, so it is cleared first; a short write that leaves it 0 is
    // recorded as EIO, because 0 in m_writeError means no error.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) m_writeError = errno != 0 ? errno : EIO;
}

const std::string& AnalysisReportFile::Close()
{
    if (m_target) {
        m_file = nullptr;
        // After a write error Commit is not even tried, so a report with lines missing does not
        // replace the file.
        if (m_writeError != 0 || !m_target->Commit()) {
            ShowFailure("Can not write " + m_path.string() + ".", m_writeError != 0 ? m_writeError : m_target->Error());
        }
        m_target.reset();
    }
    return m_reportText;
}
