#include "dataproc/TimeDep.h"

#include <algorithm>
#include <fstream>
#include <numeric>

#include "app/DocGlobals.h"
#include "dataproc/AnalysisReportFile.h"
#include "dataproc/AnalysisSettingsFile.h"
#include "dataproc/DataFilePeaks.h"
#include "dataproc/ListRep.h"
#include "files/DocFile.h"
#include "platform/DialogCommandMap.h"
#include "platform/DialogField.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "res/AnalysisTemplates.h"

namespace {

namespace fs = std::filesystem;

using Field = plat::DialogField<CTimeDep>;
constexpr int kHeaderLimit = 255;

const Field kTimeDepFields[] = {
    Field::Real<&CTimeDep::m_epFrom>(kIdcTimeEpFrom, -10, 10),
    Field::Real<&CTimeDep::m_epTo>(kIdcTimeEpTo, -10, 10),
    Field::Real<&CTimeDep::m_lineSlope>(kIdcTimeSlope),
    Field::Real<&CTimeDep::m_lineIntercept>(kIdcTimeIntercept),
    Field::Selection<&CTimeDep::m_peakShape>(kIdcTimePeakShape),
    Field::Selection<&CTimeDep::m_dataType>(kIdcTimeDataType),
    Field::Text<&CTimeDep::m_reportName>(kIdcTimeReportName),
    Field::Radio<&CTimeDep::m_reportDataType>(kIdcTimeConc),
    Field::Text<&CTimeDep::m_yAxisTitle>(kIdcTimeYAxisTitle),
    Field::Text<&CTimeDep::m_yAxisUnit>(kIdcTimeYAxisUnit),
    Field::Text<&CTimeDep::m_header>(kIdcTimeHeader, kHeaderLimit),
    Field::Text<&CTimeDep::m_note>(kIdcTimeNote, kHeaderLimit),
    Field::Text<&CTimeDep::m_baseName>(kIdcTimeBaseName),
    Field::Integer<&CTimeDep::m_combineFileCount>(kIdcTimeFileCount, 3, 8192),
    Field::Check<&CTimeDep::m_onePointPerFile>(kIdcTimeOnePoint),
};

using Command = plat::DialogCommand<CTimeDep>;
const Command kTimeDepCommands[] = {
    {kIdcTimeRead, plat::Notification::Clicked, &CTimeDep::OnRead},
    {kIdcTimeSave, plat::Notification::Clicked, &CTimeDep::OnSave},
    {kIdcReportRun, plat::Notification::Clicked, &CTimeDep::OnReport},
    {kIdcTimePlot, plat::Notification::Clicked, &CTimeDep::OnPlot},
    {kIdcTimeCombine, plat::Notification::Clicked, &CTimeDep::OnCombine},
    {kIdcTimeFolderBrowse, plat::Notification::Clicked, &CTimeDep::OnFolderBrowse},
};

constexpr AnalysisFileKind kTimeDepFileKind{103, "td"};
constexpr int kMsgSlope = 1;
constexpr int kMsgWindow = 2;
constexpr int kMsgTooManyPoints = 4;
constexpr int kMsgNoFiles = 5;
constexpr int kMsgNotThisFile = 7;
constexpr int kMsgWrongExtension = 8;
constexpr int kProbedFilesNeeded = 3;  // more than this many files of the series must open

bool Opens(const fs::path& path)
{
    return std::ifstream(path, std::ios::binary).is_open();
}

// A name without a folder lies in the folder of the data files last chosen.
fs::path InDataFolder(const std::string& name)
{
    const fs::path path(name);
    return path.has_parent_path() ? path : fs::path(g_fileFolder) / path;
}

// The points that Combine joins, with the run stamp and date of the file that gave the first.
struct CombinedSeries {
    std::vector<float> x;
    std::vector<float> y;
    std::int64_t startStamp = 0;
    ExperimentParams runDate;
};

// Adds the points of a file just read at its run time since the first point's file: its mean, or
// every point at p x interval + t. False when the series is full (the mean that passes the limit
// stays; a whole file that does not fit is left out).
bool AddFilePoints(const CDocFile& file, bool onePointPerFile, std::size_t capacity, CombinedSeries& series)
{
    const ExperimentParams& header = file.m_fields;
    const std::int64_t stamp = RunTimeStamp(header);
    if (series.x.empty()) {
        series.startStamp = stamp;
        series.runDate = header;
    }
    const auto t = static_cast<float>(stamp - series.startStamp);
    const auto points = static_cast<std::size_t>(std::clamp(header.pointCount, 0, file.m_maxPoints));
    const auto y = file.m_yData.begin();
    if (onePointPerFile) {
        if (points == 0) return true;
        series.x.push_back(t);
        series.y.push_back(std::accumulate(y, y + static_cast<std::ptrdiff_t>(points), 0.0f) /
                           static_cast<float>(points));
        return series.x.size() <= capacity;
    }
    if (series.x.size() + points > capacity) return false;
    for (std::size_t p = 0; p < points; ++p) {
        series.x.push_back(static_cast<float>(p) * header.sampleIntervalUsed + t);
        series.y.push_back(file.m_yData[p]);
    }
    return true;
}

// The last file read, with the series' run date, points and explicit X values, written to `path`;
// a file that cannot be written ends the Combine without a word.
void WriteSeries(CDocFile& file, const CombinedSeries& series, const fs::path& path)
{
    ExperimentParams& header = file.m_fields;
    header.runYear = series.runDate.runYear;
    header.runMonth = series.runDate.runMonth;
    header.runDay = series.runDate.runDay;
    header.runHour = series.runDate.runHour;
    header.runMinute = series.runDate.runMinute;
    header.runSecond = series.runDate.runSecond;
    header.pointCount = static_cast<std::int32_t>(series.x.size());
    header.runTime = series.x.back();
    header.procXMath = 1;
    std::copy(series.x.begin(), series.x.end(), file.m_xData.begin());
    std::copy(series.y.begin(), series.y.end(), file.m_yData.begin());
    file.m_reading = 0;
    file.StoreFile(path.string());
}

}  // namespace

