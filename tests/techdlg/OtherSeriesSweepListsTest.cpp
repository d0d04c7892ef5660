// The lists, labels and potential ranges of the sweep and A.C. dialogs of the other series, and the
// controls their series parameter sets rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DialogTemplate.h"
#include "tests/techdlg/SeriesProfiles.h"
#include "tests/techdlg/OtherSeriesSweepRuns.h"

namespace {

using namespace other_series;

// ---- Lists ----

// A list as its head and its end.
struct ListShape {
    // The exact number of entries. It also covers the stretch between head and last, whose texts
    // are not compared one by one.
    int count;
    // The first entries, compared by position. It must not hold more than count entries, since the
    // test indexes the shown list with the positions of head.
    std::vector<std::string> head;
    std::string last;
};

// Expected when the chosen sensitivity list has no entries for a class, as with m_sensListChoice=3
// for CScvKiC. The last text is then not looked at.
const ListShape kNone{0, {}, ""};
// One entry per decade from 1.e-001 to 1.e-012, hence 12. The entries are compared as text, so the
// point without decimals and the three-digit exponent are part of the expectation.
const ListShape kDecade1e1To1e12{12, {"1.e-001", "1.e-002", "1.e-003"}, "1.e-012"};
const ListShape kDecade1e3To1e12{10, {"1.e-003", "1.e-004", "1.e-005"}, "1.e-012"};
// Differs from kDecade1e1To1e12 only in what it starts with: 2.e-001 takes the place of 1.e-001,
// so the count remains 12.
const ListShape kDecade2e1To1e12{12, {"2.e-001", "1.e-002", "1.e-003"}, "1.e-012"};
const ListShape kDecade2e1To1e10{10, {"2.e-001", "1.e-002", "1.e-003"}, "1.e-010"};
// Exponents 3 to 9 give seven entries. This is the list of the Ze and Zu series, the same for each
// of their electrodes that is tried below.
const ListShape kDecade1e3To1e9{7, {"1.e-003", "1.e-004", "1.e-005"}, "1.e-009"};
// Three steps per decade over eleven decades, plus the closing entry: 3 * 11 + 1 = 34.
const ListShape kLadder1e1To1e12{34, {"1.e-001", "5.e-002", "2.e-002", "1.e-002"}, "1.e-012"};
// As long as kLadder1e1To1e12 but with other values at the top: 2.e-001, 1.e-001, 4.e-002 against
// 1.e-001, 5.e-002, 2.e-002. Both reach 1.e-002 at the fourth entry, so the first three tell them
// apart.
const ListShape kLadder2e1To1e12{34, {"2.e-001", "1.e-001", "4.e-002", "1.e-002"}, "1.e-012"};
// The same ladder ended two decades earlier: 3 * 9 + 1 = 28. CSsfKoA shows it for its second
// electrode, while its first goes down to 1.e-012.
const ListShape kLadder1e1To1e10{28, {"1.e-001", "5.e-002", "2.e-002"}, "1.e-010"};
const ListShape kBiasDcCurrent{4, {"Off", "Below 1 Hz", "Below 100 Hz"}, "On"};
const ListShape kPolarity{2, {"Negative"}, "Positive"};
// Starts above one, at 1.e+001, and falls a decade at a time to 1.e-008, which makes ten entries.
// The linear sweep list below goes one decade further and has eleven.
const ListShape kWaCv{10, {"1.e+001", "1.e+000", "1.e-001"}, "1.e-008"};
const ListShape kWaLsv{11, {"1.e+001", "1.e+000", "1.e-001"}, "1.e-009"};
const ListShape kTotalPoints{4, {"8192", "16384", "32768"}, "65536"};
// Powers of two from 4 to 256, seven in all; head spells out the first six and last the seventh,
// so this list is compared completely.
const ListShape kPointsPerSine{7, {"4", "8", "16", "32", "64", "128"}, "256"};

// One list of one class under one setting. A class appears several times when its list depends on
// a member.
struct ListCase {
    const char* className;
    const char* settings;  // member=value words, empty: as built
    // Needed besides the class because two lists of one dialog can differ: CAcvWed with
    // m_sensListChoice=2 starts at 2.e-001 in 321 but at 1.e-003 in 510.
    int comboId;
    // Points at one of the shapes above, which live as long as the program, so many cases can
    // share one shape.
    const ListShape* list;
};

// Opens the named dialog without a screen and returns the texts of one list as they stand while it
// is open. The settings are applied to the dialog's members first, then a script copies the
// entries and cancels.
std::vector<std::string> ItemsShown(const std::string& name, const std::string& settingsText, int comboId)
{
    Settings settings;
    std::istringstream words(settingsText);
    std::string word;
    // Extraction splits at blanks, so an empty text yields no words and the dialog keeps the
    // values it was built with.
    while (words >> word) {
        // Each word must contain an equals sign: "m_sensListChoice=2" becomes the member
        // m_sensListChoice and the value "2". Without the sign, find gives npos, and both halves
        // would be the whole word.
        const std::size_t equals = word.find('=');
        settings.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    // The test interface is shared between cases, so it is reset before the dialog is made, not
    // after.
    TestUi().Reset();
    // The lookup result is used at once, so the name must be that of a registered class.
    const std::unique_ptr<RegisteredDialog> dialog = FindDialogClass(name)->make();
    for (const auto& [member, value] : settings) {
        // Must happen before DoModal, because the lists are filled according to these members. A
        // check of the EXPECT kind is needed here, as the ASSERT kind cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(dialog->Set(member, value)) << member;
    }
    std::vector<std::string> items;
    // The script is filed under the dialog's id and has to be in place before DoModal. Its lambda
    // holds items and comboId by reference, which works because both outlive the modal run below.
    TestDialogs().Script(dialog->Dialog().Id(), plat::HeadlessDialogScript()
                                                    .Run([&](plat::Dialog& shown) {
                                                        for (int i = 0; i < shown.ItemCount(comboId); ++i) {
                                                            items.push_back(shown.ItemText(comboId, i));
                                                        }
                                                    })
                                                    .PressCancel());
    // Runs the script; only after this call does items hold the entries. The final cancel in the
    // script is what lets the call return.
    dialog->Dialog().DoModal();
    return items;
}

// Carries no state of its own; it only ties the test below to the ListCase table.
class FilledLists : public testing::TestWithParam<ListCase> {};

// Compares the shown list with its shape in three steps: the length, the leading entries, the
// final entry.
TEST_P(FilledLists, HoldTheDescribedEntriesInOrder)
{
    const ListCase& c = GetParam();
    const std::vector<std::string> items = ItemsShown(c.className, c.settings, c.comboId);
    // Stops the case on a wrong length, because the loop below indexes items by the positions of
    // head and could otherwise read past the end.
    ASSERT_EQ(static_cast<int>(items.size()), c.list->count);
    for (std::size_t i = 0; i < c.list->head.size(); ++i) {
        EXPECT_EQ(items[i], c.list->head[i]) << i;
    }
    // An empty list has no back(), so the kNone cases end with the length check.
    if (!items.empty()) {
        EXPECT_EQ(items.back(), c.list->last);
    }
}

// clang-format off
const ListCase kListCases[] = {
    // Staircase.
    {"CScvZi", "", 321, &kDecade2e1To1e10},
    {"CScvKi", "", 321, &kLadder1e1To1e12},
    {"CScvKiA", "", 321, &kLadder1e1To1e12},
    {"CScvKiA", "m_sensListChoice=1", 321, &kLadder2e1To1e12},
    {"CScvKiA", "m_sensListChoice=7", 321, &kLadder2e1To1e12},
    {"CScvKiC", "m_sensListChoice=0", 321, &kDecade1e3To1e12},
    {"CScvKiC", "", 321, &kDecade1e1To1e12},
    {"CScvKiC", "m_sensListChoice=2", 321, &kDecade2e1To1e12},
    {"CScvKiC", "m_sensListChoice=3", 321, &kNone},
    {"CScvKo", "", 321, &kDecade1e1To1e12},
    {"CScvKo", "m_sensListChoice=2", 321, &kLadder1e1To1e12},
    {"CScvKo", "m_sensListChoice=0", 321, &kNone},
    {"CScvKoB", "", 321, &kLadder1e1To1e12},
    {"CScvKoB", "", 510, &kLadder1e1To1e12},
    {"CScvKoC", "m_sensListChoice=0", 321, &kDecade1e3To1e12},
    {"CScvKoC", "m_sensListChoice=0", 510, &kDecade1e3To1e12},
    {"CScvKoC", "", 510, &kDecade1e1To1e12},
    {"CScvKoC", "m_sensListChoice=2", 321, &kDecade2e1To1e12},
    {"CScvKoC", "m_sensListChoice=2", 510, &kDecade2e1To1e12},
    {"CScvKoC", "m_sensListChoice=4", 321, &kNone},
    {"CScvKoC", "m_sensListChoice=4", 510, &kNone},
    // A.C. voltammetry and amperometry.
    {"CAcvKaa", "", 321, &kLadder1e1To1e12},
    {"CAcvKaa", "", 1338, &kBiasDcCurrent},
    {"CAcvKaB", "", 321, &kDecade1e1To1e12},
    {"CAcvKaB", "", 1338, &kBiasDcCurrent},
    {"CAcvKi", "", 321, &kLadder1e1To1e12},
    {"CAcvKiB", "", 321, &kLadder1e1To1e12},
    {"CAcvKiB", "m_sensListChoice=1", 321, &kLadder2e1To1e12},
    {"CAcvKiB", "", 1338, &kBiasDcCurrent},
    {"CAcvKiC", "m_sensListChoice=0", 321, &kDecade1e3To1e12},
    {"CAcvKiC", "", 321, &kDecade1e1To1e12},
    {"CAcvKiC", "m_sensListChoice=2", 321, &kDecade2e1To1e12},
    {"CAcvKiC", "m_sensListChoice=3", 321, &kNone},
    {"CAcvKiC", "", 1338, &kBiasDcCurrent},
    {"CAcvKo", "", 321, &kDecade1e1To1e12},
    {"CAcvKo", "m_sensListChoice=2", 321, &kLadder1e1To1e12},
    {"CAcvKo", "m_sensListChoice=3", 321, &kNone},
    {"CAcvWed", "m_sensListChoice=0", 321, &kDecade1e3To1e12},
    {"CAcvWed", "m_sensListChoice=0", 510, &kDecade1e3To1e12},
    {"CAcvWed", "", 321, &kDecade1e1To1e12},
    {"CAcvWed", "", 510, &kDecade1e3To1e12},
    {"CAcvWed", "m_sensListChoice=2", 321, &kDecade2e1To1e12},
    {"CAcvWed", "m_sensListChoice=2", 510, &kDecade1e3To1e12},
    {"CAcvWed", "m_sensListChoice=3", 321, &kNone},
    {"CAcvWed", "m_sensListChoice=3", 510, &kNone},
    {"CAcvWed", "", 1338, &kBiasDcCurrent},
    {"CActb", "", 321, &kDecade1e1To1e12},
    {"CActb", "m_sensListChoice=0", 321, &kDecade1e3To1e12},
    // Second harmonic.
    {"CShacvKi", "", 321, &kLadder1e1To1e12},
    {"CShacvKiB", "", 321, &kLadder1e1To1e12},
    {"CShacvKiB", "m_sensListChoice=1", 321, &kLadder2e1To1e12},
    {"CShacvKiB", "", 1338, &kBiasDcCurrent},
    {"CShacvKiC", "m_sensListChoice=0", 321, &kDecade1e3To1e12},
    {"CShacvKiC", "", 321, &kDecade1e1To1e12},
    {"CShacvKiC", "m_sensListChoice=2", 321, &kDecade2e1To1e12},
    {"CShacvKiC", "m_sensListChoice=9", 321, &kNone},
    {"CShacvKiC", "", 1338, &kBiasDcCurrent},
    {"CShacvKo", "", 321, &kDecade1e1To1e12},
    {"CShacvKo", "m_sensListChoice=2", 321, &kLadder1e1To1e12},
    {"CShacvKo", "m_sensListChoice=0", 321, &kNone},
    // Hydrodynamic modulation.
    {"CHmvKi", "", 321, &kLadder1e1To1e12},
    {"CHmvKi", "m_sensListChoice=1", 321, &kLadder2e1To1e12},
    {"CHmvKiC", "m_sensListChoice=0", 321, &kDecade1e3To1e12},
    {"CHmvKiC", "", 321, &kDecade1e1To1e12},
    {"CHmvKiC", "m_sensListChoice=2", 321, &kDecade2e1To1e12},
    {"CHmvKiC", "m_sensListChoice=3", 321, &kNone},
    {"CHmvKo", "", 321, &kDecade1e1To1e12},
    {"CHmvKo", "m_sensListChoice=2", 321, &kLadder1e1To1e12},
    {"CHmvKo", "m_sensListChoice=3", 321, &kNone},
    {"CHmvZaB", "", 321, &kDecade1e3To1e12},
    // Tafel.
    {"CTafelZi", "", 321, &kDecade2e1To1e10},
    {"CTafelKiA", "", 321, &kLadder1e1To1e12},
    {"CTafelKiA", "m_sensListChoice=1", 321, &kLadder2e1To1e12},
    {"CTafelKiC", "m_sensListChoice=0", 321, &kDecade1e3To1e12},
    {"CTafelKiC", "", 321, &kDecade1e1To1e12},
    {"CTafelKiC", "m_sensListChoice=2", 321, &kDecade2e1To1e12},
    {"CTafelKiC", "m_sensListChoice=3", 321, &kNone},
    // Multi-electrode and eight-channel.
    {"CCvZe", "", 436, &kPolarity},
    {"CCvZe", "", 321, &kDecade1e3To1e9},
    {"CCvZe", "", 510, &kDecade1e3To1e9},
    {"CCvZe", "", 514, &kDecade1e3To1e9},
    {"CCvZe", "", 516, &kDecade1e3To1e9},
    {"CCvZe", "", 517, &kDecade1e3To1e9},
    {"CCvZeA", "", 436, &kPolarity},
    {"CCvZeA", "", 515, &kDecade1e3To1e9},
    {"CCvZu", "", 321, &kDecade1e3To1e9},
    {"CCvZu", "", 512, &kDecade1e3To1e9},
    {"CCvWa", "", 436, &kPolarity},
    {"CCvWa", "", 321, &kWaCv},
    {"CLsvZe", "", 513, &kDecade1e3To1e9},
    {"CLsvZeA", "", 517, &kDecade1e3To1e9},
    {"CLsvZu", "", 511, &kDecade1e3To1e9},
    {"CLsvWa", "", 321, &kWaLsv},
    {"CAcvZeA", "", 321, &kDecade1e3To1e9},
    {"CAcvZeA", "", 517, &kDecade1e3To1e9},
    {"CAcvZu", "", 510, &kDecade1e3To1e9},
    // Fourier-transform A.C.
    {"CFtAcv", "", 321, &kDecade1e1To1e12},
    {"CFtAcv", "", 1629, &kTotalPoints},
    {"CFtAcv", "", 1630, &kPointsPerSine},
    {"CFtacvZeB", "", 321, &kDecade1e3To1e9},
    {"CFtacvZeB", "", 517, &kDecade1e3To1e9},
    {"CFtacvZeB", "", 1629, &kTotalPoints},
    {"CFtacvZu", "", 512, &kDecade1e3To1e9},
    {"CFtacvZu", "", 1630, &kPointsPerSine},
    // Sweep-step functions.
    {"CSsfZe", "", 321, &kDecade1e3To1e9},
    {"CSsfZe", "", 517, &kDecade1e3To1e9},
    {"CSsfZeA", "", 516, &kDecade1e3To1e9},
    {"CSsfZu", "", 510, &kDecade1e3To1e9},
    {"CSsfKoA", "", 321, &kLadder1e1To1e12},
    {"CSsfKoA", "", 510, &kLadder1e1To1e10},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(EveryClass, FilledLists, testing::ValuesIn(kListCases));

// ---- Labels ----

struct LabelCase {
    const char* classNames;  // separated by blanks
    int controlId;           // 0: a group box with this label
    const char* label;
};

// The names are separated by blanks and split again in the label test. A row that adds further
// classes must therefore start its addition with a blank.
const std::string kStaircase = "CScvZi CScvKi CScvKiA CScvKiC CScvKo CScvKoB CScvKoC";
// The classes with the bias DC current list, two second harmonic ones among them. CAcvKi and
// CAcvKo lack that list and are added by hand where a label applies to them too.
const std::string kAcWithBias = "CAcvKaa CAcvKaB CAcvKiB CAcvKiC CAcvWed CShacvKiB CShacvKiC";
const std::string kHydrodynamic = "CHmvKi CHmvKiC CHmvKo CHmvZaB";
// Leaves out CTafelKi, which has neither the sensitivity list nor the automatic sensitivity box.
const std::string kTafelWithSensitivity = "CTafelZi CTafelKiA CTafelKiC";
// The dialogs with a common row for channels 2 to 8 whose scan boxes read "Scan". CSsfZe and
// CSsfZeA have that row too, but their boxes read "SSF", so they are added only where the labels
// agree.
const std::string kGroupRow = "CCvZe CCvZeA CLsvZe CLsvZeA CAcvZeA CFtacvZeB";
// Built from kGroupRow, so it has to stay below it: constants in one file are initialised from top
// to bottom.
const std::string kBlocks = kGroupRow + " CCvZu CLsvZu CAcvZu CFtacvZu";
const std::string kSweepStep = "CSsfZe CSsfZeA CSsfZu CSsfKoA";

// Pairs a group of classes with the labels each of them must show. The control id 0 stands for a
// group box, which is looked up by its text alone. A class may occur in several rows, and its
// checks add up.
const std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>>& LabelCases()
{
    // Built at the first call and then kept, so the returned reference stays valid until the
    // program ends. Labels are compared exactly: the & signs count, and so does the closing blank
    // of "Channel 2-8 All ".
    static const std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>> cases{
        {kStaircase + " CTafelZi CHmvKi",
         {{134, "&Init E (V)"}, {135, "&Final E (V)"}, {139, "&Quiet Time (sec)"}, {321, "&Sensitivity (A/V)"}}},
        {kStaircase + " CAcvKi CHmvKo", {{153, "Incr &E (V)"}}},
        {kStaircase, {{156, "Step &Period (sec)"}, {155, "&Sampling Width (sec)"}}},
        {"CScvZi CScvKiA CScvKoC", {{128, "S&weep Segments"}}},
        {"CScvKoB CScvKoC CAcvWed",
         {{0, "Electrode 2"}, {521, "On"}, {538, "Scan"}, {522, "Potential (V)"}, {510, "Sensitivity (A/V)"}}},
        {kAcWithBias + " CAcvKi CAcvKo",
         {{523, "&Auto Sensitivity Scale"}, {154, "&Amplitude (V)"}, {157, "&Frequency (Hz)"}}},
        {kAcWithBias + " CAcvKi CAcvKo", {{156, "&Sample Period (sec)"}}},
        {kAcWithBias, {{1338, "Bias DC Current"}}},
        {"CAcvKaa CAcvKaB", {{1113, "QCM On"}}},
        {"CShacvKi CShacvKo", {{156, "Sample &Period (sec)"}}},
        {"CActb", {{138, "S&ample Interval (sec)"}, {158, "Run &Time (sec)"}, {154, "&Amplitude (V)"}}},
        {kHydrodynamic,
         {{154, "Modul &Amplitude (rpm)"},
          {465, "&Number of cycles"},
          {155, "&Rotation Rate (rpm)"},
          {157, "Modul &Frequency (Hz)"}}},
        {kTafelWithSensitivity, {{523, "&Auto Sens"}}},
        {kTafelWithSensitivity + " CTafelKi",
         {{128, "&Sweep Segment"}, {278, "&Hold Time at Final E (s)"}, {137, "Scan &Rate (V/s)"}}},
        {kBlocks + " CSsfZe CSsfZeA CSsfZu",
         {{1012, "E1 On"}, {0, "Electrode 2"}, {0, "Electrode 3"}, {0, "Electrode 4"}}},
        {kBlocks + " CSsfZeA CSsfZu", {{0, "Scan Mode"}, {201, "Simultaneous"}, {202, "Sequential"}}},
        {"CCvZeA CLsvZeA CAcvZeA CFtacvZeB CCvZu CLsvZu CAcvZu CFtacvZu CSsfZeA CSsfZu",
         {{1449, "Independent Cell"}}},
        {kGroupRow + " CSsfZe CSsfZeA",
         {{0, "Channel 2-8 All "}, {0, "Electrode 8"}, {1760, "^"}, {517, "Sensitivity (A/V):"}, {531, "On"}}},
        {"CCvZe CCvZeA CAcvZeA CSsfZeA", {{534, "E2-8 (V):"}}},
        {"CLsvZe CLsvZeA CFtacvZeB CSsfZe", {{541, "E2-8 (V):"}}},
        {kGroupRow, {{1206, "Scan"}, {1205, "Scan"}, {1199, "Scan"}}},
        {"CCvZu CLsvZu CAcvZu CFtacvZu CSsfZu",
         {{1701, "AC Coupling"}, {1697, "Gain 10"}, {1704, "AC Coupling"}, {1700, "Gain 10"}, {530, "On"}}},
        {"CSsfZe CSsfZeA", {{1206, "SSF"}, {1205, "SSF"}}},
        {"CSsfZu", {{1199, "SSF"}, {1201, "SSF"}}},
        {"CCvZe", {{1069, "Scan Complete Cycles"}}},
        {"CCvZeA CCvZu", {{1461, "Enable Final E"}}},
        {"CCvZe CCvZeA CCvZu CCvWa", {{436, "Initial Scan &Polarity"}, {149, "&High E (V)"}, {150, "&Low E (V)"}}},
        {"CCvWa CLsvWa",
         {{0, "Also apply to"}, {1744, "CH1"}, {1746, "CH3"}, {1751, "CH8"}, {1752, "All"}, {321, "&Sensitivity (A/V)"}}},
        {"CFtAcv CFtacvZeB CFtacvZu",
         {{1629, "&Total Data Points"}, {1630, "&Data Points Per Sine"}, {128, "S&weep Segments"},
          {157, "&Frequency (Hz)"}}},
        {kSweepStep,
         {{0, "Sequence 1: Sweep"}, {0, "Sequence 2: Step"}, {0, "Sequence 7 Sweep"}, {0, "Sequence 12: Step"},
          {134, "Init E (V)"}, {1094, "Sweep S.I. (V)"}, {1095, "Step S.I. (s)"}, {139, "Quiet Time (S)"},
          {321, "Sensitivity (A/V)"}, {1070, "Init E (V)"}, {1071, "Final E (V)"}, {351, "Scan Rate (V/s)"},
          {1076, "Step E (V)"}, {1072, "Step Time (s)"}}},
        {"CSsfKoA", {{0, "Electrode 2"}, {521, "On"}, {522, "Potential (V)"}, {510, "Sensitivity (A/V)"}}},
    };
    return cases;
}

// Reads the dialog templates directly and opens no dialog, so it covers the fixed texts only. Each
// class of a row is checked against all labels of that row.
TEST(OtherSeriesSweepLabels, AreTheDescribedTexts)
{
    for (const auto& [classNames, labels] : LabelCases()) {
        std::istringstream names(classNames);
        std::string name;
        while (names >> name) {
            const plat::DialogTemplate& shown = *FindTechniqueClass(name)->facts().dialogTemplate;
            for (const auto& [id, label] : labels) {
                // Becomes true at the first match and stays so. Several controls may share an id,
                // and it is enough that one of them bears the label.
                bool found = false;
                for (const plat::ControlTemplate& control : shown.controls) {
                    // Separates the two kinds of lookup: {0, "Electrode 2"} accepts a group box of
                    // any id with that text, while {521, "On"} needs a control with id 521 that is
                    // not a group box.
                    const bool groupBox = control.kind == plat::ControlKind::GroupBox;
                    found = found || (id == 0 ? groupBox && control.label == label
                                              : control.id == id && !groupBox && control.label == label);
                }
                // Does not stop the test, so one run reports each missing label with its class and
                // id.
                EXPECT_TRUE(found) << name << " " << id << " \"" << label << "\"";
            }
        }
    }
}

// The classes without a scan box, an electrode 1 sensitivity or an automatic sensitivity have none.
TEST(OtherSeriesSweepLabels, AbsentControlsAreAbsent)
{
    // Pairs of a class and an id that its template must not contain. They mark differences between
    // close relatives: CCvZeA has the box 1449, CCvZe does not.
    const std::pair<const char*, int> absent[] = {
        {"CScvKi", 128}, {"CScvKo", 128}, {"CTafelKi", 321}, {"CTafelKi", 523}, {"CShacvKi", 523},
        {"CShacvKo", 1338}, {"CAcvKi", 1338}, {"CAcvKo", 1338}, {"CSsfKoA", 538}, {"CSsfKoA", 1012},
        {"CSsfZe", 201}, {"CSsfZe", 1449}, {"CCvZe", 1449}, {"CCvZu", 517}, {"CCvZu", 513}, {"CCvWa", 139},
        {"CLsvWa", 139},
    };
    for (const auto& [name, id] : absent) {
        const plat::DialogTemplate& shown = *FindTechniqueClass(name)->facts().dialogTemplate;
        for (const plat::ControlTemplate& control : shown.controls) {
            // Here the id alone decides, whatever the control's kind or label, so a group box or a
            // plain text with that id would fail as well.
            EXPECT_NE(control.id, id) << name;
        }
    }
}

// ---- Potential ranges against the series profiles ----

// The series in a class name: what follows the technique prefix.
std::string SeriesOf(const std::string& className)
{
    // No prefix in this list is the start of another, so their order does not matter. A new prefix
    // that begins like an existing one would have to stand before the shorter one.
    for (const char* prefix : {"CShacv", "CTafel", "CFtacv", "CFtAcv", "CActb", "CScv", "CAcv", "CHmv", "CLsv", "CSsf",
                               "CCv"}) {
        const std::string p = prefix;
        // Asks whether the name starts with the prefix: rfind from position 0 can match only
        // there. Case counts, so "CFtacvZu" gives "Zu" through "CFtacv", while "CFtAcv" matches
        // its own prefix and leaves an empty series.
        if (className.rfind(p, 0) == 0) {
            const std::string series = className.substr(p.size());
            // The profile is looked up under "KaA", so "CAcvKaa" has to be translated. Other names
            // pass unchanged, as "CScvKiA" gives "KiA".
            return series == "Kaa" ? "KaA" : series;  // the A.C. dialog of series KaA writes its edition small
        }
    }
    // Also the answer for a name with an unknown prefix, so a caller cannot tell that from a class
    // without a series.
    return "";
}

// Takes the class names from the expected table but the ranges from the program, and compares
// those ranges with the potential limit in the profile of the series.
TEST(OtherSeriesSweepProfiles, EveryPotentialEditTakesItsSeriesRange)
{
    // The ids to compare: the main potentials, the second electrode's potential 522, and the
    // initial, final and step potentials of the sequence table. Ids not listed are passed over,
    // since the other fields hold times, rates and the like.
    const int potentialIds[] = {134, 135, 149, 150, 522, 1070, 1071, 1073, 1074, 1078, 1079, 1082, 1083,
                                1086, 1087, 1090, 1091, 1076, 1077, 1080, 1084, 1088, 1092};
    // Counts the dialogs' compared edits, so that a run in which the conditions below skipped
    // everything cannot pass.
    int checked = 0;
    for (const ExpectedDialog& listed : Classes()) {
        // May be null for a class without a series. The pointer is not used until the empty series
        // has been skipped and the assertion below has passed.
        const SeriesProfile* profile = FindSeriesProfile(SeriesOf(listed.name));
        if (SeriesOf(listed.name).empty()) {
            continue;  // the A.C. amperometry and block-less Fourier-transform dialogs have no series
        }
        // Ends the whole test, because the next line reads through the pointer. A new class with a
        // series therefore needs a profile before this test can pass.
        ASSERT_NE(profile, nullptr) << listed.name;
        if (profile->potentialLimit == 0) {
            continue;  // the multi-electrode dialogs give their own ranges
        }
        for (const TechniqueFieldFacts& field : FindTechniqueClass(listed.name)->facts().fields) {
            if (std::find(std::begin(potentialIds), std::end(potentialIds), field.controlId) == std::end(potentialIds)) {
                continue;
            }
            // Both sides are compared as float, with the small rounding tolerance of
            // EXPECT_FLOAT_EQ. A limit such as 3.276 has no exact binary form and would differ
            // between float and double.
            EXPECT_FLOAT_EQ(static_cast<float>(field.maximum), profile->potentialLimit) << listed.name << field.controlId;
            // The profile stores one positive limit, so a range must be symmetric: a limit of 10
            // demands -10 to 10.
            EXPECT_FLOAT_EQ(static_cast<float>(field.minimum), -profile->potentialLimit) << listed.name << field.controlId;
            ++checked;
        }
    }
    // A lower bound, not an exact count, so adding classes does not break it. Classes contribute
    // unevenly: CScvKi lists 2 of the ids above, CSsfKoA lists 20.
    EXPECT_GE(checked, 80);
}

// ---- What the series parameter sets read and write ----

struct OpenerControls {
    const char* className;
    const char* controls;  // tokens as in the description: kind letter and id
};

// The ids shared by the Zu dialogs, appended to a class's own ids and therefore starting with a
// blank. The order differs from the exchange order, which does no harm because the test looks each
// id up by itself.
const std::string kZuBlockControls =
    " R522 R535 R532 S321 S510 S511 S512 C1012 C521 C524 C525 C526 C527 C528 C530 C1199 C1200 C1201"
    " C1701 C1702 C1703 C1704 C1697 C1698 C1699 C1700 C1449 O201";
// The 30 ids of the sequence table, the same set that Sequences() lists, here without ranges.
const std::string kSequenceControls =
    " R1070 R1073 R1078 R1082 R1086 R1090 R1071 R1074 R1079 R1083 R1087 R1091 R351 R352 R353 R354 R355 R356"
    " R1076 R1077 R1080 R1084 R1088 R1092 R1072 R1075 R1081 R1085 R1089 R1093";

// Gives, per class, the controls its series parameter set uses. A row need not name all fields of
// the dialog: CCvWa exchanges C1752 as well, but its row ends at C1751.
const std::vector<std::pair<std::string, std::string>>& OpenerControlCases()
{
    static const std::vector<std::pair<std::string, std::string>> cases{
        {"CAcvKaa", "R134 R135 R153 R154 R157 R156 R139 S321 C523 S1338 C1113"},
        {"CAcvKaB", "R134 R135 R153 R154 R157 R156 R139 S321 C523 S1338 C1113"},
        {"CAcvKi", "R134 R135 R153 R154 R157 R156 R139 S321 C523"},
        {"CAcvKiB", "R134 R135 R153 R154 R157 R156 R139 S321 C523 S1338"},
        {"CAcvKiC", "R134 R135 R153 R154 R157 R156 R139 S321 C523 S1338"},
        {"CAcvKo", "R134 R135 R153 R154 R157 R156 R139 S321 C523"},
        {"CAcvZeA", "R134 R135 R153 R154 R157 R156 R139"},
        {"CAcvZu", "R134 R135 R153 R154 R157 R156 R139" + kZuBlockControls},
        {"CCvWa", "R134 R149 R150 R137 I128 R138 S436 S321 C1744 C1745 C1746 C1747 C1748 C1749 C1750 C1751"},
        {"CCvZe", "R134 R149 R150 S436 R137 I128 R138 R139 C1069"},
        {"CCvZeA", "R134 R149 R150 R135 C1461 S436 R137 I128 R138 R139"},
        {"CCvZu", "R134 R149 R150 R135 R137 I128 R138 R139 S436 C1461" + kZuBlockControls},
        {"CFtacvZeB", "R134 R135 R157 R154 I128 R139 S1629 S1630"},
        {"CFtacvZu", "R134 R135 R157 R154 I128 R139 S1629 S1630" + kZuBlockControls},
        {"CHmvKi", "R134 R135 R153 R155 I157 R154 I465 R139 S321"},
        {"CHmvKiC", "R134 R135 R153 R155 I157 R154 I465 R139 S321"},
        {"CHmvKo", "R134 R135 R153 R155 I157 R154 I465 R139 S321"},
        {"CHmvZaB", "R134 R135 R153 R155 R154 R139 I157 I465 S321"},
        {"CLsvWa", "R134 R135 R137 R138 S321 C1744 C1745 C1746 C1747 C1748 C1749 C1750 C1751"},
        {"CLsvZe", "R134 R135 R137 R138 R139"},
        {"CLsvZeA", "R134 R135 R137 R138 R139"},
        {"CLsvZu", "R134 R135 R137 R138 R139" + kZuBlockControls},
        {"CScvKi", "R134 R135 R153 R155 R156 R139 S321"},
        {"CScvKiA", "R134 R135 R153 I128 R155 R156 R139 S321"},
        {"CScvKiC", "R134 R135 R153 I128 R155 R156 R139 S321"},
        {"CScvKo", "R134 R135 R153 R155 R156 R139 S321"},
        {"CScvZi", "R134 R135 R153 I128 R155 R156 R139 S321"},
        {"CScvKoB", "R134 R135 R153 R155 R156 R139 R522 I128 S321 S510 C521 C538"},
        {"CScvKoC", "R134 R135 R153 R155 R156 R139 R522 I128 S321 S510 C521 C538"},
        {"CShacvKi", "R134 R135 R153 R154 R157 R156 R139 S321"},
        {"CShacvKiB", "R134 R135 R153 R154 R157 R156 R139 S321 C523 S1338"},
        {"CShacvKiC", "R134 R135 R153 R154 R157 R156 R139 S321 C523 S1338"},
        {"CShacvKo", "R134 R135 R153 R154 R157 R156 R139 S321"},
        {"CSsfZe", "R134 R1094 R1095 R139" + kSequenceControls},
        {"CSsfZeA", "R134 R1094 R1095 R139" + kSequenceControls},
        {"CSsfZu", "R134 R1094 R1095 R139" + kSequenceControls + kZuBlockControls},
        {"CSsfKoA", "R134 R1094 R1095 R139 R522 S321 S510 C521" + kSequenceControls},
        {"CTafelKi", "R134 R135 I128 R278 R137 R139"},
        {"CTafelKiA", "R134 R135 I128 R278 R137 R139 S321 C523"},
        {"CTafelKiC", "R134 R135 I128 R278 R137 R139 C523 S321"},
        {"CTafelZi", "R134 R135 I128 R278 R137 R139 C523 S321"},
        {"CAcvWed", "R134 R135 R153 R154 R157 R156 R139 S321 C523 S1338 R522 S510 C521 C538"},
        {"CFtAcv", "R134 R135 R157 R154 R139 I128 S321 S1629 S1630"},
        {"CActb", "R134 R154 R157 R138 R158 R139 S321"},
    };
    return cases;
}

// Checks in one direction only: each control named in a row must be among the class's exchanged
// fields, with the same kind. Extra fields in the dialog are accepted.
TEST(OtherSeriesSweepOpeners, EveryControlASeriesParameterSetUsesIsExchangedWithItsWidth)
{
    for (const auto& [name, controls] : OpenerControlCases()) {
        // Kept in a local variable so that the begin and end used in the search, and the iterator
        // compared with them later, belong to the same container.
        const TechniqueTableFacts facts = FindTechniqueClass(name)->facts();
        // The tokens have no ranges here, so only the kind letter and the id are used.
        for (const FieldToken& wanted : ParseFields(controls)) {
            const auto field = std::find_if(facts.fields.begin(), facts.fields.end(),
                                            [&](const TechniqueFieldFacts& f) { return f.controlId == wanted.id; });
            // Must come before the next check, which reads through the iterator. It ends the test
            // at the first control not found, so later rows are not reached in that run.
            ASSERT_NE(field, facts.fields.end()) << name << " " << wanted.id;
            // The id alone is not enough, because the same id can be exchanged as different kinds:
            // 157 is an integer in the hydrodynamic dialogs (I157) and a real number in the A.C.
            // ones (R157).
            EXPECT_EQ(field->kind, wanted.Kind()) << name << " " << wanted.id;
        }
    }
}

}  // namespace
