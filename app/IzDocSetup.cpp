/*
 * Carries the experiment set-up between the document and the parameter set that edits and checks
 * it, and handles the commands for technique, parameters and run. The same field list copies in
 * both directions: into the set before the dialog and back after it, or from a copy of the
 * parameters when a run only needs checking. Choosing a technique first settles what happens to
 * unsaved data, then loads defaults if the choice changed, and goes on to the parameter dialog.
 * That dialog can in turn start a run, but not while one is running or the commands are locked.
 */
#include <array>
#include <cstddef>
#include <string>

#include "app/DocGlobals.h"
#include "app/InstrumentHold.h"
#include "app/IzDoc.h"
#include "app/ProgramFiles.h"
#include "app/SettingsGlobals.h"
#include "app/TechName.h"
#include "app/TechniqueIds.h"
#include "platform/DataExchange.h"
#include "platform/UiServices.h"
#include "setup/MWu.h"
#include "setup/ParamZoA.h"
#include "setup/SetupGlobals.h"

namespace {

// String 217.
constexpr const char* kRunNowQuestion = "Run the experiment now?\n\nDisable this question using Setup > Technique.";
// The level and step tables take part with their first six elements only.
constexpr std::size_t kSetArrayLength = 6;
constexpr std::size_t kImpSensWords = 9;

// Moves the set-up between the document and the parameter set. The technique, the model number
// and the two-channel switch only ever go into the set.
class SetupCopy {
public:
    // Keeps references to both sides, so they must outlive the object; the callers use it as a
    // temporary within one statement.
    SetupCopy(ExperimentParams& params, CParamZoA& set, bool intoSet) : p(params), s(set), m_intoSet(intoSet) {}

    // One list for both directions: a field added to it is both shown in the set and brought back.
    // The trigger and scale switches are globals, so copying out of the set changes them for the
    // whole program, not just for this document.
    void All(std::array<std::int32_t, 11>& impSensFlags)
    {
        Flags();
        Values();
        Tables();
        Move(g_externalTrigger, s.externalTrigger);
        Move(g_scalesDuringRun, s.scalesDuringRun);
        // The document's words sit one place higher: word 0 of the set is word 1 of the document,
        // word 8 is word 9. Words 0 and 10 of the document are not copied.
        for (std::size_t i = 0; i < kImpSensWords; ++i) {
            Move(impSensFlags[i + 1], s.impSensFlags[i]);  // words 1 to 9
        }
    }

private:
    // Both sides must have the same type, so a field whose type differs between document and set
    // does not compile instead of being converted silently.
    template <class T>
    void Move(T& document, T& set)
    {
        if (m_intoSet) {
            set = document;
        } else {
            document = set;
        }
    }

    // The arrays may differ in length, and the count is not checked against either, so it must fit
    // both. Elements past it keep their values.
    template <std::size_t N, std::size_t M>
    void MoveFirst(std::array<float, N>& document, std::array<float, M>& set, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            Move(document[i], set[i]);
        }
    }

    void Flags()
    {
        Move(p.e2On, s.e2On);
        Move(p.i2On, s.i2On);
        Move(p.e2Scan, s.e2Scan);
        Move(p.e2OffsetScan, s.e2OffsetScan);
        Move(p.autoSens, s.autoSens);
        Move(p.completeCycles, s.completeCycles);
        Move(p.finalEOn, s.finalEOn);
        Move(p.secmLongMove, s.secmLongMove);
        Move(p.secmMode, s.secmMode);
        Move(p.setupWordC, s.setupWordC);
        Move(p.sensIndex, s.sensIndex);
        Move(p.sens2Index, s.sens2Index);
        Move(p.setupWordA, s.setupWordA);
        Move(p.setupWordB, s.setupWordB);
        Move(p.currentSwitchMode, s.currentSwitchMode);
    }

