#pragma once

#include <cstdint>

// What Data Point Modifying asks before the view takes the mouse: the part of the data to show
// (a segment of sweep data or a data set of multi-block data) and whether the dragged points
// change the raw data as well.
struct ModifyChoice {
    std::int32_t overrideData = 1;
    std::int32_t technique = 0;
    std::int32_t selection = 0;

    // Shows the dialog of the technique; 1 after OK with the choice taken back, 0 after Cancel.
    int Run();
};
