#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The iR test of series Wu behind commands 44 and 45, on a cell of an uncompensated resistance Ru
// in series with a double-layer capacitance Cdl that a resistance Rp shunts.
// - Command 44 steps the cell by its second word (32768 + step / 2 x 10000) and answers its pre-
//   and post-samples, three bytes each: the sum of `divider` conversions of the follower's
//   voltage (-current / sensitivity), 2048 + V / 10 V x 2048 each, clipped at +-10 V. The samples
//   after the step lie one spacing apart (the eighth timing word in half microseconds), the first
//   3 us after one spacing, or half a spacing in the slow mode 20.
// - Command 45 answers three two-byte samples of the response to the step with the positive-
//   feedback compensation: a decay while the compensated resistance (the compensation DAC of
//   command 5 over the sensitivity, / 10, / 10 more without the x10 range of command 46) stays at
//   or below `threshold` x Ru, an overshoot beyond it.
// Command 0 sets the sensitivity index, as for every current reading.
class IrCompensationCell {
public:
    struct Parameters {
        double ruOhms = 0.0;
        double cdlFarads = 0.0;
        double rpOhms = 1e9;
        double threshold = 0.8;
    };

    explicit IrCompensationCell(const Parameters& parameters) : m_cell(parameters) {}

    void SetSensitivityIndex(int index) { m_sensIndex = index; }
    void SetCompensationDac(std::uint16_t high, std::uint16_t low);
    void SetTimes10(bool on) { m_times10 = on; }
    // Replies to commands 44 and 45 (their 17 data words).
    std::vector<std::uint8_t> Transient(const std::vector<std::uint16_t>& words) const;
    std::vector<std::uint8_t> Response(const std::vector<std::uint16_t>& words) const;

private:
    double Sensitivity() const;
    // The cell's current at `seconds` after a step of `volts`.
    double CurrentAfterStep(double volts, double seconds) const;
    // The sum of `divider` conversions of the follower's voltage.
    static std::uint32_t Sample(double followerVolts, int divider);

    Parameters m_cell;
    int m_sensIndex = 0;
    double m_compDacVolts = 0.0;
    bool m_times10 = false;
};
