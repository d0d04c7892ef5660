#include "dataproc/DataProcGlobals.h"

std::array<float, 10> g_lastBaselineProposal{};

void ResetDataProcGlobals()
{
    g_lastBaselineProposal.fill(0.0f);
}
