/*
 * Shows and collects the settings of one group of eight electrodes. The sensitivity lists are
 * filled at opening, and a single exchange routine then moves the values between controls and
 * arrays in both directions, applying the potential limits.
 */
#include "macro/MpZePar.h"

#include "platform/DataExchange.h"

namespace {

// Electrode 1 drives the working electrode over the wider range.
constexpr float kFirstElectrodeLimit = 3.276f;
constexpr float kElectrodeLimit = 2.0f;

}  // namespace

CMpZePar::CMpZePar() : plat::Dialog(MpZeParTemplate())
{
}

bool CMpZePar::OnInitDialog()
{
    // The entries go in before the base initialization, so a stored selection has something to
    // point at.
    for (const ElectrodeControls& electrode : kIdcElectrode) {
        for (const char* text : kMuxSensitivityTexts) {
            AddItem(electrode.sensitivity, text);
        }
    }
    return plat::Dialog::OnInitDialog();
}

void CMpZePar::DoDataExchange(plat::DataExchange& exchange)
{
    for (std::size_t j = 0; j < kMuxGroups; ++j) {
        const ElectrodeControls& ids = kIdcElectrode[j];
        const float limit = j == 0 ? kFirstElectrodeLimit : kElectrodeLimit;
        exchange.Real(ids.potential, m_potential[j], -limit, limit);
        exchange.Selection(ids.sensitivity, m_sensitivity[j]);
        exchange.Check(ids.on, m_on[j]);
        // An id of 0 marks an electrode without this box; skipping it leaves its array element as
        // the caller set it.
        if (ids.scan != 0) {
            exchange.Check(ids.scan, m_scan[j]);
        }
    }
}
