#pragma once

#include <cstddef>

#include "dataproc/DataEngine.h"

// The numeric engine of one display transform: initialised on construction and released on every way
// out of the transform. Ready() is false when the work memory could not be had; the transform then
// leaves the copy.
class CPlotEngine {
public:
    explicit CPlotEngine(std::size_t capacity);
    ~CPlotEngine();
    CPlotEngine(const CPlotEngine&) = delete;
    CPlotEngine& operator=(const CPlotEngine&) = delete;

    bool Ready() const { return m_ready; }
    CDataEngine& operator*() { return m_engine; }
    CDataEngine* operator->() { return &m_engine; }

private:
    CDataEngine m_engine;
    bool m_ready = false;
};