std::string TimeDepBaseName(const std::string& path)
{
    const fs::path full(path);
    const std::string name = full.filename().string();
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return path;
    return (full.parent_path() / name.substr(0, dot)).string();
}

CTimeDep::CTimeDep() : plat::Dialog(TimeDepTemplate())
{
}

bool CTimeDep::OnInitDialog()
{
    for (const char* shape : {"Gausian", "Diffusive", "Sygmoidal"}) AddItem(kIdcTimePeakShape, shape);
    for (const char* type : {"Original", "Semi-derivative", "derivative"}) AddItem(kIdcTimeDataType, type);
    return plat::Dialog::OnInitDialog();
}

void CTimeDep::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields(exchange, *this, kTimeDepFields);
}

bool CTimeDep::OnCommand(int id, plat::Notification notification)
{
    return plat::DispatchCommand(*this, kTimeDepCommands, id, notification);
}

void CTimeDep::ShowError(int code) const
{
    static const char* const kTexts[] = {"",
                                         "Slope can not be zero or negative.",
                                         "Ep From and Ep To can not be the same.",
                                         "",
                                         "Exceeds maximum allow points.",
                                         "No proper data files are found.",
                                         "",
                                         "Not a time dependence file.",
                                         "File must have a .td extension."};
    ShowAnalysisError("Time Dependence Error", kTexts[code]);
}

// A damaged file changes nothing.
void CTimeDep::OnRead()
{
    const AnalysisFileResult result = ReadAnalysisRecord(kTimeDepFileKind, static_cast<TimeDepFile&>(*this));
    if (IsForeignFile(result)) ShowError(kMsgNotThisFile);
    if (result == AnalysisFileResult::Done) UpdateData(false);
}

