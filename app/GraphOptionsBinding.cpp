#include "app/GraphOptionsBinding.h"

#include <string>
#include <variant>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "plot/GraphOptions.h"
#include "plot/PlotGlobals.h"
#include "run/RunGlobals.h"

namespace {

using V = GraphOptionValues;

template <class T>
struct Bind {
    T V::*field;
    T& (*source)(CIzDoc&);
    bool writeBack = true;
};
using Binding = std::variant<Bind<std::int32_t>, Bind<float>, Bind<std::string>>;

constexpr bool kReadOnly = false;

// In the record's order.
const Binding kBindings[] = {
    Bind<std::int32_t>{&V::printerAxis, [](CIzDoc&) -> std::int32_t& { return g_plotOptions[2]; }},
    Bind<std::int32_t>{&V::printerBaseline, [](CIzDoc&) -> std::int32_t& { return g_plotOptions[0]; }},
    Bind<std::int32_t>{&V::printerHeader, [](CIzDoc&) -> std::int32_t& { return g_plotOptions[1]; }},
    Bind<std::int32_t>{&V::printerParameters, [](CIzDoc&) -> std::int32_t& { return g_plotOptions[3]; }},
    Bind<std::int32_t>{&V::printerResults, [](CIzDoc&) -> std::int32_t& { return g_plotOptions[4]; }},
    Bind<std::int32_t>{&V::screenAxis, [](CIzDoc&) -> std::int32_t& { return g_plotOptions[5]; }},
    Bind<std::int32_t>{&V::screenBaseline, [](CIzDoc&) -> std::int32_t& { return g_plotOptions[6]; }},
    Bind<std::int32_t>{&V::screenHeader, [](CIzDoc&) -> std::int32_t& { return g_plotOptions[7]; }},
    Bind<std::int32_t>{&V::screenParameters, [](CIzDoc&) -> std::int32_t& { return g_plotOptions[8]; }},
    Bind<std::int32_t>{&V::screenResults, [](CIzDoc&) -> std::int32_t& { return g_plotOptions[9]; }},
    Bind<std::int32_t>{&V::xFreeze, [](CIzDoc& d) -> std::int32_t& { return d.m_params.plotOptionE; }},
    Bind<std::int32_t>{&V::yFreeze, [](CIzDoc& d) -> std::int32_t& { return d.m_params.plotOptionF; }},
    Bind<std::int32_t>{&V::yFreezeDuringRun, [](CIzDoc&) -> std::int32_t& { return g_yFreezeDuringRun; }},
    Bind<std::int32_t>{&V::zFreeze, [](CIzDoc& d) -> std::int32_t& { return d.m_params.plotOptionG; }},
    Bind<std::int32_t>{&V::xGrid, [](CIzDoc&) -> std::int32_t& { return g_axisOptionA; }},
    Bind<std::int32_t>{&V::yGrid, [](CIzDoc&) -> std::int32_t& { return g_axisOptionB; }},
    Bind<std::int32_t>{&V::xInvert, [](CIzDoc& d) -> std::int32_t& { return d.m_axisOptions[0]; }},
    Bind<std::int32_t>{&V::yInvert, [](CIzDoc& d) -> std::int32_t& { return d.m_axisOptions[1]; }},
    Bind<std::int32_t>{&V::zInvert, [](CIzDoc& d) -> std::int32_t& { return d.m_axisOptions[2]; }},
    Bind<std::int32_t>{&V::xTitleOn, [](CIzDoc& d) -> std::int32_t& { return d.m_params.plotOptionA; }},
    Bind<std::int32_t>{&V::yTitleOn, [](CIzDoc& d) -> std::int32_t& { return d.m_params.plotOptionB; }},
    Bind<std::int32_t>{&V::eVsReference, [](CIzDoc&) -> std::int32_t& { return g_graphOptionA; }},
    Bind<std::int32_t>{&V::currentRecorded, [](CIzDoc& d) -> std::int32_t& { return d.m_params.plotOptionD; },
                       kReadOnly},
    Bind<std::int32_t>{&V::dualChannel, [](CIzDoc& d) -> std::int32_t& { return d.m_params.dualChannelData; },
                       kReadOnly},
    Bind<std::int32_t>{&V::auxInput, [](CIzDoc& d) -> std::int32_t& { return d.m_params.auxInputOn; }, kReadOnly},
    Bind<std::int32_t>{&V::qcmData, [](CIzDoc& d) -> std::int32_t& { return d.m_params.qcmOn; }, kReadOnly},
    Bind<std::int32_t>{&V::qcmResistance, [](CIzDoc& d) -> std::int32_t& { return d.m_params.plotOptionC; },
                       kReadOnly},
    Bind<std::int32_t>{&V::currentDensity, [](CIzDoc& d) -> std::int32_t& { return d.m_params.currentDensity; }},
    Bind<std::int32_t>{&V::cursorLock, [](CIzDoc&) -> std::int32_t& { return g_graphOptionB; }},
    Bind<std::int32_t>{&V::cvTimeDisplay, [](CIzDoc&) -> std::int32_t& { return g_cvTimeDisplay; }},
    Bind<std::int32_t>{&V::applyToOverlay, [](CIzDoc&) -> std::int32_t& { return g_applyToOverlay; }},
    Bind<std::int32_t>{&V::technique, [](CIzDoc& d) -> std::int32_t& { return d.m_params.technique; }, kReadOnly},
    Bind<std::int32_t>{&V::graphData, [](CIzDoc& d) -> std::int32_t& { return d.m_graphData; }},
    Bind<std::int32_t>{&V::graphData2, [](CIzDoc& d) -> std::int32_t& { return d.m_graphData2; }},
    Bind<std::int32_t>{&V::secmMode, [](CIzDoc& d) -> std::int32_t& { return d.m_params.secmMode; }, kReadOnly},
    Bind<std::int32_t>{&V::secmZData, [](CIzDoc& d) -> std::int32_t& { return d.m_params.plotOptionH; }},
    Bind<std::int32_t>{&V::secmData, [](CIzDoc& d) -> std::int32_t& { return d.m_params.plotOptionI; }},
    Bind<std::int32_t>{&V::dataSelection, [](CIzDoc& d) -> std::int32_t& { return d.m_params.plotData2; }},
    Bind<std::int32_t>{&V::ecnMode, [](CIzDoc& d) -> std::int32_t& { return d.m_params.ecnMode; }, kReadOnly},
    Bind<std::int32_t>{&V::segmentFrom, [](CIzDoc& d) -> std::int32_t& { return d.m_params.segmentFrom; }},
    Bind<std::int32_t>{&V::segmentTo, [](CIzDoc& d) -> std::int32_t& { return d.m_params.segmentTo; }},
    Bind<std::int32_t>{&V::extraPointCount, [](CIzDoc& d) -> std::int32_t& { return d.m_params.extraPointCount; },
                       kReadOnly},
    Bind<float>{&V::segments, [](CIzDoc& d) -> float& { return d.m_params.segments; }, kReadOnly},
    Bind<float>{&V::phase, [](CIzDoc& d) -> float& { return d.m_params.phase; }},
    Bind<float>{&V::electrodeArea, [](CIzDoc& d) -> float& { return d.m_params.electrodeArea; }},
    Bind<float>{&V::xMin, [](CIzDoc& d) -> float& { return d.m_params.axisXMin; }},
    Bind<float>{&V::xMax, [](CIzDoc& d) -> float& { return d.m_params.axisXMax; }},
    Bind<float>{&V::yMin, [](CIzDoc& d) -> float& { return d.m_params.axisYMin; }},
    Bind<float>{&V::yMax, [](CIzDoc& d) -> float& { return d.m_params.axisYMax; }},
    Bind<float>{&V::zMin, [](CIzDoc& d) -> float& { return d.m_params.axisExtraA; }},
    Bind<float>{&V::zMax, [](CIzDoc& d) -> float& { return d.m_params.axisExtraB; }},
    Bind<float>{&V::xScale, [](CIzDoc&) -> float& { return g_xScale; }},
    Bind<float>{&V::yScale, [](CIzDoc&) -> float& { return g_yScale; }},
    Bind<float>{&V::overlayDelay, [](CIzDoc& d) -> float& { return d.m_simDisplay[2]; }},
    Bind<std::string>{&V::header, [](CIzDoc& d) -> std::string& { return d.m_paramText[2]; }},
    Bind<std::string>{&V::note, [](CIzDoc& d) -> std::string& { return d.m_paramText[3]; }},
    Bind<std::string>{&V::xTitle, [](CIzDoc& d) -> std::string& { return d.m_paramText[4]; }},
    Bind<std::string>{&V::xUnit, [](CIzDoc& d) -> std::string& { return d.m_paramText[5]; }},
    Bind<std::string>{&V::yTitle, [](CIzDoc& d) -> std::string& { return d.m_paramText[6]; }},
    Bind<std::string>{&V::yUnit, [](CIzDoc& d) -> std::string& { return d.m_paramText[7]; }},
    Bind<std::string>{&V::refElectrode, [](CIzDoc&) -> std::string& { return g_refElectrode; }},
};

}  // namespace

void FillGraphOptions(CIzDoc& doc, CGraphOptions& options)
{
    for (const Binding& binding : kBindings) {
        std::visit([&](const auto& bind) { options.*bind.field = bind.source(doc); }, binding);
    }
    options.view3dColor = 0;
    options.view3dGridlines = 0;
    options.view3dTriangulate = 0;
    options.view3dYScale = 0;
    options.view3dSmoothing = 0;
    options.view3dGlasses = 0;
    options.view3dZScale = 1.0f;
    options.view3dAxes = -1;
    options.impedance3dPlot = -1;
    options.projectionsOnly = 0;
}

void StoreGraphOptions(const CGraphOptions& options, CIzDoc& doc)
{
    for (const Binding& binding : kBindings) {
        std::visit(
            [&](const auto& bind) {
                if (bind.writeBack) {
                    bind.source(doc) = options.*bind.field;
                }
            },
            binding);
    }
}
