// Control > Repetitive Runs: the current experiment run a given number of times, each run saved at
// once under a numbered name, with a prompt between runs, the average of the runs and a report.
// The run itself happens in the view's paint while the series lets the messages through.

#include <algorithm>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "link/ModelCatalog.h"
#include "macro/Mrun.h"
#include "macro/MrunPrm2.h"
#include "macro/MrunPrm3.h"
#include "macro/RepeatReport.h"
#include "macro/SeriesFiles.h"
#include "macro/SeriesGlobals.h"
#include "platform/LoopDepthGuard.h"
#include "platform/MessagePump.h"
#include "platform/UiServices.h"
#include "setup/MrunPrm1.h"
#include "view/ViewHooks.h"

namespace {

enum RepeatPrompt : std::int32_t { kPromptNone = 0, kPromptManual = 1, kPromptTrigger = 2 };

// Between runs: the count-down of prompt None with an interval, or the manual prompt; false when
// the user ended the series there.
bool WaitBeforeNextRun(const CIzDoc& doc, std::int32_t nextRun)
{
    const std::int32_t prompt = doc.m_repeatOptions[0];
    const std::int32_t interval = doc.m_repeatOptions[1];
    if (prompt == kPromptNone && interval > 0) {
        CMrunPrm1 countDown;
        countDown.m_baseName = doc.m_repeatBase;
        countDown.m_nextRun = nextRun;
        countDown.SetCount(interval);
        countDown.m_totalRuns = doc.m_repeatOptions[2];
        return countDown.DoModal() == plat::kIdOk;
    }
    if (prompt == kPromptManual) {
        CMrunPrm2 manual;
        manual.m_baseName = doc.m_repeatBase;
        manual.m_nextRun = nextRun;
        manual.m_totalRuns = doc.m_repeatOptions[2];
        return manual.DoModal() == plat::kIdOk;
    }
    return true;
}

// The sums of the runs for the average, in single precision, apart from every display array.
class RunSums {
public:
    explicit RunSums(bool wanted) : m_sums(wanted ? static_cast<std::size_t>(std::max(g_maxPoints, 0)) : 0, 0.0f) {}

    void Add(const std::vector<float>& y)
    {
        const std::size_t n = std::min(m_sums.size(), y.size());
        for (std::size_t k = 0; k < n; ++k) {
            m_sums[k] += y[k];
        }
    }
    // Every element the sums cover becomes the mean of `runs`.
    void AverageInto(std::vector<float>& y, std::int32_t runs) const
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

}  // namespace

void CIzDoc::OnRepetitiveRuns()
{
    // One long loop at a time: no series beside a macro or another series.
    if (m_running != 0 || g_commandsLocked != 0 || IsMacroRefused()) {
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

    m_repeatBase = series::CutBaseName(m_repeatBase);
    const std::int32_t runs = m_repeatOptions[2];
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = 0; n <= runs; ++n) {
        numbers.push_back(n);
    }
    const series::SeriesStart start = series::ConfirmSeriesFiles(m_repeatBase, numbers);
    if (start == series::SeriesStart::Refused) {
        return;
    }
    const bool saving = start == series::SeriesStart::WithFiles;
    const plat::LoopDepthGuard longLoop;
    m_repeatRunIndex = 1;
    RunSums sums(saving && m_repeatAverage != 0);
    std::int32_t saved = 0;
    bool normalEnd = true;
    for (std::int32_t i = 0; i < runs; ++i) {
        if (m_repeatOptions[0] == kPromptTrigger) {
            CMrunPrm3 trigger;
            trigger.m_modelNumber = m_modelNumber;
            trigger.m_baseName = m_repeatBase;
            trigger.m_nextRun = i + 1;
            trigger.m_totalRuns = runs;
            trigger.SendCommand(CMrunPrm3::kTriggerCommand);
            if (trigger.DoModal() != plat::kIdOk) {
                // The instrument still waits for its trigger.
                m_comPort.WriteByte(ModelCatalog::kEscape);
                break;
            }
        }
        if (!RunSeriesExperiment()) {
            normalEnd = false;
            break;
        }
        if (saving) {
            sums.Add(m_yRaw);
            SaveSeriesRun(m_repeatBase, i + 1);
            saved = i + 1;
        }
        if (i < runs - 1 && !WaitBeforeNextRun(*this, i + 2)) {
            break;
        }
        if (i == runs - 1 && sums.Wanted()) {
            sums.AverageInto(m_yRaw, runs);
            SaveSeriesRun(m_repeatBase, 0);
        }
    }
    if (normalEnd) {
        ShowSeriesData();
    }
    if (saving && m_repeatReport != 0) {
        m_autoSaveBase = m_repeatBase + "Rep.txt";
        CRepeatReport(m_params).Write(m_repeatBase, saved);
    }
    m_displayMode = 0;
    m_repeatRunIndex = 0;
    plat::Ui().Beep(plat::BeepKind::Default);
}

bool CIzDoc::RunSeriesExperiment()
{
    m_runFailed = 0;
    m_stopBatch = 0;
    OnRunExperiment();
    // A run the command refused (such as Cancel on the override warning) never started: the
    // present data are not this run's, so the series ends as after a failed run.
    if (m_running == 0) {
        return false;
    }
    while (plat::Pump().PumpPending() > 0) {
    }
    if (m_running != 0) {
        // Without a view to paint it the run never started.
        m_running = 0;
        g_running = 0;
        return false;
    }
    return m_runFailed == 0 && m_stopBatch == 0;
}

void CIzDoc::SaveSeriesRun(const std::string& base, std::int32_t n)
{
    m_autoSaveBase = series::NumberedName(base, n, ".bin");
    m_autoSaving = 1;
    WriteDataFile();
    if (g_saveTextAsWell != 0) {
        CopyParamsToHeader();
        m_autoSaveBase = series::NumberedName(base, n, ".txt");
        m_titleText = m_autoSaveBase;
        m_listingExtra = m_autoSaveBase;
        ListData(1);
    }
}

void CIzDoc::ShowSeriesData()
{
    CopyParamsToHeader();
    m_displayMode = 0;
    PreparePlotData();
    m_titleText = m_autoSaveBase;
    // The window shows the data and the title once the series has let go of the views.
    m_titlePending = 1;
    m_plotReady = 0;
    if (g_viewHooks.updateAllViews) {
        g_viewHooks.updateAllViews(*this);
    }
}
