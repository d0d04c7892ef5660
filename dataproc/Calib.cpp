/*
 * Fits a calibration line through the entered standards and reads the concentration of an unknown
 * off it. Values pass from the controls to the fields by UpdateData, and from there into the entry
 * table by CollectEntries; ShowEntries is the way back from table to fields. Calculate takes the
 * standards from the table and leaves its results in the fields, so they appear only after
 * UpdateData(false). OnCalculate and OnPlot both collect first, so that their checks apply to what
 * is on the screen.
 */
#include "dataproc/Calib.h"

#include <algorithm>
#include <span>

#include "app/DocGlobals.h"
#include "dataproc/DataEngine.h"
#include "platform/DialogCommandMap.h"
#include "platform/DialogField.h"
#include "res/AnalysisTemplates.h"

namespace {

using Field = plat::DialogField<CCalib>;
constexpr int kHeaderLimit = 255;

// The entry rows rely on consecutive control ids: index 3 of both arrays belongs to kIdcEntryConc
// + 3 and kIdcEntryPeak + 3. Another row needs a free id after each run as well as larger arrays.
const Field kCalibFields[] = {
    Field::Real<&CCalib::m_conc, 0>(kIdcEntryConc),     Field::Real<&CCalib::m_peak, 0>(kIdcEntryPeak),
    Field::Real<&CCalib::m_conc, 1>(kIdcEntryConc + 1), Field::Real<&CCalib::m_peak, 1>(kIdcEntryPeak + 1),
    Field::Real<&CCalib::m_conc, 2>(kIdcEntryConc + 2), Field::Real<&CCalib::m_peak, 2>(kIdcEntryPeak + 2),
    Field::Real<&CCalib::m_conc, 3>(kIdcEntryConc + 3), Field::Real<&CCalib::m_peak, 3>(kIdcEntryPeak + 3),
    Field::Real<&CCalib::m_conc, 4>(kIdcEntryConc + 4), Field::Real<&CCalib::m_peak, 4>(kIdcEntryPeak + 4),
    Field::Real<&CCalib::m_conc, 5>(kIdcEntryConc + 5), Field::Real<&CCalib::m_peak, 5>(kIdcEntryPeak + 5),
    Field::Real<&CCalib::m_unknownConc>(kIdcUnknownConc),
    Field::Real<&CCalib::m_unknownPeak>(kIdcUnknownPeak),
    Field::Real<&CCalib::m_slope>(kIdcSlope),
    Field::Real<&CCalib::m_intercept>(kIdcIntercept),
    Field::Real<&CCalib::m_correlation>(kIdcCorrelation),
    Field::Text<&CCalib::m_texts, kTextXTitle>(kIdcXAxisTitle),
    Field::Text<&CCalib::m_texts, kTextXUnit>(kIdcXAxisUnit),
    Field::Text<&CCalib::m_texts, kTextYTitle>(kIdcYAxisTitle),
    Field::Text<&CCalib::m_texts, kTextYUnit>(kIdcYAxisUnit),
    Field::Text<&CCalib::m_texts, kTextHeader>(kIdcHeader, kHeaderLimit),
    Field::Text<&CCalib::m_texts, kTextNote>(kIdcNote, kHeaderLimit),
};

using Command = plat::DialogCommand<CCalib>;
const Command kCalibCommands[] = {
    {kIdcRead, plat::Notification::Clicked, &CCalib::OnRead},
    {kIdcSave, plat::Notification::Clicked, &CCalib::OnSave},
    {kIdcCalculate, plat::Notification::Clicked, &CCalib::OnCalculate},
    {kIdcPlot, plat::Notification::Clicked, &CCalib::OnPlot},
};

constexpr int kMsgTooFewPoints = 3;
constexpr int kMsgAllXEqual = 14;
// Any two points with different concentrations lie exactly on a line, so the correlation says
// something only from the third on.
constexpr int kMinimumStandards = 3;

}  // namespace

