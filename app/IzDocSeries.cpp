// Control > Repetitive Runs: the current experiment run a given number of times, each run saved at
// once under a numbered name, with a prompt between runs, the average of the runs and a report.
// The run itself happens in the view's paint while the series lets the messages through.

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "app/RequestedRun.h"
#include "link/ModelCatalog.h"
#include "macro/Mrun.h"
#include "macro/RepeatReport.h"
#include "macro/SeriesFiles.h"
#include "macro/SeriesPrompts.h"
#include "macro/SeriesGlobals.h"
#include "platform/UiServices.h"
#include "view/ViewHooks.h"

namespace {

using series::kPromptManual;
using series::kPromptNone;
using series::kPromptTrigger;

// Between runs: the count-down of prompt None with an interval, or the manual prompt; false when
// the user ended the series there.
bool WaitBeforeNextRun(const CIzDoc& doc, std::int32_t nextRun)
{
    const std::int32_t prompt = doc.m_repeatOptions[0];
    const std::int32_t interval = doc.m_repeatOptions[1];
    if (prompt == kPromptNone && interval > 0) {
        return series::CountDown(doc.m_repeatBase, nextRun, interval, doc.m_repeatOptions[2]);
    }
    if (prompt == kPromptManual) {
        return series::WaitForUser(doc.m_repeatBase, nextRun, doc.m_repeatOptions[2]);
    }
    return true;
}

// The sums of the runs for the average, in single precision, apart from every display array.
class RunSums {
public:
    explicit RunSums(bool wanted) : m_sums(wanted ? static_cast<std::size_t>(std::max(g_maxPoints, 0)) : 0, 0.0f) {}

    void Add(std::span<const float> y)
    {
        const std::size_t n = std::min(m_sums.size(), y.size());
        for (std::size_t k = 0; k < n; ++k) {
            m_sums[k] += y[k];
        }
    }
    // Every element the sums cover becomes the mean of `runs`.
    void AverageInto(std::span<float> y, std::int32_t runs) const
    {
        const std::size_t n = std::min(m_sums.size(), y.size());
        const auto count = static_cast<float>(runs);
        for (std::size_t k = 0; k < n; ++k) {
            y[k] = m_sums[k] / count;
        }
    }
    bool Wanted() const { return !m_sums.empty(); }

private:
    std::vector<float> m_sums;
};

struct SeriesEnd {
    std::int32_t saved = 0;  // runs saved, numbered from 1
    std::int32_t taken = 0;  // runs that took their points and went on
    CIzDoc::SeriesRunEnd lastRun = CIzDoc::SeriesRunEnd::Taken;
};

// The loop over the runs: the trigger wait, the run, its files and the sums, the prompt before the
// next run, and the average after the last.
SeriesEnd RunEachTime(CIzDoc& doc, bool saving)
{
    const std::int32_t runs = doc.m_repeatOptions[2];
    const std::string& base = doc.m_repeatBase;
    RunSums sums(saving && doc.m_repeatAverage != 0);
    SeriesEnd end;
    for (std::int32_t i = 0; i < runs; ++i) {
        if (doc.m_repeatOptions[0] == kPromptTrigger && !series::WaitForTrigger(doc.m_modelNumber, base, i + 1, runs)) {
            // The instrument still waits for its trigger.
            doc.m_comPort.WriteByte(ModelCatalog::kEscape);
            break;
        }
        end.lastRun = doc.RunSeriesExperiment(end.taken > 0);
        if (end.lastRun != CIzDoc::SeriesRunEnd::Taken) {
            break;
        }
        ++end.taken;
        if (saving) {
            sums.Add(doc.m_yRaw);
            doc.SaveSeriesRun(base, i + 1);
            end.saved = i + 1;
        }
        if (i < runs - 1 && !WaitBeforeNextRun(doc, i + 2)) {
            break;
        }
        if (i == runs - 1 && sums.Wanted()) {
            sums.AverageInto(doc.m_yRaw, runs);
            doc.CopyParamsToHeader();
            // The average is new data: the last run's file does not hold it.
            doc.m_dataSaved = 0;
            doc.SaveSeriesRun(base, 0);
        }
    }
    return end;
}

// The series with the settings stored in the document, from the questions about its files to the
// end on every path.
void RunRepetitiveSeries(CIzDoc& doc)
{
    doc.m_repeatBase = series::CutBaseName(doc.m_repeatBase);
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = 0; n <= doc.m_repeatOptions[2]; ++n) {
        numbers.push_back(n);
    }
    const series::SeriesStart start = series::ConfirmSeriesFiles(doc.m_repeatBase, numbers);
    if (start == series::SeriesStart::Refused) {
        return;
    }
    const bool saving = start == series::SeriesStart::WithFiles;
    const CInstrumentHold hold(&doc);
    doc.m_repeatRunIndex = 1;
    const SeriesEnd end = RunEachTime(doc, saving);
    doc.EndSeries(end.lastRun, end.taken > 0, saving);
    if (saving && doc.m_repeatReport != 0) {
        doc.m_autoSaveBase = doc.m_repeatBase + "Rep.txt";
        CRepeatReport(doc.m_params).Write(doc.m_repeatBase, end.saved);
    }
    plat::Ui().Beep(plat::BeepKind::Default);
}

}  // namespace

