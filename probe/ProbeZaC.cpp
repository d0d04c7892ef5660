#include "probe/ProbeZaC.h"

#include "link/ModelCatalog.h"
#include "platform/UiServices.h"
#include "res/ProbeTemplates.h"

namespace {

constexpr std::uint32_t kOpeningPauseMs = 10;

// A lost position stays lost for the object's life, limit boxes ignore the direction, and the
// controller hears nothing after a reset.
const StepperStageVariant kStepperStageVariant{
    PositionerPanel::StepperStage,
    PositionerCommands::StepperStage(),
    ModelCatalog::kStageModel,
    22,
    true,
    false,
    false,
    3200.0f,
};

}  // namespace

CProbeZaC::CProbeZaC() : CStepperStage(ProbeZaCTemplate(), kStepperStageVariant) {}

bool CProbeZaC::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    ReadOpeningPositions(kOpeningPauseMs);
    Sleep(kOpeningPauseMs);
    FinishOpening();
    return true;
}
