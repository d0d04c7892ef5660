#include "tests/instrument/ResistorCell.h"

double ResistorCell::MeanCurrent(double volts, double /*fromSeconds*/, double /*toSeconds*/)
{
    return m_ohms > 0.0 ? -volts / m_ohms : 0.0;
}
