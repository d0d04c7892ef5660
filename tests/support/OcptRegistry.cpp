// The open circuit potential - time dialogs of the other series, for the dialog opener.
#include "tests/support/FamilyDialogClasses.h"

#include "techdlg/OcptDialogs.h"
#include "tests/support/DialogRegistryEntry.h"

namespace {

using namespace dialog_registry;

// Each list template names fields of one members struct M, and OcptDialogClasses hands the
// instantiated function, not a finished vector, to Class along with the dialog class and that
// struct. A name that M lacks stops the build when the list is instantiated, but a field of M left
// out of its list raises no error.
template <class M>
std::vector<MemberField<M>> OcptZiList()
{
    return {IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime)};
}

// Eight entries: the same limits and timing as OcptZiList, then four switches that the other lists
// here do not carry.
template <class M>
std::vector<MemberField<M>> OcptZuList()
{
    return {IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_acCoupling), IZ_MEMBER(m_gain10), IZ_MEMBER(m_electrodeOn), IZ_MEMBER(m_e1On)};
}

template <class M>
std::vector<MemberField<M>> OcptWaList()
{
    return {IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_channelOn), IZ_MEMBER(m_allChannels), IZ_MEMBER(m_currentChannel)};
}

template <class M>
std::vector<MemberField<M>> OcptKaAList()
{
    return {IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_qcmOn)};
}

template <class M>
std::vector<MemberField<M>> OcptKabList()
{
    return {IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_qcmOn)};
}

// Has no m_sampleInterval and puts m_runTime first, so code reading these lists by position would
// find a different field here.
template <class M>
std::vector<MemberField<M>> OcptKiList()
{
    return {IZ_MEMBER(m_runTime), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit)};
}

template <class M>
std::vector<MemberField<M>> OcptKiaList()
{
    return {IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime)};
}

template <class M>
std::vector<MemberField<M>> OcptKiDList()
{
    return {IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime)};
}

}  // namespace

std::vector<DialogClass> OcptDialogClasses()
{
    // The quoted name is written apart from the class in the template arguments and the compiler
    // does not compare the two, so a rename must change both.
    return {
        Class<COcptZi, OcptZiMembers, OcptZiList<OcptZiMembers>>("COcptZi"),
        Class<COcptZu, OcptZuMembers, OcptZuList<OcptZuMembers>>("COcptZu"),
        Class<COcptWa, OcptWaMembers, OcptWaList<OcptWaMembers>>("COcptWa"),
        Class<COcptKaA, OcptKaAMembers, OcptKaAList<OcptKaAMembers>>("COcptKaA"),
        Class<COcptKab, OcptKabMembers, OcptKabList<OcptKabMembers>>("COcptKab"),
        Class<COcptKi, OcptKiMembers, OcptKiList<OcptKiMembers>>("COcptKi"),
        Class<COcptKia, OcptKiaMembers, OcptKiaList<OcptKiaMembers>>("COcptKia"),
        Class<COcptKiD, OcptKiDMembers, OcptKiDList<OcptKiDMembers>>("COcptKiD"),
    };
}
