#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The cell accessories and switches of the simulated instrument as the accessory and cell
// commands set them: stirrer and the level of its control line (33, 34), purge gas (31, 32),
// mercury drops dispensed (35), the cell switch (1 off, 2 on; 36 on and 37 off for the series that
// hold the cell by those), the switch words 91 to 94, and the E1 and E2 codes (3, 4). Every
// change is reported with the time it happened as "state NAME VALUE at SECONDS".
class CellAccessories {
public:
    using Report = std::function<void(const std::string&)>;

    explicit CellAccessories(Report report) : m_report(std::move(report)) {}

    // Applies a command frame received at `now`; other commands change nothing here.
    void Apply(std::uint16_t code, const std::vector<std::uint16_t>& words, double now);

    bool CellOn() const { return m_cell != 0; }
    // The word of switch command 91 to 94 (0 for any other code).
    int SwitchWord(int code) const
    {
        return code >= 91 && code <= 94 ? m_switchWords[static_cast<std::size_t>(code - 91)] : 0;
    }
    std::uint16_t E1Code() const { return static_cast<std::uint16_t>(m_e1Code); }
    std::uint16_t E2Code() const { return static_cast<std::uint16_t>(m_e2Code); }

private:
    void Set(const char* name, int& value, int wanted, double now);

    Report m_report;
    int m_stirrer = 0;
    int m_stirLine = 1;
    int m_purge = 0;
    int m_drops = 0;
    int m_cell = 0;
    std::array<int, 4> m_switchWords{};
    int m_e1Code = 32768;
    int m_e2Code = 32768;
};
