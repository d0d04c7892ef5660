#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "circuit/CircuitElement.h"
#include "circuit/CircuitPoint.h"
#include "circuit/CircuitTables.h"
#include "circuit/CircuitWire.h"
#include "circuit/ReduceNode.h"
#include "platform/DrawTypes.h"

// The equivalent circuit of an impedance document with everything the circuit editor, the
// impedance simulation and the fitting keep between two paints of the view: the element and wire
// tables, the editor state the view hands over, the simulation settings and curves, the undo
// history and the work areas. One lives in every document; all tables are fixed arrays inside
// the object, so nothing is allocated while editing. The methods are spread over files by topic
// (CircuitModel*.cpp).
class CCircuitModel {
public:
    static constexpr std::size_t kElementSlots = CircuitTables::kElementSlots;
    static constexpr std::size_t kWireSlots = CircuitTables::kWireSlots;
    static constexpr std::size_t kParamSlots = CircuitElement::kParamSlots;
    static constexpr std::size_t kUndoDepth = 51;
    static constexpr std::size_t kMaxGridPoints = 2600;
    static constexpr std::size_t kDataSlots = 2 * kMaxGridPoints;  // data or simulated, then fitted
    static constexpr std::int32_t kLeftTerminal = 1;
    static constexpr std::int32_t kRightTerminal = 2;
    static constexpr std::int32_t kLeftTerminalType = 90;
    static constexpr std::int32_t kRightTerminalType = 89;
    static constexpr CircuitPoint kLeftTerminalHome{300, 5000};
    static constexpr CircuitPoint kRightTerminalHome{9600, 5000};
    static constexpr float kOpenValue = 1e20f;    // an element impedance that cannot be formed
    static constexpr float kOpenNetwork = 1e37f;  // no path between the terminals

    // Result kinds of StoreResults and m_resultState.
    static constexpr std::int32_t kSimulatedCurve = 1;
    static constexpr std::int32_t kFittedCurve = 2;

    CCircuitModel();
    CCircuitModel(const CCircuitModel&) = delete;
    CCircuitModel& operator=(const CCircuitModel&) = delete;

    // --- Tables and history (CircuitModel.cpp, CircuitModelUndo.cpp) ---------------------------
    void Clear();
    void ClearUndoHistory();
    void PushUndo();
    void UndoRedo(std::int32_t undo);
    // The editor's acknowledgement and refusal sound: eight beeps in a row.
    static void SignalBeep();
    void CreateLabelFont();
    // A circuit read from a data file: counts, element slots 1..20 and wire slots 0..40, then a
    // fresh history holding it, its values as the saved values and the range taken from the data.
    void TakeLoadedCircuit(const CircuitTables& tables);

    // --- Impedance (CircuitModelImpedance.cpp) --------------------------------------------------
    void ElementImpedance(std::int32_t element, float omega, float sqrtOmega);
    static void ComplexTanh(double x, double y, double& re, double& im);
    static void ComplexCoth(double x, double y, double& re, double& im);

    // --- Simulation (CircuitModelSimulate.cpp) --------------------------------------------------
    // 1 when the curve over the frequency grid was computed, 0 after a message.
    std::int32_t Simulate();
    // The range and points per decade of the present data's header (while the user has set none).
    void TakeRangeFromHeader(float lowFreq, float highFreq, float pointsPerDecade);
    void BuildFrequencyGrid();
    void EvaluatePoints(std::int32_t first, std::int32_t last);
    void StoreResults(std::int32_t kind);

    // --- Network reduction (CircuitModelReduce.cpp) ---------------------------------------------
    void ReduceNetwork();
    void ParallelImpedance(std::int32_t a, std::int32_t b);
    void DeltaToStar(std::int32_t a, std::int32_t b, std::int32_t c);

    // --- The circuit ----------------------------------------------------------------------------
    std::array<CircuitElement, kElementSlots> m_elements{};
    std::int32_t m_elementCount = 2;
    std::array<CircuitWire, kWireSlots> m_wires{};
    std::int32_t m_wireCount = 0;
    std::string m_fileName;
    std::string m_spareText;
    plat::FontSpec m_font;

