/*
 * Finds an unknown concentration by standard addition: the sample's peak height is divided by the
 * slope of height against added concentration. Both OnCalculate and OnPlot go through
 * CollectAndCalculate, which copies the controls into m_entries, checks them and runs Calculate.
 * Entry 0 is the sample and the entries after it are the additions. On success one handler
 * refreshes the controls, and the other closes the dialog with m_plotWanted set.
 */
#include "dataproc/Stdadd.h"

#include "app/DocGlobals.h"
#include "dataproc/DataEngine.h"
#include "platform/DialogCommandMap.h"
#include "platform/DialogField.h"
#include "res/AnalysisTemplates.h"

namespace {

using Field = plat::DialogField<CStdadd>;

const Field kStdaddFields[] = {
    Field::Real<&CStdadd::m_unknownConc>(kIdcUnknownConc),
    Field::Real<&CStdadd::m_unknownPeak>(kIdcUnknownPeak),
    Field::Real<&CStdadd::m_conc, 0>(kIdcEntryConc),     Field::Real<&CStdadd::m_peak, 0>(kIdcEntryPeak),
    Field::Real<&CStdadd::m_conc, 1>(kIdcEntryConc + 1), Field::Real<&CStdadd::m_peak, 1>(kIdcEntryPeak + 1),
    Field::Real<&CStdadd::m_conc, 2>(kIdcEntryConc + 2), Field::Real<&CStdadd::m_peak, 2>(kIdcEntryPeak + 2),
    Field::Real<&CStdadd::m_conc, 3>(kIdcEntryConc + 3), Field::Real<&CStdadd::m_peak, 3>(kIdcEntryPeak + 3),
    Field::Real<&CStdadd::m_slope>(kIdcSlope),
    Field::Real<&CStdadd::m_correlation>(kIdcCorrelation),
    Field::Text<&CStdadd::m_texts, kTextXTitle>(kIdcXAxisTitle),
    Field::Text<&CStdadd::m_texts, kTextXUnit>(kIdcXAxisUnit),
    Field::Text<&CStdadd::m_texts, kTextYTitle>(kIdcYAxisTitle),
    Field::Text<&CStdadd::m_texts, kTextYUnit>(kIdcYAxisUnit),
    Field::Text<&CStdadd::m_texts, kTextHeader>(kIdcHeader),
    Field::Text<&CStdadd::m_texts, kTextNote>(kIdcNote),
};

using Command = plat::DialogCommand<CStdadd>;
const Command kStdaddCommands[] = {
    {kIdcRead, plat::Notification::Clicked, &CStdadd::OnRead},
    {kIdcSave, plat::Notification::Clicked, &CStdadd::OnSave},
    {kIdcCalculate, plat::Notification::Clicked, &CStdadd::OnCalculate},
    {kIdcPlot, plat::Notification::Clicked, &CStdadd::OnPlot},
};

constexpr int kMsgTooFewPoints = 3;
constexpr int kMsgNoSamplePeak = 4;
constexpr int kMsgSlopeNotPositive = 5;
constexpr int kSampleCopies = 1000;
constexpr int kRegressionEntries = 3;

}  // namespace

CStdadd::CStdadd() : EntryTableDialog(StdaddTemplate(), {101, "sa"}, "Standard Addition Error")
{
}

void CStdadd::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields(exchange, *this, kStdaddFields);
}

bool CStdadd::OnCommand(int id, plat::Notification notification)
{
    return plat::DispatchCommand(*this, kStdaddCommands, id, notification);
}

bool CStdadd::CollectEntries()
{
    if (!UpdateData(true)) return false;
    // The sample counts as an addition of 0; the old m_unknownConc is a result and must not enter
    // the fit.
    m_entries[0] = {0.0f, m_unknownPeak};
    for (std::size_t i = 0; i < m_conc.size(); ++i) m_entries[i + 1] = {m_conc[i], m_peak[i]};
    CountEntries(1, 5);
    return true;
}

// Reverses CollectEntries, except that the first value of entry 0 goes to m_unknownConc. Only
// members change here, not the controls.
void CStdadd::ShowEntries()
{
    m_unknownConc = m_entries[0][0];
    m_unknownPeak = m_entries[0][1];
    for (std::size_t i = 0; i < m_conc.size(); ++i) {
        m_conc[i] = m_entries[i + 1][0];
        m_peak[i] = m_entries[i + 1][1];
    }
}

void CStdadd::Calculate()
{
    const Entry& sample = m_entries[0];
    // Two points fix the line without a fit: a sample peak of 2 and an addition of 4 with peak 10
    // give slope (10 - 2) / 4 = 2 and an unknown of 2 / 2 = 1. The caller has made sure that entry
    // 1 is counted.
    if (m_entryCount < kRegressionEntries) {
        const Entry& addition = m_entries[1];
        // An addition of concentration 0 tells no slope (it would divide by zero).
        m_slope = addition[0] != 0.0f ? (addition[1] - sample[1]) / addition[0] : 0.0f;
        m_correlation = 1.0f;
    } else {
        CDataEngine engine(g_maxPoints);
        if (!engine.Init()) return;
        // The engine's arrays must have room for the entries plus the 1000 copies.
        const int points = m_entryCount + kSampleCopies;
        for (int i = 0; i < points; ++i) {
            // Indexes past the entries repeat the sample: four entries make 1004 points, 1001 of
            // them the sample. That weight holds the fitted line close to the sample's peak at
            // concentration 0, which the division below takes as the intercept.
            const Entry& entry = i < m_entryCount ? m_entries[static_cast<std::size_t>(i)] : sample;
            engine.m_x[i] = entry[0];
            engine.m_y[i] = entry[1];
        }
        engine.LinearRegression(0, points);
        // The results are copied out before the engine is released.
        m_slope = engine.m_slope;
        m_correlation = engine.m_correlation;
        engine.Release();
    }
    // Cleared first, so a slope of zero or less does not leave an earlier result standing.
    m_unknownConc = 0.0f;
    if (m_slope > 0.0f) {
        // The line reaches zero height at -peak / slope; the distance of that point from 0 is the
        // concentration sought.
        m_unknownConc = sample[1] / m_slope;
    } else {
        ShowError(kMsgSlopeNotPositive);
    }
}

bool CStdadd::CollectAndCalculate()
{
    if (!CollectEntries()) return false;
    if (m_unknownPeak == 0.0f) {
        ShowError(kMsgNoSamplePeak);
        return false;
    }
    // The sample and at least one addition are needed for a slope.
    if (m_entryCount < 2) {
        ShowError(kMsgTooFewPoints);
        return false;
    }
    Calculate();
    // Calculate has already reported a slope that is not positive; the return value just stops the
    // caller from showing or plotting it.
    return m_slope > 0.0f;
}

void CStdadd::OnCalculate()
{
    if (CollectAndCalculate()) UpdateData(false);
}

void CStdadd::OnPlot()
{
    if (!CollectAndCalculate()) return;
    // Set before OnOK, so the request is in place when the dialog ends.
    m_plotWanted = 1;
    OnOK();
}

std::string CStdadd::ErrorText(int code) const
{
    // Cases 3 to 5 repeat the values of the kMsg constants above and must change with them. An
    // unknown code gives an empty text.
    switch (code) {
    case 3:
        return "At least 2 data points for standard addition.";
    case 4:
        return "Unknown peak height can not be zero.";
    case 5:
        return "Slope should be greater than zero.";
    case 7:
        return "Not a standard addition data file.";
    case 8:
        return "File must have a .sa extension.";
    default:
        return {};
    }
}
