/*
 * Copies the shared stage, piezo and current globals into the dialog's boxes, once at opening and
 * then on a 200 ms timer. A Zero click stores the present position as that axis's zero in the same
 * globals and refreshes at once, without waiting for the next tick. Positions are read here and
 * left unchanged.
 */
#include "probe/XyzZaB.h"

#include <string>

#include "platform/Format.h"
#include "probe/PositionerState.h"
#include "res/ActuatorTemplates.h"

namespace {

constexpr unsigned kReadoutTimer = 2;
constexpr unsigned kReadoutMs = 200;

}  // namespace

CXyzZaB::CXyzZaB() : plat::Dialog(XyzZaBTemplate()) {}

void CXyzZaB::UpdateReadout()
{
    // With a stage zero of 100 and a position of 120, X and Y show 20.0 while Z shows -20.0. The
    // piezo rows subtract the zero on all three axes, Z included.
    for (std::size_t a = 0; a < 3; ++a) {
        // Z counts upward from its zero.
        const double relative = a == 2 ? g_stageZero[a] - g_stagePosition[a] : g_stagePosition[a] - g_stageZero[a];
        m_text = plat::Format("%.1f", g_stagePosition[a]);
        SetText(kIdcStageAbsolute[a], m_text);
        SetText(kIdcStageRelative[a], plat::Format("%.1f", relative));
        SetText(kIdcPiezoAbsolute[a], plat::Format("%.3f", static_cast<double>(g_piezoPosition[a])));
        SetText(kIdcPiezoRelative[a], plat::Format("%.3f", static_cast<double>(g_piezoPosition[a] - g_piezoZero[a])));
    }
    SetText(kIdcProbeCurrent, CurrentReadoutText(g_probeCurrentShown, g_probeCurrent));
    SetText(kIdcSubstrateCurrent, CurrentReadoutText(g_substrateCurrentShown, g_substrateCurrent));
}

// The axis counts from 1, X to Z, so 3 reaches index 2; afterwards that axis's relative box reads
// 0.0.
void CXyzZaB::OnStageZero(int axis)
{
    g_stageZero[static_cast<std::size_t>(axis - 1)] = g_stagePosition[static_cast<std::size_t>(axis - 1)];
    UpdateReadout();
}

void CXyzZaB::OnPiezoZero(int axis)
{
    g_piezoZero[static_cast<std::size_t>(axis - 1)] = g_piezoPosition[static_cast<std::size_t>(axis - 1)];
    UpdateReadout();
}

bool CXyzZaB::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    // Filled before the timer starts, or the boxes would wait 200 ms for their first values.
    UpdateReadout();
    SetTimer(kReadoutTimer, kReadoutMs);
    return true;
}

bool CXyzZaB::OnCommand(int id, plat::Notification notification)
{
    if (notification == plat::Notification::Clicked) {
        for (std::size_t a = 0; a < 3; ++a) {
            if (id == kIdcStageZero[a]) {
                OnStageZero(static_cast<int>(a) + 1);
                return true;
            }
            if (id == kIdcPiezoZero[a]) {
                OnPiezoZero(static_cast<int>(a) + 1);
                return true;
            }
        }
    }
    return plat::Dialog::OnCommand(id, notification);
}

void CXyzZaB::OnTimer(unsigned)
{
    UpdateReadout();
}
