#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/DialogField.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/TestEnvironment.h"
#include "tests/support/DialogRegistry.h"
#include "tests/techdlg/OtherSeriesSweepFixture.h"

// Running the described dialogs with typed values, as their openers and users do.
namespace other_series {

struct FieldToken {
    char kind;  // R, I, C, S or O
    int id;
    double minimum = 0;
    double maximum = 0;

    bool Ranged() const { return kind == 'R' || kind == 'I'; }
    plat::FieldKind Kind() const
    {
        switch (kind) {
            case 'R': return plat::FieldKind::Real;
            case 'I': return plat::FieldKind::Integer;
            case 'C': return plat::FieldKind::Check;
            case 'S': return plat::FieldKind::Selection;
            default: return plat::FieldKind::Radio;
        }
    }
};

inline std::vector<FieldToken> ParseFields(const std::string& text)
{
    std::vector<FieldToken> fields;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        FieldToken field{word[0], std::atoi(word.c_str() + 1)};
        if (field.Ranged()) {
            const std::size_t first = word.find(':');
            const std::size_t second = word.find(':', first + 1);
            field.minimum = std::strtod(word.c_str() + first + 1, nullptr);
            field.maximum = std::strtod(word.c_str() + second + 1, nullptr);
        }
        fields.push_back(field);
    }
    return fields;
}

inline const TechniqueClassEntry* FindTechniqueClass(const std::string& name)
{
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.className == name) {
            return &entry;
        }
    }
    return nullptr;
}

inline ExpectedDialog ExpectedDialogOf(const std::string& name)
{
    for (const ExpectedDialog& listed : Classes()) {
        if (listed.name == name) {
            return listed;
        }
    }
    throw std::invalid_argument("no description of " + name);
}

inline std::string Text(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// A bound as the range messages write it: six significant digits, a three-digit exponent.
inline std::string BoundText(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.6g", value);
    std::string shown = text;
    const std::size_t e = shown.find('e');
    if (e != std::string::npos) {
        std::string digits = shown.substr(e + 2);
        while (digits.size() < 3) {
            digits.insert(0, "0");
        }
        shown = shown.substr(0, e + 2) + digits;
    }
    return shown;
}

inline std::string RangeMessage(const FieldToken& field)
{
    if (field.kind == 'I') {
        return "Enter an integer between " + std::to_string(static_cast<int>(field.minimum)) + " and " +
               std::to_string(static_cast<int>(field.maximum)) + ".";
    }
    return "Enter a number between " + BoundText(field.minimum) + " and " + BoundText(field.maximum) + ".";
}

inline double Step(const FieldToken& field, double bound)
{
    if (field.kind == 'I') {
        return 1;
    }
    return bound == 0 ? 1e-3 : std::fabs(bound) * 1e-3;
}
inline double JustBelow(const FieldToken& field) { return field.minimum - Step(field, field.minimum); }
inline double JustAbove(const FieldToken& field) { return field.maximum + Step(field, field.maximum); }

using Texts = std::vector<std::pair<int, std::string>>;

// A value within range for every number field, then the given texts in their place.
inline Texts ValidTexts(const std::vector<FieldToken>& fields, const Texts& given)
{
    Texts texts;
    for (const FieldToken& field : fields) {
        if (field.Ranged()) {
            const double middle = (field.minimum + field.maximum) / 2;
            texts.emplace_back(field.id, Text(field.kind == 'I' ? std::floor(middle) : middle));
        }
    }
    for (const auto& [id, text] : given) {
        for (auto& [shownId, shown] : texts) {
            if (shownId == id) {
                shown = text;
            }
        }
    }
    return texts;
}

struct RunOutcome {
    int result = 0;
    std::vector<std::string> messages;
    int focus = 0;  // after the refusal
    std::vector<std::pair<std::string, std::string>> members;

    std::string FirstMessage() const { return messages.empty() ? "" : messages.front(); }
    std::string Member(const std::string& name) const
    {
        for (const auto& [member, value] : members) {
            if (member == name) {
                return value;
            }
        }
        return "?";
    }
};

using Settings = std::vector<std::pair<std::string, std::string>>;

// Builds the class as its opener does with the given member settings, puts the texts into the edits
// and presses OK; a refusal is answered and the dialog cancelled.
inline RunOutcome RunWithTexts(const std::string& name, const Texts& texts, bool refusal, const Settings& settings = {})
{
    TestUi().Reset();
    const std::unique_ptr<RegisteredDialog> dialog = FindDialogClass(name)->make();
    for (const auto& [member, value] : settings) {
        if (!dialog->Set(member, value)) {
            throw std::invalid_argument(name + " takes no " + member + "=" + value);
        }
    }
    RunOutcome outcome;
    plat::HeadlessDialogScript script;
    script.Run([texts](plat::Dialog& shown) {
        for (const auto& [id, text] : texts) {
            shown.SetText(id, text);
        }
    });
    script.PressOk();
    if (refusal) {
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        script.Run([&outcome](plat::Dialog& shown) { outcome.focus = shown.FocusId(); });
        script.PressCancel();
    }
    TestDialogs().Script(dialog->Dialog().Id(), script);
    outcome.result = dialog->Dialog().DoModal();
    for (const plat::MessageRequest& message : TestUi().Messages()) {
        outcome.messages.push_back(message.text);
    }
    outcome.members = dialog->Members();
    return outcome;
}

}  // namespace other_series