void CTimeDep::OnSave()
{
    if (!UpdateData(true)) return;
    if (SaveAnalysisRecord(kTimeDepFileKind, m_browseFolder, static_cast<const TimeDepFile&>(*this)) ==
        AnalysisFileResult::WrongExtension) {
        ShowError(kMsgWrongExtension);
    }
}

bool CTimeDep::CheckLine() const
{
    if (m_reportDataType == 0 && m_lineSlope <= 0.0f) {
        ShowError(kMsgSlope);
        return false;
    }
    if (m_epFrom == m_epTo) {
        ShowError(kMsgWindow);
        return false;
    }
    return true;
}

bool CTimeDep::ProcessDataFile(const fs::path& path)
{
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    const std::optional<CDataFilePeaks> peaks = CDataFilePeaks::Evaluate(path, m_peakShape, m_dataType);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    if (!peaks) return true;
    const float value = peaks->FirstHeightBetween(m_epFrom, m_epTo);
    if (value == 0.0f) return true;
    if (m_resultCount == kMaxResults) {
        ShowError(kMsgTooManyPoints);
        return false;
    }
    ++m_resultCount;
    m_values.push_back(value);
    m_timeStamps.push_back(RunTimeStamp(peaks->m_header));
    return true;
}

// Shell's sort with the gaps 1, 4, 13, 40, ...: the points of equal stamps keep the order that
// method gives them.
void CTimeDep::SortByTime()
{
    const std::int32_t n = m_resultCount;
    std::vector<std::int64_t> stamp(static_cast<std::size_t>(n) + 1);
    std::vector<float> value(static_cast<std::size_t>(n) + 1);
    std::copy_n(m_timeStamps.begin(), n, stamp.begin() + 1);
    std::copy_n(m_values.begin(), n, value.begin() + 1);
    std::int32_t gap = 1;
    while (gap <= n) gap = 3 * gap + 1;
    do {
        gap /= 3;
        for (std::int32_t i = gap + 1; i <= n; ++i) {
            const std::int64_t s = stamp[static_cast<std::size_t>(i)];
            const float v = value[static_cast<std::size_t>(i)];
            std::int32_t j = i;
            while (j > gap && stamp[static_cast<std::size_t>(j - gap)] > s) {
                stamp[static_cast<std::size_t>(j)] = stamp[static_cast<std::size_t>(j - gap)];
                value[static_cast<std::size_t>(j)] = value[static_cast<std::size_t>(j - gap)];
                j -= gap;
            }
            stamp[static_cast<std::size_t>(j)] = s;
            value[static_cast<std::size_t>(j)] = v;
        }
    } while (gap > 1);
    m_times.assign(static_cast<std::size_t>(n), 0.0f);
    m_values.assign(static_cast<std::size_t>(n), 0.0f);
    for (std::int32_t i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        m_times[at] = static_cast<float>(stamp[at + 1] - stamp[1]);
        m_values[at] = value[at + 1];
    }
}

bool CTimeDep::CollectPoints()
{
    const std::vector<fs::path> files = ChooseAnalysisDataFiles("Time Dependence", m_browseFolder);
    if (files.empty()) return false;
    m_resultCount = 0;
    m_timeStamps.clear();
    m_values.clear();
    for (const fs::path& path : files) {
        if (!ProcessDataFile(path)) break;
    }
    SortByTime();
    if (m_reportDataType == 0) {
        for (float& v : m_values) v = (v - m_lineIntercept) / m_lineSlope;
    }
    return true;
}

std::string CTimeDep::ValueTitle() const
{
    const bool concentrations = m_reportDataType == 0;
    std::string title = !m_yAxisTitle.empty() ? m_yAxisTitle : concentrations ? "Concentration" : "Current";
    if (!m_yAxisUnit.empty()) return title + "/" + m_yAxisUnit;
    return concentrations ? title : title + "/A";
}

