#pragma once

#include "res/ElectrodeBlockControls.h"
#include "techdlg/ElectrodeBlock.h"
#include "techdlg/MemberSlot.h"

// The electrode rows of the classes whose block members are arrays (m_electrodeOn, m_electrodeScan,
// m_electrodeSensIndex, m_electrodeE): electrode K + 2 at position K, except that the sensitivity
// array holds electrode 7 (combo 515) at position 4 and electrode 6 (514) at position 5, as the
// openers arrange it.

template <class M, int K, int SensitivityPosition = K>
constexpr ElectrodeRow<M> ElectrodeArrayRow()
{
    return {kElectrodePotentialIds[K],
            kElectrodeSensitivityIds[K],
            kElectrodeScanIds[K],
            &At<M, &M::m_electrodeE, K>,
            &At<M, &M::m_electrodeSensIndex, SensitivityPosition>,
            &At<M, &M::m_electrodeOn, K>,
            &At<M, &M::m_electrodeScan, K>};
}

template <class M>
inline constexpr ElectrodeRow<M> kEightElectrodeRows[] = {
    ElectrodeArrayRow<M, 0>(),    ElectrodeArrayRow<M, 1>(),    ElectrodeArrayRow<M, 2>(), ElectrodeArrayRow<M, 3>(),
    ElectrodeArrayRow<M, 4, 5>(), ElectrodeArrayRow<M, 5, 4>(), ElectrodeArrayRow<M, 6>()};

template <class M>
inline constexpr ElectrodeRow<M> kFourChannelRows[] = {ElectrodeArrayRow<M, 0>(), ElectrodeArrayRow<M, 1>(),
                                                       ElectrodeArrayRow<M, 2>()};

// The group row "Channel 2-8 All ": "E2-8 (V):" 541, all "On" 531, 1206, 517 and "^".
template <class M>
constexpr ElectrodeGroupRow<M> AllElectrodesRow(GroupHandlerForm form)
{
    return {541,
            531,
            kIdcAllScan,
            kIdcAllSensitivity,
            kIdcCopyPotentialToAll,
            &At<M, &M::m_allE>,
            &At<M, &M::m_allOn>,
            &At<M, &M::m_allScan>,
            &At<M, &M::m_allSensIndex>,
            form};
}
