/*
 * Turns short token strings into ordered lists of control ids and members, and holds the dialog
 * tables and the opened dialogs to those lists. Expand is the common step: CheckClassTable
 * compares its ids with a class's template and field table, and ExpectedMembers derives member
 * names and defaults from it. CheckBounds uses the same expansion to find the controls a class's
 * ranges apply to, then opens the dialog once for each typed value through TypeAndPressOk. The
 * member map passed in must name the exchanged controls that are written as plain numbers.
 */
#pragma once

// The pulse voltammetry dialogs of the other series as the tests transcribe them: each class's
// template order and exchange order in a few tokens, its bounds as the tables group them, and the
// checks that hold the program's classes to them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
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

namespace pulse_dialogs {

struct ExpectedDialog {
    std::string name;
    int idd;
    std::string caption;
    std::string templateOrder;  // tokens, see Expand
    // Besides the order of exchange this gives the member list, and the text POT3 in it marks a
    // class with three rows instead of seven.
    std::string exchangeOrder;
    int selectorDefault = -1;  // -1: no `m_sensList`
};

// One control and the member it exchanges.
using Exchanged = std::pair<int, std::string>;

// Block tokens of the eight-electrode and four-channel blocks; a number stands for itself, and
// for an exchanged control the family's map names its member.
inline std::vector<Exchanged> ExpandToken(const std::string& token, const std::map<int, std::string>& members)
{
    // Index i of kPotential, kSensTemplate, kOn and kScan belongs to one row, so row 0 is 522,
    // 510, 521 and 1199. The arrays must stay in step, or the row tokens mix controls of different
    // rows.
    static const int kOn[] = {521, 524, 525, 526, 527, 528, 530};
    static const int kScan[] = {1199, 1200, 1201, 1202, 1203, 1204, 1205};
    // The exchange takes 515 before 514 while the template shows 514 first, so the two orders need
    // separate arrays; merging them would fail one of the comparisons.
    static const int kSensExchange[] = {510, 511, 512, 513, 515, 514, 516};
    static const int kSensTemplate[] = {510, 511, 512, 513, 514, 515, 516};
    static const int kPotential[] = {522, 535, 532, 523, 536, 533, 529};
    std::vector<Exchanged> out;
    const auto run = [&](const int* ids, int count, const char* member) {
        for (int i = 0; i < count; ++i) {
            out.emplace_back(ids[i], member);
        }
    };
    // Goes row by row, not column by column: ROWS3 gives 522, 510, 521, 1199, then 535, 511, 524,
    // 1200, then 532, 512, 525, 1201. Members stay empty because the template check uses only the
    // ids.
    const auto rows = [&](int count) {
        for (int i = 0; i < count; ++i) {
            out.insert(out.end(), {{kPotential[i], ""}, {kSensTemplate[i], ""}, {kOn[i], ""}, {kScan[i], ""}});
        }
    };
    if (token == "ON7" || token == "ON3") {
        run(kOn, token == "ON7" ? 7 : 3, "m_electrodeOn");
    } else if (token == "SCAN7" || token == "SCAN3") {
        run(kScan, token == "SCAN7" ? 7 : 3, "m_electrodeScan");
    } else if (token == "SENS7" || token == "SENS3") {
        run(kSensExchange, token == "SENS7" ? 7 : 3, "m_electrodeSensIndex");
    } else if (token == "POT7" || token == "POT3") {
        run(kPotential, token == "POT7" ? 7 : 3, "m_electrodeE");
    } else if (token == "E1ON") {
        out.emplace_back(1012, "m_e1On");
    } else if (token == "MODE") {
        out.emplace_back(201, "m_scanMode");
    } else if (token == "INDEP") {
        out.emplace_back(1449, "m_independentCell");
    } else if (token == "ALL") {
        out.insert(out.end(), {{531, "m_allOn"}, {1206, "m_allScan"}, {517, "m_allSensIndex"}, {541, "m_allE"}});
    } else if (token == "ACG" || token == "ACGON") {
        // One channel at a time: ACGON starts 1701, 1697, 526, then 1702, 1698, 527. Its
        // m_electrodeOn controls begin at kOn[3] because ON3 covers the first three.
        for (int i = 0; i < 4; ++i) {
            out.insert(out.end(), {{1701 + i, "m_acCoupling"}, {1697 + i, "m_gain10"}});
            if (token == "ACGON") {
                out.emplace_back(kOn[3 + i], "m_electrodeOn");
            }
        }
    } else if (token == "RADIOS") {
        out.insert(out.end(), {{201, ""}, {202, ""}});
    } else if (token == "ROWS7" || token == "ROWS3") {
        rows(token == "ROWS7" ? 7 : 3);
    } else if (token == "ALLROW") {
        out.insert(out.end(), {{541, ""}, {1760, ""}, {517, ""}, {531, ""}, {1206, ""}});
    } else if (token == "COUPLE4") {
        for (int i = 0; i < 4; ++i) {
            out.insert(out.end(), {{1701 + i, ""}, {1697 + i, ""}, {kOn[3 + i], ""}});
        }
    } else if (token == "E2") {
        out.insert(out.end(), {{522, ""}, {510, ""}, {521, ""}, {538, ""}});
    } else if (token == "OKCH") {
        out.insert(out.end(), {{1, ""}, {2, ""}, {57670, ""}});
    } else {
        // Anything else is read as a control id. atoi gives 0 for a word that is not a number, so
        // a misspelt token turns up as control 0 in the compared list.
        const int id = std::atoi(token.c_str());
        const auto member = members.find(id);
        out.emplace_back(id, member == members.end() ? "" : member->second);
    }
    return out;
}

// Joins the tokens' lists in the order written, keeping repeats, so the result can be compared
// element by element with a table. Tokens are split at white space, and an empty string gives an
// empty list.
inline std::vector<Exchanged> Expand(const std::string& tokens, const std::map<int, std::string>& members = {})
{
    std::vector<Exchanged> out;
    std::istringstream words(tokens);
    std::string token;
    while (words >> token) {
        const std::vector<Exchanged> part = ExpandToken(token, members);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

inline std::vector<int> Ids(const std::vector<Exchanged>& controls)
{
    std::vector<int> ids;
    for (const Exchanged& control : controls) {
        ids.push_back(control.first);
    }
    return ids;
}

inline const TechniqueClassEntry* FindClass(std::string_view name)
{
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.className == name) {
            return &entry;
        }
    }
    return nullptr;
}

// Members in declaration order with their constructor defaults: the exchange order, each member
// at its first control, the list selector last.
inline std::vector<std::pair<std::string, std::string>> ExpectedMembers(const ExpectedDialog& listed,
                                                                        const std::map<int, std::string>& members)
{
    // Walks the exchange order once and gives each new member name one entry, so ON7, with seven
    // controls, yields a single m_electrodeOn.
    std::vector<std::pair<std::string, std::string>> expected;
    const auto repeat = [](const char* value, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += (i == 0 ? "" : ",") + std::string(value);
        }
        return text;
    };
    const bool fourChannel = listed.exchangeOrder.find("POT3") != std::string::npos;
    const int rows = fourChannel ? 3 : 7;
    for (const Exchanged& control : Expand(listed.exchangeOrder, members)) {
        const std::string& name = control.second;
        bool seen = false;
        for (const auto& member : expected) {
            seen = seen || member.first == name;
        }
        if (seen) {
            continue;
        }
        std::string value = "0";
        if (name == "m_sensIndex" || name == "m_sens2Index" || name == "m_scanMode") {
            value = "-1";
        } else if (name == "m_allSensIndex") {
            value = "3";
        } else if (name == "m_electrodeOn") {
            // Seven values even for a four-channel class: ON3 fills three of them and ACGON the
            // other four.
            value = repeat("0", 7);
        } else if (name == "m_electrodeScan" || name == "m_electrodeE") {
            value = repeat("0", rows);
        } else if (name == "m_electrodeSensIndex") {
            value = repeat("-1", rows);
        } else if (name == "m_acCoupling" || name == "m_gain10") {
            value = repeat("0", 4);
        }
        expected.emplace_back(name, value);
    }
    if (listed.selectorDefault >= 0) {
        expected.emplace_back("m_sensList", std::to_string(listed.selectorDefault));
    }
    return expected;
}