    // --- Editor state handed over by the view and the commands ----------------------------------
    float m_symbolScale = 1.0f;
    float m_pixelToLogicalX = 1.0f;
    float m_pixelToLogicalY = 1.0f;
    plat::Rect m_viewRect;
    std::int32_t m_printing = 0;
    std::int32_t m_pendingCommand = 0;
    std::int32_t m_keyCode = 0;
    std::int32_t m_lButtonDownPending = 0;
    std::int32_t m_lButtonUpPending = 0;
    std::int32_t m_mouseMovePending = 0;
    std::int32_t m_dblClickPending = 0;
    CircuitPoint m_lButtonDownPoint;
    CircuitPoint m_lButtonUpPoint;
    CircuitPoint m_mouseMovePoint;
    CircuitPoint m_dblClickPoint;
    std::int32_t m_activeElement = 0;
    std::int32_t m_selectedElement = 0;
    std::int32_t m_selectedWire = 0;
    std::int32_t m_dialogElement = 0;
    std::int32_t m_hitWireCount = 0;
    std::array<std::int32_t, 10> m_hitWires{};  // positions 1 to 9
    std::array<std::int32_t, kElementSlots> m_shorted{};
    std::int32_t m_rankMode = 0;
    std::int32_t m_moveDirection = 0;
    // Mouse interaction.
    CircuitPoint m_cursorPos;
    CircuitPoint m_rubberEnd;
    CircuitPoint m_prevRubberEnd;
    CircuitPoint m_dragOrigin;
    CircuitPoint m_dragPos;
    CircuitPoint m_grabOffset;
    std::int32_t m_dragging = 0;
    std::int32_t m_segmentDragState = 0;
    std::int32_t m_selectedSegment = 0;
    std::int32_t m_targetRightEnd = 0;
    std::int32_t m_targetLeftEnd = 0;
    std::int32_t m_linkResult = 0;
    std::int32_t m_hoverRightEnd = 0;
    std::int32_t m_hoverLeftEnd = 0;
    std::int32_t m_linkFromRightEnd = 0;
    std::int32_t m_linkFromLeftEnd = 0;
    // Drawing metrics of the label font.
    std::int32_t m_charWidth = 0;
    std::int32_t m_lineHeight = 0;

    // --- Simulation settings, data and result curves --------------------------------------------
    float m_lowFreq = 0.01f;  // Hz
    float m_highFreq = 1000.0f;
    std::int32_t m_pointsPerDecade = 12;
    std::int32_t m_freqRangeSet = 0;
    std::int32_t m_fileChosen = 0;
    std::int32_t m_pointCount = 0;
    std::int32_t m_dataCount = 0;
    std::array<float, kDataSlots> m_dataFreq{};
    std::array<float, kDataSlots> m_dataZre{};
    std::array<float, kDataSlots> m_dataZim{};
    std::int32_t m_resultState = 0;
    std::int32_t m_showFitText = 0;
    std::int32_t m_fitArmed = 0;
    float m_fitError = 1e20f;
    float m_fitTolerance = 1e-6f;
    std::uint32_t m_fitStartTick = 0;
    std::uint32_t m_fitElapsedMs = 0;
    std::array<std::array<float, kParamSlots>, kElementSlots> m_savedValues{};
    std::array<std::uint8_t, 216> m_legacyRecord{};
    std::array<char, 70> m_text{};

    // --- Undo history: snapshot 0 newest, 50 oldest ---------------------------------------------
    std::array<std::array<CircuitElement, kElementSlots>, kUndoDepth> m_undoElements{};
    std::array<std::int32_t, kUndoDepth> m_undoElementCount{};
    std::array<std::array<CircuitWire, kWireSlots>, kUndoDepth> m_undoWires{};
    std::array<std::int32_t, kUndoDepth> m_undoWireCount{};
    std::array<std::string, kUndoDepth> m_undoFileName;
    std::int32_t m_undoPos = 0;
    std::int32_t m_undoHasElements = 0;
    std::int32_t m_undoHasWires = 0;

    // --- Impedance simulation work areas --------------------------------------------------------
    std::array<ReduceNode, kElementSlots> m_reduceLinks{};
    std::array<float, kMaxGridPoints> m_omega{};
    std::array<float, kMaxGridPoints> m_sqrtOmega{};
    std::array<float, kMaxGridPoints> m_measZRe{};
    std::array<float, kMaxGridPoints> m_measZIm{};
    std::array<float, kMaxGridPoints> m_calcZRe{};
    std::array<float, kMaxGridPoints> m_calcZIm{};
    std::array<float, kMaxGridPoints> m_weight{};
    float m_networkZRe = 0.0f;
    float m_networkZIm = 0.0f;
    std::int32_t m_reduceCount = 0;
    std::int32_t m_activeCount = 0;

    // --- Fitting state --------------------------------------------------------------------------
    std::int32_t m_fitFirst = 0;
    std::int32_t m_fitLast = 0;
    std::int32_t m_fitPointCount = 0;
    float m_bestShownError = 1e20f;
    std::int32_t m_freeParamCount = 0;

private:
    void ResetDataArrays();
    float GridRatio() const;

    void CopyForReduction();
};
