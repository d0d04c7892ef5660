#pragma once

#include <cstdint>
#include <string>

#include "app/BarArchive.h"

// Where a bar sits: the pane values every bar keeps in its profile section, and its visibility.
class BarPaneState {
public:
    std::int32_t id = 0;  // the bar's control id
    BarRect rectRecentFloat;
    BarRect rectRecentDocked;
    std::uint32_t recentFrameAlignment = 0;
    std::int32_t recentRowIndex = 0;
    std::int32_t isFloating = 0;
    std::int32_t mruWidth = 0;
    std::int32_t pinState = 0;
    std::int32_t isVisible = 1;
    bool loaded = false;  // the visibility was read from the profile

    // The eight pane values, then "IsVisible", each group through its own store; true always.
    bool Save(const std::string& section) const;
    // Each absent value leaves the member unchanged.
    void Load(const std::string& section);
};
