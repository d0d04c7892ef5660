#pragma once

#include <array>
#include <cstdint>

#include "macro/ChannelRunFlags.h"
#include "platform/Dialog.h"

// Whether the group keeps channels with a run in progress out (the sweep dialogs and the run status
// of the eight-channel instrument) or knows nothing of runs (the step and time-base dialogs).
enum class ChannelRuns { Excluded, Ignored };

// "Also apply to": the channel boxes "CH1" .. "CH8" and "All" of the eight-channel instrument's
// dialogs. The channel being edited is always among those that receive the parameters; where runs
// are excluded, a channel with a run in progress shows indeterminate and cannot be chosen. The
// handlers keep the flags and set the boxes themselves.
template <class M>
struct ChannelGroup {
    int firstBoxId;  // the eight boxes have consecutive ids
    int allBoxId;
    std::array<std::int32_t, 8> M::*channels;
    std::int32_t M::*all;
    std::int32_t M::*current;  // the edited channel, 0 .. 7; any other value names none
    ChannelRuns runs = ChannelRuns::Excluded;
};

namespace channel_group {

inline constexpr int kIndeterminate = 2;

template <class M>
bool IsRunning(const ChannelGroup<M>& group, int channel)
{
    return group.runs == ChannelRuns::Excluded && g_channelRunning[static_cast<std::size_t>(channel)] != 0;
}

template <class M>
int CurrentChannel(const M& members, const ChannelGroup<M>& group)
{
    const std::int32_t current = members.*group.current;
    return current >= 0 && current < 8 ? current : -1;
}

// The boxes of the free channels show their flags; those of running channels are left alone.
template <class M>
void ShowChannelBoxes(plat::Dialog& dialog, const M& members, const ChannelGroup<M>& group)
{
    for (int channel = 0; channel < 8; ++channel) {
        if (!IsRunning(group, channel)) {
            dialog.SetCheck(group.firstBoxId + channel, (members.*group.channels)[static_cast<std::size_t>(channel)]);
        }
    }
}

// "All" stands for every free channel being chosen; its box changes only when it is clicked.
template <class M>
void UpdateApplyToAll(plat::Dialog& dialog, M& members, const ChannelGroup<M>& group)
{
    bool all = true;
    for (int channel = 0; channel < 8; ++channel) {
        all = all && (IsRunning(group, channel) || (members.*group.channels)[static_cast<std::size_t>(channel)] != 0);
    }
    members.*group.all = all ? 1 : 0;
    ShowChannelBoxes(dialog, members, group);
}

}  // namespace channel_group

template <class M>
void OpenChannelGroup(plat::Dialog& dialog, M& members, const ChannelGroup<M>& group)
{
    const int current = channel_group::CurrentChannel(members, group);
    if (current >= 0) {
        (members.*group.channels)[static_cast<std::size_t>(current)] = 1;
    }
    for (int channel = 0; channel < 8; ++channel) {
        if (channel_group::IsRunning(group, channel)) {
            dialog.SetCheck(group.firstBoxId + channel, channel_group::kIndeterminate);
        }
    }
    channel_group::ShowChannelBoxes(dialog, members, group);
}

// A click on a box of the group; false when the control is not the group's.
template <class M>
bool ChannelGroupClick(plat::Dialog& dialog, M& members, const ChannelGroup<M>& group, int id)
{
    auto& flags = members.*group.channels;
    const int current = channel_group::CurrentChannel(members, group);
    if (id == group.allBoxId) {
        std::int32_t& all = members.*group.all;
        all = all == 0 ? 1 : 0;
        for (int channel = 0; channel < 8; ++channel) {
            if (!channel_group::IsRunning(group, channel)) {
                flags[static_cast<std::size_t>(channel)] = all;
            }
        }
        if (all == 0 && current >= 0) {
            flags[static_cast<std::size_t>(current)] = 1;
        }
        channel_group::ShowChannelBoxes(dialog, members, group);
        return true;
    }
    const int channel = id - group.firstBoxId;
    if (channel < 0 || channel >= 8) {
        return false;
    }
    std::int32_t& flag = flags[static_cast<std::size_t>(channel)];
    if (channel_group::IsRunning(group, channel)) {
        dialog.SetCheck(id, channel_group::kIndeterminate);
        flag = 0;
        return true;
    }
    flag = flag == 0 || channel == current ? 1 : 0;
    dialog.SetCheck(id, flag);
    channel_group::UpdateApplyToAll(dialog, members, group);
    return true;
}
