// The bench panels of the stage's stepper-motor driver, registered by name with the settings a
// user makes in them and whether the link answered.
#include "probe/StepperBenchPanels.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

template <class M>
std::vector<MemberField<M>> StepperBenchList()
{
    return {IZ_MEMBER(m_travel),    IZ_MEMBER(m_frequency), IZ_MEMBER(m_increment),   IZ_MEMBER(m_speed),
            IZ_MEMBER(m_controlMode), IZ_MEMBER(m_amplitude), IZ_MEMBER(m_dac),       IZ_MEMBER(m_gain),
            IZ_MEMBER(m_offset),    IZ_MEMBER(m_waveform),  IZ_MEMBER(m_cycleSpeed),  IZ_MEMBER(m_cycles),
            IZ_MEMBER(m_stageTypeSel), IZ_MEMBER(m_motor),  IZ_MEMBER(m_linkOk)};
}

}  // namespace

std::vector<DialogClass> StepperBenchDialogClasses()
{
    return {
        Entry<CStepper, CStepper>("CStepper", StepperBenchList<CStepper>),
        Entry<CStepper2, CStepper2>("CStepper2", StepperBenchList<CStepper2>),
    };
}
