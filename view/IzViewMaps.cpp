/*
 * Converts points between device, logical and data coordinates, reports the document's modes as 0
 * or 1, and supplies message texts and short exponent numbers. The data conversions in both
 * directions use the same plot box, axis ranges and reversal flags, so within the box one undoes
 * the other apart from rounding. Mouse positions pass through DeviceToLogical before they can be
 * turned into data values. The marks drawn from data values take the opposite direction.
 */
#include <array>
#include <cstdlib>

#include "app/IzDoc.h"
#include "platform/Format.h"
#include "platform/Mapping.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"

namespace {

constexpr int kFirstMessage = 1;
constexpr int kLastMessage = 19;

// A linear map of a logical coordinate onto a data range over [low, high) of the plot box.
float LogicalToData(int at, int low, int high, float minimum, float maximum, bool reversed)
{
    const double span = static_cast<double>(maximum) - minimum;
    const double box = static_cast<double>(high) - low;
    // In a box from 1000 to 9000 with a range of -1 to 1, 3000 has a share of 0.25 and gives -0.5,
    // or 0.5 when reversed. A point outside the box is extrapolated, not clamped; a box without
    // width gives the starting end of the range.
    const double share = box != 0.0 ? (static_cast<double>(at) - low) / box : 0.0;
    return static_cast<float>(reversed ? maximum - span * share : minimum + span * share);
}

int DataToLogical(float value, int low, int high, float minimum, float maximum, bool reversed)
{
    const double span = static_cast<double>(maximum) - minimum;
    const double box = static_cast<double>(high) - low;
    // The inverse of LogicalToData: -0.5 in a range of -1 to 1 gives 8000 * 0.5 / 2 = 2000, so
    // 3000 in a box that starts at 1000. An empty range maps onto the starting edge.
    const double offset = span != 0.0 ? box * (value - static_cast<double>(minimum)) / span : 0.0;
    // A value far outside the range (from a damaged file) saturates once, at the end, instead of wrapping.
    return reversed ? plat::SaturateOffset(high, -offset) : plat::SaturateOffset(low, offset);
}

}  // namespace

float CIzView::LogicalToDataX(int x) const
{
    return LogicalToData(x, m_plotLeft, m_plotRight, m_xMin, m_xMax, IsXReversed() != 0);
}

float CIzView::LogicalToDataY(int y) const
{
    return LogicalToData(y, m_plotBottom, m_plotTop, m_yMin, m_yMax, IsYReversed() != 0);
}

int CIzView::DataToLogicalX(float x) const
{
    return DataToLogical(x, m_plotLeft, m_plotRight, m_xMin, m_xMax, IsXReversed() != 0);
}

int CIzView::DataToLogicalY(float y) const
{
    return DataToLogical(y, m_plotBottom, m_plotTop, m_yMin, m_yMax, IsYReversed() != 0);
}

// Refreshes both flags on each call, so a point away from the strips also clears an earlier hit.
std::int32_t CIzView::HitTestAxes(int x, int y)
{
    m_onXAxis = OnXStrip(x, y) ? 1 : 0;
    m_onYAxis = OnYStrip(x, y) ? 1 : 0;
    return (m_onXAxis || m_onYAxis) ? 1 : 0;
}

plat::Point CIzView::DeviceToLogical(plat::Point device) const
{
    plat::Mapping mapping;
    mapping.SetWindowExt({10000, 10000});
    mapping.SetViewportOrg({m_graphOrgX, m_graphOrgY});
    // The negative Y extent makes logical Y grow upwards while device Y grows downwards. The
    // mapping must match the one used for drawing, or clicks would miss what is shown.
    mapping.SetViewportExt({m_graphExtX, -m_graphExtY});
    return mapping.DeviceToLogical(device);
}

plat::Point CIzView::ScreenToLogical(plat::Point screen, plat::Point windowTopLeft) const
{
    return DeviceToLogical({screen.x - windowTopLeft.x, screen.y - windowTopLeft.y});
}

