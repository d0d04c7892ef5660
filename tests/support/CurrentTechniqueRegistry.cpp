// The impedance - potential and - time, noise, chronopotentiometry, current ramp and multi-current
// steps dialogs of the other series in the dialog registry.
#include "techdlg/ChronopotentiometryDialogs.h"
#include "techdlg/CurrentStepDialogs.h"
#include "techdlg/ImpedanceStepDialogs.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

// Builds the table entries through which the rest of the test support reaches these dialogs. Each
// list template names the data members of one dialog's Members struct as MemberField objects, and
// CurrentTechniqueRegistry hands that template, instantiated on the struct, to Class as a
// compile-time argument next to the dialog type and its name. The lists live in an unnamed
// namespace, so the registry function is the one way in from other files. They share no state, and
// a vector is built afresh on each call.
template <class M>
std::vector<MemberField<M>> ImpeKiCList()
{
    // The vector keeps the order written here: the potentials and the frequency come first,
    // m_biasIndex last.
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_cycles),
            IZ_MEMBER(m_biasIndex)};
}

// Differs from the lists on either side by having no m_biasIndex; the other eight entries are the
// same and in the same order.
template <class M>
std::vector<MemberField<M>> ImpEKiList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_cycles)};
}

// Same nine names in the same order as ImpeKiCList, but tied to another struct through M, so an
// entry added to one does not reach the other.
template <class M>
std::vector<MemberField<M>> ImpeKiBList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_finalE), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_incrE), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_cycles),
            IZ_MEMBER(m_biasIndex)};
}

// The time form has m_sampleInterval and m_runTime where the potential form has m_finalE and
// m_incrE, and m_cycles moves up to second place.
template <class M>
std::vector<MemberField<M>> ImptKiCList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_cycles), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_biasIndex)};
}

// The eight entries of ImptKiCList without the closing m_biasIndex.
template <class M>
std::vector<MemberField<M>> ImptKiList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_cycles), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sensIndex)};
}

// Repeats ImptKiCList name for name, m_biasIndex included, for a separate Members struct.
template <class M>
std::vector<MemberField<M>> ImptKibList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_cycles), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_biasIndex)};
}

// Stands apart from the three lists above in two ways: m_sampleInterval follows m_runTime instead
// of leading m_quietTime, and the last entry is m_sensList rather than a bias index.
template <class M>
std::vector<MemberField<M>> ImptKoList()
{
    return {IZ_MEMBER(m_amplitude), IZ_MEMBER(m_cycles), IZ_MEMBER(m_initE), IZ_MEMBER(m_frequency),
            IZ_MEMBER(m_quietTime), IZ_MEMBER(m_runTime), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_sensIndex),
            IZ_MEMBER(m_sensList)};
}

// No m_initE, m_amplitude or m_frequency here, unlike the impedance lists; m_measureMode and
// m_potentialGain occur in this list alone. Like ImptKoList it ends with m_sensList.
template <class M>
std::vector<MemberField<M>> EcnKiCList()
{
    return {IZ_MEMBER(m_measureMode), IZ_MEMBER(m_sampleInterval), IZ_MEMBER(m_runTime),
            IZ_MEMBER(m_sensIndex), IZ_MEMBER(m_quietTime), IZ_MEMBER(m_potentialGain), IZ_MEMBER(m_sensList)};
}

// The longest of the lists with cathodic and anodic members, at fourteen entries: the ten of
// CpZiList plus m_auxRecording, the two hold times and m_qcmOn. A change to the common ten has to
// be repeated by hand in each of these lists, since none is built from another.
template <class M>
std::vector<MemberField<M>> CpKaBList()
{
    return {IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit),
            IZ_MEMBER(m_cathodicCurrent), IZ_MEMBER(m_anodicCurrent), IZ_MEMBER(m_dataStorageInterval),
            IZ_MEMBER(m_cathodicTime), IZ_MEMBER(m_anodicTime), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_switchPriority), IZ_MEMBER(m_highEHoldTime),
            IZ_MEMBER(m_lowEHoldTime), IZ_MEMBER(m_qcmOn)};
}

