// The A.C. impedance dialogs and their manual sensitivity dialogs against their tables as the
// documentation gives them: template, exchange order with bounds, members with their defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/techdlg/DocumentedClassTable.h"

namespace {

using namespace documented;
using Members = std::vector<std::pair<std::string, std::string>>;
using documented::operator+;

// A radio group has one entry in the exchange, under the id of its first button, and carries no
// bounds. Button 201 thus stands for 202 and 203 as well.
Field Radio(int id, std::string member)
{
    return {id, std::move(member), Kind::Radio};
}

// Declared in this namespace, it would hide the operator+ overloads that the using directive alone
// makes visible; the using declaration above keeps them usable for Controls and Fields.
Members operator+(Members a, const Members& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The manual sensitivity members of the bands `from` to `to` (tags from the highest band down).
const std::vector<std::string> kTags{"100k", "10k", "1k", "100", "10", "1", "0p1", "0p01", "0p001", "0p0001",
                                     "0p00001"};

// Both indices are inclusive and count into kTags, so to must not exceed 10. For example, 1 to 9
// gives the nine members m_sens10k to m_sens0p0001, and 0 to 10 gives all eleven; from greater
// than to gives none.
Members SensMembers(std::size_t from, std::size_t to, const std::string& value)
{
    Members members;
    for (std::size_t i = from; i <= to; ++i) {
        members.emplace_back("m_sens" + kTags[i], value);
    }
    return members;
}

// An entry is the control id, a blank and the label. The five controls open the list of every
// impedance dialog below, with the amplitude between the low frequency and the quiet time.
const Controls kFrequencyRange{"134 Init E (V)", "159 High Frequency (Hz)", "469 Low Frequency (Hz)",
                               "154 Amplitude (V)", "139 Quiet Time (sec)"};
// A heading in square brackets has no id. Ids 508 and 507 are the same in all the impedance
// dialogs here, and they are the ones the behaviour tests click.
const Controls kSensitivityScale{"[Sensitivity Scale Setting]", "508 Automatic", "507 Manual"};

// The cells of a band table go without labels: their row's caption and their column's head name them.
Controls Cells(std::initializer_list<int> ids)
{
    Controls cells;
    for (const int id : ids) {
        // The trailing blank keeps the "id label" form with an empty label: 466 becomes "466 ".
        cells.push_back(std::to_string(id) + " ");
    }
    return cells;
}

// Each caption of a table from its top row down, then its cells.
Controls Captioned(int firstRow, std::initializer_list<std::pair<int, const char*>> rows)
{
    Controls controls;
    // Caption ids run on from 2470 for row 1, so row 5 has 2474. A table split over several calls
    // keeps the right ids as long as each call is given its own first row.
    int caption = 2470 + firstRow - 1;
    for (const auto& [id, text] : rows) {
        controls.push_back(std::to_string(caption++) + " " + text);
        // An id of 0 marks a row whose cells are listed elsewhere: the caption is still written
        // and its id used up, but no cell follows it.
        if (id != 0) {
            controls.push_back(std::to_string(id) + " ");
        }
    }
    return controls;
}

// ---- Manual sensitivity dialogs ----

Controls ManualRows(int firstRow)
{
    // The ten captions take ids 2470 to 2479 when firstRow is 1. With firstRow 2 they take 2471 to
    // 2480, which leaves 2470 to the 100K - 1M Hz row of the eleven-band dialog.
    return Controls{"2461 Frequency Range", "2462 Sensitivity (A/V)"} +
           Captioned(firstRow, {{509, "10K - 100K Hz"},
                                {510, "1K - 10K Hz"},
                                {511, "100 - 1000 Hz"},
                                {512, "10 - 100 Hz"},
                                {513, "1 - 10 Hz"},
                                {514, "0.1 - 1 Hz"},
                                {515, "0.01 - 0.1 Hz"},
                                {516, "0.001 - 0.01 Hz"},
                                {517, "0.0001 - 0.001 Hz"},
                                {518, "0.00001 - 0.0001 Hz"}});
}

// Covers the ten bands shared by the manual dialogs and leaves out kTags[0], "100k", which only
// the eleven-band dialog has, on combo 520.
Fields ManualCombos()
{
    Fields combos;
    for (int id = 509; id <= 518; ++id) {
        // The offset of 508 ties combo ids to tags: 509 gives kTags[1], "10k", and 518 gives
        // kTags[10], "0p00001". Reordering kTags would pair combos with the wrong members.
        combos.push_back(L(id, "m_sens" + kTags[static_cast<std::size_t>(id - 508)]));
    }
    return combos;
}

// The bands default to -1, no selection, rather than 0, Automatic, so a band the caller does not
// supply shows an empty combo. Here the flag follows the bands, while in the impedance dialogs it
// precedes them.
ClassTable ManualTenBands(const char* name, int idd)
{
    return {name,
            idd,
            "Manual Sensitivity Setting",
            ManualRows(1) + kButtons + Controls{"519 Automatic"},
            ManualCombos(),
            {},
            SensMembers(1, 10, "-1") + Members{{"m_sensAutomatic", "1"}}};
}

// ---- Impedance dialogs ----

ClassTable ImpKi()
{
    // Template and exchange differ in order: the template starts with 134, the exchange with
    // amplitude 154, which is why OK complains about the amplitude first. The members follow the
    // exchange order. There are nine sensitivity bands, one fewer than its manual dialog 157
    // shows.
    return {"CImpKi",
            156,
            "A.C. Impedance Parameters",
            kFrequencyRange +
                Controls{"466 Cycles (0.1-1Hz)", "467 Cycles (0.01-0.1Hz)", "468 Cycles (0.001-0.01Hz)",
                         "470 Cycles (.0001-.001Hz)"} +
                kSensitivityScale + Controls{"450 Zero Correction"} + kButtons,
            {R(154, "m_amplitude", 0.001, 0.4), I(466, "m_cycles0p1", 1, 4096), I(467, "m_cycles0p01", 1, 4096),
             I(468, "m_cycles0p001", 1, 256), I(470, "m_cycles0p0001", 1, 16), R(134, "m_initE", -10, 10),
             R(469, "m_lowFreq", 0.0001, 10000), R(159, "m_highFreq", 0.001, 100000),
             R(139, "m_quietTime", 0, 100000), C(450, "m_zeroCorrection")},
            {},
            Members{{"m_amplitude", "0"},
                    {"m_cycles0p1", "0"},
                    {"m_cycles0p01", "0"},
                    {"m_cycles0p001", "0"},
                    {"m_cycles0p0001", "0"},
                    {"m_initE", "0"},
                    {"m_lowFreq", "0"},
                    {"m_highFreq", "0"},
                    {"m_quietTime", "0"},
                    {"m_zeroCorrection", "0"},
                    {"m_sensAutomatic", "1"}} +
                SensMembers(1, 9, "0")};
}

// The extra top band comes last in the template, after the buttons, but first in the exchange and
// in the members. Its caption is still row 1, so it gets id 2470 although it is listed after 2471
// to 2480.
ClassTable ManualElevenBands()
{
    return {"CImpSnsKeA",
            674,
            "Manual Sensitivity Setting",
            ManualRows(2) + kButtons + Controls{"519 Automatic"} + Captioned(1, {{520, "100K - 1M Hz"}}),
            Fields{L(520, "m_sens100k")} + ManualCombos(),
            {},
            SensMembers(0, 10, "-1") + Members{{"m_sensAutomatic", "1"}}};
}

// ---- The eleven-band dialogs of series ZaD and KeA ----

ClassTable ElevenBands(const char* name, int idd, double highFrequencyTo, bool galvanostatic)
{
    // All eleven captions come first, then the whole cycles column, then the whole points column,
    // so the rows carry id 0 and the cells are listed apart. Both columns run from the top band
    // down: row 1, 100K - 1M Hz, has cells 283 and 1419.
    Controls controls = kFrequencyRange + kSensitivityScale +
                        Controls{"[Measuring Time or Cycles and Points]", "2461 Freq Range", "2462 Avrg/Cycles",
                                 "2463 Points / Decade Freq"} +
                        Captioned(1, {{0, "100K - 1M Hz :"},
                                      {0, "10K - 100K Hz :"},
                                      {0, "1K - 10K Hz :"},
                                      {0, "100 - 1K Hz :"},
                                      {0, "10 - 100 Hz :"},
                                      {0, "1 - 10 Hz :"},
                                      {0, "0.1 - 1 Hz (cycles)"},
                                      {0, "0.01 - 0.1 Hz (cycles)"},
                                      {0, "0.001 - 0.01 Hz (cycles)"},
                                      {0, ".0001 - .001 Hz (cycles)"},
                                      {0, ".00001 - .0001 Hz (cyc)"}}) +
                        Cells({283, 279, 280, 281, 282, 1409, 466, 467, 468, 470, 471}) +
                        Cells({1419, 1420, 1421, 1422, 1423, 1424, 1425, 1426, 1427, 1428, 1429}) +
                        Controls{"1338 Bias DC Current During Run :"} +
                        kButtons + Controls{"[Measurement Mode above 100 Hz]", "201 FT", "202 Single Freq."};
    // Only the template changes: button 203 joins the group that the exchange already lists under
    // 201, so no field or member is added.
    if (galvanostatic) {
        controls.push_back("203 Galvanostatic");
    }
    // This order is not the one on screen. The points run from the lowest band up to 10, then jump
    // to 10k, 1k, 100 and 100k, and the cycles of the upper bands have an order of their own.
    // Sorting the list would break the comparison with the program.
    const Fields exchange{R(154, "m_amplitude", 0.00001, 0.7),
                          R(134, "m_initE", -10, 10),
                          R(159, "m_highFreq", 0.0001, highFrequencyTo),
                          R(469, "m_lowFreq", 0.00001, 100000),
                          R(139, "m_quietTime", 0, 100000),
                          I(466, "m_cycles0p1", 1, 25),
                          I(467, "m_cycles0p01", 1, 25),
                          I(468, "m_cycles0p001", 1, 25),
                          I(470, "m_cycles0p0001", 1, 16),
                          I(471, "m_cycles0p00001", 1, 4),
                          L(1338, "m_biasIndex"),
                          I(1429, "m_points0p00001", 0, 100),
                          I(1428, "m_points0p0001", 0, 100),
                          I(1427, "m_points0p001", 0, 100),
                          I(1426, "m_points0p01", 0, 100),
                          I(1425, "m_points0p1", 0, 100),
                          I(1424, "m_points1", 0, 100),
                          I(1423, "m_points10", 0, 100),
                          I(1420, "m_points10k", 0, 100),
                          I(1421, "m_points1k", 0, 100),
                          I(1422, "m_points100", 0, 100),
                          I(1419, "m_points100k", 0, 100),
                          R(1409, "m_cycles1", 1, 256),
                          R(279, "m_cycles10k", 0.1, 4),
                          R(280, "m_cycles1k", 0.1, 4),
                          R(281, "m_cycles100", 1, 256),
                          R(283, "m_cycles100k", 0.1, 4),
                          R(282, "m_cycles10", 1, 256),
                          Radio(201, "m_measureMode")};
    // The members are declared in the order of the exchange above, so the irregular tag lists
    // below repeat the sequence of its points and cycles fields. A field moved there has to be
    // checked here too.
    Members declared{{"m_amplitude", "0"}, {"m_initE", "0"}, {"m_highFreq", "0"}, {"m_lowFreq", "0"},
                     {"m_quietTime", "0"}};
    // These cycles start at 1, which lies within their bounds, unlike the amplitude and the two
    // frequencies, whose default of 0 is below the minimum.
    for (const char* tag : {"0p1", "0p01", "0p001", "0p0001", "0p00001"}) {
        declared.emplace_back(std::string("m_cycles") + tag, "1");
    }
    declared.emplace_back("m_biasIndex", "0");
    for (const char* tag : {"0p00001", "0p0001", "0p001", "0p01", "0p1", "1", "10", "10k", "1k", "100", "100k"}) {
        declared.emplace_back(std::string("m_points") + tag, "10");
    }
    for (const char* tag : {"1", "10k", "1k", "100", "100k", "10"}) {
        declared.emplace_back(std::string("m_cycles") + tag, "1");
    }
    // The flag and the sensitivity bands follow the exchanged fields. They have no entry in the
    // exchange list, so the members list is where they are checked.
    declared = declared + Members{{"m_measureMode", "-1"}, {"m_sensAutomatic", "1"}} + SensMembers(0, 10, "0");
    return {name, idd, "A.C. Impedance Parameters", controls, exchange, {}, declared};
}

// ---- Series KiA, KiB and KiC: cycles and points combos per low band, the FT switch ----

const Controls kMeasurementMode{"[Measurement Mode above 100 Hz]", "201 FT", "202 Single Freq."};
// The low bands' rows, each caption followed by its cycles edit and its points combo.
Controls LowBandRows(int firstRow, bool lowest)
{
    // One line of the band table: the cycles edit and the points combo that share a caption.
    struct Row {
        const char* caption;
        int edit;
        int combo;
    };
    const Row rows[] = {{"0.1 - 1 Hz", 466, 1068}, {"0.01 - 0.1 Hz", 467, 1071}, {"0.001 - 0.01 Hz", 468, 1072},
                        {".0001 - .001 Hz", 470, 1073}, {".00001 - .0001 Hz", 471, 1074}};
    Controls controls;
    // The fifth row, .00001 - .0001 Hz, exists only in dialogs that reach down to that band.
    for (int band = 0; band < (lowest ? 5 : 4); ++band) {
        const Row& row = rows[band];
        // Goes row by row, unlike the eleven-band dialogs, which go column by column. With
        // firstRow 1 the first band gives "2470 0.1 - 1 Hz", "466 " and "1068 "; adding band to
        // firstRow keeps the caption ids running.
        controls = controls + Captioned(firstRow + band, {{row.edit, row.caption}}) + Cells({row.combo});
    }
    return controls;
}

// Heads for the dialogs that also have rows above 1 Hz; CImpKiA, with cycles only, spells out its
// own.
const Controls kTimeTableHeads{"[Measuring Time or Cycles and Points]", "2461 Freq Range", "2462 Time/Cycles",
                               "2463 Points / Decade Freq"};

// The fields common to the three series, which differ in the upper amplitude limit, the lower
// limit of the low frequency and the presence of the lowest band. That band adds a field in two
// places: 471 after 470, and 1074 after 1073.
Fields LowBandExchange(double amplitudeTo, double lowFrequencyFrom, bool lowest)
{
    Fields fields{R(154, "m_amplitude", 0.0001, amplitudeTo), I(466, "m_cycles0p1", 1, 25),
                  I(467, "m_cycles0p01", 1, 25), I(468, "m_cycles0p001", 1, 25), I(470, "m_cycles0p0001", 1, 16)};
    if (lowest) {
        fields.push_back(I(471, "m_cycles0p00001", 1, 4));
    }
    fields = fields + Fields{R(134, "m_initE", -10, 10), R(159, "m_highFreq", 0.001, 100000),
                             R(469, "m_lowFreq", lowFrequencyFrom, 10000), R(139, "m_quietTime", 0, 100000),
                             L(1068, "m_points0p1"), L(1071, "m_points0p01"), L(1072, "m_points0p001"),
                             L(1073, "m_points0p0001")};
    if (lowest) {
        fields.push_back(L(1074, "m_points0p00001"));
    }
    return fields;
}

// Mirrors the order of LowBandExchange, so both need the same value of lowest for one class. The
// cycles default is a parameter because CImpKiC starts at 1 while the other two start at 0. The
// points combos start at -1.
Members LowBandMembers(const std::string& cycles, bool lowest)
{
    std::vector<std::string> tags{"0p1", "0p01", "0p001", "0p0001"};
    if (lowest) {
        tags.push_back("0p00001");
    }
    Members members{{"m_amplitude", "0"}};
    for (const std::string& tag : tags) {
        members.emplace_back("m_cycles" + tag, cycles);
    }
    members = members + Members{{"m_initE", "0"}, {"m_highFreq", "0"}, {"m_lowFreq", "0"}, {"m_quietTime", "0"}};
    for (const std::string& tag : tags) {
        members.emplace_back("m_points" + tag, "-1");
    }
    return members;
}

// Placed after a class's own fields and directly before its sensitivity bands in all three series.
const Members kAutomaticFt{{"m_sensAutomatic", "1"}, {"m_ftMode", "1"}};

ClassTable ImpKiA()
{
    return {"CImpKiA",
            336,
            "A.C. Impedance Parameters",
            kFrequencyRange + kSensitivityScale + kMeasurementMode +
                Controls{"[Cycles and Points]", "2461 Freq Range", "2462 Cycles", "2463 Points / Decade Freq"} +
                LowBandRows(1, false) + kButtons,
            LowBandExchange(0.4, 0.0001, false),
            {},
            LowBandMembers("0", false) + kAutomaticFt + SensMembers(1, 9, "0")};
}

// The 1 - 100 Hz row takes caption 2470, so the five low bands start at row 2 and take 2471 to
// 2475. The bias list and the time field close the exchange and, in the same order, come after the
// points among the members.
ClassTable ImpKiB()
{
    return {"CImpKiB",
            525,
            "A.C. Impedance Parameters",
            kFrequencyRange + kSensitivityScale + kMeasurementMode + kTimeTableHeads +
                Captioned(1, {{278, "1 - 100 Hz (sec)"}}) + LowBandRows(2, true) +
                Controls{"1338 Bias DC Current During Run :"} + kButtons,
            LowBandExchange(1.5, 0.00001, true) + Fields{L(1338, "m_biasIndex"), R(278, "m_time1to100", 1, 10)},
            {},
            LowBandMembers("0", true) + Members{{"m_biasIndex", "-1"}, {"m_time1to100", "0"}} + kAutomaticFt +
                SensMembers(1, 10, "0")};
}

// The caption numbers follow the rows on screen, not the template order: row 5 has 2474 and the
// low bands 2475 to 2479, while rows 1 to 4, 2470 to 2473, come after the buttons. The points
// combos of those upper five rows end the template.
ClassTable ImpKiC()
{
    return {"CImpKiC",
            664,
            "A.C. Impedance Parameters",
            kFrequencyRange + kSensitivityScale + kMeasurementMode + kTimeTableHeads +
                Captioned(5, {{1409, "1 - 10 Hz"}}) + LowBandRows(6, true) +
                Controls{"1338 Bias DC Current During Run :"} + kButtons +
                Captioned(1, {{279, "10K - 100K Hz"}, {280, "1K - 10K Hz"}, {281, "100 - 1K Hz"}, {282, "10 - 100 Hz"}}) +
                Cells({1075, 1076, 1077, 1078, 1079}),
            LowBandExchange(1.5, 0.00001, true) +
                Fields{L(1338, "m_biasIndex"), I(1409, "m_cycles1", 1, 100), I(282, "m_cycles10", 1, 100),
                       I(279, "m_cycles10k", 1, 100), I(280, "m_cycles1k", 1, 100), I(281, "m_cycles100", 1, 100),
                       L(1079, "m_points1"), L(1078, "m_points10"), L(1075, "m_points10k"), L(1076, "m_points1k"),
                       L(1077, "m_points100")},
            {},
            LowBandMembers("1", true) +
                Members{{"m_biasIndex", "-1"}, {"m_cycles1", "1"}, {"m_cycles10", "1"}, {"m_cycles10k", "1"},
                        {"m_cycles1k", "1"}, {"m_cycles100", "1"}, {"m_points1", "-1"}, {"m_points10", "-1"},
                        {"m_points10k", "-1"}, {"m_points1k", "-1"}, {"m_points100", "-1"}} +
                kAutomaticFt + SensMembers(1, 10, "0")};
}

// Feeds both suites below, so a class added here gets the three table checks and its bound cases
// without further code. The two eleven-band impedance dialogs differ only in name, id, upper
// frequency limit and the galvanostatic button.
std::vector<ClassTable> AllTables()
{
    return {ElevenBands("CImpZaD", 826, 1000000, true),
            ElevenBands("CImpKeA", 671, 2000000, false),
            ImpKi(),
            ImpKiA(),
            ImpKiB(),
            ImpKiC(),
            ManualElevenBands(),
            ManualTenBands("CImpsnsKi", 157),
            ManualTenBands("CImpSnsKiC", 665)};
}

// Runs three tests for each class table, so a failure tells which class and which of template,
// exchange or members is off.
class ImpedanceTable : public testing::TestWithParam<ClassTable> {};

TEST_P(ImpedanceTable, TemplateAsDocumented)
{
    ExpectTemplateAsDocumented(GetParam());
}

TEST_P(ImpedanceTable, ExchangeOrderAndBoundsAsDocumented)
{
    ExpectExchangeAsDocumented(GetParam());
}

TEST_P(ImpedanceTable, MembersDeclaredWithTheirDefaults)
{
    ExpectMembersAsDocumented(GetParam());
}

// The class name becomes part of the test name, so it must be unique in AllTables and hold only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Classes, ImpedanceTable, testing::ValuesIn(AllTables()),
                         [](const testing::TestParamInfo<ClassTable>& info) { return info.param.name; });

// Takes one BoundCase per test instead of a whole table, so one wrong bound does not hide the
// others of its class.
class ImpedanceBound : public testing::TestWithParam<BoundCase> {};

TEST_P(ImpedanceBound, AcceptedAtTheBoundRefusedJustOutside)
{
    ExpectBoundAcceptedAtRefusedOutside(GetParam());
}

// The cases are derived from the same tables as the exchange check, so a bound edited above
// changes here as well.
INSTANTIATE_TEST_SUITE_P(Fields, ImpedanceBound, testing::ValuesIn(BoundCases(AllTables())), BoundCaseName);

}  // namespace
