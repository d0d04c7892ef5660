// Control > Filter Setting, Step Functions, Preconditioning, Rotating Disk Electrode, Stripping
// Mode, Other and SECM Probe.
#include <algorithm>

#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "link/CellCmd.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "setup/ControlOptionDialogs.h"
#include "setup/FilterDialogs.h"
#include "setup/Step.h"

namespace {

// For this technique OnControlStrippingMode forces stripping on, whatever the dialog returned.
constexpr std::int32_t kPotentiometricStripping = 16;
// The technique whose filter dialog is given the shorter of two pulse widths.
constexpr std::int32_t kTwoPulseWidthTechnique = 22;
// Applied on both sides of zero to the deposition and quiet potentials.
constexpr float kStrippingPotentialLimit = 5.0f;  // V

// Moves each value between the document and a dialog: into the dialog before it opens, back into
// the document after OK. Each command lists its pairs once.
class ValueCopy {
public:
    explicit ValueCopy(bool intoDialog) : m_intoDialog(intoDialog) {}

    // Both arguments have to agree on one T, so a float paired with an integer cannot match here
    // and goes to the overload below.
    template <class T>
    void operator()(T& document, T& dialog) const
    {
        if (m_intoDialog) {
            dialog = document;
        } else {
            document = dialog;
        }
    }

    // The step count: a whole number in the document's float, an integer in the dialog.
    void operator()(float& document, std::int32_t& dialog) const
    {
        // A float beyond the integer range is held at the limit, where a plain cast would be
        // undefined. The way back is exact up to 16777216, the last point to which a float holds
        // each whole number.
        if (m_intoDialog) {
            dialog = plat::SaturateToInt(document);
        } else {
            document = static_cast<float>(dialog);
        }
    }

private:
    bool m_intoDialog;
};

// Called twice per command, with a copy into the dialog before it opens and one out of it after
// OK. A value missing from this list would be neither shown nor stored.
void StepValues(CIzDoc& doc, CStep& dialog, const ValueCopy& copy)
{
    copy(doc.m_stepStartE, dialog.m_startE);
    copy(doc.m_stepDuration, dialog.m_duration);
    copy(doc.m_stepE1, dialog.m_e1);
    copy(doc.m_stepT1, dialog.m_t1);
    copy(doc.m_stepE2, dialog.m_e2);
    copy(doc.m_stepT2, dialog.m_t2);
    copy(doc.m_stepSegments, dialog.m_segments);
    copy(doc.m_stepFunctionState, dialog.m_galvanostatic);
}

void PrecondValues(CIzDoc& doc, CPreCond& dialog, const ValueCopy& copy)
{
    copy(doc.m_params.precondOn, dialog.m_enable);
    copy(doc.m_params.precondOn2, dialog.m_electrode2);
    copy(doc.m_params.precondE, dialog.m_potential);
    copy(doc.m_params.precondT, dialog.m_time);
    copy(doc.m_stirDuringPrecond, dialog.m_stirOn);
    copy(doc.m_purgeDuringPrecond, dialog.m_purgeOn);
}

// The four flags are globals, shared by all code that reads them; the rotation rate belongs to the
// document's parameters.
void RdeValues(CIzDoc& doc, CRde& dialog, const ValueCopy& copy)
{
    copy(g_rdeDuringDeposition, dialog.m_duringDeposition);
    copy(g_rdeDuringQuiet, dialog.m_duringQuiet);
    copy(g_rdeDuringRun, dialog.m_duringRun);
    copy(g_rdeBetweenRuns, dialog.m_betweenRuns);
    copy(doc.m_params.rdeRate, dialog.m_rate);
}

void StripValues(CIzDoc& doc, CStrip& dialog, const ValueCopy& copy)
{
    copy(doc.m_purgeDuringDeposition, dialog.m_purgeDuringDep);
    copy(doc.m_stirDuringDeposition, dialog.m_stirDuringDep);
    copy(doc.m_params.strippingMode, dialog.m_strippingOn);
    copy(doc.m_params.depositionE, dialog.m_depositionE);
    copy(doc.m_params.depositionTime, dialog.m_depositionTime);
    copy(doc.m_params.depositionEOn, dialog.m_depositionSource);
    copy(doc.m_params.quietEOn, dialog.m_quietSource);
    copy(doc.m_params.quietE, dialog.m_quietE);
}

}  // namespace

