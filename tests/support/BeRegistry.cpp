// The bulk electrolysis with coulometry dialogs of the other series, for the dialog opener.
#include "tests/support/FamilyDialogClasses.h"

#include "techdlg/BeDialogs.h"
#include "tests/support/DialogRegistryEntry.h"

namespace {

using namespace dialog_registry;

// The lists are instantiated with the separate members struct of each dialog, such as BeZiMembers,
// and not with the dialog class. These five members are the common core that the other lists
// repeat.
template <class M>
std::vector<MemberField<M>> BeZiList()
{
    return {IZ_MEMBER(m_preelectrolysisE), IZ_MEMBER(m_preelectrolysisTime), IZ_MEMBER(m_electrolysisE),
            IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_dataStorageInterval)};
}

// Adds the sensitivity index and the automatic sensitivity switch to the core.
template <class M>
std::vector<MemberField<M>> BeZiAList()
{
    return {IZ_MEMBER(m_preelectrolysisE), IZ_MEMBER(m_preelectrolysisTime), IZ_MEMBER(m_electrolysisE),
            IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_dataStorageInterval), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_autoSens)};
}

// Same names as the list before it, but kept apart because it is tied to another members struct
// and can change on its own.
template <class M>
std::vector<MemberField<M>> BeKaAList()
{
    return {IZ_MEMBER(m_preelectrolysisE), IZ_MEMBER(m_preelectrolysisTime), IZ_MEMBER(m_electrolysisE),
            IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_dataStorageInterval), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_autoSens)};
}

template <class M>
std::vector<MemberField<M>> BeKiList()
{
    return {IZ_MEMBER(m_preelectrolysisE), IZ_MEMBER(m_preelectrolysisTime), IZ_MEMBER(m_electrolysisE),
            IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_dataStorageInterval)};
}

// The longest list: besides the index and the automatic switch it carries the run time and the
// sensitivity list.
template <class M>
std::vector<MemberField<M>> BeKiCList()
{
    return {IZ_MEMBER(m_preelectrolysisE), IZ_MEMBER(m_preelectrolysisTime), IZ_MEMBER(m_electrolysisE),
            IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_dataStorageInterval), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_autoSens), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sensList)};
}

// Has the sensitivity index but no automatic switch; the two lists after it have the same shape.
template <class M>
std::vector<MemberField<M>> BeKuList()
{
    return {IZ_MEMBER(m_preelectrolysisE), IZ_MEMBER(m_preelectrolysisTime), IZ_MEMBER(m_electrolysisE),
            IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_dataStorageInterval), IZ_MEMBER(m_sensIndex)};
}

template <class M>
std::vector<MemberField<M>> BeZaList()
{
    return {IZ_MEMBER(m_preelectrolysisE), IZ_MEMBER(m_preelectrolysisTime), IZ_MEMBER(m_electrolysisE),
            IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_dataStorageInterval), IZ_MEMBER(m_sensIndex)};
}

template <class M>
std::vector<MemberField<M>> BeZaBList()
{
    return {IZ_MEMBER(m_preelectrolysisE), IZ_MEMBER(m_preelectrolysisTime), IZ_MEMBER(m_electrolysisE),
            IZ_MEMBER(m_endCurrentRatio), IZ_MEMBER(m_dataStorageInterval), IZ_MEMBER(m_sensIndex)};
}

}  // namespace

// Here the list is a template argument of Class, so it is fixed at compile time, and the dialog
// and its members struct are given separately. Keep the three parts of a row on the same dialog: a
// list instantiated with another struct would describe the wrong members.
std::vector<DialogClass> BeDialogClasses()
{
    return {
        Class<CBeZi, BeZiMembers, BeZiList<BeZiMembers>>("CBeZi"),
        Class<CBeZiA, BeZiAMembers, BeZiAList<BeZiAMembers>>("CBeZiA"),
        Class<CBeKaA, BeKaAMembers, BeKaAList<BeKaAMembers>>("CBeKaA"),
        Class<CBeKi, BeKiMembers, BeKiList<BeKiMembers>>("CBeKi"),
        Class<CBeKiC, BeKiCMembers, BeKiCList<BeKiCMembers>>("CBeKiC"),
        Class<CBeKu, BeKuMembers, BeKuList<BeKuMembers>>("CBeKu"),
        Class<CBeZa, BeZaMembers, BeZaList<BeZaMembers>>("CBeZa"),
        Class<CBeZaB, BeZaBMembers, BeZaBList<BeZaBMembers>>("CBeZaB"),
    };
}
