#pragma once

#include "tests/instrument/CellModel.h"

// A plain resistor from the working to the reference electrode: i = -E / R (an oxidising potential
// drives an anodic, here negative, current).
class ResistorCell : public CellModel {
public:
    explicit ResistorCell(double ohms) : m_ohms(ohms) {}
    void Start(double /*stepSeconds*/) override {}
    double MeanCurrent(double volts, double fromSeconds, double toSeconds) override;
    // A resistor holds no charge: it rests at 0 V.
    double RestPotential() const override { return 0.0; }

private:
    double m_ohms;
};