void CIzDoc::OnControlFilterSetting()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    // The dialog gets the technique, sensitivity and timing values to work with, but just the two
    // filter selections come back.
    CFilterZo dialog;
    dialog.m_technique = m_params.technique;
    dialog.m_sensIndex = m_params.sensIndex;
    dialog.m_sens2Index = m_params.sens2Index;
    dialog.m_scanRate = m_params.scanRate;
    dialog.m_sampleWidth = m_params.sampleWidth;
    dialog.m_pulsePeriod = m_params.pulsePeriod;
    dialog.m_frequency = m_params.frequency;
    dialog.m_sampleIntervalUsed = m_params.sampleIntervalUsed;
    dialog.m_sampleInterval = m_params.sampleInterval;
    dialog.m_runTime = m_params.runTime;
    dialog.m_levelT = m_params.levelT;
    dialog.m_selection[0] = m_params.filterSetting[0];
    dialog.m_selection[1] = m_params.filterSetting[1];
    dialog.m_pulseWidth = m_params.pulseWidth;
    // The filter has to suit the shorter pulse: widths of 0.05 and 0.02 hand 0.02 to the dialog.
    if (m_params.technique == kTwoPulseWidthTechnique) {
        dialog.m_pulseWidth = std::min(m_params.pulseWidth, m_params.pulseWidth2);
    }
    // Any answer other than Cancel stores the selections, unlike the other commands here, which
    // ask for OK.
    if (dialog.DoModal() == plat::kIdCancel) {
        return;
    }
    m_params.filterSetting[0] = dialog.m_selection[0];
    m_params.filterSetting[1] = dialog.m_selection[1];
}

void CIzDoc::OnControlStepFunctions()
{
    if (m_running != 0 || g_commandsLocked != 0 || RefusedWhileInstrumentHeld()) {
        return;
    }
    CStep dialog;
    // The model and the galvanostat permission steer the dialog and are not in StepValues, so they
    // are not copied back.
    dialog.m_model = m_modelNumber;
    dialog.m_galvanostatAllowed = m_stepGalvanostatAllowed;
    StepValues(*this, dialog, ValueCopy(true));
    if (dialog.DoModal() == plat::kIdOk) {
        StepValues(*this, dialog, ValueCopy(false));
    }
}

void CIzDoc::OnControlPreconditioning()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    CPreCond dialog;
    PrecondValues(*this, dialog, ValueCopy(true));
    dialog.m_electrode2Allowed = 0;
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    PrecondValues(*this, dialog, ValueCopy(false));
    // The second electrode's preconditioning cannot stay on by itself: with the main switch at 0,
    // a stored 1 is set to 0.
    if (m_params.precondOn == 0) {
        m_params.precondOn2 = 0;
    }
}

void CIzDoc::OnControlRotatingDiskElectrode()
{
    if (m_running != 0 || g_commandsLocked != 0 || RefusedWhileInstrumentHeld()) {
        return;
    }
    CRde dialog;
    RdeValues(*this, dialog, ValueCopy(true));
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    // The copy back comes first because the rotation command below is chosen by the new
    // g_rdeBetweenRuns.
    RdeValues(*this, dialog, ValueCopy(false));
    CCellCmd command;
    command.m_modelNumber = m_modelNumber;
    g_rdeBetweenRuns != 0 ? command.SetRotationFlag() : command.ClearRotationFlag();
}

void CIzDoc::OnControlStrippingMode()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    // Taken before the dialog opens, to tell later whether the mode really changed.
    const std::int32_t strippingBefore = m_params.strippingMode;
    CStrip dialog;
    StripValues(*this, dialog, ValueCopy(true));
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    // Forced before the comparison below. If stripping was on and the user switched it off, the
    // value returns to 1 and no change is seen, so the data are kept.
    if (m_params.technique == kPotentiometricStripping) {
        dialog.m_strippingOn = 1;
        dialog.m_depositionSource = 1;
    }
    // Another mode drops the present data: a run never saved is not lost without a word.
    const bool modeChanged = dialog.m_strippingOn != strippingBefore;
    // The question is asked only when the mode changes and unsaved data would go. A refusal
    // returns before StripValues, so none of the dialog's values are stored, not even the
    // potentials and times.
    if (modeChanged && HoldsUnsavedData() && !ConfirmDataLoss(kStrippingModeChangeLoss)) {
        return;
    }
    StripValues(*this, dialog, ValueCopy(false));
    // Held to the limit after the copy, whatever the dialog let through: 7.5 becomes 5 and -6
    // becomes -5.
    m_params.depositionE = std::clamp(m_params.depositionE, -kStrippingPotentialLimit, kStrippingPotentialLimit);
    m_params.quietE = std::clamp(m_params.quietE, -kStrippingPotentialLimit, kStrippingPotentialLimit);
    // By now the loss is confirmed or there was nothing unsaved. Changing just a potential or a
    // time keeps the present data.
    if (modeChanged) {
        ShowEmptyTitle();
        DropPresentData();
    }
    // Done for an unchanged mode as well, after the parameters have their new values.
    NameCurrentTechnique();
}

void CIzDoc::OnControlOther()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    plat::ShowMessage("", "Internal error: CIzDoc::OnControlOther()", plat::MessageIcon::None);
}

void CIzDoc::OnControlSecmProbe()
{
}