// The ten entries that the other cathodic and anodic lists also contain, with nothing added.
template <class M>
std::vector<MemberField<M>> CpZiList()
{
    return {IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit),
            IZ_MEMBER(m_cathodicCurrent), IZ_MEMBER(m_anodicCurrent), IZ_MEMBER(m_dataStorageInterval),
            IZ_MEMBER(m_cathodicTime), IZ_MEMBER(m_anodicTime), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_switchPriority)};
}

// CpZiList plus m_auxRecording, which goes in before m_switchPriority and not at the end.
template <class M>
std::vector<MemberField<M>> CpZiAList()
{
    return {IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit),
            IZ_MEMBER(m_cathodicCurrent), IZ_MEMBER(m_anodicCurrent), IZ_MEMBER(m_dataStorageInterval),
            IZ_MEMBER(m_cathodicTime), IZ_MEMBER(m_anodicTime), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_switchPriority)};
}

// Uses charging and discharging names where its neighbours have cathodic and anodic ones, so their
// lists cannot stand in for it. The order is not parallel either: the charging current precedes
// the discharging current, but m_dischargeTime precedes m_chargeTime. The three channel members
// close the list.
template <class M>
std::vector<MemberField<M>> CpWaList()
{
    return {IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit),
            IZ_MEMBER(m_chargingCurrent), IZ_MEMBER(m_dischargingCurrent), IZ_MEMBER(m_dataStorageInterval),
            IZ_MEMBER(m_dischargeTime), IZ_MEMBER(m_chargeTime), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_switchPriority), IZ_MEMBER(m_highEHoldTime), IZ_MEMBER(m_lowEHoldTime),
            IZ_MEMBER(m_channelOn), IZ_MEMBER(m_allChannels), IZ_MEMBER(m_currentChannel)};
}

// Has m_qcmOn and m_polarityIndex at the front, whereas the other lists put the polarity after the
// times. Apart from m_qcmOn the names are those of CpZiList, so the two differ mostly in order.
template <class M>
std::vector<MemberField<M>> CpKaList()
{
    return {IZ_MEMBER(m_qcmOn), IZ_MEMBER(m_polarityIndex), IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit),
            IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_cathodicCurrent), IZ_MEMBER(m_anodicCurrent),
            IZ_MEMBER(m_dataStorageInterval), IZ_MEMBER(m_cathodicTime), IZ_MEMBER(m_anodicTime),
            IZ_MEMBER(m_switchPriority)};
}

// Holds both m_auxRecording and m_qcmOn, placed between the polarity and m_switchPriority.
// CpKaBList has the same twelve names and the two hold times, with m_qcmOn moved to the end.
template <class M>
std::vector<MemberField<M>> CpKaAList()
{
    return {IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit),
            IZ_MEMBER(m_cathodicCurrent), IZ_MEMBER(m_anodicCurrent), IZ_MEMBER(m_dataStorageInterval),
            IZ_MEMBER(m_cathodicTime), IZ_MEMBER(m_anodicTime), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_qcmOn), IZ_MEMBER(m_switchPriority)};
}

// Same ten entries and order as CpZiList.
template <class M>
std::vector<MemberField<M>> CpKiList()
{
    return {IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit),
            IZ_MEMBER(m_cathodicCurrent), IZ_MEMBER(m_anodicCurrent), IZ_MEMBER(m_dataStorageInterval),
            IZ_MEMBER(m_cathodicTime), IZ_MEMBER(m_anodicTime), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_switchPriority)};
}

// Same eleven entries and order as CpZiAList, m_auxRecording included.
template <class M>
std::vector<MemberField<M>> CpKiaList()
{
    return {IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit),
            IZ_MEMBER(m_cathodicCurrent), IZ_MEMBER(m_anodicCurrent), IZ_MEMBER(m_dataStorageInterval),
            IZ_MEMBER(m_cathodicTime), IZ_MEMBER(m_anodicTime), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_switchPriority)};
}

// Matches CpKiaList entry for entry; only the struct given as M tells the two apart.
template <class M>
std::vector<MemberField<M>> CpKiBList()
{
    return {IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit),
            IZ_MEMBER(m_cathodicCurrent), IZ_MEMBER(m_anodicCurrent), IZ_MEMBER(m_dataStorageInterval),
            IZ_MEMBER(m_cathodicTime), IZ_MEMBER(m_anodicTime), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_switchPriority)};
}

