// The A.C. impedance dialogs and their manual sensitivity dialogs in the dialog registry.
#include "techdlg/ImpedanceDialogs.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// Two dialog classes draw on this list, CImpsnsKi and CImpSnsKiC, each with its own member record
// as M. A name added here therefore has to exist in both records; a field that only one of them
// has needs a separate list.
template <class M>
std::vector<MemberField<M>> ImpsnsKiList()
{
    return {IZ_MEMBER(m_sens10k),    IZ_MEMBER(m_sens1k),      IZ_MEMBER(m_sens100),   IZ_MEMBER(m_sens10),
            IZ_MEMBER(m_sens1),      IZ_MEMBER(m_sens0p1),     IZ_MEMBER(m_sens0p01),  IZ_MEMBER(m_sens0p001),
            IZ_MEMBER(m_sens0p0001), IZ_MEMBER(m_sens0p00001), IZ_MEMBER(m_sensAutomatic)};
}

// The m_cycles and m_sens runs both end at 0p0001, one step short of ImpsnsKiList, which goes on
// to m_sens0p00001. No m_points fields are listed, and m_zeroCorrection appears in no other list
// here.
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

// Serves CImpZaD and CImpKeA, which also share the record ImpBandTableMembers, so a change here
// reaches both dialogs.
template <class M>
std::vector<MemberField<M>> ImpBandTableList()
{
    // The m_cycles, m_points and m_sens runs each have eleven steps, from 0p00001 to 100k. They
    // are not sorted by size (m_points10k stands before m_points1k and m_points100), so look for a
    // gap by name and not by position. A forgotten entry still compiles: the vector is just one
    // shorter.
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_initE), IZ_MEMBER(m_highFreq), IZ_MEMBER(m_lowFreq), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_cycles0p1), IZ_MEMBER(m_cycles0p01), IZ_MEMBER(m_cycles0p001), IZ_MEMBER(m_cycles0p0001), IZ_MEMBER(m_cycles0p00001), IZ_MEMBER(m_biasIndex), IZ_MEMBER(m_points0p00001), IZ_MEMBER(m_points0p0001), IZ_MEMBER(m_points0p001), IZ_MEMBER(m_points0p01), IZ_MEMBER(m_points0p1), IZ_MEMBER(m_points1), IZ_MEMBER(m_points10), IZ_MEMBER(m_points10k), IZ_MEMBER(m_points1k), IZ_MEMBER(m_points100), IZ_MEMBER(m_points100k), IZ_MEMBER(m_cycles1), IZ_MEMBER(m_cycles10k), IZ_MEMBER(m_cycles1k), IZ_MEMBER(m_cycles100), IZ_MEMBER(m_cycles100k), IZ_MEMBER(m_cycles10), IZ_MEMBER(m_measureMode), IZ_MEMBER(m_sensAutomatic), IZ_MEMBER(m_sens100k), IZ_MEMBER(m_sens10k), IZ_MEMBER(m_sens1k), IZ_MEMBER(m_sens100), IZ_MEMBER(m_sens10), IZ_MEMBER(m_sens1), IZ_MEMBER(m_sens0p1), IZ_MEMBER(m_sens0p01), IZ_MEMBER(m_sens0p001), IZ_MEMBER(m_sens0p0001), IZ_MEMBER(m_sens0p00001)};
}

// Four m_cycles and four m_points steps, 0p1 down to 0p0001, with nine sensitivities from 10k to
// 0p0001. Unlike ImpKiList it has m_ftMode and the m_points fields, but no m_zeroCorrection.
template <class M>
std::vector<MemberField<M>> ImpKiAList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_cycles0p1), IZ_MEMBER(m_cycles0p01), IZ_MEMBER(m_cycles0p001), IZ_MEMBER(m_cycles0p0001), IZ_MEMBER(m_initE), IZ_MEMBER(m_highFreq), IZ_MEMBER(m_lowFreq), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_points0p1), IZ_MEMBER(m_points0p01), IZ_MEMBER(m_points0p001), IZ_MEMBER(m_points0p0001), IZ_MEMBER(m_sensAutomatic), IZ_MEMBER(m_ftMode), IZ_MEMBER(m_sens10k), IZ_MEMBER(m_sens1k), IZ_MEMBER(m_sens100), IZ_MEMBER(m_sens10), IZ_MEMBER(m_sens1), IZ_MEMBER(m_sens0p1), IZ_MEMBER(m_sens0p01), IZ_MEMBER(m_sens0p001), IZ_MEMBER(m_sens0p0001)};
}