    void Values()
    {
        // Pointers let a single loop write to either side. The braces need pairs of one type, so a
        // field of another type has to go through a Move of its own, as in Flags.
        for (auto [document, set] : {
                 std::pair{&p.initE, &s.initE},           std::pair{&p.finalE, &s.finalE},
                 std::pair{&p.highE, &s.highE},           std::pair{&p.lowE, &s.lowE},
                 std::pair{&p.differentialE, &s.differentialE}, std::pair{&p.scanRate, &s.scanRate},
                 std::pair{&p.incrE, &s.incrE},           std::pair{&p.initPolarity, &s.initPolarity},
                 std::pair{&p.segments, &s.segments},     std::pair{&p.sweepSegments, &s.sweepSegments},
                 std::pair{&p.sampleIntervalUsed, &s.sampleIntervalUsed},
                 std::pair{&p.sampleInterval, &s.sampleInterval}, std::pair{&p.sensitivity, &s.sensitivity},
                 std::pair{&p.sensitivity2, &s.sensitivity2}, std::pair{&p.quietTime, &s.quietTime},
                 std::pair{&p.pulseWidth, &s.pulseWidth}, std::pair{&p.pulseWidth2, &s.pulseWidth2},
                 std::pair{&p.sampleWidth, &s.sampleWidth}, std::pair{&p.runTime, &s.runTime},
                 std::pair{&p.pulsePeriod, &s.pulsePeriod}, std::pair{&p.amplitude, &s.amplitude},
                 std::pair{&p.frequency, &s.frequency},   std::pair{&p.phase, &s.phase},
                 std::pair{&p.endCurrentRatio, &s.endCurrentRatio},
                 std::pair{&p.preelectrolysisE, &s.preelectrolysisE}, std::pair{&p.holdTime, &s.holdTime},
                 std::pair{&p.lowFreq, &s.lowFreq},       std::pair{&p.highFreq, &s.highFreq},
                 std::pair{&p.impParamA, &s.impParamA},   std::pair{&p.measTime, &s.measTime},
                 std::pair{&p.depositionE, &s.depositionE}, std::pair{&p.depositionTime, &s.depositionTime},
                 std::pair{&p.current1, &s.current1},     std::pair{&p.current2, &s.current2},
                 std::pair{&p.rdeRate, &s.rdeRate},       std::pair{&p.probeE, &s.probeE},
                 std::pair{&p.substrateE, &s.substrateE}, std::pair{&p.incrDist, &s.incrDist},
                 std::pair{&p.incrTime, &s.incrTime},     std::pair{&p.xDistance, &s.xDistance},
                 std::pair{&p.yDistance, &s.yDistance},   std::pair{&p.maxIncr, &s.maxIncr},
             }) {
            Move(*document, *set);
        }
    }

    void Tables()
    {
        // Copied over the full length of the set's array, so the document's array must be at least
        // as long.
        MoveFirst(p.cycleCounts, s.cycleCounts, s.cycleCounts.size());
        MoveFirst(p.levelE, s.levelE, kSetArrayLength);
        MoveFirst(p.levelT, s.levelT, kSetArrayLength);
        MoveFirst(p.stepInitE, s.stepInitE, kSetArrayLength);
        MoveFirst(p.stepFinalE, s.stepFinalE, kSetArrayLength);
        MoveFirst(p.stepRate, s.stepRate, kSetArrayLength);
    }

    ExperimentParams& p;
    CParamZoA& s;
    bool m_intoSet;
};

// No and Cancel count the same, and with No as the default button a hasty Enter starts nothing.
bool AskRunNow()
{
    plat::MessageRequest request;
    request.caption = g_programFiles.BaseName();
    request.text = kRunNowQuestion;
    request.icon = plat::MessageIcon::Question;
    request.buttons = plat::MessageButtons::YesNoCancel;
    request.defaultButton = 1;  // No
    return plat::Ui().ShowMessage(request) == plat::MessageResult::Yes;
}

}  // namespace

// The point count is needed as well: a document without any points has nothing to lose, even if it
// is not marked as saved. It comes from the parameters of the data, not from the set-up, which may
// have been edited since.
bool CIzDoc::HoldsUnsavedData() const
{
    return m_dataSaved == 0 && m_dataParams.pointCount > 0;
}

bool CIzDoc::ConfirmDataLoss(const std::string& text)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    return plat::ShowMessage("Warning", text, plat::MessageIcon::Warning,
                             plat::MessageButtons::OkCancel) == plat::MessageResult::Ok;
}