// CpKiBList followed by the high and low hold times, thirteen entries in all. That is also
// CpKaBList without its m_qcmOn.
template <class M>
std::vector<MemberField<M>> CpKiCList()
{
    return {IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit),
            IZ_MEMBER(m_cathodicCurrent), IZ_MEMBER(m_anodicCurrent), IZ_MEMBER(m_dataStorageInterval),
            IZ_MEMBER(m_cathodicTime), IZ_MEMBER(m_anodicTime), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_switchPriority), IZ_MEMBER(m_highEHoldTime),
            IZ_MEMBER(m_lowEHoldTime)};
}

// Again the eleven entries of CpZiAList, without hold times.
template <class M>
std::vector<MemberField<M>> CpZaBList()
{
    return {IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit),
            IZ_MEMBER(m_cathodicCurrent), IZ_MEMBER(m_anodicCurrent), IZ_MEMBER(m_dataStorageInterval),
            IZ_MEMBER(m_cathodicTime), IZ_MEMBER(m_anodicTime), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_auxRecording), IZ_MEMBER(m_switchPriority)};
}

// Has m_auxSignalMode as its last entry and no m_auxRecording; the two are different members, so
// one must not be swapped for the other when copying between these lists. The hold times are
// present, as in CpKiCList.
template <class M>
std::vector<MemberField<M>> CpZaCList()
{
    return {IZ_MEMBER(m_segments), IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit),
            IZ_MEMBER(m_cathodicCurrent), IZ_MEMBER(m_anodicCurrent), IZ_MEMBER(m_dataStorageInterval),
            IZ_MEMBER(m_cathodicTime), IZ_MEMBER(m_anodicTime), IZ_MEMBER(m_polarityIndex),
            IZ_MEMBER(m_switchPriority), IZ_MEMBER(m_highEHoldTime), IZ_MEMBER(m_lowEHoldTime),
            IZ_MEMBER(m_auxSignalMode)};
}

// The ramp is described by a first and a last current and a scan rate, so there are no segments,
// step times or polarity. Both potential limits stay, as in the lists above.
template <class M>
std::vector<MemberField<M>> CpcrZaCList()
{
    return {IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_initialCurrent),
            IZ_MEMBER(m_finalCurrent), IZ_MEMBER(m_dataStorageInterval), IZ_MEMBER(m_currentScanRate)};
}

// Same six entries as CpcrZaCList; all four ramp lists agree in names and order.
template <class M>
std::vector<MemberField<M>> CpcrZiList()
{
    return {IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_initialCurrent),
            IZ_MEMBER(m_finalCurrent), IZ_MEMBER(m_dataStorageInterval), IZ_MEMBER(m_currentScanRate)};
}

// A third copy of the six ramp entries, kept separate so that this struct can gain a member
// without touching the others.
template <class M>
std::vector<MemberField<M>> CpcrKiList()
{
    return {IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_initialCurrent),
            IZ_MEMBER(m_finalCurrent), IZ_MEMBER(m_dataStorageInterval), IZ_MEMBER(m_currentScanRate)};
}

// The last of the four equal ramp lists.
template <class M>
std::vector<MemberField<M>> CpcrZaBList()
{
    return {IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_initialCurrent),
            IZ_MEMBER(m_finalCurrent), IZ_MEMBER(m_dataStorageInterval), IZ_MEMBER(m_currentScanRate)};
}

// One entry each for m_stepCurrent and m_stepTime, however many steps such a member may hold; the
// potential limits come at the end here, not at the start as in the ramp lists.
template <class M>
std::vector<MemberField<M>> CpcsZaCList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_stepCurrent), IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit)};
}

// Same six entries and order as CpcsZaCList.
template <class M>
std::vector<MemberField<M>> CpcsList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_stepCurrent), IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit)};
}

// The six entries of CpcsList plus the three channel members, in the same closing order as in
// CpWaList.
template <class M>
std::vector<MemberField<M>> CpcsWaList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_stepCurrent), IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit), IZ_MEMBER(m_channelOn), IZ_MEMBER(m_allChannels),
            IZ_MEMBER(m_currentChannel)};
}

