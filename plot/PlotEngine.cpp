#include "plot/PlotEngine.h"

#include <algorithm>
#include <limits>

CPlotEngine::CPlotEngine(std::size_t capacity)
    : m_engine(static_cast<int>(std::min<std::size_t>(capacity, std::numeric_limits<int>::max())))
{
    m_ready = m_engine.Init();
}

CPlotEngine::~CPlotEngine()
{
    m_engine.Release();
}
