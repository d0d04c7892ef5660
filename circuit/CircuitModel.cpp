// Construction, Clear, the label font and the editor's signal.
#include "circuit/CircuitModel.h"

#include <cmath>

#include "app/FrameGlobals.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"

namespace {

// The eight sounds of the signal: the plain beep for the message types 0, 1, 2, 4 and 8, which
// name no sound of their own, then the error, question and information sounds (16, 32, 64).
constexpr std::array<plat::BeepKind, 8> kSignalBeeps = {
    plat::BeepKind::Default, plat::BeepKind::Default, plat::BeepKind::Default,  plat::BeepKind::Default,
    plat::BeepKind::Default, plat::BeepKind::Error,   plat::BeepKind::Question, plat::BeepKind::Information,
};

constexpr std::size_t kMeasuredSlots = 1200;  // data entries that start as 1 Hz, (0, 0)

}  // namespace

CCircuitModel::CCircuitModel()
{
    ResetDataArrays();
    Clear();
    ClearUndoHistory();
    CreateLabelFont();
    g_circuitFitRunning = 0;
    g_circuitFitStop = 0;
}

void CCircuitModel::ResetDataArrays()
{
    std::fill_n(m_dataFreq.begin(), kMeasuredSlots, 1.0f);
    m_omega.fill(1.0f);
    m_sqrtOmega.fill(1.0f);
    m_weight.fill(1.0f);
}

void CCircuitModel::Clear()
{
    m_elementCount = 2;
    m_wireCount = 0;
    for (std::size_t slot = 0; slot < kElementSlots; ++slot) {
        m_shorted[slot] = 0;
        m_savedValues[slot].fill(0.0f);
        CircuitElement& element = m_elements[slot];
        std::fill_n(element.label.begin(), element.label.size() - 1, '\0');
        element.type = 0;
        element.x = 0;
        element.y = 0;
        element.paramCount = 1;
        element.freeCount = 1;
        element.value.fill(0.0f);
        element.value[1] = 0.5f;
        element.fixed.fill(0);
        // An empty range: the lower bound lies above the upper one.
        element.lower.fill(1e20f);
        element.upper.fill(1e-20f);
        element.zRe = 0.0f;
        element.zIm = 0.0f;
        element.leftCount = 0;
        element.rightCount = 0;
        element.leftLinks.fill(0);
        element.rightLinks.fill(0);
    }
    m_elements[kLeftTerminal].x = kLeftTerminalHome.x;
    m_elements[kLeftTerminal].y = kLeftTerminalHome.y;
    m_elements[kRightTerminal].x = kRightTerminalHome.x;
    m_elements[kRightTerminal].y = kRightTerminalHome.y;
    for (CircuitWire& wire : m_wires) wire = CircuitWire{};
    m_reduceCount = 0;
    m_activeCount = 0;
    m_reduceLinks.fill(ReduceNode{});
}

void CCircuitModel::SignalBeep()
{
    for (plat::BeepKind kind : kSignalBeeps) plat::Ui().Beep(kind);
}

void CCircuitModel::CreateLabelFont()
{
    constexpr int kVariablePitchSwiss = 0x22;
    m_font = plat::FontSpec{};
    m_font.faceName = "Arial Narrow";
    m_font.height = -(10 * plat::SaturateToInt(std::trunc(10.0f * m_symbolScale)));
    m_font.weight = static_cast<int>(plat::FontWeight::Normal);
    m_font.pitchAndFamily = kVariablePitchSwiss;
}
