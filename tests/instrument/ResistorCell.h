#pragma once

#include "tests/instrument/CellModel.h"

// A plain resistor from the working to the reference electrode: i = -E / R (an oxidising potential
// drives an anodic, here negative, current).
class ResistorCell : public CellModel {
public:
    explicit ResistorCell(double ohms) : m_ohms(ohms) {}
    void Start(double /*stepSeconds*/) override {}
    double MeanCurrent(double volts, double fromSeconds, double toSeconds) override;

private:
    double m_ohms;
};
