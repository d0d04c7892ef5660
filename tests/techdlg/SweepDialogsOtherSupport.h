/*
 * Turns fixture rows into what a test needs to drive a dialog and judge the outcome. One group of
 * helpers derives ids, member names, field kinds, ranges, labels and prompt texts from a row
 * alone. The other opens the registered class, runs it against a script and reads back members and
 * prompts through the shared test environment. A usual course is to pick a row, open its dialog,
 * fill a script with accepted values, change one field, note the number of prompts, run, and then
 * look at the prompt and the members.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/TestEnvironment.h"
#include "tests/support/DialogRegistry.h"
#include "tests/techdlg/SweepDialogsOtherFixture.h"

// What the tests of the cyclic and linear sweep dialogs of the other series read from a fixture
// row, and how they open a class of the program as its opener does.
namespace sweep_fixture {

inline constexpr int kRadioGroup = 201;

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClassRow; without it a failing row would be printed as raw bytes.
inline void PrintTo(const ClassRow& row, std::ostream* out)
{
    *out << row.name;
}

inline std::vector<int> ExchangeIds(const ClassRow& row)
{
    std::vector<int> ids;
    std::string_view text = row.exchange;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        ids.push_back(std::stoi(std::string(text.substr(0, blank))));
        // At the last id find returns npos, the substr above has taken the whole rest, and the
        // text is emptied to end the loop. Adding 1 to npos would wrap to 0 and start over. "135
        // 134" gives 135, then 134.
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    }
    return ids;
}

inline bool Has(const ClassRow& row, int id)
{
    const std::vector<int> ids = ExchangeIds(row);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

inline bool HasHandler(const ClassRow& row, std::string_view handler)
{
    return row.handlers.find(handler) != std::string_view::npos;
}

inline bool IsCyclic(const ClassRow& row)
{
    return row.name.substr(0, 3) == "CCv";
}

inline bool IsPotential(int id)
{
    return id == 134 || id == 135 || id == 149 || id == 150 || id == 522;
}

// The member every control carries in this family.
inline std::string MemberOf(int id)
{
    switch (id) {
    case 128: return "m_sweepSegments";
    case 134: return "m_initE";
    case 135: return "m_finalE";
    case 137: return "m_scanRate";
    case 138: return "m_sampleInterval";
    case 139: return "m_quietTime";
    case 149: return "m_highE";
    case 150: return "m_lowE";
    case 522: return "m_e2Potential";
    case 1257: return "m_differentialE";
    case 321: return "m_sensIndex";
    case 436: return "m_initPolarity";
    case 510: return "m_sens2Index";
    case 523: return "m_autoSens";
    case 1062: return "m_auxInputOn";
    case 1069: return "m_completeCycles";
    case 1111: return "m_highResolutionAdc";
    case 1113: return "m_qcmOn";
    case 1063: return "m_channelsSwapped";
    case 521: return "m_e2On";
    case 538: return "m_e2Scan";
    case 1461: return "m_finalEOn";
    case 1114: return "m_ocpAsCenter";
    case kRadioGroup: return "m_e2Mode";
    default: return "";
    }
}

inline plat::FieldKind KindOf(int id)
{
    switch (id) {
    case 128: return plat::FieldKind::Integer;
    case 321:
    case 436:
    case 510: return plat::FieldKind::Selection;
    case kRadioGroup: return plat::FieldKind::Radio;
    // Every id not named here counts as a check box, even an unknown one, so a new edit or combo
    // control must be added explicitly.
    default: return IsPotential(id) || id == 137 || id == 138 || id == 139 || id == 1257 ? plat::FieldKind::Real
                                                                                        : plat::FieldKind::Check;
    }
}

struct Range {
    double minimum, maximum;
};

// An empty result means the control has no numeric bounds. The row's exchange string is not
// consulted, so callers check first that the class has the control.
inline std::optional<Range> RangeOf(const ClassRow& row, int id)
{
    if (IsPotential(id)) {
        return Range{-row.e, row.e};
    }
    switch (id) {
    case 128: return Range{1, double(row.segments)};
    case 137: return Range{row.rateMin, row.rateMax};
    case 138: return Range{row.sampleMin, row.sampleMax};
    case 139: return Range{0, 100000};
    case 1257: return Range{-row.differential, row.differential};
    default: return std::nullopt;
    }
}

// The edit and combo labels of the family; check boxes carry the row's own.
inline std::string LabelOf(const ClassRow& row, int id)
{
    switch (id) {
    case 128: return "S&weep Segments";
    case 134: return "&Init E (V)";
    case 135: return IsCyclic(row) ? "Final E (V)" : "&Final E (V)";
    case 137: return "Scan &Rate (V/s)";
    case 138: return "Sa&mple Interval (V)";
    case 139: return "&Quiet Time (sec)";
    case 149: return "&High E (V)";
    case 150: return "&Low E (V)";
    case 321: return "&Sensitivity (A/V)";
    case 436: return "Initial Scan &Polarity";
    case 522: return "Potential (V)";
    case 510: return "Sensitivity (A/V)";
    case 1257: return "Differential E (V)";
    default: break;
    }
    // The equals sign is part of the key so that a shorter id cannot match the start of a longer
    // one.
    const std::string key = std::to_string(id) + "=";
    std::string_view labels = row.checkLabels;
    while (!labels.empty()) {
        const std::size_t bar = labels.find('|');
        const std::string_view entry = labels.substr(0, bar);
        if (entry.substr(0, key.size()) == key) {
            return std::string(entry.substr(key.size()));
        }
        labels = bar == std::string_view::npos ? std::string_view() : labels.substr(bar + 1);
    }
    ADD_FAILURE() << row.name << ": no label for " << id;
    return "";
}

// Bounds as the range prompts write them: six significant digits, three-digit exponents.
inline std::string BoundText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    std::string shown = text;
    const std::size_t e = shown.find('e');
    if (e != std::string::npos) {
        // Skips the letter and the sign, then pads the digits to three: 1e-6 prints as "1e-06" and
        // becomes "1e-006". Values such as 0.0001 or 100000 print without an exponent and stay as
        // they are.
        std::string digits = shown.substr(e + 2);
        while (digits.size() < 3) {
            digits.insert(0, "0");
        }
        shown = shown.substr(0, e + 2) + digits;
    }
    return shown;
}

inline std::string RangePrompt(int id, const Range& range)
{
    if (KindOf(id) == plat::FieldKind::Integer) {
        return "Enter an integer between " + std::to_string(int(range.minimum)) + " and " +
               std::to_string(int(range.maximum)) + ".";
    }
    return "Enter a number between " + BoundText(range.minimum) + " and " + BoundText(range.maximum) + ".";
}

inline std::string Typed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// Just outside a bound, below it or above it, by a step the member still tells apart.
inline double Outside(int id, double bound, int direction)
{
    if (KindOf(id) == plat::FieldKind::Integer) {
        return bound + direction;
    }
    // The step is a thousandth of the bound, so 10 upwards gives 10.01 and 100000 gives 100100.
    // The floor of 1e-9 matters at a bound of 0, where a relative step would be zero and the value
    // would still be in range.
    return bound + direction * std::max(std::abs(bound) * 1e-3, 1e-9);
}

// The edits every test fills with an accepted value first, so that only the field it looks at
// decides; the Electrode 2 edits keep their accepted value 0 (they may be disabled).
inline std::vector<int> FreeEdits(const ClassRow& row)
{
    std::vector<int> edits;
    for (const int id : ExchangeIds(row)) {
        if (RangeOf(row, id) && id != 522 && id != 1257) {
            edits.push_back(id);
        }
    }
    return edits;
}

// Types the minimum of each free edit, for example -10 into every potential when e is 10. The
// default for except matches no control, so nothing is skipped. The same script is returned so
// that calls can be chained.
inline plat::HeadlessDialogScript& FillAccepted(plat::HeadlessDialogScript& script, const ClassRow& row, int except = 0)
{
    for (const int id : FreeEdits(row)) {
        if (id != except) {
            script.SetText(id, Typed(RangeOf(row, id)->minimum));
        }
    }
    return script;
}

inline const TechniqueClassEntry* FindEntry(std::string_view name)
{
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.className == name) {
            return &entry;
        }
    }
    return nullptr;
}

// A dialog of the class built as its opener builds it, with `settings` written to its members;
// the Final E edit is made usable where a handler ties it to its box.
inline std::unique_ptr<RegisteredDialog> Open(const ClassRow& row,
                                              const std::vector<std::pair<std::string, std::string>>& settings = {})
{
    const DialogClass* dialogClass = FindDialogClass(row.name);
    if (dialogClass == nullptr) {
        // Callers get null here along with a recorded failure, and must check before using the
        // dialog.
        ADD_FAILURE() << row.name << " is not registered";
        return nullptr;
    }
    std::unique_ptr<RegisteredDialog> dialog = dialogClass->make();
    // Done before the settings are applied, so a test can still switch the box off by passing
    // m_finalEOn itself.
    if (HasHandler(row, "OnEnableFinalE")) {
        EXPECT_TRUE(dialog->Set("m_finalEOn", "1"));
    }
    for (const auto& [member, value] : settings) {
        EXPECT_TRUE(dialog->Set(member, value)) << row.name << " " << member;
    }
    return dialog;
}

inline std::string ShownMember(RegisteredDialog& dialog, std::string_view name)
{
    for (const auto& [member, value] : dialog.Members()) {
        if (member == name) {
            return value;
        }
    }
    ADD_FAILURE() << "no member " << name;
    return "";
}

// The value of the member bound to a control, read through the class's table.
inline double FieldValue(const ClassRow& row, const plat::Dialog& dialog, int id)
{
    // The class must be listed in TechniqueClasses, since the entry is used directly.
    const TechniqueTableFacts facts = FindEntry(row.name)->facts();
    for (const TechniqueFieldFacts& field : facts.fields) {
        if (field.controlId == id) {
            return field.value(dialog);
        }
    }
    ADD_FAILURE() << row.name << ": no field " << id;
    return 0;
}

inline int RunScripted(const ClassRow& row, RegisteredDialog& dialog, const plat::HeadlessDialogScript& script)
{
    // The script has to be in place first, because DoModal returns only once the dialog has ended.
    TestDialogs().Script(row.dialogId, script);
    return dialog.Dialog().DoModal();
}

// The prompt the dialog showed last, if it showed one since `before` prompts.
inline std::optional<plat::MessageRequest> PromptSince(std::size_t before)
{
    const std::vector<plat::MessageRequest>& messages = TestUi().Messages();
    // The message list grows over the whole test, so the caller notes its size before running.
    // More than one new prompt is recorded as a failure, yet the last is still returned.
    if (messages.size() <= before) {
        return std::nullopt;
    }
    EXPECT_EQ(messages.size(), before + 1) << "more than one prompt";
    return messages.back();
}

inline std::vector<ClassRow> AllRows()
{
    std::vector<ClassRow> rows(std::begin(kCyclicRows), std::end(kCyclicRows));
    rows.insert(rows.end(), std::begin(kLinearRows), std::end(kLinearRows));
    return rows;
}

inline const ClassRow& RowOf(std::string_view name)
{
    // Kept static so that the returned reference stays valid after the call. An unknown name
    // throws instead of returning an empty row.
    static const std::vector<ClassRow> rows = AllRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [name](const ClassRow& row) { return row.name == name; });
    if (found == rows.end()) {
        throw std::invalid_argument("no fixture row " + std::string(name));
    }
    return *found;
}

inline std::vector<std::string> Strings(SensitivityList list)
{
    // Copies the entries into strings that own their text, in list order, so they can be compared
    // with those read from a control.
    return {list.begin(), list.end()};
}

}  // namespace sweep_fixture
