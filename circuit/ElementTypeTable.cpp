/*
 * Holds the fixed table of placement defaults and finds a row by its editor command. The table is
 * built on first use and lives until the program ends, so returned references and row pointers
 * stay valid.
 */
#include "circuit/ElementTypeTable.h"

#include <algorithm>

const std::array<ElementTypeDefaults, 10>& ElementTypeTable()
{
    static const std::array<ElementTypeDefaults, 10> table = {{
        {1, 6, "R", 1, {1.0f}, 1, {0}},
        {2, 7, "C", 1, {1e-6f}, 1, {0}},
        {3, 8, "L", 1, {0.001f}, 1, {0}},
        {4, 9, "W", 1, {1e-4f}, 1, {0}},
        {5, 10, "Q", 2, {1e-4f, 0.5f}, 1, {0, 1}},
        {6, 31, "CC", 3, {1000.0f, 0.5f, 0.5f}, 2, {0, 1, 0}},
        {7, 32, "CD", 3, {1000.0f, 0.5f, 0.5f}, 2, {0, 1, 0}},
        {8, 33, "OFD", 2, {1e-4f, 0.5f}, 2, {0, 0}},
        {9, 34, "FD", 2, {1e-4f, 0.5f}, 2, {0, 0}},
        {10, 35, "GI", 2, {1e-4f, 0.5f}, 2, {0, 0}},
    }};
    return table;
}

const ElementTypeDefaults* ElementTypeForCommand(std::int32_t command)
{
    const auto& table = ElementTypeTable();
    const auto row = std::find_if(table.begin(), table.end(),
                                  [command](const ElementTypeDefaults& entry) { return entry.command == command; });
    // Command 10 gives the Q row; 11 matches none and gives null, which callers must expect.
    return row == table.end() ? nullptr : &*row;
}
