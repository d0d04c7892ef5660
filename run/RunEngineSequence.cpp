// The run: from the parameters to the acquisition loop of the technique and back to the state the
// Control settings ask for.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "app/DocGlobals.h"
#include "app/ProgramFiles.h"
#include "link/LinkHold.h"
#include "link/ModelCatalog.h"
#include "platform/DrawContext.h"
#include "platform/LoopDepthGuard.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "run/RunEngine.h"
#include "run/RunGlobals.h"
#include "setup/CalibrationGlobals.h"

namespace {

// The drawing area is 10000 by 10000 logical units whatever the window size; text positions such
// as kCountdownX are given in these units.
constexpr std::int32_t kLogicalExtent = 10000;
constexpr std::int32_t kCountdownX = 7500;
constexpr std::uint32_t kInfoTailTimeoutMs = 100;
constexpr const char* kNoAcquisitionText = "This technique cannot be run: the program has no acquisition for it.";
constexpr const char* kConnectionWarning =
    "Reference or counter electrode may not be connected. Please check the connection.\n\nContinue to run?";

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// |a - b| formed in single precision, compared in double.
bool Closer(float a, float b, double limit)
{
    const float difference = a - b;
    return std::fabs(static_cast<double>(difference)) < limit;
}

// A potential cut to a multiple of 10 mV towards zero.
float CutToTenMillivolts(float volts)
{
    // The nudge of 0.0001 step keeps a quotient such as 12.99999 from losing a whole step. A real
    // remainder is still cut: 0.1299 V becomes 0.12 V and -0.1299 V becomes -0.12 V.
    const float steps = volts >= 0.0f ? volts / 0.01f + 0.0001f : volts / 0.01f - 0.0001f;
    return static_cast<float>(plat::SaturateToInt(steps)) * 0.01f;
}

}  // namespace

// Resets the point count and sets up coordinates, status font and text lines. The canvas size has
// to be taken over first, since the viewport is built from it.
void CRunEngine::PrepareDrawing(plat::DrawContext& dc)
{
    m_pointCount = 0;
    m_canvasWidth = g_plotWidth;
    m_canvasHeight = g_plotHeight;
    g_dblClickMark = 0;
    dc.SetWindowOrg({0, 0});
    dc.SetWindowExt({kLogicalExtent, kLogicalExtent});
    // With the origin at the bottom edge and a negative height, y grows upwards from 0 to 10000.
    dc.SetViewportOrg({0, m_canvasHeight});
    dc.SetViewportExt({m_canvasWidth, -m_canvasHeight});
    std::optional<plat::FontSpec> font;
    m_graph.CreateScaledFont(font, m_fontStatus);
    m_statusFont = font.value_or(plat::FontSpec{});
    dc.SelectFont(m_statusFont);
    // The metrics belong to the selected font, so they are read only after SelectFont.
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    const std::int32_t line1 = metrics.height + 3 * metrics.externalLeading;
    m_word.SetI(RunSlot::kStatusLine1, line1);
    m_word.SetI(RunSlot::kStatusLine2, line1 + metrics.height + 4 * metrics.externalLeading);
    m_word.SetI(RunSlot::kBottomLine, kLogicalExtent - 3 * metrics.externalLeading);
}

void CRunEngine::SetSpeedLimits()
{
    float limits[4] = {0.0006f, 0.5001f, 0.00149999f, 500.0f};
    // The fast link widens the limits by a factor of six: 0.0006 becomes 0.0001, 0.5001 becomes
    // 3.0006, 0.00149999 becomes about 0.00025 and 500 becomes 3000.
    if (g_comFast == 1) {
        limits[0] = 0.0001f;
        limits[1] *= 6.0f;
        limits[3] *= 6.0f;
        limits[2] /= 6.0f;
    }
    for (std::size_t k = 0; k < 4; ++k) {
        m_word.SetF(RunSlot::kSpeedLimits + k, limits[k]);
    }
}

// Makes the window and the first direction agree with the potentials entered. A polarity of 1
// means that the scan first goes up, 0 that it first goes down.
void CRunEngine::NormalisePotentialWindow()
{
    if (m_technique == 0 || m_technique == 4) {
        if (m_highE < m_lowE) {
            std::swap(m_highE, m_lowE);
        }
        // An initial potential outside the window widens the window instead of being moved, and
        // the scan then has to start towards the other limit.
        if (m_initE > m_highE) {
            m_highE = m_initE;
            m_initPolarity = 0.0f;
        }
        if (m_initE < m_lowE) {
            m_lowE = m_initE;
            m_initPolarity = 1.0f;
        }
        // A start at one limit leaves only one way to go, whatever polarity was entered. If both
        // limits equal the start, the polarity stays as it is and ParameterError refuses the
        // window.
        if (m_initE == m_lowE && m_initE != m_highE) {
            m_initPolarity = 1.0f;
        }
        if (m_initE == m_highE && m_initE != m_lowE) {
            m_initPolarity = 0.0f;
        }
        return;
    }
    // These techniques keep the window as entered; it is not derived from the initial and final
    // potentials.
    if (IsOneOf(m_technique, {15, 21, 26, 30, 32})) {
        return;
    }
    if (m_initE < m_finalE) {
        m_highE = m_finalE;
        m_lowE = m_initE;
        m_initPolarity = 1.0f;
    } else {
        m_highE = m_initE;
        m_lowE = m_finalE;
        m_initPolarity = 0.0f;
    }
}