void CIzDoc::OnRepetitiveRuns()
{
    // One long loop at a time: no series beside a macro or another series.
    if (RefusesRunDriver(*this)) {
        return;
    }
    CMrun dialog;
    dialog.m_average = m_repeatAverage;
    dialog.m_prompt = m_repeatOptions[0];
    dialog.m_interval = m_repeatOptions[1];
    dialog.m_runs = m_repeatOptions[2];
    dialog.m_baseName = m_repeatBase;
    dialog.m_folder = g_fileFolder;
    dialog.m_report = m_repeatReport;
    dialog.m_dataType = g_repeatDataType;
    dialog.m_peakShape = g_repeatPeakShape;
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    m_repeatAverage = dialog.m_average;
    m_repeatOptions[0] = dialog.m_prompt;
    m_repeatOptions[1] = dialog.m_interval;
    m_repeatOptions[2] = dialog.m_runs;
    m_repeatBase = dialog.m_baseName;
    g_fileFolder = dialog.m_folder;
    m_repeatReport = dialog.m_report;
    g_repeatDataType = dialog.m_dataType;
    g_repeatPeakShape = dialog.m_peakShape;
    if (dialog.m_runFlag == 0) {
        return;
    }

    RunRepetitiveSeries(*this);
}

CIzDoc::SeriesRunEnd CIzDoc::RunSeriesExperiment(bool afterOwnRun)
{
    m_runFailed = 0;
    m_stopBatch = 0;
    // The series' own run is replaced without a question: only its first run can override data
    // the user has not saved.
    const RunRequest request =
        RequestRun([this, afterOwnRun] { return afterOwnRun || MayOverridePresentData(); }, RunAsker::OwnLoop);
    // A run the command refused (such as Cancel on the override warning) never started: the
    // present data are not this run's, so the series ends as after a failed run.
    if (request != RunRequest::Requested || !PumpUntilRequestedRunEnds(*this) || m_runFailed != 0) {
        return SeriesRunEnd::EndedWithoutPoints;
    }
    if (m_stopBatch == 0 && m_runCut == 0) {
        return SeriesRunEnd::Taken;
    }
    // The series writes no file for a run stopped or cut short, so its points are left to the
    // user as after a single run.
    ShowRunData();
    return SeriesRunEnd::EndedWithPoints;
}

void CIzDoc::SaveSeriesRun(const std::string& base, std::int32_t n)
{
    m_autoSaveBase = series::NumberedName(base, n, ".bin");
    m_autoSaving = 1;
    WriteDataFile();
    if (g_saveTextAsWell != 0) {
        m_autoSaveBase = series::NumberedName(base, n, ".txt");
        ShowTitle(m_autoSaveBase);
        m_listingExtra = m_autoSaveBase;
        ListData(1);
    }
}

void CIzDoc::EndSeries(SeriesRunEnd lastRun, bool anyRunTaken, bool savesRuns)
{
    if (lastRun != SeriesRunEnd::EndedWithPoints && anyRunTaken) {
        ShowRunData();
        if (savesRuns && m_dataSaved != 0) {
            ShowTitle(m_autoSaveBase);
        }
        m_plotReady = 0;
        // The window shows the data and the title once the series has let go of the views.
        if (g_viewHooks.updateAllViews) {
            g_viewHooks.updateAllViews(*this);
        }
    }
    m_displayMode = 0;
    m_repeatRunIndex = 0;
}
