// Control > Filter Setting, Step Functions, Preconditioning, Rotating Disk Electrode, Stripping
// Mode, Other and SECM Probe.
#include <algorithm>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "link/CellCmd.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "setup/ControlOptionDialogs.h"
#include "setup/FilterDialogs.h"
#include "setup/Step.h"

namespace {

constexpr std::int32_t kPotentiometricStripping = 16;
constexpr std::int32_t kTwoPulseWidthTechnique = 22;
constexpr float kStrippingPotentialLimit = 5.0f;  // V

}  // namespace

void CIzDoc::OnControlFilterSetting()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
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
    if (m_params.technique == kTwoPulseWidthTechnique) {
        dialog.m_pulseWidth = std::min(m_params.pulseWidth, m_params.pulseWidth2);
    }
    if (dialog.DoModal() == plat::kIdCancel) {
        return;
    }
    m_params.filterSetting[0] = dialog.m_selection[0];
    m_params.filterSetting[1] = dialog.m_selection[1];
}

void CIzDoc::OnControlStepFunctions()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    CStep dialog;
    dialog.m_model = m_modelNumber;
    dialog.m_startE = m_stepStartE;
    dialog.m_duration = m_stepDuration;
    dialog.m_e1 = m_stepE1;
    dialog.m_t1 = m_stepT1;
    dialog.m_e2 = m_stepE2;
    dialog.m_t2 = m_stepT2;
    dialog.m_segments = plat::SaturateToInt(m_stepSegments);
    dialog.m_galvanostatAllowed = m_stepGalvanostatAllowed;
    dialog.m_galvanostatic = m_stepFunctionState;
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    m_stepStartE = dialog.m_startE;
    m_stepDuration = dialog.m_duration;
    m_stepE1 = dialog.m_e1;
    m_stepT1 = dialog.m_t1;
    m_stepE2 = dialog.m_e2;
    m_stepT2 = dialog.m_t2;
    m_stepSegments = static_cast<float>(dialog.m_segments);
    m_stepFunctionState = dialog.m_galvanostatic;
}

void CIzDoc::OnControlPreconditioning()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    CPreCond dialog;
    dialog.m_enable = m_params.precondOn;
    dialog.m_potential = m_params.precondE;
    dialog.m_time = m_params.precondT;
    dialog.m_electrode2 = m_params.precondOn2;
    dialog.m_stirOn = m_stirDuringPrecond;
    dialog.m_purgeOn = m_purgeDuringPrecond;
    dialog.m_electrode2Allowed = 0;
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    m_params.precondOn = dialog.m_enable;
    m_params.precondOn2 = dialog.m_electrode2;
    m_params.precondE = dialog.m_potential;
    m_params.precondT = dialog.m_time;
    m_stirDuringPrecond = dialog.m_stirOn;
    m_purgeDuringPrecond = dialog.m_purgeOn;
    if (m_params.precondOn == 0) {
        m_params.precondOn2 = 0;
    }
}

void CIzDoc::OnControlRotatingDiskElectrode()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    CRde dialog;
    dialog.m_duringDeposition = g_rdeDuringDeposition;
    dialog.m_duringQuiet = g_rdeDuringQuiet;
    dialog.m_duringRun = g_rdeDuringRun;
    dialog.m_betweenRuns = g_rdeBetweenRuns;
    dialog.m_rate = m_params.rdeRate;
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    g_rdeDuringDeposition = dialog.m_duringDeposition;
    g_rdeDuringQuiet = dialog.m_duringQuiet;
    g_rdeDuringRun = dialog.m_duringRun;
    g_rdeBetweenRuns = dialog.m_betweenRuns;
    m_params.rdeRate = dialog.m_rate;
    CCellCmd command;
    command.m_modelNumber = m_modelNumber;
    g_rdeBetweenRuns != 0 ? command.SetRotationFlag() : command.ClearRotationFlag();
}

void CIzDoc::OnControlStrippingMode()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    const std::int32_t strippingBefore = m_params.strippingMode;
    CStrip dialog;
    dialog.m_purgeDuringDep = m_purgeDuringDeposition;
    dialog.m_stirDuringDep = m_stirDuringDeposition;
    dialog.m_strippingOn = m_params.strippingMode;
    dialog.m_depositionE = m_params.depositionE;
    dialog.m_depositionTime = m_params.depositionTime;
    dialog.m_depositionSource = m_params.depositionEOn;
    dialog.m_quietSource = m_params.quietEOn;
    dialog.m_quietE = m_params.quietE;
    if (dialog.DoModal() != plat::kIdOk) {
        return;
    }
    m_purgeDuringDeposition = dialog.m_purgeDuringDep;
    m_stirDuringDeposition = dialog.m_stirDuringDep;
    m_params.strippingMode = dialog.m_strippingOn;
    m_params.depositionE = dialog.m_depositionE;
    m_params.depositionTime = dialog.m_depositionTime;
    m_params.depositionEOn = dialog.m_depositionSource;
    m_params.quietEOn = dialog.m_quietSource;
    m_params.quietE = dialog.m_quietE;
    m_params.depositionE = std::clamp(m_params.depositionE, -kStrippingPotentialLimit, kStrippingPotentialLimit);
    m_params.quietE = std::clamp(m_params.quietE, -kStrippingPotentialLimit, kStrippingPotentialLimit);
    if (m_params.technique == kPotentiometricStripping) {
        m_params.strippingMode = 1;
        m_params.depositionEOn = 1;
    }
    if (m_params.strippingMode != strippingBefore) {
        m_params.pointCount = 0;
        m_titleText = "Empty";
    }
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
