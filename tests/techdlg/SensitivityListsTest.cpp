/*
 * Checks the sensitivity lists, and the conventions that choose among them, against expectations
 * built here. Small generators produce each decade or 1-2-5 sequence from its first and last
 * exponent, and the first test compares their text and a hand-written count with the real list.
 * Second names for a list or convention are compared by address, so an equal copy fails. The
 * convention table is checked by data pointer and size: the list handed out must be the very one
 * named in the row, and its text is left to the first test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "techdlg/SensitivityConventions.h"
#include "techdlg/SensitivityLists.h"

namespace {

using Entries = std::vector<std::string>;

// The exponent is padded to three digits, so Entry(5, 11) gives "5.e-011" and Entry(1, 0) gives
// "1.e-000": seven characters and the terminator, within the 16 bytes.
std::string Entry(int digit, int exponent)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d.e-%03d", digit, exponent);
    return text;
}

// 1e-first, 1e-(first+1), ... 1e-last.
Entries Decades(int first, int last)
{
    Entries entries;
    // Both ends are included, so Decades(0, 12) has 13 entries; a first above last gives an empty
    // list.
    for (int exponent = first; exponent <= last; ++exponent) {
        entries.push_back(Entry(1, exponent));
    }
    return entries;
}

// 1e-first, then 5, 2 and 1 of every following decade down to 1e-last.
Entries Ladder(int first, int last)
{
    // The first decade contributes only its 1 and each later one three entries, so the length is 1
    // + 3 * (last - first): Ladder(1, 10) has 28.
    Entries entries{Entry(1, first)};
    for (int exponent = first + 1; exponent <= last; ++exponent) {
        entries.insert(entries.end(), {Entry(5, exponent), Entry(2, exponent), Entry(1, exponent)});
    }
    return entries;
}

// The head is taken by value, so appending changes only the local copy and calls can nest, as in
// the SensAutoLadder1to10 row.
Entries Join(Entries head, const Entries& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Copies the entries into strings, so that EXPECT_EQ compares text and prints both lists when they
// differ.
Entries Shown(SensitivityList list)
{
    return Entries(list.begin(), list.end());
}

// The count is a literal rather than expected.size(), so a generator and a list that are wrong in
// the same way still fail on the length.
struct ListCase {
    const char* name;
    SensitivityList list;
    Entries expected;
    std::size_t count;
};

// In the order in which the pulse dialogs' frame names them.
const ListCase kLists[] = {
    {"SensDecade1to7", SensDecade1to7, Decades(1, 7), 7},
    {"SensDecade1to9", SensDecade1to9, Decades(1, 9), 9},
    {"SensDecade1to12", SensDecade1to12, Decades(1, 12), 12},
    {"SensDecade0to12", SensDecade0to12, Decades(0, 12), 13},
    {"SensDecade3to9", SensDecade3to9, Decades(3, 9), 7},
    {"SensDecade3to12", SensDecade3to12, Decades(3, 12), 10},
    {"SensDecade2e1to9", SensDecade2e1to9, Join({"2.e-001"}, Decades(2, 9)), 9},
    {"SensDecade2e1to10", SensDecade2e1to10, Join({"2.e-001"}, Decades(2, 10)), 10},
    {"SensDecade2e1to12", SensDecade2e1to12, Join({"2.e-001"}, Decades(2, 12)), 12},
    {"SensLadder1to10", SensLadder1to10, Ladder(1, 10), 28},
    {"SensLadder1to12", SensLadder1to12, Ladder(1, 12), 34},
    {"SensLadder2e1to12", SensLadder2e1to12, Join({"2.e-001", "1.e-001", "4.e-002"}, Ladder(2, 12)), 34},
    {"SensLadder3to5e11", SensLadder3to5e11, Join(Ladder(3, 10), {"5.e-011"}), 23},
    {"SensAutoLadder1to10", SensAutoLadder1to10, Join(Join({"Automatic"}, Ladder(1, 9)), {"5.e-010"}), 27},
    {"SensAutoDecade1to7", SensAutoDecade1to7, Join({"Automatic"}, Decades(1, 7)), 8},
    {"SensAutoDecade1to12", SensAutoDecade1to12, Join({"Automatic"}, Decades(1, 12)), 13},
    {"SensAutoDecade0to12", SensAutoDecade0to12, Join({"Automatic"}, Decades(0, 12)), 14},
    {"SensAutoLadder1to12", SensAutoLadder1to12, Join({"Automatic"}, Ladder(1, 12)), 35},
};

TEST(SensitivityLists, EqualTheListsTheirRulesGenerate)
{
    for (const ListCase& c : kLists) {
        EXPECT_EQ(Shown(c.list), c.expected) << c.name;
        EXPECT_EQ(c.list.size(), c.count) << c.name;
    }
    // This list departs from the ladder pattern at its start: after 1e-1 comes 4e-2, where
    // Ladder(1, 12) would give 5e-2 and 2e-2. The literal prefix pins that without the generators.
    EXPECT_EQ(Entries(SensLadder2e1to12.begin(), SensLadder2e1to12.begin() + 5),
              (Entries{"2.e-001", "1.e-001", "4.e-002", "1.e-002", "5.e-003"}));
    EXPECT_EQ(SensAutoLadder1to10.back(), "5.e-010");
    EXPECT_EQ(Shown(g_polarityNames), (Entries{"Negative", "Positive"}));
}

TEST(SensitivityLists, TheSweepDialogsNamesAreTheSameObjects)
{
    struct Alias {
        const void* sweepName;
        const void* pulseName;
        SensitivityList list;
        std::size_t count;
    };
    const Alias aliases[] = {
        {&g_sens125From1e1To1e12, &SensLadder1to12, g_sens125From1e1To1e12, 34},
        {&g_sens125From1e1To1e10, &SensLadder1to10, g_sens125From1e1To1e10, 28},
        {&g_sens125From1e3To5e11, &SensLadder3to5e11, g_sens125From1e3To5e11, 23},
        {&g_sens125From2e1To1e12, &SensLadder2e1to12, g_sens125From2e1To1e12, 34},
        {&g_sensDecadeFrom1e1To1e12, &SensDecade1to12, g_sensDecadeFrom1e1To1e12, 12},
        {&g_sensDecadeFrom1e1To1e7, &SensDecade1to7, g_sensDecadeFrom1e1To1e7, 7},
        {&g_sensDecadeFrom1e3To1e9, &SensDecade3to9, g_sensDecadeFrom1e3To1e9, 7},
        {&g_sensDecadeFrom1e3To1e12, &SensDecade3to12, g_sensDecadeFrom1e3To1e12, 10},
        {&g_sensDecadeFrom2e1To1e10, &SensDecade2e1to10, g_sensDecadeFrom2e1To1e10, 10},
        {&g_sensDecadeFrom2e1To1e12, &SensDecade2e1to12, g_sensDecadeFrom2e1To1e12, 12},
    };
    for (const Alias& alias : aliases) {
        // Equal contents are not enough here: both names must refer to one object, so that a
        // change to the list reaches the sweep and the pulse dialogs alike.
        EXPECT_EQ(alias.sweepName, alias.pulseName);
        EXPECT_EQ(alias.list.size(), alias.count);
    }
}

// ---- Conventions ----

struct ConventionCase {
    const SensitivityConvention* convention;
    int value;
    SensitivityList main;    // empty: no entries
    SensitivityList second;
};

// SameList compares data pointers too, so a value without a list must yield the same data pointer
// as this default-constructed one, not just a size of zero.
const SensitivityList kNone{};

// Rows also probe values outside the choices, such as 3 and -1 for kDecadeRange. For kLadderRange,
// -5 gives the same list as 1. Value 2 of kDecadeRange is the one row whose two combos differ: the
// main list starts at 2e-1, the second at 1e-1.
const ConventionCase kConventionCases[] = {
    {&kDecadeRange, 0, SensDecade3to12, SensDecade3to12},
    {&kDecadeRange, 1, SensDecade1to12, SensDecade1to12},
    {&kDecadeRange, 2, SensDecade2e1to12, SensDecade1to12},
    {&kDecadeRange, 3, kNone, kNone},
    {&kDecadeRange, -1, kNone, kNone},
    {&kDecadeRangeTo1e9, 0, SensDecade3to9, SensDecade3to9},
    {&kDecadeRangeTo1e9, 1, SensDecade1to9, SensDecade1to9},
    {&kDecadeRangeTo1e9, 2, SensDecade2e1to9, SensDecade2e1to9},
    {&kDecadeRangeTo1e9, 7, kNone, kNone},
    {&kLadderRange, 0, SensLadder1to12, SensLadder1to12},
    {&kLadderRange, 1, SensLadder2e1to12, SensLadder2e1to12},
    {&kLadderRange, -5, SensLadder2e1to12, SensLadder2e1to12},
    {&kSeriesKo, 1, SensDecade1to12, SensDecade1to12},
    {&kSeriesKo, 2, SensLadder1to12, SensLadder1to12},
    {&kSeriesKo, 0, kNone, kNone},
    {&kSeriesKo, 3, kNone, kNone},
    {&kSeriesKoImpedance, 1, SensAutoDecade1to7, SensAutoDecade1to7},
    {&kSeriesKoImpedance, 2, SensAutoLadder1to12, SensAutoLadder1to12},
    {&kSeriesKoImpedance, 0, kNone, kNone},
    {&kSteps, 0, SensLadder1to12, SensLadder1to12},
    {&kSteps, 1, SensDecade1to12, SensDecade1to12},
    {&kSteps, 2, kNone, kNone},
};

bool SameList(SensitivityList a, SensitivityList b)
{
    return a.data() == b.data() && a.size() == b.size();
}

TEST(SensitivityConventions, GiveEachValueItsListsAndOtherValuesNone)
{
    for (const ConventionCase& c : kConventionCases) {
        // All rows share the two checks below, so the message has to name the convention and value
        // that failed.
        const std::string what = std::string(c.convention->name) + " value " + std::to_string(c.value);
        EXPECT_TRUE(SameList(ConventionList(*c.convention, c.value, SensitivityComboRole::Main), c.main)) << what;
        EXPECT_TRUE(SameList(ConventionList(*c.convention, c.value, SensitivityComboRole::Second), c.second)) << what;
    }
}

TEST(SensitivityConventions, DefaultsAndTheSweepDialogsNames)
{
    // Each default is a value that has a list in kConventionCases; for kSeriesKo a default of 0
    // would select none.
    const std::pair<const SensitivityConvention*, int> defaults[] = {
        {&kDecadeRange, 1}, {&kDecadeRangeTo1e9, 1}, {&kLadderRange, 0},
        {&kSeriesKo, 1},    {&kSeriesKoImpedance, 1}, {&kSteps, 0},
    };
    for (const auto& [convention, value] : defaults) {
        EXPECT_EQ(convention->defaultValue, value) << convention->name;
    }
    EXPECT_EQ(&kThreeWayChoice, &kDecadeRange);
    EXPECT_EQ(&kTwoWayChoice, &kSeriesKo);
    EXPECT_EQ(&kFlagChoice, &kLadderRange);
    // A convention added to or removed from the collection fails here; the defaults and
    // kConventionCases are extended by hand.
    EXPECT_EQ(kSensitivityConventions.size(), 6u);
}

}  // namespace
