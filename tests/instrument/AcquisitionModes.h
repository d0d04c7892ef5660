#pragma once

#include <cstdint>

// How the instrument streams the points of a run, by the acquisition mode word of the parameter
// block. Each mode is one row; a new mode is a new row.
struct AcquisitionMode {
    std::int32_t mode;
    int readingBytes;       // bytes of one reading, little-endian
    bool summed;            // one reading per millivolt, each a sum of N converter samples
    bool buffered;          // the whole scan is collected first and sent after it
    bool gainByte;          // each reading follows a byte with the range index it was taken in
    int samplesPerWord;     // N = this x the samples word of the block (summed modes)
    bool polledOnFastLink;  // buffered unless the block's fast-link word is 1
};

// The row of a mode; none for a mode the instrument does not know.
const AcquisitionMode* FindAcquisitionMode(std::int32_t mode);
