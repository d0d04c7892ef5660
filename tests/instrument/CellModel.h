#pragma once

#include <memory>
#include <string>

// The electrochemistry behind the simulated instrument's working electrode: what current flows at
// a potential over a stretch of time. Currents are cathodic positive (a reduction gives a positive
// value); the instrument's current follower turns them into a negative converter voltage.
class CellModel {
public:
    virtual ~CellModel() = default;
    // A new experiment starts now; `stepSeconds` is the finest time step it will ask about.
    virtual void Start(double stepSeconds) = 0;
    // Mean current over [fromSeconds, toSeconds] of the experiment with the electrode held at
    // `volts` for that stretch.
    virtual double MeanCurrent(double volts, double fromSeconds, double toSeconds) = 0;
    // The working electrode's potential against the reference with no current drawn, V.
    virtual double RestPotential() const = 0;
};

struct CellParameters {
    std::string kind = "resistor";   // resistor, cottrell, couple
    double resistanceOhms = 10000.0;
    double formalPotential = 0.0;    // V
    double concentration = 1e-6;     // mol/cm3 (1 mM)
    double reducedConcentration = 0.0;  // mol/cm3 of the reduced form in the bulk (couple only)
    double diffusion = 1e-5;         // cm2/s
    double area = 0.0707;            // cm2
    double restPotential = 0.0;      // V, open circuit potential of the electrochemical cells
};

// The model named by kind, or none for an unknown name.
std::unique_ptr<CellModel> MakeCellModel(const CellParameters& parameters);
