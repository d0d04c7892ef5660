// The battery-test export of chronopotentiometry: half-cycle detection, hold rows, capacities,
// energies and the two summary tables.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/files/ListingTestSupport.h"

namespace {

using listing_test::Lines;
using listing_test::ListingTest;
using listing_test::SetAt;

std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::stringstream stream(row);
    std::string cell;
    while (std::getline(stream, cell, ',')) cells.push_back(cell.empty() || cell[0] != ' ' ? cell : cell.substr(1));
    return cells;
}

// The rows of the n-th summary table (0 or 1).
std::vector<std::vector<std::string>> Summary(const std::string& text, int table)
{
    const std::vector<std::string> lines = Lines(text);
    std::vector<std::vector<std::string>> rows;
    int found = -1;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k] != "Summary:" || ++found != table) continue;
        for (std::size_t r = k + 2; r < lines.size() && !lines[r].empty(); ++r) rows.push_back(Cells(lines[r]));
        break;
    }
    return rows;
}

// The export rows before the summaries.
std::vector<std::vector<std::string>> ExportRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Lines(text)) {
        if (line.empty()) break;
        rows.push_back(Cells(line));
    }
    return rows;
}

constexpr float kLow = 3.0f;
constexpr float kHigh = 4.2f;

// A charge/discharge record: the potential ramps between the limits at constant currents of
// 0.5 A; the current signal (cathodic positive) decides the half-cycles.
class BatteryTest : public ListingTest {
protected:
    void SetUp() override
    {
        ListingTest::SetUp();
        g_maxPoints = 65536;
    }

    static void Record(CListData& l, int halfPoints, int halfCycles, float top, float dt)
    {
        l.m_sectMemo = l.m_sectParameters = l.m_sectResults = 0;
        l.m_batteryCP = 1;
        ExperimentParams& d = l.m_data;
        d.technique = 15;
        d.lowE = kLow;
        d.highE = kHigh;
        d.current1 = 0.5f;
        d.current2 = 0.5f;
        d.initPolarity = 1.0f;
        d.segments = static_cast<float>(halfCycles);
        d.sampleIntervalUsed = dt;
        d.dualChannelData = 1;
        const int n = halfPoints * halfCycles;
        d.pointCount = n;
        for (int i = 0; i < n; ++i) {
            const int k = i % (2 * halfPoints);
            const bool charging = k < halfPoints;
            const float fraction = static_cast<float>(charging ? k : k - halfPoints) / static_cast<float>(halfPoints - 1);
            l.m_y[static_cast<std::size_t>(i)] = charging ? kLow + (top - kLow) * fraction : kHigh - (kHigh - kLow) * fraction;
            l.m_y[static_cast<std::size_t>(n + i)] = charging ? -0.5f : 0.5f;
        }
    }
};

TEST_F(BatteryTest, CapacitiesAndEnergiesOfTwoCycles)
{
    const int half = 6000;
    const float dt = 0.02f;
    const std::string text = ToFile([&](CListData& l) { Record(l, half, 4, kHigh, dt); });
    const double capacity = 0.5 * half * dt / 3600.0;  // I t / 3600
    const double energy = capacity * (kLow + kHigh) / 2;
    const auto cycles = Summary(text, 1);
    ASSERT_EQ(cycles.size(), 2u);
    for (const auto& row : cycles) {
        ASSERT_EQ(row.size(), 9u);
        EXPECT_NEAR(std::stod(row[1]), capacity, 1e-3 * capacity);
        EXPECT_NEAR(std::stod(row[2]), -capacity, 1e-3 * capacity);
        EXPECT_NEAR(std::stod(row[3]), 1.0, 1e-3);
        EXPECT_NEAR(std::stod(row[4]), energy, 1e-3 * energy);
        EXPECT_NEAR(std::stod(row[5]), -energy, 1e-3 * energy);
        EXPECT_NEAR(std::stod(row[6]), 1.0, 1e-3);
    }
    EXPECT_EQ(cycles[0][0], "1");
    EXPECT_EQ(cycles[1][0], "2");
    // Switching potentials snapped to the limits: charge ends at High E, discharge at Low E.
    EXPECT_EQ(cycles[0][7], "4.2000");
    EXPECT_EQ(cycles[0][8], "3.0000");
    const auto stored = Summary(text, 0);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0][2], "1");  // step
    EXPECT_EQ(stored[1][2], "2");
    EXPECT_EQ(stored[1][3], "1");  // the discharge closes cycle 1
    EXPECT_EQ(stored[2][3], "2");
    EXPECT_EQ(ExportRows(text).size(), static_cast<std::size_t>(4 * half));
    const std::string tables = text.substr(text.find("\r\n\r\n\r\nSummary:\r\n"));
    const std::string first = "\r\n\r\n\r\nSummary:\r\nTime/sec, Potential/V, Step, Cycle, Current/A, Charge Capacity "
                              "(Ah), Discharge Capacity (Ah), Charge Energy (Wh), Discharge Energy (Wh), dV/dt(V/s), "
                              "dt/dV(s/V)\r\n";
    EXPECT_EQ(tables.substr(0, first.size()), first);
    EXPECT_NE(tables.find("\r\n\r\n\r\nSummary:\r\nCycle, Charge Capacity (Ah), Discharge Capacity (Ah), Chrg_Q/Dis_Q, "
                          "Charge Energy (Wh), Discharge Energy (Wh), Chrg_Wh/Dis_Wh, Chrg_E(V), Dis_E(V) \r\n"),
              std::string::npos);
}

