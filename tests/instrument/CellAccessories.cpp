/*
 * Turns command codes into changes of a small set of integer states and reports each real change
 * as a line of text. Apply maps the code to one or two states, and Set compares, stores and
 * reports, so a command that repeats the current state stays silent.
 */
#include "tests/instrument/CellAccessories.h"

#include <cstdio>

void CellAccessories::Apply(std::uint16_t code, const std::vector<std::uint16_t>& words, double now)
{
    // A frame without data words counts as 0, so command 3 with no words sets code 0, not
    // mid-scale.
    const int first = words.empty() ? 0 : words[0];
    switch (code) {
    case 1: Set("cell", m_cell, 0, now); break;
    case 2: Set("cell", m_cell, 1, now); break;
    case 3: Set("e1-code", m_e1Code, first, now); break;
    case 4: Set("e2-code", m_e2Code, first, now); break;
    case 31: Set("purge", m_purge, 1, now); break;
    case 32: Set("purge", m_purge, 0, now); break;
    case 33:
    case 34:
        Set("stir-line", m_stirLine, first, now);
        Set("stirrer", m_stirrer, code == 33 ? 1 : 0, now);
        break;
    case 35: Set("drops", m_drops, m_drops + 1, now); break;
    case 36:
        Set("e1-code", m_e1Code, first, now);
        Set("cell", m_cell, 1, now);
        break;
    case 37: Set("cell", m_cell, 0, now); break;
    case 91:
    case 92:
    case 93:
    case 94: {
        char name[16];
        std::snprintf(name, sizeof name, "switch%d", code);
        Set(name, m_switchWords[static_cast<std::size_t>(code - 91)], first, now);
        break;
    }
    default: break;
    }
}

void CellAccessories::Set(const char* name, int& value, int wanted, double now)
{
    if (value == wanted) {
        return;
    }
    // Stored before the report, so a callback that queries the object sees the new value.
    value = wanted;
    char line[64];
    std::snprintf(line, sizeof line, "state %s %d at %.3f", name, value, now);
    m_report(line);
}
