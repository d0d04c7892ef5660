#pragma once

#include <array>
#include <cstdint>

#include "plot/GraphOptionDialog.h"

// Graph Options of eight-channel data: the shared controls, segments, phase and a data list, and
// the "Channel" group that picks the channels shown and how.
class COptionZe : public GraphOptionDialog {
public:
    COptionZe();

    std::array<std::int32_t, 8> channelOn{};  // "Ch 1" .. "Ch 8"
    std::int32_t channels1To4 = 0;            // "CH 1-4"
    std::int32_t channels5To8 = 0;            // "CH 5-8"
    std::int32_t allChannels = 0;             // "All CH"
    std::int32_t channelsOverlay = 0;         // 0 "Parallel", 1 "Overlay"
    std::int32_t sameChannelDisplay = 0;      // "Same channel display for different files"
    std::int32_t saveSelectedChannels = 0;    // "Save files with sellected channels"

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    bool AllOn(std::size_t first, std::size_t count) const;
    void SetChannels(std::size_t first, std::size_t count, std::int32_t state);
    void ShowChannels();
};
