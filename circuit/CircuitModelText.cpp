// The value texts of the circuit drawing.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "circuit/CircuitModel.h"
#include "platform/Format.h"

namespace {

// Turns numbers into short texts for the drawing. Both formatting methods write into the shared
// m_text and return a view of it, so a text is valid only until the next call.
constexpr std::size_t kExamined = 30;

void Store(std::array<char, 70>& buffer, std::string_view text)
{
    // One place is kept for the terminator, so a longer text is cut to 69 characters.
    const std::size_t length = std::min(text.size(), buffer.size() - 1);
    std::copy_n(text.begin(), length, buffer.begin());
    buffer[length] = '\0';
}

}  // namespace

std::string_view CCircuitModel::FormatValue(float value)
{
    const float magnitude = std::fabs(value);
    if (magnitude < 9e-21f) {
        Store(m_text, "0");
    } else if (magnitude > 9e21f) {
        Store(m_text, "Great");
    } else {
        const std::string text = plat::Format("%10.4g", static_cast<double>(value));
        // The format pads to ten places on the left; the blanks are cut off here.
        Store(m_text, std::string_view(text).substr(std::min(text.find_first_not_of(' '), text.size())));
        CompactNumberText(m_text);
    }
    return m_text.data();
}

std::string_view CCircuitModel::FormatInteger(std::int32_t value)
{
    Store(m_text, value < -90000 || value > 90000 ? std::string("Great") : std::to_string(value));
    return m_text.data();
}

std::int32_t CCircuitModel::CompactNumberText(std::span<char> text)
{
    if (text.empty()) return 1;
    const std::size_t limit = std::min(text.size() - 1, kExamined);
    std::size_t read = 0;
    std::size_t write = 0;
    while (read < limit && text[read] != '\0') {
        // Plus signs and leading zeros of an exponent are dropped in place: "1.5e+06" becomes
        // "1.5e6" and "2e-05" becomes "2e-5". Writing never overtakes reading, so no second buffer
        // is needed.
        const char c = text[read++];
        text[write++] = c;
        if (c != 'e' && c != 'E') continue;
        if (read < limit && text[read] == '+') ++read;
        else if (read < limit && text[read] == '-') text[write++] = text[read++];
        while (read < limit && text[read] == '0') ++read;
    }
    // Keep whatever lies beyond the examined part.
    while (text[read] != '\0' && read < text.size() - 1) text[write++] = text[read++];
    text[write] = '\0';
    if (write == 0) return 1;
    if (write == 1) return 2;
    return static_cast<std::int32_t>(write);
}
