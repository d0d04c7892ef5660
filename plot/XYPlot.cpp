#include "plot/XYPlot.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "files/TextImportTables.h"
#include "platform/BinaryExchange.h"
#include "platform/DialogField.h"
#include "platform/ReplacingFile.h"
#include "platform/UiServices.h"
#include "plot/XYDataFile.h"
#include "res/PlotDialogTemplates.h"

namespace {

namespace fs = std::filesystem;

using Field = plat::DialogField<CXYPlot>;

const Field kFields[] = {
    Field::Check<&CXYPlot::m_linearFit>(kIdcPlotLinearFit),
    Field::Text<&CXYPlot::m_header>(kIdcXYHeader, 255),
    Field::Text<&CXYPlot::m_note>(kIdcXYNote, 266),
    Field::Text<&CXYPlot::m_xTitle>(kIdcXYXTitle, 60),
    Field::Text<&CXYPlot::m_xUnit>(kIdcXYXUnit, 20),
    Field::Text<&CXYPlot::m_yUnit>(kIdcXYYUnit, 20),
    Field::Text<&CXYPlot::m_dataText>(kIdcPlotFrom, 4095),
    Field::Text<&CXYPlot::m_yTitle>(kIdcXYYTitle, 60),
};

// The controls of the file's texts, in the file's order.
constexpr int kTextControls[] = {kIdcPlotFrom, kIdcXYXTitle, kIdcXYXUnit, kIdcXYYTitle,
                                 kIdcXYYUnit,  kIdcXYHeader, kIdcXYNote};

const std::vector<plat::FileFilter> kXYFilter = {{"Data Files (*.xy) ", {"*.xy"}}};

std::string LowerExtension(const std::string& path)
{
    std::string extension = fs::path(path).extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Only what a number can be written with stays: units, blanks and line-end characters vanish.
std::string NumberCharacters(const std::string& field)
{
    std::string kept;
    for (char c : field) {
        if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E') kept.push_back(c);
    }
    return kept;
}

// The separator: the first comma after the line's first character, else the first TAB, else the
// first blank, each only after the first character.
std::size_t SeparatorOf(const std::string& line)
{
    for (char separator : {',', '\t', ' '}) {
        const std::size_t at = line.find(separator);
        if (at != std::string::npos && at >= 1) return at;
    }
    return std::string::npos;
}

void ShowFileError(const std::string& text)
{
    plat::ShowMessage("Error", text, plat::MessageIcon::None, plat::MessageButtons::Ok);
}

}  // namespace

CXYPlot::CXYPlot()
    : plat::Dialog(XYPlotTemplate()), m_xValues(kMaxPoints, 0.0f), m_yValues(kMaxPoints, 0.0f)
{
}

void CXYPlot::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields<CXYPlot>(exchange, *this, kFields);
}

bool CXYPlot::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) return false;
    switch (id) {
    case kIdcXYRead:
        OnRead();
        return true;
    case kIdcXYSave:
        OnSave();
        return true;
    case kIdcXYPlot:
        OnPlot();
        return true;
    case kIdcXYOverlayPlot:
        PlotWith(m_overlay);
        return true;
    case kIdcXYParallelPlot:
        PlotWith(m_parallel);
        return true;
    default:
        return false;
    }
}

std::string CXYPlot::ErrorText(std::int32_t code) const
{
    switch (code) {
    case 1:
        return "Error in line " + std::to_string(m_lineNumber) + ": " + m_lineText +
               "\nBoth X and Y data should appear in the line.";
    case 2:
        return "No data found.";
    case 3:
        return "Present data not available.";
    case 7:
        return "Not a xy data file.";
    case 8:
        return "File must have a .xy extension.";
    case 9:
        return "File exists, please select from list directory.";
    default:
        return {};
    }
}

void CXYPlot::ShowError(std::int32_t code)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("XY Plot Error", ErrorText(code), plat::MessageIcon::Warning);
}

std::int32_t CXYPlot::ParseData()
{
    m_lineNumber = 0;
    m_pointCount = 0;
    for (std::size_t feed = m_workText.find('\n'); feed != std::string::npos; feed = m_workText.find('\n')) {
        ++m_lineNumber;
        m_lineText = m_workText.substr(0, feed);
        m_workText.erase(0, feed + 1);
        if (ParseLine() == 0) return 0;
    }
    ++m_lineNumber;
    m_lineText = m_workText;
    return ParseLine();
}

