#include "macro/MacroFlow.h"

#include <string>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "macro/MacroHandlers.h"
#include "macro/MacroLine.h"
#include "platform/Saturate.h"

namespace {

constexpr std::int32_t kLoopReopened = 28;  // "Only one layer of For...Next loop is allowed."

std::size_t LoopOf(const MacroKeyword& row)
{
    return static_cast<std::size_t>(row.member);
}

}  // namespace

namespace macro {

void ShowFlowError(CIzDoc& doc, std::string_view text)
{
    doc.ErrorMessage(kLoopReopened, std::string(text));
}

std::int32_t OpenLoop(CIzDoc& doc, const MacroKeyword& row)
{
    const std::size_t loop = LoopOf(row);
    doc.m_loopCount[loop] = MacroCount(doc.m_macroValue);
    if (doc.m_macroState.loopActive[loop] != 0) {
        doc.ErrorMessage(kLoopReopened);
        return 0;
    }
    doc.m_loopIndex[loop] = 1;
    doc.m_macroState.loopActive[loop] = 1;
    doc.m_macroState.loopCapture[loop] = 1;
    return 1;
}

std::int32_t CloseLoop(CIzDoc& doc, const MacroKeyword& row)
{
    const std::size_t loop = LoopOf(row);
    // A loop opened with a count of 0 or less never reaches 0: it repeats until stopped.
    doc.m_loopCount[loop] = plat::SaturateToInt(static_cast<double>(doc.m_loopCount[loop]) - 1.0);
    doc.m_loopIndex[loop] = plat::SaturateToInt(static_cast<double>(doc.m_loopIndex[loop]) + 1.0);
    doc.m_macroState.loopReplay[loop] = 1;
    if (doc.m_loopCount[loop] == 0) {
        doc.m_macroState.loopActive[loop] = 0;
        doc.m_macroState.loopReplay[loop] = 0;
    }
    return 1;
}

std::int32_t SkipSubroutine(CIzDoc& doc, const MacroKeyword&)
{
    // The body of a subroutine is skipped where it stands: up to and including its "ret".
    while (!doc.m_macroLines[0].Empty()) {
        doc.m_macroLines[0].TakeLine(doc.m_scanLine);
        doc.SplitScannedMacroLine();
        if (MacroKeywordEquals(doc.m_scanCommand, "ret")) {
            break;
        }
    }
    return 1;
}

std::int32_t CallSubroutine(CIzDoc& doc, const MacroKeyword&)
{
    if (doc.m_macroCallDepth >= static_cast<std::int32_t>(CIzDoc::kMacroCallDepth)) {
        ShowFlowError(doc, kCallsTooDeep);
        return 0;
    }
    ++doc.m_macroCallDepth;
    MacroText& text = doc.m_macroLines[static_cast<std::size_t>(doc.m_macroCallDepth)];
    text = MacroText(g_macroText);
    // Names are compared with their letter case; the search stops at the end of the text.
    for (;;) {
        if (text.Empty()) {
            ShowFlowError(doc, kMissingSubroutine);
            return 0;
        }
        text.TakeLine(doc.m_scanLine);
        doc.SplitScannedMacroLine();
        if (MacroKeywordEquals(doc.m_scanCommand, "sub") && doc.m_scanParam == doc.m_macroParam) {
            break;
        }
    }
    doc.m_macroState.callPending = 1;
    return 1;
}

std::int32_t ReturnFromSubroutine(CIzDoc& doc, const MacroKeyword&)
{
    doc.m_macroState.returnPending = 1;
    return 1;
}

std::int32_t EndMacro(CIzDoc&, const MacroKeyword&)
{
    return 0;
}

}  // namespace macro
