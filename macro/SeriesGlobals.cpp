#include "macro/SeriesGlobals.h"

std::int32_t g_repeatPeakShape = 0;
std::int32_t g_repeatDataType = 0;

void ResetSeriesGlobals()
{
    g_repeatPeakShape = 0;
    g_repeatDataType = 0;
}
