/*
 * Extends the shared graph options dialog with a group of eight channel boxes and three boxes that
 * switch several channels at once. The base class receives a descriptor for its part, and this
 * class exchanges the channel fields itself. On opening, the group boxes are derived from the
 * channel flags. On a click on a group box, the channel boxes are read first, then the flags are
 * changed and the whole group is written back.
 */
#include "plot/OptionZe.h"

#include <algorithm>

#include "res/GraphOptionsTemplates.h"

namespace {

using V = GraphOptionValues;
using Field = plat::DialogField<V>;
using ChannelField = plat::DialogField<COptionZe>;

const Field kEightChannelFields[] = {
    Field::Integer<&V::segmentFrom>(kIdcSegmentFrom, 1, 999),
    Field::Integer<&V::segmentTo>(kIdcSegmentTo, 1, 999),
    Field::Selection<&V::graphData>(kIdcDataList),
    Field::Real<&V::phase>(kIdcEightChannelPhase, -360, 360),
    Field::Check<&V::cvTimeDisplay>(kIdcCvTimeDisplay),
};

// The channel controls are addressed as kIdcChannel1 plus the array index, here and in the loops
// below, so their ids must stay consecutive and in channel order.
const ChannelField kChannelFields[] = {
    ChannelField::Check<&COptionZe::channelOn, 0>(kIdcChannel1),
    ChannelField::Check<&COptionZe::channelOn, 1>(kIdcChannel1 + 1),
    ChannelField::Check<&COptionZe::channelOn, 2>(kIdcChannel1 + 2),
    ChannelField::Check<&COptionZe::channelOn, 3>(kIdcChannel1 + 3),
    ChannelField::Check<&COptionZe::channelOn, 4>(kIdcChannel1 + 4),
    ChannelField::Check<&COptionZe::channelOn, 5>(kIdcChannel1 + 5),
    ChannelField::Check<&COptionZe::channelOn, 6>(kIdcChannel1 + 6),
    ChannelField::Check<&COptionZe::channelOn, 7>(kIdcChannel1 + 7),
    ChannelField::Check<&COptionZe::channels1To4>(kIdcChannels1To4),
    ChannelField::Check<&COptionZe::channels5To8>(kIdcChannels5To8),
    ChannelField::Check<&COptionZe::allChannels>(kIdcAllChannels),
    ChannelField::Radio<&COptionZe::channelsOverlay>(kIdcChannelsParallel),
    ChannelField::Check<&COptionZe::sameChannelDisplay>(kIdcSameChannelDisplay),
    ChannelField::Check<&COptionZe::saveSelectedChannels>(kIdcSaveSelectedChannels),
};

const GraphOptionDescriptor kOptionZe{OptionZeTemplate, kEightChannelFields, &GraphOptionDialog::FillOptionZeList,
                                      nullptr, false, false};

}  // namespace

COptionZe::COptionZe() : GraphOptionDialog(kOptionZe) {}

void COptionZe::DoDataExchange(plat::DataExchange& exchange)
{
    GraphOptionDialog::DoDataExchange(exchange);
    // These fields belong to COptionZe and not to GraphOptionValues, so they need a table and an
    // exchange of their own.
    plat::ExchangeFields<COptionZe>(exchange, *this, kChannelFields);
}

bool COptionZe::OnInitDialog()
{
    GraphOptionDialog::OnInitDialog();
    // With every flag at zero, all eight channels are switched on, so the dialog does not open
    // with an empty choice.
    if (!std::ranges::any_of(channelOn, [](std::int32_t on) { return on != 0; })) {
        channelOn.fill(1);
    }
    // The group flags are recomputed from the channels, and values the caller put there are
    // overwritten. With only channels 1 to 4 on, the three become 0, 1 and 0.
    allChannels = AllOn(0, 8) ? 1 : 0;
    channels1To4 = AllOn(0, 4) ? 1 : 0;
    channels5To8 = AllOn(4, 4) ? 1 : 0;
    ShowChannels();
    return true;
}

bool COptionZe::OnCommand(int id, plat::Notification notification)
{
    // Anything but a click on one of the three group boxes, clicks on single channels included, is
    // left to the base class.
    if (notification != plat::Notification::Clicked ||
        (id != kIdcAllChannels && id != kIdcChannels1To4 && id != kIdcChannels5To8)) {
        return GraphOptionDialog::OnCommand(id, notification);
    }
    const std::int32_t state = Check(id) != 0 ? 1 : 0;
    // Each box follows the others' current state, as the user has clicked them so far.
    for (std::size_t channel = 0; channel < channelOn.size(); ++channel) {
        channelOn[channel] = Check(kIdcChannel1 + static_cast<int>(channel)) != 0 ? 1 : 0;
    }
    if (id == kIdcAllChannels) {
        allChannels = channels1To4 = channels5To8 = state;
        SetChannels(0, 8, state);
    } else {
        const bool firstHalf = id == kIdcChannels1To4;
        (firstHalf ? channels1To4 : channels5To8) = state;
        SetChannels(firstHalf ? 0 : 4, 4, state);
        // "All CH" needs both halves. Switching on 1-4 while 5-8 are all on gives 1; with channel
        // 7 off it gives 0. Switching a half off gives 0 without looking at the other.
        allChannels = state != 0 && AllOn(firstHalf ? 4 : 0, 4) ? 1 : 0;
    }
    ShowChannels();
    return true;
}

// Tells whether count channels from the zero-based index first are all on. The bounds are not
// checked, so first + count must not exceed 8; the callers pass 0 and 8, 0 and 4, or 4 and 4.
bool COptionZe::AllOn(std::size_t first, std::size_t count) const
{
    return std::all_of(channelOn.begin() + static_cast<std::ptrdiff_t>(first),
                       channelOn.begin() + static_cast<std::ptrdiff_t>(first + count),
                       [](std::int32_t on) { return on != 0; });
}

// Writes one state to a run of channel flags, under the same bounds as AllOn. The controls change
// only when ShowChannels runs afterwards.
void COptionZe::SetChannels(std::size_t first, std::size_t count, std::int32_t state)
{
    std::fill_n(channelOn.begin() + static_cast<std::ptrdiff_t>(first), count, state);
}

// Only the "Channel" group is written back, so text typed elsewhere in the dialog stays.
void COptionZe::ShowChannels()
{
    for (std::size_t channel = 0; channel < channelOn.size(); ++channel) {
        SetCheck(kIdcChannel1 + static_cast<int>(channel), channelOn[channel]);
    }
    SetCheck(kIdcChannels1To4, channels1To4);
    SetCheck(kIdcChannels5To8, channels5To8);
    SetCheck(kIdcAllChannels, allChannels);
}