void CTimeDep::OnReport()
{
    if (!UpdateData(true) || !CheckLine() || !AnalysisReportFile::ConfirmUnnamed(m_reportName)) return;
    if (!CollectPoints() || !AnalysisReportFile::ConfirmReplace(m_reportName)) return;
    AnalysisReportFile report;
    if (!report.Create(m_reportName)) return;
    report.WriteLine((m_header.empty() ? std::string("Time Dependence") : m_header) + "\n\n");
    report.WriteLine("Time (s)        " + ValueTitle() + "\n");
    for (std::int32_t i = 0; i < m_resultCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        report.WriteLine(AnalysisReportFile::FormatValue(m_times[at]) + AnalysisReportFile::FormatValue(m_values[at]) +
                         "\n");
    }
    const bool concentrations = m_reportDataType == 0;
    if (concentrations) {
        report.WriteLine("\n");
        report.WriteLine(plat::Format("Slope = %.4e\n", static_cast<double>(m_lineSlope)));
        report.WriteLine(plat::Format("Intercept = %.4e\n", static_cast<double>(m_lineIntercept)));
    }
    if (!m_note.empty()) report.WriteLine(std::string(concentrations ? "" : "\n") + "Note: " + m_note + "\n");
    CListRep viewer(report.Close());
    viewer.DoModal();
    OnOK();
}

void CTimeDep::OnPlot()
{
    if (!UpdateData(true) || !CheckLine() || !CollectPoints()) return;
    m_plotWanted = 1;
    OnOK();
}

void CTimeDep::OnFolderBrowse()
{
    UpdateData(true);
    plat::FileDialogRequest request;
    request.folder = m_browseFolder;
    request.filters = {{"Data Files (*.bin) ", {"*.bin"}}};
    request.owner = AnalysisBoxOwner();
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    if (!chosen || chosen->paths.empty()) return;
    m_baseName = TimeDepBaseName(chosen->paths.front().string());
    const fs::path folder = fs::path(m_baseName).parent_path();
    if (!folder.empty()) m_browseFolder = folder.string();
    UpdateData(false);
}

void CTimeDep::OnCombine()
{
    if (!UpdateData(true)) return;
    const std::string base = TimeDepBaseName(m_baseName);
    if (base.empty()) {
        plat::Ui().Beep(plat::BeepKind::Default);
        plat::ShowMessage("Error!", "No file base name is given.", plat::MessageIcon::Warning);
        return;
    }
    const auto numbered = [&base](std::int32_t r) { return InDataFolder(base + std::to_string(r) + ".bin"); };
    std::int32_t found = 0;
    for (std::int32_t r = 0; r <= m_combineFileCount && found <= kProbedFilesNeeded; ++r) {
        if (Opens(numbered(r))) ++found;
    }
    if (found <= kProbedFilesNeeded) {
        ShowError(kMsgNoFiles);
        return;
    }
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    CDocFile file;
    // One point per file may pass the limit by one point, which the file keeps.
    const std::size_t capacity =
        std::min<std::size_t>(kMaxCombinedPoints, static_cast<std::size_t>(std::max(file.m_maxPoints - 1, 0)));
    CombinedSeries series;
    for (std::int32_t n = 1; n <= m_combineFileCount; ++n) {
        if (!file.OpenForReading(numbered(n).string())) continue;
        if (file.ReadOpenedFile() == 0) {
            // A file the reader refuses ends the Combine with nothing written.
            plat::Ui().SetCursor(plat::CursorShape::Arrow);
            return;
        }
        if (!AddFilePoints(file, m_onePointPerFile != 0, capacity, series)) {
            ShowError(kMsgTooManyPoints);
            break;
        }
    }
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    if (series.x.empty()) {
        ShowError(kMsgNoFiles);
        return;
    }
    WriteSeries(file, series, InDataFolder(base + ".bin"));
}