// Holds what ImpKiAList holds and five more: the 0p00001 step of m_cycles, m_points and m_sens,
// then m_biasIndex and m_time1to100. That makes 29 entries against 24.
template <class M>
std::vector<MemberField<M>> ImpKiBList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_cycles0p1), IZ_MEMBER(m_cycles0p01), IZ_MEMBER(m_cycles0p001), IZ_MEMBER(m_cycles0p0001), IZ_MEMBER(m_cycles0p00001), IZ_MEMBER(m_initE), IZ_MEMBER(m_highFreq), IZ_MEMBER(m_lowFreq), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_points0p1), IZ_MEMBER(m_points0p01), IZ_MEMBER(m_points0p001), IZ_MEMBER(m_points0p0001), IZ_MEMBER(m_points0p00001), IZ_MEMBER(m_biasIndex), IZ_MEMBER(m_time1to100), IZ_MEMBER(m_sensAutomatic), IZ_MEMBER(m_ftMode), IZ_MEMBER(m_sens10k), IZ_MEMBER(m_sens1k), IZ_MEMBER(m_sens100), IZ_MEMBER(m_sens10), IZ_MEMBER(m_sens1), IZ_MEMBER(m_sens0p1), IZ_MEMBER(m_sens0p01), IZ_MEMBER(m_sens0p001), IZ_MEMBER(m_sens0p0001), IZ_MEMBER(m_sens0p00001)};
}

// In place of the single m_time1to100 of ImpKiBList, this one has separate m_cycles and m_points
// fields for 1, 10, 100, 1k and 10k: 29 - 1 + 10 = 38 entries. It differs from ImpBandTableList in
// having m_ftMode, but no m_measureMode and no 100k steps.
template <class M>
std::vector<MemberField<M>> ImpKiCList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_cycles0p1), IZ_MEMBER(m_cycles0p01), IZ_MEMBER(m_cycles0p001), IZ_MEMBER(m_cycles0p0001), IZ_MEMBER(m_cycles0p00001), IZ_MEMBER(m_initE), IZ_MEMBER(m_highFreq), IZ_MEMBER(m_lowFreq), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_points0p1), IZ_MEMBER(m_points0p01), IZ_MEMBER(m_points0p001), IZ_MEMBER(m_points0p0001), IZ_MEMBER(m_points0p00001), IZ_MEMBER(m_biasIndex), IZ_MEMBER(m_cycles1), IZ_MEMBER(m_cycles10), IZ_MEMBER(m_cycles10k), IZ_MEMBER(m_cycles1k), IZ_MEMBER(m_cycles100), IZ_MEMBER(m_points1), IZ_MEMBER(m_points10), IZ_MEMBER(m_points10k), IZ_MEMBER(m_points1k), IZ_MEMBER(m_points100), IZ_MEMBER(m_sensAutomatic), IZ_MEMBER(m_ftMode), IZ_MEMBER(m_sens10k), IZ_MEMBER(m_sens1k), IZ_MEMBER(m_sens100), IZ_MEMBER(m_sens10), IZ_MEMBER(m_sens1), IZ_MEMBER(m_sens0p1), IZ_MEMBER(m_sens0p01), IZ_MEMBER(m_sens0p001), IZ_MEMBER(m_sens0p0001), IZ_MEMBER(m_sens0p00001)};
}

// The entries of ImpsnsKiList with m_sens100k put in front, twelve in all. CImpSnsKiC has no such
// step and so uses the shorter list.
template <class M>
std::vector<MemberField<M>> ImpSnsKeAList()
{
    return {IZ_MEMBER(m_sens100k), IZ_MEMBER(m_sens10k), IZ_MEMBER(m_sens1k), IZ_MEMBER(m_sens100), IZ_MEMBER(m_sens10), IZ_MEMBER(m_sens1), IZ_MEMBER(m_sens0p1), IZ_MEMBER(m_sens0p01), IZ_MEMBER(m_sens0p001), IZ_MEMBER(m_sens0p0001), IZ_MEMBER(m_sens0p00001), IZ_MEMBER(m_sensAutomatic)};
}

}  // namespace

// Ties each dialog class to its member record, its list and the name given as text.
std::vector<DialogClass> ImpedanceRegistry()
{
    // The record type is written twice in a row, once by itself and once as the list's M, and the
    // two have to agree. The quoted name is plain text that the compiler does not compare with the
    // class, so a copied row with an old name would still build.
    return {
        Class<CImpKi, ImpKiMembers, ImpKiList<ImpKiMembers>>("CImpKi"),
        Class<CImpsnsKi, ImpsnsKiMembers, ImpsnsKiList<ImpsnsKiMembers>>("CImpsnsKi"),
        Class<CImpZaD, ImpBandTableMembers, ImpBandTableList<ImpBandTableMembers>>("CImpZaD"),
        Class<CImpKeA, ImpBandTableMembers, ImpBandTableList<ImpBandTableMembers>>("CImpKeA"),
        Class<CImpKiA, ImpKiAMembers, ImpKiAList<ImpKiAMembers>>("CImpKiA"),
        Class<CImpKiB, ImpKiBMembers, ImpKiBList<ImpKiBMembers>>("CImpKiB"),
        Class<CImpKiC, ImpKiCMembers, ImpKiCList<ImpKiCMembers>>("CImpKiC"),
        Class<CImpSnsKeA, ImpSnsKeAMembers, ImpSnsKeAList<ImpSnsKeAMembers>>("CImpSnsKeA"),
        Class<CImpSnsKiC, ImpSnsKiCMembers, ImpsnsKiList<ImpSnsKiCMembers>>("CImpSnsKiC"),
    };
}
