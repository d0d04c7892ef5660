#include "dataproc/DataProcGlobals.h"

std::array<float, 10> g_lastBaselineProposal{};
CalibFields g_calibMemory;
StdAddFields g_stdAddMemory;
ReportFields g_reportMemory;
TimeDepFields g_timeDepMemory;

void ResetDataProcGlobals()
{
    g_lastBaselineProposal.fill(0.0f);
    g_calibMemory = {};
    g_stdAddMemory = {};
    g_reportMemory = {};
    g_timeDepMemory = {};
}
