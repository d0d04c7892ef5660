#pragma once

// Checks of a technique dialog family against its tables as transcribed in the test: template,
// caption, labels, exchange order, members with their defaults, and every bound accepted at the
// bound and refused just outside with the standard prompt, focus and selection. The transcription
// is kept apart from the program's tables so that a slip in either shows as a mismatch.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/TestEnvironment.h"
#include "tests/support/DialogRegistry.h"

namespace family_check {

// One class as its family's tables give it. Id lists are written "134, 139, 158"; OK, Cancel and
// Help are 1, 2 and 57670 in the template order. Members are "name=default" in declaration order,
// as the registry prints them. Labels are "id=text" pairs separated by "|".
struct TranscribedClass {
    std::string_view name;
    int idd;
    std::string_view caption;
    std::string_view templateOrder;
    std::string_view exchange;
    std::string_view members;
    std::string_view labels = {};
    // Members set before a bound is tried, beyond the valid values of every bounded field
    // (a field that is disabled at opening cannot be typed into).
    std::string_view preset = {};
};

// One row of a bounds table: the classes (separated by blanks) sharing the bounds of one field.
struct TranscribedBound {
    std::string_view classes;
    int controlId;
    std::string_view member;  // as the registry names it: "m_runTime", "m_electrodeE[2]"
    double minimum;
    double maximum;
    bool integer = false;
};

inline std::vector<int> Ids(std::string_view text)
{
    std::vector<int> ids;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        while (at < end && (*at == ' ' || *at == ',')) {
            ++at;
        }
        int id = 0;
        const auto [next, error] = std::from_chars(at, end, id);
        if (error != std::errc()) {
            break;
        }
        ids.push_back(id);
        at = next;
    }
    return ids;
}

inline std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t end = text.find(separator, start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!part.empty()) {
            parts.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return parts;
}

inline bool Names(std::string_view classes, std::string_view name)
{
    for (const std::string& one : Split(classes, ' ')) {
        if (one == name) {
            return true;
        }
    }
    return false;
}

inline const TechniqueClassEntry* FindTechniqueClass(std::string_view name)
{
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.className == name) {
            return &entry;
        }
    }
    return nullptr;
}

// The controls a user tabs through, in template order (group boxes and static texts left out).
inline std::vector<int> TemplateOrder(const plat::DialogTemplate& dialogTemplate)
{
    std::vector<int> ids;
    for (const plat::ControlTemplate& control : dialogTemplate.controls) {
        if (control.kind != plat::ControlKind::GroupBox && control.kind != plat::ControlKind::Label) {
            ids.push_back(control.id);
        }
    }
    return ids;
}

// A bound as the prompts write it: "%g" with a three-digit exponent.
inline std::string PromptNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    std::string shown = text;
    const std::size_t exponent = shown.find('e');
    if (exponent != std::string::npos) {
        std::string digits = shown.substr(exponent + 2);
        while (digits.size() < 3) {
            digits.insert(digits.begin(), '0');
        }
        shown = shown.substr(0, exponent + 2) + digits;
    }
    return shown;
}

inline std::string RangePrompt(const TranscribedBound& bound)
{
    return (bound.integer ? "Enter an integer between " : "Enter a number between ") + PromptNumber(bound.minimum) +
           " and " + PromptNumber(bound.maximum) + ".";
}

inline std::string Typed(double value, bool integer)
{
    char text[64];
    std::snprintf(text, sizeof text, integer ? "%.0f" : "%.9g", value);
    return text;
}

inline std::vector<TranscribedBound> BoundsOf(std::string_view name, const std::vector<TranscribedBound>& table)
{
    std::vector<TranscribedBound> bounds;
    for (const TranscribedBound& row : table) {
        if (Names(row.classes, name)) {
            bounds.push_back(row);
        }
    }
    return bounds;
}

