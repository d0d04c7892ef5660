#pragma once

#include "res/ElectrodeBlockControls.h"
#include "techdlg/ChargeSensitivityLists.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/SensitivityLists.h"

// The electrode rows of the step technique dialogs, whose boxes read "Step": electrodes 2 to 8 of
// the eight-electrode block, with electrode 7 (combo 515) at position 4 and electrode 6 (combo 514)
// at position 5 of the sensitivity array, and electrodes 2 to 4 of the four-channel block.

template <class M, int Electrode, int SensitivityPosition>
constexpr ElectrodeRow<M> StepElectrodeRow()
{
    return {kElectrodePotentialIds[Electrode],       kElectrodeSensitivityIds[Electrode],
            kElectrodeScanIds[Electrode],            &At<M, &M::m_electrodeE, Electrode>,
            &At<M, &M::m_electrodeSensIndex, SensitivityPosition>, &At<M, &M::m_electrodeOn, Electrode>,
            &At<M, &M::m_electrodeStep, Electrode>};
}

template <class M>
constexpr ElectrodeRow<M> kEightElectrodeRows[] = {
    StepElectrodeRow<M, 0, 0>(), StepElectrodeRow<M, 1, 1>(), StepElectrodeRow<M, 2, 2>(), StepElectrodeRow<M, 3, 3>(),
    StepElectrodeRow<M, 4, 5>(), StepElectrodeRow<M, 5, 4>(), StepElectrodeRow<M, 6, 6>()};

template <class M>
constexpr ElectrodeRow<M> kFourChannelRows[] = {StepElectrodeRow<M, 0, 0>(), StepElectrodeRow<M, 1, 1>(),
                                                StepElectrodeRow<M, 2, 2>()};