// Estimates the run time in seconds for each technique. Some cases also change parameters on the
// way: the pulse period of techniques 9 and 10, and the step slots of 29 and 32.
void CRunEngine::SetExpectedDuration()
{
    const float v = m_scanRate;
    const float span = std::fabs(m_finalE - m_initE);
    const auto stepTime = [this](std::size_t k) { return m_word.F(RunSlot::kStepT + k); };
    float duration = m_word.F(RunSlot::kExpectedDuration);
    switch (m_technique) {
    case 0: {
        // The first segment runs only from the start to one limit, the others over the whole
        // window. With limits of -0.5 and 0.5 V, a start at 0 V, 0.1 V/s and 2 segments this gives
        // 10 + 5 = 15 s.
        const float first = m_initPolarity == 0.0f ? (m_initE - m_lowE) / v : (m_highE - m_initE) / v;
        duration = (m_highE - m_lowE) / v * (m_segments - 1.0f) + first;
        const std::int32_t sweeps = plat::SaturateToInt(m_sweepSegments);
        // With complete cycles the last odd segment ends at the start potential again, so the
        // first and last parts make up one full sweep. For 3 segments in the example above the 25
        // s become 20 s.
        if (m_completeCycles != 0 && m_initE > m_lowE && m_initE < m_highE && sweeps % 2 == 1 && sweeps != 1) {
            duration -= first;
        }
        break;
    }
    case 1: duration = span / v; break;
    case 3: duration = span / v * m_segments + m_holdTime; break;
    case 2: duration = span / m_incrE * m_pulsePeriod * m_segments; break;
    case 6: case 7: case 22: duration = span / m_incrE * m_pulsePeriod; break;
    case 9: case 10:
        // The period is raised to hold one full cycle of the frequency plus 0.1 s; at 2 Hz it
        // becomes at least 0.6 s. The member itself changes, so ChooseRanges later passes on the
        // raised value.
        if (m_pulsePeriod < 1.0f / m_frequency + 0.1f) {
            m_pulsePeriod = 1.0f / m_frequency + 0.1f;
        }
        duration = span / m_incrE * m_pulsePeriod;
        break;
    case 4: case 5: duration = m_pulseWidth * m_segments; break;
    case 8: duration = span / m_incrE / m_frequency; break;
    case 13: duration = span / m_incrE / m_frequency * m_segments; break;
    case 11: case 17: case 18: case 20: case 26: case 30: duration = m_runTime; break;
    case 19:
        // A zero increment means no stepping and is tested first, which also keeps it out of the
        // division. Otherwise the three step times form one cycle, repeated once for each
        // increment between the third potential and the final one.
        duration = m_incrE == 0.0f ? m_runTime
                                   : (stepTime(0) + stepTime(1) + stepTime(2)) *
                                         std::fabs(m_word.F(RunSlot::kStepE + 2) - m_finalE) / m_incrE;
        break;
    case 27:
        duration = 0.0f;
        for (std::size_t k = 0; k < 6; ++k) {
            duration += stepTime(k);
        }
        for (std::size_t k = 0; k < 6; ++k) {
            duration += std::fabs(m_word.F(RunSlot::kSweepFinalE + k) - m_word.F(RunSlot::kSweepInitE + k)) /
                        m_word.F(RunSlot::kSweepRate + k);
        }
        break;
    case 29: case 32:
        // Here the sweep slots hold steps 7 to 12. They are copied behind the first six so that
        // the loop below, with k up to 11, finds twelve steps in a row.
        for (std::size_t k = 0; k < 6; ++k) {
            m_word.SetF(RunSlot::kStepE + 6 + k, m_word.F(RunSlot::kSweepInitE + k));
            m_word.SetF(RunSlot::kStepT + 6 + k, m_word.F(RunSlot::kSweepFinalE + k));
        }
        duration = 0.0f;
        for (std::size_t k = 0; k < 12; ++k) {
            duration += stepTime(k);
        }
        duration *= m_segments;
        break;
    case 31: case 33:
        duration = 0.0f;
        for (std::size_t k = 0; k < 6; ++k) {
            duration += stepTime(k);
        }
        duration *= m_segments;
        break;
    case 21: duration = std::fabs(m_current1 - m_current2) / v; break;
    case 12: case 14: case 16: duration = 100.0f; break;
    // Other techniques keep the value already in the slot, with which duration was initialised.
    default: break;
    }
    m_word.SetF(RunSlot::kExpectedDuration, duration);
}

