// The unattended sequence of the model Ja, started once per process from the idle hook: the lines
// of its fixed macro file (one level of for...next), then square-wave runs one after the other
// until a Stop.

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "app/FrameGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "app/RequestedRun.h"
#include "app/ProgramFiles.h"
#include "link/ModelCatalog.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kUnattendedMacro = "zovJa.mcr";
constexpr std::size_t kUnattendedTextBytes = 1023;  // the text's buffer holds 1,024 with its end
constexpr std::int32_t kSquareWaveVoltammetry = 8;

// The file's count and text, cut to the buffer; a missing or short file gives what it holds.
std::string ReadUnattendedMacro()
{
    std::ifstream file(g_programFiles.DataFileNamed(kUnattendedMacro), std::ios::binary);
    std::array<unsigned char, 4> count{};
    if (!file.read(reinterpret_cast<char*>(count.data()), count.size())) {
        return {};
    }
    const std::int64_t n = static_cast<std::int32_t>(static_cast<std::uint32_t>(count[0]) |
                                                     static_cast<std::uint32_t>(count[1]) << 8 |
                                                     static_cast<std::uint32_t>(count[2]) << 16 |
                                                     static_cast<std::uint32_t>(count[3]) << 24);
    std::string text(static_cast<std::size_t>(std::clamp<std::int64_t>(n, 0, kUnattendedTextBytes)), '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return plat::Cp1252ToUtf8(text.substr(0, text.find('\0')));
}

}  // namespace

bool CIzDoc::IsUnattendedSequenceDue() const
{
    return m_modelNumber == ModelCatalog::kModelJa && g_autorunCount < 1 && m_autorunActive == 0 &&
           !IsInstrumentHeld();
}

void CIzDoc::RunUnattendedSequence()
{
    const CInstrumentHold hold(this);
    MacroText text(ReadUnattendedMacro());
    MacroText saved;
    m_macroState.loopActive[0] = 0;
    m_macroLineCount = 0;
    for (;;) {
        if (m_macroState.loopCapture[0] != 0) {
            saved = text;
        }
        if (m_macroState.loopReplay[0] != 0 && m_macroState.loopActive[0] != 0) {
            text = saved;
        }
        const bool lastLine = text.OnLastLine();
        text.TakeLine(m_macroLine);
        ++m_macroLineCount;
        if (!ExecutePumpedLine()) {
            break;
        }
        if (lastLine && !(m_macroState.loopReplay[0] != 0 && m_macroState.loopActive[0] != 0)) {
            break;
        }
    }
    // The runs follow whatever ended the macro part; a Stop, a failed or a refused run ends them.
    m_params.technique = kSquareWaveVoltammetry;
    m_autorunActive = 1;
    m_stopBatch = 0;
    m_runFailed = 0;
    while (m_stopBatch == 0 && m_runFailed == 0) {
        ++g_autorunCount;
        // A refused run, or one that no view started, ends the runs.
        if (RequestRun([this] { return MayOverridePresentData(); }, RunAsker::OwnLoop) != RunRequest::Requested ||
            !PumpUntilRequestedRunEnds(*this)) {
            break;
        }
    }
    m_stopBatch = 0;
}
