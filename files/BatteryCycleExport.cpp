#include "files/BatteryCycleExport.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/TechniqueIds.h"
#include "files/ListData.h"
#include "platform/Saturate.h"

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr float kSnapDistance = 0.02f;  // a switching potential this close to a limit is the limit

// Z entries per table: the planned half-cycles and some room, never more than the points allow
// (at most one half-cycle ends per point).
std::size_t TableSize(float segments, int points)
{
    const std::int64_t planned = static_cast<std::int64_t>(plat::SaturateToInt(segments)) * 105 / 100 + 5;
    return static_cast<std::size_t>(std::clamp<std::int64_t>(planned, 2, static_cast<std::int64_t>(points) + 5));
}

}  // namespace

CBatteryCycleExport::CBatteryCycleExport(CListData& listing) : m_listing(listing)
{
    const ExperimentParams& d = listing.m_data;
    m_n = d.pointCount;
    m_dt = d.sampleIntervalUsed;
    m_state = plat::SaturateToInt(d.initPolarity) != 0 ? 1 : 0;
    m_current = m_state == 0 ? -d.current1 : d.current2;
    if (d.plotOptionD != 0 && d.technique == TechId::CP) {
        // A hold cannot take more currents than the data store.
        m_holdHigh = std::clamp(plat::SaturateToInt(d.levelT[2] / m_dt + 0.1), 0, d.extraPointCount);
        m_holdLow = std::clamp(plat::SaturateToInt(d.levelT[3] / m_dt + 0.1), 0, d.extraPointCount);
    }
    m_rows.resize(TableSize(d.segments, m_n));
}

float CBatteryCycleExport::E(int k) const
{
    return m_listing.m_y[static_cast<std::size_t>(k)];
}

// The next stored hold current; 0 once the stored currents are used up.
float CBatteryCycleExport::HoldCurrent()
{
    const int j = m_holdIndex++;
    return j < m_listing.m_data.extraPointCount ? E(m_n + j) : 0.0f;
}

void CBatteryCycleExport::Point(int i)
{
    if (i > 1) {
        m_slope = std::fabs(E(i - 1) - E(i - 2)) / m_dt;
    } else if (i > 0) {
        m_slope = (E(i) - E(i - 1)) / m_dt;
    }
    const ExperimentParams& d = m_listing.m_data;
    const bool ends = HalfCycleEnds(i);
    if (ends) {
        if (m_state == 0) {
            EndDischarge();
        } else {
            EndCharge();
        }
        if (d.plotOptionD != 0) return;
    }
    const double part = m_dt / kSecondsPerHour;
    if (m_state == 0) {
        m_dischargeQ -= d.current1 * part;
        m_dischargeWh -= d.current1 * E(i) * part;
    } else {
        m_chargeQ += d.current2 * part;
        m_chargeWh += d.current2 * E(i) * part;
    }
    m_time += m_dt;
    m_potential = E(i);
    EmitRow();
}

bool CBatteryCycleExport::HalfCycleEnds(int i) const
{
    const ExperimentParams& d = m_listing.m_data;
    if (i == m_n - 1) return true;
    if (d.dualChannelData == 0) return PotentialHistoryEnds(i);
    const float current = E(m_n + i);
    const bool cathodicPositive = m_listing.m_cathodicPositive != 0;
    if (m_state == 0) return cathodicPositive ? current < 0.0f : current > 0.0f;
    return cathodicPositive ? current > 0.0f : current < 0.0f;
}

