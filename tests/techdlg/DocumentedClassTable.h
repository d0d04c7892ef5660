/*
 * Holds the documented facts of a technique dialog class as data and checks the real class against
 * them. A ClassTable is put together from the short field helpers and the vector operators, then
 * passed to the Expect functions, which find the class by name and compare its template, exchange
 * and members. BoundCases turns the same tables into single cases, each of which is run through a
 * scripted dialog. The functions at the end build dialogs and scripts by class name for other
 * tests. Scripts and message answers go into the shared TestDialogs() and TestUi(), so both must
 * be in place before DoModal.
 */
#pragma once

// A technique dialog class as its documentation tabulates it (template, exchange order with bounds,
// members with defaults), and the checks of a class against it through the program's class list
// and the dialog registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/TestEnvironment.h"
#include "tests/support/DialogRegistry.h"

namespace documented {

using plat::HeadlessDialogScript;

// ---- What the tables say ----

enum class Kind { Real, Integer, Check, Combo, Radio };

// The bounds have a meaning only for Real and Integer. The other kinds leave them at 0, and the
// checks below skip them by kind.
struct Field {
    int id;
    std::string member;  // "m_stepE[3]" for an array element
    Kind kind;
    double minimum = 0;
    double maximum = 0;
};

// The order inside each vector is part of what is checked. If declared is filled, it replaces the
// member list derived from exchange, and trailing is then ignored.
struct ClassTable {
    std::string name;
    int idd;
    std::string caption;
    std::vector<std::string> controls;  // template order: "id label", group boxes as "[label]"
    std::vector<Field> exchange;
    // Members the dialog has beyond those it exchanges, with their defaults, declared last.
    std::vector<std::pair<std::string, std::string>> trailing;
    // Every member with its default in declaration order, where that is not the exchange order.
    std::vector<std::pair<std::string, std::string>> declared = {};
};

using Controls = std::vector<std::string>;
using Fields = std::vector<Field>;

// Lets tables be joined from shared pieces. Controls is a plain vector of strings, so
// argument-dependent lookup does not search this namespace, and code outside it needs a using to
// reach this operator.
inline Controls operator+(Controls a, const Controls& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline Fields operator+(Fields a, const Fields& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Element("m_stepE", 3) gives "m_stepE[3]", the form in which Field stores an array element.
inline std::string Element(const std::string& member, int index)
{
    return member + "[" + std::to_string(index) + "]";
}

inline Field R(int id, std::string member, double minimum, double maximum)
{
    return {id, std::move(member), Kind::Real, minimum, maximum};
}
// The bounds are held as double like those of a real field, but RangePrompt casts them to whole
// numbers, so they should have no fraction.
inline Field I(int id, std::string member, double minimum, double maximum)
{
    return {id, std::move(member), Kind::Integer, minimum, maximum};
}
// No bounds are given, so BoundCases makes no case for a check box.
inline Field C(int id, std::string member)
{
    return {id, std::move(member), Kind::Check};
}
// A combo's expected default is -1, meaning no selection, where a check box has 0.
inline Field L(int id, std::string member)
{
    return {id, std::move(member), Kind::Combo};
}

inline const Controls kButtons{"1 OK", "2 Cancel", "57670 &Help"};

// ---- The checks ----

inline const TechniqueClassEntry* EntryOf(const std::string& name)
{
    // A miss gives null, so that the checks can fail with the class name. ClassEntry further down
    // does the same search but throws.
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.className == name) {
            return &entry;
        }
    }
    return nullptr;
}

// A bound as the range prompt writes it: "%g" with six digits and a three-digit exponent.
inline std::string PromptNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    std::string shown = text;
    const std::size_t e = shown.find('e');
    if (e != std::string::npos) {
        // Skips the "e" and the sign, leaving the exponent digits. For 0.000001 the text is
        // "1e-06", so e is 1 and digits is "06", which is padded to "006" and gives "1e-006". An
        // exponent that already has three digits is left as it is.
        std::string digits = shown.substr(e + 2);
        while (digits.size() < 3) {
            digits.insert(0, "0");
        }
        shown = shown.substr(0, e + 2) + digits;
    }
    return shown;
}

inline std::string RangePrompt(const Field& field)
{
    return field.kind == Kind::Integer
               ? "Enter an integer between " + std::to_string(static_cast<long long>(field.minimum)) + " and " +
                     std::to_string(static_cast<long long>(field.maximum)) + "."
               : "Enter a number between " + PromptNumber(field.minimum) + " and " + PromptNumber(field.maximum) + ".";
}

// Nine significant digits are enough to tell any two float values apart, so a typed bound reads
// back as the same float. Whole numbers of up to nine digits print in full, and longer ones would
// take exponent form.
inline std::string Typed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

inline std::string TemplateText(const plat::ControlTemplate& control)
{
    return control.kind == plat::ControlKind::GroupBox ? "[" + control.label + "]"
                                                       : std::to_string(control.id) + " " + control.label;
}

