#pragma once

#include "res/ElectrodeBlockControls.h"
#include "techdlg/ElectrodeBlock.h"

// The electrode rows of the pulse amperometry dialogs' blocks: the boxes read "Step", and
// positions 4 and 5 of m_electrodeSensIndex hold electrodes 7 and 6 (combos 515 and 514), as the
// openers arrange them.
template <class M, int K, int Position>
constexpr ElectrodeRow<M> StepRow()
{
    return {kElectrodePotentialIds[K],
            kElectrodeSensitivityIds[K],
            kElectrodeScanIds[K],
            &At<M, &M::m_electrodeE, K>,
            &At<M, &M::m_electrodeSensIndex, Position>,
            &At<M, &M::m_electrodeOn, K>,
            &At<M, &M::m_electrodeStep, K>};
}

template <class M>
constexpr ElectrodeRow<M> kStepRows[] = {StepRow<M, 0, 0>(), StepRow<M, 1, 1>(), StepRow<M, 2, 2>(), StepRow<M, 3, 3>(),
                                         StepRow<M, 4, 5>(), StepRow<M, 5, 4>(), StepRow<M, 6, 6>()};

// The all row; its "E2-8 (V):" and "On" ids differ per family.
template <class M>
constexpr ElectrodeGroupRow<M> StepGroupRow(int potentialId, int onId, GroupHandlerForm form)
{
    return {potentialId,
            onId,
            kIdcAllScan,
            kIdcAllSensitivity,
            kIdcCopyPotentialToAll,
            &At<M, &M::m_allE>,
            &At<M, &M::m_allOn>,
            &At<M, &M::m_allStep>,
            &At<M, &M::m_allSensIndex>,
            form};
}
