#pragma once

#include "series/KuSeriesSet.h"

// Parameter set of series Ku D: the series' record (shared with Ku C), edited in the series'
// technique dialogs (the two-channel dialog of eleven techniques where `twoChannel` is set, with
// the real-time filters of the i-t curve, the electrode-2 modes of the sweeps and the electrode
// swap), both channels on the decades 1e-3 .. 1e-12 A/V and channel 1 on four charge ranges
// besides, normalised onto the series' grids with the two-channel limits, the sweep intervals and
// the point budget announced in "Warning" boxes.
struct KuDSeries;
using CParamKuD = KuSeriesSet<KuDSeries>;

extern template class KuSeriesSet<KuDSeries>;