// Checks one class's table against its transcription.
inline void CheckClassTable(const ExpectedDialog& listed, const std::map<int, std::string>& members)
{
    SCOPED_TRACE(listed.name);
    const TechniqueClassEntry* entry = FindClass(listed.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->family, TechniqueFamily::Pulse);
    const TechniqueTableFacts facts = entry->facts();
    EXPECT_EQ(facts.dialogTemplate->id, listed.idd);
    EXPECT_EQ(facts.dialogTemplate->caption, listed.caption);
    std::vector<int> shown;
    for (const plat::ControlTemplate& control : facts.dialogTemplate->controls) {
        // Group boxes are absent from the transcribed order, so they are filtered out; a control
        // of any other kind must be listed there.
        if (control.kind != plat::ControlKind::GroupBox) {
            shown.push_back(control.id);
        }
    }
    EXPECT_EQ(shown, Ids(Expand(listed.templateOrder)));
    std::vector<int> exchanged;
    for (const TechniqueFieldFacts& field : facts.fields) {
        exchanged.push_back(field.controlId);
    }
    EXPECT_EQ(exchanged, Ids(Expand(listed.exchangeOrder, members)));
    const DialogClass* registered = FindDialogClass(listed.name);
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->make()->Members(), ExpectedMembers(listed, members));
    EXPECT_EQ(facts.hasSelectorMember, listed.selectorDefault >= 0);
}

