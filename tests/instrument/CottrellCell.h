#pragma once

#include "tests/instrument/CellModel.h"

// A diffusion-limited reduction switched on at the start of the experiment: the Cottrell current
// n F A C sqrt(D / (pi t)), whatever the potential.
class CottrellCell : public CellModel {
public:
    explicit CottrellCell(const CellParameters& parameters) : m_parameters(parameters) {}
    void Start(double /*stepSeconds*/) override {}
    double MeanCurrent(double volts, double fromSeconds, double toSeconds) override;
    double RestPotential() const override { return m_parameters.restPotential; }

private:
    CellParameters m_parameters;
};
