// The macro executor: the text line by line with a message pump before every line, the loop
// snapshots and replays of the main flow, and the subroutine levels. The commands themselves are
// the rows of the keyword table (macro/MacroKeywordTable.cpp).

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "app/DocGlobals.h"
#include "app/DocHooks.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "macro/MacroFlow.h"
#include "macro/MacroKeyword.h"
#include "macro/MacroLine.h"
#include "platform/MessagePump.h"
#include "platform/ScopeExit.h"
#include "platform/UnattendedUi.h"
#include "run/RunGlobals.h"
#include "view/ViewHooks.h"

namespace {

bool AnyLoopRepeats(const CIzDoc::MacroState& state)
{
    for (std::size_t loop = 0; loop < CIzDoc::kMacroLoops; ++loop) {
        if (state.loopReplay[loop] != 0 && state.loopActive[loop] != 0) {
            return true;
        }
    }
    return false;
}

// FNV-1a over the bytes of each value.
class Digest {
public:
    template <class T>
    void Add(std::span<const T> values)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        for (std::size_t k = 0; k < values.size_bytes(); ++k) {
            m_value = (m_value ^ bytes[k]) * 0x100000001b3ull;
        }
    }
    template <class T>
    void Add(const T& value)
    {
        Add(std::span<const T>(&value, 1));
    }
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325ull;
};

template <class Array>
std::span<const float> Leading(const Array& array, std::int64_t count)
{
    const auto n = static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(array.size())));
    return {array.data(), n};
}

}  // namespace

void CIzDoc::OnControlMacroCommand()
{
    if (RefusesRunDriver(*this) || !g_docHooks.editMacro) {
        return;
    }
    g_stopRequest = 0;
    m_runFailed = 0;
    m_stopBatch = 0;
    m_macroTestMode = 0;
    const std::optional<EditedMacro> edited = g_docHooks.editMacro(g_macroText, g_fileFolder);
    if (!edited) {
        return;
    }
    g_macroText = edited->text + "\n";
    g_fileFolder = edited->folder;
    if (edited->run) {
        RunMacro();
    }
}

bool CIzDoc::IsMacroRefused()
{
    return g_macroExecuting != 0 || plat::Pump().IsInLongLoop();
}

void CIzDoc::RunMacro()
{
    if (IsMacroRefused()) {
        return;
    }
    const CInstrumentHold hold(this);
    // An exception out of the macro's run ends the macro too: Stop and the next macro go by these.
    const plat::ScopeExit endOnEveryRoad([this] {
        g_macroExecuting = 0;
        m_macroRunning = 0;
    });
    g_macroExecuting = 1;
    m_macroRunning = 1;
    m_macroState = MacroState{};
    m_macroDataDigest.reset();
    m_macroLines[0] = MacroText(g_macroText);
    std::array<MacroText, kMacroLoops> snapshots;
    for (;;) {
        for (std::size_t loop = 0; loop < kMacroLoops; ++loop) {
            if (m_macroState.loopCapture[loop] != 0) {
                snapshots[loop] = m_macroLines[0];
            }
        }
        for (std::size_t loop = 0; loop < kMacroLoops; ++loop) {
            if (m_macroState.loopReplay[loop] != 0 && m_macroState.loopActive[loop] != 0) {
                m_macroLines[0] = snapshots[loop];
            }
        }
        m_macroCallDepth = 0;
        const bool lastLine = m_macroLines[0].OnLastLine();
        m_macroLines[0].TakeLine(m_macroLine);
        if (!ExecutePumpedLine()) {
            break;
        }
        if (m_macroState.callPending != 0 && !RunSubroutine()) {
            break;
        }
        if (lastLine && !AnyLoopRepeats(m_macroState)) {
            break;
        }
    }
    g_stopRequest = 0;
    m_runFailed = 0;
    m_stopBatch = 0;
    m_macroDataDigest.reset();
}

bool CIzDoc::HoldsMacroData() const
{
    return m_macroDataDigest && *m_macroDataDigest == PresentDataDigest();
}

void CIzDoc::MarkMacroData()
{
    m_macroDataDigest = PresentDataDigest();
}

bool CIzDoc::MacroMayReplacePresentData(const std::function<bool()>& ask)
{
    if (HoldsMacroData() || !HoldsUnsavedData()) {
        return true;
    }
    if (!StartingUp()) {
        return ask();
    }
    if (!SavePresentDataAutomatically()) {
        return false;
    }
    ShowMacroStatus("Present data saved to " + m_autoSaveBase);
    return true;
}

void CIzDoc::ShowMacroEnded(const std::string& why)
{
    ShowMacroStatus("Macro ended: " + why);
}

void CIzDoc::ShowMacroStatus(const std::string& text)
{
    if (g_viewHooks.showStatusMessage) {
        g_viewHooks.showStatusMessage(text);
    }
    plat::UnattendedUi::Note(text);
}

std::uint64_t CIzDoc::PresentDataDigest() const
{
    const ExperimentParams& h = m_dataParams;
    Digest digest;
    for (const std::int32_t field : {h.pointCount, h.dualChannelData, h.runYear, h.runMonth, h.runDay, h.runHour,
                                     h.runMinute, h.runSecond, m_params.pointCount}) {
        digest.Add(field);
    }
    const std::int64_t count = std::max(h.pointCount, m_params.pointCount);
    digest.Add(Leading(m_xRaw, count));
    digest.Add(Leading(m_yRaw, 2 * count));  // a second channel follows the first
    digest.Add(Leading(m_auxRaw, count));
    return digest.Value();
}

bool CIzDoc::ExecutePumpedLine()
{
    PumpMessages();
    return m_stopBatch == 0 && ExecuteMacroLine() != 0 && m_stopBatch == 0;
}

bool CIzDoc::RunSubroutine()
{
    for (;;) {
        m_macroState.callPending = 0;
        MacroText& text = m_macroLines[static_cast<std::size_t>(m_macroCallDepth)];
        if (text.OnLastLine()) {
            // The subroutine's text ran out before its "ret".
            macro::ShowFlowError(*this, macro::kUnpairedSubroutine);
            return false;
        }
        text.TakeLine(m_macroLine);
        if (!ExecutePumpedLine()) {
            return false;
        }
        if (m_macroState.callPending != 0) {
            continue;
        }
        if (m_macroState.returnPending != 0) {
            m_macroState.returnPending = 0;
            --m_macroCallDepth;
        }
        if (m_macroCallDepth <= 0) {
            return true;
        }
    }
}

std::int32_t CIzDoc::ExecuteMacroLine()
{
    m_macroState.loopCapture.fill(0);
    m_macroState.loopReplay.fill(0);
    SplitMacroLine();
    const MacroKeyword* row = FindMacroKeyword(m_macroCommand);
    if (row == nullptr) {
        return 1;
    }
    if (row->kind != MacroParamKind::Raw) {
        m_macroParam = FilterMacroParameter(m_macroParam);
        m_macroValue = MacroNumber(m_macroParam);
    }
    return RunMacroKeyword(*this, *row);
}

void CIzDoc::SplitMacroLine()
{
    MacroLineParts parts = SplitMacroText(m_macroLine);
    m_macroCommand = std::move(parts.command);
    m_macroParam = std::move(parts.parameter);
}

void CIzDoc::SplitScannedMacroLine()
{
    MacroLineParts parts = SplitMacroText(m_scanLine);
    m_scanCommand = std::move(parts.command);
    m_scanParam = std::move(parts.parameter);
}
