#pragma once

#include <array>

#include "tests/instrument/CellAccessories.h"
#include "tests/instrument/FrontEnd.h"

// The errors of this instrument's analog front end, as a factory calibration would find them.
struct AnalogErrors {
    // Per converter input: current channel 1, current channel 2, potential input.
    std::array<double, 3> offsets{};  // V
    std::array<double, 3> gains{1.0, 1.0, 1.0};
    // How much high the 1e-2 and 1e-3 A/V scales of both current channels read.
    std::array<double, 2> scaleErrors{FrontEnd::kRangeFactors[0], FrontEnd::kRangeFactors[1]};
};

// What the converter reads for the sums of commands 7 and 9 outside a run, from the switch state:
// - command 7, current channel 1: with switch word 91 set, an external 1 kohm dummy cell from E1;
//   with the cell off, an internal 1 Mohm from E1; with the cell on, the cell, which draws current
//   only while a scan drives it. With switch words 92 and 93 set and 91 clear the converter reads
//   the reference electrode instead, which follows E1 while the reference and counter electrodes
//   are on the cell (the connection check of a run).
// - command 9, input 0, current channel 2: the dummy cell from E2 while switch word 94 is set.
// - command 9, input 1, the potential input: the cell at open circuit while switch word 92
//   connects it there, else half of E1 through an internal divider.
// A current reads through the follower as on a run (a cathodic current gives a negative voltage),
// the 1e-2 and 1e-3 A/V scales read high by their errors; each input then has its gain and offset.
class AnalogFrontEnd {
public:
    static constexpr double kDummyCellOhms = 1e3;
    static constexpr double kInternalOhms = 1e6;

    explicit AnalogFrontEnd(const AnalogErrors& errors) : m_errors(errors) {}

    // `range1` is the sensitivity index of command 0; `referenceVolts` what the reference
    // electrode shows (E1 when it is on the cell).
    double Channel1Volts(const CellAccessories& state, int range1, double referenceVolts) const;
    double Channel2Volts(const CellAccessories& state, int range2) const;
    // `cellVolts` is the cell at open circuit as the potential input sees it through switch 92.
    double PotentialVolts(const CellAccessories& state, double cellVolts) const;

private:
    enum Input { kChannel1, kChannel2, kPotential };

    double Converted(Input input, double volts) const;
    double FollowerVolts(Input input, double cathodicAmperes, int range) const;

    AnalogErrors m_errors;
};
