// The action keywords of the macro language that stay inside the program: texts and signals, the
// technique, the run, the channel switch, the test mode, the waits and the end of the program.

#include <cstdlib>
#include <string>

#include "app/DebugTrace.h"
#include "app/DocGlobals.h"
#include "app/IniSection.h"
#include "app/IzDoc.h"
#include "app/RequestedRun.h"
#include "app/TechName.h"
#include "macro/MacroHandlers.h"
#include "macro/MacroLine.h"
#include "macro/MacroText.h"
#include "platform/Clock.h"
#include "platform/UiServices.h"
#include "setup/MWu.h"
#include "setup/ParamZoA.h"
#include "setup/TimedPrompts.h"
#include "view/ViewHooks.h"

namespace {

constexpr std::int32_t kInvalidTechnique = 30;
constexpr const char* kMacroSection = "CMacro";
constexpr const char* kForceQuitKey = "ForceQuitWord";

bool RunEndedOrStopped(const CIzDoc& doc)
{
    return doc.m_runFailed != 0 || doc.m_stopBatch != 0;
}

// The waits of "delay" and "wait": nothing in the test mode, the end of the macro after a failed
// run or a Stop, nothing for a time of 0.
template <class Waiting>
std::int32_t WaitUnlessStopped(CIzDoc& doc, Waiting wait)
{
    if (doc.m_macroTestMode != 0) {
        return 1;
    }
    if (RunEndedOrStopped(doc)) {
        return 0;
    }
    const std::int32_t time = MacroTruncated(doc.m_macroValue);
    if (time != 0) {
        wait(time);
    }
    return 1;
}

// The fields a run's normalisation sees, in both directions.
template <class From, class To>
void CopyNormalizedFields(From& from, To& to)
{
    to.sampleInterval = from.sampleInterval;
    to.pulseWidth = from.pulseWidth;
    to.pulseWidth2 = from.pulseWidth2;
    to.sampleWidth = from.sampleWidth;
    to.incrE = from.incrE;
    to.pulsePeriod = from.pulsePeriod;
    to.frequency = from.frequency;
    to.lowFreq = from.lowFreq;
    to.highFreq = from.highFreq;
    to.measTime = from.measTime;
    to.cycleCounts = from.cycleCounts;
    to.runTime = from.runTime;
    to.impParamA = from.impParamA;
    to.current1 = from.current1;
    to.current2 = from.current2;
    for (std::size_t k = 0; k < 6; ++k) {
        to.levelT[k] = from.levelT[k];
        to.levelE[k] = from.levelE[k];
        to.stepInitE[k] = from.stepInitE[k];
        to.stepFinalE[k] = from.stepFinalE[k];
        to.stepRate[k] = from.stepRate[k];
    }
}

// The set-up's values moved into the ranges of their technique, as a run of the macro sees them.
void NormalizeForRun(CIzDoc& doc)
{
    ExperimentParams& p = doc.m_params;
    CParamZoA set;
    set.modelNumber = doc.m_modelNumber;
    set.technique = p.technique;
    set.initE = p.initE;
    set.highE = p.highE;
    set.lowE = p.lowE;
    set.finalE = p.finalE;
    set.initPolarity = p.initPolarity;
    set.xDistance = p.xDistance;
    CopyNormalizedFields(p, set);
    set.NormalizeParameters();
    // Potentials that the open circuit potential or the centre option sets stay as they are.
    const bool potentialsFollowOcp = doc.m_vsOcpFlags[1] != 0 || doc.m_vsOcpFlags[2] != 0 || p.initEMode != 0;
    if (!potentialsFollowOcp) {
        p.initE = set.initE;
        p.highE = set.highE;
        p.lowE = set.lowE;
        p.finalE = set.finalE;
        if (doc.m_ocpAsInitE == 0) {
            p.initPolarity = set.initPolarity;
        }
    }
    CopyNormalizedFields(set, p);
}

// The confirmation word is a setting, read when it is needed and never shown or traced; an absent
// or empty word matches nothing.
bool IsForceQuitWord(const std::string& filteredParameter)
{
    const std::string word = CIniSection(kMacroSection).GetString(kForceQuitKey, "");
    return !word.empty() && MacroKeywordEquals(filteredParameter, word);
}

constexpr const char* kRunRefused = "The macro's run was refused: another run or command is in progress.";
constexpr const char* kDataKept = "the present data were kept.";
constexpr const char* kRunNotMade = "its run did not take place.";

// A new technique's defaults drop the present points: points never saved that this macro did not
// make itself go only on the user's OK, whatever the override warning says. The macro's own runs
// are its author's to save, so an unattended macro never waits here.
bool MayDropPresentData(CIzDoc& doc)
{
    return doc.MacroMayReplacePresentData([] { return CIzDoc::ConfirmDataLoss(); });
}

}  // namespace

