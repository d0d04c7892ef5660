#pragma once

#include <cstdint>

class CDocFile;

// The index range File Open's take-over shows of a read data file: the file's header and values
// prepared for display as a fresh document takes them over, on display arrays of its own. The
// file's arrays are only read.
struct FileDisplayRange {
    std::int32_t from = 0;
    std::int32_t to = 0;

    static FileDisplayRange Of(CDocFile& file);
    bool Empty() const { return to - from < 1; }
};
