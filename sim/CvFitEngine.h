#pragma once

// CV simulation and fitting state embedded in the document. Stand-in until the simulation
// subsystem fills it: it has no state of its own yet and nothing to release.
class CCvFitEngine {
public:
    // Hand-off of a fit to the view's paint and the scales the fit draws with.
    int m_fitRequested = 0;
    int m_fitStopRequested = 0;
    int m_fitRunning = 0;
    int m_fitHeaderShown = 0;
    float m_fitXScale = 0.0f;
    float m_fitYScale = 0.0f;
    float m_fitPlotXMax = 0.0f;
    float m_fitPlotXMin = 0.0f;
    int m_fitClientWidth = 0;
    int m_fitClientHeight = 0;
    float m_fitWindowE1 = 0.0f;
    float m_fitWindowE2 = 0.0f;
    int baselinesOff = 0;
};