std::int32_t CXYPlot::ParseLine()
{
    if (m_lineText.empty()) return 1;
    const std::size_t separator = SeparatorOf(m_lineText);
    if (separator == std::string::npos) {
        ShowError(1);
        return 0;
    }
    m_xText = NumberCharacters(m_lineText.substr(0, separator));
    m_yText = NumberCharacters(m_lineText.substr(separator + 1));
    // The editor's limit keeps the points within the arrays; a longer text is refused the same way.
    if (m_xText.empty() || m_yText.empty() || m_pointCount >= kMaxPoints) {
        ShowError(1);
        return 0;
    }
    const auto index = static_cast<std::size_t>(m_pointCount);
    m_xValues[index] = TextImportTables::LenientFloat(m_xText);
    m_yValues[index] = TextImportTables::LenientFloat(m_yText);
    ++m_pointCount;
    return 1;
}

bool CXYPlot::TakeEditorText()
{
    m_workText = Text(kIdcPlotFrom).substr(0, kMaxEditorText);
    return ParseData() != 0;
}

void CXYPlot::Close()
{
    m_plotRequested = 1;
    OnOK();
}

void CXYPlot::OnPlot()
{
    m_workText = Text(kIdcPlotFrom).substr(0, kMaxEditorText);
    // An empty editor plots the points of the file read last.
    if (!m_workText.empty() && ParseData() == 0) return;
    if (m_pointCount <= 0) {
        ShowError(3);
        return;
    }
    Close();
}

void CXYPlot::PlotWith(std::int32_t& modeFlag)
{
    if (!TakeEditorText()) return;
    if (m_pointCount <= 0) {
        ShowError(3);
        return;
    }
    modeFlag = 1;
    Close();
}

void CXYPlot::OnRead()
{
    plat::FileDialogRequest request;
    request.filters = kXYFilter;
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen || chosen->paths.empty()) return;
    ReadXYFile(chosen->paths.front().string());
}

std::int32_t CXYPlot::ReadXYFile(const std::string& path)
{
    if (LowerExtension(path) != "xy") {
        ShowError(7);
        return 0;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        ShowFileError("Can not open file for read.");
        return 0;
    }
    plat::BinaryExchange io(file.get(), plat::BinaryExchange::Direction::Load);
    XYDataFile read;
    const bool whole = read.Transfer(io, kMaxPoints);
    // Nothing of a refused file is taken: the points and texts stay as they were.
    if (!whole || read.signature != static_cast<std::uint16_t>(m_signature)) {
        ShowError(7);
        return 0;
    }
    m_version = read.version;
    m_pointCount = static_cast<std::int32_t>(read.x.size());
    std::copy(read.x.begin(), read.x.end(), m_xValues.begin());
    std::copy(read.y.begin(), read.y.end(), m_yValues.begin());
    for (std::size_t i = 0; i < XYDataFile::kTextCount; ++i) SetText(kTextControls[i], read.texts[i]);
    m_linearFit = read.linearFit;
    return 1;
}

void CXYPlot::OnSave()
{
    if (!TakeEditorText()) return;
    if (m_pointCount <= 0) {
        ShowError(2);
        return;
    }
    plat::FileDialogRequest request;
    request.folder = m_folder;
    request.filters = kXYFilter;
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseSaveFile(request);
    if (!chosen || chosen->paths.empty()) return;
    std::string path = chosen->paths.front().string();
    const std::string extension = LowerExtension(path);
    if (extension.empty()) {
        path += ".xy";
        std::error_code ignored;
        if (fs::exists(path, ignored)) {
            ShowError(9);
            return;
        }
    } else if (extension != "xy") {
        ShowError(8);
        return;
    }
    WriteXYFile(path);
}

std::int32_t CXYPlot::WriteXYFile(const std::string& path)
{
    XYDataFile written;
    written.signature = static_cast<std::uint16_t>(m_signature);
    written.x.assign(m_xValues.begin(), m_xValues.begin() + std::clamp(m_pointCount, 0, kMaxPoints));
    written.y.assign(m_yValues.begin(), m_yValues.begin() + std::clamp(m_pointCount, 0, kMaxPoints));
    for (std::size_t i = 0; i < XYDataFile::kTextCount; ++i) written.texts[i] = Text(kTextControls[i]);
    written.linearFit = static_cast<std::int16_t>(m_linearFit);
    // The file is written whole: a shorter file never keeps an earlier file's tail.
    plat::ReplacingFile file{fs::path(path)};
    std::FILE* stream = file.Open();
    if (stream == nullptr) {
        ShowFileError("Can not open file for write.\n" + plat::FileErrorReason(file.Error()));
        return 0;
    }
    plat::BinaryExchange io(stream, plat::BinaryExchange::Direction::Store);
    errno = 0;
    const bool transferred = written.Transfer(io, kMaxPoints);
    const int writeError = errno != 0 ? errno : EIO;
    if (!transferred || !file.Commit()) {
        ShowFileError("Can not open file for write.\n" + plat::FileErrorReason(transferred ? file.Error() : writeError));
        return 0;
    }
    return 1;
}