// ---- Bounds ----

// A range as the tables write it; kE stands for Final E, Init E and a second electrode's potential.
inline constexpr int kE = -1;
// The bounds are kept as text because the same spelling is typed into the edit, set as the
// member's value and pasted into the expected prompt; it must therefore match the way the program
// prints the number.
struct Range {
    int id;
    const char* low;
    const char* high;
};
// Classes that share a set of ranges. Each listed range counts for each class of the group, so a
// class missing one of them needs a group of its own; only kE adapts to what a class exchanges.
struct BoundsGroup {
    std::vector<std::string> classes;
    std::vector<Range> ranges;
};
// The block potentials and "E2-8 (V):" of one class.
struct BlockRange {
    std::string className;
    const char* low;
    const char* high;
};

// Gives text just past a bound: direction is -1 for a lower and 1 for an upper one. The step is 1%
// of the magnitude, so 10 upward becomes 10.1 and -10 downward becomes -10.1.
inline std::string Outside(const char* bound, int direction)
{
    const double value = std::atof(bound);
    // The floor of 1e-3 keeps the step from vanishing at a bound of 0, where it is 0.00001. Small
    // bounds use it as well: 0.0001 downward becomes 0.00009.
    const double step = (std::abs(value) > 1e-3 ? std::abs(value) : 1e-3) * 0.01;
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", value + direction * step);
    return text;
}

struct TypedOutcome {
    int result;
    std::vector<plat::MessageRequest> messages;
};

// Opens the class with the baseline members it has (every bounded real at a valid value), types `text` into `controlId`
// and presses OK; a refusal must leave the focus in that edit with its text selected, then Cancel.
inline TypedOutcome TypeAndPressOk(const std::string& className,
                                   const std::vector<std::pair<std::string, std::string>>& baseline, int controlId,
                                   const std::string& text, bool refused)
{
    // Each run starts from a reset UI, so the messages returned at the end belong to this run
    // alone; CheckBounds counts on exactly one after a refusal.
    TestUi().Reset();
    const std::unique_ptr<RegisteredDialog> dialog = FindDialogClass(className)->make();
    const std::vector<std::pair<std::string, std::string>> present = dialog->Members();
    for (const auto& [member, value] : baseline) {
        const bool has = std::any_of(present.begin(), present.end(), [&](const auto& m) { return m.first == member; });
        if (has) {
            EXPECT_TRUE(dialog->Set(member, value)) << member;
        }
    }
    plat::HeadlessDialogScript script;
    script.SetText(controlId, text).PressOk();
    // The flag only selects the script: whether the dialog really refused is judged by the caller
    // from the result and messages.
    if (refused) {
        // The answer to the range prompt has to be queued before DoModal, since the prompt comes
        // up inside it.
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        script.ExpectFocus(controlId).ExpectWholeTextSelected(controlId).PressCancel();
    }
    TestDialogs().Script(dialog->Dialog().Id(), script);
    const int result = dialog->Dialog().DoModal();
    return {result, TestUi().Messages()};
}