// Runs before ParameterError, so that a window that shrinks to nothing by the cut is refused
// there. Above 5000 V/s the limits lie on a 10 mV grid.
void CRunEngine::CutVeryFastSweepWindow()
{
    if ((m_technique == 0 || m_technique == 1) && m_scanRate > 5000.0f) {
        m_initE = CutToTenMillivolts(m_initE);
        m_highE = CutToTenMillivolts(m_highE);
        m_lowE = CutToTenMillivolts(m_lowE);
    }
}

// Returns the message number for ShowError, or 0 if the run may go on. For techniques 18, 19 and
// 20 it also sets m_lowE and m_highE from the steps, so it must run before the plot ranges are
// taken from them.
std::int32_t CRunEngine::ParameterError()
{
    switch (m_technique) {
    case 0: return Closer(m_highE, m_lowE, 0.010) ? 2 : 0;
    case 4: return Closer(m_highE, m_lowE, 0.001) ? 3 : 0;
    case 16: return Closer(m_depositionE, m_finalE, 0.010) ? 10 : 0;
    case 15: case 32: return Closer(m_highE, m_lowE, 0.100) ? 9 : 0;
    case 21: {
        if (Closer(m_current1, m_current2, 9.999e-10)) {
            return 11;
        }
        const float difference = m_current1 - m_current2;
        // At least ten samples are needed between the two currents; 9.99 allows for rounding. A
        // difference of 1e-3 A at 1e-4 A/s lasts 10 s and gives 100 samples at an interval of 0.1
        // s.
        const float samples = std::fabs(difference) / m_scanRate / m_sampleInterval;
        return samples < 9.99f ? 12 : 0;
    }
    case 26: return Closer(m_highE, m_lowE, 0.001) ? 16 : 0;
    case 18: case 19: {
        const float e0 = m_word.F(RunSlot::kStepE);
        const float e1 = m_word.F(RunSlot::kStepE + 1);
        const float e2 = m_word.F(RunSlot::kStepE + 2);
        m_lowE = std::min({e0, e1, e2, m_initE, m_finalE});
        m_highE = std::max({e0, e1, e2, m_initE, m_finalE});
        return m_technique == 19 && m_incrE != 0.0f && Closer(e2, m_finalE, 0.010) ? 14 : 0;
    }
    case 20: {
        m_lowE = m_word.F(RunSlot::kStepE);
        m_highE = m_lowE;
        for (std::size_t k = 1; k < 6; ++k) {
            m_lowE = std::min(m_lowE, m_word.F(RunSlot::kStepE + k));
            m_highE = std::max(m_highE, m_word.F(RunSlot::kStepE + k));
        }
        return 0;
    }
    case 11: case 12: case 14: case 17: case 27: case 29: case 30: case 31: case 33: return 0;
    default: break;
    }
    // The techniques that reach this point scan from the initial to the final potential and need
    // some distance between them.
    if (Closer(m_finalE, m_initE, 0.010)) {
        return 6;
    }
    if (m_technique == 13) {
        // The square roots may add up to 100 at most. Values of 1600 and 3600 give 40 + 60 = 100,
        // whose square is 10000, and still pass.
        const double root = std::sqrt(static_cast<double>(m_rdeRate)) + std::sqrt(static_cast<double>(m_amplitude));
        if (root * root > 10000.0) {
            return 8;
        }
    }
    return 0;
}

// Picks the table row for the technique, or the fixed row if the model can only do pulses. A row
// without a loop counts as no row, and Run then refuses before it sends anything to the
// instrument.
const AcquisitionEntry* CRunEngine::FindAcquisition() const
{
    const std::int32_t wanted = ModelCatalog::IsPulseOnlyModel(m_modelNumber) ? kPulseOnlyModelRow : m_technique;
    for (const AcquisitionEntry& entry : AcquisitionTable()) {
        if (entry.technique == wanted && entry.loop != nullptr) {
            return &entry;
        }
    }
    return nullptr;
}

