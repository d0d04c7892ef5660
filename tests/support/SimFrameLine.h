#pragma once

// The simulated instrument's log line of a command frame: "frame", then the command word, the
// word count and the data words, each as two hexadecimal bytes, low byte first.

#include <cstdio>
#include <string>
#include <vector>

inline std::string FrameLine(int code, const std::vector<int>& words)
{
    std::string line = "frame";
    const auto add = [&line](int word) {
        char bytes[16];
        std::snprintf(bytes, sizeof bytes, " %02X %02X", word & 0xff, (word >> 8) & 0xff);
        line += bytes;
    };
    add(code);
    add(static_cast<int>(words.size()));
    for (const int word : words) {
        add(word);
    }
    return line;
}