std::int32_t CIzView::IsBaselineOrPointMode() const
{
    return (m_doc.m_pickState[0] || m_doc.m_pickState[1]) ? 1 : 0;
}

std::int32_t CIzView::IsSnapOrEditMode() const
{
    // The states of IsBaselineOrPointMode, widened by g_graphOptionB.
    return (g_graphOptionB || m_doc.m_pickState[0] || m_doc.m_pickState[1]) ? 1 : 0;
}

std::int32_t CIzView::IsZoomOrPickMode() const
{
    return (g_graphOptionB || m_doc.m_zoomMode || m_doc.m_pickState[2]) ? 1 : 0;
}

std::int32_t CIzView::IsRunning() const
{
    return m_doc.m_running ? 1 : 0;
}

std::int32_t CIzView::IsRunFinishing() const
{
    // Depends on the start and plot flags alone, not on m_running.
    return (m_doc.m_runStarted && !m_doc.m_plotReady) ? 1 : 0;
}

std::int32_t CIzView::IsOverlayMode() const
{
    return m_doc.m_displayMode == 1 ? 1 : 0;
}

std::int32_t CIzView::IsParallelMode() const
{
    return m_doc.m_displayMode == 2 ? 1 : 0;
}

std::int32_t CIzView::HasNoData() const
{
    return m_doc.m_dataParams.pointCount <= 0 ? 1 : 0;
}

std::string CIzView::ViewMessageText(int code)
{
    static constexpr std::array<const char*, 4> kTexts = {
        "The print orientation should be landscape.\nPlease use Print Setup command to set it properly.",
        "Reverse step does not exist.",
        "Selection has to be either above or below 0 on the Y axis.",
        "No axis operation is taken for the range selected.",
    };
    // Codes 5 to 19 are within the accepted range but have no text, so they return an empty string
    // like the codes outside it. The test comes before the index is formed.
    if (code < kFirstMessage || code > kLastMessage || code > static_cast<int>(kTexts.size())) {
        return {};
    }
    return kTexts[static_cast<std::size_t>(code - 1)];
}

void CIzView::ViewMessage(int code) const
{
    ShowViewMessage(ViewMessageText(code));
}

void CIzView::ShowViewMessage(const std::string& text)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", text, plat::MessageIcon::Warning);
}

// The run time writes three exponent digits; a leading zero of them is dropped, and then a second
// one only when the first was dropped (-005 gives -5, +010 gives +10, +100 stays).
std::string CIzView::ExponentText(float value, int decimals)
{
    static constexpr std::array<const char*, 6> kFormats = {"%.0e", "%.1e", "%.2e", "%.3e", "%.4e", "%.5e"};
    // A number of decimals outside 0 to 5 falls back to six.
    const char* format = (decimals >= 0 && decimals <= 5) ? kFormats[static_cast<std::size_t>(decimals)] : "%.6e";
    std::string text = plat::Format(format, static_cast<double>(value));
    const std::size_t e = text.find('e');
    // Text without an exponent, such as that of an infinite value, is returned unchanged.
    if (e != std::string::npos && e + 2 < text.size()) {
        const std::size_t digit = e + 2;  // after the sign
        // The length test keeps the last digit: 000 is shortened to 0, never to nothing, and a
        // two-digit 05 becomes 5.
        if (text[digit] == '0' && text.size() - digit > 1) {
            text.erase(digit, 1);
            if (text[digit] == '0' && text.size() - digit > 1) {
                text.erase(digit, 1);
            }
        }
    }
    return text;
}

// Returns a reference to m_numberText, which the next call overwrites; copy the text if two
// numbers are needed together.
const std::string& CIzView::FormatExponent(float value, int decimals)
{
    m_numberText = ExponentText(value, decimals);
    return m_numberText;
}