// Asks for the name text and code once and keeps them for later runs. The reply has a fixed
// layout, so its bytes are read in order even where their content is not used.
bool CRunEngine::QueryInstrumentInfo()
{
    // The flag alone is not enough: it is set before the query, so after a failed one the text is
    // still empty and the next run asks again.
    if (g_infoQueried != 0 && !g_instrumentInfo.empty()) {
        return true;
    }
    g_infoQueried = 1;
    SendCommand(62);
    if (m_word.I(RunSlot::kLinkOk) == 0 || m_linkLost != 0) {
        return false;
    }
    std::string info;
    bool ended = false;
    // All 16 bytes are read even after the text has ended; otherwise the two code bytes below
    // would be taken from the padding.
    for (int k = 0; k < 16; ++k) {
        const std::int32_t byte = m_link.ReadByte();
        if (m_link.m_timedOut != 0) {
            MarkLinkLost();
            return false;
        }
        // The text ends at its first zero, as the instrument pads it.
        ended = ended || byte == 0;
        if (!ended) {
            info += static_cast<char>(byte);
        }
    }
    const std::int32_t low = m_link.ReadByte();
    const std::int32_t high = m_link.ReadByte();
    // Six more bytes are read and dropped to bring the stream to the end of this part of the
    // reply.
    for (int k = 0; k < 6 && m_link.m_timedOut == 0; ++k) {
        m_link.ReadByte();
    }
    if (m_link.m_timedOut != 0) {
        MarkLinkLost();
        return false;
    }
    // The last two bytes are waited for only briefly, and their absence is not treated as a
    // failure here.
    m_link.ReadByteTimed(kInfoTailTimeoutMs);
    m_link.ReadByteTimed(kInfoTailTimeoutMs);
    // The globals are written only after the required bytes have arrived, so a failed query leaves
    // the earlier values. The code comes low byte first: 0x34 and 0x12 give 0x1234.
    g_instrumentInfo = info;
    g_instrumentCode = (low << 8) | high;
    return true;
}

// Settles the sampling interval, scan rate or pulse width for techniques that derive them. It runs
// before ChooseRanges, which copies these values into the filter object.
void CRunEngine::ApplyTiming()
{
    if (IsOneOf(m_technique, {0, 1, 4, 5, 29})) {
        m_sampleIntervalUsed = m_sampleInterval;
    } else if (m_technique == 27) {
        float fastest = m_word.F(RunSlot::kSweepRate);
        for (std::size_t k = 1; k < 6; ++k) {
            fastest = std::max(fastest, m_word.F(RunSlot::kSweepRate + k));
        }
        // Of the six sweeps the fastest sets the scan rate, and with it the value that
        // ChooseRanges passes on.
        m_scanRate = fastest;
        m_sampleIntervalUsed = m_sampleInterval;
    } else if (m_technique == 31) {
        // The shortest of the three differences is taken, so that the pulse width holds for each
        // of these steps.
        m_pulseWidth = std::min({m_word.F(RunSlot::kStepT + 1) - m_word.F(RunSlot::kSweepRate + 1),
                                 m_word.F(RunSlot::kStepT + 3) - m_word.F(RunSlot::kSweepRate + 3),
                                 m_word.F(RunSlot::kStepT + 5) - m_word.F(RunSlot::kSweepRate + 5)});
    }
}

// Copies the run parameters into the filter object and takes the current ranges from it. The
// object works on its own copies, so they have to be complete before LatchSelections.
void CRunEngine::ChooseRanges()
{
    m_filter.m_autoSens = m_autoSens;
    m_filter.m_technique = m_technique;
    m_filter.m_sensIndex = m_sensIndex;
    m_filter.m_sens2Index = m_sens2Index;
    m_filter.m_manualFilter1 = m_registerValue;
    m_filter.m_manualFilter2 = m_filter2Setting;
    m_filter.m_scanRate = m_scanRate;
    m_filter.m_pulseWidth = m_pulseWidth;
    m_filter.m_sampleWidth = m_sampleWidth;
    m_filter.m_pulsePeriod = m_pulsePeriod;
    m_filter.m_frequency = m_frequency;
    m_filter.m_sampleIntervalUsed = m_sampleIntervalUsed;
    m_filter.m_sampleInterval = m_sampleInterval;
    m_filter.m_runTime = m_runTime;
    for (const std::size_t k : {1u, 2u, 4u, 5u}) {
        m_filter.m_levelT[k] = m_word.F(RunSlot::kStepT + k);
    }
    m_filter.LatchSelections();
    m_word.SetI(RunSlot::kModeWord, m_filter.m_latchedSens1);
    m_word.SetI(RunSlot::kRange2Word, m_filter.m_latchedSens2);
    m_sensitivity = SensIndexToAmpsPerVolt(m_word.I(RunSlot::kModeWord));
    m_sensitivity2 = Sens2IndexToAmpsPerVolt(m_word.I(RunSlot::kRange2Word));
    // These techniques start at a fixed range. The range word and the sensitivity are changed
    // together, because the word goes to the instrument while the sensitivity converts readings
    // into amperes and sets the plot range.
    if (IsOneOf(m_technique, {12, 14, 17, 28}) || (m_technique == 3 && m_autoSens != 0)) {
        m_sensitivity = 0.001f;
        m_word.SetI(RunSlot::kModeWord, 3);
    } else if (m_technique == 9 && m_autoSens != 0) {
        m_sensitivity = 1e-5f;
        m_word.SetI(RunSlot::kModeWord, 5);
    }
}

