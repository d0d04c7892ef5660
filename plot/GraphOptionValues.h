#pragma once

#include <cstdint>
#include <string>

// The values that Graph Options shows and edits, in the record's order. The record
// (CGraphOptions) and every Graph Options dialog class carry them under the same names, so that
// copying between them is a table of member pointers.
struct GraphOptionValues {
    std::int32_t printerAxis = 0;
    std::int32_t printerBaseline = 0;
    std::int32_t printerHeader = 0;
    std::int32_t printerParameters = 0;
    std::int32_t printerResults = 0;
    std::int32_t screenAxis = 0;
    std::int32_t screenBaseline = 0;
    std::int32_t screenHeader = 0;
    std::int32_t screenParameters = 0;
    std::int32_t screenResults = 0;
    std::int32_t xFreeze = 0;
    std::int32_t yFreeze = 0;
    std::int32_t yFreezeDuringRun = 0;
    std::int32_t zFreeze = 0;
    std::int32_t xGrid = 0;
    std::int32_t yGrid = 0;
    std::int32_t xInvert = 0;
    std::int32_t yInvert = 0;
    std::int32_t zInvert = 0;
    std::int32_t xTitleOn = 0;
    std::int32_t yTitleOn = 0;
    std::int32_t eVsReference = 0;
    std::int32_t currentRecorded = 0;  // read only from here to qcmResistance
    std::int32_t dualChannel = 0;
    std::int32_t auxInput = 0;
    std::int32_t qcmData = 0;
    std::int32_t qcmResistance = 0;
    std::int32_t currentDensity = 0;
    std::int32_t cursorLock = 0;  // 1 Lock, 0 Free
    std::int32_t cvTimeDisplay = 0;
    std::int32_t applyToOverlay = 0;
    std::int32_t technique = 0;  // read only
    std::int32_t graphData = 0;
    std::int32_t graphData2 = 0;
    std::int32_t secmMode = 0;  // read only
    std::int32_t secmZData = 0;
    std::int32_t secmData = 0;
    std::int32_t dataSelection = 0;
    std::int32_t ecnMode = 0;  // read only
    std::int32_t segmentFrom = 0;
    std::int32_t segmentTo = 0;
    std::int32_t extraPointCount = 0;  // read only
    float segments = 0.0f;             // read only
    float phase = 0.0f;
    float electrodeArea = 0.0f;
    float xMin = 0.0f;
    float xMax = 0.0f;
    float yMin = 0.0f;
    float yMax = 0.0f;
    float zMin = 0.0f;
    float zMax = 0.0f;
    float xScale = 0.0f;
    float yScale = 0.0f;
    float overlayDelay = 0.0f;
    std::string header;
    std::string note;
    std::string xTitle;
    std::string xUnit;
    std::string yTitle;
    std::string yUnit;
    std::string refElectrode;
    std::int32_t view3dColor = 0;
    std::int32_t view3dGridlines = 0;
    std::int32_t view3dTriangulate = 0;
    std::int32_t view3dYScale = 0;
    std::int32_t view3dSmoothing = 0;
    std::int32_t view3dGlasses = 0;
    float view3dZScale = 0.0f;
    std::int32_t view3dAxes = 0;
    std::int32_t impedance3dPlot = 0;  // 0 Nyquist, 1 Bode, -1 none
    std::int32_t projectionsOnly = 0;

    bool operator==(const GraphOptionValues&) const = default;
};