inline void ExpectTemplateAsDocumented(const ClassTable& table)
{
        const TechniqueClassEntry* entry = EntryOf(table.name);
    // A failed ASSERT leaves only this function, and the calling test goes on. It is needed here
    // because the next line dereferences the entry.
    ASSERT_NE(entry, nullptr) << table.name;
    const plat::DialogTemplate& dialogTemplate = *entry->facts().dialogTemplate;
    EXPECT_EQ(dialogTemplate.id, table.idd);
    EXPECT_EQ(dialogTemplate.caption, table.caption);
    Controls shown;
    for (const plat::ControlTemplate& control : dialogTemplate.controls) {
        shown.push_back(TemplateText(control));
    }
    EXPECT_EQ(shown, table.controls);
}

inline void ExpectExchangeAsDocumented(const ClassTable& table)
{
        const TechniqueClassEntry* entry = EntryOf(table.name);
    ASSERT_NE(entry, nullptr) << table.name;
    const TechniqueTableFacts facts = entry->facts();
    // The sizes must agree before the loop, which uses one index for both lists and would
    // otherwise read past the end of the shorter one.
    ASSERT_EQ(facts.fields.size(), table.exchange.size());
    for (std::size_t i = 0; i < table.exchange.size(); ++i) {
        const Field& expected = table.exchange[i];
        const TechniqueFieldFacts& field = facts.fields[i];
        EXPECT_EQ(field.controlId, expected.id) << "exchange position " << i;
        const bool bounded = expected.kind == Kind::Real || expected.kind == Kind::Integer;
        EXPECT_EQ(field.bounded, bounded) << expected.id;
        if (bounded) {
            // Both sides are rounded to float first. A bound such as 0.001 that has been held as a
            // float is no longer equal to the double 0.001.
            EXPECT_EQ(static_cast<float>(field.minimum), static_cast<float>(expected.minimum)) << expected.id;
            EXPECT_EQ(static_cast<float>(field.maximum), static_cast<float>(expected.maximum)) << expected.id;
        }
    }
}

// Declaration order: the exchanged members in their order of first exchange, then the others;

// Declaration order: the exchanged members in their order of first exchange, then the others;
// defaults 0, combos and radio groups -1, 517 at 3 (unless the table lists its members itself).
inline void ExpectMembersAsDocumented(const ClassTable& table)
{
        const DialogClass* registered = FindDialogClass(table.name);
    ASSERT_NE(registered, nullptr) << table.name;
    std::vector<std::string> names;
    std::map<std::string, std::vector<std::string>> elements;
    for (const Field& field : table.exchange) {
        // Cuts "m_stepE[3]" down to "m_stepE". Without a bracket, find returns npos and substr
        // keeps the whole name.
        const std::string name = field.member.substr(0, field.member.find('['));
        // The map sorts its keys, so this vector keeps the order of first exchange that the
        // comparison needs.
        if (elements.count(name) == 0) {
            names.push_back(name);
        }
        std::string value = field.kind == Kind::Combo || field.kind == Kind::Radio ? "-1" : "0";
        if (name == "m_allSensIndex") {
            value = "3";
        }
        // The index in the brackets is not read, only the number of entries counts: three
        // exchanged elements of a real member give "0,0,0".
        elements[name].push_back(value);
    }
    std::vector<std::pair<std::string, std::string>> expected;
    for (const std::string& name : names) {
        std::string joined;
        for (const std::string& value : elements[name]) {
            // An empty joined text marks the first element. This works because the values pushed
            // above are not empty strings.
            joined += (joined.empty() ? "" : ",") + value;
        }
        expected.emplace_back(name, joined);
    }
    expected.insert(expected.end(), table.trailing.begin(), table.trailing.end());
    EXPECT_EQ(registered->make()->Members(), table.declared.empty() ? expected : table.declared);
}

// ---- Every bound: accepted at the bound, refused just outside with the range prompt ----

struct BoundCase {
    std::string className;
    int idd;
    std::vector<Field> bounded;  // every bounded field of the class, exchange order
    // An index into bounded, not a control id or a position in the whole exchange.
    std::size_t tested;
    bool upper;
    bool outside;
};

// Each bounded field gives four cases: lower and upper, each at the bound and just outside. A
// class with seven bounded fields thus gives 28. Every case carries its own copy of the field
// list, so it can run without the table.
inline std::vector<BoundCase> BoundCases(const std::vector<ClassTable>& tables)
{
    std::vector<BoundCase> cases;
    for (const ClassTable& table : tables) {
        std::vector<Field> bounded;
        for (const Field& field : table.exchange) {
            if (field.kind == Kind::Real || field.kind == Kind::Integer) {
                bounded.push_back(field);
            }
        }
        for (std::size_t i = 0; i < bounded.size(); ++i) {
            for (const bool upper : {false, true}) {
                for (const bool outside : {false, true}) {
                    cases.push_back({table.name, table.idd, bounded, i, upper, outside});
                }
            }
        }
    }
    return cases;
}