// Sets the axes from the window and a tenth of the sensitivity: 1e-5 A/V gives -1e-6 to 1e-6 A. It
// is called again in SetUpAndAcquire, because centring on the open circuit potential may have
// moved the window.
void CRunEngine::SetPlotRanges()
{
    m_graph.m_xMin = m_lowE;
    m_graph.m_xMax = m_highE;
    m_word.SetF(RunSlot::kHalfRange1, m_sensitivity / 10.0f);
    m_word.SetF(RunSlot::kHalfRange2, m_sensitivity2 / 10.0f);
    m_graph.m_yMin = -m_word.F(RunSlot::kHalfRange1);
    m_graph.m_yMax = m_word.F(RunSlot::kHalfRange1);
}

// The curve style "Solid Line" joins the points as they come, so that a coarse sampling still shows
// a curve; where the run draws in several panes in turn it keeps to one dot a point.
bool CRunEngine::LiveLineStyle() const
{
    const bool panes = IsOneOf(m_technique, {11, 18, 19, 20, 33}) && m_graphPanes > 1;
    return m_graphStyle[1] == 0 && !panes && m_technique != 20;
}

// Passes the display settings to the graph object and draws the empty plot. The drawing tools
// created here stay in use until ReleaseTools, which each way out after this call has to reach.
void CRunEngine::SetUpLivePlot(plat::DrawContext& dc)
{
    m_graph.m_technique = m_technique;
    m_graph.m_liveDisplay = 1;
    m_graph.m_xReversed = IsXAxisReversed();
    m_graph.m_yReversed = IsYAxisReversed();
    m_graph.m_xGrid = m_axisOptionA;
    m_graph.m_yGrid = m_axisOptionB;
    SetPlotRanges();
    m_graph.m_deviceWidth = m_canvasWidth;
    m_graph.m_deviceHeight = m_canvasHeight;
    m_graph.m_gridStyle = m_graphStyle[0];
    // Styles from 2 up are symbols with their own width. Below that, symbol 0 joins the points and
    // 1 draws dots; Dispatch may still change 0 to 1 for two channels.
    if (m_graphStyle[1] >= 2) {
        m_graph.m_symbol = m_graphStyle[1];
        m_graph.m_lineWidth = m_graphStyle[3];
    } else {
        m_graph.m_symbol = LiveLineStyle() ? 0 : 1;
    }
    m_foldSpans = 0;
    m_graph.m_axisThickness = m_plotStyle[0];
    m_graph.m_curveColor = m_plotColors[0];
    m_graph.m_backColor = m_plotColors[2];
    m_graph.m_gridColor = m_plotColors[3];
    m_graph.m_axisColor = m_plotColors[4];
    m_graph.m_labelColor = m_plotColors[5];
    m_graph.m_titleColor = m_plotColors[6];
    m_graph.m_labelLogFont = m_fontA;
    m_graph.m_titleLogFont = m_fontB;
    // Must come before the font step below, which tests the number of panes: with an increment
    // above 0.5 mV this technique gets a single pane and normal fonts.
    if (m_technique == 19 && m_incrE > 0.0005f) {
        m_graphPanes = 1;
    }
    if (IsOneOf(m_technique, {11, 18, 19, 20, 33}) && m_graphPanes > 1) {
        for (LogFontRecord* font : {&m_graph.m_labelLogFont, &m_graph.m_titleLogFont}) {
            // Only the copies in the graph object are doubled. They are taken afresh from m_fontA
            // and m_fontB for each run, so the size does not grow from run to run.
            font->height *= 2;
            font->width = 0;
        }
    }
    if (m_technique == 12) {
        m_graph.m_plotKind = 20;
    } else if (m_technique == 19) {
        m_graph.m_plotKind = m_incrE != 0.0f ? 1 : 0;
    } else {
        m_graph.m_plotKind = m_word.I(RunSlot::kPlotKind2) != 0 ? 21 : 0;
    }
    m_graph.AxisTitle();
    m_graph.CreateTools(dc);
    m_graph.DrawBackground(dc);
}

