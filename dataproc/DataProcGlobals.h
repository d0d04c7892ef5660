#pragma once

#include <array>

#include "dataproc/AnalysisFields.h"

// Process-wide state of data processing.

// The last baseline-window proposal (From/To of five windows), kept for the program's lifetime:
// a proposal that repeats it leaves the user's own windows in place.
extern std::array<float, 10> g_lastBaselineProposal;

// The analysis dialogs' values for the program run, shared by all documents and never saved.
extern CalibFields g_calibMemory;
extern StdAddFields g_stdAddMemory;
extern ReportFields g_reportMemory;
extern TimeDepFields g_timeDepMemory;

void ResetDataProcGlobals();
