/*
 * Runs technique dialogs through random sessions and returns what went wrong as text, leaving it
 * to the caller to fail the test. For each run TypeRandomTextAndPressOk creates a dialog, puts a
 * PromptRecorder in place of the test UI and scripts the input under the dialog template's id
 * before DoModal starts. RandomFieldText supplies the text of the edits. Afterwards the recorded
 * prompts are matched against kStandardPrompt, and the field values are compared with their bounds
 * if OK was accepted. All draws come from the caller's generator, so its seed decides the whole
 * sequence.
 */
#pragma once

#include <cmath>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "platform/UiServices.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/TestEnvironment.h"

// A user typing anything into a technique dialog: random text in every edit, random clicks on the
// check boxes and radio buttons, random combo entries, then OK (and Cancel when OK is refused).
// Whatever the text, the dialog must refuse with one of the four standard prompts or hand back
// values within their bounds. A family's test runs it over its class entries.

// Answers every message box with OK and keeps its text, while it is installed.
class PromptRecorder : public plat::HeadlessUi {
public:
    PromptRecorder() { plat::InstallUi(this); }
    // Goes back to TestUi(), not to whatever was installed before, so recorders must not be
    // nested.
    ~PromptRecorder() override { plat::InstallUi(&TestUi()); }
    // The installed UI is this object's address, which a copy would not share.
    PromptRecorder(const PromptRecorder&) = delete;
    PromptRecorder& operator=(const PromptRecorder&) = delete;

    plat::MessageResult ShowMessage(const plat::MessageRequest& request) override
    {
        m_prompts.push_back(request.text);
        return plat::MessageResult::Ok;
    }
    const std::vector<std::string>& Prompts() const { return m_prompts; }

private:
    std::vector<std::string> m_prompts;
};

// Among them are numbers just outside a type's range: 2147483648 is one more than a 32-bit int
// holds, and 1e39 is beyond the largest float.
inline constexpr const char* kRandomWords[] = {"nan", "inf", "-inf", "1e39", "-1e-50", "2147483648",
                                               "0x10", "1,5", "", " ", "+", "-", ".", "e5", "10.0000001",
                                               "99999999999999999999"};
// The two choices, number or integer and with or without a range, give the four prompts. "Enter an
// integer between 1 and 10." matches; the limits themselves are not compared with the field's.
inline const std::regex kStandardPrompt(R"(Enter (a number|an integer)( between \S+ and \S+)?\.)");

// Picks one of four kinds of text with equal chance: a listed word, a decimal, an integer or a
// jumble of characters.
inline std::string RandomFieldText(std::mt19937& random)
{
    const std::string pool = "0123456789.-+eE xabnif,%";
    std::uniform_int_distribution<int> choice(0, 3);
    switch (choice(random)) {
    case 0:
        return kRandomWords[std::uniform_int_distribution<std::size_t>(0, std::size(kRandomWords) - 1)(random)];
    case 1: {
        // The exponent is what is drawn evenly, so small magnitudes come up as often as large
        // ones, from 1e-8 to 1e8.
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-8, 8)(random));
        const double sign = std::bernoulli_distribution(0.3)(random) ? -1.0 : 1.0;
        // Six decimals are written, so a draw of 3e-8 becomes "0.000000".
        return std::to_string(sign * magnitude);
    }
    case 2:
        // Reaches past the 32-bit int range on both sides, so more than a quarter of the draws
        // don't fit in an int.
        return std::to_string(std::uniform_int_distribution<long long>(-3000000000LL, 3000000000LL)(random));
    default: {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 500)(random), ' ');
        for (char& c : text) {
            c = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
        }
        return text;
    }
    }
}

// Problems found in `runs` random sessions with fresh dialogs of the class; empty when none.
inline std::vector<std::string> TypeRandomTextAndPressOk(const TechniqueClassEntry& entry, std::mt19937& random,
                                                         int runs)
{
    std::vector<std::string> problems;
    const TechniqueTableFacts facts = entry.facts();
    const std::string name(entry.className);
    for (int run = 0; run < runs; ++run) {
        const std::unique_ptr<plat::Dialog> dialog = entry.create();
        // Lives for one run only, so its prompts belong to this dialog alone.
        PromptRecorder prompts;
        TestDialogs().Script(facts.dialogTemplate->id, plat::HeadlessDialogScript().Run([&random](plat::Dialog& open) {
            for (std::size_t i = 0; i < open.ControlCount(); ++i) {
                const plat::DialogControl& control = open.ControlAt(i);
                if (control.IsEditable()) {
                    open.UserEditText(control.id, RandomFieldText(random));
                } else if (control.IsCheckable() && std::bernoulli_distribution(0.3)(random)) {
                    open.UserClick(control.id);
                } else if (control.IsCombo() && !control.items.empty()) {
                    // The check for an empty list above keeps this from being -1, which would give
                    // the distribution an invalid range.
                    const int last = static_cast<int>(control.items.size()) - 1;
                    open.UserChoose(control.id, std::uniform_int_distribution<int>(0, last)(random));
                }
            }
            open.UserClick(plat::kIdOk);
            // A refused OK leaves the dialog open, and Cancel then ends it so that DoModal can
            // return.
            if (!open.IsEnded()) {
                open.UserClick(plat::kIdCancel);
            }
        }));
        const int result = dialog->DoModal();
        for (const std::string& prompt : prompts.Prompts()) {
            if (!std::regex_match(prompt, kStandardPrompt)) {
                problems.push_back(name + ": prompt \"" + prompt + "\"");
            }
        }
        // A cancelled session has no accepted values to check, but its prompts have been checked
        // above.
        if (result != plat::kIdOk) {
            continue;
        }
        for (const TechniqueFieldFacts& field : facts.fields) {
            const double value = field.value(*dialog);
            const bool real = field.kind == plat::FieldKind::Real;
            // The bounds are rounded to float as well: a maximum of 0.1 would otherwise reject
            // 0.1f, which is about 0.1000000015 as a double.
            const double minimum = real ? double(float(field.minimum)) : field.minimum;
            const double maximum = real ? double(float(field.maximum)) : field.maximum;
            // Written as a negated range test so that a NaN, for which both comparisons are false,
            // is reported too.
            if (field.bounded && field.kind != plat::FieldKind::Text && !(value >= minimum && value <= maximum)) {
                problems.push_back(name + ": control " + std::to_string(field.controlId) + " handed back " +
                                   std::to_string(value));
            }
        }
    }
    return problems;
}