void CIzDoc::OnSetupParameters()
{
    // The change is made in the document itself, so the technique stays CP after the dialog.
    if (m_params.technique == TechId::CPWA) {
        m_params.technique = TechId::CP;
    }
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    CParamZoA set;
    set.twoChannelInstrument = m_twoChannelInstrument;
    set.differentialE = m_params.differentialE;
    set.e2OffsetScan = m_params.e2OffsetScan;
    // Must come before the copy, so that the set receives the limited scan rate.
    ClampScanRate();
    set.modelNumber = m_modelNumber;
    set.technique = m_params.technique;
    SetupCopy(m_params, set, true).All(m_impSensFlags);
    const int edited = set.EditParameters();
    // The copy back does not depend on the result of EditParameters, which decides only whether
    // the run question may follow.
    SetupCopy(m_params, set, false).All(m_impSensFlags);
    // The state is tested again because it may have changed while the dialog was open. The tests
    // go from left to right, so the question appears only if no run, hold or lock stands in the
    // way and the option for it is on.
    if (edited != 0 && m_running == 0 && !IsInstrumentHeld() && g_commandsLocked == 0 && CMWu::GetRunNow() != 0 &&
        AskRunNow() && g_setupHooks.runExperiment) {
        g_setupHooks.runExperiment(*this);
    }
}

// Works on copies, so the document stays as it is and no dialog for editing opens. An empty result
// means that no value was refused.
std::string CIzDoc::SetupRefusal(ExperimentParams params) const
{
    CParamZoA set;
    set.twoChannelInstrument = m_twoChannelInstrument;
    set.differentialE = params.differentialE;
    set.e2OffsetScan = params.e2OffsetScan;
    set.modelNumber = m_modelNumber;
    set.technique = params.technique;
    // SetupCopy wants an array it could write to, which this const method cannot offer from the
    // document.
    std::array<std::int32_t, 11> impSensFlags = m_impSensFlags;
    SetupCopy(params, set, true).All(impSensFlags);
    return set.FirstRefusal();
}

void CIzDoc::OnRunCommand()
{
    // During a run the check is skipped and the command goes straight on to OnRunExperiment.
    // Otherwise the first refusal is shown and nothing starts.
    if (m_running == 0) {
        if (const std::string refusal = SetupRefusal(m_params); !refusal.empty()) {
            plat::ShowMessage(plat::kExchangeCaption, refusal, plat::MessageIcon::Warning);
            return;
        }
    }
    OnRunExperiment();
}

void CIzDoc::OnSetupTechnique()
{
    if (m_running != 0 || g_commandsLocked != 0) {
        return;
    }
    // Remembers that the question was already put, so the later test does not ask a second time.
    // With the override warning off, the user is asked only after picking a different technique
    // while unsaved points are present.
    const bool warned = g_overrideWarning != 0 && m_dataSaved == 0;
    if (warned && !ConfirmDataLoss()) {
        return;
    }
    CMWu chooser;
    chooser.m_technique = m_params.technique;
    chooser.m_polarographic = m_params.polarographicMode;
    chooser.m_stripping = m_params.strippingMode;
    if (chooser.DoModal() != plat::kIdOk) {
        return;
    }
    // The stripping mode does not count as a change.
    const bool changed = chooser.m_technique != m_params.technique ||
                         chooser.m_polarographic != m_params.polarographicMode;
    // The new technique's defaults drop the present data: a run never saved is not lost without a
    // word, whatever the override warning says.
    if (changed && !warned && HoldsUnsavedData() && !ConfirmDataLoss()) {
        return;
    }
    m_params.technique = chooser.m_technique;
    g_frameTechnique = chooser.m_technique;
    // Picking the same technique again ends here, unless the parameters are to be shown every
    // time.
    if (!changed && CMWu::GetAlwaysShowParams() == 0) {
        return;
    }
    m_params.polarographicMode = chooser.m_polarographic;
    // Cleared whatever the dialog returned, and before the names are built, since they depend on
    // it.
    m_params.strippingMode = 0;
    CTechName names;
    names.m_technique = m_params.technique;
    names.m_polarographic = m_params.polarographicMode;
    names.m_stripping = m_params.strippingMode;
    names.GetNames();
    m_paramText[0] = names.m_shortName;
    m_paramText[1] = names.m_longName;
    // Defaults are loaded only for a changed choice; choosing the same technique again keeps the
    // parameters the user has set.
    if (changed) {
        SetDefaultParameters();
    }
    if (g_setupHooks.setStatusPane) {
        g_setupHooks.setStatusPane(names.m_shortName);
    }
    // A pending title is dealt with once: the mark is cleared even when no hook is there to show
    // it.
    if (m_titlePending != 0) {
        if (g_setupHooks.setDocumentTitle) {
            g_setupHooks.setDocumentTitle(*this, m_titleText);
        }
        m_titlePending = 0;
    }
    OnSetupParameters();
}

void CIzDoc::ChooseTechnique()
{
    OnSetupTechnique();
}
