// The panels of the Zaber actuator stage. m_linkModel chooses the open-loop (960) or the
// closed-loop piezo model (963), m_motorLength 25 mm (0) or 50 mm (1) actuators.
#include "probe/MptestZaB.h"
#include "probe/ProbeZaB.h"
#include "probe/XyzZaB.h"
#include "probe/Zaber.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// M is supplied by the table at the end of the file, where each dialog class stands for itself, so
// the names listed must be members of that class.
template <class M>
std::vector<MemberField<M>> ProbeZaBList()
{
    return {IZ_MEMBER(m_linkModel),   IZ_MEMBER(m_motorLength), IZ_MEMBER(m_stageTravel),
            IZ_MEMBER(m_piezoTravel), IZ_MEMBER(m_fullRange),   IZ_MEMBER(m_closedLoop),
            IZ_MEMBER(m_resetAxis),   IZ_MEMBER(m_linkOk),      IZ_MEMBER(m_motorResponding),
            IZ_MEMBER(m_piezoCalibrated)};
}

// Unlike the probe panel, this one has no m_motorLength in its list; the model is the stage
// setting the two lists share.
template <class M>
std::vector<MemberField<M>> MptestZaBList()
{
    return {IZ_MEMBER(m_linkModel), IZ_MEMBER(m_absoluteTarget), IZ_MEMBER(m_relativeTravel),
            IZ_MEMBER(m_highVoltage), IZ_MEMBER(m_motor), IZ_MEMBER(m_linkOk)};
}

template <class M>
std::vector<MemberField<M>> ZaberList()
{
    return {IZ_MEMBER(m_commandIndex), IZ_MEMBER(m_motor), IZ_MEMBER(m_dataUnit),
            IZ_MEMBER(m_linkOk)};
}

// The text is the one member exposed for this dialog.
template <class M>
std::vector<MemberField<M>> XyzZaBList()
{
    return {IZ_MEMBER(m_text)};
}

}  // namespace

// Each row gives the class, its name as text and its list. The list is passed as a function, not
// called here. A new panel needs a list above and a row here.
std::vector<DialogClass> ActuatorStageDialogClasses()
{
    return {
        Entry<CProbeZaB, CProbeZaB>("CProbeZaB", ProbeZaBList<CProbeZaB>),
        Entry<CMptestZaB, CMptestZaB>("CMptestZaB", MptestZaBList<CMptestZaB>),
        Entry<CZaber, CZaber>("CZaber", ZaberList<CZaber>),
        Entry<CXyzZaB, CXyzZaB>("CXyzZaB", XyzZaBList<CXyzZaB>),
    };
}
