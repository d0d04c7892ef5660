/*
 * Runs a dialog that turns a set of data files into a text report of peak currents or
 * concentrations. Field tables tie the controls to members, and a command table routes the buttons
 * to OnRead, OnSave and OnReport. A report run fetches the controls, checks the calibration, asks
 * for the files, then writes a header, a title row, a line for each file with a result and a
 * trailer. The ReportFile members serve both as dialog data and as the settings record, so the
 * controls are fetched before a save and refreshed after a read.
 */
#include "dataproc/Report.h"

#include <cmath>

#include "dataproc/AnalysisReportFile.h"
#include "dataproc/AnalysisSettingsFile.h"
#include "dataproc/DataFilePeaks.h"
#include "dataproc/ListRep.h"
#include "platform/DialogCommandMap.h"
#include "platform/DialogField.h"
#include "platform/Format.h"
#include "platform/UiServices.h"
#include "res/AnalysisTemplates.h"

namespace {

using Field = plat::DialogField<CReport>;
constexpr int kNameLimit = 14;
constexpr int kHeaderLimit = 255;

// The controls of species K sit at each base id plus K, so species index 2 has its slope at
// kIdcSpeciesSlope + 2. K is a template argument because the field names its array element at
// compile time.
template <int K>
constexpr std::array<Field, 5> SpeciesColumn()
{
    return {
        Field::Text<&CReport::m_speciesName, K>(kIdcSpeciesName + K, kNameLimit),
        Field::Real<&CReport::m_epFrom, K>(kIdcSpeciesEpFrom + K, -10, 10),
        Field::Real<&CReport::m_epTo, K>(kIdcSpeciesEpTo + K, -10, 10),
        Field::Real<&CReport::m_speciesSlope, K>(kIdcSpeciesSlope + K),
        Field::Real<&CReport::m_speciesIntercept, K>(kIdcSpeciesIntercept + K),
    };
}

// The columns are written out one by one, so a larger kReportSpecies needs further entries here.
const std::array<Field, 5> kSpeciesColumns[kReportSpecies] = {SpeciesColumn<0>(), SpeciesColumn<1>(),
                                                              SpeciesColumn<2>(), SpeciesColumn<3>()};

const Field kReportFields[] = {
    Field::Selection<&CReport::m_peakShape>(kIdcReportPeakShape),
    Field::Selection<&CReport::m_dataType>(kIdcReportDataType),
    Field::Integer<&CReport::m_speciesCount>(kIdcSpeciesCount, 1, kReportSpecies),
    Field::Text<&CReport::m_concUnit>(kIdcConcUnit),
    Field::Text<&CReport::m_reportName>(kIdcReportName),
    Field::Radio<&CReport::m_reportDataType>(kIdcReportConc),
    Field::Text<&CReport::m_header>(kIdcReportHeader, kHeaderLimit),
    Field::Text<&CReport::m_note>(kIdcReportNote, kHeaderLimit),
};

using Command = plat::DialogCommand<CReport>;
const Command kReportCommands[] = {
    {kIdcReportRead, plat::Notification::Clicked, &CReport::OnRead},
    {kIdcReportSave, plat::Notification::Clicked, &CReport::OnSave},
    {kIdcReportRun, plat::Notification::Clicked, &CReport::OnReport},
};

constexpr AnalysisFileKind kReportFileKind{102, "rep"};
// These codes index kTexts in ShowError; a code and its text must move together.
constexpr int kMsgSlope = 1;
constexpr int kMsgWindow = 2;
constexpr int kMsgNotThisFile = 7;
constexpr int kMsgWrongExtension = 8;
constexpr std::size_t kPathWidth = 32;
constexpr std::size_t kNameWidth = 16;

std::string PadTo(std::string text, std::size_t width)
{
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

CReport::CReport() : plat::Dialog(ReportTemplate())
{
}

bool CReport::OnInitDialog()
{
    for (const char* shape : {"Gaussian", "Diffusive", "Sigmoidal"}) AddItem(kIdcReportPeakShape, shape);
    for (const char* type : {"Original", "Semi-derivative", "Derivative"}) AddItem(kIdcReportDataType, type);
    return plat::Dialog::OnInitDialog();
}

void CReport::DoDataExchange(plat::DataExchange& exchange)
{
    for (const std::array<Field, 5>& column : kSpeciesColumns) plat::ExchangeFields(exchange, *this, column);
    plat::ExchangeFields(exchange, *this, kReportFields);
}

bool CReport::OnCommand(int id, plat::Notification notification)
{
    return plat::DispatchCommand(*this, kReportCommands, id, notification);
}

void CReport::ShowError(int code) const
{
    // The blank entries for codes 3 to 6 keep 7 and 8 at their places. The index is not checked,
    // so a code must lie in 0 .. 8.
    static const char* const kTexts[] = {"", "Slope can not be zero or negative.", "Ep From and Ep To can not be the same.",
                                         "", "", "", "", "Not a report file.", "File must have a .rep extension."};
    ShowAnalysisError("Data File Report Error", kTexts[code]);
}

// A damaged file changes nothing.
void CReport::OnRead()
{
    const AnalysisFileResult result = ReadAnalysisRecord(kReportFileKind, static_cast<ReportFile&>(*this));
    if (IsForeignFile(result)) ShowError(kMsgNotThisFile);
    // The controls are refreshed only after a complete read; otherwise they keep what the user had
    // entered.
    if (result == AnalysisFileResult::Done) UpdateData(false);
}

void CReport::OnSave()
{
    // Fetches the controls first, so the file gets what is on screen; input that fails the
    // exchange stops the save.
    if (!UpdateData(true)) return;
    if (SaveAnalysisRecord(kReportFileKind, m_fileFolder, static_cast<const ReportFile&>(*this)) ==
        AnalysisFileResult::WrongExtension) {
        ShowError(kMsgWrongExtension);
    }
}

bool CReport::CheckSpecies() const
{
    // Currents use no calibration line, so slopes and windows go unchecked in that mode.
    if (m_reportDataType != 0) return true;
    // The first fault ends the check, so one message appears: with faults in species 2 and 4, only
    // species 4 is reported.
    for (int k = m_speciesCount - 1; k >= 0; --k) {
        const auto i = static_cast<std::size_t>(k);
        // ProcessDataFile divides by the slope, so zero must not get past this point.
        if (m_speciesSlope[i] <= 0.0f) {
            ShowError(kMsgSlope);
            return false;
        }
        if (m_epFrom[i] == m_epTo[i]) {
            ShowError(kMsgWindow);
            return false;
        }
    }
    return true;
}

void CReport::OnReport()
{
    // The order matters: UpdateData fills the members that CheckSpecies and the name question then
    // read, and a refusal at any step ends the run.
    if (!UpdateData(true) || !CheckSpecies() || !AnalysisReportFile::ConfirmUnnamed(m_reportName)) return;
    const std::vector<std::filesystem::path> files = ChooseAnalysisDataFiles("Data File Report", m_fileFolder);
    // The replace question waits until files are chosen, so cancelling the choice leaves any
    // existing report alone.
    if (files.empty() || !AnalysisReportFile::ConfirmReplace(m_reportName)) return;
    AnalysisReportFile report;
    if (!report.Create(m_reportName)) return;
    report.WriteLine((m_header.empty() ? std::string("Data File Report") : m_header) + "\n\n");
    // Blanks stand over the path column. Names start at column 32 and values at 35, after the
    // colon and two spaces that follow a path.
    std::string titles(kPathWidth, ' ');
    for (int k = 0; k < m_speciesCount; ++k) titles += PadTo(m_speciesName[static_cast<std::size_t>(k)], kNameWidth);
    report.WriteLine(titles + "\n");
    for (const std::filesystem::path& path : files) ProcessDataFile(path, report);
    WriteTrailer(report);
    // The viewer is built from what Close returns, so the trailer must be written before this.
    CListRep viewer(report.Close());
    viewer.DoModal();
    OnOK();
}

void CReport::ProcessDataFile(const std::filesystem::path& path, AnalysisReportFile& report) const
{
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    const std::optional<CDataFilePeaks> peaks = CDataFilePeaks::Evaluate(path, m_peakShape, m_dataType);
    // Restored before the test below, so a file without a result does not leave the wait cursor
    // on.
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    if (!peaks) return;
    std::string line = PadTo(path.string(), kPathWidth) + ":  ";
    for (int k = 0; k < m_speciesCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The magnitude is taken, so peaks of either current sign are reported as positive
        // heights.
        float value = std::fabs(peaks->FirstHeightBetween(m_epFrom[i], m_epTo[i]));
        // Inverts height = slope x concentration + intercept: height 5, intercept 1 and slope 2
        // give 2.
        if (m_reportDataType == 0) value = (value - m_speciesIntercept[i]) / m_speciesSlope[i];
        // A zero becomes 16 blanks, which keeps the species after it from sliding left.
        line += value == 0.0f ? std::string(kNameWidth, ' ') : AnalysisReportFile::FormatValue(value);
    }
    report.WriteLine(line + "\n");
}

void CReport::WriteTrailer(AnalysisReportFile& report) const
{
    const bool concentrations = m_reportDataType == 0;
    if (concentrations) {
        report.WriteLine("\n");
        for (int k = 0; k < m_speciesCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // A single species prints "Slope = ..."; two print "Slope 1 = ..." and "Slope 2 =
            // ...".
            const std::string number = m_speciesCount == 1 ? "" : plat::Format(" %d", k + 1);
            report.WriteLine(plat::Format("Slope%s = %.4e\n", number.c_str(), static_cast<double>(m_speciesSlope[i])));
            report.WriteLine(
                plat::Format("Intercept%s = %.4e\n", number.c_str(), static_cast<double>(m_speciesIntercept[i])));
        }
        if (!m_concUnit.empty()) report.WriteLine("Concentration Unit: " + m_concUnit + "\n");
    }
    // Concentration mode has already written the blank line that sets the trailer off from the
    // table; otherwise the note brings its own.
    if (!m_note.empty()) report.WriteLine(std::string(concentrations ? "" : "\n") + "Note: " + m_note + "\n");
}
