/*
 * Turns numbers into short panel text and draws the parameter panel, starting with date, technique
 * and file name. DrawParameterPanel sets font, mapping and line height, then has the header lines
 * and the parameter lines drawn in turn. Each line is put in m_lineText and drawn by
 * DrawPanelLine, which moves m_panelLine down. The number formatters share m_numberText, so their
 * result lasts until the next call of either one.
 */
#include <array>
#include <cmath>
#include <cstdlib>

#include "app/IzDoc.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "view/IzView.h"
#include "view/PanelText.h"
#include "view/ViewFont.h"

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"Jan. ", "Feb. ", "Mar. ", "Apr. ",  "May ",  "June ",
                                                     "July ", "Aug. ", "Sept. ", "Oct. ", "Nov. ", "Dec. "};

bool ReadsAsZero(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr) == 0.0;
}

// Drops a leading zero of the three exponent digits, and a second one when the first went.
void ShortenExponent(std::string& text)
{
    // The digits start two places after the 'e', behind the sign. At least one digit stays: e-003
    // and e-03 become e-3, e-012 becomes e-12, and e+00 becomes e+0.
    const std::size_t e = text.find('e');
    if (e == std::string::npos || e + 2 >= text.size()) {
        return;
    }
    const std::size_t digit = e + 2;
    if (text[digit] == '0' && text.size() - digit > 1) {
        text.erase(digit, 1);
        if (text[digit] == '0' && text.size() - digit > 1) {
            text.erase(digit, 1);
        }
    }
}

// "%.3e" with an exact tie rounded to the even digit, as the panels' run time did (1000.5 gives
// 1.000e+003).
std::string ThreeDecimalExponent(float value)
{
    const std::string exact = plat::Format("%.16e", static_cast<double>(value));
    const std::size_t point = exact.find('.');
    const std::size_t e = exact.find('e');
    if (point != std::string::npos && e != std::string::npos && e > point + 4) {
        const std::string rest = exact.substr(point + 4, e - point - 4);
        const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
        const int lastDigit = exact[point + 3] - '0';
        // A tie after an odd digit needs no special care, since rounding up gives the even digit
        // anyway: 1001.5 becomes 1.002e+03.
        if (tie && lastDigit % 2 == 0) {
            return exact.substr(0, point + 4) + exact.substr(e);
        }
    }
    return plat::Format("%.3e", static_cast<double>(value));
}

std::string ExponentForm(float value)
{
    std::string text = ThreeDecimalExponent(value);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const std::string exponent = text.substr(e);
    int removed = 0;
    // At most the three decimals go, and the point goes with them when all three were zeros:
    // 1.500e+03 becomes 1.5e+3 and 2.000e-05 becomes 2e-5.
    while (removed < 3 && !mantissa.empty() && mantissa.back() == '0') {
        mantissa.pop_back();
        ++removed;
    }
    if (removed == 3 && !mantissa.empty() && mantissa.back() == '.') {
        mantissa.pop_back();
    }
    text = mantissa + exponent;
    ShortenExponent(text);
    return ReadsAsZero(text) ? "0" : text;
}

const char* DecimalFormat(float magnitude)
{
    // Decimals shrink as the value grows. The limits sit just below powers of ten, so a float
    // slightly under 0.01 or 10 already gets the format of the next band.
    if (magnitude < 0.009999f) {
        return "%.6f";
    }
    if (magnitude < 0.09999f) {
        return "%.5f";
    }
    if (magnitude < 0.9999f) {
        return "%.4f";
    }
    if (magnitude < 9.9999f) {
        return "%.3f";
    }
    if (magnitude < 99.9999f) {
        return "%.1f";
    }
    return "%.0f";
}

}  // namespace

