// Channel > Ch 1 .. Ch 8 and All Ch: the eight-channel instrument keeps a set-up and a data set per
// channel; selecting one copies them into the current set-up and the present data.

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "app/MainFrameHost.h"
#include "view/ViewGlobals.h"

namespace {

// Stored in m_displayMode by OnChannelAll; SelectChannel puts the mode back to 0.
constexpr std::int32_t kAllChannelsMode = 4;

// Index 0 gives 5 A/V; 1 to 10 one decade each from 1 A/V; any other index 0.001 A/V.
float ChannelSensitivity(std::int32_t index)
{
    constexpr std::array<float, 11> kValues = {5.0f, 1.0f, 0.1f, 0.01f, 0.001f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};
    // The bounds are tested while the index is still signed, so a negative one takes the fallback
    // instead of turning into a huge std::size_t. Index 3 gives 0.01, index 11 falls back to
    // 0.001.
    return index >= 0 && index < static_cast<std::int32_t>(kValues.size()) ? kValues[static_cast<std::size_t>(index)]
                                                                          : 0.001f;
}

// Both arrays share one N, which has to be at least 6. Entries of the destination from index 6 on
// keep what they held.
template <std::size_t N>
void CopyFirstSix(const std::array<float, N>& from, std::array<float, N>& to)
{
    std::copy_n(from.begin(), 6, to.begin());
}

// The set-up fields a channel keeps, in the order they are loaded.
void CopyChannelSetup(const ExperimentParams& c, ExperimentParams& p)
{
    // Fields not listed here keep their values in p. The counts arrive unchecked, so a caller
    // loading them into the present set-up has to run BoundLoadedPointCounts afterwards; sensIndex
    // arrives without the sensitivity that belongs to it, which LoadChannelSet works out.
    p.technique = c.technique;
    p.autoSens = c.autoSens;
    p.initE = c.initE;
    p.finalE = c.finalE;
    CopyFirstSix(c.levelE, p.levelE);
    CopyFirstSix(c.stepInitE, p.stepInitE);
    p.sampleIntervalUsed = c.sampleIntervalUsed;
    p.runTime = c.runTime;
    p.current1 = c.current1;
    p.current2 = c.current2;
    p.highE = c.highE;
    p.lowE = c.lowE;
    p.scanRate = c.scanRate;
    p.highEHoldTime = c.highEHoldTime;
    p.lowEHoldTime = c.lowEHoldTime;
    CopyFirstSix(c.levelT, p.levelT);
    CopyFirstSix(c.stepFinalE, p.stepFinalE);
    p.initPolarity = c.initPolarity;
    p.segments = c.segments;
    p.pointCount = c.pointCount;
    p.extraPointCount = c.extraPointCount;
    p.sensIndex = c.sensIndex;
    p.currentSwitchMode = c.currentSwitchMode;
}

// The second part of a channel's set-up. LoadChannelSet applies it; ShowChannelData does not, so
// there the run date, axis limits and plot options stay as they were.
void CopyChannelPlotFields(const ExperimentParams& c, ExperimentParams& p)
{
    p.segmentFrom = c.segmentFrom;
    p.segmentTo = c.segmentTo;
    p.electrodeArea = c.electrodeArea;
    p.runYear = c.runYear;
    p.runMonth = c.runMonth;
    p.runDay = c.runDay;
    p.runHour = c.runHour;
    p.runMinute = c.runMinute;
    p.runSecond = c.runSecond;
    p.plotOptionE = c.plotOptionE;
    p.plotOptionF = c.plotOptionF;
    p.plotOptionG = c.plotOptionG;
    p.plotOptionA = c.plotOptionA;
    p.plotOptionB = c.plotOptionB;
    p.currentDensity = c.currentDensity;
    p.axisXMin = c.axisXMin;
    p.axisXMax = c.axisXMax;
    p.axisYMin = c.axisYMin;
    p.axisYMax = c.axisYMax;
    p.procFourier = c.procFourier;
    p.ftOptionA = c.ftOptionA;
    p.ftOptionB = c.ftOptionB;
    p.ftOptionC = c.ftOptionC;
}

// Turns a channel number counted from 1 into an array slot counted from 0. Channel 3 gives slot 2;
// a number out of range is pulled to the nearest channel, so 0 gives slot 0.
std::size_t ChannelSlot(std::int32_t channel)
{
    return static_cast<std::size_t>(std::clamp<std::int32_t>(channel, 1, CIzDoc::kChannelCount) - 1);
}

}  // namespace

