#pragma once

#include <cstdint>
#include <vector>

class CListData;

// The battery-test form of chronopotentiometry rows: each listed point becomes a row with time,
// potential, step and cycle numbers, current, capacities, energies and slope; the half-cycles are
// found in the data (current sign, or the potential history near the limits) and each one's end
// is stored for the two summary tables written after the rows.
class CBatteryCycleExport {
public:
    explicit CBatteryCycleExport(CListData& listing);

    // Rows of the listed point i (hold rows first when a half-cycle ends there).
    void Point(int i);
    void WriteSummaries();

    // Summary rows stored so far.
    int StoredRows() const { return m_stored; }

private:
    struct Summary {
        float time = 0.0f;
        float potential = 0.0f;
        float step = 0.0f;
        float cycle = 0.0f;
        float current = 0.0f;
        float chargeQ = 0.0f;
        float dischargeQ = 0.0f;
        float chargeWh = 0.0f;
        float dischargeWh = 0.0f;
        float slope = 0.0f;
    };

    float E(int k) const;
    float HoldCurrent();
    bool HalfCycleEnds(int i) const;
    bool PotentialHistoryEnds(int i) const;
    void EndDischarge();
    void EndCharge();
    void HoldRows(int count, float limit, double& capacity, double& energy, float sign);
    void Store(float snapFirst, float snapSecond);
    Summary CurrentRow() const;
    void AppendColumns(const Summary& row);
    void EmitRow();
    void WriteSummaryHeading(const char* titles);
    void WriteStoredRows();
    void WriteCycleRows();

    CListData& m_listing;
    int m_n = 0;
    float m_dt = 0.0f;
    int m_state = 0;  // 1 charging, 0 discharging
    int m_step = 1;
    int m_cycle = 1;
    float m_current = 0.0f;
    double m_chargeQ = 0.0;
    double m_dischargeQ = 0.0;
    double m_chargeWh = 0.0;
    double m_dischargeWh = 0.0;
    double m_time = 0.0;
    float m_potential = 0.0f;
    float m_slope = 0.0f;
    int m_holdHigh = 0;
    int m_holdLow = 0;
    int m_holdIndex = 0;
    // Entry 0 stays empty; rows 1 .. m_stored.
    std::vector<Summary> m_rows;
    int m_stored = 0;
};