inline double JustOutside(const Field& field, bool upper)
{
    const double bound = upper ? field.maximum : field.minimum;
    if (field.kind == Kind::Integer) {
        return upper ? bound + 1 : bound - 1;
    }
    // The step is a thousandth of the bound, large enough to survive rounding to float: 0.5
    // becomes 0.5005 and -10 becomes -10.01. For a bound of 0 the product would be 0 and the value
    // would not move, so 1e-9 is the smallest step.
    const double step = std::max(std::fabs(bound) * 1e-3, 1e-9);
    return upper ? bound + step : bound - step;
}

// Gives names such as CDpvKi_154_Upper_Outside. Parameterized test names must be unique and made
// of letters, digits and underscores, so a table that bounds one control id twice would clash
// here.
inline std::string BoundCaseName(const testing::TestParamInfo<BoundCase>& info)
{
    const BoundCase& c = info.param;
    return c.className + "_" + std::to_string(c.bounded[c.tested].id) + (c.upper ? "_Upper" : "_Lower") +
           (c.outside ? "_Outside" : "_At");
}

inline void ExpectBoundAcceptedAtRefusedOutside(const BoundCase& c)
{
    const Field& field = c.bounded[c.tested];
    const TechniqueClassEntry* entry = EntryOf(c.className);
    ASSERT_NE(entry, nullptr);
    const std::unique_ptr<plat::Dialog> dialog = entry->create();
    HeadlessDialogScript script;
    // Every bounded field gets its lower bound first, so that only the tested field can cause a
    // refusal.
    for (const Field& other : c.bounded) {
        script.SetText(other.id, Typed(other.minimum));
    }
    const double value = c.outside ? JustOutside(field, c.upper) : (c.upper ? field.maximum : field.minimum);
    // This step must follow the loop, since the loop also typed the minimum into this field and
    // the later text replaces it.
    script.SetText(field.id, Typed(value)).PressOk();
    if (c.outside) {
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        // A refused OK leaves the dialog open with the bad text selected. The script then has to
        // cancel, or nothing would end the dialog.
        script.ExpectFocus(field.id).ExpectWholeTextSelected(field.id).PressCancel();
    }
    TestDialogs().Script(c.idd, script);
    const int result = dialog->DoModal();
    if (c.outside) {
        EXPECT_EQ(result, plat::kIdCancel);
        // Counts all the messages recorded so far, so the case relies on starting with an empty
        // list. It is an ASSERT because the next lines read the first message.
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, RangePrompt(field));
        EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
    } else {
        EXPECT_EQ(result, plat::kIdOk);
        EXPECT_TRUE(TestUi().Messages().empty());
    }
}

// ---- Dialogs built by name, as their openers build them ----

using Settings = std::vector<std::pair<std::string, std::string>>;

// Returns a reference, so a miss cannot be passed back as null and is thrown instead.
inline const TechniqueClassEntry& ClassEntry(const std::string& name)
{
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.className == name) {
            return entry;
        }
    }
    throw std::invalid_argument("no technique class " + name);
}

inline std::unique_ptr<RegisteredDialog> Built(const std::string& name, const Settings& settings = {})
{
    const DialogClass* registered = FindDialogClass(name);
    if (registered == nullptr) {
        throw std::invalid_argument("not registered: " + name);
    }
    std::unique_ptr<RegisteredDialog> dialog = registered->make();
    for (const auto& [member, value] : settings) {
        // A refused setting is recorded as a failure, but the remaining settings are still applied
        // and the dialog is returned.
        EXPECT_TRUE(dialog->Set(member, value)) << member;
    }
    return dialog;
}

inline std::string MemberOf(RegisteredDialog& dialog, const std::string& name)
{
    for (const auto& [member, value] : dialog.Members()) {
        if (member == name) {
            return value;
        }
    }
    // Records the failure and returns an empty text, so the test continues to its own comparison.
    ADD_FAILURE() << "no member " << name;
    return {};
}

inline int IddOf(const std::string& name)
{
    return ClassEntry(name).facts().dialogTemplate->id;
}

// A script that first types the lower bound into every field whose default 0 is out of bounds, so
// that only what a case types decides; after the steps of `script` where one is given.
inline HeadlessDialogScript AcceptableScript(const std::string& name, HeadlessDialogScript script = {})
{
    for (const TechniqueFieldFacts& field : ClassEntry(name).facts().fields) {
        // The default 0 passes when the range includes it, so -2 to 2 needs no step while 0.001 to
        // 0.5 gets "0.001" typed. The steps are appended, so text that the given script typed into
        // such a field is replaced; type it into the returned script instead.
        if (field.bounded && (field.minimum > 0 || field.maximum < 0)) {
            char text[64];
            std::snprintf(text, sizeof text, "%.9g", field.minimum);
            script.SetText(field.controlId, text);
        }
    }
    return script;
}

}  // namespace documented
