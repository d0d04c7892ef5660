/*
 * Moves values between a dialog's controls and the variables a caller passes, one call per
 * control. The number and text overloads hand their optional bounds as pointers to a common
 * helper, which tests Active() and then either writes the control or reads, checks and stores.
 * Fail() turns Active() off and nothing turns it on again, so a new attempt needs a new object.
 * Loading has no path to Fail(); saving alone can refuse.
 */
#include "platform/DataExchange.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "platform/Dialog.h"
#include "platform/Format.h"
#include "platform/Parse.h"
#include "platform/RadioGroup.h"
#include "platform/UiServices.h"

namespace plat {

namespace {

const char* const kEnterNumber = "Enter a number.";
const char* const kEnterInteger = "Enter an integer.";
const char* const kNumberBetween = "Enter a number between %1 and %2.";
const char* const kIntegerBetween = "Enter an integer between %1 and %2.";
const char* const kNoMoreThan = "Enter no more than %1 characters.";

// The longest texts the number readers look at; the rest of a longer text is ignored.
constexpr int kRealTextLimit = 400;
constexpr int kIntegerTextLimit = 64;

constexpr int kFloatDigits = 6;
constexpr int kDoubleDigits = 15;

// Puts the arguments in place of %1 and %2.
std::string FillPlaceholders(const std::string& pattern, const std::string& first, const std::string& second = "")
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' at the very end or before another character is copied as it is. With "1" and "10",
        // "between %1 and %2" becomes "between 1 and 10"; inserted text is not scanned again.
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            text += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// The digit count hides conversion noise: the float 0.1 is 0.100000001490116 as a double, yet
// prints as 0.1 with 6 digits.
std::string FormatReal(double value, int digits)
{
    return Format("%.*g", digits, value);
}

// The text read as a number of the member's type; empty when it is none or does not fit.
template <class Number>
std::optional<Number> ReadReal(const std::string& text)
{
    const std::optional<double> parsed = ParseReal(FirstCharacters(text, kRealTextLimit));
    if (!parsed) {
        return std::nullopt;
    }
    if constexpr (std::is_same_v<Number, float>) {
        // Must come before the cast, because converting a double beyond the float range is
        // undefined. 1e39 parses as a double but is refused for a float member.
        if (std::fabs(*parsed) > static_cast<double>(FLT_MAX)) {
            return std::nullopt;
        }
    }
    return static_cast<Number>(*parsed);
}

}  // namespace

DataExchange::DataExchange(Dialog& dialog, Direction direction) : m_dialog(dialog), m_direction(direction)
{
}

// The failed state is set before the message box opens. The focus moves after the user has
// dismissed the message, and the end value -1 makes SetEditSelection run to the end of the text.
void DataExchange::Fail(int controlId, const std::string& message, bool warningIcon)
{
    m_failed = true;
    ShowMessage(kExchangeCaption, message, warningIcon ? MessageIcon::Warning : MessageIcon::None);
    m_dialog.SetFocus(controlId);
    if (m_dialog.Control(controlId).IsEditable()) {
        m_dialog.SetEditSelection(controlId, 0, -1);
    }
}

// The bounds come as a pair, both null or both set, so testing minimum alone is enough. The value
// is narrowed to Number before the comparison, and the member is written only after the text has
// parsed.
template <class Number>
void DataExchange::ExchangeReal(int controlId, Number& value, const Number* minimum, const Number* maximum, int digits)
{
    if (!Active()) {
        return;
    }
    if (!Saving()) {
        m_dialog.SetText(controlId, FormatReal(static_cast<double>(value), digits));
        return;
    }
    const std::optional<Number> read = ReadReal<Number>(m_dialog.Text(controlId));
    if (!read) {
        Fail(controlId, kEnterNumber, false);
        return;
    }
    if (minimum != nullptr && (*read < *minimum || *read > *maximum)) {
        if (m_storeOutOfRange) {
            value = *read;
        }
        Fail(controlId, RangePrompt(*minimum, *maximum), true);
        return;
    }
    value = *read;
}

// The overload chosen by the member's type fixes both wording and precision, so the bounds appear
// in the same form as the values in the edits.
std::string DataExchange::RangePrompt(float minimum, float maximum)
{
    return FillPlaceholders(kNumberBetween, FormatReal(minimum, kFloatDigits), FormatReal(maximum, kFloatDigits));
}

std::string DataExchange::RangePrompt(double minimum, double maximum)
{
    return FillPlaceholders(kNumberBetween, FormatReal(minimum, kDoubleDigits), FormatReal(maximum, kDoubleDigits));
}

std::string DataExchange::RangePrompt(int minimum, int maximum)
{
    return FillPlaceholders(kIntegerBetween, Format("%d", minimum), Format("%d", maximum));
}

void DataExchange::Real(int controlId, float& value)
{
    // The type is spelled out because a template parameter cannot be deduced from a nullptr
    // argument.
    ExchangeReal<float>(controlId, value, nullptr, nullptr, kFloatDigits);
}

void DataExchange::Real(int controlId, float& value, float minimum, float maximum)
{
    // Pointers to the by-value bounds are enough here: they are used only during this call.
    ExchangeReal<float>(controlId, value, &minimum, &maximum, kFloatDigits);
}

void DataExchange::Real(int controlId, double& value)
{
    ExchangeReal<double>(controlId, value, nullptr, nullptr, kDoubleDigits);
}

void DataExchange::Real(int controlId, double& value, double minimum, double maximum)
{
    ExchangeReal<double>(controlId, value, &minimum, &maximum, kDoubleDigits);
}

void DataExchange::ExchangeInteger(int controlId, int& value, const int* minimum, const int* maximum)
{
    if (!Active()) {
        return;
    }
    if (!Saving()) {
        m_dialog.SetText(controlId, Format("%d", value));
        return;
    }
    const std::optional<int> read = ParseInt(FirstCharacters(m_dialog.Text(controlId), kIntegerTextLimit));
    if (!read) {
        Fail(controlId, kEnterInteger, false);
        return;
    }
    // Bounds of 1 and 10 accept 1 and 10 and refuse 0 and 11. An empty or unreadable text has
    // already left through the prompt above.
    if (minimum != nullptr && (*read < *minimum || *read > *maximum)) {
        if (m_storeOutOfRange) {
            value = *read;
        }
        Fail(controlId, RangePrompt(*minimum, *maximum), true);
        return;
    }
    value = *read;
}

void DataExchange::Integer(int controlId, int& value)
{
    ExchangeInteger(controlId, value, nullptr, nullptr);
}

void DataExchange::Integer(int controlId, int& value, int minimum, int maximum)
{
    ExchangeInteger(controlId, value, &minimum, &maximum);
}

// Unlike the number helpers, this one does not look at m_storeOutOfRange: a text that is too long
// is never stored.
void DataExchange::ExchangeText(int controlId, std::string& value, const int* maxCharacters)
{
    if (!Active()) {
        return;
    }
    if (!Saving()) {
        if (maxCharacters != nullptr) {
            // The limit governs later typing only. SetText does not cut, so a member that is
            // already too long is shown whole and is refused on saving unless the user shortens
            // it.
            m_dialog.LimitText(controlId, *maxCharacters);
        }
        m_dialog.SetText(controlId, value);
        return;
    }
    std::string read = m_dialog.Text(controlId);
    if (maxCharacters != nullptr && CharacterCount(read) > *maxCharacters) {
        Fail(controlId, FillPlaceholders(kNoMoreThan, Format("%d", *maxCharacters)), true);
        return;
    }
    value = std::move(read);
}

void DataExchange::Text(int controlId, std::string& value)
{
    ExchangeText(controlId, value, nullptr);
}

void DataExchange::Text(int controlId, std::string& value, int maxCharacters)
{
    ExchangeText(controlId, value, &maxCharacters);
}

void DataExchange::Check(int controlId, int& value)
{
    if (!Active()) {
        return;
    }
    if (Saving()) {
        value = m_dialog.Check(controlId);
        return;
    }
    // Loading can change the member itself: a stored 7 becomes 0 and stays 0 even if the dialog is
    // cancelled.
    if (value < 0 || value > 2) {
        value = 0;
    }
    m_dialog.SetCheck(controlId, value);
}

void DataExchange::Selection(int controlId, int& index)
{
    if (!Active()) {
        return;
    }
    if (Saving()) {
        index = m_dialog.Selection(controlId);
    } else {
        // The member is left alone when the index does not exist in the list, but the next save
        // then stores -1. Lists must therefore be filled before loading.
        m_dialog.SetSelection(controlId, index);
    }
}

void DataExchange::Radio(int firstControlId, int& index)
{
    if (!Active()) {
        return;
    }
    const std::vector<int> group = RadioGroupIds(m_dialog.Template(), firstControlId);
    // A wrong first id is a mistake in the program rather than in the input, so it throws in both
    // directions instead of prompting through Fail().
    if (group.empty()) {
        throw std::invalid_argument("control " + std::to_string(firstControlId) + " of dialog " +
                                    std::to_string(m_dialog.Id()) + " does not start a radio group");
    }
    if (Saving()) {
        // In a group of ids 101, 102 and 103 with 102 checked, index becomes 1. If several are
        // checked, the first one counts.
        const auto checked = std::find_if(group.begin(), group.end(), [this](int id) { return m_dialog.Check(id) != 0; });
        index = checked == group.end() ? -1 : static_cast<int>(checked - group.begin());
        return;
    }
    for (std::size_t position = 0; position < group.size(); ++position) {
        // Every button is written, so the old choice is cleared as well. An index outside the
        // group matches no position and leaves all of them clear.
        m_dialog.SetCheck(group[position], static_cast<int>(position) == index ? 1 : 0);
    }
}

void DataExchange::ScrollPosition(int controlId, int& position)
{
    if (!Active()) {
        return;
    }
    if (Saving()) {
        position = m_dialog.Position(controlId);
    } else {
        // The dialog clamps the position to the bar's range, so SetRange has to come before
        // loading. With a range of 0 to 100, a member of 150 shows as 100 and is saved back as
        // 100.
        m_dialog.SetPosition(controlId, position);
    }
}

}  // namespace plat