const std::string& CIzView::FormatNumber(float value)
{
    const float magnitude = std::fabs(value);
    // This test must come first: ExponentForm cuts its text at the 'e', and substr throws when the
    // text has none.
    if (!std::isfinite(value)) {
        // Infinity and NaN (from a damaged file) print as the formatter's text for them.
        m_numberText = plat::Format("%.3e", static_cast<double>(value));
    } else if (magnitude == 0.0f) {
        m_numberText = "0";
    } else if (magnitude < 0.000999f || magnitude > 1000.0001f) {
        // 1000 still prints in full, while 1200 becomes 1.2e+3.
        m_numberText = ExponentForm(value);
    } else if (std::fabs(value - std::trunc(value)) < 0.0001f) {
        // Values just above a whole number print as that number: 5.00005 gives 5. Small fractions
        // cannot be lost as 0 here, because the exponent branch has already taken them.
        m_numberText = plat::Format("%.0f", static_cast<double>(value));
    } else {
        const char* format = DecimalFormat(magnitude);
        std::string text = plat::Format(format, static_cast<double>(value));
        bool reachedSecond = false;
        if (std::string(format) == "%.0f") {
            reachedSecond = true;
        } else {
            while (text.size() > 2 && text.back() == '0') {
                text.pop_back();
            }
            reachedSecond = text.size() <= 2;
        }
        m_numberText = (reachedSecond && ReadsAsZero(text)) ? "0" : text;
    }
    return m_numberText;
}

const std::string& CIzView::FormatFixed(float value, int decimals)
{
    static constexpr std::array<const char*, 6> kFormats = {"%.0f", "%.1f", "%.2f", "%.3f", "%.4f", "%.5f"};
    // A count outside 0 to 5 falls back to six decimals.
    const char* format = (decimals >= 0 && decimals <= 5) ? kFormats[static_cast<std::size_t>(decimals)] : "%.6f";
    m_numberText = plat::Format(format, static_cast<double>(value));
    return m_numberText;
}

void CIzView::DrawPanelLine(plat::DrawContext& dc)
{
    dc.TextOut({8000, 9500 - plat::SaturateToInt(m_lineHeight * m_panelLine)}, m_lineText);
    m_panelLine += 1.0f;
}

void CIzView::DrawParameterPanel(plat::DrawContext& dc)
{
    if (m_doc.m_analysisPlot) {
        return;
    }
    const plat::FontSpec previous = dc.SelectFont(ViewFont(g_plotFonts[3], m_fontScale));
    SetPanelMapping(dc);
    dc.SetTextColour(ViewColour(g_fontColors[3]));
    dc.SetTextAlign({plat::HorizontalAlign::Left, plat::VerticalAlign::Top});
    // The metrics belong to the selected font and the current mapping, so both must be set before
    // the line height is taken.
    const plat::TextMetrics metrics = dc.GetTextMetrics();
    m_lineHeight = metrics.height + metrics.externalLeading;
    if (m_showParams) {
        DrawHeaderLines(dc);
        DrawParameterLines(dc);
    }
    dc.SelectFont(previous);
}

void CIzView::DrawHeaderLines(plat::DrawContext& dc)
{
    const CIzDoc& doc = m_doc;
    const ExperimentParams& header = doc.m_dataParams;
    std::string line;
    if (header.runMonth >= 1 && header.runMonth <= 12) {
        line = kMonthNames[static_cast<std::size_t>(header.runMonth - 1)] + std::to_string(header.runDay) + ", ";
    } else {
        line = std::to_string(header.runDay);
    }
    line += std::to_string(header.runYear);
    line += plat::Format("   %2.2d:%2.2d:%2.2d", header.runHour, header.runMinute, header.runSecond);
    m_lineText = line;
    DrawPanelLine(dc);
    m_lineText = "Tech: " + (doc.m_printMultiple ? doc.m_dataText[0] : doc.m_paramText[0]);
    DrawPanelLine(dc);
    // The name stops at the right edge of the view or of the page.
    const int room = m_panelExtX > 0 ? plat::SaturateToInt((static_cast<double>(m_deviceWidth) - m_panelOrgX) *
                                                               10000.0 / m_panelExtX) - 8000
                                     : 0;
    // Room is counted in panel units to the right of 8000, where the lines begin. With origin 0
    // and extent equal to the device width it is 10000 - 8000 = 2000; a zero extent gives 0.
    m_lineText = FitPathToWidth(dc, "File: ", doc.m_printMultiple ? doc.m_printTitle : doc.m_titleText, room);
    DrawPanelLine(dc);
    m_panelLine += 0.5f;
}
