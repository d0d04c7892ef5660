// The macro keywords that talk to the instrument: the multiplexer (commands 108 and 109) and the
// purge and stir accessories around their count-down prompts.

#include <cstdint>

#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "link/CellCmd.h"
#include "macro/MacroHandlers.h"
#include "macro/MacroLine.h"
#include "platform/UiServices.h"
#include "setup/TimedPrompts.h"

namespace {

constexpr std::int32_t kLinkFailed = 12;
constexpr std::int32_t kNoMultiplexer = 31;
constexpr std::uint32_t kRelayCommand = 108;
constexpr std::uint32_t kChannelCommand = 109;

// One multiplexer command; 0 (the macro ends) when the link or the multiplexer failed.
std::int32_t SendMultiplexer(CIzDoc& doc, std::uint32_t code)
{
    doc.SendCommand(code);
    if (doc.m_muxPresent == 0) {
        doc.ErrorMessage(kLinkFailed);
        return 0;
    }
    if (doc.m_muxChannel == 0) {
        doc.ErrorMessage(kNoMultiplexer);
        return 0;
    }
    return 1;
}

}  // namespace

namespace macro {

// n in the high byte, 7 - (k rem 8) and k quot 8 (k = n - 1, division truncated toward zero) in the
// two nibbles of the low byte.
std::int32_t ChannelWord(std::int32_t n)
{
    const std::int64_t k = static_cast<std::int64_t>(n) - 1;
    const std::int64_t word = static_cast<std::int64_t>(n) * 256 + 16 * (7 - k % 8) + k / 8;
    return static_cast<std::int32_t>(word);
}

std::int32_t MultiplexerChannel(CIzDoc& doc, const MacroKeyword& row)
{
    if (doc.m_macroTestMode != 0) {
        return 1;
    }
    std::int32_t channel = MacroCount(doc.m_macroValue);
    if (row.member == 1) {
        // "mchn" follows the pass of loop 0 and does nothing outside it.
        if (doc.m_macroState.loopActive[0] == 0) {
            return 1;
        }
        channel = doc.m_loopIndex[0];
    }
    doc.m_muxChannelCount = macro::ChannelWord(channel);
    return SendMultiplexer(doc, kChannelCommand);
}

std::int32_t MultiplexerRelay(CIzDoc& doc, const MacroKeyword& row)
{
    if (doc.m_macroTestMode != 0) {
        return 1;
    }
    doc.m_muxRelay = row.member;
    return SendMultiplexer(doc, kRelayCommand);
}

std::int32_t PurgeOrStir(CIzDoc& doc, const MacroKeyword& row)
{
    if (doc.m_macroTestMode != 0) {
        return 1;
    }
    const std::int32_t seconds = MacroTruncated(doc.m_macroValue);
    if (seconds == 0) {
        return 1;
    }
    const bool stir = row.member == 1;
    CCellCmd cell;
    cell.m_modelNumber = doc.m_modelNumber;
    cell.m_stirLineLevel = g_stirLineLevel;
    if (stir) {
        cell.StirOn();
    } else {
        cell.PurgeOn();
    }
    if (cell.m_linkOk == 0) {
        plat::Ui().Beep(plat::BeepKind::Default);
        doc.ErrorMessage(kLinkFailed);
        return 0;
    }
    if (stir) {
        CountDown<CStirPrm>(seconds);
        cell.StirOff();
    } else {
        CountDown<CPurgePrm>(seconds);
        cell.PurgeOff();
    }
    return 1;
}

}  // namespace macro
