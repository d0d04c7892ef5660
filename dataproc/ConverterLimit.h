#pragma once

class CDataEngine;
struct ExperimentParams;

// Whether the peak in column `peak` of the engine's last search was measured on a sample at the
// current converter's limit: the peak's own sample at or beyond the level that the A.C. loops call
// an overflow (2.4 V of the converter's 2.5 V) times the sensitivity in A/V. Data shown as current
// density are compared as the currents they were measured as. Such a peak's potential and height
// are not the curve's; the reports say "Overflow" under them.
bool PeakAtConverterLimit(const CDataEngine& engine, int peak, const ExperimentParams& header);
