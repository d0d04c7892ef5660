#pragma once

#include <vector>

#include "tests/instrument/CellModel.h"

// A reversible one-electron couple O + e = R with O (and optionally R) in the bulk, equal
// diffusion coefficients and semi-infinite linear diffusion: an explicit finite-difference solver
// with the Nernst equation at the electrode. With both forms in the bulk it rests at the Nernst
// potential of their ratio. The grid grows with the experiment so that it always reaches six
// diffusion lengths into the bulk.
class ReversibleCouple : public CellModel {
public:
    explicit ReversibleCouple(const CellParameters& parameters);
    void Start(double stepSeconds) override;
    double MeanCurrent(double volts, double fromSeconds, double toSeconds) override;
    double RestPotential() const override;

    // Model time reached so far, s.
    double Time() const { return m_time; }

private:
    // One explicit diffusion step of the interior points; the two ends stay.
    static void Diffuse(std::vector<double>& profile);
    // One time step at `volts`; returns the current at its end.
    double Step(double volts);
    void GrowGrid();
    double SurfaceCurrent() const;

    CellParameters m_parameters;
    double m_reducedBulk = 0.0;  // bulk R as a fraction of bulk O
    double m_dt = 1e-3;
    double m_dx = 0.0;
    double m_time = 0.0;
    std::vector<double> m_oxidised;  // fraction of the bulk concentration, per grid point
    std::vector<double> m_reduced;
};