// The reference points into the kept channel set, so a write through it changes what the next load
// of that channel brings back.
ExperimentParams& CIzDoc::CurrentChannelSetup()
{
    return m_channelParams.setups[ChannelSlot(g_currentChannel)];
}

// Takes n counted from 0, one less than the number SelectChannel gets. An index out of range
// changes nothing. The point counts it loads are those of the kept set, not yet bounded by the
// points at hand.
void CIzDoc::LoadChannelSet(std::int32_t n)
{
    if (n < 0 || n >= static_cast<std::int32_t>(kChannelCount)) {
        return;
    }
    const std::size_t k = static_cast<std::size_t>(n);
    const ChannelParams& set = m_channelParams;
    CopyChannelSetup(set.setups[k], m_params);
    ShowTitle(set.titles[k]);
    // Texts 5 and 7 follow below, which completes slots 0 to 7. The array is indexed by text first
    // and channel second, the reverse of axisOptions.
    for (const std::size_t text : {0u, 1u, 2u, 3u, 4u, 6u}) {
        m_paramText[text] = set.texts[text][k];
    }
    g_refElectrode = set.refElectrodes[k];
    m_paramText[5] = set.texts[5][k];
    m_paramText[7] = set.texts[7][k];
    m_graphData = set.graphData[k];
    m_graphData2 = set.graphData2[k];
    CopyChannelPlotFields(set.setups[k], m_params);
    m_axisOptions[0] = set.axisOptions[k][0];
    m_axisOptions[1] = set.axisOptions[k][1];
    // plotKind is not among the copied plot fields, so it is set from the channel's graph choice
    // here.
    m_params.plotKind = m_graphData;
    m_zoomMode = 0;
    m_zoomed = 0;
    // Has to follow CopyChannelSetup, which brings in the channel's sensIndex; an index of 4 gives
    // 0.001. The data parameters take the same value so that both agree.
    m_params.sensitivity = ChannelSensitivity(m_params.sensIndex);
    m_dataParams.sensitivity = m_params.sensitivity;
}

// The channel's points into the present arrays. The counts of the channel set are bounded by the
// channel's arrays and the present arrays first; a channel without arrays has no points, and then
// the present arrays stay as they are.
std::int32_t CIzDoc::CopyChannelPoints(std::int32_t channel)
{
    const std::size_t k = ChannelSlot(channel);
    const ExperimentParams& set = m_channelParams.setups[k];
    // The sum is formed in 64 bits so that two large counts cannot overflow. A negative extra
    // count is taken as 0 and a negative sum becomes 0: 1000 and -5 give 1000, while -5 and 3 give
    // 0.
    const std::int64_t wanted = std::max<std::int64_t>(0, static_cast<std::int64_t>(set.pointCount) +
                                                              std::max<std::int32_t>(0, set.extraPointCount));
    // The shortest of the four arrays sets the limit: 1200 wanted points with 1000 values in the
    // shortest give 1000.
    const std::size_t available = std::min({m_channelArrays.x[k].size(), m_channelArrays.y[k].size(), m_xRaw.size(),
                                            m_yRaw.size()});
    const std::size_t count = std::min(static_cast<std::size_t>(wanted), available);
    std::copy_n(m_channelArrays.x[k].begin(), count, m_xRaw.begin());
    std::copy_n(m_channelArrays.y[k].begin(), count, m_yRaw.begin());
    // Tags have a bound of their own, so a short tag array cuts the tags copied but not the points
    // or the returned count.
    const std::size_t tags = std::min({count, m_channelArrays.tags[k].size(), m_pointTags.size()});
    std::copy_n(m_channelArrays.tags[k].begin(), tags, m_pointTags.begin());
    return static_cast<std::int32_t>(count);
}