// Every bound of every class of the groups is accepted, and just outside it is refused with the
// range prompt; the member map names the member of each control.
inline void CheckBounds(const std::vector<ExpectedDialog>& listedDialogs, const std::map<int, std::string>& members,
                        const std::vector<BoundsGroup>& groups, const std::vector<BlockRange>& blocks)
{
    for (const BoundsGroup& group : groups) {
        for (const std::string& className : group.classes) {
            SCOPED_TRACE(className);
            const ExpectedDialog* listed = nullptr;
            for (const ExpectedDialog& candidate : listedDialogs) {
                listed = candidate.name == className ? &candidate : listed;
            }
            ASSERT_NE(listed, nullptr);
            const std::vector<Exchanged> exchanged = Expand(listed->exchangeOrder, members);
            std::vector<Range> ranges;
            for (const Range& range : group.ranges) {
                if (range.id != kE) {
                    ranges.push_back(range);
                    continue;
                }
                // kE becomes one range for each of 135, 134 and 522 that the class exchanges. 522
                // is also the first block potential, so it is left out when its member is
                // m_electrodeE and takes its bounds from the block ranges instead. A class with
                // 135, 134 and POT7 gets two ranges here.
                for (const int id : {135, 134, 522}) {
                    for (const Exchanged& control : exchanged) {
                        if (control.first == id && control.second != "m_electrodeE") {
                            ranges.push_back({id, range.low, range.high});
                        }
                    }
                }
            }
            // Puts the lower bound in every ranged member, so that OK is refused for the value
            // typed later and not for another field's default.
            std::vector<std::pair<std::string, std::string>> baseline;
            for (const Range& range : ranges) {
                for (const Exchanged& control : exchanged) {
                    if (control.first == range.id) {
                        baseline.emplace_back(control.second, range.low);
                    }
                }
            }
            // Added after the baseline is built, so the block potentials open with their
            // constructor values. POT7 with ALL adds eight ranges, seven for m_electrodeE and one
            // for m_allE.
            for (const BlockRange& block : blocks) {
                if (block.className != className) {
                    continue;
                }
                for (const Exchanged& control : exchanged) {
                    if (control.second == "m_electrodeE" || control.second == "m_allE") {
                        ranges.push_back({control.first, block.low, block.high});
                    }
                }
            }
            // Every bounded field of the class is named by the transcription.
            const TechniqueTableFacts facts = FindClass(className)->facts();
            std::size_t bounded = 0;
            for (const TechniqueFieldFacts& field : facts.fields) {
                bounded += field.bounded ? 1 : 0;
            }
            // Comparing the counts catches a bounded field that has no transcribed range, which
            // the loop below would never reach.
            EXPECT_EQ(bounded, ranges.size());
            for (const Range& range : ranges) {
                SCOPED_TRACE(range.id);
                const std::string prompt =
                    std::string("Enter a number between ") + range.low + " and " + range.high + ".";
                for (const char* bound : {range.low, range.high}) {
                    const TypedOutcome accepted = TypeAndPressOk(className, baseline, range.id, bound, false);
                    EXPECT_EQ(accepted.result, plat::kIdOk) << bound;
                    EXPECT_TRUE(accepted.messages.empty()) << bound;
                }
                for (const auto& [bound, direction] : {std::pair{range.low, -1}, std::pair{range.high, 1}}) {
                    const std::string typed = Outside(bound, direction);
                    const TypedOutcome refusal = TypeAndPressOk(className, baseline, range.id, typed, true);
                    EXPECT_EQ(refusal.result, plat::kIdCancel) << typed;
                    ASSERT_EQ(refusal.messages.size(), 1u) << typed;
                    EXPECT_EQ(refusal.messages[0].text, prompt);
                    EXPECT_EQ(refusal.messages[0].icon, plat::MessageIcon::Warning);
                }
            }
        }
    }
}

}  // namespace pulse_dialogs
