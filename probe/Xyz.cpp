/*
 * Shows the click counter's position of three axes, absolute and relative, together with the probe
 * and substrate currents, in a dialog refreshed by a timer. UpdateReadout reads the sources and
 * keeps the positions in m_position, from which OnZero later sets a new zero. The zeros live in
 * g_stageZero, which the stepper panel also writes, so a zero set there shifts the relative values
 * here.
 */
#include "probe/Xyz.h"

#include "platform/Format.h"
#include "probe/ClickCounter.h"
#include "probe/PositionerState.h"
#include "res/ProbeTemplates.h"

namespace {

constexpr unsigned kReadoutTimer = 2;
constexpr unsigned kReadoutMs = 200;

}  // namespace

CXyz::CXyz() : plat::Dialog(XyzTemplate()) {}

void CXyz::UpdateReadout()
{
    for (int a = 0; a < 3; ++a) {
        m_position[a] = ClickCounter::AxisPositionUm(a);
        m_relative[a] = static_cast<float>(m_position[a] - g_stageZero[a]);
        m_text = plat::Format("%.4f", static_cast<double>(m_position[a]));
        SetText(kIdcClickAbsolute[a], m_text);
        SetText(kIdcClickRelative[a], plat::Format("%.4f", static_cast<double>(m_relative[a])));
    }
    SetText(kIdcProbeCurrent, CurrentReadoutText(g_probeCurrentShown, g_probeCurrent));
    SetText(kIdcSubstrateCurrent, CurrentReadoutText(g_substrateCurrentShown, g_substrateCurrent));
}

void CXyz::OnZero(int axis)
{
    const int a = axis - 1;
    // Uses the position last shown, not a new reading, so the relative value is exactly zero until
    // the next refresh.
    g_stageZero[a] = m_position[a];
    m_relative[a] = 0.0f;
    SetText(kIdcClickRelative[a], plat::Format("%.4f", static_cast<double>(m_relative[a])));
}

bool CXyz::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    UpdateReadout();
    SetTimer(kReadoutTimer, kReadoutMs);
    return true;
}

bool CXyz::OnCommand(int id, plat::Notification notification)
{
    if (notification == plat::Notification::Clicked) {
        for (int a = 0; a < 3; ++a) {
            if (id == kIdcClickZero[a]) {
                OnZero(a + 1);
                return true;
            }
        }
    }
    return plat::Dialog::OnCommand(id, notification);
}

void CXyz::OnTimer(unsigned timerId)
{
    if (timerId == kReadoutTimer) {
        UpdateReadout();
    }
}