// Chooses both filters and sends them with the current range. A setting of 0 means automatic
// choice; otherwise the manual setting is passed through the clamp.
void CRunEngine::SendFilterSetup()
{
    m_word.SetI(RunSlot::kFilterIndex1,
                m_registerValue == 0 ? m_filter.AutoFilterIndex1() : m_filter.ClampFilterIndex1());
    // The second index counts only if the instrument has a second channel and one of its uses is
    // switched on; otherwise 0 is sent.
    const bool secondConverter = m_twoChannelInstrument != 0 && (m_e2On != 0 || m_i2On != 0 || m_e2Scan != 0);
    std::int32_t second = m_filter2Setting == 0 ? m_filter.AutoFilterIndex2() : m_filter.ClampFilterIndex2();
    m_word.SetI(RunSlot::kFilterIndex2, secondConverter ? second : 0);
    SendFilterWords(m_word.I(RunSlot::kFilterIndex1), m_word.I(RunSlot::kFilterIndex2));
    SetModeWord(m_word.I(RunSlot::kModeWord));
}

void CRunEngine::SetUpSecondChannel()
{
    if (m_twoChannelInstrument == 0 || (m_i2On == 0 && m_e2On == 0 && m_e2Scan == 0 && m_e2OffsetScan == 0)) {
        return;
    }
    // A fixed second potential comes from the second step slot. An offset scan takes precedence
    // over a plain scan: from 0.2 V with a difference of 0.05 V the second electrode starts at
    // 0.25 V.
    float e2 = m_word.F(RunSlot::kStepE + 1);
    if (m_e2OffsetScan != 0) {
        e2 = m_initE + m_differentialE;
    } else if (m_e2Scan != 0) {
        e2 = m_initE;
    }
    SetE2(e2);
    SetRange2Word(m_word.I(RunSlot::kRange2Word));
}

// Moves the window of technique 1 so that its middle is the measured open circuit potential,
// keeping width and direction. A window 0.02 V wide around 0.12 V runs from 0.11 to 0.13 V. It has
// to run before SetE1 applies the initial potential.
void CRunEngine::CentreSweepOnOcp()
{
    if (m_technique != 1 || m_initEMode == 0) {
        return;
    }
    m_measuredOcp = MeasureOpenCircuitPotential();
    const float half = (m_highE - m_lowE) / 2.0f;
    m_highE = m_measuredOcp + half;
    m_lowE = m_measuredOcp - half;
    // The direction is read from the old potentials, so this test must come before either of them
    // is replaced.
    if (m_finalE >= m_initE) {
        m_initE = m_lowE;
        m_finalE = m_highE;
    } else {
        m_initE = m_highE;
        m_finalE = m_lowE;
    }
}

