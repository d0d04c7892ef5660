#pragma once

#include <string>

namespace plat {

class Dialog;

// Binds members to the controls of a dialog in one direction. Loading shows the members; saving
// reads and checks the controls in call order and stops at the first refusal: its message is shown,
// the focus goes to the failing control (an edit with its whole text selected), and every later
// call does nothing, so the members exchanged before it hold their new values and the later ones
// keep theirs. Code in DoDataExchange that follows the exchanges checks Failed().
//
// Reals show with 6 significant digits ("%g") and are read as scanf "%lf" reads them (trailing
// text ignored); NaN, infinities and overflow are refused. Range checks are inclusive, run only
// when saving, and compare a float member with float bounds, so a bound written 0.064 admits the
// value typed 0.064.
// The caption of the exchange's prompts.
inline constexpr const char* kExchangeCaption = "izlab";

class DataExchange {
public:
    enum class Direction { Load, Save };  // members to controls / controls to members

    DataExchange(Dialog& dialog, Direction direction);

    bool Saving() const { return m_direction == Direction::Save; }
    // From here on a number out of range is stored in its member before it is refused (handlers
    // that copy from the members after a refused exchange see what was typed); a text that is no
    // number still leaves its member alone. By default a refused member keeps its value.
    void StoreOutOfRangeValues() { m_storeOutOfRange = true; }
    bool Failed() const { return m_failed; }

    // Number edits. Doubles show with 15 significant digits so that an untouched value survives.
    void Real(int controlId, float& value);
    void Real(int controlId, float& value, float minimum, float maximum);
    void Real(int controlId, double& value);
    void Real(int controlId, double& value, double minimum, double maximum);
    void Integer(int controlId, int& value);
    void Integer(int controlId, int& value, int minimum, int maximum);
    // Text of an edit or drop-down combo; with a maximum, loading also limits what the user can type.
    void Text(int controlId, std::string& value);
    void Text(int controlId, std::string& value, int maxCharacters);
    // Check box: 0 clear, 1 checked, 2 indeterminate; a member outside 0..2 is first set to 0.
    void Check(int controlId, int& value);
    // Combo or list box: the selected entry's index, -1 for none; an index past the end shows none.
    void Selection(int controlId, int& index);
    // Radio group starting at this button and running to the next group start: the checked
    // button's position in the group, -1 for none (loading -1 clears every button).
    void Radio(int firstControlId, int& index);
    // Scroll bar position.
    void ScrollPosition(int controlId, int& position);

    // The prompt that refuses a value outside [minimum, maximum] of a member of that type.
    static std::string RangePrompt(float minimum, float maximum);
    static std::string RangePrompt(double minimum, double maximum);
    static std::string RangePrompt(int minimum, int maximum);

private:
    template <class Number>
    void ExchangeReal(int controlId, Number& value, const Number* minimum, const Number* maximum, int digits);
    void ExchangeInteger(int controlId, int& value, const int* minimum, const int* maximum);
    void ExchangeText(int controlId, std::string& value, const int* maxCharacters);
    bool Active() const { return !m_failed; }
    void Fail(int controlId, const std::string& message, bool warningIcon);

    Dialog& m_dialog;
    Direction m_direction;
    bool m_failed = false;
    bool m_storeOutOfRange = false;
};

}  // namespace plat