inline void CheckTemplateAndExchange(const TranscribedClass& c)
{
    SCOPED_TRACE(std::string(c.name));
    const TechniqueClassEntry* entry = FindTechniqueClass(c.name);
    ASSERT_NE(entry, nullptr);
    const TechniqueTableFacts facts = entry->facts();
    EXPECT_EQ(facts.dialogTemplate->id, c.idd);
    EXPECT_EQ(facts.dialogTemplate->caption, c.caption);
    EXPECT_EQ(TemplateOrder(*facts.dialogTemplate), Ids(c.templateOrder));
    std::vector<int> exchanged;
    for (const TechniqueFieldFacts& field : facts.fields) {
        exchanged.push_back(field.controlId);
    }
    EXPECT_EQ(exchanged, Ids(c.exchange));
    for (const std::string& pair : Split(c.labels, '|')) {
        const std::size_t equals = pair.find('=');
        const int id = Ids(pair.substr(0, equals)).at(0);
        const std::string text = pair.substr(equals + 1);
        bool found = false;
        for (const plat::ControlTemplate& control : facts.dialogTemplate->controls) {
            if (control.id == id) {
                EXPECT_EQ(control.label, text) << id;
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no control " << id;
    }
}

inline void CheckMembers(const TranscribedClass& c)
{
    SCOPED_TRACE(std::string(c.name));
    const DialogClass* registered = FindDialogClass(c.name);
    ASSERT_NE(registered, nullptr);
    std::string shown;
    for (const auto& [member, value] : registered->make()->Members()) {
        shown += (shown.empty() ? "" : " ") + member + "=" + value;
    }
    EXPECT_EQ(shown, c.members);
}

// The program's table bounds exactly the transcribed fields, with the transcribed bounds.
inline void CheckBoundedFields(const TranscribedClass& c, const std::vector<TranscribedBound>& table)
{
    SCOPED_TRACE(std::string(c.name));
    std::map<int, std::pair<double, double>> expected;
    for (const TranscribedBound& bound : BoundsOf(c.name, table)) {
        expected[bound.controlId] = {bound.minimum, bound.maximum};
    }
    std::map<int, std::pair<double, double>> programmed;
    for (const TechniqueFieldFacts& field : FindTechniqueClass(c.name)->facts().fields) {
        if (field.bounded) {
            programmed[field.controlId] = {field.minimum, field.maximum};
        }
    }
    EXPECT_EQ(programmed, expected);
}

// A member's value, or an element's ("m_electrodeE[2]"), as the registry shows it.
inline double MemberValue(RegisteredDialog& dialog, std::string_view name)
{
    const std::size_t open = name.find('[');
    const std::string_view member = name.substr(0, open);
    for (const auto& [shownName, value] : dialog.Members()) {
        if (shownName == member) {
            const std::vector<std::string> elements = Split(value, ',');
            return std::stod(open == std::string_view::npos ? value
                                                            : elements.at(std::stoul(std::string(name.substr(open + 1)))));
        }
    }
    ADD_FAILURE() << "no member " << name;
    return 0;
}

// Opens the class with every bounded field valid, types `text` into the field and presses OK.
// Returns the dialog's result; a refusal must show `refusal` with the focus on the field and its
// text selected (then the test cancels).
inline int TypeAndPressOk(const TranscribedClass& c, const std::vector<TranscribedBound>& bounds,
                          const TranscribedBound& target, const std::string& text, const std::string& refusal,
                          double* stored = nullptr)
{
    const std::unique_ptr<RegisteredDialog> dialog = FindDialogClass(c.name)->make();
    for (const TranscribedBound& bound : bounds) {
        EXPECT_TRUE(dialog->Set(bound.member, Typed(bound.minimum, bound.integer))) << bound.member;
    }
    for (const std::string& setting : Split(c.preset, ' ')) {
        const std::size_t equals = setting.find('=');
        EXPECT_TRUE(dialog->Set(setting.substr(0, equals), setting.substr(equals + 1))) << setting;
    }
    const std::size_t messagesBefore = TestUi().Messages().size();
    plat::HeadlessDialogScript script;
    script.SetText(target.controlId, text).PressOk();
    if (!refusal.empty()) {
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        script.ExpectFocus(target.controlId).ExpectWholeTextSelected(target.controlId).PressCancel();
    }
    TestDialogs().Script(c.idd, script);
    const int result = dialog->Dialog().DoModal();
    const std::vector<plat::MessageRequest>& messages = TestUi().Messages();
    if (refusal.empty()) {
        EXPECT_EQ(messages.size(), messagesBefore) << target.controlId << " " << text;
    } else if (messages.size() == messagesBefore + 1) {
        EXPECT_EQ(messages.back().text, refusal) << target.controlId << " " << text;
        EXPECT_EQ(messages.back().icon, plat::MessageIcon::Warning);
    } else {
        ADD_FAILURE() << target.controlId << " " << text << ": " << messages.size() - messagesBefore << " prompts";
    }
    if (stored != nullptr) {
        *stored = MemberValue(*dialog, target.member);
    }
    return result;
}

// Each bound accepted at the bound and refused just outside it.
inline void CheckBounds(const TranscribedClass& c, const std::vector<TranscribedBound>& table)
{
    SCOPED_TRACE(std::string(c.name));
    const std::vector<TranscribedBound> bounds = BoundsOf(c.name, table);
    for (const TranscribedBound& bound : bounds) {
        for (const double limit : {bound.minimum, bound.maximum}) {
            double stored = 0;
            EXPECT_EQ(TypeAndPressOk(c, bounds, bound, Typed(limit, bound.integer), "", &stored), plat::kIdOk)
                << bound.controlId << " at " << limit;
            EXPECT_EQ(static_cast<float>(stored), static_cast<float>(limit)) << bound.controlId;
        }
        const double step = bound.integer ? 1.0 : std::max(std::fabs(bound.minimum) * 1e-3, 1e-9);
        const double stepAbove = bound.integer ? 1.0 : std::max(std::fabs(bound.maximum) * 1e-3, 1e-9);
        EXPECT_EQ(TypeAndPressOk(c, bounds, bound, Typed(bound.minimum - step, bound.integer), RangePrompt(bound)),
                  plat::kIdCancel);
        EXPECT_EQ(TypeAndPressOk(c, bounds, bound, Typed(bound.maximum + stepAbove, bound.integer),
                                 RangePrompt(bound)),
                  plat::kIdCancel);
    }
}

}  // namespace family_check