// Moves the potential 0.2 V away and back, then reads it to see whether the cell follows. The
// result is true if the run may go on, also when the user chooses to continue after the warning.
bool CRunEngine::CheckCellConnection()
{
    if (m_checkConnection == 0 || IsOneOf(m_technique, {15, 16, 21, 26, 30, 32})) {
        return true;
    }
    SendSwitch91(0);
    SendSwitch92(1);
    SendSwitch93(1);
    SetE1(m_initE + 0.2f);
    SleepMs(5.0f);
    SetE1(m_initE);
    SleepMs(5.0f);
    float volts = 0.0f;
    const bool read = ReadSumVolts(7, volts, 2);
    // The two switches go back before the result is looked at, so that they are also reset after a
    // failed reading.
    SendSwitch92(0);
    SendSwitch93(0);
    if (!read) {
        return true;  // the link is gone; the run ends on that, not on this warning
    }
    const float measured = volts / g_calibGain[2];
    // The reading may be off by 0.1 V either way: for an initial potential of 0.3 V anything from
    // 0.2 to 0.4 V is accepted.
    if (measured >= m_initE - 0.1f && measured <= m_initE + 0.1f) {
        return true;
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    const plat::MessageResult answer =
        plat::ShowMessage("Error", kConnectionWarning, plat::MessageIcon::Question, plat::MessageButtons::OkCancel);
    return answer != plat::MessageResult::Cancel;
}

void CRunEngine::WaitForFilterSettling()
{
    // Only the manual settings 6 to 8 need a wait, ten times longer from one to the next. The
    // automatic choice, setting 0, passes without one.
    switch (m_registerValue) {
    case 6: PumpSleep(100); break;
    case 7: PumpSleep(1000); break;
    case 8: PumpSleep(10000); break;
    default: break;
    }
}

void CRunEngine::StartJournal()
{
    // The file is created only when saving is on. If that fails, m_journalOpen stays 0 and the run
    // goes on without a journal.
    if (g_saveRetrieveData == 0 || !m_journal.Create(g_programFiles.DataFile(".tmp"))) {
        return;
    }
    m_journalOpen = 1;
    // The header goes first, ahead of the points that the acquisition loop appends.
    for (const std::uint32_t word : m_journalHeader) {
        m_journal.WriteWord(word);
    }
}

// Decides between the one-channel and two-channel loop, makes the last adjustments to the plot and
// runs the loop. It changes axis ranges and must therefore come after SetPlotRanges.
std::int32_t CRunEngine::Dispatch(plat::DrawContext& dc, const AcquisitionEntry& entry)
{
    bool dual = false;
    switch (entry.dualWhen) {
    case DualWhen::Never: break;
    case DualWhen::E2OnScanOrOffset: dual = m_e2On != 0 || m_e2Scan != 0 || m_e2OffsetScan != 0; break;
    case DualWhen::E2OnOrScan: dual = m_e2On != 0 || m_e2Scan != 0; break;
    case DualWhen::I2On: dual = m_i2On != 0; break;
    case DualWhen::Always: dual = true; break;
    }
    if (dual) {
        m_dualChannelData = 1;
        // Two panes drawn in turn: a line would run from one to the other.
        if (m_graph.m_symbol == 0) {
            m_graph.m_symbol = 1;
        }
        if (m_quietCurrentDisplay == 2) {
            m_quietCurrentDisplay = 1;
        }
    }
    if (m_technique == 4 || m_technique == 5) {
        m_word.SetI(RunSlot::kSweepDirection, plat::SaturateToInt(m_initPolarity));
        std::int32_t high = PotentialCode(m_highE);
        std::int32_t low = PotentialCode(m_lowE);
        if (m_word.I(RunSlot::kSweepDirection) == 0) {
            // For a first step downwards the codes change places, so the same two words serve both
            // directions.
            std::swap(high, low);
        }
        m_word.SetI(RunSlot::kCodeHigh, high);
        m_word.SetI(RunSlot::kCodeLow, low);
        m_graph.m_xMin = 0.0f;
        // The axis shows time here, not potential: 4 segments of 0.25 s give a range from 0 to 1
        // s.
        m_graph.m_xMax = m_pulseWidth * m_segments;
        if (m_technique == 5) {
            m_word.SetF(RunSlot::kHalfRange1, m_sensitivity * m_pulseWidth / 1000.0f);
            m_graph.m_yMin = -m_word.F(RunSlot::kHalfRange1);
            m_graph.m_yMax = m_word.F(RunSlot::kHalfRange1);
        }
    }
    // If two channels are wanted but the row has no dual loop, the one-channel loop runs.
    const AcquireLoop loop = dual && entry.dualLoop != nullptr ? entry.dualLoop : entry.loop;
    return (this->*loop)(dc);
}

// Closes the journal, restores the drawing area and brings the instrument to its state between
// runs. SetUpAndAcquire calls it even when the link was lost and no loop ran.
void CRunEngine::EndRun(plat::DrawContext& dc)
{
    m_journal.Close();
    m_journalOpen = 0;
    // Drawing in panes may have changed the viewport, so the whole area is set again before the
    // countdown text is blanked.
    dc.SetViewportOrg({0, m_canvasHeight});
    dc.SetViewportExt({m_canvasWidth, -m_canvasHeight});
    if (IsOneOf(m_technique, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 17, 18, 19, 20, 22, 28, 33})) {
        DrawStatus(dc, kCountdownX, m_word.I(RunSlot::kBottomLine), std::string(49, ' '));
    }
    m_graph.ReleaseTools(dc);
    if (m_word.I(RunSlot::kResyncNeeded) != 0) {
        PumpSleep(100);
    }
    if (m_purgeBetweenRuns != 0) {
        PurgeOn();
    }
    if (m_stirBetweenRuns != 0) {
        StirOn();
    }
    SetRotator(m_rdeBetweenRuns);
    // After these techniques the cell is switched off whatever the setting, and the setting itself
    // is cleared, so it stays off for later runs too.
    if (IsOneOf(m_technique, {15, 16, 21, 26, 32})) {
        m_cellOnBetweenRuns = 0;
        CellOff();
        SetModeWord(0);
        SetPotentials(0.0f, 0.0f);
    } else if (m_cellOnBetweenRuns != 0) {
        // With the cell left on, the last potential stays applied unless a return to the initial
        // one was asked for.
        if (m_returnToInitE != 0) {
            SetPotentials(m_initE, m_word.F(RunSlot::kStepE + 1));
        }
    } else {
        CellOff();
        SetModeWord(0);
        SetPotentials(0.0f, 0.0f);
    }
}

