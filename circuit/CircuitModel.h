#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "circuit/CircuitElement.h"
#include "circuit/CircuitPoint.h"
#include "circuit/CircuitTables.h"
#include "circuit/CircuitWire.h"
#include "circuit/ReduceNode.h"
#include "circuit/ReductionPlan.h"
#include "platform/DrawTypes.h"

namespace plat {
class DrawContext;
class Window;
}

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

    // --- Table operations and hit tests (CircuitModelEdit.cpp, CircuitModelWires.cpp) -----------
    // Logical point of a client point in pixels, by the factors of the last paint.
    CircuitPoint PixelToLogical(CircuitPoint pixel) const;
    // 1 or 2 for a terminal, i for the left end or i + 100 for the right end of element i, else 0.
    std::int32_t HitTest(std::int32_t px, std::int32_t py) const;
    // The element whose right end (rightOf) or left end (leftOf) is near; unchanged when none.
    void EndsAt(std::int32_t x, std::int32_t y, std::int32_t& rightOf, std::int32_t& leftOf) const;
    // Fills the hit list with the signed numbers of the wires under the point (the first 9).
    void WiresAt(std::int32_t x, std::int32_t y);
    std::int32_t InsertElement();
    void SpliceIntoWires(std::int32_t element, plat::DrawContext& dc);
    std::int32_t ResolveOverlap(CircuitPoint& point, std::int32_t self) const;
    void DeleteElement(std::int32_t element);
    std::int32_t AddWire(std::int32_t a, std::int32_t b, plat::DrawContext& dc);
    void ReplaceLink(std::int32_t end, std::int32_t oldEnd, std::int32_t newEnd);
    void DeleteWire(std::int32_t wire);
    void PruneWires();
    // Draws the text over the circuit, shows it and holds it for two seconds between two signals.
    void ShowTransientMessage(std::int32_t x, std::int32_t y, std::string_view text, plat::DrawContext& dc);
    // Shows what is drawn so far on the screen and blocks, without dispatching input, until
    // `milliseconds` have passed since `startTick`.
    static void HoldPicture(plat::DrawContext& dc, std::uint32_t startTick, std::uint32_t milliseconds);

    // --- Editor interaction (CircuitModelInteract.cpp) ------------------------------------------
    // The element 3..n whose body lies under the logical point, or 0; a hit grabs it.
    std::int32_t HitTestElementBody(std::int32_t x, std::int32_t y);
    // Wire x 100 + segment of the first wire segment under the logical point, or 0.
    std::int32_t HitTestWire(std::int32_t x, std::int32_t y) const;
    void OnEditorButtonDown(plat::DrawContext& dc);
    void OnEditorMouseMove(plat::DrawContext& dc);
    void OnEditorButtonUp(plat::DrawContext& dc);
    void CutSelection();
    static bool IsPlacementCommand(std::int32_t code);

    // --- Editor paint and commands (CircuitModelEditor.cpp) -------------------------------------
    // Editor command codes that the document's handlers post.
    enum EditorCode : std::int32_t {
        kCodeUndo = 1, kCodeRedo = 2, kCodeRank = 3, kCodeMove = 4, kCodeCut = 5, kCodeRead = 11, kCodeSave = 12,
        kCodeSimulate = 14, kCodeFitting = 15, kCodeFittingStop = 16, kCodeClear = 17, kCodeMode1 = 21, kCodeMode2 = 22, kCodeMode3 = 23,
        kCodeMode4 = 24, kCodeRight = 26, kCodeLeft = 27, kCodeUp = 28, kCodeDown = 29,
    };
    // The keyboard scan codes the editor answers.
    static constexpr std::int32_t kScanEscape = 1;
    static constexpr std::int32_t kScanUp = 72;
    static constexpr std::int32_t kScanLeft = 75;
    static constexpr std::int32_t kScanRight = 77;
    static constexpr std::int32_t kScanDown = 80;
    static constexpr std::int32_t kScanDelete = 83;
    std::int32_t OnDraw(plat::DrawContext& dc);
    void RunEditorCommand(plat::DrawContext& dc);
    // Both terminals wired and at least one element and two wires.
    bool IsComplete() const;
    // The element dialog of the element under the last double-click (CircuitModelEditElement.cpp).
    void EditElement(plat::DrawContext& dc);

    // --- Circuit file (CircuitModelFile.cpp) ----------------------------------------------------
    // The file dialog on `owner`; 1 with the chosen path in m_fileName, 0 when cancelled.
    std::int32_t ChooseFile(std::int32_t open, const plat::Window* owner = nullptr);
    // The name after the last path separator, at most 20 characters.
    static std::string FileNamePart(std::string_view path);
    // 1 when the whole file was written; 0 after the box "Can not open file for write.".
    std::int32_t WriteFile();
    std::int32_t ReadFile();
    // The version-0 element records 1..n of `bytes` into the tables; false when they are short.
    static bool ReadLegacyElements(std::span<const std::uint8_t> bytes, CircuitTables& tables);

    // --- Routing, Rank and Move (CircuitModelRoute.cpp, CircuitModelArrange.cpp) ----------------
    using SlotNumbers = std::array<std::int32_t, kElementSlots>;
    void RouteWire(std::int32_t wire);
    void RouteAllWires();
    // The Rank command's step through the modes 4, 3, 2, 1, 4, ...; it also ends a Move.
    void CycleRankMode();
    void ArrangeCircuit();
    std::int32_t AssignColumns(SlotNumbers& col) const;
    std::int32_t AssignRows(const SlotNumbers& col, SlotNumbers& row) const;
    void ShiftCircuit();
    void GridFromPositions(std::int32_t& colMax, SlotNumbers& col, std::int32_t& rowMax, SlotNumbers& row) const;

    // --- Drawing (CircuitModelDraw.cpp, CircuitModelSymbols.cpp, CircuitModelShorts.cpp) --------
    // 1 when the context is set up for the circuit; 0 when the view or the printer has no size,
    // and nothing is to be drawn.
    std::int32_t PrepareDC(plat::DrawContext& dc);
    void DrawElements(plat::DrawContext& dc);
    void DrawWires(plat::DrawContext& dc);
    void DrawWire(std::int32_t wire, plat::DrawContext& dc) const;
    void DrawJunctionDots(plat::DrawContext& dc) const;
    void DrawEndMarker(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void DrawElementAt(std::int32_t element, std::int32_t x, std::int32_t y, std::int32_t show,
                       plat::DrawContext& dc) const;
    void DrawSymbol(std::int32_t type, std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void DrawResistor(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void DrawCapacitor(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void DrawInductor(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void DrawWarburg(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void DrawConstantPhase(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void DrawColeCole(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void DrawColeDavidson(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void DrawOpenDiffusion(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void DrawFiniteDiffusion(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void DrawGerischer(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const;
    void FindShortedElements();
    // The first of the seven short-circuit rules that element k meets with the present flags, or 0.
    std::int32_t ShortCircuitRule(std::int32_t k) const;
    // Value texts into m_text: "%10.4g" without leading blanks and with a compact exponent, "0"
    // for magnitudes below 9e-21 and "Great" above 9e21.
    std::string_view FormatValue(float value);
    std::string_view FormatInteger(std::int32_t value);
    // Shortens the exponent of a NUL-terminated number text in place (1.5e+003 -> 1.5e3); the
    // display length: the text's length, but 2 for one character and 1 for none.
    static std::int32_t CompactNumberText(std::span<char> text);

    // --- Impedance (CircuitModelImpedance.cpp) --------------------------------------------------
    void ElementImpedance(std::int32_t element, float omega, float sqrtOmega);
    // The same formulas in double throughout; nothing for a type outside 1 to 10.
    static std::optional<ComplexValue<double>> ElementImpedanceInDouble(std::int32_t type, const std::array<double, 3>& value,
                                                                        double omega, double sqrtOmega);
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

    // --- Fitting (CircuitModelFit.cpp, CircuitModelEstimate.cpp, CircuitModelCoordinate.cpp,
    //     CircuitModelSimplex.cpp) ----------------------------------------------------------------
    static constexpr std::int32_t kMaxFitPoints = 2599;
    static constexpr float kUnusableError = 1e30f;  // the error sum of a window with a weight <= 0
    static constexpr std::int32_t kFitStages = 40;
    static constexpr std::size_t kSimplexPoints = 101;
    static constexpr std::size_t kSimplexCoordinates = 100;
    using SimplexPoint = std::array<float, kSimplexCoordinates>;
    using ElementFlags = std::array<std::uint8_t, kElementSlots>;
    // 1 when the present data can be fitted, else 0 (the caller then shows "No data Available.").
    std::int32_t PrepareFitData();
    // The window from the frequency range; 0 when it holds no point, and the data are then
    // treated as not fittable.
    std::int32_t SetFitWindow();
    float FitError() const;
    void SetDefaultBounds(std::int32_t element);
    void Fit(plat::DrawContext& dc);
    void EstimateStartValues();
    static double CircleRadius(double x1, double y1, double x2, double y2, double x3, double y3);
    void FindParallelPair(std::int32_t& resistor, std::int32_t& reactive, const ElementFlags& flags) const;
    void CoordinateStage(std::int32_t stage, plat::DrawContext& dc);
    void SimplexStage(std::int32_t stage, plat::DrawContext& dc);
    void BuildSimplex(std::int32_t stage);
    // Writes the point into the free parameters, folded into their bounds; with `estimate` set the
    // start-value estimation follows and the free values are read back into the point.
    void ApplyPoint(std::int32_t estimate, std::span<float> point);
    void SortVertices();
    void SimplexStep();
    using SlotValues = std::array<std::array<float, kParamSlots>, kElementSlots>;
    // What each stage of a fit left: its error and the values of every slot (stage 0 the start).
    struct StageRecords {
        std::array<float, kFitStages + 1> error{};
        std::array<SlotValues, kFitStages + 1> values{};
        StageRecords();
    };
    // The lowest error sum the refinements of a fit reached, with the values of every slot.
    struct RefinedValues {
        float error = 1e20f;
        SlotValues values{};
    };
    // Puts back the values of the stage with the smallest error among those without a negative
    // value (stage 0 otherwise).
    void ChooseBestStage(const StageRecords& records);
    // Refines the free values from the present ones by bounded least squares on the error sum in
    // double precision, within the default bounds; the elements are left with the refined values,
    // and the result is their error sum.
    float RefineFreeValues(plat::DrawContext& dc);
    // Refines the present values and remembers them when they are the lowest yet; true when they
    // are within the tolerance and taken, otherwise the present values are put back.
    bool RefineAndRemember(RefinedValues& refined, plat::DrawContext& dc);
    void TakeRefinedValues(const RefinedValues& refined);

    // --- Network reduction (CircuitModelReduce.cpp) ---------------------------------------------
    // Reduces the network and keeps its steps in m_reductionPlan.
    void ReduceNetwork();
    // The network impedance for the present element impedances by the steps of the last reduction.
    void ReplayReduction();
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
    // A simulation stored its curve: the document leaves the editor after this paint.
    std::int32_t m_exitRequested = 0;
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
    ReductionPlan m_reductionPlan;

    // --- Fitting state --------------------------------------------------------------------------
    std::int32_t m_fitFirst = 0;
    std::int32_t m_fitLast = 0;
    std::int32_t m_fitPointCount = 0;
    float m_bestShownError = 1e20f;
    std::int32_t m_freeParamCount = 0;
    std::int64_t m_fitEvaluations = 0;  // window evaluations of the last fit, for measurement
    std::array<SimplexPoint, kSimplexPoints> m_simplex{};
    std::array<float, kSimplexPoints> m_vertexError{};
    std::array<std::int32_t, kSimplexPoints> m_vertexOrder{};  // by descending error
    std::int32_t m_worstVertex = 0;
    std::int32_t m_secondWorstVertex = 0;
    std::int32_t m_bestVertex = 0;
    SimplexPoint m_bestParams{};

private:
    void ResetDataArrays();
    // The end list of an end reference (rightLinks for v > 0, leftLinks for v < 0), empty for 0
    // and for ends beyond n.
    std::span<const std::int32_t> LinksOf(std::int32_t end) const;
    std::int32_t LinkCountOf(std::int32_t end) const;
    void RemoveWireSlot(std::int32_t wire);
    std::int32_t WireRoomRefusal(std::int32_t a, std::int32_t b) const;
    CircuitPoint EndAnchor(std::int32_t end) const;
    bool IsPlaced(std::int32_t element) const { return element >= 3 && element <= m_elementCount; }
    void AssignNeighbourRow(std::int32_t link, std::int32_t from, std::int32_t& running, std::int32_t widest,
                            std::vector<std::int32_t>& stack, SlotNumbers& row) const;
    void DrawLabelLine(std::int32_t element, plat::DrawContext& dc);
    // Interaction steps (CircuitModelInteract.cpp).
    void PlaceElement(plat::DrawContext& dc);
    void GrabAt(CircuitPoint at);
    void DragElement(plat::DrawContext& dc);
    void TrackEnds(plat::DrawContext& dc);
    void MarkEnds(std::int32_t rightOf, std::int32_t leftOf, plat::DrawContext& dc) const;
    void DragSegment(plat::DrawContext& dc);
    bool InsertBend(CircuitWire& wire, plat::DrawContext& dc);
    void RemoveStraightBends(CircuitWire& wire);
    void DropElement(plat::DrawContext& dc);
    void FinishLink(plat::DrawContext& dc);
    void AppendLink(std::int32_t end, std::int32_t entry);
    void ShowRefusal(CircuitPoint at, std::string_view text, plat::DrawContext& dc);
    void ClearLinkState();
    // Editor paint steps (CircuitModelEditor.cpp).
    std::int32_t FixedElementCount() const;
    void RunInteractionEvent(plat::DrawContext& dc);
    void TranslateKey();
    // False when the paint ends after the command.
    bool RunPendingCommand(plat::DrawContext& dc);
    void RunFitting(plat::DrawContext& dc);
    void DrawProgressLines(std::int32_t fixedCount, plat::DrawContext& dc);
    // Circuit file helpers (CircuitModelFile.cpp).
    void TakeReadTables(const CircuitTables& tables);

    float GridRatio() const;

    void CopyForReduction();

    // Fitting helpers.
    struct CoordinateState;
    bool WithinTolerance(float error) const { return error >= 0.0f && error <= m_fitTolerance; }
    bool IsConnected(std::int32_t element) const;
    float EvaluateWindow();
    void PrepareStage(std::int32_t stage, bool clamp);
    void RestoreFixedValues();
    std::int32_t ReadFreeParams(SimplexPoint& point);
    void RunStages(plat::DrawContext& dc);
    void KickFreeParams(std::int32_t stage);
    void DrawFitText(plat::Point at, plat::Rgb colour, const std::string& text, plat::DrawContext& dc);
    void ShowRunningError(plat::DrawContext& dc);
    void ShowElapsedTime(plat::DrawContext& dc);
    void RedrawCircuit(plat::DrawContext& dc);
    static void LetInterfaceRun(plat::DrawContext& dc);
    // Coordinate search: false when the stage is to end.
    bool CoordinateIteration(CoordinateState& state, std::int32_t it, plat::DrawContext& dc);
    bool StallTest(CoordinateState& state, std::int32_t it);
    void ReseedSteps(CoordinateState& state);
    bool LineSearch(CoordinateState& state, std::int32_t element, std::int32_t param, plat::DrawContext& dc);
    void EndCoordinateStage(CoordinateState& state);
    float SimplexTrial(const SimplexPoint& centroid, const SimplexPoint& from, float t, SimplexPoint& trial);
    // Estimation helpers.
    bool AloneAtTerminal(std::int32_t element) const;
    bool NextToTerminal(std::int32_t element) const;
    bool JoinedTo(std::span<const std::int32_t> list, std::int32_t end, bool throughNeighbour) const;
    bool ParallelTo(std::int32_t resistor, std::int32_t reactive, bool throughNeighbour) const;

    template <typename Visit>
    void ForEachFreeParam(Visit visit)
    {
        const std::int32_t last = std::min(m_elementCount, static_cast<std::int32_t>(kElementSlots) - 1);
        for (std::int32_t k = 3; k <= last; ++k) {
            CircuitElement& element = m_elements[static_cast<std::size_t>(k)];
            const std::int32_t count = std::min(element.paramCount, static_cast<std::int32_t>(kParamSlots));
            for (std::int32_t j = 0; j < count; ++j) {
                if (element.fixed[static_cast<std::size_t>(j)] == 0)
                    visit(static_cast<std::size_t>(k), element, static_cast<std::size_t>(j));
            }
        }
    }
};
