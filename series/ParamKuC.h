#pragma once

#include "series/KuSeriesSet.h"

// Parameter set of series Ku C: the series' record (shared with Ku D), edited in the series'
// technique dialogs (the two-channel dialog of ten techniques where `twoChannel` is set, with the
// real-time filters of the i-t curve and the electrode-2 modes of the sweeps), both channels on the
// decades 1e-3 .. 1e-12 A/V and channel 1 on four charge ranges besides, normalised onto the
// series' grids with the two-channel limits and the point budget announced in "Warning" boxes.
struct KuCSeries;
using CParamKuC = KuSeriesSet<KuCSeries>;

extern template class KuSeriesSet<KuCSeries>;
