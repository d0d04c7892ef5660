// The stage panels without a window of the program's own: the stepper stage panel, the stage
// script dialog, the click-counter panel and its status read-out.
#include "probe/Motmacro.h"
#include "probe/Probe.h"
#include "probe/ProbeZaC.h"
#include "probe/Xyz.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// M is the panel class itself here: the Entry line names CProbeZaC twice and passes this template
// instantiated for it.
template <class M>
std::vector<MemberField<M>> ProbeZaCList()
{
    return {IZ_MEMBER(m_speed),       IZ_MEMBER(m_useMaxSpeed),  IZ_MEMBER(m_resetAxis),   IZ_MEMBER(m_maxSpeed),
            IZ_MEMBER(m_travelLimit), IZ_MEMBER(m_centerOffset), IZ_MEMBER(m_positionValid)};
}

template <class M>
std::vector<MemberField<M>> MotmacroList()
{
    return {IZ_MEMBER(m_speed), IZ_MEMBER(m_linkModel), IZ_MEMBER(m_loopsLeft)};
}

template <class M>
std::vector<MemberField<M>> ProbeList()
{
    return {IZ_MEMBER(m_travel),        IZ_MEMBER(m_rate),          IZ_MEMBER(m_probeE),
            IZ_MEMBER(m_substrateE),    IZ_MEMBER(m_calibDistance), IZ_MEMBER(m_probeOn),
            IZ_MEMBER(m_substrateOn),   IZ_MEMBER(m_probeRadius),   IZ_MEMBER(m_ratioX),
            IZ_MEMBER(m_ratioY),        IZ_MEMBER(m_calibClicks),   IZ_MEMBER(m_probeSensIndex),
            IZ_MEMBER(m_substrateSensIndex)};
}

template <class M>
std::vector<MemberField<M>> XyzList()
{
    return {IZ_MEMBER(m_position), IZ_MEMBER(m_relative)};
}

// Goes to Entry as an extra third argument, which the other three panels leave out. It wraps the
// member call in a plain function taking a CProbe reference.
void FillProbeOpening(CProbe& panel)
{
    panel.FillOpeningValues();
}

}  // namespace

std::vector<DialogClass> StagePanelDialogClasses()
{
    // The list functions are passed uncalled, and the strings are typed by hand, so renaming a
    // class leaves its registered name as it was until the string is changed too. The order of the
    // lines is the order of the returned vector.
    return {
        Entry<CProbeZaC, CProbeZaC>("CProbeZaC", ProbeZaCList<CProbeZaC>),
        Entry<CMotmacro, CMotmacro>("CMotmacro", MotmacroList<CMotmacro>),
        Entry<CProbe, CProbe>("CProbe", ProbeList<CProbe>, FillProbeOpening),
        Entry<CXyz, CXyz>("CXyz", XyzList<CXyz>),
    };
}
