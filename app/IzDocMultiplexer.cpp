// Control > Multiplexer: the multiplexer's dialog, then the current experiment run once on each
// selected channel, each run saved under the channel's number.

#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "macro/MacroHandlers.h"
#include "macro/Mplexer.h"
#include "macro/MrunPrm2.h"
#include "macro/MrunPrm3.h"
#include "macro/SeriesFiles.h"
#include "platform/LoopDepthGuard.h"

namespace {

constexpr std::int32_t kLinkFailed = 12;
constexpr std::int32_t kNoMultiplexer = 31;
constexpr std::int32_t kChannelPauseMs = 500;
constexpr std::int32_t kPromptManual = 1;
constexpr std::int32_t kPromptTrigger = 2;

// The prompt before the run on `channel`; false when the user ended the series there.
bool PromptBeforeChannel(const CIzDoc& doc, std::int32_t channel, std::int32_t highest, bool first)
{
    const std::int32_t prompt = doc.m_repeatOptions[0];
    if (prompt == kPromptManual && !first) {
        CMrunPrm2 manual;
        manual.m_baseName = doc.m_repeatBase;
        manual.m_nextRun = channel;
        manual.m_totalRuns = highest;
        return manual.DoModal() == plat::kIdOk;
    }
    if (prompt == kPromptTrigger) {
        CMrunPrm3 trigger;
        trigger.m_modelNumber = doc.m_modelNumber;
        trigger.m_baseName = doc.m_repeatBase;
        trigger.m_nextRun = channel;
        trigger.m_totalRuns = highest;
        trigger.SendCommand(CMrunPrm3::kTriggerCommand);
        return trigger.DoModal() == plat::kIdOk;
    }
    return true;
}

}  // namespace

void CIzDoc::OnMultiplexer()
{
    if (m_running != 0 || g_commandsLocked != 0 || IsMacroRefused()) {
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

    m_repeatBase = series::CutBaseName(m_repeatBase);
    std::vector<std::int32_t> channels;
    for (std::size_t k = 0; k < g_muxChannels.size(); ++k) {
        if (g_muxChannels[k] != 0) {
            channels.push_back(static_cast<std::int32_t>(k) + 1);
        }
    }
    const series::SeriesStart start = series::ConfirmSeriesFiles(m_repeatBase, channels);
    if (start == series::SeriesStart::Refused) {
        return;
    }
    const bool saving = start == series::SeriesStart::WithFiles;
    const plat::LoopDepthGuard longLoop;
    m_repeatRunIndex = 1;
    if (!channels.empty()) {
        m_repeatOptions[2] = channels.back();
    }
    const std::int32_t highest = m_repeatOptions[2];
    for (const std::int32_t channel : channels) {
        SleepMs(kChannelPauseMs);
        if (!PromptBeforeChannel(*this, channel, highest, channel == channels.front())) {
            break;
        }
        m_muxChannelCount = macro::ChannelWord(channel);
        SendCommand(MultiplexerDialog::kChannelCommand);
        // The link errors end the series at once, without rebuilding the display.
        if (m_muxPresent == 0 || m_muxChannel == 0) {
            ErrorMessage(m_muxPresent == 0 ? kLinkFailed : kNoMultiplexer);
            m_repeatRunIndex = 0;
            return;
        }
        if (!RunSeriesExperiment()) {
            break;
        }
        if (saving) {
            SaveSeriesRun(m_repeatBase, channel);
        }
    }
    ShowSeriesData();
    m_repeatRunIndex = 0;
}