// The 100 is the id that ReadAnalysisFile compares with the first field of a file; with another
// number here, files saved before would be refused.
CCalib::CCalib() : EntryTableDialog(CalibTemplate(), {100, "cal"}, "Calibration Curve Error")
{
}

void CCalib::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields(exchange, *this, kCalibFields);
}

bool CCalib::OnCommand(int id, plat::Notification notification)
{
    return plat::DispatchCommand(*this, kCalibCommands, id, notification);
}

bool CCalib::CollectEntries()
{
    // When the controls cannot be taken over, the entry table stays as it was and the command
    // stops.
    if (!UpdateData(true)) return false;
    for (std::size_t i = 0; i < m_conc.size(); ++i) m_entries[i] = {m_conc[i], m_peak[i]};
    m_entries[kUnknownEntry] = {m_unknownConc, m_unknownPeak};
    CountEntries(1, 5);
    return true;
}

void CCalib::ShowEntries()
{
    for (std::size_t i = 0; i < m_conc.size(); ++i) {
        m_conc[i] = m_entries[i][0];
        m_peak[i] = m_entries[i][1];
    }
    m_unknownConc = m_entries[kUnknownEntry][0];
    m_unknownPeak = m_entries[kUnknownEntry][1];
}

void CCalib::Calculate()
{
    CDataEngine engine(g_maxPoints);
    if (!engine.Init()) return;
    for (int i = 0; i < m_entryCount; ++i) {
        engine.m_x[i] = m_entries[static_cast<std::size_t>(i)][0];
        engine.m_y[i] = m_entries[static_cast<std::size_t>(i)][1];
    }
    engine.LinearRegression(0, m_entryCount);
    m_slope = engine.m_slope;
    m_intercept = engine.m_intercept;
    m_correlation = engine.m_correlation;
    engine.Release();
    // Solves peak = slope * conc + intercept for the concentration: slope 2, intercept 1 and peak
    // 7 give (7 - 1) / 2 = 3. A peak of 0 stands for no unknown, and a slope of 0 or less gives 0,
    // which also rules out a division by zero.
    m_unknownConc = (m_unknownPeak != 0.0f && m_slope > 0.0f) ? (m_unknownPeak - m_intercept) / m_slope : 0.0f;
}

void CCalib::OnCalculate()
{
    if (!CollectEntries()) return;
    if (m_entryCount < kMinimumStandards) {
        ShowError(kMsgTooFewPoints);
        return;
    }
    // Comes after the count check because all_of is true for an empty or single entry, which would
    // then be reported as equal concentrations and not as too few points.
    if (AllConcentrationsEqual()) {
        ShowError(kMsgAllXEqual);
        return;
    }
    Calculate();
    UpdateData(false);
}

// No line can be fitted through standards of one concentration: the slope, the correlation and
// the unknown would all read as a plain 0.
bool CCalib::AllConcentrationsEqual() const
{
    const auto standards = std::span(m_entries).first(static_cast<std::size_t>(m_entryCount));
    // The comparison is exact, so 1.0 and 1.001 count as different concentrations.
    return std::all_of(standards.begin(), standards.end(),
                       [&](const auto& entry) { return entry[0] == standards.front()[0]; });
}

void CCalib::OnPlot()
{
    if (!CollectEntries()) return;
    if (m_entryCount < kMinimumStandards) {
        ShowError(kMsgTooFewPoints);
        return;
    }
    // Reached only when the checks have passed; a refused plot leaves the flag alone and does not
    // get to OnOK.
    m_plotWanted = 1;
    OnOK();
}

// Codes 7 and 8 are the messages for the file results Refused and WrongExtension; an unknown code
// gives an empty text.
std::string CCalib::ErrorText(int code) const
{
    switch (code) {
    case 3:
        return "At least 3 data points for calibration curve.";
    case 7:
        return "Not a calib data file.";
    case 8:
        return "File must have a .cal extension.";
    case kMsgAllXEqual:
        return "Plot will not work if all the X points are equal.";
    default:
        return {};
    }
}