bool CBatteryCycleExport::PotentialHistoryEnds(int i) const
{
    const ExperimentParams& d = m_listing.m_data;
    if (i <= 0) return false;
    std::array<float, 8> distance{};
    for (int k = 0; k < 8; ++k) {
        const int at = i - k;
        distance[static_cast<std::size_t>(k)] =
            at >= 1 ? (m_state == 0 ? E(at) - d.lowE : d.highE - E(at)) : E(0) - d.lowE;
    }
    const auto D = [&distance](int k) { return distance[static_cast<std::size_t>(k)]; };
    const float w = E(i) - E(i - 1);
    float s7 = 0.0f;
    for (int k = 1; k <= 7; ++k) s7 += D(k);
    const bool near = m_state == 0 ? D(0) < (D(7) - D(1)) / 4.0f : D(0) < (D(1) - D(7)) / 4.0f;
    const bool towardLimit = m_state == 0 ? w > 0.0f : w < 0.0f;
    if (w < 0.0f && near && 1.5f * D(1) < D(2)) return true;                              // rule b
    if (towardLimit && near && D(0) > s7 / 10.0f && D(2) > 2.0f * D(1)) return true;      // rule c
    if (towardLimit && D(0) > s7 / 4.0f) return true;                                     // rule d
    const int c = m_listing.m_compareLimit;
    if (c > 10 && i > c) {                                                                 // rule e
        const float r = E(i) - E(i - 1);
        const float q = E(i - 1) - E(i - c);
        return m_state == 0 ? (r > 0.0f && q < 0.0f && r > -q) : (r < 0.0f && q > 0.0f && q < -r);
    }
    return false;
}

void CBatteryCycleExport::EndDischarge()
{
    const ExperimentParams& d = m_listing.m_data;
    if (d.plotOptionD != 0) HoldRows(m_holdLow, d.lowE, m_dischargeQ, m_dischargeWh, -1.0f);
    Store(d.lowE, d.highE);
    ++m_step;
    ++m_cycle;
    m_current = d.current2;
    m_state = 1;
    m_chargeQ = m_dischargeQ = m_chargeWh = m_dischargeWh = 0.0;
}

void CBatteryCycleExport::EndCharge()
{
    const ExperimentParams& d = m_listing.m_data;
    if (d.plotOptionD != 0) HoldRows(m_holdHigh, d.highE, m_chargeQ, m_chargeWh, 1.0f);
    Store(d.highE, d.lowE);
    ++m_step;
    m_current = -d.current1;
    m_state = 0;
    // The charge stays, so that the row ending the next discharge carries the whole cycle.
    m_dischargeQ = m_dischargeWh = 0.0;
}

void CBatteryCycleExport::HoldRows(int count, float limit, double& capacity, double& energy, float sign)
{
    for (int h = 0; h < count; ++h) {
        m_time += m_dt;
        m_current = sign * std::fabs(HoldCurrent());
        m_potential = limit;
        capacity += m_current * m_dt / kSecondsPerHour;
        energy += m_current * limit * m_dt / kSecondsPerHour;
        m_slope = 0.0f;
        EmitRow();
    }
}

void CBatteryCycleExport::Store(float snapFirst, float snapSecond)
{
    // More half-cycles than the table holds are not stored.
    if (static_cast<std::size_t>(m_stored) + 1 >= m_rows.size()) return;
    const int u = ++m_stored;
    if (std::fabs(m_potential - snapFirst) < kSnapDistance) m_potential = snapFirst;
    if (std::fabs(m_potential - snapSecond) < kSnapDistance) m_potential = snapSecond;
    Summary& row = m_rows[static_cast<std::size_t>(u)];
    row = CurrentRow();
    const Summary& before = m_rows[static_cast<std::size_t>(u - 1)];
    row.slope = u == 1 ? (row.potential - E(0)) / row.time : (row.potential - before.potential) / (row.time - before.time);
}

CBatteryCycleExport::Summary CBatteryCycleExport::CurrentRow() const
{
    Summary row;
    row.time = static_cast<float>(m_time);
    row.potential = m_potential;
    row.step = static_cast<float>(m_step);
    row.cycle = static_cast<float>(m_cycle);
    row.current = m_current;
    row.chargeQ = static_cast<float>(m_chargeQ);
    row.dischargeQ = static_cast<float>(m_dischargeQ);
    row.chargeWh = static_cast<float>(m_chargeWh);
    row.dischargeWh = static_cast<float>(m_dischargeWh);
    row.slope = m_slope;
    return row;
}

