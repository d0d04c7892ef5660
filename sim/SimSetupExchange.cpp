/*
 * Copies the simulation set-up between the document and the dialog through a single list of field
 * pairs, so both directions use the same mapping. A SetupWalk object carries the direction and is
 * called once per pair; the pair's Flow tells whether a write back to the document applies.
 * Loading the dialog ignores Flow and copies everything.
 */
#include "sim/SimSetupExchange.h"

#include <cmath>

#include "app/IzDoc.h"
#include "platform/Saturate.h"
#include "sim/SimDlg.h"

namespace {

// Both goes back with the dialog's edits, InOnly never goes back, and Mechanism goes back only
// after the mechanism has been parsed.
enum class Flow { Both, InOnly, Mechanism };

class SetupWalk {
public:
    explicit SetupWalk(SimSetupTransfer transfer) : m_transfer(transfer) {}

    // The document field must always come first: both arguments are references of the same type,
    // so a swapped pair would compile and copy the wrong way.
    template <class T>
    void operator()(T& documentField, T& dialogField, Flow flow = Flow::Both) const
    {
        if (m_transfer == SimSetupTransfer::ToDialog) {
            dialogField = documentField;
        } else if (Writes(flow)) {
            documentField = dialogField;
        }
    }

    // Chosen for the float and int pair, for which the template cannot deduce one T. A delay of
    // 2.7 reaches the dialog as 2 and returns to the document as 2.0.
    void operator()(float& documentDelay, int& dialogDelay) const
    {
        if (m_transfer == SimSetupTransfer::ToDialog) {
            dialogDelay = plat::SaturateToInt(documentDelay);
        } else if (Writes(Flow::Both)) {
            documentDelay = static_cast<float>(dialogDelay);
        }
    }

private:
    bool Writes(Flow flow) const
    {
        return (m_transfer == SimSetupTransfer::ToDocument && flow == Flow::Both) ||
               (m_transfer == SimSetupTransfer::MechanismToDocument && flow == Flow::Mechanism);
    }

    SimSetupTransfer m_transfer;
};

}  // namespace

void TransferSimSetup(CIzDoc& document, CSimDlg& dialog, SimSetupTransfer transfer)
{
    const SetupWalk walk(transfer);
    ExperimentParams& params = document.m_params;
    walk(document.m_simOptions[0], dialog.m_showProfile);
    walk(document.m_simOptions[1], dialog.m_equilibriumStart);
    walk(document.m_simOptions[2], dialog.m_dimensionless);
    walk(document.m_simOptions2[0], dialog.m_mechanismIndex);
    walk(document.m_simOptions2[1], dialog.m_systemType);
    walk(params.initE, dialog.m_initE);
    walk(params.highE, dialog.m_highE);
    walk(params.lowE, dialog.m_lowE);
    walk(params.initPolarity, dialog.m_initPolarity);
    walk(params.segments, dialog.m_segments);
    walk(params.sweepSegments, dialog.m_sweepSegments);
    walk(params.scanRate, dialog.m_scanRate);
    // The dialog only reads the quiet time and sensitivity, so OK leaves the document's values as
    // they were.
    walk(params.quietTime, dialog.m_quietTime, Flow::InOnly);
    walk(params.sensIndex, dialog.m_sensIndex, Flow::InOnly);
    walk(params.sensitivity, dialog.m_sensitivity, Flow::InOnly);
    walk(params.sampleInterval, dialog.m_sampleInterval);
    walk(document.m_simValues[0], dialog.m_temperature);
    walk(params.electrodeArea, dialog.m_area);
    walk(document.m_simValues[1], dialog.m_resistance);
    walk(document.m_simValues[2], dialog.m_capacitance);
    walk(document.m_simDisplay[0], dialog.m_concRange);
    walk(document.m_simDisplay[1], dialog.m_distRange);
    walk(document.m_simDisplay[2], dialog.m_delayLoop);
    // The mechanism as typed goes back with the ordinary edits; its parsed form below waits for a
    // MechanismToDocument transfer.
    walk(document.m_simMechanism, dialog.m_mechanismText);
    // The three blocks of m_simValues start at 3, 17 and 31, 14 entries apart, so kSimMaxLines
    // above 13 would make them overlap. Entry 0 is copied too, although lines count from 1.
    for (int k = 0; k <= kSimMaxLines; ++k) {
        walk(document.m_simValues[3 + k], dialog.m_kinA[k]);
        walk(document.m_simValues[17 + k], dialog.m_kinB[k]);
        walk(document.m_simValues[31 + k], dialog.m_kinC[k]);
    }
    // Concentrations start at 45 and diffusion coefficients at 55, which leaves room for species
    // indexes 0 to 9.
    for (int p = 0; p <= kSimMaxSpecies; ++p) {
        walk(document.m_simValues[45 + p], dialog.m_conc[p]);
        walk(document.m_simValues[55 + p], dialog.m_diffusion[p]);
    }
    walk(document.m_simOptions2[2], dialog.m_speciesCount, Flow::Mechanism);
    walk(document.m_simOptions2[3], dialog.m_lineCount, Flow::Mechanism);
    for (std::size_t i = 0; i < document.m_simSpecies.size(); ++i) {
        walk(document.m_simSpecies[i], dialog.m_species[i], Flow::Mechanism);
    }
    walk(document.m_simReactions, dialog.m_lineSlots, Flow::Mechanism);
}