void CIzDoc::BoundLoadedPointCounts(std::int32_t copied)
{
    // pointCount is settled first because the room left for extra points depends on it. With 1000
    // copied, counts of 800 and 300 become 800 and 200. copied must not be negative, or the limits
    // given to std::clamp would be reversed.
    m_params.pointCount = std::clamp(m_params.pointCount, 0, copied);
    m_params.extraPointCount = std::clamp(m_params.extraPointCount, 0, copied - m_params.pointCount);
}

// Takes a channel number from 1. Leaves the all-channels display, makes the channel current, loads
// its points and set-up, then prepares the plot and redraws.
void CIzDoc::SelectChannel(std::int32_t channel)
{
    g_allChannelsShown = 0;
    m_displayMode = 0;
    g_currentChannel = channel;
    // Without a main frame the title and command refresh are skipped, and the channel is loaded
    // all the same.
    if (CMainFrame* frame = TheMainFrame()) {
        frame->Host().SetDocumentTitle(*this, m_channelParams.titles[ChannelSlot(channel)]);
        frame->RefreshCommandUI();
    }
    m_running = 0;
    const std::int32_t copied = CopyChannelPoints(channel);
    // The load overwrites the counts in m_params with the kept ones, so the bounding has to come
    // after it and before the header and the plot take them up.
    LoadChannelSet(channel - 1);
    BoundLoadedPointCounts(copied);
    CopyParamsToHeader();
    PreparePlotData();
    RedrawAllViews();
}

void CIzDoc::OnChannel1()
{
    SelectChannel(1);
}

void CIzDoc::OnChannel2()
{
    SelectChannel(2);
}

void CIzDoc::OnChannel3()
{
    SelectChannel(3);
}

void CIzDoc::OnChannel4()
{
    SelectChannel(4);
}

void CIzDoc::OnChannel5()
{
    SelectChannel(5);
}

void CIzDoc::OnChannel6()
{
    SelectChannel(6);
}

void CIzDoc::OnChannel7()
{
    SelectChannel(7);
}

void CIzDoc::OnChannel8()
{
    SelectChannel(8);
}

// Changes the display flags alone: the current channel, the present set-up and the present points
// stay as loaded.
void CIzDoc::OnChannelAll()
{
    g_allChannelsShown = 1;
    m_displayMode = kAllChannelsMode;
    RedrawAllViews();
}

// Maps a list index to a command: 0 selects channel 1, kChannelCount shows all channels, and any
// other index out of range is ignored.
void CIzDoc::SelectChannelByIndex(std::int32_t k)
{
    if (k >= 0 && k < static_cast<std::int32_t>(kChannelCount)) {
        SelectChannel(k + 1);
    } else if (k == static_cast<std::int32_t>(kChannelCount)) {
        OnChannelAll();
    }
}

// A lighter path than SelectChannel: the title, texts, zoom state, display mode and
// g_currentChannel are not touched, and RedrawAllViews is not called here. A channel out of range
// is refused before CopyChannelPoints could clamp it to a neighbour.
void CIzDoc::ShowChannelData(std::int32_t channel)
{
    if (channel < 1 || channel > static_cast<std::int32_t>(kChannelCount)) {
        return;
    }
    const std::int32_t copied = CopyChannelPoints(channel);
    CopyChannelSetup(CurrentChannelSetup(), m_params);
    BoundLoadedPointCounts(copied);
    CopyParamsToHeader();
    PreparePlotData();
}
