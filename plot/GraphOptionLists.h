#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "plot/GraphOptionValues.h"

// The lists of the Graph Options dialogs as data: which entries each list shows for the data set
// the values describe.

using ListEntries = std::span<const std::string_view>;

// The "D&ata:" list of COptionCC: the entries of the first row of its table that holds, and
// whether a data choice above 2 is taken back to 0.
struct OptionCCDataList {
    ListEntries entries;
    bool choiceAbove2BecomesZero = false;
};
OptionCCDataList OptionCCData(const GraphOptionValues& values);
// "Data &2:" of COptionCC: only technique 27 with auxiliary data has one.
ListEntries OptionCCData2(const GraphOptionValues& values);

// "D&ata:" of COptCV2: the linear-sweep list, or the groups that the recorded signals call for.
std::vector<std::string_view> OptCV2Data(const GraphOptionValues& values, bool linearSweep);

ListEntries OptionACData(const GraphOptionValues& values);
ListEntries OptionACData2(const GraphOptionValues& values);
ListEntries OptTafelData();
ListEntries OptionSECMPlot();
ListEntries OptionSECMData(const GraphOptionValues& values);
// "D&ata:" of the eight-channel COptionZe, by technique.
ListEntries OptionZeData(const GraphOptionValues& values);
