/*
 * Turns switch states and DAC codes into the voltages the converter sees, with the configured
 * errors applied. The channel methods first choose an ideal current or voltage; currents go
 * through FollowerVolts, and each path ends in one call of Converted, so gain and offset apply
 * once.
 */
#include "tests/instrument/AnalogFrontEnd.h"

double AnalogFrontEnd::Converted(Input input, double volts) const
{
    return m_errors.gains[input] * volts + m_errors.offsets[input];
}

double AnalogFrontEnd::FollowerVolts(Input input, double cathodicAmperes, int range) const
{
    double ampsPerVolt = FrontEnd::AmpsPerVolt(range);
    if (range == 0 || range == 1) {
        const auto scale = static_cast<std::size_t>(range);
        // A larger scale error lowers the amperes per volt and so raises the reading; with the
        // default errors the ratio is 1.
        ampsPerVolt *= FrontEnd::kRangeFactors[scale] / m_errors.scaleErrors[scale];
    }
    return Converted(input, -cathodicAmperes / ampsPerVolt);
}

double AnalogFrontEnd::Channel1Volts(const CellAccessories& state, int range1, double referenceVolts) const
{
    if (state.SwitchWord(92) != 0 && state.SwitchWord(93) != 0 && state.SwitchWord(91) == 0) {
        return Converted(kPotential, referenceVolts);
    }
    const double e1 = FrontEnd::DacVolts(state.E1Code());
    double amperes = 0.0;  // a cell that no scan drives
    if (state.SwitchWord(91) != 0) {
        // E1 at 1 V gives -1 mA, which the follower's negation turns into +1 V at 1e-3 A/V.
        amperes = -e1 / kDummyCellOhms;
    } else if (!state.CellOn()) {
        amperes = -e1 / kInternalOhms;
    }
    return FollowerVolts(kChannel1, amperes, range1);
}

double AnalogFrontEnd::Channel2Volts(const CellAccessories& state, int range2) const
{
    const double amperes = state.SwitchWord(94) != 0 ? -FrontEnd::DacVolts(state.E2Code()) / kDummyCellOhms : 0.0;
    return FollowerVolts(kChannel2, amperes, range2);
}

double AnalogFrontEnd::PotentialVolts(const CellAccessories& state, double cellVolts) const
{
    return Converted(kPotential, state.SwitchWord(92) != 0 ? cellVolts : FrontEnd::DacVolts(state.E1Code()) / 2.0);
}
