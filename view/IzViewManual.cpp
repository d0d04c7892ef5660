/*
 * Lets the user measure a plot by drawing lines on it with the mouse, or by clicking three points
 * of an impedance circle. Press, move and release fill m_points and m_pickCount; the release then
 * picks a handler by technique. Each line handler calls MeasureManualResults, which loads a
 * CPeakMeasure from the picks and the display data, runs it and takes the results into members,
 * then draws the resulting mark and writes the text. Marks are drawn by inversion, so drawing the
 * same segment again takes it back. Storing a result mark raises m_pickCount, and the handlers
 * read that new count to know which slots to draw.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "plot/PeakMeasure.h"
#include "view/IzView.h"
#include "view/ViewFont.h"

namespace {

constexpr int kTafel = 3;
constexpr int kChronoamperometry = 4;
constexpr int kChronocoulometry = 5;
constexpr int kImpedance = 14;
constexpr int kResultsLeft = 8000;
constexpr int kPanelTop = 9500;
constexpr int kMarkerArm = 100;
// One point for each degree.
constexpr int kCirclePoints = 360;

// The results text style among the plot fonts and colours.
constexpr std::size_t kResultsFont = 4;
constexpr std::size_t kResultsColour = 4;

// These techniques go to ManualTimePeak; those without a branch of their own in ManualRelease go
// to ManualPeakOrWave.
bool IsTimePeakTechnique(int technique)
{
    return technique == 11 || technique == 18 || technique == 19 || technique == 20 || technique == 33;
}

}  // namespace

// Draws the shown lines a second time to remove them. Line n, counted from zero, lies in slots 2n
// + 1 and 2n + 2, so three lines use slots 1 to 6. The count then returns to zero, which makes a
// repeated call draw nothing.
void CIzView::ErasePickedLines()
{
    if (!m_pickLineShown) {
        return;
    }
    ViewClientDrawing client = OpenClient();
    plat::DrawContext& dc = client.Context();
    DrawInverted(dc, [&] {
        for (std::size_t line = 0; line < static_cast<std::size_t>(std::clamp(m_pickCount, 0, 3)); ++line) {
            DrawSegment(dc, m_points[2 * line + 1], m_points[2 * line + 2]);
        }
    });
    m_pickCount = 0;
}

// Slots 1 and 2 hold the first picked line, slots 3 and 4 the second. With two or more picks
// already counted, the press leaves the points alone.
void CIzView::ManualPress(plat::Point at)
{
    m_dragging = 1;
    m_pickLineShown = 0;
    if (m_pickCount == 0) {
        m_points[1] = at;
    } else if (m_pickCount == 1) {
        m_points[3] = at;
    }
}

// The second pick of a Tafel plot is a click: no rubber line.
void CIzView::ManualMove(plat::DrawContext& dc, plat::Point at)
{
    if (m_pickCount > 1 || (m_doc.m_dataParams.technique == kTafel && m_pickCount == 1)) {
        return;
    }
    const plat::Point anchor = m_points[m_pickCount == 0 ? 1 : 3];
    // Slot 0 holds the last mouse position: the first segment takes back the rubber line drawn to
    // it, the second draws the new one. The slot is updated only afterwards, or the old line could
    // not be found again.
    DrawInverted(dc, [&] {
        DrawSegment(dc, m_points[0], anchor);
        DrawSegment(dc, at, anchor);
    });
    m_points[0] = at;
}

void CIzView::ManualRelease(plat::Point at)
{
    m_dragging = 0;
    const int technique = m_doc.m_dataParams.technique;
    // Impedance leaves before the pick slots and m_pickCount are touched, because circle clicks
    // have their own counter.
    if (technique == kImpedance) {
        CircleClick(at);
        return;
    }
    if (m_pickCount > 1) {
        return;
    }
    const std::size_t press = m_pickCount == 0 ? 1 : 3;
    m_points[press + 1] = at;
    const bool tafelClick = technique == kTafel && m_pickCount == 1;
    if (!tafelClick) {
        ViewClientDrawing client = OpenClient();
        plat::DrawContext& dc = client.Context();
        // A line whose ends share an x has its rubber line taken back and is not redrawn. The pick
        // count stays as it was, so the next press starts the same line again.
        const bool vertical = at.x == m_points[press].x;
        DrawInverted(dc, [&] {
            DrawSegment(dc, m_points[0], m_points[press]);
            if (!vertical) {
                DrawSegment(dc, at, m_points[press]);
            }
        });
        if (vertical) {
            return;  // a line without width picks nothing
        }
    }
    ++m_pickCount;
    if (technique == kTafel) {
        if (m_pickCount < 2) {
            return;
        }
        // Back to 1 so that the fitted line goes into slots 3 and 4. The measurement reads the
        // click from those slots first; storing the line then raises the count to 2, which
        // ManualLineFit expects before it draws.
        m_pickCount = 1;
        ManualLineFit();
    } else if (technique == kChronoamperometry || technique == kChronocoulometry) {
        ManualLineFit();
    } else if (IsTimePeakTechnique(technique)) {
        ManualTimePeak();
    } else {
        ManualPeakOrWave();
    }
}

void CIzView::ManualLineFit()
{
    // Set before measuring, so that the picked line can still be erased when the measurement
    // fails.
    m_pickLineShown = 1;
    if (!MeasureManualResults()) {
        return;
    }
    // A count of 2 tells that ClipFitLine stored its ends in slots 3 and 4; after a count of 2
    // they would be in 5 and 6.
    if (m_pickCount == 2) {
        ViewClientDrawing client = OpenClient();
        plat::DrawContext& dc = client.Context();
        DrawInverted(dc, [&] { DrawSegment(dc, m_points[4], m_points[3]); });
    }
    WriteManualLines({"Slp = " + ExponentText(m_fitSlope, 4), "Int = " + ExponentText(m_fitIntercept, 4),
                      plat::Format("Cor = %.5f", static_cast<double>(m_fitCorrelation))},
                     0.5f, true);
}

void CIzView::ManualTimePeak()
{
    const ExperimentParams& header = m_doc.m_dataParams;
    m_pickLineShown = 1;
    // With a zero peak current TakeMeasuredResults stores no mark and leaves the count unchanged,
    // so there is nothing to draw or write.
    if (!MeasureManualResults() || m_peakCurrent == 0.0f) {
        return;
    }
    // The count is 2 here when the first picked line gave the result: it was 1 at the release and
    // storing the mark raised it.
    if (m_pickCount != 2) {
        return;
    }
    {
        ViewClientDrawing client = OpenClient();
        plat::DrawContext& dc = client.Context();
        DrawInverted(dc, [&] { DrawSegment(dc, m_points[4], m_points[3]); });
    }
    // Technique 19 with a potential increment reports volts; the others, and 19 without an
    // increment, report seconds.
    const bool potentialAxis = header.technique == 19 && header.incrE != 0.0f;
    const bool gaussian = header.peakShape == 0;
    std::vector<std::string> lines;
    if (g_peakOptions[1]) {
        lines.push_back(plat::Format(potentialAxis ? "Ep = %.3fV" : "tp = %.3fs", static_cast<double>(m_peakPotential)));
    }
    if (g_peakOptions[2]) {
        lines.push_back("ip = " + ExponentText(m_peakCurrent, 3) + "A");
    }
    if (g_peakOptions[0] && gaussian) {
        lines.push_back("Ap = " + ExponentText(m_peakArea, 3) + "C");
    }
    // The half width is refreshed only for peak shape 0, so for other shapes the member may hold
    // an earlier result and is not shown.
    if (g_peakOptionD && gaussian) {
        lines.push_back(plat::Format(potentialAxis ? "Hpw = %.3fV" : "Hpw = %.3fs", static_cast<double>(m_halfPeakWidth)));
    }
    const bool anyOption = g_peakOptions[0] || g_peakOptions[1] || g_peakOptions[2] || g_peakOptionD;
    WriteManualLines(lines, anyOption ? 0.5f : 0.0f, true);
}

namespace {

// The unit of a peak area by technique; cyclic and linear sweeps divide the area by the scan rate.
const char* AreaUnit(int technique)
{
    switch (technique) {
    case 0:
    case 1:
    case 11:
    case 18:
    case 20:
    case 29:
    case 33: return "C";
    case 16: return "s";
    default: return "VA";
    }
}

}  // namespace

// Shape 2, the wave, needs two lines, while other shapes are measured after the first. Storing the
// mark takes a first-line peak from count 1 to 2, with its mark in slots 3 and 4, and a wave from
// 2 to 3, with its mark in slots 5 and 6. The drawing and the text below branch on that raised
// count.
void CIzView::ManualPeakOrWave()
{
    const ExperimentParams& header = m_doc.m_dataParams;
    if (header.peakShape == 2 && m_pickCount < 2) {
        return;  // the wave needs its second line
    }
    m_pickLineShown = 1;
    if (!MeasureManualResults() || m_peakCurrent == 0.0f) {
        return;
    }
    {
        ViewClientDrawing client = OpenClient();
        plat::DrawContext& dc = client.Context();
        DrawInverted(dc, [&] {
            if (m_pickCount == 2) {
                DrawSegment(dc, m_points[4], m_points[3]);
            } else if (m_pickCount == 3) {
                DrawSegment(dc, m_points[6], m_points[5]);
            }
        });
    }
    std::vector<std::string> lines;
    if (m_pickCount == 2) {
        if (g_peakOptions[1]) {
            lines.push_back(plat::Format("Ep = %.3fV", static_cast<double>(m_peakPotential)));
        }
        if (g_peakOptionD) {
            lines.push_back(plat::Format("Eh = %.3fV", static_cast<double>(m_halfPeakPotential)));
        }
        if (g_peakOptions[2]) {
            lines.push_back("ip = " + ExponentText(m_peakCurrent, 3) + (header.technique == 16 ? "s/V" : "A"));
        }
        if (g_peakOptions[0] && header.peakShape != 2) {
            const bool sweep = header.technique == 0 || header.technique == 1;
            // The sweep area is in volts times amperes; dividing by volts per second leaves ampere
            // seconds, the C that AreaUnit returns for techniques 0 and 1. An area of 2e-6 at 0.1
            // V/s gives 2e-5 C.
            const float area = sweep ? m_peakArea / header.scanRate : m_peakArea;
            lines.push_back((header.peakShape == 0 ? "Ap = " : "Ah = ") + ExponentText(area, 3) +
                            AreaUnit(header.technique));
        }
    } else if (m_pickCount == 3) {
        if (g_peakOptions[1]) {
            lines.push_back(plat::Format("Ew = %.3fV", static_cast<double>(m_peakPotential)));
        }
        if (g_peakOptions[2]) {
            lines.push_back("iw = " + ExponentText(m_peakCurrent, 3) + "A");
        }
    }
    const bool anyOption = g_peakOptions[0] || g_peakOptions[1] || g_peakOptions[2];
    WriteManualLines(lines, anyOption ? 0.5f : 0.0f, true);
}

// Writes in a client context of its own, starting at the shared m_panelLine, so results of
// successive measurements stack downwards. The trailing part adds a gap before the next block.
void CIzView::WriteManualLines(const std::vector<std::string>& lines, float trailing, bool roomTest)
{
    ViewClientDrawing client = OpenClient();
    plat::DrawContext& dc = client.Context();
    dc.SetViewportExt({m_deviceWidth, -m_deviceHeight});
    dc.SetTextColour(ViewColour(g_fontColors[kResultsColour]));
    dc.SelectFont(ViewFont(g_plotFonts[kResultsFont], m_fontScale));
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    dc.SetBackgroundMode(plat::BackgroundMode::Transparent);
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    m_lineHeight = metrics.height + metrics.externalLeading;
    const auto height = static_cast<float>(m_lineHeight);
    if (roomTest && 3.5f * height > static_cast<float>(kPanelTop) - height * m_panelLine) {
        plat::Ui().Beep(plat::BeepKind::Default);
        return;
    }
    for (const std::string& line : lines) {
        dc.TextOut({kResultsLeft, kPanelTop - plat::SaturateToInt(height * m_panelLine)}, line);
        m_panelLine += 1.0f;
    }
    m_panelLine += trailing;
}

// ---- The measurement ----

bool CIzView::FillPeakMeasure(CPeakMeasure& measure)
{
    const CIzDoc& doc = m_doc;
    const ExperimentParams& header = doc.m_dataParams;
    measure.cathodicPositive = g_cathodicPositive;
    measure.technique = header.technique;
    measure.stepLength = header.segmentCount;
    measure.fromIndex = header.displayFrom;
    measure.toIndex = header.displayTo;
    measure.peakShape = header.peakShape;
    measure.amperometricPolarity = doc.m_params.peakDataForm;
    measure.incrE = header.incrE;
    measure.scanPolarity = header.initPolarity;
    // Slots 1 to 4 become marks 0 to 3 in data units of the present mapping. They must be read
    // before the results are taken, since the fitted line may overwrite slots 3 and 4.
    for (std::size_t k = 0; k < 4; ++k) {
        measure.markX[k] = LogicalToDataX(m_points[k + 1].x);
        measure.markY[k] = LogicalToDataY(m_points[k + 1].y);
    }
    const auto capacity = static_cast<std::int32_t>(std::min({doc.m_xDisp.size(), doc.m_yDisp.size(), measure.xWork.size()}));
    const std::int32_t from = std::clamp(header.displayFrom, 0, capacity);
    // The lower bound is the clamped start, so a damaged or reversed display range becomes an
    // empty one.
    const std::int32_t to = std::clamp(header.displayTo, from, capacity);
    const float firstY = measure.markY[0];
    const float secondY = measure.markY[1];
    // Both ends must lie strictly on one side; an end at exactly zero makes neither flag true and
    // leads to message 3.
    const bool above = firstY > 0.0f && secondY > 0.0f;
    const bool below = firstY < 0.0f && secondY < 0.0f;
    switch (header.technique) {
    case 0:
    case 2:
        if (header.segmentFrom % 2 == 0) {
            // An even starting segment takes the opposite polarity: 0 becomes 1 and 1 becomes 0.
            measure.scanPolarity = 1.0f - header.initPolarity;
        }
        break;
    case kChronoamperometry:
        if (!above && !below) {
            ViewMessage(3);
            return false;
        }
        // The sign of the current together with the initial polarity tells which step was picked.
        // In the negative branch the second step is refused with message 2 when the header has a
        // single segment; the segment count is a float, so 1.1 separates 1 from 2.
        if (above) {
            measure.stepSelect = header.initPolarity != 0.0f ? 2 : 1;
        } else if (header.initPolarity == 1.0f) {
            measure.stepSelect = 1;
        } else if (header.segments < 1.1f) {
            ViewMessage(2);
            return false;
        } else {
            measure.stepSelect = 2;
        }
        break;
    case kChronocoulometry: {
        if (!above && !below) {
            ViewMessage(3);
            return false;
        }
        // A falling step with a pick above zero is step 1: initE 0 and finalE -0.5 give that case.
        // When g_cathodicPositive is 0, 3 - step exchanges 1 and 2.
        const bool falling = header.finalE < header.initE;
        int step = above ? (falling ? 1 : 2) : (falling ? 2 : 1);
        if (g_cathodicPositive == 0) {
            step = 3 - step;
        }
        if (step == 2 && header.segments < 1.1f) {
            ViewMessage(2);
            return false;
        }
        measure.stepSelect = step;
        break;
    }
    case 9:
    case 10:
        if (header.plotKind == 0) {
            measure.scanPolarity = 0.0f;
        }
        break;
    case 16: measure.scanPolarity = 0.0f; break;
    case 27:
    case 39:
        if ((header.technique == 27 || (header.plotKind == 0 && doc.m_params.secmScanDir == 0) ||
             (header.plotKind == 1 && doc.m_params.plotData2 == 0)) &&
            to > from) {
            // The direction is read from the data: a first x below the last gives 1, otherwise 0.
            // The range must not be empty, or there would be no last point to read; the header's
            // polarity then stands.
            measure.scanPolarity = doc.m_xDisp[static_cast<std::size_t>(from)] < doc.m_xDisp[static_cast<std::size_t>(to - 1)]
                                       ? 1.0f
                                       : 0.0f;
        }
        break;
    default: break;
    }
    // The points keep their indices, because TakeMeasuredResults uses the measured indices to look
    // up values in the display arrays.
    std::copy(doc.m_xDisp.begin() + from, doc.m_xDisp.begin() + to, measure.xWork.data() + from);
    std::copy(doc.m_yDisp.begin() + from, doc.m_yDisp.begin() + to, measure.yWork.data() + from);
    return true;
}

// Turns the measured indices into axis values and stores the mark to draw. The mark goes through
// StoreFitPoint, so a successful call also raises m_pickCount.
void CIzView::TakeMeasuredResults(const CPeakMeasure& measure)
{
    const CIzDoc& doc = m_doc;
    // An index outside the array reads as zero.
    const auto xAt = [&doc](std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < doc.m_xDisp.size() ? doc.m_xDisp[static_cast<std::size_t>(i)] : 0.0f;
    };
    const auto yAt = [&doc](std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < doc.m_yDisp.size() ? doc.m_yDisp[static_cast<std::size_t>(i)] : 0.0f;
    };
    m_fitSlope = measure.slope;
    m_fitIntercept = measure.intercept;
    m_fitCorrelation = measure.correlation;
    const int technique = doc.m_dataParams.technique;
    if (technique == kTafel) {
        const float at = xAt(measure.markIndex[3]);
        // Clipping reads m_fitIntercept, so it must come before the next line replaces the
        // intercept by the line's value at the click: slope 8, intercept -2 and a click at 0.1
        // give -1.2.
        ClipFitLine(at, xAt(measure.markIndex[0]), xAt(measure.markIndex[1]));
        m_fitIntercept = at * measure.slope + measure.intercept;
        return;
    }
    if (technique == kChronoamperometry || technique == kChronocoulometry) {
        // Zero is one of the three x values, so the line is extended to X = 0, as far as the
        // plot's range allows.
        ClipFitLine(0.0f, xAt(measure.markIndex[0]), xAt(measure.markIndex[1]));
        return;
    }
    const float peakX = xAt(measure.peakIndex);
    if (doc.m_dataParams.peakShape == 2) {
        m_peakPotential = peakX;
        m_peakCurrent = measure.peakHeight;
        if (m_peakCurrent != 0.0f) {
            StoreFitPoint(peakX, measure.baselineAtPeak, 0);
            // The wave's mark stands at the peak's x and runs from the baseline up by the signed
            // height.
            StoreFitPoint(peakX, measure.baselineAtPeak + measure.peakHeight, 1);
        }
        return;
    }
    if (doc.m_dataParams.peakShape == 0) {
        m_halfPeakWidth = std::fabs(xAt(measure.halfLeftIndex) - xAt(measure.halfRightIndex));
    }
    m_peakPotential = peakX;
    m_halfPeakPotential = xAt(measure.halfLeftIndex);
    m_peakCurrent = measure.peakHeight;
    m_peakArea = measure.peakArea;
    if (m_peakCurrent != 0.0f) {
        const float peakY = yAt(measure.peakIndex);
        // The mark runs from the baseline to the data point: a peak at 5 with height 3 is drawn
        // from 2 to 5.
        StoreFitPoint(peakX, peakY - measure.peakHeight, 0);
        StoreFitPoint(peakX, peakY, 1);
    }
}

std::int32_t CIzView::MeasureManualResults()
{
    CPeakMeasure measure;
    bool measured = false;
    if (measure.Init()) {
        // Measure runs only after the inputs were accepted. Results are taken only on success,
        // while Free below follows each successful Init, whatever the outcome.
        measured = FillPeakMeasure(measure) && measure.Measure() == 1;
        if (measured) {
            TakeMeasuredResults(measure);
        }
        measure.Free();
    }
    if (!measured) {
        SetCapture(false);
    }
    return measured ? 1 : 0;
}

// ---- The impedance circle ----

void CIzView::DrawPlusMarker(plat::DrawContext& dc, plat::Point at)
{
    // Slots 2 and 3 serve as scratch space and lose their contents, which is why the circle clicks
    // are kept in slots 4 to 6.
    m_points[2] = {at.x - kMarkerArm, at.y};
    m_points[3] = {at.x + kMarkerArm, at.y};
    DrawSegment(dc, m_points[2], m_points[3]);
    m_points[2] = {at.x, at.y - kMarkerArm};
    m_points[3] = {at.x, at.y + kMarkerArm};
    DrawSegment(dc, m_points[2], m_points[3]);
}

// Only the arcs inside the header's ranges and above Y = 0; a point outside breaks the line.
void CIzView::DrawCircle(plat::DrawContext& dc) const
{
    const ExperimentParams& header = m_doc.m_dataParams;
    std::vector<plat::Point> piece;
    const auto drawPiece = [&] {
        // A single point makes no line and is dropped.
        if (piece.size() > 1) {
            dc.Polyline(piece);
        }
        piece.clear();
    };
    for (int k = 0; k < kCirclePoints; ++k) {
        const float theta = static_cast<float>(k) / static_cast<float>(kCirclePoints) * 2.0f * 3.1415926f;
        const float x = m_circleX + m_circleRadius * std::cos(theta);
        const float y = m_circleY + m_circleRadius * std::sin(theta);
        if (header.axisXMin <= x && x <= header.axisXMax && 0.0f <= y && y <= header.axisYMax) {
            piece.push_back({DataToLogicalX(x), DataToLogicalY(y)});
        } else {
            drawPiece();
        }
    }
    // The last arc has no outside point after it to end it, so it is drawn here.
    drawPiece();
}

// Clicks one to three go to slots 4, 5 and 6, each with a plus marker. The third click fits the
// circle, replaces the markers by it and writes the results.
void CIzView::CircleClick(plat::Point at)
{
    m_points[static_cast<std::size_t>(4 + std::clamp(m_circleClicks, 0, 2))] = at;
    {
        ViewClientDrawing client = OpenClient();
        plat::DrawContext& dc = client.Context();
        DrawInverted(dc, [&] { DrawPlusMarker(dc, at); });
    }
    if (++m_circleClicks < 3) {
        return;
    }
    // Reset before the fit, so that the next click starts a new circle even when this one fails.
    m_circleClicks = 0;
    const bool fitted = FitCircleThroughPoints();
    {
        ViewClientDrawing client = OpenClient();
        plat::DrawContext& dc = client.Context();
        DrawInverted(dc, [&] {
            // Drawing each marker a second time takes it back, also when no circle could be
            // fitted.
            for (std::size_t k = 4; k <= 6; ++k) {
                DrawPlusMarker(dc, m_points[k]);
            }
            if (fitted) {
                DrawCircle(dc);
            }
        });
    }
    if (!fitted) {
        plat::Ui().Beep(plat::BeepKind::Default);
        return;
    }
    const auto number = [](const char* format, float value) { return plat::Format(format, static_cast<double>(value)); };
    WriteManualLines({plat::Format("Xorg=%.3f  Yorg=%.3f ", static_cast<double>(m_circleX), static_cast<double>(m_circleY)),
                      number("Diameter = %.3f  ", 2.0f * m_circleRadius), number("Xleft = %.3f  ", m_circleXLeft),
                      number("Xright = %.3f  ", m_circleXRight), number("Ymax = %.3f  ", m_circleYMax)},
                     1.0f, false);
}

// The centre solves the two perpendicular bisectors by Cramer's rule: no division by the first
// two clicks' X difference, so clicks sharing an X still give their circle.
bool CIzView::FitCircleThroughPoints()
{
    const float a = LogicalToDataX(m_points[4].x);
    const float b = LogicalToDataY(m_points[4].y);
    const float c = LogicalToDataX(m_points[5].x);
    const float d = LogicalToDataY(m_points[5].y);
    const float e = LogicalToDataX(m_points[6].x);
    const float f = LogicalToDataY(m_points[6].y);
    // The bisectors are m * x + k * y = g and h * x + n * y = q. Clicks at (0,0), (2,0) and (0,2)
    // give m = n = g = q = 4 and k = h = 0, so the determinant is 16 and the centre is (1, 1).
    const float g = c * c - a * a + d * d - b * b;
    const float k = 2.0f * d - 2.0f * b;
    const float h = 2.0f * e - 2.0f * a;
    const float m = 2.0f * c - 2.0f * a;
    const float n = 2.0f * f - 2.0f * b;
    const float q = e * e - a * a + f * f - b * b;
    const float determinant = m * n - k * h;
    // Clicks on one line, or two at the same place, have no circle. The circle members then keep
    // their former values, as they do when the centre is not finite.
    if (determinant == 0.0f) {
        return false;
    }
    const float xc = (g * n - k * q) / determinant;
    const float yc = (m * q - g * h) / determinant;
    if (!std::isfinite(xc) || !std::isfinite(yc)) {
        return false;
    }
    const float r = std::sqrt((a - xc) * (a - xc) + (b - yc) * (b - yc));
    m_circleX = xc;
    m_circleY = yc;
    m_circleRadius = r;
    // A circle wholly above or below Y = 0 has no crossings, and the square root would get a
    // negative argument. Otherwise the crossings lie at equal distances from the centre: centre
    // (1, 1) with radius squared 2 gives 0 and 2.
    if (yc + r < 0.0f || yc - r > 0.0f) {
        m_circleXLeft = 0.0f;
        m_circleXRight = 0.0f;
    } else {
        const float half = std::sqrt(r * r - yc * yc);
        m_circleXLeft = xc - half;
        m_circleXRight = xc + half;
    }
    m_circleYMax = yc + r;
    return true;
}