// Without the channel members again, equal to CpcsList.
template <class M>
std::vector<MemberField<M>> CpcsZaBList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_stepCurrent), IZ_MEMBER(m_stepTime), IZ_MEMBER(m_sampleInterval),
            IZ_MEMBER(m_highELimit), IZ_MEMBER(m_lowELimit)};
}

}  // namespace

// Returns by value, so a caller may reorder or extend its copy without affecting the next call.
std::vector<DialogClass> CurrentTechniqueRegistry()
{
    // Each row must agree in four places: dialog type, Members struct, list template and name. The
    // name is a plain string that the compiler does not compare with the type, and several lists
    // have equal names in them, so a row copied from a neighbour can look right while naming the
    // wrong class. The 28 rows follow the order of the lists above, which makes a forgotten one
    // easy to spot.
    return {
        Class<CImpeKiC, ImpeKiCMembers, ImpeKiCList<ImpeKiCMembers>>("CImpeKiC"),
        Class<CImpEKi, ImpEKiMembers, ImpEKiList<ImpEKiMembers>>("CImpEKi"),
        Class<CImpeKiB, ImpeKiBMembers, ImpeKiBList<ImpeKiBMembers>>("CImpeKiB"),
        Class<CImptKiC, ImptKiCMembers, ImptKiCList<ImptKiCMembers>>("CImptKiC"),
        Class<CImptKi, ImptKiMembers, ImptKiList<ImptKiMembers>>("CImptKi"),
        Class<CImptKib, ImptKibMembers, ImptKibList<ImptKibMembers>>("CImptKib"),
        Class<CImptKo, ImptKoMembers, ImptKoList<ImptKoMembers>>("CImptKo"),
        Class<CEcnKiC, EcnKiCMembers, EcnKiCList<EcnKiCMembers>>("CEcnKiC"),
        Class<CCpKaB, CpKaBMembers, CpKaBList<CpKaBMembers>>("CCpKaB"),
        Class<CCpZi, CpZiMembers, CpZiList<CpZiMembers>>("CCpZi"),
        Class<CCpZiA, CpZiAMembers, CpZiAList<CpZiAMembers>>("CCpZiA"),
        Class<CCpWa, CpWaMembers, CpWaList<CpWaMembers>>("CCpWa"),
        Class<CCpKa, CpKaMembers, CpKaList<CpKaMembers>>("CCpKa"),
        Class<CCpKaA, CpKaAMembers, CpKaAList<CpKaAMembers>>("CCpKaA"),
        Class<CCpKi, CpKiMembers, CpKiList<CpKiMembers>>("CCpKi"),
        Class<CCpKia, CpKiaMembers, CpKiaList<CpKiaMembers>>("CCpKia"),
        Class<CCpKiB, CpKiBMembers, CpKiBList<CpKiBMembers>>("CCpKiB"),
        Class<CCpKiC, CpKiCMembers, CpKiCList<CpKiCMembers>>("CCpKiC"),
        Class<CCpZaB, CpZaBMembers, CpZaBList<CpZaBMembers>>("CCpZaB"),
        Class<CCpZaC, CpZaCMembers, CpZaCList<CpZaCMembers>>("CCpZaC"),
        Class<CCpcrZaC, CpcrZaCMembers, CpcrZaCList<CpcrZaCMembers>>("CCpcrZaC"),
        Class<CCpcrZi, CpcrZiMembers, CpcrZiList<CpcrZiMembers>>("CCpcrZi"),
        Class<CCpcrKi, CpcrKiMembers, CpcrKiList<CpcrKiMembers>>("CCpcrKi"),
        Class<CCpcrZaB, CpcrZaBMembers, CpcrZaBList<CpcrZaBMembers>>("CCpcrZaB"),
        Class<CCpcsZaC, CpcsZaCMembers, CpcsZaCList<CpcsZaCMembers>>("CCpcsZaC"),
        Class<CCpcs, CpcsMembers, CpcsList<CpcsMembers>>("CCpcs"),
        Class<CCpcsWa, CpcsWaMembers, CpcsWaList<CpcsWaMembers>>("CCpcsWa"),
        Class<CCpcsZaB, CpcsZaBMembers, CpcsZaBList<CpcsZaBMembers>>("CCpcsZaB"),
    };
}
