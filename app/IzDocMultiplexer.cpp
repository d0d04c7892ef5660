// Control > Multiplexer: the multiplexer's dialog, then the current experiment run once on each
// selected channel, each run saved under the channel's number.

#include <algorithm>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "macro/MacroHandlers.h"
#include "macro/Mplexer.h"
#include "macro/SeriesFiles.h"
#include "macro/SeriesPrompts.h"

namespace {

constexpr std::int32_t kLinkFailed = 12;
constexpr std::int32_t kNoMultiplexer = 31;
constexpr std::int32_t kChannelPauseMs = 500;
using series::kPromptManual;
using series::kPromptTrigger;

// The prompt before the run on `channel`; false when the user ended the series there.
bool PromptBeforeChannel(const CIzDoc& doc, std::int32_t channel, std::int32_t highest, bool first)
{
    const std::int32_t prompt = doc.m_repeatOptions[0];
    if (prompt == kPromptManual && !first) {
        return series::WaitForUser(doc.m_repeatBase, channel, highest);
    }
    if (prompt == kPromptTrigger) {
        return series::WaitForTrigger(doc.m_modelNumber, doc.m_repeatBase, channel, highest);
    }
    return true;
}

// The run on each selected channel, after the channel's switch; the link errors end it at once.
void RunChannelSeries(CIzDoc& doc)
{
    doc.m_repeatBase = series::CutBaseName(doc.m_repeatBase);
    std::vector<std::int32_t> channels;
    for (std::size_t k = 0; k < g_muxChannels.size(); ++k) {
        if (g_muxChannels[k] != 0) {
            channels.push_back(static_cast<std::int32_t>(k) + 1);
        }
    }
    const series::SeriesStart start = series::ConfirmSeriesFiles(doc.m_repeatBase, channels);
    if (start == series::SeriesStart::Refused) {
        return;
    }
    const bool saving = start == series::SeriesStart::WithFiles;
    const CInstrumentHold hold(&doc);
    doc.m_repeatRunIndex = 1;
    if (!channels.empty()) {
        doc.m_repeatOptions[2] = channels.back();
    }
    const std::int32_t highest = doc.m_repeatOptions[2];
    CIzDoc::SeriesRunEnd lastRun = CIzDoc::SeriesRunEnd::Taken;
    bool anyRunTaken = false;
    for (const std::int32_t channel : channels) {
        CIzDoc::SleepMs(kChannelPauseMs);
        if (!PromptBeforeChannel(doc, channel, highest, channel == channels.front())) {
            break;
        }
        doc.m_muxChannelCount = macro::ChannelWord(channel);
        doc.SendCommand(MultiplexerDialog::kChannelCommand);
        // The link errors end the series at once, as a run that took no points.
        if (doc.m_muxPresent == 0 || doc.m_muxChannel == 0) {
            doc.ErrorMessage(doc.m_muxPresent == 0 ? kLinkFailed : kNoMultiplexer);
            lastRun = CIzDoc::SeriesRunEnd::EndedWithoutPoints;
            break;
        }
        lastRun = doc.RunSeriesExperiment(anyRunTaken);
        if (lastRun != CIzDoc::SeriesRunEnd::Taken) {
            break;
        }
        anyRunTaken = true;
        if (saving) {
            doc.SaveSeriesRun(doc.m_repeatBase, channel);
        }
    }
    doc.EndSeries(lastRun, anyRunTaken, saving);
}

}  // namespace

void CIzDoc::OnMultiplexer()
{
    if (RefusesRunDriver(*this)) {
        return;
    }
    CMplexer dialog;
    std::copy(g_muxChannels.begin(), g_muxChannels.end(), dialog.m_channels.begin());
    dialog.m_baseName = m_repeatBase;
    dialog.m_prompt = m_repeatOptions[0];
    dialog.m_folder = g_fileFolder;
    dialog.m_modelNumber = m_modelNumber;
    dialog.m_number = m_muxSetChannel;
    dialog.m_relay = m_muxRelay;
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    std::copy(dialog.m_channels.begin(), dialog.m_channels.end(), g_muxChannels.begin());
    m_repeatOptions[0] = dialog.m_prompt;
    m_repeatBase = dialog.m_baseName;
    g_fileFolder = dialog.m_folder;
    m_muxSetChannel = dialog.m_number;
    m_muxRelay = dialog.m_relay;
    if (dialog.m_runFlag == 0) {
        return;
    }

    RunChannelSeries(*this);
}