TEST_F(BatteryTest, SwitchingPotentialSnapsOnlyWithinTwentyMillivolts)
{
    for (const auto& [below, stored] : {std::pair{0.015f, "4.2000"}, std::pair{0.025f, "4.1750"}}) {
        const std::string text = ToFile([below](CListData& l) { Record(l, 100, 2, kHigh - below, 1.0f); });
        const auto rows = Summary(text, 0);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0][1], stored);
    }
}

// A discharge that falls 0.03 V over 19 steps and then rises 0.05 V in one, far from the limits.
void FallThenRise(CListData& l, int compareLimit)
{
    l.m_sectMemo = l.m_sectParameters = l.m_sectResults = 0;
    l.m_batteryCP = 1;
    l.m_compareLimit = compareLimit;
    ExperimentParams& d = l.m_data;
    d.technique = 15;
    d.lowE = kLow;
    d.highE = kHigh;
    d.current1 = d.current2 = 0.1f;
    d.initPolarity = 0.0f;
    d.segments = 4;
    d.sampleIntervalUsed = 1.0f;
    d.pointCount = 60;
    for (int i = 0; i < 60; ++i) {
        const float fall = 3.8f - 0.03f / 19.0f * static_cast<float>(std::min(i, 39));
        l.m_y[static_cast<std::size_t>(i)] = i < 40 ? fall : fall + 0.05f;
    }
}

TEST_F(BatteryTest, RuleEEndsADischargeOnlyAboveTenPoints)
{
    EXPECT_EQ(Summary(ToFile([](CListData& l) { FallThenRise(l, 20); }), 0).size(), 2u);
    // Off at 10: the data never reach a limit, so only the last point ends a half-cycle.
    const std::string text = ToFile([](CListData& l) { FallThenRise(l, 10); });
    EXPECT_EQ(Summary(text, 0).size(), 1u);
    EXPECT_EQ(Summary(text, 1).size(), 1u);
}

TEST_F(BatteryTest, HoldRowsAtTheLimitsConsumeTheStoredCurrentsInOrder)
{
    const std::string text = ToFile([](CListData& l) {
        Record(l, 30, 2, kHigh, 1.0f);
        ExperimentParams& d = l.m_data;
        d.plotOptionD = 1;
        d.levelT[2] = 10.0f;
        d.levelT[3] = 10.0f;
        d.extraPointCount = 20;
        for (int j = 0; j < 60; ++j) {
            const float sign = j < 30 ? -1.0f : 1.0f;
            l.m_y[static_cast<std::size_t>(60 + j)] = sign * (0.5f + 0.001f * static_cast<float>(j));
        }
    });
    const auto rows = ExportRows(text);
    // Charge rows 0..29 (point 30 ends the charge and gets no row), 10 hold rows, then the
    // discharge; the last point ends the discharge with 10 more hold rows.
    ASSERT_EQ(rows.size(), 30u + 10u + 28u + 10u);
    for (int h = 0; h < 10; ++h) {
        const auto& row = rows[static_cast<std::size_t>(30 + h)];
        EXPECT_EQ(row[1], "4.2000");
        EXPECT_EQ(row[9], "0.0000");
        EXPECT_EQ(row[4], "5.0" + std::to_string(h) + "0e-1");
    }
    EXPECT_EQ(rows[68][1], "3.0000");
    EXPECT_EQ(rows[68][4], "-5.100e-1");  // hold currents 10.. follow on at the low limit
}

TEST_F(BatteryTest, MoreHalfCyclesThanTheTablesHoldAreNotStored)
{
    const std::string text = ToFile([](CListData& l) {
        Record(l, 10, 12, kHigh, 1.0f);
        l.m_data.segments = 0.0f;  // room for 4 rows
    });
    EXPECT_EQ(Summary(text, 0).size(), 4u);
}

}  // namespace
