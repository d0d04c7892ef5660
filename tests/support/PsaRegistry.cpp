// The potentiometric stripping analysis dialogs of the other series, for the dialog opener.
#include "tests/support/FamilyDialogClasses.h"

#include "techdlg/PsaDialogs.h"
#include "tests/support/DialogRegistryEntry.h"

namespace {

using namespace dialog_registry;

// Takes the members class as M, so the field names are resolved only where PsaDialogClasses
// instantiates the list with PsaZiMembers; the lists below work the same way.
template <class M>
std::vector<MemberField<M>> PsaZiList()
{
    return {IZ_MEMBER(m_strippingCurrent), IZ_MEMBER(m_depositionE), IZ_MEMBER(m_depositionTime),
            IZ_MEMBER(m_finalE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval)};
}

// Unlike PsaZiList it names no m_sampleInterval, so the two lists can't stand in for each other.
template <class M>
std::vector<MemberField<M>> PsaKiList()
{
    return {IZ_MEMBER(m_strippingCurrent), IZ_MEMBER(m_depositionE), IZ_MEMBER(m_depositionTime),
            IZ_MEMBER(m_finalE), IZ_MEMBER(m_quietTime)};
}

// The same six fields in the same order as PsaZiList, but instantiated with PsaKiBMembers.
template <class M>
std::vector<MemberField<M>> PsaKiBList()
{
    return {IZ_MEMBER(m_strippingCurrent), IZ_MEMBER(m_depositionE), IZ_MEMBER(m_depositionTime),
            IZ_MEMBER(m_finalE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval)};
}

// The shortest list: neither m_strippingCurrent nor m_sampleInterval is in it.
template <class M>
std::vector<MemberField<M>> PsaKoList()
{
    return {IZ_MEMBER(m_depositionE), IZ_MEMBER(m_depositionTime), IZ_MEMBER(m_finalE), IZ_MEMBER(m_quietTime)};
}

// The fields of PsaKoList with m_sampleInterval added at the end.
template <class M>
std::vector<MemberField<M>> PsaKuList()
{
    return {IZ_MEMBER(m_depositionE), IZ_MEMBER(m_depositionTime), IZ_MEMBER(m_finalE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval)};
}

template <class M>
std::vector<MemberField<M>> PsaZaList()
{
    return {IZ_MEMBER(m_depositionE), IZ_MEMBER(m_depositionTime), IZ_MEMBER(m_finalE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval)};
}

// Here m_strippingCurrent comes last, while the other lists that have it put it first.
template <class M>
std::vector<MemberField<M>> PsaZaAList()
{
    return {IZ_MEMBER(m_depositionE), IZ_MEMBER(m_depositionTime), IZ_MEMBER(m_finalE), IZ_MEMBER(m_quietTime),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_strippingCurrent)};
}

template <class M>
std::vector<MemberField<M>> PsaZaBList()
{
    return {IZ_MEMBER(m_strippingCurrent), IZ_MEMBER(m_depositionE), IZ_MEMBER(m_depositionTime),
            IZ_MEMBER(m_finalE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sampleInterval)};
}

}  // namespace

// Builds a new vector on each call, with its rows in the order written.
std::vector<DialogClass> PsaDialogClasses()
{
    // Each row ties a dialog class to its members class, its field list and the name it is listed
    // under. The list is passed as a function and not called here, and it must be instantiated
    // with the same members class as the row's second argument.
    return {
        Class<CPsaZi, PsaZiMembers, PsaZiList<PsaZiMembers>>("CPsaZi"),
        Class<CPsaKi, PsaKiMembers, PsaKiList<PsaKiMembers>>("CPsaKi"),
        Class<CPsaKiB, PsaKiBMembers, PsaKiBList<PsaKiBMembers>>("CPsaKiB"),
        Class<CPsaKo, PsaKoMembers, PsaKoList<PsaKoMembers>>("CPsaKo"),
        Class<CPsaKu, PsaKuMembers, PsaKuList<PsaKuMembers>>("CPsaKu"),
        Class<CPsaZa, PsaZaMembers, PsaZaList<PsaZaMembers>>("CPsaZa"),
        Class<CPsaZaA, PsaZaAMembers, PsaZaAList<PsaZaAMembers>>("CPsaZaA"),
        Class<CPsaZaB, PsaZaBMembers, PsaZaBList<PsaZaBMembers>>("CPsaZaB"),
    };
}
