// The A.C. impedance dialogs and their manual sensitivity dialogs in the dialog registry.
#include "techdlg/ImpedanceDialogs.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

template <class M>
std::vector<MemberField<M>> ImpsnsKiList()
{
    return {IZ_MEMBER(m_sens10k),    IZ_MEMBER(m_sens1k),      IZ_MEMBER(m_sens100),   IZ_MEMBER(m_sens10),
            IZ_MEMBER(m_sens1),      IZ_MEMBER(m_sens0p1),     IZ_MEMBER(m_sens0p01),  IZ_MEMBER(m_sens0p001),
            IZ_MEMBER(m_sens0p0001), IZ_MEMBER(m_sens0p00001), IZ_MEMBER(m_sensAutomatic)};
}

template <class M>
std::vector<MemberField<M>> ImpKiList()
{
    return {IZ_MEMBER(m_amplitude),   IZ_MEMBER(m_cycles0p1),      IZ_MEMBER(m_cycles0p01), IZ_MEMBER(m_cycles0p001),
            IZ_MEMBER(m_cycles0p0001), IZ_MEMBER(m_initE),         IZ_MEMBER(m_lowFreq),    IZ_MEMBER(m_highFreq),
            IZ_MEMBER(m_quietTime),   IZ_MEMBER(m_zeroCorrection), IZ_MEMBER(m_sensAutomatic),
            IZ_MEMBER(m_sens10k),     IZ_MEMBER(m_sens1k),         IZ_MEMBER(m_sens100),    IZ_MEMBER(m_sens10),
            IZ_MEMBER(m_sens1),       IZ_MEMBER(m_sens0p1),        IZ_MEMBER(m_sens0p01),   IZ_MEMBER(m_sens0p001),
            IZ_MEMBER(m_sens0p0001)};
}

}  // namespace

std::vector<DialogClass> ImpedanceRegistry()
{
    return {
        Class<CImpKi, ImpKiMembers, ImpKiList<ImpKiMembers>>("CImpKi"),
        Class<CImpsnsKi, ImpsnsKiMembers, ImpsnsKiList<ImpsnsKiMembers>>("CImpsnsKi"),
    };
}