void CRunEngine::RunPulseOnlyModel(plat::DrawContext& dc, const AcquisitionEntry& entry)
{
    // This model class runs its own loop whatever the technique, without set-up or end actions.
    m_graph.m_xMin = m_lowE;
    m_graph.m_xMax = m_highE;
    // The same tenth of the sensitivity as in SetPlotRanges: this model has 1e-5 A/V, hence 1e-6
    // A.
    m_word.SetF(RunSlot::kHalfRange1, 1e-6f);
    m_graph.m_yMin = -1e-6f;
    m_graph.m_yMax = 1e-6f;
    StartJournal();
    (this->*(entry.loop))(dc);
    m_journal.Close();
    m_journalOpen = 0;
    m_graph.ReleaseTools(dc);
}

// Brings filters, potentials, cell and outputs into their start state, then acquires and ends the
// run. It returns false only if the user cancels at the connection warning.
bool CRunEngine::SetUpAndAcquire(plat::DrawContext& dc, const AcquisitionEntry& entry)
{
    SendFilterSetup();
    SetUpSecondChannel();
    CentreSweepOnOcp();
    SetE1(m_initE);
    if (!CheckCellConnection()) {
        // This way out does not pass through EndRun, so the drawing tools have to be released
        // here.
        m_graph.ReleaseTools(dc);
        return false;
    }
    // The loops take the sensitivities from these words when they turn volts into currents, so
    // both must be set before Dispatch.
    m_word.SetF(RunSlot::kSensitivity1, m_sensitivity);
    m_word.SetF(RunSlot::kSensitivity2, m_sensitivity2);
    WaitForFilterSettling();
    SetPlotRanges();
    // Both flags set first, so that the off commands are sent whatever the outputs were.
    m_purgeOn = 1;
    m_stirOn = 1;
    PurgeOff();
    StirOff();
    // These four techniques keep the cell on after the run even if the setting says otherwise.
    const bool cellStaysOn = m_cellOnBetweenRuns != 0 || IsOneOf(m_technique, {3, 14, 17, 28});
    m_word.SetI(RunSlot::kCellAfterRun, cellStaysOn ? 1 : 0);
    if (m_technique == 27) {
        m_dataLength = std::min(m_dataLength, kStepFunctionPoints);
    }
    if (m_linkLost == 0) {
        StartJournal();
        Dispatch(dc, entry);
    }
    EndRun(dc);
    return true;
}

// Checks the parameters, asks the instrument who it is, prepares the plot and runs the loop. It
// returns 1 if at least one point was taken, also when the run was stopped early, and 0 if it was
// refused or gave no data.
std::int32_t CRunEngine::Run(plat::DrawContext& dc)
{
    const plat::LoopDepthGuard loop;
    // No other window may reach the instrument until the run has ended.
    const CLinkHold link(m_link);
    PrepareDrawing(dc);
    if (m_xData.empty() || m_yData.empty()) {
        ShowError(13);
        return 0;
    }
    // The journal keeps the parameters as the user gave them; it is written only once the run
    // really starts, so that a refused run leaves the journal of the previous run to Retrieve.
    m_journalHeader = JournalHeader();
    SetSpeedLimits();
    m_dualChannelData = 0;
    // The order of the next steps matters: the window is put in order first, the duration and the
    // cut use it, and ParameterError judges the result before the instrument is addressed.
    NormalisePotentialWindow();
    SetExpectedDuration();
    CutVeryFastSweepWindow();
    if (const std::int32_t error = ParameterError(); error != 0) {
        ShowError(error);
        return 0;
    }
    const AcquisitionEntry* entry = FindAcquisition();
    if (entry == nullptr) {
        plat::Ui().Beep(plat::BeepKind::Default);
        plat::ShowMessage("Error", kNoAcquisitionText, plat::MessageIcon::Error);
        return 0;
    }
    m_link.m_modelNumber = m_modelNumber;
    if (!QueryInstrumentInfo()) {
        ShowLinkFailed();
        return 0;
    }
    // An offset of exactly zero is taken as a sign that calibration values are not there yet.
    if (g_adcOffset[0] == 0.0f) {
        CheckCalibration();
    }
    // Cleared before the run so that EndRun sees only a request raised during it.
    m_word.SetI(RunSlot::kResyncNeeded, 0);
    ApplyTiming();
    ChooseRanges();
    SetUpLivePlot(dc);
    if (entry->technique == kPulseOnlyModelRow) {
        RunPulseOnlyModel(dc, *entry);
    } else if (!SetUpAndAcquire(dc, *entry)) {
        return 0;
    }
    ShowRunCut();
    ShowLateReverse();
    // Success is judged by the points taken, since the return values of the loops are not used.
    return m_pointCount > 0 ? 1 : 0;
}
