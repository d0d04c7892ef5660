#include "probe/ProbeWiC.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// The settings a user makes in the stepper-and-piezo panel, and what its opening found.
template <class M>
std::vector<MemberField<M>> ProbeWiCList()
{
    return {IZ_MEMBER(m_speed),        IZ_MEMBER(m_useMaxSpeed),     IZ_MEMBER(m_resetAxis),
            IZ_MEMBER(m_closedLoop),   IZ_MEMBER(m_fullRange),       IZ_MEMBER(m_piezoTravel),
            IZ_MEMBER(m_linkOk),       IZ_MEMBER(m_positionValid),   IZ_MEMBER(m_controllerPresent),
            IZ_MEMBER(m_piezoCalibrated)};
}

}  // namespace

std::vector<DialogClass> ProbeDialogClasses()
{
    return {Entry<CProbeWiC, CProbeWiC>("CProbeWiC", ProbeWiCList<CProbeWiC>)};
}
