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

Members operator+(Members a, const Members& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The manual sensitivity members of the bands `from` to `to` (tags from the highest band down).
const std::vector<std::string> kTags{"100k", "10k", "1k", "100", "10", "1", "0p1", "0p01", "0p001", "0p0001",
                                     "0p00001"};

Members SensMembers(std::size_t from, std::size_t to, const std::string& value)
{
    Members members;
    for (std::size_t i = from; i <= to; ++i) {
        members.emplace_back("m_sens" + kTags[i], value);
    }
    return members;
}

const Controls kFrequencyRange{"134 Init E (V)", "159 High Frequency (Hz)", "469 Low Frequency (Hz)",
                               "154 Amplitude (V)", "139 Quiet Time (sec)"};
const Controls kSensitivityScale{"[Sensitivity Scale Setting]", "508 Automatic", "507 Manual"};

// ---- Manual sensitivity dialogs ----

const Controls kManualRows{"-1 Frequency Range",     "-1 Sensitivity (A/V)",    "509 10K - 100K Hz",
                           "510 1K - 10K Hz",        "511 100 - 1000 Hz",       "512 10 - 100 Hz",
                           "513 1 - 10 Hz",          "514 0.1 - 1 Hz",          "515 0.01 - 0.1 Hz",
                           "516 0.001 - 0.01 Hz",    "517 0.0001 - 0.001 Hz",   "518 0.00001 - 0.0001 Hz"};

Fields ManualCombos()
{
    Fields combos;
    for (int id = 509; id <= 518; ++id) {
        combos.push_back(L(id, "m_sens" + kTags[static_cast<std::size_t>(id - 508)]));
    }
    return combos;
}

ClassTable ManualTenBands(const char* name, int idd)
{
    return {name,
            idd,
            "Manual Sensitivity Setting",
            kManualRows + kButtons + Controls{"519 Automatic"},
            ManualCombos(),
            {},
            SensMembers(1, 10, "-1") + Members{{"m_sensAutomatic", "1"}}};
}

// ---- Impedance dialogs ----

ClassTable ImpKi()
{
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

std::vector<ClassTable> AllTables()
{
    return {ImpKi(), ManualTenBands("CImpsnsKi", 157)};
}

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

INSTANTIATE_TEST_SUITE_P(Classes, ImpedanceTable, testing::ValuesIn(AllTables()),
                         [](const testing::TestParamInfo<ClassTable>& info) { return info.param.name; });

class ImpedanceBound : public testing::TestWithParam<BoundCase> {};

TEST_P(ImpedanceBound, AcceptedAtTheBoundRefusedJustOutside)
{
    ExpectBoundAcceptedAtRefusedOutside(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Fields, ImpedanceBound, testing::ValuesIn(BoundCases(AllTables())), BoundCaseName);

}  // namespace
