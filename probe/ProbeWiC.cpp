/*
 * Joins a stepper base and a piezo base into one dialog. It maps command codes to their words,
 * shows the shared positions and routes clicks to handlers. The code that fills a request member
 * does so before sending the code, because CommandWords reads the words from those members. At
 * opening the stepper positions are read first, and the piezo side starts up after that read
 * succeeds. UpdatePositionDisplay rewrites both copies of the piezo scroll positions, which
 * ScrollOtherStages later compares to find a bar that was moved.
 */
#include "probe/ProbeWiC.h"

#include <utility>

#include "link/ModelCatalog.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "probe/PositionerState.h"
#include "res/ProbeTemplates.h"

namespace {

constexpr int kScrollUnits = 25000;
constexpr std::uint32_t kOpeningPauseMs = 20;

const StepperStageVariant kStepperPiezoVariant{
    PositionerPanel::StepperPiezo,
    PositionerCommands::StepperPiezoStage(),
    ModelCatalog::kStepperPiezoModel,
    25,
    false,
    true,
    true,
    1500.0f,
};

// Present when the controller answers 2; one FLASH record per axis at address 0; busy refuses;
// 50 ms before each axis of a load.
const PiezoSideVariant kPiezoVariant{2, {0, 0, 0}, true, 50};

}  // namespace

CProbeWiC::CProbeWiC() : CStepperStage(ProbeWiCTemplate(), kStepperPiezoVariant), CPiezoSide(*this, *this, kPiezoVariant)
{
    // Held at 0 through the opening exchange with the devices; OnInitDialog sets it to 1 once that
    // is done.
    m_pumpMessages = 0;
}

std::vector<std::int32_t> CProbeWiC::CommandWords(int code) const
{
    switch (code) {
    // The boundary search borrows the word layout the base uses for code 133, so RunBoundarySearch
    // fills m_moveWords before sending 79.
    case 79: return CStepperStage::CommandWords(133);
    case 90: return {m_piezoRequest.begin(), m_piezoRequest.end()};
    case 4: return {m_analogWord};
    case 0: return {m_rangeWord};
    default: return CStepperStage::CommandWords(code);
    }
}

void CProbeWiC::UpdatePositionDisplay()
{
    CStepperStage::UpdatePositionDisplay();
    for (int a = 0; a < 3; ++a) {
        SetText(kIdcPiezoAbsolute[a], plat::Format("%.3f", static_cast<double>(g_piezoPosition[a])));
        SetText(kIdcPiezoRelative[a],
                plat::Format("%.3f", static_cast<double>(g_piezoPosition[a] - g_piezoZero[a])));
        SetText(kIdcFullRange[a], plat::Format("%.1f", static_cast<double>(m_fullRange[a])));
        SetRange(kIdcPiezoScroll[a], m_scrollMin, m_scrollMax);
        // A full range of 0 (none entered yet) places nothing: the bar stays at 0.
        const float range = m_fullRange[a];
        // With a full range of 100 and a position of 25, the bar goes to 25 / 100 * 25000 = 6250.
        SetPosition(kIdcPiezoScroll[a], range > 0.0f ? plat::SaturateToInt(g_piezoPosition[a] / range * kScrollUnits) : 0);
        // Reading the bar back into both copies keeps a placement made by the program from being
        // taken for a user's scroll.
        m_piezoScroll[a] = m_lastPiezoScroll[a] = Position(kIdcPiezoScroll[a]);
    }
}

// ---- Dialog ----

void CProbeWiC::DoDataExchange(plat::DataExchange& exchange)
{
    CStepperStage::DoDataExchange(exchange);
    for (int a = 0; a < 3; ++a) {
        exchange.Real(kIdcFullRange[a], m_fullRange[a], 50.0f, 200.0f);
    }
    for (int a = 0; a < 3; ++a) {
        exchange.Real(kIdcPiezoTravel[a], m_piezoTravel[a], -100.0f, 100.0f);
    }
    for (int a = 0; a < 3; ++a) {
        exchange.ScrollPosition(kIdcPiezoScroll[a], m_piezoScroll[a]);
    }
    exchange.Check(kIdcClosedLoop, m_closedLoop);
}

bool CProbeWiC::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    for (const int id : kIdcDummyCalibrate) {
        Show(id, false);
    }
    Show(kIdcDummyCalibrateAll, false);
    m_linkModel = ModelCatalog::kStepperPiezoModel;
    // A failed stepper read skips the piezo start-up, but the dialog still opens and finishes
    // normally.
    if (ReadOpeningPositions(kOpeningPauseMs)) {
        Sleep(kOpeningPauseMs);
        PiezoStartUp();
    }
    m_pumpMessages = 1;
    SetText(kIdcTimeLeft, "0");
    FinishOpening();
    return true;
}

bool CProbeWiC::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return CStepperStage::OnCommand(id, notification);
    }
    for (int a = 0; a < 3; ++a) {
        const int axis = a + 1;
        // The control arrays count from 0 while the handlers take axes 1 to 3, hence the separate
        // axis value.
        const std::pair<int, void (CProbeWiC::*)(int)> perAxis[] = {
            {kIdcPiezoMove[a], &CProbeWiC::OnPiezoMove},
            {kIdcPiezoZero[a], &CProbeWiC::OnPiezoZero},
            {kIdcCalibrate[a], &CProbeWiC::OnPiezoCalibrate},
            {kIdcDummyCalibrate[a], &CProbeWiC::OnDummyCalibrate},
        };
        for (const auto& [buttonId, handler] : perAxis) {
            if (buttonId == id) {
                (this->*handler)(axis);
                return true;
            }
        }
    }
    switch (id) {
    case kIdcScanPiezo: OnScanPiezo(); return true;
    case kIdcSaveCalibration: OnSaveCalibration(); return true;
    case kIdcLoadCalibration: OnLoadCalibration(); return true;
    case kIdcDummyCalibrateAll: OnDummyCalibrate(0); return true;
    default: return CStepperStage::OnCommand(id, notification);
    }
}

void CProbeWiC::ScrollOtherStages()
{
    for (int a = 0; a < 3; ++a) {
        if (m_piezoScroll[a] != m_lastPiezoScroll[a]) {
            // A bar at 12500 with a full range of 100 asks for position 50.
            MovePiezoTo(a + 1, static_cast<float>(m_piezoScroll[a]) / kScrollUnits * m_fullRange[a]);
        }
    }
    // A refused move does not refresh the display, so recording the bar here keeps the same
    // position from being tried again at the next scroll.
    m_lastPiezoScroll = m_piezoScroll;
}