// Time, potential, step, cycle, current, the capacities and energies, the slope.
void CBatteryCycleExport::AppendColumns(const Summary& row)
{
    CListData& l = m_listing;
    const int s = l.m_sigFigures;
    l.m_line.clear();
    l.AppendFixed(row.time, 3, true);
    l.AppendFixed(row.potential, 4, false);
    l.AppendFixed(row.step, 0, false);
    l.AppendFixed(row.cycle, 0, false);
    l.AppendSeparator();
    l.m_line += l.FormatExp(row.current, 3);
    for (const float value : {row.chargeQ, row.dischargeQ, row.chargeWh, row.dischargeWh}) {
        l.AppendSeparator();
        l.m_line += l.FormatExp(value, s);
    }
    l.AppendFixed(row.slope, s, false);
}

void CBatteryCycleExport::EmitRow()
{
    AppendColumns(CurrentRow());
    m_listing.EmitLine();
}

void CBatteryCycleExport::WriteSummaries()
{
    WriteStoredRows();
    WriteCycleRows();
}

void CBatteryCycleExport::WriteSummaryHeading(const char* titles)
{
    for (const char* text : {"", "", "Summary:", titles}) m_listing.EmitText(text);
}

void CBatteryCycleExport::WriteStoredRows()
{
    CListData& l = m_listing;
    const int s = l.m_sigFigures;
    WriteSummaryHeading("Time/sec, Potential/V, Step, Cycle, Current/A, Charge Capacity (Ah), Discharge Capacity (Ah), "
                        "Charge Energy (Wh), Discharge Energy (Wh), dV/dt(V/s), dt/dV(s/V)");
    for (int k = 1; k <= m_stored; ++k) {
        const Summary& row = m_rows[static_cast<std::size_t>(k)];
        AppendColumns(row);
        l.AppendFixed(1.0f / row.slope, s, false);
        l.EmitLine();
    }
}

// One row per cycle: the stored row where the cycle number changes next, and the last one.
void CBatteryCycleExport::WriteCycleRows()
{
    CListData& l = m_listing;
    const int s = l.m_sigFigures;
    WriteSummaryHeading("Cycle, Charge Capacity (Ah), Discharge Capacity (Ah), Chrg_Q/Dis_Q, Charge Energy (Wh), "
                        "Discharge Energy (Wh), Chrg_Wh/Dis_Wh, Chrg_E(V), Dis_E(V) ");
    // A capacity or energy of exactly 0, and a ratio with a zero part, are empty columns.
    const auto exp = [&l, s](float value) { l.AppendSeparator(); if (value != 0.0f) l.m_line += l.FormatExp(value, s); };
    const auto ratio = [&l, s](float a, float b) {
        l.AppendSeparator();
        if (a != 0.0f && b != 0.0f) l.m_line += l.FormatFixed(std::fabs(a / b), s);
    };
    for (int k = 1; k <= m_stored; ++k) {
        const Summary& row = m_rows[static_cast<std::size_t>(k)];
        if (k < m_stored && row.cycle == m_rows[static_cast<std::size_t>(k + 1)].cycle) continue;
        l.m_line.clear();
        l.AppendFixed(row.cycle, 0, true);
        exp(row.chargeQ);
        exp(row.dischargeQ);
        ratio(row.chargeQ, row.dischargeQ);
        exp(row.chargeWh);
        exp(row.dischargeWh);
        ratio(row.chargeWh, row.dischargeWh);
        l.AppendSeparator();
        if (row.chargeQ != 0.0f && row.dischargeQ != 0.0f) {
            l.m_line += l.FormatFixed(m_rows[static_cast<std::size_t>(k - 1)].potential, s);
        }
        l.AppendFixed(row.potential, s, false);
        l.EmitLine();
    }
}
