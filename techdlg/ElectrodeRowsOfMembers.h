#pragma once

#include "res/ElectrodeBlockControls.h"
#include "techdlg/DialogBlocks.h"

// The electrode block over the scalar members of the multi-electrode dialogs (`m_e2On` ..
// `m_e8On`, `m_e2Scan` .., `m_e2Potential` .., `m_sens2Index` ..), for every record M that has them.

// Electrodes 2 to 8, each with potential, sensitivity, "On" and "Scan".
template <class M>
inline constexpr ElectrodeRow<M> kSevenElectrodeRows[] = {
    {522, 510, 1199, &At<M, &M::m_e2Potential>, &At<M, &M::m_sens2Index>, &At<M, &M::m_e2On>, &At<M, &M::m_e2Scan>},
    {535, 511, 1200, &At<M, &M::m_e3Potential>, &At<M, &M::m_sens3Index>, &At<M, &M::m_e3On>, &At<M, &M::m_e3Scan>},
    {532, 512, 1201, &At<M, &M::m_e4Potential>, &At<M, &M::m_sens4Index>, &At<M, &M::m_e4On>, &At<M, &M::m_e4Scan>},
    {523, 513, 1202, &At<M, &M::m_e5Potential>, &At<M, &M::m_sens5Index>, &At<M, &M::m_e5On>, &At<M, &M::m_e5Scan>},
    {536, 514, 1203, &At<M, &M::m_e6Potential>, &At<M, &M::m_sens6Index>, &At<M, &M::m_e6On>, &At<M, &M::m_e6Scan>},
    {533, 515, 1204, &At<M, &M::m_e7Potential>, &At<M, &M::m_sens7Index>, &At<M, &M::m_e7On>, &At<M, &M::m_e7Scan>},
    {529, 516, 1205, &At<M, &M::m_e8Potential>, &At<M, &M::m_sens8Index>, &At<M, &M::m_e8On>, &At<M, &M::m_e8Scan>},
};

// The four-channel form: electrodes 2 to 4 have the full row; 5 to 8 only exchange their boxes.
template <class M>
inline constexpr ElectrodeRow<M> kThreeElectrodeRows[] = {
    {522, 510, 1199, &At<M, &M::m_e2Potential>, &At<M, &M::m_sens2Index>, &At<M, &M::m_e2On>, &At<M, &M::m_e2Scan>},
    {535, 511, 1200, &At<M, &M::m_e3Potential>, &At<M, &M::m_sens3Index>, &At<M, &M::m_e3On>, &At<M, &M::m_e3Scan>},
    {532, 512, 1201, &At<M, &M::m_e4Potential>, &At<M, &M::m_sens4Index>, &At<M, &M::m_e4On>, &At<M, &M::m_e4Scan>},
};

// "Channel 2-8 All ": every group handler first reads the controls into the members.
template <class M, int AllPotentialId>
inline constexpr ElectrodeGroupRow<M> kAllElectrodesRow{AllPotentialId,
                                                        531,
                                                        kIdcAllScan,
                                                        kIdcAllSensitivity,
                                                        kIdcCopyPotentialToAll,
                                                        &At<M, &M::m_allPotential>,
                                                        &At<M, &M::m_allOn>,
                                                        &At<M, &M::m_allScan>,
                                                        &At<M, &M::m_allSensIndex>,
                                                        GroupHandlerForm::SaveFirst};
