#include "dataproc/AnalysisReportFile.h"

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

}  // namespace

fs::path AnalysisReportFile::PathFor(const std::string& reportName)
{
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
    m_file = std::make_unique<plat::ReplacingFile>(path);
    m_stream = m_file->Open();
    if (m_stream == nullptr) {
        m_file.reset();
        plat::ShowMessage("Error", "Can not open file for write.", plat::MessageIcon::None, plat::MessageButtons::Ok,
                          AnalysisBoxOwner());
        return false;
    }
    return true;
}

void AnalysisReportFile::WriteLine(const std::string& line)
{
    m_reportText += line;
    if (m_stream == nullptr) return;
    std::string bytes;
    for (const char c : plat::Utf8ToCp1252(line)) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), m_stream);
}

const std::string& AnalysisReportFile::Close()
{
    m_stream = nullptr;
    if (m_file && !m_file->Commit()) {
        plat::ShowMessage("Error",
                          "Can not write " + m_path.string() + ".\n" + plat::FileErrorReason(m_file->Error()) +
                              "\nThe file on disk was not changed.",
                          plat::MessageIcon::None, plat::MessageButtons::Ok, AnalysisBoxOwner());
    }
    m_file.reset();
    return m_reportText;
}
