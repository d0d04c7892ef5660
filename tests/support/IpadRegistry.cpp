// The integrated pulsed amperometric detection dialogs of the other series, for the dialog opener.
#include "tests/support/FamilyDialogClasses.h"

#include "techdlg/IpadDialogs.h"
#include "tests/support/DialogRegistryEntry.h"

namespace {

using namespace dialog_registry;

// Sixteen fields: the cycle count, the potentials, the times that go with them, then the
// sensitivity, quiet time and scales.
template <class M>
std::vector<MemberField<M>> IpadList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_startE), IZ_MEMBER(m_peakE), IZ_MEMBER(m_returnE), IZ_MEMBER(m_holdE),
            IZ_MEMBER(m_oxdE), IZ_MEMBER(m_redE), IZ_MEMBER(m_startHoldTime), IZ_MEMBER(m_forwardScanTime),
            IZ_MEMBER(m_reverseScanTime), IZ_MEMBER(m_holdTime), IZ_MEMBER(m_oxdTime), IZ_MEMBER(m_redTime),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_scalesIndex)};
}

// Repeats IpadList in the same order and adds m_sensList at the end. The two are written out
// separately, so a field common to both dialogs has to be added in both places.
template <class M>
std::vector<MemberField<M>> IpadKiCList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_startE), IZ_MEMBER(m_peakE), IZ_MEMBER(m_returnE), IZ_MEMBER(m_holdE),
            IZ_MEMBER(m_oxdE), IZ_MEMBER(m_redE), IZ_MEMBER(m_startHoldTime), IZ_MEMBER(m_forwardScanTime),
            IZ_MEMBER(m_reverseScanTime), IZ_MEMBER(m_holdTime), IZ_MEMBER(m_oxdTime), IZ_MEMBER(m_redTime),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_scalesIndex), IZ_MEMBER(m_sensList)};
}

}  // namespace

// Each row names its record twice, for the class and for its list; keep the two alike when adding
// a dialog.
std::vector<DialogClass> IpadDialogClasses()
{
    return {
        Class<CIpad, IpadMembers, IpadList<IpadMembers>>("CIpad"),
        Class<CIpadKiC, IpadKiCMembers, IpadKiCList<IpadKiCMembers>>("CIpadKiC"),
    };
}