namespace macro {

std::int32_t Display(CIzDoc& doc, const MacroKeyword&)
{
    const std::string suffixes = LoopSuffixes(doc);
    if (suffixes.empty()) {
        DebugTrace("%s\n", doc.m_macroParam.c_str());
    } else {
        DebugTrace("filename=%s%s\n", doc.m_macroParam.c_str(), suffixes.c_str());
    }
    return 1;
}

std::int32_t Note(CIzDoc& doc, const MacroKeyword&)
{
    doc.m_paramText[3] = doc.m_macroParam;
    return 1;
}

std::int32_t Header(CIzDoc& doc, const MacroKeyword&)
{
    doc.m_paramText[2] = doc.m_macroParam;
    doc.m_dataText[2] = doc.m_macroParam;
    doc.RedrawAllViews();
    return 1;
}

std::int32_t MessageBox(CIzDoc& doc, const MacroKeyword&)
{
    plat::ShowMessage("Inform", doc.m_macroParam, plat::MessageIcon::None, plat::MessageButtons::Ok);
    return 1;
}

std::int32_t Beep(CIzDoc&, const MacroKeyword&)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    return 1;
}

std::int32_t Technique(CIzDoc& doc, const MacroKeyword&)
{
    CTechName names;
    names.m_shortName = doc.m_macroParam;
    names.FromShortName();
    CMWu chooser;
    chooser.m_technique = names.m_technique;
    const bool offered = chooser.IsTechniqueOffered() != 0;
    if (offered && !MayDropPresentData(doc)) {
        CIzDoc::ShowMacroEnded(kDataKept);
        return 0;
    }
    ExperimentParams& p = doc.m_params;
    p.technique = names.m_technique;
    doc.CurrentChannelSetup().technique = names.m_technique;
    p.polarographicMode = names.m_polarographic;
    p.strippingMode = names.m_stripping;
    if (!offered) {
        p.technique = 0;
        doc.ErrorMessage(kInvalidTechnique);
        return 0;
    }
    names.GetNames();
    doc.m_paramText[0] = names.m_shortName;
    doc.m_paramText[1] = names.m_longName;
    doc.SetDefaultParameters();
    doc.ShowTechniqueStatus();
    return 1;
}

std::int32_t PeakWidth(CIzDoc& doc, const MacroKeyword&)
{
    doc.m_params.peakWidth = doc.m_macroValue;
    doc.m_dataParams.peakWidth = doc.m_macroValue;
    return 1;
}

std::int32_t TestMode(CIzDoc& doc, const MacroKeyword&)
{
    doc.m_macroTestMode = 1;
    return 1;
}

std::int32_t Run(CIzDoc& doc, const MacroKeyword&)
{
    if (doc.m_macroTestMode != 0) {
        return 1;
    }
    NormalizeForRun(doc);
    if (RunEndedOrStopped(doc)) {
        return 0;
    }
    // The lines after a run expect its points: a run that was cancelled, refused, withdrawn,
    // failed or stopped before its first point ends the macro.
    const CIzDoc::RunRequest request = doc.RequestMacroRun();
    if (request == CIzDoc::RunRequest::Cancelled) {
        CIzDoc::ShowMacroEnded(kDataKept);
        return 0;
    }
    if (request != CIzDoc::RunRequest::Requested) {
        // A refusal for the set-up has said why; one for another run or command has not.
        if (request == CIzDoc::RunRequest::Busy) {
            doc.StartupSilentError(kRunRefused);
        }
        CIzDoc::ShowMacroEnded(kRunNotMade);
        return 0;
    }
    // The next line (a "save", a new technique) must find the run's data: the run ends here.
    if (!PumpUntilRequestedRunEnds(doc) || doc.m_runFailed != 0) {
        CIzDoc::ShowMacroEnded(kRunNotMade);
        return 0;
    }
    doc.MarkMacroData();
    return 1;
}

std::int32_t Channel(CIzDoc& doc, const MacroKeyword& row)
{
    doc.SelectChannelByIndex(row.member - 1);
    return 1;
}

std::int32_t Delay(CIzDoc& doc, const MacroKeyword&)
{
    return WaitUnlessStopped(doc, [](std::int32_t seconds) { CountDown<CDelayPrm>(seconds); });
}

std::int32_t Wait(CIzDoc& doc, const MacroKeyword&)
{
    // Milliseconds on the clock, without pumping messages.
    return WaitUnlessStopped(doc, [](std::int32_t milliseconds) {
        if (milliseconds > 0) {
            plat::CurrentClock().Sleep(static_cast<std::uint32_t>(milliseconds));
        }
    });
}

std::int32_t ForceQuit(CIzDoc& doc, const MacroKeyword&)
{
    if (IsForceQuitWord(doc.m_macroParam)) {
        std::_Exit(0);
    }
    return 1;
}

bool QuitsTheProgram(const std::string& text)
{
    MacroText lines(text);
    std::string line;
    while (!lines.Empty()) {
        lines.TakeLine(line);
        const MacroLineParts parts = SplitMacroText(line);
        if (MacroKeywordEquals(parts.command, "forcequit") && IsForceQuitWord(FilterMacroParameter(parts.parameter))) {
            return true;
        }
    }
    return false;
}

}  // namespace macro
