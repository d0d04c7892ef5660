#pragma once

#include <cstddef>

#include "platform/Saturate.h"
#include "series/SeriesRules.h"
#include "setup/ParamGrid.h"

// Rule kinds of the multi-electrode series (Ze, ZeA, Zu) and of the eight-channel series Wa: the
// count of electrodes measured at once, the scan-rate and frequency limits the electrodes share and
// the first potentials of a level table on whole millivolts.
namespace series::rule {

// Electrode 1 counts when it is on; electrode k from 2 on when it is on or follows the scan
// (`e2Scan` for electrode 2, `electrodeScan`[k-3] for the others that have a scan check).
template <class Set>
int ActiveElectrodes(const Set& set)
{
    int count = set.electrodeOn[0] != 0 ? 1 : 0;
    for (std::size_t k = 1; k < set.electrodeOn.size(); ++k) {
        bool follows = false;
        if (k == 1) {
            follows = set.e2Scan != 0;
        } else if (k - 2 < set.electrodeScan.size()) {
            follows = set.electrodeScan[k - 2] != 0;
        }
        count += set.electrodeOn[k] != 0 || follows ? 1 : 0;
    }
    return count;
}

// The count as a double, for the limits that divide by it.
template <class Set>
double ElectrodeCount(const Set& set)
{
    return static_cast<double>(ActiveElectrodes(set));
}

// More than one electrode measured at the same time.
template <class Set>
bool Simultaneous(const Set& set)
{
    return set.electrodeSequence == 0 && ActiveElectrodes(set) > 1;
}

// With no electrode on, electrode 1 is switched on, and the class's warning says so.
template <class Set, int Code>
void AtLeastOneElectrode(Set& set)
{
    if (ActiveElectrodes(set) == 0) {
        set.electrodeOn[0] = 1;
        set.ShowMultichannelWarning(Code);
    }
}

// Cyclic voltammetry with the electrodes measured at once: the scan rate is capped at the class's
// limit, whatever the count. The class's box comes before the change.
template <class Set, double Above, float To, int Code>
void SimultaneousScanRateAtMost(Set& set)
{
    if (Simultaneous(set) && F(set.scanRate) > Above) {
        set.ShowMultichannelWarning(Code);
        set.scanRate = To;
    }
}

// Square wave with the electrodes measured at once: they share 25 kHz. The class's box comes
// before the change.
template <class Set, int Code>
void SimultaneousSquareWave(Set& set)
{
    const double n = ElectrodeCount(set);
    if (Simultaneous(set) && F(set.frequency) * n > 25000.0) {
        set.ShowMultichannelWarning(Code);
        set.frequency = static_cast<float>(25000.0 / n);
    }
}

// Fourier-transform A.C.: the electrodes share 276 Hz, whatever the measuring order, on whole
// hertz. The frequency changes first, the class's box follows.
template <class Set, int Code>
void FourierFrequency(Set& set)
{
    const double n = ElectrodeCount(set);
    if (F(set.frequency) * n > 276.0) {
        set.frequency = static_cast<float>(plat::SaturateToInt(276.0 / n));
        set.ShowMultichannelWarning(Code);
    }
}

// Elements 0 .. Count-1 of a level table on whole millivolts; the others are left as they are.
template <auto Member, std::size_t Count>
void MillivoltsOfFirst(ClassOf<Member>& set)
{
    auto& table = set.*Member;
    for (std::size_t k = 0; k < Count; ++k) {
        table[k] = param_grid::Millivolts(table[k]);
    }
}

}  // namespace series::rule
