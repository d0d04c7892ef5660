/*
 * Checks how a dialog moves values between its controls and the caller's variables, and how it
 * refuses bad input. The cases build dialogs from one shared template and supply the exchange as a
 * lambda. UpdateData(false) runs that lambda to load the controls from the variables, and
 * UpdateData(true) runs it again to save them back. A refused save shows a message through the
 * test UI while UpdateData is still running, so its answer has to be queued beforehand.
 * SaveFirstEdit wraps this path for the cases that type into a single field.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::ControlKind;
using plat::DataExchange;
using plat::MessageIcon;

constexpr int kFirstEdit = 101;
constexpr int kSecondEdit = 102;
constexpr int kThirdEdit = 103;
constexpr int kTwoState = 105;
constexpr int kThreeState = 106;
constexpr int kCombo = 107;
// The first three radio buttons form one group, whose value is the position of the checked button:
// 0, 1 or 2. The fourth belongs to the next group.
constexpr int kRadioOff = 111;
constexpr int kRadioOn = 112;
constexpr int kRadioScan = 113;
constexpr int kOtherRadio = 115;

// The order of the controls matters, because a radio group runs from its first button to the next
// control marked kGroupStart. The label between Off and On is there to show that other controls
// inside the group do not count as positions.
const plat::DialogTemplate kExchangeTemplate{
    900,
    "Exchange",
    {
        {ControlKind::Edit, kFirstEdit, "&First"},
        {ControlKind::Edit, kSecondEdit, "&Second"},
        {ControlKind::Edit, kThirdEdit, "&Third"},
        {ControlKind::CheckBox, kTwoState, "&Two states"},
        {ControlKind::ThreeStateCheckBox, kThreeState, "T&hree states"},
        {ControlKind::ComboDropList, kCombo, "&Polarity", plat::kStyleNone, 0, {"Negative", "Positive"}},
        {ControlKind::GroupBox, 110, "Mode", plat::kGroupStart},
        {ControlKind::RadioButton, kRadioOff, "Off", plat::kGroupStart, 110},
        {ControlKind::Label, plat::kIdStatic, "(between the buttons)", plat::kStyleNone, 110},
        {ControlKind::RadioButton, kRadioOn, "On", plat::kStyleNone, 110},
        {ControlKind::RadioButton, kRadioScan, "Scan", plat::kStyleNone, 110},
        {ControlKind::RadioButton, kOtherRadio, "Next group", plat::kGroupStart},
        {ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        {ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    }};

// A dialog whose exchange the test supplies.
class ExchangeDialog : public plat::Dialog {
public:
    // The lambdas passed in capture the test's variables by reference, so these must live as long
    // as the dialog is used.
    explicit ExchangeDialog(std::function<void(DataExchange&)> exchange)
        : plat::Dialog(kExchangeTemplate), m_exchange(std::move(exchange))
    {
    }

protected:
    // Runs for loading and for saving alike; the direction comes with dx, so one lambda describes
    // both.
    void DoDataExchange(DataExchange& dx) override { m_exchange(dx); }

private:
    std::function<void(DataExchange&)> m_exchange;
};

// Text and icon of the message that a refused save has shown.
struct RefusalExpectation {
    std::string text;
    MessageIcon icon;
};

// Reads `typed` from the first edit through `exchange`; returns the message shown, if any. A refusal
// that the test does not announce finds no scripted answer and fails the test.
std::optional<RefusalExpectation> SaveFirstEdit(const std::string& typed, bool refusalExpected,
                                                const std::function<void(DataExchange&)>& exchange)
{
    ExchangeDialog dialog(exchange);
    dialog.SetText(kFirstEdit, typed);
    // Messages pile up over the cases of a test, so the check below compares growth, not a total.
    const std::size_t before = TestUi().Messages().size();
    // The answer must be waiting before UpdateData, which shows the message before it returns.
    if (refusalExpected) {
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
    }
    if (dialog.UpdateData(true)) {
        return std::nullopt;
    }
    EXPECT_EQ(TestUi().Messages().size(), before + 1);
    const plat::MessageRequest& shown = TestUi().Messages().back();
    EXPECT_EQ(shown.caption, "izlab");
    EXPECT_EQ(shown.buttons, plat::MessageButtons::Ok);
    // A refusal puts the focus on the field and selects all of its text, ready to be typed over.
    // The selection counts characters, not bytes, which differ for text beyond ASCII.
    EXPECT_EQ(dialog.FocusId(), kFirstEdit);
    EXPECT_EQ(dialog.Control(kFirstEdit).selectionStart, 0);
    EXPECT_EQ(dialog.Control(kFirstEdit).selectionEnd, plat::CharacterCount(typed));
    return RefusalExpectation{shown.text, shown.icon};
}

// The bounds are used only when ranged is set, and stored is compared only when message is null.
struct FloatCase {
    const char* typed;
    bool ranged;
    float minimum;
    float maximum;
    const char* message;  // nullptr: accepted
    float stored;
};

TEST(DataExchange, FloatFieldsReadLikeScanfAndCheckBoundsInFloat)
{
    // Leading blanks and trailing text are ignored, but the field must start with a finite number
    // that fits a float. 0.1f is about 0.1000000015, so with 0.1f as the minimum a typed 0.1 would
    // be refused if it were compared as a double; rounded to float first, it equals the bound.
    // Bounds in messages have six significant digits and a three-digit exponent, as in 2.55e+006.
    const FloatCase cases[] = {
        {"2.5 V", false, 0, 0, nullptr, 2.5f},
        {"  -0.25", false, 0, 0, nullptr, -0.25f},
        {"abc", false, 0, 0, "Enter a number.", 0},
        {"", false, 0, 0, "Enter a number.", 0},
        {"nan", false, 0, 0, "Enter a number.", 0},
        {"inf", false, 0, 0, "Enter a number.", 0},
        {"1e39", false, 0, 0, "Enter a number.", 0},   // beyond float
        {"1e300", false, 0, 0, "Enter a number.", 0},
        {"0.064", true, 0.001f, 0.064f, nullptr, 0.064f},  // the bound itself, compared as float
        {"0.0641", true, 0.001f, 0.064f, "Enter a number between 0.001 and 0.064.", 0},
        {"0.1", true, -1, 0.1f, nullptr, 0.1f},  // 0.1f lies above the double 0.1
        {"0.1", true, 0.1f, 1, nullptr, 0.1f},
        {"100", true, 1e-6f, 80, "Enter a number between 1e-006 and 80.", 0},
        {"-5.001", true, -5, 5, "Enter a number between -5 and 5.", 0},
        {"3000000", true, 0, 2550000, "Enter a number between 0 and 2.55e+006.", 0},
        {"x1", true, -5, 5, "Enter a number.", 0},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        float member = 0;
        // Picks the overload with or without bounds, so both go through the same table.
        const auto refusal = SaveFirstEdit(c.typed, c.message != nullptr, [&](DataExchange& dx) {
            if (c.ranged) {
                dx.Real(kFirstEdit, member, c.minimum, c.maximum);
            } else {
                dx.Real(kFirstEdit, member);
            }
        });
        if (c.message == nullptr) {
            EXPECT_FALSE(refusal.has_value());
            EXPECT_EQ(member, c.stored);
        } else {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->text, c.message);
            // Parse failures are plain boxes; range failures carry the exclamation icon.
            EXPECT_EQ(refusal->icon, c.ranged && std::string(c.message) != "Enter a number." ? MessageIcon::Warning
                                                                                            : MessageIcon::None);
            EXPECT_EQ(member, 0.0f) << "a refused value is not stored";
        }
    }
}

TEST(DataExchange, DoubleFieldsCompareInDoubleAndShowFifteenDigits)
{
    // Ten significant digits: the six that floats show would give 0.123457 and lose the rest on
    // the way back.
    double member = 0.1234567891;
    ExchangeDialog dialog([&](DataExchange& dx) { dx.Real(kFirstEdit, member, 0.1, 2.5); });
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(dialog.Text(kFirstEdit), "0.1234567891");
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(member, 0.1234567891);

    // The refusal shows that the bounds apply to doubles too; 2.6 lies just above the maximum.
    const auto refusal = SaveFirstEdit("2.6", true, [&](DataExchange& dx) { dx.Real(kFirstEdit, member, 0.1, 2.5); });
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, "Enter a number between 0.1 and 2.5.");
}

// Laid out like FloatCase: bounds count only when ranged is set, and a null message means the text
// is accepted.
struct IntegerCase {
    const char* typed;
    bool ranged;
    int minimum;
    int maximum;
    const char* message;
    int stored;
};

TEST(DataExchange, IntegerFieldsReadTheLeadingInteger)
{
    // Reading stops at the first character that cannot belong to an integer, so "2.5" gives 2.
    // 99999999999 does not fit an int and gets the same message as text without digits. The bounds
    // themselves are allowed: 1000000 passes and 1000001 does not.
    const IntegerCase cases[] = {
        {"2.5", false, 0, 0, nullptr, 2},
        {" 42 steps", false, 0, 0, nullptr, 42},
        {"-7", true, -10, 10, nullptr, -7},
        {"x", false, 0, 0, "Enter an integer.", 0},
        {"", false, 0, 0, "Enter an integer.", 0},
        {"99999999999", false, 0, 0, "Enter an integer.", 0},
        {"1000000", true, 1, 1000000, nullptr, 1000000},
        {"1000001", true, 1, 1000000, "Enter an integer between 1 and 1000000.", 0},
        {"0", true, 1, 320, "Enter an integer between 1 and 320.", 0},
        {"-11", true, -10, 10, "Enter an integer between -10 and 10.", 0},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        int member = 0;
        const auto refusal = SaveFirstEdit(c.typed, c.message != nullptr, [&](DataExchange& dx) {
            if (c.ranged) {
                dx.Integer(kFirstEdit, member, c.minimum, c.maximum);
            } else {
                dx.Integer(kFirstEdit, member);
            }
        });
        if (c.message == nullptr) {
            EXPECT_FALSE(refusal.has_value());
            EXPECT_EQ(member, c.stored);
        } else {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->text, c.message);
            EXPECT_EQ(member, 0);
        }
    }
}

TEST(DataExchange, TextFieldsCountCharactersAgainstTheirMaximum)
{
    std::string member;
    ExchangeDialog loader([&](DataExchange& dx) { dx.Text(kFirstEdit, member, 5); });
    member = "start";
    loader.UpdateData(false);
    EXPECT_EQ(loader.Text(kFirstEdit), "start");
    EXPECT_EQ(loader.Control(kFirstEdit).textLimit, 5) << "loading limits what the user can type";

    // The accented letter takes two bytes, so this text has six bytes but five characters and just
    // fits.
    EXPECT_FALSE(SaveFirstEdit("h\xC3\xA9llo", false, [&](DataExchange& dx) { dx.Text(kFirstEdit, member, 5); }));
    EXPECT_EQ(member, "h\xC3\xA9llo");

    // A known value beforehand shows that the refused text was not written.
    member = "kept";
    const auto refusal = SaveFirstEdit("abcdef", true, [&](DataExchange& dx) { dx.Text(kFirstEdit, member, 5); });
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, "Enter no more than 5 characters.");
    EXPECT_EQ(refusal->icon, MessageIcon::Warning);
    EXPECT_EQ(member, "kept");

    // Without a maximum, any limit applied by default would show up as a shortened or refused
    // text.
    EXPECT_FALSE(SaveFirstEdit(std::string(300, 'a'), false, [&](DataExchange& dx) { dx.Text(kFirstEdit, member); }));
    EXPECT_EQ(member.size(), 300u);
}

TEST(DataExchange, RealsShowWithSixSignificantDigitsAndOutOfRangeValuesAsTheyAre)
{
    // A number switches to an exponent when it needs more than six digits before the point or is
    // below 0.0001: 100000 and -0.0005 stay plain, while 1234567 becomes 1.23457e+006.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"},       {3.276f, "3.276"},       {100000.0f, "100000"}, {1e-6f, "1e-006"},
        {1234567.0f, "1.23457e+006"}, {-0.0005f, "-0.0005"}, {99.0f, "99"},
    };
    for (const auto& [value, shown] : cases) {
        float member = value;
        // Several of the values, such as 99 and -0.0005, lie outside 0 to 1 and must still be
        // shown.
        ExchangeDialog dialog([&](DataExchange& dx) { dx.Real(kFirstEdit, member, 0, 1); });
        dialog.UpdateData(false);
        EXPECT_EQ(dialog.Text(kFirstEdit), shown);
    }
    EXPECT_TRUE(TestUi().Messages().empty()) << "loading never checks ranges";

    int count = -3;
    ExchangeDialog integers([&](DataExchange& dx) { dx.Integer(kFirstEdit, count, 1, 10); });
    integers.UpdateData(false);
    EXPECT_EQ(integers.Text(kFirstEdit), "-3");
}

TEST(DataExchange, FirstRefusalStopsWithEarlierMembersWrittenAndFocusOnTheField)
{
    float first = 0;
    float second = 0;
    int third = 0;
    // The calls run in this order, which decides which bad field is reported first.
    ExchangeDialog dialog([&](DataExchange& dx) {
        dx.Real(kFirstEdit, first, -5, 5);
        dx.Real(kSecondEdit, second, 0.001f, 0.064f);
        dx.Integer(kThirdEdit, third, 1, 1000);
    });
    dialog.SetText(kFirstEdit, "1.5");
    dialog.SetText(kSecondEdit, "0.1");
    // This value is out of range as well, so its silence shows that the exchange ended at the
    // second field.
    dialog.SetText(kThirdEdit, "5000");
    // The focus starts on another field, so finding it on the second edit later proves that the
    // refusal moved it.
    dialog.SetFocus(kFirstEdit);

    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(first, 1.5f);
    EXPECT_EQ(second, 0.0f);
    EXPECT_EQ(third, 0);
    ASSERT_EQ(TestUi().Messages().size(), 1u) << "only the first refusal is reported";
    EXPECT_EQ(TestUi().Messages()[0].text, "Enter a number between 0.001 and 0.064.");
    EXPECT_EQ(dialog.FocusId(), kSecondEdit);
    EXPECT_EQ(dialog.Control(kSecondEdit).selectionStart, 0);
    // All three characters of "0.1" are selected.
    EXPECT_EQ(dialog.Control(kSecondEdit).selectionEnd, 3);

    // Once corrected, the next field is the one reported.
    dialog.SetText(kSecondEdit, "0.05");
    // Each refusal uses up an answer, so the second one needs its own.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(second, 0.05f);
    EXPECT_EQ(TestUi().Messages().back().text, "Enter an integer between 1 and 1000.");
    EXPECT_EQ(dialog.FocusId(), kThirdEdit);

    // With the last field corrected, the same dialog saves completely; a refusal leaves nothing
    // behind that blocks a later try.
    dialog.SetText(kThirdEdit, "12");
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(third, 12);
}

TEST(DataExchange, CheckBoxesCarryZeroOneOrTwo)
{
    int twoState = 0;
    int threeState = 0;
    ExchangeDialog dialog([&](DataExchange& dx) {
        dx.Check(kTwoState, twoState);
        dx.Check(kThreeState, threeState);
    });

    twoState = 1;
    // 2 is the third state, which only the three-state box is given here.
    threeState = 2;
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.Check(kTwoState), 1);
    EXPECT_EQ(dialog.Check(kThreeState), 2);
    dialog.UpdateData(true);
    EXPECT_EQ(twoState, 1);
    EXPECT_EQ(threeState, 2);

    // A member outside 0..2 is first set to 0.
    twoState = 7;
    threeState = -1;
    dialog.UpdateData(false);
    // Loading corrects the variable itself, not just what the box shows.
    EXPECT_EQ(twoState, 0);
    EXPECT_EQ(threeState, 0);
    EXPECT_EQ(dialog.Check(kTwoState), 0);
    EXPECT_EQ(dialog.Check(kThreeState), 0);
}

TEST(DataExchange, ComboIndexOutsideTheListShowsNoSelection)
{
    int index = 0;
    ExchangeDialog dialog([&](DataExchange& dx) { dx.Selection(kCombo, index); });
    // Pairs of the index loaded and the index expected back. The list has two entries, so 0 and 1
    // are valid and 2 is the first one past the end; all others come back as -1.
    for (const auto& [loaded, saved] : std::vector<std::pair<int, int>>{{1, 1}, {0, 0}, {2, -1}, {8, -1}, {-1, -1}}) {
        index = loaded;
        dialog.UpdateData(false);
        EXPECT_EQ(dialog.Selection(kCombo), saved) << "index " << loaded;
        // A value that cannot come from the list proves that saving wrote the variable.
        index = 99;
        dialog.UpdateData(true);
        EXPECT_EQ(index, saved) << "index " << loaded;
    }
}

TEST(DataExchange, RadioGroupRunsToTheNextGroupStartAndMinusOneIsNone)
{
    int mode = 0;
    ExchangeDialog dialog([&](DataExchange& dx) { dx.Radio(kRadioOff, mode); });
    // A checked button in the next group must neither be cleared by loading nor be counted by
    // saving.
    dialog.SetCheck(kOtherRadio, 1);

    // Position 2 is Scan only if the label is skipped; counting it would check On instead.
    mode = 2;
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.Check(kRadioOff), 0);
    EXPECT_EQ(dialog.Check(kRadioOn), 0);
    EXPECT_EQ(dialog.Check(kRadioScan), 1);
    EXPECT_EQ(dialog.Check(kOtherRadio), 1) << "the next group is left alone";
    // Changed after loading, so the 2 below can only come from the buttons.
    mode = 0;
    dialog.UpdateData(true);
    EXPECT_EQ(mode, 2);

    // -1 means no button, and 3 is one past the last. If the group did not end at the next group
    // start, 3 would reach the other radio button.
    for (int none : {-1, 3}) {
        mode = none;
        dialog.UpdateData(false);
        EXPECT_EQ(dialog.Check(kRadioOff) + dialog.Check(kRadioOn) + dialog.Check(kRadioScan), 0);
        dialog.UpdateData(true);
        // An index past the end is not kept: after loading 3 no button is checked, so saving gives
        // -1.
        EXPECT_EQ(mode, -1);
    }
}

TEST(DataExchange, RadioExchangeMustStartAtARadioButton)
{
    int mode = 0;
    // Starting at an edit is a mistake in the calling code, not in what the user typed, so it
    // surfaces as an exception out of UpdateData instead of a message.
    ExchangeDialog dialog([&](DataExchange& dx) { dx.Radio(kFirstEdit, mode); });
    EXPECT_THROW(dialog.UpdateData(true), std::invalid_argument);
}

}  // namespace
